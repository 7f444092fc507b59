#pragma once
// Dutch hyphenation for the justified oracle pages: without it a line that
// cannot take the next long word is stretched into wide gaps.

#include <QString>

namespace painter {

// `text` with a soft hyphen (U+00AD) at every point where a Dutch word may
// be broken, from the hyphen-nl patterns read with libhyphen. Qt breaks a
// line at a soft hyphen only where it must, and prints the hyphen only
// there. Throws std::runtime_error when the patterns are not installed: a
// page laid out without them would differ from the committed one.
QString HyphenateDutch(const QString& text);

}  // namespace painter
