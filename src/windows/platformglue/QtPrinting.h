#pragma once
// What the printer does with a file the user prints to. Qt's own PDF
// writer (Linux, and "Print to PDF" in Qt's dialog) writes the file the
// program names, and the program checks it whole before it replaces the
// chosen one. On Windows a printer's own driver may write the file ("Print
// to file", "Microsoft Print to PDF"): its bytes are the printer's language,
// not Qt's PDF, and the driver names and writes the file itself. One
// implementation file per system (QtPrintingPosix.cpp, QtPrintingWindows.cpp).

class QPrinter;

namespace windows {

// True when the printer's driver, not Qt, writes the output file: it is
// printed to as to any printer, without the new file beside the target and
// its PDF check.
bool PrinterDriverWritesTheFile(const QPrinter& printer);

}  // namespace windows
