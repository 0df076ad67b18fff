#pragma once
// Small passes shared by the generated-light operators. Internal to MP_LightningFlash.cpp,
// MP_Ornament.cpp, MP_PolarLightRainbow.cpp and MP_BubbleTea.cpp; the region painters
// (MP_Polygonize.cpp, MP_PatchPainting.cpp, MP_AbstractPainting.cpp, MP_LightDrawing.cpp) limit
// their sliders with MP_unitSlider, and so do the texture drawings (MP_ChalkDrawing.cpp,
// MP_BrushStrokes.cpp, MP_Hatching.cpp, MP_MoonOverlays.cpp), of which the brush strokes and the
// hatching copy their pictures with MP_copyPictureBands.
#include <cmath>
#include <cstddef>

#include "MP_OperatorTail.h"
#include "MP_Task.h"

// A slider value limited to its range 0..1 (NaN as 0): sizes taken from sliders stay bounded
// whatever a damaged preset holds.
inline float MP_unitSlider(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// The first three values of every pixel of src into dst on the band runners (nothing when they
// are the same buffer). The runner's status.
inline int MP_copyPictureBands(const unsigned short* src, int srcStride, unsigned short* dst, int dstStride, int width,
                               int height)
{
    if (static_cast<const void*>(src) == static_cast<const void*>(dst)) return MP_SUCCESS;
    return MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            MP_copySpanSource(src + first * srcStride, srcStride, dst + first * dstStride, dstStride, width);
        }
    });
}
