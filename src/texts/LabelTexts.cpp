/*
 * Decides which texts go where, without touching any window: the caller passes the state, deck and
 * mode and applies the LabelUpdate it gets back. The flags in it tell the caller which texts to
 * leave as they are. RandomKeywords stands apart from this and draws one pool word per position,
 * changing only the store and the random source it is given.
 */
#include "texts/LabelTexts.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"
#include "platform/Platform.h"

namespace texts {

using namespace catalogue;
using spread::MagicSlot;
using spread::PositionCount;

LabelUpdate ComputeLabelUpdate(const spread::SpreadState& state, int deck, int labelMode)
{
    LabelUpdate update;
    const bool namesOnLabels = labelMode == LabelsCardNames;
    // Only the card-name mode puts names here. With the labels off they still get the keywords,
    // though they are not visible.
    const auto& labelTexts = namesOnLabels ? state.CardNames : state.CardKeywords;
    for (int k = 1; k <= PositionCount; ++k)
        update.labels[k] = labelTexts[k];
    update.labelsVisible = labelMode != LabelsNone;
    update.magicLabelVisible = update.labelsVisible;

    if (deck == GrandLenormand) {
        update.magicHint = LenormandHint(state.MagicCard);
        update.setMagicLabel = labelMode != LabelsNone;
        // The Magic Card shows its playing-card keyword here, not the
        // Lenormand keyword of the ten labels.
        update.magicLabel =
            namesOnLabels ? PlayingCardName(state.MagicCard) : PlayingCardKeyword(state.MagicCard);
        // Leaves before the picture hints are filled; setPictureHints is still false, so the
        // caller keeps the hints it has.
        return update;
    }

    // The hint gives what the label does not: keywords under names, names
    // under keywords (and with the labels off).
    const auto& hintTexts = namesOnLabels ? state.CardKeywords : state.CardNames;
    update.setPictureHints = true;
    for (int k = 1; k <= PositionCount; ++k)
        update.pictureHints[k] = hintTexts[k];
    update.magicLabel = labelTexts[MagicSlot];
    update.magicHint = hintTexts[MagicSlot];
    return update;
}

std::array<QString, PositionCount + 1> RandomKeywords(const spread::SpreadState& state, int deck,
                                                      RandomKeywordStores& stores,
                                                      platform::RandomSource& random)
{
    // Every deck but RiderWaiteTarot shares the playing-card store.
    auto& store =
        deck == RiderWaiteTarot ? stores.TarotRandomKeywords : stores.PlayingCardRandomKeywords;
    std::array<QString, PositionCount + 1> words;
    for (int k = 1; k <= PositionCount; ++k) {
        const int card = state.Cards[k];
        const int word = random.Uniform(1, PoolWordCount);
        // The store is indexed by card, not by position. If a card lies at two positions, each
        // keeps its own word in the result and the store holds the later one.
        store[card] = PoolWordIn(deck, card, word);
        words[k] = store[card];
    }
    return words;
}

}  // namespace texts
