/*
 * Turns local luminance contrast into pencil lines, in grey or in the pixel's own colour, through
 * one driver template. A call first prepares its own window, luminance plane and lookup tables;
 * once the operator frame starts, its span callback only reads them, so anything that fails during
 * preparation returns before a pixel is drawn. For each pixel the callback averages tabulated
 * differences over the window, converts the mean into a line strength and mixes the line with the
 * source by the mask. Neighbours come from the plane rather than from the source buffer, which is
 * what lets the picture be processed in place.
 */
#include "MP_PencilDrawing.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_DrawingWindow.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"

namespace {

// Signed differences run from -65535 to 65535, so the indices kHalf + d cover 1 to 131071 of the
// 131072 entries.
constexpr int kHalf = 65536;     // centre of the signed-difference table
constexpr int kEntries = 65536;  // entries of the line table and of each half of the difference table

// What the band pass of one call reads; written before the pass, then only read.
struct PencilCall {
    MP_DrawingWindow window;
    std::unique_ptr<unsigned short[]> plane;
    std::unique_ptr<float[]> difference;  // (|d| / 65535)^(P + 0.001) at kHalf + d, d = -65535..65535
    std::unique_ptr<float[]> mask;        // m(i / 65535)
    std::unique_ptr<float[]> line;        // (i / 65535)^S
};

int prepareCall(PencilCall& call, int width, int height, const unsigned short* src, const unsigned short* dst,
                int srcBpp, int dstBpp, const MP_Params* params, int maskRow)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The 0.001 of the exponent is already added here, so the tables use P as it stands: slider
    // 0.75 gives 0.26 - 0.12 + 0.001 = 0.141.
    const float P = 0.26f - 0.16f * MP_unitSlider(params->p[0][0]) + 0.001f;
    const float S = (1.0f - MP_unitSlider(params->p[1][0])) * 0.5f + 0.4f;
    // A scale product below 0.08 (or NaN) still draws with K = 2.
    const int K = MP_drawingHalfHeight(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 2);
    if (const int status = call.window.prepare(width, height, K, params); status != MP_SUCCESS) return status;
    call.plane = MP_allocLuminancePlane(width, height);
    call.difference.reset(new (std::nothrow) float[2 * kHalf]);
    call.mask.reset(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    call.line.reset(new (std::nothrow) float[kEntries]);
    // One test serves all four allocations; the unique_ptrs release whichever succeeded.
    if (!call.plane || !call.difference || !call.mask || !call.line) return MP_OUTOFMEMORY;

    if (const int status = MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, call.plane.get());
        status != MP_SUCCESS)
        return status;
    if (const int status = MP_maskTable(params->p[maskRow], call.mask.get()); status != MP_SUCCESS) return status;
    float* difference = call.difference.get();
    float* line = call.line.get();
    difference[0] = 1.0f;  // never read: differences end at -65535
    // Each i writes only its own mirrored pair and its own line entry, so bands do not touch each
    // other's data. For i = 0 both halves meet at kHalf, with the value 0 because P is positive.
    return MP_ForEachBand(kEntries, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            const float u = static_cast<float>(i) * MP_WINDOW_UNIT;
            const float t = std::pow(u, P);
            difference[kHalf + i] = t;
            difference[kHalf - i] = t;
            line[i] = std::pow(u, S);
        }
    });
}

// The mean difference-table value of the window of (x, y) against the centre value c. Interior:
// the caller guarantees hmax <= x < width - hmax, so no column is clipped or wrapped.
template <bool Interior>
float windowMean(const PencilCall& call, int x, int y, int c)
{
    const MP_DrawingWindow& win = call.window;
    // Shifting the base by the centre value lets samples index the table directly, without a
    // subtraction per sample: t[n] is difference[kHalf + n - c]. With c = 1000 and n = 3000 that
    // is entry 67536, a difference of 2000.
    const float* t = call.difference.get() + kHalf - c;
    const int w = win.width;
    int d0, d1;
    win.rows(y, d0, d1);
    float sum = 0.0f;
    int count = 0;
    for (int d = d0; d <= d1; ++d) {
        const int h = win.half[d + win.K];
        const unsigned short* row = call.plane.get() + static_cast<std::size_t>(y + d) * static_cast<std::size_t>(w);
        if (Interior) {
            const unsigned short* r = row + x;
            for (int e = -h; e <= h; ++e) sum += t[r[e]];
            count += 2 * h + 1;
        } else if (!win.panorama) {
            // Clips the span to the picture and counts only what is left: with w = 100, x = 95 and
            // h = 10, e runs from -10 to 4, which is 15 samples.
            const int e0 = -h > -x ? -h : -x;
            const int e1 = h < w - 1 - x ? h : w - 1 - x;
            for (int e = e0; e <= e1; ++e) sum += t[row[x + e]];
            count += e1 - e0 + 1;
        } else {
            // Wrapping drops no sample, so the count stays 2h + 1 right up to the edges.
            const int* col = win.wrapped(x);
            for (int e = -h; e <= h; ++e) sum += t[row[col[e]]];
            count += 2 * h + 1;
        }
    }
    return sum / static_cast<float>(count);  // the centre row always holds the centre: count >= 1
}

// The shared driver; Colour: the line takes the pixel's own colour.
template <bool Colour>
int runDrawing(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
               int dstBpp, MP_Params* params)
{
    PencilCall call;
    if (const int status = prepareCall(call, width, height, src, dst, srcBpp, dstBpp, params, row.splineRow);
        status != MP_SUCCESS)
        return status;
    return MP_RunOperator(row, width, height, src, dst, srcBpp, dstBpp, params, [&call](const MP_OperatorSpan& s) {
        const std::size_t rowStart = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(call.window.width);
        const unsigned short* plane = call.plane.get();
        const float* mask = call.mask.get();
        const float* line = call.line.get();
        // Splitting the span by zone keeps the clipping and wrapping work out of the pixels whose
        // window fits completely between the left and right edges.
        MP_forEachRadiusZoneIn(call.window.width, call.window.hmax, s.x0, s.x1, [&](int xa, int xb, bool interior) {
            for (int x = xa; x < xb; ++x) {
                const int i = x - s.x0;
                // A null opacity means every pixel is drawn. For a skipped pixel the effect entry
                // stays unwritten.
                if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
                const int c = plane[rowStart + static_cast<std::size_t>(x)];
                const float mean = interior ? windowMean<true>(call, x, s.y, c) : windowMean<false>(call, x, s.y, c);
                // Maps means of 0.4 to 1 onto roughly 0 to 1: a mean of 0.5 gives w of about 0.167
                // and a table index near 10922.
                const float w = (mean - 0.4f) * 1.66666f;
                int at = static_cast<int>(w * 65535.0f);
                // Only the upper end needs limiting, since a negative index comes only with a
                // negative w, and the next line then never reads the table.
                at = at < kEntries ? at : kEntries - 1;
                const float strength = w < 0.0f ? 0.0f : line[at];  // 0: no line
                const float m = mask[c];
                const float* o = s.o + 3 * i;
                float* e = s.e + 3 * i;
                for (int ch = 0; ch < 3; ++ch) {
                    // Full strength gives black for the pencil and the pixel's colour for the
                    // colour pencil; strength 0 gives white in both. A channel of 0.4 at strength
                    // 0.5 becomes 0.5 in pencil and 0.7 in colour.
                    const float drawn = Colour ? o[ch] * strength + (1.0f - strength) : 1.0f - strength;
                    e[ch] = o[ch] * (1.0f - m) + drawn * m;
                }
            }
        });
    });
}

}  // namespace

int MP_calcPixelPencilPaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    // The static reference makes the table lookup happen once, on the first call.
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelPencilPaint);
    return runDrawing<false>(kRow, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelColorPencilPaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorPencilPaint);
    return runDrawing<true>(kRow, width, height, src, dst, srcBpp, dstBpp, params);
}
