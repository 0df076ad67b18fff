#pragma once
// The neutral checkerboard behind transparent or missing picture parts, and the widening of 8-bit
// RGB pixels to RGB48 samples.
#include <QColor>
#include <QImage>
#include <QSize>

namespace Helper {

// Fills image with background and every second cell with squares (the top-left cell is background).
// Cells are square, larger image side / cells but at least 16 pixels. False, painting nothing, for
// a null image, cells < 1 or an invalid colour.
bool DrawCheckerboard(QImage& image, int cells, const QColor& background, const QColor& squares);

// Each 0xRRGGBB source pixel becomes three samples R, G, B scaled by 257 (255 -> 65535). Nothing
// happens when either pointer is null.
void ConvertRGB888toRGB48(const QSize& size, unsigned short* destination, const unsigned int* source);

}  // namespace Helper
