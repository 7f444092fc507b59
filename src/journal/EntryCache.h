#pragma once
// The search entries of a list's lines, made once and kept while the lines
// stay the same: a keystroke in the find bar then only compares. When the
// list changes, the entries of the lines that stayed are kept and only the
// new ones are read. The entries can be made on other threads while the
// user starts typing; whoever needs them first waits for the rest.

#include "journal/ReadingEntry.h"

#include <QStringList>

#include <future>
#include <vector>

namespace journal {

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
    // The entries of lines (made now if need be), one per line.
    const std::vector<ReadingEntry>& Of(const QStringList& lines);
    // The lines changed from before to now: entries of lines that stayed
    // are kept (nothing is made when there were none).
    void Follow(const QStringList& before, const QStringList& now);
    // One line changed in place.
    void SetLine(qsizetype row, const QString& line);
    // Forgets every entry.
    void Clear();
    bool ready() const { return made_; }

private:
    void Wait();

    std::vector<ReadingEntry> entries_;
    bool made_ = false;
    std::future<std::vector<ReadingEntry>> coming_;
};

// The entries of lines, read on up to `threads` threads.
std::vector<ReadingEntry> ReadEntriesInParallel(const QStringList& lines, int threads);

}  // namespace journal
