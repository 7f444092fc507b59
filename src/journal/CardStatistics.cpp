#include "journal/CardStatistics.h"

#include "catalogue/CardNumber.h"
#include "journal/FindQuery.h"
#include "spread/SpreadState.h"

#include <algorithm>
#include <future>
#include <numeric>

namespace journal {

int CardCounts::of(CardMeasure measure) const
{
    switch (measure) {
        case CardMeasure::Chosen:
            return chosen;
        case CardMeasure::InTheTen:
            return inTheTen;
        case CardMeasure::Magic:
            return magic;
    }
    return 0;
}

namespace {

void Count(CardStatistics& statistics, const ReadingEntry& entry)
{
    ++statistics.readings;
    if (entry.date.isValid()) {
        if (!statistics.first.isValid() || entry.date < statistics.first)
            statistics.first = entry.date;
        if (!statistics.last.isValid() || entry.date > statistics.last)
            statistics.last = entry.date;
    }
    // Only the cards the reading holds: a few bits of each set.
    for (CardSet bits = entry.chosen; bits; bits &= bits - 1)
        ++statistics.cards[size_t(__builtin_ctzll(bits))].chosen;
    for (CardSet bits = entry.inTheTen; bits; bits &= bits - 1)
        ++statistics.cards[size_t(__builtin_ctzll(bits))].inTheTen;
    for (CardSet bits = entry.magic; bits; bits &= bits - 1)
        ++statistics.cards[size_t(__builtin_ctzll(bits))].magic;
}

}  // namespace

CardStatistics CountCards(const std::vector<const ReadingEntry*>& entries, int deck)
{
    CardStatistics statistics;
    for (const ReadingEntry* entry : entries)
        if (entry->hasSpread() && (deck == AllDecks || entry->deck == deck))
            Count(statistics, *entry);
    return statistics;
}

namespace {

using Shares = std::array<std::array<double, 53>, 3>;

// Every draw of three different cards.
Shares CountShares()
{
    std::array<std::array<long long, 53>, 3> hits{};
    long long draws = 0;
    for (int a = 1; a <= catalogue::CardCount; ++a)
        for (int b = 1; b <= catalogue::CardCount; ++b)
            for (int c = 1; c <= catalogue::CardCount; ++c) {
                if (a == b || b == c || a == c)
                    continue;
                ++draws;
                const auto ten = spread::TenCardsOf(a, b, c);
                CardSet inTheTen = 0;
                for (int k = 1; k <= spread::PositionCount; ++k)
                    inTheTen |= CardBit(ten[k]);
                for (int card : {a, b, c})
                    ++hits[0][size_t(card)];
                // The ten's few cards, one bit each, not all 52 asked.
                for (CardSet rest = inTheTen; rest != 0; rest &= rest - 1)
                    ++hits[1][size_t(__builtin_ctzll(rest))];
                ++hits[2][size_t(spread::MagicCardOf(ten))];
            }
    Shares result{};
    for (size_t m = 0; m < 3; ++m)
        for (size_t card = 1; card < 53; ++card)
            result[m][card] = double(hits[m][card]) / double(draws);
    return result;
}

// The count, made once: on a thread of its own when StartCountingChance
// comes first, else by the first ChanceShare on the thread that asks.
const std::shared_future<Shares>& Count(std::launch where)
{
    static const std::shared_future<Shares> count = std::async(where, CountShares).share();
    return count;
}

}  // namespace

void StartCountingChance()
{
    Count(std::launch::async);
}

void AddToStatistics(StatisticsPerDeck& statistics, const ReadingEntry& entry)
{
    if (!entry.hasSpread())
        return;
    Count(statistics[0], entry);
    if (catalogue::IsDeck(entry.deck))
        Count(statistics[size_t(1 + entry.deck)], entry);
}

StatisticsPerDeck CountCardsOfEveryDeck(const std::vector<const ReadingEntry*>& entries)
{
    StatisticsPerDeck statistics{};
    for (const ReadingEntry* entry : entries)
        AddToStatistics(statistics, *entry);
    return statistics;
}

const CardStatistics& OfDeck(const StatisticsPerDeck& statistics, int deck)
{
    static const CardStatistics none;
    if (deck == AllDecks)
        return statistics[0];
    return catalogue::IsDeck(deck) ? statistics[size_t(1 + deck)] : none;
}

bool operator==(const CardStatistics& a, const CardStatistics& b)
{
    if (a.readings != b.readings || a.first != b.first || a.last != b.last)
        return false;
    for (size_t card = 1; card < a.cards.size(); ++card) {
        const CardCounts &x = a.cards[card], &y = b.cards[card];
        if (x.chosen != y.chosen || x.inTheTen != y.inTheTen || x.magic != y.magic)
            return false;
    }
    return true;
}

const std::array<double, 53>& ChanceShare(CardMeasure measure)
{
    return Count(std::launch::deferred).get()[size_t(measure)];
}

std::vector<int> MostFrequent(const CardStatistics& statistics, CardMeasure measure, int count)
{
    std::vector<int> cards(catalogue::CardCount);
    std::iota(cards.begin(), cards.end(), 1);
    // The list starts in card order and the sort is stable, which keeps equal counts in that
    // order.
    std::stable_sort(cards.begin(), cards.end(), [&](int x, int y) {
        return statistics.cards[size_t(x)].of(measure) > statistics.cards[size_t(y)].of(measure);
    });
    // A count above 52 yields all 52 cards; it must not be negative, as the cast would make it
    // huge.
    cards.resize(size_t(std::min<int>(count, catalogue::CardCount)));
    return cards;
}

}  // namespace journal
