#pragma once
// Benchmarks that start a fresh copy of themselves per iteration (a first
// opening is only first in a new process): the child measures and prints
// two times in nanoseconds, the parent collects them.

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs this program with arguments once per iteration; each child's two
// times go to first and second, the first also as the iteration's time.
// False, with the benchmark skipped, when a child failed.
inline bool RunProbes(benchmark::State& state, const QStringList& arguments,
                      std::vector<double>& first, std::vector<double>& second)
{
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("the probe failed");
            return false;
        }
        const QList<QByteArray> times = child.readAllStandardOutput().trimmed().split(' ');
        if (times.size() != 2) {
            state.SkipWithError("the probe printed no times");
            return false;
        }
        first.push_back(times[0].toDouble());
        second.push_back(times[1].toDouble());
        state.SetIterationTime(first.back() / 1e9);
    }
    return true;
}

}  // namespace bench
