// Finding in the list window as a user does it: Ctrl+F, words typed into
// the find bar, what the list then shows and "n van N"; every action of the
// window with a search on, and which lines of the file it changes (the
// line the user sees, never the one at the same row of the whole list);
// the window following the file while filtered; and the Statistiek window
// for the lines found.

#include "ListWindowView.h"
#include "SavedSpreadsFixture.h"
#include "journal/StatisticsChart.h"
#include "windows/sidewindows/StatisticsWindow.h"
#include "windows/startup/ProgramWindows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace testing;
using windows::SpreadListWindow;

namespace {

// 10 20 30 counts to 10 20 30 8 30 50 38 28 36 12 (Magic Card 45),
// 17 40 48 to 17 40 48 1 5 36 49 41 33 22 (6), 01 01 01 to 1 1 1 3 2 2 4 4
// 6 10 (34), 13 26 39 to 13 26 39 26 39 13 13 52 26 26 (52).
const QStringList Lines = {
    QStringLiteral("02.jan.24 (Eénmaal verhuizen?) [0] 10 20 30"),
    QStringLiteral("15.mrt.24 (Nieuwe baan) [1] 10 20 30"),
    QStringLiteral("30.sep.24 (Verhuizen naar het zuiden) [3] 17 40 48"),
    QStringLiteral("14.dec.24 (Werk) [0] 01 01 01"),
    QStringLiteral("15.dec.24 (Verhuizen of blijven) [0] 13 26 39"),
};

QStringList LinesAt(std::initializer_list<int> rows)
{
    QStringList lines;
    for (int row : rows)
        lines << Lines[row];
    return lines;
}

QByteArray FileBytes()
{
    QFile file(ListFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// Ctrl+F in the window, then the words typed into whatever has the focus.
void Find(SpreadListWindow* w, const QString& words)
{
    QApplication::setActiveWindow(w);
    QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), words);
}

QString FoundText(SpreadListWindow* w)
{
    return Child<QLabel>(w, "lbGevonden")->text();
}

std::array<int, 4> Spread(windows::MainWindow* f)
{
    const auto& s = f->model().state();
    return {s.Cards[1], s.Cards[2], s.Cards[3], s.DeckIndex};
}

// The row of the statistics table for a card name: chosen, in the ten,
// Magic Card as the table shows them.
QStringList TableRow(QTableWidget* table, const QString& card)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == card)
            return {table->item(row, 1)->text(), table->item(row, 2)->text(),
                    table->item(row, 3)->text()};
    return {};
}

}  // namespace

class ListFindTest : public QObject {
    Q_OBJECT

private slots:
    void typedWordsFilterTheList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("found");
        QTest::newRow("accents and case")
            << QStringLiteral("EENMAAL") << LinesAt({0}) << QStringLiteral("1 van 5");
        QTest::newRow("comment word")
            << QStringLiteral("verhuizen") << LinesAt({0, 2, 4}) << QStringLiteral("3 van 5");
        QTest::newRow("two words")
            << QStringLiteral("verhuizen zuiden") << LinesAt({2}) << QStringLiteral("1 van 5");
        // Card 38 lies at position 7 of 10 20 30, Bekers Vrouw in the Tarot.
        QTest::newRow("card name")
            << QStringLiteral("Harten Vrouw") << LinesAt({0}) << QStringLiteral("1 van 5");
        QTest::newRow("Tarot card name")
            << QStringLiteral("bekers vrouw") << LinesAt({1}) << QStringLiteral("1 van 5");
        // Schopp Heer (52): position 8 and Magic Card of 13 26 39.
        QTest::newRow("Magic Card")
            << QStringLiteral("schopp heer") << LinesAt({4}) << QStringLiteral("1 van 5");
        QTest::newRow("nothing found")
            << QStringLiteral("xyz") << QStringList() << QStringLiteral("0 van 5");
    }
    void typedWordsFilterTheList()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, found);
        SavedSpreadsFixture s;
        s.openList(Lines);
        SpreadListWindow* w = s.list;
        const int listHeight = View(w)->height();
        Find(w, typed);
        QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(w, "edZoek"));
        QCOMPARE(Shown(w), shown);
        QCOMPARE(FoundText(w), found);
        // The window grows by the bar; the list keeps its size.
        QVERIFY(w->height() > SpreadListWindow::ClientHeight);
        QCOMPARE(View(w)->height(), listHeight);
        // The whole file is still counted.
        QCOMPARE(Child<QLabel>(w, "lbTeller")->text(), QStringLiteral("Aantal vragen: 5"));

        // Esc in the bar closes the bar, not the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QVERIFY(!w->findBarOpen());
        QCOMPARE(Shown(w), Lines);
        QCOMPARE(w->size(), QSize(SpreadListWindow::DesignedWidth(), 566));
    }

    void deckAndPeriodChoosersNarrow()
    {
        SavedSpreadsFixture s;
        FixedWorld world(7, QDate(2024, 12, 20));
        s.openList(Lines);
        SpreadListWindow* w = s.list;
        Find(w, QString());
        Child<QComboBox>(w, "cbZoekDeck")->setCurrentIndex(1);  // Speelkaarten
        QCOMPARE(Shown(w), LinesAt({0, 3, 4}));
        Child<QComboBox>(w, "cbZoekPeriode")->setCurrentIndex(1);  // this month
        QCOMPARE(Shown(w), LinesAt({3, 4}));
        QTest::keyClicks(Child<QLineEdit>(w, "edZoek"), QStringLiteral("werk"));
        QCOMPARE(Shown(w), LinesAt({3}));
        QCOMPARE(FoundText(w), QStringLiteral("1 van 5"));
        // The close button shows every line again.
        QTest::mouseClick(Child<QWidget>(w, "btZoekSluit"), Qt::LeftButton);
        QCOMPARE(Shown(w), Lines);
    }

    // "verhuizen" shows file lines 0, 2 and 4; the user picks the second
    // line shown, which is line 2 of the file (row 1 of the whole list is
    // another line).
    void actionsWorkOnTheLinesShown_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("fileAfter");
        QTest::newRow("Wis Selectie") << QStringLiteral("btWisSel") << LinesAt({0, 1, 3, 4});
        QStringList edited = Lines;
        edited[2] = QStringLiteral("30.sep.24 (Nieuw) [3] 17 40 48");
        QTest::newRow("Bewerk Opm.") << QStringLiteral("btBewerk") << edited;
        QTest::newRow("Wis Lijst") << QStringLiteral("btWisLst") << LinesAt({1, 3});
        QTest::newRow("Kies") << QStringLiteral("btKeuze") << Lines;
        QTest::newRow("Lijst naar Klembord") << QStringLiteral("btKopieLst") << Lines;
    }
    void actionsWorkOnTheLinesShown()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, fileAfter);
        SavedSpreadsFixture s;
        s.openList(Lines);
        SpreadListWindow* w = s.list;
        Find(w, QStringLiteral("verhuizen"));
        Click(w, 1);
        QCOMPARE(Child<QLabel>(w, "lbSel")->text(), QStringLiteral("Regel: 3"));
        s.dialogs.questionAnswers = {true};
        s.dialogs.inputAnswers = {QStringLiteral("Nieuw")};
        QGuiApplication::clipboard()->setText(QStringLiteral("vooraf"));
        QTest::mouseClick(Child<QPushButton>(w, action.toLatin1()), Qt::LeftButton);

        QCOMPARE(FileBytes(), AnsiBytes(fileAfter));
        if (action == QLatin1String("btWisLst"))
            QCOMPARE(s.dialogs.questions,
                     QStringList{QStringLiteral(
                         "De 3 gevonden regels wissen?! De andere 2 blijven staan.")});
        if (action == QLatin1String("btKeuze"))
            QCOMPARE(Spread(s.form), (std::array<int, 4>{17, 40, 48, 3}));
        if (action == QLatin1String("btKopieLst"))
            QCOMPARE(QGuiApplication::clipboard()->text(),
                     QString::fromLatin1(AnsiBytes(LinesAt({0, 2, 4}))));
        // The search stays on: the list shows what of the file still matches.
        QStringList stillFound;
        for (const QString& line : fileAfter)
            if (line.contains(QStringLiteral("erhuizen")))
                stillFound << line;
        QCOMPARE(Shown(w), stillFound);
    }

    void doubleClickAndArrowKeysWalkTheMatches_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("spread");
        QTest::newRow("double click") << 0 << QList<int>{17, 40, 48, 3};
        QTest::newRow("Down") << int(Qt::Key_Down) << QList<int>{13, 26, 39, 0};
        QTest::newRow("Up") << int(Qt::Key_Up) << QList<int>{10, 20, 30, 0};
    }
    void doubleClickAndArrowKeysWalkTheMatches()
    {
        QFETCH(int, key);
        QFETCH(QList<int>, spread);
        SavedSpreadsFixture s;
        s.openList(Lines);
        SpreadListWindow* w = s.list;
        Find(w, QStringLiteral("verhuizen"));
        Click(w, 1);
        if (key == 0) {
            const QRect rect = View(w)->visualRect(View(w)->model()->index(1, 0));
            QTest::mouseDClick(View(w)->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        } else {
            View(w)->setFocus();
            QTest::keyClick(View(w), Qt::Key(key));
        }
        const auto got = Spread(s.form);
        QCOMPARE((QList<int>{got[0], got[1], got[2], got[3]}), spread);
        QCOMPARE(FileBytes(), AnsiBytes(Lines));
    }

    void followsTheFileWithTheSearchOn()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        SpreadListWindow* w = s.list;
        Find(w, QStringLiteral("verhuizen"));
        Click(w, 1);
        // Another program adds a match and another line before it.
        const QStringList now =
            QStringList{QStringLiteral("01.jan.24 (Ander) [0] 05 06 07")} + Lines +
            QStringList{QStringLiteral("16.dec.24 (Verhuizen gelukt) [0] 05 06 07")};
        QVERIFY(WriteBytes(ListFile, AnsiBytes(now)));
        QTRY_COMPARE_WITH_TIMEOUT(Shown(w), (QStringList{now[1], now[3], now[5], now[6]}), 2000);
        QCOMPARE(FoundText(w), QStringLiteral("4 van 7"));
        // The line picked is still the one selected, now line 4 of the file.
        QCOMPARE(View(w)->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(View(w)->selectionModel()->selectedRows().front().data().toString(), Lines[2]);
        s.dialogs.questionAnswers = {true};
        QTest::mouseClick(Child<QPushButton>(w, "btWisSel"), Qt::LeftButton);
        QStringList expected = now;
        expected.removeAt(3);
        QCOMPARE(FileBytes(), AnsiBytes(expected));
    }

    void statisticsOfTheLinesFound()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        SpreadListWindow* w = s.list;
        Find(w, QStringLiteral("verhuizen"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        windows::StatisticsWindow& stats = Windows().statisticsWindow();
        QVERIFY(stats.isVisible());
        QCOMPARE(stats.windowTitle(), QStringLiteral("Statistiek"));
        QCOMPARE(Child<QLabel>(&stats, "lbStatOmvang")->text(),
                 QStringLiteral("3 leggingen (gevonden), van 02-01-2024 tot 15-12-2024"));
        auto* table = Child<QTableWidget>(&stats, "tbStatistiek");
        // Lines 0, 2 and 4, counted by hand (see Lines).
        QCOMPARE(TableRow(table, QStringLiteral("Ruiten Tien")),
                 (QStringList{"1", "1", "0"}));  // chosen in 10 20 30
        QCOMPARE(TableRow(table, QStringLiteral("Harten Tien")),
                 (QStringList{"0", "2", "0"}));  // 36 in the first two
        QCOMPARE(TableRow(table, QStringLiteral("Schopp Heer")),
                 (QStringList{"0", "1", "1"}));  // 52 in 13 26 39, and its Magic Card
        QCOMPARE(TableRow(table, QStringLiteral("Ruiten Zes")),
                 (QStringList{"0", "0", "1"}));  // Magic Card of 17 40 48

        // A new search follows into the open window.
        QTest::keyClicks(Child<QLineEdit>(w, "edZoek"), QStringLiteral(" zuiden"));
        QCOMPARE(Child<QLabel>(&stats, "lbStatOmvang")->text(),
                 QStringLiteral("1 legging (gevonden), op 30-09-2024"));

        // Sorted by a column through its header: the most first.
        auto* header = table->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("1"));
        QCOMPARE(table->item(table->rowCount() - 1, 2)->text(), QStringLiteral("0"));

        // Copy and save: the chart at twice its size.
        const QSize twice = journal::LayoutStatisticsChart().size * 2;
        QTest::mouseClick(Child<QPushButton>(&stats, "btStatKopie"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), twice);
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("stat.png"));
        s.dialogs.saveAnswers = {path};
        QTest::mouseClick(Child<QPushButton>(&stats, "btStatBewaar"), Qt::LeftButton);
        QCOMPARE(QImage(path).size(), twice);
        QVERIFY(s.dialogs.errors.isEmpty());
    }

    // The find bar open with nothing asked: every line is on show, and
    // Statistiek does not call them found.
    void statisticsOfAnEmptySearchAreOfTheWholeList()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        SpreadListWindow* w = s.list;
        Find(w, QString());
        QVERIFY(w->findBarOpen());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        windows::StatisticsWindow& stats = Windows().statisticsWindow();
        QCOMPARE(Child<QLabel>(&stats, "lbStatOmvang")->text(),
                 QStringLiteral("5 leggingen, van 02-01-2024 tot 15-12-2024"));
        // Typed and taken back: the same again.
        QTest::keyClicks(Child<QLineEdit>(w, "edZoek"), QStringLiteral("werk"));
        QCOMPARE(Child<QLabel>(&stats, "lbStatOmvang")->text(),
                 QStringLiteral("1 legging (gevonden), op 14-12-2024"));
        QTest::keyClick(Child<QLineEdit>(w, "edZoek"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Child<QLineEdit>(w, "edZoek"), Qt::Key_Backspace);
        auto* summary = Child<QLabel>(&stats, "lbStatOmvang");
        QCOMPARE(summary->text(), QStringLiteral("5 leggingen, van 02-01-2024 tot 15-12-2024"));

        // Opened again on a longer summary: all of it shows, and the window
        // keeps its width (it is not made anew at each opening).
        const int width = stats.width();
        stats.close();
        QTest::keyClicks(Child<QLineEdit>(w, "edZoek"), QStringLiteral("e"));
        QTest::keyClick(Child<QLineEdit>(w, "edZoek"), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(stats.isVisible());
        QVERIFY(summary->text().contains(QStringLiteral("(gevonden), van")));
        QVERIFY(summary->width() >= summary->fontMetrics().horizontalAdvance(summary->text()));
        QCOMPARE(stats.width(), width);
    }

    // "Wis Lijst" on one match asks about one legging.
    void wisLijstOfOneMatchAsksInTheSingular()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        SpreadListWindow* w = s.list;
        Find(w, QStringLiteral("werk"));
        s.dialogs.questionAnswers = {false};
        QTest::mouseClick(Child<QPushButton>(w, "btWisLst"), Qt::LeftButton);
        QCOMPARE(
            s.dialogs.questions,
            QStringList{QStringLiteral("De gevonden legging wissen?! De andere 4 blijven staan.")});
        QCOMPARE(FileBytes(), AnsiBytes(Lines));
    }

    // The table sorts its counts as numbers: 13 before 11 before 2.
    void statisticsTableSortsCountsAsNumbers()
    {
        SavedSpreadsFixture s;
        QStringList lines;
        for (int i = 0; i < 11; ++i)
            lines << QStringLiteral("02.jan.24 (a) [0] 10 20 30");
        lines << QStringLiteral("03.jan.24 (b) [0] 17 40 48")
              << QStringLiteral("04.jan.24 (c) [0] 17 40 48");
        s.openList(lines);
        Windows().ShowStatistics();
        auto* table = Child<QTableWidget>(&Windows().statisticsWindow(), "tbStatistiek");
        auto* header = table->horizontalHeader();
        for (int click = 0; click < 2; ++click)  // the most first
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        QList<int> column;
        for (int row = 0; row < table->rowCount(); ++row)
            column << table->item(row, 2)->text().toInt();
        QCOMPARE(column.first(), 13);  // card 36 lies in both tens
        QCOMPARE(column.value(1), 11);
        QVERIFY(std::is_sorted(column.rbegin(), column.rend()));
        QVERIFY(column.contains(2));
    }

    void statisticsFromTheMainWindowCountTheWholeList()
    {
        SavedSpreadsFixture s;
        WriteBytes(ListFile, AnsiBytes(Lines));
        QApplication::setActiveWindow(s.form);
        QAction* item = s.form->findChild<QAction*>(QStringLiteral("statisticsAction"));
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        item->trigger();
        windows::StatisticsWindow& stats = Windows().statisticsWindow();
        QVERIFY(stats.isVisible());
        QCOMPARE(Child<QLabel>(&stats, "lbStatOmvang")->text(),
                 QStringLiteral("5 leggingen, van 02-01-2024 tot 15-12-2024"));
        // One deck, chosen by keys where the window puts the keyboard: the
        // Tarot line alone.
        QApplication::setActiveWindow(&stats);
        QVERIFY(QTest::qWaitForWindowActive(&stats));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Child<QComboBox>(&stats, "cbStatDeck")->currentIndex(), 2);
        QCOMPARE(Child<QLabel>(&stats, "lbStatOmvang")->text(),
                 QStringLiteral("1 legging, op 15-03-2024"));
        QCOMPARE(
            TableRow(Child<QTableWidget>(&stats, "tbStatistiek"), QStringLiteral("Bekers Vrouw")),
            (QStringList{"0", "1", "0"}));
    }
};

QTEST_MAIN(ListFindTest)
#include "test_list_find.moc"
