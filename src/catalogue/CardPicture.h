#pragma once
// The numbered pictures that travel inside the program: 1..208 the card
// pictures of the four decks (card number + the deck's picture offset),
// 209..416 the entries of the Orakel 1915 tables.

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace catalogue {

constexpr int FirstOraclePicture = 209;
constexpr int LastPicture = 416;

// Decodes JPEG bytes with TurboJPEG; a null image when they do not decode.
QImage DecodeJpeg(QByteArrayView jpeg);
// The same at eighths/8 of the size (1..8), scaled by the decoder itself,
// which is cheaper than decoding whole and scaling afterwards.
QImage DecodeJpegScaled(QByteArrayView jpeg, int eighths);

// The resource path of picture number n (":/pictures/deck1/n.jpg" for the
// first deck's cards, ".../deck2/..." up to deck4, ".../orakel/..." for the
// Orakel 1915 entries).
QString PicturePath(int number);

// The raw JPEG bytes of picture number n, without a copy; empty when absent.
QByteArrayView PictureBytes(int number);

// Picture n decoded; a null image when it is absent or does not decode.
QImage LoadPicture(int number);

// Every picture is also painted at twice the size (":/pictures-2x/...") for
// screens with a device pixel ratio above 1. The resource path of that copy.
QString DoubleSizePicturePath(int number);

// Picture n for a window whose device pixel ratio is `ratio`: above 1 the
// double-size copy with a device pixel ratio of 2, so that it takes the same
// logical size as the single one; the single-size picture otherwise, or when
// no double-size copy exists.
QImage LoadPictureForRatio(int number, qreal ratio);

// Picture n at eighths/8 of its size for a window whose device pixel ratio
// is `ratio`: above 1 made from the double-size copy, with `ratio` as its
// device pixel ratio and exactly the screen's pixels for the single-size
// result's size; a null image when absent or damaged, without a message.
// Safe to call from any thread.
QImage LoadSmallPicture(int number, qreal ratio, int eighths);

// How many double-size copies LoadPictureForRatio has decoded in this run.
// On a screen with a ratio of 1 it stays 0: the start-up decodes only what
// it shows.
int DoubleSizeDecodeCount();

// Picture n of a painted deck comes from the deck's own pictures instead
// where it has them (DeckPictures.h), in LoadPictureForRatio and
// LoadSmallPicture alike: a card shows the same picture everywhere.

// The decoding of those two for a picture's single- and double-size bytes,
// wherever they lie.
QImage PictureForRatio(QByteArrayView single, QByteArrayView doubleSize, qreal ratio);
QImage SmallPictureForRatio(QByteArrayView single, QByteArrayView doubleSize, qreal ratio,
                            int eighths);

// The picture of card `card` in the deck whose offset is `pictureOffset`,
// for a window whose device pixel ratio is `ratio` (see LoadPictureForRatio);
// a null image when it is missing or damaged. The window that wanted to show
// it tells the user.
QImage LoadCardPicture(int card, int pictureOffset, qreal ratio = 1.0);

}  // namespace catalogue
