/*
 * Builds the four suit symbols as outlines of height 1 and places them at any size. Drawing a suit
 * fetches its unit path, scales and centres it, then fills it. Widths follow from the same ratios
 * that shaped the outlines, so measuring and drawing agree.
 */
#include "SuitShapes.h"

#include <QTransform>

namespace painter {
namespace {

// Each symbol is drawn in a unit box: x 0..width ratio, y 0..1.
constexpr qreal DiamondRatio = 0.78;
constexpr qreal OtherRatio = 0.92;

// The control points lie inside the straight edges, which makes the sides curve inwards.
QPainterPath UnitDiamond()
{
    const qreal w = DiamondRatio;
    QPainterPath path;
    path.moveTo(w / 2, 0);
    path.quadTo(w * 0.70, 0.30, w, 0.5);
    path.quadTo(w * 0.70, 0.70, w / 2, 1);
    path.quadTo(w * 0.30, 0.70, 0, 0.5);
    path.quadTo(w * 0.30, 0.30, w / 2, 0);
    path.closeSubpath();
    return path;
}

QPainterPath UnitHeart()
{
    const qreal w = OtherRatio;
    QPainterPath path;
    path.moveTo(w * 0.5, 0.22);
    // The control points reach above the box, but the curve itself peaks near y 0.03 and stays
    // inside.
    path.cubicTo(w * 0.5, -0.04, 0, -0.06, 0, 0.30);
    path.cubicTo(0, 0.58, w * 0.34, 0.74, w * 0.5, 1.0);
    path.cubicTo(w * 0.66, 0.74, w, 0.58, w, 0.30);
    path.cubicTo(w, -0.06, w * 0.5, -0.04, w * 0.5, 0.22);
    path.closeSubpath();
    return path;
}

QPainterPath UnitSpade()
{
    const qreal w = OtherRatio;
    QPainterPath path;
    path.moveTo(w * 0.5, 0);
    path.cubicTo(w * 0.36, 0.22, 0, 0.36, 0, 0.60);
    path.cubicTo(0, 0.84, w * 0.34, 0.88, w * 0.47, 0.70);
    path.quadTo(w * 0.44, 0.90, w * 0.30, 1.0);
    path.lineTo(w * 0.70, 1.0);
    path.quadTo(w * 0.56, 0.90, w * 0.53, 0.70);
    path.cubicTo(w * 0.66, 0.88, w, 0.84, w, 0.60);
    path.cubicTo(w, 0.36, w * 0.64, 0.22, w * 0.5, 0);
    path.closeSubpath();
    return path;
}

QPainterPath UnitClub()
{
    const qreal w = OtherRatio;
    const qreal r = 0.235;
    QPainterPath path;
    // With the default odd-even rule the overlaps of the circles would become holes.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(w * 0.5, r + 0.005), r, r);
    path.addEllipse(QPointF(r, 0.58), r, r);
    path.addEllipse(QPointF(w - r, 0.58), r, r);
    // Plugs the small gap between the three leaves.
    path.addEllipse(QPointF(w * 0.5, 0.52), r * 0.6, r * 0.6);
    QPainterPath stem;
    stem.moveTo(w * 0.46, 0.50);
    stem.quadTo(w * 0.44, 0.88, w * 0.28, 1.0);
    stem.lineTo(w * 0.72, 1.0);
    stem.quadTo(w * 0.56, 0.88, w * 0.54, 0.50);
    stem.closeSubpath();
    return path.united(stem).simplified();
}

// The paths are built once, on first use. Any number wraps into 0..3: 5 gives 1 and -1 gives 3.
const QPainterPath& Unit(int suit)
{
    static const QPainterPath paths[4] = {UnitDiamond(), UnitClub(), UnitHeart(), UnitSpade()};
    return paths[((suit % 4) + 4) % 4];
}

qreal Ratio(int suit)
{
    return suit == Ruiten ? DiamondRatio : OtherRatio;
}

}  // namespace

qreal SuitWidth(int suit, qreal height)
{
    return Ratio(suit) * height;
}

QPainterPath SuitPath(int suit, QPointF centre, qreal height)
{
    QTransform t;
    // The transform applies the last call first: points are scaled, then moved. A heart 20 high is
    // 18.4 wide, so it starts 9.2 left of the centre.
    t.translate(centre.x() - SuitWidth(suit, height) / 2, centre.y() - height / 2);
    t.scale(height, height);
    return t.map(Unit(suit));
}

QColor SuitColour(int suit)
{
    return suit == Ruiten || suit == Harten ? QColor(0xC4, 0x12, 0x1E) : QColor(0x16, 0x16, 0x16);
}

void DrawSuit(QPainter& p, int suit, QPointF centre, qreal height, bool upsideDown,
              const QColor& colour)
{
    p.save();
    // With the origin at the symbol's centre, the half turn leaves it in place.
    p.translate(centre);
    if (upsideDown)
        p.rotate(180);
    p.setPen(Qt::NoPen);
    // An invalid colour stands for the suit's own red or black.
    p.setBrush(colour.isValid() ? colour : SuitColour(suit));
    p.drawPath(SuitPath(suit, QPointF(0, 0), height));
    p.restore();
}

}  // namespace painter
