// The Tarot scenes of Staven (wands): enterprise, strife and the fire of the will.
#include "DrawKit.h"
#include "TarotSceneKit.h"

#include <QtMath>

namespace painter {
namespace tarot {
namespace {

void StavenAas(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Ground(p, 82, Grass, 8);
    Castle(p, QPointF(14, 80), 14);
    QPainterPath river;
    river.moveTo(40, 82);
    river.quadTo(30, 96, 48, H + 1);
    river.lineTo(58, H + 1);
    river.quadTo(40, 96, 46, 81);
    river.closeSubpath();
    Shape(p, river, Water, 0.4);
    Tree(p, QPointF(60, 86), 18);
    Wand(p, QPointF(39, 42), 78, -6);
    // The wand leans 6 degrees to the left, so 20 units below its middle it has moved about 2 to
    // the right of x 39; the hand sits at 41.5 to meet it.
    CloudHand(p, QPointF(41.5, 62));
    for (auto [x, y] : {std::pair{24.0, 20.0}, {52.0, 30.0}, {22.0, 56.0}, {54.0, 10.0}})
        Disc(p, QPointF(x, y), 2.2, 1.0, QColor(0x4C, 0x8C, 0x3A), 0.4);
}

// Fills from `top` to below the lower edge and sets merlons 6 high on it, 7 wide and 12 apart from
// start to start, which leaves gaps of 5. With `top` at 82 the merlons reach up to 76.
void Battlement(QPainter& p, qreal top)
{
    Box(p, QRectF(-1, top, W + 2, H - top + 1), Stone);
    for (qreal x = 1; x < W; x += 12)
        Box(p, QRectF(x, top - 6, 7, 6), Stone);
}

void StavenTwee(QPainter& p)
{
    Sky(p, SkyGrey, SkyPale);
    Sea(p, 50, Water);
    Ground(p, 64, Grass, 6);
    Figure lord = Person(QPointF(38, 110), 70, QColor(0x9A, 0x5A, 0x2A), -1);
    lord.hat = Hat::Cap;
    lord.hatColour = QColor(0xB0, 0x24, 0x20);
    lord.cloak = QColor(0xB8, 0x30, 0x28);
    lord.leftHand = QPointF(24, 62);
    lord.rightHand = QPointF(52, 58);
    DrawFigure(p, lord);
    WandFrom(p, QPointF(53, 100), 74);                              // in his hand
    Disc(p, QPointF(24, 56), 6, 6, QColor(0x5A, 0x8A, 0xC0), 0.6);  // the globe
    Disc(p, QPointF(22, 55), 2.5, 3, QColor(0x6A, 0x9A, 0x4A), 0);
    // The wall comes after the lord and the wand in his hand, hiding his feet at y 110 and that
    // wand's foot at 100. The wand fixed to the wall has to follow it, or the stone would cover
    // its lower part.
    Battlement(p, 82);
    WandFrom(p, QPointF(8, 98), 86);  // fixed to the wall
}

void StavenDrie(QPainter& p)
{
    Sky(p, SkyYellow, SkyYellowLow);
    Sea(p, 48, QColor(0xE0, 0xB8, 0x5A));
    Ship(p, QPointF(14, 58), 7);
    Ship(p, QPointF(30, 62), 6);
    Ship(p, QPointF(60, 56), 6);
    QPainterPath cliff;
    cliff.moveTo(-1, 74);
    cliff.quadTo(30, 70, 50, 80);
    cliff.lineTo(W + 1, 84);
    cliff.lineTo(W + 1, H + 1);
    cliff.lineTo(-1, H + 1);
    cliff.closeSubpath();
    Shape(p, cliff, QColor(0x8A, 0x7A, 0x4A));
    // Two of the three wands stand behind the merchant; the third is painted after him, at x 46,
    // so that it passes in front beside his right hand at x 45.
    WandFrom(p, QPointF(10, 96), 78);
    WandFrom(p, QPointF(60, 100), 76);
    Figure merchant = Person(QPointF(34, 104), 60, QColor(0xC0, 0x3A, 0x2A));
    merchant.back = true;
    merchant.cloak = QColor(0x3A, 0x7A, 0x3A);
    merchant.hair = QColor(0x5A, 0x3A, 0x1C);
    merchant.rightHand = QPointF(45, 70);
    DrawFigure(p, merchant);
    WandFrom(p, QPointF(46, 104), 80);
}

void StavenVier(QPainter& p)
{
    Sky(p, SkyYellow, SkyYellowLow);
    Ground(p, 80, Grass);
    Castle(p, QPointF(36, 74), 22);
    for (auto [x, facing] : {std::pair{28.0, 1}, {44.0, -1}}) {
        Figure f = Person(QPointF(x, 88), 30, facing > 0 ? Red : QColor(0x4A, 0x6A, 0xA8), facing);
        f.longHair = true;
        f.leftHand = QPointF(x - 5, 60);
        f.rightHand = QPointF(x + 5, 60);
        DrawFigure(p, f);
        Disc(p, QPointF(x - 5, 57), 2.4, 2.4, QColor(0xE8, 0x60, 0x80), 0.4);
        Disc(p, QPointF(x + 5, 57), 2.4, 2.4, QColor(0xF0, 0xD0, 0x40), 0.4);
    }
    for (qreal x : {7.0, 18.0, 53.0, 64.0})
        WandFrom(p, QPointF(x, 106), 66);
    // The garland hung from wand to wand.
    QPainterPath garland;
    // A quadratic curve goes only halfway to its control point: the ends are at y 46 and the
    // control at 66, so the garland hangs down to 56. The wands stand 66 high from y 106, so it
    // starts 6 below their tops at 40.
    garland.moveTo(7, 46);
    garland.quadTo(36, 66, 64, 46);
    p.save();
    p.setPen(QPen(QColor(0x3A, 0x7A, 0x2A), 3.2, Qt::SolidLine, Qt::RoundCap));
    // An open path is still filled when a brush is set, as if its ends were joined, so the brush
    // has to be off for a plain stroke.
    p.setBrush(Qt::NoBrush);
    p.drawPath(garland);
    p.restore();
    // Starting at 1 and stopping before 8 keeps flowers off the two ends: seven sit at 1/8 to 7/8
    // of the curve's length, the odd ones red. The 8.0 avoids integer division, which would give 0
    // each time.
    for (int i = 1; i < 8; ++i) {
        const QPointF at = garland.pointAtPercent(i / 8.0);
        Disc(p, at, 1.4, 1.4, i % 2 ? Red : QColor(0xF0, 0xB0, 0x30), 0.3);
    }
}

void StavenVijf(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Ground(p, 72, QColor(0xA8, 0xB8, 0x6A), 4);
    const QColor tunics[5] = {Red, QColor(0x3A, 0x6A, 0xB0), QColor(0xE0, 0xC0, 0x40), White,
                              QColor(0x4A, 0x9A, 0x4A)};
    const qreal xs[5] = {10, 24, 37, 50, 62}, ys[5] = {94, 106, 90, 104, 94};
    const qreal angles[5] = {40, -30, 10, 35, -40};
    for (int i = 0; i < 5; ++i) {
        Figure f = Person(QPointF(xs[i], ys[i]), 38, tunics[i], i % 2 ? -1 : 1);
        f.dress = Dress::Tunic;
        f.pose = Pose::Walk;
        // The staff's middle is at the hand point, 3 units to the side it leans to and 28 above
        // the feet. For the first man that is (13, 66), with his hands at x 11.5 and 14.5.
        const QPointF hand(xs[i] + (angles[i] > 0 ? 3 : -3), ys[i] - 28);
        f.leftHand = hand + QPointF(-1.5, 1);
        f.rightHand = hand + QPointF(1.5, 2);
        DrawFigure(p, f);
        Wand(p, hand, 52, angles[i]);
    }
}

// Sizes are fractions of `s`, the length of the body ellipse; the back is 0.85 s above the hoof
// line. The pieces overlap, so their order matters: legs, tail and neck first, then the body over
// their joints, then the cloth on the body.
void Horse(QPainter& p, QPointF hoof, qreal s, const QColor& coat, const QColor& cloth)
{
    // Walking to the right; `hoof` is under the middle of the body.
    const qreal x = hoof.x(), y = hoof.y();
    p.save();
    p.setPen(Ink(0.6));
    p.setBrush(coat);
    for (qreal dx : {-0.38, -0.26, 0.28, 0.4})
        p.drawRect(QRectF(x + dx * s, y - s * 0.5, s * 0.07, s * 0.5));
    QPainterPath tail;
    tail.moveTo(x - s * 0.48, y - s * 0.72);
    tail.quadTo(x - s * 0.7, y - s * 0.6, x - s * 0.62, y - s * 0.3);
    tail.lineTo(x - s * 0.56, y - s * 0.6);
    tail.closeSubpath();
    p.drawPath(tail);
    QPainterPath neck;
    neck.moveTo(x + s * 0.28, y - s * 0.74);
    neck.lineTo(x + s * 0.5, y - s * 1.08);
    neck.lineTo(x + s * 0.62, y - s * 1.0);
    neck.lineTo(x + s * 0.5, y - s * 0.6);
    neck.closeSubpath();
    p.drawPath(neck);
    p.save();
    p.translate(x + s * 0.66, y - s * 0.96);
    p.rotate(35);
    p.drawEllipse(QPointF(0, 0), s * 0.16, s * 0.075);
    p.restore();
    p.drawEllipse(QPointF(x + s * 0.52, y - s * 1.12), s * 0.03, s * 0.06);  // ear
    p.drawEllipse(QPointF(x, y - s * 0.65), s * 0.5, s * 0.2);
    p.setBrush(cloth);
    p.drawRect(QRectF(x - s * 0.32, y - s * 0.84, s * 0.5, s * 0.34));
    p.drawLine(QPointF(x - s * 0.5, y - s * 0.7), QPointF(x - s * 0.62, y - s * 0.36));
    p.restore();
}

void StavenZes(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Ground(p, 84, Grass);
    // The cheering crowd behind the horse, five staves raised.
    const QColor coats[5] = {QColor(0x8A, 0x6A, 0x9A), QColor(0x4A, 0x7A, 0xB0), Red,
                             QColor(0xD0, 0xA0, 0x40), QColor(0x5A, 0x8A, 0x4A)};
    const qreal crowd[5] = {5, 15, 25, 57, 66};
    for (int i = 0; i < 5; ++i) {
        // The staff goes before its bearer, at the same x as his right hand, so the hand lies over
        // it. The three left of the rider face right and the two beyond him face left.
        WandFrom(p, QPointF(crowd[i] + 3, 92), 64);
        Figure f = Person(QPointF(crowd[i], 94), 28, coats[i], i < 3 ? 1 : -1);
        f.dress = Dress::Tunic;
        f.rightHand = QPointF(crowd[i] + 3, 74);
        DrawFigure(p, f);
    }
    Figure rider = Person(QPointF(30, 80), 42, Red, 1);
    rider.hat = Hat::Wreath;
    rider.rightHand = QPointF(45, 52);
    DrawFigure(p, rider);
    // The horse is painted over the rider to hide his feet: its back is near y 70 and his feet are
    // at 80. His near leg is then added on top of the cloth, ending at 90, just below the belly at
    // about 87.
    Horse(p, QPointF(32, 106), 42, White, QColor(0x3A, 0x7A, 0x3A));
    Limb(p, QPointF(32, 74), QPointF(35, 90), 3.2, QColor(0x6A, 0x4A, 0x2A));
    WandFrom(p, QPointF(46, 64), 58);
    QPainterPath wreath;
    wreath.addEllipse(QPointF(46, 10), 5, 5);
    p.save();
    p.setPen(QPen(QColor(0x3A, 0x7A, 0x2A), 1.6, Qt::DotLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wreath);
    p.restore();
}

// The six staves from below start at H + 2, so their ends stay out of the picture; they step 6 to
// the right and lean from 12 to 27 degrees. They are painted last, over the hill.
void StavenZeven(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    QPainterPath hill;
    hill.moveTo(-1, 90);
    hill.quadTo(30, 74, W + 1, 70);
    hill.lineTo(W + 1, H + 1);
    hill.lineTo(-1, H + 1);
    hill.closeSubpath();
    Shape(p, hill, Grass);
    Figure man = Person(QPointF(46, 84), 58, QColor(0x3A, 0x7A, 0x3A), -1);
    man.dress = Dress::Tunic;
    man.pose = Pose::Walk;
    man.sleeve = QColor(0xE0, 0xB0, 0x40);
    man.leftHand = QPointF(36, 52);
    man.rightHand = QPointF(46, 62);
    DrawFigure(p, man);
    WandFrom(p, QPointF(56, 70), 62, -42);
    // The six staves thrust up from below the hill.
    for (int i = 0; i < 6; ++i)
        WandFrom(p, QPointF(-4 + i * 6, H + 2), 50, 12 + i * 3);
}

void StavenAcht(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Ground(p, 80, Grass, 6);
    QPainterPath river;
    river.moveTo(-1, 96);
    river.quadTo(30, 86, W + 1, 92);
    river.lineTo(W + 1, 97);
    river.quadTo(30, 92, -1, 101);
    river.closeSubpath();
    Shape(p, river, Water, 0.4);
    House(p, QPointF(58, 80), 10);
    // Wand takes the midpoint here, as these staves fly rather than stand. They share one angle
    // and so stay parallel; a step of (6, 5.5) across a slant of 58 degrees leaves about 7.8 units
    // between them.
    for (int i = 0; i < 8; ++i)
        Wand(p, QPointF(14 + i * 6, 22 + i * 5.5), 50, 58);
}

void StavenNegen(QPainter& p)
{
    Sky(p, SkyGrey, SkyPale);
    Ground(p, 84, Grass);
    // Eight staves 7 apart, but with 19 between x 26 and 45 to leave room for the guard at 34. The
    // ninth is his own, painted after him near his hands.
    for (qreal x : {5.0, 12.0, 19.0, 26.0, 45.0, 52.0, 59.0, 66.0})
        WandFrom(p, QPointF(x, 94), 80);
    Figure guard = Person(QPointF(34, 104), 62, QColor(0xB0, 0x4A, 0x2A), 1);
    guard.dress = Dress::Tunic;
    guard.hat = Hat::Bandage;
    guard.leftHand = QPointF(44, 66);
    guard.rightHand = QPointF(45, 76);
    DrawFigure(p, guard);
    WandFrom(p, QPointF(46, 106), 84);
}

// The staves are painted last, over his hands. Their feet move only from x 31 to 47 while the lean
// grows from 2 to 34.4 degrees, which spreads the tops from about x 33 to 79.
void StavenTien(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Ground(p, 80, QColor(0xB0, 0xA0, 0x5A));
    House(p, QPointF(62, 80), 14);
    Tree(p, QPointF(50, 80), 16);
    Figure bearer = Person(QPointF(24, 104), 56, QColor(0xD0, 0x7A, 0x2A), 1);
    bearer.dress = Dress::Tunic;
    bearer.pose = Pose::Walk;
    bearer.hose = QColor(0x5A, 0x4A, 0x3A);
    bearer.lean = 32;
    bearer.leftHand = QPointF(30, 70);
    bearer.rightHand = QPointF(34, 72);
    DrawFigure(p, bearer);
    // Ten staves clasped in his arms, their tops fanned out before him.
    for (int i = 0; i < 10; ++i)
        WandFrom(p, QPointF(31 + i * 1.8, 84 - i * 0.6), 56, 2 + i * 3.6);
}

void StavenPage(QPainter& p)
{
    Sky(p, SkyBlue, SkyYellowLow);
    Ground(p, 76, Sand);
    // Each triangle is as high as half its base: s = 9 at x 12 spans 3 to 21 and peaks at y 67.
    // The foot at 76 matches the height given to Ground, so changing one means changing the other.
    for (auto [x, s] : {std::pair{12.0, 9.0}, {22.0, 6.0}, {60.0, 8.0}})
        Shape(p, Polygon({{x - s, 76}, {x, 76 - s}, {x + s, 76}}), QColor(0xC8, 0xA0, 0x5A), 0.5);
    Figure page = Person(QPointF(28, 104), 70, QColor(0xE8, 0xC0, 0x40), 1);
    page.dress = Dress::Tunic;
    page.hose = QColor(0xC0, 0x5A, 0x2A);
    page.hat = Hat::Cap;
    page.hatColour = QColor(0x7A, 0x4A, 0x9A);
    page.leftHand = QPointF(44, 56);
    page.rightHand = QPointF(45, 72);
    DrawFigure(p, page);
    for (int i = 0; i < 8; ++i)  // the salamanders of his tunic
        Disc(p, QPointF(24 + (i % 3) * 4, 68 + (i / 3) * 6), 1.3, 0.8, Black, 0);
    WandFrom(p, QPointF(46, 104), 92);
}

void StavenVrouw(QPainter& p)
{
    Sky(p, SkyYellow, SkyYellowLow);
    Ground(p, 86, QColor(0xC8, 0xB0, 0x70));
    Throne(p, QRectF(10, 22, 52, 80), QColor(0xA8, 0xB8, 0xC8));
    for (qreal x : {15.0, 57.0}) {  // lions on the throne
        Disc(p, QPointF(x, 31), 4.2, 4.2, QColor(0xC8, 0x7A, 0x2A), 0.5);
        Disc(p, QPointF(x, 31), 2.4, 2.4, QColor(0xE8, 0xB0, 0x50), 0.4);
    }
    Figure queen = Person(QPointF(36, 98), 64, QColor(0xF4, 0xE6, 0xB8));
    queen.pose = Pose::Sit;
    queen.cloak = QColor(0xD8, 0x7A, 0x2A);
    queen.hat = Hat::Crown;
    queen.longHair = true;
    queen.hair = QColor(0xD0, 0x9A, 0x4A);
    queen.leftHand = QPointF(20, 70);
    queen.rightHand = QPointF(52, 70);
    DrawFigure(p, queen);
    WandFrom(p, QPointF(20, 96), 70);
    Line(p, QPointF(52, 70), QPointF(54, 52), QColor(0x3A, 0x7A, 0x2A), 1.2);  // sunflower
    Disc(p, QPointF(54, 50), 5, 5, QColor(0xF4, 0xC8, 0x20), 0.5);
    Disc(p, QPointF(54, 50), 2, 2, QColor(0x6A, 0x40, 0x1A), 0.3);
    // The black cat at her feet.
    Disc(p, QPointF(36, 101), 5.5, 5, Black, 0.4);
    Disc(p, QPointF(36, 93), 3.4, 3.2, Black, 0.4);
    Shape(p, Polygon({{33, 91}, {33.6, 87.5}, {35, 90.5}}), Black, 0.3);
    Shape(p, Polygon({{39, 91}, {38.4, 87.5}, {37, 90.5}}), Black, 0.3);
    Disc(p, QPointF(34.8, 93), 0.6, 0.6, QColor(0xE8, 0xD0, 0x40), 0);
    Disc(p, QPointF(37.2, 93), 0.6, 0.6, QColor(0xE8, 0xD0, 0x40), 0);
}

void StavenHeer(QPainter& p)
{
    Sky(p, QColor(0xF0, 0xB8, 0x50), SkyYellowLow);
    Ground(p, 90, Sand);
    Throne(p, QRectF(18, 18, 46, 86), QColor(0xC8, 0x7A, 0x2A));
    Disc(p, QPointF(41, 34), 7, 7, QColor(0xE8, 0xB0, 0x50), 0.5);  // the lion
    Disc(p, QPointF(41, 34), 3.6, 3.6, QColor(0xF0, 0xD0, 0x80), 0.4);
    Figure king = Person(QPointF(42, 102), 66, QColor(0xD0, 0x5A, 0x2A), -1);
    king.pose = Pose::SitSide;
    king.cloak = QColor(0x3A, 0x7A, 0x3A);
    king.hat = Hat::Crown;
    king.hair = QColor(0x4A, 0x30, 0x1A);
    king.leftHand = QPointF(16, 62);
    king.rightHand = QPointF(30, 76);
    DrawFigure(p, king);
    WandFrom(p, QPointF(15, 102), 88);
    // The salamander at his feet.
    QPainterPath lizard;
    lizard.moveTo(46, 104);
    lizard.cubicTo(52, 98, 58, 108, 64, 102);
    lizard.quadTo(68, 100, 66, 96);
    p.save();
    p.setPen(QPen(QColor(0xD0, 0x5A, 0x1A), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lizard);
    p.restore();
}

using SceneFn = void (*)(QPainter&);
// In rank order, since the rank less one is the index: a swapped pair would show the wrong card's
// scene.
const SceneFn Scenes[13] = {
    StavenAas,  StavenTwee,  StavenDrie, StavenVier, StavenVijf,  StavenZes,  StavenZeven,
    StavenAcht, StavenNegen, StavenTien, StavenPage, StavenVrouw, StavenHeer,
};

}  // namespace

// `rank` must be 1..13 to stay inside the table; PaintScene's remainder of 13 plus one gives just
// that range.
void PaintStaven(QPainter& p, int rank)
{
    Scenes[rank - 1](p);
}

}  // namespace tarot
}  // namespace painter
