#include "windows/look/WindowLook.h"

#include "windows/platformglue/QtFonts.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace windows {

namespace {

// Wine's MS Sans Serif holds one bitmap only, 13 pixels high, which it
// draws for every size asked for: on a screen scaled 1.5 or 2 times its
// letters stay that small while the gaps between them scale. Liberation
// Sans, Arial's metric twin, at the bitmap's em of 11 pixels draws the same
// advance widths within about 5%, so a window looks on every screen as it
// does at scale 1, only sharper.
struct OutlineTwin {
    const char* bitmapFamily;
    const char* (*outlineFamily)();
    int outlineEmPixels;
};
const OutlineTwin OutlineTwins[] = {
    {"MS Sans Serif", OutlineTwinOfMsSansSerif, 11},
};

}  // namespace

QFont PixelFont(const char* family, int pixels, bool bold)
{
    QString name = QString::fromLatin1(family);
    // The bitmap where it is drawn one to one, as the windows were
    // designed; the outline on a scaled screen.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    for (const OutlineTwin& twin : OutlineTwins) {
        if (ratio != 1.0 && qstrcmp(family, twin.bitmapFamily) == 0) {
            name = QString::fromLatin1(twin.outlineFamily());
            pixels = twin.outlineEmPixels;
        }
    }
    QFont font(name);
    font.setPixelSize(pixels);
    font.setBold(bold);
    if (DesignFontHinting() != QFont::PreferDefaultHinting)
        font.setHintingPreference(DesignFontHinting());
    return font;
}

QFont MainWindowFont(bool bold)
{
    return PixelFont("Tahoma", 13, bold);
}

QFont SideWindowFont(bool bold)
{
    return PixelFont("Tahoma", 11, bold);
}

QFont CardTextFont(bool bold)
{
    return PixelFont("Arial", 12, bold);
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
