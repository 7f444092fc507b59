// The picture of a spread and its printed page, painted without a screen:
// where every card goes, that it is the right card's picture, that names,
// keywords and heading stand under the right cards, and that a page holds
// the whole reading text on one A4 sheet.

#include "PdfText.h"
#include "SpreadFixture.h"
#include "catalogue/CardPicture.h"
#include "sharing/PictureFile.h"
#include "sharing/ReadingPage.h"
#include "sharing/SpreadPicture.h"
#include "sharing/WholePdf.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using sharing::MagicCardEntry;
using testing::CountedSpread;

namespace {

// The literal dates in the expected headings, "14-12-2024", and the opening words of the reading
// texts are this day written out, so a change here has to be made there too.
const QDate Day(2024, 12, 14);

// The picture boxes of the main window (96 by 147, left edges as designed),
// their rows moved apart by 185 pixels to make room for two text lines;
// the Magic Card at the lower left.
struct Box {
    // Indexes state.Cards for a numbered position. MagicCardEntry is the exception: its card
    // number comes from state.MagicCard.
    int entry;
    // In logical pixels; the rendered image has twice as many device pixels each way, so the tests
    // double these values before they touch pixels.
    QRectF rect;
};
// The order counts, because the test compares box i with layout.cards[i]. The tops step by 185
// (40, 225, 410, 595), and with pictures 147 high that leaves 38 pixels between rows for the name
// and the keyword.
const std::vector<Box> TenCardBoxes = {
    {1, {11, 40, 96, 147}},
    {2, {116, 40, 96, 147}},
    {3, {219, 40, 96, 147}},
    {4, {358, 40, 96, 147}},
    {5, {64, 225, 96, 147}},
    {6, {170, 225, 96, 147}},
    {7, {278, 225, 96, 147}},
    {8, {116, 410, 96, 147}},
    {9, {220, 410, 96, 147}},
    {10, {168, 595, 96, 147}},
    {MagicCardEntry, {11, 595, 96, 147}},
};
// Takes the first four boxes, so entries 1 to 4 must stay at the head of TenCardBoxes, and that
// vector must be defined above this one to be filled when this is initialised.
const std::vector<Box> FourCardBoxes(TenCardBoxes.begin(), TenCardBoxes.begin() + 4);

// Brings images to one pixel format and a ratio of 1, so that two of them can be compared pixel by
// pixel whatever they were loaded or rendered as. The argument keeps its own format and ratio.
QImage Rgb(const QImage& image)
{
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    copy.setDevicePixelRatio(1);
    return copy;
}

// Mean difference per colour channel, 0..255.
double MeanDifference(const QImage& a, const QImage& b)
{
    // Pictures of unequal size have no matching pixels. The largest possible difference is
    // returned, which fails a "differs by less than" check and keeps the loops below inside both
    // images.
    if (a.size() != b.size())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    // Three channels per pixel are summed, hence the 3. If red alone is off by 30 in each pixel,
    // the result is 30 / 3 = 10. Width and height must be above zero.
    return sum / (3.0 * a.width() * a.height());
}

// The card picture as it should appear in `pixels` device pixels.
QImage ExpectedPicture(int pictureNumber, const QSize& pixels)
{
    // Loaded for ratio 2.0, the ratio the rendered picture is checked to have, so that both sides
    // start from the same source picture.
    const QImage picture = Rgb(catalogue::LoadPictureForRatio(pictureNumber, 2.0));
    if (picture.size() == pixels)
        return picture;
    // The target size comes from a rectangle rounded outward to whole pixels and can differ
    // slightly from the picture's proportions; keeping the aspect ratio would give another size,
    // and MeanDifference would then answer 255.
    return picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Counts pixels with a grey value under 90. The background colour (219, 171, 149) has a grey value
// of about 184, so empty background counts as nothing and what remains is ink.
int DarkPixels(const QImage& image, const QRect& region)
{
    // QRect's right() and bottom() are the last column and row inside the rectangle, so the loops
    // run up to and including them. The region has to lie inside the image.
    int dark = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (qGray(image.pixel(x, y)) < 90)
                ++dark;
    return dark;
}

// Paints each content on a page of its own and hands the path back, so page i of the PDF belongs
// to all[i]. The list must not be empty, and its contents should share one form, four or ten
// cards, because the first one sets the page size for the whole document.
QString PictureOnlyPdf(const QString& path, const std::vector<sharing::SpreadPictureContent>& all)
{
    // One point per logical pixel, so that word positions read back in the
    // picture's own coordinates.
    QPdfWriter writer(path);
    // At 72 dots per inch one painter unit is one point. Resolution, page size and margins are set
    // before the painter starts, since they shape the first page.
    writer.setResolution(72);
    const QSize size = sharing::LayoutSpreadPicture(all.front().tenCards).size;
    writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
    // Without margins the painter's origin is the corner of the page, so a word read back at (11,
    // 190) was painted at (11, 190).
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (size_t i = 0; i < all.size(); ++i) {
        // The writer already begins with an open page. A new page before the first content would
        // leave an empty page 0 and shift the page numbers the tests look words up by.
        if (i > 0)
            writer.newPage();
        sharing::PaintSpreadPicture(painter, all[i]);
    }
    // Ending the painter finishes the document; callers read the file as soon as they have the
    // path.
    painter.end();
    return path;
}

}  // namespace

// Each slot is a test, and a slot of the same name with _data supplies its rows. Most tests go the
// same way: CountedSpread makes a state, ContentOf turns it into what is painted, and the result
// is checked as pixels or as words read back from a PDF. The tests share just the constants and
// helpers above; those that write files do so in a temporary directory of their own.
class SpreadPictureTest : public QObject {
    Q_OBJECT

private slots:
    // The sizes are written out, not taken from the layout under test. For ten cards 936 by 1568
    // is 468 by 784 logical pixels: the lowest boxes end at 595 + 147 = 742, leaving 42 for the
    // text. For four cards the height is 229, again 42 below the row's end at 187.
    void everyCardInItsPlaceWithItsPicture_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<bool>("tenCards");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QSize>("size");  // device pixels, twice the logical size
        // One card chosen three times: the same picture has to appear in three different boxes.
        QTest::newRow("Speelkaarten, ten cards")
            << 0 << true << QList<int>{1, 1, 1} << QSize(936, 1568);
        QTest::newRow("Rider Waite Tarot, ten cards")
            << 1 << true << QList<int>{11, 27, 52} << QSize(936, 1568);
        QTest::newRow("Sybilla, ten cards")
            << 2 << true << QList<int>{38, 20, 1} << QSize(936, 1568);
        QTest::newRow("GrandLenormand, ten cards")
            << 3 << true << QList<int>{17, 40, 48} << QSize(936, 1568);
        QTest::newRow("Speelkaarten, four cards")
            << 0 << false << QList<int>{5, 13, 26} << QSize(936, 458);
        QTest::newRow("Rider Waite Tarot, four cards")
            << 1 << false << QList<int>{40, 2, 14} << QSize(936, 458);
        QTest::newRow("Sybilla, four cards")
            << 2 << false << QList<int>{52, 51, 50} << QSize(936, 458);
        QTest::newRow("GrandLenormand, four cards")
            << 3 << false << QList<int>{3, 30, 44} << QSize(936, 458);
    }

    // Checks the layout against the designed boxes first, then cuts each card out of the rendered
    // image and compares it with the picture file it should show. Layout and painting are thus
    // tested apart: a right layout with a card painted elsewhere still fails.
    void everyCardInItsPlaceWithItsPicture()
    {
        QFETCH(int, deck);
        QFETCH(bool, tenCards);
        QFETCH(QList<int>, chosen);
        QFETCH(QSize, size);
        const spread::SpreadState state =
            CountedSpread(deck, chosen[0], chosen[1], chosen[2], tenCards);
        const sharing::SpreadPictureContent content = sharing::ContentOf(state, Day);
        const QImage image = sharing::RenderSpreadPicture(content);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.devicePixelRatio(), 2.0);
        const QImage pixels = Rgb(image);

        // The boxes as designed, and nothing else placed.
        const std::vector<Box>& boxes = tenCards ? TenCardBoxes : FourCardBoxes;
        // The layout works in logical pixels, so it is doubled to meet the expected device size.
        const sharing::SpreadPictureLayout layout = sharing::LayoutSpreadPicture(tenCards);
        QCOMPARE(layout.size * 2, size);
        // Equal counts come before the loop, which would otherwise index past the shorter list or
        // miss an extra card.
        QCOMPARE(layout.cards.size(), boxes.size());
        for (size_t i = 0; i < boxes.size(); ++i) {
            QCOMPARE(layout.cards[i].entry, boxes[i].entry);
            QCOMPARE(layout.cards[i].box, boxes[i].rect);
        }

        for (const Box& box : boxes) {
            // The Magic Card is kept outside the numbered positions. Either way the card is a
            // number within its deck, and PictureOffset moves it on to that deck's pictures.
            const int card = box.entry == MagicCardEntry ? state.MagicCard : state.Cards[box.entry];
            const int number = card + state.PictureOffset;
            // Centred in its box at its own logical size (none is larger).
            const QSizeF logical =
                catalogue::LoadPictureForRatio(number, 2.0).deviceIndependentSize();
            QVERIFY(logical.width() <= 96 && logical.height() <= 147);
            // Half of the unused room goes on each side: a picture 80 wide in the box at 11 starts
            // at 11 + (96 - 80) / 2 = 19.
            const QRectF where(box.rect.left() + (96 - logical.width()) / 2,
                               box.rect.top() + (147 - logical.height()) / 2, logical.width(),
                               logical.height());
            // Doubled to device pixels and rounded outward, so a picture starting on a fraction of
            // a pixel is still cut out whole.
            const QRect device = QRectF(where.topLeft() * 2, where.size() * 2).toAlignedRect();
            const QImage shown = pixels.copy(device);
            const double own = MeanDifference(shown, ExpectedPicture(number, device.size()));
            // Not an exact match: scaling and rounding may change single pixels a little, but the
            // mean over the card must stay under one step of 255.
            QVERIFY2(own < 1, qPrintable(QStringLiteral("entry %1 differs by %2 from picture %3")
                                             .arg(box.entry)
                                             .arg(own)
                                             .arg(number)));
            // ... and tells this card from its neighbour in the deck (pip
            // cards of one suit differ least).
            const int other = (card % 52) + 1 + state.PictureOffset;
            // The neighbour is the next number in the same deck, with a wrap at the end: card 51
            // gives 52, and card 52 gives 52 % 52 + 1 = 1. It must be further off than the right
            // picture by a clear 1.5, or a match would prove little.
            const double neighbour = MeanDifference(shown, ExpectedPicture(other, device.size()));
            QVERIFY2(neighbour > own + 1.5, qPrintable(QString::number(neighbour)));
            // The margins of the box around a narrower picture keep the
            // background.
            if (logical.width() < 95) {
                // Under 95 wide the margin on each side is more than half a logical pixel, so more
                // than one device pixel, and the box's leftmost column at half height is sure to
                // lie beside the picture.
                const QRgb margin =
                    pixels.pixel(int(box.rect.left() * 2), int(box.rect.center().y() * 2));
                QCOMPARE(QColor(margin), QColor(219, 171, 149));
            }
        }
    }

    // The headings are spelled out with their dash and deck name, so that the text on the page is
    // checked against fixed words and not against HeadingText itself.
    void namesKeywordsAndHeadingUnderTheirCards_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<bool>("tenCards");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Speelkaarten 1 1 1")
            << 0 << true << QList<int>{1, 1, 1}
            << QStringLiteral("Legging van 14-12-2024 \u2014 Speelkaarten");
        QTest::newRow("Rider Waite Tarot")
            << 1 << true << QList<int>{11, 27, 52}
            << QStringLiteral("Legging van 14-12-2024 \u2014 Rider Waite Tarot");
        QTest::newRow("Sybilla") << 2 << true << QList<int>{38, 20, 1}
                                 << QStringLiteral("Legging van 14-12-2024 \u2014 Sybilla");
        QTest::newRow("GrandLenormand")
            << 3 << true << QList<int>{17, 40, 48}
            << QStringLiteral("Legging van 14-12-2024 \u2014 GrandLenormand");
        QTest::newRow("GrandLenormand, four cards")
            << 3 << false << QList<int>{3, 30, 44}
            << QStringLiteral("Legging van 14-12-2024 \u2014 GrandLenormand");
    }

    // Paints to a PDF instead of an image, because its words can be read back with their
    // positions. The names and keywords expected come straight from the catalogue, by deck and
    // card number.
    void namesKeywordsAndHeadingUnderTheirCards()
    {
        // The words are read with outside programs. Where they are not installed the test is
        // reported as skipped, not failed, and QSKIP leaves the function here.
        if (!testing::HavePdfTools())
            QSKIP("pdftotext/pdfinfo (poppler-utils) not installed");
        QFETCH(int, deck);
        QFETCH(bool, tenCards);
        QFETCH(QList<int>, chosen);
        QFETCH(QString, heading);
        const spread::SpreadState state =
            CountedSpread(deck, chosen[0], chosen[1], chosen[2], tenCards);
        const sharing::SpreadPictureContent content = sharing::ContentOf(state, Day);
        // The directory and the PDF in it are removed when this goes out of scope, so it must live
        // until the words are read.
        QTemporaryDir dir;
        const QString pdf = PictureOnlyPdf(dir.filePath(QStringLiteral("p.pdf")), {content});
        const auto words = testing::PdfWords(pdf);
        const sharing::SpreadPictureLayout layout = sharing::LayoutSpreadPicture(tenCards);
        QCOMPARE(testing::WordsIn(words, 0, layout.heading), heading);

        QCOMPARE(int(layout.cards.size()), tenCards ? 11 : 4);
        for (const sharing::PlacedCard& placed : layout.cards) {
            const bool magic = placed.entry == MagicCardEntry;
            const int card = magic ? state.MagicCard : state.Cards[placed.entry];
            const QString name = catalogue::CardNameIn(deck, card);
            // The deck's own keyword, for the Magic Card too.
            const QString keyword = catalogue::CardKeywordIn(deck, card);
            // The Magic Card's name carries the prefix "MC: " on the picture; its keyword line has
            // no prefix.
            QCOMPARE(testing::WordsIn(words, 0, placed.nameRect),
                     magic ? QStringLiteral("MC: ") + name : name);
            QCOMPARE(testing::WordsIn(words, 0, placed.keywordRect), keyword);
            // Nothing of it lies on the picture.
            QVERIFY(testing::WordsIn(words, 0, placed.box).isEmpty());
        }
        // Every word belongs to the heading or a card's two lines.
        int placedWords = 0;
        for (const testing::PdfWord& word : words) {
            bool inside = layout.heading.contains(word.box.center());
            for (const sharing::PlacedCard& placed : layout.cards)
                inside = inside || placed.nameRect.contains(word.box.center()) ||
                         placed.keywordRect.contains(word.box.center());
            // Adds one for a word whose centre lies in a text rectangle, however many rectangles
            // hold it. If the total equals the number of words, no stray text was painted
            // elsewhere.
            placedWords += inside;
        }
        QCOMPARE(placedWords, int(words.size()));
    }

    // Goes past the spreads a user could easily try: the 52 cards of a deck are laid out four at a
    // time, 1 to 4, 5 to 8 and on to 49 to 52, which gives 13 pages per deck.
    void everyNameAndKeywordShowsWhole()
    {
        if (!testing::HavePdfTools())
            QSKIP("pdftotext/pdfinfo (poppler-utils) not installed");
        // Every card of every deck on one page each, in positions 1..3 and
        // as card 4, where the texts have the narrowest room.
        std::vector<sharing::SpreadPictureContent> pages;
        std::vector<int> pageDeck;
        for (int deck = 0; deck < catalogue::DeckCount; ++deck)
            for (int first = 1; first <= 52; first += 4) {
                // The counted spread 1, 2, 3 is a frame that supplies heading and deck; the four
                // faces are replaced below.
                sharing::SpreadPictureContent content =
                    sharing::ContentOf(CountedSpread(deck, 1, 2, 3, false), Day);
                for (int k = 1; k <= 4; ++k) {
                    const int card = first + k - 1;
                    // The picture number is 0 because this test reads words alone. On the last
                    // page first is 49, so k = 4 gives card 52 and the numbers never leave the
                    // deck.
                    content.cards[k] = {0, catalogue::CardNameIn(deck, card),
                                        catalogue::CardKeywordIn(deck, card)};
                }
                pages.push_back(content);
                pageDeck.push_back(deck);
            }
        QTemporaryDir dir;
        const QString pdf = PictureOnlyPdf(dir.filePath(QStringLiteral("all.pdf")), pages);
        const auto words = testing::PdfWords(pdf);
        const sharing::SpreadPictureLayout layout = sharing::LayoutSpreadPicture(false);
        // One layout serves for all the pages, since each was made with four cards. A text cut
        // short or running out of its rectangle reads back differently from the face it was
        // painted from.
        for (size_t page = 0; page < pages.size(); ++page)
            for (const sharing::PlacedCard& placed : layout.cards) {
                const auto& face = pages[page].cards[placed.entry];
                QCOMPARE(testing::WordsIn(words, int(page), placed.nameRect), face.name);
                QCOMPARE(testing::WordsIn(words, int(page), placed.keywordRect), face.keyword);
            }
    }

    void magicCardTakesItsDecksKeyword()
    {
        // In GrandLenormand the state keeps the Magic Card's long text as its
        // keyword; the picture shows the one-line keyword like the others.
        const spread::SpreadState state = CountedSpread(3, 17, 40, 48);
        // Secures the premise: the state's keyword really has several lines here. Without that,
        // the comparison below could pass with the long text simply copied.
        QVERIFY(state.CardKeywords[spread::MagicSlot].contains(QLatin1Char('\r')));
        const auto content = sharing::ContentOf(state, Day);
        QCOMPARE(content.cards[MagicCardEntry].keyword,
                 catalogue::LenormandKeyword(state.MagicCard));
        QCOMPARE(content.cards[MagicCardEntry].name, catalogue::PlayingCardName(state.MagicCard));
        // 156 is three decks of 52 cards, the ones before deck 3: a Magic Card of 10 would have
        // picture 166.
        QCOMPARE(content.cards[MagicCardEntry].pictureNumber, state.MagicCard + 156);
    }

    // Works on pixels and needs no PDF tools, so text painting is still tested where the tests
    // that read words back are skipped.
    void differentSpreadsGiveDifferentTextUnderTheCards()
    {
        // Text is drawn in the lines under the cards (dark ink on the
        // background), and other names give other ink.
        const QImage a =
            Rgb(sharing::RenderSpreadPicture(sharing::ContentOf(CountedSpread(0, 1, 1, 1), Day)));
        const QImage b =
            Rgb(sharing::RenderSpreadPicture(sharing::ContentOf(CountedSpread(0, 40, 1, 1), Day)));
        // The first chosen card is the one that differs between the two spreads, 1 against 40, and
        // the layout's first card is its place.
        const sharing::PlacedCard first = sharing::LayoutSpreadPicture(true).cards.front();
        const QRect name =
            QRectF(first.nameRect.topLeft() * 2, first.nameRect.size() * 2).toAlignedRect();
        const QRect keyword =
            QRectF(first.keywordRect.topLeft() * 2, first.keywordRect.size() * 2).toAlignedRect();
        QVERIFY(DarkPixels(a, name) > 100);
        QVERIFY(DarkPixels(a, keyword) > 100);
        // Both cuts use the same rectangle, so they have equal sizes and the difference measured
        // is in the ink, not MeanDifference's answer for unequal sizes.
        QVERIFY(MeanDifference(a.copy(name), b.copy(name)) > 2);
        QVERIFY(MeanDifference(a.copy(keyword), b.copy(keyword)) > 2);
    }

    void pageHoldsPictureAndWholeReadingText_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<bool>("tenCards");
        QTest::newRow("Speelkaarten, ten cards") << 0 << true;
        QTest::newRow("Rider Waite Tarot, four cards") << 1 << false;
        QTest::newRow("Sybilla, ten cards") << 2 << true;
        QTest::newRow("GrandLenormand, ten cards") << 3 << true;
        QTest::newRow("GrandLenormand, four cards") << 3 << false;
    }

    // Prints a page, then checks it from two sides: the layout for sizes and overlap, and the PDF
    // file for its page count, paper size and text.
    void pageHoldsPictureAndWholeReadingText()
    {
        if (!testing::HavePdfTools())
            QSKIP("pdftotext/pdfinfo (poppler-utils) not installed");
        QFETCH(int, deck);
        QFETCH(bool, tenCards);
        // Cards whose long texts are among the longest of the deck.
        const spread::SpreadState state = CountedSpread(deck, 38, 20, 1, tenCards);
        const QString reading =
            sharing::ReadingTextOfView(testing::ReadingTextsOf(state, Day), deck, tenCards);
        QVERIFY(reading.startsWith(tenCards ? QStringLiteral("Mijn kaartjes van 14-12-2024: ")
                                            : QStringLiteral("Kaartjes voor 14-12-2024: ")));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        {
            // The writer lives in its own block so that the file is finished and closed before the
            // PDF tools open it.
            QPdfWriter writer(pdf);
            sharing::SetUpReadingPage(writer);
            QVERIFY(sharing::PrintReadingPage(writer, sharing::ContentOf(state, Day), reading));

            // Computed again with the same writer, picture size and text as the printed page, so
            // the rectangles checked here are those of that page.
            const sharing::ReadingPageLayout layout = sharing::LayoutReadingPage(
                writer, sharing::LayoutSpreadPicture(tenCards).size, reading);
            QVERIFY(layout.fits);
            QVERIFY2(layout.textPoints >= 8, qPrintable(QString::number(layout.textPoints)));
            // The picture keeps a good part of the page, and nothing overlaps.
            const QRectF page(0, 0, writer.width(), writer.height());
            // The four-card picture is wide and low, 468 by 229. Across the full width of an A4
            // sheet, 210 by 297 mm, it would be about 103 mm high, or 0.346 of the height. It
            // could never reach 0.35, so filling the width counts as well.
            QVERIFY(layout.picture.height() >= 0.35 * page.height() ||
                    layout.picture.width() >= 0.99 * page.width());
            for (const QRectF& column : layout.columns) {
                QVERIFY(page.contains(column));
                QVERIFY(!column.intersects(layout.picture));
            }
        }
        QCOMPARE(testing::PdfPageCount(pdf), 1);
        QVERIFY(testing::PdfPageSize(pdf).contains(QLatin1String("A4")));
        const QString text = testing::PdfText(pdf);
        QVERIFY(text.contains(sharing::HeadingText(deck, Day)));
        // Every line of the reading text, in its order.
        int from = 0;
        // The search goes on behind the last find: a line of 12 characters found at 40 makes the
        // next search start at 52. Lines in the wrong order, or a repeated line printed once, are
        // therefore reported as missing.
        for (const QString& line : testing::NonEmptyLines(reading)) {
            const int at = text.indexOf(line, from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing: ") + line));
            from = at + line.size();
        }
    }

    // A card's entry (" 3) ..." or " MagicCard: ..." with the further
    // lines of its text) stands whole in one column of the printed page, and
    // every row of it after the first is indented under its text.
    void entriesStayWholeInOneColumn_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<bool>("tenCards");
        for (int deck = 0; deck < 4; ++deck)
            for (bool ten : {true, false})
                QTest::addRow("deck %d, %s", deck, ten ? "ten cards" : "four cards") << deck << ten;
    }
    // Works backwards from the printed page: the words are sorted into reading order, matched with
    // the lines of the reading text, and gathered per entry. Column and indent are then judged
    // from where each entry's words stand.
    void entriesStayWholeInOneColumn()
    {
        if (!testing::HavePdfTools())
            QSKIP("pdftotext (poppler-utils) not installed");
        QFETCH(int, deck);
        QFETCH(bool, tenCards);
        const spread::SpreadState state = CountedSpread(deck, 38, 20, 1, tenCards);
        const QString reading =
            sharing::ReadingTextOfView(testing::ReadingTextsOf(state, Day), deck, tenCards);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        // Declared outside the block because the rectangles are needed after the writer is gone
        // and the file is complete.
        std::vector<QRectF> columns;  // in points from the page's top left
        {
            QPdfWriter writer(pdf);
            sharing::SetUpReadingPage(writer);
            QVERIFY(sharing::PrintReadingPage(writer, sharing::ContentOf(state, Day), reading));
            const auto layout = sharing::LayoutReadingPage(
                writer, sharing::LayoutSpreadPicture(tenCards).size, reading);
            // The layout counts in the writer's own dots, the PDF words in points. At 1200 dots
            // per inch a width of 600 becomes 600 * 72 / 1200 = 36 points.
            const qreal toPoints = 72.0 / writer.resolution();
            // Layout coordinates start inside the margins, word positions at the corner of the
            // sheet, so the margin is added to each column.
            const QPointF margin = writer.pageLayout().paintRectPoints().topLeft();
            for (const QRectF& c : layout.columns)
                columns.emplace_back(margin + c.topLeft() * toPoints, c.size() * toPoints);
        }
        // Tells in which column a word's centre lies, with a point to spare at the sides. Words
        // above the columns, such as those of the picture, get -1 and are dropped below.
        auto columnOf = [&](const QRectF& box) {
            for (size_t c = 0; c < columns.size(); ++c)
                if (box.center().x() >= columns[c].left() - 1 &&
                    box.center().x() <= columns[c].right() + 1 &&
                    box.center().y() >= columns[c].top())
                    return int(c);
            return -1;
        };
        // The text's words in reading order: column by column, row by row.
        std::vector<testing::PdfWord> words;
        for (const testing::PdfWord& word : testing::PdfWords(pdf))
            if (columnOf(word.box) >= 0)
                words.push_back(word);
        // Bottoms are rounded to whole points so that words of one row with slightly different
        // bottoms, such as 99.8 and 100.2, count as the same row and are ordered from left to
        // right.
        std::sort(words.begin(), words.end(), [&](const auto& a, const auto& b) {
            return std::make_tuple(columnOf(a.box), qRound(a.box.bottom()), a.box.left()) <
                   std::make_tuple(columnOf(b.box), qRound(b.box.bottom()), b.box.left());
        });

        // The entries, each as the words of its lines matched on the page.
        static const QRegularExpression starts(QStringLiteral("^\\s*(\\d+\\)|MagicCard:)\\s"));
        // An empty line or a rule of dashes or equals signs closes an entry. A line that neither
        // starts nor ends one belongs to the entry that is open, which is how the further lines of
        // a long text are gathered.
        static const QRegularExpression ends(QStringLiteral("^\\s*(-+|=+)?\\s*$"));
        // Holds pointers into words, so that vector may not be sorted or changed from here on.
        std::vector<std::vector<const testing::PdfWord*>> entries;
        bool inEntry = false;
        size_t next = 0;
        for (const QString& line : reading.split(QLatin1Char('\r'))) {
            if (starts.match(line).hasMatch()) {
                entries.emplace_back();
                inEntry = true;
            } else if (ends.match(line).hasMatch()) {
                inEntry = false;
            }
            for (const QString& token : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                // Looks at most four words ahead: with next at 10 it tries 10 to 13, and a match
                // at 12 moves next to 13. Extra words on the page are stepped over, while a token
                // that is not found leaves next alone and cannot carry the match far off.
                for (size_t w = next; w < words.size() && w < next + 4; ++w) {
                    if (words[w].text != token)
                        continue;
                    // Words outside an entry are matched too, to keep pace with the page, but not
                    // stored. While inEntry is true, entries has at least one element, so back()
                    // is valid.
                    if (inEntry)
                        entries.back().push_back(&words[w]);
                    next = w + 1;
                    break;
                }
            }
        }
        const bool hintList = deck == 3;
        // Eleven is the ten numbered cards and the Magic Card. The other decks have different
        // texts, so their number of entries is not fixed here.
        if (hintList)  // the numbered cards with their long texts
            QCOMPARE(int(entries.size()), tenCards ? 11 : 4);
        for (const auto& entry : entries) {
            // Comes first because front() is used below, and so that an entry whose words were not
            // found cannot pass unnoticed.
            QVERIFY(!entry.empty());
            if (hintList)
                QVERIFY(entry.size() > 10);  // a long text, found on the page
            const QString first = entry.front()->text;
            const int column = columnOf(entry.front()->box);
            // The entry's first word is its number or "MagicCard:". Its left edge and its row are
            // the measure for the rest.
            const qreal left = entry.front()->box.left();
            const qreal firstRow = entry.front()->box.bottom();
            // A word whose bottom is more than a point from the first row stands on a later row
            // and must begin at least 4 points further right. The column is checked first, since
            // left edges compare only within one column.
            for (const testing::PdfWord* word : entry) {
                QVERIFY2(columnOf(word->box) == column,
                         qPrintable(QStringLiteral("entry %1: \"%2\" in another column")
                                        .arg(first, word->text)));
                // Indented by about the width of a number.
                if (qAbs(word->box.bottom() - firstRow) > 1)
                    QVERIFY2(word->box.left() >= left + 4,
                             qPrintable(QStringLiteral("entry %1: \"%2\" not indented")
                                            .arg(first, word->text)));
            }
        }
    }

    // Asks for the layout without printing, so it needs no PDF tools. The writer still matters,
    // because the page size and text are measured on it.
    void longestTextStaysReadable()
    {
        // The GrandLenormand ten-card text is the longest a page gets: two
        // columns of type no smaller than 8 points, the picture still large.
        const spread::SpreadState state = CountedSpread(3, 38, 20, 1);
        const QString reading =
            sharing::ReadingTextOfView(testing::ReadingTextsOf(state, Day), 3, true);
        QTemporaryDir dir;
        QPdfWriter writer(dir.filePath(QStringLiteral("p.pdf")));
        sharing::SetUpReadingPage(writer);
        const auto layout =
            sharing::LayoutReadingPage(writer, sharing::LayoutSpreadPicture(true).size, reading);
        QVERIFY(layout.fits);
        QCOMPARE(int(layout.columns.size()), 2);
        QVERIFY(layout.textPoints >= 8);
        QVERIFY(layout.picture.height() >= 0.4 * writer.height());
        // A short text stays large, in one column, under a larger picture.
        const spread::SpreadState playing = CountedSpread(0, 38, 20, 1);
        // Again the ten-card view, on the same writer and with the same picture size as above, so
        // the length of the text is what makes the difference between the two layouts.
        const QString four =
            sharing::ReadingTextOfView(testing::ReadingTextsOf(playing, Day), 0, true);
        const auto large =
            sharing::LayoutReadingPage(writer, sharing::LayoutSpreadPicture(true).size, four);
        QCOMPARE(int(large.columns.size()), 1);
        QCOMPARE(large.textPoints, 11.0);
        QVERIFY(large.picture.height() > layout.picture.height());
    }

    // The format is the name the image reader gives a file, "jpeg" for both .jpg and .JPEG. A name
    // without an ending is saved as PNG under exactly that name.
    void pictureFileByItsEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << QStringLiteral("Legging 14-12-2024.png") << QByteArray("png");
        QTest::newRow("jpg") << QStringLiteral("legging.jpg") << QByteArray("jpeg");
        QTest::newRow("JPEG capitals") << QStringLiteral("legging.JPEG") << QByteArray("jpeg");
        QTest::newRow("no ending") << QStringLiteral("legging") << QByteArray("png");
    }

    void pictureFileByItsEnding()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QImage image =
            sharing::RenderSpreadPicture(sharing::ContentOf(CountedSpread(1, 4, 5, 6, false), Day));
        // An empty text means success; anything else is the message for the user.
        QCOMPARE(sharing::SavePictureFile(image, path), QString());
        QCOMPARE(QImageReader(path).format(), format);
        const QImage back(path);
        QCOMPARE(back.size(), image.size());
        // PNG keeps each pixel, so the picture must come back identical. JPEG changes pixels a
        // little, and a mean difference under 3 is accepted.
        if (format == "png")
            QCOMPARE(Rgb(back), Rgb(image));
        else
            QVERIFY(MeanDifference(Rgb(back), Rgb(image)) < 3);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});  // no leftovers
    }

    void pictureFileErrorsNameThePathAndReason()
    {
        QTemporaryDir dir;
        const QImage image(10, 10, QImage::Format_RGB32);
        // The folder "geen map" does not exist, so the file cannot be created in it.
        const QString missing = dir.filePath(QStringLiteral("geen map/legging.png"));
        const QString error = sharing::SavePictureFile(image, missing);
        QVERIFY(
            error.startsWith(QStringLiteral("Kan bestand \"%1\" niet aanmaken. ").arg(missing)));
        // The reason that follows comes from outside this test and may be worded differently per
        // system, so it is checked for being there, not for its words.
        QVERIFY(error.size() >
                QStringLiteral("Kan bestand \"%1\" niet aanmaken. ").arg(missing).size());
        // Here the path is an existing folder. That case has a fixed reason, so the whole message
        // can be compared.
        const QString error2 = sharing::SavePictureFile(image, dir.path());
        QCOMPARE(error2,
                 QStringLiteral("Kan bestand \"%1\" niet aanmaken. Dit is een map, geen bestand.")
                     .arg(dir.path()));
        // An image that cannot be encoded at all leaves an earlier file of
        // the name as it was (a write that fails half-way is tested through
        // the window, on a full disk).
        const QString kept = dir.filePath(QStringLiteral("oud.png"));
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("oude inhoud");
        // Closed before the save, so that the old content is on disk and no open handle is in the
        // way.
        old.close();
        // A null image cannot be encoded, so the save must give a message and leave the file
        // alone.
        QVERIFY(!sharing::SavePictureFile(QImage(), kept).isEmpty());
        QFile check(kept);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("oude inhoud"));
    }

    // The printer's PDF is checked before it replaces the user's file: a
    // page cut off anywhere, or missing a stretch as a write refused on a
    // full disk leaves it, does not pass.
    void pdfThatLostBytesIsNotWhole()
    {
        QByteArray pdf;
        {
            // Buffer and writer end with this block; the bytes are judged once the document has
            // been finished.
            QBuffer buffer(&pdf);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            QPdfWriter writer(&buffer);
            sharing::SetUpReadingPage(writer);
            const spread::SpreadState state = CountedSpread(0, 38, 20, 1, true);
            QVERIFY(sharing::PrintReadingPage(
                writer, sharing::ContentOf(state, Day),
                sharing::ReadingTextOfView(testing::ReadingTextsOf(state, Day), 0, true)));
        }
        // The intact document has to pass first, or the refusals below would prove nothing.
        QVERIFY(sharing::IsWholePdf(pdf));
        // Without its last line end it is still whole.
        QVERIFY(sharing::IsWholePdf(pdf.chopped(1)));

        const qsizetype size = pdf.size();
        const qsizetype chunk = 16 * 1024;  // as much as a file's buffer writes at once
        // Makes sure the document is much longer than the stretch taken out below, so that a good
        // part is left each time.
        QVERIFY(size > 4 * chunk);
        // Cuts at each 64th of the length, from 0, an empty document, up to 63/64.
        for (int i = 0; i < 64; ++i) {
            const qsizetype at = size * i / 64;
            QVERIFY2(!sharing::IsWholePdf(pdf.first(at)), qPrintable(QString::number(at)));
        }
        // Cuts close to the end. The closing "%%EOF" and its line end take 6 bytes, so the first
        // cut falls inside that mark, the second removes it and the third takes some of the lines
        // before it as well.
        for (const qsizetype end : {size - 2, size - 6, size - 20})
            QVERIFY2(!sharing::IsWholePdf(pdf.first(end)), qPrintable(QString::number(end)));
        for (int i = 0; i < 16; ++i) {
            // The last stretch starts at 15/16 of size - chunk, so the end of the file stays in
            // place each time. A check that looked at the closing mark alone would accept these.
            const qsizetype at = (size - chunk) * i / 16;
            const QByteArray lost = pdf.first(at) + pdf.sliced(at + chunk);
            QVERIFY2(!sharing::IsWholePdf(lost), qPrintable(QString::number(at)));
        }
        // A table missing one of its entries.
        const qsizetype table = pdf.lastIndexOf("\nxref\n");
        QVERIFY(table > 0);
        // An entry in use is 20 bytes, such as "0000000015 00000 n " and a line feed. The text
        // searched for begins at its 17th byte, so entry - 16 is its start and entry + 4 its end;
        // the cut removes exactly one entry.
        const qsizetype entry = pdf.indexOf(" n \n", table);
        QVERIFY(entry > 0);
        QVERIFY(!sharing::IsWholePdf(pdf.first(entry - 16) + pdf.sliced(entry + 4)));
    }

    // Day and month keep their leading zero and the day comes first: 5 January 2026 becomes
    // 05-01-2026.
    void defaultNamesAndHeading()
    {
        QCOMPARE(sharing::DefaultPictureFileName(QDate(2026, 1, 5)),
                 QStringLiteral("Legging 05-01-2026.png"));
        QCOMPARE(sharing::HeadingText(0, QDate(2026, 12, 15)),
                 QStringLiteral("Legging van 15-12-2026 \u2014 Speelkaarten"));
    }
};

// Unlike the guiless main, this one creates a GUI application object, which Qt needs for the fonts
// when text is painted on an image or a PDF.
QTEST_MAIN(SpreadPictureTest)
#include "test_spread_picture.moc"
