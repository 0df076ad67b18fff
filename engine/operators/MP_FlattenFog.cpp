/*
 * Two operators build their effect by chaining other drivers on a private effect picture, steered
 * by a private copy of the parameter record whose rows are rewritten before each stage. The first
 * adds its own flatness mask and brightness weighting on top; the second consists of the chained
 * drivers alone. Both end by compositing the effect with the source under the caller's own record.
 * The stages share the global progress range, which is divided at the start and moved on after
 * each stage.
 */
#include "MP_FlattenFog.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_BlackWhite.h"
#include "MP_Blur.h"
#include "MP_ColorMap.h"
#include "MP_ColorVibrance.h"
#include "MP_KernelOutline.h"
#include "MP_LayerComposite.h"
#include "MP_LightShadow.h"
#include "MP_LocalContrast.h"
#include "MP_Settings.h"
#include "MP_SoftContrast.h"
#include "MP_Task.h"

namespace {

// One entry for each 16-bit value, so a grey value can index the table without a range check.
constexpr int kTable = 65536;

// A private copy of the caller's record for the inner drivers (null when it cannot be had).
std::unique_ptr<MP_Params> innerRecord(const MP_Params& params)
{
    return std::unique_ptr<MP_Params>(new (std::nothrow) MP_Params(params));
}

// The whole row is cleared because the same row means something else to each driver, and values
// left by the previous stage would be read as controls.
void setRow(MP_Params& p, int row, float value)
{
    std::fill(std::begin(p.p[row]), std::end(p.p[row]), 0.0f);
    p.p[row][0] = value;
}
void setLayer(MP_Params& p, int row, float opacity)
{
    std::fill(std::begin(p.p[row]), std::end(p.p[row]), 0.0f);
    p.p[row][1] = opacity;
}
void setCurve(MP_Params& p, int row, const float (&y)[6])
{
    std::fill(std::begin(p.p[row]), std::end(p.p[row]), 0.0f);
    for (int k = 0; k < 6; ++k) {
        // Six points as x, y pairs, with x evenly spaced from 0 to 1.
        p.p[row][2 * k] = 0.2f * static_cast<float>(k);
        p.p[row][2 * k + 1] = y[k];
    }
}
constexpr float kFlatCurve[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

// The next share of a chain of `stages`: the inner driver reports into [start, start + delta).
void advanceProgress() { _progressstart += _progressdelta; }

// Flatness and grey of the rows [y0, y1) of the source (see the header).
void flatnessRows(const unsigned short* src, std::size_t stride, int width, int height, int y0, int y1,
                  unsigned short* flat, unsigned short* grey)
{
    for (int y = y0; y < y1; ++y) {
        // The 7 x 7 window is cut off at the borders rather than clamped, so the mean below
        // divides by the real count, which is 16 in a corner.
        const int ya = std::max(0, y - 3), yb = std::min(height - 1, y + 3);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            const unsigned short* p = src + at * stride;
            const int f = p[0] + p[1] + p[2];
            const int xa = std::max(0, x - 3), xb = std::min(width - 1, x + 3);
            long long sum = 0;
            for (int yy = ya; yy <= yb; ++yy) {
                const unsigned short* q = src + (static_cast<std::size_t>(yy) * width + xa) * stride;
                for (int xx = xa; xx <= xb; ++xx, q += stride) sum += std::abs(q[0] + q[1] + q[2] - f);
            }
            const int n = (yb - ya + 1) * (xb - xa + 1);
            // A mean difference up to 0.025 counts as flat and gives 65535. A difference of 0.064
            // gives g = 0.04, h = 0.4 and about 39321; from about 0.269 on the result is 0.
            const float g = (static_cast<float>(sum / 3) / static_cast<float>(n) / 65535.0f - 0.025f) / 0.975f;
            const float h = std::clamp(2.0f * std::sqrt(std::clamp(g, 0.0f, 1.0f)), 0.0f, 1.0f);
            flat[at] = static_cast<unsigned short>((1.0f - h) * 65535.0f);
            grey[at] = static_cast<unsigned short>(f / 3);
        }
    }
}

}  // namespace

int MP_calcPixelFlattenLuminance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float s1 = params->p[0][0], s2 = params->p[1][0], s3 = params->p[2][0];
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The mode is read once, so that the allocation of the colour map and its use below agree.
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    MP_EffectLayer layer(width, height, dstBpp);
    std::unique_ptr<unsigned short[]> flat(new (std::nothrow) unsigned short[pixels]);
    std::unique_ptr<unsigned short[]> grey(new (std::nothrow) unsigned short[pixels]);
    std::unique_ptr<unsigned short[]> colmap(adaptive ? new (std::nothrow) unsigned short[pixels * 3] : nullptr);
    std::unique_ptr<int[]> weight(new (std::nothrow) int[kTable]);
    std::unique_ptr<MP_Params> inner = innerRecord(*params);
    if (!layer.pixels() || !flat || !grey || (adaptive && !colmap) || !weight || !inner) return MP_OUTOFMEMORY;
    unsigned short* effect = layer.pixels();
    const int stride = dstBpp / 2;

    // Two inner drivers share the range. The division comes after the checks above, so a call that
    // fails there leaves the progress range alone.
    _progressdelta *= 0.5f;
    MP_Params& p = *inner;
    setRow(p, 0, 0.25f - 0.25f * s1);
    setCurve(p, 1, kFlatCurve);
    setLayer(p, 2, 100.0f);
    setRow(p, 3, 0.0f);
    // This stage reads the source and fills the effect picture; the next works on the effect in
    // place and therefore takes dstBpp for both sides.
    if (const int status = MP_calcPixelColorIntensity(width, height, src, effect, srcBpp, dstBpp, &p);
        status != MP_SUCCESS)
        return status;
    advanceProgress();
    setRow(p, 0, s2);
    setRow(p, 1, 0.0f);
    setCurve(p, 2, kFlatCurve);
    setLayer(p, 3, 100.0f);
    setRow(p, 4, 0.0f);
    // The soft detail's work plane is the flatness plane, which is filled only afterwards; its colour
    // map is read and written only in the adaptive luminance mode.
    if (const int status = MP_ITER_calcPixelSoftDetail(width, height, effect, effect, dstBpp, dstBpp, &p, flat.get(),
                                                       adaptive ? colmap.get() : grey.get());
        status != MP_SUCCESS)
        return status;
    advanceProgress();

    unsigned short* F = flat.get();
    unsigned short* G = grey.get();
    const std::size_t srcStride = static_cast<std::size_t>(srcBpp / 2);
    // Must follow the soft detail, which was handed these planes as work memory. The mask is
    // measured on the source, not on the effect.
    if (const int status = MP_ForEachBand(
            height, [&](int y0, int y1, int) { flatnessRows(src, srcStride, width, height, y0, y1, F, G); });
        status != MP_SUCCESS)
        return status;
    if (const int status = MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, F, F, 2, 2);
        status != MP_SUCCESS)
        return status;

    const float* base = &params->p[3][2];
    const float B = params->lumr * base[0] + params->lumg * base[1] + params->lumb * base[2];
    // For s2 from 0 to 1 the width runs from 0.1 to 0.25, so the division by w below is never by
    // 0.
    const float w = 0.1f + 0.15f * s2;
    int* V = weight.get();
    for (int i = 0; i < kTable; ++i) {
        // Capping the distance at w keeps the square root's argument from going negative. With s1
        // = 1 the weight is 16383 at the base brightness, about 8191 at three quarters of w and 0
        // from w on.
        const float d = std::min(std::fabs(B - static_cast<float>(i) / 65535.0f), w);
        V[i] = static_cast<int>(16383.0f * s1 * std::clamp(std::sqrt(1.0f - d / w), 0.0f, 1.0f));
    }
    // The exponent is 1 at s3 = 0.5; higher settings brighten down to 0.05, lower ones darken up
    // to 1.95.
    const float gamma = (1.0f - s3) * 1.9f + 0.05f;
    if (const int status = MP_ForEachBand(height,
                                          [&](int y0, int y1, int) {
                                              for (std::size_t at = static_cast<std::size_t>(y0) * width;
                                                   at < static_cast<std::size_t>(y1) * width; ++at) {
                                                  const unsigned short* o = src + at * srcStride;
                                                  unsigned short* e = effect + at * stride;
                                                  // Both weights are 14-bit fractions of 16384, v from
                                                  // the source's grey and A from the blurred flatness.
                                                  // Busy areas and brightness far from the base colour
                                                  // thus keep the source.
                                                  const long long v = V[G[at]], A = F[at] >> 2;
                                                  for (int c = 0; c < 3; ++c) {
                                                      const long long t = static_cast<long long>(
                                                          65535.0f * std::pow(e[c] / 65535.0f, gamma));
                                                      // Two mixes follow each other. With o = 20000, t =
                                                      // 40000 and both weights 8192, m is 30000 and the
                                                      // stored value 25000, a quarter of the way.
                                                      const long long m = ((16384 - v) * o[c] + v * t) >> 14;
                                                      e[c] = static_cast<unsigned short>(
                                                          std::clamp((m * A + o[c] * (16384 - A)) >> 14, 0LL, 65535LL));
                                                  }
                                              }
                                          });
        status != MP_SUCCESS)
        return status;
    // Takes rows 4 and 5 from the caller's record, since the inner copy's row 4 was overwritten.
    // No earlier call receives dst as its target, so a failing stage does not write to it.
    return MP_CompositeLayer(width, height, src, effect, dst, srcBpp, dstBpp, params, 4, 5);
}

int MP_calcPixelReduceFog(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float s = std::clamp(params->p[0][0], 0.0f, 1.0f);
    MP_EffectLayer layer(width, height, dstBpp);
    std::unique_ptr<MP_Params> inner = innerRecord(*params);
    if (!layer.pixels() || !inner) return MP_OUTOFMEMORY;
    unsigned short* effect = layer.pixels();
    MP_Params& p = *inner;

    // Three stages share the range, and the third part is used up even when the last stage is
    // skipped.
    _progressdelta /= 3.0f;
    setRow(p, 0, 0.25f * s);
    // The square root lets weak settings act early: s = 0.25 already gives an opacity of 50.
    setLayer(p, 1, std::sqrt(s) * 100.0f);
    setRow(p, 2, 0.0f);
    if (const int status = MP_calcPixelWeighedBW(width, height, src, effect, srcBpp, dstBpp, &p); status != MP_SUCCESS)
        return status;
    advanceProgress();

    setRow(p, 0, 1.0f);
    setRow(p, 1, 0.0f);
    // Falls from 0.5 at s = 0 to 0 at full strength.
    setRow(p, 2, 0.5f - 0.5f * s);
    setRow(p, 3, 0.5f);
    setLayer(p, 4, 100.0f);
    setRow(p, 5, 0.0f);
    if (const int status = MP_calcPixelLightShadow(width, height, effect, effect, dstBpp, dstBpp, &p);
        status != MP_SUCCESS)
        return status;
    advanceProgress();

    if (s >= 0.001f) {
        setRow(p, 0, 0.5f);
        // The table belongs to this stage's radius and is set in the inner copy before the driver
        // runs. The size follows the preview: a scaling factor of 0.5 with a multiplier of 1 gives
        // 125.
        MP_setKernelSuperquadricTable(static_cast<int>(250.0f * p.previewscalingfactor * p.unit_kernel_multiplier), &p);
        setRow(p, 1, 0.25f + 0.5f * s);
        // The curve is 0 at both ends and highest, 0.8, at the points 0.4 and 0.6.
        setCurve(p, 2, {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f});
        setLayer(p, 3, 100.0f);
        setRow(p, 4, 0.0f);
        if (const int status = MP_calcPixelLocalContrast(width, height, effect, effect, dstBpp, dstBpp, &p);
            status != MP_SUCCESS)
            return status;
    }
    // Stands outside the condition so that the progress start ends at the same place for either
    // path.
    advanceProgress();
    return MP_CompositeLayer(width, height, src, effect, dst, srcBpp, dstBpp, params, 1, 2);
}
