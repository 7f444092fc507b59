#pragma once
// Puts Qt behind the platform seams: the real dialogs, screen and clipboard.

namespace windows {
void InstallQtPlatform();
}  // namespace windows
