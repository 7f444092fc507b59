#include "catalogue/CardTables.h"

#include "catalogue/CardNumber.h"

namespace catalogue {
namespace {

const char* const RankWords[RanksPerSuit] = {"Aas",  "Twee",  "Drie", "Vier",  "Vijf",
                                             "Zes",  "Zeven", "Acht", "Negen", "Tien",
                                             "Boer", "Vrouw", "Heer"};
const char* const PlayingSuitWords[4] = {"Ruiten", "Klaver", "Harten", "Schoppen"};
const char* const TarotSuitWords[4] = {"Munten", "Staven", "Bekers", "Zwaard"};
// The playing cards' names were made to fit their labels.
const char* const ShortSpade = "Schopp";

// Reads the entry without a bounds check, so the callers' index rules are all that keeps it inside
// the table. The literals hold UTF-8, so a Latin-1 conversion would spoil letters such as "ë".
QString Row(const char* const* table, int index)
{
    return QString::fromUtf8(table[index]);
}

// The number is padded with zeros to two digits: card 7 gives "07) Ruiten Zeven".
QString ItemText(int card, const QString& name)
{
    // The name is filled in last, so a percent sign within it would not be taken for another place
    // marker.
    return QStringLiteral("%1) %2").arg(card, 2, 10, QLatin1Char('0')).arg(name);
}

}  // namespace

QString SuitWord(int deck, int suit)
{
    return QString::fromUtf8(TextFamilyOf(deck) == TextFamily::Tarot ? TarotSuitWords[suit]
                                                                     : PlayingSuitWords[suit]);
}

QString SuitWordInNames(int deck, int suit)
{
    if (TextFamilyOf(deck) != TextFamily::Tarot && suit == SuitIndex(CardCount))
        return QString::fromLatin1(ShortSpade);
    return SuitWord(deck, suit);
}

QString PlayingCardName(int card)
{
    return SuitWordInNames(Speelkaarten, SuitIndex(card)) + QLatin1Char(' ') +
           QString::fromUtf8(RankWords[Rank(card) - 1]);
}

QString TarotCardName(int card)
{
    const int rank = Rank(card);
    return SuitWord(RiderWaiteTarot, SuitIndex(card)) + QLatin1Char(' ') +
           QString::fromUtf8(rank == 11 ? "Page" : RankWords[rank - 1]);
}

// The one-text tables have an entry 0 in front, so the card number is the index as it stands,
// without the - 1 that the pools need.
QString PlayingCardKeyword(int card)
{
    return Row(PlayingCardKeywords, card);
}
QString LenormandKeyword(int card)
{
    return Row(LenormandKeywords, card);
}
QString TarotKeyword(int card)
{
    return Row(TarotKeywords, card);
}
// Unlike the name functions this one accepts card 0, which gives the "---" entry for a place
// without a card.
QString LenormandHint(int card)
{
    return Row(LenormandHints, card);
}

// The pool is one flat table with eight entries per card. Card 2, word 3 is entry 1 * 8 + 3 - 1 =
// 10, and card 52, word 8 is entry 415, the last one. A word number outside 1..8 can silently give
// a neighbouring card's word: card 1, word 9 is entry 8, which is the first word of card 2.
QString PlayingCardPoolWord(int card, int word)
{
    return Row(PlayingCardKeywordPool, (card - 1) * PoolWordCount + word - 1);
}

// Uses the same layout and index rule as the playing-card pool, so both tables must keep eight
// words for each card.
QString TarotPoolWord(int card, int word)
{
    return Row(TarotKeywordPool, (card - 1) * PoolWordCount + word - 1);
}

QString CardNameIn(int deck, int card)
{
    return TextFamilyOf(deck) == TextFamily::Tarot ? TarotCardName(card) : PlayingCardName(card);
}

QString CardKeywordIn(int deck, int card)
{
    switch (TextFamilyOf(deck)) {
        case TextFamily::Tarot:
            return TarotKeyword(card);
        case TextFamily::Lenormand:
            return LenormandKeyword(card);
        case TextFamily::PlayingCards:
            break;
    }
    return PlayingCardKeyword(card);
}

QString PoolWordIn(int deck, int card, int word)
{
    return TextFamilyOf(deck) == TextFamily::Tarot ? TarotPoolWord(card, word)
                                                   : PlayingCardPoolWord(card, word);
}

// Cards are added in ascending order, so an item's place in its list is the card number minus 1:
// "01) ..." stands at 0 and "52) ..." at 51. Code that turns a chosen item back into a card number
// relies on this order.
DeckCardLists BuildDeckCardLists()
{
    DeckCardLists lists;
    for (int card = 1; card <= CardCount; ++card) {
        lists.playingCardItems << ItemText(card, PlayingCardName(card));
        lists.tarotCardItems << ItemText(card, TarotCardName(card));
        // Sybilla gets a list of its own although its texts equal those of the playing cards, so
        // CardItemsOf can give each of these decks a separate list.
        lists.sybillaCardItems << ItemText(card, PlayingCardName(card));
    }
    return lists;
}

// Returns a reference into the lists passed in, not a copy. The caller must keep that object alive
// for as long as the result is used; a temporary from BuildDeckCardLists would leave the reference
// dangling after the statement.
const QStringList& CardItemsOf(const DeckCardLists& lists, int deck)
{
    switch (deck) {
        case RiderWaiteTarot:
            return lists.tarotCardItems;
        case Sybilla:
            return lists.sybillaCardItems;
        // Takes in Speelkaarten and GrandLenormand, which show the same items, as well as any
        // index outside 0..3.
        default:
            return lists.playingCardItems;
    }
}

}  // namespace catalogue
