#include "catalogue/CardNumber.h"

namespace catalogue {
namespace {

const DeckAttributes Decks[DeckCount] = {
    {"Speelkaarten", TextFamily::PlayingCards, 0, 92, qRgb(0xFF, 0xFF, 0xFF), true},
    {"Rider Waite Tarot", TextFamily::Tarot, 52, 81, qRgb(0xEF, 0xE2, 0xBF), false},
    {"Sybilla", TextFamily::PlayingCards, 104, 89, qRgb(0xF5, 0xEA, 0xCC), true},
    {"GrandLenormand", TextFamily::Lenormand, 156, 96, qRgb(0xF3, 0xEB, 0xD6), true},
};

}  // namespace

// Works from the rank, so the four suits score alike: card 23 has rank 22 % 13 + 1 = 10 and counts
// 10, while card 24 has rank 11 and counts 0.
int PipValue(int card)
{
    const int rank = Rank(card);
    return rank <= 10 ? rank : 0;
}

const DeckAttributes& DeckAttributesOf(int deck)
{
    return Decks[DeckOfTexts(deck)];
}

QSize CardBox(int deck)
{
    return QSize(DeckAttributesOf(deck).pictureWidth, PictureHeight);
}

TextFamily TextFamilyOf(int deck)
{
    return DeckAttributesOf(deck).texts;
}

// Shares the fallback of DeckAttributesOf: index 7 gives "Speelkaarten", not an empty name.
QString DeckName(int deck)
{
    return QString::fromUtf8(DeckAttributesOf(deck).name);
}

}  // namespace catalogue
