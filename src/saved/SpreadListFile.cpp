#include "saved/SpreadListFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QtEndian>

namespace saved {

namespace {

// Windows-1252 bytes 0x80..0x9F. The code page leaves 81, 8D, 8F, 90 and
// 9D undefined; they map to the C1 code points of the same value (as
// Windows itself does) so that no byte of a hand-edited file is lost.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const char Utf8Mark[] = "\xEF\xBB\xBF";
const char Utf16LEMark[] = "\xFF\xFE";
const char Utf16BEMark[] = "\xFE\xFF";

bool StartsWithMark(const QByteArray& bytes)
{
    return bytes.startsWith(Utf8Mark) || bytes.startsWith(Utf16LEMark)
           || bytes.startsWith(Utf16BEMark);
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

QStringList SplitLines(const QString& text)
{
    QStringList lines;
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

QString JoinWithCrLf(const QStringList& lines)
{
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    QString text;
    text.reserve(total);
    for (const QString& line : lines) {
        text.append(line);
        text.append(QLatin1String("\r\n"));
    }
    return text;
}

QByteArray EncodeUtf16(const QString& text, bool bigEndian)
{
    QByteArray bytes(bigEndian ? Utf16BEMark : Utf16LEMark);
    const qsizetype markSize = bytes.size();
    bytes.resize(markSize + text.size() * 2);
    if (bigEndian)
        qToBigEndian<char16_t>(text.utf16(), text.size(), bytes.data() + markSize);
    else
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data() + markSize);
    return bytes;
}

QByteArray EncodeUtf8(const QString& text)
{
    return QByteArray(Utf8Mark) + text.toUtf8();
}

QString FullPath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

FileResult OpenFailed(const QString& path, const QString& reason)
{
    return {false, QStringLiteral("Kan bestand \"%1\" niet openen. %2").arg(FullPath(path), reason)};
}

FileResult CreateFailed(const QString& path, const QString& reason)
{
    return {false,
            QStringLiteral("Kan bestand \"%1\" niet aanmaken. %2").arg(FullPath(path), reason)};
}

constexpr int MaxLinkHops = 40;  // as the kernel's ELOOP limit

}  // namespace

QString DecodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const uchar* in = reinterpret_cast<const uchar*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = in[i];
        out[i] = (b >= 0x80 && b < 0xA0) ? HighControls[b - 0x80] : char16_t(b);
    }
    return text;
}

bool EncodeWindows1252(QStringView text, QByteArray& bytes)
{
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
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

SpreadLines DecodeSpreadBytes(const QByteArray& bytes)
{
    SpreadLines result;
    QString text;
    if (bytes.startsWith(Utf8Mark)) {
        result.encoding = SpreadEncoding::Utf8Bom;
        // Stateless: a sequence cut off at the end becomes U+FFFD instead of
        // vanishing. ConvertInitialBom: a second mark is text, kept as is.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                         | QStringDecoder::Flag::ConvertInitialBom);
        text = decoder.decode(QByteArrayView(bytes).sliced(3));
    } else if (bytes.startsWith(Utf16LEMark)) {
        result.encoding = SpreadEncoding::Utf16LE;
        text = DecodeUtf16(bytes.constData() + 2, bytes.size() - 2, false);
    } else if (bytes.startsWith(Utf16BEMark)) {
        result.encoding = SpreadEncoding::Utf16BE;
        text = DecodeUtf16(bytes.constData() + 2, bytes.size() - 2, true);
    } else {
        result.encoding = SpreadEncoding::Ansi;
        text = DecodeWindows1252(bytes);
    }
    result.lines = SplitLines(text);
    return result;
}

QByteArray EncodeSpreadLines(const QStringList& lines, SpreadEncoding& encoding)
{
    const QString text = JoinWithCrLf(lines);
    switch (encoding) {
    case SpreadEncoding::Utf8Bom:
        return EncodeUtf8(text);
    case SpreadEncoding::Utf16LE:
        return EncodeUtf16(text, false);
    case SpreadEncoding::Utf16BE:
        return EncodeUtf16(text, true);
    case SpreadEncoding::None:
    case SpreadEncoding::Ansi:
        break;
    }
    QByteArray bytes;
    // A character outside the code page would come back as "?" and be lost;
    // text that starts like a mark would come back in another encoding.
    if (EncodeWindows1252(text, bytes) && !StartsWithMark(bytes))
        return bytes;
    encoding = SpreadEncoding::Utf8Bom;
    return EncodeUtf8(text);
}

FileResult LoadSpreadLines(const QString& path, SpreadLines& lines)
{
    const QFileInfo info(path);
    // Opening a folder or a pipe does not fail cleanly (a pipe waits for a
    // writer), so anything but a plain file is refused up front.
    if (info.isDir())
        return OpenFailed(path, QStringLiteral("Dit is een map, geen bestand."));
    if (info.exists() && !info.isFile())
        return OpenFailed(path, QStringLiteral("Dit is geen gewoon bestand."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OpenFailed(path, file.errorString());
    if (file.size() > MaxListFileSize)
        return OpenFailed(path, QStringLiteral("Het bestand is groter dan %1 MB.")
                                    .arg(MaxListFileSize / (1024 * 1024)));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return OpenFailed(path, file.errorString());
    lines = DecodeSpreadBytes(bytes);
    return {};
}

FileResult SaveSpreadLines(const QString& path, SpreadLines& lines)
{
    // QSaveFile renames a new file over the old one; through a link that
    // would replace the link itself, so the file it points to is written.
    QString target = path;
    for (int hops = 0; QFileInfo(target).isSymbolicLink(); ++hops) {
        if (hops == MaxLinkHops)
            return CreateFailed(path, QStringLiteral("Te veel symbolische koppelingen na elkaar."));
        target = QFileInfo(target).symLinkTarget();
    }

    // QSaveFile only needs the folder to be writable and would replace a
    // read-only file without asking. A file without any write permission
    // is read-only for everybody, root included, like the read-only
    // attribute on Windows.
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir())
        return CreateFailed(path, QStringLiteral("Dit is een map, geen bestand."));
    if (targetInfo.exists()) {
        const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        if (!(targetInfo.permissions() & writeBits))
            return CreateFailed(path, QStringLiteral("Toegang geweigerd: het bestand is alleen-lezen."));
        if (!targetInfo.isWritable())
            return CreateFailed(path, QStringLiteral("Toegang geweigerd: geen schrijfrechten voor dit bestand."));
    }

    SpreadEncoding encoding = lines.encoding;
    const QByteArray bytes = EncodeSpreadLines(lines.lines, encoding);

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return CreateFailed(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return CreateFailed(path, reason);
    }
    if (!file.commit())
        return CreateFailed(path, file.errorString());
    lines.encoding = encoding;
    return {};
}

}  // namespace saved
