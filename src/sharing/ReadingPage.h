#pragma once
// The printed page of a reading: the picture of the spread at the top, then
// the reading text of the view (the one the clipboard buttons copy), on one
// page. Long texts (the GrandLenormand card texts) go into two columns and
// a smaller type, and the picture gives up room, until all of it fits.

#include "sharing/SpreadPicture.h"
#include "texts/ReadingTexts.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace sharing {

// The reading text of the view: the four-card or the ten-card text of the
// deck, as "TxT" and "10x > Klembord" copy it.
QString ReadingTextOfView(const texts::ReadingTexts& texts, int deck, bool tenCards);

// A4 upright with margins of 15 mm: the page every reading is printed on.
void SetUpReadingPage(QPagedPaintDevice& device);

struct ReadingPageLayout {
    QRectF picture;                        // where the spread picture goes
    qreal textPoints = 0;                  // size of the reading text's type
    std::vector<QRectF> columns;           // one or two
    std::vector<QStringList> columnLines;  // the text's lines in each column
    // For each of those lines: a further line of a card's entry, indented.
    std::vector<QList<bool>> columnFurtherLines;
    bool fits = false;  // false: even the smallest setting overflows
};

// Lays out a page of `device`'s paintable size (its device pixels) for a
// picture of that logical size and the reading text (lines end in CR).
ReadingPageLayout LayoutReadingPage(QPaintDevice& device, const QSizeF& pictureSize,
                                    const QString& readingText);

// Paints the one page on the device (a printer, a PDF writer). False when
// painting on it cannot begin, for instance an output file that cannot be
// written.
bool PrintReadingPage(QPaintDevice& device, const SpreadPictureContent& content,
                      const QString& readingText);

// The same page on a painter already begun on `device`, one page of many;
// without content only the text.
void PaintReadingPage(QPainter& painter, QPaintDevice& device, const SpreadPictureContent* content,
                      const QString& readingText, const CardPictures& pictures);

}  // namespace sharing
