/*
 * Turns scene coordinates into painted shapes, figures and placed wands and swords. Box and Disc
 * go through Shape, which sets pen and brush and then puts the painter back, so one shape's
 * colours don't leak into the next. Person only fills in a Figure; the scene adds hands, dress or
 * cloak and then hands it to DrawFigure. Later calls paint over earlier ones, so scenes work from
 * back to front.
 */
#include "TarotSceneKit.h"

#include <QtMath>

namespace painter {
namespace tarot {

// The direction a wand's or sword's point takes at `angle` degrees from
// upright.
QPointF Along(qreal angle, qreal length)
{
    // With y growing downwards, 0 degrees gives (0, -length), straight up, and 90 gives (length,
    // 0), so positive angles tilt to the right.
    const qreal a = qDegreesToRadians(angle);
    return QPointF(qSin(a), -qCos(a)) * length;
}

// A wand standing on `base`, and a sword held at its grip.
void WandFrom(QPainter& p, QPointF base, qreal length, qreal angle)
{
    Wand(p, base + Along(angle, length / 2), length, angle);
}
void SwordFrom(QPainter& p, QPointF grip, qreal length, qreal angle)
{
    // The grip lies 0.36 of the length behind the point given to Sword: an upright sword 50 long,
    // gripped at y 60, is placed at y 42.
    Sword(p, grip + Along(angle, length * 0.36), length, angle);
}

Figure Person(QPointF feet, qreal h, const QColor& robe, int facing)
{
    Figure f;
    f.feet = feet;
    f.h = h;
    f.robe = robe;
    f.facing = facing;
    return f;
}

void Fill(QPainter& p, const QColor& colour)
{
    p.fillRect(QRectF(0, 0, W, H), colour);
}

void Shape(QPainter& p, const QPainterPath& path, const QColor& colour, qreal pen)
{
    p.save();
    // A QPen of width 0 still draws a hairline, so leaving out the outline takes NoPen.
    p.setPen(pen > 0 ? Ink(pen) : QPen(Qt::NoPen));
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void Box(QPainter& p, const QRectF& r, const QColor& colour, qreal pen)
{
    QPainterPath path;
    path.addRect(r);
    Shape(p, path, colour, pen);
}

void Disc(QPainter& p, QPointF c, qreal rx, qreal ry, const QColor& colour, qreal pen)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    Shape(p, path, colour, pen);
}

void Line(QPainter& p, QPointF a, QPointF b, const QColor& colour, qreal width)
{
    p.save();
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    // addPolygon leaves the shape open; closing it gives the outline its last edge.
    path.closeSubpath();
    return path;
}

// A small four-footed animal in profile (dogs, the cat, the rabbit).
void Animal(QPainter& p, QPointF feet, qreal size, const QColor& coat, int facing, bool ears)
{
    p.save();
    p.translate(feet);
    // `facing` must be 1 or -1: -1 mirrors the animal about its feet, while 0 would flatten it to
    // nothing.
    p.scale(facing, 1);
    const qreal s = size;
    p.setPen(Ink(0.5));
    p.setBrush(coat);
    p.drawRect(QRectF(-s * 0.4, -s * 0.3, s * 0.1, s * 0.3));
    p.drawRect(QRectF(s * 0.25, -s * 0.3, s * 0.1, s * 0.3));
    p.drawEllipse(QPointF(0, -s * 0.42), s * 0.48, s * 0.2);
    p.drawEllipse(QPointF(s * 0.48, -s * 0.62), s * 0.17, s * 0.15);
    if (ears)
        p.drawEllipse(QPointF(s * 0.42, -s * 0.85), s * 0.05, s * 0.18);
    p.drawLine(QPointF(-s * 0.46, -s * 0.45), QPointF(-s * 0.62, -s * 0.62));
    p.restore();
}

void Bird(QPainter& p, QPointF c, qreal s, const QColor& colour)
{
    QPainterPath bird;
    bird.moveTo(c + QPointF(-s, -s * 0.3));
    bird.quadTo(c + QPointF(-s * 0.5, -s * 0.6), c);
    bird.quadTo(c + QPointF(s * 0.5, -s * 0.6), c + QPointF(s, -s * 0.3));
    p.save();
    p.setPen(QPen(colour, qMax(0.5, s * 0.25), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bird);
    p.restore();
}

}  // namespace tarot
}  // namespace painter
