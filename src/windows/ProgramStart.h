#pragma once
// What the program does at start once its QApplication exists: Qt's texts in
// Dutch, the platform's dialogs and screen, the group box frame, the design
// fonts (on the font thread), and the windows, with the main window shown
// before its controls are built and the icon after its first frame.

#include <memory>

namespace windows {

class BackgroundFontStart;
class ProgramWindows;

std::unique_ptr<ProgramWindows> StartProgram(BackgroundFontStart& fonts);

}  // namespace windows
