#pragma once
// "Prullenbak": the lines that left the list through this program (deleted,
// cleared, replaced by an edit of their comment or by "Herstel") and lines
// that another program took out of the list while the list window followed
// it. They are kept in a plain text file beside the list,
// "MorvelinLijst.prullenbak.txt", one line each, with the moment it left:
//
//     2027-01-03 14:05:09<TAB>14.jun.24 (Harten Vrouw) [0] 38 20 01
//
// A list line holds no line break, so the file needs no escapes; whatever
// follows the first tab is the line as it stood. The file is read and
// written as the list is (same encodings, whole or not at all, the same
// Dutch reasons) and only ever changed under the list's lock, in the same
// locked step as the change of the list that fills or empties it.
//
// A line of any other form (typed by hand, damaged) is kept as it stands:
// it has no date, is never dropped for its age, and put back it goes into
// the list whole. Entries older than KeepDays are dropped whenever the
// trash is written.

#include "saved/SpreadListFile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace saved {

inline constexpr int TrashKeepDays = 90;

// The trash of the list file at listPath: its base name and
// ".prullenbak.txt", in the same folder.
QString TrashPathBeside(const QString& listPath);

struct TrashEntry {
    // When it left, "yyyy-MM-dd HH:mm:ss" in local time, as the file holds
    // it (so that the text order is the time order); empty for a line the
    // program did not write.
    QString left;
    QString line;  // the list line
    QString text;  // the trash file's line, as it stands
};

QString TrashStamp(const QDateTime& moment);
QString FormatTrashLine(const QDateTime& left, const QString& line);
TrashEntry ParseTrashLine(const QString& text);
// Of the file's lines, those to keep at now: the dated ones younger than
// TrashKeepDays, and every undated one.
QStringList WithoutExpired(const QStringList& lines, const QDateTime& now);

// The clock of the trash and of the daily copies; tests set their own.
using Clock = std::function<QDateTime()>;
QDateTime SystemNow();

// The trash file. Every change assumes that the caller holds the list's
// lock (SharedSpreadList does).
class ListTrash {
public:
    explicit ListTrash(const QString& listPath);
    const QString& path() const { return path_; }

    // Reads the file (no lines when it does not exist).
    [[nodiscard]] FileResult Read(SpreadLines& lines) const;
    // Adds lines as having left at now, to a fresh reading of the file.
    // A new file takes the encoding listEncoding and the list's permissions.
    // Where the folder takes no new file and there is no trash yet, nothing
    // can be kept: that is no failure, the change goes on as it always did.
    [[nodiscard]] FileResult Add(const QStringList& lines, const QDateTime& now,
                                 SpreadEncoding listEncoding) const;
    // Writes lines (a reading of the file, changed), without the expired
    // entries.
    [[nodiscard]] FileResult Write(SpreadLines& lines, const QDateTime& now) const;

private:
    QString path_;
    QString listPath_;
};

// The lines of before that after does not hold (each line of after
// accounts for one equal line of before), in their order in before: what a
// change of the list takes away.
QStringList LinesLeaving(const QStringList& before, const QStringList& after);

// Of the trash file lines, takes those named by wanted (each file line in
// wanted counts once) out of lines and returns them in file order.
std::vector<TrashEntry> TakeEntries(QStringList& lines, const QStringList& wanted);

}  // namespace saved
