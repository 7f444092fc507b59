#include "sharing/WholePdf.h"

#include <QFile>

namespace sharing {
namespace {

constexpr int XrefEntrySize = 20;  // "0000012345 00000 n \n", fixed by the format

bool IsPdfSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

qsizetype SkipSpace(const QByteArray& bytes, qsizetype at)
{
    while (at < bytes.size() && IsPdfSpace(bytes[at]))
        ++at;
    return at;
}

// The number at `at`, or -1; `at` moves past it.
qint64 ReadNumber(const QByteArray& bytes, qsizetype& at)
{
    const qsizetype start = at;
    qint64 value = 0;
    while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && at - start < 18)
        value = value * 10 + (bytes[at++] - '0');
    return at > start ? value : -1;
}

// A classic table: "xref", then sections "first count" of count entries,
// then "trailer" before the end marker.
bool TableIsWhole(const QByteArray& bytes, qsizetype at, qsizetype end)
{
    at = SkipSpace(bytes, at + 4);
    while (at < end && !QByteArrayView(bytes).sliced(at).startsWith("trailer")) {
        if (ReadNumber(bytes, at) < 0)
            return false;
        at = SkipSpace(bytes, at);
        const qint64 count = ReadNumber(bytes, at);
        if (count < 0)
            return false;
        at = SkipSpace(bytes, at) + count * XrefEntrySize;
    }
    return at < end;
}

// A table kept as an object ("12 0 obj"), as newer writers do.
bool IsObjectStart(const QByteArray& bytes, qsizetype at)
{
    if (ReadNumber(bytes, at) < 0 || at >= bytes.size() || bytes[at] != ' ')
        return false;
    ++at;
    return ReadNumber(bytes, at) >= 0 && QByteArrayView(bytes).sliced(at).startsWith(" obj");
}

}  // namespace

bool IsWholePdf(const QByteArray& bytes)
{
    if (!bytes.startsWith("%PDF-"))
        return false;
    qsizetype end = bytes.size();
    while (end > 0 && IsPdfSpace(bytes[end - 1]))
        --end;
    if (!QByteArrayView(bytes).first(end).endsWith("%%EOF"))
        return false;
    const qsizetype startxref = bytes.lastIndexOf("startxref", end);
    if (startxref < 0)
        return false;
    qsizetype at = SkipSpace(bytes, startxref + 9);
    const qint64 table = ReadNumber(bytes, at);
    if (table <= 0 || table >= startxref)
        return false;
    if (QByteArrayView(bytes).sliced(table).startsWith("xref"))
        return TableIsWhole(bytes, table, startxref);
    return IsObjectStart(bytes, table);
}

bool IsWholePdfFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && IsWholePdf(file.readAll());
}

}  // namespace sharing
