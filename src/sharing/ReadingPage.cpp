#include "sharing/ReadingPage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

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

qreal LineHeight(const QFontMetricsF& metrics, const QString& line, qreal width)
{
    if (line.trimmed().isEmpty())
        return metrics.lineSpacing();
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, line).height();
}

// Fills the columns in reading order; false when the lines do not all fit.
bool FillColumns(ReadingPageLayout& layout, const QStringList& lines, QPaintDevice& device)
{
    const QFontMetricsF metrics(TextFont(layout.textPoints), &device);
    layout.columnLines.assign(layout.columns.size(), QStringList());
    size_t column = 0;
    qreal used = 0;
    for (const QString& line : lines) {
        const qreal width = layout.columns[column].width();
        qreal height = LineHeight(metrics, line, width);
        while (used + height > layout.columns[column].height()) {
            if (++column == layout.columns.size())
                return false;
            used = 0;
            height = LineHeight(metrics, line, layout.columns[column].width());
        }
        // A column does not start with an empty line.
        if (used == 0 && line.trimmed().isEmpty() && !layout.columnLines[column].isEmpty())
            continue;
        layout.columnLines[column] << line;
        used += height;
    }
    return true;
}

bool TryLayout(ReadingPageLayout& layout, QPaintDevice& device, const QSizeF& pictureSize,
               const QStringList& lines, qreal points, int columns, qreal pictureShare)
{
    const qreal mm = device.logicalDpiY() / 25.4;
    const QSizeF page(device.width(), device.height());
    QSizeF picture = pictureSize;
    picture.scale(page.width(), page.height() * pictureShare, Qt::KeepAspectRatio);
    layout.picture =
        QRectF((page.width() - picture.width()) / 2, 0, picture.width(), picture.height());
    layout.textPoints = points;
    const qreal textTop = picture.height() + PictureGapMm * mm;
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
    if (deck < 0 || deck >= 4)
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
    const QSizeF pictureSize = LayoutSpreadPicture(content.tenCards).size;
    const ReadingPageLayout layout = LayoutReadingPage(device, pictureSize, readingText);

    painter.save();
    painter.translate(layout.picture.topLeft());
    painter.scale(layout.picture.width() / pictureSize.width(),
                  layout.picture.height() / pictureSize.height());
    PaintSpreadPicture(painter, content);
    painter.restore();

    painter.setPen(Qt::black);
    painter.setFont(TextFont(layout.textPoints));
    const QFontMetricsF metrics(painter.font(), &device);
    for (size_t c = 0; c < layout.columns.size(); ++c) {
        const QRectF& column = layout.columns[c];
        qreal top = column.top();
        for (const QString& line : layout.columnLines[c]) {
            const qreal height = LineHeight(metrics, line, column.width());
            painter.drawText(QRectF(column.left(), top, column.width(), height),
                             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, line);
            top += height;
        }
    }
    return painter.end();
}

}  // namespace sharing
