// The main window's side of the spread: it shows what the model holds and
// hands it the user's choices, label modes and saves.

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"
#include "catalogue/DeckPictures.h"
#include "palette/ProgramColours.h"
#include "platform/Platform.h"
#include "saved/SpreadListFile.h"
#include "spread/SpreadModel.h"
#include "windows/look/BusyCursor.h"
#include "windows/look/CardPictureBox.h"
#include "windows/mainwindow/ChooserBox.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/platformglue/ClipboardCopy.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace windows {

void MainWindow::ConnectModel()
{
    connect(&model_, &spread::SpreadModel::chooserSelected, this,
            [this](int k, int index) { ComboBox[k]->selectSilently(index); });
    connect(&model_, &spread::SpreadModel::cardItemsChanged, this,
            [this](const QStringList& items) {
                for (int k = 1; k < spread::DeckChooser; ++k)
                    ComboBox[k]->replaceItems(items);
            });
    connect(&model_, &spread::SpreadModel::deckChanged, this, [this](int deck) {
        btOrakel->setEnabled(catalogue::DeckAttributesOf(deck).oracleEnabled);
    });
    // The radio group follows, and reports the change as a click.
    connect(&model_, &spread::SpreadModel::labelModeChanged, this,
            [this](int mode) { radioButtons->button(mode)->setChecked(true); });
    connect(&model_, &spread::SpreadModel::spreadChanged, this, &MainWindow::ShowSpread);
    connect(&model_, &spread::SpreadModel::busyChanged, this, &MainWindow::SetBusy);
    // The user's own pictures for a deck, or the painted ones back.
    connect(&catalogue::PictureSources(), &catalogue::PictureSourceNotifier::changed, this,
            &MainWindow::ShowSpread);
}

void MainWindow::ShowSpread()
{
    const spread::SpreadState& state = model_.state();
    const spread::ShownTexts& shown = model_.shown();
    // Random keywords are blue, every other label text black.
    if (blueLabels_ != shown.randomKeywords) {
        blueLabels_ = shown.randomKeywords;
        SetLabelColour(blueLabels_ ? palette::RandomKeywordText : palette::CardLabelText);
    }
    for (int k = 1; k <= spread::PositionCount; ++k) {
        if (state.Cards[k] != 0)
            Image[k]->showCard(state.Cards[k], state.PictureOffset);
        Image[k]->setHint(shown.hints[k]);
        Image[k]->setCaption(shown.captions[k]);
        Label[k]->setText(shown.labels[k]);
        Label[k]->setVisible(shown.labelsVisible);
    }
    lbNieuwMc->setText(shown.magicCardLine);
    lbNieuwMc->adjustSize();
}

void MainWindow::SetLabelColour(const QColor& colour)
{
    for (int k = 1; k <= spread::PositionCount; ++k) {
        QPalette palette = Label[k]->palette();
        palette.setColor(QPalette::WindowText, colour);
        Label[k]->setPalette(palette);
    }
}

void MainWindow::SetBusy(bool busy)
{
    delete busy_;
    busy_ = busy ? new BusyCursor : nullptr;
}

void MainWindow::SelectCard(int k)
{
    model_.SelectCard(k, ComboBox[k]->currentIndex());
}

void MainWindow::SelectDeck()
{
    model_.SelectDeck(ComboBox[spread::DeckChooser]->currentIndex());
}

void MainWindow::DrawRandomCards()
{
    model_.DrawRandomCards();
    ComboBox[spread::DeckChooser]->setFocus();
}

void MainWindow::FocusFirstChooser()
{
    ComboBox[1]->setFocus();
}

void MainWindow::RadioGroup1Click(int mode)
{
    // Also reached when the model changed the mode itself.
    if (mode != model_.LabelMode())
        model_.SetLabelMode(mode);
    btRndTrefwoord->setFocus();
}

void MainWindow::btOmschClick()
{
    model_.StepLabelMode();
    ComboBox[spread::DeckChooser]->setFocus();
}

void MainWindow::btRndTrefwoordClick()
{
    model_.ShowRandomKeywords();
}

void MainWindow::bt4XtxtClick()
{
    const int deck = model_.state().DeckIndex;
    if (catalogue::IsDeck(deck))
        CopyText(model_.readingTexts().FourCardTexts[deck]);
}

void MainWindow::bt10XClick()
{
    const int deck = model_.state().DeckIndex;
    if (catalogue::IsDeck(deck))
        CopyText(model_.readingTexts().TenCardTexts[deck]);
}

void MainWindow::btBewarenClick()
{
    const spread::SpreadModel::SaveReport report =
        model_.RequestSave([](const QString& defaultComment) {
            return platform::dialogs().Input(QStringLiteral("Bewaren in MorvelinLijst.txt?"),
                                             QStringLiteral("Omschrijving: Max 80 tekens."),
                                             defaultComment, 255);
        });
    if (report.alreadySaved)
        platform::dialogs().Information(QStringLiteral("   Legging is al Bewaard!"));
    else if (!report.written)
        platform::dialogs().Error(report.written.error);
    else if (!report.keptBackupQuestion.isEmpty() &&
             platform::dialogs().Question(report.keptBackupQuestion, this)) {
        const saved::SessionReply replaced =
            model_.listSession().ReplaceBackup(report.keptBackupWanted);
        if (!replaced.error.isEmpty())
            platform::dialogs().Error(replaced.error);
    }
}

void MainWindow::btOpenenClick()
{
    // The list the list window opens, by the same path.
    if (!QFileInfo::exists(model_.listFile().listPath())) {
        platform::dialogs().Information(QStringLiteral("Er zijn nog geen vragen bewaard!"));
        return;
    }
    emit listRequested();
}

}  // namespace windows
