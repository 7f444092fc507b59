#pragma once
// Building the windows without loading a font that no one sees.
//
// Every QLineEdit lays out its (empty) text in the application font the
// moment it is made, before it takes the font of its own widget. For the
// main window's choosers that would load the system font, and with it a
// fontconfig search for its fallbacks, although no control of the first
// frame shows it. While the windows are built, the application font is
// therefore the main window's own font, which is loaded anyway; then the
// application gets its font back. Every control sets or inherits a font of
// its own, so the fonts seen are the same either way.

#include <QFont>

#include <functional>

namespace windows {

// The font of the main window's client area, which its controls inherit.
QFont MainWindowFont();

// Runs build with font as the application font, then restores the
// application font that was there before.
void BuildInFont(const QFont& font, const std::function<void()>& build);

}  // namespace windows
