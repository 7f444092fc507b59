#pragma once
// A list read at the moment another program rewrites it in place (an editor
// that cuts the file to nothing and then writes it) is shorter than the
// file was a moment before. Replacing the list with such a reading loses
// every line the cut took away, so a shorter reading is read again until
// the file holds still: a list that really became shorter (another copy
// removed lines) stays so and is taken after a tenth of a second.

#include "saved/FileStamp.h"

#include <QString>

#include <functional>

namespace saved {

// `stamp` is the stamp of the reading made; `readAgain` reads once more
// and updates it, false on a failure (which ends the wait). True when the
// reading in hand may be used.
bool ReadAgainUntilStill(qint64 sizeBefore, const std::function<bool()>& readAgain,
                         const FileStamp& stamp, const QString& path);

}  // namespace saved
