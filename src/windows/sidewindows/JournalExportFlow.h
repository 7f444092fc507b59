#pragma once
// "Exporteer…" in the list window: the journal taken along. Asks which
// lines go (those found or all of them, when a search is on), where they
// go and in which form (the save dialog's file type: CSV, HTML or PDF),
// then writes them on a thread of its own while the program keeps
// drawing. An export that takes longer than about half a second shows its
// progress with "Stoppen"; stopped, it leaves no file (or the old one as
// it was). A file that cannot be written is reported in the file error
// box.

#include "journal/JournalExport.h"

#include <QObject>

class QWidget;

namespace saved {
class ListSession;
}

namespace windows {

class JournalExportFlow : public QObject {
    Q_OBJECT
public:
    JournalExportFlow(QWidget& window, saved::ListSession& session);

    // The press of "Exporteer…".
    void Run();

    // What came of each reading, for the column "Uitkomst"; without it the
    // column is there and empty.
    void SetOutcomeLookup(journal::OutcomeLookup outcomeOf) { outcomeOf_ = std::move(outcomeOf); }

    // With a search on: the lines found, all lines, or nothing. Tests
    // replace the question; nullptr restores the real box.
    enum class Scope { Found, All, Cancelled };
    using ScopeQuestion = Scope (*)(qsizetype found, qsizetype all, QWidget* parent);
    static void SetScopeQuestion(ScopeQuestion question);

    // The progress shows once an export has taken this long.
    static constexpr int ProgressAfterMs = 500;

private:
    QWidget& window_;
    saved::ListSession& session_;
    journal::OutcomeLookup outcomeOf_;
};

}  // namespace windows
