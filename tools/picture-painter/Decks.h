#pragma once
// One painter per deck. Each paints the picture of card 1..52 at the size
// of its deck (147 high; 92, 81, 89 and 96 wide).

#include <QImage>

namespace painter {

QImage PaintPlayingCard(int card);    // Speelkaarten
// Rider Waite Tarot (minor arcana); `scale` 2 paints the double-size picture.
QImage PaintTarotCard(int card, int scale = 1);
QImage PaintSybillaCard(int card);    // Sybilla
QImage PaintLenormandCard(int card);  // GrandLenormand

// The grey of the window behind the picture boxes, shown in the rounded
// corners outside a card.
inline QColor WindowGrey()
{
    return QColor(0xF0, 0xF0, 0xF0);
}

}  // namespace painter
