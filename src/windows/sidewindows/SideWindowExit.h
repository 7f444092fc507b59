#pragma once
// Leaving a side window by keyboard: Esc closes it, and a side window that
// goes away while it has the keyboard hands it back to the main window, so
// that a keyboard user is never left in no window at all. Every way counts:
// Esc, its own close or back button, the caption bar's close box, a hide
// from code.

class QWidget;

namespace windows {

void LeaveWithEscape(QWidget& sideWindow, QWidget& mainWindow);

// Only the handing back, for a side window that uses Esc for a step back
// before it closes.
void ReturnKeyboardOnClose(QWidget& sideWindow, QWidget& mainWindow);

}  // namespace windows
