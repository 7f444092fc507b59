// Pictures and printed pages written whole over a file the user chose: the
// rule of the list for links and files of others in a shared folder, a
// read-only file kept, the old file's permissions before any byte, the
// content on the disk before the rename, and what a killed copy left beside
// it cleared away by the next write.
//
// The test program runs itself as a copy that writes: MORVELIN_WHOLE_ROLE
// names the picture it writes over and over, until killed.

#include "RunAsChild.h"
#include "SmallDisk.h"
#include "WorkingDirectory.h"
#include "saved/SpreadListFile.h"
#include "sharing/PictureFile.h"
#include "sharing/WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>

using testing::FileBytes;
using testing::WriteBytes;

namespace {

const char RoleVariable[] = "MORVELIN_WHOLE_ROLE";
constexpr int Kills = 60;
constexpr int LongestWaitUs = 20000;

// Big enough that writing it takes a while, different each time.
QImage Picture(int seed)
{
    QImage image(400, 300, QImage::Format_RGB32);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

QStringList EverythingIn(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

[[noreturn]] void WriteUntilKilled(const QString& path)
{
    for (int k = 1;; ++k) {
        const QString error = sharing::SavePictureFile(Picture(k), path);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::_Exit(1);
        }
        if (::write(STDOUT_FILENO, "w\n", 2) != 2)
            std::_Exit(3);
    }
}

}  // namespace

class WholeFileTest : public QObject {
    Q_OBJECT

private slots:
    // A link another user planted in a shared sticky folder, to a file of
    // this user or to nowhere, makes no picture replace or create a file.
    void anotherUsersLinkInASharedFolderIsNotFollowed_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("to a file of the user") << false;
        QTest::newRow("to nowhere") << true;
    }
    void anotherUsersLinkInASharedFolderIsNotFollowed()
    {
        QFETCH(bool, dangling);
        if (!testing::Posix)
            QSKIP(
                "sticky folders and user numbers are POSIX's: on Windows another user's link is "
                "refused wherever it stands (MayFollowLink), and no test can hand a link to "
                "another user");
        if (!testing::RunsAsRoot())
            QSKIP("giving a link to another user needs root");
        QTemporaryDir top;
        const QString shared = top.filePath(QStringLiteral("gedeeld"));
        QVERIFY(QDir().mkdir(shared));
        QVERIFY(testing::MakeSharedFolder(shared));
        const QString victim = top.filePath(QStringLiteral("eigen.png"));
        if (!dangling)
            QVERIFY(WriteBytes(victim, "van mij"));
        const QString link = shared + QStringLiteral("/legging.png");
        QVERIFY(QFile::link(victim, link));
        QVERIFY(testing::GiveToNobody(link));

        const QString error = sharing::SavePictureFile(Picture(1), link);
        QVERIFY2(error.contains(QLatin1String("andere gebruiker")), qPrintable(error));
        QCOMPARE(FileBytes(victim), dangling ? QByteArray("<missing>") : QByteArray("van mij"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(EverythingIn(shared), QStringList{QStringLiteral("legging.png")});
    }

    // The user's own link is written through: the file it points to gets
    // the picture, the link stays.
    void ownLinkIsWrittenThrough()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("elders.png"));
        QVERIFY(WriteBytes(target, "oud"));
        const QString link = dir.filePath(QStringLiteral("legging.png"));
        if (!testing::MakeSymbolicLink(QStringLiteral("elders.png"), link))
            QSKIP("this system makes no symbolic link here (Windows without developer mode, Wine)");
        QCOMPARE(sharing::SavePictureFile(Picture(2), link), QString());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QImageReader(target).format(), QByteArray("png"));
        QCOMPARE(EverythingIn(dir.path()),
                 (QStringList{QStringLiteral("elders.png"), QStringLiteral("legging.png")}));
    }

    // A read-only picture is not replaced behind the user's back, by root
    // neither; one the user may not write is refused as well.
    void readOnlyPictureIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("legging.png"));
        QVERIFY(WriteBytes(path, "oud"));
        // 444 on POSIX, the read-only attribute on Windows.
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QString error = sharing::SavePictureFile(Picture(3), path);
        QCOMPARE(error, QStringLiteral("Kan bestand \"%1\" niet aanmaken. %2")
                            .arg(path, QStringLiteral("Toegang geweigerd: het bestand is "
                                                      "alleen-lezen.")));
        QCOMPARE(FileBytes(path), QByteArray("oud"));
        QCOMPARE(EverythingIn(dir.path()), QStringList{QStringLiteral("legging.png")});
    }

    // A picture on a read-only mount: the mount is named, the old file
    // stays.
    void readOnlyMountSaysSo()
    {
        testing::SmallDisk disk;
        if (!disk.Mounted())
            QSKIP(qPrintable(disk.WhyNotMounted()));
        const QString path = disk.filePath(QStringLiteral("legging.png"));
        QVERIFY(WriteBytes(path, "oud"));
        QVERIFY(disk.MakeReadOnly());
        const QString error = sharing::SavePictureFile(Picture(4), path);
        QVERIFY2(error.endsWith(QLatin1String(" Het bestandssysteem is alleen-lezen.")),
                 qPrintable(error));
        QCOMPARE(FileBytes(path), QByteArray("oud"));
    }

    // The new file has the old one's permissions before any byte is in it:
    // a private picture is never readable by others meanwhile.
    void newFileIsPrivateFromItsFirstByte()
    {
        if (!testing::Posix)
            QSKIP(
                "mode bits are POSIX's: on Windows the new file has the access rules its folder "
                "passes on, as a file any program saves there");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("legging.pdf"));
        QVERIFY(WriteBytes(path, "oud"));
        QVERIFY(testing::SetMode(path, 0600));
        sharing::WholeFile file(path);
        QVERIFY(file.Begin());
        QCOMPARE(testing::ModeOf(file.TemporaryPath()), 0600);
        QVERIFY(file.Write("nieuw"));
        QVERIFY(file.Commit());
        QCOMPARE(testing::ModeOf(path), 0600);
        QCOMPARE(FileBytes(path), QByteArray("nieuw"));
    }

    // The content is on the disk before the rename puts it under the
    // user's name: seen in the calls the writing copy makes.
    void contentIsOnTheDiskBeforeTheRename()
    {
        if (!testing::Posix)
            QSKIP("strace, which shows the writer's system calls, is Linux's");
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("legging.png"));
        const QString log = dir.filePath(QStringLiteral("calls.log"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(RoleVariable), QStringLiteral("once:") + path);
        child.setProcessEnvironment(environment);
        child.start(strace, {QStringLiteral("-f"), QStringLiteral("-o"), log, QStringLiteral("-e"),
                             QStringLiteral("trace=fsync,fdatasync,rename,renameat,renameat2"),
                             QCoreApplication::applicationFilePath()});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QImageReader(path).format(), QByteArray("png"));
        QStringList calls;
        for (const QByteArray& line : FileBytes(log).split('\n')) {
            if (line.contains("rename") && line.contains("legging.png"))
                calls.append(QStringLiteral("rename"));
            else if ((line.contains("fsync(") || line.contains("fdatasync(")) &&
                     line.contains("= 0"))
                calls.append(QStringLiteral("sync"));
        }
        QVERIFY2(calls.contains(QStringLiteral("rename")), qPrintable(calls.join(' ')));
        const qsizetype rename = calls.indexOf(QStringLiteral("rename"));
        QVERIFY2(calls.mid(0, rename).contains(QStringLiteral("sync")),
                 qPrintable(calls.join(' ')));
    }

    // A copy killed while it writes leaves its new file; whatever the
    // moment, the picture is a whole old or new one, and the next write
    // in the folder clears the new files away. Another copy's new file,
    // still being written, and the user's own files of a like name stay.
    void killedWritesLeaveAWholePictureAndNoLeftovers()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("legging.png"));
        QCOMPARE(sharing::SavePictureFile(Picture(0), path), QString());
        QRandomGenerator random(5);
        for (int round = 0; round < Kills; ++round) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(RoleVariable), path);
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), QStringList{});
            while (!child.canReadLine())
                QVERIFY2(child.waitForReadyRead(20000), "the writing copy did not write");
            QThread::usleep(random.bounded(LongestWaitUs));
            child.kill();  // SIGKILL; TerminateProcess on Windows
            QVERIFY(child.waitForFinished(20000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QVERIFY2(!QImage(path).isNull(), qPrintable(QString::number(round)));
        }
        // A new file still empty is left alone for a second (its writer
        // may not hold it yet); one a kill left empty goes after that.
        QThread::msleep(1100);
        // As a kill leaves one, whether or not one of the kills above did.
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral(".legging.0123abcd.png")), "half"));
        const QString ownLookAlike = dir.filePath(QStringLiteral(".foto.0123abcd.txt"));
        QVERIFY(WriteBytes(ownLookAlike, "van mij"));
        sharing::WholeFile stillWriting(dir.filePath(QStringLiteral("ander.png")));
        QVERIFY(stillWriting.Begin());
        QVERIFY(stillWriting.Write("half"));
        QCOMPARE(sharing::SavePictureFile(Picture(9), path), QString());
        QCOMPARE(
            EverythingIn(dir.path()),
            (QStringList{QFileInfo(stillWriting.TemporaryPath()).fileName(),
                         QStringLiteral(".foto.0123abcd.txt"), QStringLiteral("legging.png")}));
        QVERIFY(stillWriting.Commit());
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString role = qEnvironmentVariable(RoleVariable);
    if (role.startsWith(QLatin1String("once:")))
        return sharing::SavePictureFile(Picture(1), role.mid(5)).isEmpty() ? 0 : 1;
    if (!role.isEmpty())
        WriteUntilKilled(role);
    WholeFileTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_whole_file.moc"
