#include "windows/startup/ProgramIcon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <windows.h>

namespace windows {

namespace {
// The id the program's resource script gives its icon.
constexpr WORD IconResource = 1;
}  // namespace

QIcon InstalledProgramIcon()
{
    // Windows picks the nearest picture in the icon for each size asked.
    QIcon icon;
    const HINSTANCE program = ::GetModuleHandleW(nullptr);
    for (int size : {16, 20, 24, 32, 40, 48, 64, 96, 128, 256}) {
        const HANDLE picture = ::LoadImageW(program, MAKEINTRESOURCEW(IconResource), IMAGE_ICON,
                                            size, size, LR_DEFAULTCOLOR);
        if (!picture)
            continue;
        const QImage image = QImage::fromHICON(static_cast<HICON>(picture));
        ::DestroyIcon(static_cast<HICON>(picture));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace windows
