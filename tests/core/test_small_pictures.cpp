// Pictures decoded at a fraction of their size, as the card book's grid
// shows them: the size the decoder gives, for single- and double-size
// copies, and the same pixels as the whole picture made smaller.

#include "catalogue/CardPicture.h"

#include <QTest>

using namespace catalogue;

namespace {

// The mean over the pixels of the summed differences of red, green, blue.
double MeanDifference(const QImage& a, const QImage& b)
{
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            total +=
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return double(total) / (a.width() * a.height());
}

}  // namespace

class TestSmallPictures : public QObject {
    Q_OBJECT
private slots:
    void sizes_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("eighths");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("pixelRatio");
        // Speelkaarten are 92 wide, GrandLenormand 96, all 147 high.
        QTest::newRow("playing card, five eighths") << 1 << 1.0 << 5 << QSize(58, 92) << 1.0;
        QTest::newRow("Lenormand, five eighths") << 200 << 1.0 << 5 << QSize(60, 92) << 1.0;
        QTest::newRow("whole") << 200 << 1.0 << 8 << QSize(96, 147) << 1.0;
        QTest::newRow("double size on a sharp screen") << 200 << 2.0 << 5 << QSize(120, 184) << 2.0;
        // The screen's pixels for the 58 by 92 of a ratio of 1: a view draws
        // them as they are, where 115 wide would be scaled at every paint.
        QTest::newRow("playing card at 2") << 1 << 2.0 << 5 << QSize(116, 184) << 2.0;
        QTest::newRow("playing card at 1.5") << 1 << 1.5 << 5 << QSize(87, 138) << 1.5;
    }
    void sizes()
    {
        QFETCH(int, number);
        QFETCH(qreal, ratio);
        QFETCH(int, eighths);
        QFETCH(QSize, pixels);
        QFETCH(qreal, pixelRatio);
        const QImage image = LoadSmallPicture(number, ratio, eighths);
        QCOMPARE(image.size(), pixels);
        QCOMPARE(image.devicePixelRatio(), pixelRatio);
    }

    void looksLikeTheWholePictureMadeSmaller()
    {
        const QImage small = LoadSmallPicture(27, 1.0, 4);
        const QImage whole =
            LoadPicture(27).scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(small.size(), QSize(46, 74));
        // On average close to the smoothly scaled whole picture (single
        // pixels at the sharp edges of a pip differ more), and far from
        // another card's, so that the comparison can fail.
        const double mean = MeanDifference(small, whole);
        QVERIFY2(mean < 15, qPrintable(QString::number(mean)));
        QVERIFY(MeanDifference(LoadSmallPicture(40, 1.0, 4), whole) > 2 * mean);
    }

    void nothingOutOfRange()
    {
        QVERIFY(DecodeJpegScaled(PictureBytes(1), 0).isNull());
        QVERIFY(DecodeJpegScaled(PictureBytes(1), 9).isNull());
        QVERIFY(LoadSmallPicture(999, 1.0, 5).isNull());
    }
};

QTEST_GUILESS_MAIN(TestSmallPictures)
#include "test_small_pictures.moc"
