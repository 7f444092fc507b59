#pragma once
// A random source that gives a written sequence of numbers, repeats and all,
// so that a test can put the program in front of draws a seed would rarely
// produce. It records what the program asked of it; running out of numbers
// fails the test, as the program drew more often than the test expected.

#include "platform/Platform.h"

#include <QTest>
#include <deque>
#include <utility>
#include <vector>

namespace testing {

class ScriptedRandom : public platform::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> script = {}) : script_(script.begin(), script.end()) {}

    void script(const std::vector<int>& numbers)
    {
        script_.insert(script_.end(), numbers.begin(), numbers.end());
    }

    void ReseedFromClock() override { ++reseeds; }

    int Uniform(int low, int high) override
    {
        ranges.emplace_back(low, high);
        if (script_.empty()) {
            QTest::qFail("the program drew more numbers than the script holds", __FILE__, __LINE__);
            return low;
        }
        const int number = script_.front();
        script_.pop_front();
        if (number < low || number > high)
            QTest::qFail(qPrintable(QStringLiteral("scripted %1 lies outside %2..%3 asked for")
                                        .arg(number)
                                        .arg(low)
                                        .arg(high)),
                         __FILE__, __LINE__);
        return number;
    }

    // Numbers of the script not drawn yet.
    int left() const { return int(script_.size()); }

    int reseeds = 0;
    std::vector<std::pair<int, int>> ranges;  // (low, high) of every draw

private:
    std::deque<int> script_;
};

}  // namespace testing
