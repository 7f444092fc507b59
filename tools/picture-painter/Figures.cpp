/*
 * Paints a head-and-shoulders figure out of filled painter paths laid out on a 100 by 100 grid and
 * scaled to the box it is given. The look picks the colours, and its role and headwear choose the
 * branches in the drawing helpers. DrawCourtBust calls those helpers from back to front, so each
 * part covers the edges of the ones before it, and changing the call order changes the picture.
 * The painter is shared by all of them, so each helper sets the pen and brush it needs instead of
 * relying on what the last one left. PersonAtFoot wraps the same drawing in a callable that can be
 * stored and run later.
 */
#include "Figures.h"

#include <QPainterPath>

namespace painter {
namespace {

// The figure is designed in a 100 x 100 frame and stretched onto the box.
struct Frame {
    QRectF box;
    // Turns a grid point into painter coordinates, scaling x and y separately. In a box 200 wide
    // and 300 high with its corner at (10, 20), at(50, 38) gives (10 + 100, 20 + 114) = (110,
    // 134).
    QPointF at(qreal x, qreal y) const
    {
        return {box.left() + x * box.width() / 100, box.top() + y * box.height() / 100};
    }
    // Lengths scale like points but without the box's offset. Because the axes scale apart, a
    // shape with equal sx and sy radii is a circle only in a square box.
    qreal sx(qreal v) const { return v * box.width() / 100; }
    qreal sy(qreal v) const { return v * box.height() / 100; }
    QRectF rect(qreal x, qreal y, qreal w, qreal h) const
    {
        return QRectF(at(x, y), QSizeF(sx(w), sy(h)));
    }
};

QPen Outline(const CourtLook& look, const Frame& f, qreal units = 1.4)
{
    QPen pen(look.outline, qMax(0.6, f.sx(units)));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void DrawHairBehind(QPainter& p, const Frame& f, const CourtLook& look)
{
    // Only this role has anything behind the head; for the others the painter is left untouched.
    if (look.role != CourtRole::Vrouw)
        return;
    // Long hair falling to the shoulders, under a veil in the trim colour.
    QPainterPath veil;
    // The veil ends at y 70 and the hair at y 60, both below the robe's top edge at y 57. DrawRobe
    // runs next and hides these lower ends, so they need no finished hem.
    veil.moveTo(f.at(36, 22));
    veil.cubicTo(f.at(24, 34), f.at(24, 56), f.at(22, 70));
    veil.lineTo(f.at(78, 70));
    veil.cubicTo(f.at(76, 56), f.at(76, 34), f.at(64, 22));
    veil.closeSubpath();
    p.setPen(Outline(look, f));
    p.setBrush(look.trim.lighter(130));
    p.drawPath(veil);
    QPainterPath hair;
    hair.moveTo(f.at(38, 28));
    hair.cubicTo(f.at(32, 40), f.at(33, 54), f.at(34, 60));
    hair.lineTo(f.at(66, 60));
    hair.cubicTo(f.at(67, 54), f.at(68, 40), f.at(62, 28));
    hair.closeSubpath();
    p.setBrush(look.hair);
    p.drawPath(hair);
}

void DrawRobe(QPainter& p, const Frame& f, const CourtLook& look)
{
    QPainterPath robe;
    // The path closes along y 100, the bottom edge of the box, where DrawCourtBust's clip cuts off
    // the outer half of the outline.
    robe.moveTo(f.at(3, 100));
    robe.lineTo(f.at(5, 76));
    robe.quadTo(f.at(8, 60), f.at(30, 57));
    robe.lineTo(f.at(70, 57));
    robe.quadTo(f.at(92, 60), f.at(95, 76));
    robe.lineTo(f.at(97, 100));
    robe.closeSubpath();
    p.setPen(Outline(look, f));
    p.setBrush(look.robe);
    p.drawPath(robe);

    // This thinner pen and the trim brush are what the front band and the sash below are drawn
    // with. A case that needs another colour sets it after those shapes.
    p.setPen(Outline(look, f, 1.0));
    p.setBrush(look.trim);
    switch (look.role) {
        case CourtRole::Heer: {
            // Ermine cape edge and a front band.
            QPainterPath band;
            // The band starts at y 62, but the cape painted over it reaches down to y 72 in the
            // middle, so the band seems to come out from under the cape.
            band.addRect(f.rect(44, 62, 12, 38));
            p.drawPath(band);
            QPainterPath cape;
            cape.moveTo(f.at(22, 66));
            cape.cubicTo(f.at(32, 58), f.at(68, 58), f.at(78, 66));
            // The second curve ends on the starting point, so the outline is complete without
            // closeSubpath.
            cape.cubicTo(f.at(68, 74), f.at(32, 74), f.at(22, 66));
            p.setBrush(QColor(0xFA, 0xF6, 0xEE));
            p.drawPath(cape);
            p.setPen(Qt::NoPen);
            p.setBrush(look.outline);
            // The spots mirror each other around x 50. They are drawn without a pen, as an outline
            // would swell shapes only 2.6 units wide.
            for (qreal x : {32.0, 42.0, 50.0, 58.0, 68.0})
                p.drawEllipse(f.at(x, 66.5), f.sx(1.3), f.sy(1.6));
            break;
        }
        case CourtRole::Vrouw: {
            // Square neckline with a necklace.
            QPainterPath neckline;
            neckline.moveTo(f.at(38, 60));
            neckline.lineTo(f.at(42, 74));
            neckline.lineTo(f.at(58, 74));
            neckline.lineTo(f.at(62, 60));
            neckline.closeSubpath();
            p.setBrush(look.skin);
            p.drawPath(neckline);
            p.setPen(QPen(look.gold, qMax(0.8, f.sx(2.2))));
            p.setBrush(Qt::NoBrush);
            QPainterPath chain;
            chain.moveTo(f.at(41, 62));
            // A quadratic curve passes halfway between its ends and its control point at the
            // middle, so the chain hangs to (62 + 71) / 2 = 66.5, well inside the neckline that
            // ends at 74.
            chain.quadTo(f.at(50, 71), f.at(59, 62));
            p.drawPath(chain);
            // The chain left a gold pen and no brush. Without resetting both, the belt would be a
            // hollow gold frame.
            p.setPen(Outline(look, f, 1.0));
            p.setBrush(look.trim);
            p.drawRect(f.rect(28, 80, 44, 7));
            break;
        }
        case CourtRole::Boer: {
            // A sash across the chest and a turned-down collar.
            QPainterPath sash;
            sash.moveTo(f.at(18, 74));
            sash.lineTo(f.at(28, 68));
            sash.lineTo(f.at(86, 96));
            sash.lineTo(f.at(78, 100));
            sash.closeSubpath();
            // Filled with the trim brush set before the switch; the collar then changes the brush
            // and covers part of the chest above the sash.
            p.drawPath(sash);
            QPainterPath collar;
            collar.moveTo(f.at(36, 58));
            collar.lineTo(f.at(50, 68));
            collar.lineTo(f.at(64, 58));
            collar.lineTo(f.at(58, 56));
            collar.lineTo(f.at(50, 61));
            collar.lineTo(f.at(42, 56));
            collar.closeSubpath();
            p.setBrush(QColor(0xFA, 0xF6, 0xEE));
            p.drawPath(collar);
            break;
        }
    }
}

void DrawHead(QPainter& p, const Frame& f, const CourtLook& look)
{
    p.setPen(Outline(look, f));
    p.setBrush(look.hair);
    // Lies 4 units higher than the face and is a little wider, so once the face is painted a rim
    // of hair remains: 3 units at the top (y 22 against 25), thinning out towards the chin.
    p.drawEllipse(f.at(50, 34), f.sx(12.5), f.sy(12));  // hair round the crown of the head
    p.setBrush(look.skin);
    // Runs from y 46 to 58. The face drawn next covers its top down to y 51, and its lower end
    // overlaps the robe's edge at y 57, so no gap shows at either end.
    p.drawRect(f.rect(45, 46, 10, 12));  // neck
    p.drawEllipse(f.at(50, 38), f.sx(11), f.sy(13));

    p.setBrush(look.hair);
    if (look.role == CourtRole::Heer) {
        // Full beard.
        QPainterPath beard;
        beard.moveTo(f.at(39.5, 38));
        // The two outer curves meet in a point at y 60. The upper edge sags to y 42.5 in the
        // middle, which keeps the eyes at y 36 free and puts the mouth line at y 44 on the beard.
        beard.cubicTo(f.at(40, 52), f.at(44, 58), f.at(50, 60));
        beard.cubicTo(f.at(56, 58), f.at(60, 52), f.at(60.5, 38));
        beard.cubicTo(f.at(57, 44), f.at(43, 44), f.at(39.5, 38));
        p.drawPath(beard);
    } else if (look.role == CourtRole::Boer) {
        // Short hair curling out under the cap.
        p.drawEllipse(f.at(39, 34), f.sx(3.5), f.sy(6));
        p.drawEllipse(f.at(61, 34), f.sx(3.5), f.sy(6));
    }
    // Eyes, nose, mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(look.outline);
    p.drawEllipse(f.at(45.5, 36), f.sx(1.5), f.sy(1.6));
    p.drawEllipse(f.at(54.5, 36), f.sx(1.5), f.sy(1.6));
    p.setPen(Outline(look, f, 1.0));
    p.drawLine(f.at(50, 37), f.at(49, 41.5));
    // A red mouth would sit in the middle of the beard, so the bearded role gets a longer line in
    // the outline colour instead.
    if (look.role != CourtRole::Heer) {
        p.setPen(QPen(QColor(0xB0, 0x30, 0x30), qMax(0.6, f.sx(1.5))));
        p.drawLine(f.at(47.5, 45), f.at(52.5, 45));
    } else {
        p.setPen(Outline(look, f, 1.2));
        p.drawLine(f.at(46, 44), f.at(54, 44));  // moustache line
    }
}

void DrawPlainHeadwear(QPainter& p, const Frame& f, const CourtLook& look)
{
    p.setPen(Outline(look, f, 1.1));
    switch (look.headwear) {
        case Headwear::Hat:
            p.setBrush(look.trim);
            p.drawRoundedRect(f.rect(37, 6, 26, 20), f.sx(3), f.sy(3));
            // The brim covers y 20.5 to 29.5 and so hides the lower edge of the hat's body at y
            // 26. The band is drawn last, over both.
            p.drawEllipse(f.at(50, 25), f.sx(23), f.sy(4.5));
            p.setBrush(look.robe);
            p.drawRect(f.rect(37, 19, 26, 4));
            break;
        case Headwear::Bonnet: {
            QPainterPath bonnet(f.at(34, 44));
            // The outer curve peaks at y 17 and the inner one, running back, at y 27. Between them
            // lies a strip that covers the top of the hair, which begins at y 22, and leaves the
            // face open.
            bonnet.cubicTo(f.at(26, 8), f.at(74, 8), f.at(66, 44));
            bonnet.lineTo(f.at(61, 42));
            bonnet.cubicTo(f.at(64, 22), f.at(36, 22), f.at(39, 42));
            bonnet.closeSubpath();
            p.setBrush(look.trim);
            p.drawPath(bonnet);
            // The ribbons are bare lines without an outline, so a darker shade of the trim sets
            // them off from the face and neck.
            p.setPen(QPen(look.trim.darker(140), qMax(0.7, f.sx(1.6))));
            p.drawLine(f.at(38, 44), f.at(46, 52));
            p.drawLine(f.at(62, 44), f.at(54, 52));
            break;
        }
        case Headwear::WidowsVeil: {
            QPainterPath veil(f.at(30, 60));
            // Two arches, the outer peaking at y 12 and the inner at y 24, with the face showing
            // through the opening. The sides hang to about y 60, over the top of the robe.
            veil.cubicTo(f.at(26, 30), f.at(30, 10), f.at(50, 12));
            veil.cubicTo(f.at(70, 10), f.at(74, 30), f.at(70, 60));
            veil.lineTo(f.at(62, 58));
            veil.cubicTo(f.at(64, 30), f.at(60, 24), f.at(50, 24));
            veil.cubicTo(f.at(40, 24), f.at(36, 30), f.at(38, 58));
            veil.closeSubpath();
            p.setBrush(QColor(0x1C, 0x1C, 0x22));
            p.drawPath(veil);
            break;
        }
        // Bare ends here and draws nothing, leaving the hair from DrawHead in view. OfRank does
        // not get this far, because DrawHeadwear handles it itself.
        default:
            break;
    }
}

void DrawHeadwear(QPainter& p, const Frame& f, const CourtLook& look)
{
    // Any choice other than OfRank replaces the rank's headwear completely, whatever the role.
    if (look.headwear != Headwear::OfRank) {
        DrawPlainHeadwear(p, f, look);
        return;
    }
    p.setPen(Outline(look, f, 1.1));
    switch (look.role) {
        case CourtRole::Heer: {
            QPainterPath crown;
            // The base at y 28 lies below the top of the hair (22) and of the face (25), so the
            // crown sits on the forehead and stays clear of the eyes, which start at y 34.4.
            crown.moveTo(f.at(36, 28));
            crown.lineTo(f.at(35, 10));
            crown.lineTo(f.at(42, 19));
            crown.lineTo(f.at(50, 6));
            crown.lineTo(f.at(58, 19));
            crown.lineTo(f.at(65, 10));
            crown.lineTo(f.at(64, 28));
            crown.closeSubpath();
            p.setBrush(look.gold);
            p.drawPath(crown);
            p.setBrush(QColor(0xC0, 0x10, 0x20));
            p.drawEllipse(f.at(50, 23.5), f.sx(2.4), f.sy(2.4));
            p.setBrush(QColor(0x20, 0x50, 0xB0));
            p.drawEllipse(f.at(41.5, 24), f.sx(1.8), f.sy(1.8));
            p.drawEllipse(f.at(58.5, 24), f.sx(1.8), f.sy(1.8));
            p.setBrush(look.gold);
            // Each ball is centred one unit above a point of the crown and drawn after it, so the
            // sharp tips are covered.
            for (QPointF tip : {f.at(35, 9), f.at(50, 5), f.at(65, 9)})
                p.drawEllipse(tip, f.sx(2), f.sy(2));
            break;
        }
        case CourtRole::Vrouw: {
            QPainterPath tiara;
            tiara.moveTo(f.at(39, 28));
            tiara.lineTo(f.at(39, 20));
            tiara.quadTo(f.at(42, 14), f.at(45, 20));
            // The curve reaches only halfway to its control point: the middle peak stands at y
            // 14.5 and the side ones at y 17.
            tiara.quadTo(f.at(50, 9), f.at(55, 20));
            tiara.quadTo(f.at(58, 14), f.at(61, 20));
            tiara.lineTo(f.at(61, 28));
            tiara.closeSubpath();
            p.setBrush(look.gold);
            p.drawPath(tiara);
            p.setBrush(QColor(0xC0, 0x10, 0x20));
            p.drawEllipse(f.at(50, 23), f.sx(2), f.sy(2));
            break;
        }
        case CourtRole::Boer: {
            QPainterPath cap;
            cap.moveTo(f.at(33, 28));
            cap.cubicTo(f.at(32, 12), f.at(68, 10), f.at(68, 27));
            cap.closeSubpath();
            p.setBrush(look.trim);
            p.drawPath(cap);
            p.setBrush(look.robe);
            // Covers the slightly slanted closing line of the cap, which runs from (68, 27) to
            // (33, 28).
            p.drawRect(f.rect(35, 24, 31, 5));
            // Feather.
            QPainterPath feather;
            feather.moveTo(f.at(62, 20));
            feather.cubicTo(f.at(72, 4), f.at(84, 6), f.at(88, 10));
            feather.cubicTo(f.at(80, 12), f.at(72, 16), f.at(62, 20));
            p.setBrush(QColor(0xFA, 0xF6, 0xEE));
            p.drawPath(feather);
            break;
        }
    }
}

void DrawAttribute(QPainter& p, const Frame& f, const CourtLook& look)
{
    const QPointF hand = f.at(80, 78);
    if (look.heldItem) {
        // The smaller of the two scales keeps the item square in a stretched box. In a box 200 by
        // 300 the side is min(68, 102) = 68.
        const qreal side = qMin(f.sx(34), f.sy(34));
        p.save();
        // Centred on the hand sideways, with three quarters of the square above it. The save and
        // restore around the call stop any transform, clip or pen set by the callback from
        // reaching the hand drawn below.
        look.heldItem(p, QRectF(hand.x() - side / 2, hand.y() - side * 0.75, side, side));
        p.restore();
    } else {
        p.setPen(Outline(look, f, 1.1));
        switch (look.role) {
            case CourtRole::Heer:
                // Sceptre with an orb.
                p.setBrush(look.gold);
                // Centred on x 80, the same as the hand, which later covers the shaft between y
                // 73.5 and 82.5 and so appears to grip it.
                p.drawRect(f.rect(78.5, 40, 3, 56));
                p.drawEllipse(f.at(80, 37), f.sx(5), f.sy(5));
                p.drawLine(f.at(80, 31), f.at(80, 26));
                p.drawLine(f.at(77.5, 28.5), f.at(82.5, 28.5));
                break;
            case CourtRole::Vrouw: {
                // A rose on its stem.
                p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), qMax(0.8, f.sx(2))));
                // The stem starts at y 76, behind the hand, so its lower end does not show.
                p.drawLine(f.at(80, 76), f.at(84, 48));
                p.setPen(Outline(look, f, 1.0));
                p.setBrush(QColor(0xD0, 0x20, 0x30));
                p.drawEllipse(f.at(84.5, 44), f.sx(6), f.sy(6));
                p.setBrush(QColor(0xF0, 0x70, 0x70));
                p.drawEllipse(f.at(84.5, 44), f.sx(2.6), f.sy(2.6));
                break;
            }
            case CourtRole::Boer:
                // Halberd.
                p.setBrush(QColor(0x8B, 0x5A, 0x2B));
                // The shaft's left edge is at x 83.5 and the hand reaches x 84.5, so the two
                // overlap by one unit.
                p.drawRect(f.rect(83.5, 8, 2.6, 92));
                {
                    QPainterPath blade;
                    blade.moveTo(f.at(86, 12));
                    blade.quadTo(f.at(98, 16), f.at(96, 26));
                    blade.lineTo(f.at(86, 22));
                    blade.closeSubpath();
                    // Starts a second closed shape in the same path, the spike, so blade and spike
                    // share one fill. Its tip at x 84.8 is the middle of the shaft.
                    blade.moveTo(f.at(84.8, 2));
                    blade.lineTo(f.at(87, 9));
                    blade.lineTo(f.at(82.6, 9));
                    blade.closeSubpath();
                    p.setBrush(QColor(0xC8, 0xCC, 0xD4));
                    p.drawPath(blade);
                }
                break;
        }
    }
    // The hand comes last, over the held item or the rank's own attribute, which is what makes it
    // look held.
    p.setPen(Outline(look, f, 1.0));
    p.setBrush(look.skin);
    p.drawEllipse(hand, f.sx(4.5), f.sy(4.5));
}

// The sleeve of the arm that holds the attribute, bent across the body.
void DrawArm(QPainter& p, const Frame& f, const CourtLook& look)
{
    QPainterPath sleeve;
    sleeve.moveTo(f.at(70, 60));
    sleeve.quadTo(f.at(90, 62), f.at(86, 80));
    sleeve.lineTo(f.at(76, 82));
    sleeve.quadTo(f.at(76, 72), f.at(62, 70));
    sleeve.closeSubpath();
    p.setPen(Outline(look, f, 1.1));
    // The arm lies on a robe of the same colour, so it is darkened to stand out from it.
    p.setBrush(look.robe.darker(125));
    p.drawPath(sleeve);
    p.setBrush(look.trim);
    QPainterPath cuff;
    // Laid over the open end of the sleeve, between (86, 80) and (76, 82). The hand from
    // DrawAttribute then covers part of the cuff.
    cuff.moveTo(f.at(75.5, 79));
    cuff.lineTo(f.at(86.5, 76.5));
    cuff.lineTo(f.at(86, 81));
    cuff.lineTo(f.at(76, 83));
    cuff.closeSubpath();
    p.drawPath(cuff);
}

}  // namespace

CourtRole RoleOfRank(int rank)
{
    // Every rank other than 12 and 13 gives Boer, not just 11, so a caller has to sort out number
    // cards before asking.
    return rank == 13 ? CourtRole::Heer : rank == 12 ? CourtRole::Vrouw : CourtRole::Boer;
}

void DrawCourtBust(QPainter& p, const QRectF& box, const CourtLook& look)
{
    const Frame f{box};
    p.save();
    // Intersecting keeps a clip the caller has already set, where replacing it would let the
    // figure paint outside that area.
    p.setClipRect(box, Qt::IntersectClip);
    DrawHairBehind(p, f, look);
    DrawRobe(p, f, look);
    DrawHead(p, f, look);
    DrawHeadwear(p, f, look);
    // The arm has to follow the robe it crosses and come before the attribute, whose hand closes
    // off the cuff.
    DrawArm(p, f, look);
    DrawAttribute(p, f, look);
    p.restore();
}

std::function<void(QPainter&, const QRectF&)> PersonAtFoot(CourtRole role, Headwear headwear,
                                                           QColor robe, QColor trim, QColor hair,
                                                           void (*held)(QPainter&, const QRectF&),
                                                           qreal grow)
{
    // Everything is captured by value, so the callable stays usable after this function's
    // arguments are gone. Gold, outline and skin keep the defaults of CourtLook.
    return [=](QPainter& p, const QRectF& box) {
        CourtLook look;
        look.role = role;
        look.headwear = headwear;
        look.robe = robe;
        look.trim = trim;
        look.hair = hair;
        // Without an item heldItem stays empty, which DrawAttribute takes as the sign to draw the
        // rank's own attribute.
        if (held)
            look.heldItem = held;
        // In a box 120 by 200, grow 1.0 gives a square of 120 standing on the bottom edge. With
        // grow 1.5 it is 180 and extends 30 past each side, as the clip follows this square and
        // not the box.
        const qreal side = qMin(box.width(), box.height()) * grow;
        DrawCourtBust(p, QRectF(box.center().x() - side / 2, box.bottom() - side, side, side),
                      look);
    };
}

}  // namespace painter
