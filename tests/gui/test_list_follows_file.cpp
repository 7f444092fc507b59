// The open list window follows the list file as other programs change it (a
// second copy of the program, an editor, a sync client), and a change in the
// window never writes back lines it read before another program's change.

#include "ListWindowView.h"
#include "SavedSpreadsFixture.h"
#include "platform/SystemFiles.h"
#include "windows/sidewindows/SpreadListWindow.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace testing;
using windows::SpreadListWindow;

namespace {

const QStringList ThreeLines = {
    QStringLiteral("02.jan.24 (Komt de nieuwe baan er?) [0] 38 20 01"),
    QStringLiteral("15.mrt.24 (Hoe verloopt de verhuizing?) [1] 05 13 52"),
    QStringLiteral("30.sep.24 (Reis naar het zuiden) [3] 12 40 27"),
};
const QString OtherCopysLine = QStringLiteral("16.dec.26 (VAN-B) [2] 07 08 09");

QString Count(SpreadListWindow* w)
{
    return Child<QLabel>(w, "lbTeller")->text();
}

// Writes the lines the way an editor or a sync client saves: a new file
// renamed over the list.
bool RenameOver(const QStringList& lines)
{
    // As a program does it on this system (rename() replaces nothing on
    // Windows).
    return WriteBytes(QStringLiteral("nieuw.tmp"), AnsiBytes(lines)) &&
           platform::RenameOver(QStringLiteral("nieuw.tmp"), QStringLiteral("MorvelinLijst.txt"));
}

}  // namespace

class ListFollowsFileTest : public QObject {
    Q_OBJECT

private slots:
    // Lines 1 and 3 selected, line 3 current; then another program changes
    // the file.
    void theOpenWindowShowsAChangeByAnotherProgram_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("current");
        QTest::newRow("append") << "append" << ThreeLines + QStringList{OtherCopysLine}
                                << QList<int>{0, 2} << 2;
        QTest::newRow("rename over")
            << "rename" << QStringList{OtherCopysLine, ThreeLines[0], ThreeLines[2]}
            << QList<int>{1, 2} << 2;
        QTest::newRow("rewritten in place")
            << "rewrite" << QStringList{ThreeLines[1], ThreeLines[2]} << QList<int>{1} << 1;
        QTest::newRow("truncated") << "truncate" << QStringList{} << QList<int>{} << -1;
        QTest::newRow("deleted") << "delete" << QStringList{} << QList<int>{} << -1;
    }
    void theOpenWindowShowsAChangeByAnotherProgram()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, selected);
        QFETCH(int, current);
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        Click(w, 0);
        Click(w, 2, Qt::ControlModifier);
        QCOMPARE(SelectedRows(w), (QList<int>{0, 2}));

        if (change == QLatin1String("append")) {
            QFile file(ListFile);
            QVERIFY(file.open(QIODevice::Append));
            file.write(OtherCopysLine.toLatin1() + "\r\n");
        } else if (change == QLatin1String("rename")) {
            QVERIFY(RenameOver(after));
        } else if (change == QLatin1String("rewrite")) {
            QVERIFY(WriteBytes(ListFile, AnsiBytes(after)));
        } else if (change == QLatin1String("truncate")) {
            QVERIFY(WriteBytes(ListFile, QByteArray()));
        } else {
            QVERIFY(QFile::remove(ListFile));
        }

        QTRY_COMPARE_WITH_TIMEOUT(Shown(w), after, 1000);
        QCOMPARE(Count(w), QStringLiteral("Aantal vragen: %1").arg(after.size()));
        QCOMPARE(SelectedRows(w), selected);
        if (current >= 0)
            QCOMPARE(View(w)->currentIndex().row(), current);

        // The window goes on following: a line saved later shows as well.
        if (change != QLatin1String("delete")) {
            QVERIFY(RenameOver(after + QStringList{OtherCopysLine}));
            QTRY_COMPARE_WITH_TIMEOUT(Shown(w), after + QStringList{OtherCopysLine}, 1000);
        } else {
            QVERIFY(WriteBytes(ListFile, AnsiBytes({OtherCopysLine})));
            QTRY_COMPARE_WITH_TIMEOUT(Shown(w), QStringList{OtherCopysLine}, 1000);
        }
    }

    // A save in the main window shows in the open window with its count.
    void aSaveShowsWithTheRightCount()
    {
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        s.fx.chooseCards(7, 8, 9);
        s.dialogs.inputAnswers = {QStringLiteral("Nieuw")};
        s.form->btBewarenClick();
        QCOMPARE(Shown(s.list).size(), 4);
        QVERIFY(Shown(s.list).last().endsWith(QStringLiteral("(Nieuw) [0] 07 08 09")));
        QCOMPARE(Count(s.list), QStringLiteral("Aantal vragen: 4"));
    }

    // While the question is open another program changes the line asked
    // about: nothing is written, the window shows the file as it now is and
    // says so.
    void aLineChangedDuringTheQuestionIsLeftAlone_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Wis Selectie") << "btWisSel";
        QTest::newRow("Wis Lijst") << "btWisLst";
        QTest::newRow("Bewerk Opm.") << "btBewerk";
    }
    void aLineChangedDuringTheQuestionIsLeftAlone()
    {
        QFETCH(QString, button);
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        SpreadListWindow* w = s.list;
        Click(w, 1);
        const QStringList changed = {ThreeLines[0], QStringLiteral("met de hand veranderd"),
                                     ThreeLines[2]};
        const auto changeTheFile = [&changed] { QVERIFY(RenameOver(changed)); };
        s.dialogs.questionAnswers = {true};
        s.dialogs.duringQuestion = changeTheFile;
        s.dialogs.duringInput = changeTheFile;
        s.dialogs.inputAnswers = {QStringLiteral("nieuwe opmerking")};

        QTest::mouseClick(Child<QPushButton>(w, qPrintable(button)), Qt::LeftButton);

        QCOMPARE(s.dialogs.informations.size(), qsizetype(1));
        QVERIFY2(s.dialogs.informations[0].contains(QStringLiteral("intussen")),
                 qPrintable(s.dialogs.informations[0]));
        QVERIFY(s.dialogs.errors.isEmpty());
        QCOMPARE(FileBytes(ListFile), AnsiBytes(changed));
        QCOMPARE(Shown(w), changed);
    }
};

QTEST_MAIN(ListFollowsFileTest)
#include "test_list_follows_file.moc"
