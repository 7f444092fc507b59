// The outcome note beside the list as a user meets it: typed into the
// field, written when the user goes on to another line or closes the
// window, and the next line's note shown as the arrow keys walk the list;
// the find bar finding a word of a note.

#include "ListWindowView.h"
#include "SavedSpreadsFixture.h"
#include "platform/Platform.h"
#include "saved/OutcomeNotes.h"
#include "windows/sidewindows/OutcomeField.h"
#include "windows/sidewindows/StatisticsWindow.h"
#include "windows/startup/ProgramWindows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace testing;
using windows::SpreadListWindow;

namespace {

const QString Notes = QStringLiteral("MorvelinLijst.uitkomst.txt");

const QStringList Lines{
    QStringLiteral("14.jun.24 (Werk) [0] 38 20 01"),
    QStringLiteral("15.jun.24 (Liefde) [1] 40 02 03"),
    QStringLiteral("16.jun.24 (Reis) [0] 05 13 52"),
};

QPlainTextEdit* Field(SpreadListWindow* w)
{
    return Child<QPlainTextEdit>(w, "edUitkomst");
}

QString Heading(SpreadListWindow* w)
{
    return Child<QLabel>(w, "lbUitkomst")->text();
}

void ClickInto(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTRY_COMPARE(QApplication::focusWidget(), widget);
}

// The note of a line as a new run reads the file.
QString NoteInFile(int line)
{
    saved::OutcomeNotes notes(Notes, ListFile);
    notes.Refresh();
    const saved::OutcomeNote* note = notes.NoteOfRow(Lines, line);
    return note ? note->text : QStringLiteral("<geen>");
}

}  // namespace

class OutcomeFieldTest : public QObject {
    Q_OBJECT
private slots:
    void init() { platform::SetToday(QDate(2027, 1, 3)); }
    void cleanup() { platform::SetToday(QDate()); }

    void aNoteTypedIsKeptAndTheNextLinesNoteShowsOnDown()
    {
        SavedSpreadsFixture s;
        WriteBytes(ListFile, AnsiBytes(Lines));
        {
            saved::OutcomeNotes notes(Notes, ListFile);
            platform::SetToday(QDate(2026, 12, 24));
            QVERIFY(notes.Save(Lines, 1, QStringLiteral("Getrouwd in mei."), platform::Today())
                        .written);
            platform::SetToday(QDate(2027, 1, 3));
        }
        s.form->btOpenenClick();
        SpreadListWindow* w = s.list;
        QTRY_COMPARE(QApplication::activeWindow(), w);
        // The last line is current: its note (none) is on show.
        QVERIFY(Field(w)->toPlainText().isEmpty());
        QCOMPARE(Heading(w), QStringLiteral("&Uitkomst:"));

        Click(w, 0);
        ClickInto(Field(w));
        QTest::keyClicks(Field(w), QStringLiteral("Nieuwe baan"));
        QTest::keyClick(Field(w), Qt::Key_Return);
        QTest::keyClicks(Field(w), QStringLiteral("in Gent."));
        // Back to the list: the note is written, dated today.
        Click(w, 0);
        QCOMPARE(QApplication::focusWidget(), View(w));
        QCOMPARE(NoteInFile(0), QStringLiteral("Nieuwe baan\nin Gent."));
        QCOMPARE(Heading(w), QStringLiteral("&Uitkomst van 03-01-2027:"));

        // Down walks on: the next line's spread opens and its note shows.
        QTest::keyClick(View(w), Qt::Key_Down);
        QCOMPARE(CurrentRow(w), 1);
        QCOMPARE(s.form->model().state().Cards[1], 40);
        QCOMPARE(Field(w)->toPlainText(), QStringLiteral("Getrouwd in mei."));
        QCOMPARE(Heading(w), QStringLiteral("&Uitkomst van 24-12-2026:"));
        QCOMPARE(QApplication::focusWidget(), View(w));
        QTest::keyClick(View(w), Qt::Key_Down);
        QVERIFY(Field(w)->toPlainText().isEmpty());
        QTest::keyClick(View(w), Qt::Key_Up);
        QTest::keyClick(View(w), Qt::Key_Up);
        QCOMPARE(CurrentRow(w), 0);
        QCOMPARE(Field(w)->toPlainText(), QStringLiteral("Nieuwe baan\nin Gent."));
        // Alt+U takes the keyboard into the field, as the help text says.
        QTest::keyClick(View(w), Qt::Key_U, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Field(w));
        QVERIFY(s.dialogs.errors.isEmpty());
    }

    // Typed and the window closed at once with Esc: the note is written,
    // and there again when the list opens.
    void closingWithEscapeKeepsTheNote()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        SpreadListWindow* w = s.list;
        QTRY_COMPARE(QApplication::activeWindow(), w);
        Click(w, 2);
        ClickInto(Field(w));
        QTest::keyClicks(Field(w), QStringLiteral("Reis gaat door"));
        QTest::keyClick(Field(w), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(NoteInFile(2), QStringLiteral("Reis gaat door"));
        s.form->btOpenenClick();
        QCOMPARE(Field(w)->toPlainText(), QStringLiteral("Reis gaat door"));
        // Emptied, the note goes.
        ClickInto(Field(w));
        Field(w)->selectAll();
        QTest::keyClick(Field(w), Qt::Key_Delete);
        QVERIFY(Field(w)->toPlainText().isEmpty());
        QTest::mouseClick(Child<QPushButton>(w, "btUitkomst"), Qt::LeftButton);
        QCOMPARE(NoteInFile(2), QStringLiteral("<geen>"));
    }

    // "Bewerk Opm." with a note typed: the note is written first, goes
    // with the line, and what is typed after it lands on the edited line.
    void aNoteTypedAroundBewerkOpmStaysWithTheLine()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        SpreadListWindow* w = s.list;
        QTRY_COMPARE(QApplication::activeWindow(), w);
        Click(w, 1);
        ClickInto(Field(w));
        QTest::keyClicks(Field(w), QStringLiteral("eerst"));
        s.dialogs.inputAnswers.push_back(QStringLiteral("Liefde, bewerkt"));
        QTest::mouseClick(Child<QPushButton>(w, "btBewerk"), Qt::LeftButton);
        QCOMPARE(Shown(w).at(1), QStringLiteral("15.jun.24 (Liefde, bewerkt) [1] 40 02 03"));
        QCOMPARE(Field(w)->toPlainText(), QStringLiteral("eerst"));
        ClickInto(Field(w));
        QTest::keyClick(Field(w), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(Field(w), QStringLiteral(", dan meer"));
        Click(w, 1);
        QVERIFY(s.dialogs.informations.isEmpty());
        QVERIFY(s.dialogs.errors.isEmpty());
        saved::OutcomeNotes notes(Notes, ListFile);
        notes.Refresh();
        const QStringList now = s.list->lines().lines;
        QCOMPARE(notes.NoteOfRow(now, 1)->text, QStringLiteral("eerst, dan meer"));
        QCOMPARE(notes.NoteFor(now.at(1), 0)->text, QStringLiteral("eerst, dan meer"));
    }

    void theFieldTakesAFewThousandCharacters()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        SpreadListWindow* w = s.list;
        ClickInto(Field(w));
        Field(w)->insertPlainText(QString(saved::MaxOutcomeLength + 50, QLatin1Char('x')));
        QCOMPARE(Field(w)->toPlainText().size(), saved::MaxOutcomeLength);
    }

    void theFindBarFindsAWordOfANote()
    {
        SavedSpreadsFixture s;
        WriteBytes(ListFile, AnsiBytes(Lines));
        {
            saved::OutcomeNotes notes(Notes, ListFile);
            QVERIFY(notes.Save(Lines, 0, QStringLiteral("Promotie!"), platform::Today()).written);
        }
        s.form->btOpenenClick();
        SpreadListWindow* w = s.list;
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("promotie"));
        QCOMPARE(Shown(w), QStringList{Lines.at(0)});
        QCOMPARE(Field(w)->toPlainText(), QStringLiteral("Promotie!"));
    }

    // "Alleen met uitkomst" counts the readings with a note, with the list
    // open (and a search on) and with it closed.
    void statisticsOfTheReadingsWithANote()
    {
        SavedSpreadsFixture s;
        WriteBytes(ListFile, AnsiBytes(Lines));
        {
            saved::OutcomeNotes notes(Notes, ListFile);
            QVERIFY(notes.Save(Lines, 0, QStringLiteral("ja"), platform::Today()).written);
            QVERIFY(notes.Save(Lines, 2, QStringLiteral("Zanzibar"), platform::Today()).written);
        }
        s.form->btOpenenClick();
        SpreadListWindow* w = s.list;
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier);
        windows::StatisticsWindow& stats = Windows().statisticsWindow();
        auto* summary = Child<QLabel>(&stats, "lbStatOmvang");
        QCOMPARE(summary->text(), QStringLiteral("3 leggingen, van 14-06-2024 tot 16-06-2024"));
        QTest::mouseClick(Child<QCheckBox>(&stats, "cbStatUitkomst"), Qt::LeftButton);
        QCOMPARE(summary->text(),
                 QStringLiteral("2 leggingen met uitkomst, van 14-06-2024 tot 16-06-2024"));
        // A search and a new note follow.
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zanzibar"));
        QCOMPARE(summary->text(),
                 QStringLiteral("1 legging (gevonden) met uitkomst, op 16-06-2024"));
        // The list closed: the whole file with its notes.
        w->close();
        Windows().ShowStatistics(false);
        QCOMPARE(summary->text(),
                 QStringLiteral("2 leggingen met uitkomst, van 14-06-2024 tot 16-06-2024"));
    }

    void withoutLinesTheFieldTakesNothing()
    {
        SavedSpreadsFixture s;
        s.openList({});
        QVERIFY(!Field(s.list)->isEnabled());
        QVERIFY(!Child<QPushButton>(s.list, "btUitkomst")->isEnabled());
    }
};

QTEST_MAIN(OutcomeFieldTest)
#include "test_outcome_field.moc"
