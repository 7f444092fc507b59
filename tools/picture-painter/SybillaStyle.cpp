#include "Decks.h"
#include "catalogue/CardNumber.h"
namespace painter {
QImage PaintSybillaCard(int) { QImage i(89, 147, QImage::Format_RGB32); i.fill(Qt::gray); return i; }
}
