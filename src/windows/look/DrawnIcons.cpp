#include "windows/look/DrawnIcons.h"

#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <functional>

namespace windows {

namespace {

// The icon's size in the controls (the styles' small icon).
constexpr int Side = 16;

// One picture drawn in a 16 by 16 grid, at one and two device pixels per
// unit: sharp at scale 1 and 2, and scaled down from the larger between.
QIcon DrawnIcon(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    for (int ratio : {1, 2}) {
        QPixmap pixmap(Side * ratio, Side * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QIcon ClearTextIcon()
{
    static const QIcon icon = DrawnIcon([](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x8a, 0x8a, 0x8a));
        painter.drawEllipse(QRectF(2, 2, 12, 12));
        painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    });
    return icon;
}

QIcon ListTextIcon()
{
    static const QIcon icon = DrawnIcon([](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        for (int row = 0; row < 4; ++row) {
            const qreal y = 2.5 + row * 3.25;
            painter.setBrush(QColor(0x2a, 0x5d, 0xa8));
            painter.drawRect(QRectF(1.5, y, 2.5, 2.5));
            painter.setBrush(QColor(0x40, 0x40, 0x40));
            painter.drawRect(QRectF(5.5, y + 0.5, row % 2 ? 7.5 : 9, 1.5));
        }
    });
    return icon;
}

void AddClearButton(QLineEdit& field)
{
    QAction* clear = field.addAction(ClearTextIcon(), QLineEdit::TrailingPosition);
    clear->setObjectName(QStringLiteral("ClearTextAction"));
    clear->setToolTip(QStringLiteral("Wissen"));
    clear->setVisible(false);
    QObject::connect(clear, &QAction::triggered, &field, &QLineEdit::clear);
    QObject::connect(&field, &QLineEdit::textChanged, clear,
                     [clear](const QString& text) { clear->setVisible(!text.isEmpty()); });
}

}  // namespace windows
