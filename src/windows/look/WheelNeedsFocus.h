#pragma once
// A chooser turns with the mouse wheel only while it has the keyboard focus.
// A wheel turned over it on the way elsewhere (scrolling a list or a window)
// goes on to what lies around it, and the choice stays: otherwise a turn
// over the find bar's "Deck" filters other lines while the user types.

class QComboBox;

namespace windows {

// Also keeps the wheel from giving the chooser the focus: that comes from a
// click or the keyboard only.
void TurnWithWheelOnlyWhenFocused(QComboBox& chooser);

}  // namespace windows
