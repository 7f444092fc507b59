// The yardstick for start-up: a bare Qt window of the main window's size that
// shows itself and quits, or with --stay keeps running until it is ended.
// Its background is the grey that the X start-up benchmark looks for.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(113, 113, 113));
    window.setPalette(palette);
    window.resize(468, 687);
    window.show();
    if (!QCoreApplication::arguments().contains(QStringLiteral("--stay")))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
