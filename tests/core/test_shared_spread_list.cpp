// The list file's changes as several programs share it: every change reads
// the file fresh under the lock and reaches exactly the lines the user saw;
// lines that others added meanwhile stay, and a change whose lines have
// gone or changed writes nothing.

#include "RunAsChild.h"
#include "WorkingDirectory.h"
#include "platform/SystemFiles.h"
#include "saved/FileLock.h"
#include "saved/FileStamp.h"
#include "saved/SeenLines.h"
#include "saved/SharedSpreadList.h"

#include <QProcess>

#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstdlib>

using namespace testing;
using saved::ListChange;
using saved::SharedSpreadList;
using saved::SpreadLines;

namespace {

const QString List = QStringLiteral("MorvelinLijst.txt");
const QString Backup = QStringLiteral("MorvelinLijst.bak");

QString Line(const char* comment, const char* code = "0] 38 20 01")
{
    return QStringLiteral("14.jun.24 (%1) [%2").arg(QLatin1String(comment), QLatin1String(code));
}

void Write(const QString& name, const QStringList& lines)
{
    SpreadLines file{lines, saved::SpreadEncoding::Ansi};
    QVERIFY(saved::SaveSpreadLines(name, file));
}

QStringList Read(const QString& name)
{
    SpreadLines file;
    if (!QFile::exists(name) || !saved::LoadSpreadLines(name, file))
        return {QStringLiteral("<missing>")};
    return file.lines;
}

SpreadLines Seen(const QStringList& lines)
{
    return {lines, saved::SpreadEncoding::Ansi};
}

const QStringList Three = {Line("een"), Line("twee"), Line("drie")};

// A user id that no account here has: another user's files.
constexpr unsigned OtherUid = 40123;

bool WriteEmptyFileMadeSecondsAgo(const QString& name, int seconds)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    const QDateTime then = QDateTime::currentDateTime().addSecs(-seconds);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(then, QFileDevice::FileModificationTime);
}

}  // namespace

class SharedSpreadListTest : public QObject {
    Q_OBJECT

private slots:
    // --- finding the lines the user saw --------------------------------------

    void findSeenRows_data()
    {
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<QStringList>("now");
        QTest::addColumn<QList<qsizetype>>("rows");
        QTest::addColumn<QList<qsizetype>>("found");
        const QStringList abc = {"a", "b", "c"};
        QTest::newRow("unchanged")
            << abc << abc << QList<qsizetype>{0, 1, 2} << QList<qsizetype>{0, 1, 2};
        QTest::newRow("appended") << abc << QStringList{"a", "b", "c", "x"}
                                  << QList<qsizetype>{0, 2} << QList<qsizetype>{0, 2};
        QTest::newRow("inserted before") << abc << QStringList{"x", "y", "a", "b", "c"}
                                         << QList<qsizetype>{0, 1, 2} << QList<qsizetype>{2, 3, 4};
        QTest::newRow("another line removed")
            << abc << QStringList{"a", "c"} << QList<qsizetype>{0, 2} << QList<qsizetype>{0, 1};
        QTest::newRow("the line removed")
            << abc << QStringList{"a", "c"} << QList<qsizetype>{1} << QList<qsizetype>{-1};
        QTest::newRow("the line changed") << abc << QStringList{"a", "B", "c"}
                                          << QList<qsizetype>{1, 2} << QList<qsizetype>{-1, 2};
        QTest::newRow("file emptied")
            << abc << QStringList{} << QList<qsizetype>{0} << QList<qsizetype>{-1};
        QTest::newRow("rewritten in another order")
            << abc << QStringList{"c", "a", "b"} << QList<qsizetype>{0, 1, 2}
            << QList<qsizetype>{1, 2, 0};
        // Equal lines are told apart by their place among each other.
        QTest::newRow("equal lines, one added between")
            << QStringList{"s", "d", "m", "d", "e"} << QStringList{"s", "d", "x", "m", "d", "e"}
            << QList<qsizetype>{1, 3} << QList<qsizetype>{1, 4};
        QTest::newRow("equal lines, one of them gone")
            << QStringList{"s", "d", "m", "d", "e"} << QStringList{"s", "m", "d", "e"}
            << QList<qsizetype>{1, 2} << QList<qsizetype>{-1, 1};
        QTest::newRow("row outside")
            << abc << abc << QList<qsizetype>{3, -1} << QList<qsizetype>{-1, -1};
    }
    void findSeenRows()
    {
        QFETCH(QStringList, seen);
        QFETCH(QStringList, now);
        QFETCH(QList<qsizetype>, rows);
        QFETCH(QList<qsizetype>, found);
        const std::vector<qsizetype> result =
            saved::FindSeenRows(seen, now, std::vector<qsizetype>(rows.cbegin(), rows.cend()));
        QCOMPARE(QList<qsizetype>(result.cbegin(), result.cend()), found);
    }

    void linesAddedSinceCountsEqualLines()
    {
        QCOMPARE(saved::LinesAddedSince({"a", "b", "a"}, {"a", "x", "a", "a", "b"}),
                 (QStringList{"x", "a"}));
        QCOMPARE(saved::LinesAddedSince({"a", "b"}, {"b"}), QStringList{});
    }

    // --- the changes ----------------------------------------------------------

    // Each change of the list window, made while another program appended a
    // line to the file the window had read: the appended line stays in the
    // list and in the backup.
    void changesKeepALineAddedMeanwhile()
    {
        WorkingDirectory work;
        SharedSpreadList shared;
        const QString other = Line("VAN-B", "2] 05 13 52");
        Write(List, Three);
        Write(List, Three + QStringList{other});  // another copy saved

        ListChange change = shared.RemoveLines(Seen(Three), {1});
        QVERIFY(change.result);
        QVERIFY(!change.changedMeanwhile);
        QCOMPARE(Read(List), (QStringList{Three[0], Three[2], other}));
        QCOMPARE(Read(Backup), Three + QStringList{other});
        QCOMPARE(change.list.lines, Read(List));

        change = shared.ReplaceLine(Seen(Three), 2, Line("drie bewerkt"));
        QVERIFY(change.result);
        QCOMPARE(Read(List), (QStringList{Three[0], Line("drie bewerkt"), other}));
        QCOMPARE(change.changedRow, qsizetype(1));

        // "Wis Lijst" on the three lines shown: the other copy's line stays.
        const QStringList shown = {Three[0], Line("drie bewerkt")};
        change = shared.RemoveLines(Seen(shown), {0, 1});
        QCOMPARE(Read(List), QStringList{other});
        QCOMPARE(Read(Backup), (QStringList{Three[0], Line("drie bewerkt"), other}));

        // "Herstel" brings the cleared lines back, the other line once.
        change = shared.Restore(Seen(QStringList{other}));
        QVERIFY(change.result);
        QCOMPARE(Read(List), (QStringList{Three[0], Line("drie bewerkt"), other}));
    }

    // A line the user acted on has gone or changed: nothing is written, and
    // the change carries the list as it now is.
    void changeOfAGoneLineWritesNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("Wis Selectie") << "remove";
        QTest::newRow("Bewerk Opm., before asking") << "backup";
        QTest::newRow("Bewerk Opm.") << "replace";
    }
    void changeOfAGoneLineWritesNothing()
    {
        QFETCH(QString, operation);
        WorkingDirectory work;
        SharedSpreadList shared;
        Write(Backup, {Line("oude reservekopie")});
        const QStringList now = {Three[0], Line("twee, met de hand veranderd"), Three[2]};
        Write(List, now);
        const QByteArray listBytes = FileBytes(List);

        ListChange change;
        if (operation == QLatin1String("remove"))
            change = shared.RemoveLines(Seen(Three), {0, 1});
        else if (operation == QLatin1String("backup"))
            change = shared.BackupBeforeEdit(Seen(Three), 1);
        else
            change = shared.ReplaceLine(Seen(Three), 1, Line("nieuw"));
        QVERIFY(change.changedMeanwhile);
        QVERIFY(!change.listWritten);
        QCOMPARE(change.list.lines, now);
        QCOMPARE(FileBytes(List), listBytes);
        QCOMPARE(Read(Backup), QStringList{Line("oude reservekopie")});
    }

    // One copy alone: "Herstel" gives the backup back exactly, after each
    // kind of change, and again when repeated.
    void herstelUndoesTheLastChangeExactly_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("Wis Selectie") << "remove";
        QTest::newRow("Bewerk Opm.") << "replace";
        QTest::newRow("save") << "append";
    }
    void herstelUndoesTheLastChangeExactly()
    {
        QFETCH(QString, operation);
        WorkingDirectory work;
        SharedSpreadList shared;
        Write(List, Three);
        ListChange change;
        QStringList expected = Three;
        if (operation == QLatin1String("remove")) {
            change = shared.RemoveLines(Seen(Three), {2});
        } else if (operation == QLatin1String("replace")) {
            QVERIFY(shared.BackupBeforeEdit(Seen(Three), 0).result);
            change = shared.ReplaceLine(Seen(Three), 0, Line("anders"));
        } else {
            change = shared.Append(Line("vier"));
            expected.append(Line("vier"));  // a save is not undone
        }
        QVERIFY(change.listWritten);
        for (int i = 0; i < 2; ++i) {
            change = shared.Restore(change.list);
            QVERIFY(change.result);
            QCOMPARE(Read(List), expected);
        }
    }

    // A line that an editor appended after this copy's change stays when
    // the change is undone; where another program wrote the backup, the
    // lines the user saw stand for the change.
    void herstelKeepsLinesAddedAfterTheChange()
    {
        WorkingDirectory work;
        SharedSpreadList shared;
        Write(List, Three);
        QVERIFY(shared.RemoveLines(Seen(Three), {0}).listWritten);
        const QString added = Line("door de editor");
        Write(List, {Three[1], Three[2], added});
        ListChange change = shared.Restore(Seen({Three[1], Three[2], added}));
        QCOMPARE(Read(List), Three + QStringList{added});

        SharedSpreadList fresh;  // a copy that wrote no backup
        Write(Backup, Three);
        Write(List, {Three[0], added});
        change = fresh.Restore(Seen({Three[0]}));
        QCOMPARE(Read(List), Three + QStringList{added});
    }

    // The backup may be the only whole copy of a list that something else
    // cut short: a save on the short reading keeps it and says so, and
    // replaces it only when asked to. After this copy's own removal the
    // backup follows the list as always.
    void aShorterReadingKeepsTheBackupUntilAsked()
    {
        WorkingDirectory work;
        SharedSpreadList shared;
        const QStringList five = Three + QStringList{Line("vier"), Line("vijf")};
        Write(Backup, five);
        Write(List, {Three[0]});  // cut short by something else

        ListChange change = shared.Append(Line("nieuw"));
        QVERIFY(change.result);
        QVERIFY(change.listWritten);
        QVERIFY(change.backupKept);
        QCOMPARE(change.backupLines, qsizetype(5));
        QCOMPARE(Read(List), (QStringList{Three[0], Line("nieuw")}));
        QCOMPARE(Read(Backup), five);

        // "Wis Selectie" and "Bewerk Opm." on the short list keep it too.
        change = shared.RemoveLines(Seen(Read(List)), {1});
        QVERIFY(change.listWritten);
        QVERIFY(change.backupKept);
        QCOMPARE(Read(Backup), five);
        change = shared.BackupBeforeEdit(Seen(Read(List)), 0);
        QVERIFY(change.backupKept);
        QCOMPARE(Read(Backup), five);

        change = shared.ReplaceBackup(change.backupWanted);
        QVERIFY(change.result);
        QVERIFY(!change.backupKept);
        QCOMPARE(Read(Backup), QStringList{Three[0]});

        // Own removals shrink the list; the next save follows them.
        Write(List, five);
        QVERIFY(shared.RemoveLines(Seen(five), {0, 1, 2}).listWritten);
        change = shared.Append(Line("zes"));
        QVERIFY(!change.backupKept);
        QCOMPARE(Read(Backup), (QStringList{Line("vier"), Line("vijf"), Line("zes")}));
    }

    void herstelWithoutBackupWritesNothing()
    {
        WorkingDirectory work;
        SharedSpreadList shared;
        Write(List, Three);
        const ListChange change = shared.Restore(Seen(Three));
        QVERIFY(change.backupMissing);
        QVERIFY(!change.listWritten);
        QCOMPARE(Read(List), Three);
    }

    // The lock file is there only while a change runs.
    void noLockFileIsLeftBehind()
    {
        WorkingDirectory work;
        SharedSpreadList shared;
        QVERIFY(shared.Append(Line("een")).listWritten);
        QVERIFY(shared.RemoveLines(Seen({Line("een")}), {0}).listWritten);
        shared.EndOfRun();
        // The line removed is in the trash.
        QCOMPARE(QDir().entryList(QDir::Files),
                 (QStringList{QStringLiteral("MorvelinLijst.prullenbak.txt"), List}));
    }

    // An editor saves in place: it cuts the file and writes it again. A
    // save that read the file in between must not replace thousands of
    // lines with its one: a reading smaller than the file was a moment
    // before is read again once the file stands still.
    void aSaveDuringAnEditorsInPlaceSaveLosesNothing()
    {
        if (qEnvironmentVariableIsSet("MORVELIN_EDITOR")) {
            QFile file(QString::fromLocal8Bit(qgetenv("MORVELIN_EDITOR")));
            const QByteArray content = FileBytes(file.fileName()) + "door de editor\r\n";
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
                std::_Exit(2);
            std::printf("leeg\n");
            std::fflush(stdout);
            QThread::usleep(10000);  // a slow disk, a big file
            std::_Exit(file.write(content) == content.size() ? 0 : 3);
        }
        WorkingDirectory work;
        QStringList lines;
        for (int i = 0; i < 5000; ++i)
            lines.append(Line(qPrintable(QStringLiteral("regel %1").arg(i))));
        Write(List, lines);
        SharedSpreadList shared;
        QVERIFY(shared.Append(Line("eerst")).listWritten);

        QProcess editor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MORVELIN_EDITOR"), QDir().absoluteFilePath(List));
        editor.setProcessEnvironment(environment);
        editor.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("aSaveDuringAnEditorsInPlaceSaveLosesNothing")});
        QByteArray said;
        while (!said.contains("leeg")) {  // "\r\n" after it from a Windows child
            QVERIFY(editor.waitForReadyRead(20000));
            said += editor.readAllStandardOutput();
        }
        const ListChange change = shared.Append(Line("tijdens"));
        QVERIFY(editor.waitForFinished(20000));
        QCOMPARE(editor.exitCode(), 0);
        QVERIFY(change.listWritten);
        const QStringList expected =
            lines + QStringList{Line("eerst"), QStringLiteral("door de editor"), Line("tijdens")};
        QCOMPARE(Read(List), expected);
    }

    // A lock whose program crashed is taken over at once.
    void aCrashedCopysLockIsTakenOver()
    {
        if (qEnvironmentVariableIsSet("MORVELIN_CRASH_HOLDING_LOCK")) {
            const saved::FileLock lock(List);
            std::_Exit(lock.locked() ? 3 : 4);  // no destructor runs, as in a crash
        }
        WorkingDirectory work;
        QProcess crashing;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MORVELIN_CRASH_HOLDING_LOCK"), QStringLiteral("1"));
        crashing.setProcessEnvironment(environment);
        crashing.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("aCrashedCopysLockIsTakenOver")});
        QVERIFY(crashing.waitForFinished());
        QCOMPARE(crashing.exitCode(), 3);
        const QString lockFile = saved::FileLock::LockPathFor(List);
        QVERIFY(QFile::exists(lockFile));

        // Were it not taken over, the save would give up waiting long before
        // the lock counts as stale by its age.
        static_assert(saved::FileLock::WaitMs < saved::FileLock::StaleAfterMs);
        SharedSpreadList shared;
        QVERIFY(shared.Append(Line("een")).listWritten);
        QVERIFY(!QFile::exists(lockFile));
    }

    // A copy killed between making its lock file and writing into it leaves
    // an empty lock; the next change takes it over at once instead of
    // waiting and then calling the list busy.
    void anEmptyLockIsTakenOverAtOnce()
    {
        WorkingDirectory work;
        const QString lockFile = saved::FileLock::LockPathFor(List);
        QVERIFY(WriteEmptyFileMadeSecondsAgo(lockFile, 1));
        static_assert(saved::FileLock::WaitMs < saved::FileLock::StaleAfterMs);
        SharedSpreadList shared;
        const ListChange change = shared.Append(Line("een"));
        QVERIFY2(change.listWritten, qPrintable(change.result.error));
        QVERIFY(!QFile::exists(lockFile));
    }

    // In a shared sticky folder (/tmp) another user's file named as the
    // lock can be neither honoured nor removed: it must not stop this
    // user's saves. Run as an unprivileged user, since root may remove it.
    void anotherUsersLockInASharedFolderBlocksNothing()
    {
        if (!testing::Posix)
            QSKIP(
                "sticky folders and user numbers are POSIX's: on Windows only another user's links "
                "are refused, and no test can hand a file to another user");
        if (!IsChild()) {
            if (!RunsAsRoot())
                QSKIP("giving a file to another user needs root");
            QTemporaryDir top;
            const QString shared = top.filePath(QStringLiteral("gedeeld"));
            QVERIFY(QDir().mkdir(shared));
            QVERIFY(SetMode(top.path(), 0755));
            QVERIFY(MakeSharedFolder(shared));
            // Empty and fresh, as a lock being made; then old, of a copy
            // whose process id names nothing here.
            const QString foreign = shared + QStringLiteral("/MorvelinLijst.lock");
            QVERIFY(WriteEmptyFileMadeSecondsAgo(foreign, 0));
            QVERIFY(GiveToUser(foreign, OtherUid));
            qputenv("MORVELIN_SHARED_FOLDER", QFile::encodeName(shared));
            RunInChild(AsNobody());
            return;
        }
        QVERIFY(!RunsAsRoot());
        const QString folder = qEnvironmentVariable("MORVELIN_SHARED_FOLDER");
        SharedSpreadList shared(folder + QStringLiteral("/MorvelinLijst.txt"),
                                folder + QStringLiteral("/MorvelinLijst.bak"));
        for (int i = 0; i < 2; ++i) {
            const ListChange change = shared.Append(Line("een"));
            QVERIFY2(change.listWritten, qPrintable(change.result.error));
        }
        QCOMPARE(Read(shared.listPath()), (QStringList{Line("een"), Line("een")}));
        QVERIFY(QFile::exists(folder + QStringLiteral("/MorvelinLijst.lock")));
    }

    // A private list gets a private backup, new or written over one that
    // others could read.
    void theBackupTakesTheListsPermissions()
    {
        if (!testing::Posix)
            QSKIP(
                "mode bits are POSIX's: on Windows the backup has the access rules its folder "
                "passes on, as the list");
        WorkingDirectory work;
        SharedSpreadList shared;
        Write(List, Three);
        QVERIFY(SetMode(List, 0600));
        QVERIFY(shared.Append(Line("vier")).listWritten);
        QCOMPARE(ModeOf(Backup), 0600);
        QVERIFY(SetMode(Backup, 0644));
        QVERIFY(shared.RemoveLines(Seen(Read(List)), {0}).listWritten);
        QCOMPARE(ModeOf(Backup), 0600);
        QCOMPARE(ModeOf(List), 0600);
    }

    // In a shared sticky folder another user's file or link at the name of
    // the backup or the list is neither read nor written: "Herstel" must
    // not hand the user another's lines, nor copy a private file of the
    // user into a list others can read.
    void anotherUsersFilesInASharedFolderAreNotUsed_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("another user's backup, mode 666") << "backup file";
        QTest::newRow("another user's link at the backup") << "backup link";
        QTest::newRow("another user's link at the list") << "list link";
    }
    void anotherUsersFilesInASharedFolderAreNotUsed()
    {
        QFETCH(QString, planted);
        if (!testing::Posix)
            QSKIP(
                "sticky folders and user numbers are POSIX's: on Windows only another user's links "
                "are refused, and no test can hand a file to another user");
        if (!IsChild()) {
            if (!RunsAsRoot())
                QSKIP("giving a file to another user needs root");
            QTemporaryDir top;
            QVERIFY(SetMode(top.path(), 0755));
            const QString shared = top.filePath(QStringLiteral("gedeeld"));
            QVERIFY(QDir().mkdir(shared));
            QVERIFY(MakeSharedFolder(shared));
            const QString secret = top.filePath(QStringLiteral("geheim.txt"));
            Write(secret, {Line("geheim")});
            QVERIFY(SetMode(secret, 0600));
            QVERIFY(GiveToNobody(secret));
            const QString name = shared + (planted.startsWith(QLatin1String("list"))
                                               ? QStringLiteral("/MorvelinLijst.txt")
                                               : QStringLiteral("/MorvelinLijst.bak"));
            if (planted == QLatin1String("backup file")) {
                Write(name, {Line("van een ander")});
                QVERIFY(SetMode(name, 0666));
                QVERIFY(GiveToUser(name, OtherUid));
            } else {
                QVERIFY(QFile::link(secret, name));
                QVERIFY(GiveToUser(name, OtherUid));
            }
            qputenv("MORVELIN_SHARED_FOLDER", QFile::encodeName(shared));
            qputenv("MORVELIN_SECRET", QFile::encodeName(secret));
            RunInChild(AsNobody());
            return;
        }
        const QString folder = qEnvironmentVariable("MORVELIN_SHARED_FOLDER");
        const QString secret = qEnvironmentVariable("MORVELIN_SECRET");
        const QString list = folder + QStringLiteral("/MorvelinLijst.txt");
        SharedSpreadList shared(list, folder + QStringLiteral("/MorvelinLijst.bak"));
        ListChange change;
        if (planted.startsWith(QLatin1String("backup"))) {
            Write(list, Three);
            change = shared.Restore(Seen(Three));
            QCOMPARE(Read(list), Three);
        } else {
            change = shared.Append(Line("nieuw"));
            QVERIFY(!change.listWritten);
            QVERIFY(!QFile::exists(shared.backupPath()));
        }
        QVERIFY(!change.result);
        QVERIFY2(change.result.error.contains(QLatin1String("hoort bij een andere gebruiker")),
                 qPrintable(change.result.error));
        QCOMPARE(Read(secret), QStringList{Line("geheim")});
    }

    // A file renamed over the list by "cp -p", "rsync -a" or a sync client
    // keeps size and time but is another inode; a rewrite in place within
    // the same second differs in the nanoseconds. Either is a change.
    void stampTellsChangesThatKeepSizeAndTime()
    {
        WorkingDirectory work;
        Write(List, {Line("een")});
        const saved::FileStamp first = saved::StampOf(List);
        const qint64 listedNs = ChangedNs(List);
        QVERIFY(listedNs >= 0);

        const QString copy = QStringLiteral("kopie.txt");
        Write(copy, {Line("EEN")});
        QVERIFY(SetChangedNs(copy, listedNs));
        QVERIFY(platform::RenameOver(copy, List));
        const saved::FileStamp renamed = saved::StampOf(List);
        QCOMPARE(renamed.size, first.size);
        QCOMPARE(renamed.changedNs, first.changedNs);
        QVERIFY(renamed != first);

        QFile file(List);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.write("1") == 1);
        file.close();
        constexpr qint64 Second = 1000000000;
        const qint64 laterNs = listedNs / Second * Second + (listedNs % Second + 1000) % Second;
        QVERIFY(SetChangedNs(List, laterNs));
        const saved::FileStamp rewritten = saved::StampOf(List);
        QCOMPARE(rewritten.size, renamed.size);
        QCOMPARE(rewritten.changedNs / 1000000000, renamed.changedNs / 1000000000);
        QCOMPARE(rewritten.inode, renamed.inode);
        QVERIFY(rewritten != renamed);
    }

    // Where the folder cannot be read (write and enter only), whether other
    // copies run cannot be asked of it: the end of the run removes the
    // backup, as the program always did.
    void theBackupGoesAtTheEndWhereTheFolderCannotBeRead()
    {
        if (!testing::Posix)
            QSKIP("a folder that may be written but not read is made by POSIX's permission bits");
        if (RunInChild(AsNobody()))
            return;
        WorkingDirectory work;
        QVERIFY(QDir().mkdir(QStringLiteral("dicht")));
        const QString list = QStringLiteral("dicht/MorvelinLijst.txt");
        const QString backup = QStringLiteral("dicht/MorvelinLijst.bak");
        QVERIFY(SetMode(QStringLiteral("dicht"), 0300));
        {
            SharedSpreadList shared(list, backup);
            QVERIFY(shared.Append(Line("een")).listWritten);
            QVERIFY(QFileInfo::exists(backup));
            shared.EndOfRun();
        }
        QVERIFY(!QFileInfo::exists(backup));
        QVERIFY(QFileInfo::exists(list));
        QVERIFY(SetMode(QStringLiteral("dicht"), 0700));
    }

    // The end of a run removes the backup only when no other copy runs on
    // the folder; the last copy to end removes it.
    void theLastCopyToEndRemovesTheBackup()
    {
        WorkingDirectory work;
        SharedSpreadList first;
        {
            SharedSpreadList second;
            QVERIFY(first.Append(Line("een")).listWritten);
            second.EndOfRun();
            QVERIFY(QFile::exists(Backup));
        }
        first.EndOfRun();
        QVERIFY(!QFile::exists(Backup));
        QCOMPARE(Read(List), QStringList{Line("een")});
    }
};

QTEST_GUILESS_MAIN(SharedSpreadListTest)
#include "test_shared_spread_list.moc"
