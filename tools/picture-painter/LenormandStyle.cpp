// GrandLenormand: a small playing card set into the top of the card, below
// it the card's own picture of what its large figure means, with the symbol
// its scene belongs to (a sign of the zodiac, the Argonauts' ship of the
// Golden Fleece, the wooden horse of Troy, the alchemists' stone of the
// Marriage, the star of the Unexpected) as a small mark in the corner and
// named under the picture, and its keyword at the foot.
#include "Decks.h"
#include "DrawKit.h"
#include "Emblems.h"
#include "LenormandScenes.h"
#include "SuitShapes.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace painter {
namespace {

constexpr int Width = 96;
constexpr int Height = catalogue::PictureHeight;
constexpr qreal Radius = 5;
const QColor Card(0xF3, 0xEB, 0xD6), Border(0x6E, 0x52, 0x2A);
const QRectF Inset(32, 6, 32, 42);            // the small playing card
const QRectF Picture(7, 52, Width - 14, 66);  // the symbol's panel
const QRectF SymbolLabel(7, 107, Width - 14, 11);
const QRectF Caption(6, 121, Width - 12, 19);

enum class SymbolKind { Zodiac, Troy, Fleece, Alchemy, Unexpected, Other };

struct Symbol {
    SymbolKind kind = SymbolKind::Other;
    int sign = 0;   // zodiac 0 (Ram) .. 11 (Vissen)
    QString label;  // printed under the picture
};

// The symbol named on the first line of the card's hint, after " - Sym.: ".
Symbol SymbolOf(int card)
{
    static const char* const signs[12] = {"ram",          "stier",    "tweelingen", "kreeft",
                                          "leeuw",        "maagd",    "weegschaal", "schorpioen",
                                          "boogschutter", "steenbok", "waterman",   "vissen"};
    const QString firstLine = catalogue::LenormandHint(card).section(QLatin1Char('\r'), 0, 0);
    const qsizetype at = firstLine.indexOf(QStringLiteral(" - Sym.: "));
    Symbol symbol;
    if (at < 0)
        return symbol;
    const QString text = firstLine.mid(at + 9).trimmed();
    const QString lower = text.toLower();
    symbol.label = text;
    if (lower.contains(QStringLiteral("dierenriem"))) {
        const QString name = lower.section(QLatin1Char('='), 1).trimmed();
        for (int i = 0; i < 12; ++i)
            if (name == QLatin1String(signs[i])) {
                symbol.kind = SymbolKind::Zodiac;
                symbol.sign = i;
                symbol.label = text.section(QLatin1Char('='), 1).trimmed();
            }
    } else if (lower.contains(QStringLiteral("troje"))) {
        symbol.kind = SymbolKind::Troy;
        symbol.label = QStringLiteral("Troje");
    } else if (lower.contains(QStringLiteral("vlies"))) {
        symbol.kind = SymbolKind::Fleece;
        symbol.label = QStringLiteral("Gulden Vlies");
    } else if (lower.contains(QStringLiteral("alchemie"))) {
        symbol.kind = SymbolKind::Alchemy;
        symbol.label = QStringLiteral("Alchemie");
    } else if (lower.contains(QStringLiteral("onverwacht"))) {
        symbol.kind = SymbolKind::Unexpected;
        symbol.label = QStringLiteral("Het Onverwachte");
    }
    return symbol;
}

// Each symbol has its own sky, so the five families tell apart at a glance.
QColor PanelColour(SymbolKind kind)
{
    switch (kind) {
        case SymbolKind::Zodiac:
            return QColor(0xC8, 0xD2, 0xEC);
        case SymbolKind::Troy:
            return QColor(0xF0, 0xD8, 0xA8);
        case SymbolKind::Fleece:
            return QColor(0xBE, 0xE0, 0xDA);
        case SymbolKind::Alchemy:
            return QColor(0xF0, 0xCC, 0xC8);
        case SymbolKind::Unexpected:
            return QColor(0xDC, 0xCC, 0xEC);
        default:
            return QColor(0xE4, 0xE0, 0xD0);
    }
}

void PaintInsetCard(QPainter& p, int suit, int rank)
{
    p.save();
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(Inset, 3, 3);
    const QString text = RankIndex(rank);
    p.setFont(FittedFont(SansFamily, text, 15, 13, 7, QFont::Bold));
    p.setPen(SuitColour(suit));
    p.drawText(QRectF(Inset.left() + 1, Inset.top() + 1, 16, 14), Qt::AlignCenter, text);
    p.restore();
    DrawSuit(p, suit, QPointF(Inset.center().x() + 2, Inset.bottom() - 13), 18);
}

// The symbol, small, in the corner of the picture.
void PaintSymbolMark(QPainter& p, const Symbol& symbol, const QRectF& box)
{
    switch (symbol.kind) {
        case SymbolKind::Zodiac:
            emblem::Zodiac(p, box, symbol.sign);
            break;
        case SymbolKind::Troy:
            emblem::WoodenHorse(p, box);
            break;
        case SymbolKind::Fleece:
            emblem::Ship(p, box, QColor(0xEC, 0xC0, 0x40));
            break;
        case SymbolKind::Alchemy:
            emblem::SquaredCircle(p, box);
            break;
        case SymbolKind::Unexpected:
            emblem::QuestionStar(p, box);
            break;
        default:
            break;
    }
}

void PaintSymbol(QPainter& p, const Symbol& symbol, int card)
{
    QLinearGradient sky(Picture.topLeft(), Picture.bottomLeft());
    const QColor colour = PanelColour(symbol.kind);
    sky.setColorAt(0, colour.lighter(108));
    sky.setColorAt(1, colour.darker(108));
    p.save();
    QPainterPath panel;
    panel.addRoundedRect(Picture, 4, 4);
    p.fillPath(panel, sky);
    p.setClipPath(panel);
    DrawLenormandScene(p, QRectF(Picture.left() + 2, Picture.top() + 2, Picture.width() - 4, 51),
                       card);
    PaintSymbolMark(p, symbol, QRectF(Picture.right() - 16, Picture.top() + 2, 14, 14));
    p.restore();
    p.setPen(QPen(Border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(panel);
    if (!symbol.label.isEmpty())
        DrawFittedText(p, SymbolLabel.adjusted(3, 0, -3, 0), symbol.label, SerifFamily, 10,
                       QColor(0x2A, 0x20, 0x16), QFont::Normal, true);
}

void PaintCaption(QPainter& p, const QString& keyword)
{
    p.save();
    p.setPen(QPen(Border, 1));
    p.setBrush(QColor(0x2E, 0x4A, 0x3E));
    p.drawRoundedRect(Caption, 3, 3);
    p.restore();
    DrawFittedText(p, Caption.adjusted(3, 1, -3, -1), keyword, SansFamily, 12,
                   QColor(0xFA, 0xF0, 0xD0), QFont::Bold);
}

}  // namespace

QImage PaintLenormandCard(int card)
{
    const int suit = catalogue::SuitIndex(card);
    const int rank = catalogue::Rank(card);
    QImage image = NewCanvas(Width, Height, Card);
    QPainter p;
    BeginPainting(p, image);

    // Corner ornaments beside the inset card: the suit once more, small.
    for (qreal x : {17.0, Width - 17.0})
        DrawSuit(p, suit, QPointF(x, 27), 11, false, Mix(SuitColour(suit), Card, 0.45));
    PaintInsetCard(p, suit, rank);
    PaintSymbol(p, SymbolOf(card), card);
    PaintCaption(p, catalogue::LenormandKeyword(card));

    p.setPen(QPen(Border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 2.5, Width - 5, Height - 5));
    DrawCardEdge(p, QSizeF(Width, Height), Radius, QColor(0x60, 0x48, 0x30), WindowGrey());
    p.end();
    return image;
}

}  // namespace painter
