#include "windows/platformglue/QtPrinting.h"

#include <QPrinter>

namespace windows {

bool PrinterDriverWritesTheFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat;
}

}  // namespace windows
