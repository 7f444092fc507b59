#include "platform/SystemFiles.h"

#include "saved/FileErrorReason.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <aclapi.h>
#include <windows.h>
#include <cerrno>

namespace platform {
namespace {

// Running copies lock this file, in the list's folder, together.
const char CopiesFileName[] = "MorvelinKopieen.lock";

// The locks lie far beyond any file's end: Windows' byte-range locks keep
// other handles from reading and writing the locked bytes, and the list
// itself is locked where no lock file can be made beside it.
constexpr DWORD LockOffsetHigh = 0x40000000;

std::wstring Wide(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

HANDLE Handle(FileHandle file)
{
    return reinterpret_cast<HANDLE>(file);
}

FileHandle FromHandle(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE ? NoFile : reinterpret_cast<FileHandle>(handle);
}

LockTry LockRange(FileHandle file, DWORD flags)
{
    OVERLAPPED where{};
    where.OffsetHigh = LockOffsetHigh;
    if (::LockFileEx(Handle(file), flags | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where))
        return LockTry::Taken;
    const DWORD error = ::GetLastError();
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? LockTry::Busy
                                                                      : LockTry::Failed;
}

QString SystemText(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString reason = length ? QString::fromWCharArray(text, int(length)).trimmed()
                            : QStringLiteral("Systeemfout %1.").arg(code);
    ::LocalFree(text);
    return reason;
}

enum class TargetNow { Free, InUse, Refused };

// Whether another program has the file open without letting it be
// removed (as Qt and most programs open files): Windows then refuses to
// replace it, saying only "access denied". Free when it may be removed now.
TargetNow LookAtTarget(const std::wstring& target)
{
    const HANDLE probe = ::CreateFileW(
        target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        ::CloseHandle(probe);
        return TargetNow::Free;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION ? TargetNow::InUse : TargetNow::Refused;
}

// Whether the replace may succeed once another program lets the file go.
// A reader that held the file when it was refused may have let it go by
// the time we look (another copy reading the list takes a millisecond):
// that is tried again too, unless the file is read-only.
bool HeldByAnother(DWORD error, const std::wstring& target)
{
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        return true;
    if (error != ERROR_ACCESS_DENIED)
        return false;
    switch (LookAtTarget(target)) {
        case TargetNow::InUse:
            return true;
        case TargetNow::Free: {
            const DWORD attributes = ::GetFileAttributesW(target.c_str());
            return attributes != INVALID_FILE_ATTRIBUTES &&
                   !(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
        }
        case TargetNow::Refused:
            return false;
    }
    return false;
}

// The users a file made by this program belongs to: the user, and the
// owner that the user's token gives new files (the Administrators group
// for an elevated administrator).
bool OwnedByThisUser(PSID owner)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    bool mine = false;
    for (TOKEN_INFORMATION_CLASS kind : {TokenUser, TokenOwner}) {
        DWORD size = 0;
        ::GetTokenInformation(token, kind, nullptr, 0, &size);
        QByteArray buffer(int(size), Qt::Uninitialized);
        if (size == 0 || !::GetTokenInformation(token, kind, buffer.data(), size, &size))
            continue;
        const PSID sid = kind == TokenUser ? reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid
                                           : reinterpret_cast<TOKEN_OWNER*>(buffer.data())->Owner;
        if (::EqualSid(sid, owner))
            mine = true;
    }
    ::CloseHandle(token);
    return mine;
}

// FILETIME counts 100 ns from 1601.
constexpr qint64 From1601To1970 = 116444736000000000LL;

qint64 HundredNsSince1970(const FILETIME& time)
{
    return ((qint64(time.dwHighDateTime) << 32) | time.dwLowDateTime) - From1601To1970;
}

// A reparse point that stands for another name (a symbolic link, a
// junction), not one a file system filter keeps (a cloud file).
bool IsNameLink(HANDLE entry)
{
    FILE_ATTRIBUTE_TAG_INFO tag{};
    return ::GetFileInformationByHandleEx(entry, FileAttributeTagInfo, &tag, sizeof tag) &&
           (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           IsReparseTagNameSurrogate(tag.ReparseTag);
}

bool OwnsEntry(HANDLE entry)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const bool known = ::GetSecurityInfo(entry, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                                         nullptr, nullptr, nullptr, &descriptor) == ERROR_SUCCESS;
    // An owner that cannot be told counts as another's.
    const bool mine = known && owner && OwnedByThisUser(owner);
    ::LocalFree(descriptor);
    return mine;
}

OVERLAPPED At(qint64 offset)
{
    OVERLAPPED where{};
    where.Offset = DWORD(quint64(offset) & 0xFFFFFFFFu);
    where.OffsetHigh = DWORD(quint64(offset) >> 32);
    return where;
}

constexpr qint64 LargestChunk = 1 << 30;

}  // namespace

QString SystemErrorReason(long code)
{
    switch (DWORD(code)) {
        case ERROR_SUCCESS:
            return saved::FileErrorReason(0);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return saved::FileErrorReason(ENOSPC);
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
            return saved::FileErrorReason(EACCES);
        case ERROR_FILE_READ_ONLY:
            return saved::ReadOnlyFileReason();
        case ERROR_WRITE_PROTECT:
            return saved::FileErrorReason(EROFS);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
            return saved::FileInUseReason();
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_NETPATH:
            return saved::FileErrorReason(ENOENT);
        case ERROR_DIRECTORY:
            return saved::FileErrorReason(ENOTDIR);
        case ERROR_CANT_RESOLVE_FILENAME:
            return saved::FileErrorReason(ELOOP);
        case ERROR_FILENAME_EXCED_RANGE:
            return saved::FileErrorReason(ENAMETOOLONG);
        case ERROR_FILE_TOO_LARGE:
            return saved::FileErrorReason(EFBIG);
        case ERROR_CRC:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_IO_DEVICE:
            return saved::FileErrorReason(EIO);
        default:
            return SystemText(DWORD(code));
    }
}

QString LastErrorReason(const QString& fallback)
{
    const DWORD code = ::GetLastError();
    if (code != ERROR_SUCCESS)
        return SystemErrorReason(long(code));
    // Qt's and the C library's own calls leave errno.
    return saved::FileErrorReason(errno, fallback);
}

void ClearLastError()
{
    ::SetLastError(ERROR_SUCCESS);
    errno = 0;
}

bool CloseFile(FileHandle file)
{
    return file == NoFile || ::CloseHandle(Handle(file));
}

FileHandle OpenFolderForCopies(const QString& folder)
{
    // Read access is enough for a lock, and lets a copy count itself in
    // where the file exists but may not be written. The file stays: one
    // removed while another copy opens it would split the count.
    const QString path = QDir(folder).filePath(QLatin1String(CopiesFileName));
    return FromHandle(::CreateFileW(
        Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

FileHandle OpenFileForLock(const QString& path)
{
    return FromHandle(::CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

LockTry TryLockShared(FileHandle file)
{
    return LockRange(file, 0);
}

LockTry TryLockExclusive(FileHandle file)
{
    // Windows keeps a handle's shared and exclusive locks side by side, and
    // a handle's own shared lock refuses its exclusive one: let it go first.
    OVERLAPPED where{};
    where.OffsetHigh = LockOffsetHigh;
    ::UnlockFileEx(Handle(file), 0, 1, 0, &where);
    return LockRange(file, LOCKFILE_EXCLUSIVE_LOCK);
}

bool IdentifyFile(const QString& path, FileIdentity& identity)
{
    // Attributes only, shared with everybody: a writer replacing the file
    // meanwhile is held up as briefly as possible.
    const HANDLE file = ::CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(file, &info);
    ::CloseHandle(file);
    if (!known)
        return false;
    identity.size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    identity.changedNs = HundredNsSince1970(info.ftLastWriteTime) * 100;
    identity.inode = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    identity.device = info.dwVolumeSerialNumber;
    return true;
}

bool MayFollowLink(const QString& path)
{
    const HANDLE link = ::CreateFileW(
        Wide(path).c_str(), READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (link == INVALID_HANDLE_VALUE)
        return true;  // gone meanwhile: the write itself reports it
    const bool mine = OwnsEntry(link);
    ::CloseHandle(link);
    return mine;
}

bool FolderTakesNewFiles(const QString& folder)
{
    // Made and gone at once: deleted when closed, never seen by others
    // but for its moment in the folder.
    constexpr int NameTries = 10;
    for (int tries = 0; tries < NameTries; ++tries) {
        const QString name =
            QStringLiteral(".MorvelinProbe-%1-%2.tmp")
                .arg(::GetCurrentProcessId())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const HANDLE probe = ::CreateFileW(
            Wide(QDir(folder).filePath(name)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (probe != INVALID_HANDLE_VALUE) {
            ::CloseHandle(probe);
            return true;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
}

FileHandle CreateNewFile(const QString& path, bool& exists)
{
    // Shared: the printer opens the new file by its name to write into it.
    const HANDLE file = ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    exists = file == INVALID_HANDLE_VALUE &&
             (::GetLastError() == ERROR_FILE_EXISTS || ::GetLastError() == ERROR_ALREADY_EXISTS);
    return FromHandle(file);
}

bool WriteAll(FileHandle file, QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const DWORD chunk = DWORD(qMin<qsizetype>(left, 1 << 30));
        DWORD written = 0;
        if (!::WriteFile(Handle(file), data, chunk, &written, nullptr))
            return false;
        data += written;
        left -= written;
    }
    return true;
}

bool ReserveAfterEnd(FileHandle file, qint64 bytes)
{
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(Handle(file), &size))
        return true;
    FILE_ALLOCATION_INFO room{};
    room.AllocationSize.QuadPart = size.QuadPart + bytes;
    return ::SetFileInformationByHandle(Handle(file), FileAllocationInfo, &room, sizeof room);
}

bool LastErrorExplainsAFailedWrite()
{
    switch (::GetLastError()) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_FILE_TOO_LARGE:
        case ERROR_WRITE_FAULT:
        case ERROR_IO_DEVICE:
        case ERROR_CRC:
            return true;
        default:
            return false;
    }
}

bool FlushToDisk(FileHandle file)
{
    return ::FlushFileBuffers(Handle(file));
}

bool CopyPermissions(FileHandle, const QString&)
{
    // The new file has the access rules its folder passes on, as a file
    // saved there by any program; the replaced file's rules go with it.
    return true;
}

bool RenameOver(const QString& from, const QString& to)
{
    const std::wstring source = Wide(from);
    const std::wstring target = Wide(to);
    QDeadlineTimer deadline(ReplaceRetryMs);
    for (int sleepMs = 1;; sleepMs = qMin(sleepMs * 2, 16)) {
        if (::MoveFileExW(source.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = ::GetLastError();
        const bool held = HeldByAnother(error, target);
        if (!held || deadline.hasExpired()) {
            // The reason the user can act on: the file is in use.
            ::SetLastError(held ? ERROR_SHARING_VIOLATION : error);
            return false;
        }
        QThread::msleep(sleepMs);
    }
}

bool RemoveFile(const QString& path)
{
    return ::DeleteFileW(Wide(path).c_str());
}

bool LookAtEntry(const QString& path, EntryFacts& facts)
{
    const HANDLE entry = ::CreateFileW(
        Wide(path).c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (entry == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(entry, &info);
    if (known) {
        facts.link = IsNameLink(entry);
        facts.plainFile = !facts.link && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                          ::GetFileType(entry) == FILE_TYPE_DISK;
        facts.ownedByThisUser = OwnsEntry(entry);
        facts.size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        facts.changedMs = HundredNsSince1970(info.ftLastWriteTime) / 10000;
        facts.inode = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    }
    ::CloseHandle(entry);
    return known;
}

bool IsStrangerInSharedFolder(const QString& path, bool& isLink)
{
    EntryFacts facts;
    isLink = LookAtEntry(path, facts) && facts.link;
    return isLink && !facts.ownedByThisUser;
}

QString OwnNamePartIn(const QString&)
{
    return {};
}

bool HoldWhileWriting(FileHandle)
{
    return true;
}

bool RemoveIfUnheld(const QString& path, const EntryFacts& seen)
{
    // Shared with nobody: refused while any other program has the file open.
    const HANDLE file = ::CreateFileW(Wide(path).c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_DISPOSITION_INFO removal{};
    removal.DeleteFile = TRUE;
    const bool removed =
        ::GetFileInformationByHandle(file, &info) &&
        ((quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow) == seen.inode &&
        ((qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow) == seen.size &&
        ::SetFileInformationByHandle(file, FileDispositionInfo, &removal, sizeof removal);
    ::CloseHandle(file);
    return removed;
}

FileHandle OpenForRewrite(const QString& path)
{
    // Readers (other copies, editors) share reading and writing, as Qt opens
    // files; the lock of another copy shares everything.
    const std::wstring name = Wide(path);
    constexpr DWORD Access = GENERIC_READ | GENERIC_WRITE;
    constexpr DWORD Sharing = FILE_SHARE_READ | FILE_SHARE_WRITE;
    HANDLE file = ::CreateFileW(name.c_str(), Access, Sharing, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return NoFile;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!::GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag) ||
        !(tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return FromHandle(file);
    ::CloseHandle(file);
    if (IsReparseTagNameSurrogate(tag.ReparseTag)) {
        ::SetLastError(ERROR_CANT_RESOLVE_FILENAME);
        return NoFile;
    }
    // A file kept by a file system filter (a cloud file): through the filter.
    file = ::CreateFileW(name.c_str(), Access, Sharing, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    return FromHandle(file);
}

bool ReadAt(FileHandle file, char* data, qint64 size, qint64 at)
{
    while (size > 0) {
        OVERLAPPED where = At(at);
        DWORD got = 0;
        if (!::ReadFile(Handle(file), data, DWORD(qMin(size, LargestChunk)), &got, &where)) {
            if (::GetLastError() == ERROR_HANDLE_EOF)
                ::SetLastError(ERROR_READ_FAULT);
            return false;
        }
        if (got == 0) {
            ::SetLastError(ERROR_READ_FAULT);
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
        OVERLAPPED where = At(at);
        DWORD written = 0;
        if (!::WriteFile(Handle(file), data, DWORD(qMin(size, LargestChunk)), &written, &where))
            return false;
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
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
    LARGE_INTEGER size{};
    return ::GetFileSizeEx(Handle(file), &size) ? qint64(size.QuadPart) : -1;
}

bool SetLength(FileHandle file, qint64 length)
{
    LARGE_INTEGER end{};
    end.QuadPart = length;
    return ::SetFilePointerEx(Handle(file), end, nullptr, FILE_BEGIN) &&
           ::SetEndOfFile(Handle(file));
}

bool FlushDataToDisk(FileHandle file)
{
    return ::FlushFileBuffers(Handle(file));
}

bool ReserveRange(FileHandle file, qint64 from, qint64 length)
{
    // The file's allocation is extended, not its length: a kill right after
    // leaves the file as it was. It lasts while the file is open.
    FILE_STANDARD_INFO now{};
    if (!::GetFileInformationByHandleEx(Handle(file), FileStandardInfo, &now, sizeof now))
        return true;
    if (now.AllocationSize.QuadPart >= from + length)
        return true;
    FILE_ALLOCATION_INFO room{};
    room.AllocationSize.QuadPart = from + length;
    if (::SetFileInformationByHandle(Handle(file), FileAllocationInfo, &room, sizeof room))
        return true;
    switch (::GetLastError()) {
        case ERROR_INVALID_FUNCTION:
        case ERROR_NOT_SUPPORTED:
        case ERROR_INVALID_PARAMETER:
        case ERROR_CALL_NOT_IMPLEMENTED:
            ClearLastError();
            return true;
        default:
            return false;
    }
}

int PermissionsOf(const QString&)
{
    return KeepPermissions;
}

bool GivePermissions(FileHandle, int)
{
    return true;
}

WriteBar WhatBarsWriting(const QString& path)
{
    const std::wstring name = Wide(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return WriteBar::None;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return WriteBar::ReadOnlyFile;
    // Opened for writing and closed at once: nothing of the file changes,
    // and Windows checks the access rules and the disk as a write would.
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return WriteBar::None;
    }
    switch (::GetLastError()) {
        case ERROR_WRITE_PROTECT:
            return WriteBar::ReadOnlyFileSystem;
        case ERROR_ACCESS_DENIED:
            return WriteBar::NoPermission;
        default:
            return WriteBar::None;  // in use, or gone: the write reports it
    }
}

bool LastErrorIsReadOnlyFileSystem()
{
    return ::GetLastError() == ERROR_WRITE_PROTECT;
}

}  // namespace platform
