// The first opening of the Kaartenboek, Statistiek and the list window in a
// freshly started program, from the press in the main window until the
// window has finished drawing, against the same window's warm reopening in
// the same process (closed, then pressed again). Each first opening is a
// child process of its own, with a list of 2,000 saved spreads in its
// working folder. A first opening should cost about what a reopening does:
// what it adds (building the window) has to stay well within one frame.
//
// Run under an X server (QT_QPA_PLATFORM=xcb) the drawing includes putting
// the window's pixels on the server; the children inherit the platform.

#include "saved/SpreadLine.h"
#include "saved/SpreadListFile.h"
#include "support/LongSavedList.h"
#include "support/ProbeRuns.h"
#include "support/WindowPaints.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/startup/BackgroundFontStart.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"
#include "windows/startup/SideWindowsAhead.h"

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

const char* const ProbeArgument = "--first-opening-probe";
constexpr int ListLines = 2000;

struct SideWindow {
    const char* name;       // the benchmark's argument and the child's
    const char* className;  // the window's class, to know its paints
    // The press in the main window that opens it.
    std::function<void(windows::MainWindow&)> press;
};

void Trigger(windows::MainWindow& form, const char* action)
{
    auto* item = form.findChild<QAction*>(QLatin1String(action));
    if (!item)
        qFatal("the main window has no %s", action);
    item->trigger();
}

const SideWindow Windows[] = {
    {"Kaartenboek", "windows::CardBookWindow",
     [](windows::MainWindow& form) { Trigger(form, "CardBookAction"); }},
    {"Statistiek", "windows::StatisticsWindow",
     [](windows::MainWindow& form) { Trigger(form, "statisticsAction"); }},
    {"Lijst", "windows::SpreadListWindow",
     [](windows::MainWindow& form) {
         auto* button = form.findChild<QPushButton*>(QStringLiteral("btOpenen"));
         if (!button)
             qFatal("the main window has no btOpenen");
         button->click();
     }},
};

void WriteList()
{
    saved::SpreadLines lines;
    lines.lines = bench::LongList().mid(0, ListLines);
    if (!saved::SaveSpreadLines(QString::fromLatin1(saved::ListFileName), lines))
        qFatal("cannot write the list file");
}

// The child: the program's own start, as main() does it, then the first
// press, and a second one after closing the window. Prints both times in
// nanoseconds.
int FirstOpeningProbe(int argc, char** argv, const SideWindow& side)
{
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    WriteList();
    windows::BackgroundFontStart fonts;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<windows::ProgramWindows> program = windows::StartProgram(&fonts);
    windows::BuildSideWindowsAhead(*program);
    // The start finishes and a person finds the button: the program is
    // idle for a moment before the press.
    bench::IdleFor(300);
    bench::PaintWatch watch(side.className);
    const auto press = [&] { side.press(program->mainWindow()); };
    const qint64 first = watch.PressAndWait(press);
    watch.window()->close();
    bench::IdleFor(100);
    const qint64 warm = watch.PressAndWait(press);
    std::printf("%lld %lld\n", static_cast<long long>(first), static_cast<long long>(warm));
    return 0;
}

// One child process per iteration; its warm reopening is the yardstick.
void BM_FirstOpening(benchmark::State& state)
{
    const SideWindow& side = Windows[state.range(0)];
    state.SetLabel(side.name);
    std::vector<double> firsts, warms;
    if (!bench::RunProbes(state,
                          {QString::fromLatin1(ProbeArgument), QString::fromLatin1(side.name)},
                          firsts, warms))
        return;
    state.counters["first_ms"] = bench::Median(firsts) / 1e6;
    state.counters["warm_ms"] = bench::Median(warms) / 1e6;
    state.counters["first_to_warm"] = bench::Median(firsts) / bench::Median(warms);
}
BENCHMARK(BM_FirstOpening)
    ->DenseRange(0, int(std::size(Windows)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && std::strcmp(argv[1], ProbeArgument) == 0) {
        for (const SideWindow& side : Windows)
            if (std::strcmp(argv[2], side.name) == 0)
                return FirstOpeningProbe(argc, argv, side);
        return 2;
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
