// Reopening a saved spread: a line of the list window becomes the spread on
// the main window, as if its cards and deck had been chosen by hand.

#include "platform/Platform.h"
#include "saved/SpreadLine.h"
#include "windows/ChooserBox.h"
#include "windows/TForm1.h"
#include "windows/TVerleden.h"
#include "windows/Windows.h"

namespace windows {

void TVerleden::ReopenSpread(int offset)
{
    if (!ExactlyOneLineSelected() || !Form1)
        return;
    const int row = CurrentRow() + offset;
    if (row < 0 || row >= lines_.lines.size())
        return;
    const saved::SpreadCodeResult parsed = saved::ParseSpreadCode(lines_.lines.at(row));
    if (!parsed) {
        platform::dialogs().Error(parsed.error);
        return;
    }
    const saved::SpreadCode& code = parsed.code;
    // A number outside the chooser's items leaves it without a selection;
    // its select operation then puts the previous choice back.
    Form1->ComboBox[1]->selectSilently(code.card1 - 1);
    Form1->ComboBox[2]->selectSilently(code.card2 - 1);
    Form1->ComboBox[3]->selectSilently(code.card3 - 1);
    Form1->ComboBox[4]->selectSilently(code.deck);
    Form1->SelectCard1();
    Form1->SelectCard2();
    Form1->SelectCard3();
    Form1->SelectDeck();
    Form1->state().AlreadySaved = true;
    // The arrow keys go on walking through the list.
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

}  // namespace windows
