#include "catalogue/CardSearch.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"
#include "journal/FoldedText.h"

namespace catalogue {

QString SearchKey(const QString& text)
{
    // Folded as the find bar of the list folds, so that a card name finds
    // the same in both.
    return journal::FoldForFind(text).simplified();
}

// The query is matched as one piece of text within a single name or keyword. "aas" finds "Ruiten
// Aas", but a query made of a name followed by a keyword does not match by joining the two. The
// card must be 1..52, as the table lookups do not check it; the deck may be any number.
bool CardMatches(int deck, int card, const QString& query)
{
    const QString wanted = SearchKey(query);
    // Tested on the folded key rather than the raw query, so blanks alone also count as no query,
    // and the ten table texts need not be folded.
    if (wanted.isEmpty())
        return true;
    // The name and the basic keyword are tried before the pool, so a hit here saves folding up to
    // eight more words.
    if (SearchKey(CardNameIn(deck, card)).contains(wanted) ||
        SearchKey(CardKeywordIn(deck, card)).contains(wanted))
        return true;
    // Pool words count from 1. Starting at 0 would read the last word of the card before, and for
    // card 1 an entry in front of the table.
    for (int word = 1; word <= PoolWordCount; ++word)
        if (SearchKey(PoolWordIn(deck, card, word)).contains(wanted))
            return true;
    return false;
}

}  // namespace catalogue
