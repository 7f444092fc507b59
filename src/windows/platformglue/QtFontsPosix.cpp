#include "windows/platformglue/QtFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

#include <fontconfig/fontconfig.h>

namespace windows {

void StartSystemFonts()
{
    FcInit();
}

void RegisterDesignFonts()
{
    // Not Wine's Tahoma bold (tahomabd.ttf): it carries the regular face's
    // outlines under bold metrics, so bold captions would come out regular.
    // Without it, Qt draws the regular face bold itself.
    const QString folder = QStringLiteral("/usr/share/wine/fonts/");
    for (const char* file : {"tahoma.ttf", "ms_sans_serif.ttf"}) {
        const QString path = folder + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

QFont::HintingPreference DesignFontHinting()
{
    return QFont::PreferDefaultHinting;
}

const char* OutlineTwinOfMsSansSerif()
{
    return "Liberation Sans";
}

}  // namespace windows
