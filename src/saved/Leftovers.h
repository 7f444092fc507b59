#pragma once
// Temporary files that a killed copy left beside the files it was writing:
// the new content that was never renamed into place. They are removed when
// the program next writes in that folder. Only names the program itself
// makes are touched, and only this user's own plain files.

#include <QRegularExpression>
#include <QString>

namespace saved {

// Removes the files in folder whose whole name matches pattern, that
// belong to this user and were last changed more than olderThanMs ago.
void RemoveOwnLeftovers(const QString& folder, const QRegularExpression& pattern,
                        qint64 olderThanMs);

// Removes the files in folder whose whole name matches pattern, that
// belong to this user and that no running writer holds (a writer holds its
// new file with platform::HoldWhileWriting from the moment it made it). An
// empty file is left for a second: its writer may be about to take hold of
// it.
void RemoveOwnUnheldLeftovers(const QString& folder, const QRegularExpression& pattern);

// The names the list's writer gives its new file beside target: the name
// and six letters or digits (QSaveFile's, and platform::ReplacingFile's on
// Windows).
QRegularExpression SaveFileLeftoverPattern(const QString& target);

}  // namespace saved
