/*
 * Multiplies the three channels of each pixel by one gain that the pixel's luminance picks from a
 * 65,536-entry table. The two spline operators hand their curve row to runSpline, which obtains
 * the optional colour map, builds the table and calls applyGains; the slider operator builds a
 * ten-point table itself and ends in the same applyGains. The idle test comes first in each entry
 * point, so no table is built for a call it settles. Table and map must be complete before
 * applyGains starts, because its bands only read them.
 */
#include "MP_Gradation.h"

#include <cstring>
#include <memory>
#include <new>

#include "MP_ColorMap.h"
#include "MP_OperatorTail.h"
#include "MP_Spline.h"
#include "MP_TonalPasses.h"

namespace {
// One entry per 16-bit luminance value, so an index masked with 0xFFFF always falls inside the
// table.
constexpr int kTable = 65536;
constexpr float kMapUnit = 1.0f / 32767.0f;  // colour-map weight of 1

// Entry 0 becomes 0 and entry i the curve at i / 65535 divided by i / 65535.
void curveToGains(float* table, int i0, int i1)
{
    // Works in place and must run exactly once per entry, since a second pass would divide gains
    // instead of curve values. Entry 0 is set apart because its divisor is 0. A curve value of 0.6
    // at i = 32768 becomes 0.6 / 0.50001, a gain of about 1.2.
    for (int i = i0; i < i1; ++i) table[i] = i == 0 ? 0.0f : table[i] / (static_cast<float>(i) / 65535.0f);
}

// The gain table of a six-point spline row, on the band runners.
int splineGains(const float* row, float* table)
{
    // Each band writes its own part of the curve and then divides that same part, so no band waits
    // for or reads another's entries.
    return MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        // The row interleaves x and y, while the spline call takes the six x values (even
        // positions) first and the six y values (odd positions) after them.
        MP_cubicSplineTable(i0, i1, table, row[0], row[2], row[4], row[6], row[8], row[10], row[1], row[3], row[5],
                            row[7], row[9], row[11]);
        curveToGains(table, i0, i1);
    });
}

// Luminance of a span's pixel i from the colour map (weights of the span's first pixel on) or the
// fixed weights.
inline float luminanceOf(const float* o, const unsigned short* weights, const float* lum)
{
    // Integer weights that sum to 32767 give the same scale as fixed weights that sum to 1.
    if (weights) return (weights[0] * o[0] + weights[1] * o[1] + weights[2] * o[2]) * kMapUnit;
    return lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
}

inline const unsigned short* spanWeights(const unsigned short* map, const MP_OperatorSpan& s)
{
    // The map stores three weights per pixel in picture order. Row 2, x0 = 10 at width 100 starts
    // at (200 + 10) * 3 = 630. A null map stays null, which makes luminanceOf use the fixed
    // weights.
    return map ? map + (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(s.width) + s.x0) * 3u : nullptr;
}

// The luminance gain table applied to every pixel: 16-bit pass or float frame (see the header).
// Unit selects the working-value form of the 16-bit pass (AdjustLuminance).
int applyGains(const MP_KernelEntry& row, int width, int height, const unsigned short* src, unsigned short* dst,
               int srcBpp, int dstBpp, MP_Params* params, const float* table, const unsigned short* map, bool unit)
{
    // Set by MP_prepareTonalRun, so it may be tested only after that call has succeeded.
    bool full = false;
    if (const int status = MP_prepareTonalRun(row, width, height, src, dst, srcBpp, dstBpp, params, &full);
        status != MP_SUCCESS)
        return status;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    // With unit set, the pass goes through the float frame even when there is nothing to blend, so
    // the table index comes from the 0..1 luminance.
    if (!full && !unit) {
        return MP_runPixelPass16(width, height, src, dst, srcBpp, dstBpp, true,
                                 [&](const unsigned short* in, unsigned short* out, std::size_t i) {
                                     const float r = in[0], g = in[1], b = in[2];
                                     float Y;
                                     if (map) {
                                         const unsigned short* w = map + 3 * i;
                                         Y = (w[0] * r + w[1] * g + w[2] * b) * kMapUnit;
                                     } else {
                                         Y = lum[0] * r + lum[1] * g + lum[2] * b;
                                     }
                                     // The mask keeps the index inside the table even when the
                                     // luminance weights sum to more than 1.
                                     const float k = table[static_cast<unsigned>(static_cast<int>(Y)) & 0xFFFFu];
                                     for (int c = 0; c < 3; ++c) {
                                         const float v = static_cast<float>(in[c]) * k;
                                         // A gain above 1 can leave the 16-bit range: 40000 with
                                         // gain 2 gives 80000 and is stored as 65535.
                                         out[c] = v > 65535.0f ? 65535 : static_cast<unsigned short>(v);
                                     }
                                 });
    }
    MP_OperatorOptions options;
    // MP_prepareTonalRun has already dealt with the geometry row, so the frame is told not to
    // prepare it again.
    options.geometryPrepared = true;
    return MP_RunOperator(
        row, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const unsigned short* weights = spanWeights(map, s);
            for (int i = 0; i < s.count(); ++i) {
                const float* o = s.o + 3 * i;
                const float Y = luminanceOf(o, weights ? weights + 3 * i : nullptr, lum);
                // Here the luminance is 0..1 and has to be scaled first: 0.5 gives 32767.5 and
                // picks entry 32767.
                const float k = table[static_cast<unsigned>(static_cast<int>(Y * 65535.0f)) & 0xFFFFu];
                for (int c = 0; c < 3; ++c) {
                    const float v = o[c] * k;
                    // Written with v < 1 as the test, so a NaN also ends as 1 instead of reaching
                    // the frame.
                    s.e[3 * i + c] = v < 1.0f ? v : 1.0f;
                }
            }
        },
        options);
}

// The spline drivers after their curve row is settled.
int runSpline(const MP_KernelEntry& row, int width, int height, const unsigned short* src, unsigned short* dst,
              int srcBpp, int dstBpp, MP_Params* params, const float* curve)
{
    // The entries start uninitialised; splineGains has to fill all of them before applyGains reads
    // the table.
    const std::unique_ptr<float[]> table(new (std::nothrow) float[kTable]);
    if (!table) return MP_OUTOFMEMORY;
    int status = MP_SUCCESS;
    // A null map is normal outside the adaptive mode, so failure is told by status and not by the
    // pointer.
    const auto map = MP_AdaptiveColourMap(src, width, height, srcBpp, 0.25f, &status);
    if (status != MP_SUCCESS) return status;
    if ((status = splineGains(curve, table.get())) != MP_SUCCESS) return status;
    return applyGains(row, width, height, src, dst, srcBpp, dstBpp, params, table.get(), map.get(), false);
}
}  // namespace

int MP_calcPixelGradationLagrange(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params)
{
    // The table row is looked up once, on the first call, and kept for later ones.
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelGradationLagrange);
    // A true result means the call is already finished, whether by the idle copy or by an error;
    // status says which.
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    return runSpline(kRow, width, height, src, dst, srcBpp, dstBpp, params, params->p[0]);
}

int MP_calcPixelLogGradationLagrange(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                     int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLogGradationLagrange);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    float curve[12];
    // A point (0.6, 0.7) becomes (0.36, 0.49).
    for (int i = 0; i < 12; ++i) curve[i] = params->p[0][i] * params->p[0][i];
    return runSpline(kRow, width, height, src, dst, srcBpp, dstBpp, params, curve);
}

int MP_calcPixelAdjustLuminance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelAdjustLuminance);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const std::unique_ptr<float[]> table(new (std::nothrow) float[kTable]);
    if (!table) return MP_OUTOFMEMORY;
    int status = MP_SUCCESS;
    const auto map = MP_AdaptiveColourMap(src, width, height, srcBpp, 0.25f, &status);
    if (status != MP_SUCCESS) return status;
    // Eight sliders fill the inner points at even steps of 1/9, and the ends are pinned to (0, 0)
    // and (1, 1). Slider p[3][0] becomes ys[4], the curve's value at 4/9.
    float xs[10], ys[10];
    for (int k = 0; k < 10; ++k) xs[k] = static_cast<float>(k) / 9.0f;
    ys[0] = 0.0f;
    for (int k = 0; k < 8; ++k) ys[k + 1] = params->p[k][0];
    ys[9] = 1.0f;
    MP_CubicNPtSplineTable(kTable - 1, table.get(), 10, xs, ys, 0.0f, 1.0f);
    // The ten-point curve is filled by one call, so its gains are also made in one go, and only
    // after the whole curve stands.
    curveToGains(table.get(), 0, kTable);
    return applyGains(kRow, width, height, src, dst, srcBpp, dstBpp, params, table.get(), map.get(), true);
}
