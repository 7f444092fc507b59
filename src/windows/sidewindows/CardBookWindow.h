#pragma once
// The card book "Kaartenboek": every card of every deck to look up without
// drawing it. A deck chooser and a find field over a grid of the deck's 52
// cards; Enter or a click opens a card's page (CardBookPage), Esc goes back
// and then closes. Opened on a card of the spread on show, the page also
// says where that card lies and how it was counted. The note on a page is
// saved in the notes file when the page is left or the window closes.

#include "saved/CardNotes.h"

#include <QHash>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;

namespace spread {
class SpreadModel;
}

namespace windows {

class CardBookGrid;
class CardBookPage;
class OraclePictureBox;

class CardBookWindow : public QWidget {
    Q_OBJECT
public:
    CardBookWindow(const spread::SpreadModel& model, const QString& notesPath,
                   QWidget* parent = nullptr);

    static constexpr int ClientWidth = 1000;
    static constexpr int ClientHeight = 540;

    // Shows the window on the grid (the page on show stays on show).
    void ShowBook();
    // Shows the page of the card at position 1..10 (11: the Magic Card) of
    // the spread on show, in its deck, with how it was counted.
    void ShowCardOfSpread(int position);

    // Opens card 1..52's page in the deck chosen in the window (the note of
    // a page on show is saved first; nothing happens when it cannot be).
    void OpenPage(int card);
    // Leaves the page for the grid, saving the note first. False when the
    // note could not be saved (the page stays, with the reason).
    bool BackToGrid();
    void SelectDeck(int deck);
    // Whether the window may go: the note on show is saved first. False
    // when it could not be (the page stays, with the reason).
    bool MayClose();

    bool pageShown() const;
    CardBookGrid* grid() const { return grid_; }
    // The page, made when a card is first opened (nullptr before).
    CardBookPage* page() const { return page_; }

signals:
    // "Eigen kaarten…": the user's own photos for the deck chosen here.
    void ownCardsRequested(int deck);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowEnlargedEntry(int number);
    CardBookPage* EnsurePage();
    void ShowPage(int deck, int card, const QStringList& countingLines);
    // Saves the note of the page on show; true when it is saved, or when
    // the user leaves a second time after a failure (it is then kept for
    // the rest of the run).
    bool SaveNote();
    void Raise();

    const spread::SpreadModel& model_;
    saved::CardNotes notes_;
    QComboBox* deckChooser_;
    QLineEdit* find_;
    QToolButton* back_;
    QStackedWidget* stack_;
    CardBookGrid* grid_;
    CardBookPage* page_ = nullptr;
    OraclePictureBox* enlarged_;
    QString savedNote_;  // the note as the file held it when the page opened
    // Notes that could not be saved, by deck * 100 + card; shown again when
    // their page is opened again in this run.
    QHash<int, QString> unsaved_;
    QString failedNote_;  // the text whose save failed last on this page
};

}  // namespace windows
