#include "windows/QtPlatform.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("MorvelinLumivarken"));
    windows::InstallQtPlatform();
    QLabel window(QStringLiteral("Quendrik vs 8.5"));
    window.show();
    return app.exec();
}
