#include "windows/TForm1.h"

#include "catalogue/CardNumber.h"
#include "platform/Platform.h"
#include "windows/CardPictureBox.h"
#include "windows/ChooserBox.h"
#include "windows/TAboutBox.h"
#include "windows/WindowLook.h"
#include "windows/Windows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QUrl>

namespace windows {

const char* const TForm1::HomePageUrl = "https://morvelin.example.org/quendrik";

namespace {

const QColor Purple(128, 0, 128);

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
    using QWidget::QWidget;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (!childAt(event->position().toPoint()) && Form1)
            Form1->FormClick();
        QWidget::mouseDoubleClickEvent(event);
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
    static const char* const suits[4] = {"Ruiten", "Klaver", "Harten", "Schoppen"};
    static const char* const courts[3] = {"Boer", "Vrouw", "Heer"};
    QStringList items;
    for (int card = 1; card <= catalogue::CardCount; ++card) {
        const int rank = catalogue::Rank(card);
        const QString rankText = rank <= 10
                                     ? QStringLiteral("%1").arg(rank, 2, 10, QLatin1Char('0'))
                                     : QString::fromLatin1(courts[rank - 11]);
        items << QStringLiteral("%1) %2 %3")
                     .arg(card, 2, 10, QLatin1Char('0'))
                     .arg(QString::fromLatin1(suits[catalogue::SuitIndex(card)]), rankText);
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

}  // namespace

TForm1::TForm1(QWidget* parent) : QScrollArea(parent)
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

    client_ = new ClientArea;
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFixedSize(ClientWidth, TenCardHeight);
    client_->setFont(PixelFont("Tahoma", 13));
    client_->setCursor(Qt::PointingHandCursor);
    client_->setAutoFillBackground(true);
    setWidget(client_);
    setFixedSize(ClientWidth, TenCardHeight);

    CreateControls();
    FormCreate();
    qApp->installEventFilter(this);
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
}

void TForm1::CreateControls()
{
    QWidget* c = client_;
    for (int k = 1; k <= spread::PositionCount; ++k) {
        const PositionPlace& p = Places[k];
        Image[k] = new CardPictureBox(c);
        Image[k]->setObjectName(QStringLiteral("Image%1").arg(k));
        Image[k]->setGeometry(p.imageLeft, p.imageTop, 96, 147);
        Label[k] = new QLabel(c);
        Label[k]->setObjectName(QStringLiteral("Label%1").arg(k));
        Label[k]->setGeometry(p.labelLeft, p.labelTop, 92, 14);
        Label[k]->setFont(PixelFont("Arial", 12));
        Label[k]->setAlignment(k == 10 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
        Label[k]->hide();
    }

    const QStringList designItems = DesignCardItems();
    const int chooserLefts[5] = {0, 7, 118, 230, 343};
    for (int k = 1; k <= 4; ++k) {
        ComboBox[k] = new ChooserBox(c);
        ComboBox[k]->setObjectName(QStringLiteral("ComboBox%1").arg(k));
        ComboBox[k]->setGeometry(chooserLefts[k], 7, k == 4 ? 113 : 110, 22);
        ComboBox[k]->setFont(ChooserFont());
        ComboBox[k]->setCursor(Qt::ArrowCursor);
        if (k < 4) {
            ComboBox[k]->setMaxVisibleItems(18);
            ComboBox[k]->replaceItems(designItems);
            ComboBox[k]->selectSilently(k == 1 ? -1 : 0);
            if (k == 1)
                ComboBox[k]->setEditText(designItems.first());
            connect(ComboBox[k], &ChooserBox::userChanged, this, [this, k] { SelectCard(k); });
        } else {
            QStringList decks;
            for (int d = 0; d < catalogue::DeckCount; ++d)
                decks << catalogue::DeckName(d);
            ComboBox[k]->replaceItems(decks);
            ComboBox[k]->setEditText(decks.first());
            connect(ComboBox[k], &ChooserBox::userChanged, this, &TForm1::SelectDeck);
        }
    }

    auto tool = [c](const char* name, const QString& caption, const QString& hint, QRect at) {
        auto* b = new QToolButton(c);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        b->setToolTip(hint);
        b->setToolTipDuration(HintDurationMs);
        b->setGeometry(at);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto push = [c](const char* name, const QString& caption, const QString& hint, QRect at) {
        auto* b = new QPushButton(caption, c);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(true);  // Enter presses the focused button, as Space does
        b->setToolTip(hint);
        b->setToolTipDuration(HintDurationMs);
        b->setGeometry(at);
        return b;
    };

    btHelp1 = tool("btHelp1", QStringLiteral("?"), QStringLiteral("Help"), {321, 37, 30, 20});
    SetTextColour(btHelp1, Purple);
    btLst = push("btLst", QStringLiteral("LST"), QStringLiteral("Open Lijst"), {321, 59, 30, 20});
    btLst->setFocusPolicy(Qt::ClickFocus);
    btBewr = tool("btBewr", QStringLiteral("Bew"), QStringLiteral("Bewaar de Legging"),
                  {321, 81, 30, 20});
    bt4Xtxt = tool("bt4Xtxt", QStringLiteral("TxT"),
                   QStringLiteral("Kopieer 4-kaart tekst naar klembord"), {321, 103, 30, 20});
    btOmsch =
        tool("btOmsch", QStringLiteral("<O>"), QStringLiteral("Wissel Labels"), {321, 125, 30, 20});
    btOmsch->setAutoRaise(true);
    btOmsch->setFont(PixelFont("Tahoma", 13, true));
    SetTextColour(btOmsch, Purple);
    for (QWidget* w : {static_cast<QWidget*>(btHelp1), static_cast<QWidget*>(btLst),
                       static_cast<QWidget*>(btBewr), static_cast<QWidget*>(bt4Xtxt),
                       static_cast<QWidget*>(btOmsch)})
        w->hide();

    Shape1 = new QFrame(c);
    Shape2 = new QFrame(c);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape1->setGeometry(322, 149, 30, 3);
    Shape2->setGeometry(322, 155, 30, 3);
    for (QFrame* shape : {Shape1, Shape2})
        shape->setStyleSheet(QStringLiteral("background-color: blue; border-radius: 1px;"));

    btPlusMin = tool("btPlusMin", QStringLiteral("4K"), QStringLiteral("Wissel 10K / 4K"),
                     {321, 162, 30, 22});
    btGO =
        tool("btGO", QStringLiteral("Rnd"), QStringLiteral("Trek de kaarten!"), {398, 214, 34, 22});
    btRndTrefwoord =
        push("btRndTrefwoord", QStringLiteral("Rnd.Trefwoord"), QString(), {330, 483, 122, 25});
    btOrakel = push("btOrakel", QStringLiteral("&ORAKEL 1915"), QString(), {330, 521, 122, 24});

    RadioGroup1 = new QGroupBox(QStringLiteral(" Labels "), c);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(329, 546, 123, 77);
    radioButtons = new QButtonGroup(RadioGroup1);
    const char* const modes[3] = {"&Geen", "&Kaart Namen", "&Basis Trefwoord"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(modes[i]), RadioGroup1);
        radio->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        radio->setGeometry(8, 16 + i * 19, 112, 18);
        radioButtons->addButton(radio, i);
    }
    radioButtons->button(texts::LabelsCardNames)->setChecked(true);
    // Code that selects another item reports a click as well, like the user.
    connect(radioButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RadioGroup1Click();
    });
    // The radio group is one stop of the Tab key, at its selected item; the
    // arrow keys move between the items.
    auto tabStopOnSelectedItem = [this] {
        for (QAbstractButton* radio : radioButtons->buttons())
            radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    connect(radioButtons, &QButtonGroup::idToggled, this, tabStopOnSelectedItem);
    tabStopOnSelectedItem();

    btOpenen = push("btOpenen", QStringLiteral("Open Lijst"), QStringLiteral("Open de Bewaarlijst"),
                    {18, 556, 85, 24});
    btBewaren = push("btBewaren", QStringLiteral("Bewaren"), QStringLiteral("Bewaar deze Legging"),
                     {18, 586, 85, 24});

    lbNieuwMc = new QLabel(QStringLiteral("MC: "), c);
    lbNieuwMc->setObjectName(QStringLiteral("lbNieuwMc"));
    lbNieuwMc->setFont(PixelFont("Tahoma", 12));
    lbNieuwMc->move(21, 624);
    lbNieuwMc->adjustSize();

    bt10X = push("bt10X", QStringLiteral("10x > Klembord"),
                 QStringLiteral("Kopieer tekst naar clipboard"), {330, 627, 122, 24});
    bt10X->setFocusPolicy(Qt::ClickFocus);
    bt10X->setFont(PixelFont("Tahoma", 13, true));
    SetTextColour(bt10X, Purple);

    btHelp2 = tool("btHelp2", QStringLiteral("?"), QStringLiteral("Help"), {18, 643, 25, 24});
    btHelp2->setFont(PixelFont("Times New Roman", 21, true));
    SetTextColour(btHelp2, Purple);
    btMagic = push("btMagic", QStringLiteral("Magic Card "),
                   QStringLiteral("Totaal van 10 kaarten"), {47, 643, 82, 24});
    SetTextColour(btMagic, Purple);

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

    connect(btPlusMin, &QToolButton::clicked, this, &TForm1::ToggleSpreadMode);
    connect(btGO, &QToolButton::clicked, this, &TForm1::DrawRandomCards);
    connect(btOmsch, &QToolButton::clicked, this, &TForm1::btOmschClick);
    connect(btRndTrefwoord, &QPushButton::clicked, this, &TForm1::btRndTrefwoordClick);
    connect(bt4Xtxt, &QToolButton::clicked, this, &TForm1::bt4XtxtClick);
    connect(bt10X, &QPushButton::clicked, this, &TForm1::bt10XClick);
    connect(btMagic, &QPushButton::clicked, this, &TForm1::btMagicClick);
    connect(btBewaren, &QPushButton::clicked, this, &TForm1::btBewarenClick);
    connect(btBewr, &QToolButton::clicked, this, &TForm1::btBewarenClick);
    connect(btOpenen, &QPushButton::clicked, this, &TForm1::btOpenenClick);
    connect(btLst, &QPushButton::clicked, this, &TForm1::btOpenenClick);
    connect(btOrakel, &QPushButton::clicked, this, &TForm1::btOrakelClick);
    connect(btHelp1, &QToolButton::clicked, this, &TForm1::btHelpClick);
    connect(btHelp2, &QToolButton::clicked, this, &TForm1::btHelpClick);
}

QPoint TForm1::PlacementFor(const QSize& screen)
{
    if (screen.height() > 695)
        return {(screen.width() - 470) / 2, (screen.height() - 698) / 2};
    return {0, 0};
}

void TForm1::FormCreate()
{
    move(PlacementFor(platform::PrimaryScreenSize()));
    FitTenCardView();
    state_ = spread::SpreadState();
    state_.TenCardMode = true;
    labelModeStep_ = 0;
    state_.PictureOffset = 0;
    deckLists_ = catalogue::BuildDeckCardLists();
    QPalette background = client_->palette();
    background.setColor(QPalette::Window, QColor(219, 171, 149));
    client_->setPalette(background);
}

void TForm1::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    if (!firstShowDone_) {
        firstShowDone_ = true;
        DrawRandomCards();
    }
}

void TForm1::FormClose()
{
    const QString backup = QStringLiteral("MorvelinLijst.bak");
    if (QFile::exists(QStringLiteral("./") + backup))
        QFile::remove(backup);  // a failure is passed over: the program ends anyway
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
    // Closing the main window ends the program with all its windows.
    QCoreApplication::quit();
}

void TForm1::btMagicClick()
{
    if (AboutBox)
        AboutBox->ShowWindow();
}

void TForm1::FormClick()
{
    if (AboutBox)
        AboutBox->close();
}

void TForm1::URLLabel1Click()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(HomePageUrl)));
}

bool TForm1::AutoScroll() const
{
    return verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
}

bool TForm1::focusNextPrevChild(bool next)
{
    // Without automatic scroll bars the client area never scrolls, not even
    // to a control the Tab key reaches below the four-card strip.
    if (!AutoScroll())
        return QWidget::focusNextPrevChild(next);
    return QScrollArea::focusNextPrevChild(next);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The main window sees every key before the control that has the focus,
    // and passes it on: only the choosers' own Left/Right are taken.
    QWidget* focus = QApplication::focusWidget();
    if (event->type() == QEvent::KeyPress && isActiveWindow() &&
        watched == (focus ? static_cast<QObject*>(focus) : this)) {
        auto* key = static_cast<QKeyEvent*>(event);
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
