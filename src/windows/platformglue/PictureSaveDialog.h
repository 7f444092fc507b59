#pragma once
// Keeping a picture (the spread's, the statistics chart) in a file the user
// chooses: the one way both windows ask for the file and report a failure.

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

namespace windows {

// Asks where the picture goes, suggesting fileName in the user's Pictures
// folder (the home folder where there is none; it is not made for them),
// with fileTypes as the dialog's filters. The picture is rendered only once
// a file is chosen, and written whole or not at all; a failure is shown in
// the file error box.
void SavePictureWithDialog(const QString& title, const QString& fileName,
                           const QStringList& fileTypes, const std::function<QImage()>& render);

}  // namespace windows
