#include "windows/ProgramWindows.h"

#include "platform/Platform.h"
#include "saved/CardNotes.h"
#include "saved/SpreadListFile.h"
#include "spread/SpreadModel.h"
#include "windows/CardBookOpeners.h"
#include "windows/CardBookWindow.h"
#include "windows/CardPictureBox.h"
#include "windows/ScreenReaderNames.h"
#include "windows/SideWindowExit.h"
#include "windows/SpreadShareMenu.h"
#include "windows/StatisticsWindow.h"
#include "windows/TAboutBox.h"
#include "windows/TForm1.h"
#include "windows/TForm2.h"
#include "windows/THelpInfo.h"
#include "windows/TVerleden.h"
#include "windows/WindowsOnScreen.h"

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
    main_ = std::make_unique<TForm1>(*model_);
    main_->ShowBeforeControls();
    whileMapping();
    main_->CreateControls();
    shareMenu_ = new SpreadShareMenu(main_.get());
    NameMainWindowControls(*main_);
    ConnectMainWindow();
    ConnectCardBook();
    main_->ShowControls();
}

// Defined here because unique_ptr needs the complete window types to delete them, and the header
// only declares their names.
ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::ConnectMainWindow()
{
    // The main window is sender and context of these connections, so they end with it. It is a
    // member of this object, so the captured `this` is still there when a handler runs.
    TForm1* main = main_.get();
    QObject::connect(main, &TForm1::magicCardRequested, main,
                     [this] { magicCardWindow().ShowWindow(); });
    QObject::connect(main, &TForm1::magicCardDismissed, main, [this] {
        // Going through magicCardWindow() here would build the window only to close it.
        if (magicCard_)
            magicCard_->close();
    });
    QObject::connect(main, &TForm1::oracleRequested, main, [this] { oracleWindow().ShowWindow(); });
    QObject::connect(main, &TForm1::helpRequested, main, [this] { helpWindow().ShowWindow(); });
    QObject::connect(main, &TForm1::listRequested, main, [this] { listWindow().OpenSpreadList(); });
    QObject::connect(main, &TForm1::statisticsRequested, main, [this] { ShowStatistics(); });
    QObject::connect(main, &TForm1::spreadModeToggled, main, [this] {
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

TAboutBox& ProgramWindows::magicCardWindow()
{
    if (!magicCard_) {
        magicCard_ = std::make_unique<TAboutBox>(*model_);
        QObject::connect(magicCard_.get(), &TAboutBox::hiddenByButton, main_.get(),
                         &TForm1::FocusFirstChooser);
        LeaveWithEscape(*magicCard_, *main_);
        AddCardMenu(magicCard_->magicPicture(), spread::MagicSlot, *shareMenu_->menu(),
                    [this](int position) { cardBookWindow().ShowCardOfSpread(position); });
    }
    return *magicCard_;
}

THelpInfo& ProgramWindows::helpWindow()
{
    if (!help_) {
        help_ = std::make_unique<THelpInfo>(*main_);
        LeaveWithEscape(*help_, *main_);
    }
    return *help_;
}

TVerleden& ProgramWindows::listWindow()
{
    if (!list_) {
        list_ = std::make_unique<TVerleden>(*model_, *main_);
        NameListWindowControls(*list_);
        QObject::connect(list_.get(), &TVerleden::statisticsRequested, main_.get(),
                         [this] { ShowStatistics(); });
        // An open statistics window follows the search and the file.
        QObject::connect(list_.get(), &TVerleden::shownLinesChanged, main_.get(), [this] {
            // Both windows must be on screen. Once the list is hidden, the statistics keep the
            // lines they last received, and a closed statistics window is not refreshed;
            // ShowStatistics fills it again when it is next asked for.
            if (statistics_ && statistics_->isVisible() && list_->isVisible())
                statistics_->ShowLines(list_->ShownLines(), list_->findBarOpen());
        });
    }
    return *list_;
}

void ProgramWindows::ConnectCardBook()
{
    AddCardBookOpeners(
        *main_, *shareMenu_->menu(), [this] { cardBookWindow().ShowBook(); },
        [this](int position) { cardBookWindow().ShowCardOfSpread(position); });
}

CardBookWindow& ProgramWindows::cardBookWindow()
{
    if (!cardBook_) {
        // The notes path is derived from the list file's path once, when the window is made.
        cardBook_ = std::make_unique<CardBookWindow>(
            *model_, saved::NotesPathBeside(model_->listFile().listPath()));
        ReturnKeyboardOnClose(*cardBook_, *main_);
    }
    return *cardBook_;
}

TForm2& ProgramWindows::oracleWindow()
{
    if (!oracle_) {
        oracle_ = std::make_unique<TForm2>(*model_);
        LeaveWithEscape(*oracle_, *main_);
    }
    return *oracle_;
}

}  // namespace windows

namespace windows {

StatisticsWindow& ProgramWindows::statisticsWindow()
{
    if (!statistics_)
        statistics_ = std::make_unique<StatisticsWindow>();
    return *statistics_;
}

void ProgramWindows::ShowStatistics()
{
    StatisticsWindow& window = statisticsWindow();
    // A list window that exists but is hidden counts as closed, so its last search does not narrow
    // the figures.
    if (list_ && list_->isVisible()) {
        window.ShowLines(list_->ShownLines(), list_->findBarOpen());
    } else {
        // The list window closed: the whole list, as it opens.
        saved::SpreadLines lines;
        const QString path = model_->listFile().listPath();
        // A missing file is not an error: the lines stay empty and the window opens with none.
        if (QFileInfo::exists(path)) {
            const saved::FileResult result = saved::LoadSpreadLines(path, lines);
            // On a read failure the user gets the message and the window is neither filled nor
            // shown by this call.
            if (!result) {
                platform::dialogs().Error(result.error);
                return;
            }
        }
        window.ShowLines(lines.lines, false);
    }
    window.ShowWindow();
}

}  // namespace windows
