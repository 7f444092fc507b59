#include "saved/OutcomeFile.h"

namespace saved {

namespace {

const QString LineKey = QStringLiteral("Legging:");
const QString TwinKey = QStringLiteral("Gelijke regel:");
const QString RemovedKey = QStringLiteral("Verwijderd:");
const QString DateKey = QStringLiteral("Datum:");
const QString DateFormat = QStringLiteral("dd-MM-yyyy");

// The value after key when line starts with it (case ignored); a null
// string otherwise. exact keeps everything after the one blank that follows
// the key (the list line may end in blanks); else blanks around go.
QString ValueOf(const QString& line, const QString& key, bool exact = false)
{
    if (!line.startsWith(key, Qt::CaseInsensitive))
        return QString();
    QString value = line.mid(key.size());
    if (exact) {
        if (value.startsWith(QLatin1Char(' ')))
            value.remove(0, 1);
        return value.isNull() ? QStringLiteral("") : value;
    }
    value = value.trimmed();
    return value.isNull() ? QStringLiteral("") : value;
}

QString Fault(qsizetype lineNumber, const QString& what)
{
    return QStringLiteral(
               "Regel %1 van de uitkomsten is niet te lezen: %2. Er is niets gewijzigd; "
               "verbeter de regel met een teksteditor.")
        .arg(lineNumber)
        .arg(what);
}

QDate ParseDate(const QString& text)
{
    QDate date = QDate::fromString(text, DateFormat);
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
    // Written back as four digits of a year.
    return date.isValid() && date.year() >= 1 && date.year() <= 9999 ? date : QDate();
}

}  // namespace

QString NormalizedOutcome(const QString& text)
{
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normal;
}

OutcomeParse ParseOutcomeLines(const QStringList& lines)
{
    OutcomeParse parse;
    OutcomeNote* entry = nullptr;
    bool inText = false;  // the entry's note lines have begun
    bool hasTwin = false, hasRemoved = false, hasDate = false;
    QStringList text;
    const auto finish = [&] {
        if (entry)
            entry->text = text.join(QLatin1Char('\n'));
        text.clear();
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const qsizetype number = i + 1;
        if (line.startsWith(QLatin1Char('|'))) {
            if (!entry) {
                parse.fault = Fault(number, QStringLiteral("een regel tekst zonder \"Legging:\""));
                break;
            }
            inText = true;
            text << line.mid(line.startsWith(QLatin1String("| ")) ? 2 : 1);
            continue;
        }
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('#'))) {
            parse.comments << line;
            continue;
        }
        if (const QString value = ValueOf(line, LineKey, true); !value.isNull()) {
            finish();
            parse.notes.push_back(OutcomeNote{value, 0, QDate(), QString(), false});
            entry = &parse.notes.back();
            inText = hasTwin = hasRemoved = hasDate = false;
            continue;
        }
        // The headings of an entry come before its text, each once.
        const auto heading = [&](const QString& key, bool& seen) -> QString {
            const QString value = ValueOf(line, key);
            if (value.isNull())
                return value;
            if (!entry)
                parse.fault = Fault(number, QStringLiteral("\"%1\" zonder \"Legging:\"").arg(key));
            else if (inText)
                parse.fault = Fault(number, QStringLiteral("\"%1\" na de tekst").arg(key));
            else if (seen)
                parse.fault = Fault(number, QStringLiteral("\"%1\" staat er twee keer").arg(key));
            seen = true;
            return value;
        };
        if (const QString value = heading(TwinKey, hasTwin); !value.isNull()) {
            if (!parse.fault.isEmpty())
                break;
            bool ok = false;
            const qsizetype twin = value.toLongLong(&ok);
            if (!ok || twin < 1 || twin > 1000000) {
                parse.fault = Fault(number, QStringLiteral("\"%1\" is geen volgnummer").arg(value));
                break;
            }
            entry->twin = twin - 1;
            continue;
        }
        if (const QString value = heading(RemovedKey, hasRemoved); !value.isNull()) {
            if (!parse.fault.isEmpty())
                break;
            if (value.compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0) {
                entry->lineRemoved = true;
            } else if (value.compare(QLatin1String("nee"), Qt::CaseInsensitive) != 0) {
                parse.fault = Fault(number, QStringLiteral("\"%1\" is geen ja of nee").arg(value));
                break;
            }
            continue;
        }
        if (const QString value = heading(DateKey, hasDate); !value.isNull()) {
            if (!parse.fault.isEmpty())
                break;
            entry->written = ParseDate(value);
            if (!entry->written.isValid()) {
                parse.fault = Fault(number, QStringLiteral("\"%1\" is geen datum").arg(value));
                break;
            }
            continue;
        }
        parse.fault =
            Fault(number, QStringLiteral("\"%1\" hoort niet in dit bestand").arg(line.left(40)));
        break;
    }
    finish();
    return parse;
}

QStringList FormatOutcomeLines(const std::vector<OutcomeNote>& notes, const QStringList& comments)
{
    QStringList lines = comments;
    for (const OutcomeNote& note : notes) {
        if (note.text.isEmpty())
            continue;
        if (!lines.isEmpty())
            lines << QString();
        lines << LineKey + QLatin1Char(' ') + note.line;
        if (note.twin > 0)
            lines << TwinKey + QStringLiteral(" %1").arg(note.twin + 1);
        if (note.lineRemoved)
            lines << RemovedKey + QStringLiteral(" ja");
        if (note.written.isValid())
            lines << DateKey + QLatin1Char(' ') + note.written.toString(DateFormat);
        for (const QString& textLine : NormalizedOutcome(note.text).split(QLatin1Char('\n')))
            lines << (textLine.isEmpty() ? QStringLiteral("|") : QStringLiteral("| ") + textLine);
    }
    return lines;
}

}  // namespace saved
