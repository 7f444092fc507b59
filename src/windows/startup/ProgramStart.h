#pragma once
// What the program does at start once its QApplication exists: Qt's texts in
// Dutch, the platform's dialogs and screen, the group box frame, the design
// fonts, and the windows, with the main window shown before its controls are
// built and the icon after its first frame. The program, its tests and its
// benchmarks all start this way.

#include <functional>
#include <memory>

namespace windows {

class BackgroundFontStart;
class ProgramWindows;

// With `fonts` (the program's own start, made before the QApplication), the
// design fonts are registered on the font thread while the main window is
// being mapped; without, at once. whileMapping runs right after the main
// window is shown, before its first control is built.
std::unique_ptr<ProgramWindows> StartProgram(BackgroundFontStart* fonts = nullptr,
                                             const std::function<void()>& whileMapping = {});

}  // namespace windows
