#pragma once
// The numbered pictures as the painter makes them: one entry point for the
// painter's run and for the test that holds the committed files to it.

#include "catalogue/OracleText.h"

#include <QByteArray>
#include <QImage>
#include <vector>

namespace painter {

constexpr int JpegQuality = 88;

// The sizes the pictures are painted at: the single-size copy and the
// double-size one for screens with a device pixel ratio above 1.
constexpr int PictureScales[] = {1, 2};

// Picture `number` (1..416) at `scale` times its size. The oracle pages
// (209..416) need the four tables in `oracle`; without them, or for a
// number out of range, the image is null.
QImage PaintPicture(int number, int scale, const std::vector<catalogue::OracleTable>& oracle);

// The picture as the JPEG the program carries.
QByteArray PaintPictureJpeg(int number, int scale,
                            const std::vector<catalogue::OracleTable>& oracle);

}  // namespace painter
