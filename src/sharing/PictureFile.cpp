#include "sharing/PictureFile.h"

#include "saved/FileErrorReason.h"
#include "sharing/WholeFile.h"
#include "texts/DateText.h"

#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QImageWriter>

namespace sharing {
namespace {

constexpr int JpegQuality = 92;

}  // namespace

QString DefaultPictureFileName(const QDate& date)
{
    return QStringLiteral("Legging %1.png").arg(texts::DateText(date));
}

QByteArray PictureFormatFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return QByteArrayLiteral("jpeg");
    return QByteArrayLiteral("png");
}

QString SavePictureFile(const QImage& image, const QString& path)
{
    // Encoded in memory first: the image writer reports a failed write of
    // its device without the system's reason, the file written in one go
    // keeps it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, PictureFormatFor(path));
    if (writer.format() == "jpeg")
        writer.setQuality(JpegQuality);
    if (!writer.write(image))
        return saved::CreateFailedMessage(path, writer.errorString());
    WholeFile file(path);
    if (file.Begin() && file.Write(bytes) && file.Commit())
        return {};
    return file.Error();
}

}  // namespace sharing
