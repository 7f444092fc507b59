// Loading and saving a list of 100,000 saved spreads (years of daily use
// many times over) against two yardsticks measured in the same run:
// - reading and writing the same bytes with a plain QFile, the floor that
//   any reader or writer stands on (no text, no lines);
// - the plain Qt way with the same QFile: readLine() into a list of
//   strings, and a write() per line.
// The ratios are printed at the end of the run.

#include "saved/SharedSpreadList.h"
#include "saved/SpreadLine.h"
#include "saved/SpreadListFile.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace {

constexpr int LineCount = 100000;

const char* const Comments[] = {
    "Harten Vrouw,Klaver Zeven,Ruiten Aas",    "Zal ik de nieuwe baan aannemen?",
    "Bekers Vrouw,Staven Zeven,Munten Aas",    "Verhuizen naar Utrecht of blijven?",
    "Een brief van ver, goed nieuws op komst", "Gezondheid van moeder, eind van het jaar",
    "Drieën en vieren: geluk in de liefde",    "Geldzaken, € 500 terug te verwachten",
};
const char* const Dates[] = {"14.jun.24", "02.okt.24", "31.mei.25", "05.mrt.23"};

QStringList MakeLines()
{
    QStringList lines;
    lines.reserve(LineCount);
    for (int i = 0; i < LineCount; ++i) {
        lines.append(saved::FormatSpreadLine(QString::fromUtf8(Dates[i % 4]),
                                             QString::fromUtf8(Comments[i % 8]), i % 4, i % 52 + 1,
                                             (i * 7) % 52 + 1, (i * 13) % 52 + 1));
    }
    return lines;
}

struct Fixture {
    QTemporaryDir dir;
    QString ansiPath, utf8Path, writePath;
    QByteArray ansiBytes, utf8Bytes;
    saved::SpreadLines ansiLines;

    Fixture()
    {
        ansiPath = dir.filePath(QStringLiteral("ansi.txt"));
        utf8Path = dir.filePath(QStringLiteral("utf8.txt"));
        writePath = dir.filePath(QStringLiteral("geschreven.txt"));
        ansiLines.lines = MakeLines();
        ansiLines.encoding = saved::SpreadEncoding::Ansi;
        saved::SpreadEncoding encoding = saved::SpreadEncoding::Ansi;
        ansiBytes = saved::EncodeSpreadLines(ansiLines.lines, encoding);
        encoding = saved::SpreadEncoding::Utf8Bom;
        utf8Bytes = saved::EncodeSpreadLines(ansiLines.lines, encoding);
        for (const auto& [path, bytes] :
             {std::pair{ansiPath, ansiBytes}, std::pair{utf8Path, utf8Bytes}}) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                std::abort();
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

QByteArray ReadWithQFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

void BM_QFileRead(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadWithQFile(fixture().ansiPath));
}
BENCHMARK(BM_QFileRead)->Unit(benchmark::kMillisecond);

void BM_QFileReadLines(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(fixture().ansiPath);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("open failed");
        QStringList lines;
        while (!file.atEnd()) {
            QByteArray line = file.readLine();
            line.chop(2);
            lines.append(QString::fromLatin1(line));
        }
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_QFileReadLines)->Unit(benchmark::kMillisecond);

void BM_LoadSpreadLinesAnsi(benchmark::State& state)
{
    for (auto _ : state) {
        saved::SpreadLines lines;
        if (!saved::LoadSpreadLines(fixture().ansiPath, lines).ok ||
            lines.lines.size() != LineCount)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_LoadSpreadLinesAnsi)->Unit(benchmark::kMillisecond);

void BM_LoadSpreadLinesUtf8(benchmark::State& state)
{
    for (auto _ : state) {
        saved::SpreadLines lines;
        if (!saved::LoadSpreadLines(fixture().utf8Path, lines).ok ||
            lines.lines.size() != LineCount)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_LoadSpreadLinesUtf8)->Unit(benchmark::kMillisecond);

void BM_QFileWrite(benchmark::State& state)
{
    const QByteArray& bytes = fixture().ansiBytes;
    for (auto _ : state) {
        QFile file(fixture().writePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_QFileWrite)->Unit(benchmark::kMillisecond);

void BM_QFileWriteLines(benchmark::State& state)
{
    const QStringList& lines = fixture().ansiLines.lines;
    for (auto _ : state) {
        QFile file(fixture().writePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            state.SkipWithError("open failed");
        for (const QString& line : lines) {
            file.write(line.toLatin1());
            file.write("\r\n", 2);
        }
    }
}
BENCHMARK(BM_QFileWriteLines)->Unit(benchmark::kMillisecond);

// Encoding, a new file beside the old one, flushed to disk and renamed
// over it.
void BM_SaveSpreadLinesAnsi(benchmark::State& state)
{
    saved::SpreadLines lines = fixture().ansiLines;
    for (auto _ : state) {
        if (!saved::SaveSpreadLines(fixture().writePath, lines).ok)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveSpreadLinesAnsi)->Unit(benchmark::kMillisecond);

// The same save without the disk: what the encoding alone costs.
void BM_EncodeSpreadLinesAnsi(benchmark::State& state)
{
    const QStringList& lines = fixture().ansiLines.lines;
    for (auto _ : state) {
        saved::SpreadEncoding encoding = saved::SpreadEncoding::Ansi;
        benchmark::DoNotOptimize(saved::EncodeSpreadLines(lines, encoding));
    }
}
BENCHMARK(BM_EncodeSpreadLinesAnsi)->Unit(benchmark::kMillisecond);

// Saving a spread as the program did while it took itself for the only
// writer: a fresh reading of the list, the line appended, the list and the
// backup written, and the list read once more for the list window.
void BM_SaveSpreadAlone(benchmark::State& state)
{
    const QString list = fixture().dir.filePath(QStringLiteral("alleen.txt"));
    const QString backup = fixture().dir.filePath(QStringLiteral("alleen.bak"));
    saved::SpreadLines start = fixture().ansiLines;
    if (!saved::SaveSpreadLines(list, start))
        std::abort();
    for (auto _ : state) {
        saved::SpreadLines lines;
        if (!saved::LoadSpreadLines(list, lines))
            state.SkipWithError("load failed");
        lines.lines.append(fixture().ansiLines.lines.first());
        if (!saved::SaveSpreadLines(list, lines) || !saved::SaveSpreadLines(backup, lines))
            state.SkipWithError("save failed");
        saved::SpreadLines shown;
        benchmark::DoNotOptimize(saved::LoadSpreadLines(list, shown));
    }
}
BENCHMARK(BM_SaveSpreadAlone)->Unit(benchmark::kMillisecond);

// The same save as it is made now, with other copies in mind: under the
// list's lock, on a fresh reading; the list window takes the lines written.
void BM_SaveSpreadShared(benchmark::State& state)
{
    const QString list = fixture().dir.filePath(QStringLiteral("gedeeld.txt"));
    const QString backup = fixture().dir.filePath(QStringLiteral("gedeeld.bak"));
    saved::SpreadLines start = fixture().ansiLines;
    if (!saved::SaveSpreadLines(list, start))
        std::abort();
    saved::SharedSpreadList shared(list, backup);
    for (auto _ : state) {
        const saved::ListChange change = shared.Append(fixture().ansiLines.lines.first());
        if (!change.listWritten || !change.result)
            state.SkipWithError("save failed");
        benchmark::DoNotOptimize(change.list.lines.size());
    }
}
BENCHMARK(BM_SaveSpreadShared)->Unit(benchmark::kMillisecond);

// Prints the usual table and keeps each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    std::set<std::string> medians;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With --benchmark_repetitions the median stands for the benchmark.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration && !medians.count(run.run_name.function_name))
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
                medians.insert(run.run_name.function_name);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintRatio(const RatioReporter& reporter, const char* what, const std::string& measured,
                const std::string& yardstick)
{
    const auto m = reporter.times.find(measured), y = reporter.times.find(yardstick);
    if (m == reporter.times.end() || y == reporter.times.end() || y->second <= 0)
        return;
    std::printf("%-34s %6.2fx  (%s / %s)\n", what, m->second / y->second, measured.c_str(),
                yardstick.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    fixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (%d lines, %lld bytes):\n", LineCount,
                static_cast<long long>(fixture().ansiBytes.size()));
    PrintRatio(reporter, "load, Windows-1252 vs bytes", "BM_LoadSpreadLinesAnsi", "BM_QFileRead");
    PrintRatio(reporter, "load, UTF-8 vs bytes", "BM_LoadSpreadLinesUtf8", "BM_QFileRead");
    PrintRatio(reporter, "load, Windows-1252 vs readLine", "BM_LoadSpreadLinesAnsi",
               "BM_QFileReadLines");
    PrintRatio(reporter, "load, UTF-8 vs readLine", "BM_LoadSpreadLinesUtf8", "BM_QFileReadLines");
    PrintRatio(reporter, "save (atomic) vs bytes", "BM_SaveSpreadLinesAnsi", "BM_QFileWrite");
    PrintRatio(reporter, "save (atomic) vs write per line", "BM_SaveSpreadLinesAnsi",
               "BM_QFileWriteLines");
    PrintRatio(reporter, "encode only vs bytes", "BM_EncodeSpreadLinesAnsi", "BM_QFileWrite");
    PrintRatio(reporter, "save, locked and fresh vs alone", "BM_SaveSpreadShared",
               "BM_SaveSpreadAlone");
    benchmark::Shutdown();
    return 0;
}
