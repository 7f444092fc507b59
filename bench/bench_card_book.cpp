// The card book "Kaartenboek": opening it until its first complete frame
// (the grid of a deck's 52 pictures painted), and switching its deck until
// the new grid is painted, against decoding that deck's 52 pictures alone,
// measured in the same run. Both should stay within 2 times the yardstick:
// the grid decodes a picture only when it paints its cell, and nothing else
// of the window is costly.

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "spread/SpreadModel.h"
#include "support/RatioReporter.h"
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
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios against decoding a deck's 52 pictures:\n");
    bench::PrintRatio(reporter, "Kaartenboek open to first frame (target 2)", "BM_OpenCardBook",
                      "BM_DecodeDeck");
    bench::PrintRatio(reporter, "Kaartenboek deck switch (target 2)", "BM_CardBookDeckSwitch",
                      "BM_DecodeDeck");
    benchmark::Shutdown();
    return 0;
}
