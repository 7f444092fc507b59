#include "saved/FileLock.h"

#include "platform/LockWait.h"
#include "saved/FileErrorReason.h"
#include "saved/SpreadListFile.h"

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

QString BusyReason()
{
    return QStringLiteral(
               "De lijst is bezet: een ander programma schrijft er al meer dan %1 "
               "seconden in. Probeer het straks opnieuw.")
        .arg(FileLock::WaitMs / 1000);
}

QString StoppedReason()
{
    return QStringLiteral("Het wachten is gestopt: er is niets gewijzigd.");
}

enum class Attempt { Taken, Busy, Failed };

// The program's part in a wait: asked every tick whether to go on, and told
// once that the wait is over if it was asked at all.
class WaitTicks {
public:
    explicit WaitTicks(const QString& path) : path_(path) { waited_.start(); }
    ~WaitTicks()
    {
        if (asked_)
            platform::lockWait().WaitEnded();
    }
    WaitTicks(const WaitTicks&) = delete;
    WaitTicks& operator=(const WaitTicks&) = delete;

    bool KeepWaiting()
    {
        const qint64 waited = waited_.elapsed();
        if (waited < nextTickMs_)
            return true;
        nextTickMs_ = waited + platform::LockWaitTickMs;
        asked_ = true;
        return platform::lockWait().KeepWaiting(path_, int(waited));
    }

private:
    QString path_;
    QElapsedTimer waited_;
    qint64 nextTickMs_ = platform::LockWaitTickMs;
    bool asked_ = false;
};

// Tries until the lock is taken, with short sleeps, up to WaitMs or until
// the program stops waiting. Empty when taken, otherwise the message for
// the error box.
template <typename TryOnce>
QString WaitFor(const QString& path, const QString& lockPath, TryOnce tryOnce)
{
    QDeadlineTimer deadline(FileLock::WaitMs);
    WaitTicks ticks(path);
    for (int sleepMs = FirstSleepMs;; sleepMs = qMin(sleepMs * 2, LongestSleepMs)) {
        switch (tryOnce()) {
            case Attempt::Taken:
                return {};
            case Attempt::Failed:
                return LockFailedMessage(lockPath, FileErrorReason(errno));
            case Attempt::Busy:
                break;
        }
        if (deadline.hasExpired())
            return LockFailedMessage(lockPath, BusyReason());
        if (!ticks.KeepWaiting())
            return LockFailedMessage(lockPath, StoppedReason());
        QThread::msleep(sleepMs);
    }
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

    if (FolderTakesNewFiles(lockPath)) {
        held_->lockFile = std::make_unique<QLockFile>(lockPath);
        held_->lockFile->setStaleLockTime(StaleAfterMs);
        QLockFile& lockFile = *held_->lockFile;
        error_ = WaitFor(path, lockPath, [&lockFile] {
            if (lockFile.tryLock(0))
                return Attempt::Taken;
            return lockFile.error() == QLockFile::LockFailedError ? Attempt::Busy : Attempt::Failed;
        });
        return;
    }

#ifdef Q_OS_UNIX
    // No lock file can be made here, so every copy writes the file in place
    // and keeps its inode: a lock on the file itself is then shared by all.
    const QByteArray name = QFile::encodeName(path);
    held_->lockedFile = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (held_->lockedFile < 0)
        return;  // no file to change yet, and none can be made: the write reports it
    const int file = held_->lockedFile;
    error_ = WaitFor(path, path, [file] {
        if (::flock(file, LOCK_EX | LOCK_NB) == 0)
            return Attempt::Taken;
        return errno == EWOULDBLOCK || errno == EINTR ? Attempt::Busy : Attempt::Failed;
    });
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
