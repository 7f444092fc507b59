#pragma once
// The fonts the windows are designed in, and the system's font start. One
// implementation file per system (QtFontsPosix.cpp, QtFontsWindows.cpp).

#include <QFont>

namespace windows {

// The system's own font machinery, started before the first text: the
// configuration and caches of fontconfig where Qt uses it. May run on a
// thread of its own; nothing where the system has no such start.
void StartSystemFonts();

// The windows are designed in Tahoma and MS Sans Serif. Debian ships both
// with Wine's fonts, outside fontconfig's folders; make them known so that
// texts fit their designed boxes. Nothing happens where they are absent,
// nor on Windows, which has them itself.
void RegisterDesignFonts();

// The outline family drawn in place of MS Sans Serif on a scaled screen,
// whose advance widths match the bitmap's at an em of 11 pixels: Arial, or
// its metric twin Liberation Sans where Arial is not the system's own.
const char* OutlineTwinOfMsSansSerif();

// How the windows' texts are fitted to the pixel grid. The captions were
// measured with the advance widths of the fonts' design, as FreeType gives
// them on Linux; Windows' GDI rounds each letter's advance up to whole
// pixels at full hinting ("Basis Trefwoord" in Tahoma 13 px: 99 px for
// its 92), and keeps the design's widths only when the text is hinted
// vertically, which Qt then draws through DirectWrite.
QFont::HintingPreference DesignFontHinting();

}  // namespace windows
