#include "journal/JournalExport.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "catalogue/CardTables.h"
#include "journal/ReadingEntry.h"
#include "saved/SpreadLine.h"
#include "texts/DateText.h"

#include <QBuffer>
#include <QHash>
#include <QImageWriter>
#include <QLocale>
#include <QStringEncoder>

#include <cstring>
#include <map>

namespace journal {
namespace {

constexpr int MagicEntry = 11;

// The card pictures on the page: half the size of the main window's
// (48 x 73), from the double-size copies, so that they stay sharp on a
// screen with twice the pixels and when printed.
constexpr int SmallPictureEighths = 4;
constexpr qreal SmallPictureRatio = 2.0;
constexpr int SmallPictureQuality = 85;

int PictureNumberOf(const ExportedReading& reading, int entry)
{
    const int card = reading.cards[size_t(entry)];
    return card ? card + catalogue::DeckAttributesOf(reading.deck).pictureOffset : 0;
}

// The bytes of the file as they are made: appends are plain copies into
// room made ahead, and the bytes are the file's without a copy at the end.
class CsvBytes {
public:
    explicit CsvBytes(qsizetype expected) { bytes_.resize(qMax<qsizetype>(expected, 256)); }
    char* Room(qsizetype n)
    {
        if (used_ + n > bytes_.size())
            bytes_.resize(qMax(bytes_.size() * 2, used_ + n));
        return bytes_.data() + used_;
    }
    void Used(const char* end) { used_ = end - bytes_.constData(); }
    void Append(const char* text, qsizetype n)
    {
        std::memcpy(Room(n), text, size_t(n));
        used_ += n;
    }
    void Append(const QByteArray& text) { Append(text.constData(), text.size()); }
    void Append(char c) { Append(&c, 1); }
    QByteArray Take()
    {
        bytes_.truncate(used_);
        return std::move(bytes_);
    }

private:
    QByteArray bytes_;
    qsizetype used_ = 0;
};

// RFC 4180: a field with a comma, a quote or a line break is quoted, its
// quotes doubled.
void AppendCsvField(CsvBytes& row, QStringView field)
{
    bool quote = false;
    for (const QChar c : field)
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') {
            quote = true;
            break;
        }
    QString quoted;
    if (quote) {
        quoted = field.toString();
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
        field = quoted;
    }
    // Encoded straight into the file's bytes, without a text of its own.
    QStringEncoder utf8(QStringEncoder::Utf8);
    row.Used(utf8.appendToBuffer(row.Room(field.size() * 3), field));
}

// Text a person typed: a spreadsheet takes a cell that starts with "=",
// "+", "-" or "@" (or a tab or a carriage return before one) as a formula,
// which can fetch from the network or start a program when a shared list
// is opened there. Such a cell starts with an apostrophe, which the
// spreadsheets show as text.
void AppendCsvText(CsvBytes& row, const QString& text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        AppendCsvField(row, QLatin1Char('\'') + text);
    else
        AppendCsvField(row, text);
}

void AppendCsvRow(CsvBytes& bytes, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            bytes.Append(',');
        AppendCsvField(bytes, fields[i]);
    }
    bytes.Append("\r\n", 2);
}

// A field made once, as CSV bytes.
QByteArray CsvField(const QString& text)
{
    CsvBytes bytes(text.size() * 3 + 2);
    AppendCsvField(bytes, text);
    return bytes.Take();
}

// The card columns of every card in every deck, ready as CSV fields: a
// reading's eleven names are looked up, not made, 2,000 times over.
struct CsvCardFields {
    std::array<std::array<QByteArray, catalogue::CardCount + 1>, catalogue::DeckCount> cards;
    std::array<QByteArray, catalogue::DeckCount> decks;
    CsvCardFields()
    {
        for (int deck = 0; deck < catalogue::DeckCount; ++deck) {
            decks[size_t(deck)] = CsvField(catalogue::DeckName(deck));
            for (int card = 1; card <= catalogue::CardCount; ++card)
                cards[size_t(deck)][size_t(card)] = CsvField(catalogue::CardNameIn(deck, card));
        }
    }
};

const CsvCardFields& CardFields()
{
    static const CsvCardFields fields;
    return fields;
}

// Spreadsheets read dates written the international way (2024-06-14) in
// every language as dates, and they sort.
void AppendCsvDate(CsvBytes& row, const QDate& date)
{
    if (!date.isValid())
        return;
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (year < 0 || year > 9999) {
        row.Append(date.toString(Qt::ISODate).toLatin1());
        return;
    }
    const char text[] = {char('0' + year / 1000),
                         char('0' + year / 100 % 10),
                         char('0' + year / 10 % 10),
                         char('0' + year % 10),
                         '-',
                         char('0' + month / 10),
                         char('0' + month % 10),
                         '-',
                         char('0' + day / 10),
                         char('0' + day % 10)};
    row.Append(text, sizeof text);
}

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString HeadingOf(const ExportedReading& reading)
{
    QStringList parts;
    if (reading.date.isValid())
        parts << texts::DateText(reading.date);
    parts << (reading.hasSpread() ? DeckNameOf(reading) : QStringLiteral("zonder legging"));
    return parts.join(QStringLiteral(" \u2014 "));
}

const char PageStart[] = R"(<!DOCTYPE html>
<html lang="nl">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Mijn leggingen</title>
<style>
body{font-family:Arial,"Liberation Sans",Helvetica,sans-serif;background:#f3f0f7;color:#1e1e1e;max-width:50em;margin:1.5em auto;padding:0 1em}
h1{color:#800080;font-size:1.6em;margin:0 0 .2em}
.over{color:#555;margin:0 0 1.5em}
section.legging{background:#fff;border:1px solid #cfc6da;border-radius:6px;margin:0 0 1.2em;padding:.8em 1em 1em;break-inside:avoid;page-break-inside:avoid}
h2{color:#800080;font-size:1.1em;margin:0 0 .3em}
.opmerking{font-size:1.05em;margin:0 0 .7em;white-space:pre-wrap}
.piramide{display:grid;grid-template-columns:repeat(8,3.5em);justify-content:center;row-gap:.3em;font-size:.78em}
figure{margin:0;text-align:center;line-height:1.2}
.k1{grid-area:1/1/2/3}.k2{grid-area:1/3/2/5}.k3{grid-area:1/5/2/7}.k4{grid-area:1/7/2/9}
.k5{grid-area:2/2/3/4}.k6{grid-area:2/4/3/6}.k7{grid-area:2/6/3/8}
.k8{grid-area:3/3/4/5}.k9{grid-area:3/5/4/7}.k10{grid-area:4/4/5/6}.k11{grid-area:4/1/5/3}
figure.magic figcaption{color:#800080;font-weight:bold}
.foto{display:block;width:48px;height:74px;margin:0 auto .15em;background-position:center;background-repeat:no-repeat;background-size:contain;print-color-adjust:exact;-webkit-print-color-adjust:exact}
.uitkomst{margin:.8em 0 0;padding:.5em .7em;background:#f7f4fa;border-left:3px solid #800080}
.uitkomst h3{font-size:.9em;margin:0 0 .2em;color:#800080}
.uitkomst p{margin:0;white-space:pre-wrap}
.uitkomst p.leeg{color:#777;font-style:italic}
)";

void AppendFigure(QString& html, const ExportedReading& reading, int entry,
                  const QHash<int, QString>& pictureClasses)
{
    const QString name = CardNameOf(reading, entry);
    const bool magic = entry == MagicEntry;
    const QString caption = magic ? QStringLiteral("MC: ") + name : name;
    // Placed as on the main window: the pyramid, the Magic Card at its
    // lower left.
    html += QStringLiteral("<figure class=\"k%1%2\">")
                .arg(entry)
                .arg(magic ? QLatin1String(" magic") : QLatin1String());
    const auto picture = pictureClasses.constFind(PictureNumberOf(reading, entry));
    if (picture != pictureClasses.cend())
        html += QStringLiteral("<span class=\"foto %1\" role=\"img\" aria-label=\"%2\"></span>")
                    .arg(*picture, Escaped(name));
    html += QStringLiteral("<figcaption>%1</figcaption></figure>").arg(Escaped(caption));
}

void AppendReading(QString& html, const ExportedReading& reading,
                   const QHash<int, QString>& pictureClasses)
{
    html +=
        QStringLiteral("<section class=\"legging\">\n<h2>%1</h2>\n<p class=\"opmerking\">%2</p>\n")
            .arg(Escaped(HeadingOf(reading)), Escaped(reading.comment));
    if (reading.hasSpread()) {
        html += QLatin1String("<div class=\"piramide\">\n");
        for (int entry = 1; entry <= MagicEntry; ++entry)
            AppendFigure(html, reading, entry, pictureClasses);
        html += QLatin1String("\n</div>\n");
    }
    html += QLatin1String("<div class=\"uitkomst\"><h3>Uitkomst</h3>");
    if (reading.outcome.isEmpty())
        html += QLatin1String("<p class=\"leeg\">(nog niets genoteerd)</p>");
    else
        html += QStringLiteral("<p>%1</p>").arg(Escaped(reading.outcome));
    html += QLatin1String("</div>\n</section>\n");
}

}  // namespace

std::vector<ExportedReading> ReadingsToExport(const QStringList& fileLines,
                                              const std::vector<qsizetype>& linesToExport,
                                              const OutcomeLookup& outcomeOf)
{
    const saved::SaveDateMonths months(QLocale::system());
    std::vector<ExportedReading> readings;
    readings.reserve(linesToExport.size());
    for (const qsizetype index : linesToExport) {
        if (index < 0 || index >= fileLines.size())
            continue;
        ExportedReading reading;
        reading.line = fileLines[index];
        const ReadingEntry entry = ReadEntry(reading.line, months, EntryText::None);
        reading.date = entry.date;
        // The comment of SplitSpreadLine, without making its head and tail.
        const QStringView written = saved::WrittenText(reading.line);
        reading.comment = written.size() < reading.line.size()
                              ? written.mid(saved::LineHeadLength).toString()
                              : reading.line;
        if (entry.hasSpread()) {
            reading.deck = catalogue::DeckOfTexts(entry.deck);
            reading.cards = entry.cards;
        }
        if (outcomeOf)
            reading.outcome = outcomeOf(index);
        readings.push_back(std::move(reading));
    }
    return readings;
}

QString CardNameOf(const ExportedReading& reading, int entry)
{
    if (entry < 1 || entry > MagicEntry || !reading.hasSpread())
        return {};
    return catalogue::CardNameIn(reading.deck, reading.cards[size_t(entry)]);
}

QString DeckNameOf(const ExportedReading& reading)
{
    return reading.hasSpread() ? catalogue::DeckName(reading.deck) : QString();
}

QStringList CsvHeader()
{
    QStringList header{QStringLiteral("Datum"), QStringLiteral("Opmerking"),
                       QStringLiteral("Deck")};
    for (int k = 1; k <= 10; ++k)
        header << QStringLiteral("Kaart %1").arg(k);
    header << QStringLiteral("Magic Card") << QStringLiteral("Uitkomst");
    return header;
}

std::optional<QByteArray> JournalCsv(const std::vector<ExportedReading>& readings,
                                     const ExportProgress& progress)
{
    const CsvCardFields& fields = CardFields();
    // A row of the list's usual comment and names takes some 150 bytes.
    CsvBytes bytes(qsizetype(readings.size()) * 160 + 256);
    bytes.Append("\xEF\xBB\xBF", 3);
    AppendCsvRow(bytes, CsvHeader());
    qsizetype done = 0;
    for (const ExportedReading& reading : readings) {
        AppendCsvDate(bytes, reading.date);
        bytes.Append(',');
        AppendCsvText(bytes, reading.comment);
        bytes.Append(',');
        if (reading.hasSpread())
            bytes.Append(fields.decks[size_t(reading.deck)]);
        for (int entry = 1; entry <= MagicEntry; ++entry) {
            bytes.Append(',');
            if (reading.hasSpread())
                bytes.Append(
                    fields.cards[size_t(reading.deck)][size_t(reading.cards[size_t(entry)])]);
        }
        bytes.Append(',');
        AppendCsvText(bytes, reading.outcome);
        bytes.Append("\r\n", 2);
        ++done;
        if (progress && !progress(done))
            return std::nullopt;
    }
    return bytes.Take();
}

QByteArray SmallCardJpeg(int pictureNumber)
{
    const QImage picture =
        catalogue::LoadSmallPicture(pictureNumber, SmallPictureRatio, SmallPictureEighths);
    if (picture.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(SmallPictureQuality);
    if (!writer.write(picture))
        return {};
    return bytes;
}

std::optional<QByteArray> JournalHtml(const std::vector<ExportedReading>& readings,
                                      const QDate& madeOn, const ExportProgress& progress,
                                      const PictureJpeg& pictureJpeg)
{
    // Each picture once, in the style sheet; the readings name it by class.
    std::map<int, QString> pictureStyles;
    QHash<int, QString> pictureClasses;
    for (const ExportedReading& reading : readings)
        for (int entry = 1; entry <= MagicEntry && reading.hasSpread(); ++entry) {
            const int number = PictureNumberOf(reading, entry);
            if (number == 0 || pictureClasses.contains(number))
                continue;
            const QByteArray jpeg = pictureJpeg(number);
            pictureClasses.insert(number, QStringLiteral("p%1").arg(number));
            if (!jpeg.isEmpty())
                pictureStyles[number] =
                    QStringLiteral(".p%1{background-image:url(data:image/jpeg;base64,%2)}\n")
                        .arg(number)
                        .arg(QString::fromLatin1(jpeg.toBase64()));
        }

    QString html = QString::fromUtf8(PageStart);
    for (const auto& style : pictureStyles)
        html += style.second;
    const QString count = readings.size() == 1
                              ? QStringLiteral("1 legging")
                              : QStringLiteral("%1 leggingen").arg(readings.size());
    html += QStringLiteral(
                "</style>\n</head>\n<body>\n<h1>Mijn leggingen</h1>\n"
                "<p class=\"over\">%1 uit MorvelinLijst.txt, bewaard op %2.</p>\n")
                .arg(count, Escaped(texts::DateText(madeOn)));
    qsizetype done = 0;
    for (const ExportedReading& reading : readings) {
        AppendReading(html, reading, pictureClasses);
        if (progress && !progress(++done))
            return std::nullopt;
    }
    html += QLatin1String("</body>\n</html>\n");
    return html.toUtf8();
}

}  // namespace journal
