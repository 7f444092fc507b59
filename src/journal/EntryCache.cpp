#include "journal/EntryCache.h"

#include "catalogue/CardNumber.h"
#include "journal/FoldedText.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <system_error>

namespace journal {

namespace {

// What of a line's text is searched: far beyond any comment typed, and a
// line of megabytes made by hand costs no more than this.
constexpr qsizetype SearchedLength = 4096;

CardSet Cards(const CompactEntry& entry)
{
    return entry.inTheTen | CardBit(entry.magic);
}

// The lines whose text holds needle: one sweep through the block, a line
// counted once however often it holds it. The typed word holds no line end,
// so a match never runs from one line into the next.
std::vector<bool> TextHits(const EntryBlock& block, const QString& needle)
{
    std::vector<bool> hits(block.entries.size(), false);
    const QByteArray wanted = needle.toUtf8();
    if (wanted.isEmpty() || block.entries.empty())
        return hits;
    // A long word skips ahead by its length; a letter or two is found
    // fastest by the plain search for its first byte.
    const std::boyer_moore_horspool_searcher searcher(wanted.cbegin(), wanted.cend());
    const std::string_view text(block.text);
    const std::string_view word(wanted.constData(), size_t(wanted.size()));
    const bool longWord = word.size() >= 4;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin;  // the start of line `line`
    size_t line = 0;
    while (at < end) {
        const char* found;
        if (longWord) {
            found = std::search(at, end, searcher);
        } else {
            const size_t position = text.find(word, size_t(at - begin));
            found = position == std::string_view::npos ? end : begin + position;
        }
        if (found == end)
            break;
        for (const char* lineEnd;
             (lineEnd = static_cast<const char*>(std::memchr(at, '\n', size_t(found - at))));) {
            at = lineEnd + 1;
            ++line;
        }
        if (line >= hits.size())
            break;
        hits[line] = true;
        const auto* lineEnd =
            static_cast<const char*>(std::memchr(found, '\n', size_t(end - found)));
        if (!lineEnd)
            break;
        at = lineEnd + 1;
        ++line;
    }
    return hits;
}

}  // namespace

namespace {

const qint64 FirstDay = QDate(2000, 1, 1).toJulianDay();

}  // namespace

quint16 CompactDay(const QDate& date)
{
    const qint64 days = date.isValid() ? date.toJulianDay() - FirstDay : -1;
    return days >= 0 && days < 65535 ? quint16(days + 1) : 0;
}

QDate DateOfCompactDay(quint16 day)
{
    return day ? QDate::fromJulianDay(FirstDay + day - 1) : QDate();
}

CompactEntry Compact(const ReadingEntry& entry)
{
    CompactEntry compact;
    compact.day = CompactDay(entry.date);
    if (!entry.hasSpread())
        return compact;
    compact.deck = qint8(std::clamp(entry.deck, -128, 127));
    compact.inTheTen = entry.inTheTen;
    for (int k = 0; k < 3; ++k)
        compact.chosen[k] = quint8(entry.cards[size_t(k + 1)]);
    compact.magic = quint8(entry.cards[11]);
    return compact;
}

void EntryBlock::Append(const QString& line, const saved::SaveDateMonths& months)
{
    entries.push_back(Compact(ReadEntry(line, months, EntryText::None)));
    text += FoldForFind(saved::WrittenText(line).left(SearchedLength)).toStdString();
    text += '\n';
}

std::vector<quint32> EntryBlock::LineStarts() const
{
    std::vector<quint32> starts;
    starts.reserve(entries.size());
    size_t at = 0;
    while (at < text.size() && starts.size() < entries.size()) {
        starts.push_back(quint32(at));
        const size_t lineEnd = text.find('\n', at);
        at = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
    }
    return starts;
}

void EntryBlock::AppendFrom(const EntryBlock& other, qsizetype i,
                            const std::vector<quint32>& starts)
{
    entries.push_back(other.entries[size_t(i)]);
    const quint32 from = starts[size_t(i)];
    const quint32 to =
        size_t(i) + 1 < starts.size() ? starts[size_t(i) + 1] : quint32(other.text.size());
    text.append(other.text, from, to - from);
}

EntryBlock ReadEntryBlock(const QStringList& lines)
{
    const saved::SaveDateMonths months(QLocale::system());
    EntryBlock block;
    block.entries.reserve(size_t(lines.size()));
    // The folded text takes a byte for each character below 128 and for a
    // letter whose accent goes; a letter beyond Latin takes two or three.
    // Reserved once for that, so that it is neither copied while it grows
    // nor cut to size afterwards (only a list full of signs that unfold
    // into several letters makes it grow).
    size_t bytes = 0;
    for (const QString& line : lines) {
        const QStringView written = saved::WrittenText(line).left(SearchedLength);
        bytes += size_t(written.size()) + 1;
        for (const QChar c : written)
            bytes += c.unicode() < 0x80 ? 0 : 2;
    }
    block.text.reserve(bytes);
    for (const QString& line : lines)
        block.Append(line, months);
    return block;
}

EntryCache::~EntryCache()
{
    Wait();
}

void EntryCache::Wait()
{
    if (!coming_.valid())
        return;
    try {
        block_ = coming_.get();
        made_ = true;
    } catch (const std::exception&) {
        // No thread or no memory for it: the entries are made when needed,
        // on this thread.
        block_ = EntryBlock();
        made_ = false;
    }
}

void EntryCache::Prepare(const QStringList& lines)
{
    if (made_ || coming_.valid())
        return;
    const QStringList shared = lines;  // the same text, shared, read by the threads
    try {
        coming_ = std::async(std::launch::async, [shared] { return ReadEntryBlock(shared); });
    } catch (const std::system_error&) {
        // Made when first needed instead.
    }
}

const EntryBlock& EntryCache::Of(const QStringList& lines)
{
    Wait();
    if (!made_ || block_.size() != lines.size()) {
        block_ = ReadEntryBlock(lines);
        made_ = true;
    }
    return block_;
}

Rows EntryCache::Matching(const QStringList& lines, const FindQuery& query,
                          const LineTexts* alsoSearched)
{
    const EntryBlock& block = Of(lines);
    // As Matches() decides for one entry, for all lines at once: the words
    // are looked for in the text first, one sweep each.
    std::vector<std::vector<bool>> textHits;
    textHits.reserve(query.terms.size());
    for (const FindTerm& term : query.terms) {
        textHits.push_back(TextHits(block, term.folded));
        if (alsoSearched)
            for (const LineText& text : *alsoSearched)
                if (text.line < textHits.back().size() && text.folded.contains(term.folded))
                    textHits.back()[text.line] = true;
    }
    // A period before 2000 holds no saved date; one after 2099 ends there.
    const auto dayOf = [](const QDate& date, int outside) {
        const qint64 days = date.toJulianDay() - FirstDay;
        return days < 0 ? outside : days >= 65534 ? 65535 : int(days + 1);
    };
    const int from = query.from.isValid() ? dayOf(query.from, 1) : 0;
    const int to = query.to.isValid() ? dayOf(query.to, 0) : 0;
    // Counted first, so that the rows are one block of the right size.
    const auto matches = [&](size_t line) {
        const CompactEntry& entry = block.entries[line];
        if (query.deck != AllDecks && (!entry.hasSpread() || entry.deck != query.deck))
            return false;
        if (from && (!entry.day || entry.day < from || entry.day > to))
            return false;
        // Texts by deck as everywhere: a deck digit outside 0..3 reads as
        // deck 0.
        const auto deck = size_t(entry.hasSpread() ? catalogue::DeckOfTexts(entry.deck) : 0);
        const CardSet cards = entry.hasSpread() ? Cards(entry) : 0;
        for (size_t t = 0; t < query.terms.size(); ++t)
            if (!(query.terms[t].cards[deck] & cards) && !textHits[t][line])
                return false;
        return true;
    };
    size_t count = 0;
    for (size_t line = 0; line < block.entries.size(); ++line)
        count += matches(line);
    Rows matching;
    matching.reserve(count);
    for (size_t line = 0; line < block.entries.size(); ++line)
        if (matches(line))
            matching.push_back(quint32(line));
    return matching;
}

StatisticsPerDeck EntryCache::Count(const QStringList& lines, const Rows* rows)
{
    const EntryBlock& block = Of(lines);
    StatisticsPerDeck statistics{};
    const auto count = [&](const CompactEntry& entry) {
        if (!entry.hasSpread())
            return;
        ReadingEntry reading;
        reading.date = DateOfCompactDay(entry.day);
        reading.deck = entry.deck;
        reading.cards[1] = entry.chosen[0];
        reading.inTheTen = entry.inTheTen;
        reading.chosen =
            CardBit(entry.chosen[0]) | CardBit(entry.chosen[1]) | CardBit(entry.chosen[2]);
        reading.magic = CardBit(entry.magic);
        AddToStatistics(statistics, reading);
    };
    if (rows) {
        for (const quint32 row : *rows)
            count(block.entries[row]);
    } else {
        for (const CompactEntry& entry : block.entries)
            count(entry);
    }
    return statistics;
}

void EntryCache::Follow(const QStringList& before, const QStringList& now)
{
    Wait();
    if (!made_ || block_.size() != before.size()) {
        Clear();
        return;
    }
    // The lines that stayed at the start and at the end keep their entries;
    // those between are found by their text.
    const qsizetype shorter = std::min(before.size(), now.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == now.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before.at(before.size() - 1 - tail) == now.at(now.size() - 1 - tail))
        ++tail;
    const std::vector<quint32> starts = block_.LineStarts();
    EntryBlock next;
    next.entries.reserve(size_t(now.size()));
    next.text.reserve(block_.text.size());
    for (qsizetype i = 0; i < head; ++i)
        next.AppendFrom(block_, i, starts);
    QHash<QString, qsizetype> old;
    for (qsizetype i = head; i < before.size() - tail; ++i)
        old.insert(before.at(i), i);
    const saved::SaveDateMonths months(QLocale::system());
    for (qsizetype i = head; i < now.size() - tail; ++i) {
        const auto it = old.constFind(now.at(i));
        if (it != old.cend())
            next.AppendFrom(block_, *it, starts);
        else
            next.Append(now.at(i), months);
    }
    for (qsizetype i = before.size() - tail; i < before.size(); ++i)
        next.AppendFrom(block_, i, starts);
    block_ = std::move(next);
}

void EntryCache::SetLine(qsizetype row, const QString& line)
{
    Wait();
    if (!made_ || row < 0 || row >= block_.size())
        return;
    const std::vector<quint32> starts = block_.LineStarts();
    EntryBlock next;
    next.entries.reserve(block_.entries.size());
    next.text.reserve(block_.text.size() + size_t(line.size()));
    const saved::SaveDateMonths months(QLocale::system());
    for (qsizetype i = 0; i < block_.size(); ++i) {
        if (i == row)
            next.Append(line, months);
        else
            next.AppendFrom(block_, i, starts);
    }
    block_ = std::move(next);
}

void EntryCache::Clear()
{
    Wait();
    // Swapped, not assigned: a string assigned an empty one keeps its
    // buffer.
    EntryBlock none;
    std::swap(block_, none);
    made_ = false;
}

qsizetype EntryCache::bytes() const
{
    return qsizetype(block_.entries.capacity() * sizeof(CompactEntry) + block_.text.capacity());
}

}  // namespace journal
