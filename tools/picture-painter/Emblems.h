#pragma once
// Small drawn objects that the deck styles put on their cards: the Tarot
// suit emblems, the Lenormand symbols and the objects of the Sybilla
// scenes. Each one fills the square of side min(width, height) centred in
// `box` (the staff-like ones, wand and sword, use the box's full height)
// and leaves the painter as it found it.

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace painter {
namespace emblem {

const QColor& Line();  // the dark brown outline of every object

// Tarot suit emblems.
void Coin(QPainter& p, const QRectF& box);   // pentacle
void Wand(QPainter& p, const QRectF& box);   // upright, leaves sprouting
void Cup(QPainter& p, const QRectF& box);    // chalice
void Sword(QPainter& p, const QRectF& box);  // point up

// Lenormand symbols.
void Ship(QPainter& p, const QRectF& box, const QColor& sail);
void WoodenHorse(QPainter& p, const QRectF& box);
void Helmet(QPainter& p, const QRectF& box);
void SquaredCircle(QPainter& p, const QRectF& box);  // alchemists' stone
void QuestionStar(QPainter& p, const QRectF& box, QChar mark = QLatin1Char('?'));
// A roundel with the sign of the zodiac 0..11 (Ram .. Vissen).
void Zodiac(QPainter& p, const QRectF& box, int sign);

// Objects of scenes.
void House(QPainter& p, const QRectF& box);
void Letter(QPainter& p, const QRectF& box);
void Gift(QPainter& p, const QRectF& box);
void Rings(QPainter& p, const QRectF& box);
enum class HeartKind { Plain, Arrow, Broken, Flaming };
void Heart(QPainter& p, const QRectF& box, HeartKind kind);
void Mask(QPainter& p, const QRectF& box);
void Speech(QPainter& p, const QRectF& box);
void Tears(QPainter& p, const QRectF& box);
void Grave(QPainter& p, const QRectF& box);
void Flask(QPainter& p, const QRectF& box);
void CoinPile(QPainter& p, const QRectF& box);
void Goblet(QPainter& p, const QRectF& box);
void Dice(QPainter& p, const QRectF& box);
void Sun(QPainter& p, const QRectF& box, bool rising);
void Anchor(QPainter& p, const QRectF& box);
void MoonAndStars(QPainter& p, const QRectF& box);
void BarredWindow(QPainter& p, const QRectF& box);
void Dagger(QPainter& p, const QRectF& box);
void Church(QPainter& p, const QRectF& box);
void CrossedSwords(QPainter& p, const QRectF& box);
void Scales(QPainter& p, const QRectF& box);
void PostHorn(QPainter& p, const QRectF& box);
void Key(QPainter& p, const QRectF& box);
void Bouquet(QPainter& p, const QRectF& box, const QColor& bloom);
void CurtainWindow(QPainter& p, const QRectF& box);
void Door(QPainter& p, const QRectF& box);
void Snake(QPainter& p, const QRectF& box);
void Handshake(QPainter& p, const QRectF& box);
void Laurel(QPainter& p, const QRectF& box);
void Tower(QPainter& p, const QRectF& box);
void Windmill(QPainter& p, const QRectF& box);
void Clover(QPainter& p, const QRectF& box);
void Beehive(QPainter& p, const QRectF& box);
void Chest(QPainter& p, const QRectF& box);
void Wheat(QPainter& p, const QRectF& box);
void WishingStar(QPainter& p, const QRectF& box);
void Purse(QPainter& p, const QRectF& box);
void Suitcase(QPainter& p, const QRectF& box);
void StormCloud(QPainter& p, const QRectF& box);
void Signpost(QPainter& p, const QRectF& box);

}  // namespace emblem
}  // namespace painter
