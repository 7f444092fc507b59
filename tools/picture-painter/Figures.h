#pragma once
// Stylised court figures (Boer/Page, Vrouw, Heer) shared by the decks: a
// head and shoulders with the headwear of the rank, in a colour scheme,
// holding an attribute.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <functional>

namespace painter {

enum class CourtRole { Boer, Vrouw, Heer };

// Rank 11 Boer/Page, 12 Vrouw, 13 Heer.
CourtRole RoleOfRank(int rank);

// What the figure wears on its head: the rank's own (crown, tiara, cap with
// feather) or, for ordinary people, a hat, a bonnet, a widow's veil or
// nothing.
enum class Headwear { OfRank, Hat, Bonnet, WidowsVeil, Bare };

struct CourtLook {
    CourtRole role = CourtRole::Heer;
    Headwear headwear = Headwear::OfRank;
    QColor robe;  // the main colour of the garment
    QColor trim;  // bands and the Boer's cap
    QColor hair;
    QColor gold = QColor(0xE8, 0xB8, 0x2A);
    QColor outline = QColor(0x1A, 0x1A, 0x1A);
    QColor skin = QColor(0xF7, 0xD9, 0xB9);
    // Drawn in the figure's hand instead of the rank's own attribute
    // (sceptre, flower, halberd), e.g. a Tarot suit emblem. It gets the
    // square around the hand in the painter's own (unscaled) pixels.
    std::function<void(QPainter&, const QRectF&)> heldItem;
};

// Paints the figure from the top of its headwear down to the chest,
// filling `box`: the shoulders run out at the bottom edge.
void DrawCourtBust(QPainter& p, const QRectF& box, const CourtLook& look);

// A scene of one person seen from the chest up, standing on the foot of its
// box, `grow` times as tall as the box's shorter side; `held` (when not
// null) is drawn in the hand instead of the rank's own attribute.
std::function<void(QPainter&, const QRectF&)> PersonAtFoot(CourtRole role, Headwear headwear,
                                                           QColor robe, QColor trim, QColor hair,
                                                           void (*held)(QPainter&, const QRectF&),
                                                           qreal grow);

}  // namespace painter
