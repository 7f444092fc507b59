#pragma once
// "Eigen kaarten": the user's own photos as a deck's pictures. Pick a
// folder of photos, see the 52 cards as the program matched them (the grid,
// with what is missing or doubled said under it), change any card by
// dragging a photo onto it or picking a file, and store them: on a thread
// of its own, with a progress bar and "Stoppen", which leaves the deck as
// it was. "Terug naar de getekende kaarten" gives a deck its painted
// pictures back. Esc closes the window and hands the keyboard back.

#include "owncards/CardFileMatch.h"
#include "owncards/OwnDeckStore.h"

#include <QHash>
#include <QImage>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace windows {

class OwnCardsGrid;

class OwnCardsWindow : public QWidget {
    Q_OBJECT
public:
    explicit OwnCardsWindow(QWidget* parent = nullptr);
    ~OwnCardsWindow() override;

    static constexpr int DesignedWidth = 760;
    static constexpr int DesignedHeight = 560;

    // Shows the window for a deck (0..3), brought to the front.
    void ShowForDeck(int deck);
    int deck() const;

    // "Map kiezen…": asks for a folder, then opens it.
    void ChooseFolder();
    // Reads the photos of a folder and matches them to the cards.
    void OpenFolder(const QString& folder);
    // "Kies foto…" for the card selected in the grid.
    void ChoosePhotoForCard(int card);
    void AssignPhoto(int card, const QString& path);
    void SwapCards(int from, int to);

    // "Opslaan": starts storing on a thread of its own.
    void Store();
    void StopStoring();
    bool storing() const { return worker_ != nullptr && storing_; }
    // "Terug naar de getekende kaarten".
    void BackToPaintedPictures();

    const owncards::CardAssignment& assignment() const { return assignment_; }
    // What the window says about the folder: its problems, or that all is well.
    QString problemsText() const;
    QString statusText() const;
    OwnCardsGrid* grid() const { return grid_; }

    // The choosers of a folder and of one photo; tests replace them. The
    // answer is empty on Cancel. nullptr restores the system's own.
    using PathChooser = std::function<QString(QWidget* parent)>;
    static void SetFolderChooser(PathChooser chooser);
    static void SetPhotoChooser(PathChooser chooser);

signals:
    // A storing ended (stored, stopped or failed).
    void storingEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FillGrid();
    void ShowCardItem(int card);
    void UpdateProblems();
    void UpdateStatus();
    void UpdateButtons();
    // Decodes the small pictures of the photos on the cards that have none
    // yet; again: all of them, for another deck.
    void StartThumbnails(bool again);
    void JoinWorker();
    void StoringEnded(int run);
    void FinishStoring();
    QStringList PhotoProblems() const;

    QComboBox* deckChooser_;
    QPushButton* chooseFolder_;
    QLabel* folderLabel_;
    QLabel* status_;
    OwnCardsGrid* grid_;
    QLabel* problems_;
    QPushButton* choosePhoto_;
    QPushButton* backToPainted_;
    QProgressBar* progress_;
    QPushButton* stop_;
    QPushButton* store_;
    QPushButton* close_;

    QString folder_;
    owncards::CardAssignment assignment_;
    bool folderOpen_ = false;
    // Each photo's small picture, and why a photo could not be read.
    QHash<QString, QImage> thumbnails_;
    QHash<QString, QString> photoErrors_;
    int thumbnailRun_ = 0;  // a newer run's results replace an older one's

    std::unique_ptr<std::thread> worker_;
    std::atomic<bool> stopWork_{false};
    bool storing_ = false;
    int storeRun_ = 0;
    owncards::StoreResult storeResult_;
    int storingDeck_ = 0;
};

}  // namespace windows
