// Labels, hints, random keywords and the copied reading texts, through the
// real main window.

#include "MainWindowFixture.h"
#include "catalogue/CardTables.h"
#include "windows/look/CardPictureBox.h"
#include "windows/sidewindows/MagicCardWindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QToolButton>

using testing::MainWindowFixture;
using windows::MainWindow;
using namespace catalogue;

namespace {

void SelectMode(MainWindow*, int mode)
{
    testing::Control<QButtonGroup>("radioButtons")->button(mode)->setChecked(true);
}

QString CopiedTenCardText(MainWindow*)
{
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(testing::Control<QPushButton>("bt10X"), Qt::LeftButton);
    return QGuiApplication::clipboard()->text();
}

// Cards 1, 1, 1 and the cards counted from them, positions 1 to 10.
const int SpreadOfCardOne[10] = {1, 1, 1, 3, 2, 2, 4, 4, 6, 10};

// The random-keyword pools of those cards, as the card tables list them:
// the playing cards' pools serve Speelkaarten, Sybilla and GrandLenormand.
const QMap<int, QStringList>& PlayingCardPools()
{
    // The keys are the distinct cards of the spread above: 1 + 1 + 1 = 3, 1 + 1 = 2, 1 + 3 = 4, 2
    // + 2 = 4, 2 + 4 = 6, 4 + 6 = 10. Each list has one word with a star, which the drawing test
    // looks for. The map is static, so the returned reference stays valid.
    static const QMap<int, QStringList> pools{
        {1,
         {"Fin.Succes", "Fortuin", "Geldkaart", "Geschenken", "Verbetering", "Verloving", "Ring",
          "*Kamer"}},
        {2,
         {"Bericht", "Nieuws", "Geheimhouding", "Correspondentie", "Overeenkomst", "Kleine Winst",
          "Verbintenis", "*Brief"}},
        {3,
         {"Cadeau", "Verrassing", "Vrijgevigheid", "Meevaller", "Dankbaarheid", "Attentie",
          "Rechtszaak", "*Presentje"}},
        {4,
         {"Bedrog", "Leugen", "Schijn", "Onbetrouwbaar", "Oplichting", "Achterdocht", "Tegenvaller",
          "*Valsheid"}},
        {6,
         {"Overpeinzing", "Twijfel", "Plannen", "Herinnering", "Dagdromen", "Inzicht",
          "Bezorgdheid", "*Gedachten"}},
        {10,
         {"Diefstal", "Verlies", "Schade", "Wantrouwen", "Hebzucht", "Geldzorgen", "Waakzaamheid",
          "*Dief"}},
    };
    return pools;
}

// The same six cards for the Tarot deck. No word here starts with a star, and the drawing test
// relies on that difference.
const QMap<int, QStringList>& TarotPools()
{
    static const QMap<int, QStringList> pools{
        {1,
         {"Geld", "Welvaren", "Vruchtbaarheid", "Artisticiteit", "Perfectie", "Financiën",
          "Beginnersgeluk", "Productie"}},
        {2,
         {"Balans", "Jongleren", "Flexibiliteit", "Aanpassing", "Prioriteiten", "Schommeling",
          "Tijdbeheer", "Wendbaarheid"}},
        {3,
         {"Samenwerking", "Teamwerk", "Bouwen", "Kwaliteit", "Erkenning", "Planning",
          "Architectuur", "Vakkennis"}},
        {4,
         {"Bezit", "Gierigheid", "Controle", "Spaarzaamheid", "Zekerheid", "Vasthouden",
          "Behoudzucht", "Hebzucht"}},
        {6,
         {"Vrijgevigheid", "Liefdadigheid", "Delen", "Geven", "Ontvangen", "Gelijkheid",
          "Dankbaarheid", "Steun"}},
        {10,
         {"Rijkdom", "Familie", "Erfenis", "Traditie", "Stabiliteit", "Nalatenschap", "Welvaart",
          "Generaties"}},
    };
    return pools;
}

}  // namespace

class CardTextsTest : public QObject {
    Q_OBJECT

private slots:
    void labelsAndHintsFollowDeckAndMode_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<int>("mode");
        const char* decks[] = {"Speelkaarten", "Tarot", "Sybilla", "GrandLenormand"};
        const char* modes[] = {"Geen", "Kaart Namen", "Basis Trefwoord"};
        for (int deck = 0; deck < 4; ++deck)
            for (int mode = 0; mode < 3; ++mode)
                QTest::addRow("%s, %s", decks[deck], modes[mode]) << deck << mode;
    }
    void labelsAndHintsFollowDeckAndMode()
    {
        QFETCH(int, deck);
        QFETCH(int, mode);
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseDeck(deck);
        fx.chooseCards(1, 11, 40);
        SelectMode(f, mode);
        const auto& s = f->model().state();
        const int m = s.MagicCard;
        const bool tarot = deck == 1, lenormand = deck == 3;

        for (int k = 1; k <= 10; ++k) {
            const int c = s.Cards[k];
            const QString name = tarot ? TarotCardName(c) : PlayingCardName(c);
            const QString keyword = tarot       ? TarotKeyword(c)
                                    : lenormand ? LenormandKeyword(c)
                                                : PlayingCardKeyword(c);
            QCOMPARE(testing::CardLabel(k)->text(), mode == 1 ? name : keyword);
            QCOMPARE(testing::CardLabel(k)->isVisible(), mode != 0);
            QCOMPARE(testing::CardLabel(k)->palette().color(QPalette::WindowText),
                     QColor(Qt::black));
            const QString hint = lenormand ? LenormandHint(c) : mode == 1 ? keyword : name;
            QCOMPARE(testing::Picture(k)->hint(), hint);
            // Screen readers get the same texts, the hint as lines.
            QCOMPARE(testing::Picture(k)->accessibleDescription(),
                     QString(hint).replace('\r', '\n'));
            QCOMPARE(testing::Picture(k)->accessibleName(),
                     mode == 0 ? name : testing::CardLabel(k)->text());
        }

        const QString magicName = tarot ? TarotCardName(m) : PlayingCardName(m);
        const QString magicKeyword = tarot ? TarotKeyword(m) : PlayingCardKeyword(m);
        QCOMPARE(testing::Child<QLabel>(testing::magicCardWindow(), "lblMagic")->isHidden(),
                 mode == 0);
        if (mode != 0 || !lenormand)
            QCOMPARE(testing::Child<QLabel>(testing::magicCardWindow(), "lblMagic")->text(),
                     mode == 1 ? magicName : magicKeyword);
        const QString magicHint = lenormand   ? LenormandHint(m)
                                  : mode == 1 ? magicKeyword
                                              : magicName;
        QCOMPARE(testing::Child<windows::CardPictureBox>(testing::magicCardWindow(), "MagicIcon")
                     ->hint(),
                 magicHint);
    }

    void lenormandMagicLabelShowsThePlayingCardKeyword()
    {
        MainWindowFixture fx;
        fx.chooseDeck(3);
        fx.chooseCards(50, 51, 52);  // Magic Card 1
        SelectMode(fx.form, 2);
        QCOMPARE(fx.form->model().state().MagicCard, 1);
        QCOMPARE(testing::Child<QLabel>(testing::magicCardWindow(), "lblMagic")->text(),
                 QStringLiteral("Kamer"));
        QCOMPARE(testing::CardLabel(1)->text(), LenormandKeyword(50));
        // Labels off keep the Magic Card label's text, only hidden.
        SelectMode(fx.form, 0);
        QCOMPARE(testing::Child<QLabel>(testing::magicCardWindow(), "lblMagic")->text(),
                 QStringLiteral("Kamer"));
        QVERIFY(testing::Child<QLabel>(testing::magicCardWindow(), "lblMagic")->isHidden());
        // Also the card name it had with the names on the labels.
        SelectMode(fx.form, 1);
        SelectMode(fx.form, 0);
        QCOMPARE(testing::Child<QLabel>(testing::magicCardWindow(), "lblMagic")->text(),
                 PlayingCardName(1));
    }

    void omschStepsThroughTheModes()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        f->ToggleSpreadMode();  // "<O>" lives in the four-card view
        const int expected[] = {1, 2, 0, 1};
        for (int mode : expected) {
            QTest::mouseClick(testing::Control<QToolButton>("btOmsch"), Qt::LeftButton);
            QCOMPARE(f->model().LabelMode(), mode);
            QCOMPARE(f->model().LabelModeStep(), mode);
            QCOMPARE(QApplication::focusWidget(), testing::Chooser(4));
        }
        // The user's own choice of a mode moves the step along.
        // Click on the round indicator: only it and the caption take clicks,
        // and the caption's width depends on the fonts installed.
        QAbstractButton* geen = testing::Control<QButtonGroup>("radioButtons")->button(0);
        QTest::mouseClick(geen, Qt::LeftButton, Qt::NoModifier, QPoint(6, geen->height() / 2));
        QCOMPARE(f->model().LabelModeStep(), 0);
        QCOMPARE(QApplication::focusWidget(), testing::Control<QPushButton>("btRndTrefwoord"));
        QTest::mouseClick(testing::Control<QToolButton>("btOmsch"), Qt::LeftButton);
        QCOMPARE(f->model().LabelMode(), 1);
    }

    void randomKeywordsNeverReachTheReadingTexts_data()
    {
        QTest::addColumn<int>("deck");
        // The Magic Card of 1, 1, 1 is card 34 (Harten Acht, Bekers Acht);
        // its label keeps the basic keyword, the playing card's in
        // GrandLenormand as well.
        QTest::addColumn<QString>("magicKeyword");
        QTest::newRow("Speelkaarten") << 0 << QStringLiteral("Hoop");
        QTest::newRow("Tarot") << 1 << QStringLiteral("Loslaten");
        QTest::newRow("Sybilla") << 2 << QStringLiteral("Hoop");
        QTest::newRow("GrandLenormand") << 3 << QStringLiteral("Hoop");
    }
    void randomKeywordsNeverReachTheReadingTexts()
    {
        QFETCH(int, deck);
        QFETCH(QString, magicKeyword);
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseDeck(deck);
        fx.chooseCards(1, 1, 1);
        const QString basicText = CopiedTenCardText(f);
        const QString magicLabel =
            (SelectMode(f, 2),
             testing::Child<QLabel>(testing::magicCardWindow(), "lblMagic")->text());
        QCOMPARE(f->model().state().MagicCard, 34);
        QCOMPARE(magicLabel, magicKeyword);

        SelectMode(f, 1);
        bool starSeen = false;
        for (int draw = 0; draw < 30; ++draw) {
            testing::Control<QPushButton>("btRndTrefwoord")->setFocus();
            QTest::keyClick(testing::Control<QPushButton>("btRndTrefwoord"), Qt::Key_Return);
            QCOMPARE(f->model().LabelMode(), 2);
            QCOMPARE(QApplication::focusWidget(), testing::Control<QPushButton>("btRndTrefwoord"));
            const QMap<int, QStringList>& pools = deck == 1 ? TarotPools() : PlayingCardPools();
            for (int k = 1; k <= 10; ++k) {
                const int c = f->model().state().Cards[k];
                QCOMPARE(c, SpreadOfCardOne[k - 1]);
                const QStringList pool = pools.value(c);
                QVERIFY2(pool.contains(testing::CardLabel(k)->text()),
                         qPrintable(testing::CardLabel(k)->text()));
                starSeen |= testing::CardLabel(k)->text().startsWith('*');
                QCOMPARE(testing::CardLabel(k)->palette().color(QPalette::WindowText),
                         QColor(Qt::blue));
            }
            // The store keeps the word of the last position that drew for a card.
            const auto& store = deck == 1
                                    ? f->model().randomKeywordStores().TarotRandomKeywords
                                    : f->model().randomKeywordStores().PlayingCardRandomKeywords;
            QCOMPARE(store[f->model().state().Cards[10]], testing::CardLabel(10)->text());
            QCOMPARE(testing::Child<QLabel>(testing::magicCardWindow(), "lblMagic")->text(),
                     magicLabel);
            QCOMPARE(CopiedTenCardText(f), basicText);
        }
        QCOMPARE(starSeen, deck != 1);
        // The next label mode shows its own texts in black again.
        SelectMode(f, 1);
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(testing::CardLabel(k)->text(), f->model().state().CardNames[k]);
            QCOMPARE(testing::CardLabel(k)->palette().color(QPalette::WindowText),
                     QColor(Qt::black));
        }
    }

    void copiesTheWorkedExampleInEveryMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Geen") << 0;
        QTest::newRow("Kaart Namen") << 1;
        QTest::newRow("Basis Trefwoord") << 2;
    }
    void copiesTheWorkedExampleInEveryMode()
    {
        QFETCH(int, mode);
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseDeck(0);
        fx.chooseCards(1, 1, 1);
        SelectMode(f, mode);

        const QString ten = QStringLiteral(
            "Mijn kaartjes van 14-12-2024: \r"
            " Ruiten Aas + Ruiten Aas + Ruiten Aas = Ruiten Drie\r"
            " Ruiten Twee - Ruiten Twee - Ruiten Vier\r"
            " Ruiten Vier - Ruiten Zes - Ruiten Tien\r"
            " MagicCard: Harten Acht\r"
            "\r"
            " Kamer + Kamer + Kamer = Geschenk\r"
            " Brief/Geheim - Brief/Geheim - Valsheid\r"
            " Valsheid - Gedachten - Dief\r"
            " MagicCard: Hoop\r"
            "\r");
        QCOMPARE(CopiedTenCardText(f), ten);

        f->ToggleSpreadMode();
        QTest::mouseClick(testing::Control<QToolButton>("bt4Xtxt"), Qt::LeftButton);
        QCOMPARE(
            QGuiApplication::clipboard()->text(),
            QStringLiteral("Kaartjes voor 14-12-2024: \r"
                           " Ruiten Aas + Ruiten Aas + Ruiten Aas = Ruiten Drie / mc: Harten Acht\r"
                           " Kamer + Kamer + Kamer = Geschenk / mc: Hoop\r"));
    }

    void tarotAndSybillaTexts()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseCards(1, 1, 1);
        const QString speelkaarten = CopiedTenCardText(f);
        fx.chooseDeck(2);
        QCOMPARE(CopiedTenCardText(f), speelkaarten);
        fx.chooseDeck(1);
        const QStringList lines = CopiedTenCardText(f).split('\r');
        QCOMPARE(lines.at(1),
                 QStringLiteral(" Munten Aas + Munten Aas + Munten Aas = Munten Drie"));
        QCOMPARE(lines.at(6), QStringLiteral(" Geld + Geld + Geld = ") + TarotKeyword(3));
    }

    void lenormandTextIsTheNumberedHintList()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseDeck(3);
        fx.chooseCards(17, 40, 48);
        const auto& s = f->model().state();
        QString expected = QStringLiteral("Mijn kaartjes van 14-12-2024: \r");
        auto item = [&](int k) {
            return QStringLiteral(" %1) ").arg(k) + LenormandHint(s.Cards[k]) + '\r';
        };
        for (int k = 1; k <= 10; ++k) {
            expected += item(k);
            if (k == 4 || k == 7 || k == 9 || k == 10)
                expected += QStringLiteral("-------\r");
        }
        expected += QStringLiteral(" MagicCard: ") + LenormandHint(s.MagicCard) +
                    QStringLiteral("\r=======\r");
        QCOMPARE(CopiedTenCardText(f), expected);

        QString four = QStringLiteral("Kaartjes voor 14-12-2024: \r");
        for (int k = 1; k <= 4; ++k)
            four += item(k);
        QCOMPARE(f->model().readingTexts().FourCardTexts[3], four + '\r');
    }

    void noTextHoldsALineFeed()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        for (int deck = 0; deck < 4; ++deck) {
            fx.chooseDeck(deck);
            for (const QString& text : f->model().readingTexts().TenCardTexts)
                QVERIFY(!text.isEmpty() && !text.contains('\n'));
            for (const QString& text : f->model().readingTexts().FourCardTexts)
                QVERIFY(!text.isEmpty() && !text.contains('\n'));
        }
    }

    void dateHasNoLeadingZeros()
    {
        MainWindowFixture fx;
        // The date is set before the cards are chosen, because the texts are made at that moment.
        platform::SetToday(QDate(2025, 1, 1));
        fx.chooseCards(2, 3, 4);
        // Put back before the checks, since a failing check leaves the function at once and later
        // tests would run on the wrong day. The texts already made keep their date.
        platform::SetToday(QDate(2024, 12, 14));
        QVERIFY(fx.form->model().readingTexts().TenCardTexts[0].startsWith(
            QStringLiteral("Mijn kaartjes van 1-1-2025: \r")));
        // A different deck's entry than the one above: one choice of cards writes the date into
        // the texts of more than one deck.
        QVERIFY(fx.form->model().readingTexts().FourCardTexts[2].startsWith(
            QStringLiteral("Kaartjes voor 1-1-2025: \r")));
    }
};

QTEST_MAIN(CardTextsTest)
#include "test_card_texts.moc"
