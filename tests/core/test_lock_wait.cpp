// A change of the list or of a note while a copy on another computer holds
// the lock (a lock file naming another host, fresh, so never stale): the
// change asks the program every tick whether to go on waiting, makes
// nothing when told to stop, and is made once when the lock goes away
// meanwhile.

#include "WorkingDirectory.h"
#include "platform/LockWait.h"
#include "saved/CardNotes.h"
#include "saved/FileLock.h"
#include "saved/SharedSpreadList.h"
#include "saved/SpreadLine.h"

#include <QFile>
#include <QTest>

#include <functional>
#include <vector>

using namespace testing;

namespace {

const QString ListFile = QStringLiteral("MorvelinLijst.txt");
const QString BackupFile = QStringLiteral("MorvelinLijst.bak");
const QString NotesFile = QStringLiteral("MorvelinNotities.txt");
const QByteArray OldLine = "01.jan.24 (Oud) [0] 38 20 01\r\n";
const QString NewLine = QStringLiteral("02.jan.24 (Nieuw) [0] 12 13 14");

bool Write(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// What a copy of the program on another computer leaves beside the file it
// changes: its process number, its name and its computer's name.
bool LockOfAnotherComputer(const QString& file)
{
    return Write(saved::FileLock::LockPathFor(file),
                 "4242\nMorvelinLumivark\nde-andere-computer\n");
}

// Answers every tick as the script says and keeps what it was asked.
class ScriptedWait : public platform::LockWait {
public:
    std::function<bool(int tick)> answer = [](int) { return true; };
    std::vector<int> waited;
    QStringList paths;
    int ended = 0;

    bool KeepWaiting(const QString& path, int waitedMs) override
    {
        waited.push_back(waitedMs);
        paths << path;
        return answer(int(waited.size()));
    }
    void WaitEnded() override { ++ended; }
};

class WaitInstalled {
public:
    explicit WaitInstalled(platform::LockWait* wait) { platform::SetLockWait(wait); }
    ~WaitInstalled() { platform::SetLockWait(nullptr); }
};

}  // namespace

class LockWaitTest : public QObject {
    Q_OBJECT

private slots:
    void stoppingMakesNoChange_data()
    {
        QTest::addColumn<bool>("note");
        QTest::newRow("a saved spread") << false;
        QTest::newRow("a card's note") << true;
    }
    void stoppingMakesNoChange()
    {
        QFETCH(bool, note);
        WorkingDirectory dir;
        const QString file = note ? NotesFile : ListFile;
        QVERIFY(Write(file, OldLine));
        QVERIFY(LockOfAnotherComputer(file));
        ScriptedWait wait;
        wait.answer = [](int tick) { return tick < 3; };  // stop at the third tick
        WaitInstalled installed(&wait);

        QString error;
        if (note) {
            const saved::FileResult result = saved::CardNotes(file).Save(0, 7, "Een notitie");
            QVERIFY(!result);
            error = result.error;
        } else {
            saved::SharedSpreadList list;
            const saved::ListChange change = list.Append(NewLine);
            QVERIFY(!change.result);
            QVERIFY(!change.listWritten);
            error = change.result.error;
        }
        QVERIFY2(error.contains(QLatin1String("Het wachten is gestopt")), qPrintable(error));
        QCOMPARE(FileBytes(file), OldLine);
        QVERIFY(!QFile::exists(BackupFile));
        // The other computer's lock is its own: left as it was.
        QCOMPARE(FileBytes(saved::FileLock::LockPathFor(file)),
                 QByteArray("4242\nMorvelinLumivark\nde-andere-computer\n"));
        QCOMPARE(int(wait.waited.size()), 3);
        QCOMPARE(wait.ended, 1);
        QVERIFY(wait.paths.front().endsWith(file));
    }

    void asksEveryTickAndSavesOnceWhenTheLockGoes()
    {
        WorkingDirectory dir;
        QVERIFY(Write(ListFile, OldLine));
        QVERIFY(LockOfAnotherComputer(ListFile));
        ScriptedWait wait;
        wait.answer = [](int tick) {
            if (tick == 4)  // the other computer is done
                QFile::remove(saved::FileLock::LockPathFor(ListFile));
            return true;
        };
        WaitInstalled installed(&wait);

        saved::SharedSpreadList list;
        const saved::ListChange change = list.Append(NewLine);
        QVERIFY2(change.result, qPrintable(change.result.error));
        QCOMPARE(FileBytes(ListFile), OldLine + NewLine.toLatin1() + "\r\n");
        QCOMPARE(FileBytes(BackupFile), OldLine + NewLine.toLatin1() + "\r\n");
        QVERIFY(!QFile::exists(saved::FileLock::LockPathFor(ListFile)));
        // Asked at the fourth tick and not after; a tick apart each time.
        QCOMPARE(int(wait.waited.size()), 4);
        for (size_t i = 1; i < wait.waited.size(); ++i)
            QVERIFY(wait.waited[i] - wait.waited[i - 1] >= platform::LockWaitTickMs);
        QVERIFY(wait.waited.front() >= platform::LockWaitTickMs);
        QCOMPARE(wait.ended, 1);
    }

    void aFreeLockAsksNothing()
    {
        WorkingDirectory dir;
        ScriptedWait wait;
        WaitInstalled installed(&wait);
        saved::SharedSpreadList list;
        QVERIFY(list.Append(NewLine).result);
        QVERIFY(wait.waited.empty());
        QCOMPARE(wait.ended, 0);
    }
};

QTEST_GUILESS_MAIN(LockWaitTest)
#include "test_lock_wait.moc"
