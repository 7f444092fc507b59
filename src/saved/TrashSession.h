#pragma once
// What the "Prullenbak" window shows and does, without a screen: the
// entries of the trash, newest first, and its two changes, each made under
// the list's lock on a fresh reading of the trash (SharedSpreadList). The
// window only draws the rows, asks the question and shows the replies.

#include "saved/FileStamp.h"
#include "saved/ListSession.h"
#include "saved/ListTrash.h"

#include <QString>

#include <vector>

namespace saved {

class TrashSession {
public:
    // Lines put back show in list's window.
    explicit TrashSession(ListSession& list);

    // Reads the trash file (no entries when there is none).
    SessionReply Open();
    // Whether the file changed since it was read or written here (another
    // change of the list, another copy of the program, an editor).
    bool FileChanged() const;
    const QString& path() const;

    qsizetype count() const { return qsizetype(entries_.size()); }
    // Row 0 is the entry that left last.
    const TrashEntry& Entry(qsizetype row) const { return entries_.at(size_t(row)); }

    // "Terugzetten" of the entries at rows.
    SessionReply PutBack(const std::vector<qsizetype>& rows);
    // "Definitief wissen": the question, and the change once it is answered.
    QString ForgetQuestion(const std::vector<qsizetype>& rows) const;
    SessionReply Forget(const std::vector<qsizetype>& rows);

private:
    QStringList EntryTexts(const std::vector<qsizetype>& rows) const;
    void Show(const SpreadLines& trash);
    SessionReply Outcome(const TrashChange& change, SessionReply reply);

    ListSession& list_;
    std::vector<TrashEntry> entries_;
    FileStamp stamp_;
};

}  // namespace saved
