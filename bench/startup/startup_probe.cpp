// The program's own start-up, as main() does it, ending as soon as the first
// spread has been counted and shown (the main window's show event draws it).

#include "windows/QtDutchTexts.h"
#include "windows/QtPlatform.h"
#include "windows/TForm1.h"
#include "windows/Windows.h"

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
    windows::CreateWindows();
    windows::Form1->show();
    QTimer::singleShot(0, windows::Form1, [] { windows::Form1->close(); });
    const int status = app.exec();
    windows::DestroyWindows();
    return status;
}
