#pragma once
// The search entries of a list's lines, made once and kept while the lines
// stay the same: a keystroke in the find bar then only compares. Small, so
// that a long list costs little more than its own text: per line the deck,
// the date and the cards of its spread in a few bytes, and the folded text
// of all lines in one block of UTF-8, where a word is looked for in one
// sweep instead of line by line. When the list changes, the entries of the
// lines that stayed are kept and only the new ones are read. The entries
// can be made on other threads while the user starts typing; whoever needs
// them first waits for the rest.

#include "journal/CardStatistics.h"
#include "journal/FindQuery.h"

#include <QStringList>

#include <future>
#include <string>
#include <vector>

namespace journal {

// A line's reading, in 24 bytes.
struct CompactEntry {
    CardSet inTheTen = 0;    // positions 1..10; 0 without a spread
    qint32 day = 0;          // the date as a Julian day; 0 without one
    quint8 chosen[3] = {};   // cards 1..3
    quint8 magic = 0;        // the Magic Card
    qint8 deck = NoReading;  // the deck digit as saved
    bool hasSpread() const { return inTheTen != 0; }
};

CompactEntry Compact(const ReadingEntry& entry);

// What the entries of a list hold.
struct EntryBlock {
    std::vector<CompactEntry> entries;
    std::string text;             // the folded texts, each followed by '\n'
    std::vector<quint32> starts;  // where each line's text starts in text
    void Append(const QString& line, const saved::SaveDateMonths& months);
    // Appends line `i` of other as it is.
    void AppendFrom(const EntryBlock& other, qsizetype i);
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
    std::vector<qsizetype> Matching(const QStringList& lines, const FindQuery& query);
    // The statistics of the lines at rows, or of all lines when rows is null.
    StatisticsPerDeck Count(const QStringList& lines, const std::vector<qsizetype>* rows);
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

// The entries of lines, read on up to `threads` threads.
EntryBlock ReadEntryBlock(const QStringList& lines, int threads);

}  // namespace journal
