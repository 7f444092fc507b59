// Card choice, the deck switch, the recount and the texts on show.

#include "spread/SpreadModel.h"

#include "catalogue/CardNumber.h"
#include "platform/Platform.h"
#include "saved/SpreadLine.h"

namespace spread {

using namespace catalogue;

namespace {

// An index outside a chooser's items leaves it without a selection.
int ItemOrNone(int index, int itemCount)
{
    return index >= 0 && index < itemCount ? index : -1;
}

}  // namespace

SpreadModel::SpreadModel(QObject* parent)
    : QObject(parent), deckLists_(catalogue::BuildDeckCardLists())
{
}

// Moves a chooser and remembers its item, but leaves the spread alone; SelectCard and SelectDeck
// turn the item into a choice.
void SpreadModel::Select(int k, int index)
{
    chooserIndex_[k] = ItemOrNone(index, k == DeckChooser ? DeckCount : CardCount);
    emit chooserSelected(k, chooserIndex_[k]);
}

void SpreadModel::SelectCard(int k, int index)
{
    emit cardChosen();
    chooserIndex_[k] = ItemOrNone(index, CardCount);
    chosen_[k] = chooserIndex_[k];
    if (chosen_[k] == -1) {
        // Nothing valid typed: the previous card stays, silently.
        Select(k, lastValidIndex_[k]);
        chosen_[k] = lastValidIndex_[k];
    } else {
        // Any valid pick ends the random state, even one made by DrawRandomCards, which therefore
        // sets the flag again afterwards.
        drawnAtRandom_ = false;
        // Items count from 0 and cards from 1, so item 6 is card 7.
        ShowCard(k, chosen_[k] + 1);
        lastValidIndex_[k] = chosen_[k];
    }
    state_.AlreadySaved = false;
    Changed();
}

// Until cards 1..3 are all there the recount does nothing, and only position k itself is filled.
void SpreadModel::ShowCard(int k, int card)
{
    ShowPosition(k, card);
    RecountSpread();
}

void SpreadModel::ShowPosition(int k, int card)
{
    SetPosition(state_, k, card);
    // In GrandLenormand a picture keeps the long hint it was shown with.
    if (state_.DeckIndex == GrandLenormand)
        shown_.hints[k] = LenormandHint(card);
}

// The order matters: the Magic Card adds the pips of all ten positions, the labels need its name
// and keyword, and the reading texts copy the finished labels and hints.
void SpreadModel::RecountSpread()
{
    if (!CountPositions(state_))
        return;
    // CountPositions has stored these cards already; going through ShowPosition adds the long
    // hints of GrandLenormand, which UpdateLabels does not set.
    for (int k = 4; k <= PositionCount; ++k)
        ShowPosition(k, state_.Cards[k]);
    UpdateMagicCard();
    UpdateLabels();
    BuildReadingTexts();
}

void SpreadModel::UpdateMagicCard()
{
    CountMagicCard(state_);
    shown_.magicCardLine = QStringLiteral("MC: ") + state_.CardNames[MagicSlot];
}

void SpreadModel::SelectDeck(int index)
{
    chooserIndex_[DeckChooser] = ItemOrNone(index, DeckCount);
    if (chooserIndex_[DeckChooser] >= 0)
        lastValidDeck_ = chooserIndex_[DeckChooser];
    else
        Select(DeckChooser, lastValidDeck_);
    // Read after the fallback above, so an index without an item has become the last valid deck by
    // now.
    const int deck = chooserIndex_[DeckChooser];
    state_.DeckIndex = deck;
    state_.PictureOffset = DeckAttributesOf(deck).pictureOffset;
    emit deckChanged(deck);

    emit cardItemsChanged(CardItemsOf(deckLists_, deck));
    for (int k = 1; k <= 3; ++k) {
        // CardNames[k] still holds the name under the previous deck, because the cards are shown
        // again only in the next loop. Without a match chosen_[k] keeps its index.
        chooserIndex_[k] = -1;
        // Find the chosen card again by its name; between the Tarot and the
        // other decks the names differ and the index simply stays.
        for (int card = 1; card <= CardCount; ++card)
            if (CardNameIn(deck, card) == state_.CardNames[k])
                chosen_[k] = card - 1;
    }
    for (int k = 1; k <= 3; ++k) {
        // A position without a card stays empty, its chooser without a selection. The others are
        // shown again to get their names and keywords from the new deck; each ShowCard recounts,
        // and the last one leaves all ten positions in that deck.
        if (state_.Cards[k] != 0) {
            Select(k, chosen_[k]);
            ShowCard(k, chooserIndex_[k] + 1);
        }
    }
    state_.AlreadySaved = false;
    Changed();
}

void SpreadModel::DrawRandomCards()
{
    platform::RandomSource& random = platform::random();
    random.ReseedFromClock();
    int cards[3];
    // One equal pair throws away all three cards, so the loop ends only when they differ pairwise.
    // The counted positions 4..10 may still repeat a card.
    do {
        for (int& card : cards)
            card = random.Uniform(1, CardCount);
    } while (cards[1] == cards[0] || cards[2] == cards[1] || cards[0] == cards[2]);
    // The flag is set before the windows hear of the change.
    ++batchDepth_;
    // The deck chooser's own item goes in again, so the deck stays. If it shows none, SelectDeck
    // falls back on the last valid deck.
    ChooseSpread(cards[0], cards[1], cards[2], chooserIndex_[DeckChooser]);
    drawnAtRandom_ = true;
    --batchDepth_;
    Changed();
}

// A depth rather than a flag, because batches nest: DrawRandomCards raises it to 1 and
// ChooseSpread to 2. The Changed at the end of ChooseSpread then finds 1 and stays silent, and the
// one in DrawRandomCards finds 0 and reports.
void SpreadModel::Changed()
{
    if (batchDepth_ == 0)
        emit spreadChanged();
}

void SpreadModel::ChooseSpread(int card1, int card2, int card3, int deck)
{
    // Four choices, one change for the windows to show.
    ++batchDepth_;
    const int cards[3] = {card1, card2, card3};
    // All choosers are set before any choice is made. A card number outside 1..52 leaves -1 here,
    // which SelectCard below turns back into the previous choice.
    for (int k = 1; k <= 3; ++k)
        Select(k, cards[k - 1] - 1);
    Select(DeckChooser, deck);
    for (int k = 1; k <= 3; ++k)
        SelectCard(k, chooserIndex_[k]);
    // The deck comes last: the cards are first shown under the old deck, and SelectDeck then finds
    // them again by name and shows them under the new one.
    SelectDeck(chooserIndex_[DeckChooser]);
    --batchDepth_;
    Changed();
}

void SpreadModel::ReopenSpread(const saved::SpreadCode& code)
{
    ChooseSpread(code.card1, code.card2, code.card3, code.deck);
    // Set after ChooseSpread, since SelectCard and SelectDeck both clear it.
    state_.AlreadySaved = true;
}

// --- labels, hints and reading texts -----------------------------------------

void SpreadModel::UpdateLabels()
{
    const texts::LabelUpdate update =
        texts::ComputeLabelUpdate(state_, state_.DeckIndex, state_.LabelMode);
    // An ordinary update replaces the words of a random draw, so their mark goes too.
    shown_.randomKeywords = false;
    shown_.labelsVisible = update.labelsVisible;
    for (int k = 1; k <= PositionCount; ++k) {
        shown_.labels[k] = update.labels[k];
        if (update.setPictureHints)
            shown_.hints[k] = update.pictureHints[k];
        shown_.captions[k] = update.labelsVisible ? update.labels[k] : state_.CardNames[k];
    }
    if (update.setMagicLabel)
        shown_.magicLabel = update.magicLabel;
    shown_.magicHint = update.magicHint;
    shown_.magicLabelVisible = update.magicLabelVisible;
    // Uses the label in shown_, not the one in the update: when setMagicLabel is false the label
    // on show is still the earlier text.
    shown_.magicCaption =
        update.magicLabelVisible ? shown_.magicLabel : state_.CardNames[MagicSlot];
}

void SpreadModel::BuildReadingTexts()
{
    texts::ReadingInputs inputs;
    for (int k = 1; k <= PositionCount; ++k) {
        inputs.labels[k] = shown_.labels[k];
        inputs.hints[k] = shown_.hints[k];
    }
    inputs.magicLabel = shown_.magicLabel;
    inputs.magicHint = shown_.magicHint;
    readingTexts_ = texts::BuildReadingTexts(inputs, state_.LabelMode, platform::Today());
}

// Rebuilds the texts even when the mode stays the same, which brings the normal labels back after
// a random draw. It leaves labelModeStep_ alone, so the passing switch in SaveSpread does not move
// the step of the button.
void SpreadModel::ApplyLabelMode(int mode)
{
    if (state_.LabelMode != mode) {
        state_.LabelMode = mode;
        emit labelModeChanged(mode);
    }
    UpdateLabels();
    BuildReadingTexts();
    Changed();
}

void SpreadModel::SetLabelMode(int mode)
{
    labelModeStep_ = mode;
    ApplyLabelMode(mode);
}

void SpreadModel::StepLabelMode()
{
    labelModeStep_ = (labelModeStep_ + 1) % 3;
    ApplyLabelMode(labelModeStep_);
}

void SpreadModel::ShowRandomKeywords()
{
    // Has to come before the words are set, because the mode change rewrites the labels and clears
    // randomKeywords.
    if (state_.LabelMode != texts::LabelsBasicKeyword)
        SetLabelMode(texts::LabelsBasicKeyword);
    // The reading texts keep the keywords of the labels before the draw.
    const auto words =
        texts::RandomKeywords(state_, state_.DeckIndex, randomStores_, platform::random());
    shown_.randomKeywords = true;
    for (int k = 1; k <= PositionCount; ++k) {
        shown_.labels[k] = words[k];
        shown_.captions[k] = words[k];
    }
    Changed();
}

}  // namespace spread
