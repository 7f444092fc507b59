#pragma once
// A copy of the list file as it stood before the day's first change, one
// per day, in a folder beside the list: "MorvelinLijst-kopieën/2027-01-03.txt".
// The last DailyCopiesKept days that had a change keep theirs; older copies
// go. They are for undoing by hand what no button undoes: damage done by
// another program (an editor that saved in another encoding, a sync client
// that put back an old version) or a change regretted days later.
//
// Made under the list's lock by the change itself, from the file as it
// then is, in the list's encoding and with its permissions. Where the
// list's folder takes no new file, no copy can be made and the change goes
// on as it always did.

#include "saved/SpreadListFile.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace saved {

inline constexpr int DailyCopiesKept = 14;

// "<base name>-kopieën" beside the list file at listPath.
QString DailyCopiesFolderBeside(const QString& listPath);

class DailyCopies {
public:
    explicit DailyCopies(const QString& listPath);
    const QString& folder() const { return folder_; }
    QString PathFor(const QDate& day) const;

    // Before a change of the list on day: the list as it now stands
    // becomes the day's copy, unless the day has one. `now` is the list
    // as the change just read it; listExists whether the file was there.
    [[nodiscard]] FileResult KeepBefore(const QDate& day, const SpreadLines& now,
                                        bool listExists) const;

    // The copies in the folder, oldest first, as file names.
    QStringList Copies() const;

private:
    void DropOldCopies() const;

    QString listPath_;
    QString folder_;
};

}  // namespace saved
