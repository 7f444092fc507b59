#include "windows/startup/BackgroundFontStart.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"
#include "windows/startup/SideWindowsAhead.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Fontconfig starts on the font thread while QApplication connects to
    // the window system.
    windows::BackgroundFontStart fonts;
    QApplication app(argc, argv);
    // The task bar knows the program as "MorvelinLumivarken" by its window
    // class (the application name) and its menu entry (the desktop file).
    // No display name: Qt would append it to every window's own caption.
    QApplication::setApplicationName(QStringLiteral("MorvelinLumivarken"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.morvelin.Quendrik"));
    // The main window ends the program itself when it closes, also while a
    // side window is still open.
    QApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<windows::ProgramWindows> program = windows::StartProgram(&fonts);
    windows::BuildSideWindowsAhead(*program);
    return app.exec();
}
