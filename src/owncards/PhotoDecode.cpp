#include "owncards/PhotoDecode.h"

#include "saved/FileErrorReason.h"

#include <turbojpeg.h>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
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
    // The smallest of the decoder's own scales that still gives the card
    // all the pixels it shows.
    const double needed = FitScale(width, height, box);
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
    return {image, QString()};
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
