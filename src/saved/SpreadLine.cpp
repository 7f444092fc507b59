#include "saved/SpreadLine.h"

#include <optional>

namespace saved {

namespace {

constexpr int HeadLength = LineHeadLength;
constexpr int TailLength = LineTailLength;

// Pads but never cuts: 7 becomes "07", while 100 stays three characters long.
QString TwoDigits(int value)
{
    QString text = QString::number(value);
    if (text.size() < 2)
        text.prepend(QLatin1Char('0'));
    return text;
}

// Leading blanks, an optional sign, then one or more ASCII digits and
// nothing else. Values that do not fit an int fail like any other text.
std::optional<int> ToInteger(QStringView piece)
{
    qsizetype i = 0;
    while (i < piece.size() && piece[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == QLatin1Char('+') || piece[i] == QLatin1Char('-'))) {
        negative = piece[i] == QLatin1Char('-');
        ++i;
    }
    // An empty piece, only blanks or a lone sign ends here, as no digit is left to read.
    if (i == piece.size())
        return std::nullopt;
    long long value = 0;
    for (; i < piece.size(); ++i) {
        const char16_t c = piece[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // The bound is one above the largest int so that -2147483648 can still be read; the same
        // digits without a minus are refused after the loop. Checking at each digit also keeps
        // value from overflowing on a long run of digits.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<int>(value);
}

// Characters from..from+length-1 (0-based) of text, clipped to its end.
QStringView Piece(QStringView text, qsizetype from, qsizetype length)
{
    if (from >= text.size())
        return {};
    return text.mid(from, qMin(length, text.size() - from));
}

const char* const DutchMonths[12] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                     "jul", "aug", "sep", "okt", "nov", "dec"};

// An empty result means the name does not fit the layout: FormatSaveDate then turns to the Dutch
// names, and ParseSaveDate skips the local name.
QString ThreeLetterMonth(const QLocale& locale, int month)
{
    QString name = locale.monthName(month, QLocale::ShortFormat);
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (name.size() != 3)
        return {};
    for (QChar c : name)
        if (!c.isLetter())
            return {};
    return name;
}

}  // namespace

QString FormatSpreadLine(const QString& dateText, const QString& commentText, int deck, int card1,
                         int card2, int card3)
{
    const QString comment = commentText.isEmpty() ? QString::fromLatin1(EmptyComment) : commentText;
    return dateText + QLatin1String(" (") + comment + QLatin1String(") [") + QString::number(deck) +
           QLatin1String("] ") + TwoDigits(card1) + QLatin1Char(' ') + TwoDigits(card2) +
           QLatin1Char(' ') + TwoDigits(card3);
}

SpreadCodeResult ParseSpreadCode(const QString& line)
{
    // For a line ending in "[0] 38 20 01" the code is "0] 38 20 01", and the pieces at 0, 3, 6 and
    // 9 give deck 0 and cards 38, 20 and 1. The characters between the pieces are not checked.
    const QStringView code = QStringView(line).right(SpreadCodeLength);
    const QStringView pieces[4] = {Piece(code, 0, 1), Piece(code, 3, 2), Piece(code, 6, 2),
                                   Piece(code, 9, 2)};
    int values[4] = {};
    for (int k = 0; k < 4; ++k) {
        const std::optional<int> value = ToInteger(pieces[k]);
        if (!value) {
            SpreadCodeResult failed;
            failed.error = QStringLiteral("'%1' is not a valid integer value").arg(pieces[k]);
            return failed;
        }
        values[k] = *value;
    }
    SpreadCodeResult result;
    result.ok = true;
    result.code = {values[0], values[1], values[2], values[3]};
    return result;
}

namespace {

bool HasSavedLayout(const QString& line)
{
    const qsizetype size = line.size();
    return size >= HeadLength + TailLength && line.at(HeadLength - 1) == QLatin1Char('(') &&
           QStringView(line).mid(size - TailLength, 3) == QLatin1String(") [");
}

}  // namespace

QStringView WrittenText(const QString& line)
{
    return HasSavedLayout(line) ? QStringView(line).left(line.size() - TailLength)
                                : QStringView(line);
}

SplitLine SplitSpreadLine(const QString& line)
{
    SplitLine split;
    const qsizetype size = line.size();
    if (!HasSavedLayout(line)) {
        split.comment = line;
        return split;
    }
    split.head = line.left(HeadLength);
    split.tail = line.right(TailLength);
    split.comment = line.mid(HeadLength, size - HeadLength - TailLength);
    return split;
}

QString FormatSaveDate(const QDate& date, const QLocale& locale)
{
    if (!date.isValid())
        return {};
    QString month = ThreeLetterMonth(locale, date.month());
    if (!month.isEmpty()) {
        // All twelve months are tested, not just the date's own, so the choice of language does
        // not depend on the month of saving.
        for (int m = 1; m <= 12; ++m) {
            if (ThreeLetterMonth(locale, m).isEmpty()) {
                month.clear();
                break;
            }
        }
    }
    if (month.isEmpty())
        month = QString::fromLatin1(DutchMonths[date.month() - 1]);
    // The year modulo 100, kept positive for years before the common era.
    const int year = ((date.year() % 100) + 100) % 100;
    const QString text =
        TwoDigits(date.day()) + QLatin1Char('.') + month + QLatin1Char('.') + TwoDigits(year);
    Q_ASSERT(text.size() == SaveDateLength);
    return text;
}

SaveDateMonths::SaveDateMonths(const QLocale& locale)
{
    for (int m = 0; m < 12; ++m) {
        dutch[m] = QString::fromLatin1(DutchMonths[m]);
        // Local names are kept month by month, so reading still accepts the fitting names of a
        // locale for which FormatSaveDate writes Dutch ones throughout.
        local[m] = ThreeLetterMonth(locale, m + 1);
    }
}

QDate ParseSaveDate(QStringView line, const QLocale& locale)
{
    return ParseSaveDate(line, SaveDateMonths(locale));
}

QDate ParseSaveDate(QStringView line, const SaveDateMonths& months)
{
    if (line.size() < SaveDateLength || line[2] != QLatin1Char('.') || line[6] != QLatin1Char('.'))
        return {};
    const std::optional<int> day = ToInteger(line.mid(0, 2));
    const std::optional<int> year = ToInteger(line.mid(7, 2));
    // ToInteger lets leading blanks and a sign through, so a blank in front and values below zero
    // are refused here.
    if (!day || !year || line[0] == QLatin1Char(' ') || line[7] == QLatin1Char(' ') || *day < 0 ||
        *year < 0)
        return {};
    const QStringView month = line.mid(3, 3);
    for (int m = 0; m < 12; ++m)
        if (month.compare(months.dutch[m], Qt::CaseInsensitive) == 0 ||
            (!months.local[m].isEmpty() &&
             month.compare(months.local[m], Qt::CaseInsensitive) == 0))
            return QDate(2000 + *year, m + 1, *day);
    return {};
}

QString CutComment(const QString& text, int maxLength)
{
    if (maxLength < 0)
        maxLength = 0;
    if (text.size() <= maxLength)
        return text;
    qsizetype cut = maxLength;
    // The text is longer than maxLength here, so at(cut) exists. With a limit of 80 and a pair at
    // 79 and 80, the cut moves back to 79.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate())
        --cut;
    return text.left(cut);
}

}  // namespace saved
