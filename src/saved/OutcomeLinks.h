#pragma once
// How an outcome note finds its line of the list. The list file has room for
// nothing but its lines, so a note names its line by the line's whole text,
// and among identical lines (a reading saved twice on one day) by its place
// among them: the first, the second...
//
// 1. A note belongs to the line with exactly its text and place.
// 2. A note whose line is not found that way (the comment was edited by
//    hand) belongs to the one line with the same date and spread code, when
//    there is exactly one such line, no other note claims it, and it has no
//    note of its own. A note whose line was deleted through the program
//    waits for that line and takes no other.
// 3. Any other note belongs to no line for now, and stays in the file.
//
// When the program itself changes lines ("Bewerk Opm.", deleting, a
// "Herstel" that undoes a comment edit), the notes follow in the same step
// under the list's lock: a note of an edited line takes its new text; a note of a deleted line
// keeps the line's text and is marked deleted, with a place after the identical lines that remain,
// so that the line brought back (the very same text) finds its note again.

#include "saved/OutcomeFile.h"

#include <QStringList>

#include <vector>

namespace saved {

// Where each note belongs: rowOfNote[i] the line of notes[i] (-1 none), and
// NoteAt(row) the note of each line (-1 none).
struct OutcomeLinks {
    std::vector<qsizetype> rowOfNote;
    // Per line, four bytes (a list has at most a million lines); empty
    // when there are no notes, so a list without them costs nothing more.
    std::vector<qint32> noteOfRow;
    qsizetype NoteAt(qsizetype row) const
    {
        return row >= 0 && size_t(row) < noteOfRow.size() ? noteOfRow[size_t(row)] : -1;
    }
    // Whether the note found its line only by date and spread code.
    std::vector<bool> byDateAndCode;
};

OutcomeLinks LinkOutcomes(const QStringList& lines, const std::vector<OutcomeNote>& notes);

// The place of line `row` among the lines identical to it: 0 when none of
// them comes before it.
qsizetype TwinOf(const QStringList& lines, qsizetype row);

// The notes after the program changed the list from `before` to `after`:
// rowMap gives each line of before its row in after, or -1 where it was
// removed. Returns whether any note changed.
bool FollowChangedLines(std::vector<OutcomeNote>& notes, const QStringList& before,
                        const QStringList& after, const std::vector<qsizetype>& rowMap);

// Notes that found their line by date and spread code are written under
// that line's text and place from now on, and a deleted line's note whose
// line is back loses its mark. Returns whether any note changed.
bool SettleLinks(std::vector<OutcomeNote>& notes, const QStringList& lines,
                 const OutcomeLinks& links);

}  // namespace saved
