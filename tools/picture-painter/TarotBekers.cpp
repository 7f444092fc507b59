// The Tarot scenes of Bekers (cups): love, friendship, dreams and loss.
#include "DrawKit.h"
#include "TarotSceneKit.h"

#include <QtMath>

namespace painter {
namespace tarot {
namespace {

// Every scene starts with Sky and then works forward, since later calls paint over earlier ones;
// moving a line changes what hides what. Here the cup comes after the streams and so covers them
// where they meet.
void BekersAas(QPainter& p)
{
    Sky(p, SkyGrey, SkyPale);
    Sea(p, 86, Water);
    for (auto [x, y] : {std::pair{10.0, 94.0}, {28.0, 102.0}, {50.0, 96.0}, {62.0, 104.0}}) {
        Disc(p, QPointF(x, y), 5, 2, QColor(0x4C, 0x8C, 0x3A), 0.4);
        Disc(p, QPointF(x, y - 1.5), 1.8, 1.6, QColor(0xF0, 0xA0, 0xB8), 0.3);
    }
    // Five streams pour over the rim into the pond.
    p.save();
    p.setPen(QPen(QColor(0xE8, 0xF4, 0xFC), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Without this, drawPath would also fill the area between each open curve and the straight
    // line joining its ends.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        // The streams start 6 apart and fan out from the middle one: i = 0 has x0 22 and dx -14
        // and ends at 22 - 19.6 = 2.4, i = 2 falls straight at 34, i = 4 ends at 65.6.
        const qreal x0 = 22 + i * 6, dx = (i - 2) * 7;
        QPainterPath stream(QPointF(x0, 30));
        stream.quadTo(x0 + dx, 34, x0 + dx * 1.4, 88);
        p.drawPath(stream);
    }
    p.restore();
    Cup(p, QPointF(34, 42), 34);
    CloudHand(p, QPointF(35, 50));
    // The dove bringing the wafer.
    QPainterPath dove;
    dove.addEllipse(QPointF(34, 9), 3, 4.5);
    // Each wing is a triangle that starts inside the body, at (34, 8); simplified() resolves the
    // crossing outlines before the shape is drawn.
    dove.moveTo(34, 8);
    dove.lineTo(24, 2);
    dove.lineTo(31, 12);
    dove.moveTo(34, 8);
    dove.lineTo(44, 2);
    dove.lineTo(37, 12);
    Shape(p, dove.simplified(), White, 0.5);
    Disc(p, QPointF(34, 18), 2.2, 2.2, White, 0.4);
    Line(p, QPointF(34, 16.6), QPointF(34, 19.4), Black, 0.4);
    Line(p, QPointF(32.6, 18), QPointF(35.4, 18), Black, 0.4);
}

void BekersTwee(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Ground(p, 80, Grass, 8);
    House(p, QPointF(36, 78), 12);
    Figure woman = Person(QPointF(18, 104), 58, QColor(0xE8, 0xEC, 0xF0), 1);
    woman.cloak = QColor(0x4A, 0x6A, 0xA8);
    woman.longHair = true;
    woman.hat = Hat::Wreath;
    woman.rightHand = QPointF(29, 72);
    DrawFigure(p, woman);
    Figure man = Person(QPointF(54, 104), 60, QColor(0xE0, 0xB8, 0x40), -1);
    man.dress = Dress::Tunic;
    man.hose = QColor(0x3A, 0x3A, 0x4A);
    man.hat = Hat::Wreath;
    man.leftHand = QPointF(42, 72);
    DrawFigure(p, man);
    // Each cup is centred 6 above the hand that holds it, (29, 72) and (42, 72), and is painted
    // after both figures so that they do not hide it. Move a hand and its cup together.
    Cup(p, QPointF(29, 66), 12);
    Cup(p, QPointF(42, 66), 12);
    // The caduceus crowned by the winged lion's head.
    Line(p, QPointF(35.5, 24), QPointF(35.5, 58), Gold, 1.2);
    p.save();
    p.setPen(QPen(QColor(0x4A, 0x7A, 0x3A), 1.0));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        // With side 1 the control points lie at x 41.5, 29.5, 41.5 and 29.5, while the curves end
        // on the staff at y 49, 42, 35 and 28. Side -1 mirrors this, so the two snakes cross on
        // the staff every 7 units.
        QPainterPath snake(QPointF(35.5, 56));
        for (int i = 0; i < 4; ++i)
            snake.quadTo(35.5 + side * (i % 2 ? -6 : 6), 52 - i * 7, 35.5, 49 - i * 7);
        p.drawPath(snake);
    }
    p.restore();
    for (int side : {-1, 1})
        Shape(p, Polygon({{35.5, 20}, {35.5 + side * 14, 12}, {35.5 + side * 10, 22}}),
              QColor(0xF0, 0xD8, 0x9A), 0.5);
    Disc(p, QPointF(35.5, 18), 4.5, 4.2, QColor(0xC0, 0x34, 0x2A), 0.5);
}

void BekersDrie(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Ground(p, 88, Grass);
    const QColor robes[3] = {Red, White, QColor(0xE8, 0xA8, 0x30)};
    const qreal xs[3] = {14, 36, 58};
    for (int i = 0; i < 3; ++i) {
        Figure f = Person(QPointF(xs[i], 102), 56, robes[i], i == 1 ? 0 : (i == 0 ? 1 : -1));
        f.back = i == 1;
        f.longHair = true;
        f.hair = i == 2 ? QColor(0xD0, 0x9A, 0x4A) : QColor(0x6A, 0x40, 0x1C);
        f.hat = Hat::Wreath;
        // The outer cups are moved 4 outwards, giving x 10, 36 and 62. The hand is derived from
        // the cup, 6 below it, so the two stay together.
        const QPointF cup(xs[i] + (i - 1) * 4, 32);
        if (i == 0)
            f.leftHand = cup + QPointF(0, 6);
        else
            f.rightHand = cup + QPointF(0, 6);
        DrawFigure(p, f);
        Cup(p, cup, 12);
    }
    for (auto [x, c] : {std::pair{6.0, QColor(0xE8, 0x8A, 0x2A)},
                        {27.0, QColor(0x8A, 0x4A, 0xA8)},
                        {48.0, QColor(0xE8, 0x8A, 0x2A)},
                        {66.0, QColor(0x5A, 0x9A, 0x3A)}})
        Disc(p, QPointF(x, 104), 3.2, 2.6, c, 0.5);
}

void BekersVier(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Ground(p, 72, Grass, 6);
    Tree(p, QPointF(52, 76), 68, DarkGrass);
    Figure youth = Person(QPointF(46, 90), 52, QColor(0x3A, 0x6A, 0xB0), 0);
    youth.pose = Pose::Sit;
    youth.hose = QColor(0xC0, 0x3A, 0x2A);
    youth.leftHand = QPointF(50, 64);
    youth.rightHand = QPointF(42, 64);
    DrawFigure(p, youth);
    for (qreal x : {14.0, 34.0, 54.0})
        Cup(p, QPointF(x, 99), 12);
    // The fourth cup, offered out of a cloud.
    p.save();
    // Maps x to W - x, so the hand drawn at W - 20 lands mirrored at 20, beside the cup at 21. The
    // order counts: scaling first would send it off the left edge. The cup is drawn after the
    // restore and so uses plain coordinates.
    p.translate(W, 0);
    p.scale(-1, 1);
    CloudHand(p, QPointF(W - 20, 48));
    p.restore();
    Cup(p, QPointF(21, 40), 12);
}

void BekersVijf(QPainter& p)
{
    Sky(p, SkyGrey, SkyGreyLow);
    Ground(p, 66, QColor(0x7A, 0x9A, 0x5A));
    Castle(p, QPointF(60, 66), 12);
    QPainterPath river;
    river.addRect(QRectF(-1, 72, W + 2, 10));
    Shape(p, river, Water, 0.4);
    QPainterPath bridge;
    bridge.addRect(QRectF(48, 68, 22, 6));
    QPainterPath hole;
    hole.addEllipse(QPointF(59, 76), 6, 5);
    // The ellipse reaches up to y 71 and the bridge spans 68 to 74, so the cut leaves 3 units of
    // stone above the arch, and what is already painted shows through it.
    Shape(p, bridge.subtracted(hole), Stone, 0.5);
    Ground(p, 84, QColor(0x6A, 0x8A, 0x4A));
    Figure mourner = Person(QPointF(34, 100), 66, QColor(0x22, 0x20, 0x28), -1);
    mourner.hat = Hat::Hood;
    mourner.hatColour = QColor(0x22, 0x20, 0x28);
    mourner.cloak = QColor(0x22, 0x20, 0x28);
    mourner.lean = 12;
    DrawFigure(p, mourner);
    // Three cups spilt, two still standing behind him.
    for (auto [x, y, a] :
         {std::tuple{9.0, 88.0, -90.0}, {8.0, 101.0, -90.0}, {24.0, 105.0, 90.0}}) {
        // The sign of the angle also picks the side of the spilt pool: the cup at (9, 88), turned
        // by -90, gets it at (4, 92), the one at (24, 105), turned by 90, at (29, 109).
        Disc(p, QPointF(x + (a < 0 ? -5 : 5), y + 4), 5, 1.4, QColor(0xA0, 0x20, 0x2A), 0);
        Cup(p, QPointF(x, y), 11, a);
    }
    Cup(p, QPointF(54, 99), 12);
    Cup(p, QPointF(65, 99), 12);
}

// The flowers scale with the cup: at size 11 they have a radius of 1.54, the outer two sit 2.42 to
// either side and 4.95 above the centre, and the middle one rises to 6.27.
void FlowerCup(QPainter& p, QPointF c, qreal size)
{
    Cup(p, c, size);
    for (int i = -1; i <= 1; ++i)
        Disc(p, c + QPointF(i * size * 0.22, -size * 0.45 - (i == 0 ? size * 0.12 : 0)),
             size * 0.14, size * 0.14, White, 0.3);
}

void BekersZes(QPainter& p)
{
    Sky(p, SkyYellow, SkyYellowLow);
    Box(p, QRectF(-1, 36, 20, 56), QColor(0xD8, 0xC8, 0xA8));  // the old house
    Shape(p, Polygon({{-1, 36}, {9, 26}, {19, 36}}), QColor(0xB0, 0x4A, 0x2A));
    Ground(p, 80, Stone);
    Figure boy = Person(QPointF(28, 90), 48, Red, 1);
    boy.dress = Dress::Tunic;
    boy.hat = Hat::Hood;
    boy.hatColour = QColor(0xC0, 0x3A, 0x2A);
    boy.rightHand = QPointF(38, 70);
    DrawFigure(p, boy);
    Figure girl = Person(QPointF(50, 92), 38, QColor(0xE8, 0xC0, 0x40), -1);
    girl.longHair = true;
    girl.leftHand = QPointF(42, 72);
    DrawFigure(p, girl);
    FlowerCup(p, QPointF(40, 66), 11);
    // Painted after the children and before the five cups that stand on it; with the cup between
    // the children they make six.
    Box(p, QRectF(-1, 92, W + 2, 17), QColor(0xC8, 0xBC, 0xA4));  // the front step
    for (int i = 0; i < 5; ++i)
        FlowerCup(p, QPointF(8 + i * 13.5, 100), 11);
}

void BekersZeven(QPainter& p)
{
    Sky(p, QColor(0x6A, 0x7A, 0x9A), SkyGreyLow);
    // The drawings below pick their cup by index and place themselves relative to its centre.
    // Moving a point therefore takes its cloud, cup and content along, while swapping two points
    // swaps the places of their contents.
    const QPointF cups[7] = {{22, 26}, {40, 24}, {58, 26}, {16, 60}, {32, 58}, {48, 60}, {63, 58}};
    for (const QPointF& c : cups)
        Cloud(p, c + QPointF(0, 7), 16);
    // A loop of its own, so that no cloud is painted over a neighbouring cup.
    for (const QPointF& c : cups)
        Cup(p, c, 12);
    // What rises from each cup: a head, a veiled shape, a snake, a castle,
    // jewels, a wreath, a dragon.
    Disc(p, cups[0] + QPointF(0, -10), 3, 3, QColor(0xF4, 0xD2, 0xAE), 0.5);
    Shape(p,
          Polygon({cups[1] + QPointF(0, -15), cups[1] + QPointF(4, -5), cups[1] + QPointF(-4, -5)}),
          White, 0.5);
    p.save();
    p.setPen(QPen(QColor(0x3A, 0x8A, 0x3A), 1.2));
    QPainterPath snake(cups[2] + QPointF(-3, -5));
    snake.cubicTo(cups[2] + QPointF(4, -8), cups[2] + QPointF(-4, -11), cups[2] + QPointF(3, -15));
    p.setBrush(Qt::NoBrush);
    p.drawPath(snake);
    p.restore();
    Castle(p, cups[3] + QPointF(0, -5), 8);
    for (int i = 0; i < 3; ++i)
        Disc(p, cups[4] + QPointF(-3 + i * 3, -7 - (i % 2) * 2), 1.4, 1.4,
             i == 1 ? QColor(0x3A, 0x8A, 0xD0) : Red, 0.3);
    p.save();
    p.setPen(QPen(QColor(0x3A, 0x7A, 0x2A), 1.3, Qt::DotLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(cups[5] + QPointF(0, -9), 3.5, 3.5);
    p.restore();
    Shape(p,
          Polygon({cups[6] + QPointF(-4, -5), cups[6] + QPointF(0, -14), cups[6] + QPointF(2, -9),
                   cups[6] + QPointF(5, -12), cups[6] + QPointF(3, -5)}),
          QColor(0xC0, 0x3A, 0x2A), 0.5);
    Figure dreamer = Person(QPointF(36, 118), 44, Black);
    dreamer.back = true;
    dreamer.hair = Black;
    dreamer.rightHand = QPointF(46, 80);
    DrawFigure(p, dreamer);
}

void BekersAcht(QPainter& p)
{
    Sky(p, QColor(0x16, 0x1C, 0x3A), QColor(0x3A, 0x4A, 0x6A));
    // The moon eclipsing the sun.
    Disc(p, QPointF(40, 14), 7, 7, QColor(0xF4, 0xD8, 0x60), 0.5);
    // The sun spans x 33 to 47 and this disc 31.5 to 43.5, so painting it second leaves a crescent
    // of sun on the right, about 3.5 wide.
    Disc(p, QPointF(37.5, 13), 6, 6, QColor(0xB8, 0xB8, 0xB0), 0.4);
    Mountains(p, 68, QColor(0x5A, 0x5A, 0x6A), 30);
    Sea(p, 70, QColor(0x3A, 0x5A, 0x8A));
    Figure wanderer = Person(QPointF(54, 66), 26, QColor(0xC0, 0x34, 0x2A), 1);
    wanderer.back = true;
    wanderer.hair = QColor(0x3A, 0x2A, 0x1A);
    wanderer.rightHand = QPointF(59, 55);
    DrawFigure(p, wanderer);
    Line(p, QPointF(60, 50), QPointF(62, 67), Wood, 1);
    // Eight cups left behind: five below, three on top with a gap.
    for (int i = 0; i < 5; ++i)
        Cup(p, QPointF(8 + i * 12, 98), 12);
    // The upper row is shifted by half a step, to x 14, 26 and 38, so each cup stands between two
    // of the lower row; the place at 50 stays empty.
    for (int i = 0; i < 3; ++i)
        Cup(p, QPointF(14 + i * 12, 86), 12);
}

void BekersNegen(QPainter& p)
{
    Sky(p, SkyYellow, SkyYellowLow);
    // The blue-draped shelf with the nine cups in an arc.
    QPainterPath cloth;
    cloth.moveTo(-1, 46);
    cloth.quadTo(36, 26, W + 1, 46);
    cloth.lineTo(W + 1, 84);
    cloth.lineTo(-1, 84);
    cloth.closeSubpath();
    Shape(p, cloth, QColor(0x3A, 0x5A, 0xA8));
    for (int i = 0; i < 9; ++i) {
        // The cups follow the cloth's curved edge on a parabola: i = 0 gives x 4, t -0.89 and y
        // 43.5, i = 4 gives x 35.6 and y 34, i = 8 gives x 67.2 and y 43.
        const qreal x = 4 + i * 7.9, t = (x - 36) / 36;
        Cup(p, QPointF(x, 34 + t * t * 12), 9);
    }
    Ground(p, 84, QColor(0xC8, 0xA8, 0x70));
    Figure host = Person(QPointF(36, 104), 58, White);
    host.pose = Pose::Sit;
    host.hat = Hat::Cap;
    host.hatColour = Red;
    host.hose = Red;
    host.sleeve = QColor(0xE0, 0xE0, 0xD8);
    host.leftHand = QPointF(42, 78);
    host.rightHand = QPointF(30, 78);
    DrawFigure(p, host);
    Box(p, QRectF(18, 92, 36, 4), Wood);
}

void BekersTien(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Ground(p, 78, Grass, 4);
    House(p, QPointF(62, 76), 12);
    Tree(p, QPointF(50, 76), 14);
    // The rainbow of ten cups.
    p.save();
    p.setBrush(Qt::NoBrush);
    const QColor bands[4] = {Red, QColor(0xF0, 0xC0, 0x30), QColor(0x5A, 0x9A, 0x3A), Water};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(bands[i], 2.2));
        // drawArc counts in sixteenths of a degree, so 180 * 16 is the upper half. Each band is
        // inset by 2 but drawn 2.2 wide; the small overlap leaves no gap between the colours.
        p.drawArc(QRectF(2 + i * 2, 14 + i * 2, W - 4 - i * 4, 90 - i * 4), 0, 180 * 16);
    }
    p.restore();
    for (int i = 0; i < 10; ++i) {
        // The angle falls from 170 to 10 degrees in nine equal steps, so the cups run from left to
        // right. The sine is subtracted because y grows downwards: the first cup is at about (7.4,
        // 51), the last at (64.6, 51), the middle two at y 18.5.
        const qreal a = qDegreesToRadians(180.0 - 10 - i * 160.0 / 9);
        Cup(p, QPointF(36 + 29 * qCos(a), 58 - 40 * qSin(a)), 9);
    }
    Figure man = Person(QPointF(16, 104), 46, QColor(0xC0, 0x5A, 0x2A), 1);
    man.dress = Dress::Tunic;
    man.leftHand = QPointF(8, 56);
    man.rightHand = QPointF(24, 74);
    DrawFigure(p, man);
    Figure woman = Person(QPointF(28, 104), 44, QColor(0x4A, 0x7A, 0xB0), -1);
    woman.longHair = true;
    woman.rightHand = QPointF(36, 56);
    woman.leftHand = QPointF(22, 74);
    DrawFigure(p, woman);
    for (auto [x, c] :
         {std::pair{50.0, QColor(0xE0, 0x7A, 0x9A)}, {62.0, QColor(0xE0, 0xC0, 0x40)}}) {
        Figure child = Person(QPointF(x, 104), 24, c, x < 56 ? 1 : -1);
        child.leftHand = QPointF(x - 4, 84);
        child.rightHand = QPointF(x + 4, 84);
        DrawFigure(p, child);
    }
}

void BekersPage(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Sea(p, 66, Water, true);
    Ground(p, 92, Sand);
    Figure page = Person(QPointF(38, 104), 72, QColor(0x5A, 0x8A, 0xC8), -1);
    page.dress = Dress::Tunic;
    page.hose = QColor(0xE8, 0xE0, 0xD0);
    page.hat = Hat::Cap;
    page.hatColour = QColor(0x2A, 0x4A, 0x9A);
    page.leftHand = QPointF(22, 56);
    DrawFigure(p, page);
    // Integer division makes rows of three at y 64, 71 and 78, the last with only two. They must
    // follow DrawFigure, or the tunic would cover them.
    for (int i = 0; i < 8; ++i)  // lotus flowers on the tunic
        Disc(p, QPointF(34 + (i % 3) * 4, 64 + (i / 3) * 7), 1.2, 1.2, QColor(0xF0, 0x9A, 0xB8), 0);
    Cup(p, QPointF(22, 48), 15);
    // The fish looking out of the cup.
    QPainterPath fish;
    fish.addEllipse(QPointF(22, 38), 2.6, 4.5);
    Shape(p, fish, QColor(0x3A, 0x8A, 0xB0), 0.5);
    Disc(p, QPointF(22.8, 36.4), 0.6, 0.6, Black, 0);
}

void BekersVrouw(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Sea(p, 76, Water);
    QPainterPath shore;
    shore.moveTo(-1, 96);
    shore.quadTo(30, 86, W + 1, 84);
    shore.lineTo(W + 1, H + 1);
    shore.lineTo(-1, H + 1);
    shore.closeSubpath();
    Shape(p, shore, QColor(0xC8, 0xB8, 0x98));
    for (int i = 0; i < 6; ++i)
        Disc(p, QPointF(6 + i * 11, 102 - (i % 2) * 3), 2.2, 1.4, QColor(0xE8, 0xE4, 0xDC), 0.3);
    Throne(p, QRectF(25, 26, 40, 74), QColor(0xD8, 0xDC, 0xE4));
    Disc(p, QPointF(31, 34), 3, 3, QColor(0xF0, 0xD0, 0xB0), 0.4);  // carved cherubs
    Disc(p, QPointF(59, 34), 3, 3, QColor(0xF0, 0xD0, 0xB0), 0.4);
    Figure queen = Person(QPointF(47, 100), 64, QColor(0xD0, 0xE4, 0xF4), -1);
    queen.pose = Pose::SitSide;
    queen.cloak = QColor(0x5A, 0x8A, 0xC8);
    queen.hat = Hat::Crown;
    queen.longHair = true;
    queen.hair = QColor(0xB8, 0x8A, 0x4A);
    queen.leftHand = QPointF(27, 72);
    queen.rightHand = QPointF(31, 64);
    DrawFigure(p, queen);
    // The closed, church-like cup she gazes into.
    Cup(p, QPointF(25, 60), 17);
    // The lid, its cross and the two side pieces are placed round the cup's x of 25 in plain
    // numbers, so all five calls must shift when the cup moves.
    Shape(p, Polygon({{18, 53.5}, {32, 53.5}, {25, 44}}), Gold, 0.5);
    Line(p, QPointF(25, 44), QPointF(25, 40), Gold, 0.8);
    Line(p, QPointF(23.5, 41.5), QPointF(26.5, 41.5), Gold, 0.8);
    Disc(p, QPointF(16, 58), 2, 3, Gold, 0.4);
    Disc(p, QPointF(34, 58), 2, 3, Gold, 0.4);
}

void BekersHeer(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Sea(p, 58, QColor(0x3E, 0x74, 0xAE), true);
    Ship(p, QPointF(10, 66), 11);
    // A leaping fish.
    QPainterPath fish;
    fish.moveTo(56, 76);
    fish.quadTo(62, 62, 68, 70);
    fish.quadTo(62, 68, 58, 78);
    fish.closeSubpath();
    Shape(p, fish, QColor(0xE0, 0x8A, 0x3A), 0.5);
    Box(p, QRectF(16, 88, 40, 21), QColor(0x9A, 0x9A, 0x90));  // the throne's stone in the sea
    Throne(p, QRectF(17, 28, 38, 62), QColor(0xC0, 0xC0, 0xB0));
    Figure king = Person(QPointF(36, 92), 58, QColor(0x3A, 0x5A, 0xA8));
    king.pose = Pose::Sit;
    king.cloak = QColor(0xE0, 0xB0, 0x30);
    king.hat = Hat::Crown;
    king.hair = QColor(0x7A, 0x6A, 0x5A);
    king.leftHand = QPointF(24, 68);
    king.rightHand = QPointF(48, 70);
    DrawFigure(p, king);
    Cup(p, QPointF(24, 62), 13);
    // Shares x 48 with the king's right hand at (48, 70) and is painted after him, so the staff
    // crosses the hand.
    Line(p, QPointF(48, 50), QPointF(48, 82), Gold, 1.6);  // sceptre
    Disc(p, QPointF(48, 49), 2.2, 2.2, Gold, 0.5);
}

using SceneFn = void (*)(QPainter&);
const SceneFn Scenes[13] = {
    BekersAas,  BekersTwee,  BekersDrie, BekersVier, BekersVijf,  BekersZes,  BekersZeven,
    BekersAcht, BekersNegen, BekersTien, BekersPage, BekersVrouw, BekersHeer,
};

}  // namespace

// The table is ordered by rank, and `rank` must be from 1 to 13: 1 takes Scenes[0], the ace, and
// 11, 12 and 13 take Page, Vrouw and Heer.
void PaintBekers(QPainter& p, int rank)
{
    Scenes[rank - 1](p);
}

}  // namespace tarot
}  // namespace painter
