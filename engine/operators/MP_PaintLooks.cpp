/*
 * Computes three looks on 16-bit pixels: a window filter that swaps a pixel for the mean around
 * it, a darkening per channel that grows down the picture, and a grid of round dots. The entry
 * points check their arguments, turn sliders into working values and pass a span callback to the
 * operator frame, which does the layer blend and selective areas. The last two prepare the
 * geometry themselves, since they must know beforehand whether that blend is needed; without it
 * they write integer results directly. The dots are finished in the scratch buffer before the
 * destination is written.
 */
#include "MP_PaintLooks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "MP_Arguments.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

float unitValue(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }  // NaN as 0

// Geometry prepared here, for drivers that choose their pass before the frame runs: whether the
// full task runs.
int prepareLayer(const MP_KernelEntry& row, int width, int height, MP_Params* params, bool& full)
{
    const int status = MP_calcPrepareGeometry(width, height, row.geometryRow, params);
    // geometry_needed is read after the preparation above, so the order of the two lines matters.
    // full is set even when status reports a failure; callers test status first.
    full = MP_isFullTaskNeeded(MP_readLayerRow(params, row.layerRow), params->geometry_needed != 0);
    return status;
}

// The first three values of every pixel of from into to (stride toStride), on the band runners.
int copyPixels(int width, int height, const unsigned short* from, int fromStride, unsigned short* to, int toStride)
{
    return MP_ForEachBand(height, [&](int y0, int y1, int) {
        // y0 and y1 are widened before the multiplication, so the pixel index cannot overflow int
        // on large pictures. Values after the third of a target pixel stay as they are.
        for (std::size_t i = static_cast<std::size_t>(y0) * width; i < static_cast<std::size_t>(y1) * width; ++i)
            for (int c = 0; c < 3; ++c) to[i * toStride + c] = from[i * fromStride + c];
    });
}

}  // namespace

// One walk over the window gathers both the number of darker samples and the colour sums, so the
// choice between own colour and mean needs no second pass.
int MP_calcPixelOilpaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelOilpaint);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    MP_RadiusWindow window;
    if (const int status = window.prepare(width, height, MP_calcRadiusStep(params), params, false);
        status != MP_SUCCESS)
        return status;
    MP_OperatorOptions options;
    // The callback reads pixels other than its own, so an in-place run must not show it rows that
    // are already rewritten.
    options.readsNeighbours = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&window](const MP_OperatorSpan& s) {
            const std::size_t stride = static_cast<std::size_t>(s.sourceStride);
            MP_forEachRadiusZoneIn(s.width, window.hmax, s.x0, s.x1, [&](int xa, int xb, bool interior) {
                for (int x = xa; x < xb; ++x) {
                    const unsigned short* own = s.pixel(x, s.y);
                    const int c = own[0] + own[1] + own[2];
                    int n = 0, darker = 0;
                    // 64 bits, because full-scale samples would overflow an unsigned 32-bit sum
                    // beyond 65537 of them.
                    std::uint64_t sum[3] = {0, 0, 0};
                    const auto sample = [&](std::size_t at, float, int, int) {
                        const unsigned short* p = s.source + at * stride;
                        ++n;
                        // The comparison is strict: samples of equal brightness do not count as
                        // darker, which is why a flat region ends with darker = 0 and takes its
                        // own mean.
                        darker += p[0] + p[1] + p[2] < c ? 1 : 0;
                        sum[0] += p[0];
                        sum[1] += p[1];
                        sum[2] += p[2];
                    };
                    if (interior)
                        window.walk<true>(x, s.y, sample);
                    else
                        window.walk<false>(x, s.y, sample);
                    const float* o = s.o + 3 * (x - s.x0);
                    float* e = s.e + 3 * (x - s.x0);
                    // With n = 9 the integer quarters are 6 and 2, so 3 to 5 darker samples keep
                    // the pixel and 0 to 2 or 6 to 9 give the mean. The test for n = 0 also guards
                    // the division below.
                    if (n == 0 || (darker < (3 * n) / 4 && darker > n / 4)) {
                        for (int ch = 0; ch < 3; ++ch) e[ch] = o[ch];
                    } else {
                        // Averaging and scaling from 16-bit values to the 0..1 range of the frame
                        // are folded into one factor.
                        const float k = MP_WINDOW_UNIT / static_cast<float>(n);
                        for (int ch = 0; ch < 3; ++ch) e[ch] = static_cast<float>(sum[ch]) * k;
                    }
                }
            });
        },
        options);
}

int MP_calcPixelUnderWater(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelUnderWater);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float z = unitValue(params->p[0][0]);
    bool full = false;
    if (const int status = prepareLayer(kRow, width, height, params, full); status != MP_SUCCESS) return status;
    // Keep factors of row y in 1/16384: 16384 - trunc(16384 clamp(1.5 (g - offset), 0, 1)).
    const auto keep = [z, height](int y, int* k) {
        // Example: height 1000, y = 500, z = 0.5 give g = 0.6, so a is 0.9, 0.525 and 0.15 and k
        // becomes 1639, 7783 and 13927. Red fades first because its offset is 0.
        const float g = static_cast<float>(y) / static_cast<float>(height) * 0.2f + z;
        const float offsets[3] = {0.0f, 0.25f, 0.5f};
        for (int c = 0; c < 3; ++c) {
            float a = 1.5f * (g - offsets[c]);
            // The limit keeps k within 0..16384, so a channel can neither brighten nor turn
            // negative.
            a = a > 0.0f ? (a < 1.0f ? a : 1.0f) : 0.0f;
            k[c] = 16384 - static_cast<int>(a * 16384.0f);
        }
    };
    MP_OperatorOptions options;
    // prepareLayer has already done this work; the flag tells the frame so.
    options.geometryPrepared = true;
    if (!full)
        return MP_RunIntegerOperator(
            kRow, width, height, src, dst, srcBpp, dstBpp, params,
            [&](const unsigned short* source, int stride, int x, int y, float* out) {
                int k[3];
                keep(y, k);
                const unsigned short* p =
                    source + (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * stride;
                // The product is at most 65535 * 16384, which fits a signed 32-bit int, and float
                // holds the 16-bit result exactly.
                for (int c = 0; c < 3; ++c) out[c] = static_cast<float>((p[c] * k[c]) >> 14);
            },
            options);
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            int k[3];
            // The factors depend on the row alone, so one computation serves the whole span.
            keep(s.y, k);
            for (int x = s.x0; x < s.x1; ++x) {
                const unsigned short* p = s.pixel(x, s.y);
                for (int c = 0; c < 3; ++c)
                    s.e[3 * (x - s.x0) + c] = static_cast<float>((p[c] * k[c]) >> 14) * MP_WINDOW_UNIT;
            }
        },
        options);
}

int MP_calcPixelHalftone(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelHalftone);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float scale = params->previewscalingfactor;
    // D is both the nominal half-width of a cell and the base of the dot radius. Slider 0.5 at
    // scale 1 gives D = 26, hence u = 26 and a grid step of 52.
    const float D = 48.0f * unitValue(params->p[0][0]) * scale + 2.0f;
    const float a = unitValue(params->p[1][0]);
    const float sharp = unitValue(params->p[2][0]) + 1.0f;
    // sharp runs from 1 to 2, so the exponent runs from 1 to 4; a larger one shrinks the dots of
    // midtones faster than those of shadows.
    const float exponent = sharp * sharp;
    const int srcStride = srcBpp / 2, dstStride = dstBpp / 2;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

    auto* dots = static_cast<unsigned short*>(MP_UpdateBuffer(pixels * 3 * sizeof(unsigned short)));
    if (dots == nullptr) return MP_OUTOFMEMORY;
    bool full = false;
    int status = prepareLayer(kRow, width, height, params, full);
    // The dots start as a copy of the source, so pixels that no dot covers keep their colour.
    if (status == MP_SUCCESS) status = copyPixels(width, height, src, srcStride, dots, 3);
    if (status != MP_SUCCESS) return status;

    int u = static_cast<int>(D + 0.05f);
    if (u < 1) u = 1;  // a step of 0 would never advance
    const auto at = [width](int x, int y) { return static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x); };
    int rowNumber = 0;
    // The row at -2u has an empty cell and draws nothing, but it takes number 0. The row at v = 0
    // is therefore odd and has centres at 0, 2u, 4u, while the next row is shifted by u.
    for (int v = -2 * u;; v += 2 * u, ++rowNumber) {
        if (MP_UI_GetIsCalculatingCancelRequest() != 0) return MP_CANCELLED;
        const int r0 = v - u > 0 ? v - u : 0, r1 = v + u < height - 1 ? v + u : height - 1;
        for (int c = rowNumber % 2 == 0 ? -u : -2 * u;; c += 2 * u) {
            const int c0 = c - u > 0 ? c - u : 0, c1 = c + u < width - 1 ? c + u : width - 1;
            // A cell wholly outside the picture has crossed bounds after clipping. Skipping it
            // keeps n above 0 for the division.
            if (r0 <= r1 && c0 <= c1) {
                std::uint64_t sum = 0;
                for (int y = r0; y <= r1; ++y)
                    for (int x = c0; x <= c1; ++x) {
                        const unsigned short* p = src + at(x, y) * srcStride;
                        sum += (p[0] + 2 * p[1] + p[2]) >> 2;
                    }
                const std::uint64_t n = static_cast<std::uint64_t>(r1 - r0 + 1) * static_cast<std::uint64_t>(c1 - c0 + 1);
                const float mu = static_cast<float>(sum / n);
                // A black cell gives rho = 1.414 D, about the distance from the centre to the
                // cell's corner, so black areas are covered without gaps. A white cell gives 0.
                const float rho = D * 1.414f * std::pow((65535.0f - mu) * MP_WINDOW_UNIT, exponent);
                if (rho > scale) {
                    const int r = static_cast<int>(rho);
                    const float rho2 = rho * rho;
                    const long long limit = static_cast<long long>(rho2);
                    // A box of trunc(rho) around the centre is enough: one step further the
                    // squared distance already exceeds rho2.
                    for (int y = v - r > 0 ? v - r : 0; y <= (v + r < height - 1 ? v + r : height - 1); ++y)
                        for (int x = c - r > 0 ? c - r : 0; x <= (c + r < width - 1 ? c + r : width - 1); ++x) {
                            const long long q = static_cast<long long>(x - c) * (x - c) + static_cast<long long>(y - v) * (y - v);
                            if (q >= limit) continue;
                            // Example: a = 1, rho2 = 100, q = 25 give f = 4096, a quarter of the
                            // source value. With a = 0, f is 16384 and the pixel is unchanged.
                            const int f = static_cast<int>(static_cast<float>(q) / rho2 * a * 16384.0f +
                                                           (1.0f - a) * 16384.0f);
                            const unsigned short* p = src + at(x, y) * srcStride;
                            unsigned short* d = dots + 3 * at(x, y);
                            for (int ch = 0; ch < 3; ++ch) d[ch] = static_cast<unsigned short>((f * p[ch]) >> 14);
                        }
                }
            }
            // Tested after drawing, so the first centre at or past the right edge still counts.
            // With width 100 and u = 26 the centre at 104 has the cell 78..99. The row loop ends
            // the same way.
            if (c >= width) break;
        }
        if (v >= 0 && v % 1024 == 0) MP_ReportProgress(static_cast<float>(v) / static_cast<float>(height));
        if (v >= height) break;
    }
    // src is no longer needed here, so the copy also works when dst is the same buffer.
    if (!full) return copyPixels(width, height, dots, 3, dst, dstStride);
    MP_OperatorOptions options;
    options.geometryPrepared = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [dots, width](const MP_OperatorSpan& s) {
            const unsigned short* d = dots + 3 * (static_cast<std::size_t>(s.y) * width + static_cast<std::size_t>(s.x0));
            for (int i = 0; i < 3 * s.count(); ++i) s.e[i] = static_cast<float>(d[i]) * MP_WINDOW_UNIT;
        },
        options);
}
