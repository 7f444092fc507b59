#pragma once
// The main window "Quendrik vs 8.5": the choosers, the pyramid of ten cards
// and the buttons. It owns the spread state and runs the operations of card
// choice, counting, views, labels and reading texts; the operations live in
// src/spread and src/texts, this file lays out the controls.

#include "catalogue/CardTables.h"
#include "spread/SpreadState.h"
#include "texts/LabelTexts.h"
#include "texts/ReadingTexts.h"

#include <QMargins>
#include <QScrollArea>
#include <array>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace windows {

class CardPictureBox;
class ChooserBox;

class TForm1 : public QScrollArea {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    static constexpr int ClientWidth = 468;
    static constexpr int TenCardHeight = 687;
    static constexpr int FourCardHeight = 200;

    // The spread and the choices.
    spread::SpreadState& state() { return state_; }
    const spread::SpreadState& state() const { return state_; }
    void SelectCard1() { SelectCard(1); }
    void SelectCard2() { SelectCard(2); }
    void SelectCard3() { SelectCard(3); }
    void ShowCard1() { ShowCard(1); }
    void ShowCard2() { ShowCard(2); }
    void ShowCard3() { ShowCard(3); }
    void SelectDeck();
    void RecountSpread();
    void UpdateMagicCard();

    // Views, random draw, keys.
    void ToggleSpreadMode();
    void FitTenCardView();
    void DrawRandomCards();
    bool AutoScroll() const;

    // Labels, hints and reading texts.
    int LabelMode() const;
    void UpdateLabels();
    void RandomKeywords();
    void BuildReadingTexts();
    void RadioGroup1Click();
    void btOmschClick();
    void btRndTrefwoordClick();
    void bt4XtxtClick();
    void bt10XClick();
    // Puts a text on the clipboard; says so when the clipboard refused it.
    void CopyToClipboard(const QString& text);
    int LabelModeStep() const { return labelModeStep_; }
    const texts::ReadingTexts& readingTexts() const { return readingTexts_; }
    const texts::RandomKeywordStores& randomKeywordStores() const { return randomStores_; }

    // Saving the spread and opening the list of saved spreads.
    void btBewarenClick();
    void SaveSpread();
    void btOpenenClick();
    QString TodayText;

    // The side windows.
    void btOrakelClick();
    void btHelpClick();
    void btMagicClick();

    // Window-level operations.
    void FormClick();
    void URLLabel1Click();

    // Controls, reachable by their names as the other windows need them.
    std::array<ChooserBox*, 5> ComboBox{};    // 1..4
    std::array<CardPictureBox*, 11> Image{};  // 1..10
    std::array<QLabel*, 11> Label{};          // 1..10
    QToolButton* btHelp1 = nullptr;
    QPushButton* btLst = nullptr;
    QToolButton* btBewr = nullptr;
    QToolButton* bt4Xtxt = nullptr;
    QToolButton* btOmsch = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    QToolButton* btPlusMin = nullptr;
    QToolButton* btGO = nullptr;
    QPushButton* btRndTrefwoord = nullptr;
    QPushButton* btOrakel = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* radioButtons = nullptr;
    QPushButton* btOpenen = nullptr;
    QPushButton* btBewaren = nullptr;
    QLabel* lbNieuwMc = nullptr;
    QPushButton* bt10X = nullptr;
    QToolButton* btHelp2 = nullptr;
    QPushButton* btMagic = nullptr;

    // The page URLLabel1Click opens; no control calls it.
    static const char* const HomePageUrl;

    // Where the window goes on a screen of this size.
    static QPoint PlacementFor(const QSize& screen);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void CreateControls();
    void FormCreate();
    void FormClose();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    static bool IsCommandKey(int key, Qt::KeyboardModifiers modifiers);
    bool ChooserKeyDown(QObject* chooser, int key);

    void SelectCard(int k);
    void ShowCard(int k);
    void ShowPosition(int k, int card);
    void ApplyLabelUpdate(const texts::LabelUpdate& update);
    void SetLabelColour(const QColor& colour);

    QWidget* client_ = nullptr;
    spread::SpreadState state_;
    catalogue::DeckCardLists deckLists_;
    std::array<int, 4> ChooserIndex{};    // 1..3
    std::array<int, 4> LastValidIndex{};  // 1..3
    int LastValidDeck = 0;
    int labelModeStep_ = 0;
    texts::RandomKeywordStores randomStores_;
    texts::ReadingTexts readingTexts_;
    bool firstShowDone_ = false;
    QMargins fittedFrame_;
};

}  // namespace windows
