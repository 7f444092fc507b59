// The main window driven as a user drives it: choosers, deck switches, the
// two views, the random draw, the keys, placement and closing.

#include "MainWindowFixture.h"
#include "ScriptedRandom.h"
#include "catalogue/CardPicture.h"
#include "windows/CardPictureBox.h"
#include "windows/TAboutBox.h"
#include "windows/TForm2.h"
#include "windows/THelpInfo.h"
#include "windows/TVerleden.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using testing::MainWindowFixture;
using windows::TForm1;

namespace {

// Cards 1..3 as the main window shows them after a draw in the
// "Speelkaarten" deck: the choosers' texts and the pictures.
void CheckDrawnCards(TForm1* f, const QList<int>& cards)
{
    for (int k = 1; k <= 3; ++k) {
        const int card = cards[k - 1];
        QCOMPARE(f->state().Cards[k], card);
        QCOMPARE(f->ComboBox[k]->currentText(), QStringLiteral("%1) %2")
                                                    .arg(card, 2, 10, QLatin1Char('0'))
                                                    .arg(catalogue::PlayingCardName(card)));
        QCOMPARE(f->Image[k]->pictureNumber(), card);
    }
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    static QList<QWidget*> compactColumn(TForm1* f)
    {
        return {f->btHelp1, f->btLst, f->btBewr, f->bt4Xtxt, f->btOmsch};
    }

private slots:
    void startsWithThreeDistinctRandomCardsCounted()
    {
        MainWindowFixture fx;
        TForm1* f = fx.form;
        QCOMPARE(f->windowTitle(), QStringLiteral("Quendrik vs 8.5"));
        QCOMPARE(f->size(), QSize(468, 687));
        QCOMPARE(f->widget()->palette().color(QPalette::Window), QColor(219, 171, 149));
        for (QWidget* w :
             {static_cast<QWidget*>(windows::AboutBox), static_cast<QWidget*>(windows::HelpInfo),
              static_cast<QWidget*>(windows::Verleden), static_cast<QWidget*>(windows::Form2)})
            QVERIFY(w && !w->isVisible());

        const auto& s = f->state();
        QVERIFY(s.Cards[1] != s.Cards[2] && s.Cards[2] != s.Cards[3] && s.Cards[1] != s.Cards[3]);
        for (int k = 1; k <= 10; ++k) {
            QVERIFY(s.Cards[k] >= 1 && s.Cards[k] <= 52);
            QVERIFY(f->Label[k]->isVisible());
            QCOMPARE(f->Label[k]->text(), catalogue::PlayingCardName(s.Cards[k]));
        }
        QCOMPARE(f->ComboBox[4]->currentText(), QStringLiteral("Speelkaarten"));
        QCOMPARE(f->ComboBox[1]->currentText(), QStringLiteral("%1) %2")
                                                    .arg(s.Cards[1], 2, 10, QLatin1Char('0'))
                                                    .arg(catalogue::PlayingCardName(s.Cards[1])));
        QVERIFY(s.TenCardMode);
        QCOMPARE(f->btPlusMin->text(), QStringLiteral("4K"));
        for (QWidget* w : compactColumn(f))
            QVERIFY(!w->isVisible());
        QCOMPARE(f->LabelMode(), 1);
        QCOMPARE(f->LabelModeStep(), 0);
        QVERIFY(!s.AlreadySaved);
        QCOMPARE(f->lbNieuwMc->text(),
                 QStringLiteral("MC: ") + catalogue::PlayingCardName(s.MagicCard));
        QCOMPARE(QApplication::focusWidget(), f->ComboBox[4]);
        QVERIFY(fx.dialogs.informations.isEmpty());
    }

    void typingDigitsPicksTheCard()
    {
        MainWindowFixture fx;
        TForm1* f = fx.form;
        fx.chooseCards(1, 2, 3);
        f->state().AlreadySaved = true;
        windows::Form2->show();

        f->ComboBox[2]->setFocus();
        f->ComboBox[2]->lineEdit()->selectAll();
        QTest::keyClicks(f->ComboBox[2], QStringLiteral("27"));

        QCOMPARE(f->state().Cards[2], 27);
        QCOMPARE(f->ComboBox[2]->currentText(), QStringLiteral("27) Harten Aas"));
        QCOMPARE(f->state().Cards[4], spread::WrapCardNumber(1 + 27 + 3));
        QCOMPARE(f->state().MagicCard, spread::MagicCardOf(f->state().Cards));
        QVERIFY(!f->state().AlreadySaved);
        QVERIFY(!windows::Form2->isVisible());
    }

    void textMatchingNoItemPutsTheLastCardBack()
    {
        MainWindowFixture fx;
        TForm1* f = fx.form;
        fx.chooseCards(5, 6, 7);
        const auto before = f->state().Cards;
        f->state().AlreadySaved = true;

        f->ComboBox[3]->setFocus();
        f->ComboBox[3]->lineEdit()->selectAll();
        QTest::keyClicks(f->ComboBox[3], QStringLiteral("x"));

        QCOMPARE(f->ComboBox[3]->currentIndex(), 6);
        QCOMPARE(f->ComboBox[3]->currentText(), QStringLiteral("07) Ruiten Zeven"));
        QCOMPARE(f->state().Cards, before);
        QVERIFY(!f->state().AlreadySaved);
    }

    void deckSwitchKeepsTheCards()
    {
        MainWindowFixture fx;
        TForm1* f = fx.form;
        fx.chooseCards(1, 14, 40);
        windows::Form2->show();

        struct Step {
            int deck;
            QStringList items;
            int firstPicture;
            bool oracle;
        };
        const Step steps[] = {
            {1, {"01) Munten Aas", "14) Staven Aas", "40) Zwaard Aas"}, 53, false},
            {3, {"01) Ruiten Aas", "14) Klaver Aas", "40) Schopp Aas"}, 157, true},
            {2, {"01) Ruiten Aas", "14) Klaver Aas", "40) Schopp Aas"}, 105, true},
            {0, {"01) Ruiten Aas", "14) Klaver Aas", "40) Schopp Aas"}, 1, true},
        };
        for (const Step& step : steps) {
            f->state().AlreadySaved = true;
            fx.chooseDeck(step.deck);
            const int cards[3] = {1, 14, 40};
            for (int k = 1; k <= 3; ++k) {
                QCOMPARE(f->state().Cards[k], cards[k - 1]);
                QCOMPARE(f->ComboBox[k]->currentText(), step.items[k - 1]);
                QCOMPARE(f->Image[k]->picture(),
                         catalogue::LoadPicture(step.firstPicture + cards[k - 1] - 1));
            }
            QCOMPARE(f->ComboBox[1]->count(), 52);
            QCOMPARE(f->state().PictureOffset, step.firstPicture - 1);
            QCOMPARE(f->btOrakel->isEnabled(), step.oracle);
            QVERIFY(!f->state().AlreadySaved);
        }
        // A deck change leaves the Orakel 1915 window open.
        QVERIFY(windows::Form2->isVisible());
        QVERIFY(fx.dialogs.informations.isEmpty());
    }

    void unknownDeckTextPutsTheLastDeckBack()
    {
        MainWindowFixture fx;
        TForm1* f = fx.form;
        fx.chooseDeck(1);
        f->ComboBox[4]->setFocus();
        f->ComboBox[4]->lineEdit()->selectAll();
        QTest::keyClicks(f->ComboBox[4], QStringLiteral("Q"));
        QCOMPARE(f->ComboBox[4]->currentIndex(), 1);
        QCOMPARE(f->state().DeckIndex, 1);
        QCOMPARE(f->ComboBox[1]->itemText(0), QStringLiteral("01) Munten Aas"));

        f->ComboBox[4]->lineEdit()->selectAll();
        QTest::keyClicks(f->ComboBox[4], QStringLiteral("g"));
        QCOMPARE(f->state().DeckIndex, 3);
        QCOMPARE(f->ComboBox[4]->currentText(), QStringLiteral("GrandLenormand"));
    }

    void leftAndRightGoRoundTheChoosers_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("card 1 left -> deck") << 1 << int(Qt::Key_Left) << 4;
        QTest::newRow("card 1 right -> card 2") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("card 2 left -> card 1") << 2 << int(Qt::Key_Left) << 1;
        QTest::newRow("card 3 right -> deck") << 3 << int(Qt::Key_Right) << 4;
        QTest::newRow("deck left -> card 3") << 4 << int(Qt::Key_Left) << 3;
        QTest::newRow("deck right -> card 1") << 4 << int(Qt::Key_Right) << 1;
    }
    void leftAndRightGoRoundTheChoosers()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        MainWindowFixture fx;
        fx.form->ComboBox[from]->setFocus();
        const auto cards = fx.form->state().Cards;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), fx.form->ComboBox[to]);
        QCOMPARE(fx.form->state().Cards, cards);
    }

    void toggleSwitchesBetweenTheViews()
    {
        MainWindowFixture fx;
        TForm1* f = fx.form;
        const auto cards = f->state().Cards;
        windows::Verleden->show();

        QTest::mouseClick(f->btPlusMin, Qt::LeftButton);
        QVERIFY(!f->state().TenCardMode);
        QCOMPARE(f->size(), QSize(468, 200));
        QCOMPARE(f->btPlusMin->text(), QStringLiteral("10K"));
        for (QWidget* w : compactColumn(f))
            QVERIFY(w->isVisible());
        QVERIFY(!windows::Verleden->isVisible());
        QCOMPARE(QApplication::focusWidget(), f->ComboBox[1]);
        QVERIFY(!f->AutoScroll());

        // The keypad plus toggles back; the main keyboard's plus does not.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::NoModifier);
        QVERIFY(!f->state().TenCardMode);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
        QVERIFY(f->state().TenCardMode);
        QCOMPARE(f->size(), QSize(468, 687));
        QCOMPARE(f->btPlusMin->text(), QStringLiteral("4K"));
        for (QWidget* w : compactColumn(f))
            QVERIFY(!w->isVisible());
        QCOMPARE(f->state().Cards, cards);
    }

    void scrollBarsFollowTheScreenHeight_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<bool>("autoScroll");
        QTest::newRow("725 high") << 725 << true;
        QTest::newRow("726 high") << 726 << false;
    }
    void scrollBarsFollowTheScreenHeight()
    {
        QFETCH(int, screenHeight);
        QFETCH(bool, autoScroll);
        MainWindowFixture fx(QSize(1024, screenHeight));
        fx.form->ToggleSpreadMode();
        QVERIFY(!fx.form->AutoScroll());
        fx.form->ToggleSpreadMode();
        QCOMPARE(fx.form->AutoScroll(), autoScroll);
    }

    void placementFollowsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(725, 191);
        QTest::newRow("696 high") << QSize(1024, 696) << QPoint(277, -1);
        QTest::newRow("697 high") << QSize(1024, 697) << QPoint(277, 0);
        QTest::newRow("698 high") << QSize(1024, 698) << QPoint(277, 0);
        QTest::newRow("695 high") << QSize(3000, 695) << QPoint(0, 0);
        QTest::newRow("narrow") << QSize(400, 800) << QPoint(-35, 51);
    }
    void placementFollowsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, topLeft);
        QCOMPARE(TForm1::PlacementFor(screen), topLeft);
    }

    void randomDrawKeepsTheDeckAndGivesDistinctCards()
    {
        MainWindowFixture fx;
        TForm1* f = fx.form;
        fx.chooseDeck(1);
        for (int draw = 0; draw < 25; ++draw) {
            platform::FixedSeedRandom seeded(1000 + draw);
            platform::SetRandom(&seeded);
            windows::Form2->show();
            f->state().AlreadySaved = true;
            QTest::mouseClick(f->btGO, Qt::LeftButton);
            platform::SetRandom(nullptr);

            const auto& s = f->state();
            QVERIFY(s.Cards[1] != s.Cards[2] && s.Cards[2] != s.Cards[3] &&
                    s.Cards[1] != s.Cards[3]);
            QCOMPARE(s.DeckIndex, 1);
            QVERIFY(!f->btOrakel->isEnabled());
            QVERIFY(!s.AlreadySaved);
            QVERIFY(!windows::Form2->isVisible());
            QCOMPARE(QApplication::focusWidget(), f->ComboBox[4]);
            QCOMPARE(f->ComboBox[1]->currentText().mid(4, 6),
                     QStringLiteral("%1").arg(catalogue::TarotCardName(s.Cards[1]).left(6)));
        }
    }

    // The three cards are drawn together, and drawn together again until no
    // two are alike; the numbers come from a script, repeats included.
    void randomDrawRepeatsUntilTheThreeDiffer_data()
    {
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<QList<int>>("cards");
        QTest::newRow("distinct at once") << QList<int>{13, 14, 40} << QList<int>{13, 14, 40};
        QTest::newRow("all alike, then a pair, then distinct")
            << QList<int>{5, 5, 5, 9, 9, 12, 9, 12, 30} << QList<int>{9, 12, 30};
        QTest::newRow("card 2 repeats card 1")
            << QList<int>{8, 8, 30, 8, 30, 1} << QList<int>{8, 30, 1};
        QTest::newRow("card 3 repeats card 2")
            << QList<int>{1, 30, 30, 52, 1, 2} << QList<int>{52, 1, 2};
        QTest::newRow("card 3 repeats card 1")
            << QList<int>{7, 20, 7, 3, 44, 18} << QList<int>{3, 44, 18};
        QTest::newRow("card 3 repeats card 1 twice")
            << QList<int>{52, 1, 52, 52, 2, 52, 2, 52, 1} << QList<int>{2, 52, 1};
    }

    void randomDrawRepeatsUntilTheThreeDiffer()
    {
        QFETCH(QList<int>, script);
        QFETCH(QList<int>, cards);
        MainWindowFixture fx;
        TForm1* f = fx.form;
        testing::ScriptedRandom scripted({script.begin(), script.end()});
        platform::SetRandom(&scripted);
        QTest::mouseClick(f->btGO, Qt::LeftButton);
        platform::SetRandom(nullptr);

        CheckDrawnCards(f, cards);
        QCOMPARE(scripted.left(), 0);  // one draw more or less takes other cards
        QCOMPARE(int(scripted.ranges.size()), int(script.size()));
        for (const auto& range : scripted.ranges)
            QCOMPARE(range, std::make_pair(1, 52));
        QCOMPARE(scripted.reseeds, 1);
    }

    // The draw the window makes when it is first shown keeps to the same rule.
    void firstDrawRepeatsUntilTheThreeDiffer()
    {
        testing::ScriptedRandom scripted({5, 5, 5, 9, 9, 12, 7, 20, 7, 9, 12, 30});
        MainWindowFixture fx(QSize(1920, 1080), &scripted);
        CheckDrawnCards(fx.form, {9, 12, 30});
        QCOMPARE(scripted.left(), 0);
        QCOMPARE(scripted.reseeds, 1);
        QCOMPARE(fx.form->state().DeckIndex, 0);
    }

    void sameSeedGivesTheSameDraw()
    {
        MainWindowFixture fx;
        platform::FixedSeedRandom seeded(42);
        platform::SetRandom(&seeded);
        fx.form->DrawRandomCards();
        const auto first = fx.form->state().Cards;
        fx.form->DrawRandomCards();
        platform::SetRandom(nullptr);
        QCOMPARE(fx.form->state().Cards, first);
    }

    void keysReachTheFocusedControlToo()
    {
        MainWindowFixture fx;
        TForm1* f = fx.form;
        int clicks = 0;
        connect(f->btMagic, &QPushButton::clicked, this, [&] { ++clicks; });
        f->btMagic->setFocus();
        QTest::keyClick(f->btMagic, Qt::Key_Space);
        QVERIFY(windows::AboutBox->isVisible());
        QCOMPARE(clicks, 1);  // the button still got its Space

        f->ComboBox[2]->setFocus();
        QTest::keyClick(f->ComboBox[2], Qt::Key_PageDown);
        QCOMPARE(QApplication::focusWidget(), f->btOpenen);
        f->ComboBox[2]->setFocus();
        QTest::keyClick(f->ComboBox[2], Qt::Key_PageUp);
        QCOMPARE(QApplication::focusWidget(), f->btOpenen);
    }

    void doubleClickOnTheFreeAreaHidesTheMagicCard()
    {
        MainWindowFixture fx;
        windows::AboutBox->ShowWindow();
        QTest::mouseDClick(fx.form->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 400));
        QVERIFY(!windows::AboutBox->isVisible());
        QTest::mouseDClick(fx.form->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 400));
        QVERIFY(!windows::AboutBox->isVisible());
    }

    void escapeClosesAndDeletesOnlyTheBackup()
    {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        for (const char* name : {"MorvelinLijst.bak", "MorvelinLijst.txt"}) {
            QFile file(QString::fromLatin1(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("14.jun.24 (x) [0] 38 20 01\r\n");
        }
        {
            MainWindowFixture fx;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!fx.form->isVisible());
        }
        QVERIFY(!QFile::exists(QStringLiteral("MorvelinLijst.bak")));
        QVERIFY(QFile::exists(QStringLiteral("MorvelinLijst.txt")));
        QDir::setCurrent(previous);
    }

    void tabOrderFollowsTheDesign()
    {
        MainWindowFixture fx;
        TForm1* f = fx.form;
        QList<QWidget*> visited;
        f->ComboBox[1]->setFocus();
        for (int i = 0; i < 9; ++i) {
            visited << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const QList<QWidget*> expected = {f->ComboBox[1],    f->ComboBox[2], f->ComboBox[3],
                                          f->ComboBox[4],    f->btOpenen,    f->btBewaren,
                                          f->btRndTrefwoord, f->btOrakel};
        QCOMPARE(visited.mid(0, expected.size()), expected);
        QCOMPARE(visited.at(8), f->radioButtons->checkedButton());
        // After the radio group's one stop comes "Magic Card ", then round.
        QCOMPARE(QApplication::focusWidget(), f->btMagic);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->ComboBox[1]);
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
