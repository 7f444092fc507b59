#pragma once
// The scene in the middle of a Sybilla card, chosen by the card's title:
// an object or a person that the title names ("Brief/Geheim" a sealed
// letter, "Weduwe" a woman in a black veil).

#include <QPainter>
#include <QRectF>
#include <QString>

namespace painter {

// Draws the scene that belongs to `title` into `box`; false when no scene
// is known for it (the card then gets its deck's vignette).
bool DrawSybillaScene(QPainter& p, const QRectF& box, const QString& title);

}  // namespace painter
