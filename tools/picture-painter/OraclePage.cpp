#include "OraclePage.h"

#include "DrawKit.h"
#include "Hyphenation.h"

#include <QAbstractTextDocumentLayout>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

namespace painter {
namespace {

// Painted at twice the size and scaled down, which softens print and
// specks the way a scanner does.
constexpr int Scale = 2;
constexpr qreal W = OraclePageWidth, H = OraclePageHeight;

const QColor Paper(0xE9, 0xDC, 0xBA);
const QColor Ink(0x2B, 0x21, 0x18);

void PaintPaper(QPainter& p, Dice& dice)
{
    p.fillRect(QRectF(0, 0, W, H), Paper);
    // Uneven tone: a few broad, faint stains, darker and lighter.
    for (int i = 0; i < 6; ++i) {
        const QPointF centre(dice.Uniform(0, W), dice.Uniform(0, H));
        const qreal radius = dice.Uniform(60, 170);
        const bool darker = dice.Uniform(0, 1) < 0.6;
        QColor tone = darker ? QColor(0xB8, 0x9A, 0x68) : QColor(0xF6, 0xEE, 0xD8);
        tone.setAlphaF(dice.Uniform(0.08, 0.20));
        QRadialGradient stain(centre, radius);
        stain.setColorAt(0, tone);
        tone.setAlpha(0);
        stain.setColorAt(1, tone);
        p.fillRect(QRectF(0, 0, W, H), stain);
    }
    // The binding side is darker, as a page that did not lie flat.
    const bool bindingLeft = dice.Uniform(0, 1) < 0.5;
    QLinearGradient binding(bindingLeft ? QPointF(0, 0) : QPointF(W, 0),
                            bindingLeft ? QPointF(34, 0) : QPointF(W - 34, 0));
    binding.setColorAt(0, QColor(0x8A, 0x70, 0x48, 110));
    binding.setColorAt(1, QColor(0x8A, 0x70, 0x48, 0));
    p.fillRect(QRectF(0, 0, W, H), binding);
    // Darkened edges all round.
    for (int edge = 0; edge < 4; ++edge) {
        QLinearGradient g;
        const qreal depth = 16;
        switch (edge) {
            case 0:
                g = QLinearGradient(0, 0, 0, depth);
                break;
            case 1:
                g = QLinearGradient(0, H, 0, H - depth);
                break;
            case 2:
                g = QLinearGradient(0, 0, depth, 0);
                break;
            default:
                g = QLinearGradient(W, 0, W - depth, 0);
                break;
        }
        g.setColorAt(0, QColor(0x9A, 0x80, 0x58, 70));
        g.setColorAt(1, QColor(0x9A, 0x80, 0x58, 0));
        p.fillRect(QRectF(0, 0, W, H), g);
    }
    // Foxing: a few pale brown spots.
    for (int i = dice.Integer(2, 4); i > 0; --i) {
        const QPointF centre(dice.Uniform(10, W - 10), dice.Uniform(10, H - 10));
        const qreal r = dice.Uniform(2, 6);
        QRadialGradient spot(centre, r);
        spot.setColorAt(0, QColor(0xA8, 0x7A, 0x40, 70));
        spot.setColorAt(1, QColor(0xA8, 0x7A, 0x40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(spot);
        p.drawEllipse(centre, r, r);
    }
}

void PaintSpecks(QPainter& p, Dice& dice)
{
    p.setPen(Qt::NoPen);
    for (int i = dice.Integer(14, 26); i > 0; --i) {
        QColor speck(0x3A, 0x2E, 0x22);
        speck.setAlphaF(dice.Uniform(0.25, 0.75));
        p.setBrush(speck);
        const QPointF at(dice.Uniform(2, W - 2), dice.Uniform(2, H - 2));
        const qreal r = dice.Uniform(0.25, 0.8);
        p.drawEllipse(at, r * dice.Uniform(0.7, 1.4), r);
    }
    // One or two short hairs or scratches.
    for (int i = dice.Integer(0, 2); i > 0; --i) {
        QColor hair(0x4A, 0x3C, 0x2C);
        hair.setAlphaF(dice.Uniform(0.2, 0.45));
        p.setPen(QPen(hair, 0.45));
        p.setBrush(Qt::NoBrush);
        const QPointF a(dice.Uniform(10, W - 10), dice.Uniform(10, H - 10));
        const QPointF b = a + QPointF(dice.Uniform(-12, 12), dice.Uniform(-8, 8));
        QPainterPath path(a);
        path.quadTo(a + QPointF(dice.Uniform(-6, 6), dice.Uniform(-6, 6)), b);
        p.drawPath(path);
    }
}

// A printer's rule under the heading: two thin lines and a lozenge.
void PaintOrnament(QPainter& p, qreal y)
{
    const qreal cx = W / 2;
    p.setPen(QPen(Ink, 0.7));
    p.drawLine(QPointF(cx - 52, y), QPointF(cx - 7, y));
    p.drawLine(QPointF(cx + 7, y), QPointF(cx + 52, y));
    QPainterPath lozenge;
    lozenge.moveTo(cx, y - 3);
    lozenge.lineTo(cx + 4.5, y);
    lozenge.lineTo(cx, y + 3);
    lozenge.lineTo(cx - 4.5, y);
    lozenge.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPath(lozenge);
}

// The widest extra room that justification puts into one word space of a
// line, in ems of the body's letter; the last line of the paragraph is set
// unjustified and does not count.
qreal WidestJustifiedGap(const QTextDocument& doc, qreal pixels)
{
    qreal widest = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            int spaces = 0;
            for (int c = line.textStart(); c < line.textStart() + line.textLength(); ++c)
                spaces += text[c] == QLatin1Char(' ');
            // A line that ends in a space has one space fewer to stretch.
            if (spaces > 0 && text[line.textStart() + line.textLength() - 1] == QLatin1Char(' '))
                --spaces;
            if (spaces > 0)
                widest = qMax(widest, (line.width() - line.naturalTextWidth()) / spaces / pixels);
        }
    }
    return widest;
}

// Beyond this, a justified line shows rivers of white; such a page is set
// ragged-right instead.
constexpr qreal WidestGoodGap = 0.45;

// Lays the body out justified and hyphenated, its first line indented, at
// the largest size that fits `box`.
std::unique_ptr<QTextDocument> LayOutBody(const QString& body, const QRectF& box)
{
    const QString hyphenated = HyphenateDutch(body);
    for (int pixels = 14; pixels >= 7; --pixels) {
        for (const Qt::Alignment alignment : {Qt::AlignJustify, Qt::AlignLeft}) {
            auto doc = std::make_unique<QTextDocument>();
            QFont font(QString::fromLatin1(SerifFamily));
            font.setPixelSize(pixels);
            font.setHintingPreference(QFont::PreferNoHinting);
            doc->setDefaultFont(font);
            doc->setDocumentMargin(0);
            doc->setTextWidth(box.width());
            QTextCursor cursor(doc.get());
            QTextBlockFormat format;
            format.setAlignment(alignment);
            format.setTextIndent(pixels * 1.2);
            format.setLineHeight(pixels >= 11 ? 108 : 104, QTextBlockFormat::ProportionalHeight);
            QTextCharFormat chars;
            chars.setForeground(Ink);
            cursor.setBlockFormat(format);
            cursor.insertText(hyphenated, chars);
            if (doc->documentLayout()->documentSize().height() > box.height())
                break;  // too long at this size: try a smaller letter
            if (alignment == Qt::AlignJustify && WidestJustifiedGap(*doc, pixels) > WidestGoodGap)
                continue;
            return doc;
        }
    }
    throw catalogue::OracleTextError("oracle text too long for its page even at 7 px");
}

}  // namespace

QImage PaintOraclePage(const catalogue::OracleEntry& entry, unsigned seed)
{
    Dice dice(seed * 7919u + 17u);
    QImage big = NewCanvas(OraclePageWidth * Scale, OraclePageHeight * Scale, Paper);
    QPainter p;
    BeginPainting(p, big);
    p.scale(Scale, Scale);
    PaintPaper(p, dice);

    // The print sits a little askew on the scanner glass.
    const qreal skew = dice.Uniform(-0.6, 0.6);
    const QPointF shift(dice.Uniform(-3, 3), dice.Uniform(-2, 2));
    p.save();
    p.translate(W / 2 + shift.x(), H / 2 + shift.y());
    p.rotate(skew);
    p.translate(-W / 2, -H / 2);

    const qreal margin = 22;
    const QRectF headingBox(margin, 12, W - 2 * margin, 24);
    QFont headingFont = FittedFont(QString::fromLatin1(SerifFamily), entry.heading,
                                   headingBox.width(), 19, 10, QFont::Bold);
    headingFont.setLetterSpacing(QFont::PercentageSpacing, 104);
    p.setFont(headingFont);
    p.setPen(Ink);
    p.drawText(headingBox, Qt::AlignHCenter | Qt::AlignBottom, entry.heading);
    PaintOrnament(p, 43);

    const QRectF bodyBox(margin, 52, W - 2 * margin, H - 52 - 16);
    const auto doc = LayOutBody(entry.body, bodyBox);
    // A short entry sits a little lower, as the printer spaced it out.
    const qreal room = bodyBox.height() - doc->documentLayout()->documentSize().height();
    p.translate(bodyBox.topLeft() + QPointF(0, qMax(0.0, room / 4)));
    doc->drawContents(&p);
    // Three dots close the entry when the page has room for them.
    const qreal end = doc->documentLayout()->documentSize().height() + 9;
    if (end + 4 < bodyBox.height() - room / 4) {
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        for (qreal dx : {-7.0, 0.0, 7.0})
            p.drawEllipse(QPointF(bodyBox.width() / 2 + dx, end), 1.1, 1.1);
    }
    p.restore();

    PaintSpecks(p, dice);
    p.end();
    QImage page = big.scaled(OraclePageWidth * PaintScale(), OraclePageHeight * PaintScale(),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    page.setDevicePixelRatio(PaintScale());
    return page;
}

}  // namespace painter
