#pragma once
// The central pictures of the GrandLenormand cards: each card its own, drawn
// from what its large figure means (the keyword and the "Grote Fig." line
// of its hint), so that no two cards of the deck share a picture.

#include <QPainter>
#include <QRectF>

namespace painter {

// Paints card 1..52's picture into `box` (its panel, about 82 x 54).
void DrawLenormandScene(QPainter& p, const QRectF& box, int card);

}  // namespace painter
