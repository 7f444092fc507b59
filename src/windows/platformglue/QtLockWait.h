#pragma once
// The wait for another copy's lock, shown: while a change of the list or of
// a note waits, the windows go on drawing and a small window says so, with
// a button to stop waiting (the change is then not made). Everything else
// holds still meanwhile: the other windows take no input, and timers wait
// for the end, so that nothing starts another change or alters what the
// waiting change was asked for.

#include "platform/LockWait.h"

#include <QPointer>

#include <memory>

class QDialog;
class QWidget;

namespace windows {

class LockWaitDialog;

class QtLockWait : public platform::LockWait {
public:
    QtLockWait();
    ~QtLockWait() override;
    QtLockWait(const QtLockWait&) = delete;
    QtLockWait& operator=(const QtLockWait&) = delete;

    bool KeepWaiting(const QString& path, int waitedMs) override;
    void WaitEnded() override;

    // The window shown while a wait goes on, else nullptr.
    QDialog* dialog() const;

private:
    class TimersHeld;
    std::unique_ptr<LockWaitDialog> dialog_;
    std::unique_ptr<TimersHeld> timersHeld_;
    QPointer<QWidget> windowBefore_;
    QPointer<QWidget> focusBefore_;
    bool stopped_ = false;
    bool inside_ = false;
};

void InstallQtLockWait();

}  // namespace windows
