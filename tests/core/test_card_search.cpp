// Finding cards in the card book: by name or keyword, whatever the capitals
// and accents typed, folded and matched as the list's find bar does it, so
// that what finds a card's readings in the list finds the card in the book.

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"
#include "journal/FindQuery.h"

#include <QTest>

using journal::CardMatches;
using journal::MakeFindQuery;

namespace {

QList<int> Found(int deck, const QString& query)
{
    const journal::FindQuery asked = MakeFindQuery(query);
    QList<int> cards;
    for (int card = 1; card <= 52; ++card)
        if (CardMatches(asked, deck, card))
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
    void findsCards_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("cards");
        QTest::newRow("a whole name") << 0 << QStringLiteral("schopp heer") << QList<int>{52};
        QTest::newRow("the suit written out")
            << 0 << QStringLiteral("schoppen heer") << QList<int>{52};
        QTest::newRow("the suit written out, capitals and blanks")
            << 2 << QStringLiteral("  SCHOPPEN   vrouw ") << QList<int>{51};
        QTest::newRow("Tarot name") << 1 << QStringLiteral("ZWAARD PAGE") << QList<int>{50};
        QTest::newRow("Tarot suit word is not a playing-card name")
            << 0 << QStringLiteral("zwaard page") << QList<int>{};
        // Card 1's keyword, and part of card 19's pool word "Kameraad".
        QTest::newRow("basic keyword and part of a pool word")
            << 0 << QStringLiteral("Kamer") << QList<int>{1, 19};
        QTest::newRow("pool word without its accent")
            << 1 << QStringLiteral("financien") << QList<int>{1};
        QTest::newRow("pool word with its accent")
            << 1 << QStringLiteral("FINANCIËN") << QList<int>{1};
        // Two words that make no name: each must hold, as in the find bar.
        QTest::newRow("a word of the name and a keyword")
            << 0 << QStringLiteral("ruiten kamer") << QList<int>{1};
        QTest::newRow("empty query shows all") << 2 << QString() << Range(1, 52);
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

    // Every card's whole name, in every deck, finds that card and no other
    // in the book, and the find bar's query for it asks for that card.
    void everyNameFindsItsCard()
    {
        for (int deck = 0; deck < catalogue::DeckCount; ++deck) {
            for (int card = 1; card <= catalogue::CardCount; ++card) {
                const QString name = catalogue::CardNameIn(deck, card);
                const QList<int> found = Found(deck, name);
                QCOMPARE(found, QList<int>{card});
                const journal::FindQuery asked = MakeFindQuery(name);
                QCOMPARE(asked.terms.size(), size_t(1));
                QCOMPARE(asked.terms.front().cards[size_t(deck)], journal::CardBit(card));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCardSearch)
#include "test_card_search.moc"
