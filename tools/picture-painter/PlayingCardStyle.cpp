// Speelkaarten: a white card with its rank and suit in two corners, the
// pips where a real playing card has them and double-ended court figures.
#include "Decks.h"
#include "DrawKit.h"
#include "Figures.h"
#include "SuitShapes.h"

#include "catalogue/CardNumber.h"

#include <vector>

namespace painter {
namespace {

constexpr int Width = 92;
constexpr int Height = catalogue::PictureHeight;
constexpr qreal Radius = 6;

// Pip columns and rows of the number cards.
constexpr qreal Left = 29.5, Centre = Width / 2.0, Right = Width - 29.5;
constexpr qreal Top = 27, Bottom = Height - 27;
// Top and Bottom lie equally far from the edges, so this is also half the card's height.
constexpr qreal Middle = (Top + Bottom) / 2;
// Four pips have three gaps between them.
constexpr qreal Row4 = (Bottom - Top) / 3;  // spacing of a four-pip column

// Gives the pip centres for ranks 2 to 10 and an empty list for others; the ace and the courts are
// drawn by other means.
std::vector<QPointF> PipPlaces(int rank)
{
    const qreal second = Top + Row4, third = Top + 2 * Row4;
    std::vector<QPointF> places;
    auto column = [&](qreal x, std::initializer_list<qreal> ys) {
        for (qreal y : ys)
            places.emplace_back(x, y);
    };
    switch (rank) {
        case 2:
            column(Centre, {Top, Bottom});
            break;
        case 3:
            column(Centre, {Top, Middle, Bottom});
            break;
        case 4:
            column(Left, {Top, Bottom});
            column(Right, {Top, Bottom});
            break;
        case 5:
            column(Left, {Top, Bottom});
            column(Right, {Top, Bottom});
            column(Centre, {Middle});
            break;
        // All three share two columns of three. The 7 adds a centre pip halfway between the upper
        // rows, and the 8 adds its mirror image below.
        case 6:
        case 7:
        case 8:
            column(Left, {Top, Middle, Bottom});
            column(Right, {Top, Middle, Bottom});
            if (rank >= 7)
                column(Centre, {(Top + Middle) / 2});
            if (rank == 8)
                column(Centre, {(Middle + Bottom) / 2});
            break;
        case 9:
        case 10:
            column(Left, {Top, second, third, Bottom});
            column(Right, {Top, second, third, Bottom});
            // The odd pip of the 9 sits in the exact middle; the 10 has one between the first two
            // rows and one between the last two.
            if (rank == 9)
                column(Centre, {Middle});
            else
                column(Centre, {(Top + second) / 2, (third + Bottom) / 2});
            break;
        default:
            break;
    }
    return places;
}

// The suit indexes the colour tables directly, so it must be 0..3.
CourtLook LookOf(int suit, int rank)
{
    const QColor red(0xC8, 0x16, 0x2A), blue(0x1F, 0x4E, 0x9C), yellow(0xF2, 0xC2, 0x30),
        green(0x2F, 0x7D, 0x3A), black(0x26, 0x2A, 0x36);
    CourtLook look;
    look.role = RoleOfRank(rank);
    static const QColor robes[4] = {red, blue, red, black};
    static const QColor trims[4] = {yellow, red, blue, yellow};
    look.robe = robes[suit];
    look.trim = trims[suit];
    // Overrides the table's trim for this one card.
    if (look.role == CourtRole::Boer && suit == Klaver)
        look.trim = green;
    // Odd suits, the clubs and spades, get a grey-haired Heer; the other two get a brown-haired
    // one.
    look.hair = look.role == CourtRole::Vrouw ? QColor(0xE0, 0xA8, 0x30)
                : look.role == CourtRole::Heer
                    ? (suit % 2 ? QColor(0x9A, 0x9A, 0x9A) : QColor(0x6B, 0x3E, 0x1E))
                    : QColor(0x4A, 0x2C, 0x14);
    return look;
}

// The text box runs from x 1 to 17, so the index is centred on 9, the same x as the suit below it.
void DrawIndex(QPainter& p, int suit, int rank)
{
    const QString text = RankIndex(rank);
    const QFont font = FittedFont(SansFamily, text, 14, 15, 8, QFont::Bold);
    p.setFont(font);
    p.setPen(SuitColour(suit));
    p.drawText(QRectF(1, 3, 16, 16), Qt::AlignCenter, text);
    DrawSuit(p, suit, QPointF(9, 25.5), 10);
}

// Draws the upper half twice, the second time turned half round the card's centre. The frame lies
// symmetrically about that centre, so the turned half fills exactly its lower part.
void DrawCourt(QPainter& p, int suit, int rank)
{
    const QRectF frame(17.5, 16.5, Width - 35, Height - 33);
    const CourtLook look = LookOf(suit, rank);
    p.save();
    p.fillRect(frame, QColor(0xFF, 0xFD, 0xF6));
    for (int half = 0; half < 2; ++half) {
        DrawCourtBust(p, QRectF(frame.left(), frame.top(), frame.width(), frame.height() / 2),
                      look);
        // After the bust, so that the suit lies on top of it.
        DrawSuit(p, suit, frame.topLeft() + QPointF(8, 9), 11);
        // Runs after both passes: two half turns make a full one, so the lines below are drawn
        // upright again.
        p.translate(Width / 2.0, Height / 2.0);
        p.rotate(180);
        p.translate(-Width / 2.0, -Height / 2.0);
    }
    // The dividing line and frame come last, so neither bust can cover them.
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(frame.left(), Height / 2.0), QPointF(frame.right(), Height / 2.0));
    p.setPen(QPen(SuitColour(suit), 1));
    p.drawRect(frame);
    p.restore();
}

}  // namespace

QImage PaintPlayingCard(int card)
{
    const int suit = catalogue::SuitIndex(card);
    const int rank = catalogue::Rank(card);
    QImage image = NewCanvas(Width, Height, Qt::white);
    QPainter p;
    BeginPainting(p, image);

    if (rank == 1) {
        DrawSuit(p, suit, QPointF(Centre, Height / 2.0), 46);
    } else if (rank <= 10) {
        // Pips below the middle stand on their heads. The margin of 1 keeps the middle row upright
        // despite rounding: on a 3 only the bottom pip turns. The 9 and 10 use smaller pips
        // because their four rows lie closer together.
        for (const QPointF& place : PipPlaces(rank))
            DrawSuit(p, suit, place, rank >= 9 ? 17 : 19, place.y() > Middle + 1);
    } else {
        DrawCourt(p, suit, rank);
    }

    // The second pass maps (x, y) to (Width - x, Height - y), so the suit at (9, 25.5) lands at x
    // 83, upside down in the opposite corner.
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            p.translate(Width, Height);
            p.rotate(180);
        }
        DrawIndex(p, suit, rank);
        p.restore();
    }
    DrawCardEdge(p, QSizeF(Width, Height), Radius, QColor(0x70, 0x70, 0x70), WindowGrey());
    p.end();
    return image;
}

}  // namespace painter
