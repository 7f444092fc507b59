// The layout of one saved spread: composing it, reading the deck and cards
// back from its last 11 characters, splitting it for the comment editor,
// the save date and the comment cut.

#include <QtTest>

#include "saved/SpreadLine.h"

using namespace saved;

// Checks the one-line text form of a saved spread from both sides. FormatSpreadLine builds date,
// bracketed comment, deck and three cards; ParseSpreadCode reads the numbers back from the end,
// and SplitSpreadLine cuts the line into head, comment and tail. These work by character position,
// which is why FormatSaveDate must give nine characters and CutComment counts in code units. Most
// tests are driven by rows from the matching _data slot.
class TestSpreadLine : public QObject {
    Q_OBJECT

private slots:
    void formatSpreadLine_data();
    void formatSpreadLine();
    void parseSpreadCode_data();
    void parseSpreadCode();
    void splitSpreadLine_data();
    void splitSpreadLine();
    void formatSaveDate_data();
    void formatSaveDate();
    void saveDateIsNineCharactersInEveryLocale();
    void cutComment_data();
    void cutComment();
};

// The code at the end counts 13 cards to a suit: 38 is 2 x 13 + 12, Harten Vrouw; 20 is 13 + 7,
// Klaver Zeven; 1 is Ruiten Aas. The head "14.jun.24 (" takes 11 characters and the tail ") [0] 38
// 20 01" takes 14.
static const QString ExampleLine =
    QStringLiteral("14.jun.24 (Harten Vrouw,Klaver Zeven,Ruiten Aas) [0] 38 20 01");

void TestSpreadLine::formatSpreadLine_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("deck");
    QTest::addColumn<int>("card1");
    QTest::addColumn<int>("card2");
    QTest::addColumn<int>("card3");
    QTest::addColumn<QString>("expected");

    QTest::newRow("example") << "Harten Vrouw,Klaver Zeven,Ruiten Aas" << 0 << 38 << 20 << 1
                             << ExampleLine;
    // An empty comment is stored as three full stops, and card 7 is padded to 07 because the
    // reader expects two characters for a card.
    QTest::newRow("empty comment") << "" << 3 << 7 << 10 << 52 << "14.jun.24 (...) [3] 07 10 52";
    // Gives the same line as the empty comment, so after saving the two can't be told apart.
    QTest::newRow("three full stops typed")
        << "..." << 3 << 7 << 10 << 52 << "14.jun.24 (...) [3] 07 10 52";
    QTest::newRow("blanks only kept")
        << "   " << 1 << 1 << 2 << 3 << "14.jun.24 (   ) [1] 01 02 03";
    // The comment may contain brackets and even a complete code, since reading starts from the end
    // of the line: the result must be 40 41 42 and not 05 13 52.
    QTest::newRow("brackets and a code in the comment")
        << "Vraag (liefde) [2] 05 13 52" << 2 << 40 << 41 << 42
        << "14.jun.24 (Vraag (liefde) [2] 05 13 52) [2] 40 41 42";
}

// The line must also come apart again: the spread code gives the numbers
// back and the comment editor finds the comment between head and tail.
void TestSpreadLine::formatSpreadLine()
{
    QFETCH(QString, comment);
    QFETCH(int, deck);
    QFETCH(int, card1);
    QFETCH(int, card2);
    QFETCH(int, card3);
    QFETCH(QString, expected);

    const QString line =
        FormatSpreadLine(QStringLiteral("14.jun.24"), comment, deck, card1, card2, card3);
    QCOMPARE(line, expected);

    const SpreadCodeResult parsed = ParseSpreadCode(line);
    QVERIFY2(parsed.ok, qPrintable(parsed.error));
    QCOMPARE(parsed.code.deck, deck);
    QCOMPARE(parsed.code.card1, card1);
    QCOMPARE(parsed.code.card2, card2);
    QCOMPARE(parsed.code.card3, card3);

    const SplitLine split = SplitSpreadLine(line);
    QCOMPARE(split.head, QStringLiteral("14.jun.24 ("));
    // The stored full stops come back as the comment; the split does not turn them into an empty
    // text again.
    QCOMPARE(split.comment, comment.isEmpty() ? QStringLiteral("...") : comment);
}

void TestSpreadLine::parseSpreadCode_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("values");  // deck, card 1..3; empty when it fails
    QTest::addColumn<QString>("error");

    // An empty list of values is how a row says that parsing must fail; the test derives the
    // expected ok from it.
    const QList<int> fails;
    QTest::newRow("example") << ExampleLine << QList<int>{0, 38, 20, 1} << "";
    QTest::newRow("hand-edited text before the code")
        << "mijn eigen vraag 2] 05 13 52" << QList<int>{2, 5, 13, 52} << "";
    // Exactly 11 characters: the deck is at offset 0 and the cards at offsets 3, 6 and 9, two
    // characters wide.
    QTest::newRow("code alone") << "2] 05 13 52" << QList<int>{2, 5, 13, 52} << "";
    // The line has 12 characters, so the first blank falls outside the code. The fields are "1",
    // "+5", "-3" and " 7": a sign or a leading blank is accepted.
    QTest::newRow("signs and leading blanks") << " 1] +5 -3  7" << QList<int>{1, 5, -3, 7} << "";
    // ok means only that four numbers could be read. Card 60 and the -3 above pass, so code that
    // uses a number as a card must check for 1 to 52 itself.
    QTest::newRow("no range check") << "1] 05 60 07" << QList<int>{1, 5, 60, 7} << "";
    QTest::newRow("separators not looked at") << "3xx04y05z06" << QList<int>{3, 4, 5, 6} << "";
    QTest::newRow("code-like comment, last 11 count")
        << "14.jun.24 (1] 11 11 11) [3] 04 05 06" << QList<int>{3, 4, 5, 6} << "";

    QTest::newRow("empty line") << "" << fails << "'' is not a valid integer value";
    // A field that starts past the end of the line is read as empty text, and that text is what
    // the error quotes.
    QTest::newRow("deck only") << "2" << fails << "'' is not a valid integer value";
    QTest::newRow("short, card 2 past the end")
        << "2] 05" << fails << "'' is not a valid integer value";
    // Ten characters, one fewer than a full code: the fields are then counted from the start of
    // the line, and card 3 at offset 9 is just "+".
    QTest::newRow("short, card 3 cut to one sign")
        << "1] 05 13 +" << fails << "'+' is not a valid integer value";
    // Fields are read from left to right and the first failure is reported: 'x' for the deck,
    // although "yy" for card 1 is no number either.
    QTest::newRow("deck is a letter, fails first")
        << "x] yy 13 52" << fails << "'x' is not a valid integer value";
    // A blank after the digit is refused while one before it is accepted, so "5 " fails where " 7"
    // passes.
    QTest::newRow("trailing blank")
        << "1] 5  13 52" << fails << "'5 ' is not a valid integer value";
    QTest::newRow("blanks only") << "1]    13 52" << fails << "'  ' is not a valid integer value";
    QTest::newRow("letter in card 2")
        << "1] 05 1a 52" << fails << "'1a' is not a valid integer value";
    QTest::newRow("two signs") << "1] 05 13 --" << fails << "'--' is not a valid integer value";
    QTest::newRow("sign after blank and digit")
        << "1] 5+ 13 52" << fails << "'5+' is not a valid integer value";
    // Full-width digits count as digits in Unicode, but only ASCII digits are accepted here.
    QTest::newRow("non-ASCII digit")
        << QString::fromUtf8("1] \uFF10\uFF15 13 52") << fails
        << QString::fromUtf8("'\uFF10\uFF15' is not a valid integer value");
}

void TestSpreadLine::parseSpreadCode()
{
    QFETCH(QString, line);
    QFETCH(QList<int>, values);
    QFETCH(QString, error);

    const SpreadCodeResult parsed = ParseSpreadCode(line);
    QCOMPARE(parsed.ok, !values.isEmpty());
    if (parsed.ok) {
        // The extra brackets keep the commas of the braced list from being taken as separators
        // between macro arguments.
        QCOMPARE(
            (QList<int>{parsed.code.deck, parsed.code.card1, parsed.code.card2, parsed.code.card3}),
            values);
    } else {
        QCOMPARE(parsed.error, error);
    }
}

void TestSpreadLine::splitSpreadLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("tail");

    QTest::newRow("example") << ExampleLine << "14.jun.24 ("
                             << "Harten Vrouw,Klaver Zeven,Ruiten Aas"
                             << ") [0] 38 20 01";
    // The shortest line that splits: 11 characters of head plus 14 of tail is 25, with nothing
    // between them.
    QTest::newRow("empty comment, 25 characters") << "14.jun.24 () [0] 38 20 01"
                                                  << "14.jun.24 ("
                                                  << ""
                                                  << ") [0] 38 20 01";
    QTest::newRow("one character") << "14.jun.24 (x) [0] 38 20 01"
                                   << "14.jun.24 ("
                                   << "x"
                                   << ") [0] 38 20 01";
    // Lines without the saved layout are edited as a whole: head and tail
    // would overlap or cut through the user's own text.
    QTest::newRow("short line is all comment") << "abc"
                                               << ""
                                               << "abc"
                                               << "";
    QTest::newRow("code alone is all comment") << "2] 05 13 52"
                                               << ""
                                               << "2] 05 13 52"
                                               << "";
    // One character too short: the closing bracket is gone, and 11 + 14 would need 25.
    QTest::newRow("24 characters") << "14.jun.24 ( [0] 38 20 01"
                                   << ""
                                   << "14.jun.24 ( [0] 38 20 01"
                                   << "";
    // Length alone is not enough. This line is well over 25 characters, but it has no brackets
    // where the head ends and the tail begins.
    QTest::newRow("long hand-made line without brackets")
        << "mijn eigen vraag over het werk 2] 05 13 52"
        << ""
        << "mijn eigen vraag over het werk 2] 05 13 52"
        << "";
    // The tenth date character moves " (" one place to the right, so the head no longer fits its
    // fixed 11 characters.
    QTest::newRow("date of ten characters") << "14.juni.24 (vraag) [0] 38 20 01"
                                            << ""
                                            << "14.juni.24 (vraag) [0] 38 20 01"
                                            << "";
    QTest::newRow("empty line") << ""
                                << ""
                                << ""
                                << "";
    const QString longComment(120, QLatin1Char('k'));
    // Splitting doesn't shorten: a comment beyond 80 characters comes back whole, as the limit
    // belongs to CutComment.
    QTest::newRow("comment beyond 80") << "01.jan.25 (" + longComment + ") [1] 02 03 04"
                                       << "01.jan.25 (" << longComment << ") [1] 02 03 04";
}

void TestSpreadLine::splitSpreadLine()
{
    QFETCH(QString, line);
    QFETCH(QString, head);
    QFETCH(QString, comment);
    QFETCH(QString, tail);

    const SplitLine split = SplitSpreadLine(line);
    QCOMPARE(split.head, head);
    QCOMPARE(split.comment, comment);
    QCOMPARE(split.tail, tail);
    // Whichever way a line is split, joining the three parts must give it back, so an edit of the
    // comment can't lose the rest of the line.
    QCOMPARE(split.head + split.comment + split.tail, line);
}

void TestSpreadLine::formatSaveDate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    // Dutch abbreviates this month as "jun." with its own dot; that dot is dropped before the
    // separator is added, or the text would have ten characters.
    QTest::newRow("Dutch, dot of jun. not doubled") << "nl_NL" << QDate(2024, 6, 14) << "14.jun.24";
    QTest::newRow("Dutch mrt.") << "nl_NL" << QDate(2009, 3, 5) << "05.mrt.09";
    QTest::newRow("Dutch mei has no dot") << "nl_NL" << QDate(2024, 5, 31) << "31.mei.24";
    QTest::newRow("English") << "en_US" << QDate(2024, 6, 14) << "14.Jun.24";
    QTest::newRow("C locale, year 2000") << "C" << QDate(2000, 12, 1) << "01.Dec.00";
    // "juin" has four letters and would break the nine characters, so the Dutch month names are
    // used instead.
    QTest::newRow("French juin falls back") << "fr_FR" << QDate(2024, 6, 14) << "14.jun.24";
    // "mai" is three letters, but the rest of French is not: one language
    // for the whole list.
    QTest::newRow("French mai follows the fallback") << "fr_FR" << QDate(2024, 5, 1) << "01.mei.24";
    QTest::newRow("German März falls back") << "de_DE" << QDate(1999, 3, 9) << "09.mrt.99";
    QTest::newRow("Japanese falls back") << "ja_JP" << QDate(2024, 10, 2) << "02.okt.24";
    QTest::newRow("Polish three letters kept")
        << "pl_PL" << QDate(2024, 10, 2) << QString::fromUtf8("02.paź.24");
}

void TestSpreadLine::formatSaveDate()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    QCOMPARE(FormatSaveDate(date, QLocale(locale)), expected);
}

// The comment editor cuts lines at fixed positions that assume 9
// characters of date, whatever the user's regional settings.
void TestSpreadLine::saveDateIsNineCharactersInEveryLocale()
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Without this check an empty list of locales would skip the loop and let the test pass with
    // nothing tested.
    QVERIFY(locales.size() > 100);
    for (const QLocale& locale : locales) {
        for (int month = 1; month <= 12; ++month) {
            // Day 28 exists in every month, February included, so no date in the loop is invalid.
            const QString text = FormatSaveDate(QDate(2024, month, 28), locale);
            // Besides the length, this pins the dots to offsets 2 and 6 and asks for ASCII digits,
            // also in locales that write numbers with digits of their own.
            QVERIFY2(text.size() == 9 && text.at(2) == QLatin1Char('.') &&
                         text.at(6) == QLatin1Char('.') && text.startsWith(QLatin1String("28")) &&
                         text.endsWith(QLatin1String("24")),
                     qPrintable(locale.name() + QLatin1String(": ") + text));
        }
    }
}

void TestSpreadLine::cutComment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString a79(79, QLatin1Char('a'));
    const QString a80(80, QLatin1Char('a'));
    // One character on screen but two UTF-16 code units, a surrogate pair. The limit of 80 counts
    // code units.
    const QString smiley = QString::fromUtf8("\U0001F600");
    QTest::newRow("exactly 80 stored whole") << a80 << a80;
    QTest::newRow("81 loses the last") << a80 + "b" << a80;
    QTest::newRow("short kept") << QString::fromUtf8("Schoppen Aas, ë")
                                << QString::fromUtf8("Schoppen Aas, ë");
    // The pair takes offsets 79 and 80. A cut at 80 would keep its first half alone, which is no
    // valid character, so the result stops at 79.
    QTest::newRow("pair across the edge dropped whole") << a79 + smiley + "z" << a79;
    // Here the pair takes offsets 78 and 79 and just fits: 78 + 2 = 80.
    QTest::newRow("pair ending at the edge kept")
        << QString(78, QLatin1Char('a')) + smiley + "z" << QString(78, QLatin1Char('a')) + smiley;
    // 45 pairs are 90 code units; 40 pairs fill the limit exactly.
    QTest::newRow("80 emoji code units") << smiley.repeated(45) << smiley.repeated(40);
}

void TestSpreadLine::cutComment()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CutComment(text, 80), expected);
}

// Runs without an application object. The class has Q_OBJECT inside a .cpp file, so its moc output
// has to be included at the end.
QTEST_APPLESS_MAIN(TestSpreadLine)
#include "test_spread_line.moc"
