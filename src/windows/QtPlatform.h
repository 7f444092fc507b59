#pragma once
// Installs the real message boxes, input dialog and screen size behind the
// platform seams.

namespace windows {
void InstallQtPlatform();
}
