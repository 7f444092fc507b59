// Finding cards in the card book: by name or keyword, whatever the capitals
// and accents typed.

#include "catalogue/CardSearch.h"

#include <QTest>

using namespace catalogue;

namespace {

// Cards are tried in ascending order, so expected lists must be written in ascending order too.
QList<int> Found(int deck, const QString& query)
{
    QList<int> cards;
    for (int card = 1; card <= 52; ++card)
        if (CardMatches(deck, card, query))
            cards << card;
    return cards;
}

// Both ends are included: Range(1, 52) holds 52 cards. A start above the end gives an empty list.
QList<int> Range(int from, int to)
{
    QList<int> cards;
    for (int card = from; card <= to; ++card)
        cards << card;
    return cards;
}

}  // namespace

class TestCardSearch : public QObject {
    Q_OBJECT
private slots:
    void searchKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("capitals") << QStringLiteral("Schopp HEER") << QStringLiteral("schopp heer");
        QTest::newRow("diaeresis") << QStringLiteral("Financiën") << QStringLiteral("financien");
        QTest::newRow("acute") << QStringLiteral("Eénmaal") << QStringLiteral("eenmaal");
        // Outer blanks disappear and inner runs shrink to one, so sloppy typing still gives the
        // key of the plain name.
        QTest::newRow("blanks") << QStringLiteral("  zwaard   aas ")
                                << QStringLiteral("zwaard aas");
    }
    void searchKey()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(SearchKey(text), key);
    }

    void findsCards_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("cards");
        QTest::newRow("a whole name") << 0 << QStringLiteral("schopp heer") << QList<int>{52};
        // Card 50 is the eleventh of the fourth suit, which starts at 40: 40 + 10 = 50. The query
        // is in capitals, so the row also covers matching whatever the case.
        QTest::newRow("Tarot name") << 1 << QStringLiteral("ZWAARD PAGE") << QList<int>{50};
        QTest::newRow("Tarot suit word is not a playing-card name")
            << 0 << QStringLiteral("zwaard page") << QList<int>{};
        // Card 1's keyword, and part of card 19's pool word "Kameraad".
        QTest::newRow("basic keyword and part of a pool word")
            << 0 << QStringLiteral("Kamer") << QList<int>{1, 19};
        // Together with the next row this shows that accents are dropped on both sides: the stored
        // word has one, and the query may have it or not.
        QTest::newRow("pool word without its accent")
            << 1 << QStringLiteral("financien") << QList<int>{1};
        QTest::newRow("pool word with its accent")
            << 1 << QStringLiteral("FINANCIËN") << QList<int>{1};
        QTest::newRow("empty query shows all") << 2 << QString() << Range(1, 52);
        // A query of blanks must act like an empty one and not look for literal blanks, which
        // would miss any card without them.
        QTest::newRow("blank query shows all") << 3 << QStringLiteral("   ") << Range(1, 52);
        QTest::newRow("nothing") << 0 << QStringLiteral("xyzzy") << QList<int>{};
    }
    void findsCards()
    {
        QFETCH(int, deck);
        QFETCH(QString, query);
        QFETCH(QList<int>, cards);
        QCOMPARE(Found(deck, query), cards);
    }

    void aSuitFindsItsThirteen()
    {
        // Every card of the suit is found; other cards only through a
        // keyword that holds the word.
        const QList<int> found = Found(1, QStringLiteral("munten"));
        // The first suit holds cards 1 to 13. The test asks whether each is contained and does not
        // compare the whole list, because extra matches are allowed.
        for (int card = 1; card <= 13; ++card)
            QVERIFY2(found.contains(card), qPrintable(QString::number(card)));
    }
};

QTEST_GUILESS_MAIN(TestCardSearch)
#include "test_card_search.moc"
