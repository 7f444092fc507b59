// The notes file beside the list: its plain line format, what a hand edit
// leaves, the bytes written, a full disk, and several running copies
// writing notes at the same moment (real processes: the test program runs
// itself as the writers, MORVELIN_NOTES_ROLE telling a child what to do).

#include "RunAsChild.h"
#include "SmallDisk.h"
#include "StartTogether.h"
#include "WorkingDirectory.h"
#include "saved/CardNotes.h"
#include "saved/SharedSpreadList.h"

#include <QProcess>
#include <QTest>

#include <cstdio>
#include <memory>
#include <vector>

using saved::CardNotes;

namespace {

// Set only in the child processes; its value is the writer's number, 0 to 5.
const char RoleVariable[] = "MORVELIN_NOTES_ROLE";
// A relative name: parent and children share the file only by running in the same directory.
const QString Notes = QStringLiteral("MorvelinNotities.txt");
// Six writers of eight cards take the numbers 1 to 48, which leaves card 52 free for the note that
// must survive them.
constexpr int Writers = 6;
constexpr int CardsPerWriter = 8;
constexpr int Rounds = 5;

// The line break, the é and the closing backslash send each note through escaping and encoding.
// The round makes a card's text new each time, since saving an unchanged note writes nothing.
QString WriterNote(int writer, int card, int round)
{
    return QStringLiteral("Kopie %1, kaart %2, ronde %3\nmet é en \\")
        .arg(writer)
        .arg(card)
        .arg(round);
}

// A child: waits for the start, then writes its own cards' notes over and
// over, each time under the lock on a fresh reading.
int WriteNotes(int writer)
{
    CardNotes notes(Notes);
    testing::WaitForGo();
    const qint64 began = testing::Now();
    for (int round = 0; round < Rounds; ++round)
        for (int i = 0; i < CardsPerWriter; ++i) {
            const int card = writer * CardsPerWriter + i + 1;
            const saved::FileResult result =
                notes.Save(writer % 4, card, WriterNote(writer, card, round));
            if (!result) {
                std::fprintf(stderr, "%s\n", qPrintable(result.error));
                return 1;
            }
        }
    testing::SayWorked(began, testing::Now());
    return 0;
}

}  // namespace

class TestCardNotes : public QObject {
    Q_OBJECT
private slots:
    void escaping_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << QStringLiteral("Mijn zus") << QStringLiteral("Mijn zus");
        QTest::newRow("line breaks of every kind")
            << QStringLiteral("a\nb\r\nc\rd") << QStringLiteral("a\\nb\\nc\\nd");
        // The text holds a real backslash followed by n. Doubling the backslash keeps it from
        // being read back as a line break.
        QTest::newRow("backslash")
            << QStringLiteral("C:\\kaarten\\n") << QStringLiteral("C:\\\\kaarten\\\\n");
        QTest::newRow("empty line inside")
            << QStringLiteral("a\n\nb") << QStringLiteral("a\\n\\nb");
    }
    void escaping()
    {
        QFETCH(QString, note);
        QFETCH(QString, line);
        QCOMPARE(saved::EscapeNote(note), line);
        // Escaping turns the three kinds of line break into one, so the way back gives only \n.
        // The pair is replaced first, or \r\n would become two breaks.
        QString back = note;
        back.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QCOMPARE(saved::UnescapeNote(line), back);
    }

    void aLoneBackslashTypedByHandStays()
    {
        QCOMPARE(saved::UnescapeNote(QStringLiteral("1\\2 \\t")), QStringLiteral("1\\2 \\t"));
    }

    void settingANoteTouchesOnlyItsLine_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("deck");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("after");
        const QString heading = QStringLiteral("# mijn kaarten");
        QTest::newRow("new note at the end")
            << QStringList{heading, QStringLiteral("0 01 Aas")} << 1 << 1
            << QStringLiteral("Munten")
            << QStringList{heading, QStringLiteral("0 01 Aas"), QStringLiteral("1 01 Munten")};
        QTest::newRow("replaced in place")
            << QStringList{QStringLiteral("2 07 oud"), heading, QStringLiteral("3 07 x")} << 2 << 7
            << QStringLiteral("nieuw\nregel")
            << QStringList{QStringLiteral("2 07 nieuw\\nregel"), heading, QStringLiteral("3 07 x")};
        // The first line of a card takes the new text, and the blank line between the two stays.
        QTest::newRow("later duplicates dropped")
            << QStringList{QStringLiteral("0 52 een"), QString(), QStringLiteral("0 52 twee")} << 0
            << 52 << QStringLiteral("drie") << QStringList{QStringLiteral("0 52 drie"), QString()};
        QTest::newRow("empty note removes")
            << QStringList{heading, QStringLiteral("0 38 weg"), QStringLiteral("0 39 blijft")} << 0
            << 38 << QString() << QStringList{heading, QStringLiteral("0 39 blijft")};
        // A note line needs a deck from 0 to 3, a space and a two-digit card. None of these three
        // lines fits, so card 5 gets a new line at the end.
        QTest::newRow("other forms are not notes")
            << QStringList{QStringLiteral("0 5 kort"), QStringLiteral("4 05 geen deck"),
                           QStringLiteral("005 x")}
            << 0 << 5 << QStringLiteral("vijf")
            << QStringList{QStringLiteral("0 5 kort"), QStringLiteral("4 05 geen deck"),
                           QStringLiteral("005 x"), QStringLiteral("0 05 vijf")};
    }
    void settingANoteTouchesOnlyItsLine()
    {
        QFETCH(QStringList, before);
        QFETCH(int, deck);
        QFETCH(int, card);
        QFETCH(QString, note);
        QFETCH(QStringList, after);
        QStringList lines = before;
        saved::SetNoteInLines(lines, deck, card, note);
        QCOMPARE(lines, after);
        // A removed note reads as nullopt, not as an empty string.
        if (!note.isEmpty())
            QCOMPARE(saved::NoteInLines(lines, deck, card), std::optional<QString>(note));
        else
            QCOMPARE(saved::NoteInLines(lines, deck, card), std::nullopt);
    }

    // Only a digit that names a deck starts a note line: a line of another
    // digit is the user's own text, whatever deck and card are asked for.
    void aDigitOfNoDeckMakesNoNote()
    {
        const QStringList lines{QStringLiteral("4 05 geen deck"), QStringLiteral("9 52 ook niet"),
                                QStringLiteral("3 52 wel")};
        QCOMPARE(saved::NoteInLines(lines, 4, 5), std::nullopt);
        QCOMPARE(saved::NoteInLines(lines, 9, 52), std::nullopt);
        QCOMPARE(saved::NoteInLines(lines, 3, 52), std::optional<QString>(QStringLiteral("wel")));
    }

    void theFileAfterARestart_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Windows-1252 like the list")
            << QStringLiteral("Staat voor mijn zus.\nKomt vaak terug, café")
            << QByteArray("0 38 Staat voor mijn zus.\\nKomt vaak terug, caf\xe9\r\n");
        // The expected bytes are split into two literals because a 0 right after \xbf would be
        // read as part of that hex escape.
        QTest::newRow("UTF-8 with a mark when 1252 cannot hold it")
            << QStringLiteral("1 \u2192 2")
            << QByteArray(
                   "\xef\xbb\xbf"
                   "0 38 1 \xe2\x86\x92 2\r\n");
    }
    void theFileAfterARestart()
    {
        QFETCH(QString, note);
        QFETCH(QByteArray, bytes);
        testing::WorkingDirectory dir;
        // Each call makes a new CardNotes, so what is read must come from the file.
        QVERIFY(CardNotes(Notes).Save(0, 38, note));
        QCOMPARE(testing::FileBytes(Notes), bytes);
        // A new run reads it back.
        const saved::NoteRead read = CardNotes(Notes).Read(0, 38);
        QVERIFY(read.result);
        QCOMPARE(read.note, note);
        QVERIFY(CardNotes(Notes).Read(1, 38).note.isEmpty());
    }

    void aHandEditedFileKeepsItsLinesAndEncoding()
    {
        testing::WorkingDirectory dir;
        // Saved by an editor on Linux: UTF-8 without a mark, LF line ends.
        const QByteArray hand =
            "# Notities van Anneke\n"
            "1 40 Zwaard Aas: een besluit \xe2\x80\x94 scherp\n"
            "\n"
            "0 01 eerste\\ntweede\n";
        {
            // The block closes the file, and so flushes it, before CardNotes reads it.
            QFile file(Notes);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(hand);
        }
        CardNotes notes(Notes);
        QCOMPARE(notes.Read(1, 40).note, QStringLiteral("Zwaard Aas: een besluit \u2014 scherp"));
        QCOMPARE(notes.Read(0, 1).note, QStringLiteral("eerste\ntweede"));
        QVERIFY(notes.Save(3, 12, QStringLiteral("Vrouw")));
        // Line ends become CRLF, but the dash stays in UTF-8 without a mark, though Windows-1252
        // could hold it: the encoding found in the file is kept.
        QCOMPARE(testing::FileBytes(Notes),
                 QByteArray("# Notities van Anneke\r\n"
                            "1 40 Zwaard Aas: een besluit \xe2\x80\x94 scherp\r\n"
                            "\r\n"
                            "0 01 eerste\\ntweede\r\n"
                            "3 12 Vrouw\r\n"));
        // Saving what the file already holds writes nothing.
        const QDateTime written = QFileInfo(Notes).lastModified();
        // Read-only refuses an ordinary user's write into the file; the modification time compared
        // below also shows a file replaced by a new one.
        QFile::setPermissions(Notes, QFile::ReadOwner);
        QVERIFY(notes.Save(3, 12, QStringLiteral("Vrouw")));
        QFile::setPermissions(Notes, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(QFileInfo(Notes).lastModified(), written);
    }

    void aFullDiskLeavesTheFileAsItWas()
    {
        testing::SmallDisk disk;
        if (!disk.Mounted())
            QSKIP(qPrintable(disk.WhyNotMounted()));
        const QString path = disk.filePath(Notes);
        CardNotes notes(path);
        // Saved while there is room, so there is a file whose bytes can be compared after the
        // failure.
        QVERIFY(notes.Save(0, 7, QStringLiteral("zeven")));
        const QByteArray before = testing::FileBytes(path);
        QVERIFY(disk.Fill());
        const saved::FileResult result = notes.Save(0, 8, QString(4000, QLatin1Char('x')));
        QVERIFY(!result);
        // The list's own words: the lock beside the file or the file itself
        // could not be made, and why.
        QVERIFY2(result.error.startsWith(QStringLiteral("Kan bestand \"%1").arg(disk.path())) &&
                     result.error.endsWith(QStringLiteral("De schijf is vol.")),
                 qPrintable(result.error));
        QCOMPARE(testing::FileBytes(path), before);
        QCOMPARE(notes.Read(0, 7).note, QStringLiteral("zeven"));
    }

    // Where the folder takes no new file the notes and the list are
    // written in place; a full disk there must leave them whole, with the
    // reason. As a user: root writes any folder.
    void aFullDiskInAFolderThatTakesNoNewFileLosesNothing()
    {
        const QString folderVariable = QStringLiteral("MORVELIN_FULL_FOLDER");
        if (!testing::IsChild()) {
            testing::SmallDisk disk;
            if (!disk.Mounted())
                QSKIP(qPrintable(disk.WhyNotMounted()));
            QVERIFY(testing::GiveToNobody(disk.path()));
            qputenv(qPrintable(folderVariable), QFile::encodeName(disk.path()));
            // The child fills the disk and locks the folder itself.
            testing::RunInChild(testing::AsNobody());
            return;
        }
        const QString folder = qEnvironmentVariable(qPrintable(folderVariable));
        const QString path = folder + QStringLiteral("/") + Notes;
        CardNotes notes(path);
        saved::SpreadLines many{{}, saved::SpreadEncoding::Ansi};
        for (int card = 1; card <= 52; ++card)
            for (int deck = 0; deck < 4; ++deck)
                many.lines.append(QStringLiteral("%1 %2 notitie %1-%2")
                                      .arg(deck)
                                      .arg(card, 2, 10, QLatin1Char('0')));
        QVERIFY(saved::SaveSpreadLines(path, many));
        const QString listPath = folder + QStringLiteral("/MorvelinLijst.txt");
        saved::SharedSpreadList list(listPath, folder + QStringLiteral("/MorvelinLijst.bak"));
        QVERIFY(list.Append(QStringLiteral("16.dec.26 (een) [0] 38 20 01")).listWritten);
        QVERIFY(list.Append(QStringLiteral("16.dec.26 (twee) [0] 38 20 01")).listWritten);
        const QByteArray notesBefore = testing::FileBytes(path);
        const QByteArray listBefore = testing::FileBytes(listPath);
        const QByteArray backupBefore = testing::FileBytes(list.backupPath());
        // Fill what is left, then lock the folder: no new file from here.
        QFile filler(folder + QStringLiteral("/vulling"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(64 * 1024, '\0');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        QVERIFY(testing::SetMode(folder, 0555));
        QVERIFY(saved::SavesInPlace(path));

        const saved::FileResult result = notes.Save(0, 8, QString(4000, QLatin1Char('x')));
        QVERIFY(!result);
        QVERIFY2(result.error.endsWith(QStringLiteral("De schijf is vol.")),
                 qPrintable(result.error));
        QCOMPARE(testing::FileBytes(path), notesBefore);
        const saved::ListChange change =
            list.Append(QStringLiteral("16.dec.26 (%1) [0] 38 20 01").arg(QString(9000, 'y')));
        QVERIFY(!change.result);
        QVERIFY2(change.result.error.endsWith(QStringLiteral("De schijf is vol.")),
                 qPrintable(change.result.error));
        QCOMPARE(testing::FileBytes(listPath), listBefore);
        QCOMPARE(testing::FileBytes(list.backupPath()), backupBefore);
        QVERIFY(testing::SetMode(folder, 0755));
    }

    void twoCopiesLoseNothing()
    {
        if (qEnvironmentVariableIsSet(RoleVariable))
            return;
        testing::WorkingDirectory dir;
        // A note of the user's from before, that every writer must keep.
        QVERIFY(CardNotes(Notes).Save(3, 52, QStringLiteral("van eerder")));
        QStringList roles;
        for (int w = 0; w < Writers; ++w)
            roles.append(QString::number(w));
        // They wrote at the same time, or the test proves nothing.
        const testing::TogetherRun run = testing::RunRolesTogether(RoleVariable, roles);
        QVERIFY2(run.overlapped(), qPrintable(run.failure));
        CardNotes notes(Notes);
        for (int w = 0; w < Writers; ++w)
            for (int i = 0; i < CardsPerWriter; ++i) {
                const int card = w * CardsPerWriter + i + 1;
                QCOMPARE(notes.Read(w % 4, card).note, WriterNote(w, card, Rounds - 1));
            }
        QCOMPARE(notes.Read(3, 52).note, QStringLiteral("van eerder"));
        saved::SpreadLines lines;
        QVERIFY(saved::LoadSpreadLines(Notes, lines));
        QCOMPARE(lines.lines.size(), Writers * CardsPerWriter + 1);
    }
};

// Written out instead of using QTEST_MAIN because one program plays both parts: the role must be
// looked at before any test starts.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(RoleVariable))
        return WriteNotes(qEnvironmentVariableIntValue(RoleVariable));
    TestCardNotes test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_card_notes.moc"
