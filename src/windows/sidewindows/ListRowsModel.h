#pragma once
// The rows of the list window as the list session has them on show: all
// lines of the file, or the find bar's matches. The session decides; this
// only hands the rows to the view and tells it when they changed.

#include "saved/ListSession.h"

#include <QAbstractListModel>

namespace windows {

class ListRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    ListRowsModel(saved::ListSession& session, QObject* parent);

    // The characters of a line the list shows at most.
    static constexpr qsizetype ShownLength = 2000;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Other rows are on show; the view forgets its selection and current row.
    void ShowAnew();
    // The text of one row changed.
    void RowChanged(int row);

private:
    saved::ListSession& session_;
};

}  // namespace windows
