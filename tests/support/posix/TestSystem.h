#pragma once
// What the tests ask of the operating system where POSIX and Windows
// differ: users, permission bits, links, files held open. One header per
// system (support/posix, support/windows); CMake puts the right one on the
// include path.

#include <QFile>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <ctime>
#include <vector>

namespace testing {

// The system the tests run on.
inline constexpr bool Posix = true;

// Root writes through permission bits, so permission tests run unprivileged.
inline bool RunsAsRoot()
{
    return ::geteuid() == 0;
}

// Whether a folder's permission bits keep new files out of it.
inline constexpr bool FolderModesDenyCreation = true;
// Whether a file's permission bits can keep its owner from reading it.
inline constexpr bool FileModesDenyReading = true;

// A real symbolic link; false where the system makes none.
inline bool MakeSymbolicLink(const QString& target, const QString& link)
{
    return QFile::link(target, link);
}

// A folder everybody may write to, where only owners may remove (as /tmp).
inline bool MakeSharedFolder(const QString& folder)
{
    return ::chmod(QFile::encodeName(folder).constData(), 01777) == 0;
}

// Gives a link (not its target) or a folder to the user "nobody", or back
// to root. Needs root.
inline bool GiveToNobody(const QString& path, bool give = true)
{
    const struct passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return false;
    return ::lchown(QFile::encodeName(path).constData(), give ? nobody->pw_uid : 0,
                    give ? nobody->pw_gid : 0) == 0;
}

// Gives a file, a folder or a link (not its target) to the user of the
// number, who need not exist. Needs root.
inline bool GiveToUser(const QString& path, unsigned uid)
{
    return ::lchown(QFile::encodeName(path).constData(), uid_t(uid), gid_t(uid)) == 0;
}

// A file's permission bits (-1 when there is no file), and setting them.
inline int ModeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}
inline bool SetMode(const QString& path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// Keeps new files out of a folder by its permission bits (for a user, not
// root), and lets them in again.
inline bool CloseToNewFiles(const QString& folder)
{
    return SetMode(folder, 0555) && ::access(QFile::encodeName(folder).constData(), W_OK) != 0;
}
inline void OpenToNewFiles(const QString& folder)
{
    SetMode(folder, 0755);
}

// The time of a file's last change, in ns since 1970 (-1 when there is no
// file), and setting it to the nanosecond.
inline qint64 ChangedNs(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}
inline bool SetChangedNs(const QString& path, qint64 ns)
{
    const struct timespec times[2] = {{0, UTIME_OMIT},
                                      {time_t(ns / 1000000000), long(ns % 1000000000)}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// The machine's steady clock, the same for every process, in ns.
inline qint64 SteadyNowNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The files the running copies of the program on a folder keep there for
// good: none on POSIX, where they lock the folder itself.
inline QStringList FilesOfRunningCopies()
{
    return {};
}

// Another program holding a file open so that it cannot be replaced: POSIX
// has no such mandatory sharing, so Held() is always false.
class FileHeldOpen {
public:
    explicit FileHeldOpen(const QString&) {}
    bool Held() const { return false; }
    void Release() {}
};

// The system's error numbers of common file failures and their Dutch
// reasons, as the user reads them.
struct SystemErrorCase {
    const char* name;
    long code;
    const char* reason;
};
inline std::vector<SystemErrorCase> SystemErrorCases()
{
    return {
        {"disk full", ENOSPC, "De schijf is vol."},
        {"access denied", EACCES, "Toegang geweigerd."},
        {"not permitted", EPERM, "Toegang geweigerd."},
        {"read-only file system", EROFS, "Het bestandssysteem is alleen-lezen."},
        {"not found", ENOENT, "Het bestand of de map bestaat niet."},
        {"name too long", ENAMETOOLONG, "De bestandsnaam is te lang."},
        {"disk error", EIO, "Invoer-/uitvoerfout van de schijf."},
    };
}

}  // namespace testing
