// Start-up time and peak memory of the program's start against a bare Qt
// window, both started as processes in the same run. The ratio counters are
// what matters; the machines are shared and noisy.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>

extern char** environ;

namespace {

struct RunResult {
    long peakKiB = 0;
};

RunResult RunOnce(const char* program)
{
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        std::abort();
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
    return {usage.ru_maxrss};
}

double bareSeconds = 0, programSeconds = 0;
long barePeak = 0, programPeak = 0;

// Mean wall time per start, and the highest peak resident size seen.
void Measure(benchmark::State& state, const char* program, double& seconds, long& peak)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const RunResult r = RunOnce(program);
        peak = std::max(peak, r.peakKiB);
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    seconds = spent.count() / static_cast<double>(state.iterations());
    state.counters["peak_MiB"] = peak / 1024.0;
}

void BM_BareWindow(benchmark::State& state)
{
    Measure(state, BARE_WINDOW, bareSeconds, barePeak);
}

// Runs after the bare window, so both figures come from this run.
void BM_ProgramStart(benchmark::State& state)
{
    Measure(state, STARTUP_PROBE, programSeconds, programPeak);
    state.counters["time_ratio_to_bare"] = programSeconds / bareSeconds;
    state.counters["extra_peak_MiB"] = (programPeak - barePeak) / 1024.0;
}

}  // namespace

BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_ProgramStart)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
