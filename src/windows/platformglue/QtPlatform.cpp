#include "windows/platformglue/QtPlatform.h"

#include "windows/platformglue/QtClipboard.h"
#include "windows/platformglue/QtDialogs.h"
#include "windows/platformglue/QtLockWait.h"
#include "windows/platformglue/QtScreen.h"

namespace windows {

void InstallQtPlatform()
{
    InstallQtDialogs();
    InstallQtLockWait();
    InstallQtScreen();
    InstallSystemClipboard();
}

}  // namespace windows
