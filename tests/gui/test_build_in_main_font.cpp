// The windows built in the main window's font show the same fonts and the
// same first frame as windows built in the application font, and the
// application keeps its own font afterwards.

#include "FakeDialogs.h"
#include "windows/BuildInMainFont.h"
#include "windows/ProgramWindows.h"
#include "windows/QtPlatform.h"
#include "windows/TAboutBox.h"
#include "windows/TForm1.h"
#include "windows/TForm2.h"
#include "windows/THelpInfo.h"
#include "windows/TVerleden.h"

#include <QApplication>
#include <QFontInfo>
#include <QMap>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

struct Seen {
    QMap<QString, QString> fonts;  // widget path -> font and what it resolves to
    QImage mainWindow;
};

void Collect(QWidget* widget, const QString& path, QMap<QString, QString>& fonts)
{
    const QFontInfo info(widget->font());
    fonts.insert(path, widget->font().toString() + QStringLiteral(" -> ") + info.family() +
                           QStringLiteral(" %1px bold %2").arg(info.pixelSize()).arg(info.bold()));
    int index = 0;
    for (QObject* child : widget->children())
        if (auto* childWidget = qobject_cast<QWidget*>(child))
            Collect(childWidget,
                    path + QLatin1Char('/') +
                        (childWidget->objectName().isEmpty()
                             ? QString::fromLatin1(childWidget->metaObject()->className())
                             : childWidget->objectName()) +
                        QStringLiteral("#%1").arg(index++),
                    fonts);
}

using Build = std::function<std::unique_ptr<windows::ProgramWindows>()>;

// Builds the windows one way, shows the main window (the first spread) and
// then makes the side windows, later and in the application font, as the
// program does when they are first asked for.
Seen BuildAndLook(const Build& build)
{
    testing::FixedWorld world;
    const std::unique_ptr<windows::ProgramWindows> program = build();
    program->mainWindow().show();
    QCoreApplication::processEvents();
    program->magicCardWindow();
    program->helpWindow();
    program->listWindow();
    program->oracleWindow();
    Seen seen;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->objectName().isEmpty())
            Collect(window, window->objectName(), seen.fonts);
    seen.mainWindow = program->mainWindow().grab().toImage();
    return seen;
}

std::unique_ptr<windows::ProgramWindows> Plain()
{
    return std::make_unique<windows::ProgramWindows>();
}

std::unique_ptr<windows::ProgramWindows> InMainFont()
{
    std::unique_ptr<windows::ProgramWindows> program;
    windows::BuildInFont(windows::MainWindowFont(),
                         [&program] { program = std::make_unique<windows::ProgramWindows>(); });
    return program;
}

}  // namespace

class BuildInMainFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { windows::RegisterDesignFonts(); }

    void sameFontsAndFirstFrame()
    {
        const QFont applicationFont = QApplication::font();
        const QFont toolTipFont = QToolTip::font();
        const Seen plain = BuildAndLook(Plain);
        const Seen built = BuildAndLook(InMainFont);

        QCOMPARE(QApplication::font(), applicationFont);
        QCOMPARE(QToolTip::font(), toolTipFont);
        QVERIFY(plain.fonts.size() > 50);  // all five windows were looked at
        QVERIFY(plain.fonts.keys().contains(QStringLiteral("Form1")));
        QCOMPARE(built.fonts.keys(), plain.fonts.keys());
        for (auto it = plain.fonts.cbegin(); it != plain.fonts.cend(); ++it)
            QCOMPARE(built.fonts.value(it.key()), it.value());
        QVERIFY(!plain.mainWindow.isNull());
        QCOMPARE(built.mainWindow, plain.mainWindow);
    }

    // The font the windows are built in is the one the main window's
    // controls inherit: otherwise building in it loads a font for nothing.
    void isTheMainWindowsFont()
    {
        testing::FixedWorld world;
        const QFont client = Plain()->mainWindow().widget()->font();
        const QFont main = windows::MainWindowFont();
        QCOMPARE(client.family(), main.family());
        QCOMPARE(client.pixelSize(), main.pixelSize());
        QCOMPARE(client.bold(), main.bold());
        QCOMPARE(client.stretch(), main.stretch());
    }
};

QTEST_MAIN(BuildInMainFontTest)
#include "test_build_in_main_font.moc"
