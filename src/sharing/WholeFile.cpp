#include "sharing/WholeFile.h"

#include "saved/FileErrorReason.h"
#include "saved/Leftovers.h"
#include "saved/SharedFolderRule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

namespace sharing {
namespace {

constexpr int MaxLinkHops = 40;  // as the kernel's ELOOP limit
constexpr int MaxNameTries = 100;

// Asked of a file system after a writer left its file short: as much room
// as a printed page takes, so that a full disk answers with its own error.
constexpr off_t ProbeBytes = 4 * 1024 * 1024;

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// A hidden name beside the target that keeps its ending: the printer picks
// its output format by the ending.
QString TemporaryNameBeside(const QFileInfo& target)
{
    const QString random =
        QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0');
    QString name = QLatin1Char('.') + target.completeBaseName() + QLatin1Char('.') + random;
    if (!target.suffix().isEmpty())
        name += QLatin1Char('.') + target.suffix();
    return target.absoluteDir().filePath(name);
}

// The names TemporaryNameBeside makes, for the endings the program writes.
QRegularExpression LeftoverPattern()
{
    return QRegularExpression(QStringLiteral("^\\..+\\.[0-9a-f]{8}\\.(png|jpe?g|pdf)$"),
                              QRegularExpression::CaseInsensitiveOption);
}

// The answers that say why writing more fails: no room, or a failing disk.
bool ExplainsAFailedWrite(int errorNumber)
{
#ifdef EDQUOT
    if (errorNumber == EDQUOT)
        return true;
#endif
    return errorNumber == ENOSPC || errorNumber == EFBIG || errorNumber == EIO;
}

// Why the existing file at path may not be replaced: it has no write
// permission for anybody (read-only for root too, as the read-only
// attribute on Windows), or none for this user. Empty when it may be, or
// when there is no file.
QString ReadOnlyReason(const QString& path)
{
    struct stat st {};
    if (::stat(Native(path).constData(), &st) != 0)
        return {};
    if (!(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        return saved::ReadOnlyFileReason();
    if (::access(Native(path).constData(), W_OK) != 0 && errno != EROFS)
        return saved::NoWritePermissionReason();
    return {};
}

// Gives the open file the permissions of the file at path, if there is one.
bool TakePermissionsOf(int descriptor, const QString& path)
{
    struct stat old {};
    if (::stat(Native(path).constData(), &old) != 0)
        return true;
    return ::fchmod(descriptor, old.st_mode & 07777) == 0;
}

}  // namespace

WholeFile::WholeFile(const QString& target) : target_(target) {}

WholeFile::~WholeFile()
{
    Discard();
}

bool WholeFile::Begin()
{
    // Another user's link in a shared sticky folder is not followed, nor
    // is another user's file there replaced: the rule of the list file.
    const QString refusal = saved::SharedFolderRefusal(target_);
    if (!refusal.isEmpty())
        return Fail(refusal);
    // A link is written through: the file it points to gets the new
    // content, the link stays. A loop of links is replaced as a name.
    QFileInfo info(target_);
    for (int hops = 0; info.isSymLink() && hops < MaxLinkHops; ++hops)
        info.setFile(info.symLinkTarget());
    final_ = info.isSymLink() ? target_ : info.absoluteFilePath();
    info.setFile(final_);
    if (info.isDir())
        return Fail(saved::FileErrorReason(EISDIR));
    // The rename would replace a read-only file without asking.
    if (const QString readOnly = ReadOnlyReason(final_); !readOnly.isEmpty())
        return Fail(readOnly);

    saved::RemoveOwnUnheldLeftovers(info.absolutePath(), LeftoverPattern());
    for (int tries = 1;; ++tries) {
        temporary_ = TemporaryNameBeside(info);
        // 0666 as any new file: the user's umask decides, as for the file
        // the program would have made in place.
        descriptor_ =
            ::open(Native(temporary_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ >= 0) {
            // The old file's permissions before any byte is written: a
            // private file's new content is never readable by others.
            // Held while it is written, so that no other copy takes it for
            // one a killed copy left.
            if (!TakePermissionsOf(descriptor_, final_) || !saved::HoldWhileWriting(descriptor_))
                return Fail(saved::FileErrorReason(errno));
            return true;
        }
        const int errorNumber = errno;
        temporary_.clear();
        if (errorNumber != EEXIST || tries == MaxNameTries)
            return Fail(saved::FileErrorReason(errorNumber));
    }
}

bool WholeFile::Write(QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor_, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return Fail(saved::FileErrorReason(errno));
        }
        data += written;
        left -= written;
    }
    return true;
}

bool WholeFile::FailIncomplete()
{
    // The writer's own error is lost; the file system still gives the same
    // answer when asked for room after the end of what was written.
    struct stat written {};
    if (::fstat(descriptor_, &written) == 0) {
        const int errorNumber = ::posix_fallocate(descriptor_, written.st_size, ProbeBytes);
        if (ExplainsAFailedWrite(errorNumber))
            return Fail(saved::FileErrorReason(errorNumber));
    }
    return Fail(saved::IncompleteFileReason());
}

bool WholeFile::Commit()
{
    // On the disk before the rename: a crash or a disk that fails late must
    // not leave a short file under the target's name.
    if (::fsync(descriptor_) != 0)
        return Fail(saved::FileErrorReason(errno));
    struct stat old {};
    if (::stat(Native(final_).constData(), &old) == 0 &&
        ::fchmod(descriptor_, old.st_mode & 07777) != 0)
        return Fail(saved::FileErrorReason(errno));
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0)
        return Fail(saved::FileErrorReason(errno));
    if (std::rename(Native(temporary_).constData(), Native(final_).constData()) != 0)
        return Fail(saved::FileErrorReason(errno));
    temporary_.clear();
    return true;
}

bool WholeFile::Fail(const QString& reason)
{
    error_ = saved::CreateFailedMessage(target_, reason);
    Discard();
    return false;
}

void WholeFile::Discard()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(Native(temporary_).constData());
    temporary_.clear();
}

}  // namespace sharing
