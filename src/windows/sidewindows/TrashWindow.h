#pragma once
// The "Prullenbak" window, opened from the list window: the lines that left
// the list, newest first, each with the moment it left. "Terugzetten" puts
// the selected lines back at the end of the list, "Definitief wissen"
// removes them from the trash after a question. The trash session
// (saved::TrashSession) holds the entries and makes the changes; the
// window only shows them.

#include "saved/TrashSession.h"

#include <QWidget>

class QLabel;
class QListView;
class QPushButton;

namespace windows {

class TrashRowsModel;

class TrashWindow : public QWidget {
    Q_OBJECT
public:
    // Lines put back go into list's session; Esc and closing hand the
    // keyboard back to listWindow.
    TrashWindow(saved::ListSession& list, QWidget& listWindow);

    static constexpr int ClientWidth = 449;
    static constexpr int ClientHeight = 420;

    // Reads the trash file and shows the window, newest entry current.
    void ShowTrash();
    // Reads the trash again when the file changed, keeping the selected
    // entries selected where they still are.
    void FollowTrash();

    void btTerugzettenClick();
    void btDefinitiefClick();

    const saved::TrashSession& session() const { return session_; }
    QListView* entryList() const { return lbxPrullenbak; }

signals:
    // Lines went back into the list: its window shows them.
    void linesPutBack(const saved::SessionReply& reply);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::vector<qsizetype> SelectedRows() const;
    void ShowEntries();
    void Answer(const saved::SessionReply& reply);

    saved::TrashSession session_;
    TrashRowsModel* model_ = nullptr;
    QLabel* lbAantal = nullptr;
    QListView* lbxPrullenbak = nullptr;
    QPushButton* btTerugzetten = nullptr;
    QPushButton* btDefinitief = nullptr;
    QPushButton* btSluit = nullptr;
};

}  // namespace windows
