#pragma once
// The three ways to the card book: Ctrl+K in the main window, the item
// "Kaartenboek…" of its right-click menu, and "Over deze kaart…" in the
// right-click menu of a card of the spread (the ten pictures and the Magic
// Card's), which opens that card's page. A card's menu also holds the items
// of the main window's menu, so sharing stays a right click away.

#include <functional>

class QMenu;
class QAction;

namespace windows {

class CardPictureBox;
class MainWindow;

// Adds "Kaartenboek…" (Ctrl+K) to the main window and its menu, and "Over
// deze kaart…" to each of its ten cards.
QAction* AddCardBookOpeners(MainWindow& main, QMenu& mainMenu,
                            const std::function<void()>& openBook,
                            const std::function<void(int position)>& openCard);

// "Over deze kaart…" on one picture of the spread (position 1..10, 11 the
// Magic Card), followed by the items of mainMenu.
void AddCardMenu(CardPictureBox& box, int position, QMenu& mainMenu,
                 const std::function<void(int position)>& openCard);

}  // namespace windows
