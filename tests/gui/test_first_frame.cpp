// Work put off until a window's first frame: it runs once, after the window
// has painted, and the program's icon reaches the window that way.

#include "TestSystem.h"
#include "windows/startup/FirstFrame.h"
#include "windows/startup/ProgramIcon.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::darkGreen);
    }
};

}  // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstPaint()
    {
        PaintCounter window;
        window.resize(200, 100);
        window.show();
        int runs = 0;
        int paintsWhenRun = -1;
        windows::AfterFirstFrame(window, [&] {
            ++runs;
            paintsWhenRun = window.paints;
        });
        QCOMPARE(runs, 0);  // never inside the call itself
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintsWhenRun >= 1);

        // Later frames and a second showing do not run it again.
        window.hide();
        window.show();
        window.update();
        QTest::qWait(50);
        QTRY_VERIFY(window.paints > paintsWhenRun);
        QCOMPARE(runs, 1);
    }

    void runsForAWindowNotShownYet()
    {
        QWidget window;
        bool ran = false;
        windows::AfterFirstFrame(window, [&] { ran = true; });
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }

    // The window shows the icon installed under the program's name, in
    // every installed size, once its first frame is there. The user's own
    // data folder comes before the system's.
    void programIconFollowsTheFirstFrame()
    {
        if (!testing::Posix)
            QSKIP(
                "on Windows the icon is the program file's own resource, which a test "
                "program does not carry");
        QTemporaryDir home, system;
        QVERIFY(home.isValid() && system.isValid());
        SaveIcon(home.path(), 16, QColor(12, 34, 56));
        SaveIcon(home.path(), 48, QColor(12, 34, 56));
        SaveIcon(system.path(), 32, QColor(200, 10, 10));
        const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
        const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        qputenv("XDG_DATA_DIRS", system.path().toLocal8Bit());

        QWidget window;
        window.resize(200, 100);
        window.show();
        windows::SetProgramIconAfterFirstFrame(window);
        QVERIFY(window.windowIcon().isNull());
        QTRY_VERIFY(!window.windowIcon().isNull());
        const QIcon icon = window.windowIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(48, 48)}));
        QCOMPARE(icon.pixmap(48, 48).toImage().pixelColor(24, 24), QColor(12, 34, 56));

        // Installed in the system's folder only, and not at all.
        qputenv("XDG_DATA_HOME", system.filePath(QStringLiteral("nothing")).toLocal8Bit());
        QCOMPARE(windows::InstalledProgramIcon().availableSizes(), (QList<QSize>{QSize(32, 32)}));
        qputenv("XDG_DATA_DIRS", home.filePath(QStringLiteral("nothing")).toLocal8Bit());
        QVERIFY(windows::InstalledProgramIcon().isNull());

        QApplication::setWindowIcon(QIcon());
        qputenv("XDG_DATA_HOME", oldHome);
        qputenv("XDG_DATA_DIRS", oldDirs);
    }

private:
    static void SaveIcon(const QString& dataFolder, int size, const QColor& colour)
    {
        const QString folder = dataFolder + QStringLiteral("/icons/hicolor/%1x%1/apps/").arg(size);
        QVERIFY(QDir().mkpath(folder));
        QImage picture(size, size, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(folder + QString::fromLatin1(windows::ProgramIconName) +
                             QStringLiteral(".png")));
    }
};

QTEST_MAIN(FirstFrameTest)
#include "test_first_frame.moc"
