#pragma once
// Which Orakel 1915 picture belongs to which card and table. Each of the four
// old tables holds its 52 entries in card-number order, right after the card
// pictures of the decks: table t's entry of card c is picture
// 209 + 52 t + c - 1. The Orakel window, the card book and the picture
// painter all count the pages this way.

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"

namespace catalogue {

constexpr int OracleTableCount = 4;

// The picture of card 1..52's entry in table 0..3.
constexpr int OraclePictureOf(int table, int card)
{
    return FirstOraclePicture - 1 + CardCount * table + card;
}

constexpr bool IsOraclePicture(int number)
{
    return number >= FirstOraclePicture && number <= LastPicture;
}
// The table 0..3 and the card 1..52 of an Orakel picture (209..416).
constexpr int OracleTableOfPicture(int number)
{
    return (number - FirstOraclePicture) / CardCount;
}
constexpr int OracleCardOfPicture(int number)
{
    return (number - FirstOraclePicture) % CardCount + 1;
}

// A three-card draw is read in the table of card 1's suit, cards 2 and 3
// too, whatever their own suits.
constexpr int OracleTableOfDraw(int firstCard)
{
    return SuitIndex(firstCard);
}
// Card 4 is always read in the first table.
constexpr int OracleTableOfCard4 = 0;

// The random entry is drawn among the pages of the first three tables:
// draw 0..OracleRandomEntryCount - 1 is the page shown.
constexpr int OracleRandomEntryCount = 3 * CardCount;
constexpr int OracleRandomPicture(int draw)
{
    return FirstOraclePicture + draw;
}

}  // namespace catalogue
