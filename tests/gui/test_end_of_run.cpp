// The end of the run as a user meets it: Esc in the main window ends the
// program at once, unless "Herstel" could still bring back lines that the
// end would lose with the backup (then it asks first); and a card-book note
// that cannot be saved keeps every window, never a program without one.

#include "ListWindowView.h"
#include "RunAsChild.h"
#include "SavedSpreadsFixture.h"
#include "saved/CardNotes.h"
#include "windows/sidewindows/CardBookPage.h"
#include "windows/sidewindows/CardBookWindow.h"

#include <QPlainTextEdit>
#include <QTimer>

using namespace testing;

namespace {

const QStringList ThreeLines = {
    QStringLiteral("02.jan.24 (Verhuizen?) [0] 10 20 30"),
    QStringLiteral("15.mrt.24 (Nieuwe baan) [1] 10 20 30"),
    QStringLiteral("30.sep.24 (Werk) [3] 17 40 48"),
};

const QString EndQuestion = QStringLiteral(
    "Het programma afsluiten? De laatste wijziging van de lijst kan daarna niet meer worden "
    "hersteld.");

// Esc to the control with the keyboard in the main window.
void EscapeInTheMainWindow(windows::MainWindow* f)
{
    QApplication::setActiveWindow(f);
    f->activateWindow();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Escape);
}

// Runs the program's event loop while `step` is done in it: true when the
// loop ended by itself (the program ended). A loop still running long
// after is stopped here, so that a failure does not hang the test.
bool ProgramEndsAfter(const std::function<void()>& step)
{
    QTimer::singleShot(0, step);
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(77); });
    stop.start(20000);
    return QCoreApplication::exec() == 0;
}

}  // namespace

class EndOfRunTest : public QObject {
    Q_OBJECT

private slots:
    void escapeAsksOnlyWhenTheUndoWouldBeLost_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing done") << QStringList{} << false;
        QTest::newRow("a spread saved") << QStringList{"save"} << false;
        QTest::newRow("Wis Lijst") << QStringList{"Wis Lijst"} << true;
        QTest::newRow("Wis Selectie") << QStringList{"Wis Selectie"} << true;
        QTest::newRow("Bewerk Opm.") << QStringList{"Bewerk"} << true;
        QTest::newRow("Bewerk Opm. cancelled") << QStringList{"Bewerk cancelled"} << false;
        // Herstel then brings back nothing the list lacks.
        QTest::newRow("Wis Lijst, then Herstel") << QStringList{"Wis Lijst", "Herstel"} << false;
        // The save writes the backup anew: the removal was no longer undone.
        QTest::newRow("Wis Selectie, then a save") << QStringList{"Wis Selectie", "save"} << false;
        QTest::newRow("a backup of an earlier run") << QStringList{"old backup"} << false;
    }
    void escapeAsksOnlyWhenTheUndoWouldBeLost()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, asks);
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        windows::SpreadListWindow* w = s.list;
        for (const QString& step : steps) {
            if (step == QLatin1String("save")) {
                s.fx.chooseCards(7, 8, 9);
                s.dialogs.inputAnswers = {QStringLiteral("Nog een")};
                s.form->btBewarenClick();
            } else if (step == QLatin1String("old backup")) {
                QVERIFY(WriteBytes(BackupFile, AnsiBytes(ThreeLines.mid(0, 1) + ThreeLines)));
            } else {
                s.form->btOpenenClick();
                const char* button = step == QLatin1String("Wis Lijst")      ? "btWisLst"
                                     : step == QLatin1String("Wis Selectie") ? "btWisSel"
                                     : step == QLatin1String("Herstel")      ? "btHerstel"
                                                                             : "btBewerk";
                if (step != QLatin1String("Wis Lijst") && step != QLatin1String("Herstel"))
                    Click(w, 1);
                s.dialogs.questionAnswers = {true};
                if (step == QLatin1String("Bewerk"))
                    s.dialogs.inputAnswers = {QStringLiteral("Toch niet")};
                else if (step == QLatin1String("Bewerk cancelled"))
                    s.dialogs.inputAnswers = {std::nullopt};
                QTest::mouseClick(Child<QPushButton>(w, button), Qt::LeftButton);
            }
        }
        // The list window goes with Esc first, as the user leaves it.
        if (w->isVisible()) {
            QApplication::setActiveWindow(w);
            QTest::keyClick(w, Qt::Key_Escape);
        }
        QVERIFY(!w->isVisible());
        const QByteArray backup = FileBytes(BackupFile);
        const QByteArray list = FileBytes(ListFile);
        s.dialogs.questions.clear();

        if (asks) {
            // Cancel: the run goes on, nothing is removed.
            s.dialogs.questionAnswers = {false};
            EscapeInTheMainWindow(s.form);
            QCOMPARE(s.dialogs.questions, QStringList{EndQuestion});
            QVERIFY(s.form->isVisible());
            QCOMPARE(FileBytes(BackupFile), backup);
            s.dialogs.questionAnswers = {true};
        }
        EscapeInTheMainWindow(s.form);
        const QStringList asked = asks ? QStringList{EndQuestion, EndQuestion} : QStringList();
        QCOMPARE(s.dialogs.questions, asked);
        QVERIFY(!s.form->isVisible());
        QVERIFY(!QFile::exists(BackupFile));
        QCOMPARE(FileBytes(ListFile), list);
    }

    // With the notes file read-only, the first end refuses: the card book
    // stays with its reason, the main window with it, the backup too. The
    // second lets the note go, as leaving its page twice does, and the
    // program ends. Never a running program without a window.
    void unsavedNoteKeepsEveryWindow()
    {
        if (RunInChild(AsNobody()))
            return;
        SavedSpreadsFixture s;
        s.openList(ThreeLines);
        s.fx.chooseCards(7, 8, 9);
        s.dialogs.inputAnswers = {QStringLiteral("Nog een")};
        s.form->btBewarenClick();
        s.list->close();
        QVERIFY(QFile::exists(BackupFile));
        const QString notes = QString::fromLatin1(saved::NotesFileName);
        QVERIFY(WriteBytes(notes, QByteArray()));
        QVERIFY(MakeReadOnly(notes));

        windows::CardBookWindow& book = Windows().cardBookWindow();
        book.ShowBook();
        book.OpenPage(5);
        QApplication::setActiveWindow(&book);
        QTest::keyClicks(book.page()->notesField(), QStringLiteral("Een notitie"));

        EscapeInTheMainWindow(s.form);
        QVERIFY(s.form->isVisible());
        QVERIFY(book.isVisible());
        QVERIFY(book.pageShown());
        QVERIFY(!book.page()->noteProblem().isEmpty());
        QVERIFY(QFile::exists(BackupFile));
        QVERIFY(s.dialogs.questions.isEmpty());

        QVERIFY(ProgramEndsAfter([&] { EscapeInTheMainWindow(s.form); }));
        QVERIFY(!s.form->isVisible());
        QVERIFY(!book.isVisible());
        QVERIFY(!QFile::exists(BackupFile));
    }
};

QTEST_MAIN(EndOfRunTest)
#include "test_end_of_run.moc"
