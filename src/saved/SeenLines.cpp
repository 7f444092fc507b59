#include "saved/SeenLines.h"

#include <QHash>

#include <algorithm>

namespace saved {

namespace {

struct Places {
    std::vector<qsizetype> seen, now;
};

// Whether now holds exactly the lines of seen, in order; compared from both
// ends, as a change by another program mostly lies at one of them.
bool Unchanged(const QStringList& seen, const QStringList& now)
{
    if (seen.size() != now.size())
        return false;
    for (qsizetype i = seen.size() - 1; i >= 0; --i)
        if (seen.at(i) != now.at(i))
            return false;
    return true;
}

}  // namespace

std::vector<qsizetype> FindSeenRows(const QStringList& seen, const QStringList& now,
                                    const std::vector<qsizetype>& rows)
{
    const qsizetype seenSize = seen.size();
    std::vector<qsizetype> found;
    found.reserve(rows.size());
    if (Unchanged(seen, now)) {
        for (const qsizetype row : rows)
            found.push_back(row >= 0 && row < seenSize ? row : -1);
        return found;
    }
    // Where each text acted on stands in both lists: only those texts are
    // looked up, so a change of one line hashes one text per line read.
    QHash<QString, Places> places;
    for (const qsizetype row : rows)
        if (row >= 0 && row < seenSize)
            places.insert(seen.at(row), Places{});
    for (qsizetype i = 0; i < seenSize; ++i) {
        const auto it = places.find(seen.at(i));
        if (it != places.end())
            it->seen.push_back(i);
    }
    for (qsizetype i = 0; i < now.size(); ++i) {
        const auto it = places.find(now.at(i));
        if (it != places.end())
            it->now.push_back(i);
    }
    for (const qsizetype row : rows) {
        if (row < 0 || row >= seenSize) {
            found.push_back(-1);
            continue;
        }
        const Places& at = *places.constFind(seen.at(row));
        if (at.now.size() != at.seen.size()) {
            found.push_back(-1);
            continue;
        }
        const auto k = std::lower_bound(at.seen.cbegin(), at.seen.cend(), row) - at.seen.cbegin();
        found.push_back(at.now[size_t(k)]);
    }
    return found;
}

QStringList LinesAddedSince(const QStringList& seen, const QStringList& now)
{
    return LinesAddedSince(seen, now, QStringList());
}

QStringList LinesAddedSince(const QStringList& seen, const QStringList& now,
                            const QStringList& alsoHeld)
{
    QHash<QString, qsizetype> inSeen, inHeld;
    for (const QString& line : seen)
        ++inSeen[line];
    for (const QString& line : alsoHeld)
        ++inHeld[line];
    QHash<QString, qsizetype> accounted;
    for (auto it = inSeen.cbegin(); it != inSeen.cend(); ++it)
        accounted[it.key()] = it.value();
    for (auto it = inHeld.cbegin(); it != inHeld.cend(); ++it)
        accounted[it.key()] = std::max(accounted.value(it.key()), it.value());
    QStringList added;
    for (const QString& line : now) {
        auto it = accounted.find(line);
        if (it != accounted.end() && *it > 0)
            --*it;
        else
            added.append(line);
    }
    return added;
}

}  // namespace saved
