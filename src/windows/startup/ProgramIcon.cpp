#include "windows/startup/ProgramIcon.h"

#include "windows/startup/FirstFrame.h"

#include <QApplication>
#include <QIcon>

namespace windows {

void SetProgramIconAfterFirstFrame(QWidget& mainWindow)
{
    AfterFirstFrame(mainWindow, [] { QApplication::setWindowIcon(InstalledProgramIcon()); });
}

}  // namespace windows
