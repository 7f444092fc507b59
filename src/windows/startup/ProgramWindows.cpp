#include "windows/startup/ProgramWindows.h"

#include "journal/CardStatistics.h"
#include "platform/Platform.h"
#include "saved/CardNotes.h"
#include "saved/OutcomeNotes.h"
#include "saved/SpreadListFile.h"
#include "spread/SpreadModel.h"
#include "spread/UndoAtEndOfRun.h"
#include "windows/look/CardPictureBox.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/mainwindow/SpreadShareMenu.h"
#include "windows/owncards/OwnCardsOpeners.h"
#include "windows/owncards/OwnCardsWindow.h"
#include "windows/platformglue/ScreenReaderNames.h"
#include "windows/platformglue/WindowsOnScreen.h"
#include "windows/sidewindows/CardBookOpeners.h"
#include "windows/sidewindows/CardBookWindow.h"
#include "windows/sidewindows/HelpWindow.h"
#include "windows/sidewindows/MagicCardWindow.h"
#include "windows/sidewindows/OracleWindow.h"
#include "windows/sidewindows/SideWindowExit.h"
#include "windows/sidewindows/SpreadListWindow.h"
#include "windows/sidewindows/StatisticsWindow.h"

#include <QApplication>
#include <QFileInfo>

namespace windows {

std::unique_ptr<ProgramWindows> ProgramWindows::StartShown(
    const std::function<void()>& whileMapping)
{
    return std::unique_ptr<ProgramWindows>(new ProgramWindows(whileMapping));
}

ProgramWindows::ProgramWindows(const std::function<void()>& whileMapping)
{
    InstallScreenReaderSupport();
    WatchWindows();
    model_ = std::make_unique<spread::SpreadModel>();
    main_ = std::make_unique<MainWindow>(*model_);
    main_->ShowBeforeControls();
    whileMapping();
    main_->CreateControls();
    shareMenu_ = new SpreadShareMenu(main_.get());
    NameMainWindowControls(*main_);
    ConnectMainWindow();
    ConnectCardBook();
    main_->SetEndOfRunCheck([this] { return MayEndRun(); });
    main_->ShowControls();
}

ProgramWindows::~ProgramWindows() = default;

bool ProgramWindows::MayEndRun()
{
    // Only the card book holds work of its own, a note: one it cannot save
    // keeps it on show with the reason, and every other window with it.
    if (cardBook_ && cardBook_->isVisible() && !cardBook_->MayClose()) {
        cardBook_->ShowBook();
        return false;
    }
    if (spread::EndingLosesTheUndo(model_->listFile()) &&
        !platform::dialogs().Question(
            QStringLiteral("Het programma afsluiten? De laatste wijziging van de lijst kan daarna "
                           "niet meer worden hersteld."),
            main_.get()))
        return false;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != main_.get() && window->isVisible())
            window->close();
    return true;
}

void ProgramWindows::ConnectMainWindow()
{
    MainWindow* main = main_.get();
    QObject::connect(main, &MainWindow::magicCardRequested, main,
                     [this] { magicCardWindow().ShowWindow(); });
    QObject::connect(main, &MainWindow::magicCardDismissed, main, [this] {
        if (magicCard_)
            magicCard_->close();
    });
    QObject::connect(main, &MainWindow::oracleRequested, main,
                     [this] { oracleWindow().ShowWindow(); });
    QObject::connect(main, &MainWindow::helpRequested, main, [this] { helpWindow().ShowWindow(); });
    QObject::connect(main, &MainWindow::listRequested, main,
                     [this] { listWindow().OpenSpreadList(); });
    QObject::connect(main, &MainWindow::statisticsRequested, main, [this] { ShowStatistics(); });
    QObject::connect(main, &MainWindow::spreadModeToggled, main, [this] {
        if (list_)
            list_->hide();
    });
    // A new card choice makes the Orakel 1915 window's entries stale.
    QObject::connect(model_.get(), &spread::SpreadModel::cardChosen, main, [this] {
        if (oracle_)
            oracle_->close();
    });
    // A list window not made yet reads the file when it is first opened.
    model_->SetListRefresher([this](const saved::ListChange& change) {
        if (list_)
            list_->ShowSavedList(change);
    });
}

MagicCardWindow& ProgramWindows::magicCardWindow()
{
    if (!magicCard_) {
        magicCard_ = std::make_unique<MagicCardWindow>(*model_);
        QObject::connect(magicCard_.get(), &MagicCardWindow::hiddenByButton, main_.get(),
                         &MainWindow::FocusFirstChooser);
        LeaveWithEscape(*magicCard_, *main_);
        AddCardMenu(magicCard_->magicPicture(), spread::MagicSlot, *shareMenu_->menu(),
                    [this](int position) { cardBookWindow().ShowCardOfSpread(position); });
    }
    return *magicCard_;
}

HelpWindow& ProgramWindows::helpWindow()
{
    if (!help_) {
        help_ = std::make_unique<HelpWindow>(*main_);
        LeaveWithEscape(*help_, *main_);
    }
    return *help_;
}

SpreadListWindow& ProgramWindows::listWindow()
{
    if (!list_) {
        list_ = std::make_unique<SpreadListWindow>(*model_, *main_);
        ReturnKeyboardOnClose(*list_, *main_);
        NameListWindowControls(*list_);
        QObject::connect(list_.get(), &SpreadListWindow::statisticsRequested, main_.get(),
                         [this] { ShowStatistics(); });
        // An open statistics window follows the search and the file.
        QObject::connect(list_.get(), &SpreadListWindow::shownLinesChanged, main_.get(), [this] {
            if (statistics_ && statistics_->isVisible() && list_->isVisible())
                ShowStatistics(false);
        });
    }
    return *list_;
}

void ProgramWindows::ConnectCardBook()
{
    AddCardBookOpeners(
        *main_, *shareMenu_->menu(), [this] { cardBookWindow().ShowBook(); },
        [this](int position) { cardBookWindow().ShowCardOfSpread(position); });
    AddOwnCardsOpener(*main_, *shareMenu_->menu(),
                      [this] { ownCardsWindow().ShowForDeck(model_->state().DeckIndex); });
}

OwnCardsWindow& ProgramWindows::ownCardsWindow()
{
    if (!ownCards_) {
        ownCards_ = std::make_unique<OwnCardsWindow>();
        LeaveWithEscape(*ownCards_, *main_);
    }
    return *ownCards_;
}

CardBookWindow& ProgramWindows::cardBookWindow()
{
    if (!cardBook_) {
        cardBook_ = std::make_unique<CardBookWindow>(
            *model_, saved::NotesPathBeside(model_->listFile().listPath()));
        ReturnKeyboardOnClose(*cardBook_, *main_);
        QObject::connect(cardBook_.get(), &CardBookWindow::ownCardsRequested, main_.get(),
                         [this](int deck) { ownCardsWindow().ShowForDeck(deck); });
    }
    return *cardBook_;
}

OracleWindow& ProgramWindows::oracleWindow()
{
    if (!oracle_) {
        oracle_ = std::make_unique<OracleWindow>(*model_);
        LeaveWithEscape(*oracle_, *main_);
    }
    return *oracle_;
}

}  // namespace windows

namespace windows {

StatisticsWindow& ProgramWindows::statisticsWindow()
{
    if (!statistics_) {
        statistics_ = std::make_unique<StatisticsWindow>();
        LeaveWithEscape(*statistics_, *main_);
        QObject::connect(statistics_.get(), &StatisticsWindow::onlyWithOutcomeChanged, main_.get(),
                         [this] { ShowStatistics(false); });
    }
    return *statistics_;
}

void ProgramWindows::ShowStatistics(bool bringToFront)
{
    StatisticsWindow& window = statisticsWindow();
    saved::ListSession& session = model_->listSession();
    if (list_ && list_->isVisible()) {
        // The lines on show, counted from the entries the search made.
        window.ShowCounts(
            window.onlyWithOutcome() ? session.CountShownWithOutcome() : session.CountShown(),
            session.filtering());
    } else {
        // The list window closed: the whole list, as it opens; what is read
        // for it goes once it is counted.
        saved::SpreadLines lines;
        const QString path = model_->listFile().listPath();
        if (QFileInfo::exists(path)) {
            const saved::FileResult result = saved::LoadSpreadLines(path, lines);
            if (!result) {
                platform::dialogs().Error(result.error);
                return;
            }
        }
        const std::vector<journal::ReadingEntry> entries =
            journal::ReadEntries(lines.lines, journal::EntryText::None);
        std::vector<const journal::ReadingEntry*> counted;
        counted.reserve(entries.size());
        saved::OutcomeNotes outcomes(saved::OutcomePathBeside(path), path);
        if (window.onlyWithOutcome())
            outcomes.Refresh();
        for (size_t i = 0; i < entries.size(); ++i)
            if (!window.onlyWithOutcome() ||
                outcomes.NoteOfRow(lines.lines, qsizetype(i)) != nullptr)
                counted.push_back(&entries[i]);
        window.ShowCounts(journal::CountCardsOfEveryDeck(counted), false);
    }
    if (bringToFront)
        window.ShowWindow();
}

}  // namespace windows
