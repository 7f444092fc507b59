// The pictures inside the program are what the painter paints from today's
// tables and oracle texts. A card text, a keyword or an oracle entry changed
// without running the painter leaves a picture that no longer matches, and
// fails here. Pictures of every deck and the oracle pages are repainted at
// both sizes and compared with the built-in files, decoded, with a small
// tolerance for a JPEG library that rounds a little differently. All 832
// take a few seconds.

#include "Pictures.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"

#include <QFile>
#include <QTest>

namespace {

QImage Committed(int number, int scale)
{
    QFile file(scale == 1 ? catalogue::PicturePath(number)
                          : catalogue::DoubleSizePicturePath(number));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return catalogue::DecodeJpeg(file.readAll());
}

const std::vector<catalogue::OracleTable>& OracleTables()
{
    static const std::vector<catalogue::OracleTable> tables = [] {
        std::vector<catalogue::OracleTable> loaded;
        for (int t = 0; t < 4; ++t)
            if (auto table = catalogue::LoadOracleTable(
                    QStringLiteral(MORVELIN_SOURCE_DIR "/resources/oracle"), t))
                loaded.push_back(std::move(*table));
        return loaded;
    }();
    return tables;
}

// Pixels whose colour is off by more than the JPEG rounding allows.
int DifferingPixels(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; i += 3)
            if (qAbs(p[i] - q[i]) > 12 || qAbs(p[i + 1] - q[i + 1]) > 12 ||
                qAbs(p[i + 2] - q[i + 2]) > 12)
                ++differing;
    }
    return differing;
}

}  // namespace

class PaintedPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(int(OracleTables().size()), 4); }

    void committedPictureIsWhatThePainterPaints_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("scale");
        const char* const decks[] = {"Speelkaarten", "Tarot",    "Sybilla",  "GrandLenormand",
                                     "Orakel 0",     "Orakel 1", "Orakel 2", "Orakel 3"};
        for (int scale : painter::PictureScales)
            for (int group = 0; group < 8; ++group)
                for (int card = 1; card <= catalogue::CardCount; ++card)
                    QTest::addRow("%s %d, %dx", decks[group], card, scale)
                        << group * catalogue::CardCount + card << scale;
    }

    void committedPictureIsWhatThePainterPaints()
    {
        QFETCH(int, number);
        QFETCH(int, scale);
        const QImage committed = Committed(number, scale);
        QVERIFY2(!committed.isNull(), "the picture is not in the program");
        const QImage painted =
            catalogue::DecodeJpeg(painter::PaintPictureJpeg(number, scale, OracleTables()));
        QVERIFY(!painted.isNull());
        QCOMPARE(painted.size(), committed.size());
        // A repaint with the same library gives the same pixels; a few
        // pixels of rounding are allowed, a changed picture changes many.
        const int differing = DifferingPixels(painted, committed);
        QVERIFY2(
            differing <= committed.width() * committed.height() / 1000,
            qPrintable(QStringLiteral("%1 pixels differ: run the picture-painter").arg(differing)));
    }
};

QTEST_MAIN(PaintedPicturesTest)
#include "test_painted_pictures.moc"
