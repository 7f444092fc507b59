// Saving the spread on the screen to the list file, and opening the list.

#include "platform/Platform.h"
#include "saved/SpreadLine.h"
#include "saved/SpreadListFile.h"
#include "windows/BusyCursor.h"
#include "windows/ChooserBox.h"
#include "windows/TForm1.h"
#include "windows/TVerleden.h"
#include "windows/Windows.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>

namespace windows {

void TForm1::btBewarenClick()
{
    if (state_.AlreadySaved) {
        platform::dialogs().Information(QStringLiteral("   Legging is al Bewaard!"));
        return;
    }
    SaveSpread();
}

void TForm1::SaveSpread()
{
    // The default comment is made of the card names, so they go on the
    // labels for the time of the dialog, and the user sees what is saved.
    const int previousMode = LabelMode();
    const bool switched = previousMode != texts::LabelsCardNames;
    if (switched) {
        radioButtons->button(texts::LabelsCardNames)->setChecked(true);  // runs RadioGroup1Click
        UpdateLabels();
        BuildReadingTexts();
    }

    if (!state_.AlreadySaved) {
        const int deck = ComboBox[4]->currentIndex();
        const QString defaultComment =
            QStringList{Label[1]->text(), Label[2]->text(), Label[3]->text()}.join(
                QLatin1Char(','));
        const std::optional<QString> answer = platform::dialogs().Input(
            QStringLiteral("Bewaren in MorvelinLijst.txt?"),
            QStringLiteral("Omschrijving: Max 80 tekens."), defaultComment, 255);
        if (answer) {
            const QString comment = saved::CutComment(*answer);
            TodayText = saved::FormatSaveDate(platform::Today(), QLocale::system());
            const QString line = saved::FormatSpreadLine(TodayText, comment, deck, state_.Cards[1],
                                                         state_.Cards[2], state_.Cards[3]);

            // Appended to a fresh reading of the file, not to the lines the
            // list window shows: changes made to the file by hand survive.
            const QString listFile = QString::fromLatin1(saved::ListFileName);
            const QString backupFile = QString::fromLatin1(saved::BackupFileName);
            BusyCursor busy;
            saved::SpreadLines lines;
            saved::FileResult result;
            if (QFileInfo::exists(listFile))
                result = saved::LoadSpreadLines(listFile, lines);
            bool listWritten = false;
            if (result) {
                lines.lines.append(line);
                // A list written in place (its folder takes no new file) is
                // not whole while it is written: the backup holds the same
                // lines first.
                if (saved::SavesInPlace(listFile)) {
                    result = saved::SaveSpreadLines(backupFile, lines);
                    if (result)
                        result = saved::SaveSpreadLines(listFile, lines);
                    listWritten = result.ok;
                } else {
                    result = saved::SaveSpreadLines(listFile, lines);
                    listWritten = result.ok;
                    if (result)
                        result = saved::SaveSpreadLines(backupFile, lines);
                }
            }
            // The list holds the spread now, whatever befalls the backup:
            // it counts as saved, and the list window shows it, so that no
            // later change there writes the list back without it.
            if (listWritten) {
                state_.AlreadySaved = true;
                if (Verleden) {
                    const saved::FileResult reloaded = Verleden->ReloadLines();
                    if (result)
                        result = reloaded;
                }
            }
            busy.end();
            if (!result) {
                // The save ends here: what was written stays written, and
                // the labels stay on the card names.
                platform::dialogs().Error(result.error);
                return;
            }
        }
    }

    if (switched) {
        radioButtons->button(previousMode)->setChecked(true);
        UpdateLabels();
        BuildReadingTexts();
    }
}

void TForm1::btOpenenClick()
{
    if (!QFileInfo::exists(QString::fromLatin1(saved::ListFileName))) {
        platform::dialogs().Information(QStringLiteral("Er zijn nog geen vragen bewaard!"));
        return;
    }
    if (Verleden)
        Verleden->OpenSpreadList();
}

}  // namespace windows
