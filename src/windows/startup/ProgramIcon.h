#pragma once
// The program's icon on its windows.

class QIcon;
class QWidget;

namespace windows {

// The program's icon, as installed under its name in the hicolor icon
// folders (on Windows: inside the program file), becomes the icon of every window once the main
// window has shown its first frame; the window does not wait for it.
constexpr const char* ProgramIconName = "org.morvelin.Quendrik";
void SetProgramIconAfterFirstFrame(QWidget& mainWindow);

// The installed icon (ProgramIconPosix.cpp, ProgramIconWindows.cpp).
// On Linux every size in the first data folder (the user's own first, then
// the system's) that holds one, the scalable picture only where no size is
// installed; a null icon when the program runs uninstalled. The program
// installs its own icon files, so they are read directly: going through the
// icon theme would read and keep the theme's whole index (some 4,000 lines
// for hicolor) just to find them. On Windows the icon the program file
// carries (its resource 1, which Explorer shows too), in the sizes it holds;
// a null icon when it carries none.
QIcon InstalledProgramIcon();

}  // namespace windows
