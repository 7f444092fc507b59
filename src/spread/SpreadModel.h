#pragma once
// The spread on show, without a screen: the three chosen cards and the deck,
// the counted pyramid and Magic Card, the label mode, every text the labels,
// pictures and the Magic Card show, the reading texts, and whether the spread
// is saved. The windows render it and hand it what the user does; it tells
// them what changed through its signals.

#include "catalogue/CardTables.h"
#include "saved/ListSession.h"
#include "saved/SharedSpreadList.h"
#include "spread/SpreadState.h"
#include "texts/LabelTexts.h"
#include "texts/ReadingTexts.h"

#include <QObject>
#include <array>
#include <functional>
#include <optional>

namespace saved {
struct SpreadCode;
}

namespace spread {

// The three card choosers are 1..3, the deck chooser 4.
constexpr int DeckChooser = 4;

// What the ten labels, the ten pictures and the Magic Card show.
struct ShownTexts {
    std::array<QString, PositionCount + 1> labels;    // 1..10
    std::array<QString, PositionCount + 1> hints;     // 1..10, the pictures' hints
    std::array<QString, PositionCount + 1> captions;  // 1..10, read out by screen readers
    bool labelsVisible = false;
    bool randomKeywords = false;  // the labels show a random draw (in blue)
    QString magicLabel = QStringLiteral("Kaart");
    QString magicHint;
    QString magicCaption;
    bool magicLabelVisible = false;
    QString magicCardLine = QStringLiteral("MC: ");  // the main window's "MC: " line
};

class SpreadModel : public QObject {
    Q_OBJECT
public:
    explicit SpreadModel(QObject* parent = nullptr);

    const SpreadState& state() const { return state_; }
    const ShownTexts& shown() const { return shown_; }
    const texts::ReadingTexts& readingTexts() const { return readingTexts_; }
    const texts::RandomKeywordStores& randomKeywordStores() const { return randomStores_; }
    // The item chooser k (1..4) shows; -1 when it shows none.
    int ChooserIndex(int k) const { return chooserIndex_[k]; }
    int LabelMode() const { return state_.LabelMode; }
    int LabelModeStep() const { return labelModeStep_; }
    bool AlreadySaved() const { return state_.AlreadySaved; }
    void SetAlreadySaved(bool saved) { state_.AlreadySaved = saved; }
    void SetTenCardMode(bool tenCards) { state_.TenCardMode = tenCards; }
    // The date text of the last save ("dd.mmm.yy").
    const QString& TodayText() const { return todayText_; }

    // Cards 1..52 and a deck chosen at once, shown on the choosers as if
    // the user had picked them; a number outside the items keeps the
    // previous choice there.
    void ChooseSpread(int card1, int card2, int card3, int deck);

    // The user picked item `index` (-1: typed text that matches none) in
    // card chooser k, which shows it already; nothing valid keeps the
    // previous card.
    void SelectCard(int k, int index);
    void SelectCard1(int index) { SelectCard(1, index); }
    void SelectCard2(int index) { SelectCard(2, index); }
    void SelectCard3(int index) { SelectCard(3, index); }
    void SelectDeck(int index);
    // Three different cards at random, in the deck chosen now.
    void DrawRandomCards();
    // Whether cards 1..3 on show came from the random draw rather than a
    // choice of the user (a reopened saved line counts as chosen): the card
    // book says how a spread came about.
    bool CardsDrawnAtRandom() const { return drawnAtRandom_; }

    // The label mode the user picked (the radio group), and the "<O>"
    // button's step through the three modes.
    void SetLabelMode(int mode);
    void StepLabelMode();
    // The labels show a random pool word for each card (in basic-keyword mode).
    void ShowRandomKeywords();

    // The question for the save's comment, put to the user by the window:
    // the default comment in, the user's comment out; std::nullopt on Cancel.
    using CommentQuestion = std::function<std::optional<QString>(const QString& defaultComment)>;
    // What a save leaves for the window to tell the user; the model itself
    // shows nothing.
    struct SaveReport {
        bool alreadySaved = false;  // saved before: nothing was asked or written
        saved::FileResult written;  // a failed write carries the reason
        // The list was written but its longer backup kept: the question
        // to ask before ReplaceBackup().
        QString keptBackupQuestion;
        saved::SpreadLines keptBackupWanted;
    };

    // "Bewaren": saves the spread unless it is saved already.
    SaveReport RequestSave(const CommentQuestion& askComment);
    // Asks for a comment and appends the spread to the list file, showing
    // the card names on the labels meanwhile. Cancel writes nothing and
    // counts as success.
    SaveReport SaveSpread(const CommentQuestion& askComment);
    // Called after the list file gained the spread, with the list as it
    // now is (the list window shows it).
    void SetListRefresher(std::function<void(const saved::ListChange&)> refresher)
    {
        listRefresher_ = std::move(refresher);
    }
    // The list file and its backup, shared with other running copies.
    saved::SharedSpreadList& listFile() { return listFile_; }
    // What the list window shows and does; saves go through it, so that it
    // knows the file as it last saw it.
    saved::ListSession& listSession() { return listSession_; }

    // A saved line's cards and deck become the spread, as if chosen by hand;
    // it counts as saved.
    void ReopenSpread(const saved::SpreadCode& code);

signals:
    // Chooser k (1..4) is to show item `index` (-1: none), without it
    // counting as a choice of the user.
    void chooserSelected(int k, int index);
    // The card choosers' items are replaced (a deck switch); none is selected.
    void cardItemsChanged(const QStringList& items);
    void deckChanged(int deck);
    // A card was chosen: the Orakel 1915 window's entries no longer apply.
    void cardChosen();
    void labelModeChanged(int mode);
    // Any picture or text on show may differ.
    void spreadChanged();
    void busyChanged(bool busy);

private:
    // Reports spreadChanged, unless an operation made of several is running.
    void Changed();
    void Select(int k, int index);
    void ShowCard(int k, int card);
    // Counts positions 4..10 and the Magic Card with their texts; the
    // operation that calls it tells the windows.
    void RecountSpread();
    void ShowPosition(int k, int card);
    void UpdateMagicCard();
    void UpdateLabels();
    void BuildReadingTexts();
    void ApplyLabelMode(int mode);

    SpreadState state_;
    ShownTexts shown_;
    catalogue::DeckCardLists deckLists_;
    std::array<int, DeckChooser + 1> chooserIndex_{-1, -1, 0, 0, -1};
    std::array<int, DeckChooser> chosen_{};          // 1..3, the card chosen last
    std::array<int, DeckChooser> lastValidIndex_{};  // 1..3
    int lastValidDeck_ = 0;
    int labelModeStep_ = 0;
    texts::RandomKeywordStores randomStores_;
    texts::ReadingTexts readingTexts_;
    QString todayText_;
    std::function<void(const saved::ListChange&)> listRefresher_;
    saved::SharedSpreadList listFile_;
    saved::ListSession listSession_{listFile_};
    int batchDepth_ = 0;
    bool drawnAtRandom_ = false;
};

}  // namespace spread
