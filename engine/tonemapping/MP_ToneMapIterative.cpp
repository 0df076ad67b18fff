/*
 * Builds a tone-mapped picture by repeating a Fattal pass and a soft detail or soft contrast pass,
 * with a radius that grows each round. The rounds work on a private three-value result buffer, so
 * the source stays intact for the later blends even when it is also the destination. The caller's
 * mask spline, layer and shape areas are held back from the rounds and applied once at the end.
 * The destination is written only by the final copy, so a cancel or failure before that leaves it
 * unchanged.
 */
#include "MP_ToneMapIterative.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_KernelTable.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_SoftContrast.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_ToneCurves.h"
#include "MP_ToneMapFattal.h"

namespace {

// The drivers fill this by position, so the order of the fields matters: two swapped floats would
// still compile.
struct Iteration {
    int count;              // N
    float fattalMask;       // flat mask level of the Fattal pass
    float radiusStep;       // row 0 of the second pass = radiusStep * i
    bool contrast;          // contrast variants (soft detail, dark-tone curve) or brilliance
    float strengthDivisor;  // 1 or 2.5 (HD)
};

// Heights of six spline points at x = 0, 0.2 .. 1. The contrast curve fades from full at the dark
// end to 0 at the bright end; the brilliance curve is 0 at both ends and full at 0.4 and 0.6.
constexpr float kContrastCurve[6] = {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f};
constexpr float kBrillianceCurve[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};

bool cancelled() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

// Copies the first three values of each of the pixels from (fromStride values a pixel) into to
// (toStride). The finished result's copy is the call's commit: a cancel that drops bands of it
// would leave the destination half written, so the calling thread then copies all of it.
void commitCopy(unsigned short* to, std::size_t toStride, const unsigned short* from, std::size_t fromStride,
                int width, int height)
{
    const auto copyRows = [&](int y0, int y1) {
        for (std::size_t p = static_cast<std::size_t>(y0) * width; p < static_cast<std::size_t>(y1) * width; ++p)
            std::memcpy(to + p * toStride, from + p * fromStride, 3 * sizeof(unsigned short));
    };
    // The fallback starts again at row 0; rows already copied simply receive the same values
    // again.
    if (MP_ForEachBand(height, [&](int y0, int y1, int) { copyRows(y0, y1); }) != MP_SUCCESS) copyRows(0, height);
}

int runIterations(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst,
                  int srcBpp, int dstBpp, MP_Params* params, const Iteration& it)
{
    const int check = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
    if (check != MP_SUCCESS) return check;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<unsigned short[]> plane(new (std::nothrow) unsigned short[pixels]);
    std::unique_ptr<unsigned short[]> colmap(new (std::nothrow) unsigned short[pixels * 3]);
    std::unique_ptr<unsigned short[]> result(new (std::nothrow) unsigned short[pixels * 3]);
    // Nothing has been changed yet at this point, neither the progress counters nor the
    // destination.
    if (!plane || !colmap || !result) return MP_OUTOFMEMORY;

    const float I = params->p[1][0];
    const float J = 0.01f + 0.99f * I;
    // At I = 1 contrast gives 1.0 (HD 0.7) and brilliance 0.4 (HD 0.46); at I = 0 both stay close
    // to 0.5.
    const float strength = it.contrast ? 0.5f + MP_min(0.5f, 0.5f * J / it.strengthDivisor)
                                       : 0.5f - MP_min(0.5f, J * 0.1f / it.strengthDivisor);
    // Each round advances the progress twice, so 2N shares add up to the caller's original delta:
    // with N = 4 each pass takes an eighth.
    _progressdelta = _progressdelta / static_cast<float>(2 * it.count);
    const float* curve = it.contrast ? kContrastCurve : kBrillianceCurve;
    MP_Params copy;
    int status = MP_SUCCESS;
    for (int i = 1; i <= it.count && status == MP_SUCCESS; ++i) {
        // A fresh copy each round, because the second pass overwrites rows 0 to 4, which the next
        // Fattal pass needs with the caller's values.
        std::memcpy(&copy, params, sizeof(MP_Params));
        // Six points of equal height make the mask flat, so the Fattal pass acts with the same
        // strength at every luminance.
        for (int k = 0; k < 6; ++k) {
            copy.p[5][2 * k] = 0.2f * static_cast<float>(k);
            copy.p[5][2 * k + 1] = it.fattalMask;
        }
        // Replaces the caller's layer and shape rows; otherwise they would act again in every
        // round as well as at the end.
        copy.p[6][0] = 0.0f;
        copy.p[6][1] = 100.0f;
        std::fill(std::begin(copy.p[7]), std::end(copy.p[7]), 0.0f);
        // The first pass reads the source; later ones work in place on the iterative result.
        unsigned short* from = i == 1 ? src : result.get();
        const int fromBpp = i == 1 ? srcBpp : 6;
        status =
            MP_ITER_calcPixelTMfattal(width, height, from, result.get(), fromBpp, 6, &copy, plane.get(), colmap.get());
        _progressstart += _progressdelta;
        if (status != MP_SUCCESS) break;
        // Four rounds of 0.75 and ten rounds of 0.3 both end at 3.0.
        copy.p[0][0] = it.radiusStep * static_cast<float>(i);
        copy.p[1][0] = strength;
        for (int k = 0; k < 6; ++k) {
            copy.p[2][2 * k] = 0.2f * static_cast<float>(k);
            copy.p[2][2 * k + 1] = curve[k];
        }
        // The second pass gets in rows 3 and 4 the values that rows 6 and 7 held for the Fattal
        // pass.
        copy.p[3][0] = 0.0f;
        copy.p[3][1] = 100.0f;
        std::fill(std::begin(copy.p[4]), std::end(copy.p[4]), 0.0f);
        status = it.contrast ? MP_ITER_calcPixelSoftDetail(width, height, result.get(), result.get(), 6, 6, &copy,
                                                           plane.get(), colmap.get())
                             : MP_ITER_calcPixelSoftContrast(width, height, result.get(), result.get(), 6, 6, &copy,
                                                             plane.get(), colmap.get());
        _progressstart += _progressdelta;
    }
    // Must precede the commit: it reads the source, which the commit overwrites in an in-place
    // run. The stride counts 16-bit values, so 6 bytes a pixel give 3.
    if (status == MP_SUCCESS) status = MP_TMiterSplineBlend(width, height, src, srcBpp / 2, result.get(), params);
    if (status != MP_SUCCESS) return status;
    if (cancelled()) return MP_CANCELLED;  // an incomplete result never reaches the destination

    const MP_OperatorLayer layer = MP_readLayerRow(params, row.layerRow);
    // Has to run before geometry_needed is read below; the operator is then told through
    // geometryPrepared that this is done.
    MP_calcPrepareGeometry(width, height, row.geometryRow, params);
    const std::size_t ds = static_cast<std::size_t>(dstBpp / 2);
    if (MP_isFullTaskNeeded(layer, params->geometry_needed != 0)) {
        // The blend runs into a copy of the destination, which replaces it only when complete.
        std::unique_ptr<unsigned short[]> blended(new (std::nothrow) unsigned short[pixels * ds]);
        if (!blended) return MP_OUTOFMEMORY;
        // Starts from the destination's content, so pixels the operator leaves unwritten keep
        // their old values after the copy back.
        std::memcpy(blended.get(), dst, pixels * ds * sizeof(unsigned short));
        MP_OperatorOptions options;
        options.reportProgress = false;
        options.geometryPrepared = true;
        const unsigned short* r = result.get();
        status = MP_RunOperator(
            row, width, height, src, blended.get(), srcBpp, dstBpp, params,
            [r, width](const MP_OperatorSpan& s) {
                const unsigned short* p = r + (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width) +
                                               static_cast<std::size_t>(s.x0)) *
                                                  3;
                for (int i = 0; i < 3 * s.count(); ++i) s.e[i] = static_cast<float>(p[i]) * MP_UNIT;
            },
            options);
        if (status != MP_SUCCESS) return status;
        commitCopy(dst, ds, blended.get(), ds, width, height);
        return MP_SUCCESS;
    }
    commitCopy(dst, ds, result.get(), 3, width, height);
    return MP_SUCCESS;
}

}  // namespace

int MP_TMiterSplineBlend(int width, int height, const unsigned short* source, int sourceStride, unsigned short* result,
                         const MP_Params* params)
{
    const float* sp = params->p[5];
    // The odd entries are the heights of the spline points. With all of them at full height the
    // blend would return the result as it is, so the table is skipped.
    if (sp[1] > 0.999f && sp[3] > 0.999f && sp[5] > 0.999f && sp[7] > 0.999f && sp[9] > 0.999f && sp[11] > 0.999f)
        return MP_SUCCESS;  // full effect everywhere
    std::unique_ptr<float[]> table(new (std::nothrow) float[MP_TONE_TABLE_SIZE]);
    if (!table) return MP_OUTOFMEMORY;
    MP_maskTable(sp, table.get());
    if (cancelled()) return MP_CANCELLED;
    // With 16383 instead of 16384, weights that sum to 1 keep white at or below 65531 after the
    // shift, and the sum of products fits a 32-bit int.
    const int wr = static_cast<int>(16383.0f * params->lumr);
    const int wg = static_cast<int>(16383.0f * params->lumg);
    const int wb = static_cast<int>(16383.0f * params->lumb);
    const std::size_t ss = static_cast<std::size_t>(sourceStride);
    MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (std::size_t p = static_cast<std::size_t>(y0) * width; p < static_cast<std::size_t>(y1) * width; ++p) {
            const unsigned short* s = source + p * ss;
            unsigned short* r = result + p * 3;
            // The luminance comes from the source, not from the result, so the mask follows the
            // original tones. The & wraps the index into 0..65535 if the weights sum to more than
            // 1.
            const int index = ((wr * s[0] + wg * s[1] + wb * s[2]) >> 14) & 0xFFFF;
            // 14-bit fixed point: a mask of 1 gives 16384 and returns r exactly, 0 returns s
            // exactly. With 0.5, s = 10000 and r = 20000 give 15000.
            const int m = static_cast<int>(table[index] * 16384.0f);
            for (int c = 0; c < 3; ++c) {
                const int v = (s[c] * (16384 - m) + r[c] * m) >> 14;
                r[c] = static_cast<unsigned short>(MP_iclamp(v, 0, 65535));
            }
        }
    });
    // A cancel can leave some bands unblended, so the mixed result is reported as cancelled and
    // the caller stops before its commit.
    return cancelled() ? MP_CANCELLED : MP_SUCCESS;
}

int MP_calcPixelTMitercontrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelTMitercontrast);
    return runIterations(kRow, width, height, src, dst, srcBpp, dstBpp, params, {4, 0.4f, 0.75f, true, 1.0f});
}

int MP_calcPixelTMiterbrillance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelTMiterbrillance);
    return runIterations(kRow, width, height, src, dst, srcBpp, dstBpp, params, {4, 0.25f, 0.75f, false, 1.0f});
}

// Ten gentler rounds in place of four: the mask levels still add up to 1.6 (10 * 0.16 = 4 * 0.4),
// and the divisor 2.5 is the ratio of the counts.
int MP_calcPixelTMiterHDcontrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelTMiterHDcontrast);
    return runIterations(kRow, width, height, src, dst, srcBpp, dstBpp, params, {10, 0.16f, 0.3f, true, 2.5f});
}

int MP_calcPixelTMiterHDbrillance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelTMiterHDbrillance);
    return runIterations(kRow, width, height, src, dst, srcBpp, dstBpp, params, {10, 0.1f, 0.3f, false, 2.5f});
}
