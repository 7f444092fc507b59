#pragma once
// The "MorvelinLijst.txt" window: the saved spreads, one line of the list
// file per row. From here the user reopens a spread (Kies, a double click,
// or walking with Up and Down), edits a comment, deletes lines or the whole
// list, restores the list from the backup and copies it to the clipboard.
//
// The list has a current line (the focus mark, QListView's current index)
// and a selection, and the two differ: the current line need not be
// selected, and several lines can be. Each operation says which it uses.

#include "saved/ListSession.h"

#include <QWidget>

#include <memory>
#include <vector>

class QFileSystemWatcher;
class QLabel;
class QListView;
class QTimer;
class QPushButton;

namespace spread {
class SpreadModel;
}

namespace windows {

class JournalExportFlow;
class ListFindBar;
class ListRowsModel;
class TrashWindow;
class OutcomeField;

// The view of the list session (saved::ListSession): the session holds the
// lines, the search, the selection and every change; the window shows
// them, takes the keys and the clicks, and asks the questions.
class SpreadListWindow : public QWidget {
    Q_OBJECT
public:
    // Spreads reopen on `spread`; `mainWindow` comes back to the front when
    // the list closes.
    SpreadListWindow(spread::SpreadModel& spread, QWidget& mainWindow, QWidget* parent = nullptr);
    ~SpreadListWindow() override;

    static constexpr int ClientWidth = 449;
    static constexpr int ClientHeight = 566;
    // The list's part of the window is ClientWidth wide; the outcome note
    // of the current line has a panel to its right.
    static int DesignedWidth();

    // Reads the list file (when it exists), shows the window with the last
    // line current and nothing selected, and updates both labels. While
    // shown, the window follows the file as other programs change it.
    void OpenSpreadList();
    // Shows the list as a save left it, shown or hidden: the selection goes,
    // the count follows.
    void ShowSavedList(const saved::ListChange& change);
    // Reads the list file again when another program changed it, keeping
    // the current line and the selection where those lines still are.
    void FollowFile();

    // Opens the line at the current line + offset (-1, 0, +1) on the main
    // window when exactly one line is selected.
    void ReopenSpread(int offset);

    // The handlers of the controls.
    void lbxLijstClick();
    void lbxLijstDblClick();
    void lbxLijstKeyDown(int key);
    void btWisLstClick();
    void btKopieLstClick();
    void btWisSelClick();
    void btHerstelClick();
    void btBewerkClick();
    void btKeuzeClick();
    void btTerugClick();
    // "Prullenbak" (Ctrl+Z): the lines that left the list.
    void btPrullenbakClick();
    TrashWindow* trashWindow() const { return trash_.get(); }
    void btExporteerClick();

    const saved::SpreadLines& lines() const { return session_.lines(); }
    saved::ListSession& session() { return session_; }

    // Finding (Ctrl+F): the bar below the list, and the lines it lets
    // through. Every action then works on the lines shown, each mapped to
    // its line of the file.
    void OpenFindBar();
    void CloseFindBar();
    bool findBarOpen() const;
    // The lines on show, in order: all of them, or the matches.
    QStringList ShownLines() const { return session_.ShownLines(); }

    // The controls that screen reader names are given to.
    QListView* savedList() const { return lbxLijst; }
    QPushButton* copyListButton() const { return btKopieLst; }
    OutcomeField* outcomeField() const { return outcome_; }

    // "Exporteer…": where the outcome notes are plugged in.
    JournalExportFlow& exportFlow() { return *exportFlow_; }

signals:
    // Ctrl+T: the statistics of the lines on show.
    void statisticsRequested();
    // The lines on show changed (a new search, the file read again).
    void shownLinesChanged();

public:
    // The number of the line picked last (1-based), kept for the whole run.
    int LineNumber = 0;

    // How long the window waits after the file changed before it reads it:
    // an editor or a sync client writes in several steps.
    static constexpr int FollowDelayMs = 50;

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Refilter();
    // The view's selection and current row, told to the session as lines.
    void TellSelection();
    // The session's rows on show anew, with its selection and current line;
    // keepScroll keeps the view where it was scrolled to.
    void ShowSession(bool keepScroll = false);
    void ShowFound();
    // Shows what a change replied; false when it changed nothing.
    bool Answer(const saved::SessionReply& reply);
    ListFindBar* findBar_ = nullptr;
    OutcomeField* outcome_ = nullptr;

    QLabel* lbTeller = nullptr;
    QLabel* lbSel = nullptr;
    QListView* lbxLijst = nullptr;
    QPushButton* btWisLst = nullptr;
    QPushButton* btKopieLst = nullptr;
    QPushButton* btWisSel = nullptr;
    QPushButton* btHerstel = nullptr;
    QPushButton* btBewerk = nullptr;
    QPushButton* btKeuze = nullptr;
    QPushButton* btTerug = nullptr;
    QPushButton* btPrullenbak = nullptr;
    std::unique_ptr<TrashWindow> trash_;
    void ShowPutBack(const saved::SessionReply& reply);
    QPushButton* btExporteer = nullptr;
    JournalExportFlow* exportFlow_ = nullptr;
    void CreateControls();
    void CreateList();
    void ConnectControls();
    void FormClose();
    // Enter and Delete in the list; true when the key was one of them.
    bool ListCommandKey(int key, Qt::KeyboardModifiers modifiers);

    int CurrentViewRow() const;
    void MakeLastLineCurrent();
    bool ExactlyOneLineSelected() const;
    void ShowCount();
    void ShowLineNumber();
    void WatchFile();

    spread::SpreadModel& spread_;
    QWidget& mainWindow_;
    saved::ListSession& session_;
    ListRowsModel* model_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* followTimer_ = nullptr;
    // Set while code changes the selection: only the user's changes pick a
    // line.
    bool selectingInCode_ = false;
};

}  // namespace windows
