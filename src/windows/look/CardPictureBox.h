#pragma once
// A picture box for one card: shows its picture centred (scaled down in
// proportion only when larger than the box) and carries the card's hint.
// The hint keeps its single carriage returns (the reading texts are built
// from it); the tool tip and the screen-reader description show it as lines.

#include "catalogue/CardNumber.h"

#include <QImage>
#include <QLabel>

namespace windows {

class CardPictureBox : public QLabel {
    Q_OBJECT
public:
    explicit CardPictureBox(QWidget* parent = nullptr);

    // Every card's box is as large as the widest picture.
    static constexpr int CardWidth = 96;
    static constexpr int CardHeight = catalogue::PictureHeight;

    void setPicture(const QImage& image);
    const QImage& picture() const { return picture_; }

    // Shows the picture of a card in the deck with this picture offset, the
    // double-size copy when the box is on a screen with a device pixel ratio
    // above 1 (same logical size and place). A picture already on show is
    // not decoded again (unless a deck changed its source since, to or from
    // the user's own pictures): a deck switch or a reopened spread re-shows
    // mostly the same pictures. A picture that cannot be loaded leaves the box
    // empty, and the user is told "Deze Kaart Bestaat Niet!", once for each try.
    void showCard(int card, int pictureOffset);
    // The picture number on show; 0 when empty or set from an image.
    int pictureNumber() const { return pictureNumber_; }

    void setHint(const QString& hint);
    const QString& hint() const { return hint_; }

    // What a screen reader announces: the text under the card.
    void setCaption(const QString& caption);

private:
    QImage picture_;
    int pictureNumber_ = 0;
    qreal pictureRatio_ = 1.0;  // the device pixel ratio it was loaded for
    int pictureSource_ = 0;     // and the decks' picture sources then
    QString hint_;
};

// Hint durations are per widget in Qt; every hint of the program stays up
// for 20 seconds, long enough to read a five-line card text.
constexpr int HintDurationMs = 20000;

}  // namespace windows
