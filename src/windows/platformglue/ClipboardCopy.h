#pragma once
// Every copy to the clipboard goes through here and is read back: another
// program may hold the clipboard open, and then nothing is copied. The user
// is told so, before pasting whatever the clipboard held before.

class QImage;
class QString;

namespace windows {

// True when the clipboard holds the text (the picture) now; otherwise the
// error "Het klembord kan niet worden geopend." has been shown.
bool CopyText(const QString& text);
bool CopyImage(const QImage& image);

}  // namespace windows
