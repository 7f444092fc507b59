#include "saved/CardNotes.h"

#include "catalogue/CardNumber.h"
#include "saved/FileLock.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace saved {

namespace {

// "D NN note": the deck digit, the two-digit card number, the note. A digit
// that names no deck makes no note line.
const QRegularExpression NoteLine(QStringLiteral("^([0-9]) (\\d\\d) (.*)$"));

// The escaped note of the line when it is the line of that card.
std::optional<QString> EscapedNoteOf(const QString& line, int deck, int card)
{
    const QRegularExpressionMatch match = NoteLine.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const int lineDeck = match.captured(1).toInt();
    if (catalogue::IsDeck(lineDeck) && lineDeck == deck && match.captured(2).toInt() == card)
        return match.captured(3);
    return std::nullopt;
}

QString FormatNoteLine(int deck, int card, const QString& note)
{
    // The card is padded to two digits because the pattern demands them: card 5 is written "05".
    // The note is filled in last, so that a "%1" typed in it is not taken for a place to fill.
    return QStringLiteral("%1 %2 %3")
        .arg(deck)
        .arg(card, 2, 10, QLatin1Char('0'))
        .arg(EscapeNote(note));
}

}  // namespace

QString NotesPathBeside(const QString& listPath)
{
    return QFileInfo(listPath).dir().filePath(QString::fromLatin1(NotesFileName));
}

QString EscapeNote(const QString& note)
{
    QString text = note;
    // The pair goes first, or one Windows line break would turn into two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Backslashes are doubled before line breaks are written as "\n"; the other way round, the
    // backslash of that "\n" would be doubled too and read back as text.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return text;
}

QString UnescapeNote(const QString& escaped)
{
    QString note;
    note.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped.at(i);
        // Pairs are read from left to right and skipped whole: "\\n" gives a backslash and a plain
        // n, not a line break. A backslash at the very end has no partner and is kept.
        if (c == QLatin1Char('\\') && i + 1 < escaped.size()) {
            const QChar next = escaped.at(i + 1);
            if (next == QLatin1Char('n')) {
                note.append(QLatin1Char('\n'));
                ++i;
                continue;
            }
            if (next == QLatin1Char('\\')) {
                note.append(QLatin1Char('\\'));
                ++i;
                continue;
            }
        }
        // Any other backslash, typed by hand, is kept as it stands.
        note.append(c);
    }
    return note;
}

std::optional<QString> NoteInLines(const QStringList& lines, int deck, int card)
{
    for (const QString& line : lines)
        if (const std::optional<QString> escaped = EscapedNoteOf(line, deck, card))
            return UnescapeNote(*escaped);
    return std::nullopt;
}

void SetNoteInLines(QStringList& lines, int deck, int card, const QString& note)
{
    // An empty note counts as placed from the start, so each line of the card is removed and none
    // is appended.
    bool placed = note.isEmpty();
    for (qsizetype i = 0; i < lines.size();) {
        if (!EscapedNoteOf(lines.at(i), deck, card)) {
            ++i;
        } else if (!placed) {
            lines[i] = FormatNoteLine(deck, card, note);
            placed = true;
            ++i;
        } else {
            // The index stays, since the next line has moved into this place.
            lines.removeAt(i);
        }
    }
    if (!placed)
        lines.append(FormatNoteLine(deck, card, note));
}

CardNotes::CardNotes(const QString& path) : path_(path) {}

NoteRead CardNotes::Read(int deck, int card) const
{
    NoteRead read;
    if (!QFileInfo::exists(path_))
        return read;
    SpreadLines lines;
    read.result = LoadSpreadLines(path_, lines);
    // After a failed load the note stays empty, as it does for a card without one; only the result
    // tells them apart.
    if (read.result)
        read.note = NoteInLines(lines.lines, deck, card).value_or(QString());
    return read;
}

FileResult CardNotes::Save(int deck, int card, const QString& note)
{
    // Taken before the file is read and held until the return, so that no other holder of the lock
    // can write between reading and saving.
    const FileLock lock(path_);
    if (!lock.locked())
        return {false, lock.error()};
    SpreadLines lines;
    if (QFileInfo::exists(path_)) {
        const FileResult read = LoadSpreadLines(path_, lines);
        if (!read)
            return read;
    } else if (note.isEmpty()) {
        // Nothing to remove, so no file is made for it.
        return {};
    }
    const QStringList before = lines.lines;
    SetNoteInLines(lines.lines, deck, card, note);
    // If the file has vanished since it was read, it is written again even though the lines are
    // unchanged.
    if (lines.lines == before && QFileInfo::exists(path_))
        return {};
    return SaveSpreadLines(path_, lines);
}

}  // namespace saved
