#include "windows/sidewindows/CardBookWindow.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "spread/CountingExplanation.h"
#include "spread/SpreadModel.h"
#include "windows/look/DrawnIcons.h"
#include "windows/look/OraclePictureBox.h"
#include "windows/look/WheelNeedsFocus.h"
#include "windows/look/WindowLook.h"
#include "windows/sidewindows/CardBookGrid.h"
#include "windows/sidewindows/CardBookPage.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>

namespace windows {

namespace {

constexpr int TopBarHeight = 36;

int NoteKey(int deck, int card)
{
    return deck * 100 + card;
}

}  // namespace

CardBookWindow::CardBookWindow(const spread::SpreadModel& model, const QString& notesPath,
                               QWidget* parent)
    : QWidget(parent), model_(model), notes_(notesPath)
{
    SetUpSideWindow(*this, "CardBook", QStringLiteral("Kaartenboek"), ClientWidth, ClientHeight,
                    SideWindowFont());

    auto* deckCaption = new QLabel(QStringLiteral("&Deck:"), this);
    deckCaption->setGeometry(12, 8, 40, 22);
    deckChooser_ = new QComboBox(this);
    deckChooser_->setObjectName(QStringLiteral("CardBookDeck"));
    deckChooser_->setAccessibleName(QStringLiteral("Deck"));
    TurnWithWheelOnlyWhenFocused(*deckChooser_);
    deckChooser_->setGeometry(52, 8, 150, 22);
    for (int d = 0; d < catalogue::DeckCount; ++d)
        deckChooser_->addItem(catalogue::DeckName(d));
    deckCaption->setBuddy(deckChooser_);

    auto* findCaption = new QLabel(QStringLiteral("&Zoek:"), this);
    findCaption->setGeometry(222, 8, 40, 22);
    find_ = new QLineEdit(this);
    find_->setObjectName(QStringLiteral("CardBookFind"));
    find_->setAccessibleName(QStringLiteral("Zoek kaart op naam of trefwoord"));
    find_->setPlaceholderText(QStringLiteral("naam of trefwoord"));
    AddClearButton(*find_);
    find_->setGeometry(262, 8, 220, 22);
    findCaption->setBuddy(find_);

    auto* ownCards = new QToolButton(this);
    ownCards->setObjectName(QStringLiteral("CardBookOwnCards"));
    ownCards->setText(QStringLiteral("E&igen kaarten\u2026"));
    ownCards->setToolTip(QStringLiteral("Uw eigen foto's voor dit deck (Ctrl+E)"));
    ownCards->setGeometry(500, 7, 110, 24);
    ownCards->setFocusPolicy(Qt::NoFocus);
    connect(ownCards, &QToolButton::clicked, this,
            [this] { emit ownCardsRequested(deckChooser_->currentIndex()); });
    auto* ownCardsKeys = new QShortcut(QKeySequence(QStringLiteral("Ctrl+E")), this);
    connect(ownCardsKeys, &QShortcut::activated, ownCards, &QToolButton::click);

    back_ = new QToolButton(this);
    back_->setObjectName(QStringLiteral("CardBookBack"));
    back_->setText(QStringLiteral("< &Terug"));
    back_->setToolTip(QStringLiteral("Terug naar alle kaarten (Esc)"));
    back_->setGeometry(ClientWidth - 92, 7, 80, 24);
    back_->setFocusPolicy(Qt::NoFocus);
    back_->hide();

    stack_ = new QStackedWidget(this);
    stack_->setGeometry(0, TopBarHeight, ClientWidth, ClientHeight - TopBarHeight);
    grid_ = new CardBookGrid(stack_);
    grid_->setObjectName(QStringLiteral("CardBookGrid"));
    grid_->setAccessibleName(QStringLiteral("Kaarten"));
    enlarged_ = new OraclePictureBox(stack_);
    enlarged_->setObjectName(QStringLiteral("CardBookEnlargedOracle"));
    enlarged_->setFocusPolicy(Qt::StrongFocus);
    stack_->addWidget(grid_);
    stack_->addWidget(enlarged_);

    setTabOrder(deckChooser_, find_);
    setTabOrder(find_, grid_);

    grid_->setDeck(0);
    grid_->setCurrentCard(1);

    connect(deckChooser_, &QComboBox::activated, this, &CardBookWindow::SelectDeck);
    connect(find_, &QLineEdit::textChanged, grid_, &CardBookGrid::setFilter);
    connect(find_, &QLineEdit::returnPressed, this, [this] {
        if (grid_->currentCard())
            OpenPage(grid_->currentCard());
    });
    connect(grid_, &CardBookGrid::cardOpened, this, &CardBookWindow::OpenPage);
    connect(back_, &QToolButton::clicked, this, [this] {
        if (stack_->currentWidget() == enlarged_)
            stack_->setCurrentWidget(page_);
        else
            BackToGrid();
    });
}

bool CardBookWindow::pageShown() const
{
    return stack_->currentWidget() != grid_;
}

void CardBookWindow::Raise()
{
    show();
    raise();
    activateWindow();
}

void CardBookWindow::ShowBook()
{
    Raise();
    if (!pageShown())
        grid_->setFocus();
}

void CardBookWindow::ShowCardOfSpread(int position)
{
    const spread::SpreadState& state = model_.state();
    const int card = position == spread::MagicSlot ? state.MagicCard : state.Cards[position];
    if (card < 1 || card > catalogue::CardCount)
        return;
    if (stack_->currentWidget() == enlarged_)
        stack_->setCurrentWidget(page_);
    if (pageShown() && !SaveNote())
        return Raise();  // the unsaved note stays on show with its reason
    const int deck = state.DeckIndex == spread::NoDeck ? 0 : state.DeckIndex;
    const QStringList lines = {spread::PlaceLine(position),
                               spread::CountingLine(state, position, model_.CardsDrawnAtRandom())};
    if (deck != grid_->deck()) {
        deckChooser_->setCurrentIndex(deck);
        grid_->setDeck(deck);
    }
    ShowPage(deck, card, lines);
    Raise();
}

void CardBookWindow::OpenPage(int card)
{
    if (stack_->currentWidget() == enlarged_)
        stack_->setCurrentWidget(page_);
    if (pageShown() && !SaveNote())
        return;
    ShowPage(grid_->deck(), card, {});
}

CardBookPage* CardBookWindow::EnsurePage()
{
    // Made when a page is first opened: the grid alone is shown at first,
    // and it comes up sooner without it.
    if (!page_) {
        page_ = new CardBookPage(stack_);
        stack_->addWidget(page_);
        connect(page_, &CardBookPage::oracleEntryClicked, this, &CardBookWindow::ShowEnlargedEntry);
    }
    return page_;
}

void CardBookWindow::ShowPage(int deck, int card, const QStringList& countingLines)
{
    EnsurePage()->showCard(deck, card, countingLines);
    // Read fresh: another copy of the program may have changed the note.
    const saved::NoteRead read = notes_.Read(deck, card);
    savedNote_ = read.result ? read.note : QString();
    failedNote_.clear();
    const auto unsaved = unsaved_.constFind(NoteKey(deck, card));
    if (unsaved != unsaved_.constEnd()) {
        page_->setNote(*unsaved);
        page_->setNoteProblem(QStringLiteral("Deze notitie is nog niet bewaard."));
    } else {
        page_->setNote(savedNote_);
        page_->setNoteProblem(read.result ? QString() : read.result.error);
    }
    stack_->setCurrentWidget(page_);
    back_->show();
    grid_->setCurrentCard(card);
    page_->notesField()->setFocus();
}

bool CardBookWindow::SaveNote()
{
    const int key = NoteKey(page_->deck(), page_->card());
    const QString note = page_->note();
    if (note == savedNote_) {
        unsaved_.remove(key);
        return true;
    }
    const saved::FileResult result = notes_.Save(page_->deck(), page_->card(), note);
    if (result) {
        savedNote_ = note;
        unsaved_.remove(key);
        page_->setNoteProblem({});
        return true;
    }
    unsaved_.insert(key, note);
    page_->setNoteProblem(result.error);
    // The first failure keeps the user on the page to read why; leaving
    // again lets them go, the note kept for the rest of the run.
    const bool second = note == failedNote_;
    failedNote_ = note;
    return second;
}

bool CardBookWindow::BackToGrid()
{
    if (stack_->currentWidget() == page_ && !SaveNote())
        return false;
    stack_->setCurrentWidget(grid_);
    back_->hide();
    grid_->setFocus();
    return true;
}

void CardBookWindow::SelectDeck(int deck)
{
    if (pageShown() && !BackToGrid()) {
        deckChooser_->setCurrentIndex(page_->deck());
        return;
    }
    deckChooser_->setCurrentIndex(deck);
    grid_->setDeck(deck);
}

void CardBookWindow::ShowEnlargedEntry(int number)
{
    // The double-size page drawn one to one: twice the Orakel 1915 window's.
    QImage page = catalogue::LoadPictureForRatio(number, 2.0);
    page.setDevicePixelRatio(1.0);
    stack_->setCurrentWidget(enlarged_);
    enlarged_->resize(stack_->size());
    enlarged_->setPicture(page, number);
    enlarged_->setFocus();
}

void CardBookWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (stack_->currentWidget() == enlarged_) {
            stack_->setCurrentWidget(page_);
            page_->notesField()->setFocus();
        } else if (stack_->currentWidget() == page_) {
            BackToGrid();
        } else {
            close();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

bool CardBookWindow::MayClose()
{
    if (stack_->currentWidget() == enlarged_)
        stack_->setCurrentWidget(page_);
    return !pageShown() || SaveNote();
}

void CardBookWindow::closeEvent(QCloseEvent* event)
{
    if (!MayClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace windows
