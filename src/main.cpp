#include "windows/BackgroundFontStart.h"
#include "windows/BuildInMainFont.h"
#include "windows/GroupBoxFrameStyle.h"
#include "windows/ProgramWindows.h"
#include "windows/QtDutchTexts.h"
#include "windows/QtPlatform.h"
#include "windows/TForm1.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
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
    // The whole program speaks Dutch, whatever the system's language; without
    // Qt's translation it starts all the same, with Qt's texts in English.
    windows::LoadQtDutchTexts();
    windows::InstallQtPlatform();
    windows::InstallGroupBoxFrameStyle();
    fonts.RegisterDesignFonts();

    std::unique_ptr<windows::ProgramWindows> program;
    windows::BuildInFont(windows::MainWindowFont(), [&program, &fonts] {
        program = windows::ProgramWindows::StartShown([&fonts] { fonts.Wait(); });
    });
    windows::SetProgramIconAfterFirstFrame(program->mainWindow());
    return app.exec();
}
