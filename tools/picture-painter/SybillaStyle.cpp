// Sybilla: an old-fashioned illustrated card. A small playing-card index
// in the top corners, an arched picture of what the card's Sibilla title
// names, and the title on a ribbon below.
#include "Decks.h"
#include "DrawKit.h"
#include "Emblems.h"
#include "Figures.h"
#include "SuitShapes.h"
#include "SybillaEmblems.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace painter {
namespace {

constexpr int Width = 89;
constexpr int Height = catalogue::PictureHeight;
constexpr qreal Radius = 5;
const QColor Card(0xF5, 0xEA, 0xCC);
const QRectF Panel(9, 10, Width - 18, 100);  // the arched picture

// Red suits are printed in a madder red, black suits in a bottle green.
QColor PrintColour(int suit)
{
    return suit == Ruiten || suit == Harten ? QColor(0x9C, 0x24, 0x1E) : QColor(0x24, 0x4A, 0x34);
}

QPainterPath ArchPath(const QRectF& r)
{
    const qreal radius = r.width() / 2;
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + radius);
    path.arcTo(QRectF(r.left(), r.top(), r.width(), 2 * radius), 180, -180);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

void PaintBackdrop(QPainter& p, int suit)
{
    static const QColor skies[4] = {QColor(0xF6, 0xE4, 0xB8), QColor(0xD8, 0xE6, 0xD0),
                                    QColor(0xF4, 0xD8, 0xD0), QColor(0xD6, 0xDC, 0xE6)};
    QLinearGradient sky(Panel.topLeft(), Panel.bottomLeft());
    sky.setColorAt(0, skies[suit].lighter(106));
    sky.setColorAt(1, skies[suit].darker(106));
    p.fillRect(Panel, sky);
    QPainterPath floor;
    floor.moveTo(Panel.left(), Panel.bottom() - 16);
    floor.quadTo(Panel.center().x(), Panel.bottom() - 22, Panel.right(), Panel.bottom() - 16);
    floor.lineTo(Panel.bottomRight());
    floor.lineTo(Panel.bottomLeft());
    floor.closeSubpath();
    p.fillPath(floor, QColor(0xB8, 0xA4, 0x7C));
}

// Cards whose title has no scene of its own get a wreath with the suit.
void PaintVignette(QPainter& p, int suit, int rank)
{
    const QRectF box = Panel.adjusted(8, 22, -8, -14);
    if (rank >= 11) {
        CourtLook look;
        look.role = RoleOfRank(rank);
        look.robe = PrintColour(suit);
        look.trim = QColor(0xE0, 0xB0, 0x48);
        look.hair = QColor(0x5A, 0x36, 0x18);
        DrawCourtBust(p, box, look);
        return;
    }
    emblem::Laurel(p, box);
    DrawSuit(p, suit, box.center(), 22);
}

const QRectF Band(6, 114, Width - 12, 19);
const QRectF BandText = Band.adjusted(5, 0, -5, 0);

QFont BannerFont(int pixels)
{
    QFont font(QString::fromLatin1(SerifFamily));
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPixelSize(pixels);
    return font;
}

// One letter size for every ribbon of the deck, the largest at which the
// longest title fits: titles in different sizes look like a misprint.
const QFont& DeckBannerFont()
{
    static const QFont font = [] {
        int pixels = 12;
        for (int card = 1; card <= catalogue::CardCount; ++card)
            while (pixels > 7 && QFontMetricsF(BannerFont(pixels))
                                         .horizontalAdvance(catalogue::PlayingCardKeyword(card)) >
                                     BandText.width())
                --pixels;
        return BannerFont(pixels);
    }();
    return font;
}

// The table keeps some titles short for the program's narrow fields; the
// card face prints them in full, on two lines of the ribbon when one is too
// short, in the deck's one letter size.
QString FaceTitle(const QString& title)
{
    QString full = title;
    full.replace(QStringLiteral("Pers."), QStringLiteral("Persoon"));
    const QFontMetricsF metrics(DeckBannerFont());
    if (metrics.horizontalAdvance(full) <= BandText.width())
        return full;
    const QStringList words = full.split(QLatin1Char(' '));
    const bool twoLinesFit = words.size() == 2 && 2 * metrics.height() <= Band.height() + 1 &&
                             metrics.horizontalAdvance(words[0]) <= BandText.width() &&
                             metrics.horizontalAdvance(words[1]) <= BandText.width();
    return twoLinesFit ? words.join(QLatin1Char('\n')) : title;
}

void PaintRibbon(QPainter& p, int suit, const QString& title)
{
    const QRectF& band = Band;
    const QColor colour = PrintColour(suit);
    p.save();
    p.setPen(QPen(emblem::Line(), 0.9));
    // The ribbon's ends fold back behind it.
    p.setBrush(colour.darker(150));
    for (int side = 0; side < 2; ++side) {
        const qreal x = side ? band.right() : band.left(), d = side ? 1 : -1;
        QPainterPath end;
        end.moveTo(x - d * 6, band.top() + 4);
        end.lineTo(x + d * 3, band.top() + 4);
        end.lineTo(x - d * 1, band.center().y() + 2);
        end.lineTo(x + d * 3, band.bottom() + 3);
        end.lineTo(x - d * 6, band.bottom() + 3);
        end.closeSubpath();
        p.drawPath(end);
    }
    QPainterPath front;
    front.moveTo(band.left() + 5, band.top());
    front.quadTo(band.center().x(), band.top() - 3, band.right() - 5, band.top());
    front.lineTo(band.right() - 5, band.bottom());
    front.quadTo(band.center().x(), band.bottom() - 3, band.left() + 5, band.bottom());
    front.closeSubpath();
    p.setBrush(colour);
    p.drawPath(front);
    p.restore();
    p.save();
    p.setFont(DeckBannerFont());
    p.setPen(QColor(0xFB, 0xF1, 0xD6));
    const QString shown = FaceTitle(title);
    // The ribbon's middle bows up a little; two lines follow it.
    const qreal lift = shown.contains(QLatin1Char('\n')) ? 1.5 : 0;
    p.drawText(BandText.translated(0, -lift), Qt::AlignCenter, shown);
    p.restore();
}

void PaintIndex(QPainter& p, int suit, int rank)
{
    const QString text = RankIndex(rank);
    p.setFont(FittedFont(SerifFamily, text, 11, 12, 7, QFont::Bold));
    p.setPen(PrintColour(suit));
    p.drawText(QRectF(3, 3, 13, 13), Qt::AlignCenter, text);
    DrawSuit(p, suit, QPointF(9.5, 21.5), 8, false, SuitColour(suit));
}

}  // namespace

QImage PaintSybillaCard(int card)
{
    const int suit = catalogue::SuitIndex(card);
    const int rank = catalogue::Rank(card);
    const QString title = catalogue::PlayingCardKeyword(card);
    QImage image = NewCanvas(Width, Height, Card);
    QPainter p;
    BeginPainting(p, image);

    const QPainterPath arch = ArchPath(Panel);
    p.save();
    p.setClipPath(arch);
    PaintBackdrop(p, suit);
    const QRectF sceneBox = Panel.adjusted(9, 24, -9, -12);
    if (!DrawSybillaScene(p, sceneBox, title))
        PaintVignette(p, suit, rank);
    p.restore();
    p.setPen(QPen(PrintColour(suit), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arch);

    // The index in both top corners, as on old oracle cards.
    PaintIndex(p, suit, rank);
    p.save();
    p.translate(Width - 19.5, 0);
    PaintIndex(p, suit, rank);
    p.restore();

    PaintRibbon(p, suit, title);
    // A printer's flourish at the foot.
    p.setPen(QPen(PrintColour(suit), 0.9));
    p.drawLine(QPointF(22, 140), QPointF(Width / 2.0 - 5, 140));
    p.drawLine(QPointF(Width / 2.0 + 5, 140), QPointF(Width - 22, 140));
    DrawSuit(p, suit, QPointF(Width / 2.0, 140), 6);
    p.setPen(QPen(PrintColour(suit), 1));
    p.drawRect(QRectF(2.5, 2.5, Width - 5, Height - 5));
    DrawCardEdge(p, QSizeF(Width, Height), Radius, QColor(0x70, 0x5C, 0x40), WindowGrey());
    p.end();
    return image;
}

}  // namespace painter
