#pragma once
// The constant Dutch texts of every card, indexed by card number 1..52.
// The raw tables are UTF-8 string literals; the functions return QString.

#include <QString>
#include <QStringList>

namespace catalogue {

// Raw tables. Index 0 of the one-text tables is unused ("") except in
// LenormandHints, where entry 0 is "---" (no card). The pools hold the eight
// words of card 1, then those of card 2, ...: word k of card c is entry
// (c - 1) * 8 + (k - 1).
extern const char* const PlayingCardKeywords[53];
extern const char* const LenormandKeywords[53];
extern const char* const TarotKeywords[53];
extern const char* const PlayingCardKeywordPool[52 * 8];
extern const char* const TarotKeywordPool[52 * 8];
extern const char* const LenormandHints[53];

// The suit (0..3) as a word: "Ruiten", "Klaver", "Harten", "Schoppen", in
// the Tarot deck "Munten", "Staven", "Bekers", "Zwaard". In the playing
// cards' names "Schoppen" is cut to "Schopp".
QString SuitWord(int deck, int suit);
QString SuitWordInNames(int deck, int suit);

QString PlayingCardName(int card);  // "Ruiten Aas" .. "Schopp Heer"
QString TarotCardName(int card);    // "Munten Aas" .. "Zwaard Heer"
QString PlayingCardKeyword(int card);
QString LenormandKeyword(int card);
QString TarotKeyword(int card);
QString PlayingCardPoolWord(int card, int word);  // word 1..8
QString TarotPoolWord(int card, int word);        // word 1..8
QString LenormandHint(int card);                  // card 0..52

// Card texts by the deck's text family (CardNumber.h): the Tarot tables,
// the GrandLenormand keyword, or the playing-card row (also for any index
// that names no deck).
QString CardNameIn(int deck, int card);
QString CardKeywordIn(int deck, int card);
QString PoolWordIn(int deck, int card, int word);

// The chooser items "01) Ruiten Aas" .. "52) Schopp Heer" of each deck.
struct DeckCardLists {
    QStringList playingCardItems;
    QStringList tarotCardItems;
    QStringList sybillaCardItems;
};
DeckCardLists BuildDeckCardLists();
const QStringList& CardItemsOf(const DeckCardLists& lists, int deck);

}  // namespace catalogue
