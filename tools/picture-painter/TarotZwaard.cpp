// The Tarot scenes of Zwaard (swords): thought, conflict and grief.
#include "DrawKit.h"
#include "TarotSceneKit.h"

#include <QtMath>

namespace painter {
namespace tarot {
namespace {

// The hand belongs at the grip, 0.36 of the length below the point given to Sword: 48 + 0.36 * 82
// is about 77.5, so CloudHand goes to y 78. The crown follows the sword so that it lies over the
// blade.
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
    // The branches mirror each other about x 38, the sword's line: 31 and 45, 22 and 54, 26 and
    // 50. Move one and the other has to follow.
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
    // Each hand point is repeated below as the grip of a sword, so the two must change together.
    // The hands are 7 to either side of x 36, and the swords lean 38 degrees outward from them.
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
        // Drops may start left of the picture, from x -4, because each runs 3 to the right and can
        // still cross the edge. They begin at y 18 or lower, and the clouds are painted over them.
        const QPointF at(dice.Uniform(-4, W), dice.Uniform(18, H));
        p.drawLine(at, at + QPointF(3, 6));
    }
    p.restore();
    for (auto [x, y] : {std::pair{12.0, 10.0}, {40.0, 6.0}, {64.0, 12.0}})
        Cloud(p, QPointF(x, y), 26, QColor(0x8A, 0x90, 0xA0));
    // The heart's box is centred at (36, 56), and the swords follow it with their points of
    // placement at y 58 and 60, so they cross on top of it.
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
    // These panes fill two opposite quarters of the 20 by 32 window; the blue of the first box
    // stays in view in the other two.
    Box(p, QRectF(4, 6, 10, 16), QColor(0xE0, 0xB0, 0x40), 0.4);
    Box(p, QRectF(14, 22, 10, 16), QColor(0xC0, 0x3A, 0x2A), 0.4);
    Disc(p, QPointF(14, 18), 3, 3, QColor(0xF4, 0xD2, 0xAE), 0.4);
    for (qreal x : {38.0, 50.0, 62.0})
        Sword(p, QPointF(x, 28), 44, 180);
    // The knight's effigy on his tomb, hands joined in prayer.
    Box(p, QRectF(4, 74, 63, 30), QColor(0x9A, 0x92, 0x84));
    p.save();
    // The knight is drawn upright in a turned frame. After the quarter turn to the left, local (x,
    // y) lands at (64 + y, 72 - x): his feet stay at (64, 72), the top of his head comes to about
    // (8, 72), and the hands at (9, -36) come to (28, 63), above his body.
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
    // Small figures set higher up read as distant: 22 and 20 tall with feet at y 80, against 66
    // tall with feet at 104 for the victor.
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
    // Both boxes have a pen of 0, so no line shows where the two tones of water meet at x 37.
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
    // The boat is painted last to hide what stands in it: the feet of the three figures at y 86
    // and the lower ends of the six swords fall below its rim at 84.
    QPainterPath boat;
    boat.moveTo(2, 84);
    boat.lineTo(66, 84);
    boat.quadTo(62, 96, 52, 96);
    boat.lineTo(12, 96);
    boat.quadTo(4, 94, 2, 84);
    boat.closeSubpath();
    Shape(p, boat, Wood);
}

// Two swords stay behind and five go with the thief. His five are painted after him; each grip
// moves 2.4 left and 1.6 down as the lean goes from -36 to -84 degrees, almost flat.
void ZwaardZeven(QPainter& p)
{
    Sky(p, SkyYellow, SkyYellowLow);
    Ground(p, 76, QColor(0xC8, 0xB0, 0x70));
    // A tent is `s` high and 1.2 s wide, standing at y 76. With s = 16 the peak is at 60, the pole
    // goes on to 54 and the pennant's tip is at 55.5.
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
    // The bindings go over the finished figure: five bands, each dropping 4 from left to right,
    // the first starting at y 60 and the last at 84.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(29, 60 + i * 6), QPointF(45, 64 + i * 6));
    p.restore();
}

void ZwaardNegen(QPainter& p)
{
    Fill(p, Black);
    // At 90 degrees the swords lie level, pointing right, 4.2 apart from y 4 to 37.6, which keeps
    // them above the sleeper's hands at 48.
    for (int i = 0; i < 9; ++i)
        Sword(p, QPointF(36, 4 + i * 4.2), 58, 90);
    Figure sleeper = Person(QPointF(30, 92), 50, White);
    sleeper.pose = Pose::Sit;
    sleeper.leftHand = QPointF(27, 48);
    sleeper.rightHand = QPointF(33, 48);
    // The quilt and bed have to come after the sleeper: they cover the figure from y 78 down, with
    // the feet at 92.
    DrawFigure(p, sleeper);
    // The quilt of roses and the carved bed.
    Box(p, QRectF(4, 78, 64, 16), QColor(0x3A, 0x4A, 0x8A));
    // Six columns by two rows. As six is even, i and i + 6 share a colour, so the patches form
    // coloured columns: i = 1 and i = 7 are both red.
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
    // The same quarter turn as in ZwaardVier: feet at (66, 95), head towards (10, 95).
    p.rotate(-90);
    Figure fallen = Person(QPointF(0, 0), 56, QColor(0x9A, 0x9A, 0xA8));
    fallen.back = true;
    DrawFigure(p, fallen);
    p.restore();
    // The red cloth over his legs.
    Shape(p, Polygon({{48, 88}, {62, 89}, {67, 98}, {60, 104}, {47, 102}, {44, 95}}),
          QColor(0xB0, 0x24, 0x20));
    // The swords point down, with grips alternating between y 67 and 71, and each is placed about
    // 10 lower, 0.36 of 28. They are painted after the body and the cloth, so that they stand over
    // both.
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
    // The sword's grip below, (43, 54), is the midpoint between these two hands, so both seem to
    // hold it.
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
    // The second wing mirrors the first about x 11, where they share the edge from y 46 to 54.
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
    // The ground follows the throne so that it can cover its foot, which goes down to y 102.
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
// Index 0 is rank 1 and index 12 is rank 13, so an entry's place decides which card shows it.
const SceneFn Scenes[13] = {
    ZwaardAas,  ZwaardTwee,  ZwaardDrie, ZwaardVier, ZwaardVijf,  ZwaardZes,  ZwaardZeven,
    ZwaardAcht, ZwaardNegen, ZwaardTien, ZwaardPage, ZwaardVrouw, ZwaardHeer,
};

}  // namespace

void PaintZwaard(QPainter& p, int rank)
{
    Scenes[rank - 1](p);
}

}  // namespace tarot
}  // namespace painter
