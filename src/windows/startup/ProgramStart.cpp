#include "windows/startup/ProgramStart.h"

#include "journal/CardStatistics.h"
#include "owncards/OwnDeckStore.h"
#include "windows/look/GroupBoxFrameStyle.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/platformglue/QtDutchTexts.h"
#include "windows/platformglue/QtFonts.h"
#include "windows/platformglue/QtPlatform.h"
#include "windows/sidewindows/CardGridPicturesAhead.h"
#include "windows/startup/BackgroundFontStart.h"
#include "windows/startup/FirstFrame.h"
#include "windows/startup/ProgramIcon.h"
#include "windows/startup/ProgramWindows.h"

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
    // The decks the user gave pictures of their own show them from the
    // first frame on.
    owncards::LoadOwnDecks();
    std::unique_ptr<ProgramWindows> program = ProgramWindows::StartShown([&] {
        if (whileMapping)
            whileMapping();
        // The first control finds the design fonts registered.
        if (fonts)
            fonts->Wait();
    });
    SetProgramIconAfterFirstFrame(program->mainWindow());
    // Ready long before anybody opens Statistiek or the Kaartenboek,
    // without the window waiting, and without taking a core from the first
    // frame.
    AfterFirstFrame(program->mainWindow(), [&main = program->mainWindow()] {
        journal::StartCountingChance();
        DecodeCardGridPicturesAhead(main.devicePixelRatioF());
    });
    return program;
}

}  // namespace windows
