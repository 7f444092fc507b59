#include "windows/platformglue/QtScreen.h"

#include "platform/Platform.h"

#include <QGuiApplication>
#include <QScreen>

namespace windows {
namespace {

QRect RealAvailableArea(const QPoint& near)
{
    const QScreen* screen = QGuiApplication::screenAt(near);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

QSize RealScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1920, 1080);
}

}  // namespace

void InstallQtScreen()
{
    platform::SetScreenSizeProvider(&RealScreenSize);
    platform::SetAvailableAreaProvider(&RealAvailableArea);
}

}  // namespace windows
