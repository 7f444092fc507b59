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
#include "windows/sidewindows/ListFilterModel.h"
#include "windows/sidewindows/ListFindBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStringListModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <vector>

namespace windows {

namespace {

// How far the list scrolls sideways: enough for a date, an 80-character
// comment and the spread code in the list's font.
constexpr int ListScrollWidth = 800;

const QString ChangedMeanwhile = QStringLiteral(
    "De lijst is intussen buiten dit venster gewijzigd; er is niets veranderd. Het venster "
    "toont nu de lijst zoals die in het bestand staat.");

// The selected rows, in order.
std::vector<qsizetype> SelectedRows(const QItemSelection& selection)
{
    std::vector<qsizetype> rows;
    for (const QItemSelectionRange& range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    return rows;
}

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
    : QWidget(parent), spread_(spread), mainWindow_(mainWindow)
{
    SetUpSideWindow(*this, "Verleden", QStringLiteral("MorvelinLijst.txt"), ClientWidth,
                    ClientHeight, PixelFont("MS Sans Serif", 13));
    move(270, 228);
    CreateControls();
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
    // In reading order: the two buttons above the list, the list, the row
    // of buttons below it.
    QWidget* const tabOrder[] = {btWisLst,  btKopieLst, lbxLijst, btWisSel,
                                 btHerstel, btBewerk,   btKeuze,  btTerug};
    for (size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);

    ConnectControls();
}

void SpreadListWindow::CreateList()
{
    model_ = new QStringListModel(this);
    proxy_ = new ListFilterModel(this);
    proxy_->setSourceModel(model_);
    lbxLijst = new QListView(this);
    lbxLijst->setObjectName(QStringLiteral("lbxLijst"));
    lbxLijst->setGeometry(8, 40, 433, 482);
    lbxLijst->setFont(MainWindowFont());
    lbxLijst->setModel(proxy_);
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
    auto* statistics = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(statistics, &QShortcut::activated, this, &SpreadListWindow::statisticsRequested);
    connect(proxy_, &QAbstractItemModel::modelReset, this, &SpreadListWindow::ShowFound);
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, &SpreadListWindow::ShowFound);
    connect(proxy_, &QAbstractItemModel::rowsInserted, this, &SpreadListWindow::ShowFound);
    connect(proxy_, &QAbstractItemModel::rowsRemoved, this, &SpreadListWindow::ShowFound);

    connect(lbxLijst->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!selectingInCode_)
            lbxLijstClick();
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
}

// --- lines, current line and selection ------------------------------------

void SpreadListWindow::SetLines(const saved::SpreadLines& lines)
{
    lines_ = lines;
    selectingInCode_ = true;
    proxy_->SetLines(lines_.lines);
    model_->setStringList(lines_.lines);
    selectingInCode_ = false;
}

int SpreadListWindow::CurrentRow() const
{
    const QModelIndex current = proxy_->mapToSource(lbxLijst->currentIndex());
    return current.isValid() ? current.row() : -1;
}

int SpreadListWindow::CurrentViewRow() const
{
    const QModelIndex current = lbxLijst->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QModelIndex SpreadListWindow::ViewIndexOfLine(qsizetype line) const
{
    return proxy_->mapFromSource(model_->index(int(line)));
}

std::vector<qsizetype> SpreadListWindow::SelectedLines() const
{
    return SelectedRows(proxy_->mapSelectionToSource(lbxLijst->selectionModel()->selection()));
}

void SpreadListWindow::MakeLastLineCurrent()
{
    if (proxy_->rowCount() == 0)
        return;
    const QModelIndex last = proxy_->index(proxy_->rowCount() - 1, 0);
    lbxLijst->selectionModel()->setCurrentIndex(last, QItemSelectionModel::NoUpdate);
    lbxLijst->scrollTo(last);
}

bool SpreadListWindow::ExactlyOneLineSelected() const
{
    // Looks at the ranges, not at every selected index: after Ctrl+A on a
    // long list that would be every line, at each arrow key.
    int row = -1;
    const QItemSelection selection = lbxLijst->selectionModel()->selection();
    for (const QItemSelectionRange& range : selection) {
        if (range.height() > 1 || (row >= 0 && range.top() != row))
            return false;
        row = range.top();
    }
    return row >= 0;
}

void SpreadListWindow::ShowCount()
{
    lbTeller->setText(QStringLiteral("Aantal vragen: %1").arg(lines_.lines.size()));
}

void SpreadListWindow::ShowLineNumber()
{
    lbSel->setText(QStringLiteral("Regel: %1").arg(LineNumber));
}

void SpreadListWindow::ShowFileError(const saved::FileResult& result)
{
    platform::dialogs().Error(result.error);
}

saved::SharedSpreadList& SpreadListWindow::listFile()
{
    return spread_.listFile();
}

bool SpreadListWindow::ChangeMade(const saved::ListChange& change)
{
    if (change.changedMeanwhile) {
        ShowFollowed(change.list, change.stamp);
        platform::dialogs().Information(ChangedMeanwhile);
        return false;
    }
    if (!change.result) {
        ShowFileError(change.result);
        return false;
    }
    return true;
}

void SpreadListWindow::ShowFollowed(const saved::SpreadLines& now, const saved::FileStamp& stamp)
{
    std::vector<qsizetype> rows = SelectedLines();
    const qsizetype selectedCount = qsizetype(rows.size());
    rows.push_back(CurrentRow());
    const std::vector<qsizetype> found = saved::FindSeenRows(lines_.lines, now.lines, rows);
    const int scrolledDown = lbxLijst->verticalScrollBar()->value();
    const int scrolledAcross = lbxLijst->horizontalScrollBar()->value();

    SetLines(now);
    shownStamp_ = stamp;
    Reselect(std::vector<qsizetype>(found.begin(), found.begin() + selectedCount), found.back());
    lbxLijst->verticalScrollBar()->setValue(scrolledDown);
    lbxLijst->horizontalScrollBar()->setValue(scrolledAcross);
    ShowCount();
}

void SpreadListWindow::Reselect(const std::vector<qsizetype>& selectedLines, qsizetype currentLine)
{
    // In the rows of the list as it shows them: a line the search leaves
    // out stays unselected.
    std::vector<qsizetype> stillThere;
    for (qsizetype line : selectedLines) {
        const QModelIndex shown = line >= 0 ? ViewIndexOfLine(line) : QModelIndex();
        if (shown.isValid())
            stillThere.push_back(shown.row());
    }
    std::sort(stillThere.begin(), stillThere.end());
    // Runs of rows as one range each: after Ctrl+A the whole list is one.
    QItemSelection selection;
    for (size_t i = 0; i < stillThere.size();) {
        size_t last = i;
        while (last + 1 < stillThere.size() && stillThere[last + 1] == stillThere[last] + 1)
            ++last;
        selection.append(QItemSelectionRange(proxy_->index(int(stillThere[i]), 0),
                                             proxy_->index(int(stillThere[last]), 0)));
        i = last + 1;
    }
    selectingInCode_ = true;
    lbxLijst->selectionModel()->select(selection, QItemSelectionModel::Select);
    const QModelIndex current = currentLine >= 0 ? ViewIndexOfLine(currentLine) : QModelIndex();
    if (current.isValid())
        lbxLijst->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    else
        MakeLastLineCurrent();
    selectingInCode_ = false;
}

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
    const QFileInfo list(listFile().listPath());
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
    const saved::FileStamp stamp = saved::StampOf(listFile().listPath());
    if (stamp == shownStamp_)
        return;
    saved::SpreadLines now;
    if (stamp.exists && !saved::LoadSpreadLines(listFile().listPath(), now))
        return;  // unreadable for now (half written, or too large): the lines stay
    ShowFollowed(now, stamp);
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
    QWidget::hideEvent(event);
}

// --- opening and refreshing ------------------------------------------------

void SpreadListWindow::OpenSpreadList()
{
    const QString path = listFile().listPath();
    // The stamp before the reading: a change while it reads is seen again.
    const saved::FileStamp stamp = saved::StampOf(path);
    if (stamp.exists) {
        saved::SpreadLines read;
        const saved::FileResult result = saved::LoadSpreadLines(path, read);
        if (!result) {
            ShowFileError(result);
            return;
        }
        SetLines(read);
        shownStamp_ = stamp;
    }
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
}

void SpreadListWindow::ShowSavedList(const saved::ListChange& change)
{
    SetLines(change.list);
    shownStamp_ = change.stamp;
    ShowCount();
}

// --- the list ----------------------------------------------------------------

void SpreadListWindow::lbxLijstClick()
{
    LineNumber = CurrentRow() + 1;
    ShowLineNumber();
}

void SpreadListWindow::ReopenSpread(int offset)
{
    if (!ExactlyOneLineSelected())
        return;
    // The neighbour as the list shows it: with a search on, the arrow keys
    // walk the matches.
    const int viewRow = CurrentViewRow() + offset;
    if (CurrentViewRow() < 0 || viewRow < 0 || viewRow >= proxy_->rowCount())
        return;
    const int row = proxy_->mapToSource(proxy_->index(viewRow, 0)).row();
    const saved::SpreadCodeResult parsed = saved::ParseSpreadCode(lines_.lines.at(row));
    if (!parsed) {
        platform::dialogs().Error(parsed.error);
        return;
    }
    spread_.ReopenSpread(parsed.code);
    // The arrow keys go on walking through the list.
    if (isVisible()) {
        raise();
        activateWindow();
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
    else if (key == Qt::Key_Down && n < proxy_->rowCount())
        ReopenSpread(+1);
}

// --- the buttons -------------------------------------------------------------

void SpreadListWindow::btWisLstClick()
{
    // With a search on, the lines shown are the list the user sees: those
    // go, and the question says so; the others stay.
    const bool filtered = proxy_->isFiltering();
    std::vector<qsizetype> all;
    if (filtered) {
        all = proxy_->ShownLines();
    } else {
        all.resize(size_t(lines_.lines.size()));
        std::iota(all.begin(), all.end(), 0);
    }
    if (all.empty())
        return;
    InputBlocked blocked(this);
    const saved::SpreadLines asked = lines_;
    const QString question =
        filtered ? QStringLiteral("De %1 gevonden regels wissen?! De andere %2 blijven staan.")
                       .arg(all.size())
                       .arg(asked.lines.size() - qsizetype(all.size()))
                 : QStringLiteral("Hele Lijst Wissen?!");
    if (!platform::dialogs().Question(question, this))
        return;
    // The lines asked about go; lines that others added meanwhile stay.
    const saved::ListChange change = listFile().RemoveLines(asked, all);
    if (!ChangeMade(change))
        return;
    SetLines(change.list);
    shownStamp_ = change.stamp;
    ShowCount();
    ShowLineNumber();
}

void SpreadListWindow::btWisSelClick()
{
    {
        InputBlocked blocked(this);
        const std::vector<qsizetype> selected = SelectedLines();
        if (!selected.empty()) {
            // The spread on the main window is most likely the last line:
            // once that may be gone, it can be saved again, even after Cancel.
            if (CurrentRow() == lines_.lines.size() - 1)
                spread_.SetAlreadySaved(false);
            const saved::SpreadLines asked = lines_;
            if (platform::dialogs().Question(QStringLiteral("Selectie wordt verwijderd!"), this)) {
                const saved::ListChange change = listFile().RemoveLines(asked, selected);
                if (ChangeMade(change)) {
                    SetLines(change.list);
                    shownStamp_ = change.stamp;
                    ShowCount();
                    ShowLineNumber();
                }
            }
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
    const saved::ListChange change = listFile().Restore(lines_);
    if (change.backupMissing) {
        platform::dialogs().Information(
            QStringLiteral("Niets Hersteld. MorvelinLijst.bak niet gevonden!"));
        return;
    }
    if (!ChangeMade(change))
        return;
    // The backup itself stays as it is, so "Herstel" can be repeated.
    SetLines(change.list);
    shownStamp_ = change.stamp;
    MakeLastLineCurrent();
    ShowCount();
    ShowLineNumber();
}

void SpreadListWindow::btKopieLstClick()
{
    // The lines shown: with a search on, the matches.
    const QStringList shown = ShownLines();
    QString text;
    qsizetype total = 0;
    for (const QString& line : shown)
        total += line.size() + 2;
    text.reserve(total);
    for (const QString& line : shown) {
        text += line;
        text += QLatin1String("\r\n");
    }
    CopyText(text);
}

void SpreadListWindow::btBewerkClick()
{
    if (!ExactlyOneLineSelected())
        return;
    const int row = CurrentRow();
    if (row < 0)
        return;
    // The backup comes first, so that even a cancelled edit can be undone
    // to the list as it stood.
    const saved::SpreadLines asked = lines_;
    if (!ChangeMade(listFile().BackupBeforeEdit(asked, row)))
        return;
    const saved::SplitLine split = saved::SplitSpreadLine(asked.lines.at(row));
    // A comment written by hand may be longer than the field's usual 255
    // characters: the field then holds all of it, so that OK does not cut it.
    const int maxLength = int(qMax<qsizetype>(255, split.comment.size()));
    const std::optional<QString> answer = platform::dialogs().Input(
        QStringLiteral("Bewerk Selectie:"), QStringLiteral("Max. Ongeveer 80 tekens."),
        split.comment, maxLength);
    if (!answer)
        return;
    if (*answer == split.comment)
        return;  // nothing typed: the line stays exactly as it was
    const QString comment = answer->isEmpty() ? QString::fromLatin1(saved::EmptyComment) : *answer;
    const saved::ListChange change =
        listFile().ReplaceLine(asked, row, split.head + comment + split.tail);
    if (!ChangeMade(change))
        return;
    const bool onlyThisLine =
        change.list.lines.size() == lines_.lines.size() && change.changedRow == row;
    if (onlyThisLine) {
        // The list stays where it is, with its current line.
        lines_ = change.list;
        shownStamp_ = change.stamp;
        proxy_->SetLine(row, lines_.lines.at(row));
        model_->setData(model_->index(row), lines_.lines.at(row));
    } else {
        ShowFollowed(change.list, change.stamp);
    }
    const QModelIndex index = ViewIndexOfLine(change.changedRow);
    selectingInCode_ = true;
    if (index.isValid())
        lbxLijst->selectionModel()->select(index, QItemSelectionModel::Select);
    selectingInCode_ = false;
}

void SpreadListWindow::btKeuzeClick()
{
    ReopenSpread(0);
}

void SpreadListWindow::btTerugClick()
{
    close();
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
        // The window grows by the bar, or scrolls where the screen is too
        // low for it; the list keeps its designed size.
        SetDesignedSize(*this, QSize(ClientWidth, ClientHeight + ListFindBar::BarHeight));
        for (QPushButton* b : {btWisSel, btHerstel, btBewerk, btKeuze, btTerug})
            b->move(b->x(), b->y() + ListFindBar::BarHeight);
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
    SetDesignedSize(*this, QSize(ClientWidth, ClientHeight));
    ApplyQuery(journal::FindQuery());
    lbxLijst->scrollTo(lbxLijst->currentIndex());
    // The field had the focus; the list takes it, not the next button.
    if (isVisible())
        lbxLijst->setFocus();
}

void SpreadListWindow::Refilter()
{
    ApplyQuery(findBar_->Query());
}

void SpreadListWindow::ApplyQuery(const journal::FindQuery& query)
{
    // The list is put on show anew rather than told which rows came and
    // went: a keystroke on 100,000 lines changes thousands of scattered
    // rows, and the view took a step for each run of them. The selection
    // and the current line follow their lines; a current line the search
    // leaves out gives way to the last match.
    const std::vector<qsizetype> selected = SelectedLines();
    const qsizetype current = CurrentRow();
    proxy_->SetQuery(query, lines_.lines);
    selectingInCode_ = true;
    model_->setStringList(lines_.lines);
    selectingInCode_ = false;
    Reselect(selected, current);
}

void SpreadListWindow::ShowFound()
{
    if (findBar_)
        findBar_->ShowFound(proxy_->rowCount(), lines_.lines.size());
    emit shownLinesChanged();
}

QStringList SpreadListWindow::ShownLines() const
{
    if (!proxy_->isFiltering())
        return lines_.lines;
    QStringList shown;
    for (qsizetype row : proxy_->ShownLines())
        shown << lines_.lines.at(row);
    return shown;
}

}  // namespace windows
