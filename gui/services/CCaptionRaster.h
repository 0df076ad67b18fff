#pragma once
// The result writer's caption painter: the crop window's caption drawn with a QPainter into a
// QImage laid over the writer's raster, never onto a widget, so it runs offscreen and on workers.
#include "ICaptionRaster.h"

class CCaptionRaster : public ICaptionRaster {
public:
    bool Paint(const SCropData& data, int width, int height, unsigned int* pixels, int bytesPerLine) const override;
};
