#include "catalogue/OracleText.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "catalogue/OracleNumbering.h"

#include <QFile>
#include <QRegularExpression>

#include <array>

namespace catalogue {
namespace {

[[noreturn]] void Fail(const QString& source, int line, const QString& what)
{
    throw OracleTextError(
        QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(what).toStdString());
}

}  // namespace

OracleTable ParseOracleTable(const QString& text, const QString& source)
{
    static const QRegularExpression entryStart(QStringLiteral("^##\\s+(\\d+)\\s*$"));
    // Sized in full here and never grown, so the pointer `open` into it stays valid while lines
    // are added.
    OracleTable table(catalogue::CardCount);
    std::vector<int> startLine(catalogue::CardCount, 0);
    OracleEntry* open = nullptr;  // the entry whose lines are being read
    int openLine = 0;

    // Runs at a new marker, a blank line and the end of the text; with nothing open it does
    // nothing, so repeated blank lines do no harm. Testing the body is enough, since it fills only
    // after the heading.
    auto close = [&]() {
        if (open && open->body.isEmpty())
            Fail(source, openLine,
                 open->heading.isEmpty() ? QStringLiteral("entry %1 has no heading").arg(open->card)
                                         : QStringLiteral("entry %1 has no text").arg(open->card));
        open = nullptr;
    };

    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A byte order mark is not white space, so trimmed() would leave it and a marker on the
        // first line would not be recognised.
        if (i == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        const QString trimmed = line.trimmed();

        const auto match = entryStart.match(trimmed);
        if (match.hasMatch()) {
            close();
            // toInt() gives 0 for digits too large for an int, so those fail the range check as
            // well.
            const int card = match.captured(1).toInt();
            if (card < 1 || card > catalogue::CardCount)
                Fail(source, lineNumber, QStringLiteral("card number %1 is not 1..52").arg(card));
            if (startLine[card - 1])
                Fail(source, lineNumber,
                     QStringLiteral("card %1 again (first on line %2)")
                         .arg(card)
                         .arg(startLine[card - 1]));
            startLine[card - 1] = lineNumber;
            open = &table[card - 1];
            open->card = card;
            openLine = lineNumber;
            continue;
        }
        // Tested after the marker, which also starts with "#". A comment inside an entry does not
        // close it.
        if (trimmed.startsWith(QLatin1Char('#')))
            continue;  // comment
        if (trimmed.isEmpty()) {
            close();
            continue;
        }
        if (!open)
            Fail(source, lineNumber, QStringLiteral("text outside an entry: \"%1\"").arg(trimmed));
        if (open->heading.isEmpty())
            open->heading = trimmed;
        else
            open->body +=
                (open->body.isEmpty() ? QString() : QStringLiteral(" ")) + trimmed.simplified();
    }
    close();

    for (int card = 1; card <= catalogue::CardCount; ++card)
        if (!startLine[card - 1])
            Fail(source, lines.size(), QStringLiteral("no entry for card %1").arg(card));
    return table;
}

QString OracleTablePath(const QString& folder, int table)
{
    return QStringLiteral("%1/table-%2.txt").arg(folder).arg(table);
}

std::optional<OracleTable> LoadOracleTable(const QString& folder, int table)
{
    const QString path = OracleTablePath(folder, table);
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw OracleTextError(
            QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    // fromUtf8() puts U+FFFD in place of malformed bytes. The second test lets through a file that
    // really contains that character, encoded as these three bytes.
    if (text.contains(QChar::ReplacementCharacter) && !bytes.contains("\xEF\xBF\xBD"))
        throw OracleTextError(QStringLiteral("%1: not valid UTF-8").arg(path).toStdString());
    return ParseOracleTable(text, path);
}

std::optional<OracleEntry> OracleEntryOfPicture(int number)
{
    if (!IsOraclePicture(number))
        return std::nullopt;
    const int table = OracleTableOfPicture(number);
    const int card = OracleCardOfPicture(number);
    // Read once per run; a table that failed stays empty rather than being
    // read again at every page.
    static std::array<std::optional<OracleTable>, OracleTableCount> tables;
    static std::array<bool, OracleTableCount> tried{};
    if (!tried[table]) {
        tried[table] = true;
        try {
            tables[table] = LoadOracleTable(QStringLiteral(":/oracle"), table);
        } catch (const OracleTextError&) {
            tables[table].reset();
        }
    }
    if (!tables[table])
        return std::nullopt;
    return (*tables[table])[card - 1];
}

QString OracleCardName(const OracleEntry& entry)
{
    QString heading = entry.heading.trimmed();
    while (heading.endsWith(QLatin1Char('.')))
        heading.chop(1);
    // Skipping empty parts guarantees that word[0] exists below, even with double spaces.
    QStringList words = heading.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& word : words)
        word[0] = word[0].toUpper();
    return words.join(QLatin1Char(' '));
}

}  // namespace catalogue
