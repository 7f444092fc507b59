#include "windows/WindowLook.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace windows {

QFont PixelFont(const char* family, int pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void SetUpSideWindow(QWidget& window, const char* objectName, const QString& title, int clientWidth,
                     int clientHeight, const QFont& baseFont)
{
    window.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setObjectName(QString::fromLatin1(objectName));
    window.setWindowTitle(title);
    window.setFixedSize(clientWidth, clientHeight);
    window.setFont(baseFont);
}

void ShowPictureInBox(QLabel& box, const QImage& image)
{
    if (image.isNull()) {
        box.clear();
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    const QSizeF shown = pixmap.deviceIndependentSize();
    if (shown.width() > box.width() || shown.height() > box.height()) {
        const qreal ratio = pixmap.devicePixelRatio();
        pixmap = pixmap.scaled(box.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
    }
    box.setPixmap(pixmap);
}

QImage ReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace windows
