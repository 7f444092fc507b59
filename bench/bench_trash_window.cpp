// The "Prullenbak" window with 10,000 entries: from the press of its button
// in the list window until the window has finished drawing. The first
// press of the run builds the window; every later one (after closing it)
// must fit in a frame, 16 ms. Yardstick, measured in turn with it in the
// same iterations: the list window's own reopening on a list of as many
// lines (a window of the same kind: a file read, rows of text shown).
//
// Run under an X server (QT_QPA_PLATFORM=xcb) the drawing includes putting
// the window's pixels on the server.

#include "saved/ListTrash.h"
#include "saved/SharedSpreadList.h"
#include "saved/SpreadListFile.h"
#include "support/LongSavedList.h"
#include "support/WindowPaints.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/sidewindows/SpreadListWindow.h"
#include "windows/sidewindows/TrashWindow.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int Entries = 10000;
constexpr double FrameMs = 16.0;
windows::ProgramWindows* program = nullptr;
double firstOpeningNs = 0;

// Nanoseconds from press() until the last paint of the window whose class
// is className; a new watch each time, the drawing settled after 30 ms.
qint64 PressAndWait(const char* className, const std::function<void()>& press)
{
    bench::PaintWatch watch(className, 30);
    return watch.PressAndWait(press);
}

void Idle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

qint64 PressPrullenbak()
{
    windows::SpreadListWindow& list = program->listWindow();
    auto* button = list.findChild<QPushButton*>(QStringLiteral("btPrullenbak"));
    if (!button)
        qFatal("the list window has no btPrullenbak");
    return PressAndWait("windows::TrashWindow", [button] { button->click(); });
}

void BM_TrashReopening(benchmark::State& state)
{
    windows::SpreadListWindow& list = program->listWindow();
    std::vector<double> trash, yardstick;
    for (auto _ : state) {
        list.trashWindow()->close();
        Idle(20);
        trash.push_back(double(PressPrullenbak()));
        state.SetIterationTime(trash.back() / 1e9);
        if (list.trashWindow()->session().count() != Entries)
            state.SkipWithError("the trash did not show every entry");

        // The yardstick: the list window closed and opened again.
        list.close();
        Idle(20);
        yardstick.push_back(double(PressAndWait("windows::SpreadListWindow",
                                                [] { program->listWindow().OpenSpreadList(); })));
        Idle(20);
    }
    std::sort(trash.begin(), trash.end());
    std::sort(yardstick.begin(), yardstick.end());
    const double trashMs = trash[trash.size() / 2] / 1e6;
    const double listMs = yardstick[yardstick.size() / 2] / 1e6;
    state.counters["first_ms"] = firstOpeningNs / 1e6;
    state.counters["reopen_ms"] = trashMs;
    state.counters["list_reopen_ms"] = listMs;
    state.counters["to_list"] = trashMs / listMs;
    state.counters["to_frame"] = trashMs / FrameMs;
}
BENCHMARK(BM_TrashReopening)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

// "Wis Lijst" on 100,000 lines: the backup, the trash (each line with its
// moment) and the emptied list, in one locked step, the trash new each
// time. Yardstick: writing the same lines as a list file once.
void BM_ClearLongList(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(saved::ListFileName));
    const QStringList lines = bench::LongList();
    std::vector<qsizetype> all(size_t(lines.size()));
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = qsizetype(i);
    for (auto _ : state) {
        state.PauseTiming();
        saved::SpreadLines file{lines, saved::SpreadEncoding::None};
        if (!saved::SaveSpreadLines(path, file))
            qFatal("cannot write the list");
        QFile::remove(saved::TrashPathBeside(path));
        saved::SharedSpreadList shared(path, folder.filePath(QStringLiteral("MorvelinLijst.bak")));
        state.ResumeTiming();
        const saved::ListChange change = shared.RemoveLines(file, all);
        if (!change.listWritten)
            state.SkipWithError("the list was not cleared");
    }
}
BENCHMARK(BM_ClearLongList)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WriteLongList(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(saved::ListFileName));
    const QStringList lines = bench::LongList();
    for (auto _ : state) {
        saved::SpreadLines file{lines, saved::SpreadEncoding::None};
        if (!saved::SaveSpreadLines(path, file))
            state.SkipWithError("cannot write the list");
    }
}
BENCHMARK(BM_WriteLongList)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    const QStringList lines = bench::LongList(Entries);
    saved::SpreadLines list;
    list.lines = lines;
    saved::SpreadLines trash;
    const QDateTime left = QDateTime::currentDateTime();
    for (int i = 0; i < Entries; ++i)
        trash.lines.append(saved::FormatTrashLine(left.addSecs(i - Entries), lines.at(i)));
    if (!saved::SaveSpreadLines(QString::fromLatin1(saved::ListFileName), list) ||
        !saved::SaveSpreadLines(saved::TrashPathBeside(QString::fromLatin1(saved::ListFileName)),
                                trash))
        qFatal("cannot write the list and its trash");

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<windows::ProgramWindows> started = windows::StartProgram();
    program = started.get();
    program->listWindow().OpenSpreadList();
    Idle(300);
    firstOpeningNs = double(PressPrullenbak());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
