#pragma once
// A file written whole and then put in the place of the old one, with the
// part of QSaveFile's interface the list uses. On POSIX it is QSaveFile. On
// Windows QSaveFile's replace fails at once while another program has the
// old file open (another copy reading the list, a virus scanner, a sync
// client), and its file error texts are Windows' own; there the file is
// written with the system's calls, the replace is tried again for a
// moment, and errorString() gives the Dutch reason, as LastErrorReason()
// does right after the failing call.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "platform/SystemFiles.h"

#include <memory>

namespace platform {

class ReplacingFile {
public:
    explicit ReplacingFile(const QString& target);
    ~ReplacingFile();  // a new file not committed is removed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Where the folder takes no new file, the target itself is written.
    void setDirectWriteFallback(bool enabled);
    bool open(QIODevice::OpenMode mode);
    qint64 write(const QByteArray& bytes);
    // The open new file (the target itself when written in place).
    FileHandle handle() const;
    void cancelWriting();
    bool commit();
    QString errorString() const;

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
};

}  // namespace platform
