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
    // A few texts (the current line and a selection, as the window
    // follows the file) are compared directly, which costs a length test
    // for most lines; many are looked up.
    std::vector<std::pair<const QString*, Places*>> few;
    if (places.size() <= 8)
        for (auto it = places.begin(); it != places.end(); ++it)
            few.emplace_back(&it.key(), &it.value());
    const auto placeOf = [&](const QString& line) -> Places* {
        if (places.size() > 8) {
            const auto it = places.find(line);
            return it != places.end() ? &*it : nullptr;
        }
        for (const auto& [text, at] : few)
            if (line == *text)
                return at;
        return nullptr;
    };
    for (qsizetype i = 0; i < seenSize; ++i)
        if (Places* at = placeOf(seen.at(i)))
            at->seen.push_back(i);
    for (qsizetype i = 0; i < now.size(); ++i)
        if (Places* at = placeOf(now.at(i)))
            at->now.push_back(i);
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
