// The numbered pictures inside the program: every card picture and oracle
// page is there at its deck's size, the numbering of decks and cards, and
// what happens when a picture is missing or damaged.

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"

#include "FakeDialogs.h"

#include <QCryptographicHash>
#include <QFile>
#include <QResource>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// The frame type of a JPEG (0xC0 baseline, 0xC2 progressive, ...), read
// from the markers before the first scan; -1 when there is none.
int FrameType(QByteArrayView jpeg)
{
    // The cast matters where char is signed: there a 0xFF byte would read as -1 and no marker
    // comparison below would match.
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(jpeg[i]); };
    // At least four bytes must be there, starting with the start-of-image marker FF D8. The size
    // test comes first, so a shorter or empty view is never indexed.
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return -1;
    qsizetype at = 2;
    // A segment is read when its FF, its marker code and its two length bytes all lie inside the
    // data. A truncated file therefore ends the walk with -1 instead of reading past the end.
    while (at + 4 <= jpeg.size() && byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        // C4, C8 and CC fall inside the range of frame codes but do not start a frame: C4 holds
        // Huffman tables, C8 is reserved and CC holds arithmetic coding conditions. Without the
        // exclusions a table placed before the frame would be returned as its type.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker;
        // From the start of scan on, entropy-coded data follows that has no segment lengths, so
        // the walk cannot go further.
        if (marker == 0xDA)
            return -1;
        // The big-endian length counts its own two bytes but not the two of the marker, hence the
        // extra 2. With length bytes 00 10 at offset 2, the next segment starts at 2 + 2 + 16 =
        // 20.
        at += 2 + (byte(at + 2) << 8 | byte(at + 3));
    }
    return -1;
}

// A 20-byte digest stands in for the file, so the sets of pictures already seen need not hold the
// pictures themselves.
QByteArray Digest(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

}  // namespace

class CardPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyCardPictureHasItsDecksSize_data()
    {
        QTest::addColumn<int>("deck");
        for (int deck = 0; deck < catalogue::DeckCount; ++deck)
            QTest::newRow(catalogue::DeckAttributesOf(deck).name) << deck;
    }

    void everyCardPictureHasItsDecksSize()
    {
        QFETCH(int, deck);
        const catalogue::DeckAttributes& attributes = catalogue::DeckAttributesOf(deck);
        // Set up before the first load, so that a message about any of the deck's cards is in the
        // list checked after the loop.
        testing::FakeDialogs dialogs;
        for (int card = 1; card <= catalogue::CardCount; ++card) {
            const QImage image = catalogue::LoadCardPicture(card, attributes.pictureOffset);
            const QByteArray where = QByteArray::number(card + attributes.pictureOffset) + ".jpg";
            // A null image has size 0 by 0, so this comes before the size checks: a missing file
            // is then named instead of showing up as a wrong height.
            QVERIFY2(!image.isNull(), where);
            QCOMPARE(image.height(), catalogue::PictureHeight);
            QCOMPARE(image.width(), attributes.pictureWidth);
            QVERIFY2(FrameType(catalogue::PictureBytes(card + attributes.pictureOffset)) == 0xC0,
                     where + " is not a baseline JPEG");
        }
        QVERIFY(dialogs.informations.isEmpty());
    }

    // A painter that wrote one card twice, or a deck over another, shows up
    // as equal files.
    void noTwoPicturesAreAlike()
    {
        QSet<QByteArray> seen;
        for (int number = 1; number <= catalogue::LastPicture; ++number) {
            const QByteArrayView bytes = catalogue::PictureBytes(number);
            // Checked before the digest is taken, because two missing pictures would both give the
            // digest of no bytes and be reported as a repeat.
            QVERIFY2(!bytes.isEmpty(), QByteArray::number(number) + ".jpg is missing");
            const QByteArray digest = Digest(bytes);
            QVERIFY2(!seen.contains(digest), QByteArray::number(number) + ".jpg repeats a picture");
            seen.insert(digest);
        }
    }

    void oraclePagesAreFullSize()
    {
        for (int number = catalogue::FirstOraclePicture; number <= catalogue::LastPicture;
             ++number) {
            const QImage page = catalogue::LoadPicture(number);
            QVERIFY2(!page.isNull(), QByteArray::number(number) + ".jpg");
            QCOMPARE(page.size(), QSize(324, 232));
            QCOMPARE(FrameType(catalogue::PictureBytes(number)), 0xC0);
        }
    }

    void cardAndOffsetChooseThePicture_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("width");
        // The picture number is the card plus the deck's offset. The rows take the first or last
        // card of a deck, where a slip of one would land in another deck or outside the numbering:
        // 1 + 52 = 53 opens the second deck, 52 + 156 = 208 closes the fourth.
        QTest::newRow("Ruiten Aas, Speelkaarten") << 1 << 0 << 1 << 92;
        QTest::newRow("Munten Aas, Tarot") << 1 << 52 << 53 << 81;
        QTest::newRow("Schopp Heer, Sybilla") << 52 << 104 << 156 << 89;
        QTest::newRow("Schopp Heer, GrandLenormand") << 52 << 156 << 208 << 96;
    }

    void cardAndOffsetChooseThePicture()
    {
        QFETCH(int, card);
        QFETCH(int, offset);
        QFETCH(int, picture);
        QFETCH(int, width);
        testing::FakeDialogs dialogs;
        const QImage loaded = catalogue::LoadCardPicture(card, offset);
        QCOMPARE(loaded.width(), width);
        // Comparing images compares their pixels, so this ties the pair of card and offset to one
        // numbered picture, which the width alone could not do.
        QCOMPARE(loaded, catalogue::LoadPicture(picture));
        // Not just any picture of the same size: the neighbours differ.
        QVERIFY(loaded != catalogue::LoadPicture(picture == 1 ? 2 : picture - 1));
        QVERIFY(dialogs.informations.isEmpty());
    }

    // A missing picture comes back as a null image; the window that wanted
    // to show it tells the user (see test_sharp_pictures), not the loader.
    void missingPictureLoadsAsNothing_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("offset");
        QTest::newRow("offset 500") << 1 << 500;
        QTest::newRow("picture 0") << 0 << 0;
        QTest::newRow("just past the oracle pages") << 1 << catalogue::LastPicture;
    }

    void missingPictureLoadsAsNothing()
    {
        QFETCH(int, card);
        QFETCH(int, offset);
        testing::FakeDialogs dialogs;
        QVERIFY(catalogue::PictureBytes(card + offset).isEmpty());
        for (const qreal ratio : {1.0, 2.0})
            QVERIFY(catalogue::LoadCardPicture(card, offset, ratio).isNull());
        QVERIFY(dialogs.informations.isEmpty());
        QVERIFY(dialogs.errors.isEmpty());
    }

    void damagedJpegDecodesToNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray real = catalogue::PictureBytes(1).toByteArray();
        // The cuts below need a real picture longer than they are: left(600) of a shorter file
        // would return all of it, and the row would then hold an undamaged JPEG.
        QVERIFY(real.size() > 1000);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("Deze Kaart Bestaat Niet!");
        QTest::newRow("start of image marker only") << QByteArray("\xFF\xD8", 2);
        QTest::newRow("headers without scan") << real.left(600);
        QTest::newRow("half a picture") << real.left(real.size() / 2);
        // The last two bytes are the end-of-image marker. The scan data before them is complete,
        // yet the decoder must still refuse the picture.
        QTest::newRow("end of image marker missing") << real.left(real.size() - 2);
        QByteArray scrambled = real;
        // The first third stays intact, and from there on each seventh byte becomes FF, which
        // inside a scan announces a marker unless a zero follows.
        for (qsizetype i = real.size() / 3; i < real.size(); i += 7)
            scrambled[i] = static_cast<char>(0xFF);
        QTest::newRow("scan overwritten with markers") << scrambled;
        QTest::newRow("zeros") << QByteArray(4096, '\0');
    }

    void damagedJpegDecodesToNothing()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(catalogue::DecodeJpeg(bytes).isNull());
    }

    void wholeJpegStillDecodesAfterDamagedOnes()
    {
        // The decompressor is shared across calls: a failed decode must not
        // leave it unusable.
        QVERIFY(catalogue::DecodeJpeg(QByteArray("garbage")).isNull());
        // A different failure from the one above: this input starts as a real JPEG and then breaks
        // off, so decoding gets further before it fails.
        QVERIFY(catalogue::DecodeJpeg(catalogue::PictureBytes(1).toByteArray().left(900)).isNull());
        const QImage image = catalogue::DecodeJpeg(catalogue::PictureBytes(1));
        QCOMPARE(image.size(), QSize(92, 147));
    }

    // Every picture has its double-size copy: twice the width and height,
    // a baseline JPEG like the single one, and a picture of its own.
    void everyPictureHasADoubleSizeCopy()
    {
        QSet<QByteArray> seen;
        for (int number = 1; number <= catalogue::LastPicture; ++number) {
            const QByteArray where = QByteArray::number(number) + ".jpg";
            QFile file(catalogue::DoubleSizePicturePath(number));
            QVERIFY2(file.open(QIODevice::ReadOnly), where + " has no double-size copy");
            const QByteArray bytes = file.readAll();
            QVERIFY2(FrameType(bytes) == 0xC0, where + " (double size) is not a baseline JPEG");
            const QImage sharp = catalogue::DecodeJpeg(bytes);
            // The single-size picture sets the expectation, so one line serves decks of different
            // widths and the oracle pages: 92 by 147 becomes 184 by 294, and 324 by 232 becomes
            // 648 by 464.
            QCOMPARE(sharp.size(), catalogue::LoadPicture(number).size() * 2);
            QVERIFY2(!seen.contains(Digest(bytes)), where + " (double size) repeats a picture");
            seen.insert(Digest(bytes));
        }
    }

    // A deck's pictures lie together inside the program, in either size: a
    // spread's ten pictures then bring a few hundred kB of the program file
    // into memory, not stretches from all over its pictures.
    void eachDecksPicturesLieTogether()
    {
        for (int deck = 0; deck < catalogue::DeckCount; ++deck) {
            const int offset = catalogue::DeckAttributesOf(deck).pictureOffset;
            // For each size the stretch from the lowest start to the highest end is compared with
            // the sum of the file sizes. The allowance is 64 bytes a card, 3328 for 52 cards, so a
            // foreign picture of more than that lying in between makes the test fail.
            for (const bool doubleSize : {false, true}) {
                const char* first = nullptr;
                const char* end = nullptr;
                qint64 bytes = 0;
                for (int card = 1; card <= catalogue::CardCount; ++card) {
                    const QResource picture(doubleSize
                                                ? catalogue::DoubleSizePicturePath(card + offset)
                                                : catalogue::PicturePath(card + offset));
                    const char* data = reinterpret_cast<const char*>(picture.data());
                    QVERIFY(data);
                    // The null test lets the first card set the start; a plain minimum with null
                    // would stay null.
                    first = first ? std::min(first, data) : data;
                    end = std::max(end, data + picture.size());
                    bytes += picture.size();
                }
                // Room for the resource compiler's few bytes between files.
                QVERIFY2(end - first < bytes + 64 * catalogue::CardCount,
                         qPrintable(QStringLiteral("deck %1 spread over %2 bytes for %3")
                                        .arg(deck)
                                        .arg(end - first)
                                        .arg(bytes)));
            }
        }
    }

    void ratioChoosesTheCopy_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("pictureRatio");
        QTest::newRow("1") << 1.0 << 1.0;
        // Any ratio above 1 in these rows takes the double-size copy, and ratio 3 still gets 2.0,
        // as there is no larger copy.
        QTest::newRow("1.25") << 1.25 << 2.0;
        QTest::newRow("2") << 2.0 << 2.0;
        QTest::newRow("3") << 3.0 << 2.0;
    }

    void ratioChoosesTheCopy()
    {
        QFETCH(qreal, ratio);
        QFETCH(qreal, pictureRatio);
        // The count runs on across rows, so the test looks at the difference and not at the value
        // itself.
        const int decodesBefore = catalogue::DoubleSizeDecodeCount();
        // Picture 160 is card 4 at offset 156, the same picture that is loaded by card and offset
        // below. Its double-size copy of 192 by 294 pixels at ratio 2 measures 96 by 147 in
        // logical units.
        const QImage image = catalogue::LoadPictureForRatio(160, ratio);
        QCOMPARE(image.devicePixelRatio(), pictureRatio);
        // The same logical size at every ratio: the window's layout stays.
        QCOMPARE(image.deviceIndependentSize(), QSizeF(96, 147));
        // Read before the second load below, which could itself add to the count.
        QCOMPARE(catalogue::DoubleSizeDecodeCount() - decodesBefore, pictureRatio > 1 ? 1 : 0);
        testing::FakeDialogs dialogs;
        QCOMPARE(catalogue::LoadCardPicture(4, 156, ratio), image);
        QVERIFY(dialogs.informations.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CardPicturesTest)
#include "test_card_pictures.moc"
