#pragma once
// The fonts the windows are designed in.

namespace windows {

// The windows are designed in Tahoma and MS Sans Serif. Debian ships both
// with Wine's fonts, outside fontconfig's folders; make them known so that
// texts fit their designed boxes. Nothing happens where they are absent.
void RegisterDesignFonts();

}  // namespace windows
