// The quick glyph comparison that decides, before the first frame, whether
// Wine's bold Tahoma has bold outlines of its own. Where it says "identical",
// a font engine must draw identical outlines; damaged files are "unknown".

#include "windows/TrueTypeGlyphs.h"

#include <QFile>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

using windows::HaveIdenticalGlyphs;

namespace {

const QString Sample = QStringLiteral("Sluiten Kaart");
const QString WineFonts = QStringLiteral("/usr/share/wine/fonts/");
const QString DejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

// What the font engine draws: the outlines of the sample, glyph by glyph.
bool EngineDrawsSameOutlines(const QString& pathA, const QString& pathB)
{
    const QRawFont a(pathA, 32), b(pathB, 32);
    if (!a.isValid() || !b.isValid())
        return false;
    const QList<quint32> glyphsA = a.glyphIndexesForString(Sample);
    const QList<quint32> glyphsB = b.glyphIndexesForString(Sample);
    if (glyphsA.size() != glyphsB.size())
        return false;
    for (int i = 0; i < glyphsA.size(); ++i)
        if (a.pathForGlyph(glyphsA[i]) != b.pathForGlyph(glyphsB[i]))
            return false;
    return true;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of a font with one byte changed.
QString CopyWithByteChanged(const QTemporaryDir& dir, const QString& path, qint64 at,
                            const QString& name)
{
    QByteArray data = ReadAll(path);
    if (at >= 0 && at < data.size())
        data[at] = char(data[at] ^ 0x5A);
    const QString copy = dir.filePath(name);
    QFile file(copy);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
    return copy;
}

// Where a character's glyph starts in a font file, read with the engine's
// help independently of the code under test: the glyph index from QRawFont,
// the glyph's place from the loca table.
qint64 GlyphOffset(const QString& path, QChar character)
{
    const QByteArray data = ReadAll(path);
    const QRawFont font(path, 32);
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(character));
    if (glyphs.isEmpty())
        return -1;
    auto u16 = [&](qint64 at) { return qint64(uchar(data[at])) << 8 | uchar(data[at + 1]); };
    auto u32 = [&](qint64 at) { return u16(at) << 16 | u16(at + 2); };
    qint64 head = -1, loca = -1, glyf = -1;
    for (qint64 i = 0; i < u16(4); ++i) {
        const QByteArray tag = data.mid(12 + 16 * i, 4);
        const qint64 offset = u32(12 + 16 * i + 8);
        if (tag == "head")
            head = offset;
        else if (tag == "loca")
            loca = offset;
        else if (tag == "glyf")
            glyf = offset;
    }
    if (head < 0 || loca < 0 || glyf < 0)
        return -1;
    const bool longOffsets = u16(head + 50) != 0;
    const qint64 start =
        longOffsets ? u32(loca + 4 * glyphs[0]) : 2 * u16(loca + 2 * qint64(glyphs[0]));
    return glyf + start;
}

}  // namespace

class TrueTypeGlyphsTest : public QObject {
    Q_OBJECT

private slots:
    void agreesWithTheFontEngine_data()
    {
        QTest::addColumn<QString>("pathA");
        QTest::addColumn<QString>("pathB");
        QTest::addColumn<bool>("identical");
        // Wine's bold face carries the regular outlines: the case the
        // program starts with.
        QTest::newRow("Wine Tahoma bold and regular")
            << WineFonts + QStringLiteral("tahomabd.ttf")
            << WineFonts + QStringLiteral("tahoma.ttf") << true;
        QTest::newRow("a font and itself") << WineFonts + QStringLiteral("tahoma.ttf")
                                           << WineFonts + QStringLiteral("tahoma.ttf") << true;
        QTest::newRow("a real bold face") << DejaVu + QStringLiteral("DejaVuSans-Bold.ttf")
                                          << DejaVu + QStringLiteral("DejaVuSans.ttf") << false;
        QTest::newRow("another family") << WineFonts + QStringLiteral("tahoma.ttf")
                                        << DejaVu + QStringLiteral("DejaVuSans.ttf") << false;
        QTest::newRow("no such file") << WineFonts + QStringLiteral("tahoma.ttf")
                                      << QStringLiteral("/nonexistent/font.ttf") << false;
        QTest::newRow("not a font")
            << QStringLiteral("/proc/self/status") << QStringLiteral("/proc/self/status") << false;
    }

    void agreesWithTheFontEngine()
    {
        QFETCH(QString, pathA);
        QFETCH(QString, pathB);
        QFETCH(bool, identical);
        for (const QString& path : {pathA, pathB})
            if (path.startsWith(QLatin1String("/usr/")) && !QFile::exists(path))
                QSKIP(qPrintable(path + QStringLiteral(" is not installed")));
        QCOMPARE(HaveIdenticalGlyphs(pathA, pathB, Sample), identical);
        if (identical)
            QVERIFY(EngineDrawsSameOutlines(pathA, pathB));
    }

    // One changed byte in a glyph of the sample makes the answer "not
    // shown identical"; a change in a glyph outside the sample does not.
    void looksAtTheSampleGlyphs_data()
    {
        QTest::addColumn<QChar>("changed");
        QTest::addColumn<int>("byteInGlyph");
        QTest::addColumn<bool>("identical");
        QTest::newRow("outline point of S") << QChar('S') << 12 << false;
        QTest::newRow("contour count of K") << QChar('K') << 1 << false;
        QTest::newRow("last byte of t") << QChar('t') << -1 << false;
        QTest::newRow("Z, not in the sample") << QChar('Z') << 12 << true;
    }

    void looksAtTheSampleGlyphs()
    {
        QFETCH(QChar, changed);
        QFETCH(int, byteInGlyph);
        QFETCH(bool, identical);
        const QString tahoma = WineFonts + QStringLiteral("tahoma.ttf");
        if (!QFile::exists(tahoma))
            QSKIP("Wine's fonts are not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const qint64 glyph = GlyphOffset(tahoma, changed);
        QVERIFY(glyph > 0);
        // -1: the glyph's last byte, just before the next glyph starts.
        const qint64 at = byteInGlyph >= 0
                              ? glyph + byteInGlyph
                              : GlyphOffset(tahoma, QChar(changed.unicode() + 1)) + byteInGlyph;
        const QString copy = CopyWithByteChanged(dir, tahoma, at, QStringLiteral("changed.ttf"));
        QCOMPARE(HaveIdenticalGlyphs(copy, tahoma, Sample), identical);
        QCOMPARE(HaveIdenticalGlyphs(tahoma, copy, Sample), identical);
    }

    // Cut short anywhere, a file never reads past its end and never passes
    // as identical to the whole font.
    void damagedFilesAreNotIdentical()
    {
        const QString tahoma = WineFonts + QStringLiteral("tahoma.ttf");
        if (!QFile::exists(tahoma))
            QSKIP("Wine's fonts are not installed");
        const QByteArray whole = ReadAll(tahoma);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString cut = dir.filePath(QStringLiteral("cut.ttf"));
        for (qint64 length : {0, 3, 11, 12, 100, 400, 6000, 9800, 12000}) {
            QFile file(cut);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(whole.left(length));
            file.close();
            QVERIFY2(!HaveIdenticalGlyphs(cut, tahoma, Sample),
                     qPrintable(QString::number(length)));
        }
    }
};

QTEST_MAIN(TrueTypeGlyphsTest)
#include "test_truetype_glyphs.moc"
