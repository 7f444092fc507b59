/*
 * Matches rows between two readings of a list by text and order. FindSeenRows strips the equal
 * lines at both ends, where rows map by arithmetic, and indexes the stretch between them once a
 * row falls inside it. LinesAddedSince ignores positions and counts equal lines instead.
 */
#include "saved/SeenLines.h"

#include <QHash>

#include <algorithm>

namespace saved {

namespace {

// Where each text stands in lines [from, to), in order.
QHash<QString, std::vector<qsizetype>> Places(const QStringList& lines, qsizetype from,
                                              qsizetype to)
{
    QHash<QString, std::vector<qsizetype>> places;
    for (qsizetype i = from; i < to; ++i)
        places[lines.at(i)].push_back(i);
    return places;
}

}  // namespace

std::vector<qsizetype> FindSeenRows(const QStringList& seen, const QStringList& now,
                                    const std::vector<qsizetype>& rows)
{
    const qsizetype seenSize = seen.size();
    const qsizetype nowSize = now.size();
    const qsizetype shorter = qMin(seenSize, nowSize);
    qsizetype head = 0;
    while (head < shorter && seen.at(head) == now.at(head))
        ++head;
    qsizetype tail = 0;
    // Stopping at shorter - head keeps head and tail from claiming one line twice: A A against A A
    // A gives head 2 and tail 0.
    while (tail < shorter - head && seen.at(seenSize - 1 - tail) == now.at(nowSize - 1 - tail))
        ++tail;
    const qsizetype seenEnd = seenSize - tail;  // the changed stretch is [head, seenEnd)
    const qsizetype nowEnd = nowSize - tail;

    QHash<QString, std::vector<qsizetype>> seenPlaces, nowPlaces;
    bool placesMade = false;
    std::vector<qsizetype> found;
    found.reserve(rows.size());
    for (const qsizetype row : rows) {
        if (row < 0 || row >= seenSize) {
            found.push_back(-1);
        } else if (row < head) {
            found.push_back(row);
        } else if (row >= seenEnd) {
            // When A B C D has become A X B C D, seenEnd is 1 and nowEnd 2, so row 2 (C) maps to 2
            // - 1 + 2 = 3.
            found.push_back(row - seenEnd + nowEnd);
        } else {
            if (!placesMade) {
                seenPlaces = Places(seen, head, seenEnd);
                nowPlaces = Places(now, head, nowEnd);
                placesMade = true;
            }
            const std::vector<qsizetype>& before = *seenPlaces.constFind(seen.at(row));
            const auto nowIt = nowPlaces.constFind(seen.at(row));
            if (nowIt == nowPlaces.cend() || nowIt->size() != before.size()) {
                found.push_back(-1);
                continue;
            }
            // The places ascend and include row, so k is its rank among equal lines: row 5 in {2,
            // 5} gives k = 1.
            const auto k = std::lower_bound(before.cbegin(), before.cend(), row) - before.cbegin();
            found.push_back(nowIt->at(size_t(k)));
        }
    }
    return found;
}

QStringList LinesAddedSince(const QStringList& seen, const QStringList& now)
{
    QHash<QString, qsizetype> unmatched;
    for (const QString& line : seen)
        ++unmatched[line];
    QStringList added;
    for (const QString& line : now) {
        // Each match uses up one count, so a second equal line in now is added when seen held just
        // one.
        auto it = unmatched.find(line);
        if (it != unmatched.end() && *it > 0)
            --*it;
        else
            added.append(line);
    }
    return added;
}

}  // namespace saved
