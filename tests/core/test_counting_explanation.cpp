// The lines that say how a card of the spread was counted. The expected
// lines are worked out by hand from the three cards, written out whole.

#include "spread/CountingExplanation.h"
#include "spread/SpreadState.h"

#include <QTest>

using namespace spread;

namespace {

// The order matters: positions 4 to 10 are worked out from the three chosen cards, and the magic
// card adds up the pips of all ten, so it must come last.
SpreadState Counted(int c1, int c2, int c3)
{
    SpreadState state;
    state.DeckIndex = 0;
    SetPosition(state, 1, c1);
    SetPosition(state, 2, c2);
    SetPosition(state, 3, c3);
    CountPositions(state);
    CountMagicCard(state);
    return state;
}

}  // namespace

class TestCountingExplanation : public QObject {
    Q_OBJECT
private slots:
    void countingLine_data()
    {
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        QTest::addColumn<int>("c3");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("line");

        // The expected lines contain an arrow outside ASCII, so they are decoded as UTF-8 in this
        // one place.
        auto row = [](const char* name, int c1, int c2, int c3, int position, const char* line) {
            QTest::newRow(name) << c1 << c2 << c3 << position << QString::fromUtf8(line);
        };
        // 17, 40, 48: 17, 40, 48, 1, 5, 36, 49, 41, 33, 22; pips 58.
        row("17-40-48 card 4 folds 105", 17, 40, 48, 4,
            "Kaart 4 = Kaart 1 + Kaart 2 + Kaart 3: 17 + 40 + 48 = 105 → 1");
        // A sum above 52 is brought back by taking off 52 until it lies within 1 to 52: 57 - 52 =
        // 5. The 105 of the row above needs two steps, 105 to 53 to 1.
        row("17-40-48 card 5", 17, 40, 48, 5, "Kaart 5 = Kaart 1 + Kaart 2: 17 + 40 = 57 → 5");
        row("17-40-48 card 6", 17, 40, 48, 6, "Kaart 6 = Kaart 2 + Kaart 3: 40 + 48 = 88 → 36");
        row("17-40-48 card 7 no fold", 17, 40, 48, 7, "Kaart 7 = Kaart 3 + Kaart 4: 48 + 1 = 49");
        row("17-40-48 card 8", 17, 40, 48, 8, "Kaart 8 = Kaart 5 + Kaart 6: 5 + 36 = 41");
        row("17-40-48 card 9", 17, 40, 48, 9, "Kaart 9 = Kaart 6 + Kaart 7: 36 + 49 = 85 → 33");
        row("17-40-48 card 10", 17, 40, 48, 10, "Kaart 10 = Kaart 8 + Kaart 9: 41 + 33 = 74 → 22");
        // The ten terms are pip values and not card numbers: card 17 is the fourth of its suit and
        // counts 4, card 48 counts 9. Their sum folds like a card sum, 58 - 52 = 6.
        row("17-40-48 magic card", 17, 40, 48, 11,
            "Magic Card = punten van Kaart 1 t/m 10: 4 + 1 + 9 + 1 + 5 + 10 + 10 + 2 + 7 + 9 = 58 "
            "→ 6");
        row("17-40-48 card 2", 17, 40, 48, 2, "Kaart 1 t/m 3: gekozen");
        // A sum of exactly 52 stays 52, without an arrow.
        row("10-20-22 card 4 sums 52", 10, 20, 22, 4,
            "Kaart 4 = Kaart 1 + Kaart 2 + Kaart 3: 10 + 20 + 22 = 52");
        // Uses the unfolded 52 from the row above as a term, so a wrong value for card 4 would
        // show here again.
        row("10-20-22 card 7", 10, 20, 22, 7, "Kaart 7 = Kaart 3 + Kaart 4: 22 + 52 = 74 → 22");
        // Card 5 is 13 + 26 = 39 and card 6 is 26 + 39 = 65, folded to 13, so card 8 reaches 52
        // from terms of which one was folded.
        row("13-26-39 card 8 sums 52", 13, 26, 39, 8, "Kaart 8 = Kaart 5 + Kaart 6: 39 + 13 = 52");
        // 104 and 156 fold to 52.
        row("30-34-40 card 4 sums 104", 30, 34, 40, 4,
            "Kaart 4 = Kaart 1 + Kaart 2 + Kaart 3: 30 + 34 + 40 = 104 → 52");
        // A pip sum from 1 to 52 is itself the magic card, so 46 stands without an arrow. The
        // courts 52 and 12 add 0.
        row("30-34-40 magic card no fold", 30, 34, 40, 11,
            "Magic Card = punten van Kaart 1 t/m 10: 4 + 8 + 1 + 0 + 0 + 9 + 1 + 8 + 10 + 5 = 46");
        row("52-52-52 card 4 sums 156", 52, 52, 52, 4,
            "Kaart 4 = Kaart 1 + Kaart 2 + Kaart 3: 52 + 52 + 52 = 156 → 52");
        row("52-52-52 card 5 sums 104", 52, 52, 52, 5,
            "Kaart 5 = Kaart 1 + Kaart 2: 52 + 52 = 104 → 52");
        // Ten court cards: a pip sum of 0 gives card 52.
        row("52-52-52 magic card all courts", 52, 52, 52, 11,
            "Magic Card = punten van Kaart 1 t/m 10: 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 = 0 → "
            "52");
        // Here the ten cards are courts of different suits, among them 13, 26, 39 and 52, so the
        // zero sum does not depend on one repeated card.
        row("13-26-39 magic card all courts", 13, 26, 39, 11,
            "Magic Card = punten van Kaart 1 t/m 10: 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 = 0 → "
            "52");
    }

    void countingLine()
    {
        QFETCH(int, c1);
        QFETCH(int, c2);
        QFETCH(int, c3);
        QFETCH(int, position);
        QFETCH(QString, line);
        QCOMPARE(CountingLine(Counted(c1, c2, c3), position, false), line);
    }

    void firstThreeSayHowTheyCame()
    {
        const SpreadState state = Counted(1, 2, 3);
        // The line is the same for all three positions; the last argument alone decides between
        // "gekozen" and "getrokken".
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(CountingLine(state, k, false), QStringLiteral("Kaart 1 t/m 3: gekozen"));
            QCOMPARE(CountingLine(state, k, true), QStringLiteral("Kaart 1 t/m 3: getrokken"));
        }
    }

    void nothingBeforeTheSpreadIsCounted()
    {
        // Position 1 is filled but the counting steps have not run, and even that filled position
        // must give no line yet.
        SpreadState state;
        SetPosition(state, 1, 5);
        QVERIFY(CountingLine(state, 1, false).isEmpty());
        QVERIFY(CountingLine(state, 11, false).isEmpty());
        const SpreadState counted = Counted(1, 2, 3);
        // Valid positions run from 1 to 11, with 11 for the magic card. The values just outside
        // give an empty line even on a counted spread.
        QVERIFY(CountingLine(counted, 0, false).isEmpty());
        QVERIFY(CountingLine(counted, 12, false).isEmpty());
    }

    void placeLines()
    {
        // Place 11 has a name of its own and must not come out as "Kaart 11".
        QCOMPARE(PlaceLine(7), QStringLiteral("Plaats in de legging: Kaart 7"));
        QCOMPARE(PlaceLine(11), QStringLiteral("Plaats in de legging: Magic Card"));
    }
};

QTEST_GUILESS_MAIN(TestCountingExplanation)
#include "test_counting_explanation.moc"
