#pragma once
// The journal taken along: the saved readings as rows that other programs
// read, each with its comment, date, deck, the ten cards and the Magic Card
// by name, and what came of it. The rows are made once from the list's
// lines; the writers turn them into the bytes of a CSV file (for a
// spreadsheet) or of one self-contained HTML page (for a browser, offline).
// The PDF booklet is painted beside the other printed pages
// (sharing/JournalBooklet.h).

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace journal {

// What came of a reading, looked up by its line's number in the file, as
// the list window shows it for that line. Empty when nothing was noted.
using OutcomeLookup = std::function<QString(qsizetype fileLine)>;

struct ExportedReading {
    QString line;                 // as the list file holds it
    QDate date;                   // invalid when the line does not start with a save date
    QString comment;              // as written; a line edited out of its layout is all comment
    int deck = -1;                // the deck its texts and pictures come from; -1 without a spread
    std::array<int, 12> cards{};  // positions 1..10, 11 the Magic Card; 0 without a spread
    QString outcome;
    bool hasSpread() const { return cards[1] != 0; }
};

// The readings of the file's lines linesToExport (indices into fileLines,
// in that order), counted as a reopening counts them. A line whose spread
// code does not give three cards 1..52 is still exported, without cards.
std::vector<ExportedReading> ReadingsToExport(const QStringList& fileLines,
                                              const std::vector<qsizetype>& linesToExport,
                                              const OutcomeLookup& outcomeOf = {});

// The name of entry 1..10 or 11 (the Magic Card) in the reading's deck;
// empty without a spread.
QString CardNameOf(const ExportedReading& reading, int entry);
// "Speelkaarten" ...; empty without a spread.
QString DeckNameOf(const ExportedReading& reading);

// Told after each reading how many are done; false stops the writer.
using ExportProgress = std::function<bool(qsizetype done)>;

// How writing an export into its file ended: written whole, stopped (no
// file, or the old one as it was), or failed with the file error box's
// message.
struct ExportResult {
    bool stopped = false;
    QString error;
    bool written() const { return !stopped && error.isEmpty(); }
};

// The header row, in the order of the columns.
QStringList CsvHeader();

// UTF-8 with a byte-order mark (so that spreadsheets read the accents
// right), the header row first, then a row per reading; fields quoted
// where they hold a comma, a quote, CR or LF, quotes doubled, rows ended by
// CR LF. Nothing when progress stopped it.
std::optional<QByteArray> JournalCsv(const std::vector<ExportedReading>& readings,
                                     const ExportProgress& progress = {});

// The JPEG bytes of a card picture for the page (empty when missing).
using PictureJpeg = std::function<QByteArray(int pictureNumber)>;
// The card pictures as the page shows them: small, and sharp on screens
// with twice the pixels.
QByteArray SmallCardJpeg(int pictureNumber);

// One page in UTF-8, lang="nl", with every picture inside it as a data:
// URI (each card picture once, however many readings show it) and no link
// out: it reads the same offline, in years. Nothing when progress stopped
// it.
std::optional<QByteArray> JournalHtml(const std::vector<ExportedReading>& readings,
                                      const QDate& madeOn, const ExportProgress& progress = {},
                                      const PictureJpeg& pictureJpeg = SmallCardJpeg);

}  // namespace journal
