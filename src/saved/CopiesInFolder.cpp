#include "saved/CopiesInFolder.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace saved {

CopiesInFolder::CopiesInFolder(const QString& path)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    folder_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Waits only while another copy is asking at its end, a moment.
    if (folder_ >= 0 && ::flock(folder_, LOCK_SH) != 0) {
        ::close(folder_);
        folder_ = -1;
    }
#else
    Q_UNUSED(path);
#endif
}

CopiesInFolder::~CopiesInFolder()
{
#ifdef Q_OS_UNIX
    if (folder_ >= 0)
        ::close(folder_);
#endif
}

bool CopiesInFolder::OnlyCopyLeft()
{
#ifdef Q_OS_UNIX
    if (folder_ < 0)
        return true;
    // The shared lock is changed into an exclusive one, which only succeeds
    // when no other copy holds its shared lock. Callers ask under the list's
    // lock, so two copies ending at once are asked one after the other.
    const bool alone = ::flock(folder_, LOCK_EX | LOCK_NB) == 0;
    ::close(folder_);
    folder_ = -1;
    return alone;
#else
    return true;
#endif
}

}  // namespace saved
