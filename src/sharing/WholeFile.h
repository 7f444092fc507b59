#pragma once
// A file the user chose, written whole or not at all. The content goes into
// a new file in the target's folder (the same file system, so the final
// rename is one step that cannot copy or stop half-way); only when that file
// is complete and on the disk is it renamed over the target. Until then an
// existing file of the name keeps its bytes, and on any failure the new file
// is removed and the target left as it was.
//
//   WholeFile file(path);
//   if (file.Begin() && file.Write(bytes) && file.Commit())
//       return {};
//   return file.Error();

#include "platform/SystemFiles.h"

#include <QByteArrayView>
#include <QString>

namespace sharing {

class WholeFile {
public:
    explicit WholeFile(const QString& target);
    ~WholeFile();  // removes the new file unless it was committed
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Makes the new, empty file beside the target.
    bool Begin();

    // The new file's name, for a writer that opens the file itself (the
    // printer); its name keeps the target's ending.
    QString TemporaryPath() const { return temporary_; }

    // Appends to the new file.
    bool Write(QByteArrayView bytes);

    // For a writer that does not report its write errors: the file it left
    // is not whole. Finds out why where it can (a full disk) and gives up.
    bool FailIncomplete();

    // Puts the new file on the disk, gives it the old file's permissions and
    // renames it over the target.
    bool Commit();

    // Empty until something failed; then the message for the file error box,
    // the target's full path and the reason in Dutch.
    QString Error() const { return error_; }

private:
    bool Fail(const QString& reason);
    void Discard();

    QString target_;  // as the user named it, for the message
    QString final_;   // the file replaced: the target, or the end of its links
    QString temporary_;
    platform::FileHandle descriptor_ = platform::NoFile;
    QString error_;
};

}  // namespace sharing
