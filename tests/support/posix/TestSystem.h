#pragma once
// What the tests ask of the operating system where POSIX and Windows
// differ: users, permission bits, links, files held open. One header per
// system (support/posix, support/windows); CMake puts the right one on the
// include path.

#include <QFile>
#include <QString>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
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
