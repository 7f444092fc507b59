#pragma once
// Installs the real message boxes, input dialog and screen size behind the
// platform seams.

namespace windows {
void InstallQtPlatform();
// The windows copy to the window system's clipboard; installed with them.
void InstallSystemClipboard();

// The windows are designed in Tahoma and MS Sans Serif. Debian ships both
// with Wine's fonts, outside fontconfig's folders; make them known so that
// texts fit their designed boxes. Nothing happens where they are absent.
void RegisterDesignFonts();
}  // namespace windows
