#include "saved/OutcomeNotes.h"

#include "saved/FileErrorReason.h"
#include "saved/FileLock.h"
#include "saved/SeenLines.h"

#include <QDir>
#include <QFileInfo>

namespace saved {

namespace {

// The message of the error box for a notes file that did not read whole.
FileResult NotWhole(const QString& path, const QString& fault)
{
    return {false, OpenFailedMessage(QFileInfo(path).absoluteFilePath(), fault)};
}

}  // namespace

QString OutcomePathBeside(const QString& listPath)
{
    const QFileInfo list(listPath);
    return list.dir().filePath(list.completeBaseName() + QStringLiteral(".uitkomst.txt"));
}

OutcomeRead ReadOutcomeFile(const QString& path)
{
    OutcomeRead read;
    if (!QFileInfo::exists(path))
        return read;
    SpreadLines lines;
    read.result = LoadSpreadLines(path, lines);
    if (!read.result)
        return read;
    read.encoding = lines.encoding;
    read.parse = ParseOutcomeLines(lines.lines);
    return read;
}

OutcomeNotes::OutcomeNotes(const QString& notesPath, const QString& listPath)
    : path_(notesPath), listPath_(listPath)
{
}

void OutcomeNotes::Refresh()
{
    // The stamp before the reading: a change while it reads is read again.
    const FileStamp stamp = StampOf(path_);
    if (read_ && stamp == stamp_)
        return;
    const OutcomeRead read = ReadOutcomeFile(path_);
    stamp_ = stamp;
    read_ = true;
    ++notesVersion_;
    if (!read.result) {
        // Unreadable for now (another program holds it, or it is too
        // large): the notes read before stay on show.
        fault_ = read.result.error;
        read_ = false;
        return;
    }
    notes_ = read.parse.notes;
    fault_ = read.parse.fault.isEmpty() ? QString() : NotWhole(path_, read.parse.fault).error;
}

const OutcomeLinks& OutcomeNotes::LinksFor(const QStringList& lines)
{
    // The lines linked last are held here, so the list they share cannot
    // change in place: the same data is the same text, other data is linked
    // anew (no slower than comparing it line by line).
    if (linkedVersion_ != notesVersion_ || linkedLines_.size() != lines.size() ||
        linkedLines_.constData() != lines.constData()) {
        links_ = LinkOutcomes(lines, notes_);
        linkedLines_ = lines;
        linkedVersion_ = notesVersion_;
        ++linksVersion_;
    }
    return links_;
}

void OutcomeNotes::ForgetLinks()
{
    linkedLines_ = QStringList();
    links_ = OutcomeLinks();
    linkedVersion_ = ~quint64(0);
}

const OutcomeNote* OutcomeNotes::NoteOfRow(const QStringList& lines, qsizetype row)
{
    if (row < 0 || row >= lines.size())
        return nullptr;
    const qsizetype note = LinksFor(lines).NoteAt(row);
    return note >= 0 ? &notes_[size_t(note)] : nullptr;
}

std::optional<OutcomeNote> OutcomeNotes::NoteFor(const QString& line, qsizetype twin) const
{
    for (const OutcomeNote& note : notes_)
        if (note.line == line && note.twin == twin)
            return note;
    return std::nullopt;
}

FileResult OutcomeNotes::Write(const OutcomeRead& read, const std::vector<OutcomeNote>& notes)
{
    SpreadLines lines{FormatOutcomeLines(notes, read.parse.comments), read.encoding};
    // Written with the list's permissions, as the backup is: the notes are
    // as private as the readings.
    return SaveSpreadLinesLike(path_, lines, listPath_);
}

OutcomeSaved OutcomeNotes::Save(const QStringList& seen, qsizetype row, const QString& text,
                                const QDate& today)
{
    OutcomeSaved saved;
    const FileLock lock(listPath_);
    if (!lock.locked()) {
        saved.result = {false, lock.error()};
        return saved;
    }
    SpreadLines now;
    if (QFileInfo::exists(listPath_)) {
        saved.result = LoadSpreadLines(listPath_, now);
        if (!saved.result)
            return saved;
    }
    const qsizetype found = FindSeenRows(seen, now.lines, {row}).front();
    if (found < 0) {
        saved.changedMeanwhile = true;
        return saved;
    }
    const OutcomeRead read = ReadOutcomeFile(path_);
    if (!read.result) {
        saved.result = read.result;
        return saved;
    }
    if (!read.parse.fault.isEmpty()) {
        saved.result = NotWhole(path_, read.parse.fault);
        return saved;
    }
    std::vector<OutcomeNote> notes = read.parse.notes;
    const OutcomeLinks links = LinkOutcomes(now.lines, notes);
    bool changed = SettleLinks(notes, now.lines, links);
    const QString wanted = NormalizedOutcome(text);
    const qsizetype index = links.NoteAt(found);
    if (index >= 0) {
        OutcomeNote& note = notes[size_t(index)];
        if (note.text != wanted) {
            note.text = wanted;
            note.written = today;
            if (wanted.isEmpty())
                notes.erase(notes.begin() + index);
            changed = true;
        }
    } else if (!wanted.isEmpty()) {
        notes.push_back(
            OutcomeNote{now.lines.at(found), TwinOf(now.lines, found), today, wanted, false});
        changed = true;
    }
    if (!changed)
        return saved;
    saved.result = Write(read, notes);
    saved.written = bool(saved.result);
    return saved;
}

FileResult OutcomeNotes::FollowChangedLinesLocked(const QStringList& before,
                                                  const QStringList& after,
                                                  const std::vector<qsizetype>& rowMap)
{
    const OutcomeRead read = ReadOutcomeFile(path_);
    if (!read.result)
        return read.result;
    if (!read.parse.fault.isEmpty())
        return NotWhole(path_, read.parse.fault);
    std::vector<OutcomeNote> notes = read.parse.notes;
    if (!FollowChangedLines(notes, before, after, rowMap))
        return {};
    return Write(read, notes);
}

}  // namespace saved
