// The pyramid count and the Magic Card, and the texts each position gets.

#include "catalogue/CardTables.h"
#include "spread/SpreadState.h"

#include <QTest>

using spread::SpreadState;

// Checks how a spread is counted from three chosen cards: seven more positions, then the Magic
// Card, whose texts sit at index 11. Counted fills a SpreadState in a fixed order (deck, three
// cards, other positions, Magic Card), and the tests compare its numbers with worked rows and its
// texts with the catalogue tables.
Q_DECLARE_METATYPE(QList<int>)

class SpreadCountTest : public QObject {
    Q_OBJECT

private:
    static SpreadState Counted(int deck, int c1, int c2, int c3)
    {
        SpreadState state;
        state.DeckIndex = deck;
        spread::SetPosition(state, 1, c1);
        spread::SetPosition(state, 2, c2);
        spread::SetPosition(state, 3, c3);
        // The Magic Card is counted from the finished positions, so it waits until CountPositions
        // reports that it could fill them.
        if (spread::CountPositions(state))
            spread::CountMagicCard(state);
        return state;
    }

private slots:
    // Cards are numbered 1 to 52, so a multiple of 52 must give 52 where a plain remainder would
    // give 0: 104 becomes 52 and 105 becomes 1.
    void wrapsSumsIntoTheDeck_data()
    {
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("card");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("52 stays") << 52 << 52;
        QTest::newRow("53") << 53 << 1;
        QTest::newRow("104") << 104 << 52;
        QTest::newRow("105") << 105 << 1;
        QTest::newRow("156") << 156 << 52;
        QTest::newRow("0 means 52") << 0 << 52;
    }
    void wrapsSumsIntoTheDeck()
    {
        QFETCH(int, sum);
        QFETCH(int, card);
        QCOMPARE(spread::WrapCardNumber(sum), card);
    }

    void countsTheWorkedExamples_data()
    {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<int>("magic");
        QTest::newRow("1 1 1") << QList<int>{1, 1, 1, 3, 2, 2, 4, 4, 6, 10} << 34;
        // Positions are wrapped sums: 4 is 10+20+30 = 60, so 8; 5 is 10+20; 6 is 20+30; 7 is 30+8;
        // 8 is 20+8; 9 is 50+38 = 88, so 36; 10 is 28+36 = 64, so 12. The magic values in these
        // rows fit adding the ranks within the suit, with ranks 11 to 13 as zero:
        // 10+7+4+8+4+0+0+2+10+0 = 45.
        QTest::newRow("10 20 30") << QList<int>{10, 20, 30, 8, 30, 50, 38, 28, 36, 12} << 45;
        QTest::newRow("17 40 48") << QList<int>{17, 40, 48, 1, 5, 36, 49, 41, 33, 22} << 6;
        QTest::newRow("50 51 52") << QList<int>{50, 51, 52, 49, 49, 51, 49, 48, 48, 44} << 1;
        // Round brackets make ten copies of 52; braces would make a list of the two numbers 10 and
        // 52.
        QTest::newRow("52 52 52") << QList<int>(10, 52) << 52;
        QTest::newRow("13 26 39") << QList<int>{13, 26, 39, 26, 39, 13, 13, 52, 26, 26} << 52;
    }
    void countsTheWorkedExamples()
    {
        QFETCH(QList<int>, positions);
        QFETCH(int, magic);
        const SpreadState state = Counted(0, positions[0], positions[1], positions[2]);
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(state.Cards[k], positions[k - 1]);
        QCOMPARE(state.MagicCard, magic);
    }

    void changesNothingUntilThreeCardsAreChosen()
    {
        SpreadState state = Counted(0, 10, 20, 30);
        const SpreadState before = state;
        // Zero marks a position without a card. It is written straight into the array, so the
        // counted positions still hold the results for 10 20 30.
        state.Cards[2] = 0;
        QVERIFY(!spread::CountPositions(state));
        for (int k = 4; k <= 10; ++k) {
            QCOMPARE(state.Cards[k], before.Cards[k]);
            QCOMPARE(state.CardNames[k], before.CardNames[k]);
        }
        QCOMPARE(state.MagicCard, before.MagicCard);
    }

    void textsFollowTheDeck_data()
    {
        QTest::addColumn<int>("deck");
        QTest::newRow("Speelkaarten") << 0;
        QTest::newRow("Rider Waite Tarot") << 1;
        QTest::newRow("Sybilla") << 2;
        QTest::newRow("GrandLenormand") << 3;
        QTest::newRow("no deck yet") << -1;
    }
    void textsFollowTheDeck()
    {
        QFETCH(int, deck);
        // These cards give ten different numbers and Magic Card 6, so a text stored at the wrong
        // position shows up.
        const SpreadState state = Counted(deck, 17, 40, 48);
        for (int k = 1; k <= 10; ++k) {
            const int c = state.Cards[k];
            QCOMPARE(state.CardNames[k],
                     deck == 1 ? catalogue::TarotCardName(c) : catalogue::PlayingCardName(c));
            QCOMPARE(state.CardKeywords[k], deck == 1   ? catalogue::TarotKeyword(c)
                                            : deck == 3 ? catalogue::LenormandKeyword(c)
                                                        : catalogue::PlayingCardKeyword(c));
        }
        // The Magic Card's keyword is its long hint in GrandLenormand.
        const int m = state.MagicCard;
        QCOMPARE(state.CardNames[11],
                 deck == 1 ? catalogue::TarotCardName(m) : catalogue::PlayingCardName(m));
        QCOMPARE(state.CardKeywords[11], deck == 1   ? catalogue::TarotKeyword(m)
                                         : deck == 3 ? catalogue::LenormandHint(m)
                                                     : catalogue::PlayingCardKeyword(m));
    }

    void allCourtCardsGiveMagicCard52()
    {
        // With court cards alone the rank sum is 0, which wraps to 52.
        const SpreadState state = Counted(1, 52, 52, 52);
        QCOMPARE(state.MagicCard, 52);
        QCOMPARE(state.CardNames[11], QStringLiteral("Zwaard Heer"));
        QCOMPARE(Counted(0, 13, 26, 39).CardNames[11], QStringLiteral("Schopp Heer"));
    }
};

QTEST_APPLESS_MAIN(SpreadCountTest)
#include "test_spread_count.moc"
