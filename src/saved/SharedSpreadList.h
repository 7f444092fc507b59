#pragma once
// The list file and its backup as every running copy of the program, an
// editor and a sync client share them. Each change is made under the list's
// lock on a fresh reading of the file, and applies what the user asked to
// the lines the user saw: lines that others added meanwhile stay, and when a
// line the user acted on has gone or changed meanwhile nothing is written.
//
// One copy alone behaves as the list always did: a save appends and then
// writes the backup with the same lines; the list window's changes write the
// backup with the list as it stood before them; "Herstel" writes the backup
// back; the end of the run removes the backup, unless another copy still
// runs on the same folder and may need it.
//
// The backup may be the only whole copy of the list: a change never writes
// it from a reading shorter than it, unless this copy's own change made the
// list shorter, without the user's word (backupKept, ReplaceBackup).

#include "saved/CopiesInFolder.h"
#include "saved/DailyCopies.h"
#include "saved/FileStamp.h"
#include "saved/ListTrash.h"
#include "saved/SpreadListFile.h"

#include <functional>
#include <vector>

namespace saved {

struct ListChange {
    FileResult result;              // the first failure, if any
    bool listWritten = false;       // the list file holds the change
    bool changedMeanwhile = false;  // a line acted on had gone or changed: nothing written
    bool backupMissing = false;     // "Herstel" found no backup: nothing written
    // The list file as it is now (after the change, or as found when nothing
    // was written), and its stamp taken under the lock; hasList says
    // whether it was read or written.
    bool hasList = false;
    SpreadLines list;
    FileStamp stamp;
    // Where the line that was changed stands in list ("Bewerk Opm."), or -1.
    qsizetype changedRow = -1;
    // The backup was left as it was: the list read shorter than the backup,
    // and not by a change of this copy. The backup may be the only whole
    // copy of a list that something else cut; the user is asked before
    // ReplaceBackup writes it over. backupLines is how many it holds.
    bool backupKept = false;
    qsizetype backupLines = 0;
    // What the change would have written to the backup, for ReplaceBackup.
    SpreadLines backupWanted;
    // What is kept beside the list by line (the outcome notes) could not
    // follow the change: the reason, for the error box.
    QString besideError;
};

// A change of the trash ("Terugzetten", "Definitief wissen"): the list
// part as for the list's own changes, and the trash as it is afterwards.
struct TrashChange {
    ListChange list;
    bool trashWritten = false;
    SpreadLines trash;
    qsizetype putBack = 0;       // lines that went back into the list
    qsizetype alreadyThere = 0;  // entries whose line the list held already
    qsizetype gone = 0;          // entries no longer in the trash (another copy took them)
};
// Told under the list's lock, right after a change of this copy removed or
// edited lines ("Wis Selectie", "Wis Lijst", "Bewerk Opm.", a "Herstel" that
// gives one line its old text back), so that what is kept beside the list by line follows in the
// same step: before and after are the list around the change, rowMap gives
// each line of before its row in after (-1: removed).
using LinesChangedHook = std::function<FileResult(
    const QStringList& before, const QStringList& after, const std::vector<qsizetype>& rowMap)>;

class SharedSpreadList {
public:
    // The list file and the backup beside it, in the working directory.
    SharedSpreadList();
    SharedSpreadList(const QString& listPath, const QString& backupPath);

    const QString& listPath() const { return listPath_; }
    const QString& backupPath() const { return backupPath_; }

    // Saving a spread: appends the line and writes the backup with the same
    // lines. Where the list is written in place (its folder takes no new
    // file), the backup comes first, so that a whole copy exists meanwhile.
    ListChange Append(const QString& line);
    // The same, where knownBefore is the file as the caller last knew it: a
    // reading shorter than that, or than the file just before the lock, is
    // read again until it holds still (see ReadingHeldStill.h), so a save
    // at the moment an editor rewrites the list in place (cut to nothing,
    // then written) does not write the cut list with its one new line.
    ListChange Append(const QString& line, const FileStamp& knownBefore);

    // The list window's changes. seen is the list as the window shows it;
    // rows index into it.
    // Removes the lines at rows; the backup gets the list as it stood.
    ListChange RemoveLines(const SpreadLines& seen, const std::vector<qsizetype>& rows);
    // The backup gets the list as it stands, once the line at row is found
    // still there ("Bewerk Opm.", before asking).
    ListChange BackupBeforeEdit(const SpreadLines& seen, qsizetype row);
    // The line at row becomes text.
    ListChange ReplaceLine(const SpreadLines& seen, qsizetype row, const QString& text);
    // The list becomes the backup's lines (in the backup's encoding), and
    // keeps the lines added since the change that the backup undoes.
    ListChange Restore(const SpreadLines& seen);

    // The backup gets what the change that kept it (backupKept) would have
    // written: the user's answer to its question.
    ListChange ReplaceBackup(const SpreadLines& wanted);

    // The trash and the daily copies: every change above keeps what it
    // takes out of the list in the trash, and the list as it stood before
    // the day's first change in a daily copy, in the same locked step.
    const ListTrash& trash() const { return trash_; }
    const DailyCopies& dailyCopies() const { return dailyCopies_; }
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    // "Terugzetten": the trash entries (their lines in the trash file) go
    // back into the list, at its end, and out of the trash; an entry whose
    // line the list already holds only leaves the trash.
    TrashChange PutBack(const QStringList& entries);
    // "Definitief wissen": the entries leave the trash.
    TrashChange ForgetFromTrash(const QStringList& entries);
    // The list window saw the lines seen; the file now lacks some (another
    // program removed them): those the trash does not hold yet go there.
    // sizeBefore is the file's size when seen was read (see ReadList).
    ListChange TrashVanished(const QStringList& seen, qint64 sizeBefore);
    void SetLinesChangedHook(LinesChangedHook hook) { linesChanged_ = std::move(hook); }

    bool BackupExists() const;
    // Whether the backup is still the one this copy wrote last.
    bool BackupIsOwn() const;

    // The end of the run: the backup goes, unless another copy runs on the
    // folder.
    void EndOfRun();

private:
    // Reads the list (none when it does not exist) into change.list. A
    // reading smaller than the file was when this copy last saw it may have
    // caught an editor between cutting the file and writing it again: it
    // is read again once the file has stood still for a moment. So is one
    // smaller than sizeBefore, the file as the caller knew it.
    bool ReadList(ListChange& change, qint64 sizeBefore = 0);
    bool ReadListOnce(ListChange& change) const;
    bool WriteList(ListChange& change, SpreadLines& lines);
    // Writes lines, made from the reading read, to the backup; leaves the
    // backup as it is (backupKept) when read is shorter than it and not
    // from this copy's own change, unless shorterAsked.
    bool WriteBackupLines(ListChange& change, SpreadLines& lines, const QStringList& read,
                          bool shorterAsked = false);
    bool BackupMayShrinkTo(const QStringList& read, qsizetype lines, ListChange& change) const;

    // The list as it stands goes to the day's copy when it has none yet.
    bool KeepDailyCopy(ListChange& change);
    // Lines that leave the list go to the trash; false on a failure.
    bool ToTrash(ListChange& change, const QStringList& lines);
    void TellLinesChanged(ListChange& change, const QStringList& before,
                          const std::vector<qsizetype>& rowMap) const;

    QString listPath_;
    QString backupPath_;
    CopiesInFolder copies_;
    ListTrash trash_;
    DailyCopies dailyCopies_;
    Clock clock_ = SystemNow;
    LinesChangedHook linesChanged_;

    // Whether the backup is still the one this copy wrote last: its stamp
    // then, and the list as this copy's changes since left it. Lines of the
    // list beyond those were added by others, and "Herstel" keeps them.
    FileStamp ownBackupStamp_;
    // The list as this copy last read or wrote it.
    FileStamp lastSeen_;
    QStringList listAfterOwnChange_;
};

}  // namespace saved
