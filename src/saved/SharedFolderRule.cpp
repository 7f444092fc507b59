#include "saved/SharedFolderRule.h"

#include "saved/FileErrorReason.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace saved {

namespace {

constexpr int MaxLinkHops = 40;  // as the kernel's ELOOP limit

// Whether the entry at path (itself, not what a link points to) lies in a
// shared sticky folder and belongs to neither this user nor the folder's
// owner. Entries that are gone meanwhile are left to the call that uses
// them.
bool IsStrangerInSharedFolder(const QString& path, bool& isLink)
{
    struct stat entry {};
    struct stat folder {};
    const QByteArray entryPath = QFile::encodeName(path);
    const QByteArray folderPath = QFile::encodeName(QFileInfo(path).absolutePath());
    isLink = false;
    if (::lstat(entryPath.constData(), &entry) != 0 || ::stat(folderPath.constData(), &folder) != 0)
        return false;
    isLink = S_ISLNK(entry.st_mode);
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && entry.st_uid != ::geteuid() && entry.st_uid != folder.st_uid;
}

}  // namespace

QString SharedFolderRefusal(const QString& path)
{
    QString at = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops <= MaxLinkHops; ++hops) {
        bool isLink = false;
        if (IsStrangerInSharedFolder(at, isLink))
            return isLink ? ForeignLinkReason(at) : ForeignFileReason(at);
        if (!isLink)
            return {};
        at = QFileInfo(at).symLinkTarget();
        if (at.isEmpty())
            return {};
    }
    return {};  // a loop: the call that uses the file reports it
}

}  // namespace saved
