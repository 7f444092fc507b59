#pragma once
// Drawing helpers shared by every deck style and the oracle pages: fonts
// that shrink until a text fits, the card blank, colours, a seeded random
// source and the JPEG writer.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <random>

namespace painter {

// Font families installed with the build machine's fonts; Qt falls back to
// DejaVu when a Liberation face is missing.
extern const char* const SansFamily;
extern const char* const SerifFamily;

// A font of `family` whose pixel size is at most `maxPixels` and at least
// `minPixels`, the largest one at which `text` fits in `width`. Below the
// minimum the font is squeezed horizontally instead.
QFont FittedFont(const QString& family, const QString& text, qreal width, qreal maxPixels,
                 qreal minPixels = 6, int weight = QFont::Normal, bool italic = false);

// Draws `text` centred in `box` with a font fitted to the box's width (and
// height).
void DrawFittedText(QPainter& p, const QRectF& box, const QString& text, const QString& family,
                    qreal maxPixels, const QColor& colour, int weight = QFont::Normal,
                    bool italic = false);

// Every picture is laid out in the pixels of its single-size copy. While a
// ScopedPaintScale of 2 is alive, a canvas has twice the pixels in each
// direction and a device pixel ratio of 2, so the same drawing code paints
// the double-size copy with finer lines and letters instead of an enlargement.
int PaintScale();
class ScopedPaintScale {
public:
    explicit ScopedPaintScale(int scale);
    ~ScopedPaintScale();
    ScopedPaintScale(const ScopedPaintScale&) = delete;
    ScopedPaintScale& operator=(const ScopedPaintScale&) = delete;

private:
    int previous_;
};

// A canvas of the given size (in single-size pixels, see PaintScale) filled
// with `background`, ready for painting.
QImage NewCanvas(int width, int height, const QColor& background);

// Starts a painter with antialiasing for shapes and text.
void BeginPainting(QPainter& p, QImage& image);

// The rounded outline of a card that fills an image of `size`, inset by
// half a pixel so that a 1 px border lies on whole pixels.
QPainterPath CardOutline(const QSizeF& size, qreal radius);

// Fills the image's corners outside the card outline with the colour of the
// window behind the picture boxes, and draws the card's edge.
void DrawCardEdge(QPainter& p, const QSizeF& size, qreal radius, const QColor& edge,
                  const QColor& outside);

// Rank index as printed in the corner of a Dutch playing card: A, 2..10,
// B (Boer), V (Vrouw), H (Heer).
QString RankIndex(int rank);

// Roman numeral for 1..10 (Tarot number cards).
QString RomanNumeral(int number);

// Mixes two colours; t = 0 gives `a`, t = 1 gives `b`.
QColor Mix(const QColor& a, const QColor& b, qreal t);

// Baseline JPEG bytes of `image` (TurboJPEG, 4:2:0 chroma) at `quality`.
QByteArray EncodeJpeg(const QImage& image, int quality);

// A reproducible random source: the same seed gives the same picture.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    qreal Uniform(qreal low, qreal high)
    {
        return std::uniform_real_distribution<qreal>(low, high)(engine_);
    }
    int Integer(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }

private:
    std::mt19937 engine_;
};

}  // namespace painter
