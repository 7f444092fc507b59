/*
 * Paints the picture for one of 52 cards, chosen by its number. A table holds a main drawing and
 * sometimes a second one for each card, and DrawLenormandScene looks up the entry and works out
 * the squares they are painted in. Every drawing takes a painter and a box, so emblem functions,
 * small lambdas and the figures made by Person can stand side by side in the table. The objects
 * drawn here in full use a unit of one hundredth of the box's shorter side, which keeps their
 * proportions in any box.
 */
#include "LenormandScenes.h"

#include "DrawKit.h"
#include "Emblems.h"
#include "Figures.h"

#include <QPainterPath>
#include <QtMath>
#include <array>
#include <functional>

namespace painter {
namespace {

using Draw = std::function<void(QPainter&, const QRectF&)>;
using namespace emblem;

// One palette for the clothes and hair of the figures in the table, so changing a colour affects
// several cards. White is also the snow in Summit, and Rose colours a bouquet.
const QColor Navy(0x2A, 0x3E, 0x6E), Wine(0x8A, 0x22, 0x2E), Moss(0x4A, 0x6A, 0x34),
    Plum(0x6A, 0x3A, 0x6A), Black(0x24, 0x24, 0x2A), Ochre(0xC8, 0x9A, 0x3A),
    White(0xF4, 0xF0, 0xE4), Brown(0x5A, 0x36, 0x18), Fair(0xD8, 0xA8, 0x40),
    Grey(0xA8, 0xA4, 0x9C), Rose(0xE8, 0x7A, 0x9A), Teal(0x2E, 0x6E, 0x6A);

// A person from the chest up, standing on the foot of the box.
Draw Person(CourtRole role, Headwear headwear, QColor robe, QColor trim, QColor hair,
            void (*held)(QPainter&, const QRectF&) = nullptr)
{
    // A grow of 1.0 makes the figure as large as the box's shorter side, so it exactly fills the
    // square boxes that DrawLenormandScene hands out.
    return PersonAtFoot(role, headwear, robe, trim, hair, held, 1.0);
}

// This and the next few wrappers fix the extra arguments of an emblem. Person takes a plain
// function pointer for the held item, so such an emblem needs a function of exactly this shape
// before it can be put in a hand, as PlainHeart is.
void PlainHeart(QPainter& p, const QRectF& b)
{
    Heart(p, b, HeartKind::Plain);
}
void WhiteShip(QPainter& p, const QRectF& b)
{
    Ship(p, b, QColor(0xFB, 0xF4, 0xE0));
}
void GoldenShip(QPainter& p, const QRectF& b)
{
    Ship(p, b, QColor(0xEC, 0xC0, 0x40));
}
void FullSun(QPainter& p, const QRectF& b)
{
    Sun(p, b, false);
}
void RisingSun(QPainter& p, const QRectF& b)
{
    Sun(p, b, true);
}
void Exclamation(QPainter& p, const QRectF& b)
{
    // Reuses the star emblem with another character in it.
    QuestionStar(p, b, QLatin1Char('!'));
}

// An hourglass: time gone by.
void Hourglass(QPainter& p, const QRectF& box)
{
    // One unit is a hundredth of the shorter side. In a box 200 by 300 it is 2, and the origin
    // lies 100 left of and 100 above the centre, so the drawing is centred and not stretched.
    const qreal s = qMin(box.width(), box.height()) / 100;
    const QPointF o = box.center() - QPointF(50 * s, 50 * s);
    auto at = [&](qreal x, qreal y) { return o + QPointF(x * s, y * s); };
    p.save();
    // The line is 2.4 units wide but at least 0.7, so it does not fade away when the object is
    // drawn small in a hand or as a second picture.
    QPen pen(Line(), qMax(0.7, 2.4 * s));
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(QColor(0x9A, 0x64, 0x30));
    // The two plates end at y 14 and begin at y 86, exactly where the glass starts and stops.
    p.drawRect(QRectF(at(22, 6), at(78, 14)));
    p.drawRect(QRectF(at(22, 86), at(78, 94)));
    QPainterPath glass(at(28, 14));
    // The left wall runs down through the neck at x 47, and the right wall returns through x 53.
    // Both sides mirror around x 50, so a change to one needs the same change in the other.
    glass.cubicTo(at(28, 40), at(46, 44), at(47, 50));
    glass.cubicTo(at(46, 56), at(28, 60), at(28, 86));
    glass.lineTo(at(72, 86));
    glass.cubicTo(at(72, 60), at(54, 56), at(53, 50));
    glass.cubicTo(at(54, 44), at(72, 40), at(72, 14));
    glass.closeSubpath();
    p.setBrush(QColor(0xE6, 0xF0, 0xF4));
    p.drawPath(glass);
    // Most of the sand has run down.
    p.setPen(Qt::NoPen);
    // The sand goes over the glass, which is filled and would hide it if painted later.
    p.setBrush(QColor(0xE2, 0xB3, 0x3C));
    QPainterPath top(at(40, 38));
    top.quadTo(at(50, 36), at(60, 38));
    top.lineTo(at(50, 48));
    top.closeSubpath();
    p.drawPath(top);
    QPainterPath heap(at(31, 84));
    heap.quadTo(at(50, 60), at(69, 84));
    heap.closeSubpath();
    p.drawPath(heap);
    // The falling stream joins the two heaps: it starts at y 48, the tip of the upper sand, and
    // ends at y 72, where the curved top of the lower heap lies, halfway between 84 and 60.
    p.drawRect(QRectF(at(49.3, 48), at(50.7, 72)));
    p.restore();
}

// A spoked wheel: what goes round comes round.
void Wheel(QPainter& p, const QRectF& box)
{
    const qreal s = qMin(box.width(), box.height()) / 100;
    const QPointF c = box.center();
    p.save();
    QPen pen(Line(), qMax(0.7, 2.4 * s));
    p.setPen(pen);
    p.setBrush(QColor(0x9A, 0x64, 0x30));
    // The rim is made of two discs: a brown one of radius 44 with a pale one of radius 34 on top
    // leaves a ring 10 units wide.
    p.drawEllipse(c, 44 * s, 44 * s);
    p.setBrush(QColor(0xF3, 0xEB, 0xD6));
    p.drawEllipse(c, 34 * s, 34 * s);
    p.setPen(QPen(QColor(0x9A, 0x64, 0x30), qMax(1.0, 6 * s)));
    for (int i = 0; i < 8; ++i) {
        // Eight spokes 45 degrees apart, turned by 10 degrees so that none is exactly level or
        // upright. The first ends at about (33.5, 5.9) units from the centre, on the inner edge of
        // the rim.
        const qreal a = qDegreesToRadians(i * 45.0 + 10);
        p.drawLine(c, c + QPointF(34 * s * qCos(a), 34 * s * qSin(a)));
    }
    // The spokes changed the pen, so the outline pen is set again. The hub is drawn last to cover
    // the point where the spokes meet.
    p.setPen(pen);
    p.setBrush(QColor(0xE2, 0xB3, 0x3C));
    p.drawEllipse(c, 9 * s, 9 * s);
    p.restore();
}

// A peak with a flag on top: the trial to be overcome.
void Summit(QPainter& p, const QRectF& box)
{
    const qreal s = qMin(box.width(), box.height()) / 100;
    const QPointF o = box.center() - QPointF(50 * s, 50 * s);
    auto at = [&](qreal x, qreal y) { return o + QPointF(x * s, y * s); };
    p.save();
    QPen pen(Line(), qMax(0.7, 2.4 * s));
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(QColor(0x8A, 0x86, 0x7E));
    QPainterPath rock(at(2, 94));
    rock.lineTo(at(30, 46));
    rock.lineTo(at(40, 54));
    rock.lineTo(at(56, 22));
    rock.lineTo(at(98, 94));
    rock.closeSubpath();
    p.drawPath(rock);
    p.setBrush(White);
    // Shares its top with the rock and must stay within its slopes. The corner (49, 36) lies right
    // on the left slope and (66, 40) just inside the right one, so moving the peak means moving
    // these points too.
    QPainterPath snow(at(56, 22));
    snow.lineTo(at(66, 40));
    snow.lineTo(at(60, 37));
    snow.lineTo(at(54, 42));
    snow.lineTo(at(49, 36));
    snow.closeSubpath();
    p.drawPath(snow);
    // The pole is a single stroke of the outline pen, rising from the peak to the top corner of
    // the flag.
    p.drawLine(at(56, 22), at(56, 4));
    p.setBrush(QColor(0xC4, 0x1E, 0x2A));
    QPainterPath flag(at(56, 4));
    flag.lineTo(at(74, 9));
    flag.lineTo(at(56, 14));
    flag.closeSubpath();
    p.drawPath(flag);
    p.restore();
}

// A burning candle by night: sleepless worry.
void Candle(QPainter& p, const QRectF& box)
{
    const qreal s = qMin(box.width(), box.height()) / 100;
    const QPointF o = box.center() - QPointF(50 * s, 50 * s);
    auto at = [&](qreal x, qreal y) { return o + QPointF(x * s, y * s); };
    p.save();
    // The gradient has the same radius as the circle it fills, so the light fades to fully
    // transparent at the rim and shows no edge. It is painted first to stay behind the candle.
    QRadialGradient glow(at(50, 26), 40 * s);
    glow.setColorAt(0, QColor(0xFF, 0xE0, 0x80, 170));
    glow.setColorAt(1, QColor(0xFF, 0xE0, 0x80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at(50, 26), 40 * s, 40 * s);
    QPen pen(Line(), qMax(0.7, 2.4 * s));
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(QColor(0xF6, 0xEE, 0xD8));
    p.drawRect(QRectF(at(40, 36), at(60, 84)));
    p.setBrush(QColor(0xB0, 0x8A, 0x40));
    // The dish begins at y 80 and the candle ends at y 84, so painting the dish second hides the
    // candle's foot.
    p.drawEllipse(QRectF(at(20, 80), at(80, 94)));
    p.setBrush(QColor(0xF8, 0xB0, 0x30));
    QPainterPath flame(at(50, 10));
    // Each side bulges half as far as its control point, to x 55 and x 45. The flame spans y 10 to
    // 32, around the centre of the glow at y 26.
    flame.quadTo(at(60, 24), at(50, 32));
    flame.quadTo(at(40, 24), at(50, 10));
    p.drawPath(flame);
    p.restore();
}

// The main picture of a card and, where its meaning asks for it, a small
// second object that completes the story.
struct Scene {
    // Must hold a drawing, because DrawLenormandScene calls it without testing; calling an empty
    // std::function throws std::bad_function_call.
    Draw main;
    Draw second;  // may be empty
};

// The table is built on the first call and kept for the rest of the run, so the reference stays
// valid and later calls cost only the lookup.
const std::array<Scene, 52>& Scenes()
{
    // The position is the card number minus one, with 13 entries for each suit: Ruiten 1 to 13,
    // Klaver 14 to 26, Harten 27 to 39, Schoppen 40 to 52. Card 27 is therefore entry 26, the
    // house with a heart. Adding or removing an entry in the middle shifts the picture of every
    // later card, and one entry too few still compiles but leaves the last without a drawing. A
    // nullptr as second makes an empty function.
    static const std::array<Scene, 52> scenes = {{
        // Ruiten
        {Letter, PostHorn},                                           // Berichten
        {Signpost, nullptr},                                          // Keuze
        {Door, Suitcase},                                             // Afscheid
        {Person(CourtRole::Boer, Headwear::Bare, Teal, White, Fair),  // Contacten
         Person(CourtRole::Vrouw, Headwear::Bare, Rose, White, Fair)},
        {Exclamation, Gift},   // Verrassing
        {CoinPile, Purse},     // Geld
        {PostHorn, nullptr},   // Snelheid
        {Scales, nullptr},     // Evenwicht
        {Windmill, Suitcase},  // Verandering
        {WhiteShip, nullptr},  // Reis
        {Person(CourtRole::Boer, Headwear::OfRank, Plum, Ochre, Brown, Mask),
         nullptr},  // Bijbedoeling
        {CurtainWindow, Person(CourtRole::Vrouw, Headwear::OfRank, Plum, Ochre, Black)},  // Intrige
        {Person(CourtRole::Heer, Headwear::Hat, Moss, Black, Grey, Key), nullptr},  // Waarschuwing
        // Klaver
        {Laurel, nullptr},                                                         // Succes
        {Handshake, nullptr},                                                      // Samenwerking
        {GoldenShip, Windmill},                                                    // Onderneming
        {Anchor, nullptr},                                                         // Zekerheid
        {Person(CourtRole::Heer, Headwear::OfRank, Wine, Ochre, Brown), nullptr},  // Leiderschap
        {Summit, nullptr},                                                         // Uitdaging
        {Clover, nullptr},                                                         // Kansen
        {Beehive, nullptr},                                                        // Werk
        {RisingSun, WishingStar},                                                  // Idealen
        {Wheat, CoinPile},                                                         // Voorspoed
        {Person(CourtRole::Boer, Headwear::Hat, Moss, Brown, Brown, Wand), GoldenShip},  // Avontuur
        {Person(CourtRole::Vrouw, Headwear::Bare, Teal, White, Brown, Wheat), nullptr},  // Steun
        {Person(CourtRole::Heer, Headwear::OfRank, Navy, Ochre, Grey, Sword),
         nullptr},  // Beschermer
        // Harten
        {House, PlainHeart},                                                             // Familie
        {[](QPainter& p, const QRectF& b) { Heart(p, b, HeartKind::Arrow); }, nullptr},  // Liefde
        {Goblet, [](QPainter& p, const QRectF& b) { Bouquet(p, b, Rose); }},             // Vreugde
        {Person(CourtRole::Vrouw, Headwear::Bonnet, Wine, White, Brown, House), nullptr},  // Thuis
        {[](QPainter& p, const QRectF& b) { Bouquet(p, b, QColor(0x9A, 0x84, 0x70)); },
         Tears},                  // Teleurstelling
        {Hourglass, Letter},      // Verleden
        {MoonAndStars, nullptr},  // Dromen
        {[](QPainter& p, const QRectF& b) { Heart(p, b, HeartKind::Flaming); },
         nullptr},               // Hartstocht
        {WishingStar, nullptr},  // Wensvervulling
        {Rings, Church},         // Huwelijk
        {Person(CourtRole::Boer, Headwear::OfRank, Wine, Ochre, Fair, PlainHeart),
         nullptr},  // Verliefdheid
        {Person(CourtRole::Vrouw, Headwear::Bare, Navy, White, Fair, Tears), nullptr},  // Mededogen
        {Person(CourtRole::Heer, Headwear::Bare, Plum, Ochre, Grey), Candle},           // Wijsheid
        // Schoppen
        {Wheel, Wheat},            // Karma
        {CrossedSwords, nullptr},  // Tweestrijd
        {[](QPainter& p, const QRectF& b) { Heart(p, b, HeartKind::Broken); }, Dagger},  // Verdriet
        {FullSun, nullptr},                                                              // Herstel
        {Grave, nullptr},                                                                // Verlies
        {Flask, nullptr},         // Zorgvuldigheid
        {WoodenHorse, nullptr},   // List
        {BarredWindow, nullptr},  // Beperking
        {Candle, StormCloud},     // Zorgen
        {Chest, nullptr},         // Plicht
        {Person(CourtRole::Boer, Headwear::Hat, Black, Wine, Black, Dagger),
         Snake},  // Tegenstander
        {Person(CourtRole::Vrouw, Headwear::WidowsVeil, Black, Grey, Brown),
         nullptr},                                                                // Eenzaamheid
        {Person(CourtRole::Heer, Headwear::OfRank, Black, White, Grey), Scales},  // Verantwoording
    }};
    return scenes;
}

}  // namespace

void DrawLenormandScene(QPainter& p, const QRectF& box, int card)
{
    // A number outside the table draws nothing. The test has to come before the lookup, as
    // operator[] on std::array does not check its index.
    if (card < 1 || card > 52)
        return;
    const Scene& scene = Scenes()[card - 1];
    p.save();
    // An empty std::function converts to false, so this is the case of a card with a single
    // picture.
    if (!scene.second) {
        // Leaves one unit free on both sides of the shorter dimension: a box 102 by 150 gives a
        // centred square of 100.
        const qreal side = qMin(box.width(), box.height()) - 2;
        scene.main(p, QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side));
    } else {
        // The main picture a little left of the middle, the second one
        // smaller at its right foot.
        const qreal side = qMin(box.width(), box.height()) - 4;
        // The left edge lies 0.72 of the side from the centre instead of half. In a box 160 by 104
        // starting at 0 the side is 100, and the picture runs from x 8 to 108.
        scene.main(p,
                   QRectF(box.center().x() - side * 0.72, box.center().y() - side / 2, side, side));
        const qreal small = side * 0.6;
        // Placed from the box's right and bottom edges, not from the main picture. In the same 160
        // by 104 box it is 60 wide and runs from x 98 to 158, overlapping the main picture by 10,
        // and it appears in front because it is painted second.
        scene.second(p, QRectF(box.right() - small - 2, box.bottom() - small - 1, small, small));
    }
    p.restore();
}

}  // namespace painter
