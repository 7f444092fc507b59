#include "windows/platformglue/QtFonts.h"

namespace windows {

void StartSystemFonts()
{
    // Qt reads Windows' font list at its first font question, on whichever
    // thread asks; there is no configuration to load before it.
}

void RegisterDesignFonts()
{
    // Tahoma, Arial, Times New Roman and MS Sans Serif are Windows' own.
}

QFont::HintingPreference DesignFontHinting()
{
    return QFont::PreferVerticalHinting;
}

const char* OutlineTwinOfMsSansSerif()
{
    return "Arial";
}

}  // namespace windows
