#pragma once
// Work that the user need not see at once waits until a shown window has put
// its first frame on the screen, so that it does not delay that frame.

#include <functional>

class QWidget;

namespace windows {

// Runs work once, from the event loop, after the first frame of window has
// been painted and handed to the window system. Call it after show(). A
// window that is never exposed (started minimised) still gets the work,
// after FirstFrameTimeoutMs.
void AfterFirstFrame(QWidget& window, std::function<void()> work);

constexpr int FirstFrameTimeoutMs = 2000;

}  // namespace windows
