#include "TarotScenes.h"

#include "DrawKit.h"
#include "Emblems.h"
#include "TarotFigure.h"

#include <QPainterPath>
#include <QtMath>

namespace painter {
namespace tarot {
namespace {

constexpr qreal W = SceneWidth, H = SceneHeight;

const QColor SkyBlue(0x9C, 0xC8, 0xE8), SkyPale(0xE6, 0xF0, 0xF4), SkyYellow(0xF2, 0xCE, 0x5A),
    SkyYellowLow(0xFA, 0xEC, 0xB4), SkyGrey(0x9A, 0xA4, 0xB6), SkyGreyLow(0xDC, 0xE0, 0xE8),
    Grass(0x8C, 0xB0, 0x5A), DarkGrass(0x5E, 0x8A, 0x3C), Sand(0xD8, 0xB8, 0x70),
    Stone(0xB8, 0xB0, 0xA0), DarkStone(0x8E, 0x86, 0x78), Water(0x5E, 0x8E, 0xC0),
    Snow(0xF6, 0xF8, 0xFC), Wood(0x8A, 0x5A, 0x2A), Gold(0xE8, 0xB8, 0x2A), White(0xF8, 0xF6, 0xF0),
    Red(0xC0, 0x34, 0x2A), Black(0x16, 0x14, 0x1A);

// The direction a wand's or sword's point takes at `angle` degrees from
// upright.
QPointF Along(qreal angle, qreal length)
{
    const qreal a = qDegreesToRadians(angle);
    return QPointF(qSin(a), -qCos(a)) * length;
}

// A wand standing on `base`, and a sword held at its grip.
void WandFrom(QPainter& p, QPointF base, qreal length, qreal angle = 0)
{
    Wand(p, base + Along(angle, length / 2), length, angle);
}
void SwordFrom(QPainter& p, QPointF grip, qreal length, qreal angle = 0)
{
    Sword(p, grip + Along(angle, length * 0.36), length, angle);
}

Figure Person(QPointF feet, qreal h, const QColor& robe, int facing = 0)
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

void Shape(QPainter& p, const QPainterPath& path, const QColor& colour, qreal pen = 0.6)
{
    p.save();
    p.setPen(pen > 0 ? Ink(pen) : QPen(Qt::NoPen));
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void Box(QPainter& p, const QRectF& r, const QColor& colour, qreal pen = 0.6)
{
    QPainterPath path;
    path.addRect(r);
    Shape(p, path, colour, pen);
}

void Disc(QPainter& p, QPointF c, qreal rx, qreal ry, const QColor& colour, qreal pen = 0.6)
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
    path.closeSubpath();
    return path;
}

// A small four-footed animal in profile (dogs, the cat, the rabbit).
void Animal(QPainter& p, QPointF feet, qreal size, const QColor& coat, int facing,
            bool ears = false)
{
    p.save();
    p.translate(feet);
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

void Bird(QPainter& p, QPointF c, qreal s, const QColor& colour = Black)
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

// ---- Munten (pentacles) ----------------------------------------------------

void MuntenAas(QPainter& p)
{
    Sky(p, SkyYellow, SkyYellowLow);
    Mountains(p, 84, QColor(0xC8, 0xC8, 0xD8), 14);
    Ground(p, 80, Grass);
    // A garden hedge with an arch that opens on the mountains.
    QPainterPath hedge;
    hedge.addRect(QRectF(-1, 76, W + 2, 16));
    QPainterPath arch;
    arch.addEllipse(QPointF(36, 86), 7, 12);
    Shape(p, hedge.subtracted(arch), DarkGrass);
    Box(p, QRectF(30, 92, 12, 16), Sand, 0);
    Flowers(p, 94, 106, 10, White, 1);
    CloudHand(p, QPointF(32, 61));
    Coin(p, QPointF(34, 43), 34);
}

void MuntenTwee(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Sea(p, 54, Water, true);
    Ship(p, QPointF(12, 60), 12);
    Ship(p, QPointF(58, 64), 10);
    Ground(p, 90, Sand);
    Figure f = Person(QPointF(36, 102), 58, Red);
    f.dress = Dress::Tunic;
    f.hat = Hat::TallHat;
    f.hatColour = QColor(0xC8, 0x5A, 0x22);
    f.leftHand = QPointF(17, 62);
    f.rightHand = QPointF(55, 72);
    DrawFigure(p, f);
    // The endless band that joins the two coins.
    QPainterPath loop;
    for (int i = 0; i <= 64; ++i) {
        const qreal t = i * 2 * M_PI / 64, d = 1 + qSin(t) * qSin(t);
        const QPointF pt(36 + 25 * qCos(t) / d, 62 + 14 * qSin(t) * qCos(t) / d + 5 * qCos(t));
        i == 0 ? loop.moveTo(pt) : loop.lineTo(pt);
    }
    p.save();
    p.setPen(QPen(QColor(0x3A, 0x8A, 0x3A), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(loop);
    p.restore();
    Coin(p, QPointF(17, 56), 15);
    Coin(p, QPointF(55, 66), 15);
}

void MuntenDrie(QPainter& p)
{
    Fill(p, QColor(0xCC, 0xC4, 0xB2));
    QPainterPath arch;
    arch.moveTo(12, H + 1);
    arch.lineTo(12, 42);
    arch.quadTo(12, 12, 36, 4);
    arch.quadTo(60, 12, 60, 42);
    arch.lineTo(60, H + 1);
    arch.closeSubpath();
    Shape(p, arch, DarkStone);
    Coin(p, QPointF(36, 18), 12);
    Coin(p, QPointF(27, 31), 12);
    Coin(p, QPointF(45, 31), 12);
    // The mason on his bench, and the monk and the architect with the plan.
    Box(p, QRectF(42, 80, 26, 4), Wood);
    Box(p, QRectF(44, 84, 3, 24), Wood);
    Box(p, QRectF(63, 84, 3, 24), Wood);
    Figure mason = Person(QPointF(55, 80), 40, QColor(0x7A, 0x4A, 0x9A), -1);
    mason.dress = Dress::Tunic;
    mason.leftHand = QPointF(46, 56);
    mason.rightHand = QPointF(60, 62);
    DrawFigure(p, mason);
    Box(p, QRectF(43, 51, 4, 6), Wood, 0.5);  // mallet
    Figure monk = Person(QPointF(11, 106), 44, QColor(0x8A, 0x7A, 0x60), 1);
    monk.hat = Hat::Hood;
    monk.hatColour = QColor(0x70, 0x62, 0x4C);
    monk.rightHand = QPointF(20, 80);
    DrawFigure(p, monk);
    Figure architect = Person(QPointF(28, 106), 42, QColor(0xC0, 0x6A, 0x3A), 1);
    architect.hat = Hat::Cap;
    architect.leftHand = QPointF(24, 80);
    architect.rightHand = QPointF(34, 80);
    DrawFigure(p, architect);
    Box(p, QRectF(22, 74, 14, 9), White, 0.5);  // the plan
}

void MuntenVier(QPainter& p)
{
    Sky(p, SkyGrey, SkyGreyLow);
    for (auto [x, w, h] : {std::tuple{2.0, 10.0, 18.0},
                           {12.0, 8.0, 26.0},
                           {52.0, 9.0, 24.0},
                           {61.0, 10.0, 16.0},
                           {20.0, 6.0, 14.0},
                           {46.0, 6.0, 14.0}})
        Box(p, QRectF(x, 78 - h, w, h), QColor(0xA8, 0xA4, 0xA0), 0.5);
    Ground(p, 78, Stone);
    Figure f = Person(QPointF(36, 100), 64, Red);
    f.pose = Pose::Sit;
    f.cloak = QColor(0x3A, 0x3A, 0x4A);
    f.hat = Hat::Crown;
    f.leftHand = QPointF(30, 62);
    f.rightHand = QPointF(42, 62);
    DrawFigure(p, f);
    Coin(p, QPointF(36, 30), 12);   // on the crown
    Coin(p, QPointF(36, 61), 15);   // clutched to the chest
    Coin(p, QPointF(25, 102), 12);  // under the feet
    Coin(p, QPointF(47, 102), 12);
}

void MuntenVijf(QPainter& p)
{
    Sky(p, QColor(0x1E, 0x24, 0x48), QColor(0x44, 0x4E, 0x72));
    // The church wall and its lit window.
    Box(p, QRectF(38, -1, 34, 72), QColor(0x5A, 0x54, 0x50));
    QPainterPath window;
    window.moveTo(44, 58);
    window.lineTo(44, 20);
    window.quadTo(44, 6, 55, 3);
    window.quadTo(66, 6, 66, 20);
    window.lineTo(66, 58);
    window.closeSubpath();
    Shape(p, window, QColor(0xF6, 0xD0, 0x50));
    for (auto [x, y] :
         {std::pair{50.0, 18.0}, {60.0, 18.0}, {55.0, 30.0}, {50.0, 43.0}, {60.0, 43.0}})
        Coin(p, QPointF(x, y), 9);
    Ground(p, 78, Snow);
    Dice dice(5);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(White);
    for (int i = 0; i < 26; ++i)
        p.drawEllipse(QPointF(dice.Uniform(0, W), dice.Uniform(0, 76)), 0.7, 0.7);
    p.restore();
    // The lame beggar on crutches and the woman in her shawl.
    Figure lame = Person(QPointF(24, 100), 46, QColor(0x8A, 0x88, 0x80), -1);
    lame.dress = Dress::Tunic;
    lame.pose = Pose::Walk;
    lame.hat = Hat::Bandage;
    lame.lean = 10;
    lame.leftHand = QPointF(15, 76);
    lame.rightHand = QPointF(30, 76);
    DrawFigure(p, lame);
    Line(p, QPointF(15, 74), QPointF(12, 101), Wood, 1.2);
    Line(p, QPointF(30, 74), QPointF(34, 101), Wood, 1.2);
    Figure woman = Person(QPointF(50, 104), 48, QColor(0x7A, 0x5A, 0x3A), -1);
    woman.pose = Pose::Walk;
    woman.hat = Hat::Hood;
    woman.hatColour = QColor(0x3A, 0x5A, 0x4A);
    woman.cloak = QColor(0x3A, 0x5A, 0x4A);
    woman.lean = 8;
    woman.leftHand = QPointF(44, 76);
    woman.rightHand = QPointF(50, 76);
    DrawFigure(p, woman);
}

void MuntenZes(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Ground(p, 84, Grass);
    Castle(p, QPointF(10, 84), 12);
    for (int i = 0; i < 6; ++i)
        Coin(p, QPointF(13 + (i % 3) * 22.5, 8 + (i / 3) * 13), 11);
    Figure merchant = Person(QPointF(36, 94), 56, Red);
    merchant.cloak = QColor(0x9A, 0x2A, 0x24);
    merchant.hat = Hat::Cap;
    merchant.hatColour = QColor(0x5A, 0x2A, 0x5A);
    merchant.leftHand = QPointF(20, 74);
    merchant.rightHand = QPointF(53, 56);
    DrawFigure(p, merchant);
    emblem::Scales(p, QRectF(45, 36, 16, 18));
    for (int i = 0; i < 3; ++i)
        Disc(p, QPointF(18 - i * 0.6, 79 + i * 4), 1.2, 1.2, Gold, 0.3);  // falling alms
    for (auto [x, facing] : {std::pair{11.0, 1}, {61.0, -1}}) {
        Figure beggar = Person(QPointF(x, 106), 28, QColor(0x7A, 0x6A, 0x5A), facing);
        beggar.hat = Hat::Hood;
        beggar.hatColour = QColor(0x5A, 0x50, 0x40);
        beggar.leftHand = beggar.rightHand = QPointF(x + facing * 5, 88);
        DrawFigure(p, beggar);
    }
}

void MuntenZeven(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Ground(p, 72, Grass, 6);
    // The grown bush with its six coins; the seventh lies at his feet.
    QPainterPath bush;
    bush.addEllipse(QPointF(52, 62), 17, 28);
    Shape(p, bush, DarkGrass);
    for (auto [x, y] : {std::pair{46.0, 42.0},
                        {59.0, 44.0},
                        {45.0, 59.0},
                        {59.0, 61.0},
                        {47.0, 76.0},
                        {60.0, 78.0}})
        Coin(p, QPointF(x, y), 11);
    Figure farmer = Person(QPointF(16, 102), 60, QColor(0xD2, 0x7A, 0x2A), 1);
    farmer.dress = Dress::Tunic;
    farmer.hose = QColor(0x3A, 0x5A, 0x9A);
    farmer.lean = 10;
    farmer.leftHand = QPointF(28, 60);
    farmer.rightHand = QPointF(30, 66);
    DrawFigure(p, farmer);
    Line(p, QPointF(26, 50), QPointF(34, 104), Wood, 1.6);  // the hoe
    Box(p, QRectF(31, 102, 8, 3), QColor(0x9A, 0x9A, 0xA0), 0.5);
    Coin(p, QPointF(45, 100), 11);
}

void MuntenAcht(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    House(p, QPointF(14, 66), 12);
    House(p, QPointF(28, 66), 10);
    Ground(p, 66, Grass);
    Box(p, QRectF(-1, 90, W + 2, 19), QColor(0xA8, 0x9A, 0x7A));
    // The post with the finished coins.
    Box(p, QRectF(60, 6, 4, 100), Wood);
    for (int i = 0; i < 6; ++i)
        Coin(p, QPointF(62, 13 + i * 13), 11);
    Box(p, QRectF(8, 80, 22, 4), Wood);  // bench
    Box(p, QRectF(10, 84, 3, 14), Wood);
    Box(p, QRectF(36, 78, 14, 22), Wood);  // work block
    Figure smith = Person(QPointF(20, 98), 52, QColor(0x3A, 0x5A, 0x9A), 1);
    smith.pose = Pose::SitSide;
    smith.sleeve = QColor(0xC4, 0x3A, 0x2A);
    smith.leftHand = QPointF(38, 70);
    smith.rightHand = QPointF(33, 62);
    DrawFigure(p, smith);
    Line(p, QPointF(33, 62), QPointF(40, 54), Wood, 1.4);  // hammer
    Box(p, QRectF(38, 51, 6, 4), QColor(0x80, 0x80, 0x88), 0.5);
    Coin(p, QPointF(43, 72), 11);   // the one he is working on
    Coin(p, QPointF(46, 102), 11);  // and one at his feet
}

void MuntenNegen(QPainter& p)
{
    Sky(p, SkyYellow, SkyYellowLow);
    Castle(p, QPointF(36, 64), 12);
    Ground(p, 84, Grass);
    // Vines on both sides, heavy with grapes and coins.
    for (qreal x : {8.0, 60.0}) {
        QPainterPath vine;
        vine.addRoundedRect(QRectF(x - 10, 50, 20, 54), 8, 8);
        Shape(p, vine, DarkGrass);
        for (int i = 0; i < 6; ++i)
            Disc(p, QPointF(x - 6 + (i % 3) * 5, 54 + (i / 3) * 40), 1.4, 1.4,
                 QColor(0x6A, 0x2A, 0x7A), 0.3);
    }
    for (qreal y : {64.0, 77.0, 90.0}) {
        Coin(p, QPointF(9, y), 11);
        Coin(p, QPointF(55, y), 11);
        Coin(p, QPointF(66, y + 5), 11);
    }
    Figure lady = Person(QPointF(32, 104), 64, QColor(0xF0, 0xC0, 0x38));
    lady.longHair = true;
    lady.hair = QColor(0xA8, 0x5A, 0x24);
    lady.hat = Hat::Cap;
    lady.hatColour = QColor(0xC0, 0x30, 0x30);
    lady.leftHand = QPointF(22, 48);
    lady.rightHand = QPointF(44, 76);
    DrawFigure(p, lady);
    Flowers(p, 72, 102, 0, Red, 9);
    for (int i = 0; i < 8; ++i)
        Disc(p, QPointF(26 + (i % 4) * 4, 74 + (i / 4) * 12), 1.2, 1.2, Red, 0);
    // The falcon on her gloved hand.
    QPainterPath falcon;
    falcon.addEllipse(QPointF(22, 42), 2.6, 4);
    falcon.addEllipse(QPointF(22.5, 37), 1.8, 1.8);
    Shape(p, falcon.simplified(), QColor(0x6A, 0x50, 0x38), 0.5);
    Box(p, QRectF(21, 34, 3, 3), Red, 0.3);  // the hood
}

void MuntenTien(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Fill(p, QColor(0xD8, 0xD0, 0xBC));
    Box(p, QRectF(16, 40, 40, 50), SkyBlue);  // through the arch
    Castle(p, QPointF(36, 76), 14);
    Ground(p, 90, Stone);
    Box(p, QRectF(10, 40, 6, 50), DarkStone);
    Box(p, QRectF(56, 40, 6, 50), DarkStone);
    Figure man = Person(QPointF(30, 98), 34, QColor(0xC0, 0x5A, 0x2A), 1);
    man.dress = Dress::Tunic;
    DrawFigure(p, man);
    Figure woman = Person(QPointF(42, 98), 32, QColor(0x7A, 0x9A, 0xC0), -1);
    woman.longHair = true;
    DrawFigure(p, woman);
    Figure child = Person(QPointF(49, 100), 18, QColor(0x5A, 0x8A, 0x3A), -1);
    DrawFigure(p, child);
    Figure elder = Person(QPointF(8, 106), 40, QColor(0x8A, 0x3A, 0x6A), 1);
    elder.pose = Pose::SitSide;
    elder.hair = QColor(0xE0, 0xE0, 0xE0);
    DrawFigure(p, elder);
    Animal(p, QPointF(28, 106), 11, White, -1);
    Animal(p, QPointF(64, 106), 10, QColor(0xD8, 0xC8, 0xB0), -1);
    // The coins in the shape of the tree of life.
    for (auto [x, y] : {std::pair{36.0, 7.0},
                        {25.0, 14.0},
                        {47.0, 14.0},
                        {25.0, 27.0},
                        {47.0, 27.0},
                        {36.0, 33.0},
                        {25.0, 40.0},
                        {47.0, 40.0},
                        {36.0, 47.0},
                        {36.0, 60.0}})
        Coin(p, QPointF(x, y), 10);
}

void MuntenPage(QPainter& p)
{
    Sky(p, SkyYellowLow, SkyPale);
    Tree(p, QPointF(8, 70), 24);
    Tree(p, QPointF(62, 70), 20);
    Ground(p, 70, Grass);
    p.save();
    p.setPen(QPen(QColor(0x6A, 0x8A, 0x3A), 0.8));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(40 + i * 7, 74), QPointF(50 + i * 8, 86));
    p.restore();
    Flowers(p, 90, 106, 10, QColor(0xE8, 0x60, 0x40), 11);
    Figure page = Person(QPointF(30, 104), 72, QColor(0x4E, 0x7A, 0x3A), 1);
    page.dress = Dress::Tunic;
    page.hose = QColor(0x8A, 0x6A, 0x3A);
    page.hat = Hat::Cap;
    page.hatColour = QColor(0xB0, 0x30, 0x28);
    page.leftHand = QPointF(44, 48);
    page.rightHand = QPointF(54, 50);
    DrawFigure(p, page);
    Coin(p, QPointF(50, 40), 18);
}

void MuntenVrouw(QPainter& p)
{
    Sky(p, SkyYellow, SkyYellowLow);
    Ground(p, 84, Grass);
    // The rose arbour over her.
    QPainterPath arbour;
    arbour.addRect(QRectF(-1, -1, W + 2, 12));
    Shape(p, arbour, DarkGrass);
    Tree(p, QPointF(4, 84), 40, DarkGrass);
    Dice dice(12);
    for (int i = 0; i < 14; ++i)
        Disc(p, QPointF(dice.Uniform(1, W - 1), dice.Uniform(2, 10)), 1.4, 1.4, Red, 0);
    Throne(p, QRectF(14, 24, 44, 76), QColor(0xB8, 0xB0, 0x98));
    Figure queen = Person(QPointF(36, 100), 66, Red);
    queen.pose = Pose::Sit;
    queen.cloak = QColor(0x3A, 0x7A, 0x3A);
    queen.hat = Hat::Crown;
    queen.longHair = true;
    queen.hair = QColor(0x3A, 0x26, 0x14);
    queen.leftHand = QPointF(29, 76);
    queen.rightHand = QPointF(43, 76);
    DrawFigure(p, queen);
    Coin(p, QPointF(36, 74), 18);
    Animal(p, QPointF(62, 104), 9, QColor(0xB0, 0x94, 0x70), -1, true);  // the rabbit
}

void MuntenHeer(QPainter& p)
{
    Sky(p, SkyYellow, SkyYellowLow);
    Castle(p, QPointF(56, 50), 18);
    Box(p, QRectF(-1, 50, W + 2, 10), Stone);  // the garden wall
    Ground(p, 88, Grass);
    Throne(p, QRectF(12, 22, 48, 78), QColor(0x5A, 0x3A, 0x2A));
    for (qreal x : {16.0, 56.0}) {  // the bulls' heads
        Disc(p, QPointF(x, 30), 4, 3.4, QColor(0x8A, 0x6A, 0x4A), 0.5);
        Line(p, QPointF(x - 3, 27), QPointF(x - 5, 23), QColor(0xF0, 0xE8, 0xD8), 1);
        Line(p, QPointF(x + 3, 27), QPointF(x + 5, 23), QColor(0xF0, 0xE8, 0xD8), 1);
    }
    Figure king = Person(QPointF(36, 102), 68, QColor(0x2A, 0x22, 0x3A));
    king.pose = Pose::Sit;
    king.hat = Hat::Crown;
    king.hair = QColor(0x3A, 0x2A, 0x1A);
    king.leftHand = QPointF(22, 64);
    king.rightHand = QPointF(47, 80);
    DrawFigure(p, king);
    // Grapes on the robe.
    Dice dice(13);
    for (int i = 0; i < 16; ++i)
        Disc(p, QPointF(dice.Uniform(26, 46), dice.Uniform(70, 98)), 1.3, 1.3,
             i % 3 ? QColor(0x8A, 0x4A, 0xA8) : QColor(0x5A, 0x9A, 0x3A), 0.2);
    Line(p, QPointF(22, 44), QPointF(22, 84), Gold, 1.6);  // sceptre
    Disc(p, QPointF(22, 43), 2.2, 2.2, Gold, 0.5);
    Coin(p, QPointF(48, 84), 17);
}

// ---- Staven (wands) ----------------------------------------------------------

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
    CloudHand(p, QPointF(41.5, 62));
    for (auto [x, y] : {std::pair{24.0, 20.0}, {52.0, 30.0}, {22.0, 56.0}, {54.0, 10.0}})
        Disc(p, QPointF(x, y), 2.2, 1.0, QColor(0x4C, 0x8C, 0x3A), 0.4);
}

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
    garland.moveTo(7, 46);
    garland.quadTo(36, 66, 64, 46);
    p.save();
    p.setPen(QPen(QColor(0x3A, 0x7A, 0x2A), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(garland);
    p.restore();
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
        const QPointF hand(xs[i] + (angles[i] > 0 ? 3 : -3), ys[i] - 28);
        f.leftHand = hand + QPointF(-1.5, 1);
        f.rightHand = hand + QPointF(1.5, 2);
        DrawFigure(p, f);
        Wand(p, hand, 52, angles[i]);
    }
}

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
    for (int i = 0; i < 8; ++i)
        Wand(p, QPointF(14 + i * 6, 22 + i * 5.5), 50, 58);
}

void StavenNegen(QPainter& p)
{
    Sky(p, SkyGrey, SkyPale);
    Ground(p, 84, Grass);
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

// ---- Bekers (cups) ---------------------------------------------------------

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
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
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
    Cup(p, QPointF(29, 66), 12);
    Cup(p, QPointF(42, 66), 12);
    // The caduceus crowned by the winged lion's head.
    Line(p, QPointF(35.5, 24), QPointF(35.5, 58), Gold, 1.2);
    p.save();
    p.setPen(QPen(QColor(0x4A, 0x7A, 0x3A), 1.0));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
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
    Shape(p, bridge.united(QPainterPath()).subtracted(hole), Stone, 0.5);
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
        Disc(p, QPointF(x + (a < 0 ? -5 : 5), y + 4), 5, 1.4, QColor(0xA0, 0x20, 0x2A), 0);
        Cup(p, QPointF(x, y), 11, a);
    }
    Cup(p, QPointF(54, 99), 12);
    Cup(p, QPointF(65, 99), 12);
}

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
    Box(p, QRectF(-1, 92, W + 2, 17), QColor(0xC8, 0xBC, 0xA4));  // the front step
    for (int i = 0; i < 5; ++i)
        FlowerCup(p, QPointF(8 + i * 13.5, 100), 11);
}

void BekersZeven(QPainter& p)
{
    Sky(p, QColor(0x6A, 0x7A, 0x9A), SkyGreyLow);
    const QPointF cups[7] = {{22, 26}, {40, 24}, {58, 26}, {16, 60}, {32, 58}, {48, 60}, {63, 58}};
    for (const QPointF& c : cups)
        Cloud(p, c + QPointF(0, 7), 16);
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
        p.drawArc(QRectF(2 + i * 2, 14 + i * 2, W - 4 - i * 4, 90 - i * 4), 0, 180 * 16);
    }
    p.restore();
    for (int i = 0; i < 10; ++i) {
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
    Line(p, QPointF(48, 50), QPointF(48, 82), Gold, 1.6);  // sceptre
    Disc(p, QPointF(48, 49), 2.2, 2.2, Gold, 0.5);
}

// ---- Zwaard (swords) -------------------------------------------------------

void ZwaardAas(QPainter& p)
{
    Sky(p, SkyGrey, SkyGreyLow);
    Mountains(p, 100, QColor(0x8A, 0x92, 0x9A), 28);
    Ground(p, 100, QColor(0x7A, 0x8A, 0x6A));
    Sword(p, QPointF(38, 48), 82);
    CloudHand(p, QPointF(39, 78));
    // The crown on the point with its olive and palm branches.
    QPainterPath crown;
    crown.moveTo(31, 14);
    crown.lineTo(30, 6);
    crown.lineTo(34, 10);
    crown.lineTo(38, 4);
    crown.lineTo(42, 10);
    crown.lineTo(46, 6);
    crown.lineTo(45, 14);
    crown.closeSubpath();
    Shape(p, crown, Gold, 0.5);
    p.save();
    p.setPen(QPen(QColor(0x3A, 0x7A, 0x2A), 1.6, Qt::DotLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath left(QPointF(31, 13));
    left.quadTo(22, 18, 26, 34);
    QPainterPath right(QPointF(45, 13));
    right.quadTo(54, 18, 50, 34);
    p.drawPath(left);
    p.drawPath(right);
    p.restore();
    for (auto [x, y] :
         {std::pair{20.0, 28.0}, {56.0, 24.0}, {16.0, 46.0}, {58.0, 44.0}, {24.0, 60.0}})
        Disc(p, QPointF(x, y), 1, 1.8, Gold, 0.3);
}

void ZwaardTwee(QPainter& p)
{
    Sky(p, QColor(0x2A, 0x34, 0x5C), QColor(0x7A, 0x8A, 0xA8));
    Crescent(p, QPointF(60, 12), 6);
    Sea(p, 60, QColor(0x3A, 0x5A, 0x8A));
    Disc(p, QPointF(8, 66), 6, 3, DarkStone, 0.5);
    Disc(p, QPointF(62, 64), 5, 2.4, DarkStone, 0.5);
    Ground(p, 88, QColor(0xB8, 0xB8, 0xB0));
    Box(p, QRectF(18, 84, 36, 10), Stone);  // stone bench
    Figure woman = Person(QPointF(36, 102), 56, QColor(0xF0, 0xF0, 0xEC));
    woman.pose = Pose::Sit;
    woman.hat = Hat::Blindfold;
    woman.leftHand = QPointF(43, 64);
    woman.rightHand = QPointF(29, 64);
    DrawFigure(p, woman);
    SwordFrom(p, QPointF(43, 64), 56, 38);
    SwordFrom(p, QPointF(29, 64), 56, -38);
}

void ZwaardDrie(QPainter& p)
{
    Sky(p, QColor(0x6A, 0x70, 0x80), QColor(0xB8, 0xBC, 0xC8));
    p.save();
    p.setPen(QPen(QColor(0x5A, 0x6A, 0x8A), 0.7));
    Dice dice(42);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(dice.Uniform(-4, W), dice.Uniform(18, H));
        p.drawLine(at, at + QPointF(3, 6));
    }
    p.restore();
    for (auto [x, y] : {std::pair{12.0, 10.0}, {40.0, 6.0}, {64.0, 12.0}})
        Cloud(p, QPointF(x, y), 26, QColor(0x8A, 0x90, 0xA0));
    emblem::Heart(p, QRectF(10, 30, 52, 52), emblem::HeartKind::Plain);
    Sword(p, QPointF(36, 58), 74);
    Sword(p, QPointF(36, 60), 70, -42);
    Sword(p, QPointF(36, 60), 70, 42);
}

void ZwaardVier(QPainter& p)
{
    Fill(p, QColor(0xB4, 0xAA, 0x98));
    // The church window.
    Box(p, QRectF(4, 6, 20, 32), QColor(0x3A, 0x6A, 0xB0));
    Box(p, QRectF(4, 6, 10, 16), QColor(0xE0, 0xB0, 0x40), 0.4);
    Box(p, QRectF(14, 22, 10, 16), QColor(0xC0, 0x3A, 0x2A), 0.4);
    Disc(p, QPointF(14, 18), 3, 3, QColor(0xF4, 0xD2, 0xAE), 0.4);
    for (qreal x : {38.0, 50.0, 62.0})
        Sword(p, QPointF(x, 28), 44, 180);
    // The knight's effigy on his tomb, hands joined in prayer.
    Box(p, QRectF(4, 74, 63, 30), QColor(0x9A, 0x92, 0x84));
    p.save();
    p.translate(64, 72);
    p.rotate(-90);
    Figure knight = Person(QPointF(0, 0), 56, QColor(0xC8, 0xB8, 0x70));
    knight.skin = QColor(0xE8, 0xDC, 0xC8);
    knight.leftHand = knight.rightHand = QPointF(9, -36);
    DrawFigure(p, knight);
    p.restore();
    Sword(p, QPointF(36, 90), 46, 90);
}

void ZwaardVijf(QPainter& p)
{
    Sky(p, QColor(0x8A, 0xA8, 0xC8), SkyPale);
    for (auto [x, y] : {std::pair{10.0, 16.0}, {44.0, 8.0}, {62.0, 26.0}}) {
        Shape(p,
              Polygon({{x - 12, y},
                       {x - 4, y - 4},
                       {x + 2, y + 1},
                       {x + 10, y - 5},
                       {x + 12, y + 3},
                       {x - 6, y + 5}}),
              QColor(0xE8, 0xEC, 0xF4), 0.5);
    }
    Sea(p, 60, Water);
    Ground(p, 70, QColor(0x8A, 0xA0, 0x6A), 6);
    for (auto [x, s] : {std::pair{50.0, 22.0}, {62.0, 20.0}}) {
        Figure f = Person(QPointF(x, 80), s, QColor(0x6A, 0x7A, 0x9A));
        f.back = true;
        DrawFigure(p, f);
    }
    Sword(p, QPointF(48, 100), 36, 100);
    Sword(p, QPointF(60, 94), 34, 70);
    Figure victor = Person(QPointF(28, 104), 66, QColor(0x4A, 0x8A, 0x3A), 1);
    victor.dress = Dress::Tunic;
    victor.hose = QColor(0xB0, 0x3A, 0x2A);
    victor.sleeve = QColor(0xC0, 0x4A, 0x2A);
    victor.leftHand = QPointF(20, 64);
    victor.rightHand = QPointF(40, 74);
    DrawFigure(p, victor);
    SwordFrom(p, QPointF(20, 64), 44, 16);
    SwordFrom(p, QPointF(21, 66), 44, 30);
    SwordFrom(p, QPointF(40, 74), 40, 172);
}

void ZwaardZes(QPainter& p)
{
    Sky(p, SkyGrey, SkyPale);
    Ground(p, 44, QColor(0x6A, 0x8A, 0x4A));
    Tree(p, QPointF(12, 44), 14);
    Tree(p, QPointF(56, 44), 12);
    Box(p, QRectF(-1, 48, 38, 61), QColor(0x4A, 0x6A, 0x9A), 0);
    Box(p, QRectF(37, 48, 35, 61), QColor(0x8A, 0xAC, 0xCC), 0);
    Sea(p, 96, QColor(0x4A, 0x6A, 0x9A), true);
    Figure woman = Person(QPointF(28, 86), 32, QColor(0x3A, 0x3A, 0x6A), 1);
    woman.hat = Hat::Hood;
    woman.hatColour = QColor(0x3A, 0x3A, 0x6A);
    woman.lean = 14;
    DrawFigure(p, woman);
    DrawFigure(p, Person(QPointF(37, 86), 20, QColor(0x9A, 0x5A, 0x2A), 1));
    Figure ferryman = Person(QPointF(56, 86), 48, QColor(0xC0, 0x6A, 0x2A), -1);
    ferryman.dress = Dress::Tunic;
    ferryman.leftHand = QPointF(48, 58);
    ferryman.rightHand = QPointF(52, 66);
    DrawFigure(p, ferryman);
    Line(p, QPointF(46, 48), QPointF(60, 106), Wood, 1.4);  // the pole
    for (int i = 0; i < 6; ++i)
        Sword(p, QPointF(7 + i * 5, 74), 38);
    QPainterPath boat;
    boat.moveTo(2, 84);
    boat.lineTo(66, 84);
    boat.quadTo(62, 96, 52, 96);
    boat.lineTo(12, 96);
    boat.quadTo(4, 94, 2, 84);
    boat.closeSubpath();
    Shape(p, boat, Wood);
}

void ZwaardZeven(QPainter& p)
{
    Sky(p, SkyYellow, SkyYellowLow);
    Ground(p, 76, QColor(0xC8, 0xB0, 0x70));
    for (auto [x, s] : {std::pair{48.0, 16.0}, {62.0, 12.0}, {36.0, 10.0}}) {
        Shape(p, Polygon({{x - s * 0.6, 76}, {x, 76 - s}, {x + s * 0.6, 76}}),
              QColor(0xF0, 0xE8, 0xD8), 0.5);
        Line(p, QPointF(x, 76 - s), QPointF(x, 70 - s), Black, 0.5);
        Shape(p, Polygon({{x, 70 - s}, {x + 4, 71.5 - s}, {x, 73 - s}}), Red, 0.3);
    }
    SwordFrom(p, QPointF(56, 90), 32);
    SwordFrom(p, QPointF(65, 94), 32);
    Figure thief = Person(QPointF(26, 102), 60, QColor(0xD0, 0x8A, 0x3A), 1);
    thief.dress = Dress::Tunic;
    thief.pose = Pose::Walk;
    thief.hose = QColor(0xC0, 0x3A, 0x2A);
    thief.hat = Hat::Cap;
    thief.hatColour = QColor(0xC0, 0x3A, 0x2A);
    thief.leftHand = QPointF(18, 70);
    thief.rightHand = QPointF(34, 72);
    DrawFigure(p, thief);
    // Five swords gathered in his arms, points forward and up.
    for (int i = 0; i < 5; ++i)
        SwordFrom(p, QPointF(34 - i * 2.4, 72 + i * 1.6), 44, -36 - i * 12);
}

void ZwaardAcht(QPainter& p)
{
    Sky(p, SkyGrey, SkyGreyLow);
    QPainterPath cliff;
    cliff.moveTo(46, 60);
    cliff.lineTo(52, 40);
    cliff.lineTo(W + 1, 36);
    cliff.lineTo(W + 1, 60);
    cliff.closeSubpath();
    Shape(p, cliff, DarkStone);
    Castle(p, QPointF(62, 38), 14);
    Ground(p, 60, QColor(0x9A, 0x8E, 0x72));
    for (auto [x, y] : {std::pair{14.0, 100.0}, {56.0, 104.0}, {40.0, 70.0}})
        Disc(p, QPointF(x, y), 7, 1.8, QColor(0x7A, 0x9A, 0xC0), 0.3);
    // Five swords behind her on the left, three on the right.
    for (auto [x, y] :
         {std::pair{4.0, 74.0}, {11.0, 80.0}, {18.0, 74.0}, {25.0, 80.0}, {10.0, 94.0}})
        Sword(p, QPointF(x, y), 40);
    for (auto [x, y] : {std::pair{50.0, 74.0}, {58.0, 80.0}, {66.0, 74.0}})
        Sword(p, QPointF(x, y), 40);
    Figure woman = Person(QPointF(37, 104), 62, QColor(0xB8, 0x30, 0x30));
    woman.hat = Hat::Blindfold;
    woman.longHair = true;
    woman.leftHand = QPointF(33, 80);
    woman.rightHand = QPointF(41, 80);
    DrawFigure(p, woman);
    p.save();
    p.setPen(QPen(QColor(0xE8, 0xE0, 0xC8), 2.2));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(29, 60 + i * 6), QPointF(45, 64 + i * 6));
    p.restore();
}

void ZwaardNegen(QPainter& p)
{
    Fill(p, Black);
    for (int i = 0; i < 9; ++i)
        Sword(p, QPointF(36, 4 + i * 4.2), 58, 90);
    Figure sleeper = Person(QPointF(30, 92), 50, White);
    sleeper.pose = Pose::Sit;
    sleeper.leftHand = QPointF(27, 48);
    sleeper.rightHand = QPointF(33, 48);
    DrawFigure(p, sleeper);
    // The quilt of roses and the carved bed.
    Box(p, QRectF(4, 78, 64, 16), QColor(0x3A, 0x4A, 0x8A));
    for (int i = 0; i < 12; ++i)
        Box(p, QRectF(6 + (i % 6) * 10, 80 + (i / 6) * 7, 6, 5),
            i % 2 ? Red : QColor(0xE8, 0xC0, 0x40), 0.3);
    Box(p, QRectF(4, 94, 64, 12), Wood);
    Box(p, QRectF(60, 60, 6, 34), Wood);
}

void ZwaardTien(QPainter& p)
{
    Sky(p, Black, QColor(0x2A, 0x2A, 0x3A));
    Box(p, QRectF(-1, 56, W + 2, 10), QColor(0xF0, 0xC8, 0x50), 0);  // first light
    Sea(p, 64, QColor(0x2A, 0x3A, 0x5A));
    Mountains(p, 66, QColor(0x3A, 0x3A, 0x4A), 10);
    Ground(p, 86, QColor(0x6A, 0x5A, 0x44));
    p.save();
    p.translate(66, 95);
    p.rotate(-90);
    Figure fallen = Person(QPointF(0, 0), 56, QColor(0x9A, 0x9A, 0xA8));
    fallen.back = true;
    DrawFigure(p, fallen);
    p.restore();
    // The red cloth over his legs.
    Shape(p, Polygon({{48, 88}, {62, 89}, {67, 98}, {60, 104}, {47, 102}, {44, 95}}),
          QColor(0xB0, 0x24, 0x20));
    for (int i = 0; i < 10; ++i)
        SwordFrom(p, QPointF(18 + i * 3.6, 67 + (i % 2) * 4), 28, 180);
}

void ZwaardPage(QPainter& p)
{
    Sky(p, QColor(0x8A, 0xA8, 0xD0), SkyPale);
    for (auto [x, y] : {std::pair{12.0, 20.0}, {52.0, 14.0}, {30.0, 36.0}})
        Cloud(p, QPointF(x, y), 22);
    for (auto [x, y] : {std::pair{50.0, 34.0}, {58.0, 30.0}, {62.0, 38.0}, {44.0, 28.0}})
        Bird(p, QPointF(x, y), 2);
    Ground(p, 80, QColor(0x7A, 0x9A, 0x5A), 10);
    Tree(p, QPointF(8, 80), 18);
    Figure page = Person(QPointF(30, 104), 66, QColor(0x7A, 0x4A, 0x9A), 1);
    page.dress = Dress::Tunic;
    page.hose = QColor(0xC8, 0x3A, 0x2A);
    page.leftHand = QPointF(42, 52);
    page.rightHand = QPointF(44, 56);
    DrawFigure(p, page);
    SwordFrom(p, QPointF(43, 54), 62, 6);
}

void ZwaardVrouw(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Cloud(p, QPointF(52, 84), 36);
    Cloud(p, QPointF(40, 94), 30);
    Bird(p, QPointF(54, 14), 3);
    Throne(p, QRectF(2, 30, 22, 72), QColor(0xB8, 0xB8, 0xC0));
    Figure queen = Person(QPointF(20, 104), 66, QColor(0xE8, 0xEC, 0xF4), 1);
    queen.pose = Pose::SitSide;
    queen.cloak = QColor(0x7A, 0xA8, 0xD8);
    queen.hat = Hat::Crown;
    queen.hair = QColor(0x7A, 0x6A, 0x5A);
    queen.leftHand = QPointF(14, 68);
    queen.rightHand = QPointF(46, 56);
    DrawFigure(p, queen);
    SwordFrom(p, QPointF(14, 68), 70);
    // A butterfly on the throne.
    Shape(p, Polygon({{6, 50}, {11, 46}, {11, 54}}), QColor(0xE0, 0xA0, 0x30), 0.4);
    Shape(p, Polygon({{16, 50}, {11, 46}, {11, 54}}), QColor(0xE0, 0xA0, 0x30), 0.4);
}

void ZwaardHeer(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Tree(p, QPointF(6, 96), 22);
    Tree(p, QPointF(66, 96), 20);
    Cloud(p, QPointF(10, 70), 20);
    Cloud(p, QPointF(62, 66), 20);
    for (auto [x, y] : {std::pair{12.0, 14.0}, {20.0, 10.0}})
        Bird(p, QPointF(x, y), 2.4);
    Throne(p, QRectF(12, 18, 48, 84), QColor(0x8A, 0x9A, 0xB8));
    for (auto [x, y] : {std::pair{20.0, 30.0}, {52.0, 30.0}}) {  // butterflies carved on it
        Shape(p, Polygon({{x - 4, y - 3}, {x, y}, {x - 4, y + 3}}), QColor(0x5A, 0x6A, 0x8A), 0.4);
        Shape(p, Polygon({{x + 4, y - 3}, {x, y}, {x + 4, y + 3}}), QColor(0x5A, 0x6A, 0x8A), 0.4);
    }
    Ground(p, 100, QColor(0x7A, 0x9A, 0x5A));
    Figure king = Person(QPointF(36, 104), 66, QColor(0x3A, 0x5A, 0xA8));
    king.pose = Pose::Sit;
    king.cloak = QColor(0x6A, 0x3A, 0x8A);
    king.hat = Hat::Crown;
    king.hair = QColor(0x9A, 0x8A, 0x7A);
    king.leftHand = QPointF(24, 72);
    king.rightHand = QPointF(46, 80);
    DrawFigure(p, king);
    SwordFrom(p, QPointF(24, 72), 76, -6);
}

using SceneFn = void (*)(QPainter&);
const SceneFn Scenes[52] = {
    MuntenAas,   MuntenTwee,  MuntenDrie,  MuntenVier,  MuntenVijf,  MuntenZes,   MuntenZeven,
    MuntenAcht,  MuntenNegen, MuntenTien,  MuntenPage,  MuntenVrouw, MuntenHeer,  StavenAas,
    StavenTwee,  StavenDrie,  StavenVier,  StavenVijf,  StavenZes,   StavenZeven, StavenAcht,
    StavenNegen, StavenTien,  StavenPage,  StavenVrouw, StavenHeer,  BekersAas,   BekersTwee,
    BekersDrie,  BekersVier,  BekersVijf,  BekersZes,   BekersZeven, BekersAcht,  BekersNegen,
    BekersTien,  BekersPage,  BekersVrouw, BekersHeer,  ZwaardAas,   ZwaardTwee,  ZwaardDrie,
    ZwaardVier,  ZwaardVijf,  ZwaardZes,   ZwaardZeven, ZwaardAcht,  ZwaardNegen, ZwaardTien,
    ZwaardPage,  ZwaardVrouw, ZwaardHeer,
};

}  // namespace

void PaintScene(QPainter& p, int card)
{
    if (card < 1 || card > 52)
        return;
    p.save();
    Scenes[card - 1](p);
    p.restore();
}

}  // namespace tarot
}  // namespace painter
