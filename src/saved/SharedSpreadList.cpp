#include "saved/SharedSpreadList.h"

#include "saved/FileLock.h"
#include "saved/ReadingHeldStill.h"
#include "saved/SeenLines.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace saved {

namespace {

// False, with the reason in change, when the lock could not be had.
bool Locked(const FileLock& lock, ListChange& change)
{
    if (!lock.locked())
        change.result = {false, lock.error()};
    return lock.locked();
}

// An empty rows vector counts as found, so removing no rows still writes both files.
bool AllFound(const std::vector<qsizetype>& rows)
{
    return std::none_of(rows.cbegin(), rows.cend(), [](qsizetype row) { return row < 0; });
}

// The rows of a change that kept every line in its place: line i is row i.
std::vector<qsizetype> RowsInPlace(qsizetype lines)
{
    std::vector<qsizetype> rows(static_cast<size_t>(lines));
    std::iota(rows.begin(), rows.end(), qsizetype(0));
    return rows;
}

// The one row in which two lists of the same length differ; -1 when they
// differ in none or in more.
qsizetype OnlyRowChanged(const QStringList& before, const QStringList& after)
{
    if (before.size() != after.size())
        return -1;
    qsizetype changed = -1;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before.at(i) == after.at(i))
            continue;
        if (changed >= 0)
            return -1;
        changed = i;
    }
    return changed;
}

}  // namespace

SharedSpreadList::SharedSpreadList()
    : SharedSpreadList(QString::fromLatin1(ListFileName), QString::fromLatin1(BackupFileName))
{
}

SharedSpreadList::SharedSpreadList(const QString& listPath, const QString& backupPath)
    : listPath_(listPath),
      backupPath_(backupPath),
      copies_(listPath),
      trash_(listPath),
      dailyCopies_(listPath)
{
}

bool SharedSpreadList::KeepDailyCopy(ListChange& change)
{
    change.result = dailyCopies_.KeepBefore(clock_().date(), change.list, change.stamp.exists);
    return change.result.ok;
}

bool SharedSpreadList::ToTrash(ListChange& change, const QStringList& lines)
{
    change.result = trash_.Add(lines, clock_(), change.list.encoding);
    return change.result.ok;
}

bool SharedSpreadList::ReadList(ListChange& change, qint64 sizeBefore)
{
    if (!ReadListOnce(change))
        return false;
    // Shorter than this copy last saw it: perhaps an editor that cut the
    // file and is writing it again.
    if (lastSeen_.exists)
        sizeBefore = std::max(sizeBefore, lastSeen_.size);
    if (!ReadAgainUntilStill(
            sizeBefore, [&] { return ReadListOnce(change); }, change.stamp, listPath_))
        return false;
    lastSeen_ = change.stamp;
    return true;
}

bool SharedSpreadList::ReadListOnce(ListChange& change) const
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

bool SharedSpreadList::WriteList(ListChange& change, SpreadLines& lines)
{
    change.result = SaveSpreadLines(listPath_, lines);
    if (!change.result)
        return false;
    change.listWritten = true;
    change.list = lines;
    change.stamp = StampOf(listPath_);
    lastSeen_ = change.stamp;
    return true;
}

bool SharedSpreadList::BackupMayShrinkTo(const QStringList& read, qsizetype lines,
                                         ListChange& change) const
{
    // This copy's own change made the list shorter: the backup follows it
    // as it always did, without a question.
    if (BackupIsOwn() && read == listAfterOwnChange_)
        return true;
    const std::optional<qsizetype> backupLines = CountSpreadLines(backupPath_);
    if (!backupLines || lines >= *backupLines)
        return true;
    change.backupLines = *backupLines;
    return false;
}

bool SharedSpreadList::WriteBackupLines(ListChange& change, SpreadLines& lines,
                                        const QStringList& read, bool shorterAsked)
{
    if (!shorterAsked && !BackupMayShrinkTo(read, lines.lines.size(), change)) {
        change.backupKept = true;
        change.backupWanted = lines;
        return true;
    }
    change.result = SaveSpreadLinesLike(backupPath_, lines, listPath_);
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

ListChange SharedSpreadList::ReplaceBackup(const SpreadLines& backupWanted)
{
    ListChange change;
    const FileLock lock(listPath_);
    if (!Locked(lock, change) || !ReadList(change))
        return change;
    SpreadLines wanted = backupWanted;
    if (WriteBackupLines(change, wanted, wanted.lines, true))
        listAfterOwnChange_ = change.list.lines;
    return change;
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
    if (!Locked(lock, change) || !ReadList(change, sizeBefore) || !KeepDailyCopy(change))
        return change;
    SpreadLines lines = change.list;
    lines.lines.append(line);
    const QStringList read = change.list.lines;
    if (SavesInPlace(listPath_)) {
        if (WriteBackupLines(change, lines, read))
            WriteList(change, lines);
    } else if (WriteList(change, lines)) {
        WriteBackupLines(change, lines, read);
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
    QStringList leaving;
    for (const qsizetype row : found)
        leaving.append(change.list.lines.at(row));
    // The trash before the list: a kill in between leaves a line in both,
    // never in neither.
    if (!KeepDailyCopy(change) || !ToTrash(change, leaving))
        return change;
    SpreadLines before = change.list;
    if (!WriteBackupLines(change, before, before.lines))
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
    if (WriteList(change, remaining)) {
        listAfterOwnChange_ = remaining.lines;
        std::vector<qsizetype> rowMap(drop.size(), -1);
        qsizetype next = 0;
        for (size_t i = 0; i < drop.size(); ++i)
            if (!drop[i])
                rowMap[i] = next++;
        TellLinesChanged(change, before.lines, rowMap);
    }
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
    WriteBackupLines(change, now, now.lines);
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
    if (!KeepDailyCopy(change) || !ToTrash(change, {change.list.lines.at(found.front())}))
        return change;
    SpreadLines edited = change.list;
    edited.lines[found.front()] = text;
    const QStringList before = change.list.lines;
    const bool backupWasOwn = BackupIsOwn();
    if (WriteList(change, edited)) {
        change.changedRow = found.front();
        if (backupWasOwn)
            listAfterOwnChange_ = edited.lines;
        TellLinesChanged(change, before, RowsInPlace(before.size()));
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
    if (!ReadList(change) || !KeepDailyCopy(change))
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
    if (!ToTrash(change, LinesLeaving(change.list.lines, restored.lines)))
        return change;
    const QStringList replaced = change.list.lines;
    if (WriteList(change, restored)) {
        if (backupWasOwn)
            listAfterOwnChange_ = restored.lines;
        // Undoing a comment edit gives one line its old text back: what is
        // kept beside it goes back with it.
        const qsizetype row = OnlyRowChanged(replaced, restored.lines);
        if (row >= 0) {
            TellLinesChanged(change, replaced, RowsInPlace(replaced.size()));
        }
    }
    return change;
}

TrashChange SharedSpreadList::PutBack(const QStringList& entries)
{
    TrashChange change;
    ListChange& list = change.list;
    const FileLock lock(listPath_);
    if (!Locked(lock, list) || !ReadList(list))
        return change;
    list.result = trash_.Read(change.trash);
    if (!list.result)
        return change;
    // Taken from the trash as it now is: an entry another copy put back
    // meanwhile is gone from it and comes back only once.
    const std::vector<TrashEntry> taken = TakeEntries(change.trash.lines, entries);
    change.gone = qsizetype(entries.size()) - qsizetype(taken.size());
    if (taken.empty())
        return change;
    QHash<QString, int> held;
    for (const QString& line : list.list.lines)
        ++held[line];
    SpreadLines after = list.list;
    for (const TrashEntry& entry : taken) {
        int& count = held[entry.line];
        if (count > 0) {
            ++change.alreadyThere;
            continue;
        }
        count = 1;
        after.lines.append(entry.line);
        ++change.putBack;
    }
    if (change.putBack > 0) {
        // The list first: a kill before the trash is written leaves the
        // entry in the trash too, and putting it back again only takes it
        // out of the trash.
        if (!KeepDailyCopy(list))
            return change;
        SpreadLines before = list.list;
        if (!WriteBackupLines(list, before, before.lines) || !WriteList(list, after))
            return change;
        listAfterOwnChange_ = after.lines;
    }
    list.result = trash_.Write(change.trash, clock_());
    change.trashWritten = list.result.ok;
    return change;
}

TrashChange SharedSpreadList::ForgetFromTrash(const QStringList& entries)
{
    TrashChange change;
    ListChange& list = change.list;
    const FileLock lock(listPath_);
    if (!Locked(lock, list))
        return change;
    list.result = trash_.Read(change.trash);
    if (!list.result)
        return change;
    const std::vector<TrashEntry> taken = TakeEntries(change.trash.lines, entries);
    change.gone = qsizetype(entries.size()) - qsizetype(taken.size());
    if (taken.empty())
        return change;
    list.result = trash_.Write(change.trash, clock_());
    change.trashWritten = list.result.ok;
    return change;
}

ListChange SharedSpreadList::TrashVanished(const QStringList& seen, qint64 sizeBefore)
{
    ListChange change;
    const FileLock lock(listPath_);
    if (!Locked(lock, change) || !ReadList(change, sizeBefore))
        return change;
    QStringList vanished = LinesLeaving(seen, change.list.lines);
    if (vanished.isEmpty())
        return change;
    // A copy of this program that removed them put them in the trash in
    // the same step: those are not kept twice.
    SpreadLines trash;
    change.result = trash_.Read(trash);
    if (!change.result)
        return change;
    QStringList inTrash;
    inTrash.reserve(trash.lines.size());
    for (const QString& text : trash.lines)
        inTrash.append(ParseTrashLine(text).line);
    vanished = LinesLeaving(vanished, inTrash);
    ToTrash(change, vanished);
    return change;
}

void SharedSpreadList::TellLinesChanged(ListChange& change, const QStringList& before,
                                        const std::vector<qsizetype>& rowMap) const
{
    if (!linesChanged_)
        return;
    const FileResult result = linesChanged_(before, change.list.lines, rowMap);
    if (!result)
        change.besideError = result.error;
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
