// Arbitrary bytes as a list file, and as lines a user might type. A crash,
// a sanitizer report or an abort() below is a finding.
//
// Besides "no crash", three promises are checked:
// - whatever a file held, writing its lines back and reading them again
//   gives the same lines in the same encoding;
// - lines the user typed read back unchanged, whatever encoding the
//   writer had to choose for them;
// - a composed line gives its deck and cards back, whatever the comment.

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <cstring>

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
    if (line.size() >= 25 && split.head + split.comment + split.tail != line)
        abort();
}

SpreadEncoding ReadBackAs(SpreadEncoding written)
{
    return written == SpreadEncoding::None ? SpreadEncoding::Ansi : written;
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

void CheckTypedText(const uint8_t* data, size_t size)
{
    if (size < 6)
        return;
    // One deck digit and two card digits, as the layout holds them.
    const int deck = data[0] % 10, card1 = data[1] % 100, card2 = data[2] % 100,
              card3 = data[3] % 100;
    const SpreadEncoding start = static_cast<SpreadEncoding>(data[4] % 5);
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
    const SpreadLines reread = DecodeSpreadBytes(EncodeSpreadLines(lines, encoding));
    if (reread.lines != lines || reread.encoding != ReadBackAs(encoding))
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
    CheckTypedText(data, size);
    return 0;
}
