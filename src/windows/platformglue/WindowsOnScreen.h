#pragma once
// Every window and dialog of the program lies wholly inside the part of the
// screen that windows may cover, and shows its hints whether it is the
// active window or not (a card's hint is read while another window of the
// program has the keyboard).

#include <QMargins>
#include <QPoint>
#include <QRect>

class QScrollArea;
class QWidget;

namespace windows {

// Where a window with this frame goes: where it is when it fits inside the
// area, otherwise moved the least needed to lie inside it. A window larger
// than the area keeps its top left corner, with the caption bar, inside.
QPoint KeptInside(const QRect& frame, const QRect& area);

// Moves a window that lies partly outside its screen's available area.
void KeepOnScreen(QWidget& window);
// Moves a window's frame to the wanted place, or as near as it lies wholly
// on the screen; returns where the frame was sent.
QPoint KeptTopLeft(QWidget& window, const QPoint& wanted);

// A window of fixed, designed size that is larger than the free area of its
// screen (the Orakel 1915 window on a screen under 1005 pixels wide, the
// help window under 640 high) gets scroll bars: its controls move onto a
// page of the designed size inside a scroll area, and the window takes the
// room there is. On a larger screen the window is its designed size again.
void ScrollWhenTooLarge(QWidget& window);

// A new designed size for such a window (the list window grows by its find
// bar): the page grows with it, and the window takes the room there is.
void SetDesignedSize(QWidget& window, const QSize& designed);
// Where a control made after the window was first shown belongs: on the
// scrolled page when the window has one, else on the window itself.
QWidget& ControlsParent(QWidget& window);

// A control of the scroll area's page that takes the focus comes into
// view, also when it is given the focus from code (the find field of a bar
// just opened), not only by the Tab key.
void KeepFocusInView(QScrollArea& scroller);

// A window the user may resize (Statistiek) that is larger than the room
// on its screen is made as large as the room; its own scroll area shows the
// rest.
void ShrinkToRoom(QWidget& window);

// The room the window manager's frame and caption bar take around a window.
QMargins FrameMargins(const QWidget& window);

// The client size that a window's frame leaves inside the available area.
QSize RoomOnScreen(const QWidget& window);

// Watches every window of the application from now on: each one is kept on
// the screen when it is shown, resized or gets its frame, and shows hints
// while inactive. Installing twice does nothing more.
void WatchWindows();

}  // namespace windows
