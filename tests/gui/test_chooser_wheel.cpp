// The mouse wheel over a chooser of any window: it turns the choice only
// while that chooser has the keyboard focus. A turn over an unfocused
// chooser on the way to the list or the table leaves what was chosen, so
// the find bar never filters other lines than the user asked for.

#include "MainWindowFixture.h"
#include "WorkingDirectory.h"
#include "windows/owncards/OwnCardsWindow.h"
#include "windows/sidewindows/CardBookWindow.h"
#include "windows/sidewindows/StatisticsWindow.h"

#include <QtTest/qtestspontaneevent.h>
#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>

using namespace testing;

namespace {

// The window holding the chooser, opened as a user opens it, and the
// chooser by its name.
QComboBox* OpenChooser(const QString& window, const char* name)
{
    QWidget* shown = nullptr;
    if (window == QLatin1String("find bar")) {
        shown = listWindow();
        listWindow()->OpenSpreadList();
        QApplication::setActiveWindow(shown);
        QTest::keyClick(shown, Qt::Key_F, Qt::ControlModifier);
    } else if (window == QLatin1String("Statistiek")) {
        Windows().ShowStatistics();
        shown = &Windows().statisticsWindow();
    } else if (window == QLatin1String("Kaartenboek")) {
        Windows().cardBookWindow().ShowBook();
        shown = &Windows().cardBookWindow();
    } else if (window == QLatin1String("Eigen kaarten")) {
        Windows().ownCardsWindow().ShowForDeck(0);
        shown = &Windows().ownCardsWindow();
    } else {
        shown = mainWindow();
    }
    QApplication::setActiveWindow(shown);
    return Child<QComboBox>(shown, name);
}

// One notch, as the window system delivers it: a spontaneous event, which
// goes on to the chooser's parent when the chooser leaves it.
void TurnTheWheelOver(QComboBox* box, int notches)
{
    const QPoint at(box->width() / 2, box->height() / 2);
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(box, &wheel);
}

}  // namespace

class ChooserWheelTest : public QObject {
    Q_OBJECT

private slots:
    void wheelTurnsOnlyTheFocusedChooser_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<bool>("focused");
        const struct {
            const char* window;
            const char* chooser;
        } choosers[] = {
            {"find bar", "cbZoekDeck"},        {"find bar", "cbZoekPeriode"},
            {"Statistiek", "cbStatDeck"},      {"Statistiek", "cbStatToon"},
            {"Kaartenboek", "CardBookDeck"},   {"main window", "ComboBox4"},
            {"Eigen kaarten", "OwnCardsDeck"},
        };
        for (const auto& c : choosers)
            for (bool focused : {false, true})
                QTest::addRow("%s %s, %s", c.window, c.chooser,
                              focused ? "focused" : "without the focus")
                    << QString::fromLatin1(c.window) << QString::fromLatin1(c.chooser) << focused;
    }
    void wheelTurnsOnlyTheFocusedChooser()
    {
        QFETCH(QString, window);
        QFETCH(QString, chooser);
        QFETCH(bool, focused);
        WorkingDirectory dir;
        MainWindowFixture fx;
        QComboBox* box = OpenChooser(window, chooser.toLatin1());
        QWidget* elsewhere = box->window()->nextInFocusChain();
        while (elsewhere == box || box->isAncestorOf(elsewhere) ||
               elsewhere->focusPolicy() == Qt::NoFocus)
            elsewhere = elsewhere->nextInFocusChain();
        (focused ? static_cast<QWidget*>(box) : elsewhere)->setFocus();
        QCOMPARE(
            QApplication::focusWidget() == box || box->isAncestorOf(QApplication::focusWidget()),
            focused);
        const int before = box->currentIndex();

        // Down by one; the first item may be the last of a short list, so a
        // turn that cannot go down goes up.
        TurnTheWheelOver(box, before + 1 < box->count() ? 1 : -1);

        QCOMPARE(box->currentIndex() != before, focused);
        // Neither does the wheel take the focus to the chooser.
        if (!focused)
            QVERIFY(QApplication::focusWidget() != box);
    }
};

QTEST_MAIN(ChooserWheelTest)
#include "test_chooser_wheel.moc"
