#pragma once
// The system's ANSI code page, in which a list without a byte-order mark is
// read and written. Linux has none: there, as on a Western Windows system
// (code page 1252), it is Windows-1252, done by the list's own code. On a
// Windows system with another ANSI code page (Central European 1250,
// Cyrillic 1251, ...) the system converts. One implementation file per
// system (SystemCodePagePosix.cpp, SystemCodePageWindows.cpp).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// True where the list's own Windows-1252 is the ANSI code page; the two
// functions below are then not asked.
bool AnsiCodePageIsWindows1252();

// The text of bytes in the system's ANSI code page; a byte the code page
// does not define becomes U+FFFD.
QString DecodeAnsi(QByteArrayView bytes);

// The lines in the system's ANSI code page, each followed by CR LF;
// nothing when a character has no byte there (then the list is written as
// UTF-8 with a mark rather than losing it).
std::optional<QByteArray> EncodeAnsiLines(const QStringList& lines);

}  // namespace platform
