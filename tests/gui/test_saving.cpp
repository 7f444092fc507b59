// Saving the spread on the screen: the comment dialog, the line written to
// the list file and the backup, the label mode around the dialog, the
// refusal of a second save and the file errors.

#include "RunAsChild.h"
#include "SavedSpreadsFixture.h"
#include "catalogue/CardTables.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace testing;
using windows::MainWindow;

namespace {

// The text the comment dialog offers for cards 38, 20 and 1 with decks 0 and 3. Cards run in suits
// of 13: 38 is the twelfth of the third suit (Harten Vrouw), 20 the seventh of the second (Klaver
// Zeven), 1 the first of the first (Ruiten Aas).
const QString Names38_20_1 = QStringLiteral("Harten Vrouw,Klaver Zeven,Ruiten Aas");

// Every line of the list file ends in its spread code; the date depends on
// the regional settings, so it is checked for its shape only.
QString WrittenLine(const QByteArray& bytes)
{
    // Latin-1 turns each byte into one character, so decoding cannot fail and character positions
    // equal byte positions.
    QString text = QString::fromLatin1(bytes);
    // A missing line end gives back a marker text instead of failing here; the caller's pattern
    // then does not match and its failure message prints what was read.
    if (!text.endsWith(QLatin1String("\r\n")))
        return QStringLiteral("<no CR LF at the end: %1>").arg(text);
    text.chop(2);
    return text;
}

void SelectMode(MainWindow*, int mode)
{
    testing::Control<QButtonGroup>("radioButtons")->button(mode)->setChecked(true);
}

}  // namespace

class SavingTest : public QObject {
    Q_OBJECT

private slots:
    // The offered comment takes its card names from the deck: deck 1 has tarot names, while decks
    // 0 and 3 share the playing card names.
    void firstSaveWritesListAndBackup_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<QString>("comment");
        QTest::newRow("Speelkaarten") << 0 << Names38_20_1;
        QTest::newRow("Rider Waite Tarot")
            << 1 << QStringLiteral("Bekers Vrouw,Staven Zeven,Munten Aas");
        QTest::newRow("GrandLenormand") << 3 << Names38_20_1;
    }
    void firstSaveWritesListAndBackup()
    {
        QFETCH(int, deck);
        QFETCH(QString, comment);
        SavedSpreadsFixture s;
        s.fx.chooseCards(38, 20, 1);
        s.fx.chooseDeck(deck);
        // One answer is queued for each dialog expected. It equals the offered text, so the offer
        // itself is checked separately through asked.text below.
        s.dialogs.inputAnswers = {comment};  // OK on the text as offered

        QTest::mouseClick(testing::Control<QPushButton>("btBewaren"), Qt::LeftButton);

        QCOMPARE(s.dialogs.inputs.size(), size_t(1));
        const auto& asked = s.dialogs.inputs.front();
        QCOMPARE(asked.caption, QStringLiteral("Bewaren in MorvelinLijst.txt?"));
        QCOMPARE(asked.prompt, QStringLiteral("Omschrijving: Max 80 tekens."));
        QCOMPARE(asked.text, comment);
        // The field accepts 255 characters although the prompt speaks of 80; the cut comes after
        // the dialog, as the next test shows.
        QCOMPARE(asked.maxLength, 255);

        const QByteArray written = FileBytes(ListFile);
        const QString line = WrittenLine(written);
        // The date part is nine characters, two for the day, three for the month and two for the
        // year plus two full stops, which is why left(9) is compared with TodayText below. Card
        // numbers are padded to two digits, so card 1 is written as 01.
        const QRegularExpression layout(
            QStringLiteral("^14\\.[^.]{3}\\.24 \\((.*)\\) \\[(\\d)\\] 38 20 01$"));
        const auto match = layout.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QCOMPARE(match.captured(1), comment);
        QCOMPARE(match.captured(2).toInt(), deck);
        QCOMPARE(s.form->model().TodayText(), line.left(9));
        // The backup is a copy of the new list, not of the list as it was before the save.
        QCOMPARE(FileBytes(BackupFile), written);
        QVERIFY(s.form->model().state().AlreadySaved);
        QVERIFY(s.dialogs.errors.isEmpty());
    }

    void commentIsCutToEightyCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The sentence is 61 characters with its closing blank, so two copies give 122 and the cut
        // keeps 19 of the second. It ends in a letter, so trimming blanks could not change the
        // expected text.
        const QString eighty =
            QStringLiteral("Komt er dit jaar een nieuwe baan, en blijft de relatie goed? ")
                .repeated(2)
                .left(80);
        QTest::newRow("exactly 80") << eighty << eighty;
        QTest::newRow("81") << eighty + QLatin1Char('!') << eighty;
        QTest::newRow("255") << eighty.repeated(4).left(255) << eighty;
        // Blanks count as a comment and are kept as typed; the empty text in the next row is
        // replaced by three full stops.
        QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("   ");
        QTest::newRow("empty") << QString() << QStringLiteral("...");
        QTest::newRow("three full stops") << QStringLiteral("...") << QStringLiteral("...");
        // A comment that looks like the end of a line itself must be stored unchanged, with its
        // brackets and digits.
        QTest::newRow("brackets and a code")
            << QStringLiteral("(oud) [2] 05 13 52") << QStringLiteral("(oud) [2] 05 13 52");
        QTest::newRow("accents") << QStringLiteral("Reünie in Café")
                                 << QStringLiteral("Reünie in Café");
    }
    void commentIsCutToEightyCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        SavedSpreadsFixture s;
        s.fx.chooseCards(38, 20, 1);
        s.dialogs.inputAnswers = {typed};

        s.form->btBewarenClick();

        // The whole line is built from the model's own date text, so the comparison holds under
        // any regional setting.
        const QString expected = s.form->model().TodayText() + QStringLiteral(" (") + stored +
                                 QStringLiteral(") [0] 38 20 01");
        // Windows-1252 bytes, as a list file without a mark is written.
        QCOMPARE(QString::fromLatin1(FileBytes(ListFile)), expected + QStringLiteral("\r\n"));
        QVERIFY(s.form->model().state().AlreadySaved);
    }

    void cardNamesShowWhileTheCommentIsAsked_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ok");
        const char* modes[] = {"Geen", "Kaart Namen", "Basis Trefwoord"};
        for (int mode = 0; mode < 3; ++mode) {
            QTest::addRow("%s, OK", modes[mode]) << mode << true;
            QTest::addRow("%s, Cancel", modes[mode]) << mode << false;
        }
    }
    void cardNamesShowWhileTheCommentIsAsked()
    {
        QFETCH(int, mode);
        QFETCH(bool, ok);
        SavedSpreadsFixture s;
        MainWindow* f = s.form;
        s.fx.chooseCards(38, 20, 1);
        SelectMode(f, mode);
        QCOMPARE(f->model().LabelMode(), mode);

        int modeWhileAsked = -1;
        QStringList labelsWhileAsked;
        bool labelsVisibleWhileAsked = false;
        s.dialogs.duringInput = [&] {
            modeWhileAsked = f->model().LabelMode();
            labelsWhileAsked = {testing::CardLabel(1)->text(), testing::CardLabel(2)->text(),
                                testing::CardLabel(10)->text()};
            labelsVisibleWhileAsked = testing::CardLabel(1)->isVisible();
        };
        if (ok)
            s.dialogs.inputAnswers = {QStringLiteral("Werk")};
        else
            s.dialogs.inputAnswers = {std::nullopt};

        f->btBewarenClick();

        QCOMPARE(modeWhileAsked, 1);
        QCOMPARE(labelsWhileAsked,
                 (QStringList{catalogue::PlayingCardName(38), catalogue::PlayingCardName(20),
                              catalogue::PlayingCardName(f->model().state().Cards[10])}));
        QVERIFY(labelsVisibleWhileAsked);
        // The earlier mode is back, with its own texts on the labels.
        QCOMPARE(f->model().LabelMode(), mode);
        QCOMPARE(f->model().state().LabelMode, mode);
        QCOMPARE(testing::CardLabel(1)->isVisible(), mode != 0);
        QCOMPARE(testing::CardLabel(1)->text(),
                 mode == 1 ? catalogue::PlayingCardName(38) : catalogue::PlayingCardKeyword(38));
        QCOMPARE(f->model().state().AlreadySaved, ok);
        QCOMPARE(QFile::exists(ListFile), ok);
        QCOMPARE(QFile::exists(BackupFile), ok);
    }

    void secondPressIsRefusedUntilTheSpreadChanges()
    {
        SavedSpreadsFixture s;
        MainWindow* f = s.form;
        s.fx.chooseCards(38, 20, 1);
        s.dialogs.inputAnswers = {QStringLiteral("Eerste"), QStringLiteral("Tweede")};

        QTest::mouseClick(testing::Control<QPushButton>("btBewaren"), Qt::LeftButton);
        QTest::mouseClick(testing::Control<QPushButton>("btBewaren"), Qt::LeftButton);

        QCOMPARE(s.dialogs.informations, QStringList{QStringLiteral("   Legging is al Bewaard!")});
        QCOMPARE(s.dialogs.inputs.size(), size_t(1));
        QCOMPARE(QString::fromLatin1(FileBytes(ListFile)).count(QLatin1String("\r\n")), 1);

        // Another card and then the first one again: the same spread can be
        // saved a second time.
        s.fx.chooseCards(38, 21, 1);
        s.fx.chooseCards(38, 20, 1);
        QVERIFY(!f->model().state().AlreadySaved);
        f->btBewarenClick();
        const QStringList lines = QString::fromLatin1(FileBytes(ListFile))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].endsWith(QLatin1String("(Eerste) [0] 38 20 01")));
        QVERIFY(lines[1].endsWith(QLatin1String("(Tweede) [0] 38 20 01")));
        QCOMPARE(FileBytes(BackupFile), FileBytes(ListFile));
    }

    void appendsToAFreshReadingOfTheFile()
    {
        SavedSpreadsFixture s;
        // The UTF-8 byte order mark. A list that starts with it must be written back in UTF-8 with
        // the mark, unlike a new list, which gets one byte for each character.
        const QByteArray mark("\xEF\xBB\xBF");
        const QString first = QStringLiteral("01.feb.24 (Reünie met een oude vriend) [2] 05 13 52");
        const QString byHand = QStringLiteral("03.feb.24 (met de hand toegevoegd) [0] 01 02 03");
        QVERIFY(WriteBytes(ListFile, mark + (first + QStringLiteral("\r\n")).toUtf8()));
        s.form->btOpenenClick();
        QCOMPARE(testing::Child<QLabel>(s.list, "lbTeller")->text(),
                 QStringLiteral("Aantal vragen: 1"));
        // The file changes behind the window's back.
        QVERIFY(WriteBytes(ListFile, mark + (first + QStringLiteral("\n") + byHand).toUtf8()));

        s.fx.chooseCards(38, 20, 1);
        s.dialogs.inputAnswers = {QStringLiteral("Nieuw")};
        s.form->btBewarenClick();

        const QString saved = s.form->model().TodayText() + QStringLiteral(" (Nieuw) [0] 38 20 01");
        const QByteArray expected = mark + (first + QStringLiteral("\r\n") + byHand +
                                            QStringLiteral("\r\n") + saved + QStringLiteral("\r\n"))
                                               .toUtf8();
        QCOMPARE(FileBytes(ListFile), expected);
        QCOMPARE(FileBytes(BackupFile), expected);
        // The open window shows the new list with its count.
        QCOMPARE(s.list->lines().lines, (QStringList{first, byHand, saved}));
        QCOMPARE(testing::Child<QListView>(s.list, "lbxLijst")->model()->rowCount(), 3);
        QVERIFY(!testing::Child<QListView>(s.list, "lbxLijst")->selectionModel()->hasSelection());
        QCOMPARE(testing::Child<QLabel>(s.list, "lbTeller")->text(),
                 QStringLiteral("Aantal vragen: 3"));
    }

    // Another program took lines out of the list: the backup, the only
    // whole copy of them, is replaced only when the user says so.
    void aLongerBackupIsReplacedOnlyWhenTheUserAgrees_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("OK") << true;
        QTest::newRow("Annuleren") << false;
    }
    void aLongerBackupIsReplacedOnlyWhenTheUserAgrees()
    {
        QFETCH(bool, agree);
        SavedSpreadsFixture s;
        QByteArray whole;
        for (int i = 1; i <= 5; ++i)
            whole += QStringLiteral("01.feb.24 (regel %1) [0] 01 02 03\r\n").arg(i).toLatin1();
        QVERIFY(WriteBytes(ListFile, whole.left(whole.indexOf('\n') + 1)));
        QVERIFY(WriteBytes(BackupFile, whole));

        s.fx.chooseCards(38, 20, 1);
        s.dialogs.inputAnswers = {QStringLiteral("Nieuw")};
        s.dialogs.questionAnswers = {agree};
        s.form->btBewarenClick();

        QCOMPARE(s.dialogs.errors, QStringList());
        QCOMPARE(s.dialogs.questions.size(), 1);
        QVERIFY2(
            s.dialogs.questions[0].startsWith(QStringLiteral(
                "De reservekopie MorvelinLijst.bak heeft meer regels (5) dan de lijst nu (2)")),
            qPrintable(s.dialogs.questions[0]));
        QCOMPARE(FileBytes(ListFile).count('\n'), 2);
        QCOMPARE(FileBytes(BackupFile), agree ? FileBytes(ListFile) : whole);
    }

    void fileErrorsEndTheSave_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<bool>("listWritten");
        QTest::newRow("read-only list file") << ListFile << false;
        QTest::newRow("read-only backup") << BackupFile << true;
        QTest::newRow("list file is a folder") << QStringLiteral("folder") << false;
    }
    void fileErrorsEndTheSave()
    {
        QFETCH(QString, broken);
        QFETCH(bool, listWritten);
        SavedSpreadsFixture s;
        MainWindow* f = s.form;
        const QString old = QStringLiteral("02.jan.24 (Oude vraag) [1] 05 13 52");
        if (broken == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(ListFile));
        } else {
            QVERIFY(WriteBytes(ListFile, AnsiBytes({old})));
            QVERIFY(WriteBytes(BackupFile, AnsiBytes({old})));
            f->btOpenenClick();
            QVERIFY(MakeReadOnly(broken));
        }
        s.fx.chooseCards(38, 20, 1);
        SelectMode(f, 0);
        s.dialogs.inputAnswers = {QStringLiteral("Werk")};

        f->btBewarenClick();

        QCOMPARE(s.dialogs.errors.size(), qsizetype(1));
        QVERIFY2(s.dialogs.errors.front().contains(QDir::current().absoluteFilePath(
                     broken == QLatin1String("folder") ? ListFile : broken)),
                 qPrintable(s.dialogs.errors.front()));
        // Once the list file holds the spread, it counts as saved, whatever
        // happened to the backup after it.
        QCOMPARE(f->model().state().AlreadySaved, listWritten);
        // The save stopped at the error: the label mode stays on the names.
        QCOMPARE(f->model().LabelMode(), 1);
        if (broken != QLatin1String("folder")) {
            const QByteArray list = FileBytes(ListFile);
            QCOMPARE(list.startsWith(AnsiBytes({old})), true);
            QCOMPARE(list.contains("(Werk) [0] 38 20 01"), listWritten);
            QCOMPARE(FileBytes(BackupFile), AnsiBytes({old}));
            // The list window shows what the list file holds.
            QCOMPARE(s.list->lines().lines.size(), listWritten ? 2 : 1);
            QCOMPARE(s.list->lines().lines.first(), old);
        }

        // A second press does not store the same spread twice.
        s.dialogs.errors.clear();
        s.dialogs.inputAnswers = {QStringLiteral("Werk")};
        const QByteArray listBefore = FileBytes(ListFile);
        f->btBewarenClick();
        if (listWritten) {
            QCOMPARE(s.dialogs.informations.last(), QStringLiteral("   Legging is al Bewaard!"));
            QCOMPARE(FileBytes(ListFile), listBefore);
        }
    }

    // A folder that takes no new file: the list and its backup, both
    // writable, are written in place, the backup first, so that a write
    // cut short leaves the whole list in one of them.
    void lockedFolderIsWrittenInPlaceBackupFirst_data()
    {
        QTest::addColumn<bool>("backupThere");
        QTest::newRow("list and backup writable") << true;
        QTest::newRow("no backup, none can be made") << false;
    }
    void lockedFolderIsWrittenInPlaceBackupFirst()
    {
        if (!testing::FolderModesDenyCreation)
            QSKIP("Windows' read-only attribute keeps no file out of a folder");
        if (RunInChild(AsNobody()))
            return;
        QFETCH(bool, backupThere);
        SavedSpreadsFixture s;
        MainWindow* f = s.form;
        const QString old = QStringLiteral("02.jan.24 (Oude vraag) [1] 05 13 52");
        QVERIFY(WriteBytes(ListFile, AnsiBytes({old})));
        if (backupThere)
            QVERIFY(WriteBytes(BackupFile, AnsiBytes({old})));
        const QString folder = QDir::currentPath();
        const QFile::Permissions open = QFileInfo(folder).permissions();
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        s.fx.chooseCards(38, 20, 1);
        s.dialogs.inputAnswers = {QStringLiteral("Werk")};

        f->btBewarenClick();

        const QByteArray list = FileBytes(ListFile);
        const QByteArray backup = FileBytes(BackupFile);
        QVERIFY(QFile::setPermissions(folder, open));
        if (backupThere) {
            QCOMPARE(s.dialogs.errors, QStringList());
            QVERIFY(list.startsWith(AnsiBytes({old})));
            QVERIFY(list.endsWith("(Werk) [0] 38 20 01\r\n"));
            QCOMPARE(backup, list);
            QVERIFY(f->model().state().AlreadySaved);
        } else {
            QCOMPARE(s.dialogs.errors.size(), qsizetype(1));
            QVERIFY2(s.dialogs.errors.front().startsWith(
                         QStringLiteral("Kan bestand \"%1\" niet aanmaken. Toegang geweigerd.")
                             .arg(QDir(folder).absoluteFilePath(BackupFile))),
                     qPrintable(s.dialogs.errors.front()));
            QCOMPARE(list, AnsiBytes({old}));
            QVERIFY(!f->model().state().AlreadySaved);
        }
    }

    // Saving a long list takes a moment: the busy cursor shows while the
    // files are written and the list window refreshed, and is gone before
    // an error box and after the save.
    void busyCursorWhileSaving()
    {
        SavedSpreadsFixture s;
        MainWindow* f = s.form;
        QVERIFY(WriteBytes(ListFile, AnsiBytes({QStringLiteral("02.jan.24 (x) [1] 05 13 52")})));
        f->btOpenenClick();
        QList<int> shapes;
        QObject::connect(testing::Child<QListView>(s.list, "lbxLijst")->model(),
                         &QAbstractItemModel::modelReset, [&shapes] {
                             const QCursor* cursor = QGuiApplication::overrideCursor();
                             shapes << (cursor ? int(cursor->shape()) : -1);
                         });
        s.fx.chooseCards(38, 20, 1);
        s.dialogs.inputAnswers = {QStringLiteral("Werk")};
        f->btBewarenClick();
        QCOMPARE(shapes, QList<int>{int(Qt::WaitCursor)});
        QVERIFY(!QGuiApplication::overrideCursor());

        bool busyDuringError = true;
        s.dialogs.duringError = [&busyDuringError] {
            busyDuringError = QGuiApplication::overrideCursor() != nullptr;
        };
        QVERIFY(MakeReadOnly(BackupFile));
        s.fx.chooseCards(1, 2, 3);
        s.dialogs.inputAnswers = {QStringLiteral("Werk")};
        f->btBewarenClick();
        QCOMPARE(s.dialogs.errors.size(), qsizetype(1));
        QVERIFY(!busyDuringError);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

// QTEST_MAIN starts a GUI application, which the widgets need. The moc output is included below it
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(SavingTest)
#include "test_saving.moc"
