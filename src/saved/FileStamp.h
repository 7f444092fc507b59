#pragma once
// What tells one state of a file from the next without reading it: whether it
// exists, its size, its time of change and its inode. A file renamed over the
// list (as editors and sync clients save) is another inode, a rewrite in
// place another time or size.

#include <QString>

namespace saved {

struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;

    bool operator==(const FileStamp& other) const
    {
        return exists == other.exists && size == other.size && changedNs == other.changedNs &&
               inode == other.inode && device == other.device;
    }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

FileStamp StampOf(const QString& path);

}  // namespace saved
