#pragma once
// Which cards keep coming back: for each of the 52 cards, in how many of the
// readings counted it was chosen (cards 1 to 3), lay anywhere in the ten,
// or was the Magic Card; and what chance alone would give for as many
// readings drawn at random.

#include "catalogue/CardNumber.h"
#include "journal/ReadingEntry.h"

#include <QDate>

#include <array>
#include <vector>

namespace journal {

enum class CardMeasure { Chosen, InTheTen, Magic };

struct CardCounts {
    int chosen = 0;
    int inTheTen = 0;
    int magic = 0;
    int of(CardMeasure measure) const;
};

struct CardStatistics {
    int readings = 0;                    // readings with a spread, of the deck asked for
    QDate first, last;                   // the period they span (dates that could be read)
    std::array<CardCounts, 53> cards{};  // 1..52
};

// Counts the readings among `entries` (all of them, or of one deck: a deck
// index, or AllDecks from FindQuery.h). A card counts once per reading,
// however often it lies in that reading's ten.
CardStatistics CountCards(const std::vector<const ReadingEntry*>& entries, int deck);

// The statistics of every choice of the deck chooser at once, so that a
// window that shows them keeps no entries: [0] every deck, [1 + d] deck d.
using StatisticsPerDeck = std::array<CardStatistics, 1 + catalogue::DeckCount>;
StatisticsPerDeck CountCardsOfEveryDeck(const std::vector<const ReadingEntry*>& entries);
// Counts one reading into [0] and into its deck's.
void AddToStatistics(StatisticsPerDeck& statistics, const ReadingEntry& entry);
const CardStatistics& OfDeck(const StatisticsPerDeck& statistics, int deck);
bool operator==(const CardStatistics& a, const CardStatistics& b);

// The share of readings drawn as the program's random draw draws them
// (three different cards) in which a card is chosen, lies in the ten or is
// the Magic Card: chance's count for N readings is N times this. Not the
// same for every card: the counting favours some (card 10 of the ten is
// always even-numbered, for instance).
const std::array<double, 53>& ChanceShare(CardMeasure measure);

// Counting every draw takes milliseconds, too long for a window's first
// opening: the program starts the count on a thread of its own at its start.
void StartCountingChance();

// The cards 1..52 by how often they came back in `measure`, most first;
// equal counts in card order.
std::vector<int> MostFrequent(const CardStatistics& statistics, CardMeasure measure, int count);

}  // namespace journal
