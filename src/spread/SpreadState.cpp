/*
 * Counts the spread from its first three cards and keeps names and keywords in step with the
 * numbers. TenCardsOf walks PositionSums to get the bare numbers, and CountPositions stores them
 * with the texts of the state's deck. CountMagicCard must follow, as it adds the pips of all ten
 * positions. Every sum is folded by WrapCardNumber, so a counted card is never 0, the mark for an
 * empty position.
 */
#include "spread/SpreadState.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"

namespace spread {

using namespace catalogue;

// The rows stand in counting order, each using only positions filled before it. Cards 20, 30 and
// 40 give 90 → 38 for position 4, then 50, 70 → 18, 78 → 26, 68 → 16, 44 and 60 → 8.
const std::array<PositionSum, 7> PositionSums = {{
    {4, 1, 2, 3},
    {5, 1, 2, 0},
    {6, 2, 3, 0},
    {7, 3, 4, 0},
    {8, 5, 6, 0},
    {9, 6, 7, 0},
    {10, 8, 9, 0},
}};

int WrapCardNumber(int sum)
{
    // 56 gives 4, 52 stays as it is, and 104 leaves remainder 0, which becomes 52 below.
    if (sum > CardCount)
        sum %= CardCount;
    return sum == 0 ? CardCount : sum;
}

std::array<int, PositionCount + 1> TenCardsOf(int card1, int card2, int card3)
{
    std::array<int, PositionCount + 1> cards{};
    cards[1] = card1;
    cards[2] = card2;
    cards[3] = card3;
    // In this order: positions 7..10 add the already folded 4..9.
    for (const PositionSum& p : PositionSums)
        cards[p.position] =
            WrapCardNumber(cards[p.first] + cards[p.second] + (p.third ? cards[p.third] : 0));
    return cards;
}

// The texts follow the deck of this moment; after a change of DeckIndex a position must be set
// again to match.
void SetPosition(SpreadState& state, int k, int card)
{
    state.Cards[k] = card;
    state.CardNames[k] = CardNameIn(state.DeckIndex, card);
    state.CardKeywords[k] = CardKeywordIn(state.DeckIndex, card);
}

bool CountPositions(SpreadState& state)
{
    auto& cards = state.Cards;
    if (cards[1] == 0 || cards[2] == 0 || cards[3] == 0)
        return false;
    const std::array<int, PositionCount + 1> ten = TenCardsOf(cards[1], cards[2], cards[3]);
    for (const PositionSum& p : PositionSums)
        SetPosition(state, p.position, ten[p.position]);
    return true;
}

int MagicCardOf(const std::array<int, PositionCount + 1>& cards)
{
    int pips = 0;
    for (int k = 1; k <= PositionCount; ++k)
        pips += PipValue(cards[k]);
    return WrapCardNumber(pips);
}

void CountMagicCard(SpreadState& state)
{
    state.MagicCard = MagicCardOf(state.Cards);
    state.CardNames[MagicSlot] = CardNameIn(state.DeckIndex, state.MagicCard);
    state.CardKeywords[MagicSlot] = state.DeckIndex == GrandLenormand
                                        ? LenormandHint(state.MagicCard)
                                        : CardKeywordIn(state.DeckIndex, state.MagicCard);
}

}  // namespace spread
