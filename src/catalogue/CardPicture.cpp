#include "catalogue/CardPicture.h"

#include "catalogue/CardNumber.h"
#include "catalogue/DeckPictures.h"

#include <turbojpeg.h>
#include <QResource>
#include <QtEndian>
#include <atomic>
#include <mutex>

namespace catalogue {
namespace {

// One decompressor for the run. Pictures are also decoded ahead, off the
// UI thread, and a TurboJPEG handle must not be used by two threads at
// once: they take turns (a decode is a millisecond or less). Not a handle
// per thread: MinGW's destructors of thread-local objects crash the
// program when such a thread ends.
std::mutex& DecompressorInUse()
{
    static std::mutex inUse;
    return inUse;
}

tjhandle Decompressor()
{
    static const tjhandle handle = tjInitDecompress();
    return handle;
}

}  // namespace

QImage DecodeJpeg(QByteArrayView jpeg)
{
    return DecodeJpegScaled(jpeg, 8);
}

QImage DecodeJpegScaled(QByteArrayView jpeg, int eighths)
{
    const std::lock_guard<std::mutex> turn(DecompressorInUse());
    tjhandle handle = Decompressor();
    if (!handle || jpeg.isEmpty())
        return {};
    auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.data());
    const auto size = static_cast<unsigned long>(jpeg.size());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(handle, bytes, size, &width, &height, &subsampling, &colourspace) != 0)
        return {};
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || eighths < 1 || eighths > 8)
        return {};
    // TurboJPEG scales while it decodes, for less work than the whole size.
    const tjscalingfactor factor{eighths, 8};
    width = TJSCALED(width, factor);
    height = TJSCALED(height, factor);
    // Decoded straight into the screen's own pixel format: a pixmap made from
    // the image then shares its pixels instead of converting a second copy.
    // TurboJPEG fills the alpha byte with 0xFF, as RGB32 wants it.
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    constexpr int pixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRA : TJPF_ARGB;
    if (tjDecompress2(handle, bytes, size, image.bits(), width,
                      static_cast<int>(image.bytesPerLine()), height, pixelFormat, 0) != 0)
        return {};
    return image;
}

namespace {

// The folder of picture n inside its size's folder: one per deck, one for
// the Orakel 1915 entries (see the resource list in src/CMakeLists.txt).
QString PictureFolder(int number)
{
    if (number >= 1 && number < FirstOraclePicture)
        return QStringLiteral("deck%1").arg((number - 1) / CardCount + 1);
    return QStringLiteral("orakel");
}

}  // namespace

QString PicturePath(int number)
{
    return QStringLiteral(":/pictures/%1/%2.jpg").arg(PictureFolder(number)).arg(number);
}

QString DoubleSizePicturePath(int number)
{
    return QStringLiteral(":/pictures-2x/%1/%2.jpg").arg(PictureFolder(number)).arg(number);
}

namespace {

QByteArrayView ResourceBytes(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size());
}

}  // namespace

QByteArrayView PictureBytes(int number)
{
    return ResourceBytes(PicturePath(number));
}

QImage LoadPicture(int number)
{
    return DecodeJpeg(PictureBytes(number));
}

namespace {
std::atomic<int> doubleSizeDecodes{0};
}  // namespace

int DoubleSizeDecodeCount()
{
    return doubleSizeDecodes;
}

QImage PictureForRatio(QByteArrayView single, QByteArrayView doubleSize, qreal ratio)
{
    if (ratio > 1.0) {
        QImage sharp = DecodeJpeg(doubleSize);
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return DecodeJpeg(single);
}

QImage LoadPictureForRatio(int number, qreal ratio)
{
    int deck = 0, card = 0;
    if (CardOfPictureNumber(number, deck, card) && PictureSourceOf(deck) == PictureSource::Own) {
        QImage own = LoadOwnPicture(deck, card, ratio);
        if (!own.isNull())
            return own;
    }
    if (ratio > 1.0)
        ++doubleSizeDecodes;
    return PictureForRatio(PictureBytes(number), ResourceBytes(DoubleSizePicturePath(number)),
                           ratio);
}

QImage LoadSmallPicture(int number, qreal ratio, int eighths)
{
    int deck = 0, card = 0;
    if (CardOfPictureNumber(number, deck, card) && PictureSourceOf(deck) == PictureSource::Own) {
        QImage own = LoadSmallOwnPicture(deck, card, ratio, eighths);
        if (!own.isNull())
            return own;
    }
    return SmallPictureForRatio(PictureBytes(number), ResourceBytes(DoubleSizePicturePath(number)),
                                ratio, eighths);
}

QImage SmallPictureForRatio(QByteArrayView single, QByteArrayView doubleSize, qreal ratio,
                            int eighths)
{
    if (ratio > 1.0) {
        QImage sharp = DecodeJpegScaled(doubleSize, eighths);
        if (!sharp.isNull()) {
            // Exactly the screen's pixels for the single-size picture's
            // size: a view then draws it as it is, where any other size
            // would be scaled again, smoothly, at every first paint.
            const QSize single((sharp.width() + 1) / 2, (sharp.height() + 1) / 2);
            const QSize screen(qRound(single.width() * ratio), qRound(single.height() * ratio));
            if (sharp.size() != screen)
                sharp = sharp.scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            sharp.setDevicePixelRatio(ratio);
            return sharp;
        }
    }
    return DecodeJpegScaled(single, eighths);
}

QImage LoadCardPicture(int card, int pictureOffset, qreal ratio)
{
    return LoadPictureForRatio(card + pictureOffset, ratio);
}

}  // namespace catalogue
