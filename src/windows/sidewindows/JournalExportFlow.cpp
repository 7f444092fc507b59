#include "windows/sidewindows/JournalExportFlow.h"

#include "platform/Platform.h"
#include "saved/ListSession.h"
#include "sharing/JournalExportFile.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <thread>

namespace windows {
namespace {

constexpr int ProgressPollMs = 50;

JournalExportFlow::Scope AskScopeInABox(qsizetype found, qsizetype all, QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                    QStringLiteral("Welke leggingen wilt u exporteren?"), QMessageBox::NoButton,
                    parent);
    box.setInformativeText(
        QStringLiteral("De zoekbalk toont %1 van de %2 regels.").arg(found).arg(all));
    QPushButton* foundButton =
        box.addButton(QStringLiteral("De %1 gevonden").arg(found), QMessageBox::AcceptRole);
    QPushButton* allButton =
        box.addButton(QStringLiteral("Alle %1").arg(all), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
    box.setDefaultButton(foundButton);
    box.exec();
    if (box.clickedButton() == foundButton)
        return JournalExportFlow::Scope::Found;
    if (box.clickedButton() == allButton)
        return JournalExportFlow::Scope::All;
    return JournalExportFlow::Scope::Cancelled;
}

JournalExportFlow::ScopeQuestion scopeQuestion = &AskScopeInABox;

QString DocumentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() || !QFileInfo(folder).isDir() ? QDir::homePath() : folder;
}

// Writes on a thread of its own; meanwhile the program's event loop runs
// (every window keeps drawing) and, once the export takes a while, shows
// its progress with "Stoppen".
journal::ExportResult WriteWhileDrawing(QWidget& window, sharing::JournalFormat format,
                                        const std::vector<journal::ExportedReading>& readings,
                                        const QString& path)
{
    std::atomic<qsizetype> done{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
    journal::ExportResult result;
    QEventLoop loop;
    const QDate today = platform::Today();

    QProgressDialog progress(
        QStringLiteral("Leggingen exporteren naar \"%1\"\u2026").arg(QFileInfo(path).fileName()),
        QStringLiteral("Stoppen"), 0, int(readings.size()), &window);
    progress.setObjectName(QStringLiteral("exportProgress"));
    progress.setWindowTitle(QApplication::applicationDisplayName());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(JournalExportFlow::ProgressAfterMs);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&stop] { stop = true; });
    QTimer poll;
    poll.setInterval(ProgressPollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!progress.wasCanceled())
            progress.setValue(int(done.load()));
    });

    std::thread worker([&] {
        result = sharing::WriteJournalExport(format, readings, path, today, [&](qsizetype n) {
            done = n;
            return !stop.load();
        });
        finished = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    poll.start();
    if (!finished)
        loop.exec();
    // The program ends meanwhile (its last window closed): the export
    // stops, and its file goes.
    if (!finished)
        stop = true;
    worker.join();
    return result;
}

}  // namespace

JournalExportFlow::JournalExportFlow(QWidget& window, saved::ListSession& session)
    : QObject(&window), window_(window), session_(session)
{
    setObjectName(QStringLiteral("JournalExportFlow"));
}

void JournalExportFlow::SetScopeQuestion(ScopeQuestion question)
{
    scopeQuestion = question ? question : &AskScopeInABox;
}

void JournalExportFlow::Run()
{
    const QStringList fileLines = session_.lines().lines;
    if (fileLines.isEmpty()) {
        platform::dialogs().Information(QStringLiteral("Er zijn nog geen vragen bewaard!"));
        return;
    }
    std::vector<qsizetype> lines;
    const qsizetype found = session_.shownCount();
    if (session_.filtering() && found > 0 && found < fileLines.size()) {
        const Scope scope = scopeQuestion(found, fileLines.size(), &window_);
        if (scope == Scope::Cancelled)
            return;
        if (scope == Scope::Found)
            for (qsizetype row = 0; row < found; ++row)
                lines.push_back(session_.LineOfRow(row));
    }
    if (lines.empty())
        for (qsizetype line = 0; line < fileLines.size(); ++line)
            lines.push_back(line);

    const std::optional<QString> path = platform::dialogs().SaveFileName(
        QStringLiteral("Exporteer leggingen"),
        QDir(DocumentsFolder()).filePath(sharing::DefaultJournalFileName(platform::Today())),
        {QStringLiteral("CSV-bestand, voor een rekenblad (*.csv)"),
         QStringLiteral("HTML-pagina, voor een browser (*.html *.htm)"),
         QStringLiteral("PDF-boekje, om af te drukken (*.pdf)")});
    if (!path || path->isEmpty())
        return;
    const std::optional<sharing::JournalFormat> format = sharing::JournalFormatFor(*path);
    if (!format) {
        platform::dialogs().Information(
            QStringLiteral("Kies een bestandsnaam die eindigt op .csv, .html of .pdf."));
        return;
    }
    // The outcome notes are looked up here, on the program's own thread;
    // the thread that writes only gets the rows.
    const std::vector<journal::ExportedReading> readings =
        journal::ReadingsToExport(fileLines, lines, outcomeOf_);
    const journal::ExportResult result = WriteWhileDrawing(window_, *format, readings, *path);
    if (!result.error.isEmpty())
        platform::dialogs().Error(result.error);
}

}  // namespace windows
