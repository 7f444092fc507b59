#pragma once
// The list window's lines as the find bar leaves them: a proxy over the
// model of all lines that lets through the lines matching the query. The
// rows the user sees are this model's; every action on the file maps them
// back to file lines (source rows) first.

#include "journal/FindQuery.h"
#include "journal/ReadingEntry.h"

#include <QSortFilterProxyModel>
#include <QStringList>

#include <vector>

namespace windows {

class ListFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Lines to be shown next: read before the source model takes them, so
    // that its reset filters with their entries. Only while a query is on;
    // without one the lines are not read at all.
    void SetLines(const QStringList& lines);
    // One line edited in place.
    void SetLine(qsizetype row, const QString& line);

    // The lines matching `query` are shown, an empty query shows every
    // line, from the next reset of the source model on. `lines` are the
    // lines now on show, read when the query is the first.
    void SetQuery(const journal::FindQuery& query, const QStringList& lines);
    bool isFiltering() const { return filtering_; }

    // The entries of the source rows (read while filtering).
    const std::vector<journal::ReadingEntry>& entries() const { return entries_; }

    // The source rows shown, in order.
    std::vector<qsizetype> ShownLines() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool filtering_ = false;
    journal::FindQuery query_;
    std::vector<journal::ReadingEntry> entries_;
};

}  // namespace windows
