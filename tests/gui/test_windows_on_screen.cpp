// The windows as they meet the screen: the ten-card view on a low screen,
// every window and dialog inside the screen's free area, and the hints of
// every window whichever window is active.

#include "MainWindowFixture.h"
#include "catalogue/CardTables.h"
#include "windows/look/CardPictureBox.h"
#include "windows/sidewindows/HelpWindow.h"
#include "windows/sidewindows/MagicCardWindow.h"
#include "windows/sidewindows/OracleWindow.h"

#include <QtTest/qtestspontaneevent.h>
#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

using testing::MainWindowFixture;
using windows::MainWindow;

namespace {

// The free area of the screen for one test; the whole screen afterwards.
class FreeArea {
public:
    explicit FreeArea(const QRect& area) { platform::SetAvailableScreenArea(area); }
    ~FreeArea() { platform::SetAvailableScreenArea(QRect()); }
};

// Whether the user sees the whole control inside the main window's view.
bool WhollyInView(MainWindow* f, QWidget* control)
{
    const QRect inViewport(control->mapTo(f->viewport(), QPoint(0, 0)), control->size());
    return f->viewport()->rect().contains(inViewport);
}

char* Describe(const QRect& r)
{
    return QTest::toString(
        QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()));
}

// One notch of the mouse wheel, downwards, over a card. A card takes no
// wheel, so the window system's event goes up to the view; a test event
// does not travel up, so it is handed to the view directly.
void TurnTheWheel(MainWindow* f, QWidget* card)
{
    const QPoint at = card->mapTo(f->viewport(), QPoint(card->width() / 2, card->height() / 2));
    QWheelEvent wheel(at, f->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f->viewport(), &wheel);
}

// Rests the mouse on a control until its own hint shows.
bool HintShows(QWidget* control)
{
    QToolTip::hideText();
    QTest::mouseMove(control, QPoint(control->width() / 2, control->height() / 2));
    QTest::mouseMove(control, QPoint(control->width() / 2 + 1, control->height() / 2));
    QDeadlineTimer deadline(3000);
    while (!(QToolTip::isVisible() && QToolTip::text() == control->toolTip()) &&
           !deadline.hasExpired())
        QTest::qWait(20);
    return QToolTip::isVisible() && QToolTip::text() == control->toolTip();
}

// Marks a coordinate that lies against the far (right or bottom) edge of
// the free area, frame included.
constexpr int FarEdge = -1000;

}  // namespace

class WindowsOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    // ---- The ten-card view on a low screen ----

    void tenCardViewFitsALowScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("free");
        QTest::newRow("800x600") << QSize(800, 600) << QRect(0, 0, 800, 600);
        QTest::newRow("640x480") << QSize(640, 480) << QRect(0, 0, 640, 480);
        QTest::newRow("1024x600, panel above") << QSize(1024, 600) << QRect(0, 27, 1024, 573);
        QTest::newRow("1280x720, panel below") << QSize(1280, 720) << QRect(0, 0, 1280, 680);
    }
    void tenCardViewFitsALowScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, free);
        FreeArea area(free);
        MainWindowFixture fx(screen);
        MainWindow* f = fx.form;
        QCoreApplication::processEvents();

        QVERIFY2(free.contains(f->frameGeometry()), Describe(f->frameGeometry()));
        QVERIFY(f->verticalScrollBar()->isVisible());
        QVERIFY(!f->horizontalScrollBar()->isVisible());
        QCOMPARE(f->viewport()->width(), MainWindow::ClientWidth);

        // Tab reaches every control of the lower part and scrolls it into view.
        for (QWidget* target : {static_cast<QWidget*>(testing::Control<QPushButton>("btOpenen")),
                                static_cast<QWidget*>(testing::Control<QPushButton>("btBewaren")),
                                static_cast<QWidget*>(testing::Control<QPushButton>("btOrakel")),
                                static_cast<QWidget*>(testing::Control<QPushButton>("btMagic"))}) {
            for (int i = 0; i < 20 && QApplication::focusWidget() != target; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), target);
            QVERIFY2(WhollyInView(f, target), qPrintable(target->objectName()));
        }

        // Back at the top, the wheel over a card scrolls the view down to
        // its end, where "10x > Klembord" is wholly in view.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), testing::Chooser(1));
        QScrollBar* bar = f->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        QVERIFY(bar->maximum() > 0);
        for (int turn = 0; turn < 40 && bar->value() < bar->maximum(); ++turn)
            TurnTheWheel(f, testing::Picture(5));
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(WhollyInView(f, testing::Control<QPushButton>("bt10X")));
        QVERIFY(WhollyInView(f, testing::CardLabel(10)));
    }

    // A wheel turned over a card chooser on the way down the ten-card view
    // scrolls the view and leaves the card; only a chooser that has the
    // focus takes the wheel, as a card choice.
    void wheelTurnsAChooserOnlyWithTheFocus_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::newRow("chooser without the focus") << false;
        QTest::newRow("chooser with the focus") << true;
    }
    void wheelTurnsAChooserOnlyWithTheFocus()
    {
        QFETCH(bool, focused);
        FreeArea area(QRect(0, 0, 800, 600));
        MainWindowFixture fx(QSize(800, 600));
        MainWindow* f = fx.form;
        fx.chooseCards(10, 11, 12);
        f->model().SetAlreadySaved(true);
        windows::ChooserBox* chooser = testing::Chooser(2);
        (focused ? chooser : static_cast<QWidget*>(testing::Chooser(4)))->setFocus();
        QScrollBar* bar = f->verticalScrollBar();
        QCOMPARE(bar->value(), 0);

        // As the window system delivers it (sendEvent would mark it as sent
        // by the program), so that an event the chooser leaves goes up to
        // the view.
        const QPoint at(chooser->width() / 2, chooser->height() / 2);
        QWheelEvent wheel(at, chooser->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(chooser, &wheel);

        QCOMPARE(f->model().state().Cards[2], focused ? 12 : 11);
        QCOMPARE(f->model().state().AlreadySaved, !focused);
        QCOMPARE(bar->value() > 0, !focused);
        QCOMPARE(QApplication::focusWidget(),
                 focused ? chooser : static_cast<QWidget*>(testing::Chooser(4)));
    }

    void tenCardViewFitsAgainAfterTheFourCardView()
    {
        FreeArea area(QRect(0, 0, 800, 600));
        MainWindowFixture fx(QSize(800, 600));
        MainWindow* f = fx.form;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(f->height(), MainWindow::FourCardHeight);
        QVERIFY(!f->verticalScrollBar()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
        QCoreApplication::processEvents();
        QVERIFY2(QRect(0, 0, 800, 600).contains(f->frameGeometry()), Describe(f->frameGeometry()));
        QVERIFY(f->verticalScrollBar()->isVisible());
    }

    // Scrolled down in the ten-card view, the four-card view, which has no
    // scroll bar, still shows its cards from their tops.
    void fourCardViewShowsItsCardsAfterScrolling()
    {
        FreeArea area(QRect(0, 0, 800, 600));
        MainWindowFixture fx(QSize(800, 600));
        MainWindow* f = fx.form;
        for (int notch = 0; notch < 4; ++notch)
            TurnTheWheel(f, testing::Picture(8));
        QVERIFY(f->verticalScrollBar()->value() > 0);
        QVERIFY(!WhollyInView(f, testing::Picture(1)));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
        QCoreApplication::processEvents();

        QCOMPARE(f->height(), MainWindow::FourCardHeight);
        for (int k : {1, 2, 3, 4})
            QVERIFY2(
                WhollyInView(f, testing::Picture(k)),
                qPrintable(QStringLiteral("card %1 at %2")
                               .arg(k)
                               .arg(testing::Picture(k)->mapTo(f->viewport(), QPoint(0, 0)).y())));
    }

    void tallScreenKeepsTheDesignedWindow()
    {
        MainWindowFixture fx(QSize(1366, 768));
        QCoreApplication::processEvents();
        QCOMPARE(fx.form->size(), QSize(MainWindow::ClientWidth, MainWindow::TenCardHeight));
        QVERIFY(!fx.form->verticalScrollBar()->isVisible());
    }

    // ---- Every window on the screen ----

    void mainWindowStaysOnTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("1920x1080: as designed") << QSize(1920, 1080) << QPoint(725, 191);
        QTest::newRow("696 high: not above the top") << QSize(1024, 696) << QPoint(277, 0);
        QTest::newRow("400 wide: not left of the edge") << QSize(400, 800) << QPoint(0, 51);
    }
    void mainWindowStaysOnTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, topLeft);
        MainWindowFixture fx(screen);
        QCOMPARE(fx.form->frameGeometry().topLeft(), topLeft);
    }

    void sideWindowsOpenOnTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("free");
        QTest::addColumn<QPoint>("topLeft");  // (-1, -1): only inside; FarEdge: flush
        QTest::newRow("Orakel on 1920x1080: as designed")
            << "oracle" << QSize(1920, 1080) << QRect(0, 0, 1920, 1080) << QPoint(460, 457);
        QTest::newRow("Orakel on 1366x768")
            << "oracle" << QSize(1366, 768) << QRect(0, 0, 1366, 768) << QPoint(FarEdge, 457);
        QTest::newRow("Orakel on 1280x720, panel below")
            << "oracle" << QSize(1280, 720) << QRect(0, 0, 1280, 690) << QPoint(FarEdge, FarEdge);
        QTest::newRow("Magic Card on 800x600")
            << "magic" << QSize(800, 600) << QRect(0, 0, 800, 600) << QPoint(FarEdge, FarEdge);
        QTest::newRow("Magic Card on 1920x1080: as designed")
            << "magic" << QSize(1920, 1080) << QRect(0, 0, 1920, 1080) << QPoint(896, 449);
        QTest::newRow("help of the four-card view on 1366x768")
            << "help 4K" << QSize(1366, 768) << QRect(0, 0, 1366, 768) << QPoint(-1, -1);
        QTest::newRow("help of the four-card view, panel above")
            << "help 4K" << QSize(1366, 768) << QRect(0, 32, 1366, 736) << QPoint(-1, -1);
        QTest::newRow("help of the ten-card view on 1024x768")
            << "help" << QSize(1024, 768) << QRect(0, 0, 1024, 768) << QPoint(-1, -1);
    }
    void sideWindowsOpenOnTheScreen()
    {
        QFETCH(QString, window);
        QFETCH(QSize, screen);
        QFETCH(QRect, free);
        QFETCH(QPoint, topLeft);
        FreeArea area(free);
        MainWindowFixture fx(screen);
        QWidget* shown = nullptr;
        if (window == QLatin1String("oracle")) {
            QTest::mouseClick(testing::Control<QPushButton>("btOrakel"), Qt::LeftButton);
            shown = testing::oracleWindow();
        } else if (window == QLatin1String("magic")) {
            QTest::mouseClick(testing::Control<QPushButton>("btMagic"), Qt::LeftButton);
            shown = testing::magicCardWindow();
        } else if (window == QLatin1String("help 4K")) {
            QTest::mouseClick(testing::Control<QToolButton>("btPlusMin"), Qt::LeftButton);
            QTest::mouseClick(testing::Control<QToolButton>("btHelp1"), Qt::LeftButton);
            shown = testing::helpWindow();
        } else {
            QTest::mouseClick(testing::Control<QToolButton>("btHelp2"), Qt::LeftButton);
            shown = testing::helpWindow();
        }
        QCoreApplication::processEvents();
        QVERIFY(shown->isVisible());
        QVERIFY2(free.contains(shown->frameGeometry()), Describe(shown->frameGeometry()));
        const QRect frame = shown->frameGeometry();
        if (topLeft.x() == FarEdge)
            topLeft.setX(free.right() + 1 - frame.width());
        if (topLeft.y() == FarEdge)
            topLeft.setY(free.bottom() + 1 - frame.height());
        if (topLeft != QPoint(-1, -1))
            QCOMPARE(frame.topLeft(), topLeft);
    }

    // A side window larger than the screen gets scroll bars, so that its far
    // controls can still be reached and pressed.
    void tooLargeSideWindowsScroll_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("free");
        QTest::newRow("Orakel on 800x600") << "oracle" << QRect(0, 0, 800, 600);
        QTest::newRow("Orakel on 640x480") << "oracle" << QRect(0, 0, 640, 480);
        QTest::newRow("help on 800x600") << "help" << QRect(0, 0, 800, 600);
        QTest::newRow("help on 640x480") << "help" << QRect(0, 0, 640, 480);
    }
    void tooLargeSideWindowsScroll()
    {
        QFETCH(QString, window);
        QFETCH(QRect, free);
        FreeArea area(free);
        MainWindowFixture fx(free.size());
        QWidget* shown = nullptr;
        QAbstractButton* farButton = nullptr;
        if (window == QLatin1String("oracle")) {
            QTest::mouseClick(testing::Control<QPushButton>("btOrakel"), Qt::LeftButton);
            shown = testing::oracleWindow();
            farButton = testing::Child<QToolButton>(testing::oracleWindow(), "btResult");
        } else {
            QTest::mouseClick(testing::Control<QToolButton>("btHelp2"), Qt::LeftButton);
            shown = testing::helpWindow();
            farButton = shown->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        }
        QCoreApplication::processEvents();
        QVERIFY(farButton);
        QVERIFY2(free.contains(shown->frameGeometry()), Describe(shown->frameGeometry()));
        auto* scroller = shown->findChild<QScrollArea*>();
        QVERIFY(scroller);
        // Drag both bars to their ends, as a user would to reach the far corner.
        scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
        scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        const QRect inWindow(farButton->mapTo(shown, QPoint(0, 0)), farButton->size());
        QVERIFY2(scroller->viewport()->geometry().contains(inWindow), Describe(inWindow));
        // A click where the user now sees the button presses it.
        QWidget* under = shown->childAt(inWindow.center());
        QCOMPARE(under, static_cast<QWidget*>(farButton));
        QTest::mouseClick(under, Qt::LeftButton);
        if (window == QLatin1String("oracle"))
            QVERIFY(testing::Child<QToolButton>(testing::oracleWindow(), "btResult")
                        ->isHidden());  // "(Kaart 4)" answered
        else
            QVERIFY(!testing::helpWindow()->isVisible());  // "Sluiten" closed it
    }

    void helpStillCentredWhereItFits()
    {
        MainWindowFixture fx(QSize(1920, 1080));
        QTest::mouseClick(testing::Control<QToolButton>("btHelp2"), Qt::LeftButton);
        QCOMPARE(testing::helpWindow()->frameGeometry().center(),
                 fx.form->frameGeometry().center());
    }

    // The user may drag a window partly off the screen, to see what lies
    // beneath it; it stays where it was put.
    void windowMovedPartlyOffTheScreenStaysThere_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("movedTo");
        QTest::newRow("main window, off the left") << "main" << QPoint(-200, 40);
        QTest::newRow("main window, below the bottom") << "main" << QPoint(300, 500);
        QTest::newRow("Magic Card, off the right") << "magic" << QPoint(1300, 100);
        QTest::newRow("help, above the top") << "help" << QPoint(100, -150);
    }
    void windowMovedPartlyOffTheScreenStaysThere()
    {
        QFETCH(QString, window);
        QFETCH(QPoint, movedTo);
        FreeArea area(QRect(0, 0, 1366, 768));
        MainWindowFixture fx(QSize(1366, 768));
        QWidget* shown = fx.form;
        if (window == QLatin1String("magic")) {
            QTest::mouseClick(testing::Control<QPushButton>("btMagic"), Qt::LeftButton);
            shown = testing::magicCardWindow();
        } else if (window == QLatin1String("help")) {
            QTest::mouseClick(testing::Control<QToolButton>("btHelp2"), Qt::LeftButton);
            shown = testing::helpWindow();
        }
        QCoreApplication::processEvents();
        QVERIFY(shown->isVisible());
        shown->move(movedTo);
        QCoreApplication::processEvents();

        // Still sticking out over the edge it was dragged across.
        QVERIFY2(!QRect(0, 0, 1366, 768).contains(shown->frameGeometry()),
                 Describe(shown->frameGeometry()));
    }

    void dialogsStayOnTheScreen()
    {
        FreeArea area(QRect(0, 0, 800, 600));
        MainWindowFixture fx(QSize(800, 600));
        QDialog dialog(fx.form);
        dialog.resize(300, 120);
        dialog.move(700, 560);
        dialog.show();
        QCoreApplication::processEvents();
        // Moved the least: its frame against the right and bottom edges.
        QCOMPARE(dialog.frameGeometry().bottomRight(), QPoint(799, 599));
    }

    // ---- Hints in every window ----

    void cardHintsShowWhileTheMagicCardWindowIsActive()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseCards(1, 14, 27);
        QTest::mouseClick(testing::Control<QPushButton>("btMagic"), Qt::LeftButton);
        testing::magicCardWindow()->activateWindow();
        QApplication::setActiveWindow(testing::magicCardWindow());
        QCoreApplication::processEvents();
        QVERIFY(!f->isActiveWindow());
        for (int k : {1, 4, 10})
            QVERIFY2(HintShows(testing::Picture(k)), qPrintable(QStringLiteral("card %1").arg(k)));
        QVERIFY(HintShows(testing::Control<QToolButton>("btGO")));
        QCOMPARE(QToolTip::text(), QStringLiteral("Trek de kaarten! (Ctrl+N)"));
        QToolTip::hideText();
    }

    // A hint stays up for 20 seconds, long enough to read a five-line card
    // text, and then goes by itself.
    void hintStaysUpTwentySeconds()
    {
        MainWindowFixture fx;
        fx.chooseCards(1, 14, 27);
        QVERIFY(HintShows(testing::Picture(5)));
        const QString hint = QToolTip::text();
        QTest::qWait(19000);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 3000);
    }

    void magicCardHintShowsWhileTheMainWindowIsActive()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseDeck(catalogue::GrandLenormand);
        QTest::mouseClick(testing::Control<QPushButton>("btMagic"), Qt::LeftButton);
        // Clear of the main window: the test platform stacks no windows.
        testing::magicCardWindow()->move(100, 100);
        f->activateWindow();
        QApplication::setActiveWindow(f);
        QCoreApplication::processEvents();
        QVERIFY(!testing::magicCardWindow()->isActiveWindow());
        QVERIFY(HintShows(
            testing::Child<windows::CardPictureBox>(testing::magicCardWindow(), "MagicIcon")));
        QString expected = catalogue::LenormandHint(f->model().state().MagicCard);
        expected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QCOMPARE(QToolTip::text(), expected);
        QCOMPARE(QToolTip::text().count(QLatin1Char('\n')), 4);
        QToolTip::hideText();
    }
};

QTEST_MAIN(WindowsOnScreenTest)
#include "test_windows_on_screen.moc"
