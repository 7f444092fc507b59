#include "windows/sidewindows/ListFilterModel.h"

namespace windows {

void ListFilterModel::SetLines(const QStringList& lines)
{
    if (filtering_)
        entries_ = journal::ReadEntries(lines);
}

void ListFilterModel::SetLine(qsizetype row, const QString& line)
{
    if (filtering_ && row >= 0 && row < qsizetype(entries_.size()))
        entries_[size_t(row)] = journal::ReadEntry(line);
}

void ListFilterModel::SetQuery(const journal::FindQuery& query, const QStringList& lines)
{
    const bool filtering = !query.isEmpty();
    if (filtering && !filtering_)
        entries_ = journal::ReadEntries(lines);
    filtering_ = filtering;
    query_ = query;
    if (!filtering)
        entries_.clear();
}

std::vector<qsizetype> ListFilterModel::ShownLines() const
{
    std::vector<qsizetype> rows;
    const int count = rowCount();
    rows.reserve(size_t(count));
    for (int row = 0; row < count; ++row)
        rows.push_back(mapToSource(index(row, 0)).row());
    return rows;
}

bool ListFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (!filtering_)
        return true;
    return sourceRow < int(entries_.size()) &&
           journal::Matches(entries_[size_t(sourceRow)], query_);
}

}  // namespace windows
