#pragma once
// The window system's clipboard behind the platform seam of the clipboard.

namespace windows {
void InstallSystemClipboard();
}  // namespace windows
