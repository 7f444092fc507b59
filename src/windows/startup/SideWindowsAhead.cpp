#include "windows/startup/SideWindowsAhead.h"

#include "windows/mainwindow/MainWindow.h"
#include "windows/sidewindows/CardBookWindow.h"
#include "windows/sidewindows/SpreadListWindow.h"
#include "windows/sidewindows/StatisticsChartView.h"
#include "windows/sidewindows/StatisticsWindow.h"
#include "windows/startup/FirstFrame.h"
#include "windows/startup/ProgramWindows.h"

#include <QLayout>
#include <QTimer>

#include <iterator>

namespace windows {
namespace {

// Between two windows the event loop is free for the person's clicks and
// keys; one window takes 1-3 ms to build.
constexpr int PauseMs = 40;

// The windows in the order they are built.
using Build = QWidget& (*)(ProgramWindows&);
const Build Builds[] = {
    [](ProgramWindows& program) -> QWidget& {
        QWidget& statistics = program.statisticsWindow();
        WarmChartPainting(statistics.devicePixelRatioF());
        return statistics;
    },
    [](ProgramWindows& program) -> QWidget& { return program.listWindow(); },
    [](ProgramWindows& program) -> QWidget& { return program.cardBookWindow(); },
};

// Builds window `next` and, after a pause, the ones after it. The timer
// goes with the main window, and the program's windows with it.
void BuildFrom(ProgramWindows& program, size_t next)
{
    if (next >= std::size(Builds))
        return;
    QWidget& window = Builds[next](program);
    // Styled, laid out and made hidden on the window system: showing it
    // then only fills and maps it.
    if (!window.isVisible()) {
        window.ensurePolished();
        if (window.layout())
            window.layout()->activate();
        window.winId();
    }
    QTimer::singleShot(PauseMs, &program.mainWindow(),
                       [&program, next] { BuildFrom(program, next + 1); });
}

}  // namespace

void BuildSideWindowsAhead(ProgramWindows& program)
{
    AfterFirstFrame(program.mainWindow(), [&program] {
        QTimer::singleShot(PauseMs, &program.mainWindow(), [&program] { BuildFrom(program, 0); });
    });
}

}  // namespace windows
