// Rider Waite Tarot (minor arcana): a parchment card in a frame with a
// small landscape, the suit's emblems in the number of the rank (coins,
// wands, cups, swords), a court figure holding its emblem, and the card's
// name in a band at the foot.
#include "Decks.h"
#include "DrawKit.h"
#include "Emblems.h"
#include "Figures.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <vector>

namespace painter {
namespace {

constexpr int Width = 81;
constexpr int Height = catalogue::PictureHeight;
constexpr qreal Radius = 4;
const QRectF Scene(5, 17, Width - 10, 108);
const QRectF Caption(5, 127, Width - 10, 15);
const QColor Parchment(0xEF, 0xE2, 0xBF), Frame(0x5A, 0x3A, 0x1E);

enum TarotSuit { Munten = 0, Staven = 1, Bekers = 2, Zwaard = 3 };
using EmblemFn = void (*)(QPainter&, const QRectF&);
const EmblemFn Emblems[4] = {emblem::Coin, emblem::Wand, emblem::Cup, emblem::Sword};

// Sky and ground of each suit: pentacles in a green garden, wands in dry
// open country, cups by the water, swords under a grey sky.
struct Landscape {
    QColor skyTop, skyLow, ground;
};
const Landscape Landscapes[4] = {
    {QColor(0xF4, 0xE6, 0x9A), QColor(0xFA, 0xF2, 0xD0), QColor(0x8C, 0xB0, 0x5A)},
    {QColor(0x9C, 0xC8, 0xE8), QColor(0xE4, 0xF0, 0xF4), QColor(0xD2, 0xB0, 0x6A)},
    {QColor(0xA8, 0xCC, 0xEC), QColor(0xEA, 0xF2, 0xF8), QColor(0x5E, 0x8E, 0xC0)},
    {QColor(0xA8, 0xB0, 0xC0), QColor(0xE2, 0xE4, 0xEA), QColor(0x8E, 0x98, 0x8A)},
};

void PaintLandscape(QPainter& p, int suit)
{
    const Landscape& l = Landscapes[suit];
    QLinearGradient sky(Scene.topLeft(), Scene.bottomLeft());
    sky.setColorAt(0, l.skyTop);
    sky.setColorAt(0.75, l.skyLow);
    p.fillRect(Scene, sky);
    QPainterPath ground;
    ground.moveTo(Scene.left(), Scene.bottom() - 20);
    ground.quadTo(Scene.center().x(), Scene.bottom() - 28, Scene.right(), Scene.bottom() - 18);
    ground.lineTo(Scene.bottomRight());
    ground.lineTo(Scene.bottomLeft());
    ground.closeSubpath();
    p.fillPath(ground, l.ground);
}

// Where coins and cups lie: in the columns of a playing card, as fractions
// of the scene.
std::vector<QPointF> RoundPlaces(int count)
{
    const qreal L = 0.27, C = 0.5, R = 0.73;
    const qreal T = 0.13, B = 0.85, M = (T + B) / 2, S = (B - T) / 3;
    switch (count) {
        case 2:
            return {{C, T + 0.08}, {C, B - 0.1}};
        case 3:
            return {{C, T}, {L, B - 0.08}, {R, B - 0.08}};
        case 4:
            return {{L, T + 0.06}, {R, T + 0.06}, {L, B - 0.08}, {R, B - 0.08}};
        case 5:
            return {{L, T}, {R, T}, {C, M}, {L, B}, {R, B}};
        case 6:
            return {{L, T}, {R, T}, {L, M}, {R, M}, {L, B}, {R, B}};
        case 7:
            return {{L, T}, {R, T}, {C, (T + M) / 2}, {L, M}, {R, M}, {L, B}, {R, B}};
        case 8:
            return {{L, T},         {R, T},         {L, T + S}, {R, T + S},
                    {L, T + 2 * S}, {R, T + 2 * S}, {L, B},     {R, B}};
        case 9:
            return {{L, T},         {R, T},         {L, T + S}, {R, T + S}, {C, M},
                    {L, T + 2 * S}, {R, T + 2 * S}, {L, B},     {R, B}};
        default:
            return {{L, T},         {R, T},         {C, T + S / 2}, {L, T + S}, {R, T + S},
                    {L, T + 2 * S}, {R, T + 2 * S}, {C, B - S / 2}, {L, B},     {R, B}};
    }
}

void PaintRoundEmblems(QPainter& p, int suit, int count)
{
    const qreal side = count <= 3 ? 30 : count <= 6 ? 25 : 21;
    for (const QPointF& f : RoundPlaces(count)) {
        const QPointF c(Scene.left() + f.x() * Scene.width(), Scene.top() + f.y() * Scene.height());
        Emblems[suit](p, QRectF(c.x() - side / 2, c.y() - side / 2, side, side));
    }
}

// Wands and swords stand upright side by side, in one row up to three and
// in two rows beyond, each leaning a little.
void PaintStaffEmblems(QPainter& p, int suit, int count)
{
    const int rows = count <= 3 ? 1 : 2;
    const qreal rowHeight = (Scene.height() - 6) / rows;
    int placed = 0;
    for (int row = 0; row < rows; ++row) {
        const int inRow = rows == 1 ? count : (row == 0 ? (count + 1) / 2 : count / 2);
        const qreal step = Scene.width() / (inRow + 1);
        const qreal height = qMin(rowHeight - 4, 84.0);
        for (int i = 0; i < inRow; ++i, ++placed) {
            const QPointF c(Scene.left() + step * (i + 1),
                            Scene.top() + 3 + rowHeight * (row + 0.5));
            p.save();
            p.translate(c);
            p.rotate(((placed % 2) ? 1 : -1) * (inRow == 1 ? 0 : 6));
            Emblems[suit](p, QRectF(-height / 6, -height / 2, height / 3, height));
            p.restore();
        }
    }
}

void PaintAce(QPainter& p, int suit)
{
    // One large emblem in a halo of rays.
    const QPointF c = Scene.center() - QPointF(0, 6);
    p.save();
    p.setPen(QPen(QColor(0xF0, 0xC8, 0x50), 1.4));
    for (int i = 0; i < 24; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 15);
        p.drawLine(QPointF(0, 26), QPointF(0, i % 2 ? 32 : 36));
        p.restore();
    }
    p.restore();
    const qreal side = suit == Munten || suit == Bekers ? 46 : 94;
    if (suit == Munten || suit == Bekers)
        Emblems[suit](p, QRectF(c.x() - side / 2, c.y() - side / 2, side, side));
    else
        Emblems[suit](p, QRectF(c.x() - side / 6, c.y() - side / 2, side / 3, side));
}

void PaintCourt(QPainter& p, int suit, int rank)
{
    static const QColor robes[4] = {QColor(0x4E, 0x7A, 0x3A), QColor(0xC0, 0x56, 0x2A),
                                    QColor(0x2F, 0x5C, 0x9E), QColor(0x5A, 0x5A, 0x8A)};
    static const QColor trims[4] = {QColor(0xE8, 0xC0, 0x48), QColor(0xF0, 0xD0, 0x50),
                                    QColor(0xF4, 0xF0, 0xE6), QColor(0xB8, 0x2A, 0x2A)};
    CourtLook look;
    look.role = RoleOfRank(rank);
    look.robe = robes[suit];
    look.trim = trims[suit];
    look.hair = look.role == CourtRole::Vrouw  ? QColor(0xB0, 0x6A, 0x28)
                : look.role == CourtRole::Heer ? QColor(0x8A, 0x80, 0x78)
                                               : QColor(0x5A, 0x36, 0x18);
    const EmblemFn held = Emblems[suit];
    const bool upright = suit == Staven || suit == Zwaard;
    look.heldItem = [held, upright](QPainter& painter, const QRectF& square) {
        if (upright) {
            const qreal h = square.height() * 2.2;
            held(painter,
                 QRectF(square.center().x() - h / 6, square.bottom() - h * 0.92, h / 3, h));
        } else {
            held(painter, square.adjusted(-2, -2, 2, 2));
        }
    };
    if (look.role != CourtRole::Boer) {
        // The back of a stone throne behind queens and kings.
        p.save();
        p.setPen(QPen(emblem::Line(), 1));
        p.setBrush(QColor(0xB8, 0xB0, 0xA0));
        QPainterPath back;
        back.moveTo(Scene.left() + 12, Scene.bottom());
        back.lineTo(Scene.left() + 12, Scene.top() + 24);
        back.quadTo(Scene.center().x(), Scene.top() + 8, Scene.right() - 12, Scene.top() + 24);
        back.lineTo(Scene.right() - 12, Scene.bottom());
        p.drawPath(back);
        p.restore();
    }
    DrawCourtBust(
        p, QRectF(Scene.left() - 4, Scene.top() + 22, Scene.width() + 2, Scene.height() - 22),
        look);
}

}  // namespace

QImage PaintTarotCard(int card)
{
    const int suit = catalogue::SuitIndex(card);
    const int rank = catalogue::Rank(card);
    QImage image = NewCanvas(Width, Height, Parchment);
    QPainter p;
    BeginPainting(p, image);

    PaintLandscape(p, suit);
    p.save();
    p.setClipRect(Scene);
    if (rank == 1)
        PaintAce(p, suit);
    else if (rank <= 10 && (suit == Munten || suit == Bekers))
        PaintRoundEmblems(p, suit, rank);
    else if (rank <= 10)
        PaintStaffEmblems(p, suit, rank);
    else
        PaintCourt(p, suit, rank);
    p.restore();

    // Frame, the numeral above and the name below.
    p.setPen(QPen(Frame, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Scene);
    p.drawRect(Caption);
    p.drawRect(QRectF(2.5, 2.5, Width - 5, Height - 5));
    if (rank >= 2 && rank <= 10)
        DrawFittedText(p, QRectF(5, 3.5, Width - 10, 13), RomanNumeral(rank), SerifFamily, 12,
                       Frame, QFont::Bold);
    p.fillRect(Caption.adjusted(0.6, 0.6, -0.6, -0.6), QColor(0xFB, 0xF5, 0xE2));
    DrawFittedText(p, Caption.adjusted(2, 0, -2, 0), catalogue::TarotCardName(card), SerifFamily,
                   11, QColor(0x20, 0x14, 0x0A), QFont::Bold);
    DrawCardEdge(p, QSizeF(Width, Height), Radius, QColor(0x60, 0x48, 0x30), WindowGrey());
    p.end();
    return image;
}

}  // namespace painter
