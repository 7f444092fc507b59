#pragma once
// The journal as a booklet to print or keep: an A4 PDF with a page for each
// reading, laid out as a printed reading is (the pyramid picture at the
// top, then its texts): the comment, what came of it, and the names and
// keywords of the ten cards and the Magic Card. Written whole or not at
// all, like every file the program writes for the user.

#include "journal/JournalExport.h"

#include <QString>
#include <vector>

namespace sharing {

// The text under a reading's picture: "Opmerking: ", "Uitkomst: " and the
// ten-card reading text of its deck without its heading (the picture shows
// the date and the deck). Lines end in CR.
QString BookletPageText(const journal::ExportedReading& reading);

// Writes the booklet to path. Stopped by progress, it leaves no file (or
// an old file of the name as it was).
journal::ExportResult WriteJournalBooklet(const std::vector<journal::ExportedReading>& readings,
                                          const QString& path,
                                          const journal::ExportProgress& progress = {});

}  // namespace sharing
