#include "windows/platformglue/PictureSaveDialog.h"

#include "platform/Platform.h"
#include "sharing/PictureFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace windows {

void SavePictureWithDialog(const QString& title, const QString& fileName,
                           const QStringList& fileTypes, const std::function<QImage()>& render)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const std::optional<QString> path =
        platform::dialogs().SaveFileName(title, QDir(folder).filePath(fileName), fileTypes);
    if (!path || path->isEmpty())
        return;
    const QString error = sharing::SavePictureFile(render(), *path);
    if (!error.isEmpty())
        platform::dialogs().Error(error);
}

}  // namespace windows
