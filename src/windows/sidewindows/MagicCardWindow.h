#pragma once
// The "Magic Card" window: the eleventh card's picture, with its name or
// keyword under it and a further text as the picture's hint. Filled at every
// recount, shown or not.

#include <QWidget>

class QLabel;

namespace spread {
class SpreadModel;
}

namespace windows {

class CardPictureBox;

class MagicCardWindow : public QWidget {
    Q_OBJECT
public:
    explicit MagicCardWindow(const spread::SpreadModel& model, QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is shown already;
    // the keyboard stays with the window that had it.
    void ShowWindow();
    // Hides the window and gives the focus to the first card chooser.
    void Button1Click();

    // The Magic Card's picture, which gets the card's right-click menu.
    CardPictureBox& magicPicture() const { return *MagicIcon; }

signals:
    void hiddenByButton();

private:
    CardPictureBox* MagicIcon = nullptr;
    QLabel* lblMagic = nullptr;
    void ShowMagicCard();

    const spread::SpreadModel& model_;
};

}  // namespace windows
