#include "windows/platformglue/QtStyle.h"

#include <QStyleFactory>

namespace windows {

QStyle* ProgramBaseStyle()
{
    // Fusion is built into Qt Widgets: no plugin is loaded for it.
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

}  // namespace windows
