#pragma once
// The card book's grid shows the first deck's 52 small pictures when it is
// first opened. Decoded then, they would keep that first frame waiting;
// decoded ahead, on a thread of their own once the main window is on the
// screen, the grid only takes them. About 1 MB at a device pixel ratio of
// 1, 4.4 MB at 2, held until the grid takes them.

#include <QImage>

namespace windows {

// Starts decoding the small pictures of the first deck for a screen of
// device pixel ratio `ratio`, once per run; later calls do nothing.
void DecodeCardGridPicturesAhead(qreal ratio);

// The small picture `number` decoded ahead for `ratio`, handed over once
// (waiting for the decoding if it is still going on); a null image when it
// was not decoded ahead for that ratio, or was taken already.
QImage TakeCardGridPictureAhead(int number, qreal ratio);

}  // namespace windows
