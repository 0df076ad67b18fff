/*
 * Resamples one destination row from a 16-bit RGB picture; both entry points share one loop and
 * differ only in a compile-time flag that leaves pixels with an out-of-range x unwritten.
 */
#include "MP_Sampling.h"

namespace {

// Writes the row; `clip` skips destination pixels whose source column lies outside the picture.
template <bool clip>
void alignRow(int width, int height, const unsigned short* texture, unsigned short* destination, float x0, float dx,
              float y)
{
    namespace d = MP_SamplingDetail;
    if (width <= 0 || height <= 0 || !texture || !destination) return;
    // The row pair and its weight hold for the whole row; y is clamped in the clip variant too, so
    // a y outside the picture repeats the edge row.
    const d::Axis ay = d::clampAxis(y, height);
    const int wy = d::zoomWeight(ay.f);
    float x = x0;
    for (int i = 0; i < width; ++i, x += dx) {
        if (clip) {
            // Truncation is toward zero: x = -0.5 gives 0 and is written from column 0, while x =
            // -1 is skipped. The loop header still advances x after a skip.
            const int ix = d::truncSafe(x);
            if (ix < 0 || ix >= width) continue;
        }
        const d::Axis ax = d::clampAxis(x, width);
        const d::Taps t = d::makeTaps(width, ax, ay, d::zoomWeight(ax.f), wy);
        unsigned short* out = destination + static_cast<std::size_t>(i) * 3;
        out[0] = static_cast<unsigned short>(d::channel<14>(texture, t, 0));
        out[1] = static_cast<unsigned short>(d::channel<14>(texture, t, 1));
        out[2] = static_cast<unsigned short>(d::channel<14>(texture, t, 2));
    }
}

}  // namespace

void MP_line2D16intAlignToUShort(int width, int height, const unsigned short* texture, unsigned short* destination,
                                 float x0, float dx, float y)
{
    alignRow<false>(width, height, texture, destination, x0, dx, y);
}

void MP_lineclip2D16intAlignToUShort(int width, int height, const unsigned short* texture, unsigned short* destination,
                                     float x0, float dx, float y)
{
    alignRow<true>(width, height, texture, destination, x0, dx, y);
}
