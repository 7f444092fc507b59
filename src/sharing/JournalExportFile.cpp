#include "sharing/JournalExportFile.h"

#include "sharing/JournalBooklet.h"
#include "sharing/WholeFile.h"
#include "texts/DateText.h"

#include <QFileInfo>

namespace sharing {

std::optional<JournalFormat> JournalFormatFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return JournalFormat::Csv;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return JournalFormat::Html;
    if (suffix == QLatin1String("pdf"))
        return JournalFormat::Pdf;
    return std::nullopt;
}

QString DefaultJournalFileName(const QDate& date)
{
    return QStringLiteral("Leggingen %1.csv").arg(texts::DateText(date));
}

journal::ExportResult WriteJournalExport(JournalFormat format,
                                         const std::vector<journal::ExportedReading>& readings,
                                         const QString& path, const QDate& madeOn,
                                         const journal::ExportProgress& progress)
{
    if (format == JournalFormat::Pdf)
        return WriteJournalBooklet(readings, path, progress);
    journal::ExportResult result;
    const std::optional<QByteArray> bytes = format == JournalFormat::Csv
                                                ? journal::JournalCsv(readings, progress)
                                                : journal::JournalHtml(readings, madeOn, progress);
    if (!bytes) {
        result.stopped = true;
        return result;
    }
    WholeFile file(path);
    if (!(file.Begin() && file.Write(*bytes) && file.Commit()))
        result.error = file.Error();
    return result;
}

}  // namespace sharing
