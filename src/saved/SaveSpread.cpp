// Saving the spread on the screen to the list file.

#include "platform/Platform.h"
#include "windows/TForm1.h"
#include "windows/TVerleden.h"
#include "windows/Windows.h"

namespace windows {

void TForm1::btBewarenClick()
{
    if (state_.AlreadySaved) {
        platform::dialogs().Information(QStringLiteral("   Legging is al Bewaard!"));
        return;
    }
    SaveSpread();
}

void TForm1::SaveSpread() {}

void TForm1::btOpenenClick()
{
    if (Verleden)
        Verleden->ShowWindow();
}

}  // namespace windows
