#include "windows/sidewindows/SideWindowExit.h"

#include <QEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace windows {

namespace {

// Watches the side window's closing. A window closed from elsewhere (the
// Orakel window at a new card choice) was not the active one and leaves
// the activation alone.
class FocusBackOnClose : public QObject {
public:
    FocusBackOnClose(QWidget& sideWindow, QWidget& mainWindow)
        : QObject(&sideWindow), mainWindow_(&mainWindow)
    {
        sideWindow.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && mainWindow_ &&
            static_cast<QWidget*>(watched)->isActiveWindow()) {
            mainWindow_->raise();
            mainWindow_->activateWindow();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> mainWindow_;
};

}  // namespace

void LeaveWithEscape(QWidget& sideWindow, QWidget& mainWindow)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &sideWindow);
    QObject::connect(escape, &QShortcut::activated, &sideWindow, &QWidget::close);
    ReturnKeyboardOnClose(sideWindow, mainWindow);
}

void ReturnKeyboardOnClose(QWidget& sideWindow, QWidget& mainWindow)
{
    new FocusBackOnClose(sideWindow, mainWindow);
}

}  // namespace windows
