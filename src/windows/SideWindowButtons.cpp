// The main window's buttons that open the Orakel 1915 and help windows.

#include "windows/TForm1.h"
#include "windows/TForm2.h"
#include "windows/THelpInfo.h"
#include "windows/Windows.h"

namespace windows {

void TForm1::btOrakelClick()
{
    if (Form2)
        Form2->ShowWindow();
}

void TForm1::btHelpClick()
{
    if (HelpInfo)
        HelpInfo->ShowWindow();
}

}  // namespace windows
