/*
 * Creates the program's windows together and destroys them together, and holds the pointers
 * through which other code reaches them. They are null before CreateWindows and after
 * DestroyWindows, and CreateWindows needs the QApplication to exist.
 */
#include "windows/Windows.h"

#include "windows/QtPlatform.h"
#include "windows/ScreenReaderNames.h"
#include "windows/SpreadShareMenu.h"
#include "windows/TAboutBox.h"
#include "windows/TForm1.h"
#include "windows/TForm2.h"
#include "windows/THelpInfo.h"
#include "windows/TVerleden.h"
#include "windows/WindowsOnScreen.h"

namespace windows {

TForm1* Form1 = nullptr;
TAboutBox* AboutBox = nullptr;
THelpInfo* HelpInfo = nullptr;
TVerleden* Verleden = nullptr;
TForm2* Form2 = nullptr;

void CreateWindows()
{
    InstallScreenReaderSupport();
    InstallSystemClipboard();
    // Installed before the first window exists, so that no window's first showing is missed.
    WatchWindows();
    // The main window's creation relies on none of the other four.
    Form1 = new TForm1;
    new SpreadShareMenu(Form1);  // the main window owns it
    AboutBox = new TAboutBox;
    HelpInfo = new THelpInfo;
    Verleden = new TVerleden;
    Form2 = new TForm2;
    NameMainWindowControls(*Form1);
    NameListWindowControls(*Verleden);
}

void DestroyWindows()
{
    delete Form2;
    delete Verleden;
    delete HelpInfo;
    delete AboutBox;
    delete Form1;
    // Null again, so a second call deletes nothing.
    Form2 = nullptr;
    Verleden = nullptr;
    HelpInfo = nullptr;
    AboutBox = nullptr;
    Form1 = nullptr;
}

}  // namespace windows
