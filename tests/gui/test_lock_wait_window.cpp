// "Bewaren" while a copy on another computer holds the list's lock (a lock
// file naming another host, fresh, so never stale): the program keeps
// drawing and shows the wait, takes a key within a tick or two, stops
// waiting on request with nothing written, and saves once when the lock
// goes away meanwhile. The real wait window, with a script run at each
// tick of the wait (a tick is 50 ms of waiting).

#include "SavedSpreadsFixture.h"
#include "platform/LockWait.h"
#include "saved/FileLock.h"
#include "windows/platformglue/QtLockWait.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace testing;

namespace {

const QStringList OldLines = {QStringLiteral("01.jan.24 (Oud) [0] 38 20 01")};
const QString Comment = QStringLiteral("Komt de nieuwe baan er?");

bool LockOfAnotherComputer()
{
    return WriteBytes(saved::FileLock::LockPathFor(ListFile),
                      "4242\nMorvelinLumivark\nde-andere-computer\n");
}

// Counts the paints of one window's widgets.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCount() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == window_)
            ++paints;
        return false;
    }
    int paints = 0;

private:
    QWidget* window_;
};

// The program's own wait window, with a script at each tick before the
// window's turn, and what was seen when the wait ended.
class ScriptedWait : public windows::QtLockWait {
public:
    std::function<void(int tick)> atTick = [](int) {};
    std::function<void()> atEnd = [] {};
    int ticks = 0;

    bool KeepWaiting(const QString& path, int waitedMs) override
    {
        atTick(++ticks);
        return QtLockWait::KeepWaiting(path, waitedMs);
    }
    void WaitEnded() override
    {
        atEnd();
        QtLockWait::WaitEnded();
    }
};

class WaitInstalled {
public:
    explicit WaitInstalled(platform::LockWait* wait) { platform::SetLockWait(wait); }
    ~WaitInstalled() { platform::SetLockWait(nullptr); }
};

void PostKey(QWidget* to, int key)
{
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

void PressBewaren()
{
    QTest::mouseClick(Control<QPushButton>("btBewaren"), Qt::LeftButton);
}

}  // namespace

class LockWaitWindowTest : public QObject {
    Q_OBJECT

private slots:
    void drawsAndTakesAKeyWhileItWaits_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("space on the stop button") << int(Qt::Key_Space);
    }
    void drawsAndTakesAKeyWhileItWaits()
    {
        QFETCH(int, key);
        SavedSpreadsFixture s;
        s.fx.chooseCards(38, 20, 1);
        WriteBytes(ListFile, AnsiBytes(OldLines));
        QVERIFY(LockOfAnotherComputer());
        s.dialogs.inputAnswers = {Comment};
        PaintCount paints(s.form);
        ScriptedWait wait;
        WaitInstalled installed(&wait);
        // A timer of the windows, due at once: it waits for the end of the
        // wait, so that nothing of the windows runs in the middle of a change.
        bool timerFired = false;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, [&] { timerFired = true; });
        timer.start(1);

        QString shownText;
        bool shownModal = false;
        int paintsAsked = -1, paintsAtEnd = -1;
        int keyTick = 0;
        bool timerFiredDuringWait = true;
        wait.atTick = [&](int tick) {
            if (tick != 2)
                return;
            // The wait window came at the first tick.
            if (QDialog* dialog = wait.dialog()) {
                shownText = dialog->findChild<QLabel*>(QStringLiteral("lbBezet"))->text();
                shownModal = dialog->isVisible() && dialog->isModal();
                s.form->update();
                paintsAsked = paints.paints;
                keyTick = tick;
                PostKey(dialog->focusWidget() ? dialog->focusWidget() : dialog, key);
            }
        };
        wait.atEnd = [&] {
            paintsAtEnd = paints.paints;
            timerFiredDuringWait = timerFired;
        };

        PressBewaren();

        QCOMPARE(shownText, QStringLiteral("De lijst is bezet, even geduld\u2026"));
        QVERIFY(shownModal);
        // The main window was drawn again in the tick it was asked to, and
        // the key ended the wait in the tick it was pressed in.
        QVERIFY2(
            paintsAtEnd > paintsAsked,
            qPrintable(QStringLiteral("%1 paints, %2 before").arg(paintsAtEnd).arg(paintsAsked)));
        QCOMPARE(wait.ticks, keyTick);
        QVERIFY(!timerFiredDuringWait);
        QVERIFY(!wait.dialog());
        // Stopped: nothing written, and the user is told so.
        QCOMPARE(FileBytes(ListFile), AnsiBytes(OldLines));
        QVERIFY(!QFile::exists(BackupFile));
        QCOMPARE(s.dialogs.errors.size(), 1);
        QVERIFY2(s.dialogs.errors.front().contains(QLatin1String("Het wachten is gestopt")),
                 qPrintable(s.dialogs.errors.front()));
        // The held timer fires once the wait is over.
        QTRY_VERIFY(timerFired);
    }

    void theStopButtonEndsTheWait()
    {
        SavedSpreadsFixture s;
        s.fx.chooseCards(38, 20, 1);
        WriteBytes(ListFile, AnsiBytes(OldLines));
        QVERIFY(LockOfAnotherComputer());
        s.dialogs.inputAnswers = {Comment};
        ScriptedWait wait;
        WaitInstalled installed(&wait);
        wait.atTick = [&](int tick) {
            if (tick == 3 && wait.dialog())
                QTest::mouseClick(
                    wait.dialog()->findChild<QPushButton*>(QStringLiteral("btStopWachten")),
                    Qt::LeftButton);
        };

        PressBewaren();

        QCOMPARE(wait.ticks, 3);
        QCOMPARE(FileBytes(ListFile), AnsiBytes(OldLines));
        QVERIFY(!QFile::exists(BackupFile));
        QCOMPARE(s.dialogs.errors.size(), 1);
        // Not saved: "Bewaren" saves it once the lock is free.
        QFile::remove(saved::FileLock::LockPathFor(ListFile));
        s.dialogs.inputAnswers = {Comment};
        PressBewaren();
        QCOMPARE(s.dialogs.errors.size(), 1);
        QCOMPARE(FileBytes(ListFile).count(Comment.toLatin1()), 1);
    }

    void savesOnceWhenTheLockGoesMeanwhile()
    {
        SavedSpreadsFixture s;
        s.fx.chooseCards(38, 20, 1);
        WriteBytes(ListFile, AnsiBytes(OldLines));
        QVERIFY(LockOfAnotherComputer());
        s.dialogs.inputAnswers = {Comment};
        ScriptedWait wait;
        WaitInstalled installed(&wait);
        bool dialogShown = false;
        wait.atTick = [&](int tick) {
            dialogShown = dialogShown || (wait.dialog() && wait.dialog()->isVisible());
            if (tick == 3)  // the other computer is done
                QFile::remove(saved::FileLock::LockPathFor(ListFile));
        };

        PressBewaren();

        QVERIFY(dialogShown);
        QVERIFY(!wait.dialog());
        QVERIFY2(s.dialogs.errors.isEmpty(), qPrintable(s.dialogs.errors.join('\n')));
        const QByteArray written = FileBytes(ListFile);
        QVERIFY(written.startsWith(AnsiBytes(OldLines)));
        QCOMPARE(written.count(Comment.toLatin1()), 1);
        QCOMPARE(written.count("\r\n"), 2);
        QVERIFY(!QFile::exists(saved::FileLock::LockPathFor(ListFile)));
        // The keyboard is back in the main window.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(s.form));
    }
};

QTEST_MAIN(LockWaitWindowTest)
#include "test_lock_wait_window.moc"
