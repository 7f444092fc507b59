#include "catalogue/CardNumber.h"

namespace catalogue {
namespace {

const DeckAttributes Decks[DeckCount] = {
    {"Speelkaarten", 0, 92, true},
    {"Rider Waite Tarot", 52, 81, false},
    {"Sybilla", 104, 89, true},
    {"GrandLenormand", 156, 96, true},
};

}  // namespace

int PipValue(int card)
{
    const int rank = Rank(card);
    return rank <= 10 ? rank : 0;
}

const DeckAttributes& DeckAttributesOf(int deck)
{
    return Decks[DeckOfTexts(deck)];
}

QString DeckName(int deck)
{
    return QString::fromUtf8(DeckAttributesOf(deck).name);
}

}  // namespace catalogue
