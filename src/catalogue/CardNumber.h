#pragma once
// Card numbers 1..52, suit-major (Ruiten, Klaver, Harten, Schoppen; in the
// Tarot Munten, Staven, Bekers, Zwaard), and the four decks that show them.

#include <QRgb>
#include <QSize>
#include <QString>

namespace catalogue {

constexpr int CardCount = 52;
constexpr int RanksPerSuit = 13;
constexpr int PoolWordCount = 8;

// 0..3 for a card number 1..52.
constexpr int SuitIndex(int card)
{
    return (card - 1) / RanksPerSuit;
}
// 1 (Aas) .. 13 (Heer) for a card number 1..52.
constexpr int Rank(int card)
{
    return (card - 1) % RanksPerSuit + 1;
}

// The pip value of each card: Aas..Tien count 1..10, the court cards 0.
int PipValue(int card);

enum DeckKind { Speelkaarten = 0, RiderWaiteTarot = 1, Sybilla = 2, GrandLenormand = 3 };
constexpr int DeckCount = 4;

// Which tables name a deck's cards and give their keywords and hints.
enum class TextFamily {
    PlayingCards,  // names, keywords and pool of the playing cards
    Tarot,         // the Tarot's own names, keywords and pool
    Lenormand,     // playing-card names, own keywords and long hints
};

// Everything that tells one deck from another: what it is called, which
// texts it takes, the box its cards are painted in and on what, and where
// its painted pictures lie. Whether a deck shows the painted pictures or
// the user's own is decided at run time (catalogue/DeckPictures.h).
struct DeckAttributes {
    const char* name;  // the deck chooser's item
    TextFamily texts;
    int pictureOffset;   // painted picture number = card number + offset
    int pictureWidth;    // the card box: this wide, all 147 high
    QRgb background;     // the card's own ground, around a picture that fits
    bool oracleEnabled;  // state of the "&ORAKEL 1915" button
};
constexpr int PictureHeight = 147;

// Whether a deck index (the chooser's, or a saved line's digit) names one
// of the four decks.
constexpr bool IsDeck(int deck)
{
    return deck >= 0 && deck < DeckCount;
}
// Any index outside 0..3 is treated as deck 0, like every text decision:
// the deck whose texts and pictures a deck index stands for.
constexpr int DeckOfTexts(int deck)
{
    return IsDeck(deck) ? deck : Speelkaarten;
}
const DeckAttributes& DeckAttributesOf(int deck);
QString DeckName(int deck);
// The box a card of the deck is painted in, at 1x; the double-size
// pictures fill twice as much.
QSize CardBox(int deck);
TextFamily TextFamilyOf(int deck);

}  // namespace catalogue
