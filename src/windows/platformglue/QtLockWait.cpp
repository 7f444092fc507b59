#include "windows/platformglue/QtLockWait.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace windows {

class LockWaitDialog : public QDialog {
public:
    LockWaitDialog()
    {
        setObjectName(QStringLiteral("LockWaitDialog"));
        setWindowTitle(QStringLiteral("Lijst"));
        setWindowModality(Qt::ApplicationModal);
        auto* layout = new QVBoxLayout(this);
        auto* busy = new QLabel(QStringLiteral("De lijst is bezet, even geduld\u2026"), this);
        busy->setObjectName(QStringLiteral("lbBezet"));
        layout->addWidget(busy);
        detail_ = new QLabel(this);
        detail_->setObjectName(QStringLiteral("lbWacht"));
        layout->addWidget(detail_);
        stop_ = new QPushButton(QStringLiteral("&Niet langer wachten"), this);
        stop_->setObjectName(QStringLiteral("btStopWachten"));
        layout->addWidget(stop_, 0, Qt::AlignHCenter);
        connect(stop_, &QPushButton::clicked, this, &QDialog::reject);
        stop_->setFocus();
    }

    void ShowWaited(const QString& path, int waitedMs)
    {
        // Whole seconds: the line changes once a second, so that a person
        // sees the program is alive.
        detail_->setText(
            QStringLiteral("%1 wordt gebruikt door een ander programma (%2 s gewacht).")
                .arg(QFileInfo(path).fileName())
                .arg(waitedMs / 1000));
    }

private:
    QLabel* detail_;
    QPushButton* stop_;
};

// Timer events wait while the wait is shown, except the wait window's own:
// a timer would run code of the windows (the list window's reading of the
// file, for one) in the middle of a change. A timer whose event is held
// keeps running and fires again after the wait; posted events and paints
// go through.
class QtLockWait::TimersHeld : public QObject {
public:
    explicit TimersHeld(QObject* shown) : shown_(shown) { qApp->installEventFilter(this); }
    ~TimersHeld() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Timer)
            return false;
        for (QObject* o = object; o; o = o->parent())
            if (o == shown_)
                return false;
        return true;
    }

private:
    QObject* shown_;
};

QtLockWait::QtLockWait() = default;
QtLockWait::~QtLockWait() = default;

bool QtLockWait::KeepWaiting(const QString& path, int waitedMs)
{
    // A wait off the window thread, or one that a waiting change started
    // (the outer wait shows it already), waits in silence.
    if (inside_ || !qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        QThread::currentThread() != qApp->thread())
        return true;
    inside_ = true;
    if (!dialog_) {
        stopped_ = false;
        windowBefore_ = QApplication::activeWindow();
        focusBefore_ = QApplication::focusWidget();
        dialog_ = std::make_unique<LockWaitDialog>();
        QObject::connect(dialog_.get(), &QDialog::rejected, dialog_.get(),
                         [this] { stopped_ = true; });
        timersHeld_ = std::make_unique<TimersHeld>(dialog_.get());
        dialog_->ShowWaited(path, waitedMs);
        dialog_->show();
        dialog_->raise();
        dialog_->activateWindow();
    } else {
        dialog_->ShowWaited(path, waitedMs);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    inside_ = false;
    return !stopped_;
}

void QtLockWait::WaitEnded()
{
    if (inside_ || !dialog_)
        return;
    timersHeld_.reset();
    dialog_->hide();
    dialog_.reset();
    // The keyboard goes back where it was before the wait.
    if (windowBefore_)
        windowBefore_->activateWindow();
    if (focusBefore_)
        focusBefore_->setFocus();
    windowBefore_ = nullptr;
    focusBefore_ = nullptr;
}

QDialog* QtLockWait::dialog() const
{
    return dialog_.get();
}

void InstallQtLockWait()
{
    static QtLockWait wait;
    platform::SetDefaultLockWait(&wait);
}

}  // namespace windows
