#include "windows/sidewindows/TrashWindow.h"

#include "platform/Platform.h"
#include "windows/look/CardPictureBox.h"
#include "windows/look/WindowLook.h"
#include "windows/sidewindows/ListRowsModel.h"
#include "windows/sidewindows/SideWindowExit.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSet>

#include <algorithm>

namespace windows {

// The entries as the trash session has them, the moment each left first.
class TrashRowsModel : public QAbstractListModel {
public:
    TrashRowsModel(const saved::TrashSession& session, QObject* parent)
        : QAbstractListModel(parent), session_(session)
    {
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(session_.count());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= session_.count() || role != Qt::DisplayRole)
            return {};
        const saved::TrashEntry& entry = session_.Entry(index.row());
        const QString left =
            entry.left.isEmpty() ? QStringLiteral("zonder datum       ") : entry.left;
        // A line made by hand may be megabytes long: its start is shown.
        return left + QStringLiteral("   ") + entry.line.left(ListRowsModel::ShownLength);
    }
    void ShowAnew()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const saved::TrashSession& session_;
};

TrashWindow::TrashWindow(saved::ListSession& list, QWidget& listWindow) : session_(list)
{
    SetUpSideWindow(*this, "Prullenbak", QStringLiteral("Prullenbak"), ClientWidth, ClientHeight,
                    PixelFont("MS Sans Serif", 13));
    LeaveWithEscape(*this, listWindow);

    lbAantal = new QLabel(this);
    lbAantal->setObjectName(QStringLiteral("lbAantal"));
    lbAantal->setGeometry(8, 8, ClientWidth - 16, 17);

    model_ = new TrashRowsModel(session_, this);
    lbxPrullenbak = new QListView(this);
    lbxPrullenbak->setObjectName(QStringLiteral("lbxPrullenbak"));
    lbxPrullenbak->setGeometry(8, 30, ClientWidth - 16, ClientHeight - 30 - 41);
    lbxPrullenbak->setFont(MainWindowFont());
    lbxPrullenbak->setModel(model_);
    lbxPrullenbak->setUniformItemSizes(true);  // ten thousand entries open at once
    lbxPrullenbak->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbxPrullenbak->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbxPrullenbak->setTextElideMode(Qt::ElideNone);
    lbxPrullenbak->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lbxPrullenbak->setFocusPolicy(Qt::StrongFocus);
    lbxPrullenbak->setAccessibleName(QStringLiteral("Gewiste regels"));

    auto button = [this](const char* name, const QString& caption, const QString& hint, QRect at) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(at);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(true);
        if (!hint.isEmpty()) {
            b->setToolTip(hint);
            b->setToolTipDuration(HintDurationMs);
        }
        return b;
    };
    const int row = ClientHeight - 33;
    btTerugzetten =
        button("btTerugzetten", QStringLiteral("Terugzetten"),
               QStringLiteral("Zet de geselecteerde regels terug in de lijst"), {8, row, 100, 25});
    btDefinitief = button("btDefinitief", QStringLiteral("Definitief wissen"),
                          QStringLiteral("Haal de geselecteerde regels uit de prullenbak"),
                          {116, row, 120, 25});
    btSluit = button("btSluit", QStringLiteral("&Sluit"), QString(), {366, row, 75, 25});
    setTabOrder(lbxPrullenbak, btTerugzetten);
    setTabOrder(btTerugzetten, btDefinitief);
    setTabOrder(btDefinitief, btSluit);
    connect(btTerugzetten, &QPushButton::clicked, this, &TrashWindow::btTerugzettenClick);
    connect(btDefinitief, &QPushButton::clicked, this, &TrashWindow::btDefinitiefClick);
    connect(btSluit, &QPushButton::clicked, this, &QWidget::close);
}

void TrashWindow::ShowEntries()
{
    model_->ShowAnew();
    lbAantal->setText(
        QStringLiteral("Regels in de prullenbak: %1 (de nieuwste bovenaan)").arg(session_.count()));
    if (session_.count() > 0)
        lbxPrullenbak->selectionModel()->setCurrentIndex(model_->index(0),
                                                         QItemSelectionModel::NoUpdate);
    const bool any = session_.count() > 0;
    btTerugzetten->setEnabled(any);
    btDefinitief->setEnabled(any);
}

void TrashWindow::ShowTrash()
{
    const saved::SessionReply reply = session_.Open();
    if (!reply.error.isEmpty()) {
        platform::dialogs().Error(reply.error);
        return;
    }
    ShowEntries();
    // The line that left last is the one most often wanted back: selected,
    // Tab and Space put it back.
    if (session_.count() > 0)
        lbxPrullenbak->selectionModel()->setCurrentIndex(model_->index(0),
                                                         QItemSelectionModel::ClearAndSelect);
    show();
    raise();
    activateWindow();
    lbxPrullenbak->setFocus(Qt::ActiveWindowFocusReason);
}

void TrashWindow::FollowTrash()
{
    if (!isVisible() || !session_.FileChanged())
        return;
    QSet<QString> selected;
    for (const qsizetype row : SelectedRows())
        selected.insert(session_.Entry(row).text);
    const saved::SessionReply reply = session_.Open();
    if (!reply.error.isEmpty()) {
        platform::dialogs().Error(reply.error);
        return;
    }
    ShowEntries();
    QItemSelection selection;
    for (qsizetype row = 0; row < session_.count(); ++row)
        if (selected.contains(session_.Entry(row).text))
            selection.select(model_->index(int(row)), model_->index(int(row)));
    lbxPrullenbak->selectionModel()->select(selection, QItemSelectionModel::Select);
}

void TrashWindow::changeEvent(QEvent* event)
{
    // Coming back to the window, the user sees the trash as it is now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FollowTrash();
    QWidget::changeEvent(event);
}

std::vector<qsizetype> TrashWindow::SelectedRows() const
{
    std::vector<qsizetype> rows;
    for (const QModelIndex& index : lbxPrullenbak->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TrashWindow::Answer(const saved::SessionReply& reply)
{
    if (reply.shownChanged)
        ShowEntries();
    if (!reply.information.isEmpty())
        platform::dialogs().Information(reply.information);
    if (!reply.error.isEmpty())
        platform::dialogs().Error(reply.error);
}

void TrashWindow::btTerugzettenClick()
{
    const std::vector<qsizetype> rows = SelectedRows();
    if (rows.empty())
        return;
    const saved::SessionReply reply = session_.PutBack(rows);
    // The list window first, so that it shows the lines behind any message.
    emit linesPutBack(reply);
    Answer(reply);
}

void TrashWindow::btDefinitiefClick()
{
    const std::vector<qsizetype> rows = SelectedRows();
    const QString question = session_.ForgetQuestion(rows);
    if (question.isEmpty() || !platform::dialogs().Question(question, this))
        return;
    Answer(session_.Forget(rows));
}

}  // namespace windows
