#include "texts/ReadingTexts.h"

#include "catalogue/CardNumber.h"
#include "texts/LabelTexts.h"

namespace texts {
namespace {

// Lines end in a carriage return alone, without a line feed.
const QChar CR(u'\r');

// Points into the ReadingInputs without copying, so a TextSet may not outlive them.
struct TextSet {
    const std::array<QString, spread::PositionCount + 1>* x;
    const QString* magic;
};

QString TopRow(const TextSet& t)
{
    const auto& x = *t.x;
    return QLatin1Char(' ') + x[1] + " + " + x[2] + " + " + x[3] + " = " + x[4];
}

QString TenCardBlock(const TextSet& t)
{
    const auto& x = *t.x;
    return TopRow(t) + CR +                                               //
           QLatin1Char(' ') + x[5] + " - " + x[6] + " - " + x[7] + CR +   //
           QLatin1Char(' ') + x[8] + " - " + x[9] + " - " + x[10] + CR +  //
           " MagicCard: " + *t.magic + CR + CR;
}

// Both ends are included, and every hint ends its own line: from 1 to 4 gives four lines, " 1) "
// up to " 4) ".
QString NumberedHints(const ReadingInputs& in, int from, int to)
{
    QString text;
    for (int k = from; k <= to; ++k)
        text += QStringLiteral(" %1) ").arg(k) + in.hints[k] + CR;
    return text;
}

QString TenHintList(const ReadingInputs& in)
{
    const QString separator = QStringLiteral("-------") + CR;
    // The groups follow the rows of the count: 1..4, 5..7, 8 and 9, and 10 by itself.
    return NumberedHints(in, 1, 4) + separator + NumberedHints(in, 5, 7) + separator +
           NumberedHints(in, 8, 9) + separator + NumberedHints(in, 10, 10) + separator +
           " MagicCard: " + in.magicHint + CR + "=======" + CR;
}

}  // namespace

ReadingTexts BuildReadingTexts(const ReadingInputs& in, int labelMode, const QDate& date)
{
    const QString dateText =
        QStringLiteral("%1-%2-%3").arg(date.day()).arg(date.month()).arg(date.year());
    const TextSet labels{&in.labels, &in.magicLabel};
    const TextSet hints{&in.hints, &in.magicHint};
    // With the card names on the labels the labels come first; otherwise the
    // hints hold the names. Either way the names lead.
    const bool labelsFirst = labelMode == LabelsCardNames;
    const TextSet& first = labelsFirst ? labels : hints;
    const TextSet& second = labelsFirst ? hints : labels;

    const QString tenBody = TenCardBlock(first) + TenCardBlock(second);
    const QString fourBody = TopRow(first) + " / mc: " + *first.magic + CR + TopRow(second) +
                             " / mc: " + *second.magic + CR;
    const QString tenHeader = "Mijn kaartjes van " + dateText + ": " + CR;
    const QString fourHeader = "Kaartjes voor " + dateText + ": " + CR;

    ReadingTexts texts;
    for (int deck = 0; deck < catalogue::DeckCount; ++deck) {
        const bool hintList = deck == catalogue::GrandLenormand;
        texts.TenCardTexts[deck] = tenHeader + (hintList ? TenHintList(in) : tenBody);
        texts.FourCardTexts[deck] =
            fourHeader + (hintList ? NumberedHints(in, 1, 4) + CR : fourBody);
    }
    return texts;
}

}  // namespace texts
