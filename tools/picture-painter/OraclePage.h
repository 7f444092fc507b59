#pragma once
// An Orakel 1915 entry as a 324 x 232 picture that looks like a scanned
// page of an old fortune-telling booklet.

#include "catalogue/OracleText.h"

#include <QImage>

namespace painter {

constexpr int OraclePageWidth = 324;
constexpr int OraclePageHeight = 232;

// `seed` fixes the paper's shading, specks and skew, so a rerun gives the
// same page.
QImage PaintOraclePage(const catalogue::OracleEntry& entry, unsigned seed);

}  // namespace painter
