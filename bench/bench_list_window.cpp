// The list window on a list of 100,000 saved spreads: opening it, showing a
// change another program made to the file, and one arrow-key step that
// reopens the neighbouring spread. Yardsticks from the
// same run: reading the file alone (what opening cannot avoid), and one
// card choice in the main window (one recount with its pictures; a reopen
// is three card choices and a deck switch).

#include "catalogue/CardPicture.h"
#include "platform/Platform.h"
#include "saved/OutcomeNotes.h"
#include "saved/SpreadLine.h"
#include "saved/SpreadListFile.h"
#include "spread/SpreadModel.h"
#include "support/LongSavedList.h"
#include "windows/mainwindow/ChooserBox.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/sidewindows/SpreadListWindow.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QListView>

namespace {

// The windows of this run, made in main().
windows::ProgramWindows* program = nullptr;

constexpr int LineCount = bench::LongListLines;

// Every dialog answered at once, so that nothing waits for a click.

void SendKey(QWidget* to, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(to, &release);
}

// Yardstick: reading and decoding the list file, nothing shown.
void BM_LoadListFile(benchmark::State& state)
{
    for (auto _ : state) {
        saved::SpreadLines lines;
        benchmark::DoNotOptimize(
            saved::LoadSpreadLines(QString::fromLatin1(saved::ListFileName), lines));
    }
}
BENCHMARK(BM_LoadListFile)->Unit(benchmark::kMillisecond);

// Opening the hidden window: read, fill the list, show it with the last
// line in view, and let it lay out and paint.
void BM_OpenSpreadList(benchmark::State& state)
{
    windows::SpreadListWindow* list = &program->listWindow();
    qsizetype shown = 0;
    for (auto _ : state) {
        list->OpenSpreadList();
        QCoreApplication::processEvents();
        state.PauseTiming();
        shown = list->lines().lines.size();  // a closed window holds none
        list->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(shown);
}
BENCHMARK(BM_OpenSpreadList)->Unit(benchmark::kMillisecond);

// Another program saves a spread (a new file renamed over the list, as the
// program itself and sync clients write) while the window is open: the time
// until the window shows the new line, the wait that lets a writer finish
// (SpreadListWindow::FollowDelayMs) included.
void BM_ExternalChangeShown(benchmark::State& state)
{
    windows::SpreadListWindow* list = &program->listWindow();
    list->OpenSpreadList();
    QCoreApplication::processEvents();
    const QString path = QString::fromLatin1(saved::ListFileName);
    const QString next = QStringLiteral("volgende.tmp");
    saved::SpreadLines lines = list->lines();
    for (auto _ : state) {
        state.PauseTiming();
        lines.lines.append(lines.lines.first());
        if (!saved::SaveSpreadLines(next, lines))
            qFatal("cannot write the next list");
        const qsizetype before = list->lines().lines.size();
        state.ResumeTiming();
        if (!QFile::rename(path, path + QStringLiteral(".oud")) || !QFile::rename(next, path))
            qFatal("cannot rename the next list over the list");
        while (list->lines().lines.size() == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        state.PauseTiming();
        QFile::remove(path + QStringLiteral(".oud"));
        state.ResumeTiming();
    }
    list->hide();
}
BENCHMARK(BM_ExternalChangeShown)->Unit(benchmark::kMillisecond)->Iterations(10);

// Yardstick: one card choice, one recount with its pictures.
void BM_SelectCard1(benchmark::State& state)
{
    windows::MainWindow& form = program->mainWindow();
    auto* chooser = form.findChild<windows::ChooserBox*>(QStringLiteral("ComboBox1"));
    int card = 0;
    for (auto _ : state) {
        card = (card + 17) % 52;
        chooser->selectSilently(card);
        form.SelectCard1();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SelectCard1)->Unit(benchmark::kMillisecond);

// One step with Up or Down in the middle of the long list: the neighbour
// is reopened on the main window, then the list moves and repaints.
void BM_ArrowKeyReopen(benchmark::State& state)
{
    windows::SpreadListWindow* list = &program->listWindow();
    list->OpenSpreadList();
    QListView* view = list->findChild<QListView*>(QStringLiteral("lbxLijst"));
    const QModelIndex middle = view->model()->index(LineCount / 2, 0);
    view->selectionModel()->setCurrentIndex(middle, QItemSelectionModel::ClearAndSelect);
    view->setFocus();
    QCoreApplication::processEvents();
    bool up = true;
    for (auto _ : state) {
        SendKey(view, up ? Qt::Key_Up : Qt::Key_Down);
        QCoreApplication::processEvents();
        up = !up;
    }
    if (!program->model().AlreadySaved())
        state.SkipWithError("the arrow key reopened nothing");
    list->hide();
}
BENCHMARK(BM_ArrowKeyReopen)->Unit(benchmark::kMillisecond);

// The same step with outcome notes on one line in fifty: the note of each
// line reached is shown beside the list. Against BM_ArrowKeyReopen.
void BM_ArrowKeyReopenWithOutcomes(benchmark::State& state)
{
    saved::SpreadLines list;
    if (!saved::LoadSpreadLines(saved::ListFileName, list)) {
        state.SkipWithError("list not read");
        return;
    }
    std::vector<saved::OutcomeNote> notes;
    QHash<QString, qsizetype> seen;  // identical lines before, per text
    for (qsizetype row = 0; row < list.lines.size(); ++row) {
        const qsizetype twin = seen[list.lines.at(row)]++;
        if (row % 50 < 2)  // the line in the middle and its neighbour too
            notes.push_back({list.lines.at(row), twin, QDate(2026, 12, 1),
                             QStringLiteral("Het werd een verhuizing, in het voorjaar."), false});
    }
    saved::SpreadLines file{saved::FormatOutcomeLines(notes), saved::SpreadEncoding::Utf8Bom};
    const QString path = saved::OutcomePathBeside(saved::ListFileName);
    if (!saved::SaveSpreadLines(path, file)) {
        state.SkipWithError("notes not written");
        return;
    }
    BM_ArrowKeyReopen(state);
    QFile::remove(path);
}
BENCHMARK(BM_ArrowKeyReopenWithOutcomes)->Unit(benchmark::kMillisecond);

// The list's own share of a step: the same keys with two lines selected,
// so the list moves and repaints but nothing is reopened.
void BM_ArrowKeyListOnly(benchmark::State& state)
{
    windows::SpreadListWindow* list = &program->listWindow();
    list->OpenSpreadList();
    QListView* view = list->findChild<QListView*>(QStringLiteral("lbxLijst"));
    const QModelIndex middle = view->model()->index(LineCount / 2, 0);
    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::Select);
    view->selectionModel()->setCurrentIndex(middle, QItemSelectionModel::Select);
    view->setFocus();
    QCoreApplication::processEvents();
    program->model().SetAlreadySaved(false);
    bool up = true;
    for (auto _ : state) {
        // Ctrl moves the current line without touching the selection.
        QKeyEvent press(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
        QApplication::sendEvent(view, &press);
        QCoreApplication::processEvents();
        up = !up;
    }
    if (program->model().AlreadySaved())
        state.SkipWithError("a spread was reopened");
    list->hide();
}
BENCHMARK(BM_ArrowKeyListOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::LongListWorld world;

    const std::unique_ptr<windows::ProgramWindows> started = windows::StartProgram();
    program = started.get();
    QCoreApplication::processEvents();
    benchmark::AddCustomContext("card pictures",
                                catalogue::PictureBytes(1).isEmpty() ? "missing" : "present");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
