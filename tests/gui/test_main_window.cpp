// The main window driven as a user drives it: choosers, deck switches, the
// two views, the random draw, the keys, placement and closing.

#include "MainWindowFixture.h"
#include "ScriptedRandom.h"
#include "catalogue/CardPicture.h"
#include "spread/SpreadModel.h"
#include "windows/look/CardPictureBox.h"
#include "windows/sidewindows/HelpWindow.h"
#include "windows/sidewindows/MagicCardWindow.h"
#include "windows/sidewindows/OracleWindow.h"
#include "windows/sidewindows/SpreadListWindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using testing::MainWindowFixture;
using windows::MainWindow;

namespace {

// Cards 1..3 as the main window shows them after a draw in the
// "Speelkaarten" deck: the choosers' texts and the pictures.
void CheckDrawnCards(MainWindow* f, const QList<int>& cards)
{
    for (int k = 1; k <= 3; ++k) {
        const int card = cards[k - 1];
        QCOMPARE(f->model().state().Cards[k], card);
        QCOMPARE(testing::Chooser(k)->currentText(), QStringLiteral("%1) %2")
                                                         .arg(card, 2, 10, QLatin1Char('0'))
                                                         .arg(catalogue::PlayingCardName(card)));
        QCOMPARE(testing::Picture(k)->pictureNumber(), card);
    }
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    static QList<QWidget*> compactColumn(MainWindow*)
    {
        return {testing::Control<QToolButton>("btHelp1"), testing::Control<QPushButton>("btLst"),
                testing::Control<QToolButton>("btBewr"), testing::Control<QToolButton>("bt4Xtxt"),
                testing::Control<QToolButton>("btOmsch")};
    }

private slots:
    // Until the first draw chooses a deck, the card choosers hold the items
    // they were designed with: the playing cards' suits, the suit written
    // out in full, the court cards by name.
    void theChoosersStartWithTheDesignedItems()
    {
        MainWindowFixture fx;
        spread::SpreadModel model;
        MainWindow unshown(model);
        unshown.CreateControls();
        auto* chooser = unshown.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        QVERIFY(chooser);
        QCOMPARE(chooser->count(), 52);
        QCOMPARE(chooser->currentText(), QStringLiteral("01) Ruiten 01"));
        QCOMPARE(chooser->itemText(13), QStringLiteral("14) Klaver 01"));
        QCOMPARE(chooser->itemText(36), QStringLiteral("37) Harten Boer"));
        QCOMPARE(chooser->itemText(51), QStringLiteral("52) Schoppen Heer"));
    }

    void startsWithThreeDistinctRandomCardsCounted()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        QCOMPARE(f->windowTitle(), QStringLiteral("Quendrik vs 8.5"));
        QCOMPARE(f->size(), QSize(468, 687));
        QCOMPARE(f->widget()->palette().color(QPalette::Window), QColor(219, 171, 149));
        for (QWidget* w : {static_cast<QWidget*>(testing::magicCardWindow()),
                           static_cast<QWidget*>(testing::helpWindow()),
                           static_cast<QWidget*>(testing::listWindow()),
                           static_cast<QWidget*>(testing::oracleWindow())})
            QVERIFY(w && !w->isVisible());

        const auto& s = f->model().state();
        QVERIFY(s.Cards[1] != s.Cards[2] && s.Cards[2] != s.Cards[3] && s.Cards[1] != s.Cards[3]);
        for (int k = 1; k <= 10; ++k) {
            QVERIFY(s.Cards[k] >= 1 && s.Cards[k] <= 52);
            QVERIFY(testing::CardLabel(k)->isVisible());
            QCOMPARE(testing::CardLabel(k)->text(), catalogue::PlayingCardName(s.Cards[k]));
        }
        QCOMPARE(testing::Chooser(4)->currentText(), QStringLiteral("Speelkaarten"));
        QCOMPARE(testing::Chooser(1)->currentText(),
                 QStringLiteral("%1) %2")
                     .arg(s.Cards[1], 2, 10, QLatin1Char('0'))
                     .arg(catalogue::PlayingCardName(s.Cards[1])));
        QVERIFY(s.TenCardMode);
        QCOMPARE(testing::Control<QToolButton>("btPlusMin")->text(), QStringLiteral("4K"));
        for (QWidget* w : compactColumn(f))
            QVERIFY(!w->isVisible());
        QCOMPARE(f->model().LabelMode(), 1);
        QCOMPARE(f->model().LabelModeStep(), 0);
        QVERIFY(!s.AlreadySaved);
        QCOMPARE(testing::Control<QLabel>("lbNieuwMc")->text(),
                 QStringLiteral("MC: ") + catalogue::PlayingCardName(s.MagicCard));
        QCOMPARE(QApplication::focusWidget(), testing::Chooser(4));
        QVERIFY(fx.dialogs.informations.isEmpty());
    }

    void typingDigitsPicksTheCard()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseCards(1, 2, 3);
        f->model().SetAlreadySaved(true);
        testing::oracleWindow()->show();

        testing::Chooser(2)->setFocus();
        testing::Chooser(2)->lineEdit()->selectAll();
        QTest::keyClicks(testing::Chooser(2), QStringLiteral("27"));

        QCOMPARE(f->model().state().Cards[2], 27);
        QCOMPARE(testing::Chooser(2)->currentText(), QStringLiteral("27) Harten Aas"));
        QCOMPARE(f->model().state().Cards[4], spread::WrapCardNumber(1 + 27 + 3));
        QCOMPARE(f->model().state().MagicCard, spread::MagicCardOf(f->model().state().Cards));
        QVERIFY(!f->model().state().AlreadySaved);
        QVERIFY(!testing::oracleWindow()->isVisible());
    }

    void textMatchingNoItemPutsTheLastCardBack()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseCards(5, 6, 7);
        const auto before = f->model().state().Cards;
        f->model().SetAlreadySaved(true);

        testing::Chooser(3)->setFocus();
        testing::Chooser(3)->lineEdit()->selectAll();
        QTest::keyClicks(testing::Chooser(3), QStringLiteral("x"));

        QCOMPARE(testing::Chooser(3)->currentIndex(), 6);
        QCOMPARE(testing::Chooser(3)->currentText(), QStringLiteral("07) Ruiten Zeven"));
        QCOMPARE(f->model().state().Cards, before);
        QVERIFY(!f->model().state().AlreadySaved);
    }

    void deckSwitchKeepsTheCards()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseCards(1, 14, 40);
        testing::oracleWindow()->show();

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
            f->model().SetAlreadySaved(true);
            fx.chooseDeck(step.deck);
            const int cards[3] = {1, 14, 40};
            for (int k = 1; k <= 3; ++k) {
                QCOMPARE(f->model().state().Cards[k], cards[k - 1]);
                QCOMPARE(testing::Chooser(k)->currentText(), step.items[k - 1]);
                QCOMPARE(testing::Picture(k)->picture(),
                         catalogue::LoadPicture(step.firstPicture + cards[k - 1] - 1));
            }
            QCOMPARE(testing::Chooser(1)->count(), 52);
            QCOMPARE(f->model().state().PictureOffset, step.firstPicture - 1);
            QCOMPARE(testing::Control<QPushButton>("btOrakel")->isEnabled(), step.oracle);
            QVERIFY(!f->model().state().AlreadySaved);
        }
        // A deck change leaves the Orakel 1915 window open.
        QVERIFY(testing::oracleWindow()->isVisible());
        QVERIFY(fx.dialogs.informations.isEmpty());
    }

    void unknownDeckTextPutsTheLastDeckBack()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseDeck(1);
        testing::Chooser(4)->setFocus();
        testing::Chooser(4)->lineEdit()->selectAll();
        QTest::keyClicks(testing::Chooser(4), QStringLiteral("Q"));
        QCOMPARE(testing::Chooser(4)->currentIndex(), 1);
        QCOMPARE(f->model().state().DeckIndex, 1);
        QCOMPARE(testing::Chooser(1)->itemText(0), QStringLiteral("01) Munten Aas"));

        testing::Chooser(4)->lineEdit()->selectAll();
        QTest::keyClicks(testing::Chooser(4), QStringLiteral("g"));
        QCOMPARE(f->model().state().DeckIndex, 3);
        QCOMPARE(testing::Chooser(4)->currentText(), QStringLiteral("GrandLenormand"));
    }

    void leftAndRightGoRoundTheChoosers_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // The ring runs 1, 2, 3, 4 and back to 1, with the deck chooser as number 4. Left from 1
        // and right from 4 are the two steps that go round the end.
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
        testing::Chooser(from)->setFocus();
        const auto cards = fx.form->model().state().Cards;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), testing::Chooser(to));
        // The arrows may move the focus only. A key that also stepped through the items of a
        // chooser would change a card here.
        QCOMPARE(fx.form->model().state().Cards, cards);
    }

    void toggleSwitchesBetweenTheViews()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        const auto cards = f->model().state().Cards;
        testing::listWindow()->show();

        QTest::mouseClick(testing::Control<QToolButton>("btPlusMin"), Qt::LeftButton);
        QVERIFY(!f->model().state().TenCardMode);
        QCOMPARE(f->size(), QSize(468, 200));
        QCOMPARE(testing::Control<QToolButton>("btPlusMin")->text(), QStringLiteral("10K"));
        for (QWidget* w : compactColumn(f))
            QVERIFY(w->isVisible());
        QVERIFY(!testing::listWindow()->isVisible());
        QCOMPARE(QApplication::focusWidget(), testing::Chooser(1));
        QVERIFY(!f->AutoScroll());

        // The keypad plus toggles back; the main keyboard's plus does not.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::NoModifier);
        QVERIFY(!f->model().state().TenCardMode);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
        QVERIFY(f->model().state().TenCardMode);
        QCOMPARE(f->size(), QSize(468, 687));
        QCOMPARE(testing::Control<QToolButton>("btPlusMin")->text(), QStringLiteral("4K"));
        for (QWidget* w : compactColumn(f))
            QVERIFY(!w->isVisible());
        QCOMPARE(f->model().state().Cards, cards);
    }

    void scrollBarsFollowTheScreenHeight_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<bool>("autoScroll");
        // The limit lies between these two rows: a screen 725 high needs scroll bars for the
        // ten-card view, one of 726 does not.
        QTest::newRow("725 high") << 725 << true;
        QTest::newRow("726 high") << 726 << false;
    }
    void scrollBarsFollowTheScreenHeight()
    {
        QFETCH(int, screenHeight);
        QFETCH(bool, autoScroll);
        MainWindowFixture fx(QSize(1024, screenHeight));
        // The first switch leaves the ten-card view, where scroll bars are off whatever the
        // height. The second comes back to it, and there the screen height must decide again.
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
        QCOMPARE(MainWindow::PlacementFor(screen), topLeft);
    }

    void randomDrawKeepsTheDeckAndGivesDistinctCards()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseDeck(1);
        for (int draw = 0; draw < 25; ++draw) {
            platform::FixedSeedRandom seeded(1000 + draw);
            platform::SetRandom(&seeded);
            testing::oracleWindow()->show();
            f->model().SetAlreadySaved(true);
            QTest::mouseClick(testing::Control<QToolButton>("btGO"), Qt::LeftButton);
            platform::SetRandom(nullptr);

            const auto& s = f->model().state();
            QVERIFY(s.Cards[1] != s.Cards[2] && s.Cards[2] != s.Cards[3] &&
                    s.Cards[1] != s.Cards[3]);
            QCOMPARE(s.DeckIndex, 1);
            QVERIFY(!testing::Control<QPushButton>("btOrakel")->isEnabled());
            QVERIFY(!s.AlreadySaved);
            QVERIFY(!testing::oracleWindow()->isVisible());
            QCOMPARE(QApplication::focusWidget(), testing::Chooser(4));
            QCOMPARE(testing::Chooser(1)->currentText().mid(4, 6),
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
        // Read the script in threes: 5 5 5 is thrown away, 9 9 12 is thrown away for its pair, and
        // 9 12 30 stays.
        QTest::newRow("all alike, then a pair, then distinct")
            << QList<int>{5, 5, 5, 9, 9, 12, 9, 12, 30} << QList<int>{9, 12, 30};
        QTest::newRow("card 2 repeats card 1")
            << QList<int>{8, 8, 30, 8, 30, 1} << QList<int>{8, 30, 1};
        // 1 30 30 is thrown away whole and 52 1 2 stays. Replacing just the repeated card would
        // end at 1, 30, 52 with two numbers left over.
        QTest::newRow("card 3 repeats card 2")
            << QList<int>{1, 30, 30, 52, 1, 2} << QList<int>{52, 1, 2};
        QTest::newRow("card 3 repeats card 1")
            << QList<int>{7, 20, 7, 3, 44, 18} << QList<int>{3, 44, 18};
        // The highest and lowest card numbers take part as well: 52 1 52 and 52 2 52 are rejected
        // because cards 1 and 3 agree, though neighbours differ, and 2 52 1 is kept.
        QTest::newRow("card 3 repeats card 1 twice")
            << QList<int>{52, 1, 52, 52, 2, 52, 2, 52, 1} << QList<int>{2, 52, 1};
    }

    void randomDrawRepeatsUntilTheThreeDiffer()
    {
        QFETCH(QList<int>, script);
        QFETCH(QList<int>, cards);
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        testing::ScriptedRandom scripted({script.begin(), script.end()});
        platform::SetRandom(&scripted);
        QTest::mouseClick(testing::Control<QToolButton>("btGO"), Qt::LeftButton);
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
        // Three triples are thrown away, 5 5 5, 9 9 12 and 7 20 7, before 9 12 30 is accepted.
        testing::ScriptedRandom scripted({5, 5, 5, 9, 9, 12, 7, 20, 7, 9, 12, 30});
        // The generator goes in through the fixture because the draw happens while the window is
        // being set up. It is declared first so that it outlives the window.
        MainWindowFixture fx(QSize(1920, 1080), &scripted);
        CheckDrawnCards(fx.form, {9, 12, 30});
        QCOMPARE(scripted.left(), 0);
        QCOMPARE(scripted.reseeds, 1);
        QCOMPARE(fx.form->model().state().DeckIndex, 0);
    }

    void sameSeedGivesTheSameDraw()
    {
        MainWindowFixture fx;
        platform::FixedSeedRandom seeded(42);
        platform::SetRandom(&seeded);
        fx.form->DrawRandomCards();
        const auto first = fx.form->model().state().Cards;
        // The same generator object serves both draws, so equal cards mean that a draw starts the
        // number sequence again instead of continuing it.
        fx.form->DrawRandomCards();
        platform::SetRandom(nullptr);
        QCOMPARE(fx.form->model().state().Cards, first);
    }

    void keysReachTheFocusedControlToo()
    {
        MainWindowFixture fx;
        int clicks = 0;
        connect(testing::Control<QPushButton>("btMagic"), &QPushButton::clicked, this,
                [&] { ++clicks; });
        testing::Control<QPushButton>("btMagic")->setFocus();
        QTest::keyClick(testing::Control<QPushButton>("btMagic"), Qt::Key_Space);
        QVERIFY(testing::magicCardWindow()->isVisible());
        QCOMPARE(clicks, 1);  // the button still got its Space

        testing::Chooser(2)->setFocus();
        QTest::keyClick(testing::Chooser(2), Qt::Key_PageDown);
        QCOMPARE(QApplication::focusWidget(), testing::Control<QPushButton>("btOpenen"));
        testing::Chooser(2)->setFocus();
        QTest::keyClick(testing::Chooser(2), Qt::Key_PageUp);
        QCOMPARE(QApplication::focusWidget(), testing::Control<QPushButton>("btOpenen"));
    }

    void doubleClickOnTheFreeAreaHidesTheMagicCard()
    {
        MainWindowFixture fx;
        testing::magicCardWindow()->ShowWindow();
        QTest::mouseDClick(fx.form->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 400));
        QVERIFY(!testing::magicCardWindow()->isVisible());
        QTest::mouseDClick(fx.form->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 400));
        QVERIFY(!testing::magicCardWindow()->isVisible());
    }

    void escapeClosesAndDeletesOnlyTheBackup()
    {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        // The files are named without a path, so the working directory decides which ones are
        // touched. Moving to a temporary directory keeps the test away from real reading lists.
        QDir::setCurrent(dir.path());
        // Both files get the same content, so only the name can decide which one is deleted.
        for (const char* name : {"MorvelinLijst.bak", "MorvelinLijst.txt"}) {
            QFile file(QString::fromLatin1(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("14.jun.24 (x) [0] 38 20 01\r\n");
        }
        {
            // The inner block destroys the window before the files are looked at, so whatever is
            // done on closing or destruction is finished by then.
            MainWindowFixture fx;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!fx.form->isVisible());
        }
        QVERIFY(!QFile::exists(QStringLiteral("MorvelinLijst.bak")));
        QVERIFY(QFile::exists(QStringLiteral("MorvelinLijst.txt")));
        // The old directory is restored before the temporary one is removed at the end of the
        // function.
        QDir::setCurrent(previous);
    }

    // The blue bars of the four-card column look as designed: blue, corners
    // rounded by one pixel, as a style sheet draws them.
    void blueBarsAsDesigned()
    {
        MainWindowFixture fx;
        fx.form->show();
        for (const char* name : {"Shape1", "Shape2"}) {
            auto* bar = testing::Control<QFrame>(name);
            QVERIFY(bar);
            // The reference frame has the same parent and geometry as the bar, so both are drawn
            // over the same background and can be compared pixel by pixel.
            QFrame designed(bar->parentWidget());
            designed.setGeometry(bar->geometry());
            designed.setStyleSheet(QStringLiteral("background-color: blue; border-radius: 1px;"));
            // Two extra pixels on each side bring the rounded corners and their surroundings into
            // the comparison.
            const QRect around = bar->geometry().adjusted(-2, -2, 2, 2);
            designed.hide();
            const QImage drawn = bar->parentWidget()->grab(around).toImage();
            // Only one of the two frames is visible during each grab, or the upper one would cover
            // the other.
            bar->hide();
            designed.show();
            const QImage styled = bar->parentWidget()->grab(around).toImage();
            bar->show();
            // Row 3 is the two-pixel margin plus one pixel inside the bar. This check keeps two
            // equally empty pictures from passing as alike.
            QCOMPARE(drawn.pixelColor(around.width() / 2, 3), QColor(Qt::blue));
            QCOMPARE(drawn, styled);
        }
    }

    void tabOrderFollowsTheDesign()
    {
        MainWindowFixture fx;
        QList<QWidget*> visited;
        testing::Chooser(1)->setFocus();
        // The focus is noted before each Tab, so nine passes record nine stops and leave the focus
        // on the tenth.
        for (int i = 0; i < 9; ++i) {
            visited << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const QList<QWidget*> expected = {testing::Chooser(1),
                                          testing::Chooser(2),
                                          testing::Chooser(3),
                                          testing::Chooser(4),
                                          testing::Control<QPushButton>("btOpenen"),
                                          testing::Control<QPushButton>("btBewaren"),
                                          testing::Control<QPushButton>("btRndTrefwoord"),
                                          testing::Control<QPushButton>("btOrakel")};
        QCOMPARE(visited.mid(0, expected.size()), expected);
        // The radio buttons count as one stop, and the focus lands on whichever is checked, so the
        // test asks the group instead of naming a button.
        QCOMPARE(visited.at(8), testing::Control<QButtonGroup>("radioButtons")->checkedButton());
        // After the radio group's one stop comes "Magic Card ", then round.
        QCOMPARE(QApplication::focusWidget(), testing::Control<QPushButton>("btMagic"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), testing::Chooser(1));
    }
};

// This makes the main function with a QApplication, which widgets need. The moc include below it
// is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
