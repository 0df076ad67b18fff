#pragma once
// Paints a crop's caption for the result writer: white text on black into a private raster of
// 32-bit pixels (0xFFRRGGBB), with the font, size class and position of the crop data. The GUI
// layer implements it with a QImage, so the writer itself needs no window and runs on any thread
// that may paint into an image.
#include "SCropData.h"

class ICaptionRaster {
public:
    virtual ~ICaptionRaster() = default;
    // pixels holds width x height values, rows bytesPerLine apart, filled with opaque black by the
    // caller. False when nothing could be painted (the caption is then left out).
    virtual bool Paint(const SCropData& data, int width, int height, unsigned int* pixels, int bytesPerLine) const = 0;
};
