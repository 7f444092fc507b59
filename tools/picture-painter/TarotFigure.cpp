/*
 * Draws people, scenery and suit objects with QPainter inside a scene box of 71 by 108 logical
 * units. DrawFigure builds a person from back to front, with proportions taken from the height,
 * and hands the head to DrawHead, which hands the headgear to DrawHat. Limb, Hand, DrawHead and
 * DrawHat leave the pen and brush changed, so their callers here save and restore the painter
 * around them. The scenery functions leave the painter's state as they found it. What covers what
 * depends only on the order of the calls.
 */
#include "TarotFigure.h"

#include "DrawKit.h"
#include "Emblems.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

namespace painter {
namespace tarot {

// Strokes the same line twice: first in ink, one unit wider, then in the colour, which leaves a
// rim of 0.5 on each side. The pen and brush stay changed afterwards, so set them again before
// drawing anything else.
void Limb(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& colour)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(Ink(width + 1.0));
    p.drawLine(from, to);
    QPen fill(colour, width);
    // The cap must match the round one of the ink. A pen's default square cap would poke its
    // corners through the rim: at width 4.2 a corner lies 2.97 from the end point, while the ink
    // reaches only 2.6.
    fill.setCapStyle(Qt::RoundCap);
    p.setPen(fill);
    p.drawLine(from, to);
}

QPen Ink(qreal width)
{
    // The width is in logical units, so outlines grow with a scaled painter just as the shapes do.
    QPen pen(emblem::Line(), width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

namespace {

void Hand(QPainter& p, QPointF at, qreal r, const QColor& skin)
{
    p.setPen(Ink(0.5));
    p.setBrush(skin);
    p.drawEllipse(at, r, r);
}

// All offsets are multiples of the head radius r, and y grows downwards, so subtracting moves up.
// The caller must have drawn the head already, because the hats lie over it.
void DrawHat(QPainter& p, const Figure& f, QPointF head, qreal r)
{
    p.setPen(Ink(0.6));
    switch (f.hat) {
        case Hat::Crown: {
            QPainterPath crown;
            // The base sits 0.55 r above the centre of the head and the middle spike 1.15 r above
            // that, so the crown rises 0.7 r beyond the height given for the figure.
            const qreal y = head.y() - r * 0.55;
            crown.moveTo(head.x() - r * 0.95, y);
            crown.lineTo(head.x() - r * 1.05, y - r * 1.0);
            crown.lineTo(head.x() - r * 0.5, y - r * 0.55);
            crown.lineTo(head.x(), y - r * 1.15);
            crown.lineTo(head.x() + r * 0.5, y - r * 0.55);
            crown.lineTo(head.x() + r * 1.05, y - r * 1.0);
            crown.lineTo(head.x() + r * 0.95, y);
            crown.closeSubpath();
            p.setBrush(QColor(0xE8, 0xB8, 0x2A));
            p.drawPath(crown);
            break;
        }
        case Hat::Cap: {
            p.setBrush(f.hatColour);
            p.drawEllipse(QPointF(head.x() + f.facing * r * 0.3, head.y() - r * 0.75), r * 1.25,
                          r * 0.5);
            QPainterPath feather;
            // The feather trails away from the side the figure looks to. With facing 0 the
            // sideways offsets vanish and it becomes an upright stroke.
            feather.moveTo(head.x() - f.facing * r * 0.4, head.y() - r * 1.0);
            feather.quadTo(head.x() - f.facing * r * 1.6, head.y() - r * 2.4,
                           head.x() - f.facing * r * 2.2, head.y() - r * 1.4);
            p.setPen(Ink(0.5));
            p.setBrush(QColor(0xFA, 0xF4, 0xE8));
            p.drawPath(feather);
            break;
        }
        case Hat::TallHat:
            p.setBrush(f.hatColour);
            p.drawRect(QRectF(head.x() - r * 0.8, head.y() - r * 2.4, r * 1.6, r * 1.8));
            p.drawEllipse(QPointF(head.x(), head.y() - r * 0.6), r * 1.3, r * 0.35);
            break;
        case Hat::Wreath:
            p.setPen(QPen(QColor(0x3A, 0x7A, 0x2A), r * 0.45, Qt::DotLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
            // 180 * 16 is the upper half of the ellipse.
            p.drawArc(QRectF(head.x() - r, head.y() - r * 1.1, r * 2, r * 1.2), 0, 180 * 16);
            break;
        case Hat::Blindfold:
        case Hat::Bandage:
            // Both are the same band at a different height. The blindfold runs from 0.3 r above
            // the centre to 0.2 r below and so covers the eyes, which sit at 0.05 r below. The
            // bandage ends 0.2 r above the centre and leaves them free.
            p.setBrush(QColor(0xFA, 0xFA, 0xF4));
            p.drawRect(QRectF(head.x() - r * 1.02,
                              head.y() - r * (f.hat == Hat::Bandage ? 0.7 : 0.3), r * 2.04,
                              r * 0.5));
            break;
        case Hat::Helmet:
            p.setBrush(QColor(0xC8, 0xCC, 0xD4));
            // A chord closes the arc with a straight line. The box is centred 0.2 r above the
            // head's centre, so the flat rim stays above the eyes.
            p.drawChord(QRectF(head.x() - r * 1.1, head.y() - r * 1.2, r * 2.2, r * 2.0), 0,
                        180 * 16);
            break;
        // None draws nothing, and a hood has already been painted by DrawHead, since it belongs
        // behind the face.
        default:
            break;
    }
}

void DrawHead(QPainter& p, const Figure& f, QPointF head, qreal r)
{
    // The hood is a larger disc under the head, shifted a little away from the facing side, so
    // what remains visible is a rim around the face that is thicker at the back.
    if (f.hat == Hat::Hood) {
        p.setPen(Ink(0.6));
        p.setBrush(f.hatColour);
        p.drawEllipse(head + QPointF(-f.facing * r * 0.15, -r * 0.1), r * 1.35, r * 1.35);
    }
    p.setPen(Ink(0.6));
    p.setBrush(f.back ? f.hair : f.skin);
    p.drawEllipse(head, r, r);
    // From behind, the whole disc has the hair colour and there is no face, so only the hat is
    // left to draw.
    if (f.back) {
        DrawHat(p, f, head, r);
        return;
    }
    if (f.hat != Hat::Hood && f.hat != Hat::Helmet) {
        // Hair on the crown and, in profile, at the back of the head.
        QPainterPath hair;
        hair.moveTo(head.x() - r, head.y());
        // The arc starts at the left and sweeps clockwise over the top to the right. The curve
        // back has its control point 0.55 r above the centre and so passes 0.275 r above it, which
        // is the hairline on the forehead.
        hair.arcTo(QRectF(head.x() - r, head.y() - r, r * 2, r * 2), 180, -180);
        hair.quadTo(head.x(), head.y() - r * 0.55, head.x() - r, head.y());
        p.setBrush(f.hair);
        p.drawPath(hair);
        if (f.facing != 0) {
            QPainterPath nape;
            nape.moveTo(head.x(), head.y() - r);
            // Starts at the top of the head and runs 150 degrees down the side turned away from
            // the view: anticlockwise, over the left, when the figure looks right. Closing the
            // path cuts straight back to the top.
            nape.arcTo(QRectF(head.x() - r, head.y() - r, r * 2, r * 2), f.facing > 0 ? 90 : 90,
                       f.facing > 0 ? 150 : -150);
            nape.closeSubpath();
            p.drawPath(nape);
        }
    }
    // Eyes: one in profile, two seen from the front.
    p.setPen(Qt::NoPen);
    p.setBrush(emblem::Line());
    // The lower limit keeps the eyes of small figures visible. It applies below r = 2.7: a figure
    // 18 high has r = 1.8, which would give 0.23 and is raised to 0.35.
    const qreal eye = qMax(0.35, r * 0.13);
    if (f.facing == 0) {
        p.drawEllipse(head + QPointF(-r * 0.38, r * 0.05), eye, eye);
        p.drawEllipse(head + QPointF(r * 0.38, r * 0.05), eye, eye);
    } else {
        p.drawEllipse(head + QPointF(f.facing * r * 0.55, r * 0.05), eye, eye);
    }
    // Comes last so that a blindfold covers the eyes and a crown or cap covers the hair.
    DrawHat(p, f, head, r);
}

}  // namespace

// Everything hangs from the feet, the height and r, a tenth of the height. For feet at y 100 and h
// = 64, r is 6.4, the top of the head is at 36, its centre at 42.4 and the shoulders at 51.04.
void DrawFigure(QPainter& p, const Figure& f)
{
    p.save();
    const qreal r = f.h * 0.1;
    const qreal x = f.feet.x(), fy = f.feet.y();
    // Leaning and sitting sideways need a direction, so a figure that faces us takes the right.
    const int side = f.facing == 0 ? 1 : f.facing;
    const bool seated = f.pose == Pose::Sit || f.pose == Pose::SitSide;
    const QPointF head(x, fy - f.h + r);
    const qreal shoulderY = head.y() + r * 1.35;
    // Sitting lowers the hips but not the head: with h = 64 and feet at y 100 they move from 73.12
    // to 78.88. The height of a seated figure is therefore still measured from the soles to the
    // top of the head as drawn.
    const qreal hipY = seated ? fy - f.h * 0.33 : fy - f.h * 0.42;
    // A default QColor is invalid, which is how a figure says that it has no sleeve colour of its
    // own.
    const QColor sleeve = f.sleeve.isValid() ? f.sleeve : f.robe;

    // Long hair and cape hang behind everything.
    if (f.longHair && !f.back) {
        p.setPen(Ink(0.6));
        p.setBrush(f.hair);
        p.drawRoundedRect(QRectF(x - r * 1.15, head.y() - r * 0.4, r * 2.3, r * 2.6), r * 0.8,
                          r * 0.8);
    }
    // Painted before the painter is turned, so the cape, like the long hair and the legs, stays
    // upright when the body leans.
    if (f.cloak.isValid()) {
        QPainterPath cape;
        cape.moveTo(x - r * 1.2, shoulderY - r * 0.2);
        cape.lineTo(x + r * 1.2, shoulderY - r * 0.2);
        cape.lineTo(x + r * 2.5, fy - r * 0.3);
        cape.lineTo(x - r * 2.5, fy - r * 0.3);
        cape.closeSubpath();
        p.setPen(Ink(0.7));
        p.setBrush(f.cloak);
        p.drawPath(cape);
    }

    // The lower body: skirt, or legs under a tunic, or a seated lap.
    p.setPen(Ink(0.7));
    p.setBrush(f.robe);
    if (f.pose == Pose::SitSide) {
        // Multiplying the x offsets by s mirrors the lap for a figure that looks left. The dress
        // is not consulted in this pose. The shoe ends up 3.5 r in front of `feet`, so leave room
        // there: with h = 52 that is 18.2 units.
        const int s = side;
        QPainterPath lap;
        lap.moveTo(x - s * r * 1.6, hipY - r * 0.9);
        lap.lineTo(x + s * r * 3.4, hipY - r * 0.9);
        lap.lineTo(x + s * r * 3.9, fy - r * 0.3);
        lap.lineTo(x + s * r * 2.3, fy - r * 0.3);
        lap.lineTo(x + s * r * 2.2, hipY + r * 0.9);
        lap.lineTo(x - s * r * 1.6, hipY + r * 0.9);
        lap.closeSubpath();
        p.drawPath(lap);
        p.setBrush(emblem::Line());
        p.drawEllipse(QPointF(x + s * r * 3.5, fy - r * 0.2), r * 0.8, r * 0.35);
    } else if (f.dress == Dress::Tunic) {
        const qreal hem = hipY + r * 1.3;
        // The legs leave the hem at 0.6 r from the middle, so 0.6 r at the ground makes them
        // straight and 1.5 r makes a stride.
        const qreal spread = f.pose == Pose::Walk ? r * 1.5 : r * 0.6;
        Limb(p, QPointF(x - r * 0.6, hem), QPointF(x - spread, fy - r * 0.3), r * 0.75, f.hose);
        Limb(p, QPointF(x + r * 0.6, hem), QPointF(x + spread, fy - r * 0.3), r * 0.75, f.hose);
        p.setPen(Ink(0.5));
        p.setBrush(emblem::Line());
        p.drawEllipse(QPointF(x - spread + side * r * 0.3, fy - r * 0.2), r * 0.6, r * 0.3);
        p.drawEllipse(QPointF(x + spread + side * r * 0.3, fy - r * 0.2), r * 0.6, r * 0.3);
        // The skirt follows the legs so that its hem covers their upper ends. Limb has changed the
        // pen and brush, hence the new settings below.
        QPainterPath skirt;
        skirt.moveTo(x - r * 1.35, hipY);
        skirt.lineTo(x + r * 1.35, hipY);
        skirt.lineTo(x + r * 1.8, hem);
        skirt.lineTo(x - r * 1.8, hem);
        skirt.closeSubpath();
        p.setPen(Ink(0.7));
        p.setBrush(f.robe);
        p.drawPath(skirt);
    } else {
        const qreal hem = seated ? r * 2.5 : r * 2.1;
        QPainterPath skirt;
        skirt.moveTo(x - r * 1.35, hipY);
        skirt.lineTo(x + r * 1.35, hipY);
        // Sitting adds a knee point on each side, 2.3 r out and 0.8 r below the hips. The points
        // go down the right side and up the left, so the second knee must come after the hem or
        // the outline would cross itself.
        if (seated) {
            skirt.lineTo(x + r * 2.3, hipY + r * 0.8);
        }
        skirt.lineTo(x + hem, fy - r * 0.3);
        skirt.lineTo(x - hem, fy - r * 0.3);
        if (seated)
            skirt.lineTo(x - r * 2.3, hipY + r * 0.8);
        skirt.closeSubpath();
        p.drawPath(skirt);
        p.setBrush(emblem::Line());
        if (f.pose == Pose::Walk) {
            p.drawEllipse(QPointF(x - r * 1.2, fy - r * 0.25), r * 0.6, r * 0.3);
            p.drawEllipse(QPointF(x + r * 1.3, fy - r * 0.25), r * 0.6, r * 0.3);
        } else {
            p.drawEllipse(QPointF(x - r * 0.8 + f.facing * r * 0.3, fy - r * 0.2), r * 0.6,
                          r * 0.3);
            p.drawEllipse(QPointF(x + r * 0.8 + f.facing * r * 0.3, fy - r * 0.2), r * 0.6,
                          r * 0.3);
        }
    }

    // The upper body turns about the hips when the figure bends.
    p.translate(x, hipY);
    // With the two shifts around it, this turns all that follows about the middle of the hips,
    // given hand points included. For feet (24, 100), h = 46, facing -1 and lean 10, a hand given
    // at (15, 76) lands near (14.3, 77.6). Things drawn by a scene afterwards are not turned.
    p.rotate(side * f.lean);
    p.translate(-x, -hipY);
    QPainterPath torso;
    torso.moveTo(x - r * 1.3, shoulderY);
    torso.quadTo(x, shoulderY - r * 0.4, x + r * 1.3, shoulderY);
    torso.lineTo(x + r * 1.4, hipY + 0.2);
    torso.lineTo(x - r * 1.4, hipY + 0.2);
    torso.closeSubpath();
    p.setPen(Ink(0.7));
    p.setBrush(f.robe);
    p.drawPath(torso);
    p.setPen(Ink(0.5));
    // The belt lies over the seam between the torso and the lower body, and so hides the break
    // there when the torso leans.
    p.setBrush(f.robe.darker(130));
    p.drawRect(QRectF(x - r * 1.4, hipY - r * 0.35, r * 2.8, r * 0.45));  // belt

    DrawHead(p, f, head, r);

    const QPointF leftShoulder(x - r * 1.05, shoulderY + r * 0.4);
    const QPointF rightShoulder(x + r * 1.05, shoulderY + r * 0.4);
    // A hand without a place hangs 0.8 r below the hips, a little outside the body.
    const QPointF leftHand = f.leftHand.value_or(QPointF(x - r * 1.6, hipY + r * 0.8));
    const QPointF rightHand = f.rightHand.value_or(QPointF(x + r * 1.6, hipY + r * 0.8));
    // The arms come after the head, so a raised arm passes in front of the face, and the hands
    // cover the ends of both sleeves.
    Limb(p, leftShoulder, leftHand, r * 0.8, sleeve);
    Limb(p, rightShoulder, rightHand, r * 0.8, sleeve);
    Hand(p, leftHand, r * 0.42, f.skin);
    Hand(p, rightHand, r * 0.42, f.skin);
    p.restore();
}

// Covers the whole scene box, so it has to come before the rest of the scene. The lower colour is
// reached at 0.7 of the height, y 75.6, and stays the same from there down.
void Sky(QPainter& p, const QColor& top, const QColor& low)
{
    QLinearGradient sky(QPointF(0, 0), QPointF(0, SceneHeight));
    sky.setColorAt(0, top);
    sky.setColorAt(0.7, low);
    p.fillRect(QRectF(0, 0, SceneWidth, SceneHeight), sky);
}

void Ground(QPainter& p, qreal y, const QColor& colour, qreal rise)
{
    QPainterPath ground;
    ground.moveTo(-1, y);
    // A quadratic curve reaches only halfway to its control point: y 72 with rise 6 gives a
    // hilltop at 69. The other edges lie one unit outside the box, so their outline does not show
    // in the scene.
    ground.quadTo(SceneWidth / 2, y - rise, SceneWidth + 1, y);
    ground.lineTo(SceneWidth + 1, SceneHeight + 1);
    ground.lineTo(-1, SceneHeight + 1);
    ground.closeSubpath();
    p.save();
    p.setPen(Ink(0.6));
    p.setBrush(colour);
    p.drawPath(ground);
    p.restore();
}

void Sea(QPainter& p, qreal y, const QColor& colour, bool rough)
{
    p.save();
    p.fillRect(QRectF(0, y, SceneWidth, SceneHeight - y), colour);
    p.setPen(QPen(colour.lighter(135), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const qreal amp = rough ? 2.4 : 1.0;
    // Rough water has its lines closer together and its crests higher. The crest is half of amp
    // above the line, so 1.2 against 0.5. Each line is made of arcs 8 wide, and the last one ends
    // at x 72, just past the edge.
    for (qreal wy = y + 4; wy < SceneHeight; wy += rough ? 6 : 7) {
        QPainterPath wave(QPointF(0, wy));
        for (qreal wx = 0; wx < SceneWidth; wx += 8)
            wave.quadTo(wx + 4, wy - amp, wx + 8, wy);
        p.drawPath(wave);
    }
    p.restore();
}

void Mountains(QPainter& p, qreal baseY, const QColor& colour, qreal height)
{
    QPainterPath hills;
    hills.moveTo(-1, baseY);
    // Each pair is an x position and a share of the height. The positions are fixed for a scene 71
    // wide, must rise from left to right, and get a valley at 0.3 of the height halfway before
    // each peak. With baseY 84 and height 14 the highest peak is at y 70.
    const qreal peaks[][2] = {{8, 0.7}, {20, 1.0}, {33, 0.6}, {46, 0.9}, {60, 0.75}, {72, 0.5}};
    qreal lastX = -1;
    for (const auto& peak : peaks) {
        hills.lineTo((lastX + peak[0]) / 2, baseY - height * 0.3);
        hills.lineTo(peak[0], baseY - height * peak[1]);
        lastX = peak[0];
    }
    hills.lineTo(SceneWidth + 1, baseY);
    hills.closeSubpath();
    p.save();
    p.setPen(Ink(0.6));
    p.setBrush(colour);
    p.drawPath(hills);
    p.restore();
}

void Cloud(QPainter& p, QPointF c, qreal w, const QColor& colour)
{
    QPainterPath cloud;
    // The puffs overlap. The default odd-even rule would turn the overlaps into holes, and without
    // simplified() below the ink would also trace the edges inside the cloud. The result is
    // slightly wider than w: 20.8 for 20.
    cloud.setFillRule(Qt::WindingFill);
    const qreal u = w / 10;
    cloud.addEllipse(c + QPointF(-u * 2.8, u * 0.6), u * 2.4, u * 1.6);
    cloud.addEllipse(c + QPointF(0, -u * 0.5), u * 3.0, u * 2.4);
    cloud.addEllipse(c + QPointF(u * 2.9, u * 0.5), u * 2.3, u * 1.7);
    cloud.addRect(QRectF(c.x() - u * 3.5, c.y(), u * 7, u * 2.1));
    p.save();
    p.setPen(Ink(0.6));
    p.setBrush(colour);
    p.drawPath(cloud.simplified());
    p.restore();
}

void Castle(QPainter& p, QPointF b, qreal s, const QColor& stone)
{
    p.save();
    p.setPen(Ink(0.5));
    p.setBrush(stone);
    p.drawRect(QRectF(b.x() - s * 0.5, b.y() - s * 0.55, s, s * 0.55));
    // The towers stand at the two ends of the wall and cover its edges. With their roofs they
    // reach 1.25 s above the base, so a castle of size 14 is 17.5 high.
    for (qreal dx : {-0.5, 0.3}) {
        p.drawRect(QRectF(b.x() + dx * s, b.y() - s, s * 0.22, s));
        p.drawPolygon(QPolygonF({QPointF(b.x() + dx * s - s * 0.03, b.y() - s),
                                 QPointF(b.x() + dx * s + s * 0.11, b.y() - s * 1.25),
                                 QPointF(b.x() + dx * s + s * 0.25, b.y() - s)}));
    }
    p.setBrush(emblem::Line());
    p.drawRect(QRectF(b.x() - s * 0.08, b.y() - s * 0.25, s * 0.16, s * 0.25));
    p.restore();
}

void House(QPainter& p, QPointF b, qreal s)
{
    p.save();
    p.setPen(Ink(0.5));
    p.setBrush(QColor(0xF0, 0xE4, 0xC8));
    p.drawRect(QRectF(b.x() - s * 0.5, b.y() - s * 0.6, s, s * 0.6));
    p.setBrush(QColor(0xB0, 0x4A, 0x2A));
    p.drawPolygon(
        QPolygonF({QPointF(b.x() - s * 0.62, b.y() - s * 0.6), QPointF(b.x(), b.y() - s * 1.05),
                   QPointF(b.x() + s * 0.62, b.y() - s * 0.6)}));
    p.setBrush(QColor(0x6A, 0x44, 0x20));
    p.drawRect(QRectF(b.x() - s * 0.1, b.y() - s * 0.32, s * 0.2, s * 0.32));
    p.restore();
}

void Tree(QPainter& p, QPointF b, qreal h, const QColor& leaves)
{
    p.save();
    p.setPen(Ink(0.5));
    p.setBrush(QColor(0x7A, 0x50, 0x28));
    p.drawRect(QRectF(b.x() - h * 0.05, b.y() - h * 0.5, h * 0.1, h * 0.5));
    p.setBrush(leaves);
    // The crown is centred at 0.68 h with a half height of 0.32 h, so the tree is exactly h tall.
    // Its lower edge, at 0.36 h, hides the top of the trunk.
    p.drawEllipse(QPointF(b.x(), b.y() - h * 0.68), h * 0.3, h * 0.32);
    p.restore();
}

void Ship(QPainter& p, QPointF b, qreal s)
{
    p.save();
    p.setPen(Ink(0.5));
    p.setBrush(QColor(0x8A, 0x5A, 0x2A));
    QPainterPath hull;
    hull.moveTo(b.x() - s * 0.6, b.y() - s * 0.25);
    hull.lineTo(b.x() + s * 0.6, b.y() - s * 0.25);
    hull.lineTo(b.x() + s * 0.4, b.y());
    hull.lineTo(b.x() - s * 0.4, b.y());
    hull.closeSubpath();
    p.drawPath(hull);
    p.drawLine(QPointF(b.x(), b.y() - s * 0.25), QPointF(b.x(), b.y() - s * 1.1));
    p.setBrush(QColor(0xFA, 0xF6, 0xEA));
    p.drawPolygon(QPolygonF({QPointF(b.x() + s * 0.05, b.y() - s * 1.05),
                             QPointF(b.x() + s * 0.5, b.y() - s * 0.35),
                             QPointF(b.x() + s * 0.05, b.y() - s * 0.35)}));
    p.restore();
}

void Crescent(QPainter& p, QPointF c, qreal r, const QColor& colour)
{
    QPainterPath moon;
    moon.addEllipse(c, r, r);
    QPainterPath bite;
    // The bite is moved to the right and up, so the sickle remains on the left and bulges slightly
    // downwards.
    bite.addEllipse(c + QPointF(r * 0.5, -r * 0.2), r * 0.9, r * 0.9);
    p.save();
    p.setPen(Ink(0.5));
    p.setBrush(colour);
    p.drawPath(moon.subtracted(bite));
    p.restore();
}

void Flowers(QPainter& p, qreal y0, qreal y1, int count, const QColor& colour, unsigned seed)
{
    Dice dice(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Keeping 2 units from either side leaves room for petals with a radius of 1.1.
        const QPointF at(dice.Uniform(2, SceneWidth - 2), dice.Uniform(y0, y1));
        p.setBrush(colour);
        p.drawEllipse(at, 1.1, 1.1);
        p.setBrush(QColor(0xF8, 0xE0, 0x60));
        p.drawEllipse(at, 0.4, 0.4);
    }
    p.restore();
}

void Throne(QPainter& p, QRectF back, const QColor& stone)
{
    QPainterPath path;
    path.moveTo(back.bottomLeft());
    path.lineTo(back.left(), back.top() + back.width() * 0.3);
    // The top is an arch that does not quite reach the top of the rectangle. For a back of 44 by
    // 76 starting at y 24, the corners are at 37.2, the control point at 19.6 and the highest
    // point at 28.4.
    path.quadTo(back.center().x(), back.top() - back.width() * 0.1, back.right(),
                back.top() + back.width() * 0.3);
    path.lineTo(back.bottomRight());
    path.closeSubpath();
    p.save();
    p.setPen(Ink(0.7));
    p.setBrush(stone);
    p.drawPath(path);
    p.restore();
}

void CloudHand(QPainter& p, QPointF grip)
{
    const QColor skin(0xF4, 0xD2, 0xAE);
    p.save();
    // The forearm comes out of the cloud on the right.
    Limb(p, QPointF(SceneWidth - 6, grip.y() + 6), grip + QPointF(3, 2), 4.2, skin);
    p.setPen(Ink(0.6));
    p.setBrush(skin);
    p.drawEllipse(grip, 3.4, 3.0);
    p.setPen(Ink(0.4));
    for (int i = -1; i <= 1; ++i)
        p.drawLine(grip + QPointF(-2.6, i * 1.0), grip + QPointF(-0.6, i * 1.0));
    p.restore();
    // The cloud is painted last to hide the cut end of the forearm. A scene that wants the hand
    // behind an object draws that object after this call.
    Cloud(p, QPointF(SceneWidth - 3, grip.y() + 7), 20);
}

void Coin(QPainter& p, QPointF centre, qreal size)
{
    emblem::Coin(p, QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size));
}

void Cup(QPainter& p, QPointF centre, qreal size, qreal angle)
{
    p.save();
    // Moving first and turning second makes the object turn about its own centre, because the box
    // below is laid around the origin. Positive angles turn clockwise on the screen.
    p.translate(centre);
    p.rotate(angle);
    emblem::Cup(p, QRectF(-size / 2, -size / 2, size, size));
    p.restore();
}

void Wand(QPainter& p, QPointF centre, qreal length, qreal angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // The box is a third as wide as it is long: a length of 60 gives 20 by 60.
    emblem::Wand(p, QRectF(-length / 6, -length / 2, length / 3, length));
    p.restore();
}

void Sword(QPainter& p, QPointF centre, qreal length, qreal angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    emblem::Sword(p, QRectF(-length / 6, -length / 2, length / 3, length));
    p.restore();
}

}  // namespace tarot
}  // namespace painter
