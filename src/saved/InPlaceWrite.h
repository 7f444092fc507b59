#pragma once
// Rewriting a file in place (its folder takes no new file) so that an
// interruption at any byte leaves the whole old or the whole new content
// (InPlaceJournal), and a full disk is found before anything changes.

#include <QByteArray>
#include <QString>

#include "platform/SystemFiles.h"

namespace saved {

// Writes bytes over the file at path, which must exist and be a plain
// file (a link is not followed). An earlier write that was interrupted is
// finished or undone first. Returns nothing, or the Dutch reason of the
// failing call; on a failure before the new content is whole the file is
// as it was. The file is given the permissions first (PermissionsOf).
QString WriteFileInPlace(const QString& path, const QByteArray& bytes,
                         int permissions = platform::KeepPermissions);

}  // namespace saved
