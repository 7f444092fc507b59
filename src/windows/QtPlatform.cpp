#include "windows/QtPlatform.h"

#include "windows/QtClipboard.h"
#include "windows/QtDialogs.h"
#include "windows/QtScreen.h"

namespace windows {

void InstallQtPlatform()
{
    InstallQtDialogs();
    InstallQtScreen();
    InstallSystemClipboard();
}

}  // namespace windows
