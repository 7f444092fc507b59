#include "windows/startup/SideWindowsAhead.h"

#include "windows/mainwindow/MainWindow.h"
#include "windows/sidewindows/CardBookWindow.h"
#include "windows/sidewindows/SpreadListWindow.h"
#include "windows/sidewindows/StatisticsChartView.h"
#include "windows/sidewindows/StatisticsWindow.h"
#include "windows/startup/FirstFrame.h"
#include "windows/startup/ProgramWindows.h"

#include <QLayout>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace windows {
namespace {

// Between two windows the event loop is free for the person's clicks and
// keys; one window takes 1-3 ms to build.
constexpr int PauseMs = 40;

void BuildNext(QPointer<MainWindow> main,
               std::shared_ptr<std::vector<std::function<QWidget&()>>> builds)
{
    if (!main || builds->empty())
        return;
    QWidget& window = builds->front()();
    builds->erase(builds->begin());
    // Styled, laid out and made hidden on the window system: showing it
    // then only fills and maps it.
    if (!window.isVisible()) {
        window.ensurePolished();
        if (window.layout())
            window.layout()->activate();
        window.winId();
    }
    QTimer::singleShot(PauseMs, main, [main, builds] { BuildNext(main, builds); });
}

}  // namespace

void BuildSideWindowsAhead(ProgramWindows& program)
{
    auto builds = std::make_shared<std::vector<std::function<QWidget&()>>>();
    builds->push_back([&program]() -> QWidget& {
        QWidget& statistics = program.statisticsWindow();
        WarmChartPainting(statistics.devicePixelRatioF());
        return statistics;
    });
    builds->push_back([&program]() -> QWidget& { return program.listWindow(); });
    builds->push_back([&program]() -> QWidget& { return program.cardBookWindow(); });
    QPointer<MainWindow> main(&program.mainWindow());
    AfterFirstFrame(program.mainWindow(), [main, builds] {
        QTimer::singleShot(PauseMs, main, [main, builds] { BuildNext(main, builds); });
    });
}

}  // namespace windows
