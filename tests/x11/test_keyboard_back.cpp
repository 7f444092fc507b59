// Every way a side window goes hands the keyboard back to the main window,
// on a real X server where windows are really activated: Esc, the window's
// own close or back button, and the caption bar's close box (the window
// manager's WM_DELETE_WINDOW message). A keyboard user is never left in no
// window at all.

#include "MainWindowFixture.h"
#include "windows/sidewindows/CardBookWindow.h"
#include "windows/sidewindows/StatisticsWindow.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <X11/Xlib.h>

using namespace testing;

namespace {

Display* XDisplay()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
}

// What a window manager sends when the close box of the caption is clicked.
void ClickTheCloseBox(QWidget& window)
{
    Display* display = XDisplay();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.winId();
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window.winId(), False, NoEventMask, &event);
    XFlush(display);
}

}  // namespace

class KeyboardBackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        QDir::setCurrent(work.path());  // the list window reads its file here
        QFile list(QStringLiteral("MorvelinLijst.txt"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("02.jan.24 (Verhuizen?) [0] 10 20 30\r\n");
    }

    void everyWayOutHandsTheKeyboardBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("way");  // "Esc", "close box" or a button's name
        const struct {
            const char* window;
            const char* button;
        } windows[] = {
            {"Magic Card", nullptr}, {"Help Info", "BitBtn1"},      {"Orakel 1915", "btBack"},
            {"Lijst", "btTerug"},    {"Statistiek", "btStatSluit"}, {"Kaartenboek", nullptr},
        };
        for (const auto& w : windows) {
            QTest::addRow("%s, Esc", w.window) << QString::fromLatin1(w.window) << "Esc";
            QTest::addRow("%s, close box", w.window)
                << QString::fromLatin1(w.window) << "close box";
            if (w.button)
                QTest::addRow("%s, %s", w.window, w.button)
                    << QString::fromLatin1(w.window) << QString::fromLatin1(w.button);
        }
    }
    void everyWayOutHandsTheKeyboardBack()
    {
        QFETCH(QString, window);
        QFETCH(QString, way);
        MainWindowFixture fx;
        QVERIFY(QTest::qWaitForWindowExposed(fx.form));
        QWidget* side = ShowSideWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(side));
        // The user clicks into it, or it came up with the keyboard.
        side->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(side));

        if (way == QLatin1String("Esc")) {
            // The Magic Card window has no control that takes the focus.
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(!focused || focused->window() == side);
            QTest::keyClick(focused ? focused : side, Qt::Key_Escape);
        } else if (way == QLatin1String("close box")) {
            ClickTheCloseBox(*side);
        } else {
            auto* button = side->findChild<QAbstractButton*>(way);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        }

        QTRY_VERIFY(!side->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(fx.form));
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(fx.form));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->window(), static_cast<QWidget*>(fx.form));
    }

private:
    QTemporaryDir work;
};

QTEST_MAIN(KeyboardBackTest)
#include "test_keyboard_back.moc"
