/*
 * Lets colours creep, pixel by pixel, towards the local peaks of a fixed intensity map.
 * MP_calcPixelPointilize builds and blurs the map, runs smearRows over row bands n times while
 * swapping two scratch pictures, and composites the last one into the destination. The map must be
 * complete before the first pass, because smearRows takes its targets from it and never changes
 * it.
 */
#include "MP_AbstractPainting.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_KernelTable.h"
#include "MP_LayerComposite.h"
#include "MP_LightPasses.h"
#include "MP_OperatorTail.h"

namespace {

constexpr int kLayerRow = 2;

// Strides count 16-bit values, not bytes. The pictures in and out must differ, because a band also
// reads the rows just outside it.
struct Pass {
    int width, height;
    const unsigned short* in;
    int inStride;
    unsigned short* out;
    int outStride;
    const unsigned short* map;
    int keep;  // w of 256
};

void smearRows(const Pass& p, int y0, int y1)
{
    const int W = p.width, H = p.height, a = 256 - p.keep, k = p.keep;
    const std::size_t is = static_cast<std::size_t>(p.inStride), os = static_cast<std::size_t>(p.outStride);
    auto copyPixel = [&](std::size_t i) {
        const unsigned short* s = p.in + i * is;
        unsigned short* d = p.out + i * os;
        d[0] = s[0], d[1] = s[1], d[2] = s[2];
    };
    for (int y = y0; y < y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * W;
        // Frame pixels lack a full 3 x 3 neighbourhood. Copying them also covers pictures under
        // three pixels wide or high and keeps the offsets below inside the map.
        if (y == 0 || y == H - 1 || W < 3) {
            for (int x = 0; x < W; ++x) copyPixel(row + x);
            continue;
        }
        copyPixel(row);
        // Offsets are relative to x = 0. At y = 1 the first wraps below zero in std::size_t, and
        // adding x >= 1 brings it back to a valid index.
        const std::size_t offsets[8] = {row - W - 1, row - W, row - W + 1, row - 1, row + 1, row + W - 1, row + W,
                                        row + W + 1};
        for (int x = 1; x < W - 1; ++x) {
            const std::size_t i = row + x;
            std::size_t target = i;
            unsigned short best = p.map[i];
            for (const std::size_t o : offsets)
                if (p.map[o + x] > best) best = p.map[o + x], target = o + x;
            const unsigned short* t = p.in + target * is;
            const unsigned short* s = p.in + i * is;
            unsigned short* d = p.out + i * os;
            // The weights add up to 256, so the result fits 16 bits. With k = 134 and a = 122,
            // 1000 here and 3000 at the target give 500000 >> 8 = 1953.
            for (int c = 0; c < 3; ++c) d[c] = static_cast<unsigned short>((t[c] * a + s[c] * k) >> 8);
        }
        copyPixel(row + W - 1);
    }
}

}  // namespace

int MP_calcPixelPointilize(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelPointilize);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float q = params->previewscalingfactor;
    // Squaring q shortens the strokes on reduced previews: a full slider gives 50 passes at q = 1
    // but 13 at q = 0.5. At least one pass runs, so pass.out ends up holding a result.
    const int n = static_cast<int>(MP_unitSlider(params->p[0][0]) * 49.0f * q * q + 1.0f);
    const int keep = static_cast<int>(256.0f * 0.98f * std::pow(MP_unitSlider(params->p[1][0]), 0.9f));
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    std::unique_ptr<unsigned short[]> map(new (std::nothrow) unsigned short[pixels]);
    MP_EffectLayer A(width, height, dstBpp), B(width, height, dstBpp);
    if (!map || !A.pixels() || !B.pixels()) return MP_OUTOFMEMORY;

    const int wr = static_cast<int>(16384.0f * params->lumr), wg = static_cast<int>(16384.0f * params->lumg),
              wb = static_cast<int>(16384.0f * params->lumb);
    const int inStride = srcBpp / 2;
    int status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (std::size_t i = static_cast<std::size_t>(y0) * width; i < static_cast<std::size_t>(y1) * width; ++i) {
            const unsigned short* s = src + i * static_cast<std::size_t>(inStride);
            const int hi = std::max({s[0], s[1], s[2]}), lo = std::min({s[0], s[1], s[2]});
            map[i] = static_cast<unsigned short>(((wg * s[1] + wr * s[0] + wb * s[2]) >> 15) + ((hi - lo) >> 1));
        }
    });
    if (status == MP_SUCCESS)
        status = MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, map.get(), map.get(), 0, 2);
    if (status != MP_SUCCESS) return status;

    Pass pass{width, height, src, inStride, B.pixels(), dstBpp / 2, map.get(), keep};
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            // Pass 0 goes from src to B; then odd passes read B and write A, and even ones the
            // reverse.
            pass.in = (i & 1) ? B.pixels() : A.pixels();
            pass.out = (i & 1) ? A.pixels() : B.pixels();
            pass.inStride = dstBpp / 2;
        }
        status = MP_ForEachBand(height, [&pass](int y0, int y1, int) { smearRows(pass, y0, y1); });
        if (status != MP_SUCCESS) return status;
        if ((i & 7) == 0) MP_ReportProgress(0.9f * static_cast<float>(i + 1) / static_cast<float>(n));
    }
    status = MP_CompositeLayer(width, height, src, pass.out, dst, srcBpp, dstBpp, params, kLayerRow, kRow.geometryRow);
    if (status != MP_SUCCESS) return status;
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}
