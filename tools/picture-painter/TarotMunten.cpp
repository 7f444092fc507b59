// The Tarot scenes of Munten (pentacles): money, work and the household.
#include "DrawKit.h"
#include "TarotSceneKit.h"

#include <QtMath>

namespace painter {
namespace tarot {
namespace {

// The mountains have their base at 84, below the ground line at 80, so the ground painted after
// them hides their lower edge.
void MuntenAas(QPainter& p)
{
    Sky(p, SkyYellow, SkyYellowLow);
    Mountains(p, 84, QColor(0xC8, 0xC8, 0xD8), 14);
    Ground(p, 80, Grass);
    // A garden hedge with an arch that opens on the mountains.
    QPainterPath hedge;
    hedge.addRect(QRectF(-1, 76, W + 2, 16));
    QPainterPath arch;
    // The ellipse is cut out of the hedge rather than painted on it, so whatever was drawn before
    // shows through the gap. At the foot of the hedge, y 92, the opening is about 12.1 wide, which
    // fits the path of 12 that starts there.
    arch.addEllipse(QPointF(36, 86), 7, 12);
    Shape(p, hedge.subtracted(arch), DarkGrass);
    Box(p, QRectF(30, 92, 12, 16), Sand, 0);
    Flowers(p, 94, 106, 10, White, 1);
    CloudHand(p, QPointF(32, 61));
    // The coin covers y 26 to 60 and the palm 58 to 64, so drawing the coin after the hand makes
    // it overlap the top of the palm.
    Coin(p, QPointF(34, 43), 34);
}

// The sea is filled down to the bottom of the scene, so the beach at 90 has to follow it, and the
// ships come between the two.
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
    // Each hand point lies 6 below the centre of a coin. The coins are 15 across and drawn after
    // the figure, so they rest over the hands. Move hand, coin and band together.
    f.leftHand = QPointF(17, 62);
    f.rightHand = QPointF(55, 72);
    DrawFigure(p, f);
    // The endless band that joins the two coins.
    QPainterPath loop;
    for (int i = 0; i <= 64; ++i) {
        const qreal t = i * 2 * M_PI / 64, d = 1 + qSin(t) * qSin(t);
        // This traces a lying figure eight whose lines cross at (36, 62). The last term tilts it:
        // t = 0 gives (61, 67) and half a turn gives (11, 57), a drop of 10 that matches the
        // height difference of the two coins.
        const QPointF pt(36 + 25 * qCos(t) / d, 62 + 14 * qSin(t) * qCos(t) / d + 5 * qCos(t));
        // The first point must be a moveTo, or the band would begin with a line from the origin.
        // Step 64 comes back to the starting point, so the path needs no closing.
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

// The arch is symmetrical about x 36, and the three coins form a triangle on that axis. Its foot
// goes below the scene so that no bottom line is seen.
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
    // The mason's feet are at y 80, the top of the bench board, and he is drawn after it so that
    // he stands on it.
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
    // Both hands lie within the sheet of 22 to 36 that is painted over them last, which makes him
    // hold it. The monk's hand at x 20 stops just short of its left edge.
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
    // One entry names std::tuple so that the type of the list can be deduced, and the others can
    // then be plain braces. Each holds x, width and height, and 78 - h puts every building on the
    // ground line.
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
    // The hand points at 30 and 42 fall within the coin on the chest, which spans 28.5 to 43.5 and
    // is painted over them.
    f.leftHand = QPointF(30, 62);
    f.rightHand = QPointF(42, 62);
    DrawFigure(p, f);
    // The four coins come after the figure because they lie in front of it. With the feet at 100
    // and a height of 64 the head ends at y 36, exactly the lower edge of this coin.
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
    // The window is symmetrical about x 55: straight sides at 44 and 66 up to y 20, then two
    // curves that meet in a point at y 3. The coins are laid out around the same axis.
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
    // The flakes fall over the wall and the window but stop at 76, above the snow line. They are
    // drawn before the two people, so none lands on them.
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
    // The lean also turns the hand points about the hips, so the hands end up a little away from
    // the places given below.
    lame.lean = 10;
    lame.leftHand = QPointF(15, 76);
    lame.rightHand = QPointF(30, 76);
    DrawFigure(p, lame);
    // The crutches start 2 above the given hand points and do not turn with the figure. A change
    // to the lean or the hands means adjusting these lines too.
    Line(p, QPointF(15, 74), QPointF(12, 101), Wood, 1.2);
    Line(p, QPointF(30, 74), QPointF(34, 101), Wood, 1.2);
    Figure woman = Person(QPointF(50, 104), 48, QColor(0x7A, 0x5A, 0x3A), -1);
    woman.pose = Pose::Walk;
    woman.hat = Hat::Hood;
    woman.hatColour = QColor(0x3A, 0x5A, 0x4A);
    // Hood and cloak share one colour so that they read as a single shawl. Only the hood follows
    // the lean, since the cloak is painted upright.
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
    // Six coins in two rows: i % 3 picks the column at x 13, 35.5 or 58, and i / 3 the row at y 8
    // or 21.
    for (int i = 0; i < 6; ++i)
        Coin(p, QPointF(13 + (i % 3) * 22.5, 8 + (i / 3) * 13), 11);
    Figure merchant = Person(QPointF(36, 94), 56, Red);
    merchant.cloak = QColor(0x9A, 0x2A, 0x24);
    merchant.hat = Hat::Cap;
    merchant.hatColour = QColor(0x5A, 0x2A, 0x5A);
    merchant.leftHand = QPointF(20, 74);
    // The scales are 16 wide from x 45, so their middle is at 53, right above this hand.
    merchant.rightHand = QPointF(53, 56);
    DrawFigure(p, merchant);
    emblem::Scales(p, QRectF(45, 36, 16, 18));
    // The three coins go from (18, 79) to (16.8, 87), from the merchant's open hand at (20, 74)
    // towards the left beggar's hands at (16, 88).
    for (int i = 0; i < 3; ++i)
        Disc(p, QPointF(18 - i * 0.6, 79 + i * 4), 1.2, 1.2, Gold, 0.3);  // falling alms
    for (auto [x, facing] : {std::pair{11.0, 1}, {61.0, -1}}) {
        Figure beggar = Person(QPointF(x, 106), 28, QColor(0x7A, 0x6A, 0x5A), facing);
        beggar.hat = Hat::Hood;
        beggar.hatColour = QColor(0x5A, 0x50, 0x40);
        // Both hands share one point, 5 units in front of the body, for a begging gesture.
        // Multiplying by the facing mirrors it: x 16 for the left beggar and 56 for the right one.
        beggar.leftHand = beggar.rightHand = QPointF(x + facing * 5, 88);
        DrawFigure(p, beggar);
    }
}

void MuntenZeven(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    // With a rise of 6 the ground is 3 higher in the middle, at y 69, and the bush, which reaches
    // down to 90, is painted over it.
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
    // He leans to the right, and the hands turn with him: with a height of 60 the point (28, 60)
    // lands near (30.7, 62.3). The hoe below stands in plain scene coordinates and has to be
    // placed to suit.
    farmer.lean = 10;
    farmer.leftHand = QPointF(28, 60);
    farmer.rightHand = QPointF(30, 66);
    DrawFigure(p, farmer);
    Line(p, QPointF(26, 50), QPointF(34, 104), Wood, 1.6);  // the hoe
    Box(p, QRectF(31, 102, 8, 3), QColor(0x9A, 0x9A, 0xA0), 0.5);
    Coin(p, QPointF(45, 100), 11);
}

// The scene is layered by depth: houses standing on the ground line at 66, the workshop floor from
// 90 on, then the furniture, the smith and his tools.
void MuntenAcht(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    House(p, QPointF(14, 66), 12);
    House(p, QPointF(28, 66), 10);
    Ground(p, 66, Grass);
    Box(p, QRectF(-1, 90, W + 2, 19), QColor(0xA8, 0x9A, 0x7A));
    // The post with the finished coins.
    Box(p, QRectF(60, 6, 4, 100), Wood);
    // The coins are 11 across and 13 apart, which leaves a gap of 2. They run from y 13 to 78, and
    // x 62 is the middle of the post.
    for (int i = 0; i < 6; ++i)
        Coin(p, QPointF(62, 13 + i * 13), 11);
    Box(p, QRectF(8, 80, 22, 4), Wood);  // bench
    Box(p, QRectF(10, 84, 3, 14), Wood);
    Box(p, QRectF(36, 78, 14, 22), Wood);  // work block
    Figure smith = Person(QPointF(20, 98), 52, QColor(0x3A, 0x5A, 0x9A), 1);
    // Sitting puts the hips at 0.33 of the height: 98 - 17.16 = 80.84, just on the bench top at
    // 80. If the height or the feet change, the bench has to follow.
    smith.pose = Pose::SitSide;
    smith.sleeve = QColor(0xC4, 0x3A, 0x2A);
    smith.leftHand = QPointF(38, 70);
    smith.rightHand = QPointF(33, 62);
    DrawFigure(p, smith);
    Line(p, QPointF(33, 62), QPointF(40, 54), Wood, 1.4);  // hammer
    Box(p, QRectF(38, 51, 6, 4), QColor(0x80, 0x80, 0x88), 0.5);
    // This coin has its lower edge at 77.5, so it stands on the work block, whose top is at 78 and
    // whose middle is also at x 43.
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
        // Each vine is 20 wide around its x and reaches from 50 to 104, so the left one runs past
        // the edge of the scene.
        vine.addRoundedRect(QRectF(x - 10, 50, 20, 54), 8, 8);
        Shape(p, vine, DarkGrass);
        for (int i = 0; i < 6; ++i)
            Disc(p, QPointF(x - 6 + (i % 3) * 5, 54 + (i / 3) * 40), 1.4, 1.4,
                 QColor(0x6A, 0x2A, 0x7A), 0.3);
    }
    // Three rows of three make the nine coins. The columns at 55 and 66 are as far apart as a coin
    // is wide, so the last one is set 5 lower, which puts neighbouring centres about 12.1 apart
    // instead of touching.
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
    // The pattern on the robe is two rows of four dots at fixed scene positions, x 26 to 38 at y
    // 74 and 86. It does not follow the lady if she is moved.
    for (int i = 0; i < 8; ++i)
        Disc(p, QPointF(26 + (i % 4) * 4, 74 + (i / 4) * 12), 1.2, 1.2, Red, 0);
    // The falcon on her gloved hand.
    QPainterPath falcon;
    // The bird ends at y 46, on the hand raised to (22, 48). Body and head are two ellipses, which
    // simplified() joins so that no line is drawn between them.
    falcon.addEllipse(QPointF(22, 42), 2.6, 4);
    falcon.addEllipse(QPointF(22.5, 37), 1.8, 1.8);
    Shape(p, falcon.simplified(), QColor(0x6A, 0x50, 0x38), 0.5);
    Box(p, QRectF(21, 34, 3, 3), Red, 0.3);  // the hood
}

void MuntenTien(QPainter& p)
{
    Sky(p, SkyBlue, SkyPale);
    Fill(p, QColor(0xD8, 0xD0, 0xBC));
    // The opening is painted onto the wall as a patch of sky, and the castle stands on that patch.
    // The pillars come after the ground, so that they frame the opening and cover the ground line
    // beside it.
    Box(p, QRectF(16, 40, 40, 50), SkyBlue);  // through the arch
    Castle(p, QPointF(36, 76), 14);
    Ground(p, 90, Stone);
    Box(p, QRectF(10, 40, 6, 50), DarkStone);
    Box(p, QRectF(56, 40, 6, 50), DarkStone);
    // The people are drawn from the back to the front, feet at 98 first and at 106 last, so that
    // nearer ones cover those behind. No hands are given here, so the arms hang down.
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
    // The animals are drawn after the people and the ten coins after both, so the coins lie over
    // the whole scene. The coins stand in three columns at x 25, 36 and 47, symmetrical about the
    // middle one.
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
    // The pen is set on the painter itself here, so it is saved first. The furrows start 7 apart
    // and end 8 apart, which makes them fan out towards us. The last one ends at x 74, outside the
    // scene.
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
    // The coin reaches down to y 49, between the hand points at 48 and 50, and is painted over the
    // fingers so that it seems to be held up.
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
    // The roses keep to y 2 to 10, inside the strip of leaves, whose lower edge is at 11.
    for (int i = 0; i < 14; ++i)
        Disc(p, QPointF(dice.Uniform(1, W - 1), dice.Uniform(2, 10)), 1.4, 1.4, Red, 0);
    Throne(p, QRectF(14, 24, 44, 76), QColor(0xB8, 0xB0, 0x98));
    Figure queen = Person(QPointF(36, 100), 66, Red);
    queen.pose = Pose::Sit;
    queen.cloak = QColor(0x3A, 0x7A, 0x3A);
    queen.hat = Hat::Crown;
    queen.longHair = true;
    queen.hair = QColor(0x3A, 0x26, 0x14);
    // The hand points at 29 and 43 fall inside the coin in her lap, which spans 27 to 45 and is
    // drawn after her.
    queen.leftHand = QPointF(29, 76);
    queen.rightHand = QPointF(43, 76);
    DrawFigure(p, queen);
    Coin(p, QPointF(36, 74), 18);
    Animal(p, QPointF(62, 104), 9, QColor(0xB0, 0x94, 0x70), -1, true);  // the rabbit
}

void MuntenHeer(QPainter& p)
{
    Sky(p, SkyYellow, SkyYellowLow);
    // The castle stands at y 50, the top of the garden wall, so it seems to rise behind it.
    Castle(p, QPointF(56, 50), 18);
    Box(p, QRectF(-1, 50, W + 2, 10), Stone);  // the garden wall
    Ground(p, 88, Grass);
    Throne(p, QRectF(12, 22, 48, 78), QColor(0x5A, 0x3A, 0x2A));
    // The heads sit 4 units inside the sides of the throne, which run at 12 and 60. The horns are
    // the same two lines mirrored about each x.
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
    // Drawn after the king so that the grapes lie on his robe, and before the coin, which may
    // cover some. A remainder of 0 gives a green one, so of the 16 six are green and ten purple.
    for (int i = 0; i < 16; ++i)
        Disc(p, QPointF(dice.Uniform(26, 46), dice.Uniform(70, 98)), 1.3, 1.3,
             i % 3 ? QColor(0x8A, 0x4A, 0xA8) : QColor(0x5A, 0x9A, 0x3A), 0.2);
    // The staff runs upright through the left hand at (22, 64) and is painted over it. Its x and
    // that of the knob must stay equal to the hand's.
    Line(p, QPointF(22, 44), QPointF(22, 84), Gold, 1.6);  // sceptre
    Disc(p, QPointF(22, 43), 2.2, 2.2, Gold, 0.5);
    Coin(p, QPointF(48, 84), 17);
}

using SceneFn = void (*)(QPainter&);
// The position is the rank less one: the numbered cards 1 to 10 first, then page, queen and king
// as 11, 12 and 13. Reordering the entries would put scenes on the wrong cards.
const SceneFn Scenes[13] = {
    MuntenAas,  MuntenTwee,  MuntenDrie, MuntenVier, MuntenVijf,  MuntenZes,  MuntenZeven,
    MuntenAcht, MuntenNegen, MuntenTien, MuntenPage, MuntenVrouw, MuntenHeer,
};

}  // namespace

// The rank must be from 1 to 13, and the caller has to see to that: 1 picks Scenes[0] and 13 picks
// Scenes[12]. The scenes draw in logical coordinates, so any scaling must be on the painter
// already.
void PaintMunten(QPainter& p, int rank)
{
    Scenes[rank - 1](p);
}

}  // namespace tarot
}  // namespace painter
