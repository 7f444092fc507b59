/*
 * Lays labelled pictures out row by row on a light grey sheet. The cells are equal, each as large
 * as the largest enlarged picture, with a label strip underneath.
 */
#include "ContactSheet.h"

#include "DrawKit.h"

#include <QPainter>

namespace painter {

QImage MakeContactSheet(const std::vector<SheetItem>& items, int columns, int scale)
{
    // An empty list would leave nothing to measure, and zero columns would divide by zero below,
    // so such calls get a null image.
    if (items.empty() || columns < 1 || scale < 1)
        return {};
    int cellWidth = 0, cellHeight = 0;
    for (const SheetItem& item : items) {
        cellWidth = qMax(cellWidth, item.image.width() * scale);
        cellHeight = qMax(cellHeight, item.image.height() * scale);
    }
    const int gap = 6, labelHeight = 14;
    // Rounds up, so a partly filled last row still counts: 10 items in 4 columns give (10 + 3) / 4
    // = 3 rows.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    // There is one gap more than there are columns or rows, which leaves a margin on all four
    // sides.
    QImage sheet(gap + columns * (cellWidth + gap), gap + rows * (cellHeight + labelHeight + gap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter p(&sheet);
    QFont font(QString::fromLatin1(SansFamily));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    for (size_t i = 0; i < items.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const QRect cell(gap + col * (cellWidth + gap),
                         gap + row * (cellHeight + labelHeight + gap), cellWidth, cellHeight);
        const QImage& image = items[i].image;
        // Nearest-neighbour enlargement shows the pixels as they are.
        const QImage shown = scale == 1 ? image
                                        : image.scaled(image.size() * scale, Qt::IgnoreAspectRatio,
                                                       Qt::FastTransformation);
        p.drawImage(cell.left() + (cellWidth - shown.width()) / 2, cell.top(), shown);
        // QRect::bottom() is the last row inside the cell, so the label strip starts one pixel
        // further down.
        p.drawText(QRect(cell.left(), cell.bottom() + 1, cellWidth, labelHeight), Qt::AlignCenter,
                   items[i].label);
    }
    return sheet;
}

}  // namespace painter
