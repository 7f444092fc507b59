// Rider Waite Tarot (minor arcana): a parchment card in a frame with the
// card's scene (TarotScenes.cpp), its number in Roman numerals above and
// its name in a band at the foot. Drawn in the card's own 81 x 147 units
// on a painter scaled to the picture, so that a double-size picture is the
// same drawing, sharper.
#include "Decks.h"
#include "DrawKit.h"
#include "TarotFigure.h"
#include "TarotScenes.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"

namespace painter {
namespace {

constexpr int Width = 81;
constexpr int Height = catalogue::PictureHeight;
constexpr qreal Radius = 4;
const QRectF Scene(5, 17, Width - 10, 108);
const QRectF Caption(5, 127, Width - 10, 15);
const QColor Parchment(0xEF, 0xE2, 0xBF), Frame(0x5A, 0x3A, 0x1E);

}  // namespace

QImage PaintTarotCard(int card, int scale)
{
    const int rank = catalogue::Rank(card);
    QImage image = NewCanvas(Width * scale, Height * scale, Parchment);
    QPainter p;
    BeginPainting(p, image);
    p.scale(scale, scale);

    p.save();
    p.setClipRect(Scene);
    p.translate(Scene.topLeft());
    p.scale(Scene.width() / tarot::SceneWidth, Scene.height() / tarot::SceneHeight);
    tarot::PaintScene(p, card);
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
