#include "windows/sidewindows/SpreadListWindow.h"

#include "platform/Platform.h"
#include "saved/SeenLines.h"
#include "saved/SpreadLine.h"
#include "spread/SpreadModel.h"
#include "windows/look/CardPictureBox.h"
#include "windows/look/DrawnIcons.h"
#include "windows/look/WindowLook.h"
#include "windows/platformglue/ClipboardCopy.h"
#include "windows/platformglue/WindowsOnScreen.h"
#include "windows/sidewindows/JournalExportFlow.h"
#include "windows/sidewindows/ListFindBar.h"
#include "windows/sidewindows/ListRowsModel.h"
#include "windows/sidewindows/OutcomeField.h"
#include "windows/sidewindows/TrashWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace windows {

namespace {

// How far the list scrolls sideways: enough for a date, an 80-character
// comment and the spread code in the list's font.
constexpr int ListScrollWidth = 800;

// Every row is as wide as the scroll range, so the horizontal scroll bar
// reaches the end of long comments; with uniform item sizes the list asks
// this once, not once per line.
class WideLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(ListScrollWidth);
        return size;
    }
};

// Keeps the window from taking input for the lifetime of the object: a
// question and the file writes behind it. Whatever way the operation ends
// (OK, Cancel, a file error) the window is enabled again and the control
// that had the focus gets it back; disabling the window took it away.
class InputBlocked {
public:
    explicit InputBlocked(QWidget* window) : window_(window), focus_(window->focusWidget())
    {
        window_->setEnabled(false);
    }
    ~InputBlocked()
    {
        window_->setEnabled(true);
        if (focus_ && focus_->isVisible() && focus_->isEnabled())
            focus_->setFocus();
    }
    InputBlocked(const InputBlocked&) = delete;
    InputBlocked& operator=(const InputBlocked&) = delete;

private:
    QWidget* window_;
    QPointer<QWidget> focus_;
};

}  // namespace

SpreadListWindow::SpreadListWindow(spread::SpreadModel& spread, QWidget& mainWindow,
                                   QWidget* parent)
    : QWidget(parent), spread_(spread), mainWindow_(mainWindow), session_(spread.listSession())
{
    SetUpSideWindow(*this, "Verleden", QStringLiteral("MorvelinLijst.txt"), DesignedWidth(),
                    ClientHeight, PixelFont("MS Sans Serif", 13));
    move(270, 228);
    CreateControls();
}

SpreadListWindow::~SpreadListWindow()
{
    // Qt hides the controls after this window is gone, and the note field
    // losing the keyboard then would answer to a window that is no more.
    outcome_->Detach();
}

int SpreadListWindow::DesignedWidth()
{
    return ClientWidth + OutcomeField::PanelWidth;
}

void SpreadListWindow::CreateControls()
{
    auto button = [this](const char* name, const QString& caption, const QString& hint, QRect at,
                         Qt::FocusPolicy focus) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(at);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(focus);
        b->setAutoDefault(true);  // Enter presses the focused button, as Space does
        if (!hint.isEmpty()) {
            b->setToolTip(hint);
            b->setToolTipDuration(HintDurationMs);
        }
        return b;
    };
    // Every button is a stop of the Tab key: the keyboard reaches each
    // function of the window.
    btWisLst =
        button("btWisLst", QStringLiteral("Wis Lijst"), QString(), {8, 8, 75, 25}, Qt::StrongFocus);
    btKopieLst =
        button("btKopieLst", QStringLiteral("Lijst naar Klembord"),
               QStringLiteral("Kopieer Lijst naar Geheugen"), {291, 8, 150, 25}, Qt::StrongFocus);

    lbTeller = new QLabel(QStringLiteral("Aantal vragen: "), this);
    lbTeller->setObjectName(QStringLiteral("lbTeller"));
    lbTeller->setGeometry(96, 12, 120, 17);
    lbSel = new QLabel(QStringLiteral("Regel: "), this);
    lbSel->setObjectName(QStringLiteral("lbSel"));
    lbSel->setGeometry(218, 12, 70, 17);

    CreateList();

    // Under the list, by itself: it writes no line of the list.
    btExporteer = button("btExporteer", QStringLiteral("Exporteer\u2026"),
                         QStringLiteral("Neem de leggingen mee als CSV, HTML of PDF"),
                         {341, 497, 100, 25}, Qt::StrongFocus);
    exportFlow_ = new JournalExportFlow(*this, session_);
    exportFlow_->SetOutcomeLookup([this](qsizetype line) {
        const saved::OutcomeNote* note = session_.OutcomeOfLine(line);
        return note ? note->text : QString();
    });

    const int row = 532;
    btWisSel = button("btWisSel", QStringLiteral("Wis Selectie"),
                      QStringLiteral("Selectie = Klik (+ Ctrl / Shift)"), {8, row, 90, 25},
                      Qt::StrongFocus);
    btHerstel = button("btHerstel", QStringLiteral("Herstel"), QString(), {106, row, 66, 25},
                       Qt::StrongFocus);
    btBewerk =
        button("btBewerk", QStringLiteral("Bewerk Opm."),
               QStringLiteral("Bewerk geselecteerd Item"), {180, row, 94, 25}, Qt::StrongFocus);
    btKeuze =
        button("btKeuze", QStringLiteral("Kies"), QStringLiteral("Of Dubbelklik op een keuze"),
               {282, row, 66, 25}, Qt::StrongFocus);
    btTerug =
        button("btTerug", QStringLiteral("&Sluit"), QString(), {366, row, 75, 25}, Qt::StrongFocus);
    // Beside "Exporteer…", under the list.
    btPrullenbak = button("btPrullenbak", QStringLiteral("Prullenbak"),
                          QStringLiteral("Gewiste en vervangen regels (Ctrl+Z)"), {8, 497, 90, 25},
                          Qt::StrongFocus);
    outcome_ = new OutcomeField(
        session_, [this](const saved::SessionReply& reply) { Answer(reply); }, this);
    outcome_->setGeometry(ClientWidth, 0, OutcomeField::PanelWidth, ClientHeight);
    outcome_->Arrange(ClientHeight);
    // In reading order: the two buttons above the list, the list, the two
    // under it, the row of buttons below, the outcome note beside them.
    QWidget* const tabOrder[] = {
        btWisLst,  btKopieLst, lbxLijst, btPrullenbak, btExporteer,       btWisSel,
        btHerstel, btBewerk,   btKeuze,  btTerug,      outcome_->field(), outcome_->saveButton()};
    for (size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);

    ConnectControls();
}

void SpreadListWindow::CreateList()
{
    model_ = new ListRowsModel(session_, this);
    lbxLijst = new QListView(this);
    lbxLijst->setObjectName(QStringLiteral("lbxLijst"));
    lbxLijst->setGeometry(8, 40, 433, 449);
    lbxLijst->setFont(MainWindowFont());
    lbxLijst->setModel(model_);
    lbxLijst->setItemDelegate(new WideLineDelegate(lbxLijst));
    lbxLijst->setUniformItemSizes(true);  // 100,000 lines stay quick
    lbxLijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbxLijst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbxLijst->setTextElideMode(Qt::ElideNone);
    lbxLijst->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The list takes the focus when the window opens (see showEvent), so
    // that the arrow keys walk through the saved spreads at once.
    lbxLijst->setFocusPolicy(Qt::StrongFocus);
    lbxLijst->installEventFilter(this);
}

void SpreadListWindow::ConnectControls()
{
    followTimer_ = new QTimer(this);
    followTimer_->setSingleShot(true);
    followTimer_->setInterval(FollowDelayMs);
    connect(followTimer_, &QTimer::timeout, this, &SpreadListWindow::FollowFile);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, btTerug, &QPushButton::click);

    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(find, &QShortcut::activated, this, &SpreadListWindow::OpenFindBar);
    auto* trash = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    connect(trash, &QShortcut::activated, btPrullenbak, &QPushButton::click);
    auto* statistics = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(statistics, &QShortcut::activated, this, &SpreadListWindow::statisticsRequested);
    connect(model_, &QAbstractItemModel::modelReset, this, &SpreadListWindow::ShowFound);

    connect(lbxLijst->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (selectingInCode_)
            return;
        TellSelection();
        lbxLijstClick();
    });
    connect(lbxLijst->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!selectingInCode_)
            TellSelection();
        outcome_->ShowCurrent();
    });
    // A click on the line that is already the only one selected changes no
    // selection, yet it picks that line.
    connect(lbxLijst, &QAbstractItemView::clicked, this, &SpreadListWindow::lbxLijstClick);
    connect(lbxLijst, &QAbstractItemView::doubleClicked, this, &SpreadListWindow::lbxLijstDblClick);
    connect(btWisLst, &QPushButton::clicked, this, &SpreadListWindow::btWisLstClick);
    connect(btKopieLst, &QPushButton::clicked, this, &SpreadListWindow::btKopieLstClick);
    connect(btWisSel, &QPushButton::clicked, this, &SpreadListWindow::btWisSelClick);
    connect(btHerstel, &QPushButton::clicked, this, &SpreadListWindow::btHerstelClick);
    connect(btBewerk, &QPushButton::clicked, this, &SpreadListWindow::btBewerkClick);
    connect(btKeuze, &QPushButton::clicked, this, &SpreadListWindow::btKeuzeClick);
    connect(btTerug, &QPushButton::clicked, this, &SpreadListWindow::btTerugClick);
    connect(btPrullenbak, &QPushButton::clicked, this, &SpreadListWindow::btPrullenbakClick);
    connect(btExporteer, &QPushButton::clicked, this, &SpreadListWindow::btExporteerClick);
}

// --- the view of the session ---------------------------------------------------

void SpreadListWindow::TellSelection()
{
    std::vector<qsizetype> lines;
    const QItemSelection selection = lbxLijst->selectionModel()->selection();
    for (const QItemSelectionRange& range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row)
            lines.push_back(session_.LineOfRow(row));
    session_.Select(std::move(lines), session_.LineOfRow(CurrentViewRow()));
}

void SpreadListWindow::ShowSession(bool keepScroll)
{
    const int scrolledDown = lbxLijst->verticalScrollBar()->value();
    const int scrolledAcross = lbxLijst->horizontalScrollBar()->value();
    selectingInCode_ = true;
    model_->ShowAnew();
    // Runs of rows as one range each: after Ctrl+A the whole list is one.
    std::vector<qsizetype> rows;
    for (const qsizetype line : session_.selectedLines()) {
        const qsizetype row = session_.RowOfLine(line);
        if (row >= 0)
            rows.push_back(row);
    }
    QItemSelection selection;
    for (size_t i = 0; i < rows.size();) {
        size_t last = i;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        selection.append(
            QItemSelectionRange(model_->index(int(rows[i])), model_->index(int(rows[last]))));
        i = last + 1;
    }
    lbxLijst->selectionModel()->select(selection, QItemSelectionModel::Select);
    const qsizetype current = session_.RowOfLine(session_.currentLine());
    if (current >= 0)
        lbxLijst->selectionModel()->setCurrentIndex(model_->index(int(current)),
                                                    QItemSelectionModel::NoUpdate);
    selectingInCode_ = false;
    if (keepScroll) {
        lbxLijst->verticalScrollBar()->setValue(scrolledDown);
        lbxLijst->horizontalScrollBar()->setValue(scrolledAcross);
    }
    outcome_->ShowCurrent();
}

bool SpreadListWindow::Answer(const saved::SessionReply& reply)
{
    if (reply.shownChanged) {
        ShowSession(!reply.done);
        ShowCount();
    }
    if (!reply.information.isEmpty())
        platform::dialogs().Information(reply.information);
    if (!reply.error.isEmpty())
        platform::dialogs().Error(reply.error);
    if (!reply.keptBackupQuestion.isEmpty() &&
        platform::dialogs().Question(reply.keptBackupQuestion, this))
        Answer(session_.ReplaceBackup(reply.keptBackupWanted));
    // What the change took out of the list shows in an open trash.
    if (trash_)
        trash_->FollowTrash();
    return reply.done;
}

int SpreadListWindow::CurrentViewRow() const
{
    const QModelIndex current = lbxLijst->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void SpreadListWindow::MakeLastLineCurrent()
{
    if (model_->rowCount() == 0)
        return;
    const QModelIndex last = model_->index(model_->rowCount() - 1);
    selectingInCode_ = true;
    lbxLijst->selectionModel()->setCurrentIndex(last, QItemSelectionModel::NoUpdate);
    selectingInCode_ = false;
    session_.MakeLastRowCurrent();
    lbxLijst->scrollTo(last);
    outcome_->ShowCurrent();
}

bool SpreadListWindow::ExactlyOneLineSelected() const
{
    return session_.ExactlyOneSelected();
}

void SpreadListWindow::ShowCount()
{
    lbTeller->setText(QStringLiteral("Aantal vragen: %1").arg(session_.lines().lines.size()));
}

void SpreadListWindow::ShowLineNumber()
{
    lbSel->setText(QStringLiteral("Regel: %1").arg(LineNumber));
}

// --- following the file ----------------------------------------------------------

void SpreadListWindow::WatchFile()
{
    if (!watcher_) {
        watcher_ = new QFileSystemWatcher(this);
        connect(watcher_, &QFileSystemWatcher::fileChanged, followTimer_,
                qOverload<>(&QTimer::start));
        connect(watcher_, &QFileSystemWatcher::directoryChanged, followTimer_,
                qOverload<>(&QTimer::start));
    }
    // The folder too: a file renamed over the list (as editors and sync
    // clients save) ends the watch on the old file, and a deleted list may
    // come back.
    const QFileInfo list(session_.file().listPath());
    const QString folder = list.absolutePath();
    if (!watcher_->directories().contains(folder))
        watcher_->addPath(folder);
    if (list.exists() && !watcher_->files().contains(list.absoluteFilePath()))
        watcher_->addPath(list.absoluteFilePath());
}

void SpreadListWindow::FollowFile()
{
    if (!isVisible())
        return;
    WatchFile();
    const saved::SessionReply reply = session_.Follow();
    if (reply.shownChanged) {
        ShowSession(true);
        ShowCount();
        if (trash_)
            trash_->FollowTrash();
    }
    // The notes file may have changed without the list.
    outcome_->ShowCurrent();
}

void SpreadListWindow::hideEvent(QHideEvent* event)
{
    // Opened again, the window shows the whole list, as it always did.
    if (findBarOpen())
        CloseFindBar();
    // A hidden window reads the file again when it is opened.
    followTimer_->stop();
    if (watcher_) {
        delete watcher_;
        watcher_ = nullptr;
    }
    // Closed (not minimised), the window holds no lines: they are read
    // again when it opens. A note typed is written first.
    if (!event->spontaneous()) {
        outcome_->SaveTyped();
        session_.Close();
        outcome_->ShowCurrent();
        model_->ShowAnew();
    }
    QWidget::hideEvent(event);
}

// --- opening and refreshing ------------------------------------------------

void SpreadListWindow::OpenSpreadList()
{
    const saved::SessionReply reply = session_.Open();
    if (!reply.error.isEmpty()) {
        platform::dialogs().Error(reply.error);
        return;
    }
    ShowSession();
    // The button's picture is made when the window is first needed: drawing
    // it costs more than all the rest of the window at program start.
    if (btKopieLst->icon().isNull())
        btKopieLst->setIcon(ListTextIcon());
    show();
    raise();
    activateWindow();
    MakeLastLineCurrent();
    ShowCount();
    ShowLineNumber();
    WatchFile();
    outcome_->TellFault();
}

void SpreadListWindow::ShowSavedList(const saved::ListChange&)
{
    // The session took the list from the save already.
    ShowSession();
    ShowCount();
}

// --- the list ----------------------------------------------------------------

void SpreadListWindow::lbxLijstClick()
{
    LineNumber = int(session_.currentLine() + 1);
    ShowLineNumber();
}

void SpreadListWindow::ReopenSpread(int offset)
{
    // The neighbour as the list shows it: with a search on, the arrow keys
    // walk the matches.
    const qsizetype line = session_.LineToReopen(offset);
    if (line < 0)
        return;
    const saved::SpreadCodeResult parsed = saved::ParseSpreadCode(session_.lines().lines.at(line));
    if (!parsed) {
        platform::dialogs().Error(parsed.error);
        return;
    }
    spread_.ReopenSpread(parsed.code);
    // The arrow keys go on walking through the list: the list has the
    // keyboard, also after a click on "Kies".
    if (isVisible()) {
        raise();
        activateWindow();
        lbxLijst->setFocus(Qt::OtherFocusReason);
    }
}

void SpreadListWindow::lbxLijstDblClick()
{
    ReopenSpread(0);
}

bool SpreadListWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The neighbour is reopened before the list moves its current line;
    // the list then handles the key as usual.
    if (watched == lbxLijst && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (ListCommandKey(key->key(), key->modifiers()))
            return true;
        lbxLijstKeyDown(key->key());
    }
    return QWidget::eventFilter(watched, event);
}

bool SpreadListWindow::ListCommandKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Enter in the list is "Kies" and Delete is "Wis Selectie", question
    // included: the buttons' own clicks, so the keys do what the buttons do.
    if (modifiers & ~Qt::KeypadModifier)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        btKeuze->click();
        return true;
    }
    if (key == Qt::Key_Delete) {
        btWisSel->click();
        return true;
    }
    return false;
}

void SpreadListWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        lbxLijst->setFocus(Qt::ActiveWindowFocusReason);
}

void SpreadListWindow::lbxLijstKeyDown(int key)
{
    const int n = CurrentViewRow() + 1;
    if (key == Qt::Key_Up && n > 1)
        ReopenSpread(-1);
    else if (key == Qt::Key_Down && n < model_->rowCount())
        ReopenSpread(+1);
}

// --- the buttons -------------------------------------------------------------

void SpreadListWindow::btWisLstClick()
{
    // With a search on, the lines shown are the list the user sees: those
    // go, and the question says so; the others stay. The answer holds for
    // the lines asked about, also when the list changes meanwhile.
    const saved::AskedChange asked = session_.AskRemoveShown();
    if (asked.empty())
        return;
    InputBlocked blocked(this);
    if (!platform::dialogs().Question(asked.question, this))
        return;
    if (!Answer(session_.Remove(asked)))
        return;
    ShowLineNumber();
}

void SpreadListWindow::btWisSelClick()
{
    {
        InputBlocked blocked(this);
        const saved::AskedChange asked = session_.AskRemoveSelection();
        if (!asked.empty()) {
            // The spread on the main window is most likely the last line:
            // once that may be gone, it can be saved again, even after Cancel.
            if (session_.CurrentIsLastLine())
                spread_.SetAlreadySaved(false);
            if (platform::dialogs().Question(asked.question, this) &&
                Answer(session_.Remove(asked)))
                ShowLineNumber();
        }
    }
    MakeLastLineCurrent();
    lbSel->setText(QStringLiteral("Regel: 0"));
}

void SpreadListWindow::btHerstelClick()
{
    if (!platform::dialogs().Question(
            QStringLiteral("Lijst Herstellen naar laatst bewerkte versie?"), this))
        return;
    if (!Answer(session_.Restore()))
        return;
    MakeLastLineCurrent();
    ShowLineNumber();
}

void SpreadListWindow::btKopieLstClick()
{
    // The lines shown: with a search on, the matches.
    CopyText(session_.ShownText());
}

void SpreadListWindow::btBewerkClick()
{
    if (!ExactlyOneLineSelected() || CurrentViewRow() < 0)
        return;
    saved::AskedChange edit;
    if (!Answer(session_.BeginEdit(edit)))
        return;
    const saved::SplitLine& split = edit.split;
    // A comment written by hand may be longer than the field's usual 255
    // characters: the field then holds all of it, so that OK does not cut it.
    const int maxLength = int(qMax<qsizetype>(255, split.comment.size()));
    const std::optional<QString> answer = platform::dialogs().Input(
        QStringLiteral("Bewerk Selectie:"), QStringLiteral("Max. Ongeveer 80 tekens."),
        split.comment, maxLength);
    if (!answer)
        return;
    const saved::SessionReply reply = session_.FinishEdit(edit, *answer);
    if (!Answer(reply) || !reply.written)
        return;
    if (!reply.shownChanged) {
        const qsizetype row = session_.RowOfLine(session_.currentLine());
        if (row >= 0)
            model_->RowChanged(int(row));
    }
    const qsizetype row = session_.RowOfLine(session_.currentLine());
    selectingInCode_ = true;
    if (row >= 0)
        lbxLijst->selectionModel()->select(model_->index(int(row)), QItemSelectionModel::Select);
    selectingInCode_ = false;
    // The note went with the line: the field now stands for its new text.
    outcome_->ShowCurrent();
}

void SpreadListWindow::btKeuzeClick()
{
    ReopenSpread(0);
}

void SpreadListWindow::btTerugClick()
{
    close();
}

void SpreadListWindow::btPrullenbakClick()
{
    if (!trash_) {
        trash_ = std::make_unique<TrashWindow>(session_, *this);
        connect(trash_.get(), &TrashWindow::linesPutBack, this, &SpreadListWindow::ShowPutBack);
    }
    trash_->ShowTrash();
}

void SpreadListWindow::ShowPutBack(const saved::SessionReply& reply)
{
    if (!reply.shownChanged)
        return;
    ShowSession();
    ShowCount();
    MakeLastLineCurrent();
    if (!reply.keptBackupQuestion.isEmpty() &&
        platform::dialogs().Question(reply.keptBackupQuestion, this))
        Answer(session_.ReplaceBackup(reply.keptBackupWanted));
}

void SpreadListWindow::btExporteerClick()
{
    // The lines on show, or all of them: the flow asks when a search is on.
    exportFlow_->Run();
}

// --- closing -------------------------------------------------------------------

void SpreadListWindow::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void SpreadListWindow::FormClose()
{
    mainWindow_.setEnabled(true);
}

}  // namespace windows

// --- finding -------------------------------------------------------------------

namespace windows {

bool SpreadListWindow::findBarOpen() const
{
    return findBar_ && findBar_->isVisible();
}

void SpreadListWindow::OpenFindBar()
{
    if (!findBar_) {
        findBar_ = new ListFindBar(&ControlsParent(*this));
        findBar_->setGeometry(8, 526, ClientWidth - 16, ListFindBar::BarHeight);
        connect(findBar_, &ListFindBar::queryChanged, this, &SpreadListWindow::Refilter);
        connect(findBar_, &ListFindBar::closeRequested, this, &SpreadListWindow::CloseFindBar);
    }
    if (!findBar_->isVisible()) {
        // The entries are made while the user starts typing.
        session_.PrepareSearch();
        // The window grows by the bar, or scrolls where the screen is too
        // low for it; the list keeps its designed size.
        SetDesignedSize(*this, QSize(DesignedWidth(), ClientHeight + ListFindBar::BarHeight));
        for (QPushButton* b : {btWisSel, btHerstel, btBewerk, btKeuze, btTerug})
            b->move(b->x(), b->y() + ListFindBar::BarHeight);
        outcome_->resize(outcome_->width(), ClientHeight + ListFindBar::BarHeight);
        outcome_->Arrange(outcome_->height());
        findBar_->show();
        Refilter();
    }
    findBar_->FocusField();
}

void SpreadListWindow::CloseFindBar()
{
    if (!findBarOpen())
        return;
    findBar_->hide();
    for (QPushButton* b : {btWisSel, btHerstel, btBewerk, btKeuze, btTerug})
        b->move(b->x(), b->y() - ListFindBar::BarHeight);
    outcome_->resize(outcome_->width(), ClientHeight);
    outcome_->Arrange(ClientHeight);
    SetDesignedSize(*this, QSize(DesignedWidth(), ClientHeight));
    if (session_.filtering()) {
        session_.SetQuery(journal::FindQuery());
        ShowSession();
    }
    ShowFound();
    lbxLijst->scrollTo(lbxLijst->currentIndex());
    // The field had the focus; the list takes it, not the next button.
    if (isVisible())
        lbxLijst->setFocus();
}

void SpreadListWindow::Refilter()
{
    // The list is put on show anew rather than told which rows came and
    // went: a keystroke on 100,000 lines changes thousands of scattered
    // rows, and the view took a step for each run of them. The selection
    // and the current line follow their lines; a current line the search
    // leaves out gives way to the last match.
    const journal::FindQuery query = findBar_->Query();
    if (!query.isEmpty() || session_.filtering()) {
        session_.SetQuery(query);
        ShowSession();
    } else {
        ShowFound();
    }
}

void SpreadListWindow::ShowFound()
{
    if (findBar_)
        findBar_->ShowFound(session_.shownCount(), session_.lines().lines.size());
    emit shownLinesChanged();
}

}  // namespace windows
