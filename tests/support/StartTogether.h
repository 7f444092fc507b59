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
#include <QCoreApplication>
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
inline const char MeetFileVariable[] = "MORVELIN_MEET_FILE";
inline const char WorkedFolderVariable[] = "MORVELIN_WORKED_FOLDER";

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

// In the child, for work that is over in moments: stops at the meeting
// point until every child has reached it (see MeetWhenAllThere). From then
// on all of them are at work, however late one woke.
inline void WaitAtMeeting()
{
    std::printf("at meeting\n");
    std::fflush(stdout);
    const QString meet = qEnvironmentVariable(MeetFileVariable);
    while (!QFileInfo::exists(meet))
        QThread::usleep(100);
}

// In the child: when its work began and ended, in a file of its own in the
// parent's folder (a child's last words on a pipe do not always reach the
// parent under Wine).
inline void SayWorked(qint64 began, qint64 ended)
{
    QFile said(QDir(qEnvironmentVariable(WorkedFolderVariable))
                   .filePath(QStringLiteral("worked-%1").arg(QCoreApplication::applicationPid())));
    if (said.open(QIODevice::WriteOnly))
        said.write(QByteArray::number(began) + ' ' + QByteArray::number(ended));
}

class StartTogether {
public:
    // The go file's name, for each child's environment.
    void AddTo(QProcessEnvironment& environment) const
    {
        environment.insert(QString::fromLatin1(GoFileVariable), goFile());
        environment.insert(QString::fromLatin1(MeetFileVariable),
                           folder_.filePath(QStringLiteral("meet")));
        environment.insert(QString::fromLatin1(WorkedFolderVariable), folder_.path());
        // The children may run as another user (a test of a folder that
        // takes no new file): they write here what they did.
        QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::WriteOther | QFileDevice::ExeOther);
    }

    // Waits until every child said "ready", then lets all go at once.
    bool WhenAllReady(const std::vector<std::unique_ptr<QProcess>>& children)
    {
        return AllSaid(children, "ready") && QFile(goFile()).open(QIODevice::WriteOnly);
    }

    // Waits until every child reached its meeting point, then lets all go
    // on at once.
    bool MeetWhenAllThere(const std::vector<std::unique_ptr<QProcess>>& children)
    {
        return AllSaid(children, "at meeting") &&
               QFile(folder_.filePath(QStringLiteral("meet"))).open(QIODevice::WriteOnly);
    }

    // After they ended: whether some moment found all of them at work.
    bool AllOverlapped(const std::vector<std::unique_ptr<QProcess>>& children) const
    {
        const QFileInfoList said = QDir(folder_.path()).entryInfoList({QStringLiteral("worked-*")});
        if (said.size() != qsizetype(children.size()))
            return false;
        qint64 lastBegan = 0;
        qint64 firstEnded = std::numeric_limits<qint64>::max();
        for (const QFileInfo& one : said) {
            QFile file(one.filePath());
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QList<QByteArray> times = file.readAll().split(' ');
            lastBegan = std::max(lastBegan, times.value(0).toLongLong());
            firstEnded = std::min(firstEnded, times.value(1).toLongLong());
        }
        return lastBegan < firstEnded;
    }

private:
    static bool AllSaid(const std::vector<std::unique_ptr<QProcess>>& children,
                        const QByteArray& word)
    {
        for (const auto& child : children) {
            QByteArray line;
            while (line.trimmed() != word) {  // "\r\n" from a Windows child
                while (!child->canReadLine())
                    if (!child->waitForReadyRead(30000))
                        return false;
                line = child->readLine();
            }
        }
        return true;
    }

    QString goFile() const { return folder_.filePath(QStringLiteral("go")); }

    QTemporaryDir folder_;
};

// What a run of roles together came to.
struct TogetherRun {
    enum Outcome { Overlapped, Failed, OneAfterAnother } outcome = Failed;
    QString failure;  // what went wrong, with a failed child's own words
    bool overlapped() const { return outcome == Overlapped; }
};

// Runs this test program once per role, each told its role in the
// environment variable roleVariable and started in the current folder;
// they start their work together (and meet, with meeting, see
// WaitAtMeeting), and the run says whether all ended well and worked at one
// moment.
inline TogetherRun RunRolesTogether(const char* roleVariable, const QStringList& roles,
                                    bool meeting = false)
{
    StartTogether start;
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QString& role : roles) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(roleVariable), role);
        start.AddTo(environment);
        child->setProcessEnvironment(environment);
        child->setWorkingDirectory(QDir::currentPath());
        child->start(QCoreApplication::applicationFilePath(), QStringList{});
        children.push_back(std::move(child));
    }
    TogetherRun run;
    if (!start.WhenAllReady(children)) {
        run.failure = QStringLiteral("a child never got ready");
        return run;
    }
    if (meeting && !start.MeetWhenAllThere(children)) {
        run.failure = QStringLiteral("a child never came to the meeting");
        return run;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        QProcess& child = *children[i];
        if (!child.waitForFinished(90000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0) {
            // What it said, read here: a forwarded channel does not reach
            // the test's output under Wine.
            run.failure = QStringLiteral("%1 failed: %2")
                              .arg(roles.at(qsizetype(i)),
                                   QString::fromLocal8Bit(child.readAllStandardError()));
            return run;
        }
    }
    run.outcome =
        start.AllOverlapped(children) ? TogetherRun::Overlapped : TogetherRun::OneAfterAnother;
    if (!run.overlapped())
        run.failure = QStringLiteral("the children did not work at the same time");
    return run;
}

}  // namespace testing
