#pragma once
// A quick look inside two TrueType files, without handing them to a font
// engine: whether they draw some text with the very same glyphs.

#include <QString>

namespace windows {

// True when both files map every character of sample to byte-identical
// simple glyphs and share the units per em and the hinting programs (cvt,
// fpgm, prep): then the two draw that text in the same shapes at every
// size. False when that cannot be shown this way (the glyphs differ, one is
// composed of others, a file is not a TrueType font or is damaged); the
// caller then compares the drawn outlines itself.
bool HaveIdenticalGlyphs(const QString& pathA, const QString& pathB, const QString& sample);

}  // namespace windows
