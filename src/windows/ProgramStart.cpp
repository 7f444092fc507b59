#include "windows/ProgramStart.h"

#include "windows/BackgroundFontStart.h"
#include "windows/GroupBoxFrameStyle.h"
#include "windows/ProgramIcon.h"
#include "windows/ProgramWindows.h"
#include "windows/QtDutchTexts.h"
#include "windows/QtFonts.h"
#include "windows/QtPlatform.h"
#include "windows/TForm1.h"

namespace windows {

std::unique_ptr<ProgramWindows> StartProgram(BackgroundFontStart* fonts,
                                             const std::function<void()>& whileMapping)
{
    // What belongs to the application rather than to one set of windows is
    // done once: tests start the windows many times in one application, and
    // a test that has taken the design fonts away must find them gone.
    static const bool applicationReady = [fonts] {
        // The whole program speaks Dutch, whatever the system's language;
        // without Qt's translation it starts all the same, in Qt's English.
        LoadQtDutchTexts();
        InstallQtPlatform();
        InstallGroupBoxFrameStyle();
        if (fonts)
            fonts->RegisterDesignFonts();
        else
            RegisterDesignFonts();
        return true;
    }();
    (void)applicationReady;
    std::unique_ptr<ProgramWindows> program = ProgramWindows::StartShown([&] {
        if (whileMapping)
            whileMapping();
        // The first control finds the design fonts registered.
        if (fonts)
            fonts->Wait();
    });
    SetProgramIconAfterFirstFrame(program->mainWindow());
    return program;
}

}  // namespace windows
