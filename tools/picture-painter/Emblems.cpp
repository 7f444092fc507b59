/*
 * Paints small symbols into a caller's rectangle, each designed as simple shapes on a 100 x 100
 * grid. A drawing function builds a Unit from its box, converts grid positions and lengths through
 * it, and paints from back to front, so the order of the calls decides what covers what. Pens,
 * brushes and transforms are changed between save() and restore(), which leaves the caller's
 * painter as it was. Star and HeartPath supply outlines to several emblems, and Dagger and
 * CrossedSwords turn the painter and let Sword do the drawing. The painter must already be active.
 */
#include "Emblems.h"

#include "DrawKit.h"

#include <QPainterPath>
#include <QtMath>

namespace painter {
namespace emblem {
namespace {

// Objects are designed in a 100 x 100 square mapped onto the box with one
// scale for both axes, centred.
struct Unit {
    // Where grid point (0, 0) lands in the painter's coordinates.
    QPointF origin;
    // Painter units per grid unit; the same for both axes, so circles stay round in an oblong box.
    qreal s;
    Unit(const QRectF& box, bool byHeight = false)
    {
        // A box 40 wide and 80 high gives 0.4 normally and 0.8 by height. By height the grid is
        // then 80 wide and overhangs the box by 20 on each side, so tall emblems must keep their
        // shapes near x = 50.
        s = (byHeight ? box.height() : qMin(box.width(), box.height())) / 100;
        // Half a grid back from the box centre: for that 40 x 80 box at (0, 0) and a scale of 0.4,
        // the origin is (0, 20).
        origin = box.center() - QPointF(50 * s, 50 * s);
    }
    // Coordinates below 0 or above 100 are accepted and simply land outside the square.
    QPointF at(qreal x, qreal y) const { return origin + QPointF(x * s, y * s); }
    qreal len(qreal v) const { return v * s; }
    QRectF rect(qreal x, qreal y, qreal w, qreal h) const
    {
        // Only the corner takes the origin into account; the size is a pure length and is just
        // scaled.
        return {at(x, y), QSizeF(w * s, h * s)};
    }
    QPen pen(qreal units = 2.4, const QColor& colour = Line()) const
    {
        // Keeps lines visible in tiny emblems: 2.4 units in a box of 20 would be 0.48 wide and is
        // raised to 0.7.
        QPen p(colour, qMax(0.7, units * s));
        p.setJoinStyle(Qt::RoundJoin);
        p.setCapStyle(Qt::RoundCap);
        return p;
    }
    QPainterPath polygon(std::initializer_list<QPointF> points) const
    {
        // Takes grid points and returns a closed path in painter coordinates, so the result must
        // not go through `at` again.
        QPainterPath path;
        bool first = true;
        for (const QPointF& pt : points) {
            if (first)
                path.moveTo(at(pt.x(), pt.y()));
            else
                path.lineTo(at(pt.x(), pt.y()));
            first = false;
        }
        path.closeSubpath();
        return path;
    }
};

const QColor Gold(0xE2, 0xB3, 0x3C), DarkGold(0xA8, 0x74, 0x18), Steel(0xD6, 0xDA, 0xE2),
    Wood(0x9A, 0x64, 0x30), Leaf(0x4C, 0x8C, 0x3A), Red(0xC4, 0x1E, 0x2A), Blue(0x2C, 0x5A, 0xA8),
    Cream(0xFB, 0xF4, 0xE0);

// Appends a closed star to `path`, with corners alternating between the outer and inner radius.
// Five points make ten corners, 36 degrees apart. Centre and radii are in painter units, so
// callers convert them first. The default turn of -90 puts the first point at the top, because y
// grows downwards.
void Star(QPainterPath& path, QPointF centre, qreal outer, qreal inner, int points,
          qreal turn = -90)
{
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = qDegreesToRadians(turn + i * 180.0 / points);
        const QPointF pt = centre + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
}

// Builds a closed heart from four curves: from the notch down the left side to the tip, then
// mirrored up the right side. With centre (50, 52) and size 80 the notch is at y = 29.6, the tip
// at y = 92 and the sides at x = 10 and 90. The centre and size are grid values, unlike those of
// Star.
QPainterPath HeartPath(const Unit& u, qreal cx, qreal cy, qreal size)
{
    // size = height of the heart in units.
    const qreal w = size * 0.5;
    QPainterPath path;
    path.moveTo(u.at(cx, cy - size * 0.28));
    path.cubicTo(u.at(cx, cy - size * 0.54), u.at(cx - w * 1.0, cy - size * 0.56),
                 u.at(cx - w, cy - size * 0.2));
    path.cubicTo(u.at(cx - w, cy + size * 0.08), u.at(cx - w * 0.32, cy + size * 0.24),
                 u.at(cx, cy + size * 0.5));
    path.cubicTo(u.at(cx + w * 0.32, cy + size * 0.24), u.at(cx + w, cy + size * 0.08),
                 u.at(cx + w, cy - size * 0.2));
    path.cubicTo(u.at(cx + w * 1.0, cy - size * 0.56), u.at(cx, cy - size * 0.54),
                 u.at(cx, cy - size * 0.28));
    path.closeSubpath();
    return path;
}

}  // namespace

const QColor& Line()
{
    // Made on first use and kept, so the returned reference stays valid for the rest of the run.
    static const QColor line(0x3A, 0x28, 0x18);
    return line;
}

void Coin(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(3));
    p.setBrush(Gold);
    p.drawEllipse(u.at(50, 50), u.len(46), u.len(46));
    p.setPen(u.pen(1.8, DarkGold));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(u.at(50, 50), u.len(36), u.len(36));
    QPainterPath star;
    star.setFillRule(Qt::WindingFill);
    // Steps two corners at a time, visiting 0, 2, 4, 1, 3 and 0 again. That draws a five-pointed
    // star in one stroke, and the sixth point closes it.
    for (int i = 0; i <= 5; ++i) {
        const qreal a = qDegreesToRadians(-90 + (i * 2 % 5) * 72.0);
        const QPointF pt = u.at(50 + 33 * qCos(a), 50 + 33 * qSin(a));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    p.setPen(u.pen(3.5, QColor(0x6A, 0x44, 0x10)));
    p.drawPath(star);
    p.restore();
}

void Wand(QPainter& p, const QRectF& box)
{
    // Scaled by height, because the stick and its leaves take up only about a quarter of the
    // grid's width and would be tiny in a narrow box otherwise.
    const Unit u(box, true);
    p.save();
    p.setPen(u.pen(1.6));
    p.setBrush(Leaf);
    // The leaves come first so that the stick covers their inner ends. The first entry alone sets
    // the element type, and the others are converted to it; whole numbers there would make the
    // columns int.
    for (auto [x, y, turn] :
         {std::tuple{56.0, 22.0, 35.0}, {44.0, 42.0, -35.0}, {56.0, 62.0, 35.0}}) {
        // Each leaf has its own save and restore; without them the moves and turns would add up
        // from leaf to leaf.
        p.save();
        p.translate(u.at(x, y));
        p.rotate(turn);
        p.drawEllipse(QPointF(0, 0), u.len(6.5), u.len(2.8));
        p.restore();
    }
    p.setBrush(Wood);
    // The stick widens from 4.4 units at the top to 6.4 at the bottom.
    p.drawPath(u.polygon({{47.8, 3}, {52.2, 3}, {53.2, 97}, {46.8, 97}}));
    p.setPen(u.pen(1.2, QColor(0x5A, 0x38, 0x18)));
    p.drawLine(u.at(48, 32), u.at(52, 34));
    p.drawLine(u.at(48, 72), u.at(52, 74));
    p.restore();
}

void Cup(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.6));
    p.setBrush(Gold);
    QPainterPath bowl;
    bowl.moveTo(u.at(16, 12));
    bowl.lineTo(u.at(84, 12));
    bowl.cubicTo(u.at(84, 44), u.at(66, 56), u.at(50, 56));
    bowl.cubicTo(u.at(34, 56), u.at(16, 44), u.at(16, 12));
    p.drawPath(bowl);
    // Starts one unit above the bowl's lowest point at y = 56, so no gap shows between bowl and
    // stem.
    p.drawRect(u.rect(45, 55, 10, 26));
    p.drawEllipse(u.at(50, 67), u.len(8), u.len(4.5));
    QPainterPath foot;
    foot.moveTo(u.at(24, 94));
    foot.quadTo(u.at(50, 74), u.at(76, 94));
    foot.closeSubpath();
    p.drawPath(foot);
    p.setBrush(QColor(0xF6, 0xDC, 0x80));
    // The opening is centred on the bowl's straight top edge, and its half width of 34 reaches
    // exactly the corners at x = 16 and 84. It must follow the bowl to hide that edge.
    p.drawEllipse(u.at(50, 12), u.len(34), u.len(6));
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    p.drawEllipse(u.at(50, 32), u.len(5), u.len(5));
    p.restore();
}

// Draws an upright sword with its point at the top. Dagger and CrossedSwords call this too, so a
// change of proportions shows in all three.
void Sword(QPainter& p, const QRectF& box)
{
    // The sword is only 24 units wide at the guard, so the box's height decides its size.
    const Unit u(box, true);
    p.save();
    p.setPen(u.pen(1.6));
    p.setBrush(Steel);
    // The parts join end to end: blade down to y = 74, guard to 79, grip to 92. The pommel starts
    // at 91.4 and overlaps the end of the grip.
    p.drawPath(u.polygon({{50, 1}, {53.5, 10}, {53.5, 74}, {46.5, 74}, {46.5, 10}}));
    p.setPen(u.pen(1, QColor(0x80, 0x88, 0x96)));
    p.drawLine(u.at(50, 10), u.at(50, 72));
    p.setPen(u.pen(1.6));
    p.setBrush(Gold);
    p.drawRect(u.rect(38, 74, 24, 5));
    p.setBrush(QColor(0x6A, 0x3A, 0x1C));
    p.drawRect(u.rect(47.5, 79, 5, 13));
    p.setBrush(Gold);
    p.drawEllipse(u.at(50, 95), u.len(3.6), u.len(3.6));
    p.restore();
}

void Ship(QPainter& p, const QRectF& box, const QColor& sail)
{
    const Unit u(box);
    p.save();
    // Sea.
    p.setPen(u.pen(2.6, QColor(0x2A, 0x5E, 0x9A)));
    p.setBrush(Qt::NoBrush);
    // Four arcs of 23 units run from x = 4 to 4 + 4 * 23 = 96. A control point 5 units up lifts
    // the curve by only half of that, so the crests stand 2.5 units above the ends.
    for (qreal y : {88.0, 96.0}) {
        QPainterPath wave(u.at(4, y));
        for (int i = 0; i < 4; ++i)
            wave.quadTo(u.at(4 + i * 23 + 11.5, y - 5), u.at(4 + (i + 1) * 23, y));
        p.drawPath(wave);
    }
    p.setPen(u.pen(2.4));
    p.setBrush(Wood);
    QPainterPath hull;
    hull.moveTo(u.at(4, 60));
    hull.lineTo(u.at(96, 60));
    hull.quadTo(u.at(88, 80), u.at(72, 84));
    hull.lineTo(u.at(28, 84));
    hull.quadTo(u.at(12, 80), u.at(4, 60));
    p.drawPath(hull);
    // The mast is drawn before the sail, which hides its middle; the pennant then goes over its
    // top.
    p.drawLine(u.at(50, 6), u.at(50, 60));
    p.setBrush(sail);
    QPainterPath canvas;
    canvas.moveTo(u.at(26, 14));
    canvas.quadTo(u.at(50, 20), u.at(74, 14));
    canvas.quadTo(u.at(80, 34), u.at(76, 52));
    canvas.quadTo(u.at(50, 58), u.at(24, 52));
    canvas.quadTo(u.at(20, 34), u.at(26, 14));
    p.drawPath(canvas);
    p.setBrush(Red);
    // Placed against the top of the mast at x = 50, pointing right.
    p.drawPath(u.polygon({{50, 4}, {64, 8}, {50, 12}}));
    // Shields along the side.
    p.setBrush(Gold);
    for (qreal x : {30.0, 50.0, 70.0})
        p.drawEllipse(u.at(x, 68), u.len(4.5), u.len(4.5));
    p.restore();
}

void WoodenHorse(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    const QColor wood(0xB0, 0x7A, 0x3E);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x7A, 0x4E, 0x24));
    p.drawRect(u.rect(10, 80, 80, 7));
    p.setBrush(wood);
    // The legs reach from y = 56 to 81, one unit into the platform at the bottom, and the body
    // painted next covers their upper ends. Each x is the middle of a leg 6 units wide.
    for (qreal x : {24.0, 34.0, 62.0, 72.0})
        p.drawRect(u.rect(x - 3, 56, 6, 25));
    p.drawRoundedRect(u.rect(16, 40, 64, 22), u.len(10), u.len(10));
    // Neck and head.
    p.drawPath(u.polygon({{62, 44}, {70, 12}, {82, 12}, {78, 46}}));
    // The head follows the neck so that its outline lies over the neck's top edge.
    p.drawPath(u.polygon({{70, 8}, {80, 4}, {96, 20}, {94, 27}, {80, 24}, {70, 18}}));
    p.drawPath(u.polygon({{73, 8}, {74, 0}, {78, 6}}));
    // The eye is drawn without a pen: a 2.4 unit outline would widen its radius of 1.8 to 3.
    p.setPen(Qt::NoPen);
    p.setBrush(Line());
    p.drawEllipse(u.at(82, 13), u.len(1.8), u.len(1.8));
    // Tail and the seams of the planks.
    p.setPen(u.pen(3, QColor(0x5A, 0x38, 0x18)));
    p.setBrush(Qt::NoBrush);
    QPainterPath tail(u.at(17, 46));
    tail.quadTo(u.at(6, 52), u.at(8, 66));
    p.drawPath(tail);
    p.setPen(u.pen(1.2, QColor(0x6A, 0x44, 0x1E)));
    p.drawLine(u.at(20, 51), u.at(76, 51));
    p.drawLine(u.at(40, 42), u.at(40, 60));
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x6A, 0x44, 0x1E));
    // The wheels come last so that they stand in front of the platform, whose lower edge at y = 87
    // they overlap.
    for (qreal x : {20.0, 80.0})
        p.drawEllipse(u.at(x, 90), u.len(6.5), u.len(6.5));
    p.restore();
}

void Helmet(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(Red);
    QPainterPath crest(u.at(30, 26));
    crest.cubicTo(u.at(30, 0), u.at(78, -2), u.at(84, 30));
    crest.lineTo(u.at(70, 30));
    crest.cubicTo(u.at(64, 14), u.at(42, 14), u.at(40, 28));
    crest.closeSubpath();
    p.drawPath(crest);
    p.setBrush(QColor(0xC8, 0x8E, 0x3A));
    // One outline goes up the left side, over the dome, down the right side and back along the
    // bottom. There it rises to y = 64 between x = 44 and 56, which leaves the face open between
    // the cheek pieces.
    QPainterPath helm(u.at(24, 92));
    helm.lineTo(u.at(22, 50));
    helm.cubicTo(u.at(22, 20), u.at(78, 20), u.at(78, 50));
    helm.lineTo(u.at(76, 92));
    helm.lineTo(u.at(58, 92));
    helm.lineTo(u.at(56, 64));
    helm.lineTo(u.at(44, 64));
    helm.lineTo(u.at(42, 92));
    helm.closeSubpath();
    p.drawPath(helm);
    p.setBrush(Line());
    // The eye slits mirror each other about x = 50 and leave a strip of 6 units between them for
    // the nose.
    p.drawPath(u.polygon({{30, 50}, {47, 50}, {47, 60}, {30, 56}}));
    p.drawPath(u.polygon({{70, 50}, {53, 50}, {53, 60}, {70, 56}}));
    p.restore();
}

void SquaredCircle(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0xF4, 0xE2, 0xA8));
    p.drawEllipse(u.at(50, 50), u.len(46), u.len(46));
    p.setBrush(Qt::NoBrush);
    p.setPen(u.pen(2.6, QColor(0x8A, 0x1C, 0x1C)));
    // Half the diagonal of a square of 65 is about 46, the radius of the circle, so the corners
    // just touch it. A change to either size needs the other adjusted.
    p.drawRect(u.rect(17.5, 17.5, 65, 65));
    // The triangle stays 2.5 units inside the square on each side, and the small blue circle lies
    // within the triangle.
    p.drawPath(u.polygon({{50, 20}, {80, 80}, {20, 80}}));
    p.setPen(u.pen(2.2, Blue));
    p.drawEllipse(u.at(50, 60), u.len(13.5), u.len(13.5));
    // Sun and moon wedded above.
    p.setPen(u.pen(1.6));
    p.setBrush(Gold);
    p.drawEllipse(u.at(50, 60), u.len(5), u.len(5));
    p.setPen(Qt::NoPen);
    p.setBrush(Line());
    p.drawEllipse(u.at(50, 60), u.len(1.6), u.len(1.6));
    p.restore();
}

void QuestionStar(QPainter& p, const QRectF& box, QChar mark)
{
    const Unit u(box);
    p.save();
    QPainterPath star;
    // Eight points are 45 degrees apart; the extra 11.25 degrees tilts the star by a quarter of
    // that, so no point stands straight up.
    Star(star, u.at(50, 50), u.len(48), u.len(30), 8, -90 + 22.5 / 2);
    p.setPen(u.pen(2.2));
    p.setBrush(QColor(0xF2, 0xC8, 0x40));
    p.drawPath(star);
    p.setBrush(QColor(0x24, 0x34, 0x6E));
    // A radius of 28 stays inside the star's inner radius of 30 and leaves a narrow yellow rim at
    // the notches.
    p.drawEllipse(u.at(50, 50), u.len(28), u.len(28));
    QFont font(QString::fromLatin1(SerifFamily));
    font.setBold(true);
    // A pixel size has to be a positive whole number. In a box of 10 the 44 units come to 4
    // pixels, which is raised to 6.
    font.setPixelSize(qMax(6, qRound(u.len(44))));
    p.setFont(font);
    p.setPen(QColor(0xFF, 0xF4, 0xD0));
    p.drawText(u.rect(20, 22, 60, 58), Qt::AlignCenter, QString(mark));
    p.restore();
}

void Zodiac(QPainter& p, const QRectF& box, int sign)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x1E, 0x2C, 0x5E));
    p.drawEllipse(u.at(50, 50), u.len(47), u.len(47));
    p.setPen(u.pen(1.4, Gold));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(u.at(50, 50), u.len(40), u.len(40));
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    // Twelve small stars, one for each 30 degrees, on a radius of 43.5: halfway between the inner
    // ring at 40 and the edge at 47.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        QPainterPath star;
        Star(star, u.at(50 + 43.5 * qCos(a), 50 + 43.5 * qSin(a)), u.len(3), u.len(1.3), 5);
        p.drawPath(star);
    }
    // The sign's glyph from DejaVu Sans, which draws them as outlines of text
    // (no colour emoji).
    QFont font(QStringLiteral("DejaVu Sans"));
    // Stops Qt from borrowing the glyph from another font, which could bring in a coloured one.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(qMax(6, qRound(u.len(48))));
    p.setFont(font);
    p.setPen(QColor(0xF8, 0xE0, 0x90));
    // U+2648 starts Unicode's run of twelve zodiac signs, so `sign` counts from 0. The remainder
    // wraps 12 back to the first; a negative value would give a character before the run.
    p.drawText(u.rect(10, 10, 80, 80), Qt::AlignCenter, QString(QChar(0x2648 + (sign % 12))));
    p.restore();
}

void House(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0xE8, 0xD8, 0xB0));
    p.drawRect(u.rect(18, 46, 64, 46));
    p.setBrush(QColor(0xB0, 0x3A, 0x24));
    // The roof's base at y = 48 overlaps the top of the wall at 46, which hides the wall's upper
    // line.
    p.drawPath(u.polygon({{8, 48}, {50, 12}, {92, 48}}));
    // Painted over the roof. Its foot at y = 36 lies below the slope at both sides (24 at x = 64,
    // about 32 at x = 73), so no gap shows beneath it.
    p.drawRect(u.rect(64, 16, 9, 20));
    p.setBrush(QColor(0x7A, 0x4E, 0x24));
    p.drawRect(u.rect(43, 64, 14, 28));
    p.setBrush(QColor(0xF6, 0xD8, 0x6A));
    p.drawRect(u.rect(24, 56, 12, 12));
    p.drawRect(u.rect(64, 56, 12, 12));
    // The thinner pen is for the window bars only, which cross each pane at its middle.
    p.setPen(u.pen(1.2));
    p.drawLine(u.at(30, 56), u.at(30, 68));
    p.drawLine(u.at(70, 56), u.at(70, 68));
    p.restore();
}

void Letter(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(Cream);
    p.drawRect(u.rect(8, 24, 84, 54));
    p.setBrush(Qt::NoBrush);
    // Left open and unfilled, so only the two slanting edges of the flap are drawn and the paper
    // shows through.
    QPainterPath flap(u.at(8, 24));
    flap.lineTo(u.at(50, 56));
    flap.lineTo(u.at(92, 24));
    p.drawPath(flap);
    // The lower folds stop at y = 50, just short of the flap's edge, which passes x = 40 and 60 at
    // about 48.4.
    p.drawLine(u.at(8, 78), u.at(40, 50));
    p.drawLine(u.at(92, 78), u.at(60, 50));
    p.setBrush(Red);
    // The seal is centred on the flap's point at (50, 56) and covers the place where its edges
    // meet.
    p.drawEllipse(u.at(50, 56), u.len(8), u.len(8));
    p.restore();
}

void Gift(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x3A, 0x7A, 0xB8));
    p.drawRect(u.rect(16, 42, 68, 50));
    p.setBrush(QColor(0x4A, 0x8C, 0xCC));
    // The lid is 4 units wider than the box on each side and overlaps its top by 2, so it has to
    // be drawn after it.
    p.drawRect(u.rect(12, 32, 76, 12));
    p.setBrush(Red);
    // The ribbon runs from the top of the lid to the bottom of the box in one piece, so it must
    // follow both.
    p.drawRect(u.rect(45, 32, 10, 60));
    QPainterPath bow;
    bow.moveTo(u.at(50, 32));
    // Each curve starts and ends at the knot (50, 32), which makes a loop; the second has the
    // first one's control points mirrored, in reverse order.
    bow.cubicTo(u.at(30, 10), u.at(22, 30), u.at(50, 32));
    bow.cubicTo(u.at(78, 30), u.at(70, 10), u.at(50, 32));
    p.drawPath(bow);
    p.restore();
}

void Rings(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setBrush(Qt::NoBrush);
    // A dark ring 11 units wide under a gold one of 7 leaves an outline of 2 on both sides. Both
    // strokes are finished for one ring before the next, so the right ring lies on top of the left
    // where they cross.
    for (qreal x : {36.0, 64.0}) {
        p.setPen(u.pen(11, Line()));
        p.drawEllipse(u.at(x, 56), u.len(22), u.len(22));
        p.setPen(u.pen(7, Gold));
        p.drawEllipse(u.at(x, 56), u.len(22), u.len(22));
    }
    p.setPen(u.pen(2));
    p.setBrush(QColor(0xD8, 0xF0, 0xFF));
    // The stone's lower tip at y = 34 meets the middle of the left ring's band at its top, 56 -
    // 22.
    p.drawPath(u.polygon({{36, 20}, {42, 27}, {36, 34}, {30, 27}}));
    p.restore();
}

// Draws a heart in one of several kinds: the flame and the arrow's shaft go behind it, the arrow's
// tail end in front. A kind without a branch here gives the plain heart.
void Heart(QPainter& p, const QRectF& box, HeartKind kind)
{
    const Unit u(box);
    const bool arrow = kind == HeartKind::Arrow, broken = kind == HeartKind::Broken;
    p.save();
    if (kind == HeartKind::Flaming) {
        QPainterPath flame(u.at(50, 30));
        flame.cubicTo(u.at(30, 20), u.at(44, 8), u.at(42, 0));
        flame.cubicTo(u.at(56, 8), u.at(52, 14), u.at(58, 6));
        flame.cubicTo(u.at(70, 20), u.at(62, 26), u.at(50, 30));
        p.setPen(u.pen(2));
        p.setBrush(QColor(0xF4, 0x9A, 0x20));
        p.drawPath(flame);
    }
    if (arrow) {
        p.setPen(u.pen(3, QColor(0x6A, 0x44, 0x1E)));
        // The whole shaft goes down before the heart, which then hides its middle part.
        p.drawLine(u.at(8, 82), u.at(92, 18));
        p.setPen(u.pen(2));
        p.setBrush(Steel);
        p.drawPath(u.polygon({{94, 16}, {80, 20}, {88, 28}}));
    }
    p.setPen(u.pen(2.4));
    p.setBrush(Red);
    if (broken) {
        // The heart is split along a zigzag. The crack path encloses everything left of it,
        // reaching out to x = -10 and from y = 0 to 94 so that it takes in the whole left half.
        // Intersecting gives the left piece, subtracting the right, and both share exactly the
        // same broken edge.
        const QPainterPath heart = HeartPath(u, 50, 52, 80);
        QPainterPath crack;
        crack.moveTo(u.at(50, 20));
        crack.lineTo(u.at(44, 40));
        crack.lineTo(u.at(56, 56));
        crack.lineTo(u.at(46, 70));
        crack.lineTo(u.at(50, 94));
        crack.lineTo(u.at(-10, 94));
        crack.lineTo(u.at(-10, 0));
        crack.lineTo(u.at(50, 0));
        crack.closeSubpath();
        p.save();
        // Each piece moves 4 units outwards, which opens a gap of 8 along the crack.
        p.translate(-u.len(4), 0);
        p.drawPath(heart.intersected(crack));
        p.restore();
        p.save();
        p.translate(u.len(4), 0);
        p.drawPath(heart.subtracted(crack));
        p.restore();
    } else {
        p.drawPath(HeartPath(u, 50, 52, 80));
    }
    if (arrow) {
        p.setPen(u.pen(3, QColor(0x6A, 0x44, 0x1E)));
        // Repeats the shaft's lower end over the heart. The arrow now seems to enter at the front
        // and come out behind at the upper right.
        p.drawLine(u.at(8, 82), u.at(30, 66));
        p.setPen(u.pen(2));
        p.setBrush(Cream);
        p.drawPath(u.polygon({{8, 82}, {4, 74}, {14, 76}}));
    }
    p.restore();
}

void Mask(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x28, 0x28, 0x34));
    // The outline follows the top edge from left to right and returns along the bottom to its
    // starting point, so it needs no closing line.
    QPainterPath mask(u.at(6, 40));
    mask.cubicTo(u.at(20, 28), u.at(40, 34), u.at(50, 40));
    mask.cubicTo(u.at(60, 34), u.at(80, 28), u.at(94, 40));
    mask.cubicTo(u.at(92, 58), u.at(76, 70), u.at(60, 62));
    mask.quadTo(u.at(50, 54), u.at(40, 62));
    mask.cubicTo(u.at(24, 70), u.at(8, 58), u.at(6, 40));
    p.drawPath(mask);
    p.setBrush(Cream);
    // The eye holes are painted in a light colour, not cut out, so the background does not show
    // through them.
    p.drawEllipse(u.at(30, 48), u.len(9), u.len(5));
    p.drawEllipse(u.at(70, 48), u.len(9), u.len(5));
    p.setPen(u.pen(2.4, Wood));
    p.drawLine(u.at(92, 46), u.at(96, 92));
    p.restore();
}

void Speech(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    // Draws one bubble with three dots. `tailX` is the middle of the tail's base and `tailDir`
    // moves its tip sideways: the first call has a base from x = 14 to 26 and a tip at (12, 60).
    auto bubble = [&](qreal x, qreal y, qreal w, qreal h, qreal tailX, qreal tailDir,
                      const QColor& fill) {
        QPainterPath path;
        path.addRoundedRect(u.rect(x, y, w, h), u.len(10), u.len(10));
        // The base lies one unit inside the bubble, so that uniting the two paths gives one
        // outline without a line across the joint.
        QPainterPath tail = u.polygon(
            {{tailX - 6, y + h - 1}, {tailX + tailDir, y + h + 14}, {tailX + 6, y + h - 1}});
        p.setBrush(fill);
        p.drawPath(path.united(tail));
        p.setPen(Qt::NoPen);
        p.setBrush(Line());
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(u.at(x + w / 2 + (i - 1) * 10, y + h / 2), u.len(3), u.len(3));
        // Brings back the outline pen that the dots switched off; without it the next bubble would
        // have no border.
        p.setPen(u.pen(2.4));
    };
    bubble(4, 10, 56, 36, 20, -8, Cream);
    bubble(40, 46, 56, 34, 80, 8, QColor(0xF4, 0xD6, 0x9A));
    p.restore();
}

void Tears(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x7A, 0xB4, 0xE8));
    // The third number scales a drop about its top point. A drop is about 40 units high at scale
    // 1, so the one of 0.7 starting at y = 62 ends near 90.
    for (auto [x, y, s] : {std::tuple{38.0, 18.0, 1.0}, {66.0, 40.0, 0.8}, {34.0, 62.0, 0.7}}) {
        QPainterPath drop(u.at(x, y));
        drop.cubicTo(u.at(x + 4 * s, y + 14 * s), u.at(x + 16 * s, y + 22 * s),
                     u.at(x + 16 * s, y + 32 * s));
        drop.cubicTo(u.at(x + 16 * s, y + 42 * s), u.at(x - 16 * s, y + 42 * s),
                     u.at(x - 16 * s, y + 32 * s));
        drop.cubicTo(u.at(x - 16 * s, y + 22 * s), u.at(x - 4 * s, y + 14 * s), u.at(x, y));
        p.drawPath(drop);
    }
    p.restore();
}

void Grave(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x6C, 0x8A, 0x3C));
    // The mound goes first, so that the stone stands in front of it with its foot inside the
    // grass.
    p.drawEllipse(u.at(50, 92), u.len(46), u.len(8));
    p.setBrush(QColor(0xA8, 0xA8, 0xA0));
    QPainterPath stone(u.at(26, 90));
    stone.lineTo(u.at(26, 40));
    stone.cubicTo(u.at(26, 14), u.at(74, 14), u.at(74, 40));
    stone.lineTo(u.at(74, 90));
    stone.closeSubpath();
    p.drawPath(stone);
    p.setBrush(Line());
    // Pen and brush have the same colour here, so the two bars merge into one cross without lines
    // where they overlap.
    p.drawRect(u.rect(47, 30, 6, 40));
    p.drawRect(u.rect(37, 40, 26, 6));
    p.restore();
}

void Flask(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x5A, 0x9A, 0x6A));
    // The closing line at y = 30 is the mouth of the neck, where the stopper sits; that is one
    // unit wider on each side.
    QPainterPath flask(u.at(42, 30));
    flask.lineTo(u.at(42, 44));
    flask.cubicTo(u.at(18, 52), u.at(16, 92), u.at(50, 94));
    flask.cubicTo(u.at(84, 92), u.at(82, 52), u.at(58, 44));
    flask.lineTo(u.at(58, 30));
    flask.closeSubpath();
    p.drawPath(flask);
    p.setBrush(Cream);
    p.drawRect(u.rect(30, 62, 40, 18));
    p.setBrush(QColor(0x9A, 0x64, 0x30));
    p.drawRect(u.rect(41, 16, 18, 14));
    p.setPen(u.pen(2, Red));
    // The strokes cross at (50, 71), the middle of the label.
    p.drawLine(u.at(50, 65), u.at(50, 77));
    p.drawLine(u.at(44, 71), u.at(56, 71));
    p.restore();
}

void CoinPile(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2));
    // Built from the bottom up: a rectangle is the side of a coin and the ellipse on its upper
    // edge its face. The next side, 9 units higher, covers the upper half of that face, which only
    // works in this order.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(Gold);
        p.drawRect(u.rect(14, 80 - i * 9, 44, 9));
        p.drawEllipse(u.at(36, 80 - i * 9), u.len(22), u.len(5));
    }
    // The lower stack comes second and overlaps the first between x = 52 and 58, so it stands in
    // front.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(Gold);
        p.drawRect(u.rect(52, 84 - i * 9, 40, 9));
        p.drawEllipse(u.at(72, 84 - i * 9), u.len(20), u.len(5));
    }
    p.setBrush(QColor(0xF4, 0xCC, 0x50));
    // One coin stands upright on the taller stack, with a thinner ring inside its edge.
    p.drawEllipse(u.at(36, 24), u.len(18), u.len(18));
    p.setPen(u.pen(2, DarkGold));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(u.at(36, 24), u.len(12), u.len(12));
    p.restore();
}

void Goblet(QPainter& p, const QRectF& box)
{
    // Two glasses raised together.
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    for (auto [x, turn] : {std::pair{34.0, -14.0}, {66.0, 14.0}}) {
        p.save();
        // Moves the grid point (x, 90) to the origin, turns, and moves it back. The glass pivots
        // about its foot while the code below can use upright coordinates. A negative angle leans
        // it to the left.
        p.translate(u.at(x, 90));
        p.rotate(turn);
        p.translate(-u.at(x, 90));
        QPainterPath glass(u.at(x - 14, 14));
        glass.lineTo(u.at(x + 14, 14));
        glass.cubicTo(u.at(x + 14, 44), u.at(x + 4, 50), u.at(x, 50));
        glass.cubicTo(u.at(x - 4, 50), u.at(x - 14, 44), u.at(x - 14, 14));
        p.setBrush(Cream);
        p.drawPath(glass);
        // The wine keeps one unit inside the glass at the sides and bottom, so the rim of the
        // glass stays visible around it.
        QPainterPath wine(u.at(x - 13, 26));
        wine.lineTo(u.at(x + 13, 26));
        wine.cubicTo(u.at(x + 13, 44), u.at(x + 4, 49), u.at(x, 49));
        wine.cubicTo(u.at(x - 4, 49), u.at(x - 13, 44), u.at(x - 13, 26));
        p.setBrush(QColor(0x8A, 0x14, 0x2A));
        p.drawPath(wine);
        p.drawLine(u.at(x, 50), u.at(x, 84));
        p.setBrush(Cream);
        // The foot follows the stem and covers its lower end at y = 84.
        p.drawEllipse(u.at(x, 86), u.len(12), u.len(3.5));
        p.restore();
    }
    p.restore();
}

// Inside this namespace the name means this function and hides the random source painter::Dice,
// which would have to be written out in full here.
void Dice(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    // Draws one die around its own centre: after the move and turn the origin is the middle of the
    // die, so lengths are used without `at`. `eyes` must be 0..6, because it selects a row of the
    // table below.
    auto die = [&](qreal x, qreal y, qreal side, qreal turn, int eyes) {
        p.save();
        p.translate(u.at(x, y));
        p.rotate(turn);
        p.setBrush(Cream);
        p.drawRoundedRect(QRectF(-u.len(side / 2), -u.len(side / 2), u.len(side), u.len(side)),
                          u.len(6), u.len(6));
        p.setBrush(Line());
        p.setPen(Qt::NoPen);
        const qreal d = side * 0.27;
        const QPointF spots[] = {{-d, -d}, {d, d}, {d, -d}, {-d, d}, {0, 0}, {-d, 0}, {d, 0}};
        // Row n lists which spots a die with n eyes shows. Three uses 0, 4 and 1: upper left,
        // centre and lower right. Six uses the four corners and the two side spots. Shorter rows
        // are padded with zeros, which the loop never reaches.
        const int order[7][7] = {
            {}, {4}, {0, 1}, {0, 4, 1}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 5, 6}};
        for (int i = 0; i < eyes; ++i)
            p.drawEllipse(
                QPointF(u.len(spots[order[eyes][i]].x()), u.len(spots[order[eyes][i]].y())),
                u.len(4.5), u.len(4.5));
        // Also brings back the outline pen for the next die, since the spots were drawn without
        // one.
        p.restore();
    };
    die(32, 40, 42, -12, 5);
    die(68, 66, 40, 16, 3);
    p.restore();
}

void Sun(QPainter& p, const QRectF& box, bool rising)
{
    const Unit u(box);
    p.save();
    // A rising sun is centred at y = 72, the same height at which the clip below ends, so only its
    // upper half is painted. The clip is intersected with one the caller may have set.
    const QPointF centre = rising ? u.at(50, 72) : u.at(50, 50);
    if (rising)
        p.setClipRect(QRectF(u.at(-20, -20), u.at(120, 72)), Qt::IntersectClip);
    p.setPen(u.pen(2));
    p.setBrush(QColor(0xF8, 0xC0, 0x30));
    QPainterPath rays;
    // Twelve rays reach out to 48 from an inner radius of 30. The disc of 26 drawn next leaves a
    // band of the darker yellow between.
    Star(rays, centre, u.len(48), u.len(30), 12);
    p.drawPath(rays);
    p.setBrush(QColor(0xFA, 0xDA, 0x60));
    p.drawEllipse(centre, u.len(26), u.len(26));
    // The hill lies mostly below the clipped area, so clipping is switched off before it is drawn.
    // The last restore brings back the caller's clip.
    p.setClipping(false);
    if (rising) {
        p.setPen(u.pen(2.4));
        p.setBrush(QColor(0x5C, 0x8C, 0x40));
        QPainterPath hill(u.at(0, 94));
        hill.lineTo(u.at(0, 76));
        hill.quadTo(u.at(30, 66), u.at(54, 74));
        hill.quadTo(u.at(80, 66), u.at(100, 72));
        hill.lineTo(u.at(100, 94));
        hill.closeSubpath();
        p.drawPath(hill);
    } else {
        // An engraver's sun: a bright core in a ring, no face.
        p.setPen(u.pen(1.4, QColor(0xC8, 0x88, 0x18)));
        p.setBrush(QColor(0xFF, 0xF0, 0xA8));
        p.drawEllipse(centre, u.len(16), u.len(16));
    }
    p.restore();
}

void Anchor(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setBrush(Qt::NoBrush);
    // The whole anchor is drawn in a wide dark pen and then again in a narrower blue one, which
    // leaves an outline of 2.25 units. Doing both strokes part by part instead would leave dark
    // lines across the joints.
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(pass == 0 ? u.pen(11) : u.pen(6.5, QColor(0x50, 0x68, 0x8A)));
        p.drawEllipse(u.at(50, 14), u.len(8), u.len(8));
        p.drawLine(u.at(50, 22), u.at(50, 90));
        p.drawLine(u.at(32, 32), u.at(68, 32));
        // Angles count in sixteenths of a degree, anticlockwise from three o'clock. From 180
        // degrees over another 180 gives the lower half of the ellipse, whose lowest point at y =
        // 90 meets the end of the shank.
        p.drawArc(QRectF(u.at(16, 30), QSizeF(u.len(68), u.len(60))), 180 * 16, 180 * 16);
    }
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x50, 0x68, 0x8A));
    // The flukes cover the ends of the arc at (16, 60) and (84, 60).
    p.drawPath(u.polygon({{10, 52}, {16, 66}, {24, 56}}));
    p.drawPath(u.polygon({{90, 52}, {84, 66}, {76, 56}}));
    p.restore();
}

void MoonAndStars(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0xF6, 0xE2, 0x8A));
    QPainterPath moon;
    moon.addEllipse(u.at(44, 52), u.len(36), u.len(36));
    QPainterPath bite;
    bite.addEllipse(u.at(60, 42), u.len(32), u.len(32));
    // The crescent is one circle with a second, shifted up and to the right, cut out of it. The
    // background shows where the second circle was.
    p.drawPath(moon.subtracted(bite));
    for (auto [x, y, r] : {std::tuple{78.0, 70.0, 10.0}, {84.0, 18.0, 8.0}, {62.0, 88.0, 6.0}}) {
        QPainterPath star;
        // The inner radius is 0.42 of the outer one, so the stars keep their shape at each of the
        // three sizes.
        Star(star, u.at(x, y), u.len(r), u.len(r * 0.42), 5);
        p.drawPath(star);
    }
    p.restore();
}

void BarredWindow(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x9A, 0x92, 0x86));
    p.drawRect(u.rect(6, 6, 88, 88));
    p.setBrush(QColor(0x22, 0x24, 0x34));
    p.drawRoundedRect(u.rect(22, 18, 56, 64), u.len(4), u.len(4));
    p.setPen(u.pen(6, QColor(0x50, 0x50, 0x56)));
    // The bars end on the edge of the opening, and the crossbar follows to lie over the upright
    // ones.
    for (qreal x : {34.0, 50.0, 66.0})
        p.drawLine(u.at(x, 18), u.at(x, 82));
    p.drawLine(u.at(22, 50), u.at(78, 50));
    p.setPen(u.pen(1.2, QColor(0x6E, 0x66, 0x5C)));
    // The joints in the wall are short lines on the left side only and stop 2 units before the
    // opening.
    for (qreal y : {30.0, 60.0, 88.0})
        p.drawLine(u.at(6, y), u.at(20, y));
    p.restore();
}

void Dagger(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    // Turns the painter 35 degrees clockwise about the middle of the box. Sword builds its own
    // grid from the smaller rectangle passed to it, 84 units high, so its line widths shrink along
    // with it.
    p.translate(u.at(50, 50));
    p.rotate(35);
    p.translate(-u.at(50, 50));
    Sword(p, u.rect(20, 8, 60, 84));
    p.restore();
    // The drops are placed on the upright grid, so the turned state has to be restored before
    // this.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    for (auto [x, y] : {std::pair{30.0, 84.0}, {24.0, 94.0}})
        p.drawEllipse(u.at(x, y), u.len(3.5), u.len(4.5));
    p.restore();
}

void Church(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0xE4, 0xD8, 0xBC));
    p.drawRect(u.rect(40, 30, 20, 64));
    // The nave follows the tower and covers its lower part, so the tower seems to rise from behind
    // it. The roofs come after both walls and hide their upper edges.
    p.drawRect(u.rect(12, 56, 76, 38));
    p.setBrush(QColor(0x5A, 0x64, 0x7A));
    p.drawPath(u.polygon({{38, 32}, {50, 8}, {62, 32}}));
    p.drawPath(u.polygon({{8, 58}, {24, 44}, {76, 44}, {92, 58}}));
    p.setBrush(QColor(0x7A, 0x4E, 0x24));
    QPainterPath door(u.at(44, 94));
    door.lineTo(u.at(44, 78));
    door.quadTo(u.at(50, 68), u.at(56, 78));
    door.lineTo(u.at(56, 94));
    door.closeSubpath();
    p.drawPath(door);
    p.setBrush(QColor(0xF6, 0xD8, 0x6A));
    // The round window overlaps the ridge of the roof at y = 44, so it must be painted after it.
    p.drawEllipse(u.at(50, 42), u.len(4), u.len(4));
    p.setPen(u.pen(2.2));
    p.drawLine(u.at(50, 0), u.at(50, 9));
    p.drawLine(u.at(46, 3), u.at(54, 3));
    p.restore();
}

void CrossedSwords(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    // Both swords pivot about the middle of the box, 32 degrees to either side, and the second
    // lies over the first. No pen is set here because Sword chooses its own.
    for (qreal turn : {-32.0, 32.0}) {
        p.save();
        p.translate(u.at(50, 50));
        p.rotate(turn);
        p.translate(-u.at(50, 50));
        Sword(p, u.rect(30, 2, 40, 96));
        p.restore();
    }
}

void Scales(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(Gold);
    p.drawRect(u.rect(47, 16, 6, 72));
    p.drawPath(u.polygon({{30, 94}, {70, 94}, {60, 86}, {40, 86}}));
    p.drawRect(u.rect(12, 20, 76, 5));
    p.drawEllipse(u.at(50, 12), u.len(5), u.len(5));
    // Both sides have the same shape around their x. The cords run from the beam to 12 units on
    // either side of it, inside a pan that reaches 16.
    for (qreal x : {20.0, 80.0}) {
        p.drawLine(u.at(x, 24), u.at(x - 12, 56));
        p.drawLine(u.at(x, 24), u.at(x + 12, 56));
        QPainterPath pan(u.at(x - 16, 56));
        pan.lineTo(u.at(x + 16, 56));
        // The curve ends where the path began, which closes the pan. It sags to y = 65, half the
        // way to its control point.
        pan.quadTo(u.at(x, 74), u.at(x - 16, 56));
        p.drawPath(pan);
    }
    p.restore();
}

void PostHorn(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setBrush(Qt::NoBrush);
    // Two passes, as for the anchor: coil and tube get their dark outline together, then gold
    // covers it, so they join without a line between.
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(pass == 0 ? u.pen(11) : u.pen(6.5, Gold));
        p.drawEllipse(u.at(42, 50), u.len(26), u.len(22));
        QPainterPath tube(u.at(16, 50));
        tube.quadTo(u.at(10, 80), u.at(60, 74));
        tube.lineTo(u.at(72, 74));
        p.drawPath(tube);
    }
    p.setPen(u.pen(2.4));
    p.setBrush(Gold);
    // The bell's narrow end at x = 70 overlaps the tube, which ends at 72, and hides its round
    // tip.
    p.drawPath(u.polygon({{70, 72}, {94, 58}, {96, 92}, {70, 78}}));
    p.setBrush(Red);
    p.drawPath(u.polygon({{42, 28}, {34, 6}, {50, 6}}));
    p.restore();
}

void Key(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    // The key is designed lying flat with its teeth on the right. The turn of -40 degrees about
    // the middle raises that end.
    p.translate(u.at(50, 50));
    p.rotate(-40);
    p.translate(-u.at(50, 50));
    p.setPen(u.pen(2.4));
    p.setBrush(Gold);
    QPainterPath bow;
    bow.addEllipse(u.at(22, 50), u.len(16), u.len(16));
    QPainterPath hole;
    hole.addEllipse(u.at(22, 50), u.len(7), u.len(7));
    QPainterPath shaft;
    // The two teeth start exactly at the lower edge of the shaft, y = 54.
    shaft.addRect(u.rect(36, 46, 58, 8));
    shaft.addRect(u.rect(78, 54, 6, 14));
    shaft.addRect(u.rect(88, 54, 6, 10));
    // Uniting the parts gives one outline without inner edges. The hole is cut out of the result,
    // so the background is visible through it.
    p.drawPath(bow.united(shaft).subtracted(hole));
    p.restore();
}

void Bouquet(QPainter& p, const QRectF& box, const QColor& bloom)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(3, Leaf.darker(130)));
    // The stems run together at (50, 92), where the wrapping drawn at the end covers them.
    for (qreal x : {30.0, 50.0, 70.0})
        p.drawLine(u.at(x, 40), u.at(50, 92));
    p.setPen(u.pen(1.8));
    p.setBrush(Leaf);
    // The leaves mirror each other about x = 50, in position as well as in angle.
    for (auto [x, y, turn] : {std::tuple{30.0, 62.0, -30.0},
                              {70.0, 62.0, 30.0},
                              {40.0, 76.0, -50.0},
                              {60.0, 76.0, 50.0}}) {
        p.save();
        p.translate(u.at(x, y));
        p.rotate(turn);
        p.drawEllipse(QPointF(0, 0), u.len(12), u.len(5));
        p.restore();
    }
    // Flowers are painted after stems and leaves, so they hide the tops of the stems.
    for (auto [x, y] :
         {std::pair{30.0, 34.0}, {70.0, 34.0}, {50.0, 22.0}, {40.0, 48.0}, {60.0, 48.0}}) {
        p.setBrush(bloom);
        // Five round petals sit 6 units from the centre, 72 degrees apart with the first at the
        // top. The yellow middle goes over their inner edges.
        for (int petal = 0; petal < 5; ++petal) {
            const qreal a = qDegreesToRadians(petal * 72.0 - 90);
            p.drawEllipse(u.at(x + 6 * qCos(a), y + 6 * qSin(a)), u.len(5.5), u.len(5.5));
        }
        p.setBrush(QColor(0xF6, 0xD0, 0x40));
        p.drawEllipse(u.at(x, y), u.len(4), u.len(4));
    }
    p.setPen(u.pen(2.4));
    p.setBrush(Cream);
    p.drawPath(u.polygon({{36, 80}, {64, 80}, {58, 94}, {42, 94}}));
    p.restore();
}

void CurtainWindow(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0xBC, 0xDC, 0xF0));
    p.drawRect(u.rect(22, 12, 56, 60));
    p.drawLine(u.at(50, 12), u.at(50, 72));
    p.drawLine(u.at(22, 42), u.at(78, 42));
    p.setBrush(Red);
    for (int side = 0; side < 2; ++side) {
        // `d` mirrors the curtain: on the left x = 22 and d = 1 give a top edge from 12 to 38, on
        // the right 78 and -1 give one from 88 to 62.
        const qreal x = side ? 78 : 22, d = side ? -1 : 1;
        QPainterPath curtain(u.at(x - d * 10, 6));
        curtain.lineTo(u.at(x + d * 16, 6));
        curtain.quadTo(u.at(x + d * 4, 40), u.at(x + d * 12, 76));
        curtain.lineTo(u.at(x - d * 10, 76));
        curtain.closeSubpath();
        p.drawPath(curtain);
    }
    p.setBrush(Wood);
    // The rod covers the upper edge of the curtains at y = 6, and the sill goes below their hem at
    // 76.
    p.drawRect(u.rect(6, 3, 88, 5));
    p.drawRect(u.rect(14, 78, 72, 6));
    p.setBrush(QColor(0xC0, 0x80, 0x40));
    p.drawRect(u.rect(38, 84, 24, 12));
    p.restore();
}

void Door(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0xC8, 0xB8, 0x98));
    p.drawRect(u.rect(16, 6, 68, 90));
    p.setBrush(QColor(0x7A, 0x4A, 0x22));
    QPainterPath door(u.at(28, 96));
    door.lineTo(u.at(28, 36));
    // The arch rises to y = 21, half the way to its control point, so the middle line can start at
    // 22 without crossing it.
    door.quadTo(u.at(50, 6), u.at(72, 36));
    door.lineTo(u.at(72, 96));
    door.closeSubpath();
    p.drawPath(door);
    p.setPen(u.pen(1.4, QColor(0x4A, 0x2A, 0x10)));
    p.drawLine(u.at(50, 22), u.at(50, 96));
    p.setBrush(Qt::NoBrush);
    p.setPen(u.pen(3, Gold));
    p.drawEllipse(u.at(60, 56), u.len(5), u.len(5));
    p.setPen(u.pen(2));
    p.setBrush(QColor(0x8A, 0x8A, 0x80));
    // The step is drawn last and hides the foot of the door and its frame.
    p.drawRect(u.rect(20, 92, 60, 6));
    p.restore();
}

void Snake(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    // The body is one open curve stroked twice, 14 units dark and 10 green, for an edge of 2. The
    // brush must be off, or the bends would be filled as areas.
    QPainterPath body(u.at(18, 92));
    body.cubicTo(u.at(90, 92), u.at(90, 62), u.at(50, 60));
    body.cubicTo(u.at(10, 58), u.at(12, 28), u.at(56, 26));
    p.setBrush(Qt::NoBrush);
    p.setPen(u.pen(14, Line()));
    p.drawPath(body);
    p.setPen(u.pen(10, QColor(0x4E, 0x8A, 0x3A)));
    p.drawPath(body);
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x4E, 0x8A, 0x3A));
    // The head lies over the end of the curve at (56, 26), and the tongue starts at its right
    // edge, 64 + 12.
    p.drawEllipse(u.at(64, 24), u.len(12), u.len(8));
    p.setPen(u.pen(1.8, Red));
    p.drawLine(u.at(76, 24), u.at(86, 22));
    p.drawLine(u.at(86, 22), u.at(90, 18));
    p.drawLine(u.at(86, 22), u.at(90, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0xD0, 0x30));
    p.drawEllipse(u.at(66, 21), u.len(2.4), u.len(2.4));
    p.restore();
}

void Handshake(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(Blue);
    p.drawPath(u.polygon({{0, 40}, {30, 42}, {34, 62}, {0, 64}}));
    p.setBrush(QColor(0x8A, 0x2A, 0x2A));
    p.drawPath(u.polygon({{100, 40}, {70, 42}, {66, 62}, {100, 64}}));
    p.setBrush(QColor(0xF7, 0xD9, 0xB9));
    // The joined hands reach from x = 30 to 70 and cover the inner ends of both sleeves, so they
    // have to follow them.
    p.drawRoundedRect(u.rect(30, 42, 40, 20), u.len(9), u.len(9));
    p.setPen(u.pen(1.6));
    for (qreal x : {42.0, 50.0, 58.0})
        p.drawLine(u.at(x, 45), u.at(x, 58));
    p.setPen(u.pen(2.4));
    p.drawEllipse(u.at(38, 40), u.len(6), u.len(4));
    p.restore();
}

void Laurel(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4, QColor(0x5A, 0x3A, 0x18)));
    p.setBrush(Qt::NoBrush);
    // Starts at 200 degrees and runs 140 anticlockwise, through the bottom at 270: only the lower
    // part of the wreath has a visible stem.
    p.drawArc(QRectF(u.at(12, 10), QSizeF(u.len(76), u.len(80))), 200 * 16, 140 * 16);
    p.setPen(u.pen(1.6));
    p.setBrush(Leaf);
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 6; ++i) {
            // Here angles grow clockwise, as y points down. The first leaf on each side is 10
            // degrees from the top (260 and -80), and steps of 24 degrees take the sixth to 140
            // and 40.
            const qreal a = qDegreesToRadians(side ? -80.0 + i * 24 : 260.0 - i * 24);
            const QPointF at = u.at(50 + 38 * qCos(a), 50 + 40 * qSin(a));
            p.save();
            p.translate(at);
            // Adding 90 would lay a leaf along the ellipse. Adding 60 or 120 turns it 30 degrees
            // away from that, mirrored on the two sides.
            p.rotate(qRadiansToDegrees(a) + (side ? 120 : 60));
            p.drawEllipse(QPointF(0, 0), u.len(9), u.len(4));
            p.restore();
        }
    p.setBrush(Red);
    p.drawPath(u.polygon({{50, 88}, {38, 98}, {44, 86}, {56, 86}, {62, 98}}));
    p.restore();
}

void Tower(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x9C, 0x8C, 0x72));
    p.drawEllipse(u.at(50, 94), u.len(44), u.len(6));
    p.setBrush(QColor(0xC8, 0xBC, 0xA0));
    p.drawPath(u.polygon({{32, 92}, {36, 26}, {64, 26}, {68, 92}}));
    // The battlements are 8 units wide with gaps of 8, cut 6 units deep, and stand on the wall's
    // upper edge at y = 26.
    p.drawPath(u.polygon({{30, 26},
                          {30, 10},
                          {38, 10},
                          {38, 16},
                          {46, 16},
                          {46, 10},
                          {54, 10},
                          {54, 16},
                          {62, 16},
                          {62, 10},
                          {70, 10},
                          {70, 26}}));
    p.setBrush(QColor(0x30, 0x28, 0x20));
    p.drawRect(u.rect(46, 40, 8, 14));
    p.drawRect(u.rect(44, 74, 12, 18));
    p.setPen(u.pen(1.2, QColor(0x7A, 0x6C, 0x58)));
    // The joints span x = 36 to 64, the width of the wall at its narrowest, so they stay inside it
    // at each height. The lower ones pass above the door, which begins at 74.
    for (qreal y : {34.0, 60.0, 70.0})
        p.drawLine(u.at(36, y), u.at(64, y));
    p.restore();
}

void Windmill(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x6E, 0x5A, 0x44));
    p.drawPath(u.polygon({{36, 96}, {42, 44}, {58, 44}, {64, 96}}));
    p.setBrush(QColor(0x4A, 0x5A, 0x6E));
    p.drawPath(u.polygon({{38, 46}, {50, 32}, {62, 46}}));
    p.setBrush(Cream);
    // Four sails a quarter turn apart, the first tilted by 20 degrees. Each is drawn upwards from
    // the hub at the origin, starting 6 units away from it.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(u.at(50, 40));
        p.rotate(20 + i * 90);
        p.drawRect(QRectF(-u.len(5), -u.len(40), u.len(10), u.len(34)));
        p.setPen(u.pen(1));
        // The sail is 34 units long, so steps of 8.5 divide it into four panels. The thin pen for
        // these lines is undone by the restore, which gives the next sail its normal outline.
        for (int k = 1; k < 4; ++k)
            p.drawLine(QPointF(-u.len(5), -u.len(6 + k * 8.5)),
                       QPointF(u.len(5), -u.len(6 + k * 8.5)));
        p.restore();
    }
    p.setBrush(Wood);
    // The hub goes over the middle, where the sails leave an open space.
    p.drawEllipse(u.at(50, 40), u.len(4), u.len(4));
    p.setBrush(QColor(0x7A, 0x4A, 0x22));
    p.drawRect(u.rect(46, 82, 8, 14));
    p.restore();
}

void Clover(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(3, QColor(0x2E, 0x6A, 0x2A)));
    QPainterPath stem(u.at(50, 50));
    stem.quadTo(u.at(54, 80), u.at(68, 96));
    p.drawPath(stem);
    p.setPen(u.pen(2.2));
    p.setBrush(QColor(0x4C, 0x9C, 0x3A));
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(u.at(50, 46));
        // The extra 45 degrees sets the four leaves on the diagonals.
        p.rotate(45 + i * 90);
        p.translate(-u.at(50, 46));
        // A heart of size 38 centred at y = 26 has its tip at 45, one unit from the turning point,
        // so the four tips meet in the middle.
        p.drawPath(HeartPath(u, 50, 26, 38));
        p.restore();
    }
    p.restore();
}

void Beehive(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x8A, 0x6A, 0x3A));
    p.drawRect(u.rect(14, 88, 72, 8));
    p.setBrush(QColor(0xE0, 0xB0, 0x50));
    // Rings are stacked from the bottom: y falls by 15, the height of a ring, so they touch. The
    // half widths are 34, 29, 24, 19 and, with 6 more taken off for the top, 8.
    for (int i = 0; i < 5; ++i) {
        const qreal y = 78 - i * 15, half = 34 - i * 5 - (i == 4 ? 6 : 0);
        p.drawRoundedRect(QRectF(u.at(50 - half, y - 2), QSizeF(u.len(half * 2), u.len(15))),
                          u.len(7), u.len(7));
    }
    p.setBrush(QColor(0x3A, 0x24, 0x10));
    QPainterPath entry(u.at(42, 90));
    // The entrance is painted after the rings and reaches down into the base, which starts at y =
    // 88.
    entry.quadTo(u.at(50, 74), u.at(58, 90));
    entry.closeSubpath();
    p.drawPath(entry);
    p.setPen(Qt::NoPen);
    p.setBrush(Line());
    for (auto [x, y] : {std::pair{84.0, 24.0}, {14.0, 40.0}, {88.0, 56.0}})
        p.drawEllipse(u.at(x, y), u.len(3), u.len(2));
    p.restore();
}

void Chest(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(Gold);
    // The coins fill the opening between the lid's edge at y = 30 and the chest at 48. They must
    // come first, so that the front of the chest covers their lower parts.
    for (auto [x, y] :
         {std::pair{30.0, 40.0}, {46.0, 36.0}, {62.0, 40.0}, {40.0, 46.0}, {56.0, 46.0}})
        p.drawEllipse(u.at(x, y), u.len(9), u.len(5));
    p.setBrush(Wood);
    QPainterPath lid(u.at(12, 30));
    lid.lineTo(u.at(22, 8));
    lid.lineTo(u.at(78, 8));
    lid.lineTo(u.at(88, 30));
    lid.closeSubpath();
    p.drawPath(lid);
    p.drawRect(u.rect(12, 48, 76, 44));
    p.setBrush(Gold);
    // The bands follow the edge strip, and the lock plate comes after both, with its keyhole on
    // top.
    p.drawRect(u.rect(12, 48, 76, 6));
    p.drawRect(u.rect(24, 48, 6, 44));
    p.drawRect(u.rect(70, 48, 6, 44));
    p.drawRect(u.rect(44, 58, 12, 14));
    p.setBrush(Line());
    p.drawEllipse(u.at(50, 64), u.len(2), u.len(2));
    p.restore();
}

void Wheat(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    const QColor straw(0xE2, 0xB8, 0x50);
    // Seven stalks fan out from -27 to 27 degrees about (50, 70), the point where the red band
    // ties them.
    for (int i = -3; i <= 3; ++i) {
        p.save();
        p.translate(u.at(50, 70));
        p.rotate(i * 9);
        p.setPen(u.pen(2, QColor(0xA0, 0x78, 0x28)));
        // From 26 units below the tie to 40 above it; the grains begin at that upper end.
        p.drawLine(QPointF(0, u.len(26)), QPointF(0, -u.len(40)));
        p.setPen(u.pen(1.2));
        p.setBrush(straw);
        for (int k = 0; k < 4; ++k) {
            for (int side : {-1, 1}) {
                p.save();
                // Pairs of grains sit 40, 47, 54 and 61 units up the turned stalk. `side` mirrors
                // both the tilt and the shift from the middle.
                p.translate(0, -u.len(40 + k * 7));
                p.rotate(side * 25);
                p.drawEllipse(QPointF(side * u.len(3), 0), u.len(3), u.len(5));
                p.restore();
            }
        }
        p.restore();
    }
    p.setPen(u.pen(2.2));
    p.setBrush(Red);
    // Drawn after the stalks, because it has to cover the place where they cross.
    p.drawRect(u.rect(38, 70, 24, 7));
    p.restore();
}

void WishingStar(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(Qt::NoPen);
    // Three streaks run to the lower left, with alpha falling from 160 to 120 and 80. They are
    // painted before the star, which then lies over their wide ends.
    for (int i = 0; i < 3; ++i) {
        QColor trail(0xF6, 0xD0, 0x50);
        trail.setAlpha(160 - i * 40);
        p.setBrush(trail);
        p.drawPath(
            u.polygon({{58, 46 + i * 6.0}, {10 - i * 2.0, 90 - i * 12.0}, {8, 86 - i * 12.0}}));
    }
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0xF8, 0xC8, 0x30));
    QPainterPath star;
    Star(star, u.at(62, 38), u.len(34), u.len(14), 5);
    p.drawPath(star);
    p.restore();
}

void Purse(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x8A, 0x4A, 0x2A));
    QPainterPath bag(u.at(40, 26));
    bag.cubicTo(u.at(6, 40), u.at(4, 90), u.at(40, 90));
    bag.lineTo(u.at(56, 90));
    bag.cubicTo(u.at(88, 90), u.at(80, 40), u.at(56, 26));
    bag.closeSubpath();
    p.drawPath(bag);
    p.setBrush(QColor(0x6A, 0x34, 0x1A));
    // The neck stands on the bag's upper edge at y = 26 and covers the line there; the gold cord
    // then marks the seam.
    p.drawPath(u.polygon({{34, 10}, {62, 10}, {56, 26}, {40, 26}}));
    p.setPen(u.pen(3, Gold));
    p.drawLine(u.at(38, 26), u.at(58, 26));
    p.setPen(u.pen(2.2));
    p.setBrush(Gold);
    for (auto [x, y] : {std::pair{84.0, 62.0}, {90.0, 80.0}, {78.0, 94.0}})
        p.drawEllipse(u.at(x, y), u.len(7), u.len(4));
    p.restore();
}

void Suitcase(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(u.pen(5, Line()));
    // The lower 4 units of the handle lie behind the case, so it appears to be fixed to its top.
    p.drawRoundedRect(u.rect(38, 18, 24, 16), u.len(5), u.len(5));
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x9A, 0x5A, 0x2A));
    p.drawRoundedRect(u.rect(8, 30, 84, 58), u.len(6), u.len(6));
    p.setBrush(QColor(0x6A, 0x3A, 0x18));
    p.drawRect(u.rect(24, 30, 8, 58));
    p.drawRect(u.rect(68, 30, 8, 58));
    p.setBrush(Gold);
    // The buckles have the same x and width as the straps and so fit exactly across them.
    p.drawRect(u.rect(24, 54, 8, 8));
    p.drawRect(u.rect(68, 54, 8, 8));
    p.setBrush(Cream);
    p.drawRect(u.rect(40, 64, 18, 12));
    p.restore();
}

void StormCloud(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0xF0, 0xD0, 0x30));
    // The lightning comes before the cloud, which hides the flat end at its top.
    p.drawPath(u.polygon({{50, 50}, {38, 76}, {50, 74}, {40, 98}, {66, 66}, {54, 68}, {62, 50}}));
    QPainterPath cloud;
    // With the default odd-even rule the areas where two of these shapes overlap would count as
    // holes.
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(u.at(30, 42), u.len(20), u.len(16));
    cloud.addEllipse(u.at(52, 30), u.len(24), u.len(22));
    cloud.addEllipse(u.at(74, 42), u.len(20), u.len(16));
    cloud.addRect(u.rect(30, 40, 44, 18));
    p.setBrush(QColor(0x5C, 0x60, 0x70));
    // Merges the four shapes into one outline; otherwise the pen would also draw their edges
    // inside the cloud.
    p.drawPath(cloud.simplified());
    p.setPen(u.pen(2.4, QColor(0x5A, 0x8A, 0xC8)));
    for (qreal x : {22.0, 34.0, 80.0, 70.0})
        p.drawLine(u.at(x, 66), u.at(x - 4, 78));
    p.restore();
}

void Signpost(QPainter& p, const QRectF& box)
{
    const Unit u(box);
    p.save();
    p.setPen(u.pen(2.4));
    p.setBrush(QColor(0x6C, 0x9A, 0x40));
    p.drawEllipse(u.at(50, 94), u.len(40), u.len(5));
    p.setBrush(Wood);
    p.drawRect(u.rect(46, 10, 8, 84));
    p.setBrush(Cream);
    // The boards begin at the edges of the post, x = 54 and 46, and point away from it. They have
    // the same shape mirrored, the left one 26 units lower.
    p.drawPath(u.polygon({{54, 18}, {88, 18}, {98, 27}, {88, 36}, {54, 36}}));
    p.drawPath(u.polygon({{46, 44}, {12, 44}, {2, 53}, {12, 62}, {46, 62}}));
    p.setPen(u.pen(1.4));
    p.drawLine(u.at(60, 27), u.at(84, 27));
    p.drawLine(u.at(16, 53), u.at(40, 53));
    p.restore();
}

}  // namespace emblem
}  // namespace painter
