#include "saved/ListTrash.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace saved {

namespace {

const QString StampFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
constexpr qsizetype StampLength = 19;

}  // namespace

QString TrashPathBeside(const QString& listPath)
{
    const QFileInfo list(listPath);
    return list.dir().filePath(list.completeBaseName() + QStringLiteral(".prullenbak.txt"));
}

QDateTime SystemNow()
{
    return QDateTime::currentDateTime();
}

QString TrashStamp(const QDateTime& moment)
{
    return moment.toString(StampFormat);
}

QString FormatTrashLine(const QDateTime& left, const QString& line)
{
    return TrashStamp(left) + QLatin1Char('\t') + line;
}

namespace {

// The number of n digits at text[at], or -1. Read by hand: a trash of
// thousands of entries opens within a frame, and Qt's date parsing takes
// microseconds a line.
int DigitsAt(QStringView text, qsizetype at, int n)
{
    int value = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = text[at + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// Whether the text starts with a real moment written "yyyy-MM-dd HH:mm:ss"
// followed by a tab.
bool StartsWithStamp(QStringView text)
{
    if (text.size() <= StampLength || text[StampLength] != u'\t' || text[4] != u'-' ||
        text[7] != u'-' || text[10] != u' ' || text[13] != u':' || text[16] != u':')
        return false;
    const int year = DigitsAt(text, 0, 4), month = DigitsAt(text, 5, 2), day = DigitsAt(text, 8, 2),
              hour = DigitsAt(text, 11, 2), minute = DigitsAt(text, 14, 2),
              second = DigitsAt(text, 17, 2);
    return year >= 0 && month >= 0 && day >= 0 && hour >= 0 && minute >= 0 && second >= 0 &&
           QDate::isValid(year, month, day) && QTime::isValid(hour, minute, second);
}

}  // namespace

TrashEntry ParseTrashLine(const QString& text)
{
    TrashEntry entry;
    entry.text = text;
    if (StartsWithStamp(text)) {
        entry.left = text.left(StampLength);
        entry.line = text.mid(StampLength + 1);
    } else {
        entry.line = text;
    }
    return entry;
}

QStringList WithoutExpired(const QStringList& lines, const QDateTime& now)
{
    // Stamps of one form compare as text in the order of time.
    const QString oldest = TrashStamp(now.addDays(-TrashKeepDays));
    QStringList kept;
    kept.reserve(lines.size());
    for (const QString& text : lines)
        if (!StartsWithStamp(text) || QStringView(text).left(StampLength) >= oldest)
            kept.append(text);
    return kept;
}

ListTrash::ListTrash(const QString& listPath)
    : path_(TrashPathBeside(listPath)), listPath_(listPath)
{
}

FileResult ListTrash::Read(SpreadLines& lines) const
{
    lines = SpreadLines{};
    if (!QFileInfo::exists(path_) && !QFileInfo(path_).isSymLink())
        return {};
    return LoadSpreadLines(path_, lines);
}

FileResult ListTrash::Add(const QStringList& lines, const QDateTime& now,
                          SpreadEncoding listEncoding) const
{
    if (lines.isEmpty())
        return {};
    if (!QFileInfo(path_).exists() && !FolderTakesNewFiles(path_))
        return {};
    SpreadLines trash;
    if (const FileResult read = Read(trash); !read)
        return read;
    if (trash.encoding == SpreadEncoding::None)
        trash.encoding = listEncoding;
    trash.lines.reserve(trash.lines.size() + lines.size());
    const QString left = TrashStamp(now) + QLatin1Char('\t');
    for (const QString& line : lines)
        trash.lines.append(left + line);
    return Write(trash, now);
}

FileResult ListTrash::Write(SpreadLines& lines, const QDateTime& now) const
{
    lines.lines = WithoutExpired(lines.lines, now);
    return SaveSpreadLinesLike(path_, lines, listPath_);
}

QStringList LinesLeaving(const QStringList& before, const QStringList& after)
{
    // Most changes leave the start of the list as it was.
    qsizetype same = 0;
    while (same < before.size() && same < after.size() && before.at(same) == after.at(same))
        ++same;
    if (same == before.size())
        return {};
    QHash<QString, int> held;
    for (qsizetype i = same; i < after.size(); ++i)
        ++held[after.at(i)];
    QStringList leaving;
    for (qsizetype i = same; i < before.size(); ++i) {
        auto it = held.find(before.at(i));
        if (it != held.end() && *it > 0)
            --*it;
        else
            leaving.append(before.at(i));
    }
    return leaving;
}

std::vector<TrashEntry> TakeEntries(QStringList& lines, const QStringList& wanted)
{
    QHash<QString, int> count;
    for (const QString& text : wanted)
        ++count[text];
    std::vector<TrashEntry> taken;
    QStringList kept;
    kept.reserve(lines.size());
    for (const QString& text : lines) {
        auto it = count.find(text);
        if (it != count.end() && *it > 0) {
            --*it;
            taken.push_back(ParseTrashLine(text));
        } else {
            kept.append(text);
        }
    }
    lines = std::move(kept);
    return taken;
}

}  // namespace saved
