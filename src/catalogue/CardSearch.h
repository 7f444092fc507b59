#pragma once
// Finding cards by what a user types: a card's name or any of its keywords
// (the basic keyword and the eight random ones) under a deck, compared
// without regard to capitals or accents ("financien" finds "Financiën").

#include <QString>

namespace catalogue {

// The text folded for comparing: lower case, accents dropped, runs of
// blanks made one blank, blanks at the ends removed.
QString SearchKey(const QString& text);

// Whether card 1..52 of deck matches what was typed; an empty or blank
// query matches every card.
bool CardMatches(int deck, int card, const QString& query);

}  // namespace catalogue
