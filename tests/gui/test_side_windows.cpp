// The three side windows driven through the real program: the Orakel 1915
// window with its three views, the Magic Card window and the help window.

#include "MainWindowFixture.h"
#include "TabWalk.h"
#include "catalogue/CardPicture.h"
#include "catalogue/CardTables.h"
#include "windows/look/CardPictureBox.h"
#include "windows/look/GradientPanel.h"
#include "windows/owncards/OwnCardsWindow.h"
#include "windows/sidewindows/CardBookWindow.h"
#include "windows/sidewindows/HelpWindow.h"
#include "windows/sidewindows/MagicCardWindow.h"
#include "windows/sidewindows/OracleWindow.h"

#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>

using testing::MainWindowFixture;
using windows::MainWindow;
using windows::OracleWindow;

namespace {

// Tests call this before they compare picture numbers or images, so that a build lacking the scans
// stops with the message in NoOraclePictures instead of an unexplained wrong number. It checks
// that the bytes are there, not that they decode.
bool OraclePicturesPresent()
{
    for (int n = catalogue::FirstOraclePicture; n <= catalogue::LastPicture; ++n)
        if (catalogue::PictureBytes(n).isEmpty())
            return false;
    return true;
}

// The counterpart for the pictures below the Orakel range. With that range starting at 209, as the
// message further down says, the loop covers 1..208.
bool CardPicturesPresent()
{
    for (int n = 1; n < catalogue::FirstOraclePicture; ++n)
        if (catalogue::PictureBytes(n).isEmpty())
            return false;
    return true;
}

const char* const NoOraclePictures = "an Orakel picture of 209..416 is missing from the resources";

// What the Orakel window shows, as the user sees it.
struct OracleView {
    // True means that the control is shown within its window. The three constants below are the
    // states the window can be in, and operator== lets QCOMPARE hold one against what ViewOf
    // reads.
    bool image1, image3, btOrakel, btResult;
    bool operator==(const OracleView& o) const
    {
        return image1 == o.image1 && image3 == o.image3 && btOrakel == o.btOrakel &&
               btResult == o.btResult;
    }
};
const OracleView ThreeEntries{true, true, true, true};
const OracleView CardFour{false, false, true, false};
const OracleView RandomEntry{false, false, false, false};

OracleView ViewOf(const OracleWindow* w)
{
    // Read from the controls' own state, so that a hidden window still tells
    // which view it will come back with. The centre picture and "Sluiten"
    // belong to every view.
    if (testing::Child<windows::OraclePictureBox>(w, "Image2")->isHidden() ||
        testing::Child<QToolButton>(w, "btBack")->isHidden())
        return {true, false, true, false};  // matches no view
    return {!testing::Child<windows::OraclePictureBox>(w, "Image1")->isHidden(),
            !testing::Child<windows::OraclePictureBox>(w, "Image3")->isHidden(),
            !testing::Child<QPushButton>(w, "btOrakel")->isHidden(),
            !testing::Child<QToolButton>(w, "btResult")->isHidden()};
}

// The text comes from QTest::toString, which allocates it with new[]; QCOMPARE frees it with
// delete[] after a failure, so a pointer to a literal or a local buffer must not be returned here.
// For CardFour it reads "Image1 0, Image3 0, btOrakel 1, btResult 0".
char* ViewName(const OracleView& v)
{
    return QTest::toString(QStringLiteral("Image1 %1, Image3 %2, btOrakel %3, btResult %4")
                               .arg(v.image1)
                               .arg(v.image3)
                               .arg(v.btOrakel)
                               .arg(v.btResult));
}

QList<int> Shown(const OracleWindow* w)
{
    return {testing::Child<windows::OraclePictureBox>(w, "Image1")->pictureNumber(),
            testing::Child<windows::OraclePictureBox>(w, "Image2")->pictureNumber(),
            testing::Child<windows::OraclePictureBox>(w, "Image3")->pictureNumber()};
}

// Control() finds the button on the main window; the Orakel window has a button of the same name,
// which the tests reach with Child(). Going through a real click means that a disabled main button
// opens nothing.
void OpenOracle()
{
    QTest::mouseClick(testing::Control<QPushButton>("btOrakel"), Qt::LeftButton);
    // Lets the show and activation events that the click has queued be handled before the caller
    // looks at the window.
    QCoreApplication::processEvents();
}

void ClickOracle(QAbstractButton* button)
{
    // A failed QVERIFY records the failure and leaves this helper before the click, so a test
    // cannot pass by pressing a button that the current view does not offer.
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

// Needed for the OracleView column of restoredAfterMinimisingKeepsItsView. The macro has to stand
// at global scope, which is why it comes between the unnamed namespace and the QTest one.
Q_DECLARE_METATYPE(OracleView)

namespace QTest {
// With this specialisation QCOMPARE prints both views when they differ; without it the report
// would say only that they are not the same. It has to be declared before the first QCOMPARE of
// two OracleView values.
template <>
char* toString(const OracleView& v)
{
    return ViewName(v);
}
}  // namespace QTest

class SideWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Orakel 1915 ----

    void oracleWindowLayout()
    {
        MainWindowFixture fx;
        OracleWindow* w = testing::oracleWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Orakel 1915"));
        QCOMPARE(w->size(), QSize(1001, 281));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(
            !(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w->pos(), QPoint(460, 457));
        QCOMPARE(w->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(w->font().pixelSize(), 11);

        QCOMPARE(testing::Child<windows::OraclePictureBox>(w, "Image1")->geometry(),
                 QRect(8, 39, 324, 232));
        QCOMPARE(testing::Child<windows::OraclePictureBox>(w, "Image2")->geometry(),
                 QRect(338, 39, 324, 232));
        QCOMPARE(testing::Child<windows::OraclePictureBox>(w, "Image3")->geometry(),
                 QRect(668, 39, 324, 232));
        QCOMPARE(testing::Child<QPushButton>(w, "btOrakel")->geometry(), QRect(8, 7, 257, 28));
        QCOMPARE(testing::Child<QToolButton>(w, "btBack")->geometry(), QRect(456, 7, 89, 28));
        QCOMPARE(testing::Child<QToolButton>(w, "btResult")->geometry(), QRect(927, 7, 65, 28));
        QCOMPARE(testing::Child<QPushButton>(w, "btOrakel")->text(),
                 QStringLiteral("Laat het Orakel nog Eénmaal Spreken !"));
        QCOMPARE(testing::Child<QToolButton>(w, "btBack")->text(), QStringLiteral("Sluiten"));
        QCOMPARE(testing::Child<QToolButton>(w, "btResult")->text(), QStringLiteral("(Kaart 4)"));
        for (QWidget* b : {static_cast<QWidget*>(testing::Child<QPushButton>(w, "btOrakel")),
                           static_cast<QWidget*>(testing::Child<QToolButton>(w, "btBack")),
                           static_cast<QWidget*>(testing::Child<QToolButton>(w, "btResult"))})
            QVERIFY(b->font().bold());
        QCOMPARE(testing::Child<QPushButton>(w, "btOrakel")->cursor().shape(),
                 Qt::PointingHandCursor);
        QCOMPARE(testing::Child<QToolButton>(w, "btBack")->cursor().shape(),
                 Qt::PointingHandCursor);

        // The gradient lies behind everything and covers the client area,
        // sky blue at the top, stepping down to blue in 64 bands.
        windows::GradientPanel* g = testing::Child<windows::GradientPanel>(w, "GradientPanel1");
        QCOMPARE(w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).first(),
                 static_cast<QWidget*>(g));
        QCOMPARE(g->geometry(), QRect(0, 0, 1001, 297));
        const QImage painted = g->grab().toImage();
        QList<QRgb> bands;
        for (int y = 0; y < painted.height(); ++y) {
            const QRgb pixel = painted.pixel(500, y);
            if (bands.isEmpty() || bands.last() != pixel)
                bands << pixel;
        }
        QCOMPARE(bands.size(), 64);
        QCOMPARE(QColor(bands.first()), QColor(166, 202, 240));
        QCOMPARE(QColor(bands.last()), QColor(0, 0, 255));
        for (int i = 1; i < bands.size(); ++i) {
            QVERIFY(qRed(bands[i]) <= qRed(bands[i - 1]));
            QVERIFY(qBlue(bands[i]) >= qBlue(bands[i - 1]));
        }
    }

    void entriesOfTheThreeCards_data()
    {
        // The expected picture is 208 + 52 * ((card 1 - 1) / 13) + card: the suit of card 1 picks
        // the table for all three entries. For 14, 1, 52 the table is 13 / 13 = 1, which gives
        // 274, 261 and 312. The rows take the first or last card of a suit where a wrong division
        // would show, such as 13 and 14.
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QList<int>>("pictures");
        QTest::newRow("Ruiten Aas three times") << QList<int>{1, 1, 1} << QList<int>{209, 209, 209};
        QTest::newRow("card 1 Ruiten") << QList<int>{1, 52, 27} << QList<int>{209, 260, 235};
        QTest::newRow("card 1 Ruiten Heer") << QList<int>{13, 14, 26} << QList<int>{221, 222, 234};
        QTest::newRow("card 1 Klaver Aas") << QList<int>{14, 1, 52} << QList<int>{274, 261, 312};
        QTest::newRow("card 1 Klaver Heer") << QList<int>{26, 40, 3} << QList<int>{286, 300, 263};
        QTest::newRow("card 1 Harten") << QList<int>{27, 13, 39} << QList<int>{339, 325, 351};
        QTest::newRow("card 1 Schoppen") << QList<int>{40, 1, 13} << QList<int>{404, 365, 377};
        QTest::newRow("Schopp Heer three times")
            << QList<int>{52, 52, 52} << QList<int>{416, 416, 416};
    }

    void entriesOfTheThreeCards()
    {
        QFETCH(QList<int>, cards);
        QFETCH(QList<int>, pictures);
        MainWindowFixture fx;
        fx.chooseCards(cards[0], cards[1], cards[2]);
        fx.dialogs.informations.clear();
        OpenOracle();
        QVERIFY(testing::oracleWindow()->isVisible());
        QCOMPARE(ViewOf(testing::oracleWindow()), ThreeEntries);
        QVERIFY2(OraclePicturesPresent(), NoOraclePictures);
        QVERIFY(fx.dialogs.informations.isEmpty());
        QCOMPARE(Shown(testing::oracleWindow()), pictures);
        const windows::OraclePictureBox* boxes[3] = {
            testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image1"),
            testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2"),
            testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image3")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(boxes[i]->picture(), catalogue::LoadPicture(pictures[i]));
            // The scans fit their boxes as they are.
            QCOMPARE(boxes[i]->pixmap().size(), boxes[i]->picture().size());
        }
    }

    void cardFourEntryIsInTheFirstTable_data()
    {
        // Card 4 in these rows is the sum of the three cards brought back into 1..52: 10 + 20 + 22
        // = 52 stays 52, 14 + 20 + 19 = 53 becomes 1, and 27 + 27 + 27 = 81 becomes 29. There is a
        // row for each suit of card 1, because that suit must not matter here.
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<int>("card4");
        QTest::newRow("card 1 Ruiten, card 4 = 52") << QList<int>{10, 20, 22} << 52;
        QTest::newRow("card 1 Schoppen, card 4 = 52") << QList<int>{40, 6, 6} << 52;
        QTest::newRow("card 1 Klaver, card 4 = 1") << QList<int>{14, 20, 19} << 1;
        QTest::newRow("card 1 Harten, card 4 = 29") << QList<int>{27, 27, 27} << 29;
    }

    void cardFourEntryIsInTheFirstTable()
    {
        QFETCH(QList<int>, cards);
        QFETCH(int, card4);
        MainWindowFixture fx;
        fx.chooseCards(cards[0], cards[1], cards[2]);
        QCOMPARE(fx.form->model().state().Cards[4], card4);
        OpenOracle();
        fx.dialogs.informations.clear();
        ClickOracle(testing::Child<QToolButton>(testing::oracleWindow(), "btResult"));
        QCOMPARE(ViewOf(testing::oracleWindow()), CardFour);
        QVERIFY2(OraclePicturesPresent(), NoOraclePictures);
        QVERIFY(fx.dialogs.informations.isEmpty());
        QCOMPARE(testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2")
                     ->pictureNumber(),
                 208 + card4);
        QCOMPARE(
            testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2")->picture(),
            catalogue::LoadPicture(208 + card4));
    }

    // Three entries -> card 4 -> random; closing and showing again brings
    // back the three entries and all the buttons.
    void viewsAfterEachButtonAndReopening()
    {
        MainWindowFixture fx;
        fx.chooseCards(1, 52, 27);
        OpenOracle();
        QCOMPARE(ViewOf(testing::oracleWindow()), ThreeEntries);
        const QList<int> three = Shown(testing::oracleWindow());

        ClickOracle(testing::Child<QToolButton>(testing::oracleWindow(), "btResult"));
        QCOMPARE(ViewOf(testing::oracleWindow()), CardFour);
        ClickOracle(testing::Child<QPushButton>(testing::oracleWindow(), "btOrakel"));
        QCOMPARE(ViewOf(testing::oracleWindow()), RandomEntry);

        ClickOracle(testing::Child<QToolButton>(testing::oracleWindow(), "btBack"));
        QVERIFY(!testing::oracleWindow()->isVisible());
        QCOMPARE(ViewOf(testing::oracleWindow()), RandomEntry);  // hiding keeps the view as it was
        OpenOracle();
        QCOMPARE(ViewOf(testing::oracleWindow()), ThreeEntries);
        QCOMPARE(Shown(testing::oracleWindow()), three);

        // The random entry straight from the three entries; the close box
        // then hides the window like "Sluiten".
        ClickOracle(testing::Child<QPushButton>(testing::oracleWindow(), "btOrakel"));
        QCOMPARE(ViewOf(testing::oracleWindow()), RandomEntry);
        QVERIFY(testing::oracleWindow()->close());
        QVERIFY(!testing::oracleWindow()->isVisible());
        OpenOracle();
        QCOMPARE(ViewOf(testing::oracleWindow()), ThreeEntries);
        QCOMPARE(Shown(testing::oracleWindow()), three);

        // Before any spread (no card 1) nothing is looked up; the buttons
        // still come back.
        {
            const spread::SpreadModel noSpreadYet;
            OracleWindow window(noSpreadYet);
            ClickOracle(testing::Child<QToolButton>(testing::oracleWindow(), "btResult"));
            fx.dialogs.informations.clear();
            window.ShowWindow();
            QCOMPARE(ViewOf(&window), ThreeEntries);
            QCOMPARE(Shown(&window), (QList<int>{0, 0, 0}));
            QVERIFY(fx.dialogs.informations.isEmpty());
        }

        QVERIFY2(OraclePicturesPresent(), NoOraclePictures);
        QCOMPARE(three, (QList<int>{209, 260, 235}));
    }

    void showingAgainOnlyBringsToFront()
    {
        MainWindowFixture fx;
        fx.chooseCards(14, 1, 52);
        OpenOracle();
        ClickOracle(testing::Child<QToolButton>(testing::oracleWindow(), "btResult"));
        const QList<int> cardFour = Shown(testing::oracleWindow());
        fx.dialogs.informations.clear();

        OpenOracle();
        testing::oracleWindow()->ShowWindow();
        QVERIFY(testing::oracleWindow()->isVisible());
        QCOMPARE(ViewOf(testing::oracleWindow()), CardFour);
        QCOMPARE(Shown(testing::oracleWindow()), cardFour);
        QVERIFY(fx.dialogs.informations.isEmpty());  // nothing was looked up again
    }

    void randomEntryNeverFromTheSchoppenTable()
    {
        MainWindowFixture fx;
        fx.chooseCards(40, 41, 42);  // card 1 Schoppen: its own table is not the source
        OpenOracle();
        QVERIFY2(OraclePicturesPresent(), NoOraclePictures);
        QSet<int> tablesHit;
        int lowest = 999, highest = 0;
        for (unsigned seed = 1; seed <= 400; ++seed) {
            platform::FixedSeedRandom random(seed);
            platform::SetRandom(&random);
            testing::oracleWindow()->btOrakelClick();
            const int n =
                testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2")
                    ->pictureNumber();
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
            tablesHit << (n - 209) / 52;
            platform::SetRandom(nullptr);
        }
        QVERIFY2(lowest >= 209 && highest <= 364,
                 qPrintable(QStringLiteral("drawn %1..%2").arg(lowest).arg(highest)));
        QCOMPARE(tablesHit, (QSet<int>{0, 1, 2}));
        QVERIFY(fx.dialogs.informations.isEmpty());
    }

    // The generator is seeded afresh from the clock for every draw, and the
    // entry is the last of 52 draws from 0..155.
    void randomEntryIsTheLastOf52FreshDraws()
    {
        MainWindowFixture fx;
        OpenOracle();
        QVERIFY2(OraclePicturesPresent(), NoOraclePictures);
        for (unsigned seed : {3u, 11u, 2024u}) {
            platform::FixedSeedRandom random(seed);
            platform::SetRandom(&random);
            random.Uniform(0, 1000);  // earlier use of the generator must not matter
            testing::oracleWindow()->btOrakelClick();
            platform::FixedSeedRandom reference(seed);
            int r = -1;
            for (int i = 0; i < 52; ++i)
                r = reference.Uniform(0, 155);
            QCOMPARE(testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2")
                         ->pictureNumber(),
                     209 + r);
            platform::SetRandom(nullptr);
        }
    }

    void cardChoiceClosesDeckChangeDoesNot()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseCards(1, 2, 3);
        OpenOracle();
        const QList<int> three = Shown(testing::oracleWindow());

        fx.chooseDeck(2);  // Sybilla
        QVERIFY(testing::oracleWindow()->isVisible());
        QCOMPARE(Shown(testing::oracleWindow()), three);
        fx.chooseDeck(1);  // Tarot: the main window's button goes off, the window stays usable
        QVERIFY(!testing::Control<QPushButton>("btOrakel")->isEnabled());
        QVERIFY(testing::oracleWindow()->isVisible());
        QCOMPARE(Shown(testing::oracleWindow()), three);
        ClickOracle(testing::Child<QToolButton>(testing::oracleWindow(), "btResult"));
        QCOMPARE(ViewOf(testing::oracleWindow()), CardFour);
        fx.chooseDeck(0);

        // A card typed into chooser 2 by the user closes the window.
        OpenOracle();
        QVERIFY(testing::oracleWindow()->isVisible());
        QApplication::setActiveWindow(f);
        testing::Chooser(2)->setFocus();
        testing::Chooser(2)->lineEdit()->selectAll();
        QTest::keyClicks(testing::Chooser(2), QStringLiteral("27"));
        QCOMPARE(f->model().state().Cards[2], 27);
        QVERIFY(!testing::oracleWindow()->isVisible());

        // So does the random draw, which chooses the cards anew.
        OpenOracle();
        QVERIFY(testing::oracleWindow()->isVisible());
        QTest::mouseClick(testing::Control<QToolButton>("btGO"), Qt::LeftButton);
        QVERIFY(!testing::oracleWindow()->isVisible());

        // Shown again, it has the new cards' entries.
        OpenOracle();
        QCOMPARE(ViewOf(testing::oracleWindow()), ThreeEntries);
        QVERIFY2(OraclePicturesPresent(), NoOraclePictures);
        const auto& c = f->model().state().Cards;
        const int base = 208 + 52 * ((c[1] - 1) / 13);
        QCOMPARE(Shown(testing::oracleWindow()),
                 (QList<int>{base + c[1], base + c[2], base + c[3]}));
    }

    // Text that names no card is a choice of the user's as well: the window
    // closes, while the previous card stays.
    void typingTextOfNoCardClosesTheWindow()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseCards(1, 2, 3);
        OpenOracle();
        QVERIFY(testing::oracleWindow()->isVisible());
        QApplication::setActiveWindow(f);
        testing::Chooser(2)->setFocus();
        testing::Chooser(2)->lineEdit()->selectAll();
        QTest::keyClicks(testing::Chooser(2), QStringLiteral("qq"));
        QCOMPARE(f->model().state().Cards[2], 2);
        QVERIFY(!testing::oracleWindow()->isVisible());
    }

    // Minimising the window and bringing it back is the window system's
    // doing, not a new showing: the view the user chose stays.
    void restoredAfterMinimisingKeepsItsView_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<OracleView>("view");
        QTest::newRow("random entry") << QStringLiteral("btOrakel") << RandomEntry;
        QTest::newRow("card four") << QStringLiteral("btResult") << CardFour;
    }
    void restoredAfterMinimisingKeepsItsView()
    {
        QFETCH(QString, button);
        QFETCH(OracleView, view);
        MainWindowFixture fx;
        fx.chooseCards(14, 1, 52);
        OpenOracle();
        OracleWindow* w = testing::oracleWindow();
        ClickOracle(w->findChild<QAbstractButton*>(button));
        QCOMPARE(ViewOf(w), view);
        const QList<int> shown = Shown(w);

        w->showMinimized();
        QCoreApplication::processEvents();
        w->showNormal();
        QCoreApplication::processEvents();

        QVERIFY(w->isVisible());
        QCOMPARE(ViewOf(w), view);
        QCOMPARE(Shown(w), shown);
    }

    void reopeningKeepsOnlyPagesDecodedForThisScreen()
    {
        MainWindowFixture fx;
        fx.chooseCards(1, 2, 3);
        OpenOracle();
        QVERIFY2(OraclePicturesPresent(), NoOraclePictures);
        auto* page = testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image1");
        const int number = page->pictureNumber();
        const qreal ratio = page->devicePixelRatioF();
        const qint64 decoded = page->picture().cacheKey();

        // The same spread again: the page decoded before is shown again.
        QVERIFY(testing::oracleWindow()->close());
        OpenOracle();
        QCOMPARE(page->pictureNumber(), number);
        QCOMPARE(page->picture().cacheKey(), decoded);

        // The page was decoded on a screen of another ratio (the window was
        // on it when last shown): shown here, it is decoded for this screen.
        const qreal otherRatio = ratio > 1 ? 1.0 : 2.0;
        page->setPicture(OracleWindow::LoadOraclePicture(number, otherRatio), number, otherRatio);
        QVERIFY(page->picture().devicePixelRatio() != ratio);
        QVERIFY(testing::oracleWindow()->close());
        OpenOracle();
        QCOMPARE(page->pictureNumber(), number);
        QCOMPARE(page->picture().devicePixelRatio(), ratio);
        QCOMPARE(page->picture(), OracleWindow::LoadOraclePicture(number, ratio));
    }

    void missingPictureIsReported()
    {
        MainWindowFixture fx;
        fx.dialogs.informations.clear();
        for (int n : {0, 417, -5})
            QVERIFY(OracleWindow::LoadOraclePicture(n).isNull());
        QCOMPARE(fx.dialogs.informations, QStringList(3, QStringLiteral("Dit Bestaat Niet!")));

        // A box that showed an entry and is then handed no picture is left
        // empty, and the window stays usable.
        fx.chooseCards(1, 52, 27);
        OpenOracle();
        QVERIFY2(OraclePicturesPresent(), NoOraclePictures);
        QVERIFY(!testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image1")
                     ->pixmap()
                     .isNull());
        testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image1")
            ->setPicture(OracleWindow::LoadOraclePicture(417), 417);
        QCOMPARE(fx.dialogs.informations, QStringList(4, QStringLiteral("Dit Bestaat Niet!")));
        QCOMPARE(testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image1")
                     ->pictureNumber(),
                 0);
        QVERIFY(testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image1")
                    ->pixmap()
                    .isNull());
        ClickOracle(testing::Child<QToolButton>(testing::oracleWindow(), "btResult"));
        QCOMPARE(ViewOf(testing::oracleWindow()), CardFour);
    }

    // ---- Magic Card ----

    void magicCardFilledWhileHidden()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        windows::MagicCardWindow* about = testing::magicCardWindow();
        fx.chooseCards(1, 2, 3);
        QVERIFY(!about->isVisible());
        const int first = f->model().state().MagicCard;
        QCOMPARE(testing::Child<QLabel>(about, "lblMagic")->text(),
                 catalogue::PlayingCardName(first));
        const QImage firstPicture =
            testing::Child<windows::CardPictureBox>(about, "MagicIcon")->picture();

        fx.chooseCards(5, 9, 20);
        const int second = f->model().state().MagicCard;
        QVERIFY2(second != first, "the two spreads should have different Magic Cards");
        QVERIFY(!about->isVisible());
        QCOMPARE(testing::Child<QLabel>(about, "lblMagic")->text(),
                 catalogue::PlayingCardName(second));

        fx.chooseDeck(1);
        QVERIFY(!about->isVisible());
        QCOMPARE(testing::Child<QLabel>(about, "lblMagic")->text(),
                 catalogue::TarotCardName(second));
        const QImage tarotPicture =
            testing::Child<windows::CardPictureBox>(about, "MagicIcon")->picture();

        QVERIFY2(CardPicturesPresent(), "a card picture of 1..208 is missing from the resources");
        QCOMPARE(firstPicture, catalogue::LoadPicture(first));
        QCOMPARE(tarotPicture, catalogue::LoadPicture(52 + second));
        QVERIFY(firstPicture != tarotPicture);
    }

    void magicCardShownAndHidden()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        windows::MagicCardWindow* about = testing::magicCardWindow();

        QTest::mouseClick(testing::Control<QPushButton>("btMagic"), Qt::LeftButton);
        QVERIFY(about->isVisible());
        QVERIFY(about->close());
        QVERIFY(!about->isVisible());

        // Space from a control where it has no meaning of its own: the
        // selected label item.
        QApplication::setActiveWindow(f);
        QAbstractButton* selectedItem =
            testing::Control<QButtonGroup>("radioButtons")->checkedButton();
        selectedItem->setFocus();
        QTest::keyClick(selectedItem, Qt::Key_Space);
        QVERIFY(about->isVisible());
        const QString label = testing::Child<QLabel>(about, "lblMagic")->text();

        f->FormClick();
        QVERIFY(!about->isVisible());
        f->FormClick();
        QVERIFY(!about->isVisible());
        QCOMPARE(testing::Child<QLabel>(about, "lblMagic")->text(),
                 label);  // hiding keeps the contents

        about->ShowWindow();
        testing::Chooser(3)->setFocus();
        about->Button1Click();
        QVERIFY(!about->isVisible());
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(testing::Chooser(1)));
    }

    // The Tab key visits every button that the view shows, and only those.
    void oracleTabVisitsEveryButtonOnShow_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("three entries")
            << QString() << QStringList{"btBack", "btResult", "btOrakel"};
        QTest::newRow("card 4") << QStringLiteral("btResult") << QStringList{"btBack", "btOrakel"};
        QTest::newRow("random") << QStringLiteral("btOrakel") << QStringList{"btBack"};
    }
    void oracleTabVisitsEveryButtonOnShow()
    {
        QFETCH(QString, view);
        QFETCH(QStringList, stops);
        MainWindowFixture fx;
        OpenOracle();
        OracleWindow* w = testing::oracleWindow();
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QCOMPARE(QApplication::focusWidget(), testing::Child<QPushButton>(w, "btOrakel"));
        if (!view.isEmpty()) {
            // Pressed by keyboard: the focused button's Space.
            QAbstractButton* button = testing::Child<QAbstractButton>(w, qPrintable(view));
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        // From the button that has the focus now, round to it again.
        const QList<QWidget*> walked = testing::TabStops();
        QCOMPARE(testing::Names(walked), stops);
        for (QWidget* stop : walked)
            QVERIFY2(testing::SeenAndUsable(stop), qPrintable(stop->objectName()));
    }

    // Esc closes each side window that has the keyboard and gives the
    // keyboard back to the main window.
    void escapeLeavesEverySideWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Orakel 1915") << QStringLiteral("Form2");
        QTest::newRow("Magic Card") << QStringLiteral("AboutBox");
        QTest::newRow("Help Info") << QStringLiteral("HelpInfo");
        QTest::newRow("Kaartenboek") << QStringLiteral("CardBook");
        QTest::newRow("Eigen kaarten") << QStringLiteral("EigenKaarten");
    }
    void escapeLeavesEverySideWindow()
    {
        QFETCH(QString, window);
        MainWindowFixture fx;
        QWidget* side = nullptr;
        if (window == QLatin1String("Form2"))
            side = testing::oracleWindow();
        else if (window == QLatin1String("AboutBox"))
            side = testing::magicCardWindow();
        else if (window == QLatin1String("HelpInfo"))
            side = testing::helpWindow();
        else if (window == QLatin1String("EigenKaarten"))
            side = &testing::Windows().ownCardsWindow();
        else
            side = &testing::Windows().cardBookWindow();
        QCOMPARE(side->objectName(), window);
        side->show();
        side->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), side);
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : side;

        QTest::keyClick(focus, Qt::Key_Escape);

        QVERIFY(!side->isVisible());
        QVERIFY(fx.form->isVisible());  // Esc in a side window does not end the program
        QTRY_COMPARE(QApplication::activeWindow(), fx.form);
    }

    // ---- Help ----

    void helpWindowLayout()
    {
        MainWindowFixture fx;
        windows::HelpWindow* h = testing::helpWindow();
        QCOMPARE(h->windowTitle(), QStringLiteral("Help Info"));
        QCOMPARE(h->size(), QSize(476, 613));
        QCOMPARE(h->minimumSize(), h->maximumSize());
        QVERIFY(h->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(
            !(h->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(h->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(h->font().pixelSize(), 11);

        QCOMPARE(testing::Child<QPlainTextEdit>(h, "Memo1")->geometry(), QRect(8, 8, 465, 577));
        QCOMPARE(testing::Child<QPlainTextEdit>(h, "Memo1")->font().pixelSize(), 13);
        QCOMPARE(testing::Child<QPlainTextEdit>(h, "Memo1")->verticalScrollBarPolicy(),
                 Qt::ScrollBarAlwaysOn);
        QCOMPARE(testing::Child<QPlainTextEdit>(h, "Memo1")->lineWrapMode(),
                 QPlainTextEdit::WidgetWidth);
        QVERIFY(!testing::Child<QPlainTextEdit>(h, "Memo1")->isReadOnly());
        QCOMPARE(testing::Child<QPushButton>(h, "BitBtn1")->geometry(), QRect(376, 586, 75, 25));
        QCOMPARE(testing::Child<QPushButton>(h, "BitBtn1")->text(), QStringLiteral("Sluiten"));
        QCOMPARE(testing::Child<QPushButton>(h, "BitBtn1")->font().pixelSize(), 13);
    }

    void helpTextIsTheBuiltInText()
    {
        MainWindowFixture fx;
        QFile resource(QStringLiteral(":/help/HelpText.txt"));
        QVERIFY2(resource.open(QIODevice::ReadOnly), "the help text is missing from the resources");
        QString expected = QString::fromUtf8(resource.readAll());
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QVERIFY(!expected.trimmed().isEmpty());
        QCOMPARE(testing::Child<QPlainTextEdit>(testing::helpWindow(), "Memo1")->toPlainText(),
                 expected);
    }

    void helpOpenedByBothQuestionMarks()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        windows::HelpWindow* h = testing::helpWindow();
        f->move(300, 100);

        QVERIFY(testing::Control<QToolButton>("btHelp2")->isVisible());
        QTest::mouseClick(testing::Control<QToolButton>("btHelp2"), Qt::LeftButton);
        QVERIFY(h->isVisible());
        QCOMPARE(h->frameGeometry().center(), f->frameGeometry().center());
        // Pressed again while open: it stays where it is.
        h->move(10, 10);
        QTest::mouseClick(testing::Control<QToolButton>("btHelp2"), Qt::LeftButton);
        QVERIFY(h->isVisible());
        QCOMPARE(h->pos(), QPoint(10, 10));
        h->close();

        f->ToggleSpreadMode();
        QVERIFY(testing::Control<QToolButton>("btHelp1")->isVisible());
        QTest::mouseClick(testing::Control<QToolButton>("btHelp1"), Qt::LeftButton);
        QVERIFY(h->isVisible());
        QCoreApplication::processEvents();  // a window is put on the screen once shown
        // Centred across; the short four-card view would put the help
        // window's top above the screen, so it comes down to the top edge.
        QCOMPARE(h->frameGeometry().center().x(), f->frameGeometry().center().x());
        QCOMPARE(h->frameGeometry().top(), 0);
    }

    // A key typed into the help text is the help text's: the main window's
    // command keys (a blank shows the Magic Card, the keypad's plus switches
    // the view) act only while the main window is the active one.
    void commandKeysTypedIntoTheHelpTextAreText_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::newRow("blank") << int(Qt::Key_Space) << int(Qt::NoModifier) << QStringLiteral(" ");
        QTest::newRow("keypad plus")
            << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << QStringLiteral("+");
    }
    void commandKeysTypedIntoTheHelpTextAreText()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        MainWindowFixture fx;
        const int tenCardHeight = fx.form->height();
        windows::HelpWindow* h = testing::helpWindow();
        h->ShowWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(h));
        auto* text = testing::Child<QPlainTextEdit>(h, "Memo1");
        text->setFocus();
        text->moveCursor(QTextCursor::Start);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(text));

        QTest::keyClick(text, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QVERIFY2(text->toPlainText().startsWith(typed), qPrintable(text->toPlainText().left(20)));
        QVERIFY(!testing::magicCardWindow()->isVisible());
        QCOMPARE(fx.form->height(), tenCardHeight);  // still the ten-card view
        QVERIFY(fx.form->isVisible());
        QVERIFY(h->isVisible());
    }

    void helpClosesOnlyHideAndKeepTypedText()
    {
        MainWindowFixture fx;
        QPointer<windows::HelpWindow> h = testing::helpWindow();
        h->ShowWindow();
        QApplication::setActiveWindow(h);
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(testing::Child<QPushButton>(h, "BitBtn1")));
        // The text box is not a stop of the Tab key: "Sluiten" is the only one.
        QTest::keyClick(testing::Child<QPushButton>(h, "BitBtn1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(testing::Child<QPushButton>(h, "BitBtn1")));

        // Inside the text a Tab is typed, not a move of the focus.
        testing::Child<QPlainTextEdit>(h, "Memo1")->setFocus();
        testing::Child<QPlainTextEdit>(h, "Memo1")->moveCursor(QTextCursor::Start);
        QTest::keyClicks(testing::Child<QPlainTextEdit>(h, "Memo1"),
                         QStringLiteral("Eigen notitie"));
        QTest::keyClick(testing::Child<QPlainTextEdit>(h, "Memo1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(testing::Child<QPlainTextEdit>(h, "Memo1")));
        const QString typed = testing::Child<QPlainTextEdit>(h, "Memo1")->toPlainText();
        QVERIFY(typed.startsWith(QStringLiteral("Eigen notitie\t")));

        QTest::mouseClick(testing::Child<QPushButton>(h, "BitBtn1"), Qt::LeftButton);
        QVERIFY(h && !h->isVisible());
        QTest::mouseClick(testing::Control<QToolButton>("btHelp2"), Qt::LeftButton);
        QVERIFY(h->isVisible());
        QCOMPARE(testing::Child<QPlainTextEdit>(h, "Memo1")->toPlainText(), typed);

        QVERIFY(h->close());  // the close box
        QVERIFY(h && !h->isVisible());
        h->ShowWindow();
        QCOMPARE(testing::Child<QPlainTextEdit>(h, "Memo1")->toPlainText(), typed);
    }
};

// Supplies main() with a QApplication and runs the slots. The .moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(SideWindowsTest)
#include "test_side_windows.moc"
