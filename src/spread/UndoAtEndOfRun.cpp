#include "spread/UndoAtEndOfRun.h"

#include "saved/SharedSpreadList.h"

#include <QFileInfo>
#include <QHash>

namespace spread {

bool EndingLosesTheUndo(const saved::SharedSpreadList& list)
{
    if (!list.BackupIsOwn())
        return false;
    saved::SpreadLines backup;
    if (!saved::LoadSpreadLines(list.backupPath(), backup))
        return false;  // "Herstel" could not read it either
    saved::SpreadLines now;
    // A list that cannot be read now may have lost what the backup holds.
    if (QFileInfo::exists(list.listPath()) && !saved::LoadSpreadLines(list.listPath(), now))
        return true;
    // Counted, not only looked up: a removed copy of a line saved twice is
    // a line lost too.
    QHash<QString, int> inTheList;
    for (const QString& line : now.lines)
        ++inTheList[line];
    for (const QString& line : backup.lines)
        if (inTheList[line]-- <= 0)
            return true;
    return false;
}

}  // namespace spread
