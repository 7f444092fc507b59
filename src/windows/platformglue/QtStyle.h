#pragma once
// The style the windows are drawn in, under the program's own small change
// to it (GroupBoxFrameStyle). The windows are laid out for Fusion, which Qt
// chooses by itself on Linux; on Windows Qt would choose the system's look
// ("windowsvista"), whose wider indicators and margins leave less room for
// the captions. One implementation file per system (QtStylePosix.cpp,
// QtStyleWindows.cpp).

class QStyle;

namespace windows {

// The style to wrap; nullptr for the one Qt chooses itself.
QStyle* ProgramBaseStyle();

}  // namespace windows
