// The list window driven as a user drives it: opening, picking lines, the
// buttons with their questions and files, and reopening saved spreads on
// the main window with Kies, a double click and the arrow keys.

#include "ListWindowView.h"
#include "RunAsChild.h"
#include "SavedSpreadsFixture.h"
#include "TabWalk.h"
#include "catalogue/CardTables.h"
#include "windows/platformglue/QtPlatform.h"
#include "windows/sidewindows/StatisticsWindow.h"
#include "windows/startup/ProgramWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace testing;
using windows::MainWindow;
using windows::SpreadListWindow;

namespace {

// Each line reads as date, comment in round brackets, deck index in square brackets and three
// two-digit card numbers. The second one, "[1] 05 13 52", reopens as cards 5, 13 and 52 in deck 1.
// The three lines differ in deck and cards, so a test can tell from the spread alone which line
// was opened. Row indexes in the tests start at 0, while the "Regel" label counts from 1.
const QStringList ThreeLines = {
    QStringLiteral("02.jan.24 (Komt de nieuwe baan er?) [0] 38 20 01"),
    QStringLiteral("15.mrt.24 (Hoe verloopt de verhuizing?) [1] 05 13 52"),
    QStringLiteral("30.sep.24 (Reis naar het zuiden) [3] 12 40 27"),
};

std::array<int, 4> Spread(MainWindow* f)
{
    return {f->model().state().Cards[1], f->model().state().Cards[2], f->model().state().Cards[3],
            f->model().state().DeckIndex};
}

}  // namespace

class ListWindowTest : public QObject {
    Q_OBJECT

private slots:
    // --- opening and picking ----------------------------------------------

    void opensAtTheEndWithNothingSelected()
    {
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;

        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("MorvelinLijst.txt"));
        // The list's designed 449 x 566, and the outcome note beside it.
        QCOMPARE(w->size(), QSize(SpreadListWindow::DesignedWidth(), 566));
        QCOMPARE(w->pos(), QPoint(270, 228));
        QCOMPARE(Shown(w), ThreeLines);
        QCOMPARE(CurrentRow(w), 2);
        QVERIFY(SelectedRows(w).isEmpty());
        QCOMPARE(testing::Child<QLabel>(w, "lbTeller")->text(), QStringLiteral("Aantal vragen: 3"));
        QCOMPARE(testing::Child<QLabel>(w, "lbSel")->text(), QStringLiteral("Regel: 0"));

        // Nothing selected: Kies and Bewerk Opm. do nothing at all.
        const auto spread = Spread(s.form);
        QTest::mouseClick(testing::Child<QPushButton>(w, "btKeuze"), Qt::LeftButton);
        QTest::mouseClick(testing::Child<QPushButton>(w, "btBewerk"), Qt::LeftButton);
        QCOMPARE(Spread(s.form), spread);
        QVERIFY(s.dialogs.inputs.empty());
        QVERIFY(!QFile::exists(BackupFile));
    }

    void opensOnlyWhenThereIsAListFile()
    {
        SavedSpreadsFixture s;
        // The fixture starts without a list file, so this first press gives the message and leaves
        // the list window hidden.
        s.form->btOpenenClick();
        QCOMPARE(s.dialogs.informations,
                 QStringList{QStringLiteral("Er zijn nog geen vragen bewaard!")});
        QVERIFY(!s.list->isVisible());

        // An empty file still counts as a list. Only a missing file gives the message, so the
        // window opens here with a count of 0.
        QVERIFY(WriteBytes(ListFile, QByteArray()));
        QTest::mouseClick(testing::Control<QPushButton>("btOpenen"), Qt::LeftButton);
        QVERIFY(s.list->isVisible());
        QCOMPARE(testing::Child<QLabel>(s.list, "lbTeller")->text(),
                 QStringLiteral("Aantal vragen: 0"));
        // Still the one message from the first press; opening the empty list added none.
        QCOMPARE(s.dialogs.informations.size(), 1);
    }

    void unreadableListFileGivesTheErrorBox()
    {
        SavedSpreadsFixture s;
        // A directory under the list file's name exists but cannot be read as a file. That gives a
        // dependable read error without touching permissions.
        QVERIFY(QDir().mkdir(ListFile));
        s.form->btOpenenClick();
        QCOMPARE(s.dialogs.errors.size(), qsizetype(1));
        QVERIFY(s.dialogs.errors.front().contains(QDir::current().absoluteFilePath(ListFile)));
        QVERIFY(!s.list->isVisible());
    }

    void listTakesTheFocusAndTabVisitsEveryButton()
    {
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        // The list has the keyboard at once, on its last line.
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QCOMPARE(QApplication::focusWidget(), View(w));
        QCOMPARE(CurrentRow(w), 2);

        const QList<QWidget*> stops = testing::TabStops();
        QCOMPARE(testing::Names(stops),
                 (QStringList{"btPrullenbak", "btExporteer", "btWisSel", "btHerstel", "btBewerk",
                              "btKeuze", "btTerug", "edUitkomst", "btUitkomst", "btWisLst",
                              "btKopieLst", "lbxLijst"}));
        for (QWidget* stop : stops)
            QVERIFY2(testing::SeenAndUsable(stop), qPrintable(stop->objectName()));
        QCOMPARE(testing::Names(testing::TabStops(false)),
                 (QStringList{"btKopieLst", "btWisLst", "btUitkomst", "edUitkomst", "btTerug",
                              "btKeuze", "btBewerk", "btHerstel", "btWisSel", "btExporteer",
                              "btPrullenbak", "lbxLijst"}));
    }

    // The keyboard alone: Up picks the line above, then Enter is "Kies" and
    // Delete is "Wis Selectie" with its question.
    void enterChoosesAndDeleteErasesTheSelection_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QList<int>>("spread");  // cards 1..3, deck
        const QList<int> before{10, 11, 12, 0};
        const QList<int> line2{5, 13, 52, 1};
        const QStringList withoutLine2{ThreeLines[0], ThreeLines[2]};
        QTest::newRow("Enter") << int(Qt::Key_Return) << false << ThreeLines << line2;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false << ThreeLines << line2;
        QTest::newRow("Delete, OK") << int(Qt::Key_Delete) << true << withoutLine2 << before;
        QTest::newRow("Delete, Cancel") << int(Qt::Key_Delete) << false << ThreeLines << before;
    }
    void enterChoosesAndDeleteErasesTheSelection()
    {
        QFETCH(int, key);
        QFETCH(bool, ok);
        QFETCH(QStringList, left);
        QFETCH(QList<int>, spread);
        SavedSpreadsFixture s;
        s.fx.chooseCards(10, 11, 12);
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        QTRY_COMPARE(QApplication::focusWidget(), View(w));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(SelectedRows(w), QList<int>{1});
        QCOMPARE(Spread(s.form), (std::array<int, 4>{10, 11, 12, 0}));
        if (key == Qt::Key_Delete)
            s.dialogs.questionAnswers = {ok};

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        QCOMPARE(s.dialogs.questions,
                 key == Qt::Key_Delete ? QStringList{QStringLiteral("Selectie wordt verwijderd!")}
                                       : QStringList{});
        QCOMPARE(Shown(w), left);
        const auto now = Spread(s.form);
        QCOMPARE(QList<int>(now.begin(), now.end()), spread);
        // The list keeps the keyboard for the next key.
        QTRY_COMPARE(QApplication::focusWidget(), View(w));
    }

    void clickPicksALineAndItsNumberOutlivesTheWindow()
    {
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;

        Click(w, 1);
        QCOMPARE(testing::Child<QLabel>(w, "lbSel")->text(), QStringLiteral("Regel: 2"));
        QCOMPARE(SelectedRows(w), QList<int>{1});
        // Ctrl+click adds a line; the current line follows the click.
        Click(w, 0, Qt::ControlModifier);
        QCOMPARE(SelectedRows(w), (QList<int>{0, 1}));
        QCOMPARE(CurrentRow(w), 0);
        QCOMPARE(testing::Child<QLabel>(w, "lbSel")->text(), QStringLiteral("Regel: 1"));
        // A second Ctrl+click leaves the current line unselected.
        Click(w, 0, Qt::ControlModifier);
        QCOMPARE(SelectedRows(w), QList<int>{1});
        QCOMPARE(CurrentRow(w), 0);

        Click(w, 2);
        QCOMPARE(w->LineNumber, 3);
        QTest::mouseClick(testing::Child<QPushButton>(w, "btTerug"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        // The line picked last is gone by the time the list opens again.
        s.openList(ThreeLines.mid(0, 1));
        QCOMPARE(testing::Child<QLabel>(w, "lbSel")->text(), QStringLiteral("Regel: 3"));
        QCOMPARE(testing::Child<QLabel>(w, "lbTeller")->text(), QStringLiteral("Aantal vragen: 1"));
        QVERIFY(SelectedRows(w).isEmpty());
    }

    void sluitAndEscapeCloseTheWindowAndActivateTheMainWindow_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Sluit") << false;
        QTest::newRow("Esc in the list") << true;
    }
    void sluitAndEscapeCloseTheWindowAndActivateTheMainWindow()
    {
        QFETCH(bool, escape);
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        QApplication::setActiveWindow(w);
        Click(w, 1);
        QCOMPARE(QApplication::activeWindow(), w);
        if (escape)
            QTest::keyClick(View(w), Qt::Key_Escape);
        else
            QTest::mouseClick(testing::Child<QPushButton>(w, "btTerug"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), s.form);
        QVERIFY(QFile::exists(ListFile));
    }

    // --- Wis Lijst -----------------------------------------------------------

    void wisLijst_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void wisLijst()
    {
        QFETCH(bool, ok);
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        s.form->model().SetAlreadySaved(true);
        bool enabledWhileAsked = true;
        s.dialogs.duringQuestion = [&] { enabledWhileAsked = w->isEnabled(); };
        s.dialogs.questionAnswers = {ok};

        QTest::mouseClick(testing::Child<QPushButton>(w, "btWisLst"), Qt::LeftButton);

        QCOMPARE(s.dialogs.questions, QStringList{QStringLiteral("Hele Lijst Wissen?!")});
        QVERIFY(!enabledWhileAsked);
        QVERIFY(w->isEnabled());
        QVERIFY(s.form->model().state().AlreadySaved);
        if (ok) {
            QCOMPARE(FileBytes(BackupFile), AnsiBytes(ThreeLines));
            QCOMPARE(FileBytes(ListFile), QByteArray());
            QVERIFY(Shown(w).isEmpty());
            QCOMPARE(testing::Child<QLabel>(w, "lbTeller")->text(),
                     QStringLiteral("Aantal vragen: 0"));
        } else {
            QVERIFY(!QFile::exists(BackupFile));
            QCOMPARE(FileBytes(ListFile), AnsiBytes(ThreeLines));
            QCOMPARE(Shown(w), ThreeLines);
        }

        // On an empty list nothing is asked.
        s.openList({});
        QTest::mouseClick(testing::Child<QPushButton>(w, "btWisLst"), Qt::LeftButton);
        QCOMPARE(s.dialogs.questions.size(), 1);
    }

    // --- Wis Selectie --------------------------------------------------------

    void wisSelectie_data()
    {
        QTest::addColumn<QList<int>>("clicks");  // first a plain click, then Ctrl+clicks
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("stillSaved");
        QTest::newRow("two lines, OK")
            << QList<int>{2, 0} << true << QStringList{ThreeLines[1]} << true;
        QTest::newRow("two lines, Cancel") << QList<int>{2, 0} << false << ThreeLines << true;
        QTest::newRow("last line current, OK")
            << QList<int>{1, 2} << true << QStringList{ThreeLines[0]} << false;
        QTest::newRow("last line current, Cancel")
            << QList<int>{1, 2} << false << ThreeLines << false;
        QTest::newRow("nothing selected") << QList<int>{} << true << ThreeLines << true;
    }
    void wisSelectie()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, ok);
        QFETCH(QStringList, left);
        QFETCH(bool, stillSaved);
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        for (int i = 0; i < clicks.size(); ++i)
            Click(w, clicks[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        s.form->model().SetAlreadySaved(true);
        bool enabledWhileAsked = true;
        s.dialogs.duringQuestion = [&] { enabledWhileAsked = w->isEnabled(); };
        s.dialogs.questionAnswers = {ok};

        QTest::mouseClick(testing::Child<QPushButton>(w, "btWisSel"), Qt::LeftButton);

        QCOMPARE(s.dialogs.questions.size(), clicks.isEmpty() ? 0 : 1);
        if (!clicks.isEmpty()) {
            QCOMPARE(s.dialogs.questions.front(), QStringLiteral("Selectie wordt verwijderd!"));
            QVERIFY(!enabledWhileAsked);
        }
        QVERIFY(w->isEnabled());
        QCOMPARE(s.form->model().state().AlreadySaved, stillSaved);
        QCOMPARE(Shown(w), left);
        QCOMPARE(FileBytes(ListFile), AnsiBytes(left));
        QCOMPARE(QFile::exists(BackupFile), ok && !clicks.isEmpty());
        if (QFile::exists(BackupFile))
            QCOMPARE(FileBytes(BackupFile), AnsiBytes(ThreeLines));
        QCOMPARE(testing::Child<QLabel>(w, "lbTeller")->text(),
                 QStringLiteral("Aantal vragen: %1").arg(left.size()));
        // In every case the current line goes to the end and the line
        // number reads 0, while the picked number itself is kept.
        QCOMPARE(CurrentRow(w), left.size() - 1);
        QCOMPARE(testing::Child<QLabel>(w, "lbSel")->text(), QStringLiteral("Regel: 0"));
        QCOMPARE(w->LineNumber, clicks.isEmpty() ? 0 : clicks.last() + 1);
    }

    // A backup longer than the list (lines another program took out) is
    // kept by "Wis Selectie" unless the user agrees; agreed, it gets the
    // list as it stood before the removal, so "Herstel" undoes just that.
    void wisSelectieKeepsALongerBackupUntilAsked_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("OK") << true;
        QTest::newRow("Annuleren") << false;
    }
    void wisSelectieKeepsALongerBackupUntilAsked()
    {
        QFETCH(bool, agree);
        SavedSpreadsFixture s;
        const QStringList longer = ThreeLines + QStringList{ThreeLines[0], ThreeLines[1]};
        QVERIFY(WriteBytes(BackupFile, AnsiBytes(longer)));
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        Click(w, 1, Qt::NoModifier);
        s.dialogs.questionAnswers = {true, agree};

        QTest::mouseClick(testing::Child<QPushButton>(w, "btWisSel"), Qt::LeftButton);

        QCOMPARE(s.dialogs.errors, QStringList());
        QCOMPARE(s.dialogs.questions.size(), 2);
        QVERIFY2(
            s.dialogs.questions[1].startsWith(QStringLiteral(
                "De reservekopie MorvelinLijst.bak heeft meer regels (5) dan de lijst nu (2)")),
            qPrintable(s.dialogs.questions[1]));
        QCOMPARE(FileBytes(ListFile), AnsiBytes({ThreeLines[0], ThreeLines[2]}));
        QCOMPARE(FileBytes(BackupFile), AnsiBytes(agree ? ThreeLines : longer));
    }

    // --- damaged and very long lists -------------------------------------

    // Under a cap of 1 GB of address space, a damaged list file far larger
    // than a real one, or one of nothing but line breaks, gives a clear
    // message, and a million saved spreads open; nothing ends the program.
    void hugeListFilesStayWithinAGigabyte()
    {
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer reserves terabytes of address space for its
        // shadow memory, so no program runs under a 1 GB ceiling with it;
        // the plain build measures the ceiling.
        QSKIP("AddressSanitizer cannot run under an address-space limit");
#endif
        if (RunInChild(WithAddressSpace(1024LL * 1024 * 1024)))
            return;
        SavedSpreadsFixture s;
        MainWindow* f = s.form;
        const auto writeRepeated = [](const QByteArray& piece, qint64 bytes) {
            QFile file(ListFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray chunk = piece.repeated(int((1 << 20) / piece.size()));
            for (qint64 written = 0; written < bytes; written += chunk.size())
                QCOMPARE(file.write(chunk), chunk.size());
        };

        writeRepeated("\n", 150LL << 20);
        f->btOpenenClick();
        QCOMPARE(s.dialogs.errors.size(), qsizetype(1));
        QVERIFY2(s.dialogs.errors.last().endsWith(QLatin1String("groter dan 64 MB.")),
                 qPrintable(s.dialogs.errors.last()));
        QVERIFY(!s.list->isVisible());

        writeRepeated("\n", 60LL << 20);
        f->btOpenenClick();
        QCOMPARE(s.dialogs.errors.size(), qsizetype(2));
        QVERIFY2(s.dialogs.errors.last().endsWith(QLatin1String("meer dan 1.000.000 regels.")),
                 qPrintable(s.dialogs.errors.last()));

        {
            QFile file(ListFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray line = AnsiBytes({ThreeLines[0]});
            QCOMPARE(file.write(line.repeated(1000000)), line.size() * 1000000);
        }
        f->btOpenenClick();
        QCOMPARE(s.dialogs.errors.size(), qsizetype(2));
        QVERIFY(s.list->isVisible());
        QCOMPARE(testing::Child<QLabel>(s.list, "lbTeller")->text(),
                 QStringLiteral("Aantal vragen: 1000000"));
        // A search and Statistiek on all of them.
        s.list->OpenFindBar();
        QTest::keyClicks(testing::Child<QLineEdit>(s.list, "edZoek"), QStringLiteral("baan"));
        QCOMPARE(testing::Child<QLabel>(s.list, "lbGevonden")->text(),
                 QStringLiteral("1000000 van 1000000"));
        Windows().ShowStatistics();
        QCOMPARE(testing::Child<QLabel>(&Windows().statisticsWindow(), "lbStatOmvang")->text(),
                 QStringLiteral("1000000 leggingen (gevonden), op 02-01-2024"));
        Windows().statisticsWindow().close();
        s.list->CloseFindBar();

        // One more would make a file the program cannot open again.
        s.fx.chooseCards(7, 8, 9);
        s.dialogs.inputAnswers = {QStringLiteral("een te veel")};
        f->btBewarenClick();
        QCOMPARE(s.dialogs.errors.size(), qsizetype(3));
        QVERIFY2(
            s.dialogs.errors.last().endsWith(QLatin1String("meer dan 1.000.000 regels krijgen.")),
            qPrintable(s.dialogs.errors.last()));
        QVERIFY(!f->model().state().AlreadySaved);

        // One line of 60 MB, made by hand: it opens, is found and counted.
        s.list->close();
        writeRepeated("x", 60LL << 20);
        f->btOpenenClick();
        QCOMPARE(s.dialogs.errors.size(), qsizetype(3));
        QVERIFY(s.list->isVisible());
        QCOMPARE(testing::Child<QLabel>(s.list, "lbTeller")->text(),
                 QStringLiteral("Aantal vragen: 1"));
        s.list->OpenFindBar();
        QTest::keyClicks(testing::Child<QLineEdit>(s.list, "edZoek"), QStringLiteral("xx"));
        QCOMPARE(testing::Child<QLabel>(s.list, "lbGevonden")->text(), QStringLiteral("1 van 1"));
        Windows().ShowStatistics();
        QCOMPARE(testing::Child<QLabel>(&Windows().statisticsWindow(), "lbStatOmvang")->text(),
                 QStringLiteral("0 leggingen (gevonden)"));
        QTest::qWait(50);  // the windows painted
    }

    // --- questions and the main window ------------------------------------

    // A question blocks the list window only: while it is shown, the main
    // window takes a real click (through the window system, where a modal
    // box would swallow it), and the list window takes none.
    void questionsLeaveTheMainWindowUsable_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Wis Lijst") << "btWisLst";
        QTest::newRow("Wis Selectie") << "btWisSel";
        QTest::newRow("Herstel") << "btHerstel";
    }
    void questionsLeaveTheMainWindowUsable()
    {
        QFETCH(QString, button);
        SavedSpreadsFixture s;
        MainWindow* f = s.form;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        Click(w, 0);
        windows::InstallQtPlatform();
        platform::SetDialogs(nullptr);  // the real message boxes
        QGuiApplication::clipboard()->setText(QStringLiteral("vooraf"));
        const int modeBefore = f->model().LabelMode();
        // The round indicator of another label mode: only it and the caption
        // take clicks, and the caption's width depends on the fonts.
        QAbstractButton* mode =
            testing::Control<QButtonGroup>("radioButtons")->button(modeBefore == 0 ? 2 : 0);
        const QPoint modeAt = mode->mapTo(f, QPoint(6, mode->height() / 2));

        QPointer<QMessageBox> box;  // gone once answered
        bool asked = false;
        Qt::WindowModality modality = Qt::NonModal;
        QWidget* owner = nullptr;
        int modeWhileAsked = modeBefore;
        QTimer::singleShot(0, [&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            for (QWidget* top : QApplication::topLevelWidgets())
                if (!box && top->isVisible())
                    box = qobject_cast<QMessageBox*>(top);
            if (!box)
                return;
            asked = true;
            modality = box->windowModality();
            owner = box->parentWidget();
            QTest::mouseClick(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, modeAt);
            modeWhileAsked = f->model().LabelMode();
            QTest::mouseClick(
                w->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                testing::Child<QPushButton>(w, "btKopieLst")
                    ->mapTo(w, testing::Child<QPushButton>(w, "btKopieLst")->rect().center()));
            box->button(QMessageBox::Cancel)->click();
        });
        // Should the box not show up as expected, it must not hang the test.
        QTimer::singleShot(10000, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* stray = qobject_cast<QMessageBox*>(top))
                    stray->reject();
        });

        QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);
        platform::SetDialogs(&s.dialogs);

        QVERIFY2(asked, "no question box was shown");
        QVERIFY2(modeWhileAsked != modeBefore, "the main window took no click");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vooraf"));
        QCOMPARE(owner, static_cast<QWidget*>(w));
        QCOMPARE(modality, Qt::WindowModal);
        QCOMPARE(FileBytes(ListFile), AnsiBytes(ThreeLines));
    }

    // While a question is open, a save in the main window adds its spread to
    // the list: the answer holds for the lines that were asked about, and
    // the new spread stays.
    void answerHoldsForTheLinesAskedAbout_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("Wis Lijst") << "btWisLst" << QStringList{};
        QTest::newRow("Wis Selectie") << "btWisSel" << QStringList{ThreeLines[1], ThreeLines[2]};
    }
    void answerHoldsForTheLinesAskedAbout()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, kept);
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        Click(w, 0);
        s.fx.chooseCards(7, 8, 9);
        s.dialogs.inputAnswers = {QStringLiteral("Tijdens de vraag")};
        s.dialogs.questionAnswers = {true};
        s.dialogs.duringQuestion = [&s] { s.form->btBewarenClick(); };

        QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);

        QVERIFY(s.form->model().state().AlreadySaved);
        const QStringList lines = QString::fromLatin1(FileBytes(ListFile))
                                      .split(QLatin1String("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), kept.size() + 1);
        QCOMPARE(lines.mid(0, kept.size()), kept);
        QVERIFY2(lines.last().contains(QLatin1String("(Tijdens de vraag) [")),
                 qPrintable(lines.last()));
        QCOMPARE(Shown(w), lines);
        // The backup holds everything the window showed when the answer came.
        QCOMPARE(FileBytes(BackupFile), AnsiBytes(ThreeLines + QStringList{lines.last()}));
    }

    void eraseButtonsEnableTheWindowAgainAfterAFileError_data()
    {
        QTest::addColumn<bool>("wholeList");
        QTest::newRow("Wis Lijst") << true;
        QTest::newRow("Wis Selectie") << false;
    }
    void eraseButtonsEnableTheWindowAgainAfterAFileError()
    {
        QFETCH(bool, wholeList);
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        QApplication::setActiveWindow(w);
        Click(w, 0);
        QCOMPARE(QApplication::focusWidget(), View(w));
        QVERIFY(MakeReadOnly(ListFile));

        s.dialogs.questionAnswers = {true};
        QTest::mouseClick(wholeList ? testing::Child<QPushButton>(w, "btWisLst")
                                    : testing::Child<QPushButton>(w, "btWisSel"),
                          Qt::LeftButton);

        QCOMPARE(s.dialogs.errors.size(), qsizetype(1));
        QVERIFY(s.dialogs.errors.front().contains(QDir::current().absoluteFilePath(ListFile)));
        QVERIFY(w->isEnabled());
        // Disabling the window took the focus from the pressed button; it
        // has it back.
        QCOMPARE(QApplication::focusWidget(), wholeList
                                                  ? testing::Child<QPushButton>(w, "btWisLst")
                                                  : testing::Child<QPushButton>(w, "btWisSel"));
        // The backup was written before the error and stays; the list file
        // and the window still hold every line.
        QCOMPARE(FileBytes(BackupFile), AnsiBytes(ThreeLines));
        QCOMPARE(FileBytes(ListFile), AnsiBytes(ThreeLines));
        QCOMPARE(Shown(w), ThreeLines);
    }

    // --- Herstel ------------------------------------------------------------

    void herstelWithoutBackupOrWithCancelChangesNothing()
    {
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        bool enabledWhileAsked = false;
        s.dialogs.duringQuestion = [&] { enabledWhileAsked = w->isEnabled(); };

        s.dialogs.questionAnswers = {true};
        QTest::mouseClick(testing::Child<QPushButton>(w, "btHerstel"), Qt::LeftButton);
        QCOMPARE(s.dialogs.questions,
                 QStringList{QStringLiteral("Lijst Herstellen naar laatst bewerkte versie?")});
        QVERIFY(enabledWhileAsked);
        QCOMPARE(s.dialogs.informations,
                 QStringList{QStringLiteral("Niets Hersteld. MorvelinLijst.bak niet gevonden!")});
        QCOMPARE(FileBytes(ListFile), AnsiBytes(ThreeLines));

        QVERIFY(WriteBytes(BackupFile, AnsiBytes(ThreeLines.mid(0, 1))));
        s.dialogs.questionAnswers = {false};
        QTest::mouseClick(testing::Child<QPushButton>(w, "btHerstel"), Qt::LeftButton);
        QCOMPARE(FileBytes(ListFile), AnsiBytes(ThreeLines));
        QCOMPARE(Shown(w), ThreeLines);
        QCOMPARE(s.dialogs.informations.size(), 1);
    }

    void herstelAfterWisLijstBringsEveryLineBack()
    {
        SavedSpreadsFixture s;
        const QByteArray mark("\xFF\xFE");
        QString text;
        for (const QString& line : ThreeLines)
            text += line + QStringLiteral("\r\n");
        QByteArray utf16 = mark;
        for (QChar c : text)
            utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
        QVERIFY(WriteBytes(ListFile, utf16));
        s.form->btOpenenClick();
        SpreadListWindow* w = s.list;
        s.dialogs.questionAnswers = {true};
        QTest::mouseClick(testing::Child<QPushButton>(w, "btWisLst"), Qt::LeftButton);
        QCOMPARE(FileBytes(ListFile), mark);  // an empty list keeps its mark

        for (int time = 1; time <= 2; ++time) {
            s.dialogs.questionAnswers = {true};
            QTest::mouseClick(testing::Child<QPushButton>(w, "btHerstel"), Qt::LeftButton);
            QCOMPARE(FileBytes(ListFile), utf16);
            QCOMPARE(FileBytes(BackupFile), utf16);
            QCOMPARE(Shown(w), ThreeLines);
            QCOMPARE(CurrentRow(w), 2);
            QCOMPARE(testing::Child<QLabel>(w, "lbTeller")->text(),
                     QStringLiteral("Aantal vragen: 3"));
        }
    }

    void herstelAfterASaveKeepsTheSavedSpread()
    {
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        s.fx.chooseCards(7, 8, 9);
        s.dialogs.inputAnswers = {QStringLiteral("Net bewaard")};
        s.form->btBewarenClick();
        QVERIFY(s.form->model().state().AlreadySaved);

        s.dialogs.questionAnswers = {true};
        QTest::mouseClick(testing::Child<QPushButton>(s.list, "btHerstel"), Qt::LeftButton);

        // The new line is built the way the program stores it: today's date, the comment, deck 0
        // and the cards padded to two digits, so 7 becomes 07.
        const QStringList expected =
            ThreeLines + QStringList{s.form->model().TodayText() +
                                     QStringLiteral(" (Net bewaard) [0] 07 08 09")};
        QCOMPARE(Shown(s.list), expected);
        QCOMPARE(FileBytes(ListFile), AnsiBytes(expected));
        QCOMPARE(testing::Child<QLabel>(s.list, "lbTeller")->text(),
                 QStringLiteral("Aantal vragen: 4"));
        // The spread on the main window is still in the restored list, so it still counts as
        // saved.
        QVERIFY(s.form->model().state().AlreadySaved);
    }

    // --- Lijst naar Klembord -----------------------------------------------

    void copiesTheListWithCrLfAfterEveryLine_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("three lines") << ThreeLines;
        QTest::newRow("empty list") << QStringList();
    }
    void copiesTheListWithCrLfAfterEveryLine()
    {
        QFETCH(QStringList, lines);
        SavedSpreadsFixture s;
        s.openList(lines);
        // Other text is placed on the clipboard first. In the empty-list row the expected text is
        // empty, and without this marker a button that did nothing could pass.
        QGuiApplication::clipboard()->setText(QStringLiteral("iets anders"));

        QTest::mouseClick(testing::Child<QPushButton>(s.list, "btKopieLst"), Qt::LeftButton);

        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(AnsiBytes(lines)));
        QCOMPARE(FileBytes(ListFile), AnsiBytes(lines));
        // Copying changes nothing in the list, so it makes no backup either.
        QVERIFY(!QFile::exists(BackupFile));
    }

    // --- Bewerk Opm. ---------------------------------------------------------

    void bewerkEditsTheCommentOfTheCurrentLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        const QString code = QStringLiteral(") [1] 05 13 52");
        QTest::newRow("new text") << ThreeLines[1] << QStringLiteral("Hoe verloopt de verhuizing?")
                                  << QStringLiteral("Verhuizing in mei: rustig aan")
                                  << QStringLiteral("15.mrt.24 (Verhuizing in mei: rustig aan") +
                                         code;
        QTest::newRow("empty field")
            << ThreeLines[1] << QStringLiteral("Hoe verloopt de verhuizing?") << QString()
            << QStringLiteral("15.mrt.24 (...") + code;
        const QString longer =
            QStringLiteral("Een lange opmerking over werk, liefde en gezondheid. ").repeated(3);
        QTest::newRow("longer than 80")
            << ThreeLines[1] << QStringLiteral("Hoe verloopt de verhuizing?") << longer
            << QStringLiteral("15.mrt.24 (") + longer + code;
        QTest::newRow("short hand-made line is edited whole")
            << QStringLiteral("abc") << QStringLiteral("abc") << QStringLiteral("Q")
            << QStringLiteral("Q");
        QTest::newRow("hand-made line without brackets is edited whole")
            << QStringLiteral("vraag over het werk, zonder haakjes 1] 05 13 52")
            << QStringLiteral("vraag over het werk, zonder haakjes 1] 05 13 52")
            << QStringLiteral("werk 1] 05 13 52") << QStringLiteral("werk 1] 05 13 52");
        QTest::newRow("saved without comment")
            << QStringLiteral("15.mrt.24 (...") + code << QStringLiteral("...")
            << QStringLiteral("Toch een vraag")
            << QStringLiteral("15.mrt.24 (Toch een vraag") + code;
    }
    void bewerkEditsTheCommentOfTheCurrentLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, offered);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        SavedSpreadsFixture s;
        const QStringList before = {ThreeLines[0], line, ThreeLines[2]};
        s.openList(before);
        SpreadListWindow* w = s.list;
        Click(w, 1);
        s.dialogs.inputAnswers = {typed};

        QTest::mouseClick(testing::Child<QPushButton>(w, "btBewerk"), Qt::LeftButton);

        QCOMPARE(s.dialogs.inputs.size(), size_t(1));
        QCOMPARE(s.dialogs.inputs[0].caption, QStringLiteral("Bewerk Selectie:"));
        QCOMPARE(s.dialogs.inputs[0].prompt, QStringLiteral("Max. Ongeveer 80 tekens."));
        QCOMPARE(s.dialogs.inputs[0].text, offered);
        QCOMPARE(s.dialogs.inputs[0].maxLength, 255);
        const QStringList after = {ThreeLines[0], result, ThreeLines[2]};
        QCOMPARE(Shown(w), after);
        QCOMPARE(FileBytes(ListFile), AnsiBytes(after));
        QCOMPARE(FileBytes(BackupFile), AnsiBytes(before));
        QCOMPARE(SelectedRows(w), QList<int>{1});
        QCOMPARE(CurrentRow(w), 1);
    }

    // A comment written by hand can be longer than the field's 255
    // characters; OK without typing must not cut it.
    void bewerkUnchangedLeavesTheLineAsItWas_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("comment of 300 characters") << QStringLiteral("15.mrt.24 (") +
                                                          QString(300, QLatin1Char('k')) +
                                                          QStringLiteral(") [1] 05 13 52");
        QTest::newRow("hand-made line of 300 characters") << QString(300, QLatin1Char('h'));
        QTest::newRow("empty comment") << QStringLiteral("15.mrt.24 () [1] 05 13 52");
    }
    void bewerkUnchangedLeavesTheLineAsItWas()
    {
        QFETCH(QString, line);
        SavedSpreadsFixture s;
        const QStringList before = {ThreeLines[0], line, ThreeLines[2]};
        s.openList(before);
        SpreadListWindow* w = s.list;
        Click(w, 1);
        s.dialogs.confirmOfferedInput = true;

        QTest::mouseClick(testing::Child<QPushButton>(w, "btBewerk"), Qt::LeftButton);

        QCOMPARE(s.dialogs.inputs.size(), size_t(1));
        QCOMPARE(Shown(w), before);
        QCOMPARE(FileBytes(ListFile), AnsiBytes(before));
        QCOMPARE(SelectedRows(w), QList<int>{1});
    }

    void bewerkCancelledStillWritesTheBackup()
    {
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        QVERIFY(WriteBytes(BackupFile, "oude reservekopie\r\n"));
        Click(w, 0);
        s.dialogs.inputAnswers = {std::nullopt};

        QTest::mouseClick(testing::Child<QPushButton>(w, "btBewerk"), Qt::LeftButton);

        QCOMPARE(s.dialogs.inputs.size(), size_t(1));
        QCOMPARE(FileBytes(BackupFile), AnsiBytes(ThreeLines));
        QCOMPARE(FileBytes(ListFile), AnsiBytes(ThreeLines));
        QCOMPARE(Shown(w), ThreeLines);
    }

    void bewerkNeedsExactlyOneSelectedLine()
    {
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        Click(w, 0);
        Click(w, 1, Qt::ControlModifier);

        QTest::mouseClick(testing::Child<QPushButton>(w, "btBewerk"), Qt::LeftButton);

        QVERIFY(s.dialogs.inputs.empty());
        QVERIFY(!QFile::exists(BackupFile));
    }

    // --- reopening -------------------------------------------------------------

    void kiesReopensTheSpreadInItsDeck_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<QString>("firstItem");
        QTest::newRow("Speelkaarten") << 0 << QStringLiteral("38) Harten Vrouw");
        QTest::newRow("Rider Waite Tarot") << 1 << QStringLiteral("38) Bekers Vrouw");
        QTest::newRow("Sybilla") << 2
                                 << catalogue::CardItemsOf(catalogue::BuildDeckCardLists(), 2)[37];
        QTest::newRow("GrandLenormand") << 3 << QStringLiteral("38) Harten Vrouw");
    }
    void kiesReopensTheSpreadInItsDeck()
    {
        QFETCH(int, deck);
        QFETCH(QString, firstItem);
        SavedSpreadsFixture s;
        MainWindow* f = s.form;
        s.fx.chooseCards(10, 11, 12);
        QTest::mouseClick(testing::Control<QToolButton>("btPlusMin"),
                          Qt::LeftButton);  // the four-card view
        testing::Control<QButtonGroup>("radioButtons")->button(2)->setChecked(true);
        s.openList({ThreeLines[1],
                    QStringLiteral("14.jun.24 (Harten Vrouw,Klaver Zeven,Ruiten Aas) [%1] 38 20 01")
                        .arg(deck)});
        SpreadListWindow* w = s.list;
        Click(w, 1);
        QTRY_COMPARE(QApplication::activeWindow(), w);  // opening brings the list up
        QApplication::setActiveWindow(f);  // the user looked at the main window meanwhile
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), f);

        testing::Child<QPushButton>(w, "btKeuze")->click();

        QCOMPARE(Spread(f), (std::array<int, 4>{38, 20, 1, deck}));
        QCOMPARE(testing::Chooser(1)->currentText(), firstItem);
        QCOMPARE(testing::Chooser(4)->currentText(), catalogue::DeckName(deck));
        QCOMPARE(f->model().state().Cards[4], spread::WrapCardNumber(38 + 20 + 1));
        QVERIFY(f->model().state().AlreadySaved);
        // View and label mode stay as they were; the list keeps the focus.
        QVERIFY(!f->model().state().TenCardMode);
        QCOMPARE(f->model().LabelMode(), 2);
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QVERIFY(w->isVisible());

        f->btBewarenClick();
        QCOMPARE(s.dialogs.informations, QStringList{QStringLiteral("   Legging is al Bewaard!")});
        QVERIFY(s.dialogs.inputs.empty());
    }

    void doubleClickReopensTheLine()
    {
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        // A double click arrives as press, release, double click, release.
        Click(s.list, 1);
        // The first click only selects the line. The deck is still 0, so the spread checked below
        // comes from the double click.
        QCOMPARE(Spread(s.form)[3], 0);
        // Item views receive their mouse events on the viewport, so the double click goes there,
        // at the centre of row 1.
        QTest::mouseDClick(View(s.list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           RowCentre(s.list, 1));
        QCOMPARE(Spread(s.form), (std::array<int, 4>{5, 13, 52, 1}));
        QVERIFY(s.form->model().state().AlreadySaved);
    }

    void reopenedNumbersOutsideTheRangeKeepThePreviousChoice_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<int>>("spread");  // cards 1..3 and deck
        QTest::newRow("card 2 is 60") << QStringLiteral("1] 05 60 07") << QList<int>{5, 11, 7, 1};
        QTest::newRow("card 1 is 00") << QStringLiteral("2] 00 13 52") << QList<int>{10, 13, 52, 2};
        QTest::newRow("deck 7") << QStringLiteral("7] 05 13 -1") << QList<int>{5, 13, 12, 0};
    }
    void reopenedNumbersOutsideTheRangeKeepThePreviousChoice()
    {
        QFETCH(QString, code);
        QFETCH(QList<int>, spread);
        SavedSpreadsFixture s;
        MainWindow* f = s.form;
        s.fx.chooseCards(10, 11, 12);
        s.openList({QStringLiteral("20.jun.24 (met de hand bewerkt) [") + code});
        Click(s.list, 0);

        s.list->btKeuzeClick();

        const auto now = Spread(f);
        QCOMPARE((QList<int>{now[0], now[1], now[2], now[3]}), spread);
        QCOMPARE(testing::Chooser(2)->currentIndex(), spread[1] - 1);
        QCOMPARE(testing::Chooser(4)->currentIndex(), spread[3]);
        QVERIFY(f->model().state().AlreadySaved);
        QVERIFY(s.dialogs.errors.isEmpty());
    }

    void unreadableSpreadCodeShowsTheErrorAndChangesNothing_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty line")
            << QString() << QStringLiteral("'' is not a valid integer value");
        QTest::newRow("letter as deck") << QStringLiteral("14.jun.24 (x) [x] 38 20 01")
                                        << QStringLiteral("'x' is not a valid integer value");
        QTest::newRow("text after the code") << QStringLiteral("14.jun.24 (x) [0] 38 20 01 (oud)")
                                             << QStringLiteral("'(o' is not a valid integer value");
    }
    void unreadableSpreadCodeShowsTheErrorAndChangesNothing()
    {
        QFETCH(QString, line);
        QFETCH(QString, error);
        SavedSpreadsFixture s;
        MainWindow* f = s.form;
        s.fx.chooseCards(10, 11, 12);
        const auto before = Spread(f);
        s.openList({ThreeLines[0], line});
        Click(s.list, 1);

        s.list->btKeuzeClick();

        QCOMPARE(s.dialogs.errors, QStringList{error});
        QCOMPARE(Spread(f), before);
        QVERIFY(!f->model().state().AlreadySaved);
    }

    void kiesTakesTheCurrentLineNotTheSelectedOne()
    {
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        Click(w, 0);
        Click(w, 2, Qt::ControlModifier);
        Click(w, 2, Qt::ControlModifier);  // current line 3, selected line 1
        QCOMPARE(SelectedRows(w), QList<int>{0});

        QTest::mouseClick(testing::Child<QPushButton>(w, "btKeuze"), Qt::LeftButton);

        QCOMPARE(Spread(s.form), (std::array<int, 4>{12, 40, 27, 3}));
    }

    void arrowKeysReopenTheNeighbourBeforeTheListMoves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("reopened");
        QTest::newRow("Up from the middle") << 1 << int(Qt::Key_Up) << 0 << true;
        QTest::newRow("Down from the middle") << 1 << int(Qt::Key_Down) << 2 << true;
        QTest::newRow("Up on the first line") << 0 << int(Qt::Key_Up) << 0 << false;
        QTest::newRow("Down on the last line") << 2 << int(Qt::Key_Down) << 2 << false;
    }
    void arrowKeysReopenTheNeighbourBeforeTheListMoves()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(bool, reopened);
        SavedSpreadsFixture s;
        MainWindow* f = s.form;
        s.fx.chooseCards(10, 11, 12);
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        QApplication::setActiveWindow(w);
        Click(w, from);
        const auto before = Spread(f);
        // What the main window holds when the list moves its line.
        std::array<int, 4> whenMoved{};
        const auto watching =
            connect(View(w)->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    [&] { whenMoved = Spread(f); });

        QTest::keyClick(View(w), Qt::Key(key));
        disconnect(watching);

        const std::array<std::array<int, 4>, 3> spreads = {
            {{38, 20, 1, 0}, {5, 13, 52, 1}, {12, 40, 27, 3}}};
        QCOMPARE(CurrentRow(w), to);
        QCOMPARE(SelectedRows(w), QList<int>{to});
        QCOMPARE(testing::Child<QLabel>(w, "lbSel")->text(),
                 QStringLiteral("Regel: %1").arg(to + 1));
        QCOMPARE(Spread(f), reopened ? spreads[size_t(to)] : before);
        QCOMPARE(f->model().state().AlreadySaved, reopened);
        if (reopened) {
            QCOMPARE(whenMoved, spreads[size_t(to)]);
            QCOMPARE(QApplication::focusWidget(), View(w));
            QTRY_COMPARE(QApplication::activeWindow(), w);
        }
        // Kies afterwards opens the current line itself.
        w->btKeuzeClick();
        QCOMPARE(Spread(f), spreads[size_t(to)]);
    }

    // After "Kies", a double click or Enter the list has the keyboard, so
    // that Down goes on to the next saved spread.
    void downBrowsesOnAfterAReopening_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Kies") << "Kies";
        QTest::newRow("double click") << "double click";
        QTest::newRow("Enter") << "Enter";
    }
    void downBrowsesOnAfterAReopening()
    {
        QFETCH(QString, how);
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        QApplication::setActiveWindow(w);
        Click(w, 0);
        if (how == QLatin1String("Kies"))
            QTest::mouseClick(testing::Child<QPushButton>(w, "btKeuze"), Qt::LeftButton);
        else if (how == QLatin1String("double click"))
            QTest::mouseDClick(View(w)->viewport(), Qt::LeftButton, Qt::NoModifier,
                               RowCentre(w, 0));
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Spread(s.form), (std::array<int, 4>{38, 20, 1, 0}));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Spread(s.form), (std::array<int, 4>{5, 13, 52, 1}));
        QCOMPARE(CurrentRow(w), 1);
    }

    void threeSelectedLinesReopenNothing()
    {
        SavedSpreadsFixture s;
        MainWindow* f = s.form;
        s.fx.chooseCards(10, 11, 12);
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        Click(w, 0);
        Click(w, 2, Qt::ShiftModifier);
        Click(w, 1, Qt::ControlModifier);
        Click(w, 1, Qt::ControlModifier);
        QCOMPARE(SelectedRows(w), (QList<int>{0, 1, 2}));
        const auto before = Spread(f);

        QTest::mouseClick(testing::Child<QPushButton>(w, "btKeuze"), Qt::LeftButton);
        QCOMPARE(Spread(f), before);
        QTest::keyClick(View(w), Qt::Key_Down);
        QCOMPARE(Spread(f), before);
        QCOMPARE(CurrentRow(w), 2);
        QVERIFY(!f->model().state().AlreadySaved);
    }
};

// Supplies main() with a QApplication and runs every slot of the class. The class is declared in
// this source file, so its moc output has to be included below it.
QTEST_MAIN(ListWindowTest)
#include "test_list_window.moc"
