#pragma once
// Installs the real message boxes, input dialog and screen size behind the
// platform seams.

class QWidget;

namespace windows {
void InstallQtPlatform();
// The windows copy to the window system's clipboard; installed with them.
void InstallSystemClipboard();

// The windows are designed in Tahoma and MS Sans Serif. Debian ships both
// with Wine's fonts, outside fontconfig's folders; make them known so that
// texts fit their designed boxes. Nothing happens where they are absent.
void RegisterDesignFonts();

// The program's icon, found by its name in the icon theme, becomes the icon
// of every window once the main window has shown its first frame. Looking it
// up reads the theme's whole index, which costs more than building the main
// window; the window does not wait for it.
constexpr const char* ProgramIconName = "org.morvelin.Quendrik";
void SetProgramIconAfterFirstFrame(QWidget& mainWindow);
}  // namespace windows
