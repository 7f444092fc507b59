#include "Decks.h"
namespace painter {
QImage PaintLenormandCard(int) { QImage i(96, 147, QImage::Format_RGB32); i.fill(Qt::gray); return i; }
}
