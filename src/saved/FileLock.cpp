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
// lock was refused or failed otherwise; the last error its failing call
// left gives the detail where it fits.
QString LockFileReason(QLockFile::LockError error)
{
    if (error == QLockFile::PermissionError)
        return FileErrorReason(platform::LastErrorIsReadOnlyFileSystem() ? EROFS : EACCES);
    return platform::LastErrorReason();
}

// A copy killed between making its lock file and writing its process id
// into it leaves an empty lock, which QLockFile would honour until it is
// StaleAfterMs old. The writing follows the making at once, so a lock
// still empty a moment after it was made has no owner. A live QLockFile
// holds its file (a native lock on POSIX, its open handle on Windows), so
// the removal leaves a lock alone that another copy took over first.
constexpr qint64 EmptyLockGraceMs = 200;

bool RemovedEmptyLock(const QString& lockPath)
{
    platform::EntryFacts seen;
    if (!platform::LookAtEntry(lockPath, seen) || !seen.plainFile || seen.size != 0)
        return false;
    if (QDateTime::currentMSecsSinceEpoch() - seen.changedMs < EmptyLockGraceMs)
        return false;
    return platform::RemoveIfUnheld(lockPath, seen);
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
    // In a sticky folder that everybody may write to (/tmp), a lock file of
    // another user there could neither be honoured (its owner may be gone)
    // nor removed. Only this user writes its own files in such a folder
    // (others' are not followed, read or written), so each user locks by a
    // name of its own.
    QString name = info.completeBaseName();
    if (const QString own = platform::OwnNamePartIn(info.absolutePath()); !own.isEmpty())
        name += QLatin1Char('.') + own;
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
            platform::ClearLastError();
            if (lockFile.tryLock(0))
                return Attempt::Taken;
            if (lockFile.error() != QLockFile::LockFailedError) {
                reason = LockFileReason(lockFile.error());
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
