// A copy of the program killed at any moment of a save: afterwards the
// list reads whole, every save the copy confirmed is in it exactly once,
// and the backup is a whole list too. The same for the notes file. In a
// folder that takes new files (written by a rename) and in one that takes
// none (written in place), there as an unprivileged user, since root
// writes any folder.
//
// The test program runs itself as the copy that is killed:
// MORVELIN_KILL_ROLE tells a child what to save; it says which saves were
// confirmed on its standard output, one number a line, as it goes.

#include "ClosedFolder.h"
#include "RunAsChild.h"
#include "WorkingDirectory.h"
#include "saved/CardNotes.h"
#include "saved/InPlaceWrite.h"
#include "saved/SharedSpreadList.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include <QThread>

#include <unistd.h>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

using saved::SpreadLines;

using testing::FileBytes;
using testing::WriteBytes;

namespace {

const char RoleVariable[] = "MORVELIN_KILL_ROLE";
const QString List = QStringLiteral("MorvelinLijst.txt");
const QString Backup = QStringLiteral("MorvelinLijst.bak");
const QString Notes = QStringLiteral("MorvelinNotities.txt");
constexpr int StartLines = 3000;
constexpr int StartNotes = 52;
// Under the sanitizers every process starts and runs many times slower;
// that run looks for memory faults, which fewer kills find as well.
// Under Wine a process takes ten times as long to start: fewer kills there
// keep the test within its time.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Kills = 25;
#else
constexpr int Kills = testing::Posix ? 100 : 30;
#endif
// Long enough for a kill to fall in any step of a save, a few of them
// included; short enough for the rounds to stay within seconds.
constexpr int LongestWaitUs = 12000;

QString Line(const QString& comment)
{
    return QStringLiteral("16.dec.26 (%1) [0] 38 20 01").arg(comment);
}
QString SavedLine(int round, int k)
{
    return Line(QStringLiteral("R%1-%2").arg(round).arg(k));
}
QString RoundNote(int round, int k)
{
    return QStringLiteral("ronde %1, keer %2").arg(round).arg(k);
}
int CardOf(int k)
{
    return k % 52 + 1;
}

void Confirm(int k)
{
    const QByteArray text = QByteArray::number(k) + '\n';
    if (::write(STDOUT_FILENO, text.constData(), size_t(text.size())) != text.size())
        std::_Exit(3);
}

[[noreturn]] void Fail(const QString& what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::_Exit(1);
}

[[noreturn]] void SaveUntilKilled(int round)
{
    saved::SharedSpreadList shared;
    for (int k = 0;; ++k) {
        const saved::ListChange change = shared.Append(SavedLine(round, k));
        if (!change.result || !change.listWritten)
            Fail(change.result.error);
        Confirm(k);
    }
}

QString EditedLine(int round, int k)
{
    return Line(QStringLiteral("R%1-%2 bewerkt").arg(round).arg(k));
}

// What the list window does, over and over: a save, "Wis Selectie" of the
// line just saved, "Herstel" that brings it back, "Bewerk Opm." on it.
// Each confirmed by its number in the row of changes.
constexpr int ChangesPerLine = 4;

[[noreturn]] void ChangeUntilKilled(int round)
{
    saved::SharedSpreadList shared;
    const auto check = [](const saved::ListChange& change) {
        if (!change.result || change.changedMeanwhile)
            Fail(change.result.error);
    };
    for (int k = 0;; ++k) {
        saved::ListChange change = shared.Append(SavedLine(round, k));
        check(change);
        Confirm(ChangesPerLine * k);
        SpreadLines seen = change.list;
        change = shared.RemoveLines(seen, {seen.lines.size() - 1});
        check(change);
        Confirm(ChangesPerLine * k + 1);
        change = shared.Restore(change.list);
        check(change);
        Confirm(ChangesPerLine * k + 2);
        seen = change.list;
        const qsizetype last = seen.lines.size() - 1;
        check(shared.BackupBeforeEdit(seen, last));
        change = shared.ReplaceLine(seen, last, EditedLine(round, k));
        check(change);
        Confirm(ChangesPerLine * k + 3);
    }
}

[[noreturn]] void NoteUntilKilled(int round)
{
    saved::CardNotes notes(Notes);
    for (int k = 0;; ++k) {
        const saved::FileResult result = notes.Save(0, CardOf(k), RoundNote(round, k));
        if (!result)
            Fail(result.error);
        Confirm(k);
    }
}

QByteArray InPlaceContent(bool isNew);

// Rewrites the file in place, the new content and the old in turn, each
// write confirmed.
[[noreturn]] void RewriteUntilKilled(const QString& path)
{
    for (int k = 0;; ++k) {
        const QString error = saved::WriteFileInPlace(path, InPlaceContent(k % 2 == 0));
        if (!error.isEmpty())
            Fail(error);
        Confirm(k);
    }
}

QStringList Read(const QString& name)
{
    SpreadLines file;
    const saved::FileResult result = saved::LoadSpreadLines(name, file);
    if (!result)
        return {QStringLiteral("<onleesbaar: %1>").arg(result.error)};
    return file.lines;
}

// Starts the role, lets it confirm its first save, kills it at a random
// moment after and returns the saves it confirmed (-1: none).
int KilledAfterRandomWhile(const QString& role, QRandomGenerator& random)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(RoleVariable), role);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{});
    if (!child.waitForStarted()) {
        qWarning("the child did not start: %s", qPrintable(child.errorString()));
        return -2;
    }
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(20000)) {
            qWarning("the child confirmed nothing: %s", qPrintable(child.errorString()));
            return -2;
        }
    }
    QThread::usleep(random.bounded(LongestWaitUs));
    child.kill();  // SIGKILL; TerminateProcess on Windows
    child.waitForFinished(20000);
    if (child.exitStatus() != QProcess::CrashExit) {
        // It failed on its own: its reason is on the error output.
        qWarning("the child ended by itself with %d", child.exitCode());
        return -2;
    }
    int last = -1;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())  // "\r\n" from a Windows child
            last = line.trimmed().toInt();
    return last;
}

void MakeFolder(bool takesNewFiles)
{
    QStringList start;
    for (int i = 0; i < StartLines; ++i)
        start.append(Line(QStringLiteral("start %1").arg(i)));
    SpreadLines list{start, saved::SpreadEncoding::Ansi};
    QVERIFY(saved::SaveSpreadLines(List, list));
    QVERIFY(saved::SaveSpreadLines(Backup, list));
    SpreadLines notes{{}, saved::SpreadEncoding::Ansi};
    for (int card = 1; card <= StartNotes; ++card)
        notes.lines.append(QStringLiteral("1 %1 eerder").arg(card, 2, 10, QLatin1Char('0')));
    QVERIFY(saved::SaveSpreadLines(Notes, notes));
    if (!takesNewFiles)
        QVERIFY2(testing::CloseToNewFiles(QStringLiteral(".")), "the folder must take no new file");
}

QStringList FilesHere()
{
    return QDir().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The old and the new content of the in-place writes: of different
// lengths, as the list grows and shrinks.
QByteArray InPlaceContent(bool isNew)
{
    const bool longer = qEnvironmentVariableIsSet("MORVELIN_NEW_IS_LONGER");
    const int lines = isNew == longer ? 900 : 300;
    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += (isNew ? "nieuw " : "oud ") + QByteArray::number(i) + "\r\n";
    return bytes;
}

}  // namespace

class ListKillsTest : public QObject {
    Q_OBJECT

private slots:
    void killedSavesLoseNoConfirmedLine_data()
    {
        QTest::addColumn<bool>("takesNewFiles");
        QTest::newRow("folder that takes new files") << true;
        QTest::newRow("folder that takes none") << false;
    }
    void killedSavesLoseNoConfirmedLine()
    {
        QFETCH(bool, takesNewFiles);
        RUN_IN_A_FOLDER_THAT_TAKES_NO_NEW_FILE_AS_A_USER(takesNewFiles);
        testing::WorkingDirectory work;
        const testing::FolderOpenedAgain reopened;
        MakeFolder(takesNewFiles);
        QStringList expected = Read(List);
        QRandomGenerator random(7);
        for (int round = 0; round < Kills; ++round) {
            const int last = KilledAfterRandomWhile(QStringLiteral("save:%1").arg(round), random);
            QVERIFY2(last >= 0, "the saving copy did not run until killed");
            const QStringList list = Read(List);
            // Every confirmed save, once and in order; the one under way
            // when the kill came may be there as well.
            QStringList confirmed = expected;
            for (int k = 0; k <= last; ++k)
                confirmed.append(SavedLine(round, k));
            const bool withUnconfirmed =
                list == confirmed + QStringList{SavedLine(round, last + 1)};
            QVERIFY2(list == confirmed || withUnconfirmed,
                     qPrintable(QStringLiteral("round %1: %2 lines instead of %3, last \"%4\"")
                                    .arg(round)
                                    .arg(list.size())
                                    .arg(confirmed.size())
                                    .arg(list.value(list.size() - 1))));
            // The backup is a whole list: the list before or after the
            // save that was cut off.
            const QStringList backup = Read(Backup);
            QVERIFY2(backup.size() >= list.size() - 1 && backup.size() <= list.size() + 1 &&
                         (backup.size() <= list.size() ? list.mid(0, backup.size()) == backup
                                                       : backup.mid(0, list.size()) == list),
                     qPrintable(QStringLiteral("round %1: the backup has %2 lines, the list %3")
                                    .arg(round)
                                    .arg(backup.size())
                                    .arg(list.size())));
            expected = list;
        }
        // The next save clears away what the kills left: lock files and new
        // files that were never renamed into place.
        saved::SharedSpreadList shared;
        QVERIFY(shared.Append(Line(QStringLiteral("na afloop"))).listWritten);
        QCOMPARE(FilesHere(), testing::FilesOfRunningCopies() + (QStringList{Backup, List, Notes}));
    }

    // Kills during saves, "Wis Selectie", "Herstel" and "Bewerk Opm.": the
    // list and the backup are each as the last confirmed change left them,
    // or as the change under way leaves them.
    void killedListChangesLoseNoConfirmedLine_data() { killedSavesLoseNoConfirmedLine_data(); }
    void killedListChangesLoseNoConfirmedLine()
    {
        QFETCH(bool, takesNewFiles);
        RUN_IN_A_FOLDER_THAT_TAKES_NO_NEW_FILE_AS_A_USER(takesNewFiles);
        testing::WorkingDirectory work;
        const testing::FolderOpenedAgain reopened;
        MakeFolder(takesNewFiles);
        QRandomGenerator random(13);
        for (int round = 0; round < Kills; ++round) {
            // The list and the backup after each change of the row.
            std::vector<std::pair<QStringList, QStringList>> states = {{Read(List), Read(Backup)}};
            const int last = KilledAfterRandomWhile(QStringLiteral("change:%1").arg(round), random);
            QVERIFY2(last >= 0, "the changing copy did not run until killed");
            for (int n = 0; n <= last + 1; ++n) {
                auto [list, backup] = states.back();
                const int k = n / ChangesPerLine;
                switch (n % ChangesPerLine) {
                    case 0:
                        list.append(SavedLine(round, k));
                        backup = list;
                        break;
                    case 1:
                        backup = list;
                        list.removeLast();
                        break;
                    case 2:
                        list = backup;
                        break;
                    default:
                        backup = list;
                        list.last() = EditedLine(round, k);
                }
                states.emplace_back(list, backup);
            }
            const auto& [confirmedList, confirmedBackup] = states[size_t(last + 1)];
            const auto& [nextList, nextBackup] = states[size_t(last + 2)];
            const QStringList list = Read(List);
            const QStringList backup = Read(Backup);
            QVERIFY2(list == confirmedList || list == nextList,
                     qPrintable(QStringLiteral("round %1, after change %2: %3 lines, last \"%4\"")
                                    .arg(round)
                                    .arg(last)
                                    .arg(list.size())
                                    .arg(list.value(list.size() - 1))));
            QVERIFY2(backup == confirmedBackup || backup == nextBackup,
                     qPrintable(QStringLiteral("round %1, after change %2: the backup has %3 "
                                               "lines")
                                    .arg(round)
                                    .arg(last)
                                    .arg(backup.size())));
        }
    }

    void killedNoteSavesLoseNoNote_data() { killedSavesLoseNoConfirmedLine_data(); }
    void killedNoteSavesLoseNoNote()
    {
        QFETCH(bool, takesNewFiles);
        RUN_IN_A_FOLDER_THAT_TAKES_NO_NEW_FILE_AS_A_USER(takesNewFiles);
        testing::WorkingDirectory work;
        const testing::FolderOpenedAgain reopened;
        MakeFolder(takesNewFiles);
        std::map<int, QString> noteOf;  // deck 0: the last note each card got
        QRandomGenerator random(11);
        for (int round = 0; round < Kills; ++round) {
            const int last = KilledAfterRandomWhile(QStringLiteral("note:%1").arg(round), random);
            QVERIFY2(last >= 0, "the saving copy did not run until killed");
            for (int k = 0; k <= last; ++k)
                noteOf[CardOf(k)] = RoundNote(round, k);
            saved::CardNotes notes(Notes);
            // The note under way may be there or not.
            const saved::NoteRead inFlight = notes.Read(0, CardOf(last + 1));
            QVERIFY(inFlight.result);
            if (inFlight.note == RoundNote(round, last + 1))
                noteOf[CardOf(last + 1)] = inFlight.note;
            const QStringList lines = Read(Notes);
            QCOMPARE(lines.size(), qsizetype(StartNotes + noteOf.size()));
            for (const auto& [card, note] : noteOf)
                QCOMPARE(notes.Read(0, card).note, note);
            for (int card = 1; card <= StartNotes; ++card)
                QCOMPARE(notes.Read(1, card).note, QStringLiteral("eerder"));
        }
        QVERIFY(saved::CardNotes(Notes).Save(2, 1, QStringLiteral("na afloop")));
        QCOMPARE(FilesHere(), (QStringList{Backup, List, Notes}));
    }

    // A copy rewriting a file in place, over and over, killed at a random
    // moment: the file reads as the whole old or the whole new content, and
    // the next write finishes or undoes the one cut off. This needs no
    // folder closed to new files, so it runs on every system.
    void killedInPlaceWritesLeaveOldOrNew()
    {
        testing::WorkingDirectory work;
        const QByteArray oldContent = InPlaceContent(false);
        const QByteArray newContent = InPlaceContent(true);
        QVERIFY(WriteBytes(List, oldContent));
        const SpreadLines asOld = saved::DecodeSpreadBytes(oldContent);
        const SpreadLines asNew = saved::DecodeSpreadBytes(newContent);
        QRandomGenerator random(17);
        int cutOff = 0;
        for (int round = 0; round < Kills; ++round) {
            const int last = KilledAfterRandomWhile(QStringLiteral("rewrite:") + List, random);
            QVERIFY2(last >= 0, "the rewriting copy did not run until killed");
            const QByteArray bytes = testing::FileBytes(List);
            if (bytes != oldContent && bytes != newContent)
                ++cutOff;
            SpreadLines read;
            const saved::FileResult result = saved::LoadSpreadLines(List, read);
            QVERIFY2(result, qPrintable(result.error));
            QVERIFY2(
                read.lines == asOld.lines || read.lines == asNew.lines,
                qPrintable(QStringLiteral("round %1: %2 lines").arg(round).arg(read.lines.size())));
            const QByteArray next = read.lines == asOld.lines ? newContent : oldContent;
            QCOMPARE(saved::WriteFileInPlace(List, next), QString());
            QCOMPARE(testing::FileBytes(List), next);
        }
        // Some kills must have come in the middle of a write, or the test
        // proved nothing.
        QVERIFY2(cutOff > 0, "no kill came in the middle of a write");
    }

    // Another copy or an editor reading the file while it is rewritten in
    // place (on Windows a reader that shares reading and writing, as Qt and
    // most programs open files) does not stop the write.
    void inPlaceWriteBesideAReader()
    {
        testing::WorkingDirectory work;
        QVERIFY(WriteBytes(List, InPlaceContent(false)));
        testing::FileHeldOpen reader(List);
        QVERIFY(reader.Held() || testing::Posix);
        QCOMPARE(saved::WriteFileInPlace(List, InPlaceContent(true)), QString());
        reader.Release();
        QCOMPARE(testing::FileBytes(List), InPlaceContent(true));
    }

    // Each step of an in-place write interrupted in turn, by a kill when
    // the step begins and by a failing call (a full disk, a failing disk):
    // the file reads as the whole old or the whole new content, and the
    // next write finishes or undoes the interrupted one and leaves a plain
    // file. strace stops the writing copy at the chosen call.
    void inPlaceWriteInterruptedAtEveryStep_data()
    {
        QTest::addColumn<bool>("newIsLonger");
        QTest::newRow("the list grows") << true;
        QTest::newRow("the list shrinks") << false;
    }
    void inPlaceWriteInterruptedAtEveryStep()
    {
        QFETCH(bool, newIsLonger);
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (!testing::Posix)
            QSKIP("strace, which stops the writer at a chosen system call, is Linux's");
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        if (newIsLonger)
            qputenv("MORVELIN_NEW_IS_LONGER", "1");
        else
            qunsetenv("MORVELIN_NEW_IS_LONGER");
        testing::WorkingDirectory work;
        const QByteArray oldContent = InPlaceContent(false);
        const QByteArray newContent = InPlaceContent(true);
        const QByteArray third = "derde\r\n";
        int interrupted = 0;
        for (const char* call : {"fallocate", "pwrite64", "fdatasync", "ftruncate"}) {
            for (const char* how : {"signal=KILL", "error=ENOSPC", "error=EIO"}) {
                for (int when = 1; when < 20; ++when) {
                    QVERIFY(WriteBytes(List, oldContent));
                    QProcess child;
                    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                    environment.insert(QString::fromLatin1(RoleVariable),
                                       QStringLiteral("inplace:") + List);
                    child.setProcessEnvironment(environment);
                    const QString inject =
                        QStringLiteral("inject=%1:%2:when=%3").arg(call, how).arg(when);
                    child.start(strace, {QStringLiteral("-f"), QStringLiteral("-o"),
                                         QStringLiteral("/dev/null"), QStringLiteral("-e"),
                                         QStringLiteral("trace=%1").arg(call), QStringLiteral("-e"),
                                         inject, QCoreApplication::applicationFilePath()});
                    QVERIFY(child.waitForFinished(30000));
                    const QString where = inject;
                    const bool wrote = child.exitStatus() == QProcess::NormalExit &&
                                       child.exitCode() == 0 &&
                                       testing::FileBytes(List) == newContent;
                    SpreadLines read;
                    QVERIFY2(saved::LoadSpreadLines(List, read), qPrintable(where));
                    const SpreadLines asOld = saved::DecodeSpreadBytes(oldContent);
                    const SpreadLines asNew = saved::DecodeSpreadBytes(newContent);
                    QVERIFY2(read.lines == asOld.lines || read.lines == asNew.lines,
                             qPrintable(where));
                    QCOMPARE(saved::WriteFileInPlace(List, third), QString());
                    QCOMPARE(testing::FileBytes(List), third);
                    if (wrote)
                        break;  // the call came no more often
                    ++interrupted;
                }
            }
        }
        // fallocate once, pwrite64 four times, fdatasync five times,
        // ftruncate once, with each way of stopping.
        QVERIFY2(interrupted >= 3 * 11, qPrintable(QString::number(interrupted)));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString role = qEnvironmentVariable(RoleVariable);
    if (role.startsWith(QLatin1String("inplace:")))
        return saved::WriteFileInPlace(role.mid(8), InPlaceContent(true)).isEmpty() ? 0 : 1;
    if (role.startsWith(QLatin1String("rewrite:")))
        RewriteUntilKilled(role.mid(8));
    if (role.startsWith(QLatin1String("save:")))
        SaveUntilKilled(role.mid(5).toInt());
    if (role.startsWith(QLatin1String("note:")))
        NoteUntilKilled(role.mid(5).toInt());
    if (role.startsWith(QLatin1String("change:")))
        ChangeUntilKilled(role.mid(7).toInt());
    ListKillsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_list_kills.moc"
