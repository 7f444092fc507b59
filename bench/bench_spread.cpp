// The recount with all its texts (pictures aside), and a deck switch in the
// real main window (three recounts with pictures), against decoding the
// pictures those recounts load as the yardstick.

#include "catalogue/CardPicture.h"
#include "spread/SpreadModel.h"
#include "spread/SpreadState.h"
#include "texts/LabelTexts.h"
#include "texts/ReadingTexts.h"
#include "windows/mainwindow/ChooserBox.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"

#include <benchmark/benchmark.h>
#include <QApplication>

namespace {

// The windows of this run, made in main().
windows::ProgramWindows* program = nullptr;

// One full recount of positions 4..10, the Magic Card, the labels and hints
// and the eight reading texts.
void BM_RecountWithTexts(benchmark::State& state)
{
    spread::SpreadState s;
    s.DeckIndex = 3;
    int card = 1;
    for (auto _ : state) {
        card = card % 52 + 1;
        spread::SetPosition(s, 1, card);
        spread::SetPosition(s, 2, 53 - card);
        spread::SetPosition(s, 3, (card * 7) % 52 + 1);
        spread::CountPositions(s);
        spread::CountMagicCard(s);
        const texts::LabelUpdate update = texts::ComputeLabelUpdate(s, s.DeckIndex, 1);
        texts::ReadingInputs in;
        in.labels = update.labels;
        in.hints = update.pictureHints;
        in.magicLabel = update.magicLabel;
        in.magicHint = update.magicHint;
        benchmark::DoNotOptimize(texts::BuildReadingTexts(in, 1, QDate(2024, 12, 14)));
    }
}
BENCHMARK(BM_RecountWithTexts);

// A deck switch shows the three cards again: three recounts, each loading
// the pictures of its positions and the Magic Card.
void BM_DeckSwitch(benchmark::State& state)
{
    windows::MainWindow& form = program->mainWindow();
    auto* deckChooser = form.findChild<windows::ChooserBox*>(QStringLiteral("ComboBox4"));
    int deck = 0;
    for (auto _ : state) {
        deck = (deck + 1) % 4;
        deckChooser->selectSilently(deck);
        form.SelectDeck();
    }
}
BENCHMARK(BM_DeckSwitch)->Unit(benchmark::kMillisecond);

// The yardstick: decoding the 33 pictures a deck switch loads (3 recounts of
// 11 pictures), with nothing else.
void BM_DecodeDeckSwitchPictures(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 0; i < 33; ++i)
            benchmark::DoNotOptimize(catalogue::LoadPicture(1 + (i * 5) % 208));
}
BENCHMARK(BM_DecodeDeckSwitchPictures)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::unique_ptr<windows::ProgramWindows> started = windows::StartProgram();
    program = started.get();
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
