#include "sharing/ReadingPage.h"

#include "catalogue/CardNumber.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

namespace sharing {
namespace {

constexpr qreal MarginMm = 15;
constexpr qreal PictureGapMm = 6;  // between the picture and the text
constexpr qreal ColumnGapMm = 6;

// Tried in this order, the first that fits wins: the largest type first,
// one column before two, and the picture shrinks before the type does.
constexpr qreal LargestPoints = 11;
constexpr qreal SmallestReadablePoints = 7;
constexpr qreal SmallestPoints = 5;
constexpr qreal PictureShares[] = {0.6, 0.55, 0.5, 0.45, 0.4};
constexpr qreal SmallestPictureShares[] = {0.35, 0.3, 0.25, 0.2};

QFont TextFont(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

QStringList LinesOf(const QString& readingText)
{
    QString text = readingText;
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text.split(QLatin1Char('\r'));
}

// A card's entry is a numbered line (" 3) ...", " MagicCard: ...") with the
// further lines of its text (the GrandLenormand texts run over several
// lines). It stays in one column, and all but its first row are indented
// under its text, so that each entry reads as a block.
bool StartsEntry(const QString& line)
{
    static const QRegularExpression numbered(QStringLiteral("^\\s*(\\d+\\)|MagicCard:)\\s"));
    return numbered.match(line).hasMatch();
}

bool EndsEntries(const QString& line)
{
    // An empty line or a rule of dashes or equals signs between groups.
    static const QRegularExpression rule(QStringLiteral("^\\s*(-+|=+)?\\s*$"));
    return rule.match(line).hasMatch();
}

// Each line's place in its entry: true for a further line of an entry.
QList<bool> FurtherLines(const QStringList& lines)
{
    QList<bool> further;
    bool inEntry = false;
    for (const QString& line : lines) {
        if (StartsEntry(line)) {
            further << false;
            inEntry = true;
        } else {
            inEntry = inEntry && !EndsEntries(line);
            further << inEntry;
        }
    }
    return further;
}

// How far the rows after an entry's first start: past its number.
qreal EntryIndent(const QFontMetricsF& metrics)
{
    return metrics.horizontalAdvance(QStringLiteral(" 10) "));
}

// Lays a line out in rows of the column's width: a further line of an entry
// indented whole, any other line indented from its second row on. Returns
// the height the rows take.
qreal LayOutRows(QTextLayout& rows, const QFontMetricsF& metrics, qreal width, bool further)
{
    const qreal indent = EntryIndent(metrics);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    rows.setTextOption(option);
    rows.beginLayout();
    qreal y = 0;
    for (bool first = true;; first = false) {
        QTextLine row = rows.createLine();
        if (!row.isValid())
            break;
        const qreal left = first && !further ? 0 : indent;
        row.setLineWidth(width - left);
        row.setPosition(QPointF(left, y));
        y += metrics.lineSpacing();
    }
    rows.endLayout();
    return y;
}

qreal LineHeight(const QFont& font, QPaintDevice& device, const QString& line, qreal width,
                 bool further)
{
    const QFontMetricsF metrics(font, &device);
    if (line.trimmed().isEmpty())
        return metrics.lineSpacing();
    QTextLayout rows(line, font, &device);
    return LayOutRows(rows, metrics, width, further);
}

// Fills the columns in reading order, an entry whole in one column where it
// fits one; false when the lines do not all fit.
bool FillColumns(ReadingPageLayout& layout, const QStringList& lines, QPaintDevice& device)
{
    const QFont font = TextFont(layout.textPoints);
    const QList<bool> further = FurtherLines(lines);
    layout.columnLines.assign(layout.columns.size(), QStringList());
    layout.columnFurtherLines.assign(layout.columns.size(), QList<bool>());
    const qreal width = layout.columns.front().width();  // the columns are alike
    const qreal columnHeight = layout.columns.front().height();
    std::vector<qreal> heights;
    for (qsizetype i = 0; i < lines.size(); ++i)
        heights.push_back(LineHeight(font, device, lines[i], width, further[i]));

    size_t column = 0;
    qreal used = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // At an entry's first line: the whole entry goes to the next column
        // when this one has no room left for it, unless no column holds it.
        qreal needed = heights[size_t(i)];
        if (!further[i])
            for (qsizetype j = i + 1; j < lines.size() && further[j]; ++j)
                needed += heights[size_t(j)];
        if (needed > columnHeight)
            needed = heights[size_t(i)];
        while (used + needed > columnHeight) {
            if (++column == layout.columns.size())
                return false;
            used = 0;
        }
        // A column does not start with an empty line.
        if (used == 0 && lines[i].trimmed().isEmpty() && !layout.columnLines[column].isEmpty())
            continue;
        layout.columnLines[column] << lines[i];
        layout.columnFurtherLines[column] << further[i];
        used += heights[size_t(i)];
    }
    return true;
}

bool TryLayout(ReadingPageLayout& layout, QPaintDevice& device, const QSizeF& pictureSize,
               const QStringList& lines, qreal points, int columns, qreal pictureShare)
{
    const qreal mm = device.logicalDpiY() / 25.4;
    const QSizeF page(device.width(), device.height());
    QSizeF picture = pictureSize;
    // A page without a picture (a reading without a spread) is all text.
    if (!picture.isEmpty())
        picture.scale(page.width(), page.height() * pictureShare, Qt::KeepAspectRatio);
    layout.picture =
        QRectF((page.width() - picture.width()) / 2, 0, picture.width(), picture.height());
    layout.textPoints = points;
    const qreal textTop = picture.isEmpty() ? 0 : picture.height() + PictureGapMm * mm;
    const qreal textHeight = page.height() - textTop;
    const qreal gap = ColumnGapMm * mm;
    const qreal columnWidth = (page.width() - (columns - 1) * gap) / columns;
    layout.columns.clear();
    for (int c = 0; c < columns; ++c)
        layout.columns.emplace_back(c * (columnWidth + gap), textTop, columnWidth, textHeight);
    return textHeight > 0 && FillColumns(layout, lines, device);
}

}  // namespace

QString ReadingTextOfView(const texts::ReadingTexts& texts, int deck, bool tenCards)
{
    if (!catalogue::IsDeck(deck))
        return {};
    return tenCards ? texts.TenCardTexts[deck] : texts.FourCardTexts[deck];
}

void SetUpReadingPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
}

ReadingPageLayout LayoutReadingPage(QPaintDevice& device, const QSizeF& pictureSize,
                                    const QString& readingText)
{
    const QStringList lines = LinesOf(readingText);
    ReadingPageLayout layout;
    for (qreal points = LargestPoints; points >= SmallestReadablePoints; points -= 0.5)
        for (int columns = 1; columns <= 2; ++columns)
            for (qreal share : PictureShares)
                if (TryLayout(layout, device, pictureSize, lines, points, columns, share)) {
                    layout.fits = true;
                    return layout;
                }
    for (qreal share : SmallestPictureShares)
        for (qreal points = SmallestReadablePoints; points >= SmallestPoints; points -= 0.5)
            if (TryLayout(layout, device, pictureSize, lines, points, 2, share)) {
                layout.fits = true;
                return layout;
            }
    return layout;  // the smallest setting; what does not fit is left off
}

bool PrintReadingPage(QPaintDevice& device, const SpreadPictureContent& content,
                      const QString& readingText)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PaintReadingPage(painter, device, &content, readingText, &CardPictureFor);
    return painter.end();
}

void PaintReadingPage(QPainter& painter, QPaintDevice& device, const SpreadPictureContent* content,
                      const QString& readingText, const CardPictures& pictures)
{
    const QSizeF pictureSize =
        content ? QSizeF(LayoutSpreadPicture(content->tenCards).size) : QSizeF(0, 0);
    const ReadingPageLayout layout = LayoutReadingPage(device, pictureSize, readingText);

    if (content) {
        painter.save();
        painter.translate(layout.picture.topLeft());
        painter.scale(layout.picture.width() / pictureSize.width(),
                      layout.picture.height() / pictureSize.height());
        PaintSpreadPicture(painter, *content, pictures);
        painter.restore();
    }

    painter.setPen(Qt::black);
    const QFont font = TextFont(layout.textPoints);
    const QFontMetricsF metrics(font, &device);
    for (size_t c = 0; c < layout.columns.size(); ++c) {
        const QRectF& column = layout.columns[c];
        qreal top = column.top();
        for (qsizetype i = 0; i < layout.columnLines[c].size(); ++i) {
            const QString& line = layout.columnLines[c][i];
            if (line.trimmed().isEmpty()) {
                top += metrics.lineSpacing();
                continue;
            }
            QTextLayout rows(line, font, &device);
            const qreal height =
                LayOutRows(rows, metrics, column.width(), layout.columnFurtherLines[c][i]);
            rows.draw(&painter, QPointF(column.left(), top));
            top += height;
        }
    }
}

}  // namespace sharing
