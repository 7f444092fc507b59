#pragma once
// The main window "Quendrik vs 8.5": the choosers, the pyramid of ten cards
// and the buttons. It shows the spread model and hands it the user's
// choices; the side windows are asked for through signals.

#include <QMargins>
#include <QScrollArea>
#include <array>
#include <functional>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace spread {
class SpreadModel;
}

namespace windows {

class BusyCursor;
class CardPictureBox;
class ChooserBox;

class MainWindow : public QScrollArea {
    Q_OBJECT
public:
    // The window alone, at its place and size, without controls: it may be
    // shown at once (ShowBeforeControls), while CreateControls() builds them.
    explicit MainWindow(spread::SpreadModel& model, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window with its inside hidden, so that nothing half-built
    // is ever painted.
    void ShowBeforeControls();
    void CreateControls();
    // Shows the inside of a window shown before its controls, with the first
    // random spread; nothing to do for a window not yet shown (its first
    // showing draws the spread).
    void ShowControls();

    static constexpr int ClientWidth = 468;
    static constexpr int TenCardHeight = 687;
    static constexpr int FourCardHeight = 200;

    spread::SpreadModel& model() { return model_; }
    const spread::SpreadModel& model() const { return model_; }

    // The user's choice in a chooser, handed to the model.
    void SelectCard1() { SelectCard(1); }
    void SelectCard2() { SelectCard(2); }
    void SelectCard3() { SelectCard(3); }
    void SelectDeck();

    // Views, random draw, keys.
    void ToggleSpreadMode();
    void FitTenCardView();
    // The view of this height as designed where the screen has room, else
    // as large as the room with scroll bars; scrollsOnThisScreen keeps a
    // vertical bar ready even where the view fits.
    void FitView(int designedHeight, bool scrollsOnThisScreen);
    void DrawRandomCards();
    bool AutoScroll() const;
    void FocusFirstChooser();

    // Labels and reading texts.
    void RadioGroup1Click(int mode);
    void btOmschClick();
    void btRndTrefwoordClick();
    void bt4XtxtClick();
    void bt10XClick();

    // Saving the spread and opening the list of saved spreads.
    void btBewarenClick();
    void btOpenenClick();

    // Window-level operations.
    void btMagicClick() { emit magicCardRequested(); }
    void btOrakelClick() { emit oracleRequested(); }
    void btHelpClick() { emit helpRequested(); }
    void FormClick() { emit magicCardDismissed(); }
    void URLLabel1Click();

    // The page URLLabel1Click opens; no control calls it.
    static const char* const HomePageUrl;

    // Where the window goes on a screen of this size.
    static QPoint PlacementFor(const QSize& screen);

    // Puts filter on the window and on every control in it, the choosers'
    // open lists included: whichever of them has the keyboard, the filter
    // sees its events before it does, and no event of another window. The
    // window has all its controls once CreateControls() returned.
    void FilterControlEvents(QObject* filter);

    // The controls that other parts of the program dress: screen reader
    // names, the right-click menus of the cards. Null before CreateControls().
    ChooserBox* chooser(int k) const { return ComboBox[k]; }  // 1..3 cards, 4 the deck
    CardPictureBox* cardPicture(int position) const { return Image[position]; }  // 1..10
    std::array<QToolButton*, 2> helpButtons() const { return {btHelp1, btHelp2}; }
    QToolButton* labelSwitchButton() const { return btOmsch; }
    QGroupBox* labelModeGroup() const { return RadioGroup1; }

    // Asked before the main window closes, which ends the run: false keeps
    // the run and every window as they are.
    void SetEndOfRunCheck(std::function<bool()> mayEnd) { mayEnd_ = std::move(mayEnd); }

signals:
    void magicCardRequested();
    void magicCardDismissed();
    void oracleRequested();
    void helpRequested();
    void listRequested();
    void spreadModeToggled();
    // Ctrl+T or the right-click menu: the card statistics of the list.
    void statisticsRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void CreatePositions();
    void CreateChoosers();
    void CreateButtons();
    void LookLikeTheDesign();
    void CreateLabelModeGroup();
    void SetTabOrder();
    void ConnectModel();
    void FormCreate();
    void DrawFirstSpread();
    void FormClose();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    static bool IsCommandKey(int key, Qt::KeyboardModifiers modifiers);
    // The keys of the buttons (F1, Ctrl+N, Ctrl+S, Ctrl+C, Ctrl++); true
    // when the key was one of them, which no control then sees.
    bool ShortcutKeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool IsTabStopOnScreen(const QWidget* w) const;
    bool ChooserKeyDown(QObject* chooser, int key);

    void SelectCard(int k);
    void ShowSpread();
    void SetLabelColour(const QColor& colour);
    void SetBusy(bool busy);
    std::array<QWidget*, 5> FourCardColumn() const;

    spread::SpreadModel& model_;
    QWidget* client_ = nullptr;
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

    bool blueLabels_ = false;
    BusyCursor* busy_ = nullptr;
    bool firstShowDone_ = false;
    std::function<bool()> mayEnd_;
    QMargins fittedFrame_;
};

}  // namespace windows
