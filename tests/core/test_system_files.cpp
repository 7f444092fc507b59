// The operating system's file calls as the list uses them, on the system
// the tests run on: the reasons of its errors in Dutch, the locks that
// count running copies (with real copies) and keep changes one at a time,
// the identity of a file replaced by another, and a replace while another
// program reads.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "TestSystem.h"
#include "WorkingDirectory.h"
#include "platform/SystemFiles.h"
#include "saved/FileStamp.h"
#include "saved/SharedSpreadList.h"
#include "saved/SpreadListFile.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

using platform::LockTry;

using testing::FileBytes;
using testing::WriteBytes;

namespace {

// Closes the handle when the test ends, however it ends.
struct HeldHandle {
    explicit HeldHandle(platform::FileHandle h) : handle(h) {}
    ~HeldHandle() { platform::CloseFile(handle); }
    HeldHandle(const HeldHandle&) = delete;
    HeldHandle& operator=(const HeldHandle&) = delete;
    platform::FileHandle handle;
};

// Another running copy of the program on the working folder, in a child
// process of this test program: it saves a line, says "ready" and runs
// until it reads a byte; then it ends its run as the program does, or
// stops as in a crash.
constexpr char CopyVariable[] = "MORVELIN_TEST_RUNNING_COPY";

int RunAsAnotherCopy(const QString& howItEnds)
{
    saved::SharedSpreadList list;
    if (!list.Append(QStringLiteral("14.jun.24 (andere kopie) [0] 38 20 01")).listWritten)
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    std::getchar();
    if (howItEnds == QLatin1String("crash"))
        std::_Exit(0);  // no end of run, no destructor
    list.EndOfRun();
    return 0;
}

bool StartAnotherCopy(QProcess& copy, const char* howItEnds)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(CopyVariable), QLatin1String(howItEnds));
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy.start(QCoreApplication::applicationFilePath(), QStringList{});
    QByteArray line;
    while (line.trimmed() != "ready") {  // after the test framework's own lines
        while (!copy.canReadLine())
            if (!copy.waitForReadyRead(20000))
                return false;
        line = copy.readLine();
    }
    return true;
}

bool EndAnotherCopy(QProcess& copy)
{
    copy.write("x");
    copy.closeWriteChannel();
    return copy.waitForFinished(20000) && copy.exitStatus() == QProcess::NormalExit &&
           copy.exitCode() == 0;
}

}  // namespace

class SystemFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet(CopyVariable))
            std::exit(RunAsAnotherCopy(qEnvironmentVariable(CopyVariable)));
    }

    // The backup lets every running copy undo the last change: a copy
    // that ends while another runs leaves it, the last one removes it; a
    // crashed copy does not count.
    void theFirstCopyToEndLeavesTheBackup_data()
    {
        QTest::addColumn<QString>("howItEnds");
        QTest::newRow("the other copy ends") << "end";
        QTest::newRow("the other copy crashes") << "crash";
    }
    void theFirstCopyToEndLeavesTheBackup()
    {
        QFETCH(QString, howItEnds);
        testing::WorkingDirectory work;
        const QString backup = QLatin1String(saved::BackupFileName);
        QProcess other;
        QVERIFY2(StartAnotherCopy(other, qPrintable(howItEnds)), "the other copy never ran");
        {
            saved::SharedSpreadList list;
            QVERIFY(list.Append(QStringLiteral("14.jun.24 (deze kopie) [0] 38 20 01")).listWritten);
            QVERIFY(QFile::exists(backup));
            list.EndOfRun();
            QVERIFY2(QFile::exists(backup), "the backup the other copy still needs is gone");
        }
        QVERIFY(EndAnotherCopy(other));
        if (howItEnds == QLatin1String("end")) {
            QVERIFY2(!QFile::exists(backup), "the last copy to end left the backup");
        } else {
            QVERIFY(QFile::exists(backup));
            saved::SharedSpreadList last;
            last.EndOfRun();
            QVERIFY2(!QFile::exists(backup), "the crashed copy still counted");
        }
    }

    void systemErrorsReadInDutch_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<QString>("reason");
        for (const testing::SystemErrorCase& error : testing::SystemErrorCases())
            QTest::newRow(error.name) << error.code << QString::fromUtf8(error.reason);
    }
    void systemErrorsReadInDutch()
    {
        QFETCH(long, code);
        QFETCH(QString, reason);
        QCOMPARE(platform::SystemErrorReason(code), reason);
    }

    // A failing call leaves its reason for the message, in Dutch.
    void aFailedCallLeavesItsReason()
    {
        testing::WorkingDirectory work;
        bool exists = false;
        platform::ClearLastError();
        QCOMPARE(platform::CreateNewFile(QStringLiteral("nergens/lijst.txt"), exists),
                 platform::NoFile);
        QVERIFY(!exists);
        QCOMPARE(platform::LastErrorReason(),
                 QStringLiteral("Het bestand of de map bestaat niet."));

        HeldHandle made(platform::CreateNewFile(QStringLiteral("lijst.txt"), exists));
        QVERIFY(made.handle != platform::NoFile);
        QCOMPARE(platform::CreateNewFile(QStringLiteral("lijst.txt"), exists), platform::NoFile);
        QVERIFY(exists);
    }

    // Written as the bytes are: no line end becomes CR LF on the way.
    void writesAreBinary()
    {
        testing::WorkingDirectory work;
        const QByteArray bytes("een\ntwee\r\ndrie\r\x1A vier\n", 22);
        {
            bool exists = false;
            HeldHandle file(platform::CreateNewFile(QStringLiteral("nieuw.txt"), exists));
            QVERIFY(file.handle != platform::NoFile);
            QVERIFY(platform::WriteAll(file.handle, bytes));
            QVERIFY(platform::FlushToDisk(file.handle));
        }
        QVERIFY(WriteBytes(QStringLiteral("oud.txt"), "oud"));
        QVERIFY(platform::RenameOver(QStringLiteral("nieuw.txt"), QStringLiteral("oud.txt")));
        QCOMPARE(testing::FileBytes(QStringLiteral("oud.txt")), bytes);
        QVERIFY(!QFile::exists(QStringLiteral("nieuw.txt")));
    }

    // Each running copy holds a shared lock for its run; the one asking
    // for the lock alone gets it only when no other copy holds one.
    void copiesCountEachOther()
    {
        testing::WorkingDirectory work;
        const QString folder = QDir::currentPath();
        HeldHandle first(platform::OpenFolderForCopies(folder));
        HeldHandle second(platform::OpenFolderForCopies(folder));
        QVERIFY(first.handle != platform::NoFile && second.handle != platform::NoFile);
        QCOMPARE(platform::TryLockShared(first.handle), LockTry::Taken);
        QCOMPARE(platform::TryLockShared(second.handle), LockTry::Taken);
        QCOMPARE(platform::TryLockExclusive(first.handle), LockTry::Busy);
        platform::CloseFile(second.handle);
        second.handle = platform::NoFile;
        HeldHandle third(platform::OpenFolderForCopies(folder));
        QCOMPARE(platform::TryLockExclusive(third.handle), LockTry::Taken);
        // While one holds it alone, a starting copy waits.
        QCOMPARE(platform::TryLockShared(first.handle), LockTry::Busy);
    }

    // Where no lock file can be made, the list itself is locked: one change
    // at a time, and readers still read it.
    void theListItselfLocksOneChangeAtATime()
    {
        testing::WorkingDirectory work;
        QVERIFY(WriteBytes(QLatin1String(saved::ListFileName), "een\r\n"));
        HeldHandle first(platform::OpenFileForLock(QLatin1String(saved::ListFileName)));
        HeldHandle second(platform::OpenFileForLock(QLatin1String(saved::ListFileName)));
        QCOMPARE(platform::TryLockExclusive(first.handle), LockTry::Taken);
        QCOMPARE(platform::TryLockExclusive(second.handle), LockTry::Busy);
        QCOMPARE(testing::FileBytes(QLatin1String(saved::ListFileName)), QByteArray("een\r\n"));
        platform::CloseFile(first.handle);
        first.handle = platform::NoFile;
        QCOMPARE(platform::TryLockExclusive(second.handle), LockTry::Taken);
    }

    // A file renamed over the list is another file, though of the same size.
    void aReplacedFileIsAnotherFile()
    {
        testing::WorkingDirectory work;
        QVERIFY(WriteBytes(QStringLiteral("lijst.txt"), "een\r\n"));
        const saved::FileStamp before = saved::StampOf(QStringLiteral("lijst.txt"));
        QVERIFY(before.exists);
        QCOMPARE(before.size, 5);
        QCOMPARE(saved::StampOf(QStringLiteral("lijst.txt")), before);
        QVERIFY(WriteBytes(QStringLiteral("nieuw.txt"), "twe\r\n"));
        QVERIFY(platform::RenameOver(QStringLiteral("nieuw.txt"), QStringLiteral("lijst.txt")));
        const saved::FileStamp after = saved::StampOf(QStringLiteral("lijst.txt"));
        QVERIFY(after.exists);
        QVERIFY(after.inode != before.inode);
        QVERIFY(after != before);
        QVERIFY(!saved::StampOf(QStringLiteral("weg.txt")).exists);
    }

    void folderTakesNewFilesLeavesNothing()
    {
        testing::WorkingDirectory work;
        QVERIFY(platform::FolderTakesNewFiles(QDir::currentPath()));
        QVERIFY(!platform::FolderTakesNewFiles(QDir::current().filePath(QStringLiteral("weg"))));
        QCOMPARE(
            QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList());
    }

    // Another copy reading the list, or a virus scanner, holds it open for
    // a moment: a save waits for it instead of failing. (POSIX replaces an
    // open file at once; there the reader holds nothing.)
    void aSaveWaitsForAReaderToLetGo()
    {
        testing::WorkingDirectory work;
        const QString list = QLatin1String(saved::ListFileName);
        QVERIFY(WriteBytes(list, "een\r\n"));
        testing::FileHeldOpen reader(list);
        QCOMPARE(reader.Held(), !testing::Posix);
        std::thread lettingGo([&reader] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            reader.Release();
        });
        saved::SpreadLines lines{{QStringLiteral("een"), QStringLiteral("twee")},
                                 saved::SpreadEncoding::Ansi};
        const saved::FileResult result = saved::SaveSpreadLines(list, lines);
        lettingGo.join();
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(testing::FileBytes(list), QByteArray("een\r\ntwee\r\n"));
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{list});
    }
};

QTEST_GUILESS_MAIN(SystemFilesTest)
#include "test_system_files.moc"
