#include "journal/ReadingEntry.h"

#include "catalogue/CardNumber.h"
#include "journal/FoldedText.h"
#include "saved/SpreadLine.h"
#include "spread/SpreadState.h"

namespace journal {

ReadingEntry ReadEntry(const QString& line, const QLocale& locale)
{
    return ReadEntry(line, saved::SaveDateMonths(locale), EntryText::Folded);
}

ReadingEntry ReadEntry(const QString& line, const saved::SaveDateMonths& months, EntryText text)
{
    ReadingEntry entry;
    entry.date = saved::ParseSaveDate(line, months);
    if (text == EntryText::Folded) {
        // The spread code is left out: its digits are not words the user
        // wrote.
        entry.folded = FoldForFind(saved::WrittenText(line));
    }

    const saved::SpreadCodeResult parsed = saved::ParseSpreadCode(line);
    if (!parsed)
        return entry;
    const saved::SpreadCode& code = parsed.code;
    const auto isCard = [](int n) { return n >= 1 && n <= catalogue::CardCount; };
    if (!isCard(code.card1) || !isCard(code.card2) || !isCard(code.card3))
        return entry;
    entry.deck = code.deck;

    const std::array<int, spread::PositionCount + 1> ten =
        spread::TenCardsOf(code.card1, code.card2, code.card3);
    for (int k = 1; k <= spread::PositionCount; ++k) {
        entry.cards[k] = ten[k];
        entry.inTheTen |= CardBit(ten[k]);
        if (k <= 3)
            entry.chosen |= CardBit(ten[k]);
    }
    entry.cards[spread::MagicSlot] = spread::MagicCardOf(ten);
    entry.magic = CardBit(entry.cards[spread::MagicSlot]);
    return entry;
}

std::vector<ReadingEntry> ReadEntries(const QStringList& lines, EntryText text,
                                      const QLocale& locale)
{
    // Built once and shared by all lines, where the overload for a single line makes it anew at
    // each call.
    const saved::SaveDateMonths months(locale);
    std::vector<ReadingEntry> entries;
    entries.reserve(size_t(lines.size()));
    for (const QString& line : lines)
        entries.push_back(ReadEntry(line, months, text));
    return entries;
}

}  // namespace journal
