// Keys and clicks in the main window as a user gives them, through the
// focused control: keys that the window takes as commands leave the spread
// alone, and the choosers show and take cards the way a reader expects.

#include "MainWindowFixture.h"
#include "TabWalk.h"
#include "WorkingDirectory.h"
#include "catalogue/CardTables.h"
#include "windows/platformglue/QtFonts.h"
#include "windows/sidewindows/MagicCardWindow.h"
#include "windows/sidewindows/OracleWindow.h"

#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>

using testing::MainWindowFixture;
using windows::MainWindow;

namespace {

// The x at which a line edit's text begins on the screen: left of its
// margin when the text is scrolled to show its tail. The line edit works
// out its scrolling as it paints, so it paints first.
int TextStartX(QLineEdit& edit)
{
    edit.grab();
    // The cursor's place less the width of the text before it. With the cursor at x 50 after 44
    // pixels of text the result is 6; scrolled 30 pixels to the left, the cursor is at 20 and the
    // result is -24.
    return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() -
           edit.fontMetrics().horizontalAdvance(edit.text().left(edit.cursorPosition()));
}

// Where the text of this chooser begins when it is not scrolled.
int UnscrolledStartX(QLineEdit& edit)
{
    // The copy shares everything that decides where text begins, and its single letter is too
    // short to scroll. With the cursor at 0 no text width is subtracted, so the result is the
    // cursor's own x, measured in the same way as for the real edit.
    QLineEdit reference;
    reference.setFrame(edit.hasFrame());
    reference.setFont(edit.font());
    reference.setTextMargins(edit.textMargins());
    reference.setAlignment(edit.alignment());
    reference.resize(edit.size());
    reference.setText(QStringLiteral("x"));
    reference.setCursorPosition(0);
    return TextStartX(reference);
}

struct SpreadSnapshot {
    // Cards are counted from 1, so the entries 1 to 10 are the ones printed when a comparison
    // fails; the comparison itself takes in entry 0 too.
    std::array<int, 11> cards;
    int deck;
    QStringList chooserTexts;
    bool operator==(const SpreadSnapshot& o) const
    {
        return cards == o.cards && deck == o.deck && chooserTexts == o.chooserTexts;
    }
};

SpreadSnapshot Snapshot(const MainWindow* f)
{
    SpreadSnapshot s{f->model().state().Cards, f->model().state().DeckIndex, {}};
    for (int k = 1; k <= 4; ++k)
        s.chooserTexts << testing::Chooser(k)->currentText();
    return s;
}

// A chosen, saved spread with the Orakel 1915 window open: a key that
// changes the spread, counts as a card choice or undoes "saved" shows here.
class SettledSpread {
public:
    SettledSpread(MainWindowFixture& fx, int c1, int c2, int c3) : f_(fx.form)
    {
        fx.chooseCards(c1, c2, c3);
        testing::oracleWindow()->show();
        f_->model().SetAlreadySaved(true);
    }
    // Taken once the test has put the focus where it wants it.
    void takeSnapshot() { before_ = Snapshot(f_); }
    void verifyUntouched() const
    {
        QCOMPARE(Snapshot(f_), before_);
        QVERIFY2(f_->model().state().AlreadySaved, "the spread counts as changed");
        QVERIFY2(testing::oracleWindow()->isVisible(), "the key counted as a card choice");
    }

private:
    MainWindow* f_;
    SpreadSnapshot before_{};
};

}  // namespace

namespace QTest {
// QCOMPARE calls this for its failure message and frees the returned characters itself. The call
// at the end picks Qt's own overload for QString, which allocates them.
template <>
char* toString(const SpreadSnapshot& s)
{
    QStringList cards;
    for (int k = 1; k <= 10; ++k)
        cards << QString::number(s.cards[k]);
    return QTest::toString(QStringLiteral("cards %1, deck %2, choosers %3")
                               .arg(cards.join(QLatin1Char(' ')))
                               .arg(s.deck)
                               .arg(s.chooserTexts.join(QStringLiteral(" | "))));
}
}  // namespace QTest

class KeysAndChoosersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { windows::RegisterDesignFonts(); }

    // ---- Tab and the keys of the buttons ----

    // The Tab key goes round every control it can reach that the view
    // shows, in both directions, and never to one cut off below the
    // four-card strip (Enter would press it unseen).
    void tabStopsOnlyOnControlsOnScreen_data()
    {
        QTest::addColumn<bool>("fourCards");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QStringList>("stops");
        const QStringList choosers{"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"};
        // The walk starts on ComboBox1, so the list opens with the stop after it and closes with
        // ComboBox1 itself, where the round is complete. The Shift+Tab row follows the same rule
        // backwards: 4, 3, 2, 1.
        const QStringList tenCards =
            QStringList{"ComboBox2",      "ComboBox3", "ComboBox4",        "btOpenen", "btBewaren",
                        "btRndTrefwoord", "btOrakel",  "RadioGroup1Item1", "btMagic"} +
            QStringList{"ComboBox1"};
        QTest::newRow("ten cards, Tab") << false << true << tenCards;
        QTest::newRow("four cards, Tab")
            << true << true << QStringList{"ComboBox2", "ComboBox3", "ComboBox4", "ComboBox1"};
        QTest::newRow("four cards, Shift+Tab")
            << true << false << QStringList{"ComboBox4", "ComboBox3", "ComboBox2", "ComboBox1"};
    }
    void tabStopsOnlyOnControlsOnScreen()
    {
        QFETCH(bool, fourCards);
        QFETCH(bool, forward);
        QFETCH(QStringList, stops);
        MainWindowFixture fx;
        // The fixture opens in the ten-card view, so one press of the keypad plus is enough to
        // reach the four-card view.
        if (fourCards)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
        testing::Chooser(1)->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> walked = testing::TabStops(forward);
        // Comparing the names catches a missing, extra or misplaced stop; the loop after it
        // catches a stop that is in the right place but cannot be seen or used.
        QCOMPARE(testing::Names(walked), stops);
        for (QWidget* stop : walked)
            QVERIFY2(testing::SeenAndUsable(stop), qPrintable(stop->objectName()));
    }

    // Each key works from the focused chooser, in both views, and is shown
    // in the hint of the control that does the same.
    void buttonKeys_data()
    {
        QTest::addColumn<bool>("fourCards");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        const int ctrl = int(Qt::ControlModifier);
        for (bool four : {false, true}) {
            const char* view = four ? "four cards" : "ten cards";
            QTest::addRow("%s, F1", view)
                << four << int(Qt::Key_F1) << 0 << QString(four ? "btHelp1" : "btHelp2") << "F1";
            QTest::addRow("%s, Ctrl+N", view)
                << four << int(Qt::Key_N) << ctrl << QString("btGO") << "Ctrl+N";
            QTest::addRow("%s, Ctrl+S", view) << four << int(Qt::Key_S) << ctrl
                                              << QString(four ? "btBewr" : "btBewaren") << "Ctrl+S";
            QTest::addRow("%s, Ctrl+C", view) << four << int(Qt::Key_C) << ctrl
                                              << QString(four ? "bt4Xtxt" : "bt10X") << "Ctrl+C";
            QTest::addRow("%s, Ctrl++", view)
                << four << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::ShiftModifier)
                << QString("btPlusMin") << "Ctrl++";
            QTest::addRow("%s, Ctrl+=", view)
                << four << int(Qt::Key_Equal) << ctrl << QString("btPlusMin") << "Ctrl++";
        }
    }
    void buttonKeys()
    {
        QFETCH(bool, fourCards);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        testing::WorkingDirectory work;
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseCards(10, 11, 12);
        if (fourCards)
            f->ToggleSpreadMode();
        QAbstractButton* button = testing::Control<QAbstractButton>(qPrintable(control));
        QVERIFY(button->toolTip().endsWith(QStringLiteral(" (%1)").arg(shown)));
        QVERIFY(button->isVisible());  // the hint is on a control of this view

        // What the control does when clicked, to compare the key with.
        QString copiedByClick;
        if (key == Qt::Key_C) {
            button->click();
            copiedByClick = QGuiApplication::clipboard()->text();
            QVERIFY(!copiedByClick.isEmpty());
            QGuiApplication::clipboard()->clear();
        }
        fx.dialogs.inputAnswers = {std::nullopt};  // the comment of a save: Cancel
        QApplication::setActiveWindow(f);
        testing::Chooser(2)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));

        if (key != Qt::Key_N)  // nothing typed into the chooser
            QCOMPARE(testing::Chooser(2)->currentText().left(3), QStringLiteral("11)"));
        switch (key) {
            case Qt::Key_F1:
                QVERIFY(testing::helpWindow()->isVisible());
                break;
            case Qt::Key_N:
                QVERIFY(f->model().state().Cards[1] != 10 || f->model().state().Cards[2] != 11 ||
                        f->model().state().Cards[3] != 12);
                break;
            case Qt::Key_S:
                QCOMPARE(fx.dialogs.inputs.size(), size_t(1));
                break;
            case Qt::Key_C:
                QCOMPARE(QGuiApplication::clipboard()->text(), copiedByClick);
                break;
            default:  // the view switch
                QCOMPARE(f->model().state().TenCardMode, fourCards);
                QCOMPARE(f->height(),
                         fourCards ? MainWindow::TenCardHeight : MainWindow::FourCardHeight);
                break;
        }
    }

    // A chooser's open list has the keyboard while it is open; the keys of
    // the buttons still work from there, as from the chooser itself.
    void buttonKeysWorkFromAnOpenChooserList_data()
    {
        QTest::addColumn<int>("chooser");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("card chooser, F1") << 2 << int(Qt::Key_F1) << int(Qt::NoModifier);
        QTest::newRow("deck chooser, F1") << 4 << int(Qt::Key_F1) << int(Qt::NoModifier);
        QTest::newRow("card chooser, Ctrl+N") << 3 << int(Qt::Key_N) << int(Qt::ControlModifier);
    }
    void buttonKeysWorkFromAnOpenChooserList()
    {
        QFETCH(int, chooser);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MainWindowFixture fx;
        fx.chooseCards(10, 11, 12);
        testing::Chooser(chooser)->setFocus();
        testing::Chooser(chooser)->showPopup();
        QTRY_VERIFY(testing::Chooser(chooser)->view()->isVisible());
        QCOMPARE(QApplication::focusWidget(), testing::Chooser(chooser)->view());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));

        if (key == Qt::Key_F1) {
            QVERIFY(testing::helpWindow()->isVisible());
        } else {
            const auto& cards = fx.model->state().Cards;
            QVERIFY(cards[1] != 10 || cards[2] != 11 || cards[3] != 12);
        }
    }

    // ---- Keys the window takes as commands ----

    void pageKeysOnlyMoveTheFocus_data()
    {
        QTest::addColumn<int>("chooser");
        QTest::addColumn<int>("key");
        for (int k = 1; k <= 4; ++k) {
            QTest::addRow("chooser %d, Page Down", k) << k << int(Qt::Key_PageDown);
            QTest::addRow("chooser %d, Page Up", k) << k << int(Qt::Key_PageUp);
        }
    }
    // A combo box by itself uses the page keys to jump through its list. Cards 20, 30 and 40 lie
    // away from the list's first item, so such a jump upwards would show as a changed card.
    void pageKeysOnlyMoveTheFocus()
    {
        QFETCH(int, chooser);
        QFETCH(int, key);
        MainWindowFixture fx;
        SettledSpread spread(fx, 20, 30, 40);
        testing::Chooser(chooser)->setFocus();
        spread.takeSnapshot();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

        QCOMPARE(QApplication::focusWidget(), testing::Control<QPushButton>("btOpenen"));
        spread.verifyUntouched();
    }

    void commandKeysAreNotTypedIntoTheChooser_data()
    {
        QTest::addColumn<int>("chooser");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (int k = 1; k <= 4; ++k) {
            QTest::addRow("chooser %d, keypad plus", k)
                << k << int(Qt::Key_Plus) << int(Qt::KeypadModifier);
            QTest::addRow("chooser %d, Space", k) << k << int(Qt::Key_Space) << int(Qt::NoModifier);
        }
    }
    void commandKeysAreNotTypedIntoTheChooser()
    {
        QFETCH(int, chooser);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MainWindowFixture fx;
        SettledSpread spread(fx, 20, 30, 40);
        testing::Chooser(chooser)->setFocus();
        testing::Chooser(chooser)->lineEdit()->selectAll();  // as the Tab key leaves it
        spread.takeSnapshot();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();

        spread.verifyUntouched();
        // The command itself still ran.
        if (key == Qt::Key_Plus)
            QVERIFY(!fx.model->state().TenCardMode);
        else
            QVERIFY(testing::magicCardWindow() && testing::magicCardWindow()->isVisible());
    }

    void everyKeypadPlusTogglesWithoutTouchingTheSpread()
    {
        MainWindowFixture fx;
        SettledSpread spread(fx, 7, 8, 9);
        spread.takeSnapshot();
        // The odd presses leave the four-card view and the even ones the ten-card view, so press 1
        // expects false and press 2 true. The focus widget is asked for anew at each press, as the
        // switch may move the focus.
        for (int press = 1; press <= 4; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
            QCOMPARE(fx.model->state().TenCardMode, press % 2 == 0);
        }
        spread.verifyUntouched();
    }

    // ---- What the choosers show ----

    void chooserShowsTheStartOfTheChosenItem_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("card");
        QTest::newRow("typed 48") << QStringLiteral("48") << 0 << 48;
        QTest::newRow("typed 36") << QStringLiteral("36") << 0 << 36;
        QTest::newRow("arrow down") << QString() << int(Qt::Key_Down) << 48;
        QTest::newRow("arrow up") << QString() << int(Qt::Key_Up) << 46;
    }
    void chooserShowsTheStartOfTheChosenItem()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, card);
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseCards(47, 1, 2);
        testing::Chooser(2)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);  // back to chooser 1
        QCOMPARE(QApplication::focusWidget(), testing::Chooser(1));
        if (key)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        else
            QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(f->model().state().Cards[1], card);

        QLineEdit& edit = *testing::Chooser(1)->lineEdit();
        QCOMPARE(TextStartX(edit), UnscrolledStartX(edit));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!testing::Chooser(1)->hasFocus());
        QCOMPARE(TextStartX(edit), UnscrolledStartX(edit));
    }

    void everyItemFitsItsChooser_data()
    {
        QTest::addColumn<int>("deck");
        // The name goes in through "%s", so a percent sign in a deck's name would not be read as a
        // format.
        for (int deck = 0; deck < catalogue::DeckCount; ++deck)
            QTest::addRow("%s", qPrintable(catalogue::DeckName(deck))) << deck;
    }
    void everyItemFitsItsChooser()
    {
        QFETCH(int, deck);
        MainWindowFixture fx;
        // QFontInfo tells which font is really used, not which was asked for. The two families
        // accepted have equal letter widths; with another font a text could be too wide through no
        // change in the program.
        const QString family = QFontInfo(testing::Chooser(1)->font()).family();
        if (family != QStringLiteral("Arial") && family != QStringLiteral("Liberation Sans"))
            QSKIP("neither Arial nor its metric twin Liberation Sans is installed");
        fx.chooseDeck(deck);
        for (int k = 1; k <= 3; ++k) {
            QLineEdit& edit = *testing::Chooser(k)->lineEdit();
            // Measured once per chooser, since it depends on the edit's font, margins and size and
            // not on the item shown.
            const int start = UnscrolledStartX(edit);
            for (int i = 0; i < testing::Chooser(k)->count(); ++i) {
                testing::Chooser(k)->selectSilently(i);
                // With the cursor at its end the whole text is in view, and
                // still from its start.
                edit.end(false);
                QVERIFY2(TextStartX(edit) == start,
                         qPrintable(QStringLiteral("\"%1\" is wider than chooser %2 (%3 pixels)")
                                        .arg(edit.text())
                                        .arg(k)
                                        .arg(edit.fontMetrics().horizontalAdvance(edit.text()))));
            }
        }
    }

    // ---- Typing after a click ----

    void aClickThenTwoDigitsChoosesTheCard_data()
    {
        QTest::addColumn<int>("chooser");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("card");
        QTest::newRow("chooser 1, 27") << 1 << QStringLiteral("27") << 27;
        QTest::newRow("chooser 2, 05") << 2 << QStringLiteral("05") << 5;
        QTest::newRow("chooser 3, 52") << 3 << QStringLiteral("52") << 52;
    }
    void aClickThenTwoDigitsChoosesTheCard()
    {
        QFETCH(int, chooser);
        QFETCH(QString, typed);
        QFETCH(int, card);
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseCards(11, 12, 13);
        QLineEdit* edit = testing::Chooser(chooser)->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier,
                          QPoint(edit->width() / 2, edit->height() / 2));
        QCOMPARE(QApplication::focusWidget(), testing::Chooser(chooser));
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(f->model().state().Cards[chooser], card);
        QCOMPARE(testing::Chooser(chooser)->currentIndex(), card - 1);
    }

    void backspaceTakesBackWhatWasTyped_data()
    {
        QTest::addColumn<QStringList>("keys");  // "<" is Backspace
        QTest::addColumn<int>("card");
        QTest::newRow("27, back, 8") << QStringList{"2", "7", "<", "8"} << 28;
        QTest::newRow("27, back twice, 31") << QStringList{"2", "7", "<", "<", "3", "1"} << 31;
        QTest::newRow("4, back, 09") << QStringList{"4", "<", "0", "9"} << 9;
    }
    void backspaceTakesBackWhatWasTyped()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, card);
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseCards(11, 12, 13);
        QLineEdit* edit = testing::Chooser(2)->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(10, edit->height() / 2));
        for (const QString& key : keys) {
            if (key == QLatin1String("<"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            else
                QTest::keyClicks(QApplication::focusWidget(), key);
        }
        QCOMPARE(f->model().state().Cards[2], card);
        QCOMPARE(testing::Chooser(2)->currentIndex(), card - 1);
    }
};

// Creates the application object and runs the private slots, with each _data slot filling the rows
// for the test of the same name.
QTEST_MAIN(KeysAndChoosersTest)
#include "test_keys_and_choosers.moc"
