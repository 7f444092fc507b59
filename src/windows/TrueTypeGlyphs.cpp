/*
 * Decides whether two fonts draw a text alike by comparing the raw bytes that shape its
 * characters. TrueTypeFile maps a font and finds its tables; a character goes through cmap to a
 * glyph number, then through loca to a range of bytes in glyf. HaveIdenticalGlyphs follows that
 * path in both files and stops at the first difference or unreadable value. Reads outside the file
 * come back empty and are passed upwards as unknown, but IsOpen must be checked before any read.
 */
#include "windows/TrueTypeGlyphs.h"

#include <QFile>

#include <optional>

namespace windows {
namespace {

// A TrueType file mapped into memory, read with bounds checks: a damaged
// file gives "unknown", never a read past its end.
class TrueTypeFile {
public:
    explicit TrueTypeFile(const QString& path) : file_(path)
    {
        if (!file_.open(QIODevice::ReadOnly))
            return;
        size_ = file_.size();
        // Mapping reads only the pages looked at: a few of each file.
        data_ = file_.map(0, size_);
    }

    bool IsOpen() const { return data_ != nullptr; }

    std::optional<uint32_t> U16(qint64 at) const
    {
        if (at < 0 || at + 2 > size_)
            return std::nullopt;
        // TrueType numbers are big-endian: the bytes 01 02 give 258.
        return uint32_t(data_[at]) << 8 | data_[at + 1];
    }

    std::optional<uint32_t> U32(qint64 at) const
    {
        const auto high = U16(at), low = U16(at + 2);
        if (!high || !low)
            return std::nullopt;
        return *high << 16 | *low;
    }

    // The bytes at [at, at + length), or nullopt when they lie outside.
    std::optional<QByteArray> Bytes(qint64 at, qint64 length) const
    {
        if (at < 0 || length < 0 || at + length > size_)
            return std::nullopt;
        // No copy is made: the bytes point into the mapping, which ends with file_, so they must
        // not outlive this object.
        return QByteArray::fromRawData(reinterpret_cast<const char*>(data_ + at), length);
    }

    struct Table {
        qint64 offset = 0, length = 0;
        bool present = false;
    };

    // Walks the table directory: the count is at byte 4, then 16-byte records from byte 12 hold
    // tag, checksum, offset and length, so record 2 starts at 44.
    Table Find(const char tag[4]) const
    {
        const auto count = U16(4);
        for (uint32_t i = 0; count && i < *count; ++i) {
            const qint64 record = 12 + 16 * qint64(i);
            const auto name = U32(record), offset = U32(record + 8), length = U32(record + 12);
            if (!name || !offset || !length)
                return {};
            // The tag is packed in the byte order U32 reads, so "cmap" becomes 0x636D6170 and
            // compares as one number.
            const uint32_t wanted = uint32_t(uchar(tag[0])) << 24 | uint32_t(uchar(tag[1])) << 16 |
                                    uint32_t(uchar(tag[2])) << 8 | uint32_t(uchar(tag[3]));
            if (*name == wanted)
                return {qint64(*offset), qint64(*length), true};
        }
        return {};
    }

    // The whole table, empty when the font has none; nullopt when damaged.
    std::optional<QByteArray> TableBytes(const char tag[4]) const
    {
        const Table table = Find(tag);
        return table.present ? Bytes(table.offset, table.length) : QByteArray();
    }

    // The glyph of a character through the Windows Unicode map (format 4),
    // 0 when it has none; nullopt when the map cannot be read.
    std::optional<uint32_t> GlyphOf(char16_t character) const
    {
        const Table cmap = Find("cmap");
        const auto count = U16(cmap.offset + 2);
        if (!cmap.present || !count)
            return std::nullopt;
        for (uint32_t i = 0; i < *count; ++i) {
            const qint64 record = cmap.offset + 4 + 8 * qint64(i);
            const auto platform = U16(record), encoding = U16(record + 2), offset = U32(record + 4);
            if (!platform || !encoding || !offset)
                return std::nullopt;
            if (*platform == 3 && *encoding == 1)
                return GlyphInFormat4(cmap.offset + *offset, character);
        }
        return std::nullopt;
    }

    // The glyph's bytes in the glyf table (empty for a glyph without
    // outline); nullopt when damaged.
    std::optional<QByteArray> GlyphBytes(uint32_t glyph) const
    {
        const Table head = Find("head"), loca = Find("loca"), glyf = Find("glyf");
        const auto longOffsets = U16(head.offset + 50);
        if (!head.present || !loca.present || !glyf.present || !longOffsets)
            return std::nullopt;
        const qint64 entry = *longOffsets ? 4 : 2;
        // A glyph ends where the next begins, so two entries must exist: glyph 10 with short
        // offsets reads bytes 20 to 23 and needs a loca of at least 24.
        if ((qint64(glyph) + 2) * entry > loca.length)
            return std::nullopt;
        std::optional<uint32_t> start, end;
        if (*longOffsets) {
            start = U32(loca.offset + 4 * qint64(glyph));
            end = U32(loca.offset + 4 * qint64(glyph) + 4);
        } else {
            start = U16(loca.offset + 2 * qint64(glyph));
            end = U16(loca.offset + 2 * qint64(glyph) + 2);
            // Short entries hold half the offset: 256 stands for byte 512.
            if (start && end)
                start = *start * 2, end = *end * 2;
        }
        if (!start || !end || *end < *start || *end > glyf.length)
            return std::nullopt;
        return Bytes(glyf.offset + *start, *end - *start);
    }

    std::optional<uint32_t> UnitsPerEm() const
    {
        const Table head = Find("head");
        return head.present ? U16(head.offset + 18) : std::nullopt;
    }

private:
    std::optional<uint32_t> GlyphInFormat4(qint64 table, char16_t character) const
    {
        const auto format = U16(table), doubleSegments = U16(table + 6);
        if (!format || *format != 4 || !doubleSegments)
            return std::nullopt;
        // Four parallel arrays, each doubleSegments bytes long, with two padding bytes after the
        // first: for 8 they start at 14, 24, 32 and 40 within the table.
        const qint64 ends = table + 14, starts = ends + *doubleSegments + 2,
                     deltas = starts + *doubleSegments, rangeOffsets = deltas + *doubleSegments;
        for (qint64 segment = 0; segment < *doubleSegments; segment += 2) {
            const auto end = U16(ends + segment);
            if (!end)
                return std::nullopt;
            // Segments are sorted by their last character, so the first one that ends at or after
            // the character is the only one that can hold it.
            if (*end < character)
                continue;
            const auto start = U16(starts + segment), delta = U16(deltas + segment),
                       rangeOffset = U16(rangeOffsets + segment);
            if (!start || !delta || !rangeOffset)
                return std::nullopt;
            if (*start > character)
                return 0;
            // The sum wraps at 65536, which lets a delta act as a negative number: 65 + 65500
            // gives 29.
            if (*rangeOffset == 0)
                return (character + *delta) & 0xFFFF;
            // A range offset counts from its own place in the array and leads to a list of
            // two-byte glyph numbers, one per character from start. A 0 found there means no glyph
            // and gets no delta.
            const auto glyph =
                U16(rangeOffsets + segment + *rangeOffset + 2 * qint64(character - *start));
            if (!glyph)
                return std::nullopt;
            return *glyph ? (*glyph + *delta) & 0xFFFF : 0;
        }
        return 0;
    }

    QFile file_;
    qint64 size_ = 0;
    const uchar* data_ = nullptr;
};

bool IsComposite(const QByteArray& glyph)
{
    // A negative contour count marks a glyph built from other glyphs.
    return glyph.size() >= 2 && (uchar(glyph[0]) & 0x80);
}

}  // namespace

bool HaveIdenticalGlyphs(const QString& pathA, const QString& pathB, const QString& sample)
{
    const TrueTypeFile a(pathA), b(pathB);
    if (!a.IsOpen() || !b.IsOpen())
        return false;
    const auto emA = a.UnitsPerEm(), emB = b.UnitsPerEm();
    if (!emA || !emB || *emA != *emB)
        return false;
    // Tags have four characters, hence the space in cvt. A table absent from both files compares
    // as equal, being empty in each.
    for (const char* tag : {"cvt ", "fpgm", "prep"}) {
        const auto tableA = a.TableBytes(tag), tableB = b.TableBytes(tag);
        if (!tableA || !tableB || *tableA != *tableB)
            return false;
    }
    for (const QChar character : sample) {
        // The two glyph numbers may differ; only the glyph bytes have to match. A character
        // without a glyph gives 0, and glyph 0 is then compared.
        const auto glyphA = a.GlyphOf(character.unicode()), glyphB = b.GlyphOf(character.unicode());
        if (!glyphA || !glyphB)
            return false;
        const auto bytesA = a.GlyphBytes(*glyphA), bytesB = b.GlyphBytes(*glyphB);
        // Equal bytes make one composite test enough. A composite names its parts by glyph number,
        // and the same numbers may mean other shapes in the other file.
        if (!bytesA || !bytesB || *bytesA != *bytesB || IsComposite(*bytesA))
            return false;
    }
    return true;
}

}  // namespace windows
