// The user's own card pictures, with real files: a folder of photos made
// here in mixed sizes and formats, matched to the cards by name or by order,
// stored in a data folder of each test's own, shown by the catalogue's one
// picture source after a restart, and every bad folder refused with a
// Dutch message while the deck stays as it was.

#include "CardPhotos.h"
#include "RunAsChild.h"
#include "SmallDisk.h"
#include "StartTogether.h"
#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "catalogue/DeckPictures.h"
#include "owncards/CardFileMatch.h"
#include "owncards/OwnDeckStore.h"
#include "owncards/PhotoDecode.h"

#include <turbojpeg.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace testing;

namespace {

constexpr int Deck = catalogue::GrandLenormand;

// A data folder of the test's own: the storing's AppDataLocation.
class DataFolder {
public:
    // The program's data folder is "MorvelinLumivarken" in the path.
    explicit DataFolder(const QString& path = QString())
        : path_(path.isEmpty() ? dir_.path() : path)
    {
        owncards::SetDataFolderForTests(path_ + QStringLiteral("/MorvelinLumivarken"));
        for (int deck = 0; deck < catalogue::DeckCount; ++deck)
            catalogue::SetOwnPicturesFolder(deck, QString());
    }
    ~DataFolder()
    {
        for (int deck = 0; deck < catalogue::DeckCount; ++deck)
            catalogue::SetOwnPicturesFolder(deck, QString());
        owncards::SetDataFolderForTests(QString());
    }
    QString path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

owncards::StoreResult Store(const QString& folder, int deck = Deck)
{
    const owncards::FolderPhotos photos = owncards::PhotosInFolder(folder);
    const owncards::CardAssignment assignment = owncards::MatchCardFiles(photos.files);
    const std::atomic<bool> stop{false};
    return owncards::StoreOwnDeck(deck, assignment, stop, {});
}

QImage DecodeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return catalogue::DecodeJpeg(file.readAll());
}

// Everything in the data folder, to show that a refused folder changed
// nothing there.
QStringList Contents(const QString& folder)
{
    QStringList all;
    QDir dir(folder);
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        all << (info.isDir() ? info.fileName()
                             : info.fileName() + QStringLiteral(":%1").arg(info.size()));
        if (info.isDir() && !info.isSymLink())
            for (const QString& inner : Contents(info.filePath()))
                all << info.fileName() + QLatin1Char('/') + inner;
    }
    return all;
}

QByteArray OnePhotoJpeg(const QSize& size)
{
    return owncards::EncodeCardJpeg(MakePhoto(5, size));
}

// A JPEG whose frame header says it holds width x height pixels, with the
// data of a small one: what a decompression bomb looks like to a reader.
QByteArray JpegClaiming(int width, int height)
{
    QByteArray jpeg = OnePhotoJpeg(QSize(16, 16));
    const int sof = int(jpeg.indexOf(QByteArray("\xFF\xC0", 2)));
    if (sof < 0)
        return {};
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

// A JPEG in a printer's four colours, as some scanners and image editors
// save one.
QByteArray CmykJpeg()
{
    std::vector<unsigned char> pixels(64 * 64 * 4, 40);
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    QByteArray bytes;
    if (tjCompress2(handle, pixels.data(), 64, 64 * 4, 64, TJPF_CMYK, &jpeg, &size, TJSAMP_444, 90,
                    0) == 0)
        bytes = QByteArray(reinterpret_cast<const char*>(jpeg), qsizetype(size));
    tjFree(jpeg);
    tjDestroy(handle);
    return bytes;
}

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

QByteArray BigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

// A PNG that says it is width x height, its few data bytes a zlib stream of
// zeros that would unpack to gigabytes.
QByteArray PngClaiming(int width, int height)
{
    QByteArray ihdr = "IHDR" + BigEndian(quint32(width)) + BigEndian(quint32(height));
    ihdr += QByteArray("\x08\x02\x00\x00\x00", 5);
    QByteArray zeros = qCompress(QByteArray(1 << 20, '\0')).mid(4);  // zlib stream, no length
    QByteArray idat = "IDAT" + zeros;
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += BigEndian(13) + ihdr + BigEndian(Crc32(ihdr));
    png += BigEndian(quint32(zeros.size())) + idat + BigEndian(Crc32(idat));
    QByteArray iend("IEND");
    png += BigEndian(0) + iend + BigEndian(Crc32(iend));
    return png;
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// The two folders of 52 photos, made once for the whole run; a test that
// changes photos works on a copy.
QTemporaryDir& PhotosByNumber()
{
    static QTemporaryDir folder;
    return folder;
}
QTemporaryDir& PhotosInOrder()
{
    static QTemporaryDir folder;
    return folder;
}

bool CopyFolder(const QString& from, const QString& to)
{
    for (const QString& name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)))
            return false;
    return true;
}

class OwnCardsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("MorvelinLumivarken"));
        if (IsChild())
            return;
        QVERIFY(MakePhotoFolder(PhotosByNumber().path(), PhotoNames::ByNumber));
        QVERIFY(MakePhotoFolder(PhotosInOrder().path(), PhotoNames::InOrder));
    }

    void cardNumberInName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("card");
        QTest::newRow("two digits") << "07 Ruiten Zeven.jpg" << 7;
        QTest::newRow("one digit") << "kaart-7.png" << 7;
        QTest::newRow("last card") << "52.JPG" << 52;
        QTest::newRow("first of two") << "07 Ruiten Zeven (2).jpg" << 7;
        QTest::newRow("camera number") << "IMG_0012.jpg" << 0;
        QTest::newRow("beyond the deck") << "53.jpg" << 0;
        QTest::newRow("zero") << "00.jpg" << 0;
        QTest::newRow("none") << "ruiten aas.jpeg" << 0;
    }
    void cardNumberInName()
    {
        QFETCH(QString, name);
        QFETCH(int, card);
        QCOMPARE(owncards::CardNumberInName(name), card);
    }

    // Numbers in the names place the photos whatever their order; names
    // without numbers are taken in the order a person sorts them.
    void matchesByNameAndByOrder_data()
    {
        QTest::addColumn<int>("names");
        QTest::newRow("by number") << int(PhotoNames::ByNumber);
        QTest::newRow("in order") << int(PhotoNames::InOrder);
    }
    void matchesByNameAndByOrder()
    {
        QFETCH(int, names);
        const QString photos = PhotoNames(names) == PhotoNames::ByNumber ? PhotosByNumber().path()
                                                                         : PhotosInOrder().path();
        const owncards::FolderPhotos found = owncards::PhotosInFolder(photos);
        QVERIFY2(found.error.isEmpty(), qPrintable(found.error));
        QCOMPARE(found.files.size(), 52);
        const owncards::CardAssignment assignment = owncards::MatchCardFiles(found.files);
        QCOMPARE(assignment.byName, PhotoNames(names) == PhotoNames::ByNumber);
        for (int card = 1; card <= 52; ++card)
            QCOMPARE(QFileInfo(assignment.files[size_t(card)]).fileName(),
                     PhotoName(card, PhotoNames(names)));
        QVERIFY(owncards::AssignmentProblems(assignment).isEmpty());
    }

    // Ten photos named out of the sorted order ("card 10" sorts before
    // "card 2" by character) still land on their own cards.
    void naturalOrderAndNumbersBeatCharacterOrder()
    {
        QTemporaryDir photos;
        QVERIFY(CopyFolder(PhotosByNumber().path(), photos.path()));
        QFile::rename(photos.filePath(QStringLiteral("02 kaart.png")),
                      photos.filePath(QStringLiteral("kaart 2.png")));
        const owncards::CardAssignment assignment =
            owncards::MatchCardFiles(owncards::PhotosInFolder(photos.path()).files);
        QVERIFY(assignment.byName);
        QCOMPARE(QFileInfo(assignment.files[2]).fileName(), QStringLiteral("kaart 2.png"));
        QCOMPARE(QFileInfo(assignment.files[10]).fileName(), QStringLiteral("10 kaart.png"));
    }

    void saysWhatIsMissingOrDoubled_data()
    {
        QTest::addColumn<int>("photoCount");
        QTest::addColumn<bool>("byNumber");
        QTest::addColumn<QString>("said");
        QTest::newRow("51 in order") << 51 << false << "Kaart 52 heeft nog geen foto.";
        QTest::newRow("51 in order, count") << 51 << false << "Er staan 51 foto's in de map";
        QTest::newRow("60 in order") << 60 << false << "60 foto's in de map, 8 te veel";
        QTest::newRow("51 by number") << 51 << true << "Kaart 52 heeft nog geen foto.";
    }
    void saysWhatIsMissingOrDoubled()
    {
        QFETCH(int, photoCount);
        QFETCH(bool, byNumber);
        QFETCH(QString, said);
        QTemporaryDir photos;
        const PhotoNames names = byNumber ? PhotoNames::ByNumber : PhotoNames::InOrder;
        QVERIFY(CopyFolder((byNumber ? PhotosByNumber() : PhotosInOrder()).path(), photos.path()));
        for (int card = photoCount + 1; card <= 52; ++card)
            QVERIFY(QFile::remove(photos.filePath(PhotoName(card, names))));
        for (int extra = 53; extra <= photoCount; ++extra)
            QVERIFY(WritePhoto(photos.filePath(QStringLiteral("IMG_%1.jpg").arg(100 + extra)),
                               MakePhoto(1, QSize(40, 60))));
        const owncards::CardAssignment assignment =
            owncards::MatchCardFiles(owncards::PhotosInFolder(photos.path()).files);
        const QString problems = owncards::AssignmentProblems(assignment).join(QLatin1Char(' '));
        QVERIFY2(problems.contains(said), qPrintable(problems));

        // And nothing is stored.
        DataFolder data;
        const std::atomic<bool> stop{false};
        const owncards::StoreResult result = owncards::StoreOwnDeck(Deck, assignment, stop, {});
        QCOMPARE(result.outcome, owncards::StoreResult::Failed);
        QVERIFY(owncards::StoredSetOf(Deck).isEmpty());
        QCOMPARE(catalogue::PictureSourceOf(Deck), catalogue::PictureSource::Painted);
    }

    void twoPhotosOfOneNumberAreNamed()
    {
        QTemporaryDir photos;
        QVERIFY(CopyFolder(PhotosByNumber().path(), photos.path()));
        QVERIFY(WritePhoto(photos.filePath(QStringLiteral("7 nog een.jpg")),
                           MakePhoto(9, QSize(50, 80))));
        owncards::CardAssignment assignment =
            owncards::MatchCardFiles(owncards::PhotosInFolder(photos.path()).files);
        QStringList problems = owncards::AssignmentProblems(assignment);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(QStringLiteral("2 foto's dragen nummer 7")),
                 qPrintable(problems.first()));
        QVERIFY(problems.first().contains(QStringLiteral("\"7 nog een.jpg\"")));
        // Chosen by hand, the card is settled.
        assignment.Assign(7, photos.filePath(QStringLiteral("7 nog een.jpg")));
        QVERIFY(owncards::AssignmentProblems(assignment).isEmpty());
        // A photo from elsewhere for a card in sorted order leaves the one
        // it replaced unused, which is no problem.
        owncards::CardAssignment inOrder =
            owncards::MatchCardFiles(owncards::PhotosInFolder(PhotosInOrder().path()).files);
        inOrder.Assign(5, photos.filePath(QStringLiteral("7 nog een.jpg")));
        QVERIFY(owncards::AssignmentProblems(inOrder).isEmpty());
        // One photo on two cards is not.
        assignment.Assign(8, assignment.files[7]);
        problems = owncards::AssignmentProblems(assignment);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(QStringLiteral("bij de kaarten 7 en 8")),
                 qPrintable(problems.first()));
    }

    void emptyAndUnreadableFolders()
    {
        // Permission bits keep root out of nothing: as an unprivileged user.
        if (RunInChild(AsNobody()))
            return;
        QTemporaryDir photos;
        QVERIFY(photos.isValid());
        QString error = owncards::PhotosInFolder(photos.path()).error;
        QVERIFY2(error.contains(QStringLiteral("staan geen foto's")), qPrintable(error));
        // A text file is no photo of the folder.
        QVERIFY(WriteBytes(photos.filePath(QStringLiteral("lees mij.txt")), "tekst"));
        QVERIFY(!owncards::PhotosInFolder(photos.path()).error.isEmpty());

        if (!FileModesDenyReading)
            return;  // Windows: a folder's access rules are no permission bits
        QVERIFY(MakePhotoFolder(photos.path(), PhotoNames::ByNumber, 1, 3));
        QVERIFY(QFile::setPermissions(photos.path(), QFile::WriteOwner | QFile::ExeOwner));
        error = owncards::PhotosInFolder(photos.path()).error;
        QFile::setPermissions(photos.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(error.contains(QStringLiteral("kan niet gelezen worden: Toegang geweigerd")),
                 qPrintable(error));
    }

    // Each photo fills its card box one way, keeps its proportions, sits in
    // the middle on the card's own ground; at 1x and 2x.
    void storesFittedPicturesAtBothSizes()
    {
        DataFolder data;
        QTemporaryDir photos;
        QVERIFY(CopyFolder(PhotosByNumber().path(), photos.path()));
        // A wide photo: a band across the middle of the card.
        QFile::remove(photos.filePath(QStringLiteral("03 kaart.jpg")));
        QVERIFY(WritePhoto(photos.filePath(QStringLiteral("03 kaart.jpg")),
                           MakePhoto(3, QSize(800, 200))));
        const QStringList before = Contents(photos.path());

        const owncards::StoreResult result = Store(photos.path());
        QVERIFY2(result.outcome == owncards::StoreResult::Stored, qPrintable(result.error));
        QCOMPARE(Contents(photos.path()), before);  // the originals untouched
        QVERIFY(result.folder.startsWith(data.path()));
        QCOMPARE(owncards::StoredSetOf(Deck), result.folder);
        QCOMPARE(QDir(result.folder).entryList(QDir::Files).size(), 104);

        const QSize box = catalogue::CardBox(Deck);
        const QColor ground = QColor::fromRgb(catalogue::DeckAttributesOf(Deck).background);
        for (int card = 1; card <= 52; ++card) {
            for (const int scale : {1, 2}) {
                const QImage picture = DecodeFile(
                    QDir(result.folder).filePath(catalogue::OwnPictureFileName(card, scale == 2)));
                QCOMPARE(picture.size(), box * scale);
                QCOMPARE(CardOfColour(picture.pixel(picture.width() / 2, picture.height() / 2)),
                         card);
            }
        }
        // 800 x 200 in a 96 x 147 box: 96 x 24, from row 61 to 85.
        const QImage wide =
            DecodeFile(QDir(result.folder).filePath(catalogue::OwnPictureFileName(3, false)));
        QVERIFY(NearColour(wide.pixel(48, 73), PhotoColour(3)));
        QVERIFY(NearColour(wide.pixel(2, 66), PhotoColour(3)));
        QVERIFY(NearColour(wide.pixel(48, 55), ground));
        QVERIFY(NearColour(wide.pixel(48, 92), ground));
        QVERIFY(NearColour(wide.pixel(48, 3), ground));
        // A tall one (card 4, 300 x 500): 88 of 96 wide, ground at the sides.
        const QImage tall =
            DecodeFile(QDir(result.folder).filePath(catalogue::OwnPictureFileName(4, false)));
        QVERIFY(NearColour(tall.pixel(1, 73), ground));
        QVERIFY(NearColour(tall.pixel(94, 73), ground));
        QVERIFY(NearColour(tall.pixel(8, 73), PhotoColour(4)));
        QVERIFY(NearColour(tall.pixel(48, 1), PhotoColour(4)));
    }

    // After a restart the deck shows its own pictures again, everywhere a
    // card is loaded; the other decks keep the painted ones.
    void restartKeepsTheOwnPictures()
    {
        DataFolder data;
        const owncards::StoreResult result = Store(PhotosInOrder().path());
        QVERIFY2(result.outcome == owncards::StoreResult::Stored, qPrintable(result.error));

        // As a new run of the program starts: the catalogue knows nothing.
        catalogue::SetOwnPicturesFolder(Deck, QString());
        owncards::LoadOwnDecks();
        QCOMPARE(catalogue::PictureSourceOf(Deck), catalogue::PictureSource::Own);
        QCOMPARE(catalogue::PictureSourceOf(catalogue::Speelkaarten),
                 catalogue::PictureSource::Painted);
        const int offset = catalogue::DeckAttributesOf(Deck).pictureOffset;
        for (const int card : {1, 27, 52}) {
            const QImage single = catalogue::LoadPictureForRatio(card + offset, 1.0);
            QCOMPARE(single,
                     DecodeFile(
                         QDir(result.folder).filePath(catalogue::OwnPictureFileName(card, false))));
            QImage sharp = catalogue::CardPicture(Deck, card, 2.0);
            QCOMPARE(sharp.devicePixelRatio(), 2.0);
            sharp.setDevicePixelRatio(1.0);
            QCOMPARE(sharp,
                     DecodeFile(
                         QDir(result.folder).filePath(catalogue::OwnPictureFileName(card, true))));
            QCOMPARE(catalogue::LoadSmallPicture(card + offset, 1.0, 4).size(), QSize(48, 74));
        }
        QCOMPARE(catalogue::CardPicture(catalogue::Speelkaarten, 1, 1.0),
                 catalogue::LoadPicture(1));

        // And back to the painted cards, for good.
        QCOMPARE(owncards::BackToPaintedPictures(Deck), QString());
        QCOMPARE(catalogue::PictureSourceOf(Deck), catalogue::PictureSource::Painted);
        QCOMPARE(catalogue::CardPicture(Deck, 1, 1.0), catalogue::LoadPicture(1 + offset));
        QVERIFY(!QFileInfo::exists(result.folder));
        owncards::LoadOwnDecks();
        QCOMPARE(catalogue::PictureSourceOf(Deck), catalogue::PictureSource::Painted);
    }

    // Another running copy stores a newer set and removes the one this
    // copy shows, or goes back to the painted cards: this copy follows.
    void followsWhatAnotherCopyStored()
    {
        DataFolder data;
        const owncards::StoreResult first = Store(PhotosByNumber().path());
        QVERIFY(first.outcome == owncards::StoreResult::Stored);
        owncards::LoadOwnDecks();
        QCOMPARE(catalogue::OwnPicturesFolder(Deck), first.folder);

        QTemporaryDir photos;
        QVERIFY(CopyFolder(PhotosByNumber().path(), photos.path()));
        QVERIFY(WritePhoto(photos.filePath(QStringLiteral("01 kaart.jpg")),
                           MakePhoto(9, QSize(300, 400))));
        const owncards::StoreResult second = Store(photos.path());  // as the other copy
        QVERIFY(second.outcome == owncards::StoreResult::Stored);
        QVERIFY(!QFileInfo::exists(first.folder));
        QCOMPARE(catalogue::OwnPicturesFolder(Deck), first.folder);  // not told

        const int offset = catalogue::DeckAttributesOf(Deck).pictureOffset;
        const QImage shown = catalogue::LoadPictureForRatio(1 + offset, 1.0);
        QCOMPARE(shown,
                 DecodeFile(QDir(second.folder).filePath(catalogue::OwnPictureFileName(1, false))));
        QCOMPARE(CardOfColour(shown.pixel(48, 73)), 9);
        QCOMPARE(catalogue::OwnPicturesFolder(Deck), second.folder);

        // Back to the painted cards, by the other copy.
        QVERIFY(
            QFile::remove(QDir(owncards::OwnCardsFolder()).filePath(QStringLiteral("deck4.txt"))));
        QVERIFY(QDir(second.folder).removeRecursively());
        QCOMPARE(catalogue::LoadPictureForRatio(1 + offset, 1.0),
                 catalogue::LoadPicture(1 + offset));
        QCOMPARE(catalogue::PictureSourceOf(Deck), catalogue::PictureSource::Painted);
    }

    // Each bad photo gets a message naming it, and the deck keeps the set
    // it had: a new set only counts once it is whole.
    void badPhotosChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");
        const QByteArray jpeg = OnePhotoJpeg(QSize(400, 600));
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            MakePhoto(5, QSize(300, 400)).save(&buffer, "PNG");
        }
        QTest::newRow("not a picture") << QByteArray("Dit is een brief, geen foto.\n")
                                       << "is geen foto die het programma kan lezen";
        QTest::newRow("empty file") << QByteArray() << "is geen foto die het programma kan lezen";
        QTest::newRow("jpeg cut short") << jpeg.left(jpeg.size() / 2) << "is beschadigd";
        QByteArray scrambled = jpeg;
        for (qsizetype i = scrambled.size() / 3; i < scrambled.size() - 2; i += 7)
            scrambled[i] = char(0xFF);
        QTest::newRow("jpeg scrambled") << scrambled << "is beschadigd";
        QTest::newRow("png cut short") << png.left(png.size() / 2) << "is beschadigd";
        QByteArray badCrc = png;
        badCrc[40] = char(badCrc[40] ^ 0x55);
        QTest::newRow("png damaged") << badCrc << "is beschadigd";
        QTest::newRow("jpeg 20000 x 20000")
            << JpegClaiming(20000, 20000) << "is te groot: 20000 bij 20000 beeldpunten";
        QTest::newRow("png bomb") << PngClaiming(20000, 20000)
                                  << "is te groot: 20000 bij 20000 beeldpunten";
        QTest::newRow("printers' colours") << CmykJpeg() << "is in drukkerskleuren (CMYK) bewaard";
    }
    void badPhotosChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        // One data folder with a stored set for every row: none may change it.
        static DataFolder data;
        static QString firstSet;
        if (firstSet.isEmpty()) {
            const owncards::StoreResult first = Store(PhotosByNumber().path());
            QVERIFY2(first.outcome == owncards::StoreResult::Stored, qPrintable(first.error));
            firstSet = first.folder;
        }
        owncards::ShowStoredSet(Deck, firstSet);
        const QStringList stored = Contents(data.path());
        QTemporaryDir photos;
        QVERIFY(CopyFolder(PhotosByNumber().path(), photos.path()));

        // Card 40's photo made bad (its name kept: a ".jpg" of any content).
        const QString bad = photos.filePath(QStringLiteral("40 kaart.png"));
        QVERIFY(WriteBytes(bad, bytes));
        const owncards::StoreResult second = Store(photos.path());
        QCOMPARE(second.outcome, owncards::StoreResult::Failed);
        QVERIFY2(second.error.contains(said), qPrintable(second.error));
        QVERIFY2(second.error.contains(QStringLiteral("\"40 kaart.png\"")),
                 qPrintable(second.error));
        QVERIFY2(second.error.startsWith(QStringLiteral("Kaart 40: ")), qPrintable(second.error));
        QVERIFY(second.error.endsWith(QStringLiteral("Er is niets veranderd.")));
        QCOMPARE(Contents(data.path()), stored);
        QCOMPARE(owncards::StoredSetOf(Deck), firstSet);
        QCOMPARE(catalogue::OwnPicturesFolder(Deck), firstSet);
    }

    // The decoder never decodes more than the card needs: a 12-megapixel
    // photo comes out at an eighth, still larger than the double box.
    void largePhotosAreDecodedSmall()
    {
        const QByteArray jpeg = owncards::EncodeCardJpeg(MakePhoto(5, QSize(4000, 3000)));
        const owncards::DecodedPhoto photo =
            owncards::DecodePhotoBytes(jpeg, QStringLiteral("groot.jpg"), QSize(192, 294));
        QVERIFY2(photo.error.isEmpty(), qPrintable(photo.error));
        QCOMPARE(photo.image.size(), QSize(500, 375));
        // Just over the limit, of any shape.
        const owncards::DecodedPhoto over = owncards::DecodePhotoBytes(
            JpegClaiming(64001, 1000), QStringLiteral("lang.jpg"), QSize(192, 294));
        QVERIFY(over.image.isNull());
        QVERIFY(over.error.contains(QStringLiteral("te groot")));
    }

    // A phone held upright stores its photo on its side and says so in the
    // Exif data: the card stands as it was photographed.
    void turnsAPhotoAsTheCameraWasHeld_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("topLeftCard");
        QTest::newRow("as stored") << 1 << QSize(400, 200) << 2;
        QTest::newRow("mirrored") << 2 << QSize(400, 200) << 30;
        QTest::newRow("upside down") << 3 << QSize(400, 200) << 30;
        QTest::newRow("turned right") << 6 << QSize(200, 400) << 2;
        QTest::newRow("turned left") << 8 << QSize(200, 400) << 30;
    }
    void turnsAPhotoAsTheCameraWasHeld()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        QFETCH(int, topLeftCard);
        // Left half card 2's colour, right half card 30's.
        QImage photo = MakePhoto(2, QSize(400, 200));
        for (int y = 0; y < 200; ++y)
            for (int x = 200; x < 400; ++x)
                photo.setPixel(x, y, PhotoColour(30).rgb());
        QByteArray jpeg = owncards::EncodeCardJpeg(photo);
        // An APP1 segment right after the start: "Exif", a big-endian TIFF
        // header and one entry, the orientation.
        QByteArray exif(
            "\xFF\xE1\x00\x22"
            "Exif\0\0"
            "MM\x00\x2A\x00\x00\x00\x08"
            "\x00\x01"
            "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x00\x00\x00"
            "\x00\x00\x00\x00",
            36);
        exif[29] = char(orientation);  // the low byte of the value
        jpeg.insert(2, exif);
        const owncards::DecodedPhoto decoded =
            owncards::DecodePhotoBytes(jpeg, QStringLiteral("telefoon.jpg"), QSize(1000, 1000));
        QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
        QCOMPARE(decoded.image.size(), size);
        QCOMPARE(CardOfColour(decoded.image.pixel(40, 40)), topLeftCard);
    }

    // Stopping leaves the deck as it was, without a trace of the new set.
    void stoppingLeavesTheDeckAsItWas()
    {
        DataFolder data;
        const owncards::StoreResult first = Store(PhotosByNumber().path());
        QVERIFY(first.outcome == owncards::StoreResult::Stored);
        const QStringList stored = Contents(data.path());

        const owncards::CardAssignment assignment =
            owncards::MatchCardFiles(owncards::PhotosInFolder(PhotosInOrder().path()).files);
        std::atomic<bool> stop{false};
        int lastDone = 0;
        const owncards::StoreResult stopped =
            owncards::StoreOwnDeck(Deck, assignment, stop, [&](int done) {
                lastDone = done;
                if (done == 30)
                    stop = true;
            });
        QCOMPARE(stopped.outcome, owncards::StoreResult::Stopped);
        QCOMPARE(lastDone, 30);
        QCOMPARE(Contents(data.path()), stored);
        QCOMPARE(owncards::StoredSetOf(Deck), first.folder);
    }

    void fullDiskChangesNothing()
    {
        SmallDisk disk;
        if (!disk.Mounted())
            QSKIP(qPrintable(disk.WhyNotMounted()));
        DataFolder data(disk.path());
        // Photos of grain, as a real one is, so that the pictures take more
        // room than the disk has: it runs full half-way.
        QTemporaryDir photos;
        QImage grain(400, 600, QImage::Format_RGB32);
        quint32 seed = 12345;
        for (int y = 0; y < grain.height(); ++y)
            for (int x = 0; x < grain.width(); ++x) {
                seed = seed * 1103515245u + 12345u;
                grain.setPixel(x, y, seed >> 8);
            }
        for (int card = 1; card <= 52; ++card)
            QVERIFY(WritePhoto(photos.filePath(PhotoName(card, PhotoNames::ByNumber))
                                   .replace(QLatin1String(".png"), QLatin1String(".jpg")),
                               grain));
        const owncards::StoreResult result = Store(photos.path());
        QCOMPARE(result.outcome, owncards::StoreResult::Failed);
        QVERIFY2(result.error.contains(QStringLiteral("De schijf is vol.")),
                 qPrintable(result.error));
        QVERIFY(owncards::StoredSetOf(Deck).isEmpty());
        // Only the empty folder and no lock: no half set.
        QCOMPARE(Contents(disk.path()),
                 QStringList({QStringLiteral("MorvelinLumivarken"),
                              QStringLiteral("MorvelinLumivarken/eigen-kaarten")}));
    }

    // Another user's folder behind the data folder's name: refused, and
    // nothing is written into it.
    void dataFolderLinkedToAnotherUsersFolderIsRefused()
    {
        if (!IsChild()) {
            if (!RunsAsRoot())
                QSKIP("another user's folder needs root to be made");
            static QTemporaryDir place;
            QVERIFY(QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner | QFile::ReadOther |
                                                            QFile::WriteOther | QFile::ExeOther));
            const QString target = place.filePath(QStringLiteral("van-root"));
            QVERIFY(QDir().mkdir(target));
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::WriteOther | QFile::ExeOther));
            QVERIFY(MakeSymbolicLink(target, place.filePath(QStringLiteral("MorvelinLumivarken"))));
            qputenv("MORVELIN_TEST_DATA_PLACE", QFile::encodeName(place.path()));
            const bool ran = RunInChild(AsNobody());
            QVERIFY(QDir(target).isEmpty());
            if (ran)
                return;
        }
        DataFolder data(qEnvironmentVariable("MORVELIN_TEST_DATA_PLACE"));
        QTemporaryDir photos;
        for (int card = 1; card <= 52; ++card)
            QVERIFY(WritePhoto(photos.filePath(PhotoName(card, PhotoNames::ByNumber)),
                               MakePhoto(card, QSize(16, 24))));
        const owncards::StoreResult result = Store(photos.path());
        QCOMPARE(result.outcome, owncards::StoreResult::Failed);
        QVERIFY2(result.error.contains(QStringLiteral("een koppeling naar een map van een andere "
                                                      "gebruiker")),
                 qPrintable(result.error));
        QVERIFY(owncards::BackToPaintedPictures(Deck).contains(QStringLiteral("andere gebruiker")));
    }

    // The user's own link, to a folder of the user's (another disk): used.
    void ownLinkedDataFolderIsUsed()
    {
        QTemporaryDir place;
        const QString target = place.filePath(QStringLiteral("elders"));
        QVERIFY(QDir().mkdir(target));
        if (!MakeSymbolicLink(target, place.filePath(QStringLiteral("MorvelinLumivarken"))))
            QSKIP("the system makes no symbolic link here");
        DataFolder data(place.path());
        const owncards::StoreResult result = Store(PhotosByNumber().path());
        QVERIFY2(result.outcome == owncards::StoreResult::Stored, qPrintable(result.error));
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/eigen-kaarten/deck4.txt")));
    }

    // Two running copies store at the same moment: one set stays, whole,
    // and a copy that found the other at work was told so.
    void twoCopiesStoringAtOnceLeaveOneWholeSet()
    {
        DataFolder data;
        StartTogether start;
        std::vector<std::unique_ptr<QProcess>> copies;
        for (const QString& folder : {PhotosByNumber().path(), PhotosInOrder().path()}) {
            auto copy = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            start.AddTo(env);
            env.insert(QStringLiteral("MORVELIN_STORE_FOLDER"), folder);
            env.insert(QStringLiteral("MORVELIN_TEST_DATA_PLACE"), data.path());
            copy->setProcessEnvironment(env);
            copy->start(QCoreApplication::applicationFilePath(), {QStringLiteral("storeAsACopy")});
            copies.push_back(std::move(copy));
        }
        QVERIFY(start.WhenAllReady(copies));
        QStringList outcomes;
        for (auto& copy : copies) {
            QVERIFY(copy->waitForFinished(60000));
            const QString out = QString::fromUtf8(copy->readAllStandardOutput());
            QVERIFY2(copy->exitCode() == 0, qPrintable(out));
            // A Windows child ends its lines with "\r\n".
            outcomes << out.section(QStringLiteral("OUTCOME "), 1)
                            .section(QLatin1Char('\n'), 0, 0)
                            .trimmed();
        }
        QVERIFY2(outcomes.contains(QStringLiteral("stored")), qPrintable(outcomes.join(' ')));
        for (const QString& outcome : outcomes)
            QVERIFY2(outcome == QStringLiteral("stored") ||
                         outcome.contains(QStringLiteral("Een ander venster van het programma "
                                                         "slaat nu eigen kaarten op")),
                     qPrintable(outcome));
        // One set, whole: every picture decodes at its size.
        const QString set = owncards::StoredSetOf(Deck);
        QVERIFY(!set.isEmpty());
        QCOMPARE(QDir(data.path() + QStringLiteral("/MorvelinLumivarken/eigen-kaarten"))
                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                     .size(),
                 1);
        for (int card = 1; card <= 52; ++card)
            QCOMPARE(
                DecodeFile(QDir(set).filePath(catalogue::OwnPictureFileName(card, true))).size(),
                catalogue::CardBox(Deck) * 2);
        if (outcomes.count(QStringLiteral("stored")) == 2)
            qInfo("both copies stored, one after the other");
    }

    // A copy killed half-way through storing: the deck keeps its set, and
    // the next storing takes the lock it left and clears what it wrote.
    void killedWhileStoringLeavesTheDeckAsItWas()
    {
        DataFolder data;
        const owncards::StoreResult first = Store(PhotosByNumber().path());
        QVERIFY(first.outcome == owncards::StoreResult::Stored);
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MORVELIN_STORE_FOLDER"), PhotosInOrder().path());
        env.insert(QStringLiteral("MORVELIN_TEST_DATA_PLACE"), data.path());
        env.insert(QStringLiteral("MORVELIN_STORE_SAYS_CARDS"), QStringLiteral("1"));
        env.insert(QString::fromLatin1(GoFileVariable), data.path() + QStringLiteral("/go"));
        QFile(data.path() + QStringLiteral("/go")).open(QIODevice::WriteOnly);
        copy.setProcessEnvironment(env);
        copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("storeAsACopy")});
        QByteArray said;
        // A Windows child ends its lines with "\r\n".
        while (!said.replace("\r\n", "\n").contains("card 20\n") && copy.waitForReadyRead(30000))
            said += copy.readAllStandardOutput();
        QVERIFY2(said.contains("card 20\n"), said.constData());
        copy.kill();
        QVERIFY(copy.waitForFinished(30000));

        const QString own = data.path() + QStringLiteral("/MorvelinLumivarken/eigen-kaarten");
        QCOMPARE(owncards::StoredSetOf(Deck), first.folder);
        QCOMPARE(QDir(own).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);  // its half
        QVERIFY(QFileInfo::exists(own + QStringLiteral("/opslaan.lock")));
        const owncards::StoreResult next = Store(PhotosInOrder().path());
        QVERIFY2(next.outcome == owncards::StoreResult::Stored, qPrintable(next.error));
        QCOMPARE(QDir(own).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList(QFileInfo(next.folder).fileName()));
        QVERIFY(!QFileInfo::exists(own + QStringLiteral("/opslaan.lock")));
    }

    // The copy of the tests above: not a test by itself.
    void storeAsACopy()
    {
        const QString folder = qEnvironmentVariable("MORVELIN_STORE_FOLDER");
        if (folder.isEmpty())
            QSKIP("only as a copy started by twoCopiesStoringAtOnceLeaveOneWholeSet");
        DataFolder data(qEnvironmentVariable("MORVELIN_TEST_DATA_PLACE"));
        WaitForGo();
        const bool says = qEnvironmentVariableIsSet("MORVELIN_STORE_SAYS_CARDS");
        const owncards::FolderPhotos photos = owncards::PhotosInFolder(folder);
        const std::atomic<bool> stop{false};
        const owncards::StoreResult result = owncards::StoreOwnDeck(
            Deck, owncards::MatchCardFiles(photos.files), stop, [says](int done) {
                if (!says)
                    return;
                std::printf("card %d\n", done);
                std::fflush(stdout);
                if (done >= 20)
                    QThread::sleep(30);  // until it is killed
            });
        std::printf("OUTCOME %s\n", result.outcome == owncards::StoreResult::Stored
                                        ? "stored"
                                        : qPrintable(result.error));
        std::fflush(stdout);
    }
};

QTEST_GUILESS_MAIN(OwnCardsTest)
#include "test_own_cards.moc"
