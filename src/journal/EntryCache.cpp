#include "journal/EntryCache.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <thread>

namespace journal {

namespace {

// Below this a thread costs more than it saves.
constexpr qsizetype LinesPerThread = 8192;

int ThreadsFor(qsizetype lines)
{
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    return int(std::clamp<qsizetype>(lines / LinesPerThread, 1, std::min(cores, 8)));
}

}  // namespace

std::vector<ReadingEntry> ReadEntriesInParallel(const QStringList& lines, int threads)
{
    const saved::SaveDateMonths months(QLocale::system());
    std::vector<ReadingEntry> entries(size_t(lines.size()));
    const auto readPart = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            entries[size_t(i)] = ReadEntry(lines.at(i), months, EntryText::Folded);
    };
    threads = std::max(1, threads);
    if (threads == 1) {
        readPart(0, lines.size());
        return entries;
    }
    std::vector<std::thread> workers;
    const qsizetype part = (lines.size() + threads - 1) / threads;
    for (int t = 1; t < threads; ++t) {
        const qsizetype from = std::min(lines.size(), t * part);
        const qsizetype to = std::min(lines.size(), from + part);
        workers.emplace_back(readPart, from, to);
    }
    readPart(0, std::min(lines.size(), part));
    for (std::thread& worker : workers)
        worker.join();
    return entries;
}

EntryCache::~EntryCache()
{
    Wait();
}

void EntryCache::Wait()
{
    if (coming_.valid()) {
        entries_ = coming_.get();
        made_ = true;
    }
}

void EntryCache::Prepare(const QStringList& lines)
{
    if (made_ || coming_.valid())
        return;
    const QStringList shared = lines;  // the same text, shared, read by the threads
    coming_ = std::async(std::launch::async, [shared] {
        return ReadEntriesInParallel(shared, ThreadsFor(shared.size()));
    });
}

const std::vector<ReadingEntry>& EntryCache::Of(const QStringList& lines)
{
    Wait();
    if (!made_ || qsizetype(entries_.size()) != lines.size()) {
        entries_ = ReadEntriesInParallel(lines, ThreadsFor(lines.size()));
        made_ = true;
    }
    return entries_;
}

void EntryCache::Follow(const QStringList& before, const QStringList& now)
{
    Wait();
    if (!made_ || qsizetype(entries_.size()) != before.size()) {
        Clear();
        return;
    }
    // The lines that stayed at the start and at the end keep their entries
    // where they are; those between are found by their text.
    const qsizetype shorter = std::min(before.size(), now.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == now.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before.at(before.size() - 1 - tail) == now.at(now.size() - 1 - tail))
        ++tail;
    std::vector<ReadingEntry> next;
    next.reserve(size_t(now.size()));
    next.insert(next.end(), std::make_move_iterator(entries_.begin()),
                std::make_move_iterator(entries_.begin() + head));
    QHash<QString, qsizetype> old;
    for (qsizetype i = head; i < before.size() - tail; ++i)
        old.insert(before.at(i), i);
    const saved::SaveDateMonths months(QLocale::system());
    for (qsizetype i = head; i < now.size() - tail; ++i) {
        const auto it = old.constFind(now.at(i));
        next.push_back(it != old.cend() ? entries_[size_t(*it)]
                                        : ReadEntry(now.at(i), months, EntryText::Folded));
    }
    next.insert(next.end(), std::make_move_iterator(entries_.end() - tail),
                std::make_move_iterator(entries_.end()));
    entries_ = std::move(next);
}

void EntryCache::SetLine(qsizetype row, const QString& line)
{
    Wait();
    if (made_ && row >= 0 && row < qsizetype(entries_.size()))
        entries_[size_t(row)] = ReadEntry(line);
}

void EntryCache::Clear()
{
    Wait();
    entries_ = std::vector<ReadingEntry>();
    made_ = false;
}

}  // namespace journal
