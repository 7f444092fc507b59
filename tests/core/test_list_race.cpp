// Real processes changing one list file at the same moment, as copies of the
// program do when a user opens it twice or keeps the list in a synced
// folder: eight save spreads, started together, while a ninth deletes and
// edits lines as the list window does (acting on the lines it read, and
// reading again when they changed meanwhile). Afterwards the list holds
// exactly the expected lines, none lost and none doubled, and the backup
// is a whole list.
//
// The same in a folder that takes no new file, where every copy writes the
// list in place and locks the list file itself; there as an unprivileged
// user, since root writes any folder. And "Herstel" pressed again and
// again while copies save: no save is lost.
//
// The test program runs itself as the writers: MORVELIN_RACE_ROLE tells a
// child what to do. The children start their work together and the test
// checks that it overlapped (StartTogether).

#include "ClosedFolder.h"
#include "RunAsChild.h"
#include "StartTogether.h"
#include "WorkingDirectory.h"
#include "saved/SharedSpreadList.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

using saved::SharedSpreadList;
using saved::SpreadLines;

namespace {

const QRegularExpression StartNumber(QStringLiteral("\\(start (\\d+)"));
const char RoleVariable[] = "MORVELIN_RACE_ROLE";
const QString List = QStringLiteral("MorvelinLijst.txt");
const QString Backup = QStringLiteral("MorvelinLijst.bak");
constexpr int Savers = 8;

QString Line(const QString& comment)
{
    return QStringLiteral("16.dec.26 (%1) [0] 38 20 01").arg(comment);
}
QString StartLine(int i)
{
    return Line(QStringLiteral("start %1").arg(i));
}
QString SavedLine(int saver, int k)
{
    return Line(QStringLiteral("P%1-%2").arg(saver).arg(k));
}
QString EditedStartLine(int i)
{
    return Line(QStringLiteral("start %1, bewerkt").arg(i));
}

// Which start lines the editor deletes and which it edits.
bool Deleted(int i, int total)
{
    return total <= 3 ? i == 0 : i % 1000 == 0;
}
bool EditedLine(int i, int total)
{
    return total <= 3 ? i == 1 : i % 1000 == 500;
}

int Save(int saver, int count, bool meetOthers)
{
    SharedSpreadList shared;
    testing::WaitForGo();
    const qint64 began = testing::Now();
    for (int k = 0; k < count; ++k) {
        const saved::ListChange change = shared.Append(SavedLine(saver, k));
        if (!change.listWritten || !change.result) {
            std::fprintf(stderr, "save %d-%d: %s\n", saver, k, qPrintable(change.result.error));
            return 1;
        }
        // On a short list the work is over in moments, and a copy that
        // wakes late (nine processes on two cores, under Wine) could start
        // when another is done: there they all meet after the first save,
        // and race for every later change.
        if (k == 0 && meetOthers)
            testing::WaitAtMeeting();
    }
    testing::SayWorked(began, testing::Now());
    return 0;
}

// "Herstel" pressed count times, each on the list as just read.
int Restore(int count)
{
    SharedSpreadList shared;
    testing::WaitForGo();
    const qint64 began = testing::Now();
    for (int k = 0; k < count; ++k) {
        SpreadLines seen;
        if (!saved::LoadSpreadLines(List, seen))
            continue;
        const saved::ListChange change = shared.Restore(seen);
        if (!change.result || change.backupMissing) {
            std::fprintf(stderr, "Herstel %d: %s\n", k, qPrintable(change.result.error));
            return 1;
        }
    }
    testing::SayWorked(began, testing::Now());
    return 0;
}

// As the list window: reads the list, finds the line, acts on that row; when
// the line changed meanwhile, reads again.
int Edit(int total)
{
    SharedSpreadList shared;
    testing::WaitForGo();
    const qint64 began = testing::Now();
    if (total <= 3)
        testing::WaitAtMeeting();
    for (int i = 0; i < total; ++i) {
        const bool remove = Deleted(i, total);
        if (!remove && !EditedLine(i, total))
            continue;
        for (int attempt = 0;; ++attempt) {
            if (attempt == 1000) {
                std::fprintf(stderr, "line %d never stood still\n", i);
                return 1;
            }
            SpreadLines seen;
            if (!saved::LoadSpreadLines(List, seen))
                continue;  // caught half written in place: read again
            const qsizetype row = seen.lines.indexOf(StartLine(i));
            if (row < 0) {
                std::fprintf(stderr, "line %d is gone\n", i);
                return 1;
            }
            saved::ListChange change;
            if (remove) {
                change = shared.RemoveLines(seen, {row});
            } else {
                change = shared.BackupBeforeEdit(seen, row);
                if (change.result && !change.changedMeanwhile)
                    change = shared.ReplaceLine(seen, row, EditedStartLine(i));
            }
            if (!change.result) {
                std::fprintf(stderr, "line %d: %s\n", i, qPrintable(change.result.error));
                return 1;
            }
            if (!change.changedMeanwhile)
                break;
        }
    }
    testing::SayWorked(began, testing::Now());
    return 0;
}

// As a list window of another copy that follows the file: reads the list
// every few milliseconds until it holds `until` lines.
int Follow(int until)
{
    testing::WaitForGo();
    const qint64 began = testing::Now();
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        SpreadLines seen;
        if (saved::LoadSpreadLines(List, seen) && seen.lines.size() >= until)
            break;
        if (waited.elapsed() > 60000) {
            std::fprintf(stderr, "the saves never came\n");
            return 1;
        }
        QThread::msleep(3);
    }
    testing::SayWorked(began, testing::Now());
    return 0;
}

int RunRole(const QString& role)
{
    const QStringList parts = role.split(QLatin1Char(':'));
    if (parts.value(0) == QLatin1String("save"))
        return Save(parts.value(1).toInt(), parts.value(2).toInt(),
                    parts.value(3) == QLatin1String("meet"));
    if (parts.value(0) == QLatin1String("edit"))
        return Edit(parts.value(1).toInt());
    if (parts.value(0) == QLatin1String("follow"))
        return Follow(parts.value(1).toInt());
    if (parts.value(0) == QLatin1String("restore"))
        return Restore(parts.value(1).toInt());
    return 2;
}

// Starts the roles together and waits for them; false when one failed or
// their work did not overlap.
bool RunTogether(const QStringList& roles, bool meeting = false)
{
    const testing::TogetherRun run = testing::RunRolesTogether(RoleVariable, roles, meeting);
    if (!run.overlapped())
        qWarning("%s", qPrintable(run.failure));
    return run.overlapped();
}

QStringList Read(const QString& name)
{
    SpreadLines file;
    if (!saved::LoadSpreadLines(name, file))
        return {};
    return file.lines;
}

}  // namespace

class ListRaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet(RoleVariable))
            std::exit(RunRole(qEnvironmentVariable(RoleVariable)));
    }

    void racingCopiesLoseNoLine_data()
    {
        QTest::addColumn<int>("startLines");
        QTest::addColumn<int>("savesEach");
        QTest::addColumn<bool>("takesNewFiles");
        QTest::newRow("3 lines") << 3 << 100 << true;
        QTest::newRow("20,000 lines") << 20000 << 10 << true;
        QTest::newRow("3 lines, folder that takes no new file") << 3 << 50 << false;
    }
    void racingCopiesLoseNoLine()
    {
        QFETCH(int, startLines);
        QFETCH(int, savesEach);
        QFETCH(bool, takesNewFiles);
        RUN_IN_A_FOLDER_THAT_TAKES_NO_NEW_FILE_AS_A_USER(takesNewFiles);
        testing::WorkingDirectory work;
        const testing::FolderOpenedAgain reopened;
        QStringList start;
        for (int i = 0; i < startLines; ++i)
            start.append(StartLine(i));
        SpreadLines file{start, saved::SpreadEncoding::Ansi};
        QVERIFY(saved::SaveSpreadLines(List, file));
        if (!takesNewFiles) {
            QVERIFY(saved::SaveSpreadLines(Backup, file));
            QVERIFY2(testing::CloseToNewFiles(QStringLiteral(".")),
                     "the folder must take no new file");
        }

        QStringList roles;
        for (int p = 0; p < Savers; ++p)
            roles.append(QStringLiteral("save:%1:%2:%3")
                             .arg(p)
                             .arg(savesEach)
                             .arg(startLines <= 3 ? "meet" : "alone"));
        roles.append(QStringLiteral("edit:%1").arg(startLines));
        QVERIFY(RunTogether(roles, startLines <= 3));

        QStringList expected;
        for (int i = 0; i < startLines; ++i) {
            if (!Deleted(i, startLines))
                expected.append(EditedLine(i, startLines) ? EditedStartLine(i) : StartLine(i));
        }
        const QStringList list = Read(List);
        // The start lines keep their order, before every saved line.
        QCOMPARE(list.mid(0, expected.size()), expected);
        QStringList saved = list.mid(expected.size());
        QCOMPARE(saved.size(), qsizetype(Savers * savesEach));
        QCOMPARE(QSet<QString>(saved.cbegin(), saved.cend()).size(), saved.size());
        // Each copy's saves in the order it made them.
        for (int p = 0; p < Savers; ++p) {
            int next = 0;
            for (const QString& line : saved)
                if (line.contains(QStringLiteral("(P%1-").arg(p)))
                    QCOMPARE(line, SavedLine(p, next++));
            QCOMPARE(next, savesEach);
        }

        // The backup is a whole list as it stood at one moment: start lines
        // in their order, and of each copy its first saves.
        const QStringList backup = Read(Backup);
        QVERIFY(!backup.isEmpty());
        QCOMPARE(QSet<QString>(backup.cbegin(), backup.cend()).size(), backup.size());
        std::vector<int> nextSave(Savers, 0);
        int lastStart = -1;
        for (const QString& line : backup) {
            const qsizetype at = line.indexOf(QStringLiteral("(P"));
            if (at >= 0) {
                const int p = line.mid(at + 2, 1).toInt();
                QCOMPARE(line, SavedLine(p, nextSave[size_t(p)]++));
                continue;
            }
            const QRegularExpressionMatch start = StartNumber.match(line);
            QVERIFY2(start.hasMatch(), qPrintable(line));
            const int i = start.captured(1).toInt();
            QVERIFY2(i > lastStart, qPrintable(line));
            QVERIFY2(line == StartLine(i) || line == EditedStartLine(i), qPrintable(line));
            lastStart = i;
        }
    }

    // "Herstel" must make its change under the lock: a save of another
    // copy between its reading and its writing would be lost.
    void herstelDuringSavesLosesNoSave()
    {
        constexpr int StartLines = 5000;
        constexpr int SaversHere = 4;
        constexpr int SavesEach = 40;
        testing::WorkingDirectory work;
        QStringList start;
        for (int i = 0; i < StartLines; ++i)
            start.append(StartLine(i));
        SpreadLines file{start, saved::SpreadEncoding::Ansi};
        QVERIFY(saved::SaveSpreadLines(List, file));
        QVERIFY(saved::SaveSpreadLines(Backup, file));

        QStringList roles;
        for (int p = 0; p < SaversHere; ++p)
            roles.append(QStringLiteral("save:%1:%2").arg(p).arg(SavesEach));
        roles.append(QStringLiteral("restore:%1").arg(30));
        QVERIFY(RunTogether(roles));

        const QStringList list = Read(List);
        QCOMPARE(list.mid(0, StartLines), start);
        // Every save is there; whether "Herstel" may bring one twice is a
        // matter of the lines the user saw, not of the lock.
        for (int p = 0; p < SaversHere; ++p)
            for (int k = 0; k < SavesEach; ++k)
                QVERIFY2(list.contains(SavedLine(p, k)), qPrintable(SavedLine(p, k)));
    }

    // Other copies reading the list while one saves, as list windows that
    // follow the file do: every save lands. (On Windows a reader holding the
    // file refuses its replacement for a moment: the save waits for it.)
    void savesWhileOtherCopiesReadLandEveryLine()
    {
        testing::WorkingDirectory work;
        constexpr int SavesHere = 100;
        constexpr int Followers = 2;
        SpreadLines file{{StartLine(0)}, saved::SpreadEncoding::Ansi};
        QVERIFY(saved::SaveSpreadLines(List, file));
        QStringList roles = {QStringLiteral("save:0:%1").arg(SavesHere)};
        for (int f = 0; f < Followers; ++f)
            roles.append(QStringLiteral("follow:%1").arg(SavesHere + 1));
        QVERIFY(RunTogether(roles));
        const QStringList list = Read(List);
        QCOMPARE(list.size(), qsizetype(SavesHere + 1));
        for (int k = 0; k < SavesHere; ++k)
            QCOMPARE(list.at(k + 1), SavedLine(0, k));
    }
};

QTEST_GUILESS_MAIN(ListRaceTest)
#include "test_list_race.moc"
