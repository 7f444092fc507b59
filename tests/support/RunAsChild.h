#pragma once
// Runs the current test function again in a child process of the same test
// program, under a command that changes how it runs: as the unprivileged
// user "nobody" (permission tests mean nothing as root, and CI is root), or
// with a cap on its memory. The child is recognised by an environment
// variable and does the real work; the parent checks that it passed.
//
//   if (testing::RunInChild(testing::AsNobody()))
//       return;  // the child ran the test
//   ... the test itself ...

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "TestSystem.h"

namespace testing {

inline const char ChildVariable[] = "MORVELIN_TEST_CHILD";

inline bool IsChild()
{
    return qEnvironmentVariableIsSet(ChildVariable);
}

// The command that runs the child as nobody; empty when this process is not
// root (it already runs unprivileged, or could not switch users).
inline QStringList AsNobody()
{
    if (!RunsAsRoot())
        return {};
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"),
            QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups")};
}

inline QStringList WithAddressSpace(qint64 bytes)
{
    return {QStringLiteral("prlimit"), QStringLiteral("--as=%1").arg(bytes)};
}

// True when the test ran in a child (its verdict is already recorded): the
// caller returns. False in the child itself, and when prefix is empty.
// Skips when the tool of the prefix is not installed.
inline bool RunInChild(const QStringList& prefix, bool* failed = nullptr)
{
    if (IsChild() || prefix.isEmpty())
        return false;
    if (QStandardPaths::findExecutable(prefix.first()).isEmpty()) {
        QTest::qSkip(qPrintable(prefix.first() + QLatin1String(" is not installed")), __FILE__,
                     __LINE__);
        return true;
    }
    // A copy of the program in a folder anybody may enter: the build folder
    // may lie under a home folder that "nobody" cannot reach.
    static QTemporaryDir copyDir;
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QString copy = copyDir.filePath(QFileInfo(self).fileName());
    if (!QFile::exists(copy)) {
        QFile::copy(self, copy);
        QFile::setPermissions(copyDir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther | QFile::ReadGroup |
                                                  QFile::ExeGroup);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    }
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), QDir::tempPath());
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(QDir::tempPath());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(prefix.first(), prefix.mid(1) + QStringList{copy, function});
    const bool finished = child.waitForFinished(100000);
    const QByteArray output = child.readAll();
    const bool ok = finished && child.exitStatus() == QProcess::NormalExit &&
                    child.exitCode() == 0 && !output.contains("SKIP   :");
    if (failed)
        *failed = !ok;
    if (!ok)
        QTest::qFail(
            qPrintable(QStringLiteral("the test run by \"%1\" did not pass:\n%2")
                           .arg(prefix.join(QLatin1Char(' ')), QString::fromLocal8Bit(output))),
            __FILE__, __LINE__);
    return true;
}

}  // namespace testing
