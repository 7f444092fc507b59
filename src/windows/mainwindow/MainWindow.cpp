#include "windows/mainwindow/MainWindow.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"
#include "palette/ProgramColours.h"
#include "platform/Platform.h"
#include "saved/SpreadListFile.h"
#include "spread/SpreadModel.h"
#include "windows/look/BusyCursor.h"
#include "windows/look/CardPictureBox.h"
#include "windows/look/WindowLook.h"
#include "windows/mainwindow/ChooserBox.h"
#include "windows/platformglue/WindowsOnScreen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <type_traits>

namespace windows {

const char* const MainWindow::HomePageUrl = "https://morvelin.example.org/quendrik";

namespace {

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// The window's client area: the controls sit at their designed positions on
// it, and a double click on its free part reaches the main window.
class ClientArea : public QWidget {
public:
    explicit ClientArea(std::function<void()> doubleClicked)
        : doubleClicked_(std::move(doubleClicked))
    {
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (!childAt(event->position().toPoint()))
            doubleClicked_();
        QWidget::mouseDoubleClickEvent(event);
    }

private:
    std::function<void()> doubleClicked_;
};

// The two short blue bars of the four-card column: blue with corners rounded
// by one pixel. Painted here rather than by a style sheet, which would bring
// Qt's style sheet machinery into the start for two bars; the pixels are the
// same.
class BlueBar : public QFrame {
public:
    explicit BlueBar(QWidget* parent) : QFrame(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath bar;
        bar.addRoundedRect(QRectF(rect()), 1, 1);
        painter.fillPath(bar, palette::FourCardBar);
    }
};

struct PositionPlace {
    int imageLeft, imageTop, labelLeft, labelTop;
};
const PositionPlace Places[11] = {
    {0, 0, 0, 0},         {11, 37, 11, 184},    {116, 37, 116, 184},  {219, 37, 219, 184},
    {358, 37, 360, 184},  {64, 199, 64, 347},   {170, 199, 170, 347}, {278, 199, 278, 347},
    {116, 362, 116, 511}, {220, 362, 220, 511}, {168, 528, 271, 660},
};

// The items the card choosers are designed with; the first deck choice
// replaces them.
QStringList DesignCardItems()
{
    static const char* const courts[3] = {"Boer", "Vrouw", "Heer"};
    QStringList items;
    for (int card = 1; card <= catalogue::CardCount; ++card) {
        const int rank = catalogue::Rank(card);
        const QString rankText = rank <= 10
                                     ? QStringLiteral("%1").arg(rank, 2, 10, QLatin1Char('0'))
                                     : QString::fromLatin1(courts[rank - 11]);
        items << QStringLiteral("%1) %2 %3")
                     .arg(card, 2, 10, QLatin1Char('0'))
                     .arg(catalogue::SuitWord(catalogue::Speelkaarten, catalogue::SuitIndex(card)),
                          rankText);
    }
    return items;
}

// Arial of 11 pixels, a tenth narrower: the longest items ("47) Zwaard
// Vrouw") then fit the choosers' text room whole, at the designed height.
QFont ChooserFont()
{
    QFont font = PixelFont("Arial", 11);
    font.setStretch(90);
    return font;
}

// A button as designed: name, caption, hint, place and look, and what a
// click does.
struct DesignedButton {
    const char* name;
    const char* caption;
    const char* hint;
    QRect place;
    bool purple;
    void (MainWindow::*click)();
};

// A tool button takes no focus and is never the default; Enter presses a
// focused push button, as Space does.
template <typename Button>
Button* NewButton(QWidget* client, MainWindow* form, const DesignedButton& d)
{
    auto* button = new Button(client);
    button->setObjectName(QString::fromLatin1(d.name));
    button->setText(QString::fromUtf8(d.caption));
    button->setToolTip(QString::fromUtf8(d.hint));
    button->setToolTipDuration(HintDurationMs);
    button->setGeometry(d.place);
    if constexpr (std::is_same_v<Button, QToolButton>)
        button->setFocusPolicy(Qt::NoFocus);
    else
        button->setAutoDefault(true);
    if (d.purple)
        SetTextColour(button, palette::AccentPurple);
    QObject::connect(button, &QAbstractButton::clicked, form, d.click);
    return button;
}

}  // namespace

MainWindow::MainWindow(spread::SpreadModel& model, QWidget* parent)
    : QScrollArea(parent), model_(model)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quendrik vs 8.5"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    client_ = new ClientArea([this] { FormClick(); });
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFixedSize(ClientWidth, TenCardHeight);
    client_->setFont(MainWindowFont());
    client_->setCursor(Qt::PointingHandCursor);
    client_->setAutoFillBackground(true);
    setWidget(client_);
    // On a low or narrow screen the control that gets the focus is scrolled
    // into view, wherever the focus came from.
    KeepFocusInView(*this);
    setFixedSize(ClientWidth, TenCardHeight);
    FormCreate();
}

void MainWindow::ShowBeforeControls()
{
    // Everything inside stays hidden until ShowControls(). A child shown with
    // the window would announce itself to screen readers before the window
    // is mapped, and the first announcement waits for the accessibility bus
    // to answer: the window system would not see the window until then.
    viewport()->hide();
    show();
}

void MainWindow::CreateControls()
{
    CreatePositions();
    CreateChoosers();
    CreateButtons();
    CreateLabelModeGroup();
    SetTabOrder();
    ConnectModel();
    FilterControlEvents(this);
}

void MainWindow::FilterControlEvents(QObject* filter)
{
    installEventFilter(filter);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(filter);
}

void MainWindow::ShowControls()
{
    if (!isVisible() || !viewport()->isHidden())
        return;
    viewport()->show();
    DrawFirstSpread();
}

MainWindow::~MainWindow()
{
    delete busy_;
}

void MainWindow::CreatePositions()
{
    for (int k = 1; k <= spread::PositionCount; ++k) {
        const PositionPlace& p = Places[k];
        Image[k] = new CardPictureBox(client_);
        Image[k]->setObjectName(QStringLiteral("Image%1").arg(k));
        Image[k]->setGeometry(p.imageLeft, p.imageTop, CardPictureBox::CardWidth,
                              CardPictureBox::CardHeight);
        Label[k] = new QLabel(client_);
        Label[k]->setObjectName(QStringLiteral("Label%1").arg(k));
        Label[k]->setGeometry(p.labelLeft, p.labelTop, 92, 14);
        Label[k]->setFont(CardTextFont());
        Label[k]->setAlignment(k == 10 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
        Label[k]->hide();
    }
    lbNieuwMc = new QLabel(QStringLiteral("MC: "), client_);
    lbNieuwMc->setObjectName(QStringLiteral("lbNieuwMc"));
    lbNieuwMc->setFont(PixelFont("Tahoma", 12));
    lbNieuwMc->move(21, 624);
    lbNieuwMc->adjustSize();
}

void MainWindow::CreateChoosers()
{
    const QStringList designItems = DesignCardItems();
    const int chooserLefts[5] = {0, 7, 118, 230, 343};
    for (int k = 1; k <= spread::DeckChooser; ++k) {
        ComboBox[k] = new ChooserBox(client_);
        ComboBox[k]->setObjectName(QStringLiteral("ComboBox%1").arg(k));
        ComboBox[k]->setGeometry(chooserLefts[k], 7, k == spread::DeckChooser ? 113 : 110, 22);
        ComboBox[k]->setFont(ChooserFont());
        ComboBox[k]->setCursor(Qt::ArrowCursor);
        if (k < spread::DeckChooser) {
            ComboBox[k]->setMaxVisibleItems(18);
            ComboBox[k]->replaceItems(designItems);
            ComboBox[k]->selectSilently(model_.ChooserIndex(k));
            if (k == 1)
                ComboBox[k]->setEditText(designItems.first());
            connect(ComboBox[k], &ChooserBox::userChanged, this, [this, k] { SelectCard(k); });
        } else {
            QStringList decks;
            for (int d = 0; d < catalogue::DeckCount; ++d)
                decks << catalogue::DeckName(d);
            ComboBox[k]->replaceItems(decks);
            ComboBox[k]->setEditText(decks.first());
            connect(ComboBox[k], &ChooserBox::userChanged, this, &MainWindow::SelectDeck);
        }
    }
}

void MainWindow::CreateButtons()
{
    // In the designed order, which is also the order they lie on each other.
    auto tool = [this](const DesignedButton& d) {
        return NewButton<QToolButton>(client_, this, d);
    };
    auto push = [this](const DesignedButton& d) {
        return NewButton<QPushButton>(client_, this, d);
    };
    // clang-format off
    btHelp1 = tool({"btHelp1", "?", "Help (F1)", {321, 37, 30, 20}, true, &MainWindow::btHelpClick});
    btLst = push({"btLst", "LST", "Open Lijst", {321, 59, 30, 20}, false, &MainWindow::btOpenenClick});
    btBewr = tool({"btBewr", "Bew", "Bewaar de Legging (Ctrl+S)", {321, 81, 30, 20}, false, &MainWindow::btBewarenClick});
    bt4Xtxt = tool({"bt4Xtxt", "TxT", "Kopieer 4-kaart tekst naar klembord (Ctrl+C)", {321, 103, 30, 20}, false, &MainWindow::bt4XtxtClick});
    btOmsch = tool({"btOmsch", "<O>", "Wissel Labels", {321, 125, 30, 20}, true, &MainWindow::btOmschClick});
    btPlusMin = tool({"btPlusMin", "4K", "Wissel 10K / 4K (Ctrl++)", {321, 162, 30, 22}, false, &MainWindow::ToggleSpreadMode});
    btGO = tool({"btGO", "Rnd", "Trek de kaarten! (Ctrl+N)", {398, 214, 34, 22}, false, &MainWindow::DrawRandomCards});
    btRndTrefwoord = push({"btRndTrefwoord", "Rnd.Trefwoord", "", {330, 483, 122, 25}, false, &MainWindow::btRndTrefwoordClick});
    btOrakel = push({"btOrakel", "&ORAKEL 1915", "", {330, 521, 122, 24}, false, &MainWindow::btOrakelClick});
    btOpenen = push({"btOpenen", "Open Lijst", "Open de Bewaarlijst", {18, 556, 85, 24}, false, &MainWindow::btOpenenClick});
    btBewaren = push({"btBewaren", "Bewaren", "Bewaar deze Legging (Ctrl+S)", {18, 586, 85, 24}, false, &MainWindow::btBewarenClick});
    bt10X = push({"bt10X", "10x > Klembord", "Kopieer tekst naar clipboard (Ctrl+C)", {330, 627, 122, 24}, true, &MainWindow::bt10XClick});
    btHelp2 = tool({"btHelp2", "?", "Help (F1)", {18, 643, 25, 24}, true, &MainWindow::btHelpClick});
    btMagic = push({"btMagic", "Magic Card ", "Totaal van 10 kaarten", {47, 643, 82, 24}, true, &MainWindow::btMagicClick});
    // clang-format on
    LookLikeTheDesign();
}

void MainWindow::LookLikeTheDesign()
{
    btLst->setFocusPolicy(Qt::ClickFocus);
    btOmsch->setAutoRaise(true);
    btOmsch->setFont(MainWindowFont(true));
    bt10X->setFocusPolicy(Qt::ClickFocus);
    bt10X->setFont(MainWindowFont(true));
    btHelp2->setFont(PixelFont("Times New Roman", 21, true));
    // The four-card view's column, shown with it.
    for (QWidget* w : FourCardColumn())
        w->hide();

    Shape1 = new BlueBar(client_);
    Shape2 = new BlueBar(client_);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape1->setGeometry(322, 149, 30, 3);
    Shape2->setGeometry(322, 155, 30, 3);
}

std::array<QWidget*, 5> MainWindow::FourCardColumn() const
{
    return {btLst, btHelp1, btOmsch, btBewr, bt4Xtxt};
}

void MainWindow::CreateLabelModeGroup()
{
    RadioGroup1 = new QGroupBox(QStringLiteral(" Labels "), client_);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(329, 546, 123, 77);
    radioButtons = new QButtonGroup(RadioGroup1);
    radioButtons->setObjectName(QStringLiteral("radioButtons"));
    const char* const modes[3] = {"&Geen", "&Kaart Namen", "&Basis Trefwoord"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(modes[i]), RadioGroup1);
        radio->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        radio->setGeometry(8, 16 + i * 19, 112, 18);
        radioButtons->addButton(radio, i);
    }
    radioButtons->button(model_.LabelMode())->setChecked(true);
    // Code that selects another item reports a click as well, like the user.
    connect(radioButtons, &QButtonGroup::idToggled, this, [this](int mode, bool checked) {
        if (checked)
            RadioGroup1Click(mode);
    });
    // The radio group is one stop of the Tab key, at its selected item; the
    // arrow keys move between the items.
    auto tabStopOnSelectedItem = [this] {
        for (QAbstractButton* radio : radioButtons->buttons())
            radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    connect(radioButtons, &QButtonGroup::idToggled, this, tabStopOnSelectedItem);
    tabStopOnSelectedItem();
}

void MainWindow::SetTabOrder()
{
    // The Tab key visits the choosers, then the buttons of the lower part.
    QWidget* order[] = {ComboBox[1],
                        ComboBox[2],
                        ComboBox[3],
                        ComboBox[4],
                        btOpenen,
                        btBewaren,
                        btRndTrefwoord,
                        btOrakel,
                        radioButtons->button(0),
                        radioButtons->button(1),
                        radioButtons->button(2),
                        btMagic};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

QPoint MainWindow::PlacementFor(const QSize& screen)
{
    if (screen.height() > 695)
        return {(screen.width() - 470) / 2, (screen.height() - 698) / 2};
    return {0, 0};
}

void MainWindow::FormCreate()
{
    move(PlacementFor(platform::PrimaryScreenSize()));
    FitTenCardView();
    QPalette background = client_->palette();
    background.setColor(QPalette::Window, palette::MainWindowBackground);
    client_->setPalette(background);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // A window shown before its controls draws when they are shown.
    if (btGO)
        DrawFirstSpread();
}

void MainWindow::DrawFirstSpread()
{
    if (firstShowDone_)
        return;
    firstShowDone_ = true;
    DrawRandomCards();
}

void MainWindow::FormClose()
{
    // The backup goes with the last copy of the program that ends.
    model_.listFile().EndOfRun();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (mayEnd_ && !mayEnd_()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    // Closing the main window ends the program. Not by Qt's quitting, which
    // asks every window again and stops when one says no: the main window
    // would be gone and the program left running.
    QCoreApplication::exit(0);
}

void MainWindow::URLLabel1Click()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(HomePageUrl)));
}

bool MainWindow::AutoScroll() const
{
    return verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
}

bool MainWindow::focusNextPrevChild(bool next)
{
    if (AutoScroll())
        return QScrollArea::focusNextPrevChild(next);
    // Without automatic scroll bars the client area never scrolls: the Tab
    // key skips every control below the four-card strip, which the user
    // cannot see (Enter would press an unseen button).
    QWidget* const start = QApplication::focusWidget();
    if (!start || !isAncestorOf(start))
        return QWidget::focusNextPrevChild(next);
    for (QWidget* w = start;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == start)
            return false;
        if (IsTabStopOnScreen(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

bool MainWindow::IsTabStopOnScreen(const QWidget* w) const
{
    if (!isAncestorOf(w) || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy() ||
        !w->isVisibleTo(this) || !w->isEnabled())
        return false;
    const QRect shown(w->mapTo(viewport(), QPoint(0, 0)), w->size());
    return viewport()->rect().contains(shown);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The main window sees every key before the control that has the focus
    // (a key goes to that control, or to the window when none has it), and
    // passes it on: only the choosers' own Left/Right are taken. An open
    // chooser list has the focus while it is open, so keys typed there are
    // seen too; a key of another window never comes here.
    QWidget* focus = QApplication::focusWidget();
    if (event->type() == QEvent::KeyPress && isActiveWindow() &&
        watched == (focus ? static_cast<QObject*>(focus) : this)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (ShortcutKeyDown(key->key(), key->modifiers()))
            return true;
        FormKeyDown(key->key(), key->modifiers());
        // Page Up and Page Down only move the focus. A key the window takes
        // as a command is not typed into a chooser as well: a blank or a
        // plus there would count as a card choice and undo "saved".
        if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)
            return true;
        if (IsCommandKey(key->key(), key->modifiers()) && qobject_cast<ChooserBox*>(watched))
            return true;
        return ChooserKeyDown(watched, key->key());
    }
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace windows
