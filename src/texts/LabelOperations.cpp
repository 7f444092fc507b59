// The labels under the cards, the picture hints, the random keywords and the
// reading texts, as the main window shows and copies them.

#include "platform/Platform.h"
#include "windows/CardPictureBox.h"
#include "windows/ChooserBox.h"
#include "windows/TAboutBox.h"
#include "windows/TForm1.h"
#include "windows/Windows.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

namespace windows {

// The button ids serve as the label modes 0..2, so they must match LabelModeKind. QButtonGroup
// gives -1 when no button is checked.
int TForm1::LabelMode() const
{
    return radioButtons->checkedId();
}

void TForm1::SetLabelColour(const QColor& colour)
{
    // The palette is copied, changed and set back, so the label's other colours stay as they were.
    for (int k = 1; k <= spread::PositionCount; ++k) {
        QPalette palette = Label[k]->palette();
        palette.setColor(QPalette::WindowText, colour);
        Label[k]->setPalette(palette);
    }
}

// The radio buttons lead and the state follows: a mode must be checked on a button before this
// call, or the old one is read back.
void TForm1::UpdateLabels()
{
    state_.LabelMode = LabelMode();
    ApplyLabelUpdate(
        texts::ComputeLabelUpdate(state_, ComboBox[4]->currentIndex(), state_.LabelMode));
}

void TForm1::ApplyLabelUpdate(const texts::LabelUpdate& update)
{
    // Takes away the blue that RandomKeywords leaves on the labels.
    SetLabelColour(Qt::black);
    for (int k = 1; k <= spread::PositionCount; ++k) {
        Label[k]->setText(update.labels[k]);
        if (update.setPictureHints)
            Image[k]->setHint(update.pictureHints[k]);
        Label[k]->setVisible(update.labelsVisible);
        // With the labels hidden the caption falls back on the card name, so the picture still has
        // a text.
        Image[k]->setCaption(update.labelsVisible ? update.labels[k] : state_.CardNames[k]);
    }
    // The ten labels are done at this point; only the Magic Card's texts need the AboutBox.
    if (!AboutBox)
        return;
    if (update.setMagicLabel)
        AboutBox->lblMagic->setText(update.magicLabel);
    AboutBox->MagicIcon->setHint(update.magicHint);
    AboutBox->lblMagic->setVisible(update.magicLabelVisible);
    // Reads the label back after the setText above. When setMagicLabel is false, this gives the
    // text the label already had.
    AboutBox->MagicIcon->setCaption(update.magicLabelVisible ? AboutBox->lblMagic->text()
                                                             : state_.CardNames[spread::MagicSlot]);
}

// Changes only the colour, the label texts and the captions; hints, Magic Card and reading texts
// stay as they are.
void TForm1::RandomKeywords()
{
    SetLabelColour(Qt::blue);
    const auto words = texts::RandomKeywords(state_, ComboBox[4]->currentIndex(), randomStores_,
                                             platform::random());
    for (int k = 1; k <= spread::PositionCount; ++k) {
        Label[k]->setText(words[k]);
        Image[k]->setCaption(words[k]);
    }
}

// Collects the texts from the widgets themselves, so UpdateLabels has to run first. Without an
// AboutBox the Magic Card's texts are left at their defaults.
void TForm1::BuildReadingTexts()
{
    texts::ReadingInputs inputs;
    for (int k = 1; k <= spread::PositionCount; ++k) {
        inputs.labels[k] = Label[k]->text();
        inputs.hints[k] = Image[k]->hint();
    }
    if (AboutBox) {
        inputs.magicLabel = AboutBox->lblMagic->text();
        inputs.magicHint = AboutBox->MagicIcon->hint();
    }
    readingTexts_ = texts::BuildReadingTexts(inputs, LabelMode(), platform::Today());
}

void TForm1::RadioGroup1Click()
{
    // Keeps the step with the picked mode, so that btOmschClick goes on from there.
    labelModeStep_ = LabelMode();
    UpdateLabels();
    BuildReadingTexts();
    btRndTrefwoord->setFocus();
}

void TForm1::btOmschClick()
{
    // Runs 0, 1, 2 and back to 0. The button is checked before UpdateLabels, which reads the mode
    // from it.
    labelModeStep_ = (labelModeStep_ + 1) % 3;
    radioButtons->button(labelModeStep_)->setChecked(true);
    UpdateLabels();
    BuildReadingTexts();
    ComboBox[4]->setFocus();
}

// Does not rebuild the reading texts, so copying afterwards still gives the texts from before the
// draw.
void TForm1::btRndTrefwoordClick()
{
    radioButtons->button(texts::LabelsBasicKeyword)->setChecked(true);
    RandomKeywords();
}

void TForm1::CopyToClipboard(const QString& text)
{
    // Another program may hold the clipboard open; then nothing is copied
    // and the user should know before pasting an older text.
    platform::Clipboard& clipboard = platform::clipboard();
    clipboard.SetText(text);
    if (clipboard.Text() != text)
        platform::dialogs().Error(QStringLiteral("Het klembord kan niet worden geopend."));
}

void TForm1::bt4XtxtClick()
{
    const int deck = ComboBox[4]->currentIndex();
    // currentIndex is -1 when the chooser shows no item; the texts exist for decks 0..3 only, and
    // outside that range the clipboard is left alone.
    if (deck >= 0 && deck < 4)
        CopyToClipboard(readingTexts_.FourCardTexts[deck]);
}

void TForm1::bt10XClick()
{
    const int deck = ComboBox[4]->currentIndex();
    if (deck >= 0 && deck < 4)
        CopyToClipboard(readingTexts_.TenCardTexts[deck]);
}

}  // namespace windows
