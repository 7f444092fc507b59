#include "journal/StatisticsChart.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "catalogue/CardTables.h"
#include "catalogue/DeckPictures.h"
#include "journal/FindQuery.h"
#include "palette/PictureFont.h"
#include "palette/ProgramColours.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace journal {
namespace {

constexpr int ChartWidth = 760;
constexpr qreal Margin = 12;
constexpr qreal HeadingHeight = 26;
constexpr qreal AxisWidth = 34;  // the scale's numbers left of the plot
constexpr qreal PlotHeight = 220;
// Bars start 13 apart (11 + 2), so a suit takes 169 and the next one begins 179 further on. The
// last bar then ends at 750, inside the chart's width of 760; widening any of these calls for a
// wider chart.
constexpr qreal BarWidth = 11;
constexpr qreal BarGap = 2;
constexpr qreal SuitGap = 10;
constexpr qreal RankLabelHeight = 14;
constexpr qreal SuitLabelHeight = 16;
constexpr qreal TopCardWidth = 140;
constexpr qreal TopPictureHeight = 110;
constexpr qreal TopTextLine = 15;

int TextDeck(int deck)
{
    return DeckShownFor(deck);
}

// Aas, 2 .. 10, then the court's first letters in the deck's own words.
QString RankLabel(int deck, int card)
{
    const int rank = catalogue::Rank(card);
    if (rank == 1)
        return QStringLiteral("A");
    if (rank <= 10)
        return QString::number(rank);
    // The rank word of the name: "Boer"/"Page", "Vrouw", "Heer".
    return catalogue::CardNameIn(TextDeck(deck), card).section(QLatin1Char(' '), -1).left(1);
}

qreal BarLeft(int card)
{
    const int suit = catalogue::SuitIndex(card);
    const int rank = catalogue::Rank(card);
    // Suit 3, rank 13 gives 12 + 34 + 3 * 179 + 12 * 13 = 739.
    return Margin + AxisWidth + suit * (13 * (BarWidth + BarGap) + SuitGap) +
           (rank - 1) * (BarWidth + BarGap);
}

// A step of 1, 2 or 5 times a power of ten giving at most five grid lines.
int ScaleStep(int top)
{
    // Tries 1, 2, 5, 10, 20 and so on until five steps reach `top`. For 23, steps 1 and 2 reach
    // only 5 and 10, while 5 reaches 25. The loop needs no end test because the steps keep
    // growing.
    for (int power = 1;; power *= 10)
        for (int factor : {1, 2, 5})
            if (top <= 5 * factor * power)
                return factor * power;
}

void DrawLine(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
              Qt::Alignment align = Qt::AlignHCenter)
{
    painter.setFont(font);
    // Text too wide for its rectangle is cut with an ellipsis rather than running into its
    // neighbour. The pen is left to the caller, who sets the colour beforehand.
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, align | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

}  // namespace

QString MeasureName(CardMeasure measure)
{
    switch (measure) {
        case CardMeasure::Chosen:
            return QStringLiteral("Gekozen (kaart 1 t/m 3)");
        case CardMeasure::InTheTen:
            return QStringLiteral("In de tien");
        case CardMeasure::Magic:
            return QStringLiteral("Magic Card");
    }
    return {};
}

QString SuitLabel(int deck, int suit)
{
    return catalogue::SuitWord(TextDeck(deck), suit);
}

QColor SuitColour(int suit)
{
    return palette::ChartSuitBars[size_t(suit)];
}

StatisticsChartLayout LayoutStatisticsChart()
{
    StatisticsChartLayout layout;
    layout.heading = QRectF(Margin, 6, ChartWidth - 2 * Margin, HeadingHeight);
    // Room above the plot for the key of chance's line.
    const qreal plotTop = layout.heading.bottom() + 22;
    const qreal plotRight = BarLeft(catalogue::CardCount) + BarWidth;
    // The plot reaches 4 beyond the first and last bar, from 42 to 754, so the grid lines stick
    // out on both sides.
    layout.plot = QRectF(Margin + AxisWidth - 4, plotTop, plotRight - (Margin + AxisWidth - 4) + 4,
                         PlotHeight);
    // These are the full columns; painting takes only left, width and centre from them and works
    // out the height from the count.
    for (int card = 1; card <= catalogue::CardCount; ++card)
        layout.bars[size_t(card)] = QRectF(BarLeft(card), plotTop, BarWidth, PlotHeight);
    const qreal topCardsTop = layout.plot.bottom() + RankLabelHeight + SuitLabelHeight + 16;
    const qreal topCardsLeft = (ChartWidth - TopCardCount * TopCardWidth) / 2;
    for (int i = 0; i < TopCardCount; ++i)
        layout.topCards[size_t(i)] = QRectF(topCardsLeft + i * TopCardWidth, topCardsTop,
                                            TopCardWidth, TopPictureHeight + 3 * TopTextLine + 4);
    // The top cards share one height, so the first one decides the bottom. The plot runs from 54
    // to 274 and the cards from 320 to 479, making the chart 491 high.
    layout.size = QSize(ChartWidth, qCeil(layout.topCards[0].bottom() + Margin));
    return layout;
}

int ScaleTop(const StatisticsChartContent& content)
{
    // Starting at 1 keeps the scale above zero without readings, since painting divides by it.
    double top = 1;
    const std::array<double, 53>& share = ChanceShare(content.measure);
    // Chance's line counts along with the bars, as it can rise above all of them.
    for (int card = 1; card <= catalogue::CardCount; ++card)
        top = std::max({top, double(content.statistics.cards[size_t(card)].of(content.measure)),
                        share[size_t(card)] * content.statistics.readings});
    const int step = ScaleStep(int(std::ceil(top)));
    // Rounded up to a whole step: a highest value of 23 has step 5 and gives 25.
    return int(std::ceil(top / step)) * step;
}

void PaintStatisticsChart(QPainter& painter, const StatisticsChartContent& content)
{
    const StatisticsChartLayout layout = LayoutStatisticsChart();
    const CardStatistics& statistics = content.statistics;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(layout.size)), palette::ChartPaper);

    painter.setPen(palette::AccentPurple);
    DrawLine(painter, layout.heading, content.heading, palette::PictureFont(15, true));

    // The scale: grid lines with their counts.
    const int top = ScaleTop(content);
    const int step = ScaleStep(top);
    const QRectF& plot = layout.plot;
    const auto yOf = [&](double count) { return plot.bottom() - count / top * plot.height(); };
    for (int count = 0; count <= top; count += step) {
        const qreal y = yOf(count);
        painter.setPen(QPen(count == 0 ? palette::PictureText : palette::ChartGrid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(palette::PictureText);
        DrawLine(painter, QRectF(Margin - 4, y - 8, AxisWidth - 8, 16), QString::number(count),
                 palette::PictureFont(10), Qt::AlignRight);
    }

    // The bars, and under them their ranks and suits.
    painter.setPen(Qt::NoPen);
    for (int card = 1; card <= catalogue::CardCount; ++card) {
        const QRectF& full = layout.bars[size_t(card)];
        const int count = statistics.cards[size_t(card)].of(content.measure);
        painter.setBrush(SuitColour(catalogue::SuitIndex(card)));
        painter.drawRect(QRectF(full.left(), yOf(count), full.width(), plot.bottom() - yOf(count)));
    }
    painter.setPen(palette::PictureText);
    for (int card = 1; card <= catalogue::CardCount; ++card) {
        const QRectF& full = layout.bars[size_t(card)];
        DrawLine(painter,
                 QRectF(full.left() - 3, plot.bottom() + 1, full.width() + 6, RankLabelHeight),
                 RankLabel(content.deck, card), palette::PictureFont(9));
    }
    for (int suit = 0; suit < 4; ++suit) {
        const qreal left = layout.bars[size_t(suit * 13 + 1)].left();
        const qreal right = layout.bars[size_t(suit * 13 + 13)].right();
        painter.setPen(SuitColour(suit));
        DrawLine(painter,
                 QRectF(left, plot.bottom() + RankLabelHeight + 1, right - left, SuitLabelHeight),
                 SuitLabel(content.deck, suit), palette::PictureFont(11, true));
    }

    // Chance's line, across the middle of every bar.
    const std::array<double, 53>& share = ChanceShare(content.measure);
    QPainterPath chance;
    for (int card = 1; card <= catalogue::CardCount; ++card) {
        const QPointF point(layout.bars[size_t(card)].center().x(),
                            yOf(share[size_t(card)] * statistics.readings));
        if (card == 1)
            chance.moveTo(point);
        else
            chance.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::AccentPurple, 1.5, Qt::DashLine));
    painter.drawPath(chance);
    // Its key, top right of the plot.
    const QRectF key(plot.right() - 180, plot.top() - 19, 180, 14);
    painter.drawLine(QPointF(key.left(), key.center().y()),
                     QPointF(key.left() + 24, key.center().y()));
    painter.setPen(palette::AccentPurple);
    DrawLine(painter, key.adjusted(28, 0, 0, 0), QStringLiteral("verwacht bij puur toeval"),
             palette::PictureFont(10), Qt::AlignLeft);

    // The five cards that came back most often.
    const int textDeck = TextDeck(content.deck);
    const std::vector<int> most = MostFrequent(statistics, content.measure, TopCardCount);
    for (int i = 0; i < TopCardCount && statistics.readings > 0; ++i) {
        const int card = most[size_t(i)];
        const QRectF& place = layout.topCards[size_t(i)];
        const QImage picture = catalogue::CardPicture(textDeck, card, 2.0);
        if (!picture.isNull()) {
            QSizeF size = picture.deviceIndependentSize();
            size.scale(QSizeF(place.width() - 8, TopPictureHeight), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(place.center().x() - size.width() / 2, place.top(),
                                     size.width(), size.height()),
                              picture);
        }
        qreal y = place.top() + TopPictureHeight + 2;
        painter.setPen(palette::PictureText);
        DrawLine(painter, QRectF(place.left(), y, place.width(), TopTextLine),
                 catalogue::CardNameIn(textDeck, card), palette::PictureFont(12, true));
        y += TopTextLine;
        DrawLine(painter, QRectF(place.left(), y, place.width(), TopTextLine),
                 catalogue::CardKeywordIn(textDeck, card), palette::PictureFont(11));
        y += TopTextLine;
        painter.setPen(palette::AccentPurple);
        DrawLine(painter, QRectF(place.left(), y, place.width(), TopTextLine),
                 QStringLiteral("%1 van %2 %3")
                     .arg(statistics.cards[size_t(card)].of(content.measure))
                     .arg(statistics.readings)
                     .arg(statistics.readings == 1 ? QStringLiteral("legging")
                                                   : QStringLiteral("leggingen")),
                 palette::PictureFont(11));
    }
    painter.restore();
}

QImage RenderStatisticsChart(const StatisticsChartContent& content, qreal scale)
{
    const QSize logical = LayoutStatisticsChart().size;
    QImage image(logical * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(palette::ChartPaper);
    QPainter painter(&image);
    PaintStatisticsChart(painter, content);
    painter.end();
    return image;
}

}  // namespace journal
