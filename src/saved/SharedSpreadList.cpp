#include "saved/SharedSpreadList.h"

#include "saved/FileLock.h"
#include "saved/ReadingHeldStill.h"
#include "saved/SeenLines.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace saved {

namespace {

// False, with the reason in change, when the lock could not be had.
bool Locked(const FileLock& lock, ListChange& change)
{
    if (!lock.locked())
        change.result = {false, lock.error()};
    return lock.locked();
}

bool AllFound(const std::vector<qsizetype>& rows)
{
    return std::none_of(rows.cbegin(), rows.cend(), [](qsizetype row) { return row < 0; });
}

}  // namespace

SharedSpreadList::SharedSpreadList()
    : SharedSpreadList(QString::fromLatin1(ListFileName), QString::fromLatin1(BackupFileName))
{
}

SharedSpreadList::SharedSpreadList(const QString& listPath, const QString& backupPath)
    : listPath_(listPath), backupPath_(backupPath), copies_(listPath)
{
}

bool SharedSpreadList::ReadList(ListChange& change) const
{
    change.list = SpreadLines{};
    change.stamp = StampOf(listPath_);
    if (change.stamp.exists) {
        change.result = LoadSpreadLines(listPath_, change.list);
        if (!change.result)
            return false;
    }
    change.hasList = true;
    return true;
}

bool SharedSpreadList::WriteList(ListChange& change, SpreadLines& lines) const
{
    change.result = SaveSpreadLines(listPath_, lines);
    if (!change.result)
        return false;
    change.listWritten = true;
    change.list = lines;
    change.stamp = StampOf(listPath_);
    return true;
}

bool SharedSpreadList::WriteBackupLines(ListChange& change, SpreadLines& lines)
{
    change.result = SaveSpreadLines(backupPath_, lines);
    if (!change.result)
        return false;
    ownBackupStamp_ = StampOf(backupPath_);
    listAfterOwnChange_ = lines.lines;
    return true;
}

bool SharedSpreadList::BackupIsOwn() const
{
    return ownBackupStamp_.exists && StampOf(backupPath_) == ownBackupStamp_;
}

bool SharedSpreadList::BackupExists() const
{
    return QFileInfo::exists(backupPath_);
}

ListChange SharedSpreadList::Append(const QString& line)
{
    return Append(line, FileStamp{});
}

ListChange SharedSpreadList::Append(const QString& line, const FileStamp& knownBefore)
{
    ListChange change;
    const qint64 sizeBefore = std::max(knownBefore.size, StampOf(listPath_).size);
    const FileLock lock(listPath_);
    if (!Locked(lock, change) || !ReadList(change))
        return change;
    if (!ReadAgainUntilStill(
            sizeBefore, [&] { return ReadList(change); }, change.stamp, listPath_))
        return change;
    SpreadLines lines = change.list;
    lines.lines.append(line);
    if (SavesInPlace(listPath_)) {
        if (WriteBackupLines(change, lines))
            WriteList(change, lines);
    } else if (WriteList(change, lines)) {
        WriteBackupLines(change, lines);
    }
    return change;
}

ListChange SharedSpreadList::RemoveLines(const SpreadLines& seen,
                                         const std::vector<qsizetype>& rows)
{
    ListChange change;
    const FileLock lock(listPath_);
    if (!Locked(lock, change) || !ReadList(change))
        return change;
    const std::vector<qsizetype> found = FindSeenRows(seen.lines, change.list.lines, rows);
    if (!AllFound(found)) {
        change.changedMeanwhile = true;
        return change;
    }
    SpreadLines before = change.list;
    if (!WriteBackupLines(change, before))
        return change;
    std::vector<bool> drop(size_t(before.lines.size()), false);
    for (const qsizetype row : found)
        drop[size_t(row)] = true;
    SpreadLines remaining;
    remaining.encoding = before.encoding;
    remaining.lines.reserve(before.lines.size() - qsizetype(found.size()));
    for (qsizetype i = 0; i < before.lines.size(); ++i)
        if (!drop[size_t(i)])
            remaining.lines.append(before.lines.at(i));
    if (WriteList(change, remaining))
        listAfterOwnChange_ = remaining.lines;
    return change;
}

ListChange SharedSpreadList::BackupBeforeEdit(const SpreadLines& seen, qsizetype row)
{
    ListChange change;
    const FileLock lock(listPath_);
    if (!Locked(lock, change) || !ReadList(change))
        return change;
    if (!AllFound(FindSeenRows(seen.lines, change.list.lines, {row}))) {
        change.changedMeanwhile = true;
        return change;
    }
    SpreadLines now = change.list;
    WriteBackupLines(change, now);
    return change;
}

ListChange SharedSpreadList::ReplaceLine(const SpreadLines& seen, qsizetype row,
                                         const QString& text)
{
    ListChange change;
    const FileLock lock(listPath_);
    if (!Locked(lock, change) || !ReadList(change))
        return change;
    const std::vector<qsizetype> found = FindSeenRows(seen.lines, change.list.lines, {row});
    if (!AllFound(found)) {
        change.changedMeanwhile = true;
        return change;
    }
    SpreadLines edited = change.list;
    edited.lines[found.front()] = text;
    const bool backupWasOwn = BackupIsOwn();
    if (WriteList(change, edited)) {
        change.changedRow = found.front();
        if (backupWasOwn)
            listAfterOwnChange_ = edited.lines;
    }
    return change;
}

ListChange SharedSpreadList::Restore(const SpreadLines& seen)
{
    ListChange change;
    const FileLock lock(listPath_);
    if (!Locked(lock, change))
        return change;
    if (!BackupExists()) {
        change.backupMissing = true;
        return change;
    }
    SpreadLines restored;
    change.result = LoadSpreadLines(backupPath_, restored);
    if (!change.result)
        return change;
    if (!ReadList(change))
        return change;
    // Lines that came into the list after the change the backup undoes were
    // added by others: they stay. Where this copy did not write the backup,
    // the list the user saw stands for that change.
    const bool backupWasOwn = BackupIsOwn();
    const QStringList& before = backupWasOwn ? listAfterOwnChange_ : seen.lines;
    // A line another copy saved is in the backup that copy wrote as well:
    // it comes back once.
    const QStringList added = LinesAddedSince(before, change.list.lines, restored.lines);
    restored.lines += added;
    if (WriteList(change, restored) && backupWasOwn)
        listAfterOwnChange_ = restored.lines;
    return change;
}

void SharedSpreadList::EndOfRun()
{
    // Under the lock, so that two copies ending at once ask one after the
    // other whether the other still runs.
    const FileLock lock(listPath_);
    if (copies_.OnlyCopyLeft() && QFileInfo::exists(backupPath_))
        QFile::remove(backupPath_);  // a failure is passed over: the run ends anyway
}

}  // namespace saved
