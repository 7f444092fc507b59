#pragma once
// The "Orakel 1915" window: the old printed meanings of the three chosen
// cards, looked up in the table that the suit of card 1 picks, and on request
// card 4's entry or one entry drawn at random.

#include "windows/look/OraclePictureBox.h"

#include <QWidget>

class QPushButton;
class QToolButton;

namespace spread {
class SpreadModel;
}

namespace windows {

class GradientPanel;

class OracleWindow : public QWidget {
    Q_OBJECT
public:
    explicit OracleWindow(const spread::SpreadModel& model, QWidget* parent = nullptr);

    static constexpr int ClientWidth = 1001;
    static constexpr int ClientHeight = 281;

    // Shows the window without making it modal, or brings it to the front
    // when it is shown already (the entries are not looked up again then).
    void ShowWindow();

    void FormShow();
    void btOrakelClick();
    void btResultClick();
    void btBackClick();

    // Picture n of the program, decoded for a screen with this device pixel
    // ratio (the double-size copy above 1); when it is missing or damaged the
    // user is told "Dit Bestaat Niet!" and a null image comes back.
    static QImage LoadOraclePicture(int number, qreal ratio = 1.0);

protected:
    void showEvent(QShowEvent* event) override;

private:
    GradientPanel* GradientPanel1 = nullptr;
    OraclePictureBox* Image1 = nullptr;
    OraclePictureBox* Image2 = nullptr;
    OraclePictureBox* Image3 = nullptr;
    QPushButton* btOrakel = nullptr;
    QToolButton* btBack = nullptr;
    QToolButton* btResult = nullptr;
    void ShowEntry(OraclePictureBox* box, int number);

    const spread::SpreadModel& model_;
};

}  // namespace windows
