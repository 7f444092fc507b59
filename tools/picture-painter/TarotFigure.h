#pragma once
// The people and the scenery of the Tarot scenes: a whole figure in a few
// poses, and the small things the scenes are built from (clouds, castles,
// the sea, a hand out of a cloud). Everything is drawn in the painter's
// logical coordinates, so a scaled painter paints the same scene larger.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace painter {
namespace tarot {

// The scene box: every scene is drawn in 0..SceneWidth x 0..SceneHeight.
constexpr qreal SceneWidth = 71;
constexpr qreal SceneHeight = 108;

enum class Pose { Stand, Walk, Sit, SitSide };
enum class Dress { Robe, Tunic };
enum class Hat { None, Crown, Cap, TallHat, Hood, Blindfold, Bandage, Wreath, Helmet };

struct Figure {
    QPointF feet;       // the middle between the feet, on the ground
    qreal h = 46;       // from the soles to the top of the head
    int facing = 0;     // -1 looks left, 0 at us, 1 right
    bool back = false;  // seen from behind
    Pose pose = Pose::Stand;
    Dress dress = Dress::Robe;
    QColor robe = QColor(0x4A, 0x6E, 0xA8);
    QColor hose = QColor(0x6A, 0x4A, 0x2A);
    QColor hair = QColor(0x6A, 0x40, 0x1C);
    QColor skin = QColor(0xF4, 0xD2, 0xAE);
    QColor cloak;   // a cape behind the body when valid
    QColor sleeve;  // the arms' colour; the robe's when invalid
    Hat hat = Hat::None;
    QColor hatColour = QColor(0xC4, 0x2A, 0x22);
    bool longHair = false;
    qreal lean = 0;  // degrees the upper body bends towards `facing`
    // Where the hands are; an arm without a place hangs down.
    std::optional<QPointF> leftHand, rightHand;  // as seen on the card
};

void DrawFigure(QPainter& p, const Figure& f);

// Outline pen of the scenes.
QPen Ink(qreal width = 0.8);

// An arm or a leg: a thick stroke with an outline.
void Limb(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& colour);

// Backgrounds.
void Sky(QPainter& p, const QColor& top, const QColor& low);
void Ground(QPainter& p, qreal y, const QColor& colour, qreal rise = 0);
void Sea(QPainter& p, qreal y, const QColor& colour, bool rough = false);
void Mountains(QPainter& p, qreal baseY, const QColor& colour, qreal height = 22);
void Cloud(QPainter& p, QPointF centre, qreal width,
           const QColor& colour = QColor(0xF8, 0xF8, 0xF8));
void Castle(QPainter& p, QPointF base, qreal size, const QColor& stone = QColor(0xC8, 0xC0, 0xB0));
void House(QPainter& p, QPointF base, qreal size);
void Tree(QPainter& p, QPointF base, qreal height, const QColor& leaves = QColor(0x4C, 0x8C, 0x3A));
void Ship(QPainter& p, QPointF base, qreal size);
void Crescent(QPainter& p, QPointF centre, qreal radius,
              const QColor& colour = QColor(0xF4, 0xE6, 0x9A));
void Flowers(QPainter& p, qreal y0, qreal y1, int count, const QColor& colour, unsigned seed);
void Throne(QPainter& p, QRectF back, const QColor& stone);

// A hand reaching out of a cloud at the right edge and holding its grip
// point (the aces).
void CloudHand(QPainter& p, QPointF grip);

// The suit's objects placed by their centre: a coin or cup of `size`
// across, a wand or sword of `length`, turned `angle` degrees from upright
// (swords point up).
void Coin(QPainter& p, QPointF centre, qreal size);
void Cup(QPainter& p, QPointF centre, qreal size, qreal angle = 0);
void Wand(QPainter& p, QPointF centre, qreal length, qreal angle = 0);
void Sword(QPainter& p, QPointF centre, qreal length, qreal angle = 0);

}  // namespace tarot
}  // namespace painter
