#include "saved/CopiesInFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace saved {

namespace {
constexpr int StartAttempts = 100;
}

CopiesInFolder::CopiesInFolder(const QString& path)
{
    folder_ = platform::OpenFolderForCopies(QFileInfo(path).absolutePath());
    if (folder_ == platform::NoFile)
        return;
    // Another copy that is asking at its end holds the folder alone for a
    // moment; a copy stopped right then must not hold up this start.
    for (int attempt = 0; attempt < StartAttempts; ++attempt) {
        const platform::LockTry shared = platform::TryLockShared(folder_);
        if (shared == platform::LockTry::Taken)
            return;
        if (shared == platform::LockTry::Failed)
            break;
        QThread::msleep(1);
    }
    platform::CloseFile(folder_);
    folder_ = platform::NoFile;
}

CopiesInFolder::~CopiesInFolder()
{
    platform::CloseFile(folder_);
}

bool CopiesInFolder::OnlyCopyLeft()
{
    if (folder_ == platform::NoFile)
        return true;
    // The shared lock is changed into an exclusive one, which only succeeds
    // when no other copy holds its shared lock. Callers ask under the list's
    // lock, so two copies ending at once are asked one after the other.
    const bool alone = platform::TryLockExclusive(folder_) == platform::LockTry::Taken;
    platform::CloseFile(folder_);
    folder_ = platform::NoFile;
    return alone;
}

}  // namespace saved
