// The side windows built while the program waits for the first click: what
// the user meets when they then open one.

#include "ListWindowView.h"
#include "SavedSpreadsFixture.h"
#include "windows/startup/SideWindowsAhead.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace testing;

class SideWindowsAheadTest : public QObject {
    Q_OBJECT

private slots:
    // Built hidden, and opened on what the list holds at the press, not at
    // the building: a list saved in between is counted and shown.
    void builtHiddenAndOpenedOnTheListOfThePress()
    {
        WorkingDirectory work;
        MainWindowFixture fx;
        windows::BuildSideWindowsAhead(Windows());
        QTRY_VERIFY(Windows().hasListWindow() && Windows().hasCardBookWindow());
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != fx.form)
                QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));

        const QStringList lines = {
            QStringLiteral("02.jan.24 (Komt de nieuwe baan er?) [0] 38 20 01"),
            QStringLiteral("15.mrt.24 (Hoe verloopt de verhuizing?) [1] 05 13 52"),
        };
        WriteBytes(ListFile, AnsiBytes(lines));
        QTest::mouseClick(Control<QPushButton>("btOpenen"), Qt::LeftButton);
        QVERIFY(listWindow()->isVisible());
        QCOMPARE(Shown(listWindow()), lines);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(Windows().statisticsWindow().isVisible());
        QCOMPARE(Child<QLabel>(&Windows().statisticsWindow(), "lbStatOmvang")->text(),
                 QStringLiteral("2 leggingen, van 02-01-2024 tot 15-03-2024"));
    }
};

QTEST_MAIN(SideWindowsAheadTest)
#include "test_side_windows_ahead.moc"
