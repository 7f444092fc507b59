// The card names, keywords and keyword pools, the mapping of decks to
// tables, the chooser lists and the pip values.

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"

#include <QSet>
#include <QTest>

using namespace catalogue;

namespace {

// The first two values go to Keyword and the last two to PoolWord. They travel through the data
// rows as int, hence the casts where rows are added.
enum Table { PlayingKeywords, TarotKeywordsTable, PlayingPool, TarotPool };

// Any value other than TarotKeywordsTable reads the playing cards' keywords, so a pool value
// passed by mistake would not be noticed here.
QString Keyword(int table, int card)
{
    return table == TarotKeywordsTable ? TarotKeyword(card) : PlayingCardKeyword(card);
}

// Cards and words both count from 1. As above, any value but TarotPool reads the playing cards'
// pool.
QString PoolWord(int table, int card, int word)
{
    return table == TarotPool ? TarotPoolWord(card, word) : PlayingCardPoolWord(card, word);
}

// A flat view of one text table: rows points at the first text to check and count says how many
// follow. It owns nothing and relies on the tables outliving it.
struct RawTable {
    const char* name;
    const char* const* rows;
    int count;
};

// The keyword arrays are indexed by card number, so + 1 steps over entry 0. The pools start
// straight away with card 1 and hold eight words a card in one flat row, 52 * 8 = 416 texts.
const RawTable AuthoredTables[] = {
    {"PlayingCardKeywords", PlayingCardKeywords + 1, CardCount},
    {"TarotKeywords", TarotKeywords + 1, CardCount},
    {"PlayingCardKeywordPool", PlayingCardKeywordPool, CardCount* PoolWordCount},
    {"TarotKeywordPool", TarotKeywordPool, CardCount* PoolWordCount},
};

// What is wrong with one table text, or an empty string if nothing is.
QString Fault(const char* raw)
{
    const QString text = QString::fromUtf8(raw);
    // Decoding replaces malformed bytes with the replacement character, so converting back no
    // longer gives the same bytes. The second test also refuses a replacement character that was
    // typed into the table itself.
    if (text.toUtf8() != QByteArray(raw) || text.contains(QChar::ReplacementCharacter))
        return QStringLiteral("not valid UTF-8");
    // Needs its own test, since an empty text equals its trimmed self and would pass the next
    // check.
    if (text.isEmpty())
        return QStringLiteral("empty");
    if (text.trimmed() != text)
        return QStringLiteral("leading or trailing blank");
    // Counts code points and not bytes or UTF-16 units, so an accented letter such as the ë in
    // "Ideeën" counts once. "Belangrijk Pers." is exactly 16 long and just passes.
    if (text.toUcs4().size() > 16)
        return QStringLiteral("longer than 16 characters");
    for (const QChar ch : text) {
        // Catches a tab or line break in the middle of a text; at either end the trim test has
        // already reported it.
        if (ch.category() == QChar::Other_Control)
            return QStringLiteral("control character");
    }
    return {};
}

}  // namespace

class CardTablesTest : public QObject {
    Q_OBJECT

private slots:
    void namesFollowTheSuitAndRankRule()
    {
        const QStringList ranks = {"Aas",  "Twee",  "Drie", "Vier", "Vijf",  "Zes", "Zeven",
                                   "Acht", "Negen", "Tien", "Boer", "Vrouw", "Heer"};
        const QStringList playingSuits = {"Ruiten", "Klaver", "Harten", "Schopp"};
        const QStringList tarotSuits = {"Munten", "Staven", "Bekers", "Zwaard"};
        for (int card = 1; card <= CardCount; ++card) {
            // Cards run suit by suit, thirteen to a suit. Taking 1 off first keeps the thirteenth
            // card in its own suit: card 13 gives 12 / 13 = 0 and rank 12, while card 40 gives 39
            // / 13 = 3 and rank 0, "Schopp Aas".
            const int suit = (card - 1) / 13;
            const int rank = (card - 1) % 13;
            QCOMPARE(PlayingCardName(card), playingSuits[suit] + ' ' + ranks[rank]);
            // The two decks share their rank words except for rank 10, where the playing cards
            // have "Boer" and the tarot has "Page".
            QCOMPARE(TarotCardName(card),
                     tarotSuits[suit] + ' ' + (rank == 10 ? QStringLiteral("Page") : ranks[rank]));
        }
    }

    void keywordSamples_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("keyword");
        const struct {
            int card;
            const char* keyword;
        } playing[] = {{1, "Kamer"},
                       {2, "Brief/Geheim"},
                       {3, "Geschenk"},
                       {4, "Valsheid"},
                       {6, "Gedachten"},
                       {10, "Dief"},
                       {11, "Boodschapper"},
                       {12, "Echtgenote"},
                       {13, "Handelaar"},
                       {14, "Huwelijk"},
                       {27, "Gesprekken"},
                       {34, "Hoop"},
                       {39, "Belangrijk Pers."},
                       {40, "Verdriet"},
                       {52, "Geestelijke"}};
        // The card number goes into the row name, so a failing sample names its card.
        for (const auto& row : playing)
            QTest::addRow("playing %d", row.card)
                << int(PlayingKeywords) << row.card << QString::fromUtf8(row.keyword);
        const struct {
            int card;
            const char* keyword;
        } tarot[] = {{1, "Geld"},       {2, "Balans"},        {11, "Geduld"},  {12, "Praktisch"},
                     {13, "Zekerheid"}, {14, "Creativiteit"}, {27, "Relatie"}, {39, "Raadgever"},
                     {40, "Ideeën"},    {52, "Gezag"}};
        for (const auto& row : tarot)
            QTest::addRow("tarot %d", row.card)
                << int(TarotKeywordsTable) << row.card << QString::fromUtf8(row.keyword);
    }

    void keywordSamples()
    {
        QFETCH(int, table);
        QFETCH(int, card);
        QFETCH(QString, keyword);
        QCOMPARE(Keyword(table, card), keyword);
    }

    void poolSamples_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("card");
        QTest::addColumn<QStringList>("words");
        // The order of the words is part of the expectation: word 8 of a playing card is the
        // starred one, and the loop in poolSamples reads the words by position.
        QTest::newRow("playing 1")
            << int(PlayingPool) << 1
            << QStringList{"Fin.Succes",  "Fortuin",   "Geldkaart", "Geschenken",
                           "Verbetering", "Verloving", "Ring",      "*Kamer"};
        QTest::newRow("playing 12")
            << int(PlayingPool) << 12
            << QStringList{"Feestganger", "Verleidster", "Humor",   "Luchthartig",
                           "Wispelturig", "Temperament", "Flirten", "*Echtgenote"};
        QTest::newRow("playing 52")
            << int(PlayingPool) << 52
            << QStringList{"Macht",      "Overheid", "Overheersing", "Jaloers",
                           "Autoriteit", "Hatelijk", "Gezag",        "*Geestelijke"};
        QTest::newRow("tarot 1") << int(TarotPool) << 1
                                 << QStringList{"Geld",           "Welvaren",
                                                "Vruchtbaarheid", "Artisticiteit",
                                                "Perfectie",      QString::fromUtf8("Financiën"),
                                                "Beginnersgeluk", "Productie"};
        QTest::newRow("tarot 52") << int(TarotPool) << 52
                                  << QStringList{"Perspectief",   "Rechtspraak",   "Ervaring",
                                                 "Superioriteit", "Rechter",       "Arts",
                                                 "Deskundigheid", "Zelfbeheersing"};
    }

    void poolSamples()
    {
        QFETCH(int, table);
        QFETCH(int, card);
        QFETCH(QStringList, words);
        QStringList actual;
        for (int word = 1; word <= PoolWordCount; ++word)
            actual << PoolWord(table, card, word);
        // Comparing whole lists checks each word in its place and shows the first one that
        // differs.
        QCOMPARE(actual, words);
    }

    // The star word need not be the card's own title.
    void starWordsOfCardsTwoAndThree()
    {
        QCOMPARE(PlayingCardPoolWord(2, 8), QStringLiteral("*Brief"));
        QCOMPARE(PlayingCardKeyword(2), QStringLiteral("Brief/Geheim"));
        QCOMPARE(PlayingCardPoolWord(3, 8), QStringLiteral("*Presentje"));
        QCOMPARE(PlayingCardKeyword(3), QStringLiteral("Geschenk"));
    }

    void everyTextFitsUnderACard()
    {
        // The table list below steps over entry 0, so it is checked here: it must be empty, as no
        // card has number 0.
        QCOMPARE(QString::fromUtf8(PlayingCardKeywords[0]), QString());
        QCOMPARE(QString::fromUtf8(TarotKeywords[0]), QString());
        // Faults are gathered instead of stopping at the first, so one run lists all texts that
        // need attention.
        QStringList faults;
        for (const RawTable& table : AuthoredTables) {
            for (int i = 0; i < table.count; ++i) {
                const QString fault = Fault(table.rows[i]);
                if (fault.isEmpty())
                    continue;
                // The row count tells the two kinds of table apart. In a pool the flat index is
                // split again: i = 15 gives card 15 / 8 + 1 = 2 and word 15 % 8 + 1 = 8.
                const QString where = table.count == CardCount
                                          ? QStringLiteral("card %1").arg(i + 1)
                                          : QStringLiteral("card %1 word %2")
                                                .arg(i / PoolWordCount + 1)
                                                .arg(i % PoolWordCount + 1);
                // The four texts are filled in by one call, so a percent sign inside a table text
                // is not taken for another placeholder.
                faults << QStringLiteral("%1 %2 \"%3\": %4")
                              .arg(table.name, where, QString::fromUtf8(table.rows[i]), fault);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void poolsHoldEightDifferentWordsPerCard_data()
    {
        QTest::addColumn<int>("table");
        QTest::newRow("playing") << int(PlayingPool);
        QTest::newRow("tarot") << int(TarotPool);
    }

    void poolsHoldEightDifferentWordsPerCard()
    {
        QFETCH(int, table);
        for (int card = 1; card <= CardCount; ++card) {
            QSet<QString> seen;
            for (int word = 1; word <= PoolWordCount; ++word) {
                // "Geld" and "*Geld" count as one word, and so do case variants.
                QString text = PoolWord(table, card, word).toLower();
                if (text.startsWith('*'))
                    text.remove(0, 1);
                // The set starts afresh for each card: a word may return under another card, but
                // not twice under the same one.
                QVERIFY2(!seen.contains(text),
                         qPrintable(QStringLiteral("card %1 repeats %2").arg(card).arg(text)));
                seen.insert(text);
            }
        }
    }

    void onlyTheEighthPlayingCardWordIsStarred()
    {
        // Titles by which an oracle card is also known, besides the keywords.
        QSet<QString> titles = {"Brief", "Presentje", "Heer van Stand"};
        // All titles are collected before any star word is checked, because a star word is
        // accepted when it matches the title of any card, including one with a higher number.
        for (int card = 1; card <= CardCount; ++card)
            titles.insert(PlayingCardKeyword(card));
        for (int card = 1; card <= CardCount; ++card) {
            const QString star = PlayingCardPoolWord(card, 8);
            // mid(1) drops the star before the lookup: "*Kamer" is looked up as "Kamer", the
            // keyword of card 1.
            QVERIFY2(star.startsWith('*') && titles.contains(star.mid(1)),
                     qPrintable(QStringLiteral("card %1: %2").arg(card).arg(star)));
            for (int word = 1; word <= PoolWordCount; ++word) {
                // A tarot word may not carry a star in any of the eight places, whereas for
                // playing cards the ban covers words 1 to 7.
                QVERIFY(!TarotPoolWord(card, word).startsWith('*'));
                if (word < 8)
                    QVERIFY2(!PlayingCardPoolWord(card, word).startsWith('*'),
                             qPrintable(PlayingCardPoolWord(card, word)));
            }
        }
    }

    void deckSelectsTheTables_data()
    {
        QTest::addColumn<int>("deck");
        QTest::newRow("Speelkaarten") << 0;
        QTest::newRow("Rider Waite Tarot") << 1;
        QTest::newRow("Sybilla") << 2;
        QTest::newRow("GrandLenormand") << 3;
        // Deck numbers outside 0 to 3, including -1, must fall back to the playing-card tables and
        // not read past an array.
        QTest::newRow("unknown 7") << 7;
        QTest::newRow("none chosen -1") << -1;
    }

    void deckSelectsTheTables()
    {
        QFETCH(int, deck);
        for (int card = 1; card <= CardCount; ++card) {
            QCOMPARE(CardNameIn(deck, card),
                     deck == 1 ? TarotCardName(card) : PlayingCardName(card));
            // Keywords have three sources and not two: deck 3 has its own keyword table, though
            // its names and pool words are those of the playing cards. Decks 0 and 2 and unknown
            // numbers use the playing-card keywords.
            QCOMPARE(CardKeywordIn(deck, card), deck == 1   ? TarotKeyword(card)
                                                : deck == 3 ? LenormandKeyword(card)
                                                            : PlayingCardKeyword(card));
            for (int word = 1; word <= PoolWordCount; ++word)
                QCOMPARE(PoolWordIn(deck, card, word),
                         deck == 1 ? TarotPoolWord(card, word) : PlayingCardPoolWord(card, word));
        }
        // The tables themselves must differ, or the comparisons above say nothing.
        QCOMPARE(CardNameIn(deck, 40),
                 deck == 1 ? QStringLiteral("Zwaard Aas") : QStringLiteral("Schopp Aas"));
        // Card 1 has a different keyword in each of the three tables, so a mix-up between them
        // cannot go unseen.
        QCOMPARE(CardKeywordIn(deck, 1), deck == 1   ? QStringLiteral("Geld")
                                         : deck == 3 ? QStringLiteral("Berichten")
                                                     : QStringLiteral("Kamer"));
        QCOMPARE(PoolWordIn(deck, 1, 8),
                 deck == 1 ? QStringLiteral("Productie") : QStringLiteral("*Kamer"));
    }

    void chooserListsNumberEveryCard()
    {
        const DeckCardLists lists = BuildDeckCardLists();
        QCOMPARE(lists.playingCardItems.size(), CardCount);
        QCOMPARE(lists.tarotCardItems.size(), CardCount);
        QCOMPARE(lists.playingCardItems[0], QStringLiteral("01) Ruiten Aas"));
        QCOMPARE(lists.playingCardItems[39], QStringLiteral("40) Schopp Aas"));
        QCOMPARE(lists.playingCardItems[51], QStringLiteral("52) Schopp Heer"));
        QCOMPARE(lists.tarotCardItems[10], QStringLiteral("11) Munten Page"));
        QCOMPARE(lists.tarotCardItems[51], QStringLiteral("52) Zwaard Heer"));
        for (int i = 0; i < CardCount; ++i) {
            // Width 2 with a zero as filler gives "01) " for index 0 and "52) " for index 51. The
            // index counts from 0 and the printed number from 1.
            const QString number = QStringLiteral("%1) ").arg(i + 1, 2, 10, QLatin1Char('0'));
            QCOMPARE(lists.playingCardItems[i], number + PlayingCardName(i + 1));
            QCOMPARE(lists.tarotCardItems[i], number + TarotCardName(i + 1));
        }
        QCOMPARE(lists.sybillaCardItems, lists.playingCardItems);

        // Addresses are compared because the Sybilla and playing-card lists hold equal texts:
        // comparing contents could not tell which was returned. This also requires CardItemsOf to
        // hand back a reference into lists and not to a copy.
        QCOMPARE(&CardItemsOf(lists, 0), &lists.playingCardItems);
        QCOMPARE(&CardItemsOf(lists, 1), &lists.tarotCardItems);
        QCOMPARE(&CardItemsOf(lists, 2), &lists.sybillaCardItems);
        QCOMPARE(&CardItemsOf(lists, 3), &lists.playingCardItems);
    }

    void pipValues_data()
    {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<int>("pips");
        // Cards of equal rank lie 13 apart, so each row takes one rank from all four suits: 7, 20,
        // 33 and 46 are the sevens.
        QTest::newRow("aces") << QList<int>{1, 14, 27, 40} << 1;
        QTest::newRow("tens") << QList<int>{10, 23, 36, 49} << 10;
        QTest::newRow("sevens") << QList<int>{7, 20, 33, 46} << 7;
        // Ranks eleven to thirteen count for nothing, so a spread of court cards alone can add up
        // to 0.
        QTest::newRow("court cards")
            << QList<int>{11, 12, 13, 24, 25, 26, 37, 38, 39, 50, 51, 52} << 0;
    }

    void pipValues()
    {
        QFETCH(QList<int>, cards);
        QFETCH(int, pips);
        for (int card : cards)
            QVERIFY2(PipValue(card) == pips, qPrintable(QString::number(card)));
    }
};

// No application object is created: the tests here read tables and build strings, and need no
// event loop.
QTEST_APPLESS_MAIN(CardTablesTest)
#include "test_card_tables.moc"
