#include "owncards/PhotoDecode.h"

#include "saved/FileErrorReason.h"

#include <turbojpeg.h>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>

#include <cerrno>
#include <cmath>

namespace owncards {
namespace {

QString NotAPhoto(const QString& name)
{
    return QStringLiteral(
               "\"%1\" is geen foto die het programma kan lezen: alleen JPEG- en "
               "PNG-bestanden.")
        .arg(name);
}

QString Damaged(const QString& name)
{
    return QStringLiteral("De foto \"%1\" is beschadigd en kan niet gelezen worden.").arg(name);
}

QString TooLarge(const QString& name, int width, int height)
{
    return QStringLiteral(
               "De foto \"%1\" is te groot: %2 bij %3 beeldpunten, en hoogstens %4 miljoen "
               "worden gelezen. Maak haar kleiner, of kies een andere foto.")
        .arg(name)
        .arg(width)
        .arg(height)
        .arg(LargestPhotoPixels / 1'000'000);
}

bool TooManyPixels(int width, int height)
{
    return qint64(width) * qint64(height) > LargestPhotoPixels;
}

// How much of the photo is shown once it is fitted into the box.
double FitScale(int width, int height, const QSize& box)
{
    return std::min(double(box.width()) / width, double(box.height()) / height);
}

DecodedPhoto Failed(const QString& error)
{
    return {QImage(), error};
}

// A TurboJPEG decompressor for one photo: the storing decodes on a thread
// of its own, beside the card pictures' shared one.
class Decompressor {
public:
    Decompressor() : handle_(tjInitDecompress()) {}
    ~Decompressor()
    {
        if (handle_)
            tjDestroy(handle_);
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
    tjhandle get() const { return handle_; }

private:
    tjhandle handle_;
};

quint32 Read(const QByteArray& bytes, qsizetype at, int size, bool bigEndian)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i) {
        const quint32 byte = quint8(bytes[at + (bigEndian ? i : size - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

// The orientation a camera wrote in the photo's Exif data (1..8, 1 when it
// wrote none): a phone held upright stores its photo on its side and says
// so here. TurboJPEG decodes the pixels only.
int ExifOrientation(const QByteArray& jpeg)
{
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xFF) {
        const int marker = quint8(jpeg[at + 1]);
        const qsizetype length = qsizetype(Read(jpeg, at + 2, 2, true));
        if (marker == 0xDA || length < 2 || at + 2 + length > jpeg.size())
            return 1;  // the picture data: no Exif before it
        const qsizetype data = at + 4;
        if (marker == 0xE1 && length >= 2 + 6 + 8 &&
            jpeg.mid(data, 6) == QByteArray("Exif\0\0", 6)) {
            const qsizetype tiff = data + 6;
            const qsizetype end = at + 2 + length;
            const bool bigEndian = jpeg.mid(tiff, 2) == "MM";
            if (!bigEndian && jpeg.mid(tiff, 2) != "II")
                return 1;
            const qsizetype ifd = tiff + qsizetype(Read(jpeg, tiff + 4, 4, bigEndian));
            if (ifd < tiff || ifd + 2 > end)
                return 1;
            const int entries = int(Read(jpeg, ifd, 2, bigEndian));
            for (int e = 0; e < entries; ++e) {
                const qsizetype entry = ifd + 2 + qsizetype(e) * 12;
                if (entry + 12 > end)
                    return 1;
                if (Read(jpeg, entry, 2, bigEndian) == 0x0112) {
                    const int orientation = int(Read(jpeg, entry + 8, 2, bigEndian));
                    return orientation >= 1 && orientation <= 8 ? orientation : 1;
                }
            }
            return 1;
        }
        at += 2 + length;
    }
    return 1;
}

bool TurnsOnItsSide(int orientation)
{
    return orientation >= 5;
}

// The photo as the camera was held.
QImage Oriented(const QImage& image, int orientation)
{
    QTransform quarter;
    quarter.rotate(90);
    switch (orientation) {
        case 2:
            return image.mirrored(true, false);
        case 3:
            return image.mirrored(true, true);
        case 4:
            return image.mirrored(false, true);
        case 5:
            return image.transformed(quarter).mirrored(true, false);
        case 6:
            return image.transformed(quarter);
        case 7:
            return image.transformed(quarter).mirrored(false, true);
        case 8:
            return image.transformed(QTransform().rotate(270));
        default:
            return image;
    }
}

DecodedPhoto DecodeJpeg(const QByteArray& bytes, const QString& name, const QSize& box)
{
    Decompressor decompressor;
    if (!decompressor.get())
        return Failed(Damaged(name));
    auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(decompressor.get(), data, size, &width, &height, &subsampling,
                            &colourspace) != 0 ||
        width <= 0 || height <= 0)
        return Failed(Damaged(name));
    if (TooManyPixels(width, height))
        return Failed(TooLarge(name, width, height));
    // Printers' colours, which TurboJPEG does not turn into a screen's.
    if (colourspace == TJCS_CMYK || colourspace == TJCS_YCCK)
        return Failed(QStringLiteral("De foto \"%1\" is in drukkerskleuren (CMYK) bewaard. "
                                     "Bewaar haar als gewone JPEG (RGB) of als PNG.")
                          .arg(name));
    const int orientation = ExifOrientation(bytes);
    // The smallest of the decoder's own scales that still gives the card
    // all the pixels it shows, the photo turned as it was taken.
    const double needed =
        TurnsOnItsSide(orientation) ? FitScale(height, width, box) : FitScale(width, height, box);
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    tjscalingfactor chosen{1, 1};
    for (int i = 0; i < count; ++i) {
        const tjscalingfactor f = factors[i];
        if (f.num > f.denom)
            continue;
        if (double(f.num) / f.denom + 1e-9 < needed)
            continue;
        if (double(f.num) / f.denom < double(chosen.num) / chosen.denom)
            chosen = f;
    }
    const int scaledWidth = TJSCALED(width, chosen);
    const int scaledHeight = TJSCALED(height, chosen);
    QImage image(scaledWidth, scaledHeight, QImage::Format_RGB32);
    if (image.isNull())
        return Failed(TooLarge(name, width, height));
    constexpr int pixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRA : TJPF_ARGB;
    // A photo cut short or with a damaged stretch is refused, not shown
    // half grey; so is one of endless progressive scans.
    const int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    if (tjDecompress2(decompressor.get(), data, size, image.bits(), scaledWidth,
                      static_cast<int>(image.bytesPerLine()), scaledHeight, pixelFormat,
                      flags) != 0)
        return Failed(Damaged(name));
    return {Oriented(image, orientation), QString()};
}

DecodedPhoto DecodePng(const QByteArray& bytes, const QString& name)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return Failed(Damaged(name));
    if (TooManyPixels(size.width(), size.height()))
        return Failed(TooLarge(name, size.width(), size.height()));
    // Qt's PNG reader decodes the whole size first: the pixel limit above
    // keeps that within this allocation limit (in MB).
    reader.setAllocationLimit(int(LargestPhotoPixels * 8 / (1024 * 1024)) + 1);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return Failed(Damaged(name));
    return {image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                          : QImage::Format_RGB32),
            QString()};
}

}  // namespace

DecodedPhoto DecodePhotoBytes(const QByteArray& bytes, const QString& name, const QSize& box)
{
    if (bytes.size() >= 3 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xD8 &&
        quint8(bytes[2]) == 0xFF)
        return DecodeJpeg(bytes, name, box);
    if (bytes.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n")))
        return DecodePng(bytes, name);
    return Failed(NotAPhoto(name));
}

DecodedPhoto DecodePhoto(const QString& path, const QSize& box)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failed(
            saved::OpenFailedMessage(path, saved::FileErrorReason(errno, file.errorString())));
    if (file.size() > LargestPhotoFileBytes)
        return Failed(QStringLiteral("Het bestand \"%1\" is te groot voor een foto van een kaart "
                                     "(meer dan %2 MB).")
                          .arg(name)
                          .arg(LargestPhotoFileBytes / (1024 * 1024)));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failed(
            saved::OpenFailedMessage(path, saved::FileErrorReason(errno, file.errorString())));
    return DecodePhotoBytes(bytes, name, box);
}

}  // namespace owncards
