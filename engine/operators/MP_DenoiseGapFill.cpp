/*
 * Smooths pixels whose 3x3 neighbourhood differs in luminance from the centre by a moderate
 * amount, repeating this in one to ten passes. The entry function derives the pass count and hands
 * the pass runner two callbacks: one sets the limits of a pass, the other filters a band of rows
 * with them. Within a band each pixel is either carried over or mixed with the mean and median of
 * its nine neighbourhood values. The limits live in one shared pass object, so they must be set
 * before any row of that pass is filtered.
 */
#include "MP_DenoiseGapFill.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Geometry.h"
#include "MP_Median9.h"
#include "MP_OperatorTail.h"
#include "MP_PassResult.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"

namespace {

// One filter pass over the pictures of the pass (MP_PassBuffers), writing 3 values a pixel.
struct GapFillPass : MP_PassPictures {
    // The two limits bound the luminance spread on a 0 to 1 scale; all three values are rewritten
    // for each pass and only read while rows run.
    float threshold = 0.0f, lower = 0.0f, smoothing = 0.0f;
    const MP_Params* params = nullptr;  // selective opacity when geometry is in use, else null

    void rows(int y0, int y1) const
    {
        const std::size_t rowValues = static_cast<std::size_t>(width) * static_cast<std::size_t>(inStride);
        // Two extra entries hold the neighbours just outside the span, so a pixel at offset i
        // finds left, own and right column at i, i + 1 and i + 2.
        int columns[MP_OPERATOR_SPAN + 2];
        float opacity[MP_OPERATOR_SPAN];
        for (int y = y0; y < y1; ++y) {
            // At the top and bottom edge the pixel's own row stands in for the absent one, in
            // panorama mode too; row 0 therefore counts twice.
            const unsigned short* window[3] = {in + static_cast<std::size_t>(y > 0 ? y - 1 : 0) * rowValues,
                                               in + static_cast<std::size_t>(y) * rowValues,
                                               in + static_cast<std::size_t>(y + 1 < height ? y + 1 : y) * rowValues};
            unsigned short* target =
                out + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * static_cast<std::size_t>(outStride);
            for (int x0 = 0; x0 < width; x0 += MP_OPERATOR_SPAN) {
                const int x1 = width - x0 > MP_OPERATOR_SPAN ? x0 + MP_OPERATOR_SPAN : width;
                MP_neighbourColumns(x0, x1, width, panorama, columns);
                // Without geometry both flags stay set, so the test below short-circuits and never
                // reads the unfilled opacity array.
                int cover = MP_GEO_COVER_SOME | MP_GEO_COVER_FULL;
                if (params) cover = MP_calcGeometryRowOpacity(y, x0, x1, params, opacity);
                for (int x = x0; x < x1; ++x) {
                    // Opacity acts only as a yes or no here: 0.1 selects a pixel as fully as 1.0.
                    const bool selected = (cover & MP_GEO_COVER_FULL) || opacity[x - x0] > 0.0f;
                    pixel(window, columns + (x - x0), x, selected,
                          target + static_cast<std::size_t>(x) * static_cast<std::size_t>(outStride));
                }
            }
        }
    }

    void pixel(const unsigned short* const window[3], const int columns[3], int x, bool selected,
               unsigned short* target) const
    {
        const std::size_t stride = static_cast<std::size_t>(inStride);
        const unsigned short* centre = window[1] + static_cast<std::size_t>(x) * stride;
        float c[3];
        for (int ch = 0; ch < 3; ++ch) c[ch] = static_cast<float>(centre[ch]) * MP_WINDOW_UNIT;
        const float lc = (lum[0] * c[0] + lum[1] * c[1] + lum[2] * c[2]) * 65535.0f;
        // The clamp keeps the value a valid index into the mask table.
        const int centreLum = lc > 0.0f ? (lc < 65535.0f ? static_cast<int>(lc) : 65535) : 0;
        bool treat = false;
        if (selected) {
            int spread = 0;
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k) {
                    const unsigned short* p = window[r] + static_cast<std::size_t>(columns[k]) * stride;
                    const int d = MP_luminanceOf(p, fixedLum[0], fixedLum[1], fixedLum[2]) - centreLum;
                    // Keeps the largest absolute difference: -300 and 200 give 300.
                    spread = d < 0 ? (-d > spread ? -d : spread) : (d > spread ? d : spread);
                }
            const float z = static_cast<float>(spread) * MP_WINDOW_UNIT;
            // A spread below the lower limit is left as flat, one at or above the threshold as an
            // edge. A threshold of 0 treats nothing.
            treat = lower <= z && z < threshold;
        }
        if (treat) {
            const float w = mask[centreLum];
            for (int ch = 0; ch < 3; ++ch) {
                int v[9];
                int sum = 0;
                for (int r = 0; r < 3; ++r)
                    for (int k = 0; k < 3; ++k) {
                        v[3 * r + k] = window[r][static_cast<std::size_t>(columns[k]) * stride + ch];
                        sum += v[3 * r + k];
                    }
                const int m = panorama ? MP_median9Network(v) : MP_median9Rows(v);
                // Eight values of 1000 and one of 10000 have mean 2000 and median 1000; smoothing
                // 0.25 gives 1250, here scaled to the unit range.
                const float mixed = static_cast<float>(sum) * (smoothing * MP_WINDOW_UNIT * 0.11111111f) +
                                    static_cast<float>(m) * (1.0f - smoothing) * MP_WINDOW_UNIT;
                c[ch] = c[ch] * (1.0f - w) + mixed * w;
            }
        }
        // Untreated pixels are written as well, since the output must be a complete picture. The
        // comparisons come before the cast, so out-of-range values saturate and NaN becomes 0.
        for (int ch = 0; ch < 3; ++ch) {
            const float v = c[ch] * 65535.0f;
            target[ch] = static_cast<unsigned short>(v > 0.0f ? (v < 65535.0f ? static_cast<int>(v) : 65535) : 0);
        }
    }
};

}  // namespace

int MP_calcPixelDeNoiseGapfill(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseGapfill);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float t0 = params->p[0][0];
    const float s0 = params->p[2][0];
    const float iterations = params->p[1][0] * 9.0f + 0.1f;
    // A control of 0 gives 1 pass, 0.5 gives 4.6 and so 5, and 1 gives the maximum of 10.
    const int passes = iterations > 0.0f ? (iterations < 9.0f ? static_cast<int>(iterations) : 9) + 1 : 1;
    GapFillPass pass;
    MP_PassBuffers buffers;
    if (const int status = buffers.begin(kRow, width, height, src, dst, srcBpp, dstBpp, params, passes, pass);
        status != MP_SUCCESS)
        return status;
    pass.params = params->geometry_needed != 0 ? params : nullptr;
    const float n = static_cast<float>(passes);
    return buffers.run(
        pass,
        [&](int j) {
            // Threshold and smoothing shrink linearly with j. With t0 = 0.1 and 5 passes, j = 0
            // gives limits 0.02 and 0.1, j = 2 gives 0.015 and 0.06, j = 4 gives 0.005 and 0.02.
            pass.threshold = t0 * static_cast<float>(passes - j) / n;
            pass.smoothing = static_cast<float>(passes - j) * s0 / n;
            pass.lower = pass.threshold * 0.25f <= 0.02f ? pass.threshold * 0.25f : 0.02f;
        },
        [&](int y0, int y1) { pass.rows(y0, y1); });
}
