/*
 * Retells in Dutch how a position got its card, from numbers the state already holds. Positions
 * 4..10 take their addends from PositionSums, the table the counting itself uses, and the Magic
 * Card takes the pip values of the ten cards. Both paths add up the unfolded sum and end in
 * Result, which sets it beside the card stored in the state.
 */
#include "spread/CountingExplanation.h"

#include "catalogue/CardNumber.h"

#include <QStringList>

namespace spread {

namespace {

const QString Arrow = QStringLiteral(" \u2192 ");

// "= 56 → 4", or "= 45" when the sum is already the card; a pip sum of 0
// folds to 52 as well.
QString Result(int sum, int card)
{
    // The folding is not repeated here, only shown: 52 with card 52 gives " = 52", 104 with card
    // 52 gives " = 104 → 52".
    QString text = QStringLiteral(" = %1").arg(sum);
    if (sum != card)
        text += Arrow + QString::number(card);
    return text;
}

const PositionSum* SumOf(int position)
{
    for (const PositionSum& p : PositionSums)
        if (p.position == position)
            return &p;
    return nullptr;
}

}  // namespace

QString PlaceLine(int position)
{
    if (position == MagicSlot)
        return QStringLiteral("Plaats in de legging: Magic Card");
    return QStringLiteral("Plaats in de legging: Kaart %1").arg(position);
}

QString CountingLine(const SpreadState& state, int position, bool drawnAtRandom)
{
    const auto& cards = state.Cards;
    if (position < 1 || position > MagicSlot || cards[1] == 0 || cards[2] == 0 || cards[3] == 0)
        return {};
    if (position <= 3)
        return drawnAtRandom ? QStringLiteral("Kaart 1 t/m 3: getrokken")
                             : QStringLiteral("Kaart 1 t/m 3: gekozen");
    if (position == MagicSlot) {
        QStringList pips;
        int sum = 0;
        for (int k = 1; k <= PositionCount; ++k) {
            const int pip = catalogue::PipValue(cards[k]);
            pips << QString::number(pip);
            sum += pip;
        }
        return QStringLiteral("Magic Card = punten van Kaart 1 t/m 10: ") +
               pips.join(QStringLiteral(" + ")) + Result(sum, state.MagicCard);
    }
    // Positions 1..3 and 11 have returned above and 4..10 each have a row in the table, so p is
    // not null here.
    const PositionSum* p = SumOf(position);
    QStringList parts{QString::number(p->first), QString::number(p->second)};
    if (p->third)
        parts << QString::number(p->third);
    QStringList values;
    int sum = 0;
    // With cards 20, 30 and 40, position 8 adds the folded cards of 5 and 6: "50 + 18 = 68 → 16".
    for (const QString& part : parts) {
        const int card = cards[part.toInt()];
        values << QString::number(card);
        sum += card;
    }
    return QStringLiteral("Kaart %1 = Kaart ").arg(position) +
           parts.join(QStringLiteral(" + Kaart ")) + QStringLiteral(": ") +
           values.join(QStringLiteral(" + ")) + Result(sum, cards[position]);
}

}  // namespace spread
