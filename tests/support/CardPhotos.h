#pragma once
// A user's folder of card photos, made by the test: card k's photo is one
// colour of its own (so that a stored picture tells which photo it came
// from), in mixed sizes and in JPEG or PNG by turns, named by its card's
// number or only in an order of its own.

#include "owncards/CardFit.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdlib>

namespace testing {

inline QColor PhotoColour(int card)
{
    // Neighbouring cards far apart on the colour wheel.
    return QColor::fromHsv((card * 137) % 360, 170 + (card % 3) * 30, 150 + (card % 4) * 25);
}

inline QSize PhotoSize(int card)
{
    // The large ones fall on odd cards, JPEGs as a camera's: a PNG of
    // millions of pixels takes the test long to write.
    static const QSize sizes[] = {{640, 480},   {1200, 900}, {480, 640},
                                  {1500, 2000}, {300, 500},  {97, 151}};
    return sizes[card % 6];
}

inline bool WritePhoto(const QString& path, const QImage& image)
{
    QByteArray bytes;
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        if (!image.save(path, "PNG"))
            return false;
        return true;
    }
    bytes = owncards::EncodeCardJpeg(image);
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QImage MakePhoto(int card, const QSize& size)
{
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(PhotoColour(card));
    return photo;
}

enum class PhotoNames { ByNumber, InOrder };

// The file name of card k's photo: "07 kaart.jpg", or "IMG_0107.png" (a
// camera's four digits carry no card number).
inline QString PhotoName(int card, PhotoNames names)
{
    const char* ending = card % 2 ? "jpg" : "png";
    if (names == PhotoNames::ByNumber)
        return QStringLiteral("%1 kaart.%2")
            .arg(card, 2, 10, QLatin1Char('0'))
            .arg(QLatin1String(ending));
    return QStringLiteral("IMG_%1.%2")
        .arg(100 + card, 4, 10, QLatin1Char('0'))
        .arg(QLatin1String(ending));
}

// Writes photos for cards first..last into folder.
inline bool MakePhotoFolder(const QString& folder, PhotoNames names, int first = 1, int last = 52)
{
    QDir().mkpath(folder);
    for (int card = first; card <= last; ++card)
        if (!WritePhoto(QDir(folder).filePath(PhotoName(card, names)),
                        MakePhoto(card, PhotoSize(card))))
            return false;
    return true;
}

// The card whose photo colour lies nearest to a pixel.
inline int CardOfColour(QRgb pixel)
{
    int best = 0;
    int bestDistance = 1 << 30;
    for (int card = 1; card <= 52; ++card) {
        const QColor c = PhotoColour(card);
        const int d = std::abs(c.red() - qRed(pixel)) + std::abs(c.green() - qGreen(pixel)) +
                      std::abs(c.blue() - qBlue(pixel));
        if (d < bestDistance) {
            bestDistance = d;
            best = card;
        }
    }
    return best;
}

inline bool NearColour(QRgb pixel, const QColor& colour, int tolerance = 10)
{
    return std::abs(colour.red() - qRed(pixel)) <= tolerance &&
           std::abs(colour.green() - qGreen(pixel)) <= tolerance &&
           std::abs(colour.blue() - qBlue(pixel)) <= tolerance;
}

}  // namespace testing
