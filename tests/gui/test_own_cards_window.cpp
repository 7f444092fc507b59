// The "Eigen kaarten" window with a real folder of photos: opened as a user
// opens it, the cards matched and changed by dragging and picking, stored on
// its thread, and then every place that shows a card showing the stored
// pictures pixel for pixel (the spread, the Magic Card, the card book, the
// shared picture), also after a restart, until the painted ones come back.

#include "CardPhotos.h"
#include "MainWindowFixture.h"
#include "catalogue/CardPicture.h"
#include "catalogue/DeckPictures.h"
#include "journal/StatisticsChart.h"
#include "owncards/OwnDeckStore.h"
#include "sharing/SpreadPicture.h"
#include "windows/owncards/OwnCardsGrid.h"
#include "windows/owncards/OwnCardsWindow.h"
#include "windows/sidewindows/CardBookGrid.h"
#include "windows/sidewindows/CardBookPage.h"

#include <QDropEvent>
#include <QMimeData>
#include <QProgressBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>

using namespace testing;
using windows::OwnCardsGrid;
using windows::OwnCardsWindow;

namespace {

constexpr int Deck = catalogue::Sybilla;

// A data folder of the test's own, and no deck with own pictures.
class DataFolder {
public:
    DataFolder() { owncards::SetDataFolderForTests(dir_.path()); }
    ~DataFolder()
    {
        for (int deck = 0; deck < catalogue::DeckCount; ++deck)
            catalogue::SetOwnPicturesFolder(deck, QString());
        owncards::SetDataFolderForTests(QString());
        OwnCardsWindow::SetFolderChooser(nullptr);
        OwnCardsWindow::SetPhotoChooser(nullptr);
    }

private:
    QTemporaryDir dir_;
};

QTemporaryDir& Photos()
{
    static QTemporaryDir folder;
    return folder;
}

QImage Stored(int card, bool doubleSize)
{
    QFile file(QDir(owncards::StoredSetOf(Deck))
                   .filePath(catalogue::OwnPictureFileName(card, doubleSize)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return catalogue::DecodeJpeg(file.readAll());
}

// The picture a window holds, without its device pixel ratio, to compare
// pixels.
QImage Pixels(QImage image)
{
    image.setDevicePixelRatio(1.0);
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage StoredForScreen(int card, qreal ratio)
{
    return Stored(card, ratio > 1.0);
}

OwnCardsWindow* OpenWithKeys(MainWindowFixture& fx)
{
    QApplication::setActiveWindow(fx.form);
    QTest::keyClick(fx.form, Qt::Key_E, Qt::ControlModifier);
    OwnCardsWindow* window = &Windows().ownCardsWindow();
    return window->isVisible() ? window : nullptr;
}

// Picks the folder as the user does: the button, and the folder dialog's
// answer.
void PickFolder(OwnCardsWindow* window, const QString& folder)
{
    OwnCardsWindow::SetFolderChooser([folder](QWidget*) { return folder; });
    QTest::mouseClick(Child<QPushButton>(window, "OwnCardsChooseFolder"), Qt::LeftButton);
}

bool StoreAndWait(OwnCardsWindow* window)
{
    QPushButton* store = Child<QPushButton>(window, "OwnCardsStore");
    if (!store->isEnabled())
        return false;
    QTest::mouseClick(store, Qt::LeftButton);
    QElapsedTimer waited;
    waited.start();
    while (window->storing() && waited.elapsed() < 60000)
        QTest::qWait(20);
    return !window->storing();
}

// Drops something on a card of the grid, through the grid's own drop.
void DropOnCard(OwnCardsGrid* grid, int card, QMimeData* mime)
{
    grid->doItemsLayout();
    const QPoint at = grid->visualItemRect(grid->itemOfCard(card)).center();
    // As the window system delivers a drag: it enters, moves, and drops.
    QDragEnterEvent enter(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &drop);
    QVERIFY(drop.isAccepted());
}

// The middle of the picture of the card that came back most often in the
// statistics chart of the deck, where card 40 did.
QRgb StatisticsTopCardCentre()
{
    journal::StatisticsChartContent content;
    content.deck = Deck;
    content.statistics.readings = 10;
    content.statistics.cards[40].inTheTen = 9;
    const QImage chart = journal::RenderStatisticsChart(content, 1.0);
    const QRectF place = journal::LayoutStatisticsChart().topCards[0];
    return chart.pixel(QPointF(place.center().x(), place.top() + 55).toPoint());
}

QString NameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

}  // namespace

class OwnCardsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MakePhotoFolder(Photos().path(), PhotoNames::ByNumber)); }

    // Ctrl+E in the main window opens it for the deck on show, the card
    // book's button for the deck chosen there; Esc hands the keyboard back.
    void openedForTheDeckOnShow()
    {
        DataFolder data;
        MainWindowFixture fx;
        fx.chooseDeck(catalogue::GrandLenormand);
        OwnCardsWindow* window = OpenWithKeys(fx);
        QVERIFY(window);
        QCOMPARE(window->deck(), int(catalogue::GrandLenormand));
        QVERIFY(window->statusText().contains(QStringLiteral("toont nu de getekende kaarten")));
        QVERIFY(!Child<QPushButton>(window, "OwnCardsStore")->isEnabled());
        QVERIFY(!Child<QPushButton>(window, "OwnCardsBackToPainted")->isEnabled());
        QApplication::setActiveWindow(window);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), fx.form);

        windows::CardBookWindow& book = Windows().cardBookWindow();
        book.ShowBook();
        book.SelectDeck(catalogue::RiderWaiteTarot);
        QTest::mouseClick(Child<QToolButton>(&book, "CardBookOwnCards"), Qt::LeftButton);
        QVERIFY(window->isVisible());
        QCOMPARE(window->deck(), int(catalogue::RiderWaiteTarot));
        // Its cards carry the Tarot names.
        QCOMPARE(window->grid()->itemOfCard(11)->text(), QStringLiteral("11 Munten Page"));
    }

    // The folder as the program understood it, changed by a drag onto
    // another card, a file dropped from outside and a file picked.
    void cardsChangeByDragAndPick()
    {
        DataFolder data;
        MainWindowFixture fx;
        OwnCardsWindow* window = OpenWithKeys(fx);
        QVERIFY(window);
        PickFolder(window, Photos().path());
        OwnCardsGrid* grid = window->grid();
        QCOMPARE(grid->count(), 52);
        QCOMPARE(grid->itemOfCard(1)->text(), QStringLiteral("01 Ruiten Aas"));
        QCOMPARE(grid->itemOfCard(1)->toolTip(), QStringLiteral("01 kaart.jpg"));
        QTRY_VERIFY(!grid->itemOfCard(52)->icon().isNull());
        // What the grid shows: each card's photo at the top of its cell.
        const QImage shown = grid->viewport()->grab().toImage();
        for (const int card : {2, 9, 14}) {  // not 1: the selected card is tinted
            const QRect cell = grid->visualItemRect(grid->itemOfCard(card));
            const QPoint middle(cell.center().x(),
                                cell.top() + OwnCardsGrid::ThumbnailSize.height() / 2);
            const qreal ratio = shown.devicePixelRatio();
            QVERIFY2(NearColour(shown.pixel(middle * ratio), PhotoColour(card), 16),
                     qPrintable(QStringLiteral("card %1").arg(card)));
        }
        QVERIFY2(window->problemsText().startsWith(QStringLiteral("Alle 52 kaarten hebben een "
                                                                  "eigen foto (op het nummer")),
                 qPrintable(window->problemsText()));
        QVERIFY(Child<QPushButton>(window, "OwnCardsStore")->isEnabled());

        // Card 1's photo dragged onto card 2: they change places.
        auto* drag = new QMimeData;
        drag->setData(QString::fromLatin1(OwnCardsGrid::CardMimeType), "1");
        DropOnCard(grid, 2, drag);
        delete drag;
        QCOMPARE(NameOf(window->assignment().files[1]), QStringLiteral("02 kaart.png"));
        QCOMPARE(NameOf(window->assignment().files[2]), QStringLiteral("01 kaart.jpg"));
        QCOMPARE(grid->itemOfCard(2)->toolTip(), QStringLiteral("01 kaart.jpg"));

        // A file from the file manager onto card 3: now card 3 and card 5
        // share a photo, which is said.
        auto* file = new QMimeData;
        file->setUrls({QUrl::fromLocalFile(Photos().filePath(QStringLiteral("05 kaart.jpg")))});
        DropOnCard(grid, 3, file);
        delete file;
        QVERIFY2(window->problemsText().contains(
                     QStringLiteral("De foto \"05 kaart.jpg\" staat bij de kaarten 3 en 5.")),
                 qPrintable(window->problemsText()));
        QVERIFY(!Child<QPushButton>(window, "OwnCardsStore")->isEnabled());

        // Picked for card 3: its own photo again, and all is well.
        const QString own = Photos().filePath(QStringLiteral("03 kaart.jpg"));
        OwnCardsWindow::SetPhotoChooser([own](QWidget*) { return own; });
        grid->setCurrentItem(grid->itemOfCard(3));
        QTest::mouseClick(Child<QPushButton>(window, "OwnCardsChoosePhoto"), Qt::LeftButton);
        QCOMPARE(window->assignment().files[3], own);
        QVERIFY2(window->problemsText().startsWith(QStringLiteral("Alle 52 kaarten")),
                 qPrintable(window->problemsText()));
    }

    // Stored, the photos are the deck's pictures everywhere a card shows;
    // after a restart too; "Terug naar de getekende kaarten" ends it.
    void everyPlaceShowsTheOwnCards()
    {
        DataFolder data;
        auto fx = std::make_unique<MainWindowFixture>();
        fx->chooseCards(5, 20, 40);
        fx->chooseDeck(Deck);
        const qreal ratio = Picture(1)->devicePixelRatioF();
        const QImage painted = Pixels(Picture(1)->picture());
        OwnCardsWindow* window = OpenWithKeys(*fx);
        QVERIFY(window);
        QCOMPARE(window->deck(), Deck);
        PickFolder(window, Photos().path());
        QVERIFY(StoreAndWait(window));
        QVERIFY(fx->dialogs.errors.isEmpty());
        QVERIFY2(window->statusText().contains(QStringLiteral("toont nu uw eigen kaarten")),
                 qPrintable(window->statusText()));
        QCOMPARE(Child<QProgressBar>(window, "OwnCardsProgress")->value(), 52);

        // The spread and the Magic Card.
        const spread::SpreadState& state = fx->model->state();
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(Pixels(Picture(k)->picture()), StoredForScreen(state.Cards[k], ratio));
        QVERIFY(Pixels(Picture(1)->picture()) != painted);
        QCOMPARE(Pixels(magicCardWindow()->magicPicture().picture()),
                 StoredForScreen(state.MagicCard, ratio));

        // The card book's page shows the double-size picture one to one.
        windows::CardBookWindow& book = Windows().cardBookWindow();
        book.ShowBook();
        book.SelectDeck(Deck);
        book.OpenPage(40);
        const QLabel* page = Child<QLabel>(book.page(), "CardBookPicture");
        QCOMPARE(Pixels(page->pixmap().toImage()), Stored(40, true));
        // Its grid's small pictures are made from them.
        book.BackToGrid();
        QFile storedFile(
            QDir(owncards::StoredSetOf(Deck)).filePath(catalogue::OwnPictureFileName(40, true)));
        QVERIFY(storedFile.open(QIODevice::ReadOnly));
        const int number = 40 + catalogue::DeckAttributesOf(Deck).pictureOffset;
        QCOMPARE(catalogue::LoadSmallPicture(number, 2.0, 5),
                 catalogue::SmallPictureForRatio({}, storedFile.readAll(), 2.0, 5));
        QVERIFY(catalogue::LoadSmallPicture(number, 2.0, 5) !=
                catalogue::SmallPictureForRatio(catalogue::PictureBytes(number), {}, 2.0, 5));

        // The shared picture (and so print and PDF) paints the double-size
        // picture in each card's box, pixel for pixel.
        const sharing::SpreadPictureContent content = sharing::ContentOf(state, platform::Today());
        const QImage shared = Pixels(sharing::RenderSpreadPicture(content));
        const sharing::SpreadPictureLayout layout = sharing::LayoutSpreadPicture(true);
        for (const sharing::PlacedCard& placed : layout.cards) {
            const int card = placed.entry == sharing::MagicCardEntry ? state.MagicCard
                                                                     : state.Cards[placed.entry];
            const QImage stored = Stored(card, true);
            const QRectF rect = sharing::PictureRectIn(placed.box, QSizeF(stored.size()) / 2.0);
            const QRect inPixels(qRound(rect.left() * 2), qRound(rect.top() * 2), stored.width(),
                                 stored.height());
            QCOMPARE(shared.copy(inPixels), stored);
        }

        // Statistiek's five cards that came back most often show them too.
        QVERIFY(NearColour(StatisticsTopCardCentre(), PhotoColour(40)));

        // A new run of the program: the own cards are there again, read from
        // the data folder (this run's memory of them forgotten).
        fx.reset();
        for (int deck = 0; deck < catalogue::DeckCount; ++deck)
            catalogue::SetOwnPicturesFolder(deck, QString());
        fx = std::make_unique<MainWindowFixture>();
        fx->chooseCards(5, 20, 40);
        fx->chooseDeck(Deck);
        QCOMPARE(Pixels(Picture(3)->picture()), StoredForScreen(40, ratio));
        fx->chooseDeck(catalogue::Speelkaarten);
        QCOMPARE(Pixels(Picture(3)->picture()), Pixels(catalogue::LoadCardPicture(40, 0, ratio)));
        QVERIFY(Pixels(Picture(3)->picture()) != StoredForScreen(40, ratio));

        // Back to the painted cards.
        fx->chooseDeck(Deck);
        window = OpenWithKeys(*fx);
        QVERIFY(window);
        QPushButton* back = Child<QPushButton>(window, "OwnCardsBackToPainted");
        QVERIFY(back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY(window->statusText().contains(QStringLiteral("toont nu de getekende kaarten")));
        QVERIFY(owncards::StoredSetOf(Deck).isEmpty());
        QCOMPARE(Pixels(Picture(1)->picture()), painted);
        QVERIFY(!NearColour(StatisticsTopCardCentre(), PhotoColour(40)));
    }

    // Stopping: the deck stays as it was.
    void stoppingKeepsTheDeckAsItWas()
    {
        DataFolder data;
        MainWindowFixture fx;
        fx.chooseDeck(Deck);
        const QImage painted = Pixels(Picture(1)->picture());
        OwnCardsWindow* window = OpenWithKeys(fx);
        QVERIFY(window);
        PickFolder(window, Photos().path());
        QPushButton* stop = Child<QPushButton>(window, "OwnCardsStop");
        QTest::mouseClick(Child<QPushButton>(window, "OwnCardsStore"), Qt::LeftButton);
        QVERIFY(window->storing());
        QVERIFY(stop->isVisible());
        QTest::mouseClick(stop, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->storing(), 60000);
        QVERIFY2(window->statusText().startsWith(QStringLiteral("Gestopt: er is niets "
                                                                "opgeslagen.")),
                 qPrintable(window->statusText()));
        QVERIFY(!stop->isVisible());
        QCOMPARE(catalogue::PictureSourceOf(Deck), catalogue::PictureSource::Painted);
        QCOMPARE(Pixels(Picture(1)->picture()), painted);
    }

    // Esc while storing closes the window and stops the storing; the deck
    // stays as it was, and a storing begun anew is not disturbed by the end
    // of the one stopped.
    void escapeWhileStoringStopsIt()
    {
        DataFolder data;
        MainWindowFixture fx;
        fx.chooseDeck(Deck);
        OwnCardsWindow* window = OpenWithKeys(fx);
        QVERIFY(window);
        PickFolder(window, Photos().path());
        QApplication::setActiveWindow(window);
        QTest::mouseClick(Child<QPushButton>(window, "OwnCardsStore"), Qt::LeftButton);
        QVERIFY(window->storing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(!window->storing());
        QCOMPARE(catalogue::PictureSourceOf(Deck), catalogue::PictureSource::Painted);
        QVERIFY(owncards::StoredSetOf(Deck).isEmpty());

        window = OpenWithKeys(fx);
        QVERIFY(window);
        QVERIFY(StoreAndWait(window));
        QCOMPARE(catalogue::PictureSourceOf(Deck), catalogue::PictureSource::Own);
        QVERIFY(window->statusText().contains(QStringLiteral("uw eigen kaarten")));
        QVERIFY(fx.dialogs.errors.isEmpty());
    }

    // A storing that fails is reported in the file error box, and the deck
    // keeps its pictures.
    void failedStoringSaysWhy()
    {
        DataFolder data;
        MainWindowFixture fx;
        fx.chooseDeck(Deck);
        const QImage painted = Pixels(Picture(1)->picture());
        // A file where the folder of the own cards belongs.
        QVERIFY(QDir().mkpath(QFileInfo(owncards::OwnCardsFolder()).path()));
        QFile inTheWay(owncards::OwnCardsFolder());
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        OwnCardsWindow* window = OpenWithKeys(fx);
        QVERIFY(window);
        PickFolder(window, Photos().path());
        QVERIFY(StoreAndWait(window));
        QCOMPARE(fx.dialogs.errors.size(), 1);
        QVERIFY2(fx.dialogs.errors.first().startsWith(QStringLiteral("Kan map \"")),
                 qPrintable(fx.dialogs.errors.first()));
        QVERIFY2(fx.dialogs.errors.first().endsWith(
                     QStringLiteral("niet aanmaken. Er staat al een bestand met die naam.")),
                 qPrintable(fx.dialogs.errors.first()));
        QCOMPARE(catalogue::PictureSourceOf(Deck), catalogue::PictureSource::Painted);
        QCOMPARE(Pixels(Picture(1)->picture()), painted);
        QVERIFY(Child<QPushButton>(window, "OwnCardsStore")->isEnabled());  // to try again
    }

    // A folder that will not do is said plainly, and storing waits.
    void badFoldersAreSaidPlainly()
    {
        DataFolder data;
        MainWindowFixture fx;
        OwnCardsWindow* window = OpenWithKeys(fx);
        QVERIFY(window);
        QTemporaryDir empty;
        PickFolder(window, empty.path());
        QCOMPARE(fx.dialogs.informations.size(), 1);
        QVERIFY(fx.dialogs.informations.first().contains(QStringLiteral("staan geen foto's")));

        QTemporaryDir photos;
        for (const QString& name : QDir(Photos().path()).entryList(QDir::Files))
            QVERIFY(QFile::copy(Photos().filePath(name), photos.filePath(name)));
        QVERIFY(QFile::remove(photos.filePath(QStringLiteral("52 kaart.png"))));
        QFile damaged(photos.filePath(QStringLiteral("40 kaart.png")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("geen foto");
        damaged.close();
        PickFolder(window, photos.path());
        QTRY_VERIFY(
            window->problemsText().contains(QStringLiteral("Kaart 40: \"40 kaart.png\" is "
                                                           "geen foto")));
        QVERIFY2(window->problemsText().startsWith(QStringLiteral("Kaart 52 heeft nog geen foto.")),
                 qPrintable(window->problemsText()));
        QVERIFY(!Child<QPushButton>(window, "OwnCardsStore")->isEnabled());
        QCOMPARE(window->grid()->itemOfCard(40)->toolTip(),
                 QStringLiteral("\"40 kaart.png\" is geen foto die het programma kan lezen: "
                                "alleen JPEG- en PNG-bestanden."));

        // Put right in the folder and picked again: all is well.
        QVERIFY(QFile::remove(photos.filePath(QStringLiteral("40 kaart.png"))));
        for (const char* name : {"40 kaart.png", "52 kaart.png"})
            QVERIFY(QFile::copy(Photos().filePath(QLatin1String(name)),
                                photos.filePath(QLatin1String(name))));
        PickFolder(window, photos.path());
        QTRY_VERIFY2(window->problemsText().startsWith(QStringLiteral("Alle 52 kaarten")),
                     qPrintable(window->problemsText()));
        QTRY_VERIFY(Child<QPushButton>(window, "OwnCardsStore")->isEnabled());
    }

    // On a screen of 800 by 600 the window fits, and its cards scroll.
    void fitsASmallScreen()
    {
        DataFolder data;
        platform::SetAvailableScreenArea(QRect(0, 0, 800, 600));
        {
            MainWindowFixture fx(QSize(800, 600));
            OwnCardsWindow* window = OpenWithKeys(fx);
            QVERIFY(window);
            PickFolder(window, Photos().path());
            QCoreApplication::processEvents();
            QVERIFY2(QRect(0, 0, 800, 600).contains(window->frameGeometry()),
                     qPrintable(QStringLiteral("%1x%2")
                                    .arg(window->frameGeometry().width())
                                    .arg(window->frameGeometry().height())));
            QVERIFY(window->grid()->verticalScrollBar()->maximum() > 0);
            for (const char* name : {"OwnCardsStore", "OwnCardsClose", "OwnCardsBackToPainted"}) {
                QWidget* button = Child<QWidget>(window, name);
                QVERIFY(window->rect().contains(
                    QRect(button->mapTo(window, QPoint()), button->size())));
            }
        }
        platform::SetAvailableScreenArea(QRect());
    }

    // Screenshots for a person to look at, where asked for (under Xvfb).
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("MORVELIN_OWN_CARDS_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("only with MORVELIN_OWN_CARDS_SCREENSHOTS=<folder>");
        DataFolder data;
        MainWindowFixture fx;
        fx.chooseCards(5, 20, 40);
        fx.chooseDeck(Deck);
        OwnCardsWindow* window = OpenWithKeys(fx);
        QVERIFY(window);
        PickFolder(window, Photos().path());
        QTRY_VERIFY(!window->grid()->itemOfCard(52)->icon().isNull());
        QTest::qWait(200);
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        QVERIFY(window->grab().save(QDir(folder).filePath("own-cards-window-" + scale + ".png")));
        QVERIFY(StoreAndWait(window));
        window->close();
        QTest::qWait(200);
        QVERIFY(fx.form->grab().save(QDir(folder).filePath("own-cards-main-" + scale + ".png")));
        windows::CardBookWindow& book = Windows().cardBookWindow();
        book.ShowBook();
        book.SelectDeck(Deck);
        QTest::qWait(300);
        QVERIFY(book.grab().save(QDir(folder).filePath("own-cards-book-" + scale + ".png")));
        book.OpenPage(40);
        QTest::qWait(200);
        QVERIFY(book.grab().save(QDir(folder).filePath("own-cards-page-" + scale + ".png")));
    }
};

QTEST_MAIN(OwnCardsWindowTest)
#include "test_own_cards_window.moc"
