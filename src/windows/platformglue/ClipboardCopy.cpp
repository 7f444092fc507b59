#include "windows/platformglue/ClipboardCopy.h"

#include "platform/Platform.h"

#include <QImage>
#include <QString>

namespace windows {
namespace {

bool ReportRefusal(bool copied)
{
    if (!copied)
        platform::dialogs().Error(QStringLiteral("Het klembord kan niet worden geopend."));
    return copied;
}

// A system clipboard may hand a picture back in another pixel format than
// it was given: the pixels are what has to be the same.
bool SamePixels(const QImage& held, const QImage& copied)
{
    return held.size() == copied.size() && held.convertToFormat(QImage::Format_ARGB32) ==
                                               copied.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

bool CopyText(const QString& text)
{
    platform::Clipboard& clipboard = platform::clipboard();
    clipboard.SetText(text);
    return ReportRefusal(clipboard.Text() == text);
}

bool CopyImage(const QImage& image)
{
    platform::Clipboard& clipboard = platform::clipboard();
    clipboard.SetImage(image);
    return ReportRefusal(SamePixels(clipboard.Image(), image));
}

}  // namespace windows
