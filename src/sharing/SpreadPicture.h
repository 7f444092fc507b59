#pragma once
// A picture of the spread to share or keep: the cards of the view laid out
// as on the main window, each with its name and keyword under it, and a
// heading with the date and the deck. Painted from the card pictures (the
// double-size copies where they exist), never grabbed from the screen, so
// it looks the same whatever lies over the window and whatever the scale.

#include "spread/SpreadState.h"

#include <QDate>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace sharing {

// Entry of the Magic Card in SpreadPictureContent::cards.
constexpr int MagicCardEntry = spread::MagicSlot;

struct CardFace {
    int pictureNumber = 0;  // 0: no picture (an empty box)
    QString name;
    QString keyword;
};

struct SpreadPictureContent {
    bool tenCards = true;
    int deck = 0;
    QDate date;
    std::array<CardFace, spread::MagicSlot + 1> cards;  // 1..10, 11 = Magic Card
};

// What the picture shows of the spread in this state: the view, the deck,
// and for every position its picture, name and basic keyword.
SpreadPictureContent ContentOf(const spread::SpreadState& state, const QDate& date);

// "Legging van 15-12-2026 — Speelkaarten".
QString HeadingText(int deck, const QDate& date);

// Where everything goes, in logical pixels of a picture as wide as the
// main window.
struct PlacedCard {
    int entry = 0;  // 1..10, or MagicCardEntry
    QRectF box;     // the picture box; the picture is centred in it
    QRectF nameRect;
    QRectF keywordRect;
};
struct SpreadPictureLayout {
    QSize size;
    QRectF heading;
    std::vector<PlacedCard> cards;
};
SpreadPictureLayout LayoutSpreadPicture(bool tenCards);

// Where a picture of this logical size shows in its box: centred, scaled
// down in proportion only when larger than the box, like on screen.
QRectF PictureRectIn(const QRectF& box, const QSizeF& pictureSize);

// The text in the name line of an entry: the Magic Card's starts "MC: ".
QString NameLineOf(const SpreadPictureContent& content, int entry);

// Paints the picture in logical pixels from (0, 0), LayoutSpreadPicture's
// size, on any painter (an image, a printed page).
void PaintSpreadPicture(QPainter& painter, const SpreadPictureContent& content);

// Where a painter takes the card pictures from, by picture number. A
// booklet of many readings hands out the same image for the same card, so
// that a PDF holds each picture once.
using CardPictures = std::function<QImage(int pictureNumber)>;
void PaintSpreadPicture(QPainter& painter, const SpreadPictureContent& content,
                        const CardPictures& pictures);

// The picture as an image with `scale` device pixels to a logical pixel.
constexpr qreal SharedPictureScale = 2.0;
QImage RenderSpreadPicture(const SpreadPictureContent& content, qreal scale = SharedPictureScale);

// The card picture painted for a picture number (null when it is missing).
QImage CardPictureFor(int pictureNumber);

}  // namespace sharing
