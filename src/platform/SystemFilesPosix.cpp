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

bool IsSharedSticky(const struct stat& folder)
{
    return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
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

bool LookAtEntry(const QString& path, EntryFacts& facts)
{
    struct stat st {};
    if (::lstat(Native(path).constData(), &st) != 0)
        return false;
    facts.plainFile = S_ISREG(st.st_mode);
    facts.link = S_ISLNK(st.st_mode);
    facts.ownedByThisUser = st.st_uid == ::geteuid();
    facts.size = st.st_size;
    facts.changedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    facts.inode = st.st_ino;
    return true;
}

bool IsStrangerInSharedFolder(const QString& path, bool& isLink)
{
    struct stat entry {};
    struct stat folder {};
    isLink = false;
    if (::lstat(Native(path).constData(), &entry) != 0 ||
        ::stat(Native(QFileInfo(path).absolutePath()).constData(), &folder) != 0)
        return false;  // gone meanwhile: the call that uses it reports it
    isLink = S_ISLNK(entry.st_mode);
    return IsSharedSticky(folder) && entry.st_uid != ::geteuid() && entry.st_uid != folder.st_uid;
}

QString OwnNamePartIn(const QString& folder)
{
    struct stat st {};
    if (::stat(Native(folder).constData(), &st) != 0 || !IsSharedSticky(st))
        return {};
    return QString::number(::geteuid());
}

bool HoldWhileWriting(FileHandle file)
{
    return ::flock(Descriptor(file), LOCK_EX | LOCK_NB) == 0;
}

bool RemoveIfUnheld(const QString& path, const EntryFacts& seen)
{
    const QByteArray name = Native(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    // Held here meanwhile, and found to be the same file still: another copy
    // that removed it first and made its own is seen by the inode.
    struct stat held {};
    struct stat now {};
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
                         held.st_ino == seen.inode && held.st_size == seen.size &&
                         ::lstat(name.constData(), &now) == 0 && now.st_ino == seen.inode &&
                         ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

FileHandle OpenForRewrite(const QString& path)
{
    return ::open(Native(path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
}

bool ReadAt(FileHandle file, char* data, qint64 size, qint64 at)
{
    while (size > 0) {
        const ssize_t got = ::pread(Descriptor(file), data, size_t(size), off_t(at));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0) {
            errno = EIO;
            return false;
        }
        data += got;
        size -= got;
        at += got;
    }
    return true;
}

bool WriteAt(FileHandle file, const char* data, qint64 size, qint64 at)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(Descriptor(file), data, size_t(size), off_t(at));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= written;
        at += written;
    }
    return true;
}

qint64 SizeOfOpenFile(FileHandle file)
{
    struct stat st {};
    return ::fstat(Descriptor(file), &st) == 0 ? qint64(st.st_size) : -1;
}

bool SetLength(FileHandle file, qint64 length)
{
    return ::ftruncate(Descriptor(file), off_t(length)) == 0;
}

bool FlushDataToDisk(FileHandle file)
{
    return ::fdatasync(Descriptor(file)) == 0;
}

bool ReserveRange(FileHandle file, qint64 from, qint64 length)
{
#ifdef FALLOC_FL_KEEP_SIZE
    if (::fallocate(Descriptor(file), FALLOC_FL_KEEP_SIZE, off_t(from), off_t(length)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS && errno != EINTR)
        return false;
#else
    Q_UNUSED(file);
    Q_UNUSED(from);
    Q_UNUSED(length);
#endif
    return true;
}

int PermissionsOf(const QString& path)
{
    struct stat st {};
    if (::stat(Native(path).constData(), &st) != 0)
        return KeepPermissions;
    return int(st.st_mode & 0777);
}

bool GivePermissions(FileHandle file, int permissions)
{
    struct stat st {};
    if (permissions == KeepPermissions ||
        (::fstat(Descriptor(file), &st) == 0 && int(st.st_mode & 0777) == permissions))
        return true;
    return ::fchmod(Descriptor(file), mode_t(permissions)) == 0;
}

WriteBar WhatBarsWriting(const QString& path)
{
    struct stat st {};
    const QByteArray native = Native(path);
    if (::stat(native.constData(), &st) != 0)
        return WriteBar::None;
    // Read-only for root too, as the read-only attribute on Windows.
    if (!(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        return WriteBar::ReadOnlyFile;
    if (::access(native.constData(), W_OK) != 0)
        return errno == EROFS ? WriteBar::ReadOnlyFileSystem : WriteBar::NoPermission;
    return WriteBar::None;
}

bool LastErrorIsReadOnlyFileSystem()
{
    return errno == EROFS;
}

}  // namespace platform
