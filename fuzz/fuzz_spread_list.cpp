// Arbitrary bytes as a list file, and as lines a user might type. A crash,
// a sanitizer report or an abort() below is a finding.
//
// Besides "no crash", four promises are checked:
// - whatever a file held, writing its lines back and reading them again
//   gives the same lines in the same encoding;
// - saving a new line never changes the text of the lines already there,
//   and the new line reads back as typed;
// - lines the user typed read back unchanged, whatever encoding the
//   writer had to choose for them;
// - a composed line gives its deck and cards back, whatever the comment;
// - a file left by an interrupted in-place write reads as the old or the
//   new content its record names, and the reader never makes up bytes.

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>

#include "saved/InPlaceJournal.h"
#include "saved/SpreadLine.h"
#include "saved/SpreadListFile.h"

using namespace saved;

namespace {

void CheckLine(const QString& line)
{
    const SpreadCodeResult parsed = ParseSpreadCode(line);
    if (!parsed.ok && !parsed.error.endsWith(QLatin1String("' is not a valid integer value")))
        abort();
    const SplitLine split = SplitSpreadLine(line);
    if (split.head.size() > 11 || split.tail.size() > 14)
        abort();
    if (split.head + split.comment + split.tail != line)
        abort();
}

// Without a mark, bytes that hold nothing beyond ASCII read as Windows-1252.
SpreadEncoding ReadBackAs(SpreadEncoding written, const QByteArray& bytes)
{
    if (written == SpreadEncoding::None)
        return SpreadEncoding::Ansi;
    if (written == SpreadEncoding::Utf8) {
        for (char c : bytes)
            if (uchar(c) >= 0x80)
                return written;
        return SpreadEncoding::Ansi;
    }
    return written;
}

void CheckFileBytes(const QByteArray& bytes)
{
    const SpreadLines decoded = DecodeSpreadBytes(bytes);
    for (const QString& line : decoded.lines)
        CheckLine(line);

    SpreadEncoding encoding = decoded.encoding;
    const QByteArray written = EncodeSpreadLines(decoded.lines, encoding);
    if (encoding != decoded.encoding)
        abort();  // what was read from a file always fits its own encoding
    const SpreadLines reread = DecodeSpreadBytes(written);
    if (reread.lines != decoded.lines || reread.encoding != decoded.encoding)
        abort();
}

void CheckUnfinishedWrite(const QByteArray& bytes)
{
    const std::optional<QByteArray> settled = SettledContent(bytes);
    if (settled && settled->size() > bytes.size())
        abort();
    const qsizetype cut = bytes.isEmpty() ? 0 : uchar(bytes[0]) * bytes.size() / 256;
    const QByteArray oldContent = bytes.left(cut);
    const QByteArray newContent = bytes.mid(cut);
    for (const bool done : {false, true}) {
        UnfinishedWrite write;
        write.oldLength = oldContent.size();
        write.newLength = newContent.size();
        write.newAt = NewContentOffset(write.oldLength, write.newLength);
        write.newCheck = ContentCheck(newContent.constData(), newContent.size());
        write.done = done;
        QByteArray file = oldContent;
        file.resize(RecordOffset(write.newAt, write.newLength), '\0');
        file.replace(write.newAt, newContent.size(), newContent);
        file += UnfinishedRecord(write);
        if (SettledContent(file) != std::optional<QByteArray>(done ? newContent : oldContent))
            abort();
    }
}

// What a user might type as a comment: characters that Windows-1252 has,
// ones it lacks, text whose Windows-1252 bytes form UTF-8, a mark.
const char* const NewComments[] = {
    "",
    "gewoon",
    "caf\xC3\xA9",
    "\xE2\x99\xA5",
    "\xC3\x83\xC2\xA9",
    "\xEF\xBB\xBF",
    "\xF0\x9F\x98\x80",
    "\xC5\x82",
    "\xE2\x82\xAC 5",
    "\xC3\xAF\xC2\xBB\xC2\xBF",
};

void CheckNewLineKeepsOldLines(const QByteArray& bytes, const QString& newLine)
{
    SpreadLines lines = DecodeSpreadBytes(bytes);
    const QStringList before = lines.lines;
    lines.lines.append(newLine);
    SpreadEncoding encoding = lines.encoding;
    const SpreadLines reread = DecodeSpreadBytes(EncodeSpreadLines(lines.lines, encoding));
    if (reread.lines.size() != before.size() + 1)
        abort();
    for (qsizetype i = 0; i < before.size(); ++i)
        if (reread.lines.at(i) != before.at(i))
            abort();
    if (reread.lines.last() != newLine)
        abort();
}

void CheckSavingANewLine(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const size_t pick = size ? data[size - 1] : 0;
    const QString comment = QString::fromUtf8(NewComments[pick % std::size(NewComments)]);
    CheckNewLineKeepsOldLines(bytes,
                              FormatSpreadLine(QStringLiteral("14.jun.24"), comment, 0, 38, 20, 1));
    // The file's own bytes, taken as typed UTF-16, as a whole line.
    QString typed(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(typed.data(), data, (size / 2) * 2);
    typed.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (typed.isValidUtf16())
        CheckNewLineKeepsOldLines(bytes, typed);
}

void CheckTypedText(const uint8_t* data, size_t size)
{
    if (size < 6)
        return;
    // One deck digit and two card digits, as the layout holds them.
    const int deck = data[0] % 10, card1 = data[1] % 100, card2 = data[2] % 100,
              card3 = data[3] % 100;
    const SpreadEncoding start = static_cast<SpreadEncoding>(data[4] % 6);
    const QDate date(2000 + data[0] % 100, 1 + data[1] % 12, 1 + data[2] % 28);
    data += 5;
    size -= 5;

    QString typed(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(typed.data(), data, (size / 2) * 2);

    const QString comment = CutComment(typed, MaxCommentLength);
    if (comment.size() > MaxCommentLength || !typed.startsWith(comment))
        abort();
    if (typed.size() > MaxCommentLength && typed.isValidUtf16() && !comment.isValidUtf16())
        abort();  // the cut split a pair

    const QString line =
        FormatSpreadLine(QStringLiteral("14.jun.24"), comment, deck, card1, card2, card3);
    const SpreadCodeResult parsed = ParseSpreadCode(line);
    if (!parsed.ok || parsed.code.deck != deck || parsed.code.card1 != card1 ||
        parsed.code.card2 != card2 || parsed.code.card3 != card3)
        abort();

    // Lone surrogates cannot be written as UTF-8; the dialog does not
    // produce them.
    if (!typed.isValidUtf16())
        return;
    QString text = typed;
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QStringList lines = text.split(QLatin1Char('\n'));
    SpreadEncoding encoding = start;
    const QByteArray written = EncodeSpreadLines(lines, encoding);
    const SpreadLines reread = DecodeSpreadBytes(written);
    if (reread.lines != lines || reread.encoding != ReadBackAs(encoding, written))
        abort();
    if (encoding != start && encoding != SpreadEncoding::Utf8Bom)
        abort();

    if (FormatSaveDate(date, QLocale::c()).size() != 9)
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckFileBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    CheckSavingANewLine(data, size);
    CheckTypedText(data, size);
    CheckUnfinishedWrite(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
