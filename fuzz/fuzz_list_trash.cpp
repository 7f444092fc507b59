// Arbitrary bytes as the trash file beside the list ("Prullenbak"). A crash,
// a sanitizer report or an abort() below is a finding.
//
// Promises checked:
// - every line reads as an entry that keeps the line as it stands; a dated
//   entry is its moment, a tab and its list line, and formats back to the
//   same text;
// - dropping the expired entries keeps every undated line and adds none;
// - taking entries out (Terugzetten, Definitief wissen) takes each one
//   asked for once, and leaves every other line in its order;
// - the lines a change takes out of a list are lines of the list before,
//   at least as many as it became shorter.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "saved/ListTrash.h"
#include "saved/SpreadListFile.h"

using namespace saved;

namespace {

QHash<QString, int> Counted(const QStringList& lines)
{
    QHash<QString, int> count;
    for (const QString& line : lines)
        ++count[line];
    return count;
}

void CheckEntries(const QStringList& lines)
{
    for (const QString& text : lines) {
        const TrashEntry entry = ParseTrashLine(text);
        if (entry.text != text)
            abort();
        if (entry.left.isEmpty()) {
            if (entry.line != text)
                abort();
            continue;
        }
        const QDateTime left =
            QDateTime::fromString(entry.left, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // A moment that does not exist in local time (a summer-time gap)
        // is shifted by Qt; only a real one must format back.
        if (entry.left.size() != 19 || text != entry.left + QLatin1Char('\t') + entry.line)
            abort();
        if (left.isValid() && TrashStamp(left) == entry.left &&
            FormatTrashLine(left, entry.line) != text)
            abort();
    }
}

void CheckExpiry(const QStringList& lines)
{
    const QDateTime now(QDate(2027, 1, 3), QTime(12, 0));
    const QStringList kept = WithoutExpired(lines, now);
    if (kept.size() > lines.size())
        abort();
    qsizetype at = 0;
    for (const QString& text : lines) {
        const bool undated = ParseTrashLine(text).left.isEmpty();
        if (at < kept.size() && kept.at(at) == text) {
            ++at;
        } else if (undated) {
            abort();  // an undated line was dropped
        }
    }
    if (at != kept.size())
        abort();  // a line was made up or moved
}

void CheckTaking(const QStringList& lines)
{
    // Every third line asked for, and one that is not there.
    QStringList wanted;
    for (qsizetype i = 0; i < lines.size(); i += 3)
        wanted.append(lines.at(i));
    wanted.append(QStringLiteral("\t\tnot in the trash"));
    QStringList rest = lines;
    const std::vector<TrashEntry> taken = TakeEntries(rest, wanted);
    if (qsizetype(taken.size()) + rest.size() != lines.size())
        abort();
    QStringList takenTexts;
    for (const TrashEntry& entry : taken)
        takenTexts.append(entry.text);
    QHash<QString, int> all = Counted(rest);
    for (const QString& text : takenTexts)
        ++all[text];
    if (all != Counted(lines))
        abort();
    if (!lines.contains(wanted.last()) && takenTexts.contains(wanted.last()))
        abort();
}

void CheckLeaving(const QStringList& lines)
{
    // The list before: the lines; after: every other one, and a new one.
    QStringList after;
    for (qsizetype i = 1; i < lines.size(); i += 2)
        after.append(lines.at(i));
    after.append(QStringLiteral("new"));
    const QStringList leaving = LinesLeaving(lines, after);
    if (leaving.size() < lines.size() - after.size())
        abort();
    const QHash<QString, int> before = Counted(lines);
    const QHash<QString, int> left = Counted(leaving);
    for (auto it = left.cbegin(); it != left.cend(); ++it)
        if (it.value() > before.value(it.key()))
            abort();
    if (!LinesLeaving(lines, lines).isEmpty())
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = DecodeSpreadBytes(bytes).lines;
    CheckEntries(lines);
    CheckExpiry(lines);
    CheckTaking(lines);
    CheckLeaving(lines);
    return 0;
}
