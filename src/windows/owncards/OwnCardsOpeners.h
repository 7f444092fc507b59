#pragma once
// The ways to the "Eigen kaarten" window: Ctrl+E in the main window and
// the item "Eigen kaarten…" of its right-click menu (for the deck on
// show), and the button of the same name in the card book (for the deck
// chosen there).

#include <functional>

class QAction;
class QMenu;

namespace windows {

class MainWindow;

constexpr const char* OwnCardsKeys = "Ctrl+E";

QAction* AddOwnCardsOpener(MainWindow& main, QMenu& mainMenu, const std::function<void()>& open);

}  // namespace windows
