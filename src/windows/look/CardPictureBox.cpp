#include "windows/look/CardPictureBox.h"

#include "catalogue/CardPicture.h"
#include "catalogue/DeckPictures.h"
#include "platform/Platform.h"
#include "windows/look/WindowLook.h"

#include <QPixmap>

namespace windows {

CardPictureBox::CardPictureBox(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::WhatsThisCursor);
    setToolTipDuration(HintDurationMs);
}

void CardPictureBox::showCard(int card, int pictureOffset)
{
    const int number = card + pictureOffset;
    const qreal ratio = devicePixelRatioF();
    const int source = catalogue::PictureSourceGeneration();
    if (number == pictureNumber_ && ratio == pictureRatio_ && source == pictureSource_)
        return;
    const QImage image = catalogue::LoadCardPicture(card, pictureOffset, ratio);
    if (image.isNull())
        platform::dialogs().Information(QStringLiteral("Deze Kaart Bestaat Niet!"));
    setPicture(image);
    if (!picture_.isNull()) {
        pictureNumber_ = number;
        pictureRatio_ = ratio;
        pictureSource_ = source;
    }
}

void CardPictureBox::setPicture(const QImage& image)
{
    picture_ = image;
    pictureNumber_ = 0;
    ShowPictureInBox(*this, image);
}

void CardPictureBox::setHint(const QString& hint)
{
    hint_ = hint;
    QString shown = hint;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setToolTip(shown);
    setAccessibleDescription(shown);
}

void CardPictureBox::setCaption(const QString& caption)
{
    setAccessibleName(caption);
}

}  // namespace windows
