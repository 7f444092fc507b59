#pragma once
// The outcome notes of the saved readings, kept in their own file beside the
// list (OutcomeFile.h says how it reads, OutcomeLinks.h how a note finds its
// line). The file is read and written as the list is: the same encodings,
// whole or not at all (in place where the folder takes no new file), the
// same Dutch reasons; and every write is made under the list's own lock, on
// a fresh reading of the list and of the notes, so that notes another copy
// wrote meanwhile stay and a note lands on the line the user saw.

#include "saved/FileStamp.h"
#include "saved/OutcomeLinks.h"
#include "saved/SpreadListFile.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace saved {

// "MorvelinLijst.uitkomst.txt" for "MorvelinLijst.txt": beside the list, by
// its name.
QString OutcomePathBeside(const QString& listPath);

struct OutcomeRead {
    FileResult result;   // the file could not be read
    OutcomeParse parse;  // parse.fault: read, but not whole
    SpreadEncoding encoding = SpreadEncoding::None;
};

// Reads the notes file (no notes when it does not exist).
OutcomeRead ReadOutcomeFile(const QString& path);

struct OutcomeSaved {
    FileResult result;
    bool changedMeanwhile = false;  // the line is no longer in the list as seen
    bool written = false;           // the file changed
};

class OutcomeNotes {
public:
    OutcomeNotes(const QString& notesPath, const QString& listPath);

    const QString& path() const { return path_; }
    const QString& listPath() const { return listPath_; }

    // Reads the file again when it changed since it was last read. The
    // notes that could be read are kept also when the file is not whole.
    void Refresh();
    // Why the file did not read (whole) at the last Refresh; empty when it did.
    const QString& fault() const { return fault_; }
    const std::vector<OutcomeNote>& notes() const { return notes_; }

    // For the lines of a list, the note of each (OutcomeLinks.h); made anew
    // only when the lines or the notes changed since the last call.
    const OutcomeLinks& LinksFor(const QStringList& lines);
    // Lets go of the lines linked last (the list window closed): their
    // memory goes now, not at the next reading.
    void ForgetLinks();
    // Counts the times LinksFor linked anew.
    quint64 linksVersion() const { return linksVersion_; }
    // The note of line `row` of lines; nothing when it has none.
    const OutcomeNote* NoteOfRow(const QStringList& lines, qsizetype row);
    // The note of a line of the list by its text and its place among
    // identical lines, as an export walks the list; nothing when none.
    // (NoteOfRow gives the same, with the hand-edit fallback.)
    std::optional<OutcomeNote> NoteFor(const QString& line, qsizetype twin) const;

    // The note of line `row` of seen (the list as the user saw it) becomes
    // text, dated today; an empty text removes it. Under the list's lock,
    // on a fresh reading of the list and the notes; nothing is written when
    // the note already reads so, when the line is gone or changed meanwhile
    // (changedMeanwhile) or when the file is not whole (its fault is the
    // error).
    OutcomeSaved Save(const QStringList& seen, qsizetype row, const QString& text,
                      const QDate& today);

    // Called while the list's lock is held, right after the program changed
    // the list from before to after (rowMap as FollowChangedLines): the
    // notes follow their lines. A failure leaves the file as it was.
    FileResult FollowChangedLinesLocked(const QStringList& before, const QStringList& after,
                                        const std::vector<qsizetype>& rowMap);

private:
    // Writes notes (whose file read as `read`) to the file.
    FileResult Write(const OutcomeRead& read, const std::vector<OutcomeNote>& notes);

    QString path_;
    QString listPath_;
    FileStamp stamp_;
    bool read_ = false;
    QString fault_;
    std::vector<OutcomeNote> notes_;
    // What LinksFor last linked.
    QStringList linkedLines_;
    quint64 notesVersion_ = 0;
    quint64 linkedVersion_ = ~quint64(0);
    OutcomeLinks links_;
    quint64 linksVersion_ = 0;
};

}  // namespace saved
