// The card book "Kaartenboek": opening it until its first complete frame
// (the grid of a deck's 52 pictures painted), and switching its deck until
// the new grid is painted, against decoding that deck's 52 pictures alone,
// measured in the same run. Both should stay within 2 times the yardstick:
// the grid decodes a picture only when it paints its cell, and nothing else
// of the window is costly.

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "spread/SpreadModel.h"
#include "windows/platformglue/QtPlatform.h"
#include "windows/sidewindows/CardBookWindow.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

spread::SpreadModel* model = nullptr;
QString notesPath;

// A new window each time, shown and painted whole (grab() paints every
// visible widget, as the first frame on the screen does).
void BM_OpenCardBook(benchmark::State& state)
{
    int deck = 0;
    for (auto _ : state) {
        auto book = std::make_unique<windows::CardBookWindow>(*model, notesPath);
        book->SelectDeck(deck);
        book->show();
        benchmark::DoNotOptimize(book->grab());
        state.PauseTiming();
        book.reset();
        deck = (deck + 1) % catalogue::DeckCount;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCardBook)->Unit(benchmark::kMillisecond);

void BM_CardBookDeckSwitch(benchmark::State& state)
{
    windows::CardBookWindow book(*model, notesPath);
    book.show();
    book.grab();
    int deck = 0;
    for (auto _ : state) {
        deck = (deck + 1) % catalogue::DeckCount;
        book.SelectDeck(deck);
        benchmark::DoNotOptimize(book.grab());
    }
}
BENCHMARK(BM_CardBookDeckSwitch)->Unit(benchmark::kMillisecond);

// The yardstick: a deck's 52 pictures decoded, nothing else.
void BM_DecodeDeck(benchmark::State& state)
{
    int deck = 0;
    for (auto _ : state) {
        deck = (deck + 1) % catalogue::DeckCount;
        const int offset = catalogue::DeckAttributesOf(deck).pictureOffset;
        for (int card = 1; card <= catalogue::CardCount; ++card)
            benchmark::DoNotOptimize(catalogue::LoadPicture(card + offset));
    }
}
BENCHMARK(BM_DecodeDeck)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::pair<double, double>> times;  // CPU, real
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = {run.GetAdjustedCPUTime(), run.GetAdjustedRealTime()};
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintRatio(const RatioReporter& reporter, const char* what, const std::string& measured)
{
    const auto m = reporter.times.find(measured), y = reporter.times.find("BM_DecodeDeck");
    if (m == reporter.times.end() || y == reporter.times.end() || y->second.first <= 0)
        return;
    std::printf("%-36s %5.2fx CPU, %5.2fx real (target 2)\n", what,
                m->second.first / y->second.first, m->second.second / y->second.second);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    windows::InstallQtPlatform();
    QTemporaryDir folder;
    notesPath = folder.filePath(QStringLiteral("MorvelinNotities.txt"));
    spread::SpreadModel spreadModel;
    model = &spreadModel;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios against decoding a deck's 52 pictures:\n");
    PrintRatio(reporter, "Kaartenboek open to first frame", "BM_OpenCardBook");
    PrintRatio(reporter, "Kaartenboek deck switch", "BM_CardBookDeckSwitch");
    benchmark::Shutdown();
    return 0;
}
