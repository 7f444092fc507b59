// The "Prullenbak" window through the real event path: Ctrl+Z in the list
// window opens it with the lines that left the list, newest first;
// "Terugzetten" puts the selected line back where the list window shows
// it; "Definitief wissen" asks first; Esc closes it and gives the keyboard
// back to the list.

#include "ListWindowView.h"
#include "SavedSpreadsFixture.h"
#include "saved/ListTrash.h"
#include "windows/sidewindows/TrashWindow.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

using namespace testing;
using windows::SpreadListWindow;
using windows::TrashWindow;

namespace {

const QStringList Lines = {QStringLiteral("01.jan.27 (een) [0] 38 20 01"),
                           QStringLiteral("02.jan.27 (twee) [1] 05 13 52"),
                           QStringLiteral("03.jan.27 (drie) [2] 10 20 30")};

QStringList TrashRows(TrashWindow* t)
{
    QStringList rows;
    const QAbstractItemModel* model = t->entryList()->model();
    for (int i = 0; i < model->rowCount(); ++i)
        rows << model->index(i, 0).data().toString().mid(22);  // after the moment
    return rows;
}

void ClickRow(TrashWindow* t, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QListView* view = t->entryList();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                      view->visualRect(view->model()->index(row, 0)).center());
}

// Deletes the rows as the user does: a click on each, "Wis Selectie", OK.
void DeleteRows(SavedSpreadsFixture& s, const QList<int>& rows)
{
    Click(s.list, rows.first());
    for (int i = 1; i < rows.size(); ++i)
        Click(s.list, rows.at(i), Qt::ControlModifier);
    s.dialogs.questionAnswers.push_back(true);
    QTest::mouseClick(Child<QPushButton>(s.list, "btWisSel"), Qt::LeftButton);
}

// Opens the trash by Ctrl+Z in the list, which has the keyboard.
TrashWindow* OpenTrash(SavedSpreadsFixture& s)
{
    QApplication::setActiveWindow(s.list);
    View(s.list)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    return s.list->trashWindow();
}

}  // namespace

class TrashWindowTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlZOpensTheTrashNewestFirst()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        DeleteRows(s, {0});
        DeleteRows(s, {1});  // "drie", now the second row
        QCOMPARE(Shown(s.list), QStringList{Lines.at(1)});

        TrashWindow* t = OpenTrash(s);
        QVERIFY(t);
        QVERIFY(t->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), t);
        QCOMPARE(QApplication::focusWidget(), t->entryList());
        QCOMPARE(t->windowTitle(), QStringLiteral("Prullenbak"));
        // Deleted in the same second: the later one first.
        QCOMPARE(TrashRows(t), (QStringList{Lines.at(2), Lines.at(0)}));
        const QString shown = t->entryList()->model()->index(0, 0).data().toString();
        // The moment it left, first.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d   "))
                     .match(shown)
                     .hasMatch(),
                 qPrintable(shown));
        // The newest is selected: Tab to "Terugzetten" and Space put it back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btTerugzetten"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(Shown(s.list), (QStringList{Lines.at(1), Lines.at(2)}));
        QCOMPARE(TrashRows(t), QStringList{Lines.at(0)});
        QCOMPARE(Child<QLabel>(t, "lbAantal")->text(),
                 QStringLiteral("Regels in de prullenbak: 1 (de nieuwste bovenaan)"));
    }

    void terugzettenPutsTheLineBackOnShow()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        DeleteRows(s, {0, 2});
        TrashWindow* t = OpenTrash(s);
        QCOMPARE(TrashRows(t).size(), 2);
        ClickRow(t, 1);  // "een"
        QTest::mouseClick(Child<QPushButton>(t, "btTerugzetten"), Qt::LeftButton);
        QCOMPARE(Shown(s.list), (QStringList{Lines.at(1), Lines.at(0)}));
        QCOMPARE(Child<QLabel>(s.list, "lbTeller")->text(), QStringLiteral("Aantal vragen: 2"));
        QCOMPARE(TrashRows(t), QStringList{Lines.at(2)});
        QVERIFY(s.dialogs.errors.isEmpty());
        QVERIFY(s.dialogs.informations.isEmpty());
        // Pressed again with nothing selected: nothing happens.
        QTest::mouseClick(Child<QPushButton>(t, "btTerugzetten"), Qt::LeftButton);
        QCOMPARE(Shown(s.list), (QStringList{Lines.at(1), Lines.at(0)}));
    }

    void definitiefWissenAsksFirst()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        DeleteRows(s, {1});
        TrashWindow* t = OpenTrash(s);
        ClickRow(t, 0);
        s.dialogs.questionAnswers.push_back(false);
        QTest::mouseClick(Child<QPushButton>(t, "btDefinitief"), Qt::LeftButton);
        QCOMPARE(s.dialogs.questions.last(),
                 QStringLiteral("De geselecteerde regel definitief wissen?"));
        QCOMPARE(TrashRows(t), QStringList{Lines.at(1)});
        s.dialogs.questionAnswers.push_back(true);
        QTest::mouseClick(Child<QPushButton>(t, "btDefinitief"), Qt::LeftButton);
        QCOMPARE(TrashRows(t), QStringList{});
        QVERIFY(!Child<QPushButton>(t, "btTerugzetten")->isEnabled());
        QCOMPARE(Shown(s.list), (QStringList{Lines.at(0), Lines.at(2)}));
    }

    // An open trash shows what leaves the list meanwhile, and what another
    // program wrote into it once the user comes back to it; the selection
    // stays on its entries.
    void anOpenTrashFollows()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        DeleteRows(s, {0});
        TrashWindow* t = OpenTrash(s);
        QCOMPARE(TrashRows(t), QStringList{Lines.at(0)});
        DeleteRows(s, {0});  // "twee"
        QCOMPARE(TrashRows(t), (QStringList{Lines.at(1), Lines.at(0)}));
        ClickRow(t, 1);

        QApplication::setActiveWindow(s.list);
        QTest::qWait(20);  // a stamp of its own for the other program's write
        saved::SpreadLines read;
        QVERIFY(saved::LoadSpreadLines(QStringLiteral("MorvelinLijst.prullenbak.txt"), read));
        read.lines.prepend(QStringLiteral("van een ander programma"));
        QVERIFY(saved::SaveSpreadLines(QStringLiteral("MorvelinLijst.prullenbak.txt"), read));
        QCOMPARE(TrashRows(t).size(), 2);
        QApplication::setActiveWindow(t);
        QTRY_COMPARE(TrashRows(t).size(), 3);
        QCOMPARE(TrashRows(t).last(), QStringLiteral("van een ander programma"));
        const QModelIndexList selected = t->entryList()->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 1);
        QCOMPARE(TrashRows(t).at(1), Lines.at(0));
    }

    // A trash that cannot be read: the error box names it and why, the
    // window does not open, and a delete writes nothing.
    void anUnreadableTrashSaysSo()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        QVERIFY(QDir().mkdir(QStringLiteral("MorvelinLijst.prullenbak.txt")));
        TrashWindow* t = OpenTrash(s);
        QVERIFY(!t->isVisible());
        QCOMPARE(s.dialogs.errors.size(), qsizetype(1));
        QVERIFY2(s.dialogs.errors.first().startsWith(
                     QStringLiteral("Kan bestand \"") +
                     QDir::current().absoluteFilePath("MorvelinLijst.prullenbak.txt")),
                 qPrintable(s.dialogs.errors.first()));
        DeleteRows(s, {0});
        QCOMPARE(s.dialogs.errors.size(), qsizetype(2));
        QCOMPARE(Shown(s.list), Lines);
        QCOMPARE(FileBytes(ListFile), AnsiBytes(Lines));
    }

    void escapeHandsTheKeyboardBackToTheList()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        TrashWindow* t = OpenTrash(s);
        QTRY_COMPARE(QApplication::activeWindow(), t);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!t->isVisible());
        QVERIFY(s.list->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), s.list);
    }

    // On a low screen the window lies on it, and scrolls where it is too
    // large: "Sluit", its far corner, can be reached and pressed.
    void fitsALowScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("640x480") << QSize(640, 480);
    }
    void fitsALowScreen()
    {
        QFETCH(QSize, screen);
        WorkingDirectory work;
        platform::SetAvailableScreenArea(QRect(QPoint(0, 0), screen));
        MainWindowFixture fx(screen);
        WriteBytes(ListFile, AnsiBytes(Lines));
        fx.form->btOpenenClick();
        SpreadListWindow* list = listWindow();
        QTest::mouseClick(Child<QPushButton>(list, "btPrullenbak"), Qt::LeftButton);
        TrashWindow* t = list->trashWindow();
        QVERIFY(t && t->isVisible());
        QCoreApplication::processEvents();
        const QRect free(QPoint(0, 0), screen);
        QVERIFY(free.contains(t->frameGeometry()));
        QAbstractButton* sluit = Child<QPushButton>(t, "btSluit");
        if (auto* scroller = t->findChild<QScrollArea*>()) {
            scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
            scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
            QCoreApplication::processEvents();
        }
        const QRect inWindow(sluit->mapTo(t, QPoint(0, 0)), sluit->size());
        QVERIFY(t->rect().contains(inWindow));
        QCOMPARE(t->childAt(inWindow.center()), static_cast<QWidget*>(sluit));
        QTest::mouseClick(t->childAt(inWindow.center()), Qt::LeftButton);
        QVERIFY(!t->isVisible());
        platform::SetAvailableScreenArea(QRect());
    }
};

QTEST_MAIN(TrashWindowTest)
#include "test_trash_window.moc"
