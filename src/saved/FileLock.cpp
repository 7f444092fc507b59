#include "saved/FileLock.h"

#include "platform/LockWait.h"
#include "platform/SystemFiles.h"
#include "saved/CardNotes.h"
#include "saved/FileErrorReason.h"
#include "saved/SpreadListFile.h"

#include <QDateTime>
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
#include <sys/stat.h>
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

// What is busy, in the words the user knows it by.
QString BusyReason(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QString what;
    if (name == QLatin1String(ListFileName))
        what = QStringLiteral("De lijst is bezet");
    else if (name == QLatin1String(NotesFileName))
        what = QStringLiteral("De notities zijn bezet");
    else
        what = QStringLiteral("Het bestand is bezet");
    return QStringLiteral(
               "%1: een ander programma schrijft er al meer dan %2 "
               "seconden in. Probeer het straks opnieuw.")
        .arg(what)
        .arg(FileLock::WaitMs / 1000);
}

QString StoppedReason()
{
    return QStringLiteral("Het wachten is gestopt: er is niets gewijzigd.");
}

// QLockFile says why through error(), which tells only whether making the
// lock was refused or failed otherwise; the error number its failing call
// left gives the detail where it fits.
QString LockFileReason(QLockFile::LockError error, int errorNumber)
{
    if (error == QLockFile::PermissionError)
        return FileErrorReason(errorNumber == EROFS ? EROFS : EACCES);
    return FileErrorReason(errorNumber);
}

// A copy killed between making its lock file and writing its process id
// into it leaves an empty lock, which QLockFile would honour until it is
// StaleAfterMs old. The writing follows the making at once, so a lock
// still empty a moment after it was made has no owner.
constexpr qint64 EmptyLockGraceMs = 200;

bool RemovedEmptyLock(const QString& lockPath)
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(lockPath);
    if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0)
        return false;
    const qint64 madeMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    if (QDateTime::currentMSecsSinceEpoch() - madeMs < EmptyLockGraceMs)
        return false;
    // A live QLockFile holds its file with a native lock as well. Held
    // here meanwhile, and found to be the same empty file still, the lock
    // is removed; another copy that removed it first and made its own is
    // then seen by the inode.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat held {};
    struct stat now {};
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
                         held.st_ino == st.st_ino && held.st_size == 0 &&
                         ::lstat(name.constData(), &now) == 0 && now.st_ino == st.st_ino &&
                         ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

// In a sticky folder that everybody may write to (/tmp), a lock file of
// another user there could neither be honoured (its owner may be gone) nor
// removed. Only this user writes its own files in such a folder (others'
// are not followed, read or written), so each user locks by a name of its
// own.
bool IsSharedStickyFolder(const QString& folder)
{
    struct stat st {};
    return ::stat(QFile::encodeName(folder).constData(), &st) == 0 && (st.st_mode & S_ISVTX) &&
           (st.st_mode & S_IWOTH);
}

QString UserPart()
{
    return QString::number(::geteuid());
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
    QString reason;
    for (int sleepMs = FirstSleepMs;; sleepMs = qMin(sleepMs * 2, LongestSleepMs)) {
        switch (tryOnce(reason)) {
            case Attempt::Taken:
                return {};
            case Attempt::Failed:
                return LockFailedMessage(lockPath, reason);
            case Attempt::Busy:
                break;
        }
        if (deadline.hasExpired())
            return LockFailedMessage(lockPath, BusyReason(path));
        if (!ticks.KeepWaiting())
            return LockFailedMessage(lockPath, StoppedReason());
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
    QString name = info.completeBaseName();
    if (IsSharedStickyFolder(info.absolutePath()))
        name += QLatin1Char('.') + UserPart();
    return info.dir().filePath(name + QStringLiteral(".lock"));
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
        error_ = WaitFor(path, lockPath, [&lockFile, &lockPath](QString& reason) {
            errno = 0;
            if (lockFile.tryLock(0))
                return Attempt::Taken;
            const int errorNumber = errno;
            if (lockFile.error() != QLockFile::LockFailedError) {
                reason = LockFileReason(lockFile.error(), errorNumber);
                return Attempt::Failed;
            }
            if (RemovedEmptyLock(lockPath) && lockFile.tryLock(0))
                return Attempt::Taken;
            return Attempt::Busy;
        });
        return;
    }

    // No lock file can be made here, so every copy writes the file in place
    // and keeps its inode: a lock on the file itself is then shared by all.
    held_->lockedFile = platform::OpenFileForLock(path);
    if (held_->lockedFile == platform::NoFile)
        return;  // no file to change yet, and none can be made: the write reports it
    const platform::FileHandle file = held_->lockedFile;
    error_ = WaitFor(path, path, [file](QString& reason) {
        switch (platform::TryLockExclusive(file)) {
            case platform::LockTry::Taken:
                return Attempt::Taken;
            case platform::LockTry::Busy:
                return Attempt::Busy;
            case platform::LockTry::Failed:
                break;
        }
        reason = platform::LastErrorReason();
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
