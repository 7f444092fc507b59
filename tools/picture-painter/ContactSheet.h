#pragma once
// A sheet of pictures side by side, each with its number under it, to look
// at a whole deck at once.

#include <QImage>
#include <QString>
#include <vector>

namespace painter {

struct SheetItem {
    QString label;
    QImage image;
};

QImage MakeContactSheet(const std::vector<SheetItem>& items, int columns, int scale);

}  // namespace painter
