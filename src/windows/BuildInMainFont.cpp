/*
 * Names the main window's font and swaps a given font in as the application's while one
 * synchronous callback runs.
 */
#include "windows/BuildInMainFont.h"

#include "windows/WindowLook.h"

#include <QApplication>

namespace windows {

QFont MainWindowFont()
{
    return PixelFont("Tahoma", 13);
}

void BuildInFont(const QFont& font, const std::function<void()>& build)
{
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(font);
    build();
    QApplication::setFont(applicationFont);
}

}  // namespace windows
