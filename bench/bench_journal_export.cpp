// Taking the journal along: 2,000 saved readings exported to CSV and to a
// PDF booklet, each against a yardstick measured in the same run:
// - the CSV file against writing the list file itself with the same lines
//   (SaveSpreadLines: encoding, a new file, flushed, renamed over);
// - the PDF booklet against painting the same readings' spread pictures
//   (RenderSpreadPicture, the painter behind "Kopieer legging als
//   afbeelding" and every printed reading).
// The HTML page is measured too, against the CSV file. Budgets: CSV within
// 2x, PDF within 3x; the ratios are printed at the end of the run.

#include "catalogue/CardNumber.h"
#include "journal/JournalExport.h"
#include "saved/SpreadListFile.h"
#include "sharing/JournalExportFile.h"
#include "sharing/SpreadPicture.h"
#include "spread/SpreadState.h"
#include "support/LongSavedList.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Readings = 2000;

struct Fixture {
    QTemporaryDir dir;
    QStringList lines = bench::LongList(Readings);
    std::vector<qsizetype> all;
    Fixture()
    {
        for (qsizetype i = 0; i < lines.size(); ++i)
            all.push_back(i);
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_WriteListFile(benchmark::State& state)
{
    saved::SpreadLines lines;
    lines.lines = fixture().lines;
    for (auto _ : state)
        if (!saved::SaveSpreadLines(fixture().path("MorvelinLijst.txt"), lines))
            state.SkipWithError("the list file was not written");
}
BENCHMARK(BM_WriteListFile)->Unit(benchmark::kMillisecond);

// From the press on: the rows made from the lines, then the file written.
void Export(benchmark::State& state, sharing::JournalFormat format, const char* name)
{
    for (auto _ : state) {
        const auto readings = journal::ReadingsToExport(fixture().lines, fixture().all);
        const journal::ExportResult result =
            sharing::WriteJournalExport(format, readings, fixture().path(name), QDate(2027, 1, 3));
        if (!result.written())
            state.SkipWithError(qPrintable(result.error));
    }
}
void BM_ExportCsv(benchmark::State& state)
{
    Export(state, sharing::JournalFormat::Csv, "leggingen.csv");
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);
void BM_ExportHtml(benchmark::State& state)
{
    Export(state, sharing::JournalFormat::Html, "leggingen.html");
}
BENCHMARK(BM_ExportHtml)->Unit(benchmark::kMillisecond);
void BM_ExportPdf(benchmark::State& state)
{
    Export(state, sharing::JournalFormat::Pdf, "leggingen.pdf");
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each reading's spread as the main window shows it after a reopening,
// painted as its picture.
void BM_PaintSpreadPictures(benchmark::State& state)
{
    const auto readings = journal::ReadingsToExport(fixture().lines, fixture().all);
    for (auto _ : state)
        for (const journal::ExportedReading& reading : readings) {
            spread::SpreadState spread;
            spread.DeckIndex = reading.deck;
            spread.PictureOffset = catalogue::DeckAttributesOf(reading.deck).pictureOffset;
            for (int k = 1; k <= spread::PositionCount; ++k)
                spread::SetPosition(spread, k, reading.cards[size_t(k)]);
            spread::CountMagicCard(spread);
            benchmark::DoNotOptimize(
                sharing::RenderSpreadPicture(sharing::ContentOf(spread, reading.date)));
        }
}
BENCHMARK(BM_PaintSpreadPictures)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nBudgets: CSV within 2x of the list file, PDF within 3x of the pictures.\n");
    bench::PrintRatio(reporter, "CSV export / list file write", "BM_ExportCsv", "BM_WriteListFile");
    bench::PrintRatio(reporter, "HTML export / CSV export", "BM_ExportHtml", "BM_ExportCsv");
    bench::PrintRatio(reporter, "PDF export / spread pictures", "BM_ExportPdf/iterations:3",
                      "BM_PaintSpreadPictures/iterations:3");
    return 0;
}
