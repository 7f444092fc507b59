/*
 * Provides the text, canvas, outline, colour and JPEG steps from which a card picture is built. A
 * picture starts with NewCanvas, which multiplies the size by the current paint scale, and
 * BeginPainting then opens a painter on it. The paint scale is shared state in this file, changed
 * by ScopedPaintScale alone, so a scope must already be alive when the canvas is created.
 * EncodeJpeg turns a finished image into bytes and throws when compression fails.
 */
#include "DrawKit.h"

#include <turbojpeg.h>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>
#include <stdexcept>

namespace painter {

const char* const SansFamily = "Liberation Sans";
const char* const SerifFamily = "Liberation Serif";

QFont FittedFont(const QString& family, const QString& text, qreal width, qreal maxPixels,
                 qreal minPixels, int weight, bool italic)
{
    QFont font(family);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Tries whole pixel sizes downwards, so the first that fits is the largest: limits of 11.7 and
    // 6 try 11, 10 and so on to 6.
    for (int size = qFloor(maxPixels); size >= qCeil(minPixels); --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return font;
    }
    // Still too wide at the smallest size: squeeze the letters rather than
    // cut the text.
    font.setPixelSize(qCeil(minPixels));
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    // Stretch is a percentage: a text 120 wide in a width of 90 gets 75. It stops at 50, so a text
    // more than twice too wide still overruns.
    if (natural > width && natural > 0)
        font.setStretch(qMax(50, static_cast<int>(100 * width / natural)));
    return font;
}

void DrawFittedText(QPainter& p, const QRectF& box, const QString& text, const QString& family,
                    qreal maxPixels, const QColor& colour, int weight, bool italic)
{
    // The pixel size may not exceed the box height, but FittedFont's minimum of 6 wins in a box
    // lower than that.
    const qreal limit = qMin(maxPixels, box.height());
    const QFont font = FittedFont(family, text, box.width(), limit, 6, weight, italic);
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
    p.restore();
}

namespace {
int paintScale = 1;
}  // namespace

int PaintScale()
{
    return paintScale;
}

// Remembers the scale it replaces, so scopes can be nested as long as they end in reverse order.
ScopedPaintScale::ScopedPaintScale(int scale) : previous_(paintScale)
{
    paintScale = scale;
}

ScopedPaintScale::~ScopedPaintScale()
{
    paintScale = previous_;
}

QImage NewCanvas(int width, int height, const QColor& background)
{
    // At scale 2 a 92 x 147 card gets 184 x 294 pixels, while the pixel ratio keeps painter
    // coordinates at 92 x 147.
    QImage image(width * paintScale, height * paintScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(paintScale);
    image.fill(background);
    return image;
}

void BeginPainting(QPainter& p, QImage& image)
{
    // The hints come after begin(), which resets a painter's settings. The painter is still active
    // on return, so the image must outlive it.
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPainterPath CardOutline(const QSizeF& size, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), radius, radius);
    return path;
}

void DrawCardEdge(QPainter& p, const QSizeF& size, qreal radius, const QColor& edge,
                  const QColor& outside)
{
    QPainterPath all;
    all.addRect(QRectF(QPointF(0, 0), size));
    const QPainterPath card = CardOutline(size, radius);
    p.save();
    // The corners are filled first; done later, the fill would cover the outer half of the edge
    // line.
    p.fillPath(all.subtracted(card), outside);
    p.setPen(QPen(edge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(card);
    p.restore();
}

QString RankIndex(int rank)
{
    switch (rank) {
        case 1:
            return QStringLiteral("A");
        case 11:
            return QStringLiteral("B");
        case 12:
            return QStringLiteral("V");
        case 13:
            return QStringLiteral("H");
        default:
            return QString::number(rank);
    }
}

QString RomanNumeral(int number)
{
    // The empty entry at index 0 lets the number serve as the index; numbers outside 1..10 give a
    // null string.
    static const char* const numerals[] = {"",   "I",   "II",   "III", "IV", "V",
                                           "VI", "VII", "VIII", "IX",  "X"};
    return number >= 1 && number <= 10 ? QString::fromLatin1(numerals[number]) : QString();
}

QColor Mix(const QColor& a, const QColor& b, qreal t)
{
    // Mixes each channel on its own, so 0 and 200 at t = 0.25 give 50. Alpha is not carried over
    // and t is not clamped.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QByteArray EncodeJpeg(const QImage& image, int quality)
{
    // Three bytes per pixel in the order TJPF_RGB expects. QImage pads its rows, so the real row
    // length is passed along too.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    tjhandle handle = tjInitCompress();
    if (!handle)
        throw std::runtime_error("TurboJPEG compressor unavailable");
    // A null buffer makes TurboJPEG allocate the output itself, which is why it is released with
    // tjFree.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // No TJFLAG_PROGRESSIVE: the pictures are baseline JPEGs.
    const int failed = tjCompress2(handle, rgb.constBits(), rgb.width(),
                                   static_cast<int>(rgb.bytesPerLine()), rgb.height(), TJPF_RGB,
                                   &buffer, &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
    QByteArray bytes;
    if (!failed)
        bytes = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    // The message is fetched while the handle still exists, and the exception waits until buffer
    // and handle are both released.
    const QString error = failed ? QString::fromUtf8(tjGetErrorStr2(handle)) : QString();
    tjFree(buffer);
    tjDestroy(handle);
    if (failed)
        throw std::runtime_error("JPEG compression failed: " + error.toStdString());
    return bytes;
}

}  // namespace painter
