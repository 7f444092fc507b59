#pragma once
// Small pieces every window of the program uses: fonts by pixel size (the
// windows are designed in pixels, not points), the fixed side-window frame,
// showing a picture centred in its box, and reading a PNG.

#include <QFont>
#include <QImage>
#include <QString>

class QLabel;
class QWidget;

namespace windows {

// A bitmap-only family is replaced by an outline face of the same widths
// wherever its bitmaps do not exist at the screen's pixel size.
QFont PixelFont(const char* family, int pixels, bool bold = false);

// The fonts the windows share, each by what it is for. Tahoma of 13 pixels:
// the main window's client area, which its controls inherit, and the texts
// read in the side windows (help, the list of saved spreads); bold for the
// main window's marked buttons.
QFont MainWindowFont(bool bold = false);
// Tahoma of 11 pixels: the base of the Orakel 1915, help and card book
// windows; bold for the Orakel 1915 window's buttons.
QFont SideWindowFont(bool bold = false);
// Arial of 12 pixels: the texts of a card, under it in the spread, on the
// Magic Card and in the card book.
QFont CardTextFont(bool bold = false);

// A side window: a fixed client size, a title and only the close box.
void SetUpSideWindow(QWidget& window, const char* objectName, const QString& title, int clientWidth,
                     int clientHeight, const QFont& baseFont);

// Shows the image centred in the box, scaled down in proportion only when
// it is larger than the box; a null image empties the box. The image's
// device pixel ratio is kept: a double-size picture with a ratio of 2 takes
// the place of the single one, drawn with all of its pixels.
void ShowPictureInBox(QLabel& box, const QImage& image);

// Reads a PNG file or resource with Qt's own PNG reader; a null image when it
// does not read. Without the format named, QImageReader first asks every
// image plugin (loading each, with its libraries) whether it reads the file.
QImage ReadPng(const QString& path);

}  // namespace windows
