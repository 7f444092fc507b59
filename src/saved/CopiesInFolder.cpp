#include "saved/CopiesInFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace saved {

#ifdef Q_OS_UNIX
namespace {
constexpr int StartAttempts = 100;
}
#endif

CopiesInFolder::CopiesInFolder(const QString& path)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    folder_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        return;
    // Another copy that is asking at its end holds the folder alone for a
    // moment; a copy stopped right then must not hold up this start.
    for (int attempt = 0; attempt < StartAttempts; ++attempt) {
        if (::flock(folder_, LOCK_SH | LOCK_NB) == 0)
            return;
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        QThread::msleep(1);
    }
    ::close(folder_);
    folder_ = -1;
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
