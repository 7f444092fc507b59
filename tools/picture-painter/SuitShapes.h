#pragma once
// The four playing-card suit symbols as filled paths, so that they look the
// same at every size and on every machine, whatever fonts are installed.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace painter {

enum Suit { Ruiten = 0, Klaver = 1, Harten = 2, Schoppen = 3 };

// The symbol of `suit` (0 diamond, 1 club, 2 heart, 3 spade) filling a box
// of `height` pixels centred on `centre`; its width follows the symbol's
// own proportions (SuitWidth).
QPainterPath SuitPath(int suit, QPointF centre, qreal height);
qreal SuitWidth(int suit, qreal height);

// Red for Ruiten and Harten, black for Klaver and Schoppen.
QColor SuitColour(int suit);

// Draws a suit symbol; `upsideDown` turns it as the pips in the lower half
// of a playing card are turned.
void DrawSuit(QPainter& p, int suit, QPointF centre, qreal height, bool upsideDown = false,
              const QColor& colour = QColor());

}  // namespace painter
