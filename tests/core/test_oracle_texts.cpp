// The text sources of the Orakel 1915 pages. The picture painter turns each
// entry into one page, so every table must hold the 52 cards in card order,
// each under a heading that names it, with a body that fits a small page.
// The first card of a draw picks the table: if two tables said the same of
// a card, that choice would change nothing.

#include "catalogue/OracleText.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The order here fixes the card numbering used below: card n has suit (n - 1) / 13 and rank (n -
// 1) % 13, so 1 is Ruiten Aas, 14 is Klaver Aas and 52 is Schoppen Heer. Moving a word would make
// the checks expect the wrong card.
const char* const SuitWords[4] = {"Ruiten", "Klaver", "Harten", "Schoppen"};
const char* const RankWords[13] = {"Aas",  "Twee",  "Drie", "Vier", "Vijf",  "Zes", "Zeven",
                                   "Acht", "Negen", "Tien", "Boer", "Vrouw", "Heer"};

// The number is the one written after "##", not the position in the table. It must be 1 to 52
// wherever it is turned into an index for the suit and rank words.
struct Entry {
    int number = 0;
    QString heading;
    QString body;
};

struct Table {
    QList<Entry> entries;
    QString error;  // the first thing that does not follow the format
};

// Gives an empty path for an unknown table, and also when the test data is not found; ParseTable
// turns both into an error.
QString TablePath(int table)
{
    switch (table) {
        case 0:
            return QFINDTESTDATA("../../resources/oracle/table-0.txt");
        case 1:
            return QFINDTESTDATA("../../resources/oracle/table-1.txt");
        case 2:
            return QFINDTESTDATA("../../resources/oracle/table-2.txt");
        case 3:
            return QFINDTESTDATA("../../resources/oracle/table-3.txt");
    }
    return {};
}

// Comment lines ("# ...") may open the file; then come entries of a line
// "## N", one heading line, body lines, and an empty line.
Table ParseTable(const QString& path)
{
    Table table;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        table.error = QStringLiteral("cannot open '%1'").arg(path);
        return table;
    }
    // A newline at the end of the file yields one last empty line, which the loop below skips.
    // Carriage returns are not removed, so a "## N" line ending in one would not match.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    int i = 0;
    // The space in "# " matters: "## 1" does not start with it, so the skipping stops at the first
    // entry.
    while (i < lines.size() && (lines[i].startsWith(QLatin1String("# ")) || lines[i].isEmpty()))
        ++i;
    const QRegularExpression number(QStringLiteral("^## (\\d+)$"));
    while (i < lines.size()) {
        if (lines[i].isEmpty()) {
            ++i;
            continue;
        }
        const QRegularExpressionMatch m = number.match(lines[i]);
        if (!m.hasMatch()) {
            // Parsing stops at the first fault, but the entries read before it stay in the table,
            // so a caller must look at the error as well as the entries.
            table.error =
                QStringLiteral("line %1: expected '## N', found '%2'").arg(i + 1).arg(lines[i]);
            return table;
        }
        Entry entry;
        entry.number = m.captured(1).toInt();
        ++i;
        if (i >= lines.size() || lines[i].trimmed().isEmpty()) {
            table.error = QStringLiteral("entry %1 has no heading").arg(entry.number);
            return table;
        }
        entry.heading = lines[i++].trimmed();
        QStringList body;
        // A body also ends at the next "## N", so a forgotten empty line does not swallow the
        // following entry. A body without lines is accepted here and fails later on its word
        // count.
        while (i < lines.size() && !lines[i].trimmed().isEmpty() &&
               !number.match(lines[i]).hasMatch())
            body.append(lines[i++].trimmed());
        // Where the source wraps its lines has no effect: "a" and "b" on two lines become "a b".
        entry.body = body.join(QLatin1Char(' '));
        table.entries.append(entry);
    }
    return table;
}

// A token counts only if it holds a word character, so a dash standing alone adds nothing: "zo -
// maar" is two words.
int WordCount(const QString& body)
{
    int words = 0;
    for (const QString& token :
         body.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (token.contains(QRegularExpression(QStringLiteral("\\w"))))
            ++words;
    return words;
}

// The word boundaries keep a short word from being found inside a longer one, such as "Zes" in
// "Zestien". The word goes into the pattern unescaped, so it must hold no special characters.
bool HasWord(const QString& text, const char* word)
{
    const QRegularExpression re(QStringLiteral("\\b%1\\b").arg(QString::fromUtf8(word)),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

// The heading with its suit and rank taken out: one style for all tables.
QString HeadingStyle(const Entry& entry)
{
    // For card 37, "Harten Boer" becomes "<suit> <rank>", while "Boer van Harten" would become
    // "<rank> van <suit>" and count as a second style.
    QString style = entry.heading;
    const int suit = (entry.number - 1) / 13;
    const int rank = (entry.number - 1) % 13;
    style.replace(
        QRegularExpression(QStringLiteral("\\b%1\\b").arg(QString::fromUtf8(SuitWords[suit])),
                           QRegularExpression::CaseInsensitiveOption),
        QStringLiteral("<suit>"));
    style.replace(
        QRegularExpression(QStringLiteral("\\b%1\\b").arg(QString::fromUtf8(RankWords[rank])),
                           QRegularExpression::CaseInsensitiveOption),
        QStringLiteral("<rank>"));
    return style;
}

}  // namespace

// The four tables are parsed once, before the first test, and the tests then only read them.
class OracleTextsTest : public QObject {
    Q_OBJECT

    Table tables[4];

private slots:
    // A parse failure does not stop the run here; it is kept in the table's error for
    // tableHoldsEveryCardInOrder to report.
    void initTestCase()
    {
        for (int t = 0; t < 4; ++t)
            tables[t] = ParseTable(TablePath(t));
    }

    void tableHoldsEveryCardInOrder_data()
    {
        QTest::addColumn<int>("table");
        for (int t = 0; t < 4; ++t)
            QTest::addRow("table-%d", t) << t;
    }
    void tableHoldsEveryCardInOrder()
    {
        QFETCH(int, table);
        const Table& parsed = tables[table];
        // The error is checked before the size, so a format fault is reported with its cause and
        // not as a wrong count.
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
        QCOMPARE(parsed.entries.size(), 52);
        // Comparing number with position catches gaps, swaps and duplicates: if card 7 stood
        // twice, position 8 would hold 7.
        for (int n = 1; n <= 52; ++n)
            QCOMPARE(parsed.entries[n - 1].number, n);
    }

    // Qt Test finds the rows of a test by its name plus "_data", so each test over the tables
    // needs its own function, even one that only forwards.
    void headingNamesItsCard_data() { tableHoldsEveryCardInOrder_data(); }
    void headingNamesItsCard()
    {
        QFETCH(int, table);
        const QList<Entry>& entries = tables[table].entries;
        QCOMPARE(entries.size(), 52);
        for (const Entry& entry : entries) {
            const int suit = (entry.number - 1) / 13;
            const int rank = (entry.number - 1) % 13;
            QVERIFY2(
                HasWord(entry.heading, SuitWords[suit]) && HasWord(entry.heading, RankWords[rank]),
                qPrintable(QStringLiteral("card %1: '%2'").arg(entry.number).arg(entry.heading)));
            // Another suit or rank in the heading would name a second card.
            for (int s = 0; s < 4; ++s)
                QVERIFY2(s == suit || !HasWord(entry.heading, SuitWords[s]),
                         qPrintable(entry.heading));
            for (int r = 0; r < 13; ++r)
                QVERIFY2(r == rank || !HasWord(entry.heading, RankWords[r]),
                         qPrintable(entry.heading));
        }
    }

    void bodyFitsAPage_data() { tableHoldsEveryCardInOrder_data(); }
    void bodyFitsAPage()
    {
        QFETCH(int, table);
        for (const Entry& entry : tables[table].entries) {
            const int words = WordCount(entry.body);
            // Both limits are allowed: 15 and 65 words pass, 14 and 66 fail.
            QVERIFY2(
                words >= 15 && words <= 65,
                qPrintable(QStringLiteral("card %1 has %2 words").arg(entry.number).arg(words)));
        }
    }

    void allHeadingsShareOneStyle()
    {
        QSet<QString> styles;
        for (const Table& table : tables)
            for (const Entry& entry : table.entries)
                styles.insert(HeadingStyle(entry));
        // No entries at all would give zero styles and fail too. The message lists the styles
        // found.
        QVERIFY2(styles.size() == 1,
                 qPrintable(QStringList(styles.values()).join(QStringLiteral(" | "))));
    }

    void firstCardChangesTheReading()
    {
        for (int n = 0; n < 52; ++n) {
            for (int a = 0; a < 4; ++a) {
                for (int b = a + 1; b < 4; ++b) {
                    // The sizes must be checked before entries[n] is read; QVERIFY leaves the test
                    // when it fails.
                    QVERIFY(tables[a].entries.size() == 52 && tables[b].entries.size() == 52);
                    QVERIFY2(tables[a].entries[n].body != tables[b].entries[n].body,
                             qPrintable(QStringLiteral("card %1 reads the same in tables %2 and %3")
                                            .arg(n + 1)
                                            .arg(a)
                                            .arg(b)));
                }
            }
        }
    }

    void noSentenceIsRepeated()
    {
        // Repeated sentences are filler: each page should say its own thing.
        QHash<QString, QString> seen;
        // The lookbehind leaves the mark on its sentence and splits only where white space
        // follows. Clauses ended by a colon or semicolon are compared on their own.
        const QRegularExpression end(QStringLiteral("(?<=[.!?;:])\\s+"));
        for (int t = 0; t < 4; ++t) {
            for (const Entry& entry : tables[t].entries) {
                for (QString sentence : entry.body.split(end, Qt::SkipEmptyParts)) {
                    // Case and closing marks are dropped, so "Wacht niet te lang!" equals "wacht
                    // niet te lang;".
                    sentence =
                        sentence.toLower().remove(QRegularExpression(QStringLiteral("[.!?;:]+$")));
                    // Phrases of up to three words may recur.
                    if (WordCount(sentence) < 4)
                        continue;
                    const QString where =
                        QStringLiteral("table %1 card %2").arg(t).arg(entry.number);
                    QVERIFY2(!seen.contains(sentence),
                             qPrintable(QStringLiteral("'%1' in %2 and %3")
                                            .arg(sentence, seen.value(sentence), where)));
                    // The place is stored so that a later repeat, in any table or even the same
                    // body, can name both spots.
                    seen.insert(sentence, where);
                }
            }
        }
    }

    // The program carries its own copy of the texts, for screen readers:
    // every page is read as the entry painted on it, named by its card.
    void programReadsEveryPageAsItsSource()
    {
        for (int t = 0; t < 4; ++t) {
            QCOMPARE(tables[t].entries.size(), 52);
            for (const Entry& entry : tables[t].entries) {
                // The pages follow each other table by table: table 0 card 1 is picture 209, table
                // 1 card 1 is 261, and table 3 card 52 is 416.
                const int picture = 208 + 52 * t + entry.number;
                const auto read = catalogue::OracleEntryOfPicture(picture);
                // This must come before the reads through the result below, which need an entry to
                // be present.
                QVERIFY2(read, qPrintable(QString::number(picture)));
                QCOMPARE(read->card, entry.number);
                QCOMPARE(read->heading, entry.heading);
                QCOMPARE(read->body, entry.body);
                // The expected name is suit then rank, as in "Ruiten Aas", however the heading
                // orders them.
                const QString name =
                    QStringLiteral("%1 %2").arg(QLatin1String(SuitWords[(entry.number - 1) / 13]),
                                                QLatin1String(RankWords[(entry.number - 1) % 13]));
                QCOMPARE(catalogue::OracleCardName(*read), name);
            }
        }
        // 208 and 417 lie directly outside the range of pages, so a shift by one at either end is
        // noticed.
        for (int outside : {-1, 0, 1, 208, 417})
            QVERIFY(!catalogue::OracleEntryOfPicture(outside));
    }
};

QTEST_GUILESS_MAIN(OracleTextsTest)
#include "test_oracle_texts.moc"
