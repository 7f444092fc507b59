#include "windows/ProgramStart.h"

#include "windows/BackgroundFontStart.h"
#include "windows/BuildInMainFont.h"
#include "windows/GroupBoxFrameStyle.h"
#include "windows/ProgramWindows.h"
#include "windows/QtDutchTexts.h"
#include "windows/QtPlatform.h"
#include "windows/TForm1.h"

namespace windows {

std::unique_ptr<ProgramWindows> StartProgram(BackgroundFontStart& fonts)
{
    // The whole program speaks Dutch, whatever the system's language; without
    // Qt's translation it starts all the same, with Qt's texts in English.
    LoadQtDutchTexts();
    InstallQtPlatform();
    InstallGroupBoxFrameStyle();
    fonts.RegisterDesignFonts();

    std::unique_ptr<ProgramWindows> program;
    BuildInFont(MainWindowFont(), [&program, &fonts] {
        program = ProgramWindows::StartShown([&fonts] { fonts.Wait(); });
    });
    SetProgramIconAfterFirstFrame(program->mainWindow());
    return program;
}

}  // namespace windows
