#include "saved/TrashSession.h"

#include <algorithm>

namespace saved {

TrashSession::TrashSession(ListSession& list) : list_(list) {}

const QString& TrashSession::path() const
{
    return list_.file().trash().path();
}

void TrashSession::Show(const SpreadLines& trash)
{
    entries_.clear();
    entries_.reserve(size_t(trash.lines.size()));
    // Later in the file is later in time for entries of the same second.
    for (qsizetype i = trash.lines.size() - 1; i >= 0; --i)
        entries_.push_back(ParseTrashLine(trash.lines.at(i)));
    // Undated lines (typed by hand) at the end.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const TrashEntry& a, const TrashEntry& b) { return a.left > b.left; });
}

bool TrashSession::FileChanged() const
{
    return StampOf(path()) != stamp_;
}

SessionReply TrashSession::Open()
{
    SessionReply reply;
    // The stamp before the reading: a change while it reads is seen again.
    stamp_ = StampOf(path());
    SpreadLines trash;
    const FileResult read = list_.file().trash().Read(trash);
    if (!read) {
        reply.error = read.error;
        return reply;
    }
    Show(trash);
    reply.done = reply.shownChanged = true;
    return reply;
}

QStringList TrashSession::EntryTexts(const std::vector<qsizetype>& rows) const
{
    QStringList texts;
    for (const qsizetype row : rows)
        if (row >= 0 && row < count())
            texts.append(Entry(row).text);
    return texts;
}

SessionReply TrashSession::Outcome(const TrashChange& change, SessionReply reply)
{
    if (!change.list.result && reply.error.isEmpty())
        reply.error = change.list.result.error;
    if (change.trashWritten || change.gone > 0) {
        if (change.trashWritten)
            stamp_ = StampOf(path());
        Show(change.trash);
        reply.shownChanged = true;
    }
    reply.done = change.list.result.ok;
    QStringList notes;
    if (change.alreadyThere > 0)
        notes << (change.alreadyThere == 1
                      ? QStringLiteral("1 regel stond al in de lijst; die is alleen uit de "
                                       "prullenbak gehaald.")
                      : QStringLiteral("%1 regels stonden al in de lijst; die zijn alleen uit "
                                       "de prullenbak gehaald.")
                            .arg(change.alreadyThere));
    if (change.gone > 0)
        notes << (change.gone == 1
                      ? QStringLiteral("1 regel was intussen al uit de prullenbak gehaald.")
                      : QStringLiteral("%1 regels waren intussen al uit de prullenbak gehaald.")
                            .arg(change.gone));
    if (!notes.isEmpty() && reply.information.isEmpty())
        reply.information = notes.join(QLatin1Char('\n'));
    return reply;
}

SessionReply TrashSession::PutBack(const std::vector<qsizetype>& rows)
{
    const QStringList texts = EntryTexts(rows);
    if (texts.isEmpty())
        return SessionReply{};
    TrashChange change;
    const SessionReply reply = list_.PutBack(texts, change);
    return Outcome(change, reply);
}

QString TrashSession::ForgetQuestion(const std::vector<qsizetype>& rows) const
{
    const qsizetype n = EntryTexts(rows).size();
    if (n == 0)
        return {};
    return n == 1 ? QStringLiteral("De geselecteerde regel definitief wissen?")
                  : QStringLiteral("De %1 geselecteerde regels definitief wissen?").arg(n);
}

SessionReply TrashSession::Forget(const std::vector<qsizetype>& rows)
{
    const QStringList texts = EntryTexts(rows);
    if (texts.isEmpty())
        return SessionReply{};
    return Outcome(list_.file().ForgetFromTrash(texts), SessionReply{});
}

}  // namespace saved
