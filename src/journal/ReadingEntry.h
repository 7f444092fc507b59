#pragma once
// One saved line as the find bar and the statistics see it: its date, its
// deck, the folded text the user wrote (date and comment), and the cards of
// its spread counted as the main window counts them when it is reopened.

#include "saved/SpreadLine.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace journal {

// One bit per card number 1..52 (bit n).
using CardSet = std::uint64_t;
constexpr CardSet CardBit(int card)
{
    return CardSet(1) << card;
}

// The deck a line without a readable spread code has: it falls outside
// every deck but "all decks".
constexpr int NoReading = -1;

struct ReadingEntry {
    QDate date;                   // invalid when the line does not start with one
    int deck = NoReading;         // the deck digit as saved; NoReading without a spread
    QString folded;               // date and comment, folded (FoldForFind)
    std::array<int, 12> cards{};  // positions 1..10, 11 the Magic Card; 0 without a spread
    CardSet chosen = 0;           // cards 1..3
    CardSet inTheTen = 0;         // positions 1..10
    CardSet magic = 0;            // the Magic Card
    bool hasSpread() const { return cards[1] != 0; }
};

// Whether an entry keeps its folded text: finding needs it, counting not.
enum class EntryText { Folded, None };

// Reads one line. A spread code whose cards lie outside 1..52 counts as no
// spread: reopening it would not show those cards either.
ReadingEntry ReadEntry(const QString& line, const QLocale& locale = QLocale::system());
ReadingEntry ReadEntry(const QString& line, const saved::SaveDateMonths& months, EntryText text);

std::vector<ReadingEntry> ReadEntries(const QStringList& lines, EntryText text = EntryText::Folded,
                                      const QLocale& locale = QLocale::system());

}  // namespace journal
