#include "windows/platformglue/QtPrinting.h"

namespace windows {

bool PrinterDriverWritesTheFile(const QPrinter&)
{
    // CUPS's printers print to a file through Qt's PDF writer.
    return false;
}

}  // namespace windows
