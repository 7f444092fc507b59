// Work put off until a window's first frame: it runs once, after the window
// has painted, and the program's icon reaches the window that way.

#include "windows/FirstFrame.h"
#include "windows/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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

    // The window shows the icon that the icon theme holds under the
    // program's name, once its first frame is there.
    void programIconFollowsTheFirstFrame()
    {
        QTemporaryDir themes;
        QVERIFY(themes.isValid());
        const QString theme = themes.filePath(QStringLiteral("testtheme"));
        QVERIFY(QDir().mkpath(theme + QStringLiteral("/48x48/apps")));
        QFile index(theme + QStringLiteral("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(
            "[Icon Theme]\nName=testtheme\nDirectories=48x48/apps\n\n"
            "[48x48/apps]\nSize=48\nType=Fixed\n");
        index.close();
        QImage picture(48, 48, QImage::Format_RGB32);
        picture.fill(QColor(12, 34, 56));
        QVERIFY(picture.save(theme + QStringLiteral("/48x48/apps/") +
                             QString::fromLatin1(windows::ProgramIconName) +
                             QStringLiteral(".png")));
        const QStringList oldPaths = QIcon::themeSearchPaths();
        const QString oldTheme = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("testtheme"));

        QWidget window;
        window.resize(200, 100);
        window.show();
        windows::SetProgramIconAfterFirstFrame(window);
        QVERIFY(window.windowIcon().isNull());
        QTRY_VERIFY(!window.windowIcon().isNull());
        const QImage shown = window.windowIcon().pixmap(48, 48).toImage();
        QCOMPARE(shown.pixelColor(24, 24), QColor(12, 34, 56));

        QApplication::setWindowIcon(QIcon());
        QIcon::setThemeSearchPaths(oldPaths);
        QIcon::setThemeName(oldTheme);
    }
};

QTEST_MAIN(FirstFrameTest)
#include "test_first_frame.moc"
