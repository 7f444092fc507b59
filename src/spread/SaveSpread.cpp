// Saving the spread on show to the list file, and reopening a saved one.

#include "platform/Platform.h"
#include "saved/ListSession.h"
#include "saved/SpreadLine.h"
#include "spread/SpreadModel.h"

#include <QLocale>

namespace spread {

SpreadModel::SaveReport SpreadModel::RequestSave(const CommentQuestion& askComment)
{
    if (state_.AlreadySaved)
        return {true, {}, {}, {}};
    return SaveSpread(askComment);
}

SpreadModel::SaveReport SpreadModel::SaveSpread(const CommentQuestion& askComment)
{
    // The default comment is made of the card names, so they go on the
    // labels for the time of the question, and the user sees what is saved.
    const int previousMode = state_.LabelMode;
    const bool switched = previousMode != texts::LabelsCardNames;
    if (switched)
        ApplyLabelMode(texts::LabelsCardNames);

    QString keptBackupQuestion;
    saved::SpreadLines keptBackupWanted;
    if (!state_.AlreadySaved) {
        const QString defaultComment =
            QStringList{shown_.labels[1], shown_.labels[2], shown_.labels[3]}.join(
                QLatin1Char(','));
        const std::optional<QString> answer = askComment(defaultComment);
        if (answer) {
            todayText_ = saved::FormatSaveDate(platform::Today(), QLocale::system());
            const QString line =
                saved::FormatSpreadLine(todayText_, saved::CutComment(*answer), state_.DeckIndex,
                                        state_.Cards[1], state_.Cards[2], state_.Cards[3]);
            emit busyChanged(true);
            const saved::ListChange change = listSession_.Save(line);
            // The list holds the spread now, whatever befalls the backup:
            // it counts as saved, and the list window shows it.
            if (change.listWritten) {
                state_.AlreadySaved = true;
                if (listRefresher_)
                    listRefresher_(change);
            }
            emit busyChanged(false);
            // On a failure the save ends here: what was written stays
            // written, and the labels stay on the card names.
            if (!change.result)
                return {false, change.result, {}, {}};
            keptBackupQuestion = saved::KeptBackupQuestion(change, listFile_.backupPath());
            keptBackupWanted = change.backupWanted;
        }
    }

    if (switched)
        ApplyLabelMode(previousMode);
    return {false, {}, keptBackupQuestion, keptBackupWanted};
}

}  // namespace spread
