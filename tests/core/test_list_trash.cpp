// The trash ("Prullenbak") and the daily copies of the list file: every line
// that leaves the list through the program is kept with its moment, in the
// same locked step as the change; entries go after 90 days; the list as it
// stood before the day's first change is kept for the last 14 days; a
// damaged trash stops a change with a clear message and costs nothing.
//
// The clock is set per test. The races run real copies of the test program
// (MORVELIN_TRASH_ROLE tells a child what to do), started together, and
// check that their work overlapped.

#include "ClosedFolder.h"
#include "StartTogether.h"
#include "WorkingDirectory.h"
#include "saved/DailyCopies.h"
#include "saved/FileLock.h"
#include "saved/ListSession.h"
#include "saved/ListTrash.h"
#include "saved/SharedSpreadList.h"
#include "saved/TrashSession.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

using namespace testing;
using saved::ListChange;
using saved::SharedSpreadList;
using saved::SpreadLines;
using saved::TrashEntry;

namespace {

const char RoleVariable[] = "MORVELIN_TRASH_ROLE";
const QString List = QStringLiteral("MorvelinLijst.txt");
const QString Trash = QStringLiteral("MorvelinLijst.prullenbak.txt");
const QString Copies = QStringLiteral("MorvelinLijst-kopie\u00ebn");

QString Line(const QString& comment)
{
    return QStringLiteral("03.jan.27 (%1) [0] 38 20 01").arg(comment);
}
QString StartLine(int i)
{
    return Line(QStringLiteral("start %1").arg(i));
}

void Write(const QString& name, const QStringList& lines,
           saved::SpreadEncoding encoding = saved::SpreadEncoding::Ansi)
{
    SpreadLines file{lines, encoding};
    QVERIFY(saved::SaveSpreadLines(name, file));
}

QStringList Read(const QString& name)
{
    SpreadLines file;
    if (!QFile::exists(name) || !saved::LoadSpreadLines(name, file))
        return {QStringLiteral("<missing>")};
    return file.lines;
}

// The list lines the trash holds, in file order.
QStringList TrashedLines()
{
    QStringList lines;
    if (!QFile::exists(Trash))
        return lines;
    for (const QString& text : Read(Trash))
        lines.append(saved::ParseTrashLine(text).line);
    return lines;
}

QStringList Numbered(int n)
{
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines.append(StartLine(i));
    return lines;
}

// A clock that stands where the test puts it.
struct TestClock {
    QDateTime now{QDate(2027, 1, 3), QTime(14, 5, 9)};
    saved::Clock clock()
    {
        return [this] { return now; };
    }
};

// How often each line occurs.
QHash<QString, int> Counted(const QStringList& lines)
{
    QHash<QString, int> count;
    for (const QString& line : lines)
        ++count[line];
    return count;
}

// --- the children of the races ------------------------------------------------

// Deletes the start lines it is given one by one, as the list window does:
// on the lines it read, reading again when they changed meanwhile. A line
// that is gone (the other copy deleted it) is passed over.
int DeleteLines(int copy, int total)
{
    SharedSpreadList shared;
    WaitForGo();
    const qint64 began = Now();
    for (int i = 0; i < total; ++i) {
        if (i % 2 != copy && i % 5 != 0)
            continue;
        for (int attempt = 0;; ++attempt) {
            if (attempt == 1000)
                return 1;
            SpreadLines seen;
            if (!saved::LoadSpreadLines(List, seen))
                continue;
            const qsizetype row = seen.lines.indexOf(StartLine(i));
            if (row < 0)
                break;
            const ListChange change = shared.RemoveLines(seen, {row});
            if (!change.result) {
                std::fprintf(stderr, "line %d: %s\n", i, qPrintable(change.result.error));
                return 1;
            }
            if (!change.changedMeanwhile)
                break;
        }
    }
    SayWorked(began, Now());
    return 0;
}

// "Wis Lijst" on the list as read; when it changed meanwhile, on the list
// read again, until it is empty.
int ClearList()
{
    SharedSpreadList shared;
    WaitForGo();
    const qint64 began = Now();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        SpreadLines seen;
        if (!saved::LoadSpreadLines(List, seen))
            continue;
        if (seen.lines.isEmpty()) {
            SayWorked(began, Now());
            return 0;
        }
        std::vector<qsizetype> all(size_t(seen.lines.size()));
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = qsizetype(i);
        const ListChange change = shared.RemoveLines(seen, all);
        if (!change.result) {
            std::fprintf(stderr, "%s\n", qPrintable(change.result.error));
            return 1;
        }
    }
    return 1;
}

int SaveLines(int saver, int count)
{
    SharedSpreadList shared;
    WaitForGo();
    const qint64 began = Now();
    for (int k = 0; k < count; ++k)
        if (!shared.Append(Line(QStringLiteral("P%1-%2").arg(saver).arg(k))).listWritten)
            return 1;
    SayWorked(began, Now());
    return 0;
}

// Puts the trash back entry by entry, each time as the window shows the
// trash just read.
int PutBackAll()
{
    SharedSpreadList shared;
    WaitForGo();
    const qint64 began = Now();
    for (;;) {
        SpreadLines trash;
        if (!shared.trash().Read(trash))
            return 1;
        if (trash.lines.isEmpty())
            break;
        const saved::TrashChange change = shared.PutBack({trash.lines.last()});
        if (!change.list.result) {
            std::fprintf(stderr, "%s\n", qPrintable(change.list.result.error));
            return 1;
        }
    }
    SayWorked(began, Now());
    return 0;
}

int RunRole(const QString& role)
{
    const QStringList parts = role.split(QLatin1Char(':'));
    if (parts.value(0) == QLatin1String("delete"))
        return DeleteLines(parts.value(1).toInt(), parts.value(2).toInt());
    if (parts.value(0) == QLatin1String("save"))
        return SaveLines(parts.value(1).toInt(), parts.value(2).toInt());
    if (parts.value(0) == QLatin1String("putback"))
        return PutBackAll();
    if (parts.value(0) == QLatin1String("clear"))
        return ClearList();
    return 2;
}

// Sets the files up and runs the roles together; a run whose children
// happened to work one after another (a busy machine) proves nothing and
// is set up and run again.
bool RunTogether(const std::function<void()>& setUp, const QStringList& roles)
{
    for (int run = 0; run < 5; ++run) {
        setUp();
        const testing::TogetherRun together = testing::RunRolesTogether(RoleVariable, roles);
        switch (together.outcome) {
            case testing::TogetherRun::Overlapped:
                return true;
            case testing::TogetherRun::Failed:
                qWarning("%s", qPrintable(together.failure));
                return false;
            case testing::TogetherRun::OneAfterAnother:
                qInfo("the copies worked one after another: run again");
                break;
        }
    }
    return false;
}

}  // namespace

class ListTrashTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet(RoleVariable))
            std::exit(RunRole(qEnvironmentVariable(RoleVariable)));
    }

    void trashLinesReadBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("line");
        const QString line = Line(QStringLiteral("een"));
        QTest::newRow("as written") << QStringLiteral("2027-01-03 14:05:09\t") + line
                                    << QStringLiteral("2027-01-03 14:05:09") << line;
        QTest::newRow("an empty list line") << QStringLiteral("2027-01-03 14:05:09\t")
                                            << QStringLiteral("2027-01-03 14:05:09") << QString();
        QTest::newRow("a tab in the line")
            << QStringLiteral("2027-01-03 14:05:09\ta\tb") << QStringLiteral("2027-01-03 14:05:09")
            << QStringLiteral("a\tb");
        // Any other form is a line typed by hand: kept whole, undated.
        QTest::newRow("no such day") << QStringLiteral("2027-02-30 14:05:09\t") + line << QString()
                                     << QStringLiteral("2027-02-30 14:05:09\t") + line;
        QTest::newRow("no tab") << QStringLiteral("2027-01-03 14:05:09 ") + line << QString()
                                << QStringLiteral("2027-01-03 14:05:09 ") + line;
        QTest::newRow("a letter for a digit")
            << QStringLiteral("2027-01-0x 14:05:09\tx") << QString()
            << QStringLiteral("2027-01-0x 14:05:09\tx");
        QTest::newRow("short") << QStringLiteral("2027") << QString() << QStringLiteral("2027");
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void trashLinesReadBack()
    {
        QFETCH(QString, text);
        QFETCH(QString, left);
        QFETCH(QString, line);
        const TrashEntry entry = saved::ParseTrashLine(text);
        QCOMPARE(entry.left, left);
        QCOMPARE(entry.line, line);
        QCOMPARE(entry.text, text);
        if (!left.isEmpty())
            QCOMPARE(
                saved::FormatTrashLine(QDateTime::fromString(left, "yyyy-MM-dd HH:mm:ss"), line),
                text);
    }

    // Every way a line leaves the list through the program puts it in the
    // trash with the moment it left.
    void leavingLinesGoToTheTrash_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("trashed");
        const QStringList three = {Line("een"), Line("twee"), Line("drie")};
        QTest::newRow("Wis Selectie") << "remove" << QStringList{Line("een"), Line("drie")};
        QTest::newRow("Wis Lijst") << "clear" << three;
        QTest::newRow("Bewerk Opm.") << "edit" << QStringList{Line("twee")};
        QTest::newRow("Herstel") << "restore" << QStringList{Line("twee"), Line("drie")};
    }
    void leavingLinesGoToTheTrash()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, trashed);
        WorkingDirectory work;
        TestClock clock;
        SharedSpreadList shared;
        shared.SetClock(clock.clock());
        const QStringList three = {Line("een"), Line("twee"), Line("drie")};
        Write(List, three);
        const SpreadLines seen{three, saved::SpreadEncoding::Ansi};
        ListChange done;
        if (change == "remove") {
            done = shared.RemoveLines(seen, {0, 2});
        } else if (change == "clear") {
            done = shared.RemoveLines(seen, {0, 1, 2});
        } else if (change == "edit") {
            done = shared.ReplaceLine(seen, 1, Line("twee, bewerkt"));
        } else {
            Write(QStringLiteral("MorvelinLijst.bak"), {Line("een")});
            done = shared.Restore(seen);
        }
        QVERIFY2(done.listWritten, qPrintable(done.result.error));
        QCOMPARE(TrashedLines(), trashed);
        for (const QString& text : Read(Trash))
            QCOMPARE(saved::ParseTrashLine(text).left, QStringLiteral("2027-01-03 14:05:09"));
        // Nothing is in neither place.
        for (const QString& line : three)
            QVERIFY(Read(List).contains(line) || trashed.contains(line));
    }

    // Entries older than 90 days go when the trash is written; lines typed
    // by hand stay.
    void oldEntriesGoAfterNinetyDays()
    {
        WorkingDirectory work;
        TestClock clock;
        SharedSpreadList shared;
        shared.SetClock(clock.clock());
        const QString typed = QStringLiteral("een regel met de hand getypt");
        Write(Trash, {saved::FormatTrashLine(clock.now.addDays(-91), Line("oud")),
                      saved::FormatTrashLine(clock.now.addDays(-90), Line("precies 90")),
                      saved::FormatTrashLine(clock.now.addDays(-89), Line("jong")), typed});
        Write(List, {Line("een")});
        QVERIFY(shared.RemoveLines({{Line("een")}, saved::SpreadEncoding::Ansi}, {0}).listWritten);
        QCOMPARE(TrashedLines(),
                 (QStringList{Line("precies 90"), Line("jong"), typed, Line("een")}));
    }

    // The list before the day's first change is the day's copy; later
    // changes that day leave it; the last 14 days are kept.
    void aDailyCopyBeforeTheDaysFirstChange()
    {
        WorkingDirectory work;
        TestClock clock;
        SharedSpreadList shared;
        shared.SetClock(clock.clock());
        // No list yet: nothing to keep.
        QVERIFY(shared.Append(Line("eerste")).listWritten);
        QVERIFY(!QFileInfo::exists(Copies));
        clock.now = clock.now.addDays(1);
        const QString day1 = Copies + QStringLiteral("/2027-01-04.txt");
        QVERIFY(shared.Append(Line("tweede")).listWritten);
        QCOMPARE(Read(day1), QStringList{Line("eerste")});
        QVERIFY(shared.Append(Line("derde")).listWritten);
        QCOMPARE(Read(day1), QStringList{Line("eerste")});

        // The copy keeps the list's encoding.
        Write(List, {Line("\u00e9\u00e9n \u263a")}, saved::SpreadEncoding::Utf16LE);
        for (int day = 2; day <= 20; ++day) {
            clock.now = clock.now.addDays(1);
            SpreadLines seen;
            QVERIFY(saved::LoadSpreadLines(List, seen));
            QVERIFY(
                shared.ReplaceLine(seen, 0, Line(QStringLiteral("dag %1").arg(day))).listWritten);
        }
        const QStringList copies = saved::DailyCopies(List).Copies();
        QCOMPARE(copies.size(), qsizetype(saved::DailyCopiesKept));
        QCOMPARE(copies.first(), QStringLiteral("2027-01-10.txt"));
        QCOMPARE(copies.last(), QStringLiteral("2027-01-23.txt"));
        QCOMPARE(Read(Copies + QStringLiteral("/2027-01-23.txt")),
                 QStringList{Line(QStringLiteral("dag 19"))});
        QCOMPARE(FileBytes(Copies + QStringLiteral("/2027-01-23.txt")).left(2),
                 QByteArray("\xFF\xFE"));
    }

    // "Terugzetten": the line goes back once, and out of the trash in the
    // same step; an entry whose line is back already only leaves the trash.
    void puttingBackNeverDoublesALine()
    {
        WorkingDirectory work;
        TestClock clock;
        SharedSpreadList shared;
        shared.SetClock(clock.clock());
        Write(List, {Line("een"), Line("twee"), Line("drie")});
        QVERIFY(shared.RemoveLines({Read(List), saved::SpreadEncoding::Ansi}, {0, 1}).listWritten);
        const QStringList entries = Read(Trash);
        QCOMPARE(entries.size(), 2);

        saved::TrashChange change = shared.PutBack({entries.at(1)});
        QVERIFY(change.list.listWritten && change.trashWritten);
        QCOMPARE(change.putBack, 1);
        QCOMPARE(Read(List), (QStringList{Line("drie"), Line("twee")}));
        QCOMPARE(TrashedLines(), QStringList{Line("een")});
        // The same entry again, as a second window that still shows it.
        change = shared.PutBack({entries.at(1)});
        QCOMPARE(change.gone, 1);
        QVERIFY(!change.list.listWritten);
        QCOMPARE(Read(List), (QStringList{Line("drie"), Line("twee")}));

        // "een" came back by another way meanwhile.
        Write(List, {Line("een"), Line("drie"), Line("twee")});
        change = shared.PutBack({entries.at(0)});
        QCOMPARE(change.alreadyThere, 1);
        QVERIFY(change.trashWritten);
        QCOMPARE(Read(List), (QStringList{Line("een"), Line("drie"), Line("twee")}));
        QCOMPARE(TrashedLines(), QStringList{});

        // "Definitief wissen".
        QVERIFY(shared.RemoveLines({Read(List), saved::SpreadEncoding::Ansi}, {2}).listWritten);
        const saved::TrashChange forgotten = shared.ForgetFromTrash(Read(Trash));
        QVERIFY(forgotten.trashWritten);
        QCOMPARE(TrashedLines(), QStringList{});
        QCOMPARE(Read(List), (QStringList{Line("een"), Line("drie")}));
    }

    // The trash window's view: newest first, undated lines last.
    void theTrashShowsNewestFirst()
    {
        WorkingDirectory work;
        SharedSpreadList shared;
        saved::ListSession list(shared);
        saved::TrashSession trash(list);
        const QDateTime t(QDate(2027, 1, 3), QTime(10, 0));
        Write(Trash, {saved::FormatTrashLine(t, Line("b")), QStringLiteral("getypt"),
                      saved::FormatTrashLine(t.addSecs(60), Line("c")),
                      saved::FormatTrashLine(t, Line("a, later"))});
        QVERIFY(trash.Open().done);
        QCOMPARE(trash.count(), 4);
        QCOMPARE(trash.Entry(0).line, Line("c"));
        QCOMPARE(trash.Entry(1).line, Line("a, later"));
        QCOMPARE(trash.Entry(2).line, Line("b"));
        QCOMPARE(trash.Entry(3).line, QStringLiteral("getypt"));

        // Put back through the session: the list on show follows.
        Write(List, {Line("x")});
        QVERIFY(list.Open().done);
        const saved::SessionReply reply = trash.PutBack({0, 3});
        QVERIFY2(reply.done, qPrintable(reply.error));
        QCOMPARE(list.lines().lines, (QStringList{Line("x"), QStringLiteral("getypt"), Line("c")}));
        QCOMPARE(trash.count(), 2);
        QCOMPARE(trash.Entry(0).line, Line("a, later"));
    }

    // A trash the program cannot read stops the change before anything is
    // written, with the trash's path and the reason; garbage bytes read as
    // lines and are kept as they are.
    void aDamagedTrashCostsNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size");  // the file made this large, sparse
        QTest::addColumn<bool>("readable");
        QTest::newRow("bad bytes")
            << QByteArray("\xff\xfe\x00\xd8 \r\x00\n\x80\x81\x00\x01garbage", 18) << qint64(0)
            << true;
        QTest::newRow("not UTF-8")
            << QByteArray("2027-01-03 14:05:09\t\xc3\x28\xa0\r\n\x00\x00") << qint64(0) << true;
        QTest::newRow("a huge line") << QByteArray(8 * 1024 * 1024, 'x') << qint64(0) << true;
        QTest::newRow("too large")
            << QByteArray("a\r\n") << qint64(saved::MaxListFileSize + 1) << false;
        QTest::newRow("a folder") << QByteArray() << qint64(-1) << false;
    }
    void aDamagedTrashCostsNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(bool, readable);
        WorkingDirectory work;
        SharedSpreadList shared;
        Write(List, {Line("een"), Line("twee")});
        if (size < 0) {
            QVERIFY(QDir().mkdir(Trash));
        } else {
            QVERIFY(WriteBytes(Trash, bytes));
            if (size > 0)
                QVERIFY(QFile::resize(Trash, size));
        }
        const QByteArray listBefore = FileBytes(List);
        const QByteArray trashBefore = size < 0 ? QByteArray() : FileBytes(Trash).left(4096);
        const ListChange change =
            shared.RemoveLines({{Line("een"), Line("twee")}, saved::SpreadEncoding::Ansi}, {0});
        if (!readable) {
            QVERIFY(!change.result);
            QVERIFY(!change.listWritten);
            QVERIFY2(change.result.error.contains(QFileInfo(Trash).absoluteFilePath()),
                     qPrintable(change.result.error));
            QVERIFY(change.result.error.startsWith(QStringLiteral("Kan bestand")));
            QCOMPARE(FileBytes(List), listBefore);
            if (size >= 0)
                QCOMPARE(FileBytes(Trash).left(4096), trashBefore);
            return;
        }
        QVERIFY2(change.listWritten, qPrintable(change.result.error));
        // What stood in the trash stands there still, the new entry after it.
        SpreadLines before = saved::DecodeSpreadBytes(bytes);
        const QStringList after = Read(Trash);
        QCOMPARE(after.mid(0, before.lines.size()), before.lines);
        QCOMPARE(saved::ParseTrashLine(after.last()).line, Line("een"));
    }

    // Where the folder takes no new file, the list is written in place: so
    // is a trash that exists; one that does not cannot be made, nor the
    // folder of daily copies, and the change goes on as it always did.
    void aFolderThatTakesNoNewFile_data()
    {
        QTest::addColumn<bool>("trashExists");
        QTest::newRow("with a trash") << true;
        QTest::newRow("without a trash") << false;
    }
    void aFolderThatTakesNoNewFile()
    {
        QFETCH(bool, trashExists);
        RUN_IN_A_FOLDER_THAT_TAKES_NO_NEW_FILE_AS_A_USER(false);
        WorkingDirectory work;
        const FolderOpenedAgain reopened;
        TestClock clock;
        Write(List, {Line("een"), Line("twee")});
        Write(QStringLiteral("MorvelinLijst.bak"), {Line("een"), Line("twee")});
        const QString typed = QStringLiteral("met de hand");
        if (trashExists)
            Write(Trash, {typed});
        QVERIFY(CloseToNewFiles(QStringLiteral(".")));
        SharedSpreadList shared;
        shared.SetClock(clock.clock());
        const ListChange change =
            shared.RemoveLines({{Line("een"), Line("twee")}, saved::SpreadEncoding::Ansi}, {1});
        QVERIFY2(change.listWritten, qPrintable(change.result.error));
        QCOMPARE(Read(List), QStringList{Line("een")});
        QVERIFY(!QFileInfo::exists(Copies));
        if (trashExists)
            QCOMPARE(TrashedLines(), (QStringList{typed, Line("twee")}));
        else
            QVERIFY(!QFileInfo::exists(Trash));
    }

    // A misclick and the end of the run: "Wis Selectie", "Bewerk Opm.",
    // "Herstel", "Wis Lijst", then the program ends (the backup goes) and
    // starts again. Every line is in the list, the trash or a daily copy.
    void nothingIsLostToMisclicksAndARestart()
    {
        WorkingDirectory work;
        TestClock clock;
        const QStringList start = Numbered(6);
        Write(List, start);
        {
            SharedSpreadList shared;
            shared.SetClock(clock.clock());
            saved::ListSession session(shared);
            QVERIFY(session.Open().done);
            session.Select({1}, 1);
            QVERIFY(session.Remove(session.AskRemoveSelection()).done);
            session.Select({0}, 0);
            saved::AskedChange edit;
            QVERIFY(session.BeginEdit(edit).done);
            QVERIFY(session.FinishEdit(edit, QStringLiteral("anders")).done);
            QVERIFY(session.Restore().done);
            QVERIFY(session.Save(Line(QStringLiteral("nieuw"))).listWritten);
            QVERIFY(session.Remove(session.AskRemoveShown()).done);
            QVERIFY(Read(List).isEmpty());
            session.Close();
            shared.EndOfRun();
        }
        SharedSpreadList again;
        QStringList everywhere = Read(List) + TrashedLines();
        for (const QString& copy : again.dailyCopies().Copies())
            everywhere += Read(again.dailyCopies().folder() + QLatin1Char('/') + copy);
        for (const QString& line : start + QStringList{Line(QStringLiteral("nieuw"))})
            QVERIFY2(everywhere.contains(line), qPrintable(line));
    }

    // A line another program takes out while the list window follows the
    // file goes to the trash; one this program's other copy deleted is
    // there already and is not kept twice.
    void linesTakenByOthersGoToTheTrashOnce()
    {
        WorkingDirectory work;
        Write(List, Numbered(4));
        SharedSpreadList shared;
        saved::ListSession session(shared);
        QVERIFY(session.Open().done);

        SharedSpreadList otherCopy;
        QVERIFY(otherCopy.RemoveLines({Numbered(4), saved::SpreadEncoding::Ansi}, {0}).listWritten);
        QTest::qWait(20);  // a stamp of its own for the editor's write
        QStringList edited = Read(List);
        edited.removeAll(StartLine(2));
        Write(List, edited);
        QVERIFY(session.Follow().shownChanged);
        QCOMPARE(session.lines().lines, (QStringList{StartLine(1), StartLine(3)}));
        QCOMPARE(TrashedLines(), (QStringList{StartLine(0), StartLine(2)}));
    }

    // An editor that saves in place cuts the file and then writes it: a
    // window that follows the file at that moment puts nothing in the trash.
    void anEditorsCutTakesNothingAway()
    {
        WorkingDirectory work;
        Write(List, Numbered(50));
        const QByteArray whole = FileBytes(List);
        SharedSpreadList shared;
        saved::ListSession session(shared);
        QVERIFY(session.Open().done);
        QTest::qWait(20);  // a stamp of its own for the cut
        QVERIFY(WriteBytes(List, QByteArray()));
        std::thread editor([&whole] {
            QThread::msleep(30);
            WriteBytes(List, whole);
        });
        session.Follow();
        editor.join();
        QVERIFY(!QFileInfo::exists(Trash));
        session.Follow();
        QCOMPARE(session.lines().lines, Numbered(50));
        QVERIFY(!QFileInfo::exists(Trash));
    }

    // Two copies deleting at once, part of the lines by both: every line
    // deleted is in the trash exactly once.
    void deletesByTwoCopiesLandInTheTrashOnce()
    {
        // Few: each reading the other copy made shorter is read again once
        // the file stood still for a moment (ReadingHeldStill).
        constexpr int Total = 30;
        WorkingDirectory work;
        QVERIFY(RunTogether(
            [] {
                QFile::remove(Trash);
                Write(List, Numbered(Total));
            },
            {QStringLiteral("delete:0:%1").arg(Total), QStringLiteral("delete:1:%1").arg(Total)}));
        QCOMPARE(Read(List), QStringList{});
        const QHash<QString, int> trashed = Counted(TrashedLines());
        QCOMPARE(trashed.size(), Total);
        for (int i = 0; i < Total; ++i)
            QCOMPARE(trashed.value(StartLine(i)), 1);
    }

    // Two copies pressing "Wis Lijst" at the same moment: every line is in
    // the trash once.
    void twoCopiesClearingAtOnceKeepEveryLineOnce()
    {
        constexpr int Total = 20000;
        WorkingDirectory work;
        QVERIFY(RunTogether(
            [] {
                QFile::remove(Trash);
                Write(List, Numbered(Total));
            },
            {QStringLiteral("clear"), QStringLiteral("clear")}));
        QCOMPARE(Read(List), QStringList{});
        const QHash<QString, int> trashed = Counted(TrashedLines());
        QCOMPARE(trashed.size(), Total);
        for (int i = 0; i < Total; ++i)
            QCOMPARE(trashed.value(StartLine(i)), 1);
    }

    // "Terugzetten" by two copies while two others save: every saved line
    // and every line put back is in the list once; the trash ends empty.
    void puttingBackDuringSavesLosesAndDoublesNothing()
    {
        constexpr int Trashed = 150;
        constexpr int SavesEach = 60;
        WorkingDirectory work;
        QStringList trash;
        for (int i = 0; i < Trashed; ++i)
            trash.append(saved::FormatTrashLine(QDateTime::currentDateTime(), StartLine(i)));
        QVERIFY(RunTogether(
            [&trash] {
                Write(List, {Line("blijft")});
                Write(Trash, trash);
            },
            {"save:0:" + QString::number(SavesEach), "save:1:" + QString::number(SavesEach),
             "putback", "putback"}));
        const QHash<QString, int> list = Counted(Read(List));
        QCOMPARE(list.value(Line("blijft")), 1);
        for (int i = 0; i < Trashed; ++i)
            QCOMPARE(list.value(StartLine(i)), 1);
        for (int p = 0; p < 2; ++p)
            for (int k = 0; k < SavesEach; ++k)
                QCOMPARE(list.value(Line(QStringLiteral("P%1-%2").arg(p).arg(k))), 1);
        QCOMPARE(list.size(), 1 + Trashed + 2 * SavesEach);
        QCOMPARE(TrashedLines(), QStringList{});
    }
};

QTEST_GUILESS_MAIN(ListTrashTest)
#include "test_list_trash.moc"
