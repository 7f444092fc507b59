#include "sharing/PictureFile.h"

#include <QDate>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace sharing {
namespace {

constexpr int JpegQuality = 92;

QString CreateFailed(const QString& path, const QString& reason)
{
    return QStringLiteral("Kan bestand \"%1\" niet aanmaken. %2")
        .arg(QFileInfo(path).absoluteFilePath(), reason);
}

}  // namespace

QString DefaultPictureFileName(const QDate& date)
{
    return QStringLiteral("Legging %1.png").arg(date.toString(QStringLiteral("dd-MM-yyyy")));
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
    if (QFileInfo(path).isDir())
        return CreateFailed(path, QStringLiteral("Dit is een map, geen bestand."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return CreateFailed(path, file.errorString());
    QImageWriter writer(&file, PictureFormatFor(path));
    if (writer.format() == "jpeg")
        writer.setQuality(JpegQuality);
    if (!writer.write(image)) {
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return CreateFailed(path, reason);
    }
    if (!file.commit())
        return CreateFailed(path, file.errorString());
    return {};
}

}  // namespace sharing
