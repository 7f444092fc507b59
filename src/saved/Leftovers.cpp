#include "saved/Leftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace saved {

namespace {

// This user's own plain file, changed more than olderThanMs ago; a link or
// another user's file of the name is left alone.
bool IsOwnOldFile(const QString& path, qint64 olderThanMs)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid())
        return false;
    const qint64 changedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return QDateTime::currentMSecsSinceEpoch() - changedMs >= olderThanMs;
}

bool RemoveFile(const QString& path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

constexpr qint64 EmptyGraceMs = 1000;

// Whether no writer holds the file: its hold can be had.
bool IsUnheld(const QString& path)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool unheld = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return unheld;
}

qint64 SizeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_size) : -1;
}

}  // namespace

bool HoldWhileWriting(int descriptor)
{
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

void RemoveOwnUnheldLeftovers(const QString& folder, const QRegularExpression& pattern)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        const qint64 waitMs = SizeOf(path) == 0 ? EmptyGraceMs : 0;
        if (IsOwnOldFile(path, waitMs) && IsUnheld(path))
            RemoveFile(path);
    }
}

void RemoveOwnLeftovers(const QString& folder, const QRegularExpression& pattern,
                        qint64 olderThanMs)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        if (IsOwnOldFile(path, olderThanMs))
            RemoveFile(path);  // a failure leaves it for the next time
    }
}

QRegularExpression SaveFileLeftoverPattern(const QString& target)
{
    return QRegularExpression(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                  .arg(QRegularExpression::escape(QFileInfo(target).fileName())));
}

}  // namespace saved
