/*
 * Finds a preview size within a pixel budget and shrinks a single-channel 16-bit map by averaging.
 * The size calculation also passes its scale to MP_UI_SetPreviewScalingFactor, even when all
 * result pointers are null.
 */
#include "MP_PreviewSize.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "MP_Settings.h"

void MP_UI_calcPreviewResolution(float* previewWidth, float* previewHeight, float* factor, int width, int height,
                                 float megapixels)
{
    const float budget = megapixels * 1000000.0f;
    float w = float(width);
    float h = float(height);
    if (float(width) * float(height) > budget) {
        // Lowers the factor in steps of 0.0001 until the area fits. For 6000 x 4000 and 1
        // megapixel it stops near 0.204, and truncation gives 1224 x 816.
        float f = 0.9999f;
        for (;;) {
            w = float(width) * f;
            h = float(height) * f;
            if (w * h <= budget) break;
            f -= 0.0001f;
            if (f < 0.0002f) break;  // the smallest factor: keep the size just computed
        }
    }
    // Taken before truncation, so it is the factor itself and not the ratio of the whole-pixel
    // sizes.
    const float scale = width > 0 ? w / float(width) : 1.0f;
    MP_UI_SetPreviewScalingFactor(scale);
    if (previewWidth) *previewWidth = std::trunc(w);
    if (previewHeight) *previewHeight = std::trunc(h);
    if (factor) *factor = scale;
}

void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short* src, short* dst, float W, float H, float Pd,
                                                      float Ps, float Hs, float x0, float y0, float x1, float y1)
{
    // The negated tests also reject NaN.
    if (!src || !dst || !(W >= 1) || !(H >= 1) || !(Ps >= 1) || !(Hs >= 1) || Pd < W) return;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    const int w = int(W), h = int(H), pd = int(Pd), ps = int(Ps), hs = int(Hs);
    const float sx = (x1 - x0) / float(w);
    const float sy = (y1 - y0) / float(h);
    // Half the averaging window: a step of 4 gives 2, so destination column 3 averages source
    // columns 10 to 14 when left is 0. Steps below 2 give 0 and read a single sample.
    const int hx = int(sx * 0.5f), hy = int(sy * 0.5f);
    const int left = int(x0), top = int(y0);
    for (int j = 0; j < h; ++j) {
        const int cy = int(float(j) * sy);
        const int ys = std::max(0, top - hy + cy), ye = std::min(hs - 1, top + hy + cy);
        for (int i = 0; i < w; ++i) {
            const int cx = int(float(i) * sx);
            const int xs = std::max(0, left - hx + cx), xe = std::min(ps - 1, left + hx + cx);
            // A window left of or above the picture (a rectangle outside it) has no samples.
            if (xe < xs || ye < ys) {
                dst[std::size_t(j) * pd + i] = 0;
                continue;
            }
            long long sum = 0;
            for (int y = ys; y <= ye; ++y)
                for (int x = xs; x <= xe; ++x) sum += src[std::size_t(y) * ps + x];
            // Divides by the samples really taken, so windows cut at the border keep their level.
            const float reciprocal = 1.0f / float((xe - xs + 1) * (ye - ys + 1));
            dst[std::size_t(j) * pd + i] = short(int(float(sum) * reciprocal));
        }
    }
}
