#pragma once
// The plain reading texts that go to the clipboard: a four-card and a
// ten-card text for each deck, built from what the labels and the picture
// hints show. Every line ends in a single carriage return.

#include "catalogue/CardNumber.h"
#include "spread/SpreadState.h"

#include <QDate>
#include <QString>
#include <array>

namespace texts {

struct ReadingInputs {
    std::array<QString, spread::PositionCount + 1> labels;  // L1..L10
    std::array<QString, spread::PositionCount + 1> hints;   // H1..H10
    QString magicLabel;                                     // LM
    QString magicHint;                                      // HM
};

struct ReadingTexts {
    std::array<QString, catalogue::DeckCount> FourCardTexts;
    std::array<QString, catalogue::DeckCount> TenCardTexts;
};

ReadingTexts BuildReadingTexts(const ReadingInputs& inputs, int labelMode, const QDate& date);

}  // namespace texts
