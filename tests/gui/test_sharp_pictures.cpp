// The picture boxes on a high-density screen: at a device pixel ratio of 2
// they show the double-size pictures in the place and logical size of the
// single ones; at a ratio of 1 nothing of double size is decoded. A picture
// that cannot be loaded leaves its box empty and is reported by the box.
//
// The program runs twice (see tests/CMakeLists.txt): once as it is, once
// with QT_SCALE_FACTOR=2. MORVELIN_EXPECTED_RATIO says which run this is, so
// a scale factor that did not take effect fails instead of testing ratio 1
// twice.

#include "MainWindowFixture.h"
#include "catalogue/CardPicture.h"
#include "windows/look/CardPictureBox.h"
#include "windows/sidewindows/MagicCardWindow.h"
#include "windows/sidewindows/OracleWindow.h"

#include <QPixmap>
#include <QPushButton>

using testing::MainWindowFixture;

namespace {

qreal ExpectedRatio()
{
    return qEnvironmentVariableIsSet("MORVELIN_EXPECTED_RATIO")
               ? qEnvironmentVariable("MORVELIN_EXPECTED_RATIO").toDouble()
               : 1.0;
}

// The picture that the ratio calls for, decoded here independently.
QImage ExpectedPicture(int number, qreal ratio)
{
    if (ratio > 1) {
        QFile file(catalogue::DoubleSizePicturePath(number));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return catalogue::DecodeJpeg(file.readAll());
    }
    return catalogue::LoadPicture(number);
}

// What the box puts on the screen, pixel for pixel at the screen's ratio,
// compared with the picture: the box shows all of its pixels unscaled.
void CheckShown(QLabel* box, int number, qreal ratio, const QSize& logicalSize)
{
    const QImage expected = ExpectedPicture(number, ratio);
    QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("picture %1").arg(number)));
    QCOMPARE(expected.size(), logicalSize * ratio);
    QCOMPARE(box->pixmap().deviceIndependentSize(), QSizeF(logicalSize));
    const QImage shown = box->grab(QRect(QPoint(0, 0), box->size())).toImage();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    // The box is the picture's size, so the picture fills the grab.
    QCOMPARE(box->size(), logicalSize);
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB888).size(), expected.size());
    const QImage a = shown.convertToFormat(QImage::Format_RGB888);
    const QImage b = expected.convertToFormat(QImage::Format_RGB888);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 2 || qAbs(qGreen(p) - qGreen(q)) > 2 ||
                qAbs(qBlue(p) - qBlue(q)) > 2)
                ++differing;
        }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("picture %1: %2 pixels differ from the "
                                                       "picture painted for ratio %3")
                                            .arg(number)
                                            .arg(differing)
                                            .arg(ratio)));
}

}  // namespace

class SharpPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void theRunHasTheRatioItWasStartedFor() { QCOMPARE(qApp->devicePixelRatio(), ExpectedRatio()); }

    // A card picture that cannot be loaded leaves the box empty, and the
    // user is told once for every time the box tries it; a picture that
    // loads is not reported.
    void missingPictureIsReportedOncePerTry_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("offset");
        // Not picture 0: to the box that number means "no picture".
        QTest::newRow("offset 500") << 1 << 500;
        QTest::newRow("just past the oracle pages") << 1 << catalogue::LastPicture;
    }
    void missingPictureIsReportedOncePerTry()
    {
        QFETCH(int, card);
        QFETCH(int, offset);
        const QString missing = QStringLiteral("Deze Kaart Bestaat Niet!");
        testing::FakeDialogs dialogs;
        windows::CardPictureBox box;
        box.showCard(card, offset);
        QVERIFY(box.picture().isNull());
        QVERIFY(box.pixmap().isNull());
        QCOMPARE(dialogs.informations, QStringList{missing});
        box.showCard(card, offset);
        QCOMPARE(dialogs.informations, QStringList(2, missing));
        box.showCard(4, 156);
        QVERIFY(!box.picture().isNull());
        QCOMPARE(dialogs.informations, QStringList(2, missing));
        QVERIFY(dialogs.errors.isEmpty());
    }

    void spreadShowsThePicturesForTheScreensRatio()
    {
        const qreal ratio = ExpectedRatio();
        MainWindowFixture fx;
        fx.chooseDeck(3);  // GrandLenormand, 96 x 147
        fx.chooseCards(1, 14, 40);
        const QPoint place = testing::Picture(1)->pos();
        for (int k = 1; k <= 3; ++k) {
            windows::CardPictureBox* box = testing::Picture(k);
            QCOMPARE(box->devicePixelRatioF(), ratio);
            QCOMPARE(box->picture().devicePixelRatio(), ratio);
            CheckShown(box, box->pictureNumber(), ratio, QSize(96, 147));
        }
        // Same place as at ratio 1: the window's layout is in logical pixels.
        QCOMPARE(place, testing::Picture(1)->pos());
        QVERIFY(fx.dialogs.informations.isEmpty());
        if (ratio == 1)
            QCOMPARE(catalogue::DoubleSizeDecodeCount(), 0);
        else
            QVERIFY(catalogue::DoubleSizeDecodeCount() > 0);
    }

    void magicCardAndOraclePagesFollowTheRatio()
    {
        const qreal ratio = ExpectedRatio();
        MainWindowFixture fx;
        fx.chooseDeck(3);
        fx.chooseCards(5, 9, 20);
        QTest::mouseClick(testing::Control<QPushButton>("btMagic"), Qt::LeftButton);
        windows::CardPictureBox* magic =
            testing::Child<windows::CardPictureBox>(testing::magicCardWindow(), "MagicIcon");
        QVERIFY(magic->isVisible());
        CheckShown(magic, magic->pictureNumber(), ratio, QSize(96, 147));

        QTest::mouseClick(testing::Control<QPushButton>("btOrakel"), Qt::LeftButton);
        QCoreApplication::processEvents();
        windows::OraclePictureBox* page =
            testing::Child<windows::OraclePictureBox>(testing::oracleWindow(), "Image2");
        QVERIFY(page->isVisible());
        QVERIFY(page->pictureNumber() >= catalogue::FirstOraclePicture);
        CheckShown(page, page->pictureNumber(), ratio, QSize(324, 232));
        if (ratio == 1)
            QCOMPARE(catalogue::DoubleSizeDecodeCount(), 0);
    }
};

QTEST_MAIN(SharpPicturesTest)
#include "test_sharp_pictures.moc"
