// The program's own start-up, as main() does it, ending as soon as the first
// spread has been counted and shown (the start draws it before it returns).

#include "windows/BackgroundFontStart.h"
#include "windows/ProgramStart.h"
#include "windows/ProgramWindows.h"
#include "windows/TForm1.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    windows::BackgroundFontStart fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MorvelinLumivarken"));
    QApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<windows::ProgramWindows> program = windows::StartProgram(&fonts);
    windows::TForm1* main = &program->mainWindow();
    QTimer::singleShot(0, main, [main] { main->close(); });
    return app.exec();
}
