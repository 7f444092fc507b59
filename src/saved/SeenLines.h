#pragma once
// Finding the lines a user saw in the list as the file holds it now. Between
// showing the list and acting on it, another copy of the program, an editor
// or a sync client may have added, removed or changed lines; an action on
// the lines the user saw must reach exactly those lines, or none.

#include <QStringList>

#include <vector>

namespace saved {

// For each row of seen, its row in now, or -1 where that line has gone or
// changed, or can no longer be told apart from an equal line (the number of
// equal lines in the changed stretch differs). Lines before and after the
// changed stretch keep their places; in the stretch a line is found by its
// text and its place among equal lines.
std::vector<qsizetype> FindSeenRows(const QStringList& seen, const QStringList& now,
                                    const std::vector<qsizetype>& rows);

// The lines of now that are not among those of seen (each line of seen
// accounts for one equal line of now), in their order in now.
QStringList LinesAddedSince(const QStringList& seen, const QStringList& now);

}  // namespace saved
