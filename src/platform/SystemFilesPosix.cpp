#include "platform/SystemFiles.h"

#include "saved/FileErrorReason.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

int Descriptor(FileHandle file)
{
    return int(file);
}

LockTry Flock(FileHandle file, int operation)
{
    if (::flock(Descriptor(file), operation | LOCK_NB) == 0)
        return LockTry::Taken;
    return errno == EWOULDBLOCK || errno == EINTR ? LockTry::Busy : LockTry::Failed;
}

}  // namespace

QString LastErrorReason(const QString& fallback)
{
    return saved::FileErrorReason(errno, fallback);
}

void ClearLastError()
{
    errno = 0;
}

QString SystemErrorReason(long code)
{
    return saved::FileErrorReason(int(code));
}

bool CloseFile(FileHandle file)
{
    return file == NoFile || ::close(Descriptor(file)) == 0;
}

FileHandle OpenFolderForCopies(const QString& folder)
{
    return ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

FileHandle OpenFileForLock(const QString& path)
{
    return ::open(Native(path).constData(), O_RDONLY | O_CLOEXEC);
}

LockTry TryLockShared(FileHandle file)
{
    return Flock(file, LOCK_SH);
}

LockTry TryLockExclusive(FileHandle file)
{
    return Flock(file, LOCK_EX);
}

bool IdentifyFile(const QString& path, FileIdentity& identity)
{
    struct stat st {};
    if (::stat(Native(path).constData(), &st) != 0)
        return false;
    identity.size = st.st_size;
    identity.changedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    identity.inode = st.st_ino;
    identity.device = st.st_dev;
    return true;
}

bool MayFollowLink(const QString& path)
{
    struct stat link {};
    struct stat folder {};
    const QByteArray linkPath = Native(path);
    const QByteArray folderPath = Native(QFileInfo(path).absolutePath());
    if (::lstat(linkPath.constData(), &link) != 0 || ::stat(folderPath.constData(), &folder) != 0)
        return true;  // gone meanwhile: the write itself reports it
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

bool FolderTakesNewFiles(const QString& folder)
{
    return ::access(Native(folder).constData(), W_OK | X_OK) == 0;
}

FileHandle CreateNewFile(const QString& path, bool& exists)
{
    // 0666 as any new file: the user's umask decides, as for the file the
    // program would have made in place.
    const int descriptor =
        ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    exists = descriptor < 0 && errno == EEXIST;
    return descriptor;
}

bool WriteAll(FileHandle file, QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(Descriptor(file), data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool ReserveAfterEnd(FileHandle file, qint64 bytes)
{
    struct stat written {};
    if (::fstat(Descriptor(file), &written) != 0)
        return true;
    const int errorNumber = ::posix_fallocate(Descriptor(file), written.st_size, off_t(bytes));
    if (errorNumber == 0)
        return true;
    errno = errorNumber;
    return false;
}

bool LastErrorExplainsAFailedWrite()
{
    const int errorNumber = errno;
#ifdef EDQUOT
    if (errorNumber == EDQUOT)
        return true;
#endif
    return errorNumber == ENOSPC || errorNumber == EFBIG || errorNumber == EIO;
}

bool FlushToDisk(FileHandle file)
{
    return ::fsync(Descriptor(file)) == 0;
}

bool CopyPermissions(FileHandle file, const QString& original)
{
    struct stat old {};
    return ::stat(Native(original).constData(), &old) != 0 ||
           ::fchmod(Descriptor(file), old.st_mode & 07777) == 0;
}

bool RenameOver(const QString& from, const QString& to)
{
    return std::rename(Native(from).constData(), Native(to).constData()) == 0;
}

bool RemoveFile(const QString& path)
{
    return ::unlink(Native(path).constData()) == 0;
}

}  // namespace platform
