#pragma once
// A file rewritten in place, where its folder takes no new file, must never
// be found half old and half new: a kill or a full disk at any byte leaves
// either the whole old content or the whole new one.
//
// The new content is first put after the old, beyond where either ends,
// followed by a short record that names where the old content ends and
// where the new one lies, with a check of both. Only once that is on the
// disk and marked done is the new content copied to the front and the file
// cut to its length, which also removes the record. While the record is
// there, a reader takes the old content (not yet done) or the new one
// (done); the next write finishes or undoes the interrupted one first.
//
// A file at rest never holds a record, so editors and other programs see
// the list as always; only a file whose write was cut off by a kill or a
// power loss ends with one until the program next writes it.

#include <QByteArray>

#include <optional>

namespace saved {

// The record at the end of a file whose in-place write has not ended.
struct UnfinishedWrite {
    qint64 oldLength = 0;  // the old content: bytes 0..oldLength
    qint64 newAt = 0;      // the new content: newLength bytes from newAt
    qint64 newLength = 0;
    quint64 newCheck = 0;
    bool done = false;  // the new content is whole on the disk
};

// The record's fixed size; it is written where it does not cross a
// boundary of this size, so that one write puts it down whole or not at all.
inline constexpr qint64 UnfinishedRecordSize = 128;

quint64 ContentCheck(const char* data, qint64 size);

// The record's bytes.
QByteArray UnfinishedRecord(const UnfinishedWrite& write);

// The record at the end of a file of fileSize bytes whose last
// UnfinishedRecordSize bytes are tail; nothing when there is none.
std::optional<UnfinishedWrite> UnfinishedRecordOf(const QByteArray& tail, qint64 fileSize);

// Where the new content goes and where the record follows it, for a file of
// oldLength bytes that is to hold newLength bytes.
qint64 NewContentOffset(qint64 oldLength, qint64 newLength);
qint64 RecordOffset(qint64 newAt, qint64 newLength);

// What a file's bytes stand for: the bytes themselves, or the old or the
// new content of an interrupted write. Nothing when the record says the new
// content is whole but it no longer checks (the disk lost it).
std::optional<QByteArray> SettledContent(const QByteArray& bytes);

}  // namespace saved
