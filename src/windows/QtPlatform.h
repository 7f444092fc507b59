#pragma once
// Installs the real message boxes, input dialog and screen size behind the
// platform seams.

class QIcon;
class QWidget;

namespace windows {
void InstallQtPlatform();
// The windows copy to the window system's clipboard; installed with them.
void InstallSystemClipboard();

// The windows are designed in Tahoma and MS Sans Serif. Debian ships both
// with Wine's fonts, outside fontconfig's folders; make them known so that
// texts fit their designed boxes. Nothing happens where they are absent.
void RegisterDesignFonts();

// The program's icon, as installed under its name in the hicolor icon
// folders, becomes the icon of every window once the main window has shown
// its first frame; the window does not wait for it.
constexpr const char* ProgramIconName = "org.morvelin.Quendrik";
void SetProgramIconAfterFirstFrame(QWidget& mainWindow);

// The installed icon: every size in the first data folder (the user's own
// first, then the system's) that holds one, the scalable picture only where
// no size is installed; a null icon when the program runs uninstalled.
// The program installs its own icon files, so they are read directly: going
// through the icon theme would read and keep the theme's whole index (some
// 4,000 lines for hicolor) just to find them.
QIcon InstalledProgramIcon();
}  // namespace windows
