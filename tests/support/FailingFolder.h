#pragma once
// A folder where writing a file fails, for the tests of the files the
// program writes whole: a disk that fills up, a file system that takes
// nothing (a stick with its write lock on), a folder the user may not
// write in. The test writes what the folder holds before it fails, breaks
// it, lets the program write, and compares what the folder holds then.
//
// The read-only folder proves something only to an unprivileged user and
// where folder modes keep files out; the test checks that itself
// (FolderModesDenyCreation, RunInChild(AsNobody())) before it makes one.

#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace testing {

struct FailingPlace {
    const char* place;
    const char* reason;  // the Dutch reason the error box gives
};
inline constexpr FailingPlace FailingPlaces[] = {
    {"full disk", "De schijf is vol."},
    {"read-only file system", "Het bestandssysteem is alleen-lezen."},
    {"read-only folder", "Toegang geweigerd."}};

inline bool IsReadOnlyFolder(const QString& place)
{
    return place == QLatin1String("read-only folder");
}

// Every name in folder, hidden ones too, in order.
inline QStringList EverythingIn(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

class FailingFolder {
public:
    explicit FailingFolder(const QString& place) : place_(place)
    {
        if (IsReadOnlyFolder(place_)) {
            path_ = temporary_.path();
        } else {
            disk_.emplace();
            path_ = disk_->path();
        }
    }
    ~FailingFolder()
    {
        if (permissions_)
            QFile::setPermissions(path_, *permissions_);
    }
    FailingFolder(const FailingFolder&) = delete;
    FailingFolder& operator=(const FailingFolder&) = delete;

    // Why the folder cannot be made here (no small disk can be mounted);
    // empty when it can.
    QString whyNot() const
    {
        return disk_ && !disk_->Mounted() ? disk_->WhyNotMounted() : QString();
    }
    const QString& path() const { return path_; }
    QString FilePath(const QString& name) const { return QDir(path_).filePath(name); }

    // From now on writing fails; what the folder holds is remembered.
    bool Break()
    {
        bool broken = true;
        if (place_ == QLatin1String("full disk"))
            broken = disk_->Fill();
        else if (place_ == QLatin1String("read-only file system"))
            broken = disk_->MakeReadOnly();
        else {
            permissions_ = QFileInfo(path_).permissions();
            broken = QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
        }
        before_ = EverythingIn(path_);
        return broken;
    }
    const QStringList& entriesBefore() const { return before_; }

private:
    QString place_;
    QTemporaryDir temporary_;
    std::optional<SmallDisk> disk_;
    QString path_;
    std::optional<QFile::Permissions> permissions_;
    QStringList before_;
};

}  // namespace testing
