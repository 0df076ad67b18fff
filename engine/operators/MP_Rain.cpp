/*
 * Draws semi-transparent streaks over a copy of the source and hands both pictures to the layer
 * compositing pass, which writes the destination. Drops are drawn one after another, because they
 * overlap in the shared buffer and take their random values from one sequence. Until compositing
 * starts, a failure or cancellation leaves the destination as it was.
 */
#include "MP_Rain.h"

#include <cmath>
#include <cstddef>

#include "MP_Arguments.h"
#include "MP_KernelTable.h"
#include "MP_LayerComposite.h"
#include "MP_LightPasses.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr int kBatch = 65536;
constexpr int kDropColour = 52428;  // 0.8 of full scale

struct Drop {
    float x, y, alpha, length;
};

// Keeps 15 bits, so the result runs from 0 to 32767 / 32768 and never reaches 1.
inline float unitDraw() { return static_cast<float>(MP_rand() & 0x7FFF) * (1.0f / 32768.0f); }

// Wraps v into [0, n).
inline int wrapIndex(int v, int n)
{
    // The remainder takes the sign of v: -1 with n = 10 stays -1 and becomes 9.
    v %= n;
    return v < 0 ? v + n : v;
}

inline void mixDrop(unsigned short* pixel, float weight)
{
    // The weight must not exceed 1; the sum below then stays under 2^30 and fits an int.
    const int W = static_cast<int>(weight * 16383.0f);
    if (W <= 0) return;
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<unsigned short>(((16383 - W) * pixel[c] + W * kDropColour) >> 14);
}

void drawDrop(unsigned short* picture, int stride, int width, int height, float slope, const Drop& d)
{
    int r = wrapIndex(static_cast<int>(d.y), height);
    const float w = static_cast<float>(width);
    float X = std::fmod(d.x, w);
    const int steps = static_cast<int>(d.length);
    // Needs a length above 0, which the caller ensures with its minimum of 1.
    const float inv = 1.0f / d.length;
    for (int s = 0; s < steps; ++s) {
        const float u = static_cast<float>(s) * inv;
        // Opacity climbs to its peak at 80 % of the length and then drops quickly: for length 10,
        // step 4 has 0.5, step 8 has 1 and step 9 has 0.5.
        const float p = u < 0.8f ? 1.25f * u : 1.0f - 5.0f * (u - 0.8f);
        // One correction per step is enough while the slope stays within -1..1. The second test
        // also catches a tiny negative X that rounds up to w.
        if (X < 0.0f) X += w;
        if (X >= w) X -= w;
        const int c = MP_imin(static_cast<int>(X), width - 1);
        const float f = X - static_cast<float>(c);
        const float wl = (1.0f - f) * d.alpha * p;
        const float wr = (1.0f - wl) * d.alpha * p;
        unsigned short* row = picture + static_cast<std::size_t>(r) * static_cast<std::size_t>(width) * stride;
        mixDrop(row + static_cast<std::size_t>(c) * stride, wl);
        mixDrop(row + static_cast<std::size_t>(c + 1 < width ? c + 1 : 0) * stride, wr);
        r = r + 1 < height ? r + 1 : 0;
        X += slope;
    }
}

}  // namespace

int MP_calcPixelRain(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                     MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelRain);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    // A 1000 x 500 picture gets about 750 drops at slider 0 and 75000 at 1.
    const int n = static_cast<int>((H + W) * 50.0f * (0.01f + 0.99f * MP_unitSlider(params->p[0][0])));
    const float lengthBase = std::pow(H, 0.6f) * (0.01f + 0.99f * MP_unitSlider(params->p[1][0]));
    const float slope = (MP_unitSlider(params->p[2][0]) - 0.5f) * 2.0f;
    const float alphaRange = 0.4f * (1.0f - MP_unitSlider(params->p[3][0]));

    const int stride = dstBpp / 2;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* drawn = static_cast<unsigned short*>(MP_UpdateBuffer(pixels * stride * sizeof(unsigned short)));
    if (!drawn) return MP_OUTOFMEMORY;
    if (const int status = MP_copyPictureBands(src, srcBpp / 2, drawn, stride, width, height); status != MP_SUCCESS)
        return status;

    // Set before the first draw; an added or reordered unitDraw call changes the values of the
    // drops that follow.
    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < n; i += kBatch) {
        if (MP_isCalculatingCancelRequest.load() != 0) return MP_CANCELLED;
        const int end = MP_imin(i + kBatch, n);
        for (int q = i; q < end; ++q) {
            Drop d;
            d.x = unitDraw() * W;
            // Start rows advance evenly from top to bottom with q; only column, opacity and length
            // are random.
            d.y = static_cast<float>(q) / static_cast<float>(n) * H;
            d.alpha = unitDraw() * alphaRange;
            d.length = MP_max(1.0f, lengthBase * (unitDraw() * 0.5f + 0.5f));
            drawDrop(drawn, stride, width, height, slope, d);
        }
        MP_ReportProgress(static_cast<float>(end) / static_cast<float>(n) * 0.5f);
    }
    return MP_CompositeLayer(width, height, src, drawn, dst, srcBpp, dstBpp, params, kRow.layerRow, kRow.geometryRow);
}
