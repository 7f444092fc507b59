// What a screen reader is told about the controls, read through Qt's
// accessibility interfaces, which are what the desktop's screen-reader bus
// hands on: the name, the description (the hint), the value of a chooser,
// and the text of the Orakel 1915 pages, which are pictures of print.

#include "SavedSpreadsFixture.h"
#include "windows/look/CardPictureBox.h"
#include "windows/sidewindows/OracleWindow.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

using testing::MainWindowFixture;
using testing::SavedSpreadsFixture;

namespace {

QString Spoken(QObject* control, QAccessible::Text what)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(what) : QStringLiteral("<no interface>");
}
QString NameOf(QObject* control)
{
    return Spoken(control, QAccessible::Name);
}
QString DescriptionOf(QObject* control)
{
    return Spoken(control, QAccessible::Description);
}

// The card an Orakel page is about, made from its number: the pages are the
// 52 cards of table 0, then of table 1, ...
QString CardOfPage(int picture)
{
    static const char* const suits[4] = {"Ruiten", "Klaver", "Harten", "Schoppen"};
    static const char* const ranks[13] = {"Aas",  "Twee",  "Drie", "Vier", "Vijf",  "Zes", "Zeven",
                                          "Acht", "Negen", "Tien", "Boer", "Vrouw", "Heer"};
    const int card = (picture - 209) % 52;
    return QStringLiteral("%1 %2").arg(QLatin1String(suits[card / 13]),
                                       QLatin1String(ranks[card % 13]));
}

}  // namespace

class ScreenReaderNamesTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        auto row = [](const char* control, const char* name, const char* description) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(name)
                                   << QString::fromUtf8(description);
        };
        row("ComboBox1", "Kaart 1", "");
        row("ComboBox2", "Kaart 2", "");
        row("ComboBox3", "Kaart 3", "");
        row("ComboBox4", "Deck", "");
        row("btHelp1", "Help", "Help (F1)");
        row("btLst", "LST", "Open Lijst");
        row("btBewr", "Bew", "Bewaar de Legging (Ctrl+S)");
        row("bt4Xtxt", "TxT", "Kopieer 4-kaart tekst naar klembord (Ctrl+C)");
        row("btOmsch", "Wissel labels", "Wissel Labels");
        row("btPlusMin", "4K", "Wissel 10K / 4K (Ctrl++)");
        row("btGO", "Rnd", "Trek de kaarten! (Ctrl+N)");
        row("btRndTrefwoord", "Rnd.Trefwoord", "");
        row("btOrakel", "ORAKEL 1915", "");
        row("RadioGroup1", "Labels", "");
        row("RadioGroup1Item0", "Geen", "");
        row("RadioGroup1Item1", "Kaart Namen", "");
        row("RadioGroup1Item2", "Basis Trefwoord", "");
        row("btOpenen", "Open Lijst", "Open de Bewaarlijst");
        row("btBewaren", "Bewaren", "Bewaar deze Legging (Ctrl+S)");
        row("bt10X", "10x > Klembord", "Kopieer tekst naar clipboard (Ctrl+C)");
        row("btHelp2", "Help", "Help (F1)");
        row("btMagic", "Magic Card ", "Totaal van 10 kaarten");
    }

    void mainWindowControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        MainWindowFixture fx;
        QWidget* widget = fx.form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(NameOf(widget), name);
        QCOMPARE(DescriptionOf(widget), description);
        // What Qt reads as the description is the widget's own, not a
        // fallback to its hint that no change of the hint would announce.
        QCOMPARE(widget->accessibleDescription(), description);
    }

    // The chooser keeps its name; its value, and the text of its edit field,
    // is the chosen item, also after a new choice.
    void choosersNamedWithTheChosenItemAsValue()
    {
        MainWindowFixture fx;
        fx.chooseCards(27, 1, 52);
        fx.chooseDeck(2);
        const QString items[5] = {{},
                                  testing::Chooser(1)->itemText(26),
                                  testing::Chooser(2)->itemText(0),
                                  testing::Chooser(3)->itemText(51),
                                  QStringLiteral("Sybilla")};
        QVERIFY(items[1].startsWith(QLatin1String("27) ")));
        for (int k = 1; k <= 4; ++k) {
            auto* chooser = testing::Chooser(k);
            QCOMPARE(NameOf(chooser),
                     k < 4 ? QStringLiteral("Kaart %1").arg(k) : QStringLiteral("Deck"));
            QCOMPARE(Spoken(chooser, QAccessible::Value), items[k]);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(chooser);
            QCOMPARE(face->role(), QAccessible::ComboBox);
            QCOMPARE(face->childCount(), 2);
            QCOMPARE(face->child(1)->object(), chooser->lineEdit());
            QCOMPARE(face->child(1)->text(QAccessible::Value), items[k]);
            QCOMPARE(face->indexOfChild(face->child(0)), 0);
            QCOMPARE(face->indexOfChild(face->child(1)), 1);
        }
    }

    // The screen reader's "show menu" on a chooser drops its list down and
    // up again, as Qt's own choosers do.
    void chooserListDropsDownThroughItsAction()
    {
        MainWindowFixture fx;
        auto* chooser = testing::Chooser(2);
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(chooser)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(chooser->view()->isVisible());
        QVERIFY(QAccessible::queryAccessibleInterface(chooser)->state().expanded);
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(!chooser->view()->isVisible());
    }

    // A card's picture: its label as name, its hint as description, in
    // step with every new spread and label mode.
    void cardPicturesFollowTheirCards()
    {
        MainWindowFixture fx;
        fx.chooseCards(1, 2, 3);
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(NameOf(testing::Picture(k)), testing::CardLabel(k)->text());
            QVERIFY(!DescriptionOf(testing::Picture(k)).isEmpty());
            QString hint = testing::Picture(k)->hint();
            QCOMPARE(DescriptionOf(testing::Picture(k)),
                     hint.replace(QLatin1Char('\r'), QLatin1Char('\n')));
        }
        const QString before = DescriptionOf(testing::Picture(1));
        fx.chooseCards(40, 2, 3);
        QVERIFY(DescriptionOf(testing::Picture(1)) != before);
        QCOMPARE(NameOf(testing::Picture(1)), testing::CardLabel(1)->text());
    }

    // A changed hint is the new description at once, also for a control
    // made after the windows. It is the widget's own description, which Qt
    // announces to the screen reader when it is set; Qt's fallback to the
    // hint would be read anew only when the reader asks again.
    void changedHintIsTheDescription()
    {
        MainWindowFixture fx;
        auto* later = new QPushButton(QStringLiteral("Later"), fx.form->widget());
        later->setToolTip(QStringLiteral("Eerste hint"));
        QCOMPARE(later->accessibleDescription(), QStringLiteral("Eerste hint"));

        testing::Control<QToolButton>("btGO")->setToolTip(QStringLiteral("Nieuwe hint"));
        later->setToolTip(QStringLiteral("Tweede\rhint"));
        QCOMPARE(testing::Control<QToolButton>("btGO")->accessibleDescription(),
                 QStringLiteral("Nieuwe hint"));
        QCOMPARE(DescriptionOf(testing::Control<QToolButton>("btGO")),
                 QStringLiteral("Nieuwe hint"));
        QCOMPARE(later->accessibleDescription(), QStringLiteral("Tweede\nhint"));
        later->setToolTip(QString());
        QCOMPARE(DescriptionOf(later), QString());
    }

    void oraclePagesReadTheirText_data()
    {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("openings");  // each description's first words
        QTest::addColumn<QStringList>("endings");   // and its last
        QTest::newRow("card 1 Ruiten")
            << QList<int>{1, 52, 27} << QStringList{"Ruiten Aas", "Schoppen Heer", "Harten Aas"}
            << QStringList{"Een brief van gewicht is naar u onderweg.",
                           "Een man van de wet, een rechter of een geestelijke,",
                           "Tijding van huis."}
            << QStringList{"op het eerste gezicht schijnt.", "laat hem de eer van het besluit.",
                           "waarvan gij tot nog toe slechts kon dromen."};
        QTest::newRow("card 1 Klaver")
            << QList<int>{14, 1, 52} << QStringList{"Klaver Aas", "Ruiten Aas", "Schoppen Heer"}
            << QStringList{"Klaver op klaver, een dubbele gelukskaart:", "Een brief over uw werk:",
                           "Een strenge meerdere,"}
            << QStringList{"om van de vruchten te genieten.",
                           "want een tweede maal klopt het zelden zo luid.",
                           "dan zal hij u niet kunnen deren."};
    }

    void oraclePagesReadTheirText()
    {
        QFETCH(QList<int>, cards);
        QFETCH(QStringList, names);
        QFETCH(QStringList, openings);
        QFETCH(QStringList, endings);
        MainWindowFixture fx;
        fx.chooseCards(cards[0], cards[1], cards[2]);
        QTest::mouseClick(testing::Control<QPushButton>("btOrakel"), Qt::LeftButton);
        QVERIFY(testing::oracleWindow()->isVisible());
        const windows::OraclePictureBox* pages[3] = {
            testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image1"),
            testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2"),
            testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image3")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(NameOf(const_cast<windows::OraclePictureBox*>(pages[i])), names[i]);
            const QString text = DescriptionOf(const_cast<windows::OraclePictureBox*>(pages[i]));
            QVERIFY2(text.size() > 100, qPrintable(text));
            QVERIFY2(text.startsWith(openings[i]), qPrintable(text));
            QVERIFY2(text.endsWith(endings[i]), qPrintable(text));
            // One paragraph, as the page prints it: the source's line ends
            // are gone, and the heading is the name, not part of the text.
            QVERIFY(!text.contains(QLatin1Char('\n')));
            QVERIFY(!text.contains(QStringLiteral("  ")));
            QVERIFY(!text.contains(names[i].toUpper()));
        }
    }

    // "(Kaart 4)" and the random entry put another page in the centre: it
    // is read by its own card and text.
    void centrePageFollowsCardFourAndTheRandomEntry()
    {
        MainWindowFixture fx;
        fx.chooseCards(10, 20, 22);  // card 4 = 52
        QTest::mouseClick(testing::Control<QPushButton>("btOrakel"), Qt::LeftButton);
        const QString threeEntryText = DescriptionOf(
            testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2"));

        QTest::mouseClick(testing::Child<QToolButton>(testing::oracleWindow(), "btResult"),
                          Qt::LeftButton);
        QCOMPARE(
            NameOf(testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2")),
            QStringLiteral("Schoppen Heer"));
        // Card 4 is read in the first table, whatever card 1 is.
        QVERIFY(
            DescriptionOf(
                testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2"))
                .startsWith(QStringLiteral("Een man van de wet, een rechter of een geestelijke")));
        QVERIFY(DescriptionOf(testing::Child<windows::OraclePictureBox>(
                    testing::oracleWindow(), "Image2")) != threeEntryText);
        const QString cardFourText = DescriptionOf(
            testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2"));

        QTest::mouseClick(testing::Child<QPushButton>(testing::oracleWindow(), "btOrakel"),
                          Qt::LeftButton);
        const int page =
            testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2")
                ->pictureNumber();
        QVERIFY(page >= 209 && page <= 364);
        QCOMPARE(
            NameOf(testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2")),
            CardOfPage(page));
        QVERIFY(!DescriptionOf(
                     testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2"))
                     .isEmpty());
        if (page != 260)
            QVERIFY(DescriptionOf(testing::Child<windows::OraclePictureBox>(
                        testing::oracleWindow(), "Image2")) != cardFourText);
    }

    void listWindow()
    {
        SavedSpreadsFixture s;
        s.openList({QStringLiteral("14.jun.24 (Eerste) [0] 38 20 01"),
                    QStringLiteral("15.jun.24 (Tweede) [2] 05 17 44")});
        QVERIFY(s.list->isVisible());
        QCOMPARE(NameOf(testing::Child<QListView>(s.list, "lbxLijst")),
                 QStringLiteral("Bewaarde leggingen"));
        QCOMPARE(NameOf(testing::Child<QPushButton>(s.list, "btKopieLst")),
                 QStringLiteral("Lijst naar Klembord"));
        QCOMPARE(DescriptionOf(testing::Child<QPushButton>(s.list, "btKopieLst")),
                 QStringLiteral("Kopieer Lijst naar Geheugen"));
        QCOMPARE(DescriptionOf(testing::Child<QPushButton>(s.list, "btWisSel")),
                 QStringLiteral("Selectie = Klik (+ Ctrl / Shift)"));
        QCOMPARE(DescriptionOf(testing::Child<QPushButton>(s.list, "btBewerk")),
                 QStringLiteral("Bewerk geselecteerd Item"));
        QCOMPARE(DescriptionOf(testing::Child<QPushButton>(s.list, "btKeuze")),
                 QStringLiteral("Of Dubbelklik op een keuze"));
        QCOMPARE(NameOf(testing::Child<QPushButton>(s.list, "btTerug")), QStringLiteral("Sluit"));
        // The count and the line number are read as their text, in step
        // with what they show.
        QCOMPARE(NameOf(testing::Child<QLabel>(s.list, "lbTeller")),
                 QStringLiteral("Aantal vragen: 2"));
        QCOMPARE(NameOf(testing::Child<QLabel>(s.list, "lbSel")), QStringLiteral("Regel: 0"));
        QCOMPARE(QAccessible::queryAccessibleInterface(testing::Child<QLabel>(s.list, "lbTeller"))
                     ->role(),
                 QAccessible::StaticText);
        const QRect second =
            testing::Child<QListView>(s.list, "lbxLijst")
                ->visualRect(testing::Child<QListView>(s.list, "lbxLijst")->model()->index(1, 0));
        QTest::mouseClick(testing::Child<QListView>(s.list, "lbxLijst")->viewport(), Qt::LeftButton,
                          {}, second.center());
        QCOMPARE(NameOf(testing::Child<QLabel>(s.list, "lbSel")), QStringLiteral("Regel: 2"));
        // The rows are read as the lines of the list.
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(testing::Child<QListView>(s.list, "lbxLijst"));
        QVERIFY(list->tableInterface());
        QCOMPARE(list->tableInterface()->cellAt(1, 0)->text(QAccessible::Name),
                 QStringLiteral("15.jun.24 (Tweede) [2] 05 17 44"));
    }
};

QTEST_MAIN(ScreenReaderNamesTest)
#include "test_screen_reader_names.moc"
