#include "saved/InPlaceWrite.h"

#include "saved/InPlaceJournal.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <optional>

namespace saved {

namespace {

int WriteAt(int fd, const char* data, qint64 size, qint64 at)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(size), off_t(at));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        data += written;
        size -= written;
        at += written;
    }
    return 0;
}

int ReadAt(int fd, char* data, qint64 size, qint64 at)
{
    while (size > 0) {
        const ssize_t got = ::pread(fd, data, size_t(size), off_t(at));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            return EIO;
        data += got;
        size -= got;
        at += got;
    }
    return 0;
}

// Each step on the disk before the next one starts: the order of the steps
// is what makes every moment readable.
int OnDisk(int fd)
{
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

int CutTo(int fd, qint64 length)
{
    if (::ftruncate(fd, off_t(length)) != 0)
        return errno;
    return OnDisk(fd);
}

qint64 SizeOf(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
}

// Room for the whole write, asked for before anything changes; a file
// system that cannot say (no fallocate) answers with the writes themselves.
int Reserve(int fd, qint64 from, qint64 length)
{
#ifdef FALLOC_FL_KEEP_SIZE
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, off_t(from), off_t(length)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS && errno != EINTR)
        return errno;
#else
    Q_UNUSED(fd);
    Q_UNUSED(from);
    Q_UNUSED(length);
#endif
    return 0;
}

int CopyToFront(int fd, const QByteArray& content)
{
    if (const int error = WriteAt(fd, content.constData(), content.size(), 0))
        return error;
    if (const int error = OnDisk(fd))
        return error;
    return CutTo(fd, content.size());
}

// Finishes a write that was done but not yet copied to the front, or
// undoes one that was not done.
int Settle(int fd)
{
    const qint64 size = SizeOf(fd);
    if (size < 0)
        return errno;
    if (size < UnfinishedRecordSize)
        return 0;
    QByteArray tail(UnfinishedRecordSize, Qt::Uninitialized);
    if (const int error = ReadAt(fd, tail.data(), tail.size(), size - UnfinishedRecordSize))
        return error;
    const std::optional<UnfinishedWrite> write = UnfinishedRecordOf(tail, size);
    if (!write)
        return 0;
    if (!write->done)
        return CutTo(fd, write->oldLength);
    QByteArray content(write->newLength, Qt::Uninitialized);
    if (const int error = ReadAt(fd, content.data(), content.size(), write->newAt))
        return error;
    if (ContentCheck(content.constData(), content.size()) != write->newCheck)
        return EIO;
    return CopyToFront(fd, content);
}

int Write(int fd, const QByteArray& bytes)
{
    if (const int error = Settle(fd))
        return error;
    const qint64 oldLength = SizeOf(fd);
    if (oldLength < 0)
        return errno;
    UnfinishedWrite write;
    write.oldLength = oldLength;
    write.newLength = bytes.size();
    write.newAt = NewContentOffset(oldLength, bytes.size());
    write.newCheck = ContentCheck(bytes.constData(), bytes.size());
    const qint64 recordAt = RecordOffset(write.newAt, write.newLength);
    if (const int error = Reserve(fd, oldLength, recordAt + UnfinishedRecordSize - oldLength))
        return error;

    // Up to the record being marked done, any failure is undone by cutting
    // the file back to its old length.
    const auto undo = [fd, oldLength](int error) {
        CutTo(fd, oldLength);
        return error;
    };
    QByteArray record = UnfinishedRecord(write);
    if (const int error = WriteAt(fd, record.constData(), record.size(), recordAt))
        return undo(error);
    if (const int error = OnDisk(fd))
        return undo(error);
    // The stretch between the old end and the record, zeros around the new
    // content: every block the copy to the front needs is then taken.
    QByteArray stretch(recordAt - oldLength, '\0');
    std::copy(bytes.cbegin(), bytes.cend(), stretch.begin() + (write.newAt - oldLength));
    if (const int error = WriteAt(fd, stretch.constData(), stretch.size(), oldLength))
        return undo(error);
    if (const int error = OnDisk(fd))
        return undo(error);
    write.done = true;
    record = UnfinishedRecord(write);
    if (const int error = WriteAt(fd, record.constData(), record.size(), recordAt))
        return undo(error);
    if (const int error = OnDisk(fd))
        return undo(error);
    // From here the file reads as the new content, whatever happens.
    return CopyToFront(fd, bytes);
}

// Changed only where it differs: a file of another owner that the user
// may write keeps its mode.
bool GiveMode(int fd, int mode)
{
    struct stat st {};
    if (mode < 0 || (::fstat(fd, &st) == 0 && int(st.st_mode & 0777) == mode))
        return true;
    return ::fchmod(fd, mode_t(mode)) == 0;
}

}  // namespace

int WriteFileInPlace(const QString& path, const QByteArray& bytes, int mode)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno;
    const int error = GiveMode(fd, mode) ? Write(fd, bytes) : errno;
    if (::close(fd) != 0 && error == 0)
        return errno;
    return error;
}

}  // namespace saved
