#pragma once
// The outcome notes file beside the list ("MorvelinLijst.uitkomst.txt"): what
// came of each saved reading, written later by the user, one entry per
// reading. Plain text that a person can read and edit:
//
//     Legging: 14.jun.24 (Harten Vrouw,Klaver Zeven,Ruiten Aas) [0] 38 20 01
//     Datum: 03-01-2027
//     | Het werd de nieuwe baan.
//     |
//     | En een verhuizing.
//
// "Legging:" starts an entry and names the line of the list exactly as it
// stands there. When the list holds several identical lines, "Gelijke regel:
// 2" says the entry belongs to the second of them (counted from the top).
// "Verwijderd: ja" marks a note whose line left the list through the program
// (deleted): it waits for that line to come back and is not given to
// another. "Datum:" is the day the note was last written. Every line of the
// note itself follows, each behind "| " (an empty line behind "|" alone), so
// any text comes back as it was written: only its line breaks all become
// one kind. Blank lines between entries, and lines starting with "#", are
// the reader's own; "#" lines are kept (at the top) when the file is
// written again.
//
// Anything else (a note line without an entry, an unknown heading, a date
// that is no date) is a fault: the file is then not written over, so that a
// hand edit gone wrong loses nothing, and the message names the line.

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace saved {

// The longest note the list window takes: a few pages of text.
constexpr int MaxOutcomeLength = 4000;

struct OutcomeNote {
    QString line;        // the list line it belongs to, exactly
    qsizetype twin = 0;  // among identical lines: 0 the first, 1 the second...
    QDate written;       // invalid when the file gives none
    QString text;        // line breaks as "\n"
    bool lineRemoved = false;
};

struct OutcomeParse {
    std::vector<OutcomeNote> notes;
    QStringList comments;  // the "#" lines, in order
    // Empty when every line fitted; else the Dutch reason, naming the first
    // line that did not (counted from 1).
    QString fault;
};

// The notes file's lines (as LoadSpreadLines reads them) taken apart.
OutcomeParse ParseOutcomeLines(const QStringList& lines);

// The lines of the file for these notes; notes with empty text are left out.
QStringList FormatOutcomeLines(const std::vector<OutcomeNote>& notes,
                               const QStringList& comments = {});

// A note's text as the file keeps it: every kind of line break becomes "\n".
QString NormalizedOutcome(const QString& text);

}  // namespace saved
