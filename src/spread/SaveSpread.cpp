// Saving the spread on show to the list file, and reopening a saved one.

#include "platform/Platform.h"
#include "saved/SpreadLine.h"
#include "spread/SpreadModel.h"

#include <QLocale>

namespace spread {

void SpreadModel::RequestSave()
{
    if (state_.AlreadySaved) {
        platform::dialogs().Information(QStringLiteral("   Legging is al Bewaard!"));
        return;
    }
    SaveSpread();
}

void SpreadModel::SaveSpread()
{
    // The default comment is made of the card names, so they go on the
    // labels for the time of the dialog, and the user sees what is saved.
    const int previousMode = state_.LabelMode;
    const bool switched = previousMode != texts::LabelsCardNames;
    if (switched)
        ApplyLabelMode(texts::LabelsCardNames);

    if (!state_.AlreadySaved) {
        const QString defaultComment =
            QStringList{shown_.labels[1], shown_.labels[2], shown_.labels[3]}.join(
                QLatin1Char(','));
        const std::optional<QString> answer = platform::dialogs().Input(
            QStringLiteral("Bewaren in MorvelinLijst.txt?"),
            QStringLiteral("Omschrijving: Max 80 tekens."), defaultComment, 255);
        if (answer) {
            todayText_ = saved::FormatSaveDate(platform::Today(), QLocale::system());
            const QString line =
                saved::FormatSpreadLine(todayText_, saved::CutComment(*answer), state_.DeckIndex,
                                        state_.Cards[1], state_.Cards[2], state_.Cards[3]);
            emit busyChanged(true);
            const saved::ListChange change = listFile_.Append(line);
            // The list holds the spread now, whatever befalls the backup:
            // it counts as saved, and the list window shows it.
            if (change.listWritten) {
                state_.AlreadySaved = true;
                if (listRefresher_)
                    listRefresher_(change);
            }
            emit busyChanged(false);
            if (!change.result) {
                // The save ends here: what was written stays written, and
                // the labels stay on the card names.
                platform::dialogs().Error(change.result.error);
                return;
            }
        }
    }

    if (switched)
        ApplyLabelMode(previousMode);
}

}  // namespace spread
