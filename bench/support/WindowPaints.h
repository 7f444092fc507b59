#pragma once
// How long a window takes to appear: from a press until the event loop came
// back from the window's last paint, the drawing counted as finished once
// no paint followed for a while. And the idle moment a person leaves before
// pressing.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QWidget>

#include <cstring>
#include <functional>

namespace bench {

// Records the paints of one window. An application-wide filter, because on
// the first press the window does not exist yet; any widget of the window
// counts (a window covered by an opaque panel is never painted itself).
class PaintWatch : public QObject {
public:
    // The window is the top-level widget of class className (as its meta
    // object names it, "windows::OracleWindow").
    explicit PaintWatch(const char* className, int settleMs = 60)
        : className_(className), settleMs_(settleMs)
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(object)->window();
            if (std::strcmp(window->metaObject()->className(), className_) == 0) {
                painted_ = true;
                window_ = window;
            }
        }
        return false;
    }

    // Calls press and returns the nanoseconds until the window's last paint.
    qint64 PressAndWait(const std::function<void()>& press)
    {
        painted_ = false;
        QElapsedTimer clock;
        clock.start();
        press();
        qint64 lastPaint = -1;
        QElapsedTimer settle;
        settle.start();
        while (lastPaint < 0 || settle.elapsed() < settleMs_) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (painted_) {
                lastPaint = clock.nsecsElapsed();
                painted_ = false;
                settle.restart();
            }
            if (lastPaint < 0 && clock.elapsed() > 5000)
                qFatal("%s was never painted", className_);
        }
        return lastPaint;
    }

    // The window last painted.
    QWidget* window() const { return window_; }

private:
    const char* className_;
    int settleMs_;
    bool painted_ = false;
    QWidget* window_ = nullptr;
};

// Lets the program be idle for a moment, as it is before a person presses.
inline void IdleFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

}  // namespace bench
