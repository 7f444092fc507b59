// The program's own start-up, as main() does it, ending as soon as the first
// spread has been counted and shown (the start draws it before it returns).

#include "windows/mainwindow/MainWindow.h"
#include "windows/startup/BackgroundFontStart.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    windows::BackgroundFontStart fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MorvelinLumivarken"));
    QApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<windows::ProgramWindows> program = windows::StartProgram(&fonts);
    windows::MainWindow* main = &program->mainWindow();
    QTimer::singleShot(0, main, [main] { main->close(); });
    return app.exec();
}
