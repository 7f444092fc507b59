#include "saved/SpreadListFile.h"

#include "platform/ReplacingFile.h"
#include "platform/SystemCodePage.h"
#include "platform/SystemFiles.h"
#include "saved/FileErrorReason.h"
#include "saved/FileStamp.h"
#include "saved/InPlaceJournal.h"
#include "saved/InPlaceWrite.h"
#include "saved/Leftovers.h"
#include "saved/ReadWholeFile.h"
#include "saved/SharedFolderRule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <optional>

namespace saved {

namespace {

// Windows-1252 bytes 0x80..0x9F. The code page leaves 81, 8D, 8F, 90 and
// 9D undefined; they map to the C1 code points of the same value (as
// Windows itself does) so that no byte of a hand-edited file is lost.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const char Utf8Mark[] = "\xEF\xBB\xBF";
const char Utf16LEMark[] = "\xFF\xFE";
const char Utf16BEMark[] = "\xFE\xFF";

bool StartsWithMark(const QByteArray& bytes)
{
    return bytes.startsWith(Utf8Mark) || bytes.startsWith(Utf16LEMark) ||
           bytes.startsWith(Utf16BEMark);
}

bool HasNonAscii(const char* data, qsizetype size)
{
    constexpr quint64 TopBits = 0x8080808080808080ULL;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 w;
        std::memcpy(&w, data + i, 8);
        if (w & TopBits)
            return true;
    }
    for (; i < size; ++i)
        if (uchar(data[i]) & 0x80)
            return true;
    return false;
}

// Bytes without a mark that a reader takes for UTF-8: valid UTF-8 (no
// overlong forms, no surrogates) with at least one character beyond ASCII.
// Pure ASCII reads the same either way and stays Windows-1252.
bool ReadsAsUtf8(const QByteArray& bytes)
{
    return HasNonAscii(bytes.constData(), bytes.size()) && bytes.isValidUtf8();
}

// Two bytes per code unit, kept as they are: a lone surrogate in the file
// stays one and is written back unchanged. A dangling last byte (a file cut
// in the middle of a character) becomes U+FFFD.
QString DecodeUtf16(const char* data, qsizetype size, bool bigEndian)
{
    const qsizetype units = size / 2;
    const bool dangling = size % 2 != 0;
    QString text(units + (dangling ? 1 : 0), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    if (bigEndian)
        qFromBigEndian<char16_t>(data, units, out);
    else
        qFromLittleEndian<char16_t>(data, units, out);
    if (dangling)
        out[units] = QChar::ReplacementCharacter;
    return text;
}

// Lines of UTF-16 text split at CR LF, lone CR and lone LF; a break at the
// very end makes no extra empty line. `expected` lines are made room for
// at once: a list grown line by line costs half its size again meanwhile.
QStringList SplitLines(const QString& text, qsizetype expected)
{
    QStringList lines;
    lines.reserve(expected);
    const QChar* chars = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(QString(chars + start, i - start));
        if (c == u'\r' && i + 1 < size && chars[i + 1].unicode() == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(QString(chars + start, size - start));
    return lines;
}

// The same split on bytes, for the encodings in which a CR or LF byte is
// always that character (Windows-1252, UTF-8): each line is then decoded on
// its own, straight into its string. The next CR and the next LF are each
// searched once, so a file of lone CRs is not scanned again for every line.
template <typename DecodeLine>
QStringList SplitByteLines(const char* data, qsizetype size, DecodeLine decodeLine,
                           qsizetype expected)
{
    QStringList lines;
    lines.reserve(expected);
    const char* const end = data + size;
    const char* nextCr = nullptr;
    const char* nextLf = nullptr;
    const char* start = data;
    while (start < end) {
        if (!nextCr || nextCr < start) {
            nextCr = static_cast<const char*>(std::memchr(start, '\r', end - start));
            if (!nextCr)
                nextCr = end;
        }
        if (!nextLf || nextLf < start) {
            nextLf = static_cast<const char*>(std::memchr(start, '\n', end - start));
            if (!nextLf)
                nextLf = end;
        }
        const char* lineEnd = qMin(nextCr, nextLf);
        lines.append(decodeLine(start, lineEnd - start));
        if (lineEnd == end)
            break;
        start = lineEnd + 1;
        if (*lineEnd == '\r' && start < end && *start == '\n')
            ++start;
    }
    return lines;
}

// Whether any byte lies in 0x80..0x9F (top bit set, the next two clear),
// eight bytes at a time: those are the bytes where Windows-1252 differs
// from Latin-1, and few lines have one.
bool HasC1Bytes(const char* data, qsizetype size)
{
    constexpr quint64 TopBits = 0x8080808080808080ULL;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 w;
        std::memcpy(&w, data + i, 8);
        if (w & ~(w << 1) & ~(w << 2) & TopBits)
            return true;
    }
    for (; i < size; ++i)
        if ((uchar(data[i]) & 0xE0) == 0x80)
            return true;
    return false;
}

// Whether any UTF-16 unit lies beyond Latin-1, four at a time.
bool HasBeyondLatin1(const char16_t* units, qsizetype size)
{
    constexpr quint64 HighBytes = 0xFF00FF00FF00FF00ULL;
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 w;
        std::memcpy(&w, units + i, 8);
        if (w & HighBytes)
            return true;
    }
    for (; i < size; ++i)
        if (units[i] > 0xFF)
            return true;
    return false;
}

QString DecodeWindows1252Line(const char* data, qsizetype size)
{
    // Latin-1 (which Qt converts many bytes at a time) is Windows-1252 but
    // for 0x80..0x9F; those few are put right afterwards.
    QString text = QString::fromLatin1(data, size);
    if (HasC1Bytes(data, size)) {
        const uchar* in = reinterpret_cast<const uchar*>(data);
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        for (qsizetype i = 0; i < size; ++i)
            if ((in[i] & 0xE0) == 0x80)
                out[i] = HighControls[in[i] - 0x80];
    }
    return text;
}

// Writes one line's text as Windows-1252 to out (one byte per unit); false
// when a character has no byte there. Most lines are Latin-1 without C1
// controls, and for those Qt's Latin-1 conversion is the whole job.
bool AppendWindows1252(QStringView text, char* out, QStringEncoder& latin1)
{
    const char16_t* in = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    latin1.appendToBuffer(out, text);
    if (!HasBeyondLatin1(in, size) && !HasC1Bytes(out, size))
        return true;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i];
        if (c <= 0xFF && (c & 0xE0) != 0x80) {
            out[i] = char(c);
            continue;
        }
        int k = 0;
        while (k < 32 && HighControls[k] != c)
            ++k;
        if (k == 32)
            return false;
        out[i] = char(0x80 + k);
    }
    return true;
}

qsizetype TotalUnits(const QStringList& lines)
{
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    return total;
}

// Empty when a line does not fit.
std::optional<QByteArray> EncodeWindows1252Lines(const QStringList& lines)
{
    QStringEncoder latin1(QStringEncoder::Latin1, QStringEncoder::Flag::Stateless);
    QByteArray bytes(TotalUnits(lines), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QString& line : lines) {
        if (!AppendWindows1252(line, out, latin1))
            return std::nullopt;
        out += line.size();
        *out++ = '\r';
        *out++ = '\n';
    }
    return bytes;
}

QByteArray EncodeUtf8Lines(const QStringList& lines, bool withMark)
{
    // Stateless: a lone surrogate at the end of a line becomes U+FFFD there
    // instead of waiting for its partner on the next line.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    qsizetype space = 3;
    for (const QString& line : lines)
        space += encoder.requiredSpace(line.size()) + 2;
    QByteArray bytes(space, Qt::Uninitialized);
    char* out = bytes.data();
    if (withMark) {
        std::memcpy(out, Utf8Mark, 3);
        out += 3;
    }
    for (const QString& line : lines) {
        out = encoder.appendToBuffer(out, line);
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QByteArray EncodeUtf16Lines(const QStringList& lines, bool bigEndian)
{
    QByteArray bytes(2 + TotalUnits(lines) * 2, Qt::Uninitialized);
    char* out = bytes.data();
    std::memcpy(out, bigEndian ? Utf16BEMark : Utf16LEMark, 2);
    out += 2;
    static const char16_t crlf[2] = {u'\r', u'\n'};
    const auto put = [&](const char16_t* units, qsizetype count) {
        if (bigEndian)
            qToBigEndian<char16_t>(units, count, out);
        else
            qToLittleEndian<char16_t>(units, count, out);
        out += count * 2;
    };
    for (const QString& line : lines) {
        put(reinterpret_cast<const char16_t*>(line.utf16()), line.size());
        put(crlf, 2);
    }
    return bytes;
}

FileResult OpenFailed(const QString& path, const QString& reason)
{
    return {false, OpenFailedMessage(path, reason)};
}

FileResult CreateFailed(const QString& path, const QString& reason)
{
    return {false, CreateFailedMessage(path, reason)};
}

constexpr int MaxLinkHops = 40;  // as the kernel's ELOOP limit
constexpr int MaxReadings = 5;

FileResult TooLarge(const QString& path)
{
    return OpenFailed(
        path,
        QStringLiteral("Het bestand is groter dan %1 MB.").arg(MaxListFileSize / (1024 * 1024)));
}

// Whether the file, too large as a list, is a list and an interrupted
// in-place write of another (each within the limit). Looks at its end
// only, and leaves the file at its start.
bool EndsInUnfinishedRecord(QFile& file)
{
    const qint64 size = file.size();
    if (size > 2 * (MaxListFileSize + UnfinishedRecordSize) ||
        !file.seek(size - UnfinishedRecordSize))
        return false;
    const bool unfinished = UnfinishedRecordOf(file.read(UnfinishedRecordSize), size).has_value();
    return file.seek(0) && unfinished;
}

QString UnfinishedWriteLostReason()
{
    return QStringLiteral(
        "Het bestand is beschadigd: een onderbroken schrijfactie is niet meer te lezen.");
}

QString Thousands(qsizetype n)
{
    return QLocale(QLocale::Dutch, QLocale::Netherlands).toString(qlonglong(n));
}

// The number of lines the bytes hold, counting no further than limit + 1:
// a file of nothing but line breaks would otherwise cost far more memory as
// lines than as bytes.
qsizetype CountLines(const QByteArray& bytes, qsizetype limit)
{
    qsizetype start = 0, step = 1, offset = 0;
    if (bytes.startsWith(Utf8Mark)) {
        start = 3;
    } else if (bytes.startsWith(Utf16LEMark) || bytes.startsWith(Utf16BEMark)) {
        start = 2;
        step = 2;
        offset = bytes.startsWith(Utf16LEMark) ? 0 : 1;  // the byte that holds CR or LF
    }
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype lines = 0;
    bool open = false;  // a line has begun and not yet ended
    for (qsizetype i = start; i + step <= size; i += step) {
        const char c = data[i + offset];
        const bool other = step == 2 && data[i + 1 - offset] != 0;
        if (!other && (c == '\n' || c == '\r')) {
            open = false;
            if (++lines > limit)
                return lines;
            if (c == '\r' && i + 2 * step <= size && data[i + step + offset] == '\n' &&
                (step == 1 || data[i + step + 1 - offset] == 0))
                i += step;
        } else {
            open = true;
        }
    }
    if (open || (step == 2 && (size - start) % 2 != 0))
        ++lines;
    return lines;
}

// The file a save writes to: path itself, or the end of its chain of
// links. Empty with reason set when a link may not be followed.
QString SaveTarget(const QString& path, QString& reason)
{
    QString target = path;
    for (int hops = 0; QFileInfo(target).isSymbolicLink(); ++hops) {
        if (hops == MaxLinkHops) {
            reason = FileErrorReason(ELOOP);
            return {};
        }
        if (!platform::MayFollowLink(target)) {
            reason = ForeignLinkReason(target);
            return {};
        }
        target = QFileInfo(target).symLinkTarget();
    }
    return target;
}

}  // namespace

QString DecodeWindows1252(const QByteArray& bytes)
{
    return DecodeWindows1252Line(bytes.constData(), bytes.size());
}

bool EncodeWindows1252(QStringView text, QByteArray& bytes)
{
    QStringEncoder latin1(QStringEncoder::Latin1, QStringEncoder::Flag::Stateless);
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    return AppendWindows1252(text, bytes.data() + start, latin1);
}

SpreadLines DecodeSpreadBytes(const QByteArray& bytes, qsizetype expectedLines)
{
    SpreadLines result;
    // Stateless: a sequence cut off at the end of a line becomes U+FFFD
    // there. ConvertInitialBom: a second mark is text, kept as is.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const auto decodeUtf8Line = [&utf8](const char* data, qsizetype size) {
        QString line(utf8.requiredSpace(size), Qt::Uninitialized);
        const QChar* end = utf8.appendToBuffer(line.data(), QByteArrayView(data, size));
        line.truncate(end - line.constData());
        return line;
    };
    if (bytes.startsWith(Utf8Mark)) {
        result.encoding = SpreadEncoding::Utf8Bom;
        result.lines =
            SplitByteLines(bytes.constData() + 3, bytes.size() - 3, decodeUtf8Line, expectedLines);
    } else if (bytes.startsWith(Utf16LEMark)) {
        result.encoding = SpreadEncoding::Utf16LE;
        result.lines =
            SplitLines(DecodeUtf16(bytes.constData() + 2, bytes.size() - 2, false), expectedLines);
    } else if (bytes.startsWith(Utf16BEMark)) {
        result.encoding = SpreadEncoding::Utf16BE;
        result.lines =
            SplitLines(DecodeUtf16(bytes.constData() + 2, bytes.size() - 2, true), expectedLines);
    } else if (ReadsAsUtf8(bytes)) {
        result.encoding = SpreadEncoding::Utf8;
        result.lines =
            SplitByteLines(bytes.constData(), bytes.size(), decodeUtf8Line, expectedLines);
    } else {
        result.encoding = SpreadEncoding::Ansi;
        if (platform::AnsiCodePageIsWindows1252())
            result.lines = SplitByteLines(bytes.constData(), bytes.size(), DecodeWindows1252Line,
                                          expectedLines);
        else
            result.lines = SplitLines(platform::DecodeAnsi(bytes), expectedLines);
    }
    return result;
}

QByteArray EncodeSpreadLines(const QStringList& lines, SpreadEncoding& encoding)
{
    switch (encoding) {
        case SpreadEncoding::Utf8Bom:
            return EncodeUtf8Lines(lines, true);
        case SpreadEncoding::Utf16LE:
            return EncodeUtf16Lines(lines, false);
        case SpreadEncoding::Utf16BE:
            return EncodeUtf16Lines(lines, true);
        case SpreadEncoding::Utf8: {
            // Kept without a mark, as the user's editor wrote it, unless the
            // first line starts with U+FEFF, which would then read as one.
            QByteArray bytes = EncodeUtf8Lines(lines, false);
            if (!StartsWithMark(bytes))
                return bytes;
            encoding = SpreadEncoding::Utf8Bom;
            return EncodeUtf8Lines(lines, true);
        }
        case SpreadEncoding::None:
        case SpreadEncoding::Ansi:
            break;
    }
    // A character outside the code page would come back as "?" and be lost;
    // text that starts like a mark, or whose bytes happen to form UTF-8
    // ("Ã©" is the UTF-8 of "é"), would come back in another encoding.
    std::optional<QByteArray> bytes = platform::AnsiCodePageIsWindows1252()
                                          ? EncodeWindows1252Lines(lines)
                                          : platform::EncodeAnsiLines(lines);
    if (bytes && !StartsWithMark(*bytes) && !ReadsAsUtf8(*bytes))
        return *std::move(bytes);
    encoding = SpreadEncoding::Utf8Bom;
    return EncodeUtf8Lines(lines, true);
}

FileResult LoadSpreadLines(const QString& path, SpreadLines& lines)
{
    const QString refusal = SharedFolderRefusal(path);
    if (!refusal.isEmpty())
        return OpenFailed(path, refusal);
    const QFileInfo info(path);
    // Opening a folder or a pipe does not fail cleanly (a pipe waits for a
    // writer), so anything but a plain file is refused up front.
    if (info.isDir())
        return OpenFailed(path, FileErrorReason(EISDIR));
    if (info.exists() && !info.isFile())
        return OpenFailed(path, NotARegularFileReason());
    QByteArray bytes;
    for (int reading = 1;; ++reading) {
        const FileStamp before = StampOf(path);
        QFile file(path);
        platform::ClearLastError();
        if (!file.open(QIODevice::ReadOnly))
            return OpenFailed(path, platform::LastErrorReason(file.errorString()));
        // A file whose in-place write was interrupted holds the old and the
        // new content for a moment.
        if (file.size() > MaxListFileSize && !EndsInUnfinishedRecord(file))
            return TooLarge(path);
        platform::ClearLastError();
        const std::optional<QByteArray> settled = SettledContent(ReadWholeFile(file));
        if (file.error() != QFileDevice::NoError)
            return OpenFailed(path, platform::LastErrorReason(file.errorString()));
        if (!settled)
            return OpenFailed(path, UnfinishedWriteLostReason());
        bytes = *settled;
        // A copy writing in place meanwhile (without the list's lock, as a
        // window that follows the file reads) would have given a mix: read
        // again while the file keeps changing under the reading.
        if (StampOf(path) == before || reading == MaxReadings)
            break;
    }
    if (bytes.size() > MaxListFileSize)
        return TooLarge(path);
    const qsizetype lineCount = CountLines(bytes, MaxListLines);
    if (lineCount > MaxListLines)
        return OpenFailed(
            path,
            QStringLiteral("Het bestand heeft meer dan %1 regels.").arg(Thousands(MaxListLines)));
    lines = DecodeSpreadBytes(bytes, lineCount);
    return {};
}

std::optional<qsizetype> CountSpreadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) ||
        file.size() > 2 * (MaxListFileSize + UnfinishedRecordSize))
        return std::nullopt;
    const std::optional<QByteArray> bytes = SettledContent(ReadWholeFile(file));
    if (!bytes || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return CountLines(*bytes, MaxListLines);
}

bool SavesInPlace(const QString& path)
{
    QString reason;
    const QString target = SaveTarget(path, reason);
    if (target.isEmpty())
        return false;
    const QFileInfo info(target);
    return info.isFile() && info.isWritable() && !FolderTakesNewFiles(target);
}

bool FolderTakesNewFiles(const QString& path)
{
    return platform::FolderTakesNewFiles(QFileInfo(path).absolutePath());
}

namespace {

FileResult SaveSpreadLinesWithMode(const QString& path, SpreadLines& lines, int permissions);

}  // namespace

FileResult SaveSpreadLines(const QString& path, SpreadLines& lines)
{
    return SaveSpreadLinesWithMode(path, lines, platform::KeepPermissions);
}

FileResult SaveSpreadLinesLike(const QString& path, SpreadLines& lines, const QString& modelPath)
{
    return SaveSpreadLinesWithMode(path, lines, platform::PermissionsOf(modelPath));
}

namespace {

FileResult SaveSpreadLinesWithMode(const QString& path, SpreadLines& lines, int permissions)
{
    if (lines.lines.size() > MaxListLines)
        return CreateFailed(path, QStringLiteral("De lijst zou meer dan %1 regels krijgen.")
                                      .arg(Thousands(MaxListLines)));

    // The file a link points to is written; the link stays. QSaveFile, which
    // renames a new file over the old one, follows a plain link itself but
    // would put a file in the place of a loop of links; resolving here
    // covers chains, loops and links to a missing file alike. The kernel's
    // protection of links in shared folders is kept, since the file is
    // then opened by its resolved name.
    const QString refusal = SharedFolderRefusal(path);
    if (!refusal.isEmpty())
        return CreateFailed(path, refusal);
    QString reason;
    const QString target = SaveTarget(path, reason);
    if (target.isEmpty())
        return CreateFailed(path, reason);

    // A new file renamed over the old one only needs the folder to be
    // writable and would replace a read-only file without asking. A file
    // without any write permission is read-only for everybody, root
    // included, like the read-only attribute on Windows. A read-only mount
    // (a locked USB stick, a share mounted so) refuses every write, whatever
    // the file's permissions say.
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir())
        return CreateFailed(path, FileErrorReason(EISDIR));
    switch (platform::WhatBarsWriting(target)) {
        case platform::WriteBar::None:
            break;
        case platform::WriteBar::ReadOnlyFile:
            return CreateFailed(path, ReadOnlyFileReason());
        case platform::WriteBar::ReadOnlyFileSystem:
            return CreateFailed(path, FileErrorReason(EROFS));
        case platform::WriteBar::NoPermission:
            return CreateFailed(path, NoWritePermissionReason());
    }

    SpreadEncoding encoding = lines.encoding;
    const QByteArray bytes = EncodeSpreadLines(lines.lines, encoding);

    // Where the folder takes no new file, a writable file is written in
    // place, so that an interruption leaves the old or the new content.
    if (targetInfo.isFile() && !FolderTakesNewFiles(target)) {
        if (const QString error = WriteFileInPlace(target, bytes, permissions); !error.isEmpty())
            return CreateFailed(path, error);
        lines.encoding = encoding;
        return {};
    }

    // Every write of the file is made under its lock: a new file of
    // QSaveFile's beside it is one that a killed copy left.
    RemoveOwnLeftovers(targetInfo.absolutePath(), SaveFileLeftoverPattern(target), 0);

    platform::ReplacingFile file(target);
    // A device named as the list (/dev/full, a pipe) can only be written
    // as it is.
    file.setDirectWriteFallback(targetInfo.exists() && !targetInfo.isFile());
    // Unbuffered: a failing write (a full disk) fails here, with its errno,
    // and not in a flush that the commit of an in-place write ignores.
    platform::ClearLastError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return CreateFailed(path, platform::LastErrorReason(file.errorString()));
    // The permissions before the content: lines of a private list are
    // never readable by others, not even for a moment.
    if (!platform::GivePermissions(file.handle(), permissions)) {
        const QString reason = platform::LastErrorReason();
        file.cancelWriting();
        return CreateFailed(path, reason);
    }
    platform::ClearLastError();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = platform::LastErrorReason(file.errorString());
        file.cancelWriting();
        return CreateFailed(path, reason);
    }
    platform::ClearLastError();
    if (!file.commit())
        return CreateFailed(path, platform::LastErrorReason(file.errorString()));
    lines.encoding = encoding;
    return {};
}

}  // namespace

}  // namespace saved
