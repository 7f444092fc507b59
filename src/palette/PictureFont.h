#pragma once
// The Arial of what is painted without a window (a spread's picture, the
// statistics chart): sized in pixels of the picture, whatever the screen.

#include <QFont>

namespace palette {

inline QFont PictureFont(qreal pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qRound(pixels));
    font.setBold(bold);
    return font;
}

}  // namespace palette
