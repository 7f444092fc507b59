// Card choice, deck switching and the recount, as the main window runs them.

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "windows/CardPictureBox.h"
#include "windows/ChooserBox.h"
#include "windows/TAboutBox.h"
#include "windows/TForm1.h"
#include "windows/TForm2.h"
#include "windows/Windows.h"

#include <QLabel>
#include <QPushButton>

namespace windows {

using namespace catalogue;

// ChooserIndex[k] takes each choice first; LastValidIndex[k] moves only on a valid one, so it can
// undo a bad entry.
void TForm1::SelectCard(int k)
{
    if (Form2)
        Form2->close();
    ChooserIndex[k] = ComboBox[k]->currentIndex();
    if (ChooserIndex[k] == -1) {
        // Nothing valid typed: the previous card stays, silently.
        ComboBox[k]->selectSilently(LastValidIndex[k]);
        ChooserIndex[k] = LastValidIndex[k];
    } else {
        ShowCard(k);
        LastValidIndex[k] = ChooserIndex[k];
    }
    state_.AlreadySaved = false;
}

void TForm1::ShowCard(int k)
{
    // Chooser indexes start at 0 and card numbers at 1: index 0 shows card 1, and -1 would give 0,
    // the value for no card.
    ShowPosition(k, ComboBox[k]->currentIndex() + 1);
    RecountSpread();
}

void TForm1::ShowPosition(int k, int card)
{
    Image[k]->showCard(card, state_.PictureOffset);
    spread::SetPosition(state_, k, card);
    if (state_.DeckIndex == GrandLenormand)
        Image[k]->setHint(LenormandHint(card));
}

void TForm1::RecountSpread()
{
    // When the count returns false, the later positions, the Magic Card, the labels and the texts
    // stay as they are.
    if (!spread::CountPositions(state_))
        return;
    // These cards come from the state, not from a chooser. ShowCard would not do here: it calls
    // RecountSpread again.
    for (int k = 4; k <= spread::PositionCount; ++k)
        ShowPosition(k, state_.Cards[k]);
    UpdateMagicCard();
    UpdateLabels();
    BuildReadingTexts();
}

void TForm1::UpdateMagicCard()
{
    spread::CountMagicCard(state_);
    if (AboutBox)
        AboutBox->MagicIcon->showCard(state_.MagicCard, state_.PictureOffset);
    lbNieuwMc->setText(QStringLiteral("MC: ") + state_.CardNames[spread::MagicSlot]);
    lbNieuwMc->adjustSize();
}

void TForm1::SelectDeck()
{
    // The fourth chooser holds the decks, not a card.
    ChooserBox* deckChooser = ComboBox[4];
    const int chosen = deckChooser->currentIndex();
    if (chosen >= 0)
        LastValidDeck = chosen;
    else
        deckChooser->selectSilently(LastValidDeck);
    // Read again, because an invalid entry has just been put back to LastValidDeck.
    const int deck = deckChooser->currentIndex();
    state_.DeckIndex = deck;

    const DeckAttributes& attributes = DeckAttributesOf(deck);
    btOrakel->setEnabled(attributes.oracleEnabled);
    // Set before the ShowCard calls below, which pass this offset to the pictures.
    state_.PictureOffset = attributes.pictureOffset;

    const QStringList& items = CardItemsOf(deckLists_, deck);
    for (int k = 1; k <= 3; ++k) {
        ComboBox[k]->replaceItems(items);
        // Find the chosen card again by its name; between the Tarot and the
        // other decks the names differ and the index simply stays.
        for (int card = 1; card <= CardCount; ++card)
            if (CardNameIn(deck, card) == state_.CardNames[k])
                ChooserIndex[k] = card - 1;
    }
    for (int k = 1; k <= 3; ++k) {
        if (state_.Cards[k] != 0) {
            // ShowCard reads the chooser's current index, so the card found above must be selected
            // first. Each call also recounts the spread.
            ComboBox[k]->selectSilently(ChooserIndex[k]);
            ShowCard(k);
        }
    }
    state_.AlreadySaved = false;
}

}  // namespace windows
