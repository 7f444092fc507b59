#pragma once
// What the Tarot scenes of all four suits share: the colours of their skies
// and grounds, and shorthands for filled shapes, placed suit objects and
// small animals, all in the scene's logical coordinates.

#include "Emblems.h"
#include "TarotFigure.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <initializer_list>

namespace painter {
namespace tarot {

constexpr qreal W = SceneWidth, H = SceneHeight;

inline const QColor SkyBlue(0x9C, 0xC8, 0xE8), SkyPale(0xE6, 0xF0, 0xF4),
    SkyYellow(0xF2, 0xCE, 0x5A), SkyYellowLow(0xFA, 0xEC, 0xB4), SkyGrey(0x9A, 0xA4, 0xB6),
    SkyGreyLow(0xDC, 0xE0, 0xE8), Grass(0x8C, 0xB0, 0x5A), DarkGrass(0x5E, 0x8A, 0x3C),
    Sand(0xD8, 0xB8, 0x70), Stone(0xB8, 0xB0, 0xA0), DarkStone(0x8E, 0x86, 0x78),
    Water(0x5E, 0x8E, 0xC0), Snow(0xF6, 0xF8, 0xFC), Wood(0x8A, 0x5A, 0x2A), Gold(0xE8, 0xB8, 0x2A),
    White(0xF8, 0xF6, 0xF0), Red(0xC0, 0x34, 0x2A), Black(0x16, 0x14, 0x1A);

// The direction a wand's or sword's point takes at `angle` degrees from
// upright, `length` long.
QPointF Along(qreal angle, qreal length);

// A wand standing on `base`, and a sword held at its grip.
void WandFrom(QPainter& p, QPointF base, qreal length, qreal angle = 0);
void SwordFrom(QPainter& p, QPointF grip, qreal length, qreal angle = 0);

// A standing figure with its feet, height, garment colour and direction.
Figure Person(QPointF feet, qreal h, const QColor& robe, int facing = 0);

// Filled shapes with the scene's outline (none for a `pen` of 0).
void Fill(QPainter& p, const QColor& colour);
void Shape(QPainter& p, const QPainterPath& path, const QColor& colour, qreal pen = 0.6);
void Box(QPainter& p, const QRectF& r, const QColor& colour, qreal pen = 0.6);
void Disc(QPainter& p, QPointF c, qreal rx, qreal ry, const QColor& colour, qreal pen = 0.6);
void Line(QPainter& p, QPointF a, QPointF b, const QColor& colour, qreal width);
QPainterPath Polygon(std::initializer_list<QPointF> points);

// A small four-footed animal in profile (dogs, the rabbit), and a bird in
// flight.
void Animal(QPainter& p, QPointF feet, qreal size, const QColor& coat, int facing,
            bool ears = false);
void Bird(QPainter& p, QPointF c, qreal s, const QColor& colour = Black);

// The scenes of one suit, by rank 1..13.
void PaintMunten(QPainter& p, int rank);
void PaintStaven(QPainter& p, int rank);
void PaintBekers(QPainter& p, int rank);
void PaintZwaard(QPainter& p, int rank);

}  // namespace tarot
}  // namespace painter
