#pragma once
// The user's own notes on cards, one per deck and card, in the plain text
// file "MorvelinNotities.txt" beside the list file. It is read and written
// as the list file is (same encodings, atomic writes, the same Dutch
// reasons), and every change is made under its lock on a fresh reading, so
// that notes another running copy wrote meanwhile stay.
//
// One line per note: the deck digit (0..3), a blank, the card number with
// two digits, a blank, then the note, in which a line break is written
// "\n" and a backslash "\\":
//
//     0 38 Staat voor mijn zus.\nKomt vaak terug.
//
// Lines of any other form (a heading, a blank line a user typed) are kept
// as they are. When a card has several lines, the first one is its note.

#include "saved/SpreadListFile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace saved {

inline constexpr char NotesFileName[] = "MorvelinNotities.txt";

// The notes file in the folder of the list file at listPath.
QString NotesPathBeside(const QString& listPath);

// A note's text as one line of the file, and back. Line breaks of any kind
// become "\n".
QString EscapeNote(const QString& note);
QString UnescapeNote(const QString& escaped);

// The note of deck and card (1..52) in the file's lines; nothing when there
// is none.
std::optional<QString> NoteInLines(const QStringList& lines, int deck, int card);
// Puts the note of deck and card into lines: its first line replaced (later
// ones of the same card dropped), or a new line at the end. An empty note
// removes the card's lines. Every other line stays as it is.
void SetNoteInLines(QStringList& lines, int deck, int card, const QString& note);

struct NoteRead {
    FileResult result;
    QString note;  // empty when the card has none or the file is missing
};

class CardNotes {
public:
    explicit CardNotes(const QString& path);
    const QString& path() const { return path_; }

    // The note as the file holds it now.
    NoteRead Read(int deck, int card) const;
    // Writes the note of deck and card (empty: removes it), under the lock,
    // on a fresh reading of the file; nothing is written when the file
    // already holds it. On failure the file is as it was and the result
    // carries the message of the file error box.
    FileResult Save(int deck, int card, const QString& note);

private:
    QString path_;
};

}  // namespace saved
