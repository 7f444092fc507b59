#pragma once
// Finding the lines a user saw in the list as the file holds it now. Between
// showing the list and acting on it, another copy of the program, an editor
// or a sync client may have added, removed or changed lines; an action on
// the lines the user saw must reach exactly those lines, or none.
//
// A line is known by its text. Equal lines (a spread saved twice on one
// day) are known by their place among each other, and only while their
// number is the same in both lists: once one of them went or came, nobody
// can tell which one, and acting on the wrong one loses the line that
// stayed. A line removed while an equal one was added elsewhere looks like
// the line that stayed; lines written by the program differ in date,
// comment or spread, so that takes a twin saved twice and removed at once.

#include <QStringList>

#include <vector>

namespace saved {

// For each row of seen, its row in now, or -1 where that line has gone or
// changed, or can no longer be told apart from an equal line (the number of
// equal lines differs).
std::vector<qsizetype> FindSeenRows(const QStringList& seen, const QStringList& now,
                                    const std::vector<qsizetype>& rows);

// The lines of now that are not among those of seen (each line of seen
// accounts for one equal line of now), in their order in now.
QStringList LinesAddedSince(const QStringList& seen, const QStringList& now);

// The same, where the lines of alsoHeld account for lines of now as well:
// of n equal lines in now, those beyond the larger of their numbers in seen
// and in alsoHeld. "Herstel" adds these to the backup's lines (alsoHeld),
// so a line another copy saved, which that copy also wrote into the
// backup, comes back once and not twice.
QStringList LinesAddedSince(const QStringList& seen, const QStringList& now,
                            const QStringList& alsoHeld);

}  // namespace saved
