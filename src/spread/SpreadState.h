#pragma once
// The one state of the spread on the screen, and the counting of the
// pyramid and the Magic Card. Plain data and functions; the main window
// owns the state and shows what the functions leave in it.

#include <QString>
#include <array>

namespace spread {

constexpr int PositionCount = 10;
constexpr int MagicSlot = 11;  // CardNames/CardKeywords entry of the Magic Card
constexpr int NoDeck = -1;

struct SpreadState {
    std::array<int, PositionCount + 1> Cards{};  // 1..10; 0 = no card yet
    int MagicCard = 0;
    std::array<QString, MagicSlot + 1> CardNames;     // 1..10, 11 = Magic Card
    std::array<QString, MagicSlot + 1> CardKeywords;  // 1..10, 11 = Magic Card
    bool TenCardMode = true;
    int LabelMode = 1;  // 0 nothing, 1 card names, 2 basic keyword
    int DeckIndex = NoDeck;
    int PictureOffset = 0;
    bool AlreadySaved = false;
};

// Folds a positive sum into 1..52: above 52 the remainder by 52, 0 -> 52.
int WrapCardNumber(int sum);

// The two positions whose cards add up to position k (4..10); position 4
// also adds card 3.
struct PositionSum {
    int position;
    int first, second, third;  // third is 0 except for position 4
};
extern const std::array<PositionSum, 7> PositionSums;

// The card numbers of positions 1..10 counted from cards 1..3 (each 1..52):
// the pyramid alone, for those who need no texts (the saved spreads).
std::array<int, PositionCount + 1> TenCardsOf(int card1, int card2, int card3);

// Sets Cards[k] = card and its name and keyword under the state's deck.
void SetPosition(SpreadState& state, int k, int card);

// Counts positions 4..10 from cards 1..3 (texts included). Returns false,
// changing nothing, while any of cards 1..3 is still 0.
bool CountPositions(SpreadState& state);

// The Magic Card of ten positions: the folded pip sum, 0 giving 52.
int MagicCardOf(const std::array<int, PositionCount + 1>& cards);

// Sets MagicCard and its name and keyword (in GrandLenormand its long hint).
void CountMagicCard(SpreadState& state);

}  // namespace spread
