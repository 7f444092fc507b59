#pragma once
// Adding one saved spread to the list file and its backup.

#include "saved/SpreadListFile.h"

namespace saved {

struct AppendOutcome {
    // The list file holds the new line (whatever became of the backup).
    bool listWritten = false;
    FileResult result;  // the first failure, if any
};

// Appends the line to a fresh reading of the list file (lines changed by
// hand since the list window read it survive), then writes the backup with
// the same lines. Where the list must be written in place (its folder takes
// no new file), the backup is written first, so that a whole copy exists
// while the list is not whole.
AppendOutcome AppendSpreadLine(const QString& listFile, const QString& backupFile,
                               const QString& line);

}  // namespace saved
