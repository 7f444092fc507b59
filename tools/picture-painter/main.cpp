// picture-painter: paints the program's 416 numbered pictures.
//
//   picture-painter [options] [output folder]
//
// Pictures 1..208 are the card pictures (card number + the deck's offset),
// 209..416 the Orakel 1915 pages (208 + 52 * table + card), painted from
// resources/oracle/table-0.txt .. table-3.txt. The pages are written only
// when all four texts are there; a text that does not parse stops the run.
// Every picture is written twice: at its size into the output folder
// (resources/pictures) and at twice its size into the folder of the same
// name with "-2x" (resources/pictures-2x).
//
// Options:
//   --oracle-dir DIR        where the oracle texts are
//   --contact-sheet FILE    also writes a PNG of the pictures in --range
//   --range A-B             pictures on the sheet (default 1-208)
//   --columns N, --scale N  sheet layout (default 13 columns, scale 1)
//   --sheet-size N          the sheet shows the copies at size 1 or 2 (default 1)
//   --no-write              paint and make the sheet, but write no picture
//
// Everything is drawn without chance (the oracle paper from a fixed seed per
// page), so a rerun reproduces the same files byte for byte.
#include "ContactSheet.h"
#include "DrawKit.h"
#include "OraclePage.h"
#include "Pictures.h"
#include "catalogue/OracleText.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "catalogue/OracleNumbering.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <map>

namespace {

using catalogue::OracleEntry;

// Shown on the contact sheet while the oracle texts are still missing, so
// that the page's look can be judged; never written as a picture.
OracleEntry StandInEntry()
{
    OracleEntry entry;
    entry.card = 1;
    entry.heading = QStringLiteral("VOORBEELD \u2014 GEEN ORAKELTEKST");
    entry.body = QStringLiteral(
        "Deze bladzijde is een proefdruk. Zolang de teksten van de vier tabellen ontbreken, toont "
        "de schilder hier een voorbeeld om het papier, de letter en de bladspiegel te beoordelen. "
        "De echte bladzijden worden pas geschreven als alle vier de tekstbestanden aanwezig zijn "
        "en foutloos gelezen kunnen worden.");
    return entry;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;  // unchanged: leave the file (and its time stamp) alone
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "picture-painter: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Paints the numbered card and oracle pictures."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("output folder"));
    const QCommandLineOption oracleDir(QStringLiteral("oracle-dir"), QStringLiteral("oracle texts"),
                                       QStringLiteral("dir"),
                                       QStringLiteral(MORVELIN_SOURCE_DIR "/resources/oracle"));
    const QCommandLineOption sheet(QStringLiteral("contact-sheet"), QStringLiteral("PNG to write"),
                                   QStringLiteral("file"));
    const QCommandLineOption range(QStringLiteral("range"), QStringLiteral("pictures on the sheet"),
                                   QStringLiteral("A-B"), QStringLiteral("1-208"));
    const QCommandLineOption columns(QStringLiteral("columns"), QStringLiteral("sheet columns"),
                                     QStringLiteral("n"), QStringLiteral("13"));
    const QCommandLineOption scale(QStringLiteral("scale"), QStringLiteral("sheet enlargement"),
                                   QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption sheetSize(QStringLiteral("sheet-size"),
                                       QStringLiteral("copies on the sheet: 1 or 2"),
                                       QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption noWrite(QStringLiteral("no-write"),
                                     QStringLiteral("write no picture"));
    parser.addOptions({oracleDir, sheet, range, columns, scale, sheetSize, noWrite});
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    const QString outDir = positional.isEmpty()
                               ? QStringLiteral(MORVELIN_SOURCE_DIR "/resources/pictures")
                               : positional.first();
    const QString outDir2x = outDir + QStringLiteral("-2x");
    const bool write = !parser.isSet(noWrite);
    if (write && (!QDir().mkpath(outDir) || !QDir().mkpath(outDir2x))) {
        std::fprintf(stderr, "picture-painter: cannot create %s\n", qPrintable(outDir));
        return 1;
    }

    // The oracle texts: all four or none.
    std::vector<catalogue::OracleTable> tables;
    try {
        for (int t = 0; t < catalogue::OracleTableCount; ++t)
            if (auto table = catalogue::LoadOracleTable(parser.value(oracleDir), t))
                tables.push_back(std::move(*table));
            else
                std::fprintf(stderr, "picture-painter: %s is missing\n",
                             qPrintable(catalogue::OracleTablePath(parser.value(oracleDir), t)));
    } catch (const catalogue::OracleTextError& error) {
        std::fprintf(stderr, "picture-painter: %s\n", error.what());
        return 1;
    }
    const bool oracleComplete = tables.size() == 4;
    if (!oracleComplete) {
        tables.clear();
        std::fprintf(stderr,
                     "picture-painter: oracle pages 209..416 not written "
                     "(the four oracle texts are not all there)\n");
    }

    std::map<int, QByteArray> jpegs[2];  // single and double size
    const int lastPicture = oracleComplete ? catalogue::LastPicture : 208;
    for (int size = 1; size <= 2; ++size)
        for (int picture = 1; picture <= lastPicture; ++picture) {
            try {
                jpegs[size - 1][picture] = painter::PaintPictureJpeg(picture, size, tables);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "picture-painter: picture %d: %s\n", picture, error.what());
                return 1;
            }
        }

    int written = 0;
    qint64 cardBytes = 0, oracleBytes = 0;
    for (int size = 1; size <= 2; ++size)
        for (const auto& [picture, bytes] : jpegs[size - 1]) {
            if (size == 1)
                (picture < catalogue::FirstOraclePicture ? cardBytes : oracleBytes) += bytes.size();
            if (write) {
                const QString folder = size == 1 ? outDir : outDir2x;
                if (!WriteFile(QStringLiteral("%1/%2.jpg").arg(folder).arg(picture), bytes))
                    return 1;
                ++written;
            }
        }
    std::printf("picture-painter: %d pictures %s %s and %s (cards %.1f KB average", written,
                write ? "in" : "painted, none written to", qPrintable(outDir), qPrintable(outDir2x),
                cardBytes / 1024.0 / 208);
    if (oracleComplete)
        std::printf(", oracle pages %.1f KB average", oracleBytes / 1024.0 / 208);
    std::printf(")\n");

    if (parser.isSet(sheet)) {
        const QStringList bounds = parser.value(range).split(QLatin1Char('-'));
        const int first = bounds.value(0).toInt();
        const int last = bounds.size() > 1 ? bounds.value(1).toInt() : first;
        std::vector<painter::SheetItem> items;
        for (int picture = first; picture <= last; ++picture) {
            const auto& shown = jpegs[parser.value(sheetSize) == QLatin1String("2") ? 1 : 0];
            const auto found = shown.find(picture);
            if (found != shown.end())
                items.push_back({QString::number(picture), catalogue::DecodeJpeg(found->second)});
        }
        if (!oracleComplete && last >= catalogue::FirstOraclePicture)
            items.push_back(
                {QStringLiteral("voorbeeld"),
                 catalogue::DecodeJpeg(painter::EncodeJpeg(
                     painter::PaintOraclePage(StandInEntry(), 1), painter::JpegQuality))});
        const QImage image = painter::MakeContactSheet(items, parser.value(columns).toInt(),
                                                       parser.value(scale).toInt());
        if (image.isNull() || !image.save(parser.value(sheet), "PNG")) {
            std::fprintf(stderr, "picture-painter: cannot write the sheet %s\n",
                         qPrintable(parser.value(sheet)));
            return 1;
        }
    }
    return 0;
}
