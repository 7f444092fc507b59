#include "saved/OutcomeLinks.h"

#include "saved/SpreadLine.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace saved {

namespace {

// What a hand edit of the comment leaves as it was: the date the line starts
// with and the spread code it ends with. Empty for a line too short to have
// both apart.
QString DateAndCode(const QString& line)
{
    if (line.size() < SaveDateLength + 1 + SpreadCodeLength)
        return QString();
    return line.left(SaveDateLength) + QLatin1Char('\n') + line.right(SpreadCodeLength);
}

// The place of every line among its identical ones, and how many of each
// text there are, for the texts asked about only.
struct TwinCount {
    std::vector<qsizetype> twinOfRow;  // -1 for texts not asked about
    QHash<QString, qsizetype> count;
};

TwinCount CountTwins(const QStringList& lines, const QHash<QString, qsizetype>& texts)
{
    TwinCount twins;
    twins.twinOfRow.assign(size_t(lines.size()), -1);
    twins.count = texts;
    for (auto it = twins.count.begin(); it != twins.count.end(); ++it)
        it.value() = 0;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const auto it = twins.count.find(lines.at(row));
        if (it != twins.count.end())
            twins.twinOfRow[size_t(row)] = it.value()++;
    }
    return twins;
}

}  // namespace

OutcomeLinks LinkOutcomes(const QStringList& lines, const std::vector<OutcomeNote>& notes)
{
    OutcomeLinks links;
    links.rowOfNote.assign(notes.size(), -1);
    links.byDateAndCode.assign(notes.size(), false);
    if (notes.empty())
        return links;
    links.noteOfRow.assign(size_t(lines.size()), -1);

    // 1. By text and place: the rows of each text that a note names.
    QHash<QString, std::vector<qsizetype>> rowsOfText;
    for (const OutcomeNote& note : notes)
        rowsOfText.insert(note.line, {});
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const auto it = rowsOfText.find(lines.at(row));
        if (it != rowsOfText.end())
            it->push_back(row);
    }
    std::vector<size_t> unplaced;
    for (size_t i = 0; i < notes.size(); ++i) {
        const std::vector<qsizetype>& rows = *rowsOfText.constFind(notes[i].line);
        const qsizetype twin = notes[i].twin;
        // A second entry for the same line (a copy made by hand) stays in
        // the file but shows nowhere.
        if (twin >= 0 && twin < qsizetype(rows.size()) &&
            links.noteOfRow[size_t(rows[size_t(twin)])] < 0) {
            links.rowOfNote[i] = rows[size_t(twin)];
            links.noteOfRow[size_t(rows[size_t(twin)])] = qint32(i);
        } else if (!notes[i].lineRemoved) {
            unplaced.push_back(i);
        }
    }
    if (unplaced.empty())
        return links;

    // 2. By date and spread code, where that names one line and one note.
    QHash<QString, std::vector<size_t>> notesOfKey;
    for (const size_t i : unplaced) {
        const QString key = DateAndCode(notes[i].line);
        if (!key.isEmpty())
            notesOfKey[key].push_back(i);
    }
    if (notesOfKey.isEmpty())
        return links;
    QHash<QString, std::vector<qsizetype>> rowsOfKey;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const QString& line = lines.at(row);
        if (line.size() < SaveDateLength + 1 + SpreadCodeLength)
            continue;
        const QString key = DateAndCode(line);
        const auto it = notesOfKey.constFind(key);
        if (it != notesOfKey.cend())
            rowsOfKey[key].push_back(row);
    }
    for (auto it = notesOfKey.cbegin(); it != notesOfKey.cend(); ++it) {
        const auto found = rowsOfKey.constFind(it.key());
        if (found == rowsOfKey.cend())
            continue;
        const std::vector<qsizetype>& rows = *found;
        if (it->size() != 1 || rows.size() != 1)
            continue;
        const qsizetype row = rows.front();
        if (links.noteOfRow[size_t(row)] >= 0)
            continue;
        const size_t i = it->front();
        links.rowOfNote[i] = row;
        links.noteOfRow[size_t(row)] = qint32(i);
        links.byDateAndCode[i] = true;
    }
    return links;
}

qsizetype TwinOf(const QStringList& lines, qsizetype row)
{
    if (row < 0 || row >= lines.size())
        return 0;
    const QString& text = lines.at(row);
    return std::count(lines.cbegin(), lines.cbegin() + row, text);
}

bool FollowChangedLines(std::vector<OutcomeNote>& notes, const QStringList& before,
                        const QStringList& after, const std::vector<qsizetype>& rowMap)
{
    if (notes.empty())
        return false;
    const OutcomeLinks links = LinkOutcomes(before, notes);
    const std::vector<OutcomeNote> was = notes;

    // The texts the notes will have, with the lines that carry them.
    QHash<QString, qsizetype> texts;
    for (size_t i = 0; i < notes.size(); ++i) {
        const qsizetype row = links.rowOfNote[i];
        const qsizetype moved =
            row >= 0 && size_t(row) < rowMap.size() ? rowMap[size_t(row)] : qsizetype(-1);
        if (moved >= 0 && moved < after.size())
            texts.insert(after.at(moved), 0);
        else if (row >= 0)
            texts.insert(before.at(row), 0);
        else
            texts.insert(notes[i].line, 0);
    }
    const TwinCount twins = CountTwins(after, texts);

    // Notes without a line wait behind the identical lines that remain:
    // those that waited already keep their order in front, the lines just
    // removed follow in their order in the list.
    constexpr qsizetype JustRemoved = qsizetype(1) << 40;
    std::map<QString, std::vector<std::pair<qsizetype, size_t>>> waiting;
    for (size_t i = 0; i < notes.size(); ++i) {
        OutcomeNote& note = notes[i];
        const qsizetype row = links.rowOfNote[i];
        const qsizetype moved =
            row >= 0 && size_t(row) < rowMap.size() ? rowMap[size_t(row)] : qsizetype(-1);
        if (moved >= 0 && moved < after.size()) {
            note.line = after.at(moved);
            note.twin = twins.twinOfRow[size_t(moved)];
            note.lineRemoved = false;
            continue;
        }
        if (row >= 0) {
            // Deleted: it keeps the line's text as it was, to be found when
            // that line comes back.
            note.line = before.at(row);
            note.lineRemoved = true;
            waiting[note.line].push_back({JustRemoved + row, i});
        } else {
            waiting[note.line].push_back({note.twin, i});
        }
    }
    for (auto& [text, queue] : waiting) {
        std::stable_sort(queue.begin(), queue.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        qsizetype twin = twins.count.value(text);
        for (const auto& [order, i] : queue)
            notes[i].twin = twin++;
    }

    for (size_t i = 0; i < notes.size(); ++i)
        if (notes[i].line != was[i].line || notes[i].twin != was[i].twin ||
            notes[i].lineRemoved != was[i].lineRemoved)
            return true;
    return false;
}

bool SettleLinks(std::vector<OutcomeNote>& notes, const QStringList& lines,
                 const OutcomeLinks& links)
{
    bool changed = false;
    for (size_t i = 0; i < notes.size(); ++i) {
        const qsizetype row = links.rowOfNote[i];
        if (row < 0)
            continue;
        OutcomeNote& note = notes[i];
        if (links.byDateAndCode[i]) {
            note.line = lines.at(row);
            note.twin = TwinOf(lines, row);
            changed = true;
        }
        if (note.lineRemoved) {
            note.lineRemoved = false;
            changed = true;
        }
    }
    return changed;
}

}  // namespace saved
