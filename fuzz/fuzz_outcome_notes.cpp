// Arbitrary bytes as an outcome notes file, read against a small list. A
// crash, a sanitizer report or an abort() below is a finding.
//
// Promises checked:
// - a file that reads whole, written back and read again, gives the same
//   notes (text, line, place, date, mark) and the same "#" lines;
// - a file that does not read whole names a line of it;
// - linking never gives one line two notes or a note a line outside the
//   list, and a note's own line and place always win;
// - after the list loses or changes lines, every note is still there with
//   its text, and no two notes name the same line and place unless they
//   did before.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "saved/OutcomeFile.h"
#include "saved/OutcomeLinks.h"
#include "saved/SpreadListFile.h"

using namespace saved;

namespace {

bool SameNotes(const std::vector<OutcomeNote>& a, const std::vector<OutcomeNote>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].line != b[i].line || a[i].twin != b[i].twin || a[i].text != b[i].text ||
            a[i].written != b[i].written || a[i].lineRemoved != b[i].lineRemoved)
            return false;
    return true;
}

void CheckLinks(const QStringList& lines, const std::vector<OutcomeNote>& notes)
{
    const OutcomeLinks links = LinkOutcomes(lines, notes);
    if (links.rowOfNote.size() != notes.size() ||
        (!notes.empty() && links.noteOfRow.size() != size_t(lines.size())))
        abort();
    for (size_t i = 0; i < notes.size(); ++i) {
        const qsizetype row = links.rowOfNote[i];
        if (row < -1 || row >= lines.size())
            abort();
        if (row >= 0 && links.NoteAt(row) != qsizetype(i))
            abort();
        if (row >= 0 && !links.byDateAndCode[i] &&
            (lines.at(row) != notes[i].line || TwinOf(lines, row) != notes[i].twin))
            abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SpreadLines file = DecodeSpreadBytes(bytes);
    const OutcomeParse parse = ParseOutcomeLines(file.lines);
    if (!parse.fault.isEmpty() && !parse.fault.startsWith(QLatin1String("Regel ")))
        abort();

    if (parse.fault.isEmpty()) {
        std::vector<OutcomeNote> kept;
        for (const OutcomeNote& note : parse.notes)
            if (!note.text.isEmpty())
                kept.push_back(note);
        const OutcomeParse again =
            ParseOutcomeLines(FormatOutcomeLines(parse.notes, parse.comments));
        if (!again.fault.isEmpty() || !SameNotes(again.notes, kept) ||
            again.comments != parse.comments)
            abort();
    }

    // A small list made of the notes' own lines (the first bytes choose
    // which), with an identical line and a hand-edited one among them.
    QStringList lines;
    for (size_t i = 0; i < parse.notes.size() && i < 12; ++i) {
        const uint8_t pick = size > i ? data[i] : 0;
        const QString& line = parse.notes[i].line;
        if (pick & 1)
            lines << line;
        if (pick & 2)
            lines << line;
        if ((pick & 4) && line.size() > 25)
            lines << line.left(11) + QStringLiteral("hand") + line.right(14);
    }
    lines << QStringLiteral("14.jun.24 (vast) [0] 38 20 01");
    CheckLinks(lines, parse.notes);

    // The list loses every line the next bytes mark and changes one.
    std::vector<qsizetype> rowMap(size_t(lines.size()), -1);
    QStringList after;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const uint8_t pick = size_t(row) + 12 < size ? data[row + 12] : 0;
        if (pick & 8)
            continue;
        rowMap[size_t(row)] = after.size();
        after << ((pick & 16) ? lines.at(row) + QStringLiteral(" bewerkt") : lines.at(row));
    }
    std::vector<OutcomeNote> followed = parse.notes;
    FollowChangedLines(followed, lines, after, rowMap);
    if (followed.size() != parse.notes.size())
        abort();
    std::multiset<QString> textsBefore, textsAfter;
    for (size_t i = 0; i < followed.size(); ++i) {
        textsBefore.insert(parse.notes[i].text);
        textsAfter.insert(followed[i].text);
    }
    if (textsBefore != textsAfter)
        abort();
    std::set<std::pair<QString, qsizetype>> keysBefore, keysAfter;
    bool doubledBefore = false;
    for (const OutcomeNote& note : parse.notes)
        doubledBefore |= !keysBefore.insert({note.line, note.twin}).second;
    if (!doubledBefore)
        for (const OutcomeNote& note : followed)
            if (!keysAfter.insert({note.line, note.twin}).second)
                abort();
    CheckLinks(after, followed);
    return 0;
}
