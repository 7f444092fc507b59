// The Orakel 1915 window, from the press of its button in the main window
// until the window has finished drawing: the first opening of a run (each a
// fresh start of the program, in a child process) and a warm opening of the
// window shown before. Yardstick from the same run: decoding the window's
// four pictures alone (its three entries and card 4's).
//
// Run under an X server (QT_QPA_PLATFORM=xcb) the drawing includes putting
// the window's pixels on the server; the children inherit the platform.

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "catalogue/OracleNumbering.h"
#include "spread/SpreadModel.h"
#include "support/ProbeRuns.h"
#include "support/WindowPaints.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/sidewindows/OracleWindow.h"
#include "windows/startup/BackgroundFontStart.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char* const ProbeArgument = "--first-opening-probe";

QPushButton& OracleButton(windows::MainWindow& form)
{
    auto* button = form.findChild<QPushButton*>(QStringLiteral("btOrakel"));
    if (!button)
        qFatal("the main window has no btOrakel");
    // Not every deck has the old tables: switch to one that has.
    button->setEnabled(true);
    return *button;
}

// The child: the program's own start, as main() does it, then the first
// press and a second one after closing. Prints both times in nanoseconds.
int FirstOpeningProbe(int argc, char** argv)
{
    windows::BackgroundFontStart fonts;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<windows::ProgramWindows> program = windows::StartProgram(&fonts);
    // The start finishes and a person finds the button: the program is
    // idle for a moment before the press.
    bench::IdleFor(300);
    bench::PaintWatch watch("windows::OracleWindow");
    QPushButton& button = OracleButton(program->mainWindow());
    const auto press = [&button] { button.click(); };
    const qint64 first = watch.PressAndWait(press);
    program->oracleWindow().close();
    bench::IdleFor(100);
    const qint64 second = watch.PressAndWait(press);
    std::printf("%lld %lld\n", static_cast<long long>(first), static_cast<long long>(second));
    return 0;
}

// The windows of this run, made in main().
windows::ProgramWindows* program = nullptr;

double decodeNs = 0;  // the yardstick's time per run, for the ratios

// The window's four pictures for the current spread: the three entries in
// the table card 1's suit picks, and card 4's entry in the first table.
std::vector<int> FourPictures()
{
    const auto& cards = program->model().state().Cards;
    const int table = catalogue::OracleTableOfDraw(cards[1]);
    return {catalogue::OraclePictureOf(table, cards[1]),
            catalogue::OraclePictureOf(table, cards[2]),
            catalogue::OraclePictureOf(table, cards[3]),
            catalogue::OraclePictureOf(catalogue::OracleTableOfCard4, cards[4])};
}

// Yardstick: decoding the four pictures at the screen's ratio, nothing else.
void BM_DecodeFourPictures(benchmark::State& state)
{
    const std::vector<int> pictures = FourPictures();
    const qreal ratio = program->mainWindow().devicePixelRatioF();
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state)
        for (int n : pictures)
            benchmark::DoNotOptimize(catalogue::LoadPictureForRatio(n, ratio));
    decodeNs = double(clock.nsecsElapsed()) / double(state.iterations());
    state.counters["ratio"] = ratio;
}
BENCHMARK(BM_DecodeFourPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first press in a freshly started program, one child process per
// iteration; the second press of that child is reported as a counter.
void BM_FirstOpening(benchmark::State& state)
{
    std::vector<double> firsts, seconds;
    if (!bench::RunProbes(state, {QString::fromLatin1(ProbeArgument)}, firsts, seconds))
        return;
    state.counters["median_ms"] = bench::Median(firsts) / 1e6;
    state.counters["ratio_to_decode"] = bench::Median(firsts) / decodeNs;
    state.counters["second_ms"] = bench::Median(seconds) / 1e6;
    state.counters["second_ratio"] = bench::Median(seconds) / decodeNs;
}
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// Opening again the window shown before (and closed) in this process.
void BM_WarmOpening(benchmark::State& state)
{
    QPushButton& button = OracleButton(program->mainWindow());
    bench::PaintWatch watch("windows::OracleWindow");
    const auto press = [&button] { button.click(); };
    watch.PressAndWait(press);
    std::vector<double> times;
    for (auto _ : state) {
        program->oracleWindow().close();
        QCoreApplication::processEvents();
        const qint64 ns = watch.PressAndWait(press);
        times.push_back(double(ns));
        state.SetIterationTime(double(ns) / 1e9);
    }
    program->oracleWindow().close();
    state.counters["median_ms"] = bench::Median(times) / 1e6;
    state.counters["ratio_to_decode"] = bench::Median(times) / decodeNs;
}
BENCHMARK(BM_WarmOpening)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], ProbeArgument) == 0)
        return FirstOpeningProbe(argc, argv);
    QApplication app(argc, argv);
    const std::unique_ptr<windows::ProgramWindows> started = windows::StartProgram();
    program = started.get();
    bench::IdleFor(100);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
