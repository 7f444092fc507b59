#pragma once
// A user's photo made into a card picture of its deck: scaled keeping its
// proportions until it fills the card box one way, centred, the rest of
// the box the card's own ground. Never stretched, never cut.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace owncards {

QImage FitOnCard(const QImage& photo, const QSize& box, const QColor& ground);

// The picture as a JPEG of the quality of the painted ones (TurboJPEG, no
// colour subsampling); empty when it cannot be encoded.
QByteArray EncodeCardJpeg(const QImage& picture);

}  // namespace owncards
