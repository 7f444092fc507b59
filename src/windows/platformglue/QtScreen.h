#pragma once
// The real screens behind the platform seam of the screen: the primary
// screen's size and the part of a screen that windows may use.

namespace windows {
void InstallQtScreen();
}  // namespace windows
