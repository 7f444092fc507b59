#pragma once
// A counted spread without a window: the state the main window would hold
// for three chosen cards in a deck and view, and the reading texts it would
// build from its labels and hints.

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"
#include "spread/SpreadState.h"
#include "texts/LabelTexts.h"
#include "texts/ReadingTexts.h"

#include <QDate>

namespace testing {

inline spread::SpreadState CountedSpread(int deck, int c1, int c2, int c3, bool tenCards = true)
{
    spread::SpreadState state;
    state.DeckIndex = deck;
    state.PictureOffset = catalogue::DeckAttributesOf(deck).pictureOffset;
    state.TenCardMode = tenCards;
    spread::SetPosition(state, 1, c1);
    spread::SetPosition(state, 2, c2);
    spread::SetPosition(state, 3, c3);
    spread::CountPositions(state);
    spread::CountMagicCard(state);
    return state;
}

// As the window builds them in label mode 1: labels and hints from the
// label rules, the GrandLenormand pictures keeping their long texts.
inline texts::ReadingTexts ReadingTextsOf(const spread::SpreadState& state, const QDate& date)
{
    const texts::LabelUpdate update =
        texts::ComputeLabelUpdate(state, state.DeckIndex, texts::LabelsCardNames);
    texts::ReadingInputs inputs;
    for (int k = 1; k <= spread::PositionCount; ++k) {
        inputs.labels[k] = update.labels[k];
        inputs.hints[k] = update.setPictureHints ? update.pictureHints[k]
                                                 : catalogue::LenormandHint(state.Cards[k]);
    }
    inputs.magicLabel = update.magicLabel;
    inputs.magicHint = update.magicHint;
    return texts::BuildReadingTexts(inputs, texts::LabelsCardNames, date);
}

}  // namespace testing
