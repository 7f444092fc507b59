#pragma once
// Where a deck's card pictures come from: the painted ones that travel
// inside the program, or the user's own, stored in the data folder
// (owncards/OwnDeckStore.h). The choice is made here, once per deck, for
// every place that shows a card: the windows, the shared pictures, print
// and PDF and the statistics all load through CardPicture.h, which asks
// this. The deck number of a saved spread stays what it was.

#include <QImage>
#include <QObject>
#include <QString>

namespace catalogue {

enum class PictureSource { Painted, Own };

PictureSource PictureSourceOf(int deck);
// The folder holding the deck's own pictures; empty while it shows the
// painted ones.
QString OwnPicturesFolder(int deck);
// From now on the deck shows the pictures in folder (an empty folder: the
// painted ones again). Tells PictureSources() when it changes anything.
void SetOwnPicturesFolder(int deck, const QString& folder);
// Where a deck's set lies now, asked when a file of the set this run knows
// has gone: another running copy stored a newer set, or went back to the
// painted cards, and removed it. Empty: the painted ones.
using OwnFolderFinder = QString (*)(int deck);
void SetOwnFolderFinder(OwnFolderFinder finder);

// Goes up at every change of any deck's source, so that a window keeping
// a decoded picture knows it must load it again.
int PictureSourceGeneration();

// The name of the own picture of card 1..52 in its folder: "07.jpg", and
// "07@2x.jpg" for the double-size one.
QString OwnPictureFileName(int card, bool doubleSize);

// The deck and card of a painted picture number 1..208; false for an
// Orakel 1915 entry or a number that is no picture.
bool CardOfPictureNumber(int number, int& deck, int& card);

// The deck's own picture of card for a device pixel ratio (above 1 the
// double-size one, with a ratio of 2); a null image when the deck has none
// or the file is missing or damaged. Safe on any thread.
QImage LoadOwnPicture(int deck, int card, qreal ratio);
// The same at eighths/8 of its size, as LoadSmallPicture (CardPicture.h).
QImage LoadSmallOwnPicture(int deck, int card, qreal ratio, int eighths);

// The one picture of card 1..52 of a deck: its own where the deck has
// them, the painted one otherwise (and when an own file went missing).
QImage CardPicture(int deck, int card, qreal ratio);

// Tells the windows that a deck now shows other pictures.
class PictureSourceNotifier : public QObject {
    Q_OBJECT
signals:
    void changed(int deck);
};
PictureSourceNotifier& PictureSources();

}  // namespace catalogue
