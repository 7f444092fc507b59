// Finding in the list window on 100,000 saved spreads: one keystroke in the
// find bar (the list refiltered and "n van N" shown), and the statistics of
// every line. The yardstick, in the same run: a plain substring scan of the
// same lines' text, the least any filter as you type must do.

#include "journal/CardStatistics.h"
#include "journal/FindQuery.h"
#include "journal/ReadingEntry.h"
#include "platform/Platform.h"
#include "saved/SpreadLine.h"
#include "saved/SpreadListFile.h"
#include "support/LongSavedList.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/sidewindows/SpreadListWindow.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

windows::ProgramWindows* program = nullptr;

// The list window open on the long list with the find bar, its field
// holding `typed`.
QLineEdit* FindField(const QString& typed)
{
    windows::SpreadListWindow* list = &program->listWindow();
    if (!list->isVisible())
        list->OpenSpreadList();
    list->OpenFindBar();
    auto* field = list->findChild<QLineEdit*>(QStringLiteral("edZoek"));
    field->setText(typed);
    QCoreApplication::processEvents();
    return field;
}

void TypeKey(QWidget* to, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

// Yardstick: is the typed text anywhere in each line?
void BM_PlainSubstringScan(benchmark::State& state)
{
    const QStringList lines = program->listWindow().lines().lines;
    const QString word = QStringLiteral("verhuizing");
    for (auto _ : state) {
        int found = 0;
        for (const QString& line : lines)
            found += line.contains(word, Qt::CaseInsensitive);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PlainSubstringScan)->Unit(benchmark::kMillisecond);

// The same, case counted: the plainest scan there is.
void BM_PlainSubstringScanExactCase(benchmark::State& state)
{
    const QStringList lines = program->listWindow().lines().lines;
    const QString word = QStringLiteral("verhuizing");
    for (auto _ : state) {
        int found = 0;
        for (const QString& line : lines)
            found += line.contains(word);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PlainSubstringScanExactCase)->Unit(benchmark::kMillisecond);

// One keystroke: "verhuizin" becomes "verhuizing" (and back, untimed).
// The list, the proxy and "n van N" all follow before it returns.
// One more letter typed after `typed`, and the list refiltered; the letter
// is taken back outside the time measured.
void MeasureKeystroke(benchmark::State& state, const QString& typed, Qt::Key key,
                      const QString& letter)
{
    QLineEdit* field = FindField(typed);
    for (auto _ : state) {
        TypeKey(field, key, letter);
        QCoreApplication::processEvents();
        state.PauseTiming();
        TypeKey(field, Qt::Key_Backspace, QString());
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["shown"] = double(program->listWindow().ShownLines().size());
}

void BM_FindKeystroke(benchmark::State& state)
{
    MeasureKeystroke(state, QStringLiteral("verhuizin"), Qt::Key_G, QStringLiteral("g"));
}
BENCHMARK(BM_FindKeystroke)->Unit(benchmark::kMillisecond);

// A keystroke that completes a card name: every line's ten and Magic Card
// are asked, not its text.
void BM_FindKeystrokeCardName(benchmark::State& state)
{
    MeasureKeystroke(state, QStringLiteral("harten vrou"), Qt::Key_W, QStringLiteral("w"));
}
BENCHMARK(BM_FindKeystrokeCardName)->Unit(benchmark::kMillisecond);

// Ctrl+F on the long list: every line read once for finding.
void BM_OpenFindBar(benchmark::State& state)
{
    windows::SpreadListWindow* list = &program->listWindow();
    if (!list->isVisible())
        list->OpenSpreadList();
    for (auto _ : state) {
        list->OpenFindBar();
        QCoreApplication::processEvents();
        state.PauseTiming();
        list->CloseFindBar();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFindBar)->Unit(benchmark::kMillisecond);

// The statistics of all lines, from their text: read, count, chance.
void BM_StatisticsOfAllLines(benchmark::State& state)
{
    const QStringList lines = program->listWindow().lines().lines;
    for (auto _ : state) {
        const std::vector<journal::ReadingEntry> entries =
            journal::ReadEntries(lines, journal::EntryText::None);
        std::vector<const journal::ReadingEntry*> counted;
        counted.reserve(entries.size());
        for (const journal::ReadingEntry& entry : entries)
            counted.push_back(&entry);
        benchmark::DoNotOptimize(journal::CountCards(counted, journal::AllDecks));
    }
}
BENCHMARK(BM_StatisticsOfAllLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::LongListWorld world;
    // The chance line is counted once per run, at first use; not part of a
    // keystroke.
    journal::ChanceShare(journal::CardMeasure::InTheTen);

    const std::unique_ptr<windows::ProgramWindows> started = windows::StartProgram();
    program = started.get();
    started->listWindow().OpenSpreadList();
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
