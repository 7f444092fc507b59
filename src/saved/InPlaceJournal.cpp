#include "saved/InPlaceJournal.h"

#include <QByteArrayView>
#include <QList>

#include <algorithm>

namespace saved {

namespace {

// A line of its own, readable in an editor that opens a file left this way.
constexpr char RecordStart[] = "\r\n#QUENDRIK-ONVOLTOOID-OPSLAAN ";
constexpr qint64 CheckDigits = 16;
// The record's own check covers everything before it.
constexpr qint64 CheckedPart = UnfinishedRecordSize - CheckDigits - 2;

qint64 RoundUp(qint64 n)
{
    return (n + UnfinishedRecordSize - 1) / UnfinishedRecordSize * UnfinishedRecordSize;
}

QByteArray Hex(quint64 value)
{
    return QByteArray::number(value, 16).rightJustified(CheckDigits, '0');
}

}  // namespace

// FNV-1a, 64 bits: enough to tell content written whole from content that
// a kill cut off, and the record from bytes that only look like one.
quint64 ContentCheck(const char* data, qint64 size)
{
    quint64 hash = 14695981039346656037ULL;
    for (qint64 i = 0; i < size; ++i) {
        hash ^= uchar(data[i]);
        hash *= 1099511628211ULL;
    }
    return hash;
}

QByteArray UnfinishedRecord(const UnfinishedWrite& write)
{
    QByteArray record = RecordStart;
    record += write.done ? "K " : "W ";
    record += Hex(quint64(write.oldLength)) + ' ' + Hex(quint64(write.newAt)) + ' ' +
              Hex(quint64(write.newLength)) + ' ' + Hex(write.newCheck);
    record = record.leftJustified(CheckedPart, ' ');
    record += Hex(ContentCheck(record.constData(), CheckedPart)) + "\r\n";
    return record;
}

std::optional<UnfinishedWrite> UnfinishedRecordOf(const QByteArray& tail, qint64 fileSize)
{
    if (tail.size() != UnfinishedRecordSize || !tail.startsWith(RecordStart) ||
        !tail.endsWith("\r\n"))
        return std::nullopt;
    bool ok = false;
    const quint64 check = tail.mid(CheckedPart, CheckDigits).toULongLong(&ok, 16);
    if (!ok || check != ContentCheck(tail.constData(), CheckedPart))
        return std::nullopt;
    const QList<QByteArray> fields =
        tail.left(CheckedPart).mid(qsizetype(sizeof RecordStart) - 1).simplified().split(' ');
    if (fields.size() != 5 || (fields[0] != "K" && fields[0] != "W"))
        return std::nullopt;
    UnfinishedWrite write;
    write.done = fields[0] == "K";
    bool all = true;
    const auto number = [&all](const QByteArray& field) {
        bool fine = false;
        const quint64 value = field.toULongLong(&fine, 16);
        all = all && fine;
        return value;
    };
    write.oldLength = qint64(number(fields[1]));
    write.newAt = qint64(number(fields[2]));
    write.newLength = qint64(number(fields[3]));
    write.newCheck = number(fields[4]);
    const qint64 recordAt = fileSize - UnfinishedRecordSize;
    if (!all || write.oldLength < 0 || write.newAt < write.oldLength || write.newLength < 0 ||
        write.newAt + write.newLength > recordAt || recordAt % UnfinishedRecordSize != 0)
        return std::nullopt;
    return write;
}

qint64 NewContentOffset(qint64 oldLength, qint64 newLength)
{
    // Not before the old content's end, so that the old stays whole until
    // the record says done; not before the new content's end either, so
    // that copying it to the front never writes over what is being copied.
    return RoundUp(std::max(oldLength, newLength));
}

qint64 RecordOffset(qint64 newAt, qint64 newLength)
{
    return RoundUp(newAt + newLength);
}

std::optional<QByteArray> SettledContent(const QByteArray& bytes)
{
    if (bytes.size() < UnfinishedRecordSize)
        return bytes;
    const std::optional<UnfinishedWrite> write =
        UnfinishedRecordOf(bytes.right(UnfinishedRecordSize), bytes.size());
    if (!write)
        return bytes;
    if (!write->done)
        return bytes.left(write->oldLength);
    const QByteArray content = bytes.mid(write->newAt, write->newLength);
    if (ContentCheck(content.constData(), content.size()) != write->newCheck)
        return std::nullopt;
    return content;
}

}  // namespace saved
