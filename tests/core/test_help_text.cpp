// The help text as the program carries it. The help window shows it in a
// text box 73 characters wide, so its shape is part of its design: a short
// header, the sections in a fixed order with their headings at the left
// margin, indented bodies, two separators and a closing rule.

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

const char* const HelpTextResource = ":/help/HelpText.txt";
const int MaxLineLength = 73;

// Headings in the order the reader meets them. "Orakel 1915:" carries its
// text on the same line; "RND knop:" is a whole section on one line.
// The windows that came later have a section each, after "Bewaren:".
const char* const Headings[] = {"Kies een kaart:",
                                "Decks:",
                                "Trefwoorden:",
                                "Orakel 1915:",
                                "RND knop:",
                                "Bewaren:",
                                "Zoeken:",
                                "Statistiek:",
                                "Kaartenboek:",
                                "Delen:",
                                "Sneltoetsen:",
                                "Telling:",
                                "Info gebruikte waardes:",
                                "Bronnen:",
                                "History:"};
const int HeadingCount = int(sizeof(Headings) / sizeof(Headings[0]));

const QString Separator = QString(16, QLatin1Char('-'));
const QString ClosingRule = QString(43, QLatin1Char('='));

bool IsHeadingLine(const QString& line, const QString& heading)
{
    return line == heading || line.startsWith(heading + QLatin1Char(' '));
}

}  // namespace

class HelpTextTest : public QObject {
    Q_OBJECT

    QString text;
    QStringList lines;
    QList<int> headingAt;  // line index of each heading, -1 when missing

private slots:
    void initTestCase()
    {
        QFile file(QString::fromLatin1(HelpTextResource));
        QVERIFY2(file.open(QIODevice::ReadOnly), "the help text is not embedded");
        text = QString::fromUtf8(file.readAll());
        QVERIFY(!text.isEmpty());
        lines = text.split(QLatin1Char('\n'));
        // A final line feed ends the last line; it does not open another.
        if (lines.size() > 1 && lines.last().isEmpty())
            lines.removeLast();

        for (int h = 0; h < HeadingCount; ++h) {
            const QString heading = QString::fromUtf8(Headings[h]);
            int found = -1;
            for (int i = 0; i < lines.size(); ++i) {
                if (!IsHeadingLine(lines[i], heading))
                    continue;
                QVERIFY2(found < 0, qPrintable(heading + " appears twice"));
                found = i;
            }
            headingAt.append(found);
        }
    }

    void fitsTheTextBox()
    {
        // About 150 lines as designed, and the sections of the finding,
        // the statistics, the card book, the share menu, the trash, what came
        // of a reading and the export that came after.
        QVERIFY2(lines.size() >= 140 && lines.size() <= 240,
                 qPrintable(QStringLiteral("%1 lines").arg(lines.size())));
        QVERIFY2(!text.contains(QLatin1Char('\t')), "a tab in the help text");
        QVERIFY2(!text.contains(QLatin1Char('\r')), "lines must be separated by LF alone");
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i].size() <= MaxLineLength,
                     qPrintable(QStringLiteral("line %1 has %2 characters: %3")
                                    .arg(i + 1)
                                    .arg(lines[i].size())
                                    .arg(lines[i])));
    }

    void headerNamesTheProgramAndNoPerson()
    {
        QVERIFY(headingAt.first() == 5);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(!lines[i].trimmed().isEmpty(),
                     qPrintable(QStringLiteral("header line %1").arg(i + 1)));
        QVERIFY(lines[4].isEmpty());
        QVERIFY(lines[0].startsWith(QLatin1String("Quendrik vs 8.5")));
        QVERIFY2(lines[0].contains(QLatin1String("december 2026")), qPrintable(lines[0]));
        const QRegularExpression address(QStringLiteral("http|www\\.|@|\\.(nl|com|org|net)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!address.match(text).hasMatch(), qPrintable(address.match(text).captured()));
    }

    void sectionsComeInOrderAtTheLeftMargin()
    {
        for (int h = 0; h < HeadingCount; ++h) {
            QVERIFY2(headingAt[h] >= 0, Headings[h]);
            if (h > 0)
                QVERIFY2(headingAt[h] > headingAt[h - 1], Headings[h]);
        }
        // Every section but the first follows an empty line or a separator.
        for (int h = 1; h < HeadingCount; ++h) {
            const QString before = lines[headingAt[h] - 1];
            QVERIFY2(before.isEmpty() || before == Separator, Headings[h]);
        }
        const int oracle = headingAt[3];
        QVERIFY2(lines[oracle].size() > QByteArray(Headings[3]).size() + 1,
                 "the oracle heading carries its text");
        const int rnd = headingAt[4];
        QVERIFY2(lines[rnd].size() > QByteArray(Headings[4]).size() + 1,
                 "RND knop: text on the line");
        QVERIFY2(lines[rnd + 1].isEmpty(), "RND knop: is a one-line section");
    }

    void bodiesAreIndented()
    {
        // Two blanks in the explanatory sections, at least one in the
        // sources and the history; nothing else stands at the margin.
        const int bronnen = headingAt[HeadingCount - 2];
        for (int i = headingAt.first() + 1; i < lines.size() - 1; ++i) {
            const QString& line = lines[i];
            if (line.isEmpty() || line == Separator || headingAt.contains(i))
                continue;
            const QString indent = i < bronnen ? QStringLiteral("  ") : QStringLiteral(" ");
            QVERIFY2(line.startsWith(indent) && !line.trimmed().isEmpty(),
                     qPrintable(QStringLiteral("line %1 not indented: %2").arg(i + 1).arg(line)));
        }
    }

    void separatorsAndClosingRule()
    {
        const int bronnen = headingAt[HeadingCount - 2];
        const int history = headingAt[HeadingCount - 1];
        QCOMPARE(lines.count(Separator), 2);
        QCOMPARE(lines[bronnen - 1], Separator);
        QCOMPARE(lines[history - 1], Separator);
        QCOMPARE(lines.last(), ClosingRule);
        QVERIFY(lines[lines.size() - 2].isEmpty());
        QVERIFY2(!lines[lines.size() - 3].isEmpty(), "one blank before the closing rule");
        QCOMPARE(lines.count(ClosingRule), 1);
    }

    void historyStartsWithThisVersion()
    {
        const int history = headingAt[HeadingCount - 1];
        QVERIFY(lines[history + 1].contains(QLatin1String("8.5")));
        QVERIFY(lines[history + 1].contains(QLatin1String("2026")));
    }

    void describesThisProgram_data()
    {
        // The things a user looks up: each must be named as the program
        // shows it, or the help no longer matches the screen.
        QTest::addColumn<QString>("needle");
        for (const char* s : {"\"Rnd\"",
                              "\"Bewaren\"",
                              "\"Bew\"",
                              "\"Open Lijst\"",
                              "\"LST\"",
                              "\"TxT\"",
                              "\"10x > Klembord\"",
                              "\"<O>\"",
                              "\"4K\"",
                              "\"10K\"",
                              "\"Magic Card \"",
                              "ORAKEL 1915",
                              "\"Rnd.Trefwoord\"",
                              "\"MorvelinLijst.txt\"",
                              "\"MorvelinLijst.bak\"",
                              "\"Herstel\"",
                              "laatste 11",
                              "werkmap",
                              "Esc",
                              "Spatie",
                              "Page Up",
                              "Page Down",
                              "numerieke toetsenblok",
                              "Alt",
                              "min 52"})
            QTest::newRow(s) << QString::fromUtf8(s);
    }
    void describesThisProgram()
    {
        QFETCH(QString, needle);
        QVERIFY2(text.contains(needle), qPrintable(needle));
    }
};

QTEST_GUILESS_MAIN(HelpTextTest)
#include "test_help_text.moc"
