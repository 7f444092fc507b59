#include "windows/sidewindows/ListRowsModel.h"

namespace windows {

ListRowsModel::ListRowsModel(saved::ListSession& session, QObject* parent)
    : QAbstractListModel(parent), session_(session)
{
}

int ListRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(session_.shownCount());
}

QVariant ListRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= session_.shownCount())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // A line made by hand may be megabytes long; the list shows its start,
    // far more than its scroll range reaches, and lays out no more.
    const QString& line = session_.ShownLine(index.row());
    return line.size() > ShownLength ? line.left(ShownLength) : line;
}

void ListRowsModel::ShowAnew()
{
    beginResetModel();
    endResetModel();
}

void ListRowsModel::RowChanged(int row)
{
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

}  // namespace windows
