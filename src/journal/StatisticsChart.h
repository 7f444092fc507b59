#pragma once
// The picture of the card statistics: a bar for each of the 52 cards in
// card order, the suits grouped and coloured, a line for what chance alone
// would give, and the five cards that came back most often with their
// pictures, names and keywords. Painted as the spread's picture is, in
// logical pixels on any painter, so that the window, the clipboard and the
// PNG file show the same.

#include "journal/CardStatistics.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace journal {

struct StatisticsChartContent {
    CardStatistics statistics;
    CardMeasure measure = CardMeasure::InTheTen;
    int deck = 0;  // names, suits and pictures; AllDecks shows Speelkaarten's
    QString heading;
};

constexpr int TopCardCount = 5;

struct StatisticsChartLayout {
    QSize size;
    QRectF heading;
    QRectF plot;                                  // the bars' area: a count of 0 at its bottom
    std::array<QRectF, 53> bars{};                // 1..52: the full height a bar may take
    std::array<QRectF, TopCardCount> topCards{};  // picture and texts of each
};
StatisticsChartLayout LayoutStatisticsChart();

// The largest count on the scale: the highest bar or chance's line, rounded
// up to a whole step of the scale.
int ScaleTop(const StatisticsChartContent& content);

// The word under a suit's bars (suit index 0..3) for a deck choice.
QString SuitLabel(int deck, int suit);

// The colour of a suit's bars (suit index 0..3).
QColor SuitColour(int suit);

// "In de tien", "Gekozen (kaart 1 t/m 3)", "Magic Card".
QString MeasureName(CardMeasure measure);

void PaintStatisticsChart(QPainter& painter, const StatisticsChartContent& content);

// The chart as an image with `scale` device pixels to a logical pixel.
QImage RenderStatisticsChart(const StatisticsChartContent& content, qreal scale);

}  // namespace journal
