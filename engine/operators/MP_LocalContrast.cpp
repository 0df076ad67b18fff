/*
 * Raises or lowers contrast by moving a pixel away from, or towards, the bilateral mean of its
 * neighbourhood, by an amount read from a power table, then mixes the result with the source
 * through a mask curve. Plain and masked local contrast share one routine: a denoised copy feeds
 * the detail chain, whose luminance and mask planes then drive a float or an integer pixel pass.
 * Colour contrast skips the denoising and works channel by channel against the mean colour of the
 * source. The shared routine also moves the global progress range and keeps its mask curve in a
 * global table, so the order of its steps matters.
 */
#include "MP_LocalContrast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_BilateralMean.h"
#include "MP_DenoiseMinMax.h"
#include "MP_DetailMask.h"
#include "MP_Engine.h"
#include "MP_Geometry.h"
#include "MP_HDRData.h"
#include "MP_OperatorTail.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

// One entry for each 16-bit value, so any result of tableIndex is a valid index.
constexpr int kTable = 65536;
constexpr float kUnit = 1.5259022e-05f;  // 1 / 65535 in single precision
constexpr float kDetailBase = 0.8f;      // details of plain local contrast
constexpr int kMaskThreshold = 256;      // pixels with a lower detail mask keep their source

// Truncates towards zero before clamping: 65535.9 gives 65535 and -3.2 gives 0. The conversion
// comes first, so v has to fit an int.
inline int tableIndex(float v)
{
    const int i = static_cast<int>(v);
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}

// What differs between plain and masked local contrast.
struct Variant {
    const MP_KernelEntry* row;
    // 2 for the plain operator, 7 for the masked one.
    int maskRow;  // "Maskierung" spline
    MP_DetailMaskControls controls;
    bool show;  // draw the mask afterwards (showStrength > 2)
};

// The record the denoise step runs with: the caller's whole record with "Schärfe" 0.5, a flat mask
// curve at 1, layer mode 0 at 100 % and no geometry.
std::unique_ptr<MP_Params> denoiseRecord(const MP_Params& params)
{
    // Works on a copy, so the caller's record keeps its own settings; a null result means out of
    // memory and is left to the caller to test.
    std::unique_ptr<MP_Params> p(new (std::nothrow) MP_Params(params));
    if (!p) return p;
    p->p[0][0] = 0.5f;
    // Six knots (0, 1), (0.2, 1) .. (1, 1): the same weight at every luminance.
    for (int k = 0; k < 6; ++k) {
        p->p[1][2 * k] = 0.2f * static_cast<float>(k);
        p->p[1][2 * k + 1] = 1.0f;
    }
    p->p[2][0] = 0.0f;
    p->p[2][1] = 100.0f;
    std::fill(std::begin(p->p[3]), std::end(p->p[3]), 0.0f);
    return p;
}

int runLocalContrast(const Variant& v, int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                     int dstBpp, MP_Params* params)
{
    const MP_KernelEntry& row = *v.row;
    if (int status = MP_SUCCESS; MP_passIdleOperator(row, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    // Negative below a setting of 0.25, which turns the push away from the mean into a pull
    // towards it.
    const float sigma = MP_localContrastStrength(params->p[1][0]);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

    // Denoised copy (6 bytes a pixel), only until the detail chain has taken its luminance.
    MP_DetailMaskPlanes planes;
    {
        std::unique_ptr<unsigned short[]> denoised(new (std::nothrow) unsigned short[pixels * 3]);
        std::unique_ptr<MP_Params> denoise = denoiseRecord(*params);
        if (!denoised || !denoise) return MP_OUTOFMEMORY;
        _progressdelta *= 0.1f;  // the denoise step reports into the first tenth
        const int denoiseStatus = MP_calcPixelDeNoiseMinMax(width, height, src, denoised.get(), srcBpp, 6, denoise.get());
        // Restored before the status is tested, so a failed or cancelled denoise does not leave
        // the global range at a tenth.
        _progressdelta *= 10.0f;
        if (denoiseStatus != MP_SUCCESS) return denoiseStatus;
        if (const int status =
                MP_MT_calcPixelMaskDetail(width, height, denoised.get(), 6, dstBpp, params, sigma, v.controls, &planes);
            status != MP_SUCCESS)
            return status;
    }
    MP_ReportProgress(0.4f);

    // Tables: the mask curve, the contrast power, the luminance weights and the window.
    std::unique_ptr<float[]> power(new (std::nothrow) float[kTable]);
    if (!power) return MP_OUTOFMEMORY;
    // Not owned here: nothing may refill this global table until the show pass at the end has run.
    float* curve = MP_temp2_table;  // the show pass reads the curve from there
    MP_BilateralWindow bilateral;
    // The braced list runs all three calls before the loop tests the first status; the earliest
    // failure in list order is returned. The power table has scale 1 because sigma is applied per
    // pixel below.
    for (const int status : {MP_maskTable(params->p[v.maskRow], curve), MP_fillContrastPower(power.get(), 1.0f),
                             bilateral.prepare(width, height, params)})
        if (status != MP_SUCCESS) return status;

    if (const int status = MP_calcPrepareGeometry(width, height, row.geometryRow, params); status != MP_SUCCESS)
        return status;
    // The bands report into the second half; the globals stay moved (a caller that reports its own
    // progress sets them again).
    MP_ReportProgress(0.5f);
    // The start has to move before the delta is halved: a range of start 0 and delta 100 becomes
    // 50 and 50, while the reverse order would start at 25.
    _progressstart += 0.5f * _progressdelta;
    _progressdelta *= 0.5f;
    MP_OperatorOptions options;
    options.geometryPrepared = true;
    const unsigned short* L = planes.luminance;
    const unsigned short* mask = planes.mask;
    const float* T = power.get();
    // Returns the mean on the 0..65535 scale of the plane. With the centre as fallback the
    // difference is 0, and since the table holds 0 there, no contrast is added.
    const auto mean = [&](int x, int y, int C) {
        const MP_BilateralSums s = MP_bilateralSumsAt<false>(bilateral, L, nullptr, 0, x, y, C);
        return s.W > 0.0f ? s.S[0] / s.W : static_cast<float>(C);  // no neighbour: the centre itself
    };
    int status;
    if (MP_isFullTaskNeeded(MP_readLayerRow(params, row.layerRow), params->geometry_needed != 0)) {
        status = MP_RunOperator(
            row, width, height, src, dst, srcBpp, dstBpp, params,
            [&](const MP_OperatorSpan& s) {
                const std::size_t at = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
                MP_forEachStoredPixel(s, [&](int x, const float* o, float* e) {
                    const int m = mask[at + x];
                    if (m < kMaskThreshold) return;  // the source colour goes to the layer blend
                    const int C = L[at + x];
                    const float l0 = static_cast<float>(C) * kUnit;
                    const float d = l0 - mean(x, s.y, C) * kUnit;
                    const float t = sigma * T[tableIndex(std::fabs(d) * 65535.0f)];
                    // With l0 = 0.5, a mean of 0.4 and sigma 1, the table gives 0.1^1.4 = 0.040,
                    // so g = 0.540 / 0.501 = 1.078. The 0.001 keeps the quotient finite for black
                    // pixels.
                    const float g = (d >= 0.0f ? l0 + t : l0 - t) / (l0 + 0.001f);
                    // Detail mask and luminance curve multiply, so either one at 0 keeps the
                    // source colour.
                    const float F = static_cast<float>(m) * kUnit * curve[C];
                    for (int c = 0; c < 3; ++c) e[c] = o[c] * (1.0f - F) + F * std::clamp(o[c] * g, 0.0f, 1.0f);
                });
            },
            options);
    } else {
        status = MP_RunIntegerOperator(
            row, width, height, src, dst, srcBpp, dstBpp, params,
            [&](const unsigned short* source, int stride, int x, int y, float* out) {
                const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
                const unsigned short* p = source + at * static_cast<std::size_t>(stride);
                const int m = mask[at];
                float f = 1.0f;
                if (m >= kMaskThreshold) {
                    const int C = L[at];
                    const float mu = mean(x, y, C);
                    // Both values are on the 0..65535 scale, so the truncated distance indexes the
                    // table directly, without tableIndex.
                    const int delta = static_cast<int>(static_cast<float>(C) - mu);
                    // The table holds unit-range results; 65535 brings the step to the scale of C.
                    const float t = sigma * 65535.0f * T[delta < 0 ? -delta : delta];
                    const float l1 = mu > static_cast<float>(C) ? static_cast<float>(C) - t : static_cast<float>(C) + t;
                    const float F = static_cast<float>(m) * curve[C] * kUnit;
                    // The same gain and mix as in the float branch, folded into one factor; 65.536
                    // plays the part of 0.001 at this scale. A strong step in a dark pixel can
                    // make l1 negative, hence the floor at 0.
                    f = std::max(0.0f, 1.0f - F + l1 / (static_cast<float>(C) + 65.536f) * F);
                }
                for (int c = 0; c < 3; ++c) out[c] = static_cast<float>(p[c]) * f;
            },
            options);
    }
    // The mask is drawn over the finished destination, so it needs a successful pass first.
    if (status != MP_SUCCESS || !v.show) return status;
    return MP_MT_calcPixelMaskShow(&planes, dst, dstBpp, params, v.controls.showStrength, row.geometryRow);
}

}  // namespace

int MP_fillContrastPower(float* table, float scale)
{
    return MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            const float x = static_cast<float>(i) / 65535.0f;
            // The exponent grows from 1 to 5 with the difference: 0.1 becomes 0.040, 0.5 becomes
            // 0.5^3 = 0.125 and 1 stays 1, all times scale. A negative scale gives negative
            // entries.
            table[i] = scale * std::pow(x, 1.0f + 4.0f * x);
        }
    });
}

float MP_localContrastStrength(float v)
{
    const float s0 = v - 0.25f;
    // Linear below the neutral point, a power curve above it: 0 gives -1.25, 0.25 gives 0, 0.5
    // about 3.29 and 1 gives 7.5. The split also keeps negative bases away from pow, which would
    // return NaN for this exponent.
    const float s1 = s0 <= 0.0f ? s0 : 2.0f * (0.75f * std::pow(s0 / 0.75f, 0.75f));
    return 5.0f * s1;
}

int MP_calcPixelLocalContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLocalContrast);
    // Checked here as well because params is read below, before the shared routine does its own
    // tests.
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    MP_DetailMaskControls controls{};
    controls.details = kDetailBase;
    // Follows the preview scale: 20 at factor 1, 10 at factor 0.5.
    controls.smoothing = 20.0f * params->previewscalingfactor;
    return runLocalContrast({&kRow, 2, controls, false}, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelMaskLocalContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelMaskLocalContrast);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const MP_DetailMaskControls controls = MP_DetailMaskReadControls(params);
    return runLocalContrast({&kRow, 7, controls, controls.showStrength > 2}, width, height, src, dst, srcBpp, dstBpp,
                            params);
}

int MP_calcPixelColorContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorContrast);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    // 0 at a setting of 0.25, -2 at 0 and 6 at 1; share then runs from -2/7 to 6/7.
    const float sigma = (params->p[1][0] - 0.25f) * 8.0f;
    const float share = sigma / 7.0f;
    MP_BilateralCall call;
    std::unique_ptr<float[]> table(new (std::nothrow) float[kTable]);
    if (!table) return MP_OUTOFMEMORY;
    float* power = table.get();
    // Sigma is baked into the table here, sign included, so the pixel loop applies no further
    // strength.
    for (const int status :
         {call.prepare(width, height, src, srcBpp, params, 2), MP_fillContrastPower(power, sigma)})
        if (status != MP_SUCCESS) return status;
    const unsigned short* L = call.plane.get();
    const float* curve = call.curve.get();
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    MP_OperatorOptions options;
    // The mean colour is gathered from source pixels around the one being written.
    options.readsNeighbours = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const std::size_t at = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
            MP_forEachStoredPixel(s, [&](int x, const float* o, float* e) {
                // Full spans take the luminance from the current float colour, the others from the
                // prepared plane; c0 then serves as both the centre of the bilateral mean and the
                // curve index.
                const float l0 =
                    s.full ? lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2] : static_cast<float>(L[at + x]) * kUnit;
                const int c0 = tableIndex(65535.0f * l0);
                const MP_BilateralSums sums =
                    MP_bilateralSumsAt<true>(call.bilateral, L, s.source, s.sourceStride, x, s.y, c0);
                if (!(sums.W > 0.0f)) return;  // no neighbour visited: the mean is undefined, the pixel stays
                const float F = curve[c0];
                const float base = l0 * (1.0f - share);
                for (int c = 0; c < 3; ++c) {
                    const float M = sums.S[c] / sums.W * kUnit;
                    const float delta = o[c] - M;
                    const float p = power[tableIndex(std::fabs(delta) * 65535.0f)];
                    // With sigma 3.5 (share 0.5), l0 = 0.4, M = 0.3 and a channel of 0.5, p = 3.5
                    // * 0.2^1.8 = 0.193 and y = 0.15 + 0.2 + 0.193 = 0.543. The next line scales
                    // the channel by y / 0.401, giving about 0.677 before the mix.
                    const float y = M * share + base + (delta >= 0.0f ? p : -p);
                    e[c] = o[c] * (1.0f - F) + F * std::clamp(y * o[c] / (0.001f + l0), 0.0f, 1.0f);
                }
            });
        },
        options);
}
