/*
 * Decides whether a card fits a typed query by folding both sides to a plain key and looking for
 * one inside the other. SearchKey does the folding; CardMatches applies it to the query once and
 * then to the card's name, its keyword and its pool words, stopping at the first hit. The texts
 * come from the deck-aware lookups, so the same card can match under one deck and not under
 * another. No keys are stored: they are built again on each call.
 */
#include "catalogue/CardSearch.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"

#include <QChar>

namespace catalogue {

// Both sides of a comparison must go through this function, since a folded key only compares
// properly with another folded key. For example " Financiën  Nu" becomes "financien nu".
QString SearchKey(const QString& text)
{
    // Decomposed, an accented letter is its base letter and a combining
    // mark; the marks go.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    // Each unit read adds at most one unit to the key, so the decomposed length is enough room and
    // the appends need no further allocation.
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // This test only works on decomposed text: a composed "ë" is a letter and would pass
        // unchanged, while its decomposed form is "e" followed by a mark that is skipped here.
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // Folding goes one QChar at a time, so it never lengthens the key.
        key.append(c.toCaseFolded());
    }
    // Blanks are tidied last because the steps before can create them: a free-standing acute
    // accent decomposes into a space and a mark, and once the mark is dropped only the space is
    // left. Such a query therefore ends as an empty key.
    return key.simplified();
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
