#include "journal/FindQuery.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"
#include "journal/FoldedText.h"

#include <QHash>

#include <algorithm>

namespace journal {
namespace {

// The folded name and keyword of every card in every deck, made once.
struct CardTexts {
    std::array<std::array<QString, catalogue::CardCount + 1>, catalogue::DeckCount> names;
    std::array<std::array<QString, catalogue::CardCount + 1>, catalogue::DeckCount> keywords;
    // A whole name, folded, to its card per deck (0 where that deck has no
    // card of that name). The suit word may also be written out in full:
    // "Schoppen Vrouw" for the names' "Schopp Vrouw".
    QHash<QString, std::array<int, catalogue::DeckCount>> wholeNames;
    // The eight random keywords of every card, folded, for the card book.
    std::array<std::array<QStringList, catalogue::CardCount + 1>, catalogue::DeckCount> poolWords;
};

const CardTexts& Texts()
{
    static const CardTexts texts = [] {
        CardTexts t;
        const QString shortSpade =
            FoldForFind(catalogue::SuitWordInNames(catalogue::Speelkaarten, 3)) + QLatin1Char(' ');
        const QString spade =
            FoldForFind(catalogue::SuitWord(catalogue::Speelkaarten, 3)) + QLatin1Char(' ');
        for (int deck = 0; deck < catalogue::DeckCount; ++deck) {
            for (int card = 1; card <= catalogue::CardCount; ++card) {
                const QString name = FoldForFind(catalogue::CardNameIn(deck, card));
                t.names[size_t(deck)][size_t(card)] = name;
                t.keywords[size_t(deck)][size_t(card)] =
                    FoldForFind(catalogue::CardKeywordIn(deck, card));
                t.wholeNames[name][size_t(deck)] = card;
                for (int word = 1; word <= catalogue::PoolWordCount; ++word)
                    t.poolWords[size_t(deck)][size_t(card)]
                        << FoldForFind(catalogue::PoolWordIn(deck, card, word));
                if (name.startsWith(shortSpade))
                    t.wholeNames[spade + name.mid(shortSpade.size())][size_t(deck)] = card;
            }
        }
        return t;
    }();
    return texts;
}

FindTerm WordTerm(const QString& word)
{
    const CardTexts& texts = Texts();
    FindTerm term;
    term.folded = word;
    // A word may be any part of a name or keyword, so one word can select many cards, and
    // different ones in each deck.
    for (size_t deck = 0; deck < catalogue::DeckCount; ++deck)
        for (int card = 1; card <= catalogue::CardCount; ++card)
            if (texts.names[deck][size_t(card)].contains(word) ||
                texts.keywords[deck][size_t(card)].contains(word))
                term.cards[deck] |= CardBit(card);
    return term;
}

}  // namespace

int DeckShownFor(int choice)
{
    return choice == AllDecks ? int(catalogue::Speelkaarten) : catalogue::DeckOfTexts(choice);
}

std::pair<QDate, QDate> PeriodDays(Period period, const QDate& today)
{
    switch (period) {
        case Period::ThisMonth:
            return {QDate(today.year(), today.month(), 1),
                    QDate(today.year(), today.month(), today.daysInMonth())};
        case Period::ThisYear:
            return {QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)};
        case Period::Always:
            break;
    }
    return {};
}

FindQuery MakeFindQuery(const QString& typed, int deck, Period period, const QDate& today)
{
    FindQuery query;
    query.deck = deck;
    // Both ends are set together, so Matches() need only test `from` to know whether there is a
    // period.
    std::tie(query.from, query.to) = PeriodDays(period, today);

    const QStringList words = FoldForFind(typed).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto& wholeNames = Texts().wholeNames;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Pairs are tried before single words, from left to right. "harten vrouw 1915" becomes one
        // term for the pair and one for "1915"; the extra ++i skips the second word of the pair.
        if (i + 1 < words.size()) {
            const QString pair = words[i] + QLatin1Char(' ') + words[i + 1];
            const auto named = wholeNames.constFind(pair);
            if (named != wholeNames.constEnd()) {
                FindTerm term;
                term.folded = pair;  // the name written in a comment counts too
                for (size_t d = 0; d < catalogue::DeckCount; ++d)
                    if ((*named)[d])
                        term.cards[d] = CardBit((*named)[d]);
                query.terms.push_back(term);
                ++i;
                continue;
            }
        }
        query.terms.push_back(WordTerm(words[i]));
    }
    return query;
}

bool Matches(const ReadingEntry& entry, const FindQuery& query)
{
    if (query.deck != AllDecks && entry.deck != query.deck)
        return false;
    if (query.from.isValid() &&
        (!entry.date.isValid() || entry.date < query.from || entry.date > query.to))
        return false;
    // Texts by deck as everywhere: a deck digit outside 0..3 reads as deck 0.
    const auto deck = size_t(catalogue::DeckOfTexts(entry.deck));
    const CardSet cards = entry.inTheTen | entry.magic;
    for (const FindTerm& term : query.terms)
        if (!(term.cards[deck] & cards) && !entry.folded.contains(term.folded))
            return false;
    return true;
}

bool CardMatches(const FindQuery& query, int deck, int card)
{
    if (!catalogue::IsDeck(deck) || card < 1 || card > catalogue::CardCount)
        return false;
    const QStringList& poolWords = Texts().poolWords[size_t(deck)][size_t(card)];
    for (const FindTerm& term : query.terms) {
        if (term.cards[size_t(deck)] & CardBit(card))
            continue;
        if (std::none_of(poolWords.cbegin(), poolWords.cend(),
                         [&term](const QString& word) { return word.contains(term.folded); }))
            return false;
    }
    return true;
}

}  // namespace journal
