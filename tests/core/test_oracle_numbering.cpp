// Which Orakel 1915 page belongs to a card and table, as the Orakel window,
// the card book and the painter count them, and the way back from a page.

#include "catalogue/OracleNumbering.h"

#include <QSet>
#include <QTest>

using namespace catalogue;

class OracleNumberingTest : public QObject {
    Q_OBJECT
private slots:
    void pageOfCardInTable_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("picture");
        // The pages the windows showed for these cards before the numbering
        // was written once.
        QTest::newRow("first table, Ruiten Aas") << 0 << 1 << 209;
        QTest::newRow("first table, Ruiten Heer") << 0 << 13 << 221;
        QTest::newRow("first table, Schoppen Heer") << 0 << 52 << 260;
        QTest::newRow("second table, Ruiten Aas") << 1 << 1 << 261;
        QTest::newRow("second table, Harten Vijf") << 1 << 31 << 291;
        QTest::newRow("third table, Klaver Aas") << 2 << 14 << 326;
        QTest::newRow("third table, Schoppen Heer") << 2 << 52 << 364;
        QTest::newRow("fourth table, Ruiten Aas") << 3 << 1 << 365;
        QTest::newRow("fourth table, Schoppen Heer") << 3 << 52 << 416;
    }
    void pageOfCardInTable()
    {
        QFETCH(int, table);
        QFETCH(int, card);
        QFETCH(int, picture);
        QCOMPARE(OraclePictureOf(table, card), picture);
        QVERIFY(IsOraclePicture(picture));
        QCOMPARE(OracleTableOfPicture(picture), table);
        QCOMPARE(OracleCardOfPicture(picture), card);
    }

    // Every page belongs to exactly one card of one table, and none lies
    // among the card pictures.
    void everyPageOnce()
    {
        QSet<int> pages;
        for (int t = 0; t < OracleTableCount; ++t)
            for (int card = 1; card <= CardCount; ++card) {
                const int page = OraclePictureOf(t, card);
                QVERIFY(IsOraclePicture(page));
                QVERIFY(!pages.contains(page));
                pages.insert(page);
            }
        QCOMPARE(pages.size(), LastPicture - FirstOraclePicture + 1);
        for (int outside : {0, 1, 208, 417})
            QVERIFY(!IsOraclePicture(outside));
    }

    void tableOfDraw_data()
    {
        QTest::addColumn<int>("firstCard");
        QTest::addColumn<int>("table");
        QTest::newRow("Ruiten Aas") << 1 << 0;
        QTest::newRow("Ruiten Heer") << 13 << 0;
        QTest::newRow("Klaver Aas") << 14 << 1;
        QTest::newRow("Harten Heer") << 39 << 2;
        QTest::newRow("Schoppen Aas") << 40 << 3;
        QTest::newRow("Schoppen Heer") << 52 << 3;
    }
    void tableOfDraw()
    {
        QFETCH(int, firstCard);
        QFETCH(int, table);
        QCOMPARE(OracleTableOfDraw(firstCard), table);
    }

    // Card 4 is read in the first table; the random page comes from the
    // first three tables, from their first page to their last.
    void cardFourAndRandomPage()
    {
        QCOMPARE(OraclePictureOf(OracleTableOfCard4, 7), 215);
        QCOMPARE(OracleRandomEntryCount, 156);
        QCOMPARE(OracleRandomPicture(0), 209);
        QCOMPARE(OracleRandomPicture(OracleRandomEntryCount - 1), OraclePictureOf(2, CardCount));
    }
};

QTEST_GUILESS_MAIN(OracleNumberingTest)
#include "test_oracle_numbering.moc"
