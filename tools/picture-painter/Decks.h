#pragma once
// One painter per deck. Each paints the picture of card 1..52 at the size
// of its deck (147 high; 92, 81, 89 and 96 wide); the Tarot painter takes a
// scale (2: the same picture at twice the size).

#include <QImage>

namespace painter {

QImage PaintPlayingCard(int card);               // Speelkaarten
QImage PaintTarotCard(int card, int scale = 1);  // Rider Waite Tarot (minor arcana)
QImage PaintSybillaCard(int card);               // Sybilla
QImage PaintLenormandCard(int card);             // GrandLenormand

// The grey of the window behind the picture boxes, shown in the rounded
// corners outside a card.
inline QColor WindowGrey()
{
    return QColor(0xF0, 0xF0, 0xF0);
}

}  // namespace painter
