#pragma once
// What the ten labels, the picture hints and the Magic Card's label and hint
// show, by deck and label mode; and the random keyword draw.

#include "spread/SpreadState.h"

#include <QString>
#include <array>

namespace platform {
class RandomSource;
}

namespace texts {

enum LabelModeKind { LabelsNone = 0, LabelsCardNames = 1, LabelsBasicKeyword = 2 };

struct LabelUpdate {
    std::array<QString, spread::PositionCount + 1> labels;  // 1..10
    bool labelsVisible = false;
    // In GrandLenormand the ten pictures keep the long hint their position
    // was shown with, so the hints are only set in the other decks.
    bool setPictureHints = false;
    std::array<QString, spread::PositionCount + 1> pictureHints;  // 1..10
    // In GrandLenormand with the labels off, the Magic Card label keeps the
    // text it had.
    bool setMagicLabel = true;
    QString magicLabel;
    bool magicLabelVisible = false;
    QString magicHint;
};

LabelUpdate ComputeLabelUpdate(const spread::SpreadState& state, int deck, int labelMode);

// The pool word last drawn for each card number, one store per pool.
struct RandomKeywordStores {
    std::array<QString, 53> PlayingCardRandomKeywords;
    std::array<QString, 53> TarotRandomKeywords;
};

// One draw of 1..8 per position, in position order; returns the ten words
// (entries 1..10) and records each in the deck's store.
std::array<QString, spread::PositionCount + 1> RandomKeywords(const spread::SpreadState& state,
                                                              int deck, RandomKeywordStores& stores,
                                                              platform::RandomSource& random);

}  // namespace texts
