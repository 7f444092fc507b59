// The GrandLenormand texts: the five-line hint of every card and the deck's
// keywords. The hints are shown as tooltips and copied into the reading
// texts line by line, so their shape matters as much as their words.

#include "catalogue/CardTables.h"

#include <QSet>
#include <QtTest>

using namespace catalogue;

namespace {

// Thirteen consecutive card numbers share a suit, so the order here is fixed: 1-13 Ruiten, 14-26
// Klaver, 27-39 Harten, 40-52 Schoppen.
const char* const SuitWords[4] = {"Ruiten", "Klaver", "Harten", "Schoppen"};
const char* const RankWords[13] = {"Aas",  "Twee",  "Drie", "Vier", "Vijf",  "Zes", "Zeven",
                                   "Acht", "Negen", "Tien", "Boer", "Vrouw", "Heer"};
const char* const Symbols[4] = {"Het Onverwachte", "De Oorlog van Troje",
                                "De Alchemie van het Huwelijk",
                                "De Verovering van het Gulden Vlies"};
// The trailing blank belongs to the prefix: IsKnownSymbol cuts off exactly this length and
// compares what remains with a bare sign name.
const char* const ZodiacPrefix = "Tekens v/d Dierenriem = ";
const char* const ZodiacSigns[12] = {"Ram",          "Stier",    "Tweelingen", "Kreeft",
                                     "Leeuw",        "Maagd",    "Weegschaal", "Schorpioen",
                                     "Boogschutter", "Steenbok", "Waterman",   "Vissen"};
// Entry i belongs to line i + 1 of a hint, so reordering these changes the line order the test
// demands.
const char* const MeaningPrefixes[4] = {
    "Grote Fig.: ", "Fig. links: ", "Fig. rechts: ", "Bloemen: "};

// Accepts one of the four symbols, or the zodiac prefix followed by exactly one sign. Case is
// ignored because the hints vary in it: Schoppen Aas has "dierenriem" where the prefix here has
// "Dierenriem". The whole text must match, so anything after the sign makes it fail.
bool IsKnownSymbol(const QString& symbol)
{
    for (const char* s : Symbols)
        if (symbol.compare(QString::fromUtf8(s), Qt::CaseInsensitive) == 0)
            return true;
    const QString zodiac = QString::fromUtf8(ZodiacPrefix);
    if (!symbol.startsWith(zodiac, Qt::CaseInsensitive))
        return false;
    const QString sign = symbol.mid(zodiac.size());
    for (const char* s : ZodiacSigns)
        if (sign.compare(QString::fromUtf8(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Gives each card a data row of its own, named after its number, so a failure tells which card is
// wrong and the others still run. The column name must stay "card", since QFETCH looks it up by
// that name.
void AddCardRows()
{
    QTest::addColumn<int>("card");
    for (int card = 1; card <= 52; ++card)
        QTest::addRow("%d", card) << card;
}

}  // namespace

class LenormandHintsTest : public QObject {
    Q_OBJECT

private slots:
    void hintHasFiveLinesInShape_data() { AddCardRows(); }
    void hintHasFiveLinesInShape()
    {
        QFETCH(int, card);
        const QString hint = LenormandHint(card);
        // Four separators with none at the end make five lines. A failed check leaves the
        // function, so lines[0] to lines[4] below are in range.
        QCOMPARE(hint.count(QLatin1Char('\r')), 4);
        QVERIFY(!hint.contains(QLatin1Char('\n')));
        QVERIFY(!hint.endsWith(QLatin1Char('\r')));
        // The length counts the four separators too.
        QVERIFY2(hint.size() >= 216 && hint.size() <= 315,
                 qPrintable(QStringLiteral("length %1").arg(hint.size())));

        const QStringList lines = hint.split(QLatin1Char('\r'));
        // Card 40 gives 39 / 13 = 3 and 39 % 13 = 0, "Schoppen Aas"; card 52 gives 3 and 12,
        // "Schoppen Heer".
        const QString head = QString::fromUtf8(SuitWords[(card - 1) / 13]) + QLatin1Char(' ') +
                             QString::fromUtf8(RankWords[(card - 1) % 13]) +
                             QStringLiteral(" - Sym.: ");
        QVERIFY2(lines[0].startsWith(head), qPrintable(lines[0]));
        QVERIFY2(IsKnownSymbol(lines[0].mid(head.size())), qPrintable(lines[0]));

        for (int i = 0; i < 4; ++i) {
            const QString& line = lines[i + 1];
            const QString prefix = QString::fromUtf8(MeaningPrefixes[i]);
            QVERIFY2(line.startsWith(prefix), qPrintable(line));
            QVERIFY2(!line.mid(prefix.size()).trimmed().isEmpty(), qPrintable(line));
        }
    }

    // Copy-and-paste filler shows up as the same meaning on two cards.
    void meaningsAreNotRepeated()
    {
        QSet<QString> seen;
        for (int card = 1; card <= 52; ++card) {
            const QStringList lines = LenormandHint(card).split(QLatin1Char('\r'));
            for (int i = 1; i < lines.size(); ++i) {
                QVERIFY2(!seen.contains(lines[i]),
                         qPrintable(QStringLiteral("card %1: %2").arg(card).arg(lines[i])));
                seen.insert(lines[i]);
            }
        }
    }

    void fixedEntries_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("firstLineOnly");
        // Card 0 stands for no card and has a single line instead of five.
        QTest::newRow("no card") << 0 << QStringLiteral("---") << false;
        QTest::newRow("Ruiten Aas") << 1
                                    << QStringLiteral(
                                           "Ruiten Aas - Sym.: Het Onverwachte\r"
                                           "Grote Fig.: Nieuws, berichten, aangenaam bezoek.\r"
                                           "Fig. links: Loslippigheid, misbruik van vertrouwen.\r"
                                           "Fig. rechts: Geheimhouding, vertrouwen, discretie.\r"
                                           "Bloemen: Moeilijkheden door indiscretie, roddel.")
                                    << false;
        // The comparison in fixedEntries is exact, so the small "d" of "dierenriem" is pinned
        // here, unlike in IsKnownSymbol.
        QTest::newRow("Schoppen Aas")
            << 40 << QStringLiteral("Schoppen Aas - Sym.: Tekens v/d dierenriem = Stier") << true;
    }
    void fixedEntries()
    {
        QFETCH(int, card);
        QFETCH(QString, expected);
        QFETCH(bool, firstLineOnly);
        const QString hint = LenormandHint(card);
        QCOMPARE(firstLineOnly ? hint.section(QLatin1Char('\r'), 0, 0) : hint, expected);
    }

    void keywordSamples_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("keyword");
        // The samples include the first card of each suit (1, 14, 27, 40) and the last of three
        // (13, 39, 52), where a table shifted by one entry would show.
        const struct {
            int card;
            const char* keyword;
        } rows[] = {{1, "Berichten"},     {2, "Keuze"},          {3, "Afscheid"},
                    {11, "Bijbedoeling"}, {12, "Intrige"},       {13, "Waarschuwing"},
                    {14, "Succes"},       {27, "Familie"},       {39, "Wijsheid"},
                    {40, "Karma"},        {52, "Verantwoording"}};
        for (const auto& row : rows)
            QTest::addRow("%d", row.card) << row.card << QString::fromUtf8(row.keyword);
    }
    void keywordSamples()
    {
        QFETCH(int, card);
        QFETCH(QString, keyword);
        QCOMPARE(LenormandKeyword(card), keyword);
    }

    void keywordsFitUnderTheCard_data() { AddCardRows(); }
    void keywordsFitUnderTheCard()
    {
        QFETCH(int, card);
        const QString keyword = LenormandKeyword(card);
        QVERIFY(!keyword.isEmpty());
        QVERIFY2(keyword.size() <= 16, qPrintable(keyword));
        // Blanks at either end would count towards the 16 characters, so they are refused.
        QCOMPARE(keyword.trimmed(), keyword);
    }
};

QTEST_GUILESS_MAIN(LenormandHintsTest)
#include "test_lenormand_hints.moc"
