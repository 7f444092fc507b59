// The application's style draws group boxes exactly as Fusion does, without
// waking the image-format plugins on the way to the first frame.

#include "RunAsChild.h"
#include "windows/look/GroupBoxFrameStyle.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QRadioButton>
#include <QStyleFactory>
#include <QtTest>

namespace {

// A style set on a widget does not pass to its children, so the window, the box and the radio
// button are each given it; otherwise the children would be drawn in the application's style and
// the comparison would say nothing about the style asked for. The font does pass down, so the
// window alone gets it.
QImage DrawnBox(QStyle* style, const QString& title, bool checkable, const QFont& font, QSize size)
{
    QWidget window;
    window.setStyle(style);
    window.setFont(font);
    auto* box = new QGroupBox(title, &window);
    box->setStyle(style);
    box->setCheckable(checkable);
    // The box stands 4 pixels in from each side of the window. At 123 by 77 the window is 131 by
    // 85 and the box's bottom row is y = 4 + 77 - 1 = 80, the size.height() + 3 that the test
    // samples for the frame.
    box->setGeometry(QRect(QPoint(4, 4), size));
    auto* radio = new QRadioButton(QStringLiteral("Kaart Namen"), box);
    radio->setStyle(style);
    radio->move(8, 20);
    window.resize(size + QSize(8, 8));
    return window.grab().toImage();
}

// Image-format plugins mapped into this process.
QStringList LoadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // An unreadable list gives one entry instead of none, so that a check for "no plugins" fails
    // rather than passes unnoticed.
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/") && !plugins.contains(QString::fromLocal8Bit(line)))
            plugins << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
    return plugins;
}

// A folder that does not exist lists no files either, so it counts as no plugins.
bool ImagePluginsInstalled()
{
    const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                      QStringLiteral("/imageformats"));
    return !folder.entryList(QDir::Files).isEmpty();
}

}  // namespace

class GroupBoxFrameTest : public QObject {
    Q_OBJECT

private slots:
    void drawsWhatFusionDraws_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QSize>("size");
        QTest::newRow("the Labels box")
            << QStringLiteral(" Labels ") << false << 13 << QSize(123, 77);
        QTest::newRow("large title") << QStringLiteral("Kaarten") << false << 30 << QSize(160, 120);
        QTest::newRow("no title") << QString() << false << 13 << QSize(90, 60);
        QTest::newRow("check box, no title") << QString() << true << 13 << QSize(90, 60);
        QTest::newRow("check box and title")
            << QStringLiteral("Mee") << true << 11 << QSize(200, 40);
        QTest::newRow("tiny") << QStringLiteral("x") << false << 8 << QSize(14, 14);
    }

    void drawsWhatFusionDraws()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        QFETCH(int, pixels);
        QFETCH(QSize, size);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);

        // The factory hands the style over to its caller, and setStyle on a widget does not take
        // it, hence the unique_ptr. Both styles outlive the widgets, which are gone when DrawnBox
        // returns.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion);
        windows::GroupBoxFrameStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
        const QImage expected = DrawnBox(fusion.get(), title, checkable, font, size);
        const QImage drawn = DrawnBox(&ours, title, checkable, font, size);
        // The sizes must agree first, because the loop below takes its bounds from one picture and
        // reads both.
        QCOMPARE(drawn.size(), expected.size());
        // The frame is there at all: its bottom edge differs from the ground.
        QVERIFY(drawn.pixel(size.width() / 2, size.height() + 3) != drawn.pixel(1, 1));
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != expected.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs: %3 against Fusion's %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(drawn.pixel(x, y), 8, 16)
                                         .arg(expected.pixel(x, y), 8, 16)));
    }

    // Each case runs in a fresh process, where no picture was read before.
    void noImagePluginIsLoaded_data()
    {
        QTest::addColumn<bool>("ourStyle");
        QTest::newRow("application style") << true;
        // The yardstick: Fusion itself loads them, so the check can see it.
        QTest::newRow("plain Fusion") << false;
    }

    void noImagePluginIsLoaded()
    {
        // Where this returns true the test ends here, and the checks below run where it returns
        // false. A plugin stays mapped once it is loaded, so earlier drawing in the same process
        // would spoil the empty list they start from.
        if (testing::RunInChild({QStringLiteral("env")}))
            return;
        QFETCH(bool, ourStyle);
        // Without plugin files plain Fusion has nothing to load, and its row could not show that
        // the check works.
        if (!ourStyle && !ImagePluginsInstalled())
            QSKIP("no image-format plugins installed");
        // The starting point: nothing is mapped yet, so whatever is found after the drawing came
        // from the drawing.
        QCOMPARE(LoadedImagePlugins(), QStringList());
        if (ourStyle)
            windows::InstallGroupBoxFrameStyle();
        else
            QApplication::setStyle(QStringLiteral("Fusion"));
        const QImage drawn =
            DrawnBox(QApplication::style(), QStringLiteral(" Labels "), false, QFont(), {123, 77});
        QVERIFY(!drawn.isNull());
        if (ourStyle)
            QCOMPARE(LoadedImagePlugins(), QStringList());
        else
            QVERIFY(!LoadedImagePlugins().isEmpty());
    }
};

QTEST_MAIN(GroupBoxFrameTest)
#include "test_group_box_frame.moc"
