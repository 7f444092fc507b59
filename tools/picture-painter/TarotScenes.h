#pragma once
// The scenes of the 52 Tarot minor arcana cards, each in the tradition of
// the Rider-Waite-Smith deck, simplified: who is there, what they do, and
// the suit's objects in the card's number.

#include <QPainter>

namespace painter {
namespace tarot {

// Paints the scene of card 1..52 into 0..SceneWidth x 0..SceneHeight of the
// painter's logical coordinates (see TarotFigure.h).
void PaintScene(QPainter& p, int card);

}  // namespace tarot
}  // namespace painter
