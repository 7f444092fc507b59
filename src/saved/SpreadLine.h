#pragma once
// One line of the list file: how a saved spread is written, and how the
// deck and the three cards are read back from its last 11 characters.
//
//   14.jun.24 (Harten Vrouw,Klaver Zeven,Ruiten Aas) [0] 38 20 01
//   date      (comment text)                          deck cards
//
// Everything before the last 11 characters is free text for the user, who
// may edit the file by hand; only the spread code at the end is read back.
// Lengths and positions count UTF-16 code units (QString indices), which
// is one per character for everything the program itself writes.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace saved {

// The layout of a saved line, in one place: the comment editor and the
// reading of the spread code depend on it.
// The save date "dd.mmm.yy" the line starts with.
constexpr int SaveDateLength = 9;
// The head: the date, a blank and "(".
constexpr int LineHeadLength = SaveDateLength + 2;
// The spread code the line ends with: "d] cc cc cc".
constexpr int SpreadCodeLength = 11;
// The tail: ") [" and the spread code.
constexpr int LineTailLength = 3 + SpreadCodeLength;

// The longest comment a save stores (the dialog takes more).
constexpr int MaxCommentLength = 80;

// The comment written when the user leaves the field empty.
inline constexpr char EmptyComment[] = "...";

// date + " (" + comment + ") [" + deck + "] " + card1 + " " + card2 + " " + card3.
// An empty comment becomes "..."; cards get a leading "0" below 10, the deck
// none.
QString FormatSpreadLine(const QString& dateText, const QString& commentText, int deck, int card1,
                         int card2, int card3);

struct SpreadCode {
    int deck = 0;
    int card1 = 0;
    int card2 = 0;
    int card3 = 0;
};

struct SpreadCodeResult {
    bool ok = false;
    SpreadCode code;  // valid only when ok
    QString error;    // "'<piece>' is not a valid integer value" when not ok
    explicit operator bool() const { return ok; }
};

// Reads the deck and the three cards from the last 11 characters of the
// line (positions 1, 4..5, 7..8, 10..11; a piece past the end of a short
// line is empty). Each piece is a decimal number with optional leading
// blanks and a sign; the first piece that is not names itself in the
// error. Values are not checked against the card or deck range.
SpreadCodeResult ParseSpreadCode(const QString& line);

// The pieces the comment editor works on: head is the first 11 characters
// (date, blank, "("), tail the last 14 (")", " [", the spread code), and
// comment the characters in between. A line without that layout (shorter
// than 25 characters, or without "(" and ") [" in their places, as after a
// hand edit) is all comment, with empty head and tail, so that an edit
// never doubles a character. head + comment + tail always gives the line
// back.
struct SplitLine {
    QString head;
    QString comment;
    QString tail;
};
SplitLine SplitSpreadLine(const QString& line);
// The text of a line the user wrote, without the spread code: head and comment of
// SplitSpreadLine as one view into line (all of it when the line does not
// have the saved layout).
QStringView WrittenText(const QString& line);

// The save date "dd.mmm.yy", always 9 characters: the locale's short month
// name without its own trailing full stop (Dutch "jun." -> "jun"). When any
// of the locale's twelve abbreviations is not exactly three letters
// (French "juin", German "März", Japanese "6月"), all months use the Dutch
// three-letter names instead, so the line keeps its fixed layout and a list
// file keeps one language.
QString FormatSaveDate(const QDate& date, const QLocale& locale);

// The date a line starts with, read back: "dd.mmm.yy" with the Dutch
// three-letter month or the one `locale` writes (a list saved under another
// language keeps its own names), case ignored; the year is taken in
// 2000..2099. An invalid date when the line does not start with one (a hand
// edit), so that it falls outside every period.
QDate ParseSaveDate(QStringView line, const QLocale& locale);
// The same for many lines: the month names looked up once.
struct SaveDateMonths {
    explicit SaveDateMonths(const QLocale& locale);
    QString dutch[12];
    QString local[12];  // empty where the locale has no three-letter name
};
QDate ParseSaveDate(QStringView line, const SaveDateMonths& months);

// The first maxLength UTF-16 code units of text, one fewer when the cut
// would separate a surrogate pair (an emoji is kept whole or dropped whole).
QString CutComment(const QString& text, int maxLength = MaxCommentLength);

}  // namespace saved
