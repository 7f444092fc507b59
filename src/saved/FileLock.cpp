#include "saved/FileLock.h"

#include "saved/FileErrorReason.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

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

bool FolderTakesNewFiles(const QString& path)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::access(folder.constData(), W_OK | X_OK) == 0;
#else
    return QFileInfo(QFileInfo(path).absolutePath()).isWritable();
#endif
}

QString BusyReason()
{
    return QStringLiteral(
               "De lijst is bezet: een ander programma schrijft er al meer dan %1 "
               "seconden in. Probeer het straks opnieuw.")
        .arg(FileLock::WaitMs / 1000);
}

QString LockFailed(const QString& path, const QString& reason)
{
    return QStringLiteral("Kan bestand \"%1\" niet vergrendelen. %2")
        .arg(QFileInfo(path).absoluteFilePath(), reason);
}

}  // namespace

struct FileLock::Held {
    std::unique_ptr<QLockFile> lockFile;
    int lockedFile = -1;  // the file itself, locked where no lock file can be made
    ~Held()
    {
#ifdef Q_OS_UNIX
        if (lockedFile >= 0)
            ::close(lockedFile);  // closing releases the lock
#endif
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
    QDeadlineTimer deadline(WaitMs);
    int sleepMs = FirstSleepMs;

    if (FolderTakesNewFiles(lockPath)) {
        held_->lockFile = std::make_unique<QLockFile>(lockPath);
        held_->lockFile->setStaleLockTime(StaleAfterMs);
        for (;;) {
            if (held_->lockFile->tryLock(0))
                return;
            if (held_->lockFile->error() != QLockFile::LockFailedError) {
                error_ = LockFailed(lockPath, FileErrorReason(errno));
                return;
            }
            if (deadline.hasExpired()) {
                error_ = LockFailed(lockPath, BusyReason());
                return;
            }
            QThread::msleep(sleepMs);
            sleepMs = qMin(sleepMs * 2, LongestSleepMs);
        }
    }

#ifdef Q_OS_UNIX
    // No lock file can be made here, so every copy writes the file in place
    // and keeps its inode: a lock on the file itself is then shared by all.
    const QByteArray name = QFile::encodeName(path);
    held_->lockedFile = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (held_->lockedFile < 0)
        return;  // no file to change yet, and none can be made: the write reports it
    for (;;) {
        if (::flock(held_->lockedFile, LOCK_EX | LOCK_NB) == 0)
            return;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = LockFailed(path, FileErrorReason(errno));
            return;
        }
        if (deadline.hasExpired()) {
            error_ = LockFailed(path, BusyReason());
            return;
        }
        QThread::msleep(sleepMs);
        sleepMs = qMin(sleepMs * 2, LongestSleepMs);
    }
#endif
}

FileLock::~FileLock()
{
    const bool held = locked();
    held_.reset();  // lets the lock go
    if (held)
        LastRelease().start();
}

}  // namespace saved
