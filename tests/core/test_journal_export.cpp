// The journal taken along, read back as the programs that receive it read
// it: the CSV file by a CSV parser of its own here, the HTML page by
// Python's HTML parser, the PDF booklet by Poppler's pdftotext. Each holds
// every reading with its comment, date, deck, the ten cards and the Magic
// Card by name and what came of it; a stopped or failed export leaves no
// file, or the old one whole, and says why in Dutch.

#include "FailingFolder.h"
#include "PdfText.h"
#include "RunAsChild.h"
#include "WorkingDirectory.h"
#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"
#include "journal/JournalExport.h"
#include "saved/SpreadLine.h"
#include "sharing/JournalBooklet.h"
#include "sharing/JournalExportFile.h"
#include "spread/SpreadModel.h"
#include "spread/SpreadState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using journal::ExportedReading;
using sharing::JournalFormat;
using testing::FileBytes;
using testing::WriteBytes;

Q_DECLARE_METATYPE(sharing::JournalFormat)

namespace {

// Cards 1, 1, 1 count to 1 1 1 3 2 2 4 4 6 10 with Magic Card 34.
const QString Ones = QStringLiteral("14.jun.24 (De \"eerste\", met é) [0] 01 01 01");
const QString Tarot = QStringLiteral("02.jul.24 (Werk of liefde?) [1] 38 20 01");
const QString Lenormand = QStringLiteral("19.sep.24 (Verhuizing) [3] 17 40 48");
const QString HandEdited = QStringLiteral("zomaar een regel zonder legging");

QStringList FileLines()
{
    return {Ones, Tarot, Lenormand, HandEdited, Ones};
}

std::vector<qsizetype> All(const QStringList& lines)
{
    std::vector<qsizetype> all;
    for (qsizetype i = 0; i < lines.size(); ++i)
        all.push_back(i);
    return all;
}

// The outcome of each line of FileLines(), told by its text and its place
// among identical lines.
QString OutcomeOf(qsizetype row)
{
    const QStringList lines = FileLines();
    const QString& line = lines.at(row);
    const auto twin = lines.mid(0, row).count(line);
    if (line == Ones)
        return twin == 0 ? QStringLiteral("Kwam uit, \"echt\" waar.\nTwee regels, één week later.")
                         : QString();
    if (line == Tarot)
        return QStringLiteral("Nieuwe baan");
    return {};
}

std::vector<ExportedReading> Readings()
{
    return journal::ReadingsToExport(FileLines(), All(FileLines()), &OutcomeOf);
}

// RFC 4180, read as a spreadsheet reads it: fields split at commas, rows at
// CR LF, a quoted field running over commas and line breaks with "" for a
// quote. Fails the test on anything that is not that.
std::vector<QStringList> ParseCsv(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (text[i] == u'"') {
            ++i;
            for (;;) {
                if (i >= n) {
                    QTest::qFail("a quoted field does not end", __FILE__, __LINE__);
                    return {};
                }
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        } else {
            while (i < n && text[i] != u',' && text[i] != u'\r' && text[i] != u'\n') {
                if (text[i] == u'"') {
                    QTest::qFail("a quote inside an unquoted field", __FILE__, __LINE__);
                    return {};
                }
                field += text[i++];
            }
        }
        row << field;
        field.clear();
        if (i < n && text[i] == u',') {
            ++i;
            continue;
        }
        if (i + 1 < n && text[i] == u'\r' && text[i + 1] == u'\n') {
            i += 2;
            rows.push_back(row);
            row.clear();
            continue;
        }
        if (i < n) {
            QTest::qFail("a row that does not end in CR LF", __FILE__, __LINE__);
            return {};
        }
    }
    if (!row.isEmpty())
        QTest::qFail("the last row does not end in CR LF", __FILE__, __LINE__);
    return rows;
}

QStringList Names(int deck, const std::array<int, 12>& cards)
{
    QStringList names;
    for (int k = 1; k <= 11; ++k)
        names << catalogue::CardNameIn(deck, cards[size_t(k)]);
    return names;
}

QString Suffix(JournalFormat format)
{
    switch (format) {
        case JournalFormat::Csv:
            return QStringLiteral("csv");
        case JournalFormat::Html:
            return QStringLiteral("html");
        case JournalFormat::Pdf:
            return QStringLiteral("pdf");
    }
    return {};
}

// What Python's HTML parser makes of the page (journal_html_summary.py).
QJsonObject HtmlSummary(const QString& path)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    const QString script = QFINDTESTDATA("journal_html_summary.py");
    if (python.isEmpty() || script.isEmpty())
        return {};
    QProcess process;
    process.start(python, {script, path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s", process.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

}  // namespace

class JournalExportTest : public QObject {
    Q_OBJECT

private slots:
    // Each line is counted as its reopening counts it; twins (the same
    // line twice) are told apart for their outcome, over the whole file
    // whichever lines are exported.
    void readingsAreCountedAndKeepTheirOutcome()
    {
        const std::vector<ExportedReading> readings = Readings();
        QCOMPARE(readings.size(), size_t(5));
        const ExportedReading& ones = readings[0];
        QCOMPARE(ones.date, QDate(2024, 6, 14));
        QCOMPARE(ones.comment, QStringLiteral("De \"eerste\", met é"));
        QCOMPARE(journal::DeckNameOf(ones), QStringLiteral("Speelkaarten"));
        const std::array<int, 12> expected{0, 1, 1, 1, 3, 2, 2, 4, 4, 6, 10, 34};
        QCOMPARE(ones.cards, expected);
        QCOMPARE(journal::CardNameOf(ones, 11), QStringLiteral("Harten Acht"));
        QVERIFY(ones.outcome.startsWith(QStringLiteral("Kwam uit")));

        const ExportedReading& tarot = readings[1];
        const auto ten = spread::TenCardsOf(38, 20, 1);
        QCOMPARE(journal::CardNameOf(tarot, 1), QStringLiteral("Bekers Vrouw"));
        QCOMPARE(tarot.cards[11], spread::MagicCardOf(ten));
        QCOMPARE(journal::DeckNameOf(readings[2]), QStringLiteral("GrandLenormand"));

        const ExportedReading& hand = readings[3];
        QVERIFY(!hand.hasSpread());
        QCOMPARE(hand.comment, HandEdited);
        QCOMPARE(journal::DeckNameOf(hand), QString());

        // The second of two equal lines has an outcome of its own (none),
        // also when it is exported without the first.
        QCOMPARE(readings[4].outcome, QString());
        const auto second = journal::ReadingsToExport(FileLines(), {4}, &OutcomeOf);
        QCOMPARE(second.size(), size_t(1));
        QCOMPARE(second[0].line, Ones);
        QCOMPARE(second[0].outcome, QString());
    }

    void namesAreThoseOfTheReopenedSpread_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("Speelkaarten") << QStringLiteral("14.jun.24 (a) [0] 38 20 01");
        QTest::newRow("Rider Waite Tarot") << QStringLiteral("14.jun.24 (b) [1] 11 52 27");
        QTest::newRow("Sybilla") << QStringLiteral("14.jun.24 (c) [2] 13 26 39");
        QTest::newRow("GrandLenormand") << QStringLiteral("14.jun.24 (d) [3] 17 40 48");
        // A deck digit of no deck reopens in the first deck's names.
        QTest::newRow("deck 7") << QStringLiteral("14.jun.24 (e) [7] 05 06 07");
    }

    // Each exported card is the one the main window shows when the line is
    // reopened: the same count and the same names, the Magic Card's too.
    void namesAreThoseOfTheReopenedSpread()
    {
        QFETCH(QString, line);
        const auto readings = journal::ReadingsToExport({line}, {0});
        QCOMPARE(readings.size(), size_t(1));
        spread::SpreadModel model;
        model.ReopenSpread(saved::ParseSpreadCode(line).code);
        const spread::SpreadState& shown = model.state();
        for (int entry = 1; entry <= 11; ++entry) {
            const int card = entry == 11 ? shown.MagicCard : shown.Cards[size_t(entry)];
            QCOMPARE(readings[0].cards[size_t(entry)], card);
            QCOMPARE(journal::CardNameOf(readings[0], entry), shown.CardNames[size_t(entry)]);
        }
        QCOMPARE(journal::DeckNameOf(readings[0]), catalogue::DeckName(shown.DeckIndex));
    }

    // A spreadsheet gets the header, a row per reading, and each field
    // whole: a comment with a quote, a comma, a line break and "é".
    void csvReadsBackFieldForField()
    {
        std::vector<ExportedReading> readings = Readings();
        readings[0].comment = QStringLiteral("Zei \"ja\", toen\r\nnee: café");
        // Each special character alone in a field.
        readings[1].outcome = QStringLiteral("regel een\nregel twee");
        readings[2].comment = QStringLiteral("alleen\reen CR");
        readings[2].outcome = QStringLiteral("een, twee");
        readings[4].outcome = QStringLiteral("\"Zo\" zei ze");
        const std::optional<QByteArray> bytes = journal::JournalCsv(readings);
        QVERIFY(bytes);
        QVERIFY(bytes->startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(bytes->mid(3));
        QVERIFY(!text.contains(QChar::ReplacementCharacter));
        const std::vector<QStringList> rows = ParseCsv(text);
        QCOMPARE(rows.size(), readings.size() + 1);
        QStringList header{QStringLiteral("Datum"), QStringLiteral("Opmerking"),
                           QStringLiteral("Deck")};
        for (int k = 1; k <= 10; ++k)
            header << QStringLiteral("Kaart %1").arg(k);
        header << QStringLiteral("Magic Card") << QStringLiteral("Uitkomst");
        QCOMPARE(rows[0], header);
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), header.size());

        const QStringList& first = rows[1];
        QCOMPARE(first[0], QStringLiteral("2024-06-14"));
        QCOMPARE(first[1], QStringLiteral("Zei \"ja\", toen\r\nnee: café"));
        QCOMPARE(first[2], QStringLiteral("Speelkaarten"));
        QCOMPARE(first.mid(3, 11), Names(0, readings[0].cards));
        QCOMPARE(first[14], readings[0].outcome);
        QCOMPARE(rows[2].mid(3, 11), Names(1, readings[1].cards));
        QCOMPARE(rows[2][14], QStringLiteral("regel een\nregel twee"));
        QCOMPARE(rows[3][1], QStringLiteral("alleen\reen CR"));
        QCOMPARE(rows[3][14], QStringLiteral("een, twee"));
        QCOMPARE(rows[5][14], QStringLiteral("\"Zo\" zei ze"));
        // The hand-edited line: its text, no cards, the columns all there.
        QCOMPARE(rows[4][1], HandEdited);
        QCOMPARE(rows[4].mid(2, 12), QStringList(12, QString()));
    }

    // A comment or outcome a spreadsheet would run as a formula reads as
    // text there: it starts with an apostrophe. Other text is as written.
    void csvTextNeverStartsAFormula_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::newRow("=") << "=HYPERLINK(\"http://x\")"
                           << "'=HYPERLINK(\"http://x\")";
        QTest::newRow("+") << "+31 6 123"
                           << "'+31 6 123";
        QTest::newRow("-") << "-2+3"
                           << "'-2+3";
        QTest::newRow("@") << "@SUM(A1)"
                           << "'@SUM(A1)";
        QTest::newRow("tab") << "\t=1"
                             << "'\t=1";
        QTest::newRow("inside") << "vraag = antwoord"
                                << "vraag = antwoord";
        QTest::newRow("apostrophe") << "'t Is goed"
                                    << "'t Is goed";
    }
    void csvTextNeverStartsAFormula()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        std::vector<ExportedReading> readings = Readings();
        readings[0].comment = typed;
        readings[0].outcome = typed;
        const std::vector<QStringList> rows =
            ParseCsv(QString::fromUtf8(journal::JournalCsv(readings)->mid(3)));
        QCOMPARE(rows[1][1], cell);
        QCOMPARE(rows[1][14], cell);
    }

    // The page as a browser parses it: Dutch, UTF-8, a section per
    // reading with its texts and a picture for each of the eleven cards,
    // every picture a JPEG inside the page, nothing fetched from outside.
    void htmlParsesIntoTheReadings()
    {
        std::vector<ExportedReading> readings = Readings();
        readings[0].comment = QStringLiteral("<b>vet</b> & \"zo\", é");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("leggingen.html"));
        const journal::ExportResult result =
            sharing::WriteJournalExport(JournalFormat::Html, readings, path, QDate(2027, 1, 3));
        QVERIFY2(result.written(), qPrintable(result.error));
        const QJsonObject page = HtmlSummary(path);
        if (page.isEmpty())
            QSKIP("python3 is not installed");
        QCOMPARE(page[QStringLiteral("lang")].toString(), QStringLiteral("nl"));
        QCOMPARE(page[QStringLiteral("charset")].toString(), QStringLiteral("utf-8"));
        QCOMPARE(page[QStringLiteral("outside")].toArray(), QJsonArray());
        QCOMPARE(page[QStringLiteral("unclosed")].toArray(), QJsonArray());
        const QJsonArray sections = page[QStringLiteral("sections")].toArray();
        QCOMPARE(sections.size(), qsizetype(readings.size()));
        const QJsonObject styles = page[QStringLiteral("styles")].toObject();

        for (size_t i = 0; i < readings.size(); ++i) {
            const QJsonObject section = sections[qsizetype(i)].toObject();
            const ExportedReading& reading = readings[i];
            QCOMPARE(section[QStringLiteral("comment")].toString(), reading.comment);
            QVERIFY(section[QStringLiteral("outcome")].toString() ==
                    (reading.outcome.isEmpty() ? QStringLiteral("(nog niets genoteerd)")
                                               : reading.outcome));
            if (!reading.hasSpread()) {
                QCOMPARE(section[QStringLiteral("captions")].toArray(), QJsonArray());
                continue;
            }
            QVERIFY(section[QStringLiteral("heading")].toString().endsWith(
                journal::DeckNameOf(reading)));
            QStringList captions;
            for (const QJsonValue& caption : section[QStringLiteral("captions")].toArray())
                captions << caption.toString();
            QStringList names = Names(reading.deck, reading.cards);
            // In pyramid order the Magic Card comes last, as "MC: ".
            names.last().prepend(QStringLiteral("MC: "));
            QCOMPARE(captions, names);
            QCOMPARE(section[QStringLiteral("pictures")].toArray().size(), 11);
            for (const QJsonValue& name : section[QStringLiteral("pictureClasses")].toArray()) {
                const QJsonObject style = styles[name.toString()].toObject();
                QVERIFY2(style[QStringLiteral("jpeg")].toBool(), qPrintable(name.toString()));
                QCOMPARE(style[QStringLiteral("mime")].toString(), QStringLiteral("image/jpeg"));
            }
        }
        QCOMPARE(sections[0].toObject()[QStringLiteral("heading")].toString(),
                 QStringLiteral("14-06-2024 \u2014 Speelkaarten"));
        // The first reading's cards 1 to 4 and 5 to 10 show pictures 1, 3,
        // 2, 4, 6 and 10 of the first deck; each is in the page once.
        const QByteArray html = FileBytes(path);
        QCOMPARE(html.count(".p1{"), 1);
        QVERIFY(!html.contains("<b>vet"));
    }

    // The booklet: an A4 page per reading whose text holds the comment,
    // the outcome and every card's name; a picture shown on many pages is
    // kept in the file once.
    void pdfHoldsEveryReadingByName()
    {
        if (!testing::HavePdfTools())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        const std::vector<ExportedReading> readings = Readings();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("leggingen.pdf"));
        const journal::ExportResult result =
            sharing::WriteJournalExport(JournalFormat::Pdf, readings, path, QDate(2027, 1, 3));
        QVERIFY2(result.written(), qPrintable(result.error));
        QCOMPARE(testing::PdfPageCount(path), int(readings.size()));
        QVERIFY2(testing::PdfPageSize(path).contains(QLatin1String("(A4)")),
                 qPrintable(testing::PdfPageSize(path)));
        const QString text = testing::PdfText(path);
        for (const ExportedReading& reading : readings) {
            QVERIFY2(text.contains(reading.comment.simplified()), qPrintable(reading.comment));
            if (!reading.outcome.isEmpty())
                QVERIFY(text.contains(reading.outcome.section(QLatin1Char('\n'), 0, 0)));
            for (int entry = 1; entry <= 11 && reading.hasSpread(); ++entry)
                QVERIFY2(text.contains(journal::CardNameOf(reading, entry)),
                         qPrintable(journal::CardNameOf(reading, entry)));
        }
        QVERIFY(text.contains(QStringLiteral("Harten Acht")));
        QVERIFY(text.contains(QStringLiteral("Uitkomst: (nog niets genoteerd)")));

        // Forty pages of the same spread are not forty times one page.
        const std::vector<ExportedReading> one(1, readings[0]);
        const std::vector<ExportedReading> forty(40, readings[0]);
        const QString onePath = dir.filePath(QStringLiteral("een.pdf"));
        const QString fortyPath = dir.filePath(QStringLiteral("veertig.pdf"));
        QVERIFY(sharing::WriteJournalBooklet(one, onePath).written());
        QVERIFY(sharing::WriteJournalBooklet(forty, fortyPath).written());
        QCOMPARE(testing::PdfPageCount(fortyPath), 40);
        QVERIFY2(QFileInfo(fortyPath).size() < 3 * QFileInfo(onePath).size(),
                 qPrintable(QStringLiteral("%1 bytes for 40 pages, %2 for one")
                                .arg(QFileInfo(fortyPath).size())
                                .arg(QFileInfo(onePath).size())));
    }

    void stoppedExportLeavesNoFile_data()
    {
        QTest::addColumn<JournalFormat>("format");
        QTest::addColumn<bool>("oldFile");
        for (const JournalFormat format :
             {JournalFormat::Csv, JournalFormat::Html, JournalFormat::Pdf})
            for (const bool oldFile : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    Suffix(format),
                    oldFile ? QLatin1String("over an old file") : QLatin1String("new file"))))
                    << format << oldFile;
    }

    // "Stoppen" halfway: no new file, an old one as it was, nothing beside.
    void stoppedExportLeavesNoFile()
    {
        QFETCH(JournalFormat, format);
        QFETCH(bool, oldFile);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("leggingen.") + Suffix(format));
        const QByteArray old = "de export van vorig jaar";
        if (oldFile)
            QVERIFY(WriteBytes(path, old));
        qsizetype asked = 0;
        const journal::ExportResult result = sharing::WriteJournalExport(
            format, Readings(), path, QDate(2027, 1, 3), [&asked](qsizetype done) {
                asked = done;
                return done < 2;
            });
        QVERIFY(result.stopped);
        QCOMPARE(result.error, QString());
        QCOMPARE(asked, qsizetype(2));
        QCOMPARE(FileBytes(path), oldFile ? old : QByteArray("<missing>"));
        QCOMPARE(testing::EverythingIn(dir.path()),
                 oldFile ? QStringList{QFileInfo(path).fileName()} : QStringList());
    }

    void failedExportKeepsTheOldFileAndSaysWhy_data()
    {
        QTest::addColumn<JournalFormat>("format");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<QString>("reason");
        for (const JournalFormat format :
             {JournalFormat::Csv, JournalFormat::Html, JournalFormat::Pdf})
            for (const auto& where : testing::FailingPlaces)
                for (const bool oldFile : {true, false})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(Suffix(format), QLatin1String(where.place),
                                                      oldFile ? QLatin1String("over an old file")
                                                              : QLatin1String("new file"))))
                        << format << QString::fromLatin1(where.place) << oldFile
                        << QString::fromUtf8(where.reason);
    }

    // A folder the user may not write in, a disk that fills up or takes
    // nothing at all (a stick with its write lock on): the old file keeps
    // its bytes, nothing half written stays, and the message names the
    // file and the reason in Dutch.
    void failedExportKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(JournalFormat, format);
        QFETCH(QString, place);
        QFETCH(bool, oldFile);
        QFETCH(QString, reason);
        const bool readOnlyFolder = testing::IsReadOnlyFolder(place);
        if (readOnlyFolder && !testing::FolderModesDenyCreation)
            QSKIP("Windows' read-only attribute keeps no file out of a folder");
        // Root may write into any folder.
        if (readOnlyFolder && testing::RunInChild(testing::AsNobody()))
            return;

        testing::FailingFolder folder(place);
        if (!folder.whyNot().isEmpty())
            QSKIP(qPrintable(folder.whyNot()));
        const QString path = folder.FilePath(QStringLiteral("leggingen.") + Suffix(format));
        const QByteArray old = "de export van vorig jaar";
        if (oldFile)
            QVERIFY(WriteBytes(path, old));
        QVERIFY(folder.Break());

        // Enough readings that the file cannot fit in what a full disk
        // still takes in its last page.
        std::vector<ExportedReading> readings;
        for (int i = 0; i < 60; ++i)
            for (const ExportedReading& reading : Readings())
                readings.push_back(reading);
        const journal::ExportResult result =
            sharing::WriteJournalExport(format, readings, path, QDate(2027, 1, 3));

        QVERIFY(!result.stopped);
        QCOMPARE(result.error,
                 QStringLiteral("Kan bestand \"%1\" niet aanmaken. %2").arg(path, reason));
        QCOMPARE(FileBytes(path), oldFile ? old : QByteArray("<missing>"));
        QCOMPARE(testing::EverythingIn(folder.path()), folder.entriesBefore());
    }

    void formatFollowsTheEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");  // -1: none
        QTest::newRow("csv") << QStringLiteral("a.csv") << int(JournalFormat::Csv);
        QTest::newRow("CSV") << QStringLiteral("a.CSV") << int(JournalFormat::Csv);
        QTest::newRow("html") << QStringLiteral("a.html") << int(JournalFormat::Html);
        QTest::newRow("htm") << QStringLiteral("a.b.htm") << int(JournalFormat::Html);
        QTest::newRow("pdf") << QStringLiteral("a.Pdf") << int(JournalFormat::Pdf);
        QTest::newRow("txt") << QStringLiteral("a.txt") << -1;
        QTest::newRow("none") << QStringLiteral("leggingen") << -1;
    }
    void formatFollowsTheEnding()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        const std::optional<JournalFormat> found = sharing::JournalFormatFor(name);
        QCOMPARE(found ? int(*found) : -1, format);
    }
};

QTEST_MAIN(JournalExportTest)
#include "test_journal_export.moc"
