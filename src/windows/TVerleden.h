#pragma once
// The "MorvelinLijst.txt" window: the saved spreads, one line of the list
// file per row. From here the user reopens a spread (Kies, a double click,
// or walking with Up and Down), edits a comment, deletes lines or the whole
// list, restores the list from the backup and copies it to the clipboard.
//
// The list has a current line (the focus mark, QListView's current index)
// and a selection, and the two differ: the current line need not be
// selected, and several lines can be. Each operation says which it uses.

#include "saved/SpreadListFile.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;

namespace spread {
class SpreadModel;
}

namespace windows {

class TVerleden : public QWidget {
    Q_OBJECT
public:
    // Spreads reopen on `spread`; `mainWindow` comes back to the front when
    // the list closes.
    TVerleden(spread::SpreadModel& spread, QWidget& mainWindow, QWidget* parent = nullptr);

    static constexpr int ClientWidth = 449;
    static constexpr int ClientHeight = 566;

    // Reads the list file (when it exists), shows the window with the last
    // line current and nothing selected, and updates both labels.
    void OpenSpreadList();
    // Reads the list file again after a save, shown or hidden: the
    // selection goes, the labels stay as they are. On a read error the
    // window keeps its lines.
    [[nodiscard]] saved::FileResult ReloadLines();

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

    const saved::SpreadLines& lines() const { return lines_; }
    // The number of the line picked last (1-based), kept for the whole run.
    int LineNumber = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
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
    void CreateControls();
    void CreateList();
    void ConnectControls();
    void FormClose();
    // Enter and Delete in the list; true when the key was one of them.
    bool ListCommandKey(int key, Qt::KeyboardModifiers modifiers);

    // Puts lines on show; the model is reset, so nothing is selected and
    // there is no current line afterwards.
    void SetLines(const saved::SpreadLines& lines);
    int CurrentRow() const;
    void MakeLastLineCurrent();
    bool ExactlyOneLineSelected() const;
    void ShowCount();
    void ShowLineNumber();
    void ShowFileError(const saved::FileResult& result);
    // The lines with the answer to a question applied: the lines asked
    // about without those marked in drop, and the lines added since.
    saved::SpreadLines WithoutLines(const saved::SpreadLines& asked,
                                    const std::vector<bool>& drop) const;

    spread::SpreadModel& spread_;
    QWidget& mainWindow_;
    saved::SpreadLines lines_;
    QStringListModel* model_ = nullptr;
    // Set while code changes the selection: only the user's changes pick a
    // line.
    bool selectingInCode_ = false;
};

}  // namespace windows
