#include "windows/startup/FirstFrame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace windows {
namespace {

// Watches the native window for its first expose. Qt paints and flushes the
// widgets while it handles that event, so work queued from there runs after
// the frame is on the screen.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWindow* window, std::function<void()> work)
        : QObject(window), work_(std::move(work))
    {
        window->installEventFilter(this);
        QTimer::singleShot(FirstFrameTimeoutMs, this, [this] { Fire(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QTimer::singleShot(0, this, [this] { Fire(); });
        return false;
    }

private:
    void Fire()
    {
        if (fired_)
            return;
        fired_ = true;
        work_();
        deleteLater();
    }

    std::function<void()> work_;
    bool fired_ = false;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> work)
{
    QWindow* native = window.windowHandle();
    if (!native || native->isExposed()) {
        // Not shown yet, or the frame is already there: nothing to wait for.
        QTimer::singleShot(0, &window, std::move(work));
        return;
    }
    new FirstFrameWatch(native, std::move(work));
}

}  // namespace windows
