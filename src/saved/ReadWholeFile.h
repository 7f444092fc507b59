#pragma once
// A file's bytes from where it stands to its end, in room of the file's own
// size. QIODevice::readAll makes room as for an array that keeps growing
// (the next power of two: 8 MB for a list of 5 MB), and a long list's bytes
// are held beside all of its lines while they are decoded.

#include <QByteArray>

class QFile;

namespace saved {

// As QFile::readAll: what could be read, the fault in file.error().
QByteArray ReadWholeFile(QFile& file);

}  // namespace saved
