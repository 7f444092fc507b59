#include "windows/CardPictureBox.h"

#include <QPixmap>

namespace windows {

CardPictureBox::CardPictureBox(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::WhatsThisCursor);
    setToolTipDuration(HintDurationMs);
}

void CardPictureBox::setPicture(const QImage& image)
{
    picture_ = image;
    if (image.isNull()) {
        clear();
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    if (pixmap.width() > width() || pixmap.height() > height())
        pixmap = pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(pixmap);
}

void CardPictureBox::setHint(const QString& hint)
{
    hint_ = hint;
    QString shown = hint;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setToolTip(shown);
    setAccessibleDescription(shown);
}

void CardPictureBox::setCaption(const QString& caption) { setAccessibleName(caption); }

}  // namespace windows
