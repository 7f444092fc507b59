// The program's own start-up, as main() does it, ending as soon as the first
// spread has been counted and shown (the main window's show event draws it).

#include "windows/ProgramWindows.h"
#include "windows/QtDutchTexts.h"
#include "windows/QtPlatform.h"
#include "windows/TForm1.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("MorvelinLumivarken"));
    QApplication::setQuitOnLastWindowClosed(false);
    windows::LoadQtDutchTexts();
    windows::InstallQtPlatform();
    windows::RegisterDesignFonts();
    windows::ProgramWindows windows;
    windows::TForm1* main = &windows.mainWindow();
    main->show();
    QTimer::singleShot(0, main, [main] { main->close(); });
    return app.exec();
}
