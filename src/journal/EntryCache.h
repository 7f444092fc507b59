#pragma once
// The search entries of a list's lines, made once and kept while the lines
// stay the same: a keystroke in the find bar then only compares. Small, so
// that a long list costs little more than its own text: per line the deck,
// the date and the cards of its spread in a few bytes, and the folded text
// of all lines in one block of UTF-8, where a word is looked for in one
// sweep instead of line by line. When the list changes, the entries of the
// lines that stayed are kept and only the new ones are read. The entries
// can be made on another thread while the user starts typing; whoever
// needs them first waits for the rest. A search looks at the first 4096
// characters of a line: far beyond any comment typed, and a line of
// megabytes made by hand costs no more.

#include "journal/CardStatistics.h"
#include "journal/FindQuery.h"

#include <QStringList>

#include <future>
#include <string>
#include <vector>

namespace journal {

// Lines of a list by number, four bytes each: a list has at most a
// million lines (see SpreadListFile.h).
using Rows = std::vector<quint32>;

// A text that belongs to a line beside its own (its outcome note), folded:
// a word found there is found in the line.
struct LineText {
    quint32 line = 0;
    QString folded;
};
using LineTexts = std::vector<LineText>;

// A line's reading, in 16 bytes.
struct CompactEntry {
    CardSet inTheTen = 0;    // positions 1..10; 0 without a spread
    quint16 day = 0;         // see CompactDay; 0 without a date
    quint8 chosen[3] = {};   // cards 1..3
    quint8 magic = 0;        // the Magic Card
    qint8 deck = NoReading;  // the deck digit as saved
    bool hasSpread() const { return inTheTen != 0; }
};

static_assert(sizeof(CompactEntry) == 16, "a line's reading in 16 bytes");

CompactEntry Compact(const ReadingEntry& entry);
// 1 + the days since 1 January 2000 (a saved date's years are 2000..2099).
quint16 CompactDay(const QDate& date);
QDate DateOfCompactDay(quint16 day);

// What the entries of a list hold. A line's text is found by counting the
// line ends before it: a search sweeps the text from the start anyway, and
// only a change to the list needs to know where each line starts.
struct EntryBlock {
    std::vector<CompactEntry> entries;
    std::string text;  // the folded texts, each followed by '\n'
    void Append(const QString& line, const saved::SaveDateMonths& months);
    // Where each line's text starts in text.
    std::vector<quint32> LineStarts() const;
    // Appends line `i` of other as it is; starts are other's LineStarts().
    void AppendFrom(const EntryBlock& other, qsizetype i, const std::vector<quint32>& starts);
    qsizetype size() const { return qsizetype(entries.size()); }
};

class EntryCache {
public:
    EntryCache() = default;
    ~EntryCache();
    EntryCache(const EntryCache&) = delete;
    EntryCache& operator=(const EntryCache&) = delete;

    // Starts making the entries of lines on other threads, unless they are
    // made or on their way. lines must stay unchanged until the next call
    // of any other member.
    void Prepare(const QStringList& lines);
    // The lines of lines that match query, in order (made now if need be).
    Rows Matching(const QStringList& lines, const FindQuery& query,
                  const LineTexts* alsoSearched = nullptr);
    // The statistics of the lines at rows, or of all lines when rows is null.
    StatisticsPerDeck Count(const QStringList& lines, const Rows* rows);
    // The lines changed from before to now: entries of lines that stayed
    // are kept (nothing is made when there were none).
    void Follow(const QStringList& before, const QStringList& now);
    // One line changed in place.
    void SetLine(qsizetype row, const QString& line);
    // Forgets every entry.
    void Clear();
    bool ready() const { return made_; }
    // The bytes the entries take.
    qsizetype bytes() const;

private:
    void Wait();
    const EntryBlock& Of(const QStringList& lines);

    EntryBlock block_;
    bool made_ = false;
    std::future<EntryBlock> coming_;
};

// The entries of lines. One thread makes them: each thread that allocates
// takes a heap arena of its own, 64 MB of address space, and the program
// works within 1 GB on a list of a million lines.
EntryBlock ReadEntryBlock(const QStringList& lines);

}  // namespace journal
