// Window activation on a real X server: Space in the main window shows the
// Magic Card window without taking the keyboard from the main window, so a
// focused button still gets its Space and is pressed.

#include "MainWindowFixture.h"
#include "windows/sidewindows/MagicCardWindow.h"

#include <QPushButton>
#include <QTemporaryDir>

using testing::MainWindowFixture;
using windows::MainWindow;

class ActivationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        QDir::setCurrent(work.path());  // the list window reads its file here
    }

    void spaceOnAFocusedButtonPressesItAndShowsTheMagicCard_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Open Lijst") << QStringLiteral("btOpenen");
        QTest::newRow("Rnd.Trefwoord") << QStringLiteral("btRndTrefwoord");
        QTest::newRow("Magic Card ") << QStringLiteral("btMagic");
    }
    void spaceOnAFocusedButtonPressesItAndShowsTheMagicCard()
    {
        QFETCH(QString, button);
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto* target = f->findChild<QPushButton*>(button);
        QVERIFY(target);
        int clicks = 0;
        connect(target, &QPushButton::clicked, this, [&] { ++clicks; });
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);

        // A key goes down and comes up with the window system at work in
        // between, each time to the widget that then has the focus.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(QTest::qWaitForWindowExposed(testing::magicCardWindow()));
        QTest::qWait(200);
        QVERIFY(QApplication::focusWidget());
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);

        QVERIFY(testing::magicCardWindow()->isVisible());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(f));
        QCOMPARE(clicks, 1);
    }

private:
    QTemporaryDir work;
};

QTEST_MAIN(ActivationTest)
#include "test_activation.moc"
