#pragma once
// What the list window shows and does, without a screen: the lines of the
// list file on show and the stamp of the file they came from, the find
// query and the rows it lets through, the selection and the current line
// kept as lines of the file, and every change the window offers. Each
// change works on the lines the user saw, through SharedSpreadList, and
// leaves the session showing what to show next; its reply says what to
// tell the user. The window only draws the rows, asks the questions and
// shows the replies.
//
// While the window is closed the session holds no lines: it only knows the
// file's last stamp, so that a save can tell a file cut by an editor from a
// list that became shorter.

#include "journal/EntryCache.h"
#include "journal/FindQuery.h"
#include "journal/ReadingEntry.h"
#include "saved/FileStamp.h"
#include "saved/OutcomeNotes.h"
#include "saved/SharedSpreadList.h"
#include "saved/SpreadLine.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace saved {

// What the window does after a change.
struct SessionReply {
    bool done = false;          // the change was made (or there was nothing to do)
    bool shownChanged = false;  // other rows are on show: the view shows them anew
    QString error;              // for the error box
    QString information;        // for an information box
    bool written = false;       // "Bewerk Opm.": the line was written
    // The backup, longer than the list now, was kept (it may be the only
    // whole copy of lines another program took away): the question that
    // lets the user replace it all the same, with ReplaceBackup().
    QString keptBackupQuestion;
    SpreadLines keptBackupWanted;
};

// The question for a change that kept the backup; empty when it did not.
QString KeptBackupQuestion(const ListChange& change, const QString& backupPath);

// A change asked about: the lines on show when the question came and the
// lines it acts on, so that the answer holds for those lines even when the
// list changes while the question is open (a save in the main window).
struct AskedChange {
    SpreadLines seen;
    std::vector<qsizetype> lines;  // rows of seen.lines
    QString question;
    SplitLine split;  // "Bewerk Opm.": the parts of the line edited
    bool empty() const { return lines.empty(); }
};

class ListSession {
public:
    explicit ListSession(SharedSpreadList& file);
    ~ListSession();
    ListSession(const ListSession&) = delete;
    ListSession& operator=(const ListSession&) = delete;

    SharedSpreadList& file() { return file_; }

    // Reads the list file (no lines when it does not exist) and puts all of
    // it on show, without a query, nothing selected, the last line current.
    SessionReply Open();
    // The window closed: the lines and what was made from them go.
    void Close();
    bool isOpen() const { return open_; }

    const SpreadLines& lines() const { return lines_; }
    const FileStamp& stamp() const { return stamp_; }

    // --- finding ----------------------------------------------------------
    // Lines matching query are on show (an empty query shows every line).
    // The selection and the current line follow their lines; a current line
    // the query leaves out gives way to the last row on show.
    void SetQuery(const journal::FindQuery& query);
    bool filtering() const { return !query_.isEmpty(); }
    // Makes the search entries of the lines now, on other threads, so that
    // the first keystroke does not wait for them (the find bar opens).
    void PrepareSearch();

    qsizetype shownCount() const;
    qsizetype LineOfRow(qsizetype row) const;   // -1 outside
    qsizetype RowOfLine(qsizetype line) const;  // -1 where not on show
    const QString& ShownLine(qsizetype row) const;
    QStringList ShownLines() const;
    // The lines on show as the clipboard takes them: each followed by
    // CR LF, the last one too.
    QString ShownText() const;
    // The statistics of the rows on show, counted from the search entries.
    journal::StatisticsPerDeck CountShown();
    // The same for the rows on show whose reading has an outcome note.
    journal::StatisticsPerDeck CountShownWithOutcome();
    // The bytes the search entries take (none until a search or a count).
    qsizetype searchBytes() const { return entries_.bytes(); }
    // Counts the lines on show changed with each SetQuery and change; the
    // statistics recount only when it moved.
    quint64 shownVersion() const { return shownVersion_; }

    // --- selection and current line, as lines of the file ------------------
    void Select(std::vector<qsizetype> lines, qsizetype current);
    const std::vector<qsizetype>& selectedLines() const { return selected_; }
    qsizetype currentLine() const { return current_; }
    bool ExactlyOneSelected() const { return selected_.size() == 1; }
    // The file line reopened by "Kies" (offset 0) or Up and Down (-1, +1):
    // the neighbour on show of the current line; -1 when there is none or
    // not exactly one line is selected.
    qsizetype LineToReopen(int offset) const;
    void MakeLastRowCurrent();

    // --- changes ------------------------------------------------------------
    // A save from the main window: the line is appended to the file as it
    // now is, and the list on show follows when the session is open.
    ListChange Save(const QString& line);
    // "Wis Lijst": the lines on show (all of them without a query), with
    // the question to ask; empty when there is nothing to clear.
    AskedChange AskRemoveShown() const;
    // "Wis Selectie": the selected lines.
    AskedChange AskRemoveSelection() const;
    SessionReply Remove(const AskedChange& asked);
    // Whether the current line is the last line of the file: the spread on
    // the main window is most likely that one.
    bool CurrentIsLastLine() const;
    // "Bewerk Opm.": the backup gets the list before the comment of the
    // current line is asked; edit then holds that line and its parts.
    SessionReply BeginEdit(AskedChange& edit);
    // The comment typed: the line is edited and becomes the current line,
    // selected. The comment as it was writes nothing: the line stays
    // exactly as it was.
    SessionReply FinishEdit(const AskedChange& edit, const QString& comment);
    // "Herstel". The reply's information says when no backup was found.
    SessionReply Restore();
    // Reads the file again when its stamp changed (another program wrote
    // it); shownChanged when the lines on show changed. Lines it took out
    // go to the trash.
    SessionReply Follow();
    // "Terugzetten" in the trash window: the entries go back into the list
    // (see SharedSpreadList::PutBack), which is on show afterwards, the
    // lines put back last; change tells what happened.
    SessionReply PutBack(const QStringList& entries, TrashChange& change);
    // The user agreed to let the backup go that a change kept: it gets the
    // list as it now is.
    SessionReply ReplaceBackup(const SpreadLines& backupWanted);

    // --- outcome notes --------------------------------------------------------
    // The notes beside the list; they follow "Bewerk Opm." and deleting in
    // the same locked step as the list.
    OutcomeNotes& outcomes() { return outcomes_; }
    // The note of a line of the file on show (the file read again when it
    // changed); nothing when the line has none.
    const OutcomeNote* OutcomeOfLine(qsizetype line);
    // The note of `line` of seen (the lines on show when the note was
    // shown) becomes text, dated today. The reply's information says when
    // the line changed meanwhile; the list on show then follows the file.
    SessionReply SaveOutcome(const SpreadLines& seen, qsizetype line, const QString& text);

private:
    // The notes linked to the lines on show, the notes file read again
    // when it changed.
    const OutcomeLinks& OutcomeLinksNow();
    // The folded note texts the find bar searches beside the lines.
    const journal::LineTexts& FoldedOutcomes();
    // The lines of the file as they now are: the search entries of lines
    // that stayed are kept, the selection and the current line follow.
    void Adopt(const SpreadLines& now, const FileStamp& stamp);
    void Refilter();
    // The list as a change wrote it is on show, nothing selected.
    void ShowWritten(const ListChange& change);
    SessionReply Outcome(const ListChange& change);

    SharedSpreadList& file_;
    bool open_ = false;
    SpreadLines lines_;
    FileStamp stamp_;
    journal::FindQuery query_;
    journal::Rows shownRows_;  // while filtering: the file line of each row
    journal::EntryCache entries_;
    std::vector<qsizetype> selected_;  // sorted
    qsizetype current_ = -1;
    quint64 shownVersion_ = 0;
    OutcomeNotes outcomes_;
    journal::LineTexts foldedOutcomes_;
    const OutcomeLinks* foldedFrom_ = nullptr;
    quint64 foldedVersion_ = ~quint64(0);
};

// Told when another program changed a line acted on meanwhile.
extern const char ChangedMeanwhileText[];

}  // namespace saved
