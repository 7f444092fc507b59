#include "windows/startup/ProgramIcon.h"

#include "windows/look/WindowLook.h"

#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>

namespace windows {

QIcon InstalledProgramIcon()
{
    // The sizes of the hicolor folders that programs install into.
    static const int sizes[] = {16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512};
    const QString name = QString::fromLatin1(ProgramIconName);
    const QStringList dataFolders =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& folder : dataFolders) {
        const QString hicolor = folder + QStringLiteral("/icons/hicolor/");
        QIcon icon;
        for (int size : sizes) {
            const QString file =
                hicolor + QStringLiteral("%1x%1/apps/").arg(size) + name + QStringLiteral(".png");
            if (!QFileInfo::exists(file))
                continue;
            // Not QIcon::addFile, which would load every image plugin.
            const QImage picture = ReadPng(file);
            if (!picture.isNull())
                icon.addPixmap(QPixmap::fromImage(picture));
        }
        if (!icon.isNull())
            return icon;
        const QString scalable =
            hicolor + QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg");
        if (QFileInfo::exists(scalable))
            return QIcon(scalable);
    }
    return QIcon();
}

}  // namespace windows
