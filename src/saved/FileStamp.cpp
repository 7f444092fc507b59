/*
 * Reads a file's stamp from one stat call on Unix and from QFileInfo elsewhere, where inode and
 * device stay 0.
 */
#include "saved/FileStamp.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace saved {

FileStamp StampOf(const QString& path)
{
    FileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat st {};
    // A failed stat returns the default stamp, so two failed readings compare equal.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.changedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.inode = st.st_ino;
    stamp.device = st.st_dev;
#else
    const QFileInfo info(path);
    stamp.exists = info.exists();
    stamp.size = info.size();
    stamp.changedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return stamp;
}

}  // namespace saved
