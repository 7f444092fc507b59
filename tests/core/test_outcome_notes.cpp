// The outcome notes beside the list, on real files: the file's framing and
// what a hand edit of it does, how a note finds its line through "Bewerk
// Opm.", a reopening, a restart, a hand edit of the list, a delete and the
// line coming back, the find bar and the statistics, and several running
// copies writing notes at once (real processes: the test program runs
// itself as the writers, MORVELIN_OUTCOME_ROLE telling a child what to do).

#include "ClosedFolder.h"
#include "StartTogether.h"
#include "WorkingDirectory.h"
#include "journal/FindQuery.h"
#include "platform/Platform.h"
#include "saved/ListSession.h"
#include "saved/OutcomeNotes.h"
#include "saved/SharedSpreadList.h"

#include <QProcess>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace testing;
using saved::ListSession;
using saved::OutcomeNote;
using saved::SharedSpreadList;
using saved::SpreadLines;

namespace {

const char RoleVariable[] = "MORVELIN_OUTCOME_ROLE";
const QString List = QStringLiteral("MorvelinLijst.txt");
const QString Notes = QStringLiteral("MorvelinLijst.uitkomst.txt");
constexpr int Writers = 4;
constexpr int LinesPerWriter = 25;
constexpr int Rounds = 1;

QString Line(const QString& comment, const QString& code = QStringLiteral("0] 38 20 01"),
             const QString& date = QStringLiteral("14.jun.24"))
{
    return QStringLiteral("%1 (%2) [%3").arg(date, comment, code);
}

void Write(const QString& name, const QStringList& lines)
{
    SpreadLines file{lines, saved::SpreadEncoding::Ansi};
    QVERIFY(saved::SaveSpreadLines(name, file));
}

QString NoteOf(ListSession& session, qsizetype line)
{
    const OutcomeNote* note = session.OutcomeOfLine(line);
    return note ? note->text : QStringLiteral("<geen>");
}

// The note of each line of the list as a fresh run finds it.
QStringList NotesAfterRestart()
{
    SharedSpreadList file;
    ListSession session(file);
    if (!session.Open().done)
        return {QStringLiteral("<niet geopend>")};
    QStringList notes;
    for (qsizetype line = 0; line < session.lines().lines.size(); ++line)
        notes << NoteOf(session, line);
    return notes;
}

bool SaveNote(ListSession& session, qsizetype line, const QString& text)
{
    const saved::SessionReply reply = session.SaveOutcome(session.lines(), line, text);
    if (!reply.error.isEmpty() || !reply.information.isEmpty())
        std::fprintf(stderr, "%s%s\n", qPrintable(reply.error), qPrintable(reply.information));
    return reply.done;
}

// A child: waits for the start, then writes the notes of its own lines over
// and over, each through its own session as a running copy would.
int WriteNotes(int writer)
{
    SharedSpreadList file;
    ListSession session(file);
    if (!session.Open().done)
        return 2;
    WaitForGo();
    const qint64 began = Now();
    for (int round = 0; round < Rounds; ++round)
        for (int i = 0; i < LinesPerWriter; ++i) {
            const int line = writer * LinesPerWriter + i;
            if (!SaveNote(
                    session, line,
                    QStringLiteral("kopie %1 ronde %2\nregel %3").arg(writer).arg(round).arg(line)))
                return 1;
        }
    SayWorked(began, Now());
    return 0;
}

}  // namespace

class TestOutcomeNotes : public QObject {
    Q_OBJECT
private slots:
    void init() { platform::SetToday(QDate(2027, 1, 3)); }
    void cleanup() { platform::SetToday(QDate()); }

    // --- the file -----------------------------------------------------------

    void anyTextComesBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Het werd de nieuwe baan.");
        QTest::newRow("empty lines, blanks at both ends")
            << QStringLiteral("  eerst\n\n\nna twee lege regels  \n");
        QTest::newRow("the file's own words inside")
            << QStringLiteral("Legging: x\n| y\nDatum: 01-01-2020\n# z\nVerwijderd: ja");
        QTest::newRow("starts with a line break") << QStringLiteral("\nonder");
        QTest::newRow("backslashes and accents")
            << QStringLiteral("C:\\n \\\\ café Eénmaal \u2192");
        QTest::newRow("line breaks of every kind become one") << QStringLiteral("a\r\nb\rc");
    }
    void anyTextComesBack()
    {
        QFETCH(QString, text);
        const OutcomeNote note{Line(QStringLiteral("Vraag | met streep")), 1, QDate(2027, 1, 3),
                               text, true};
        const saved::OutcomeParse parse =
            saved::ParseOutcomeLines(saved::FormatOutcomeLines({note}));
        QVERIFY2(parse.fault.isEmpty(), qPrintable(parse.fault));
        QCOMPARE(parse.notes.size(), size_t(1));
        QCOMPARE(parse.notes[0].text, saved::NormalizedOutcome(text));
        QCOMPARE(parse.notes[0].line, note.line);
        QCOMPARE(parse.notes[0].twin, 1);
        QCOMPARE(parse.notes[0].written, note.written);
        QVERIFY(parse.notes[0].lineRemoved);
    }

    void theFileReadsByHand()
    {
        WorkingDirectory dir;
        Write(List, {Line(QStringLiteral("werk")), Line(QStringLiteral("werk"))});
        SharedSpreadList file;
        ListSession session(file);
        QVERIFY(session.Open().done);
        QVERIFY(SaveNote(session, 1, QStringLiteral("Baan gekregen.\n\nIn maart.")));
        QCOMPARE(FileBytes(Notes), QByteArray("Legging: 14.jun.24 (werk) [0] 38 20 01\r\n"
                                              "Gelijke regel: 2\r\n"
                                              "Datum: 03-01-2027\r\n"
                                              "| Baan gekregen.\r\n"
                                              "|\r\n"
                                              "| In maart.\r\n"));
        QCOMPARE(NoteOf(session, 0), QStringLiteral("<geen>"));
        QCOMPARE(session.OutcomeOfLine(1)->written, QDate(2027, 1, 3));
        // The export's way in: by text and place.
        QCOMPARE(session.outcomes().NoteFor(Line(QStringLiteral("werk")), 1)->text,
                 QStringLiteral("Baan gekregen.\n\nIn maart."));
        QVERIFY(!session.outcomes().NoteFor(Line(QStringLiteral("werk")), 0));
    }

    // A hand edit that breaks the framing: the program says which line and
    // writes nothing over it, so nothing of it is lost.
    void aBrokenFileIsNamedAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("named");
        const QByteArray entry =
            "Legging: 14.jun.24 (een) [0] 38 20 01\nDatum: 02-01-2027\n| oud\n";
        QTest::newRow("text without an entry")
            << QByteArray("| los\n") + entry << QStringLiteral("Regel 1 ");
        QTest::newRow("unknown heading") << entry + "Uitslag: goed\n" << QStringLiteral("Regel 4 ");
        QTest::newRow("heading after the text") << entry + "Datum: 03-01-2027\n"
                                                << QStringLiteral("Regel 4 ");
        QTest::newRow("no date") << QByteArray("Legging: x\nDatum: gisteren\n| y\n") + entry
                                 << QStringLiteral("Regel 2 ");
        QTest::newRow("place that is no number") << entry + "Legging: y\nGelijke regel: twee\n"
                                                 << QStringLiteral("Regel 5 ");
        QTest::newRow("bad bytes in a heading") << entry + "Dat\xff\xfe: \x81\x8d\n"
                                                << QStringLiteral("Regel 4 ");
    }
    void aBrokenFileIsNamedAndLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, named);
        WorkingDirectory dir;
        Write(List, {Line(QStringLiteral("een")), Line(QStringLiteral("twee"))});
        QVERIFY(WriteBytes(Notes, bytes));
        SharedSpreadList file;
        ListSession session(file);
        QVERIFY(session.Open().done);
        session.outcomes().Refresh();
        const QString fault = session.outcomes().fault();
        QVERIFY2(fault.contains(named) && fault.contains(QStringLiteral("niet te lezen")),
                 qPrintable(fault));
        const saved::SessionReply reply =
            session.SaveOutcome(session.lines(), 1, QStringLiteral("nieuw"));
        QVERIFY(!reply.done);
        QVERIFY2(reply.error.startsWith(QStringLiteral("Kan bestand \"")) &&
                     reply.error.contains(Notes) && reply.error.contains(named),
                 qPrintable(reply.error));
        QCOMPARE(FileBytes(Notes), bytes);
        // A delete still goes through; the notes file stays as it was and
        // the user is told.
        const saved::SessionReply removed = session.Remove({session.lines(), {0}, {}, {}});
        QVERIFY(removed.done);
        QVERIFY2(removed.error.contains(named), qPrintable(removed.error));
        QCOMPARE(FileBytes(Notes), bytes);
    }

    // Bytes that are no UTF-8 read as the list's code page and are written
    // back the same; the reader's own "#" lines stay.
    void strangeBytesAndCommentsStay()
    {
        WorkingDirectory dir;
        Write(List, {Line(QStringLiteral("een")), Line(QStringLiteral("twee"))});
        const QByteArray hand =
            "# mijn uitkomsten\n"
            "Legging: 14.jun.24 (een) [0] 38 20 01\n"
            "| \x81\x8d\x8f\x90\x9d caf\xe9\n";
        QVERIFY(WriteBytes(Notes, hand));
        SharedSpreadList file;
        ListSession session(file);
        QVERIFY(session.Open().done);
        QVERIFY(SaveNote(session, 1, QStringLiteral("tweede")));
        QCOMPARE(FileBytes(Notes), QByteArray("# mijn uitkomsten\r\n\r\n"
                                              "Legging: 14.jun.24 (een) [0] 38 20 01\r\n"
                                              "| \x81\x8d\x8f\x90\x9d caf\xe9\r\n\r\n"
                                              "Legging: 14.jun.24 (twee) [0] 38 20 01\r\n"
                                              "Datum: 03-01-2027\r\n"
                                              "| tweede\r\n"));
        // Nothing changed: nothing written.
        const QDateTime written = QFileInfo(Notes).lastModified();
        QFile::setPermissions(Notes, QFile::ReadOwner);
        QVERIFY(SaveNote(session, 1, QStringLiteral("tweede")));
        QFile::setPermissions(Notes, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(QFileInfo(Notes).lastModified(), written);
    }

    // --- how a note keeps its line ---------------------------------------------

    void aNoteFollowsItsLineThroughEditReopenAndRestart()
    {
        WorkingDirectory dir;
        Write(List, {Line(QStringLiteral("een")), Line(QStringLiteral("twee")),
                     Line(QStringLiteral("drie"))});
        SharedSpreadList file;
        ListSession session(file);
        QVERIFY(session.Open().done);
        QVERIFY(SaveNote(session, 1, QStringLiteral("uitkomst van twee")));

        // "Bewerk Opm.": the note goes with the line in the same step.
        session.Select({1}, 1);
        saved::AskedChange edit;
        QVERIFY(session.BeginEdit(edit).done);
        const saved::SessionReply edited = session.FinishEdit(edit, QStringLiteral("2 bewerkt"));
        QVERIFY(edited.done && edited.error.isEmpty());
        QCOMPARE(session.lines().lines.at(1), Line(QStringLiteral("2 bewerkt")));
        QCOMPARE(NoteOf(session, 1), QStringLiteral("uitkomst van twee"));
        QVERIFY(QString::fromLatin1(FileBytes(Notes)).contains(Line(QStringLiteral("2 bewerkt"))));

        // "Herstel" gives the line its old comment back, and the note.
        QVERIFY(session.Restore().done);
        QCOMPARE(session.lines().lines.at(1), Line(QStringLiteral("twee")));
        QCOMPARE(NoteOf(session, 1), QStringLiteral("uitkomst van twee"));
        session.Select({1}, 1);
        QVERIFY(session.BeginEdit(edit).done);
        QVERIFY(session.FinishEdit(edit, QStringLiteral("2 bewerkt")).done);

        // Closed and opened again, and in a new run.
        session.Close();
        QVERIFY(session.Open().done);
        QCOMPARE(NoteOf(session, 1), QStringLiteral("uitkomst van twee"));
        QCOMPARE(NotesAfterRestart(),
                 (QStringList{QStringLiteral("<geen>"), QStringLiteral("uitkomst van twee"),
                              QStringLiteral("<geen>")}));
    }

    // A person changes the comment in an editor: the note finds the line by
    // its date and spread code, where those name one line, and is written
    // under the new text at the next write of the notes.
    void aHandEditOfTheCommentKeepsTheNote()
    {
        WorkingDirectory dir;
        const QString other = Line(QStringLiteral("ander"), QStringLiteral("2] 05 13 52"));
        Write(List, {Line(QStringLiteral("oud")), other});
        {
            SharedSpreadList file;
            ListSession session(file);
            QVERIFY(session.Open().done);
            QVERIFY(SaveNote(session, 0, QStringLiteral("kwam uit")));
            QVERIFY(SaveNote(session, 1, QStringLiteral("nog niet")));
        }
        Write(List, {Line(QStringLiteral("met de hand")), other});
        QCOMPARE(NotesAfterRestart(),
                 (QStringList{QStringLiteral("kwam uit"), QStringLiteral("nog niet")}));
        {
            SharedSpreadList file;
            ListSession session(file);
            QVERIFY(session.Open().done);
            QVERIFY(SaveNote(session, 1, QStringLiteral("nu wel")));
        }
        QVERIFY(QString::fromLatin1(FileBytes(Notes))
                    .contains(QStringLiteral("Legging: ") + Line(QStringLiteral("met de hand"))));
        // Now another line of that day and spread comes: the hand-edited
        // line is still found by its text.
        Write(List, {Line(QStringLiteral("met de hand")), other, Line(QStringLiteral("derde"))});
        QCOMPARE(NotesAfterRestart(),
                 (QStringList{QStringLiteral("kwam uit"), QStringLiteral("nu wel"),
                              QStringLiteral("<geen>")}));
    }

    // Where the date and spread code name two lines, the note goes to
    // neither and stays in the file.
    void anAmbiguousHandEditLeavesTheNoteWaiting()
    {
        WorkingDirectory dir;
        Write(List, {Line(QStringLiteral("oud"))});
        {
            SharedSpreadList file;
            ListSession session(file);
            QVERIFY(session.Open().done);
            QVERIFY(SaveNote(session, 0, QStringLiteral("bewaard")));
        }
        Write(List, {Line(QStringLiteral("a")), Line(QStringLiteral("b"))});
        QCOMPARE(NotesAfterRestart(),
                 (QStringList{QStringLiteral("<geen>"), QStringLiteral("<geen>")}));
        {
            SharedSpreadList file;
            ListSession session(file);
            QVERIFY(session.Open().done);
            QVERIFY(SaveNote(session, 1, QStringLiteral("voor b")));
        }
        QVERIFY(QString::fromLatin1(FileBytes(Notes)).contains(QStringLiteral("| bewaard")));
        // The old line back by hand: its note is there again.
        Write(List,
              {Line(QStringLiteral("a")), Line(QStringLiteral("b")), Line(QStringLiteral("oud"))});
        QCOMPARE(NotesAfterRestart(),
                 (QStringList{QStringLiteral("<geen>"), QStringLiteral("voor b"),
                              QStringLiteral("bewaard")}));
    }

    // A deleted line's note waits for that very line: not given to another
    // line of the same day and spread, back when the line comes back. Among
    // identical lines each keeps its own.
    void aDeletedLinesNoteComesBackWithIt()
    {
        WorkingDirectory dir;
        const QString twin = Line(QStringLiteral("tweeling"));
        const QString sibling = Line(QStringLiteral("zelfde dag en kaarten"));
        Write(List, {twin, sibling, twin});
        SharedSpreadList file;
        ListSession session(file);
        QVERIFY(session.Open().done);
        QVERIFY(SaveNote(session, 0, QStringLiteral("eerste")));
        QVERIFY(SaveNote(session, 2, QStringLiteral("tweede")));

        QVERIFY(session.Remove({session.lines(), {0}, {}, {}}).done);
        QCOMPARE(session.lines().lines, (QStringList{sibling, twin}));
        QCOMPARE(NoteOf(session, 0), QStringLiteral("<geen>"));
        QCOMPARE(NoteOf(session, 1), QStringLiteral("tweede"));

        QVERIFY(session.Remove({session.lines(), {1}, {}, {}}).done);
        QCOMPARE(NotesAfterRestart(), QStringList{QStringLiteral("<geen>")});
        const QString kept = QString::fromLatin1(FileBytes(Notes));
        QVERIFY(kept.contains(QStringLiteral("| eerste")) &&
                kept.contains(QStringLiteral("| tweede")));
        QVERIFY(kept.contains(QStringLiteral("Verwijderd: ja")));

        // The very same text comes back (as from the trash), once and then
        // again: each brings a note back, in the order they were.
        QVERIFY(file.Append(twin).listWritten);
        QCOMPARE(NotesAfterRestart(),
                 (QStringList{QStringLiteral("<geen>"), QStringLiteral("eerste")}));
        QVERIFY(file.Append(twin).listWritten);
        QCOMPARE(NotesAfterRestart(),
                 (QStringList{QStringLiteral("<geen>"), QStringLiteral("eerste"),
                              QStringLiteral("tweede")}));
    }

    // The only other line of that day and spread does not take the note of
    // a line deleted through the program, though a hand edit would look so.
    void aDeletedLinesNoteGoesToNoOtherLine()
    {
        WorkingDirectory dir;
        const QString gone = Line(QStringLiteral("weg"));
        Write(List, {gone, Line(QStringLiteral("blijft"))});
        SharedSpreadList file;
        ListSession session(file);
        QVERIFY(session.Open().done);
        QVERIFY(SaveNote(session, 0, QStringLiteral("van de gewiste")));
        QVERIFY(session.Remove({session.lines(), {0}, {}, {}}).done);
        QCOMPARE(NotesAfterRestart(), QStringList{QStringLiteral("<geen>")});
        QVERIFY(file.Append(gone).listWritten);
        QCOMPARE(NotesAfterRestart(),
                 (QStringList{QStringLiteral("<geen>"), QStringLiteral("van de gewiste")}));
    }

    // The window follows the file: lines another program put in front and
    // a note another copy wrote are there at the next look.
    void followingTheFileKeepsTheLink()
    {
        WorkingDirectory dir;
        Write(List, {Line(QStringLiteral("een")), Line(QStringLiteral("twee"))});
        SharedSpreadList file;
        ListSession session(file);
        QVERIFY(session.Open().done);
        QVERIFY(SaveNote(session, 1, QStringLiteral("van mij")));
        Write(List, {Line(QStringLiteral("nieuw")), Line(QStringLiteral("een")),
                     Line(QStringLiteral("twee"))});
        {
            saved::OutcomeNotes other(Notes, List);
            QVERIFY(other
                        .Save({Line(QStringLiteral("nieuw")), Line(QStringLiteral("een")),
                               Line(QStringLiteral("twee"))},
                              1, QStringLiteral("van de ander"), QDate(2027, 1, 2))
                        .written);
        }
        QVERIFY(session.Follow().shownChanged);
        QCOMPARE(NoteOf(session, 0), QStringLiteral("<geen>"));
        QCOMPARE(NoteOf(session, 1), QStringLiteral("van de ander"));
        QCOMPARE(NoteOf(session, 2), QStringLiteral("van mij"));
    }

    // Where the folder takes no new file, the notes are written in place,
    // as the list is, and still follow "Bewerk Opm.". As a user: root
    // writes any folder.
    void inAFolderThatTakesNoNewFileTheNotesAreWrittenInPlace()
    {
        RUN_IN_A_FOLDER_THAT_TAKES_NO_NEW_FILE_AS_A_USER(false);
        WorkingDirectory dir;
        const FolderOpenedAgain reopened;
        Write(List, {Line(QStringLiteral("een")), Line(QStringLiteral("twee"))});
        Write(Notes, {QStringLiteral("# uitkomsten")});
        Write(QStringLiteral("MorvelinLijst.bak"), {});  // the backup too is written in place
        QVERIFY(CloseToNewFiles(QStringLiteral(".")));
        QVERIFY(saved::SavesInPlace(Notes));
        SharedSpreadList file;
        ListSession session(file);
        QVERIFY(session.Open().done);
        QVERIFY(SaveNote(session, 1, QStringLiteral("ter plaatse")));
        session.Select({1}, 1);
        saved::AskedChange edit;
        QVERIFY(session.BeginEdit(edit).done);
        const saved::SessionReply edited = session.FinishEdit(edit, QStringLiteral("2"));
        QVERIFY2(edited.done && edited.error.isEmpty(), qPrintable(edited.error));
        QCOMPARE(NotesAfterRestart(),
                 (QStringList{QStringLiteral("<geen>"), QStringLiteral("ter plaatse")}));
        QCOMPARE(FileBytes(Notes), QByteArray("# uitkomsten\r\n\r\n"
                                              "Legging: 14.jun.24 (2) [0] 38 20 01\r\n"
                                              "Datum: 03-01-2027\r\n"
                                              "| ter plaatse\r\n"));
    }

    // --- finding and counting ----------------------------------------------------

    void theFindBarSearchesTheNotes()
    {
        WorkingDirectory dir;
        Write(List, {Line(QStringLiteral("een")),
                     Line(QStringLiteral("twee"), QStringLiteral("1] 40 02 03")),
                     Line(QStringLiteral("drie"))});
        SharedSpreadList file;
        ListSession session(file);
        QVERIFY(session.Open().done);
        QVERIFY(SaveNote(session, 1, QStringLiteral("Een Verhuizing naar Zeeland")));
        QVERIFY(SaveNote(session, 2, QStringLiteral("niets")));
        // A word of the note, folded; one of the note with a card of the
        // line's spread; a word found nowhere.
        session.SetQuery(journal::MakeFindQuery(QStringLiteral("ZEELAND")));
        QCOMPARE(session.ShownLines(), QStringList{session.lines().lines.at(1)});
        session.SetQuery(journal::MakeFindQuery(QStringLiteral("verhuizing zwaard")));
        QCOMPARE(session.ShownLines(), QStringList{session.lines().lines.at(1)});
        session.SetQuery(journal::MakeFindQuery(QStringLiteral("verhuizing zomerhuis")));
        QVERIFY(session.ShownLines().isEmpty());
        // A note written while finding is found at once.
        session.SetQuery(journal::MakeFindQuery(QStringLiteral("zeeland")));
        QVERIFY(SaveNote(session, 0, QStringLiteral("ook naar zeeland")));
        QCOMPARE(session.shownCount(), 2);

        // The statistics of the readings with a note only.
        session.SetQuery(journal::FindQuery());
        QCOMPARE(session.CountShown()[0].readings, 3);
        QCOMPARE(session.CountShownWithOutcome()[0].readings, 3);
        QVERIFY(SaveNote(session, 2, QString()));
        QCOMPARE(session.CountShownWithOutcome()[0].readings, 2);
        QCOMPARE(session.CountShownWithOutcome()[1].readings, 1);
    }

    // --- several copies -------------------------------------------------------------

    void twoCopiesSavingNotesLoseNone()
    {
        WorkingDirectory dir;
        QStringList lines;
        for (int i = 0; i < Writers * LinesPerWriter; ++i)
            lines << Line(QStringLiteral("vraag %1").arg(i));
        lines << Line(QStringLiteral("van eerder"));
        Write(List, lines);
        {
            SharedSpreadList file;
            ListSession session(file);
            QVERIFY(session.Open().done);
            QVERIFY(SaveNote(session, lines.size() - 1, QStringLiteral("blijft")));
        }
        QStringList roles;
        for (int w = 0; w < Writers; ++w)
            roles.append(QString::number(w));
        // They wrote at the same time, or the test proves nothing.
        const testing::TogetherRun run = testing::RunRolesTogether(RoleVariable, roles);
        QVERIFY2(run.overlapped(), qPrintable(run.failure));
        const QStringList notes = NotesAfterRestart();
        QCOMPARE(notes.size(), lines.size());
        for (int line = 0; line < Writers * LinesPerWriter; ++line)
            QCOMPARE(notes.at(line), QStringLiteral("kopie %1 ronde %2\nregel %3")
                                         .arg(line / LinesPerWriter)
                                         .arg(Rounds - 1)
                                         .arg(line));
        QCOMPARE(notes.last(), QStringLiteral("blijft"));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(RoleVariable))
        return WriteNotes(qEnvironmentVariableIntValue(RoleVariable));
    TestOutcomeNotes test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_outcome_notes.moc"
