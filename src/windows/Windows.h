#pragma once
// The five windows of the program, one of each for the whole run, created in
// this order by CreateWindows: the main window first, then the Magic Card
// window, the help window, the list window and the Orakel 1915 window.

namespace windows {

class TForm1;
class TAboutBox;
class THelpInfo;
class TVerleden;
class TForm2;

extern TForm1* Form1;
extern TAboutBox* AboutBox;
extern THelpInfo* HelpInfo;
extern TVerleden* Verleden;
extern TForm2* Form2;

void CreateWindows();
void DestroyWindows();

}  // namespace windows
