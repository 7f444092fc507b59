#include "owncards/CardFit.h"

#include <turbojpeg.h>
#include <QPainter>

namespace owncards {

QImage FitOnCard(const QImage& photo, const QSize& box, const QColor& ground)
{
    QImage card(box, QImage::Format_RGB32);
    card.fill(ground);
    if (photo.isNull() || box.isEmpty())
        return card;
    const QImage scaled = photo.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&card);
    painter.drawImage(
        QPoint((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2), scaled);
    return card;
}

QByteArray EncodeCardJpeg(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    tjhandle handle = tjInitCompress();
    if (!handle)
        return {};
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    constexpr int pixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;
    constexpr int Quality = 92;
    QByteArray bytes;
    if (tjCompress2(handle, pixels.constBits(), pixels.width(),
                    static_cast<int>(pixels.bytesPerLine()), pixels.height(), pixelFormat, &jpeg,
                    &size, TJSAMP_444, Quality, 0) == 0)
        bytes = QByteArray(reinterpret_cast<const char*>(jpeg), static_cast<qsizetype>(size));
    tjFree(jpeg);
    tjDestroy(handle);
    return bytes;
}

}  // namespace owncards
