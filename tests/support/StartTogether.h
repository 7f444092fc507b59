#pragma once
// Child processes of a race test that start their work at the same moment,
// and the proof that their work overlapped. A start signal written to each
// child's input in turn lets the first finish before the last has read it;
// here every child waits, once it is ready, for one file to appear, which
// all of them see within a fraction of a millisecond. Each child then says
// when its work began and ended on the machine's steady clock, and the
// parent checks that all of them were at work at one moment.
//
//   parent:  StartTogether start;       child:  testing::WaitForGo();
//            ... start the children ...         const qint64 began = testing::Now();
//            start.WhenAllReady(children);      ... the work ...
//            ... wait for them ...               testing::SayWorked(began, testing::Now());
//            QVERIFY(start.AllOverlapped(children));

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include "TestSystem.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace testing {

inline const char GoFileVariable[] = "MORVELIN_GO_FILE";

inline qint64 Now()
{
    return SteadyNowNs();
}

// In the child: says "ready" and waits for the go.
inline void WaitForGo()
{
    std::printf("ready\n");
    std::fflush(stdout);
    const QString go = qEnvironmentVariable(GoFileVariable);
    while (!QFileInfo::exists(go))
        QThread::usleep(100);
}

// In the child: when its work began and ended, as the last line it prints.
inline void SayWorked(qint64 began, qint64 ended)
{
    std::printf("worked %lld %lld\n", static_cast<long long>(began), static_cast<long long>(ended));
    std::fflush(stdout);
}

class StartTogether {
public:
    // The go file's name, for each child's environment.
    void AddTo(QProcessEnvironment& environment) const
    {
        environment.insert(QString::fromLatin1(GoFileVariable), goFile());
    }

    // Waits until every child said "ready", then lets all go at once.
    bool WhenAllReady(const std::vector<std::unique_ptr<QProcess>>& children)
    {
        for (const auto& child : children) {
            QByteArray line;
            while (line.trimmed() != "ready") {  // "\r\n" from a Windows child
                while (!child->canReadLine())
                    if (!child->waitForReadyRead(30000))
                        return false;
                line = child->readLine();
            }
        }
        QFile go(goFile());
        return go.open(QIODevice::WriteOnly);
    }

    // After they ended: whether some moment found all of them at work.
    static bool AllOverlapped(const std::vector<std::unique_ptr<QProcess>>& children)
    {
        qint64 lastBegan = 0;
        qint64 firstEnded = std::numeric_limits<qint64>::max();
        for (const auto& child : children) {
            const QList<QByteArray> lines = child->readAllStandardOutput().split('\n');
            const auto worked = std::find_if(lines.crbegin(), lines.crend(),
                                             [](const auto& l) { return l.startsWith("worked "); });
            if (worked == lines.crend())
                return false;
            const QList<QByteArray> times = worked->split(' ');
            lastBegan = std::max(lastBegan, times.value(1).toLongLong());
            firstEnded = std::min(firstEnded, times.value(2).toLongLong());
        }
        return lastBegan < firstEnded;
    }

private:
    QString goFile() const { return folder_.filePath(QStringLiteral("go")); }

    QTemporaryDir folder_;
};

}  // namespace testing
