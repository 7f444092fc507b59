/*
 * Adds a line by reading the whole list, appending in memory and writing all lines to both the
 * list and its backup. The kind of folder decides which is written first, and a failure stops the
 * steps after it.
 */
#include "saved/AppendSpread.h"

#include <QFileInfo>

namespace saved {

AppendOutcome AppendSpreadLine(const QString& listFile, const QString& backupFile,
                               const QString& line)
{
    AppendOutcome outcome;
    SpreadLines lines;
    // A missing list file is no failure: the result keeps its default and the new line becomes the
    // first.
    if (QFileInfo::exists(listFile))
        outcome.result = LoadSpreadLines(listFile, lines);
    if (!outcome.result)
        return outcome;
    lines.lines.append(line);
    if (SavesInPlace(listFile)) {
        outcome.result = SaveSpreadLines(backupFile, lines);
        if (outcome.result)
            outcome.result = SaveSpreadLines(listFile, lines);
        // After a failed backup the list is not touched, and this gives false.
        outcome.listWritten = outcome.result.ok;
    } else {
        outcome.result = SaveSpreadLines(listFile, lines);
        // Noted before the backup's result replaces this one: a failed backup then gives
        // listWritten true with a failed result.
        outcome.listWritten = outcome.result.ok;
        if (outcome.result)
            outcome.result = SaveSpreadLines(backupFile, lines);
    }
    return outcome;
}

}  // namespace saved
