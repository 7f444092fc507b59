#include "saved/ReadWholeFile.h"

#include <QFile>

namespace saved {

QByteArray ReadWholeFile(QFile& file)
{
    const qint64 expected = file.size() - file.pos();
    if (expected <= 0)
        return file.readAll();
    QByteArray bytes(qsizetype(expected), Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), expected);
    if (got < 0)
        return {};
    bytes.truncate(qsizetype(got));
    // A file that grew since its size was asked: the rest too, as readAll
    // would have read it.
    if (got == expected)
        bytes += file.readAll();
    return bytes;
}

}  // namespace saved
