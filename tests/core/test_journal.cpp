// Finding saved spreads and counting their cards, on the pure functions:
// which lines a query matches (comment words, dates, every card of the
// ten and the Magic Card in the deck the line was saved with, whole card
// names, accents, several words, deck and period), and the counts of a
// small journal worked out by hand from the pyramid's sums.

#include "journal/CardStatistics.h"
#include "journal/EntryCache.h"
#include "journal/FindQuery.h"
#include "journal/FoldedText.h"
#include "journal/ReadingEntry.h"
#include "journal/StatisticsChart.h"
#include "saved/SpreadLine.h"
#include "spread/SpreadState.h"

#include <QTest>
#include <algorithm>

using namespace journal;

namespace {

// The spreads, counted by hand with the pyramid's sums:
//  10 20 30 -> 10 20 30 8 30 50 38 28 36 12, pips 45 -> Magic Card 45
//  17 40 48 -> 17 40 48 1 5 36 49 41 33 22, pips 58 -> 6
//  50 51 52 -> 50 51 52 49 49 51 49 48 48 44, pips 53 -> 1
//  01 01 01 -> 1 1 1 3 2 2 4 4 6 10, pips 34 -> 34
//  13 26 39 -> 13 26 39 26 39 13 13 52 26 26, pips 0 -> 52
const QStringList Journal = {
    QStringLiteral("02.jan.24 (Eénmaal verhuizen?) [0] 10 20 30"),       // 0
    QStringLiteral("15.mrt.24 (Nieuwe baan) [1] 10 20 30"),              // 1
    QStringLiteral("30.sep.24 (Reis naar het zuiden) [3] 17 40 48"),     // 2
    QStringLiteral("14.dec.24 (Harten Aas en een Vrouw) [2] 50 51 52"),  // 3
    QStringLiteral("01.dec.24 (Vraag over werk) [0] 01 01 01"),          // 4
    QStringLiteral("zomaar een regel zonder code"),                      // 5
    QStringLiteral("05.dec.24 (...) [0] 13 26 39"),                      // 6
    QStringLiteral("20.jun.23 (Oude vraag) [0] 60 01 01"),               // 7: no such card
};

QList<int> MatchingRows(const QString& typed, int deck, Period period)
{
    const FindQuery query = MakeFindQuery(typed, deck, period, QDate(2024, 12, 14));
    QList<int> rows;
    for (int row = 0; row < Journal.size(); ++row)
        if (Matches(ReadEntry(Journal[row], QLocale::c()), query))
            rows << row;
    return rows;
}

}  // namespace

class JournalTest : public QObject {
    Q_OBJECT

private slots:
    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("capitals") << QStringLiteral("Harten VROUW")
                                  << QStringLiteral("harten vrouw");
        QTest::newRow("acute") << QStringLiteral("Eénmaal") << QStringLiteral("eenmaal");
        QTest::newRow("capital with accent") << QStringLiteral("ÉÉN") << QStringLiteral("een");
        QTest::newRow("diaeresis") << QStringLiteral("Ideeën") << QStringLiteral("ideeen");
        QTest::newRow("ij ligature") << QStringLiteral("ĳs") << QStringLiteral("ijs");
        QTest::newRow("punctuation stays")
            << QStringLiteral("Brief/Geheim.") << QStringLiteral("brief/geheim.");
    }
    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(FoldForFind(text), folded);
    }

    void saveDateReadBack_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QDate>("date");
        QTest::newRow("Dutch month")
            << QStringLiteral("15.mrt.24 (x) [0] 01 02 03") << QDate(2024, 3, 15);
        QTest::newRow("locale's month")
            << QStringLiteral("01.Mar.25 (x) [0] 01 02 03") << QDate(2025, 3, 1);
        QTest::newRow("no date") << QStringLiteral("zomaar") << QDate();
        QTest::newRow("no such day") << QStringLiteral("31.feb.24 (x)") << QDate();
        QTest::newRow("no such month") << QStringLiteral("01.xyz.24 (x)") << QDate();
    }
    void saveDateReadBack()
    {
        QFETCH(QString, line);
        QFETCH(QDate, date);
        QCOMPARE(saved::ParseSaveDate(line, QLocale::c()), date);
    }

    void findMatches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("deck");
        QTest::addColumn<Period>("period");
        QTest::addColumn<QList<int>>("rows");
        const Period always = Period::Always;
        QTest::newRow("nothing typed: every line")
            << QString() << AllDecks << always << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("comment word")
            << QStringLiteral("verhuizen") << AllDecks << always << QList<int>{0};
        QTest::newRow("accents ignored")
            << QStringLiteral("eenmaal") << AllDecks << always << QList<int>{0};
        QTest::newRow("case and accents ignored")
            << QStringLiteral("EÉNMAAL") << AllDecks << always << QList<int>{0};
        QTest::newRow("part of a word")
            << QStringLiteral("zuid") << AllDecks << always << QList<int>{2};
        QTest::newRow("several words, all must match")
            << QStringLiteral("reis zuiden") << AllDecks << always << QList<int>{2};
        QTest::newRow("several words, one missing")
            << QStringLiteral("zuiden verhuizen") << AllDecks << always << QList<int>{};
        // Ruiten Acht (8, position 4 of 10 20 30) is "Reis" in decks 0 and 2.
        QTest::newRow("a word and a card's keyword")
            << QStringLiteral("reis verhuizen") << AllDecks << always << QList<int>{0};
        QTest::newRow("date's month")
            << QStringLiteral("mrt") << AllDecks << always << QList<int>{1};
        QTest::newRow("date") << QStringLiteral("dec.24") << AllDecks << always
                              << QList<int>{3, 4, 6};
        QTest::newRow("spread code is not text")
            << QStringLiteral("38") << AllDecks << always << QList<int>{};
        QTest::newRow("line without spread code")
            << QStringLiteral("zomaar") << AllDecks << always << QList<int>{5};
        // Card 38 lies at position 7 of 10 20 30: Harten Vrouw in decks 0,
        // 2 and 3, Bekers Vrouw in the Tarot.
        QTest::newRow("card name, counted position")
            << QStringLiteral("Harten Vrouw") << AllDecks << always << QList<int>{0};
        QTest::newRow("card name, not a Harten and a Vrouw")
            << QStringLiteral("harten vrouw") << AllDecks << always << QList<int>{0};
        QTest::newRow("Tarot name")
            << QStringLiteral("bekers vrouw") << AllDecks << always << QList<int>{1};
        QTest::newRow("chosen card, GrandLenormand")
            << QStringLiteral("Klaver Vier") << AllDecks << always << QList<int>{2};
        QTest::newRow("last position, GrandLenormand")
            << QStringLiteral("klaver negen") << AllDecks << always << QList<int>{2};
        // Card 50: position 1 of 50 51 52 (Sybilla), position 6 of 10 20 30
        // (Speelkaarten; Zwaard Page in the Tarot line).
        QTest::newRow("Sybilla and a counted position")
            << QStringLiteral("schopp boer") << AllDecks << always << QList<int>{0, 3};
        // Harten Acht (34) is only the Magic Card of 01 01 01.
        QTest::newRow("Magic Card only")
            << QStringLiteral("harten acht") << AllDecks << always << QList<int>{4};
        // Card 6: the Magic Card of 17 40 48, position 9 of 01 01 01.
        QTest::newRow("Magic Card, GrandLenormand")
            << QStringLiteral("ruiten zes") << AllDecks << always << QList<int>{2, 4};
        // Card 52: chosen in 50 51 52, position 8 and Magic Card of 13 26 39.
        QTest::newRow("suit written out")
            << QStringLiteral("Schoppen Heer") << AllDecks << always << QList<int>{3, 6};
        // "Geld" is the Tarot keyword of card 1 (not in line 1's cards) and
        // the playing-card keyword of card 7 (in no spread here).
        QTest::newRow("keyword of the saved deck")
            << QStringLiteral("gesprekken") << AllDecks << always << QList<int>{};
        QTest::newRow("keyword in the ten")
            << QStringLiteral("huis") << AllDecks << always << QList<int>{0};
        QTest::newRow("card name with a word")
            << QStringLiteral("harten vrouw eenmaal") << AllDecks << always << QList<int>{0};
        QTest::newRow("one deck") << QString() << 1 << always << QList<int>{1};
        QTest::newRow("one deck and a word")
            << QStringLiteral("reis") << 3 << always << QList<int>{2};
        QTest::newRow("word outside the deck")
            << QStringLiteral("zuiden") << 0 << always << QList<int>{};
        QTest::newRow("this month")
            << QString() << AllDecks << Period::ThisMonth << QList<int>{3, 4, 6};
        QTest::newRow("this year")
            << QString() << AllDecks << Period::ThisYear << QList<int>{0, 1, 2, 3, 4, 6};
        QTest::newRow("deck, period and word")
            << QStringLiteral("werk") << 0 << Period::ThisMonth << QList<int>{4};
        // Card 1: position 4 of 17 40 48, Magic Card of 50 51 52, chosen in
        // 01 01 01; not in 60 01 01, which no reopening shows.
        QTest::newRow("card outside 1..52 is no spread")
            << QStringLiteral("ruiten aas") << AllDecks << always << QList<int>{2, 3, 4};
    }
    void findMatches()
    {
        QFETCH(QString, typed);
        QFETCH(int, deck);
        QFETCH(Period, period);
        QFETCH(QList<int>, rows);
        QCOMPARE(MatchingRows(typed, deck, period), rows);
    }

    void countsOfAJournal_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<int>("readings");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        // card, chosen, in the ten, Magic Card
        QTest::addColumn<QList<QList<int>>>("counts");
        // Lines 0, 1, 4, 6 and the line without a spread. A card counts once
        // per reading however often it lies in it (1 1 1 has card 1 three
        // times among the chosen).
        QTest::newRow("all decks") << AllDecks << 4 << QDate(2024, 1, 2) << QDate(2024, 12, 5)
                                   << QList<QList<int>>{{10, 2, 3, 0},
                                                        {38, 0, 2, 0},
                                                        {1, 1, 1, 0},
                                                        {45, 0, 0, 2},
                                                        {34, 0, 0, 1},
                                                        {52, 0, 1, 1},
                                                        {26, 1, 1, 0},
                                                        {4, 0, 1, 0},
                                                        {5, 0, 0, 0},
                                                        // chosen as card 3
                                                        {30, 2, 2, 0},
                                                        {39, 1, 1, 0}};
        QTest::newRow("Speelkaarten")
            << 0 << 3 << QDate(2024, 1, 2) << QDate(2024, 12, 5)
            << QList<QList<int>>{{10, 1, 2, 0}, {38, 0, 1, 0}, {45, 0, 0, 1}, {52, 0, 1, 1}};
        QTest::newRow("Rider Waite Tarot")
            << 1 << 1 << QDate(2024, 3, 15) << QDate(2024, 3, 15)
            << QList<QList<int>>{{10, 1, 1, 0}, {20, 1, 1, 0}, {1, 0, 0, 0}, {45, 0, 0, 1}};
        QTest::newRow("no reading of the deck")
            << 2 << 0 << QDate() << QDate() << QList<QList<int>>{{10, 0, 0, 0}};
    }
    void countsOfAJournal()
    {
        QFETCH(int, deck);
        QFETCH(int, readings);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QList<QList<int>>, counts);
        std::vector<ReadingEntry> entries;
        for (int row : {0, 1, 4, 5, 6})
            entries.push_back(ReadEntry(Journal[row], QLocale::c()));
        std::vector<const ReadingEntry*> counted;
        for (const ReadingEntry& entry : entries)
            counted.push_back(&entry);
        const CardStatistics statistics = CountCards(counted, deck);
        QCOMPARE(statistics.readings, readings);
        QCOMPARE(statistics.first, first);
        QCOMPARE(statistics.last, last);
        for (const QList<int>& c : counts) {
            const CardCounts& got = statistics.cards[size_t(c[0])];
            QCOMPARE((QList<int>{c[0], got.chosen, got.inTheTen, got.magic}), c);
        }
    }

    void chanceAgreesWithTheDraw()
    {
        // Three different cards: each card is among them in 3 of 52 draws,
        // and every draw has exactly one Magic Card.
        double magic = 0;
        for (int card = 1; card <= 52; ++card) {
            QVERIFY(qAbs(ChanceShare(CardMeasure::Chosen)[size_t(card)] - 3.0 / 52) < 1e-12);
            magic += ChanceShare(CardMeasure::Magic)[size_t(card)];
        }
        QVERIFY(qAbs(magic - 1.0) < 1e-12);
        // Card 10 of the ten is 2*c1 + 4*c2 + 4*c3 folded: never odd, so
        // odd cards lie in the ten less often than their even neighbours.
        const auto& ten = ChanceShare(CardMeasure::InTheTen);
        QVERIFY(ten[1] < ten[2]);
        QVERIFY(ten[51] < ten[52]);
        // Any card lies in the ten at least as often as it is chosen.
        for (int card = 1; card <= 52; ++card)
            QVERIFY(ten[size_t(card)] >= 3.0 / 52);
    }

    void chanceInTheTenIsEveryDrawCounted_data()
    {
        QTest::addColumn<int>("card");
        for (int card : {1, 2, 13, 26, 52})
            QTest::addRow("card %d", card) << card;
    }

    // The table counted straight from the pyramid, one card at a time.
    void chanceInTheTenIsEveryDrawCounted()
    {
        QFETCH(int, card);
        StartCountingChance();  // as the program starts it: on a thread of its own
        int draws = 0, hits = 0;
        for (int a = 1; a <= 52; ++a)
            for (int b = 1; b <= 52; ++b)
                for (int c = 1; c <= 52; ++c) {
                    if (a == b || b == c || a == c)
                        continue;
                    ++draws;
                    const auto ten = spread::TenCardsOf(a, b, c);
                    hits += std::find(ten.begin() + 1, ten.end(), card) != ten.end();
                }
        QCOMPARE(ChanceShare(CardMeasure::InTheTen)[size_t(card)], double(hits) / draws);
    }

    // "Deze maand" and "Dit jaar" run to their last day, in the entries of
    // one line and in those the list window keeps.
    void periodsIncludeTheirLastDay_data()
    {
        QTest::addColumn<Period>("period");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("Deze maand") << Period::ThisMonth << QList<int>{1, 2, 3};
        QTest::newRow("Dit jaar") << Period::ThisYear << QList<int>{1, 2, 3, 5};
    }
    void periodsIncludeTheirLastDay()
    {
        QFETCH(Period, period);
        QFETCH(QList<int>, rows);
        // Today is 10 February 2024: a leap year.
        const QStringList lines = {
            QStringLiteral("01.jan.24 (eerste dag) [0] 10 20 30"),
            QStringLiteral("01.feb.24 (eerste van de maand) [0] 10 20 30"),
            QStringLiteral("29.feb.24 (schrikkeldag) [0] 10 20 30"),
            QStringLiteral("29.feb.24 (nog een) [0] 10 20 30"),
            QStringLiteral("01.mrt.24 (te laat) [0] 10 20 30"),
            QStringLiteral("31.jan.24 (te vroeg) [0] 10 20 30"),
        };
        QStringList yearLines = lines;
        yearLines[0] = QStringLiteral("31.dec.23 (te vroeg) [0] 10 20 30");
        yearLines[4] = QStringLiteral("01.jan.25 (te laat) [0] 10 20 30");
        yearLines[5] = QStringLiteral("31.dec.24 (laatste dag) [0] 10 20 30");
        const QStringList& used = period == Period::ThisMonth ? lines : yearLines;
        const QList<int>& expected = rows;
        const FindQuery query = MakeFindQuery(QString(), AllDecks, period, QDate(2024, 2, 10));
        QList<int> found;
        for (int row = 0; row < used.size(); ++row)
            if (Matches(ReadEntry(used[row], QLocale::c()), query))
                found << row;
        QCOMPARE(found, expected);
        EntryCache cache;
        QList<int> kept;
        for (const quint32 row : cache.Matching(used, query))
            kept << int(row);
        QCOMPARE(kept, expected);
    }

    // The scale reaches chance's line even where every bar is lower.
    void chartScaleReachesTheChanceLine()
    {
        StatisticsChartContent content;
        content.statistics.readings = 1000;
        content.measure = CardMeasure::InTheTen;
        content.statistics.cards[1].inTheTen = 3;
        double chance = 0;
        for (int card = 1; card <= 52; ++card)
            chance = std::max(chance, ChanceShare(CardMeasure::InTheTen)[size_t(card)] * 1000);
        QVERIFY(chance > 3);
        QVERIFY(ScaleTop(content) >= chance);
        // and the highest bar where it is higher.
        content.statistics.cards[1].inTheTen = 900;
        QVERIFY(ScaleTop(content) >= 900);
    }

    // The suits under the bars in each deck's own words.
    void chartSuitNames()
    {
        QCOMPARE(SuitLabel(1, 0), QStringLiteral("Munten"));
        QCOMPARE(SuitLabel(1, 1), QStringLiteral("Staven"));
        QCOMPARE(SuitLabel(1, 2), QStringLiteral("Bekers"));
        QCOMPARE(SuitLabel(1, 3), QStringLiteral("Zwaard"));
        for (int deck : {AllDecks, 0, 2, 3}) {
            QCOMPARE(SuitLabel(deck, 0), QStringLiteral("Ruiten"));
            QCOMPARE(SuitLabel(deck, 3), QStringLiteral("Schoppen"));
        }
    }

    void mostFrequentFirstTiesInCardOrder()
    {
        CardStatistics statistics;
        statistics.cards[7].inTheTen = 5;
        statistics.cards[3].inTheTen = 2;
        statistics.cards[40].inTheTen = 5;
        QCOMPARE(MostFrequent(statistics, CardMeasure::InTheTen, 4),
                 (std::vector<int>{7, 40, 3, 1}));
    }
};

QTEST_GUILESS_MAIN(JournalTest)
#include "test_journal.moc"
