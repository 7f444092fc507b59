#include "windows/sidewindows/MagicCardWindow.h"

#include "catalogue/DeckPictures.h"
#include "palette/ProgramColours.h"
#include "spread/SpreadModel.h"
#include "windows/look/CardPictureBox.h"
#include "windows/look/WindowLook.h"

#include <QLabel>

namespace windows {

MagicCardWindow::MagicCardWindow(const spread::SpreadModel& model, QWidget* parent)
    : QWidget(parent), model_(model)
{
    SetUpSideWindow(*this, "AboutBox", QStringLiteral("Magic Card"), 118, 181,
                    PixelFont("MS Sans Serif", 11));
    QPalette sky = palette();
    sky.setColor(QPalette::Window, palette::SideWindowSky);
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
    purple.setColor(QPalette::WindowText, palette::AccentPurple);
    lblMagic->setPalette(purple);

    // Filled at every recount, shown or not.
    connect(&model_, &spread::SpreadModel::spreadChanged, this, &MagicCardWindow::ShowMagicCard);
    connect(&catalogue::PictureSources(), &catalogue::PictureSourceNotifier::changed, this,
            &MagicCardWindow::ShowMagicCard);
    ShowMagicCard();
}

void MagicCardWindow::ShowMagicCard()
{
    const spread::SpreadState& state = model_.state();
    const spread::ShownTexts& shown = model_.shown();
    if (state.MagicCard != 0)
        MagicIcon->showCard(state.MagicCard, state.PictureOffset);
    MagicIcon->setHint(shown.magicHint);
    MagicIcon->setCaption(shown.magicCaption);
    lblMagic->setText(shown.magicLabel);
    lblMagic->setVisible(shown.magicLabelVisible);
}

void MagicCardWindow::ShowWindow()
{
    show();
    raise();
}

void MagicCardWindow::Button1Click()
{
    hide();
    emit hiddenByButton();
}

}  // namespace windows
