#pragma once
// The program's windows for one run: the spread model, the main window, and
// the four side windows (Magic Card, help, list, Orakel 1915), each created
// when it is first needed. The windows do not know each other: the main
// window asks for a side window by a signal, and this is where the asks are
// answered.

#include <functional>
#include <memory>

namespace spread {
class SpreadModel;
}

namespace windows {

class MainWindow;
class MagicCardWindow;
class HelpWindow;
class SpreadListWindow;
class OracleWindow;
class CardBookWindow;
class SpreadShareMenu;
class StatisticsWindow;
class OwnCardsWindow;

class ProgramWindows {
public:
    // The program's start (made by StartProgram): the main window is shown
    // before its controls exist, so that the window system maps and frames
    // it while they are built; whileMapping runs right after the showing,
    // before the first control. The controls and the first spread follow
    // before control returns to the event loop, so the first frame painted
    // is complete.
    static std::unique_ptr<ProgramWindows> StartShown(const std::function<void()>& whileMapping);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    spread::SpreadModel& model() { return *model_; }
    MainWindow& mainWindow() { return *main_; }
    // Each side window, created on the first call.
    MagicCardWindow& magicCardWindow();
    HelpWindow& helpWindow();
    SpreadListWindow& listWindow();
    OracleWindow& oracleWindow();
    CardBookWindow& cardBookWindow();
    StatisticsWindow& statisticsWindow();
    OwnCardsWindow& ownCardsWindow();
    // The statistics of the lines the list window shows (every line of the
    // file while it has no search on), in the statistics window, brought to
    // the front unless it only follows the list.
    void ShowStatistics(bool bringToFront = true);

    // Whether a side window has been created yet.
    bool hasMagicCardWindow() const { return magicCard_ != nullptr; }
    bool hasListWindow() const { return list_ != nullptr; }
    bool hasOracleWindow() const { return oracle_ != nullptr; }
    bool hasHelpWindow() const { return help_ != nullptr; }
    bool hasCardBookWindow() const { return cardBook_ != nullptr; }
    bool hasOwnCardsWindow() const { return ownCards_ != nullptr; }

private:
    explicit ProgramWindows(const std::function<void()>& whileMapping);
    void ConnectMainWindow();
    void ConnectCardBook();
    // The end of the run asks every window first, and the user when a
    // change of the list could no longer be undone; false changes nothing.
    // True: every side window is closed, the main window goes next.
    bool MayEndRun();

    // Destroyed in reverse order: the side windows first (they show the
    // model and know the main window), the model last.
    std::unique_ptr<spread::SpreadModel> model_;
    std::unique_ptr<MainWindow> main_;
    SpreadShareMenu* shareMenu_ = nullptr;  // owned by the main window
    std::unique_ptr<MagicCardWindow> magicCard_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<SpreadListWindow> list_;
    std::unique_ptr<OracleWindow> oracle_;
    std::unique_ptr<CardBookWindow> cardBook_;
    std::unique_ptr<StatisticsWindow> statistics_;
    std::unique_ptr<OwnCardsWindow> ownCards_;
};

}  // namespace windows
