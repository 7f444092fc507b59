#pragma once
// The "MorvelinLijst.txt" window.

#include <QWidget>

namespace windows {

class TVerleden : public QWidget {
    Q_OBJECT
public:
    explicit TVerleden(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is shown already.
    void ShowWindow();
};

}  // namespace windows
