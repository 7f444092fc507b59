#pragma once
// How a card of the spread on show came to lie where it lies, in the words
// the card book shows: the sum that made it and the folding into 1..52.
// The counting itself is SpreadState's; this only tells it.

#include "spread/SpreadState.h"

#include <QString>

namespace spread {

// Where position k (1..10, MagicSlot for the Magic Card) lies:
// "Plaats in de legging: Kaart 7", "Plaats in de legging: Magic Card".
QString PlaceLine(int position);

// How the card at position k was counted, for example
// "Kaart 10 = Kaart 8 + Kaart 9: 27 + 29 = 56 → 4" (a sum of 52 or less has
// no arrow), "Kaart 1 t/m 3: gekozen" or "... getrokken" for the three
// first cards, and for the Magic Card the pip values of the ten cards,
// their sum and the card it gives. Empty for a position outside 1..11 or
// while the spread is not counted yet.
QString CountingLine(const SpreadState& state, int position, bool drawnAtRandom);

}  // namespace spread
