#pragma once
// A small file system of its own for one test: a tmpfs mounted on a fresh
// folder, to be filled up (a full disk) or made read-only (a read-only
// file system), as the user's USB stick or network share can be. Mounting
// needs root; where it is refused, Mounted() is false and the test skips.
// The file system is unmounted when the object goes, however the test ends.
//
//   SmallDisk disk;
//   if (!disk.Mounted())
//       QSKIP(qPrintable(disk.WhyNotMounted()));

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace testing {

class SmallDisk {
public:
    static constexpr const char* Options = "size=1m,mode=0755";

    SmallDisk()
    {
        if (::mount("tmpfs", Native().constData(), "tmpfs", 0, Options) == 0)
            mounted_ = true;
        else
            why_ = QStringLiteral("mounting a tmpfs was refused (%1); it needs root")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~SmallDisk()
    {
        // Lazily if something still holds a file open: the mount goes with
        // its last user instead of staying behind.
        if (mounted_ && ::umount(Native().constData()) != 0)
            ::umount2(Native().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    QString WhyNotMounted() const { return why_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    // Takes the room that is left, until the file system answers "no space".
    bool Fill()
    {
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral("vulling"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        static const char zeros[64 * 1024] = {};
        ssize_t written;
        do
            written = ::write(fd, zeros, sizeof zeros);
        while (written > 0);
        const bool full = written < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }

    // What is written stays; nothing more can be.
    bool MakeReadOnly()
    {
        return ::mount("tmpfs", Native().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, Options) ==
               0;
    }

private:
    QByteArray Native() const { return QFile::encodeName(folder_.path()); }

    QTemporaryDir folder_;
    bool mounted_ = false;
    QString why_;
};

}  // namespace testing
