// Finding in the list window on 100,000 and 1,000,000 saved spreads, as a
// user waits for it: the first keystroke right after Ctrl+F (the search
// entries are still being made), the first after emptying the field, a
// keystroke later on, one that completes a card name, and one with
// Statistiek open beside the list. Each is the time from the key to the
// list, "n van N" and the statistics shown. The yardstick, in the same run:
// an exact-case scan of the same lines' text for the same word, the least
// any filter as you type must do. A frame is 16 ms; the aim is every
// keystroke within one on 100,000 lines and within 50 ms on 1,000,000.

#include "journal/CardStatistics.h"
#include "saved/ListSession.h"
#include "saved/OutcomeNotes.h"
#include "spread/SpreadModel.h"
#include "support/LongSavedList.h"
#include "support/RatioReporter.h"
#include "windows/sidewindows/SpreadListWindow.h"
#include "windows/sidewindows/StatisticsWindow.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdio>

namespace {

windows::ProgramWindows* program = nullptr;
int linesWritten = 0;

windows::SpreadListWindow& List()
{
    return program->listWindow();
}

// The list window open, fresh, on a list of `count` lines.
void OpenFreshList(int count)
{
    if (linesWritten != count) {
        bench::WriteLongList(count);
        linesWritten = count;
    }
    List().hide();
    List().OpenSpreadList();
    QCoreApplication::processEvents();
}

QLineEdit* Field()
{
    return List().findChild<QLineEdit*>(QStringLiteral("edZoek"));
}

void TypeKey(QWidget* to, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
    QCoreApplication::processEvents();
}

// Yardstick: is the word anywhere in each line, case counted?
void BM_ExactCaseScan(benchmark::State& state)
{
    OpenFreshList(int(state.range(0)));
    const QStringList lines = List().lines().lines;
    const QString word = QStringLiteral("verhuizing");
    for (auto _ : state) {
        int found = 0;
        for (const QString& line : lines)
            found += line.contains(word);
        benchmark::DoNotOptimize(found);
    }
}

// Ctrl+F on a list just opened, and at once the first letter.
void BM_FirstKeystrokeAfterCtrlF(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        OpenFreshList(int(state.range(0)));
        List().OpenFindBar();
        state.ResumeTiming();
        TypeKey(Field(), Qt::Key_V, QStringLiteral("v"));
    }
    state.counters["shown"] = double(List().session().shownCount());
}

// The field emptied after a search, then the first letter of the next.
void BM_FirstKeystrokeAfterEmptying(benchmark::State& state)
{
    OpenFreshList(int(state.range(0)));
    List().OpenFindBar();
    Field()->setText(QStringLiteral("verhuizing"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        Field()->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        TypeKey(Field(), Qt::Key_V, QStringLiteral("v"));
    }
}

// One more letter after `typed`; the letter is taken back untimed.
void MeasureKeystroke(benchmark::State& state, const QString& typed, Qt::Key key,
                      const QString& letter)
{
    OpenFreshList(int(state.range(0)));
    List().OpenFindBar();
    Field()->setText(typed);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        TypeKey(Field(), key, letter);
        state.PauseTiming();
        TypeKey(Field(), Qt::Key_Backspace, QString());
        state.ResumeTiming();
    }
    state.counters["shown"] = double(List().session().shownCount());
}

void BM_Keystroke(benchmark::State& state)
{
    MeasureKeystroke(state, QStringLiteral("verhuizin"), Qt::Key_G, QStringLiteral("g"));
}

// A keystroke that completes a card name: every line's ten and Magic Card
// are asked, not its text.
void BM_KeystrokeCardName(benchmark::State& state)
{
    MeasureKeystroke(state, QStringLiteral("harten vrou"), Qt::Key_W, QStringLiteral("w"));
}

// Statistiek open: it recounts the lines found at every keystroke.
void BM_KeystrokeWithStatistiek(benchmark::State& state)
{
    OpenFreshList(int(state.range(0)));
    program->ShowStatistics();
    List().activateWindow();
    // A letter that changes the lines found, and so the counts and the
    // chart.
    MeasureKeystroke(state, QStringLiteral("harten vrou"), Qt::Key_W, QStringLiteral("w"));
    program->statisticsWindow().close();
}

// Outcome notes on one line in fifty (2,000 on 100,000 lines), a few
// sentences each: a keystroke also looks through their text.
void BM_KeystrokeWithOutcomes(benchmark::State& state)
{
    const int count = int(state.range(0));
    OpenFreshList(count);
    const QStringList& lines = List().lines().lines;
    std::vector<saved::OutcomeNote> notes;
    QHash<QString, qsizetype> seen;  // identical lines before, per text
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const qsizetype twin = seen[lines.at(row)]++;
        if (row % 50 != 0)
            continue;
        notes.push_back({lines.at(row), twin, QDate(2026, 12, 1),
                         QStringLiteral("De verhuizing ging door in het voorjaar.\nHet nieuwe "
                                        "werk bevalt goed, al is de reis lang."),
                         false});
    }
    saved::SpreadLines file{saved::FormatOutcomeLines(notes), saved::SpreadEncoding::Utf8Bom};
    const QString path = saved::OutcomePathBeside(saved::ListFileName);
    if (!saved::SaveSpreadLines(path, file)) {
        state.SkipWithError("notes not written");
        return;
    }
    MeasureKeystroke(state, QStringLiteral("verhuizin"), Qt::Key_G, QStringLiteral("g"));
    QFile::remove(path);
}

void Register()
{
    for (const int count : {100000, 1000000}) {
        for (const auto& [name, function] :
             std::initializer_list<std::pair<const char*, void (*)(benchmark::State&)>>{
                 {"BM_ExactCaseScan", BM_ExactCaseScan},
                 {"BM_FirstKeystrokeAfterCtrlF", BM_FirstKeystrokeAfterCtrlF},
                 {"BM_FirstKeystrokeAfterEmptying", BM_FirstKeystrokeAfterEmptying},
                 {"BM_Keystroke", BM_Keystroke},
                 {"BM_KeystrokeCardName", BM_KeystrokeCardName},
                 {"BM_KeystrokeWithStatistiek", BM_KeystrokeWithStatistiek},
                 {"BM_KeystrokeWithOutcomes", BM_KeystrokeWithOutcomes}})
            benchmark::RegisterBenchmark(name, function)->Arg(count)->Unit(benchmark::kMillisecond);
    }
}

void PrintBudget(const bench::RatioReporter& reporter, const std::string& name, double budgetMs)
{
    const auto it = reporter.times.find(name);
    if (it == reporter.times.end())
        return;
    // Times are kept in the benchmark's unit, milliseconds.
    std::printf("%-44s %7.2f ms real  (aim: within %.0f ms)\n", name.c_str(), it->second.second,
                budgetMs);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::LongListWorld world;
    linesWritten = bench::LongListLines;
    // The chance line is counted once per run, at first use; not part of a
    // keystroke.
    journal::ChanceShare(journal::CardMeasure::InTheTen);

    const std::unique_ptr<windows::ProgramWindows> started = windows::StartProgram();
    program = started.get();
    Register();
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* count : {"100000", "1000000"}) {
        const std::string yardstick = std::string("BM_ExactCaseScan/") + count;
        for (const char* measured :
             {"BM_FirstKeystrokeAfterCtrlF", "BM_FirstKeystrokeAfterEmptying", "BM_Keystroke",
              "BM_KeystrokeCardName", "BM_KeystrokeWithStatistiek", "BM_KeystrokeWithOutcomes"}) {
            const std::string name = std::string(measured) + "/" + count;
            bench::PrintRatio(reporter, name.c_str(), name, yardstick);
        }
    }
    for (const char* measured :
         {"BM_FirstKeystrokeAfterCtrlF", "BM_FirstKeystrokeAfterEmptying", "BM_Keystroke",
          "BM_KeystrokeCardName", "BM_KeystrokeWithStatistiek", "BM_KeystrokeWithOutcomes"}) {
        PrintBudget(reporter, std::string(measured) + "/100000", 16);
        PrintBudget(reporter, std::string(measured) + "/1000000", 50);
    }
    benchmark::Shutdown();
    return 0;
}
