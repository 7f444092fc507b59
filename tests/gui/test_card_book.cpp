// The card book "Kaartenboek" through the real windows: opened by its three
// ways, "Over deze kaart…" on every position of fixed spreads (the page and
// the counting line, worked out by hand), the find field, the keyboard walk,
// and the notes as a user leaves them: after a restart, after a hand edit
// of the file, on a full disk.

#include "MainWindowFixture.h"
#include "SmallDisk.h"
#include "WorkingDirectory.h"
#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "platform/Platform.h"
#include "windows/mainwindow/SpreadShareMenu.h"
#include "windows/sidewindows/CardBookGrid.h"
#include "windows/sidewindows/CardBookPage.h"
#include "windows/sidewindows/CardBookWindow.h"
#include "windows/sidewindows/CardGridPicturesAhead.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>

using namespace testing;
using windows::CardBookWindow;

namespace {

// A bare name, so it resolves against the current directory. A test that reads this file must have
// set that directory before any window saves a note.
const QString Notes = QStringLiteral("MorvelinNotities.txt");

// The has-check comes first because cardBookWindow() is also how tests below get their first
// window. Asking here only looks, and gives null while there is none.
CardBookWindow* Book()
{
    return Windows().hasCardBookWindow() ? &Windows().cardBookWindow() : nullptr;
}

QMenu* MainMenu()
{
    return mainWindow()
        ->findChild<windows::SpreadShareMenu*>(QStringLiteral("SpreadShareMenu"))
        ->menu();
}

// Finds a label by its object name, so renaming one in the page breaks the tests at run time and
// not at compile time. The text is read whether or not the label is visible.
QString PageText(const char* name)
{
    return Book()->page()->findChild<QLabel*>(QLatin1String(name))->text();
}

// The card book as the window with the keyboard, as it is once shown (the
// offscreen platform does not activate windows by itself).
void Activate()
{
    QApplication::setActiveWindow(Book());
    // Activation is retried while events are processed, and the cast is there because QCOMPARE
    // wants the same type on both sides. Tests that type or press Esc through the focus widget
    // depend on this having finished.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Book()));
}

// Compares without the mnemonic marks, on the copy that text() returns, so the action itself keeps
// its "&". Null means no such item, and callers use that to prove an item is absent as well.
QAction* ItemNamed(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text().remove(QLatin1Char('&')) == text)
            return action;
    return nullptr;
}

// Right button on a picture, as the window system delivers it, then the
// menu's item "Over deze kaart…" with the mouse.
void AboutThisCard(QWidget* picture)
{
    QWidget* window = picture->window();
    // The click goes to the native window handle and not to the widget, so Qt itself has to find
    // the picture under the point. That is why the centre is translated to window coordinates
    // first.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      picture->mapTo(window, picture->rect().center()));
    QMenu* menu = MainMenu();
    // Wait for the menu before looking for the item: the card item is there only when the menu was
    // opened on a card, and actionGeometry() below needs a menu that has been laid out.
    QTRY_VERIFY(menu->isVisible());
    QAction* about = ItemNamed(menu, QStringLiteral("Over deze kaart\u2026"));
    QVERIFY(about);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(about).center());
    QTRY_VERIFY(!menu->isVisible());
    // The book may be created by this very click, so the pointer is tested again on each retry
    // before it is used.
    QTRY_VERIFY(Book() && Book()->isVisible());
}

}  // namespace

class TestCardBook : public QObject {
    Q_OBJECT
private slots:
    void opensByEachWay_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Ctrl+K in a chooser") << QStringLiteral("key");
        QTest::newRow("Kaartenboek… in the window's menu") << QStringLiteral("menu");
        QTest::newRow("Over deze kaart… on a card") << QStringLiteral("card");
    }
    void opensByEachWay()
    {
        QFETCH(QString, way);
        WorkingDirectory dir;
        MainWindowFixture fx;
        // Three chosen cards and then the deck. Position 2 holds card 20, which the card way
        // expects on the page: suits are runs of 13, so 20 - 13 = 7, the seventh Klaver.
        fx.model->ChooseSpread(38, 20, 1, 0);
        // No book exists yet, so the visible one found later must come from the way under test.
        QVERIFY(!Windows().hasCardBookWindow());
        if (way == QLatin1String("key")) {
            Chooser(2)->setFocus();
            QTRY_VERIFY(QApplication::focusWidget());
            // The cursor at the start: a Ctrl+K the field took as "delete to
            // the end of the line" would empty it.
            Chooser(2)->lineEdit()->setCursorPosition(0);
            const QString typed = Chooser(2)->currentText();
            // Sent to the widget that has the focus, the field inside the chooser, because that is
            // where the key could be swallowed as an editing command.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
            // The chooser's field did not take the key as "delete to the end".
            QCOMPARE(Chooser(2)->currentText(), typed);
        } else if (way == QLatin1String("menu")) {
            // A point on the form's background. The missing card item a few lines down confirms
            // that no picture was hit.
            QTest::mouseClick(fx.form->windowHandle(), Qt::RightButton, {}, QPoint(430, 330));
            QMenu* menu = MainMenu();
            QTRY_VERIFY(menu->isVisible());
            QAction* item = ItemNamed(menu, QStringLiteral("Kaartenboek\u2026"));
            QVERIFY(item);
            // The menu shows the same shortcut that the "key" row presses, so both rows must
            // change together.
            QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
            QVERIFY(!ItemNamed(menu, QStringLiteral("Over deze kaart\u2026")));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        } else {
            AboutThisCard(Picture(2));
        }
        QTRY_VERIFY(Book() && Book()->isVisible());
        QCOMPARE(Book()->windowTitle(), QStringLiteral("Kaartenboek"));
        // Kept on the screen like every window of the program.
        QVERIFY(platform::AvailableScreenArea(Book()->frameGeometry().center())
                    .contains(Book()->frameGeometry()));
        // Only the card way goes straight to a page. The other two open on the grid with nothing
        // filtered out.
        if (way == QLatin1String("card")) {
            QVERIFY(Book()->pageShown());
            QCOMPARE(Book()->page()->card(), 20);
            QCOMPARE(PageText("CardBookName"), QStringLiteral("Klaver Zeven"));
        } else {
            QVERIFY(!Book()->pageShown());
            QCOMPARE(Book()->grid()->shownCards().size(), 52);
        }
        // The share items are still the window's menu, on a card as well.
        QVERIFY(ItemNamed(MainMenu(), QStringLiteral("Kopieer legging als afbeelding")));
        // Opened on the background again, the menu has no card item.
        QTest::mouseClick(fx.form->windowHandle(), Qt::RightButton, {}, QPoint(430, 330));
        // This second opening matters most after the card way: the menu object is reused, so an
        // item added for a card must be gone again.
        QTRY_VERIFY(MainMenu()->isVisible());
        QVERIFY(!ItemNamed(MainMenu(), QStringLiteral("Over deze kaart\u2026")));
        MainMenu()->close();
    }

    void keptOnASmallScreen()
    {
        WorkingDirectory dir;
        MainWindowFixture fx(QSize(800, 600));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(Book() && Book()->isVisible());
        // Narrower than its design: inside the screen, with scroll bars.
        QTRY_VERIFY(platform::AvailableScreenArea(Book()->frameGeometry().center())
                        .contains(Book()->frameGeometry()));
        // Being inside the screen could also be reached by moving the window. The smaller width
        // shows that it really shrank.
        QVERIFY(Book()->width() < CardBookWindow::ClientWidth);
    }

    void aboutThisCardOnEveryPosition_data()
    {
        QTest::addColumn<QList<int>>("chosen");  // cards 1..3, deck
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("counting");
        auto row = [](const char* tag, QList<int> chosen, int position, int card, const char* name,
                      const char* counting) {
            QTest::newRow(tag) << chosen << position << card << QString::fromUtf8(name)
                               << QString::fromUtf8(counting);
        };
        const QList<int> a{17, 40, 48, 0};
        row("17-40-48 pos 1", a, 1, 17, "Klaver Vier", "Kaart 1 t/m 3: gekozen");
        row("17-40-48 pos 2", a, 2, 40, "Schopp Aas", "Kaart 1 t/m 3: gekozen");
        row("17-40-48 pos 3", a, 3, 48, "Schopp Negen", "Kaart 1 t/m 3: gekozen");
        row("17-40-48 pos 4", a, 4, 1, "Ruiten Aas",
            "Kaart 4 = Kaart 1 + Kaart 2 + Kaart 3: 17 + 40 + 48 = 105 → 1");
        row("17-40-48 pos 5", a, 5, 5, "Ruiten Vijf",
            "Kaart 5 = Kaart 1 + Kaart 2: 17 + 40 = 57 → 5");
        row("17-40-48 pos 6", a, 6, 36, "Harten Tien",
            "Kaart 6 = Kaart 2 + Kaart 3: 40 + 48 = 88 → 36");
        row("17-40-48 pos 7", a, 7, 49, "Schopp Tien", "Kaart 7 = Kaart 3 + Kaart 4: 48 + 1 = 49");
        row("17-40-48 pos 8", a, 8, 41, "Schopp Twee", "Kaart 8 = Kaart 5 + Kaart 6: 5 + 36 = 41");
        row("17-40-48 pos 9", a, 9, 33, "Harten Zeven",
            "Kaart 9 = Kaart 6 + Kaart 7: 36 + 49 = 85 → 33");
        row("17-40-48 pos 10", a, 10, 22, "Klaver Negen",
            "Kaart 10 = Kaart 8 + Kaart 9: 41 + 33 = 74 → 22");
        row("17-40-48 Magic Card", a, 11, 6, "Ruiten Zes",
            "Magic Card = punten van Kaart 1 t/m 10: 4 + 1 + 9 + 1 + 5 + 10 + 10 + 2 + 7 + 9 = 58 "
            "→ 6");
        const QList<int> tarot{17, 40, 48, 1};
        row("Tarot pos 10", tarot, 10, 22, "Staven Negen",
            "Kaart 10 = Kaart 8 + Kaart 9: 41 + 33 = 74 → 22");
        row("sum of 52", {10, 20, 22, 3}, 4, 52, "Schopp Heer",
            "Kaart 4 = Kaart 1 + Kaart 2 + Kaart 3: 10 + 20 + 22 = 52");
        row("sum of 104", {30, 34, 40, 2}, 4, 52, "Schopp Heer",
            "Kaart 4 = Kaart 1 + Kaart 2 + Kaart 3: 30 + 34 + 40 = 104 → 52");
        row("two cards to 104", {52, 52, 52, 0}, 5, 52, "Schopp Heer",
            "Kaart 5 = Kaart 1 + Kaart 2: 52 + 52 = 104 → 52");
        row("sum of 156", {52, 52, 52, 0}, 4, 52, "Schopp Heer",
            "Kaart 4 = Kaart 1 + Kaart 2 + Kaart 3: 52 + 52 + 52 = 156 → 52");
        row("all courts: Magic Card 0 → 52", {13, 26, 39, 1}, 11, 52, "Zwaard Heer",
            "Magic Card = punten van Kaart 1 t/m 10: 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 = 0 → "
            "52");
        row("all courts pos 8 sums 52", {13, 26, 39, 0}, 8, 52, "Schopp Heer",
            "Kaart 8 = Kaart 5 + Kaart 6: 39 + 13 = 52");
    }
    void aboutThisCardOnEveryPosition()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(int, position);
        QFETCH(int, card);
        QFETCH(QString, name);
        QFETCH(QString, counting);
        WorkingDirectory dir;
        MainWindowFixture fx;
        fx.model->ChooseSpread(chosen[0], chosen[1], chosen[2], chosen[3]);
        QWidget* picture = Picture(qMin(position, 10));
        if (position == 11) {
            fx.form->btMagicClick();
            picture = Child<QWidget>(magicCardWindow(), "MagicIcon");
            QTRY_VERIFY(picture->isVisible());
        }
        AboutThisCard(picture);
        QVERIFY(Book()->pageShown());
        QCOMPARE(Book()->page()->card(), card);
        QCOMPARE(Book()->page()->deck(), chosen[3]);
        QCOMPARE(PageText("CardBookName"), name);
        const QString place = position == 11
                                  ? QStringLiteral("Plaats in de legging: Magic Card")
                                  : QStringLiteral("Plaats in de legging: Kaart %1").arg(position);
        QCOMPARE(PageText("CardBookCounting"), place + QLatin1Char('\n') + counting);
        // What the main window's pictures hint stays as it was.
        QCOMPARE(Picture(1)->hint(), fx.model->shown().hints[1]);
    }

    void theRandomDrawSaysDrawnAndAChoiceSaysChosen()
    {
        WorkingDirectory dir;
        MainWindowFixture fx;  // the first showing draws at random
        AboutThisCard(Picture(1));
        QVERIFY(PageText("CardBookCounting").endsWith(QStringLiteral("Kaart 1 t/m 3: getrokken")));
        // Closed so that the second round proves something: the helper waits for a visible book,
        // and one still open would satisfy that at once.
        Book()->close();
        // A card chosen in a chooser makes it a chosen spread.
        Chooser(3)->selectSilently(4);
        // The chooser is given card 4 first and the form's handler is then called directly, as the
        // step that takes the choice over into the spread.
        fx.form->SelectCard3();
        AboutThisCard(Picture(3));
        QVERIFY(PageText("CardBookCounting").endsWith(QStringLiteral("Kaart 1 t/m 3: gekozen")));
    }

    void thePageShowsEverythingAboutTheCard()
    {
        WorkingDirectory dir;
        MainWindowFixture fx;
        fx.model->ChooseSpread(1, 2, 3, 3);
        AboutThisCard(Picture(1));
        windows::CardBookPage* page = Book()->page();
        QCOMPARE(PageText("CardBookName"), QStringLiteral("Ruiten Aas"));
        QCOMPARE(PageText("CardBookKeyword"), catalogue::LenormandKeyword(1));
        QCOMPARE(PageText("CardBookHint").section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Ruiten Aas - Sym.: Het Onverwachte"));
        QVERIFY(PageText("CardBookPoolWords").startsWith(QStringLiteral("Trefwoorden: ")));
        // The picture at twice the main window's size.
        auto* picture = page->findChild<QLabel*>(QStringLiteral("CardBookPicture"));
        QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), QSize(192, 294));
        QCOMPARE(picture->accessibleName(), QStringLiteral("Ruiten Aas"));
        // One Orakel 1915 entry in each table: 209, 261, 313, 365.
        for (int t = 0; t < 4; ++t)
            QCOMPARE(page->oracleEntry(t)->pictureNumber(), 209 + 52 * t);
        // Each under the caption of its table, as the suit of card 1 picks it.
        const char* const tables[] = {"Ruiten", "Klaver", "Harten", "Schoppen"};
        for (int t = 0; t < 4; ++t) {
            const QString name = QStringLiteral("CardBookOracleTable%1").arg(t + 1);
            auto* caption = page->findChild<QLabel*>(name);
            QVERIFY2(caption && caption->isVisible(), qPrintable(name));
            QCOMPARE(caption->text(),
                     QStringLiteral("Als kaart 1 %1 is").arg(QLatin1String(tables[t])));
            QCOMPARE(caption->geometry().center().x(),
                     page->oracleEntry(t)->geometry().center().x());
        }
        QVERIFY(!page->oracleEntry(2)->accessibleName().isEmpty());
        // A click enlarges an entry; Esc goes back to the page.
        Activate();
        QTest::mouseClick(page->oracleEntry(2), Qt::LeftButton);
        auto* enlarged =
            Book()->findChild<windows::OraclePictureBox*>(QStringLiteral("CardBookEnlargedOracle"));
        QTRY_VERIFY(enlarged->isVisible());
        QCOMPARE(enlarged->pictureNumber(), 313);
        QVERIFY(enlarged->pixmap().deviceIndependentSize().width() >=
                2 * page->oracleEntry(2)->pixmap().deviceIndependentSize().width());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(page->isVisible());
        // A deck without a long hint shows none.
        Book()->BackToGrid();
        Book()->SelectDeck(0);
        Book()->OpenPage(1);
        QVERIFY(!page->findChild<QLabel*>(QStringLiteral("CardBookHint"))->isVisible());
        QVERIFY(!page->findChild<QLabel*>(QStringLiteral("CardBookCounting"))->isVisible());
    }

    void findNarrowsTheGrid_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("a name in capitals") << 0 << QStringLiteral("SCHOPP HEER") << QList<int>{52};
        // As the list's find bar finds it: the suit word written out.
        QTest::newRow("the suit written out")
            << 0 << QStringLiteral("schoppen heer") << QList<int>{52};
        QTest::newRow("a Tarot keyword without its accent")
            << 1 << QStringLiteral("financien") << QList<int>{1};
        QTest::newRow("nothing") << 2 << QStringLiteral("xyzzy") << QList<int>{};
    }
    void findNarrowsTheGrid()
    {
        QFETCH(int, deck);
        QFETCH(QString, typed);
        QFETCH(QList<int>, shown);
        WorkingDirectory dir;
        MainWindowFixture fx;
        Windows().cardBookWindow().ShowBook();
        Book()->SelectDeck(deck);
        Activate();
        auto* find = Book()->findChild<QLineEdit*>(QStringLiteral("CardBookFind"));
        QTest::keyClicks(find, typed);
        QCOMPARE(Book()->grid()->shownCards(), shown);
        for (int card = 1; card <= 52; ++card)
            QCOMPARE(Book()->grid()->isRowHidden(card - 1), !shown.contains(card));
        if (!shown.isEmpty()) {
            // Enter in the field opens the first card found.
            QTest::keyClick(find, Qt::Key_Return);
            QVERIFY(Book()->pageShown());
            QCOMPARE(Book()->page()->card(), shown.first());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        // The clear button at the field's end empties it: the whole deck again.
        QToolButton* clear = nullptr;
        for (auto* button : find->findChildren<QToolButton*>())
            if (button->defaultAction() &&
                button->defaultAction()->objectName() == QLatin1String("ClearTextAction"))
                clear = button;
        QVERIFY(clear);
        QVERIFY(clear->isVisible());
        QVERIFY(!clear->icon().isNull());
        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(find->text().isEmpty());
        QVERIFY(!clear->isVisible());
        QCOMPARE(Book()->grid()->shownCards().size(), 52);
    }

    void hiddenCardsAreNotDecoded()
    {
        WorkingDirectory dir;
        MainWindowFixture fx;
        Windows().cardBookWindow().ShowBook();
        auto* find = Book()->findChild<QLineEdit*>(QStringLiteral("CardBookFind"));
        QTest::keyClicks(find, QStringLiteral("schopp"));
        Book()->SelectDeck(2);
        // grab() paints the window at once, so the pictures it needs are decoded before the count
        // is read.
        Book()->grab();
        // The filter was typed before the deck changed and must still hold: thirteen Schopp cards,
        // 40 to 52, and none of the other 39.
        QCOMPARE(Book()->grid()->gridModel().decodedCount(), 13);
    }

    // The first deck's pictures, decoded ahead once the main window is
    // up, are the ones the grid shows when first opened: the same pixels as
    // decoded then, each handed over once, none for another screen.
    void theFirstDeckIsDecodedAhead()
    {
        WorkingDirectory dir;
        MainWindowFixture fx;
        const qreal ratio = mainWindow()->devicePixelRatioF();
        windows::DecodeCardGridPicturesAhead(ratio);
        const int offset = catalogue::DeckAttributesOf(0).pictureOffset;
        QVERIFY(windows::TakeCardGridPictureAhead(offset + 1, ratio * 2).isNull());
        Windows().cardBookWindow().ShowBook();
        Book()->grab();
        const windows::CardGridModel& model = Book()->grid()->gridModel();
        for (int card = 1; card <= catalogue::CardCount; ++card) {
            const QImage shown =
                model.data(model.index(card - 1), Qt::DecorationRole).value<QPixmap>().toImage();
            const QImage decoded = catalogue::LoadSmallPicture(
                offset + card, ratio, windows::CardGridModel::ThumbnailEighths);
            QCOMPARE(shown.size(), decoded.size());
            QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                     decoded.convertToFormat(QImage::Format_RGB32));
            QVERIFY(windows::TakeCardGridPictureAhead(offset + card, ratio).isNull());
        }
    }

    void keyboardWalk()
    {
        WorkingDirectory dir;
        MainWindowFixture fx;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(Book() && Book()->isVisible());
        QApplication::setActiveWindow(Book());
        // The grid must have the focus by itself when the book opens. All later keys go to the
        // focus widget, so the walk depends on it.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Book()->grid()));
        QCOMPARE(Book()->grid()->currentCard(), 1);
        auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QCOMPARE(Book()->grid()->currentCard(), 3);
        key(Qt::Key_Down);  // one suit to a row
        // One row down is 13 cards further: 3 + 13 = 16, the same rank in the next suit.
        QCOMPARE(Book()->grid()->currentCard(), 16);
        key(Qt::Key_Left);
        QCOMPARE(Book()->grid()->currentCard(), 15);
        key(Qt::Key_Return);
        QVERIFY(Book()->pageShown());
        QCOMPARE(PageText("CardBookName"), QStringLiteral("Klaver Twee"));
        // Opening a page puts the cursor in the notes, so a user can type at once. Esc must still
        // work from inside that field.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Book()->page()->notesField()));
        key(Qt::Key_Escape);
        QVERIFY(!Book()->pageShown());
        // The first Esc leaves the page and keeps the grid on the card that was open. The second,
        // from the grid, closes the book but not the main window.
        QCOMPARE(Book()->grid()->currentCard(), 15);
        QVERIFY(Book()->isVisible());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!Book()->isVisible());
        QVERIFY(fx.form->isVisible());
    }

    void namedForScreenReaders()
    {
        WorkingDirectory dir;
        MainWindowFixture fx;
        Windows().cardBookWindow().ShowBook();
        Book()->SelectDeck(1);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Book()->grid());
        QVERIFY(grid);
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Kaarten"));
        // At least 52, because the grid may offer children besides the cards. The names are
        // therefore collected and searched, not compared by index.
        QCOMPARE(grid->childCount() >= 52, true);
        QStringList names;
        for (int i = 0; i < grid->childCount(); ++i)
            names << grid->child(i)->text(QAccessible::Name);
        QVERIFY(names.contains(QStringLiteral("Munten Aas")));
        QVERIFY(names.contains(QStringLiteral("Zwaard Heer")));
        for (const char* name : {"CardBookDeck", "CardBookFind"})
            QVERIFY(!Book()->findChild<QWidget*>(QLatin1String(name))->accessibleName().isEmpty());
        Book()->OpenPage(50);
        QCOMPARE(Book()->page()->notesField()->accessibleName(), QStringLiteral("Mijn notities"));
        // Card 50 is 39 + 11, the eleventh of the last suit, which deck 1 calls "Zwaard Page".
        QCOMPARE(
            Book()->page()->findChild<QLabel*>(QStringLiteral("CardBookPicture"))->accessibleName(),
            QStringLiteral("Zwaard Page"));
    }

    void aNoteSurvivesARestart()
    {
        WorkingDirectory dir;
        {
            // The inner block ends the first session: its fixture is destroyed with all windows
            // while the directory, declared outside, keeps the file for the second one.
            MainWindowFixture fx;
            Windows().cardBookWindow().ShowBook();
            Book()->SelectDeck(1);
            Book()->OpenPage(40);
            Activate();
            QTest::keyClicks(Book()->page()->notesField(), QStringLiteral("Een besluit"));
            QTest::keyClick(Book()->page()->notesField(), Qt::Key_Return);
            QTest::keyClicks(Book()->page()->notesField(), QStringLiteral("caf"));
            // QTest types ASCII only; the é as the keyboard sends it.
            QTest::sendKeyEvent(QTest::Click, Book()->page()->notesField(), Qt::Key_Eacute,
                                QStringLiteral("\u00e9"), Qt::NoModifier);
            QVERIFY(!QFile::exists(Notes));  // saved when the page is left
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            // One line for each note: deck, card, text. The line break inside the note is stored
            // as a backslash and an n so that it cannot end the line, the é is the single byte E9,
            // and the line ends with CR LF.
            QCOMPARE(FileBytes(Notes), QByteArray("1 40 Een besluit\\ncaf\xe9\r\n"));
            // Closing the window saves as well.
            Book()->OpenPage(41);
            QTest::keyClicks(Book()->page()->notesField(), QStringLiteral("twee"));
            Book()->close();
            // The second save must keep the first note byte for byte and add its own line after
            // it.
            QCOMPARE(FileBytes(Notes), QByteArray("1 40 Een besluit\\ncaf\xe9\r\n1 41 twee\r\n"));
        }
        MainWindowFixture again;
        Windows().cardBookWindow().ShowBook();
        Book()->SelectDeck(1);
        Book()->OpenPage(40);
        // Reading turns the stored backslash and n back into a real line break.
        QCOMPARE(Book()->page()->note(), QStringLiteral("Een besluit\ncafé"));
        // Another deck's card 40 has a note of its own.
        Book()->BackToGrid();
        Book()->SelectDeck(0);
        Book()->OpenPage(40);
        QCOMPARE(Book()->page()->note(), QString());
    }

    void aHandEditIsReadAndKept()
    {
        WorkingDirectory dir;
        MainWindowFixture fx;
        Windows().cardBookWindow().ShowBook();
        // The page is open before the file exists, so whatever it read then is out of date after
        // the edit.
        Book()->OpenPage(7);
        // Edited by hand while the window is open: UTF-8, LF, a heading.
        {
            QFile file(Notes);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The three bytes E2 80 94 are a long dash in UTF-8. The card number has a leading
            // zero and must still be read as card 7.
            file.write("# mijn notities\n0 07 Zeven \xe2\x80\x94 geluk\\nzeker\n");
        }
        // Leaving a page whose note was not touched must not write, or the hand edit would be lost
        // here. Opening the page again has to read the file afresh.
        Book()->BackToGrid();
        Book()->OpenPage(7);
        QCOMPARE(Book()->page()->note(), QStringLiteral("Zeven \u2014 geluk\nzeker"));
        Book()->OpenPage(8);
        QTest::keyClicks(Book()->page()->notesField(), QStringLiteral("acht"));
        QVERIFY(Book()->BackToGrid());
        // Saving note 8 keeps the heading, the long dash in UTF-8 and the "07" as typed. Only the
        // line ends change, from LF to CR LF, and the new line has its card number in two digits.
        QCOMPARE(FileBytes(Notes),
                 QByteArray(
                     "# mijn notities\r\n0 07 Zeven \xe2\x80\x94 geluk\\nzeker\r\n0 08 acht\r\n"));
    }

    void aNoteThatCannotBeSavedStaysWithItsReason()
    {
        SmallDisk disk;
        // Skipped before the current directory is changed, so there is nothing to put back.
        if (!disk.Mounted())
            QSKIP(qPrintable(disk.WhyNotMounted()));
        const QString previous = QDir::currentPath();
        QDir::setCurrent(disk.path());
        {
            // The block destroys the windows while the small disk is still the current directory.
            // Only then is the old directory restored.
            MainWindowFixture fx;
            Windows().cardBookWindow().ShowBook();
            Book()->OpenPage(9);
            Activate();
            QTest::keyClicks(Book()->page()->notesField(), QStringLiteral("eerst"));
            // This save has to succeed while there is room, so that a good file exists for the
            // failed save to leave alone.
            QVERIFY(Book()->BackToGrid());
            const QByteArray before = FileBytes(Notes);
            QVERIFY(disk.Fill());
            Book()->OpenPage(9);
            // 3000 characters more than the saved note, so the new file needs clearly more space
            // than the old one takes.
            const QString note = QStringLiteral("eerst") + QString(3000, QLatin1Char('x'));
            Book()->page()->setNote(note);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            // Still on the page, the note in the field, the reason under it.
            QVERIFY(Book()->pageShown());
            QCOMPARE(Book()->page()->note(), note);
            QVERIFY2(Book()->page()->noteProblem().startsWith(QStringLiteral("Kan bestand \"")),
                     qPrintable(Book()->page()->noteProblem()));
            QVERIFY(Book()->page()->noteProblem().endsWith(QStringLiteral("De schijf is vol.")));
            // A failed save must leave the old file whole, neither cut short nor emptied.
            QCOMPARE(FileBytes(Notes), before);
            // Leaving again lets the user go; the note comes back with the page.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!Book()->pageShown());
            Book()->OpenPage(9);
            // The unsaved text is held in memory, since the file still has only "eerst". The
            // reason for the failure comes back along with it.
            QCOMPARE(Book()->page()->note(), note);
            QVERIFY(!Book()->page()->noteProblem().isEmpty());
            // Room again: leaving saves it.
            QFile::remove(disk.filePath(QStringLiteral("vulling")));
            // With the filler file gone, leaving the page is enough to try the save again. Nothing
            // has to be typed first.
            QVERIFY(Book()->BackToGrid());
            Book()->OpenPage(9);
            QCOMPARE(Book()->page()->note(), note);
            QVERIFY(Book()->page()->noteProblem().isEmpty());
            Book()->BackToGrid();
        }
        QDir::setCurrent(previous);
    }
};

// Generates main() with a QApplication and runs the private slots as tests. The moc include below
// is needed because the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestCardBook)
#include "test_card_book.moc"
