#include "saved/SharedFolderRule.h"

#include "platform/SystemFiles.h"
#include "saved/FileErrorReason.h"

#include <QFileInfo>

namespace saved {

namespace {

constexpr int MaxLinkHops = 40;  // as the kernel's ELOOP limit

}  // namespace

QString SharedFolderRefusal(const QString& path)
{
    QString at = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops <= MaxLinkHops; ++hops) {
        bool isLink = false;
        if (platform::IsStrangerInSharedFolder(at, isLink))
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
