#include "windows/sidewindows/SideWindowExit.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace windows {

namespace {

// Whether the program had the keyboard in this window as it went: in no
// other window of the program, and not in another program.
bool HadTheKeyboard(const QWidget& window)
{
    const QWidget* active = QApplication::activeWindow();
    return (active == &window || !active) &&
           QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// Watches the side window going: closed, or hidden without a close. A
// window closed from elsewhere (the Orakel window at a new card choice)
// while another had the keyboard leaves the activation alone.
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
        // At the hiding, after a close has been let through: a window that
        // refuses to close (a note it cannot save) keeps the keyboard. Qt
        // has already taken the activation from the hidden window then; the
        // program having the keyboard still says that it had it.
        if (event->type() == QEvent::Hide && mainWindow_ && mainWindow_->isVisible() &&
            HadTheKeyboard(*static_cast<QWidget*>(watched))) {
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
