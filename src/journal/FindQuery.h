#pragma once
// What the find bar asks of a saved line. Every typed word must match: the
// line's date or comment holds it, or one of the eleven cards of its spread
// (the ten and the Magic Card) holds it in its name or basic keyword in the
// deck the line was saved with. Two words that together make a card name
// ("Harten Vrouw") ask for that card, not for some Harten card and some
// Vrouw. A deck and a period narrow the lines further.

#include "catalogue/CardNumber.h"
#include "journal/ReadingEntry.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace journal {

// The deck chooser's choice: a deck index 0..3, or every deck.
constexpr int AllDecks = -1;

// The deck whose names and pictures show for a choice: every deck shows
// those of Speelkaarten.
int DeckShownFor(int choice);

enum class Period { Always, ThisMonth, ThisYear };

struct FindTerm {
    QString folded;  // found anywhere in the line's date and comment
    // The cards, per deck 0..3, whose texts in that deck match the term:
    // any card whose name or keyword holds a word, the one card a whole
    // name names.
    std::array<CardSet, catalogue::DeckCount> cards{};
};

struct FindQuery {
    std::vector<FindTerm> terms;
    int deck = AllDecks;
    QDate from, to;  // both invalid: any date
    // Nothing typed, every deck, any date: every line matches.
    bool isEmpty() const { return terms.empty() && deck == AllDecks && !from.isValid(); }
};

// The first and last day of a period that contains `today`; invalid dates
// for Period::Always.
std::pair<QDate, QDate> PeriodDays(Period period, const QDate& today);

FindQuery MakeFindQuery(const QString& typed, int deck = AllDecks, Period period = Period::Always,
                        const QDate& today = QDate());

bool Matches(const ReadingEntry& entry, const FindQuery& query);

// The card book finds a card as the find bar finds it in a line: every
// term must name the card or be held by its name or basic keyword in the
// deck, or else be held by one of its eight random keywords there
// ("schoppen heer" is Schopp Heer in both). The query's deck and period are
// not asked: the card book shows one deck. No terms: every card matches.
bool CardMatches(const FindQuery& query, int deck, int card);

}  // namespace journal
