// The help text names every key the program handles, once, under
// "Sneltoetsen:". The keys are read from the program itself: the shortcuts
// and actions of every window, and the keys that its controls' hints name
// ("Help (F1)"). A key added to a window without a line in the help fails
// here.

#include "MainWindowFixture.h"
#include "WorkingDirectory.h"
#include "windows/sidewindows/CardBookWindow.h"
#include "windows/sidewindows/HelpWindow.h"
#include "windows/sidewindows/StatisticsWindow.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QShortcut>

using namespace testing;

namespace {

// The help's words for the keys that Qt names in English.
QString InTheHelp(QString keys)
{
    keys.replace(QLatin1String("Menu"), QLatin1String("Menutoets"));
    keys.replace(QLatin1String("Space"), QLatin1String("Spatie"));
    keys.replace(QLatin1String("Del"), QLatin1String("Delete"));
    return keys;
}

void AddKeys(QSet<QString>& keys, const QKeySequence& sequence, const QString& where)
{
    if (sequence.isEmpty())
        return;
    const QString text = InTheHelp(sequence.toString(QKeySequence::PortableText));
    keys.insert(text + QLatin1Char('\t') + where);
}

// Every key the windows answer to, each with where it was found.
QSet<QString> KeysOfTheProgram()
{
    QSet<QString> keys;
    const QRegularExpression hinted(QStringLiteral("\\(((?:Ctrl|Alt|Shift|F\\d+|Esc)[^)]*)\\)"));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QString name = window->objectName();
        for (QShortcut* shortcut : window->findChildren<QShortcut*>())
            AddKeys(keys, shortcut->key(), name);
        QList<QAction*> actions = window->actions() + window->findChildren<QAction*>();
        for (QMenu* menu : window->findChildren<QMenu*>())
            actions += menu->actions();
        for (QAction* action : actions)
            for (const QKeySequence& sequence : action->shortcuts())
                AddKeys(keys, sequence, name + QLatin1Char('/') + action->text());
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const QRegularExpressionMatch match = hinted.match(control->toolTip());
            if (match.hasMatch())
                AddKeys(keys, QKeySequence(match.captured(1)), control->objectName());
        }
    }
    return keys;
}

// The lines of one section of the help, its heading to the next empty line.
QString Section(const QString& help, const QString& heading)
{
    const qsizetype start = help.indexOf(QLatin1Char('\n') + heading + QLatin1Char('\n'));
    if (start < 0)
        return {};
    const qsizetype end = help.indexOf(QLatin1String("\n\n"), start + 1);
    return help.mid(start, end - start);
}

}  // namespace

class HelpKeysTest : public QObject {
    Q_OBJECT

private slots:
    void helpNamesEveryKeyOnce()
    {
        WorkingDirectory dir;
        QFile list(QStringLiteral("MorvelinLijst.txt"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("02.jan.24 (Verhuizen?) [0] 10 20 30\r\n");
        list.close();
        MainWindowFixture fx;
        // Every window made, as the user opens them.
        magicCardWindow()->ShowWindow();
        helpWindow()->ShowWindow();
        oracleWindow()->ShowWindow();
        listWindow()->OpenSpreadList();
        QApplication::setActiveWindow(listWindow());
        QTest::keyClick(listWindow(), Qt::Key_F, Qt::ControlModifier);
        Windows().ShowStatistics();
        Windows().cardBookWindow().ShowBook();

        const QSet<QString> keys = KeysOfTheProgram();
        // What the program is known to answer to is among them.
        QStringList found;
        for (const QString& key : keys)
            found << key.section(QLatin1Char('\t'), 0, 0);
        for (const char* expected : {"Esc", "F1", "Ctrl+N", "Ctrl+Shift+C", "Ctrl+P", "Menutoets",
                                     "Shift+F10", "Ctrl+F", "Ctrl+T", "Ctrl+K"})
            QVERIFY2(found.contains(QLatin1String(expected)), expected);

        const QString keysSection =
            Section(windows::HelpWindow::BuiltInHelpText(), QStringLiteral("Sneltoetsen:"));
        QVERIFY(!keysSection.isEmpty());
        for (const QString& key : keys) {
            const QString keyText = key.section(QLatin1Char('\t'), 0, 0);
            // Whole: "Ctrl+S" is not found in "Ctrl+Shift+S".
            const QRegularExpression named(
                QStringLiteral("(?<![\\w+])%1(?![\\w+])").arg(QRegularExpression::escape(keyText)),
                QRegularExpression::CaseInsensitiveOption);
            qsizetype times = 0;
            for (auto it = named.globalMatch(keysSection); it.hasNext(); it.next())
                ++times;
            QVERIFY2(times == 1, qPrintable(QStringLiteral("%1 (%2) is named %3 times")
                                                .arg(keyText, key.section(QLatin1Char('\t'), 1))
                                                .arg(times)));
        }
    }
};

QTEST_MAIN(HelpKeysTest)
#include "test_help_keys.moc"
