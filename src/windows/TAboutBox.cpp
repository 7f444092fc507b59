#include "windows/TAboutBox.h"

#include "spread/SpreadModel.h"
#include "windows/CardPictureBox.h"
#include "windows/WindowColours.h"
#include "windows/WindowLook.h"

#include <QLabel>

namespace windows {

TAboutBox::TAboutBox(const spread::SpreadModel& model, QWidget* parent)
    : QWidget(parent), model_(model)
{
    SetUpSideWindow(*this, "AboutBox", QStringLiteral("Magic Card"), 118, 181,
                    PixelFont("MS Sans Serif", 11));
    QPalette sky = palette();
    sky.setColor(QPalette::Window, SideWindowSky);
    setPalette(sky);
    setAutoFillBackground(true);
    // Shown by Space in the main window, whose focused button still gets
    // that Space: the main window keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    move(896, 449);

    MagicIcon = new CardPictureBox(this);
    MagicIcon->setObjectName(QStringLiteral("MagicIcon"));
    MagicIcon->setGeometry(11, 9, CardPictureBox::CardWidth, CardPictureBox::CardHeight);

    lblMagic = new QLabel(QStringLiteral("Kaart"), this);
    lblMagic->setObjectName(QStringLiteral("lblMagic"));
    lblMagic->setGeometry(9, 159, 100, 15);
    lblMagic->setAlignment(Qt::AlignCenter);
    lblMagic->setFont(CardTextFont(true));
    QPalette purple = lblMagic->palette();
    purple.setColor(QPalette::WindowText, AccentPurple);
    lblMagic->setPalette(purple);

    // Filled at every recount, shown or not.
    connect(&model_, &spread::SpreadModel::spreadChanged, this, &TAboutBox::ShowMagicCard);
    ShowMagicCard();
}

void TAboutBox::ShowMagicCard()
{
    const spread::SpreadState& state = model_.state();
    const spread::ShownTexts& shown = model_.shown();
    // With MagicCard 0 there is no card to show: the picture box keeps its picture, while the
    // texts below are still updated.
    if (state.MagicCard != 0)
        MagicIcon->showCard(state.MagicCard, state.PictureOffset);
    MagicIcon->setHint(shown.magicHint);
    MagicIcon->setCaption(shown.magicCaption);
    lblMagic->setText(shown.magicLabel);
    lblMagic->setVisible(shown.magicLabelVisible);
}

void TAboutBox::ShowWindow()
{
    show();
    raise();
}

void TAboutBox::Button1Click()
{
    // Hidden before the signal goes out, so a directly connected slot already finds the window
    // gone.
    hide();
    emit hiddenByButton();
}

}  // namespace windows
