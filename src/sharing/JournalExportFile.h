#pragma once
// Writing the exported journal into the file the user chose, in the form
// its name asks for: .csv, .html (.htm) or .pdf. The bytes go through
// WholeFile: the file is written whole or not at all, with the reason in
// Dutch, and another user's link in a shared folder is not followed.

#include "journal/JournalExport.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace sharing {

enum class JournalFormat { Csv, Html, Pdf };

// By the name's ending, case ignored; nothing for any other ending.
std::optional<JournalFormat> JournalFormatFor(const QString& path);

// "Leggingen 03-01-2027.csv".
QString DefaultJournalFileName(const QDate& date);

journal::ExportResult WriteJournalExport(JournalFormat format,
                                         const std::vector<journal::ExportedReading>& readings,
                                         const QString& path, const QDate& madeOn,
                                         const journal::ExportProgress& progress = {});

}  // namespace sharing
