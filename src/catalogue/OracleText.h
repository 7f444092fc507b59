#pragma once
// The text sources of the Orakel 1915 pages: resources/oracle/table-T.txt,
// one per table T = 0..3, UTF-8. The picture painter paints the pages from
// them; the program carries them too, so that a screen reader can read a
// page's text.
//
// A file holds 52 entries. An entry starts with a line "## N" (N the card
// number 1..52), then its heading line, then the lines of its body, which
// run on as one paragraph (the page wraps it anew); a blank line ends the
// entry. Other lines that start with "#" are comments.

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <vector>

namespace catalogue {

struct OracleEntry {
    int card = 0;
    QString heading;
    QString body;
};

// Entries of one table, index card - 1.
using OracleTable = std::vector<OracleEntry>;

struct OracleTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws OracleTextError naming `sourceName` and the line on any fault:
// text outside an entry, a card number out of range or given twice, an
// entry without heading or body, a card missing.
OracleTable ParseOracleTable(const QString& text, const QString& sourceName);

// The path of table t's text in `folder`.
QString OracleTablePath(const QString& folder, int table);

// The table read from its file, or nothing when the file does not exist;
// a file that exists but does not parse throws.
std::optional<OracleTable> LoadOracleTable(const QString& folder, int table);

// The entry that Orakel 1915 picture `number` (209..416) shows, from the
// program's own copy of the texts. A table is read the first time one of its
// pages is asked for, not at start-up. Nothing for a number outside the
// pages, or when the table's text is missing or does not parse.
std::optional<OracleEntry> OracleEntryOfPicture(int number);

// The card an entry is about, as it is spoken: the heading "SCHOPPEN HEER."
// becomes "Schoppen Heer".
QString OracleCardName(const OracleEntry& entry);

}  // namespace catalogue
