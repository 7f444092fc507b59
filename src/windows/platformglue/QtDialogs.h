#pragma once
// The real message boxes, input dialog and save dialog behind the platform
// seam of dialogs.

namespace windows {
void InstallQtDialogs();
}  // namespace windows
