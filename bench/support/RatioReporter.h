#pragma once
// Prints the usual table and keeps each benchmark's times per iteration, so
// that a benchmark can be set against its yardstick of the same run.
// Everything runs on one thread, so the CPU time is the steadier figure on a
// busy machine; the wall-clock ratio is printed beside it.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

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

// One line: measured against yardstick, CPU and real; nothing when either
// did not run.
inline void PrintRatio(const RatioReporter& reporter, const char* what, const std::string& measured,
                       const std::string& yardstick)
{
    const auto m = reporter.times.find(measured), y = reporter.times.find(yardstick);
    if (m == reporter.times.end() || y == reporter.times.end() || y->second.first <= 0 ||
        y->second.second <= 0)
        return;
    std::printf("%-40s %5.2fx CPU, %5.2fx real  (%s / %s)\n", what,
                m->second.first / y->second.first, m->second.second / y->second.second,
                measured.c_str(), yardstick.c_str());
}

}  // namespace bench
