// Every control of every window within reach on every screen, at the scale
// the test runs at (1, 1.5 and 2: the screens are given in device pixels
// and the windows get them in the program's own, divided by the scale). A
// control is within reach when it lies whole on the screen inside its
// window, or on a scrolled page whose scroll area can bring it into view
// and is itself within reach.

#include "MainWindowFixture.h"
#include "WorkingDirectory.h"
#include "windows/owncards/OwnCardsWindow.h"
#include "windows/sidewindows/CardBookWindow.h"
#include "windows/sidewindows/SpreadListWindow.h"
#include "windows/sidewindows/StatisticsWindow.h"
#include "windows/sidewindows/TrashWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace testing;

namespace {

// What a user reads, presses or types into.
bool IsControl(const QWidget* w)
{
    if (qobject_cast<const QScrollBar*>(w))
        return false;
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// The scroll area whose scrolled page `page` is, if it is one.
QScrollArea* ScrollerOfPage(const QWidget* page)
{
    const QWidget* viewport = page->parentWidget();
    auto* scroller = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    return scroller && scroller->widget() == page ? scroller : nullptr;
}

// Whether the scroll bars can bring every part of the page into view.
bool ScrollsOverThePage(QScrollArea* scroller)
{
    const QSize page = scroller->widget()->size();
    const QSize view = scroller->viewport()->size();
    return scroller->horizontalScrollBar()->maximum() >= page.width() - view.width() &&
           scroller->verticalScrollBar()->maximum() >= page.height() - view.height();
}

// Empty when the control is within reach; else where it is lost.
QString WhereLost(QWidget* control, QWidget* window)
{
    QWidget* part = control;
    QRect rect(QPoint(0, 0), part->size());
    while (part != window) {
        QWidget* parent = part->parentWidget();
        rect.translate(part->pos());
        if (!parent->rect().contains(rect))
            return QStringLiteral("%1 cut off by %2 (%3,%4 %5x%6 in %7x%8)")
                .arg(control->objectName(), parent->objectName())
                .arg(rect.x())
                .arg(rect.y())
                .arg(rect.width())
                .arg(rect.height())
                .arg(parent->width())
                .arg(parent->height());
        if (QScrollArea* scroller = ScrollerOfPage(parent)) {
            if (!ScrollsOverThePage(scroller))
                return QStringLiteral("%1 on a page its scroll area cannot reach")
                    .arg(control->objectName());
            part = scroller;  // the scroll area in turn must be within reach
            rect = QRect(QPoint(0, 0), scroller->size());
            continue;
        }
        part = parent;
    }
    return {};
}

// Whole where it fits the view; larger, over at least half the view.
bool InView(const QRect& control, const QRect& view)
{
    const QRect seen = control & view;
    const auto fits = [](int size, int seenSize, int viewSize) {
        return size <= viewSize ? seenSize == size : 2 * seenSize >= viewSize;
    };
    return fits(control.width(), seen.width(), view.width()) &&
           fits(control.height(), seen.height(), view.height());
}

QWidget* OpenWindow(const QString& name)
{
    if (name == QLatin1String("main window"))
        return mainWindow();
    if (name == QLatin1String("main window, four cards")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
        return mainWindow();
    }
    if (name.startsWith(QLatin1String("Lijst"))) {
        ShowSideWindow(QStringLiteral("Lijst"));
        if (name.endsWith(QLatin1String("find bar"))) {
            QApplication::setActiveWindow(listWindow());
            QTest::keyClick(listWindow(), Qt::Key_F, Qt::ControlModifier);
        }
        return listWindow();
    }
    if (name == QLatin1String("Prullenbak")) {
        ShowSideWindow(QStringLiteral("Lijst"));
        listWindow()->btPrullenbakClick();
        return listWindow()->trashWindow();
    }
    if (name == QLatin1String("Eigen kaarten")) {
        Windows().ownCardsWindow().ShowForDeck(0);
        return &Windows().ownCardsWindow();
    }
    if (!name.startsWith(QLatin1String("Kaartenboek")))
        return ShowSideWindow(name);
    windows::CardBookWindow& book = Windows().cardBookWindow();
    book.ShowBook();
    if (name.endsWith(QLatin1String("page")))
        book.OpenPage(40);
    return &book;
}

}  // namespace

class EveryControlReachableTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlWithinReach_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("screen");
        const char* const windows[] = {"main window",
                                       "main window, four cards",
                                       "Magic Card",
                                       "Help Info",
                                       "Orakel 1915",
                                       "Lijst",
                                       "Lijst with the find bar",
                                       "Prullenbak",
                                       "Statistiek",
                                       "Kaartenboek",
                                       "Kaartenboek page",
                                       "Eigen kaarten"};
        const QSize screens[] = {{800, 600}, {1024, 768}, {1920, 1080}, {2560, 1440}};
        for (const char* window : windows)
            for (const QSize& screen : screens)
                QTest::addRow("%s on %dx%d", window, screen.width(), screen.height())
                    << QString::fromLatin1(window) << screen;
    }
    void everyControlWithinReach()
    {
        QFETCH(QString, window);
        QFETCH(QSize, screen);
        // The screen as the program sees it at this scale.
        const QSize logical = (QSizeF(screen) / qApp->devicePixelRatio()).toSize();
        platform::SetAvailableScreenArea(QRect(QPoint(0, 0), logical));
        WorkingDirectory dir;
        QFile list(QStringLiteral("MorvelinLijst.txt"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("02.jan.24 (Verhuizen?) [0] 10 20 30\r\n15.mrt.24 (Werk) [1] 17 40 48\r\n");
        list.close();
        {
            MainWindowFixture fx(logical);
            QWidget* shown = OpenWindow(window);
            if (window.endsWith(QLatin1String("four cards")))
                QVERIFY(!fx.model->state().TenCardMode);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QVERIFY(shown->isVisible());
            const QRect area(QPoint(0, 0), logical);
            QVERIFY2(area.contains(shown->frameGeometry()),
                     qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                    .arg(shown->frameGeometry().width())
                                    .arg(shown->frameGeometry().height())
                                    .arg(shown->x())
                                    .arg(shown->y())));
            int controls = 0;
            for (QWidget* control : shown->findChildren<QWidget*>()) {
                if (!control->isVisibleTo(shown) || !IsControl(control) || control->isWindow())
                    continue;
                ++controls;
                const QString lost = WhereLost(control, shown);
                QVERIFY2(lost.isEmpty(), qPrintable(lost));
            }
            QVERIFY(controls >= 1);
            // What has the keyboard is in view: typing goes where the user
            // sees it (the find field of a bar just opened).
            QWidget* focused = QApplication::focusWidget();
            if (focused && focused->window() == shown) {
                for (QWidget* page = focused->parentWidget(); page != shown;
                     page = page->parentWidget()) {
                    if (QScrollArea* scroller = ScrollerOfPage(page)) {
                        const QRect view = scroller->viewport()->rect();
                        const QRect at(focused->mapTo(scroller->viewport(), QPoint(0, 0)),
                                       focused->size());
                        QVERIFY2(InView(at, view),
                                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                                                .arg(focused->objectName())
                                                .arg(at.x())
                                                .arg(at.y())
                                                .arg(at.width())
                                                .arg(at.height())
                                                .arg(view.width())
                                                .arg(view.height())));
                        break;
                    }
                }
            }
        }
        platform::SetAvailableScreenArea(QRect());
    }
};

QTEST_MAIN(EveryControlReachableTest)
#include "test_every_control_reachable.moc"
