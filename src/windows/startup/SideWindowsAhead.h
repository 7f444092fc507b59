#pragma once
// The side windows a person opens most (Statistiek, the list, the
// Kaartenboek) are built while the program waits for the first click, one
// at a time with a pause between, each with its window on the window
// system already made. The first press then only fills and shows the
// window, as every later press does; on a sharp screen building it on the
// press would keep that first frame waiting. A press that comes before a
// window was built builds it then, as always.

namespace windows {

class ProgramWindows;

// Starts building them once the main window's first frame is on the
// screen. program must outlive the event loop that builds them.
void BuildSideWindowsAhead(ProgramWindows& program);

}  // namespace windows
