#pragma once
// What the tests ask of the operating system where POSIX and Windows
// differ: users, permission bits, links, files held open. One header per
// system (support/posix, support/windows); CMake puts the right one on the
// include path.

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <windows.h>
#include <vector>

namespace testing {

// The system the tests run on.
inline constexpr bool Posix = false;

// There is no root whose writes pass every permission.
inline bool RunsAsRoot()
{
    return false;
}

// Qt's permission bits are the read-only attribute on Windows, which keeps
// no file out of a folder and no reader from a file.
inline constexpr bool FolderModesDenyCreation = false;
inline constexpr bool FileModesDenyReading = false;

// A real symbolic link (QFile::link makes a shell shortcut on Windows).
// False where the system refuses one (no developer mode), or makes none:
// Wine's CreateSymbolicLinkW answers yes and makes nothing.
inline bool MakeSymbolicLink(const QString& target, const QString& link)
{
    const DWORD folder =
        QFileInfo(QFileInfo(link).absoluteDir(), target).isDir() ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0;
    if (!::CreateSymbolicLinkW(QDir::toNativeSeparators(link).toStdWString().c_str(),
                               QDir::toNativeSeparators(target).toStdWString().c_str(),
                               folder | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        return false;
    return ::GetFileAttributesW(QDir::toNativeSeparators(link).toStdWString().c_str()) !=
           INVALID_FILE_ATTRIBUTES;
}

inline bool MakeSharedFolder(const QString&)
{
    return false;
}

inline bool GiveToNobody(const QString&, bool = true)
{
    return false;
}

// A file belongs to whoever made it; a test cannot hand it to another.
inline bool GiveToUser(const QString&, unsigned)
{
    return false;
}

// Windows has no permission bits (the read-only attribute is Qt's
// permissions there).
inline int ModeOf(const QString&)
{
    return -1;
}
inline bool SetMode(const QString&, int)
{
    return false;
}

// A folder's permission bits keep nothing out on Windows.
inline bool CloseToNewFiles(const QString&)
{
    return false;
}
inline void OpenToNewFiles(const QString&) {}

// FILETIME counts 100 ns from 1601.
inline constexpr qint64 From1601To1970 = 116444736000000000LL;

inline qint64 ChangedNs(const QString& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(QDir::toNativeSeparators(path).toStdWString().c_str(),
                                GetFileExInfoStandard, &data))
        return -1;
    const qint64 written =
        (qint64(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    return (written - From1601To1970) * 100;
}
inline bool SetChangedNs(const QString& path, qint64 ns)
{
    const HANDLE file =
        ::CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), FILE_WRITE_ATTRIBUTES,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const quint64 written = quint64(ns / 100 + From1601To1970);
    FILETIME time{DWORD(written & 0xFFFFFFFFu), DWORD(written >> 32)};
    const bool set = ::SetFileTime(file, nullptr, nullptr, &time);
    ::CloseHandle(file);
    return set;
}

// The machine's steady clock, the same for every process, in ns.
inline qint64 SteadyNowNs()
{
    LARGE_INTEGER count{};
    LARGE_INTEGER frequency{};
    ::QueryPerformanceCounter(&count);
    ::QueryPerformanceFrequency(&frequency);
    return qint64(double(count.QuadPart) * 1e9 / double(frequency.QuadPart));
}

// The files the running copies of the program on a folder keep there for
// good: the hidden file they lock together, as a folder takes no lock.
inline QStringList FilesOfRunningCopies()
{
    return {QStringLiteral("MorvelinKopieen.lock")};
}

// Another program holding a file open for reading, as Qt and most programs
// open files (sharing reading and writing, not removing): Windows replaces
// the file only after Release().
class FileHeldOpen {
public:
    explicit FileHeldOpen(const QString& path)
        : handle_(::CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~FileHeldOpen() { Release(); }
    FileHeldOpen(const FileHeldOpen&) = delete;
    FileHeldOpen& operator=(const FileHeldOpen&) = delete;
    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }
    void Release()
    {
        if (Held())
            ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

struct SystemErrorCase {
    const char* name;
    long code;
    const char* reason;
};
inline std::vector<SystemErrorCase> SystemErrorCases()
{
    return {
        {"disk full", ERROR_DISK_FULL, "De schijf is vol."},
        {"handle disk full", ERROR_HANDLE_DISK_FULL, "De schijf is vol."},
        {"access denied", ERROR_ACCESS_DENIED, "Toegang geweigerd."},
        {"read-only file", ERROR_FILE_READ_ONLY, "Toegang geweigerd: het bestand is alleen-lezen."},
        {"write-protected disk", ERROR_WRITE_PROTECT, "Het bestandssysteem is alleen-lezen."},
        {"sharing violation", ERROR_SHARING_VIOLATION,
         "Het bestand is in gebruik door een ander programma."},
        {"lock violation", ERROR_LOCK_VIOLATION,
         "Het bestand is in gebruik door een ander programma."},
        {"file not found", ERROR_FILE_NOT_FOUND, "Het bestand of de map bestaat niet."},
        {"path not found", ERROR_PATH_NOT_FOUND, "Het bestand of de map bestaat niet."},
        {"name too long", ERROR_FILENAME_EXCED_RANGE, "De bestandsnaam is te lang."},
        {"disk error", ERROR_CRC, "Invoer-/uitvoerfout van de schijf."},
    };
}

}  // namespace testing
