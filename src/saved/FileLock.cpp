#include "saved/FileLock.h"

#include "platform/SystemFiles.h"
#include "saved/FileErrorReason.h"
#include "saved/SpreadListFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

namespace saved {

namespace {

// QLockFile's own waiting sleeps 100 ms and doubles: with a few copies
// saving at once a change would wait seconds. Short sleeps keep a waiting
// save within a few milliseconds of the other's end.
constexpr int FirstSleepMs = 1;
constexpr int LongestSleepMs = 4;
// A copy that takes the lock again right after it let it go would always
// beat the copies waiting for it, which only look every few milliseconds:
// a copy saving many times in a row could keep the others out for good. So
// a copy waits a little longer than they sleep before it tries again.
constexpr int HandOverMs = LongestSleepMs + 2;

// When this copy last let a lock go.
QElapsedTimer& LastRelease()
{
    static QElapsedTimer released;
    return released;
}

QString BusyReason()
{
    return QStringLiteral(
               "De lijst is bezet: een ander programma schrijft er al meer dan %1 "
               "seconden in. Probeer het straks opnieuw.")
        .arg(FileLock::WaitMs / 1000);
}

enum class Attempt { Taken, Busy, Failed };

// Tries until the lock is taken, with short sleeps, up to WaitMs. Empty
// when taken, otherwise the message for the error box.
template <typename TryOnce>
QString WaitFor(const QString& lockPath, TryOnce tryOnce)
{
    QDeadlineTimer deadline(FileLock::WaitMs);
    for (int sleepMs = FirstSleepMs;; sleepMs = qMin(sleepMs * 2, LongestSleepMs)) {
        switch (tryOnce()) {
            case Attempt::Taken:
                return {};
            case Attempt::Failed:
                return LockFailedMessage(lockPath, platform::LastErrorReason());
            case Attempt::Busy:
                break;
        }
        if (deadline.hasExpired())
            return LockFailedMessage(lockPath, BusyReason());
        QThread::msleep(sleepMs);
    }
}

}  // namespace

struct FileLock::Held {
    std::unique_ptr<QLockFile> lockFile;
    // The file itself, locked where no lock file can be made.
    platform::FileHandle lockedFile = platform::NoFile;
    ~Held()
    {
        platform::CloseFile(lockedFile);  // closing releases the lock
    }
};

QString FileLock::LockPathFor(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".lock"));
}

FileLock::FileLock(const QString& path) : held_(std::make_unique<Held>())
{
    const QString lockPath = LockPathFor(path);
    if (LastRelease().isValid() && LastRelease().elapsed() < HandOverMs)
        QThread::msleep(HandOverMs - LastRelease().elapsed());

    if (FolderTakesNewFiles(lockPath)) {
        held_->lockFile = std::make_unique<QLockFile>(lockPath);
        held_->lockFile->setStaleLockTime(StaleAfterMs);
        QLockFile& lockFile = *held_->lockFile;
        error_ = WaitFor(lockPath, [&lockFile] {
            if (lockFile.tryLock(0))
                return Attempt::Taken;
            return lockFile.error() == QLockFile::LockFailedError ? Attempt::Busy : Attempt::Failed;
        });
        return;
    }

    // No lock file can be made here, so every copy writes the file in place
    // and keeps its inode: a lock on the file itself is then shared by all.
    held_->lockedFile = platform::OpenFileForLock(path);
    if (held_->lockedFile == platform::NoFile)
        return;  // no file to change yet, and none can be made: the write reports it
    const platform::FileHandle file = held_->lockedFile;
    error_ = WaitFor(path, [file] {
        switch (platform::TryLockExclusive(file)) {
            case platform::LockTry::Taken:
                return Attempt::Taken;
            case platform::LockTry::Busy:
                return Attempt::Busy;
            case platform::LockTry::Failed:
                break;
        }
        return Attempt::Failed;
    });
}

FileLock::~FileLock()
{
    const bool held = locked();
    held_.reset();  // lets the lock go
    if (held)
        LastRelease().start();
}

}  // namespace saved
