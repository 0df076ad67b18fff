#include "MP_PreviewSize.h"

#include <algorithm>
#include <cmath>

#include "MP_Settings.h"

void MP_UI_calcPreviewResolution(float* previewWidth, float* previewHeight, float* factor, int width, int height,
                                 float megapixels)
{
    const double limit = double(megapixels) * 1000000.0;
    float f = 1.0f;
    float w = float(width);
    float h = float(height);
    if (double(width) * double(height) > limit) {
        f = 0.9999f;
        while (f >= 0.0002f && double(float(width) * f) * double(float(height) * f) > limit) f -= 0.0001f;
        // The last step may have gone below the floor: stay at the smallest factor allowed.
        f = std::max(f, 0.0002f);
        w = std::trunc(float(width) * f);
        h = std::trunc(float(height) * f);
    }
    MP_UI_SetPreviewScalingFactor(f);
    if (previewWidth) *previewWidth = w;
    if (previewHeight) *previewHeight = h;
    if (factor) *factor = f;
}

void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short* src, short* dst, float W, float H, float Pd,
                                                      float Ps, float Hs, float x0, float y0, float x1, float y1)
{
    if (!src || !dst || !(W >= 1) || !(H >= 1) || !(Ps >= 1) || !(Hs >= 1) || Pd < W) return;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    const int w = int(W), h = int(H), pd = int(Pd), ps = int(Ps), hs = int(Hs);
    const float sx = (x1 - x0) / W;
    const float sy = (y1 - y0) / H;
    const int hx = int(sx / 2), hy = int(sy / 2);
    for (int j = 0; j < h; ++j) {
        const int cy = int(y0) + int(float(j) * sy);
        const int ya = std::max(cy - hy, 0), yb = std::min(cy + std::max(hy, 1), hs);
        for (int i = 0; i < w; ++i) {
            const int cx = int(x0) + int(float(i) * sx);
            const int xa = std::max(cx - hx, 0), xb = std::min(cx + std::max(hx, 1), ps);
            long long sum = 0;
            long long n = 0;
            for (int y = ya; y < yb; ++y)
                for (int x = xa; x < xb; ++x) {
                    sum += src[std::size_t(y) * ps + x];
                    ++n;
                }
            dst[std::size_t(j) * pd + i] = n ? short(sum / n) : short(0);
        }
    }
}
