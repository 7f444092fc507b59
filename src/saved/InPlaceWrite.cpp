#include "saved/InPlaceWrite.h"

#include "saved/FileErrorReason.h"
#include "saved/InPlaceJournal.h"

#include <cerrno>
#include <optional>

namespace saved {

namespace {

using platform::FileHandle;

// Each step returns nothing, or the reason of its failing call, taken
// right after it.
QString Failed()
{
    return platform::LastErrorReason();
}

// Each step on the disk before the next one starts: the order of the steps
// is what makes every moment readable.
QString OnDisk(FileHandle file)
{
    return platform::FlushDataToDisk(file) ? QString() : Failed();
}

QString WriteAt(FileHandle file, const char* data, qint64 size, qint64 at)
{
    return platform::WriteAt(file, data, size, at) ? QString() : Failed();
}

QString ReadAt(FileHandle file, char* data, qint64 size, qint64 at)
{
    return platform::ReadAt(file, data, size, at) ? QString() : Failed();
}

QString CutTo(FileHandle file, qint64 length)
{
    if (!platform::SetLength(file, length))
        return Failed();
    return OnDisk(file);
}

QString CopyToFront(FileHandle file, const QByteArray& content)
{
    if (QString error = WriteAt(file, content.constData(), content.size(), 0); !error.isEmpty())
        return error;
    if (QString error = OnDisk(file); !error.isEmpty())
        return error;
    return CutTo(file, content.size());
}

// Finishes a write that was done but not yet copied to the front, or
// undoes one that was not done.
QString Settle(FileHandle file)
{
    const qint64 size = platform::SizeOfOpenFile(file);
    if (size < 0)
        return Failed();
    if (size < UnfinishedRecordSize)
        return {};
    QByteArray tail(UnfinishedRecordSize, Qt::Uninitialized);
    if (QString error = ReadAt(file, tail.data(), tail.size(), size - UnfinishedRecordSize);
        !error.isEmpty())
        return error;
    const std::optional<UnfinishedWrite> write = UnfinishedRecordOf(tail, size);
    if (!write)
        return {};
    if (!write->done)
        return CutTo(file, write->oldLength);
    QByteArray content(write->newLength, Qt::Uninitialized);
    if (QString error = ReadAt(file, content.data(), content.size(), write->newAt);
        !error.isEmpty())
        return error;
    if (ContentCheck(content.constData(), content.size()) != write->newCheck)
        return FileErrorReason(EIO);
    return CopyToFront(file, content);
}

QString Write(FileHandle file, const QByteArray& bytes)
{
    if (QString error = Settle(file); !error.isEmpty())
        return error;
    const qint64 oldLength = platform::SizeOfOpenFile(file);
    if (oldLength < 0)
        return Failed();
    UnfinishedWrite write;
    write.oldLength = oldLength;
    write.newLength = bytes.size();
    write.newAt = NewContentOffset(oldLength, bytes.size());
    write.newCheck = ContentCheck(bytes.constData(), bytes.size());
    const qint64 recordAt = RecordOffset(write.newAt, write.newLength);
    // Room for the whole write, asked for before anything changes.
    if (!platform::ReserveRange(file, oldLength, recordAt + UnfinishedRecordSize - oldLength))
        return Failed();

    // Up to the record being marked done, any failure is undone by cutting
    // the file back to its old length.
    const auto undo = [file, oldLength](const QString& error) {
        CutTo(file, oldLength);
        return error;
    };
    QByteArray record = UnfinishedRecord(write);
    if (QString error = WriteAt(file, record.constData(), record.size(), recordAt);
        !error.isEmpty())
        return undo(error);
    if (QString error = OnDisk(file); !error.isEmpty())
        return undo(error);
    // The stretch between the old end and the record, zeros around the new
    // content: every block the copy to the front needs is then taken.
    QByteArray stretch(recordAt - oldLength, '\0');
    std::copy(bytes.cbegin(), bytes.cend(), stretch.begin() + (write.newAt - oldLength));
    if (QString error = WriteAt(file, stretch.constData(), stretch.size(), oldLength);
        !error.isEmpty())
        return undo(error);
    if (QString error = OnDisk(file); !error.isEmpty())
        return undo(error);
    write.done = true;
    record = UnfinishedRecord(write);
    if (QString error = WriteAt(file, record.constData(), record.size(), recordAt);
        !error.isEmpty())
        return undo(error);
    if (QString error = OnDisk(file); !error.isEmpty())
        return undo(error);
    // From here the file reads as the new content, whatever happens.
    return CopyToFront(file, bytes);
}

}  // namespace

QString WriteFileInPlace(const QString& path, const QByteArray& bytes, int permissions)
{
    platform::ClearLastError();
    const FileHandle file = platform::OpenForRewrite(path);
    if (file == platform::NoFile)
        return Failed();
    QString error = platform::GivePermissions(file, permissions) ? Write(file, bytes) : Failed();
    if (!platform::CloseFile(file) && error.isEmpty())
        error = Failed();
    return error;
}

}  // namespace saved
