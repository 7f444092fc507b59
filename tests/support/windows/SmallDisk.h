#pragma once
// A small file system of its own for one test, to be filled up or made
// read-only. A test cannot mount one on Windows (nor under Wine, whose
// drives are folders of the host): Mounted() is false and the test skips.

#include <QString>
#include <QTemporaryDir>

namespace testing {

class SmallDisk {
public:
    bool Mounted() const { return false; }
    QString WhyNotMounted() const
    {
        return QStringLiteral("a test cannot mount a small disk of its own on Windows");
    }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }
    bool Fill() { return false; }
    bool MakeReadOnly() { return false; }

private:
    QTemporaryDir folder_;
};

}  // namespace testing
