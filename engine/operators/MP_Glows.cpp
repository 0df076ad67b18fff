/*
 * Spreads a glow by blurring signed 16-bit planes and mixing them back into the picture. The neon
 * operator scores each source pixel by its closeness to the glow colour, blurs that single mask
 * and adds the colour over a darkened source. The contrast operator blurs a half-value plane per
 * channel and uses it as the overlay partner of that channel. Both finish their planes before
 * MP_RunOperator writes any pixel, so the blur never sees changed values when the picture is
 * processed in place.
 */
#include "MP_Glows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_GaussSmooth.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;  // 1 / 65535

float unitControl(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }  // NaN as 0

// Two box passes of size k over a signed 16-bit plane: clamped at the edges, or wrapping round them in
// panorama mode (that member runs in the caller's thread and reads size and passes from a record).
int blurPlane(short* plane, int width, int height, float k)
{
    if (MP_UI_GetPanoramaMode()) {
        std::unique_ptr<MP_Params> record(new (std::nothrow) MP_Params{});
        if (!record) return MP_OUTOFMEMORY;
        record->p[0][0] = k;
        record->p[1][0] = 2.0f;
        const int status = MP_BlurSignedShortBufferNoClip(width, height, plane, plane, 2, 2, record.get());
        // A pending cancel request overrides a successful status, so the callers stop here and do
        // not go on to the frame.
        return status != MP_SUCCESS ? status : (MP_UI_GetIsCalculatingCancelRequest() ? MP_CANCELLED : MP_SUCCESS);
    }
    return MP_MT_BlurSignedShortBufferKernelSize(static_cast<int>(k), 2, width, height, plane, plane, 2, 2);
}

}  // namespace

int MP_neonMask(const float colour[3], float r, float g, float b)
{
    // The offset gives black a length above 0 and the direction of a grey, so a black pixel scores
    // like any grey.
    float c[3] = {colour[0] + 0.001f, colour[1] + 0.001f, colour[2] + 0.001f};
    float n[3] = {r + 0.001f, g + 0.001f, b + 0.001f};
    const float cl = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    const float nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    float dist = 0.0f;
    // Dividing by the lengths removes brightness: a dark and a bright shade of one hue have nearly
    // the same direction and so a small distance.
    for (int i = 0; i < 3; ++i) dist = std::max(dist, std::fabs(c[i] / cl - n[i] / nl));
    float t = 1.0f - dist - 0.4f;
    // Negative t has to be dropped before the fourth power, which would turn it positive and make
    // distant colours glow. A distance of 0.3 leaves t = 0.3, then 0.5, then 0.0625, so the mask
    // is 2047.
    if (!(t >= 0.0f)) return 0;  // NaN (a colour of length 0 cannot occur: 0.001 is added) as 0
    t /= 0.6f;
    return static_cast<int>(t * t * t * t * 32767.0f);
}

int MP_calcPixelNeonLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelNeonLight);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float f = 5.0f * unitControl(params->p[0][0]);
    const float soft = unitControl(params->p[1][0]);
    // The lower limit keeps small pictures blurred: 100 pixels at softness 0 give 1.2 - 1 = 0.2,
    // which is raised to 2. A longer side of 6000 at softness 0.5 gives about 215.
    const float u = std::max(static_cast<float>(std::max(width, height)) * (0.1f * soft + 0.025f) * 0.48f - 1.0f, 2.0f);
    const float dark = unitControl(params->p[2][0]);
    const float colour[3] = {params->p[3][2], params->p[3][3], params->p[3][4]};
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<short[]> mask(new (std::nothrow) short[pixels]);
    std::unique_ptr<float[]> darken(new (std::nothrow) float[MP_POWER_TABLE_SIZE]);
    if (!mask || !darken) return MP_OUTOFMEMORY;
    // The square makes the slider gentle at its start: 0.5 gives the exponent 3.5, 1 gives 11, and
    // 0 keeps the source values.
    if (const int status = MP_fillPowerTable(1.0f + 10.0f * dark * dark, darken.get()); status != MP_SUCCESS)
        return status;
    short* m = mask.get();
    const std::size_t stride = static_cast<std::size_t>(srcBpp / 2);
    if (const int status = MP_ForEachBand(height,
                                          [&](int y0, int y1, int) {
                                              for (std::size_t i = static_cast<std::size_t>(y0) * width;
                                                   i < static_cast<std::size_t>(y1) * width; ++i) {
                                                  const unsigned short* p = src + i * stride;
                                                  m[i] = static_cast<short>(MP_neonMask(
                                                      colour, p[0] * kUnit, p[1] * kUnit, p[2] * kUnit));
                                              }
                                          });
        status != MP_SUCCESS)
        return status;
    if (const int status = blurPlane(m, width, height, u); status != MP_SUCCESS) return status;
    const float* d = darken.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const unsigned short* in = s.pixel(s.x0, s.y);
        const short* mk = m + static_cast<std::size_t>(s.y) * static_cast<std::size_t>(s.width) +
                          static_cast<std::size_t>(s.x0);
        for (int i = 0; i < s.count(); ++i, in += s.sourceStride) {
            // A half-full mask at strength 0.4 (f = 2) gives F of about 1, so the glow colour is
            // added at full value; higher strengths run into the limit of 1.
            const float F = static_cast<float>(mk[i]) * (1.0f / 32767.0f) * f;
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = std::min(colour[c] * F + d[in[c]], 1.0f);
        }
    });
}

float MP_softContrastGain(float x, float b, float a)
{
    const float o = x < 0.5f ? 2.0f * x * b : 1.0f - 2.0f * (1.0f - x) * (1.0f - b);
    // The small addend avoids a division by 0 at x = 0, where the result is 0. For x = 0.25, b =
    // 0.75 and a = 2, o is 0.375 and the result about 0.497. With a above 1 the bracket can turn
    // negative, for instance at b = 0, and the inner limit then gives black.
    const float f = std::max(0.0f, o / (x + 0.001f) * a + (1.0f - a)) * x;
    return std::min(f, 1.0f);
}

int MP_calcPixelSoftRGBContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSoftRGBContrast);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The picture is the destination, read and written in place.
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, dst, dst, dstBpp, dstBpp, params, &status))
        return status;
    // Truncating before doubling keeps K even, so K / 2 is a whole radius: 6000 pixels at 0.5 give
    // 52.5, cut to 52, and K = 104.
    const int K = static_cast<int>(static_cast<float>(std::max(width, height)) *
                                   (0.025f * unitControl(params->p[0][0]) + 0.005f) * 0.5f) *
                  2;
    const float a = 2.0f * unitControl(params->p[1][0]);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // One block holds the three planes one after another, channel c starting at c * pixels, so
    // each can be blurred as a plane of its own.
    std::unique_ptr<short[]> planes(new (std::nothrow) short[3 * pixels]);
    std::unique_ptr<float[]> mask(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!planes || !mask) return MP_OUTOFMEMORY;
    if (const int status = MP_maskTable(params->p[2], mask.get()); status != MP_SUCCESS) return status;
    short* P = planes.get();
    const std::size_t stride = static_cast<std::size_t>(dstBpp / 2);
    // Halving brings 65535 to 32767, the largest value a signed short holds, which is why the
    // blurred planes are later divided by 32767.
    if (const int status = MP_ForEachBand(height,
                                          [&](int y0, int y1, int) {
                                              for (std::size_t i = static_cast<std::size_t>(y0) * width;
                                                   i < static_cast<std::size_t>(y1) * width; ++i)
                                                  for (std::size_t c = 0; c < 3; ++c)
                                                      P[c * pixels + i] = static_cast<short>(dst[i * stride + c] >> 1);
                                          });
        status != MP_SUCCESS)
        return status;
    // K is 0 when the longer side is below about 400 pixels at smoothing 0. The planes then stay
    // unblurred and each channel is overlaid with itself.
    if (K > 0)
        for (std::size_t c = 0; c < 3; ++c)
            if (const int status = blurPlane(P + c * pixels, width, height, static_cast<float>(K)); status != MP_SUCCESS)
                return status;
    const float* mt = mask.get();
    return MP_RunOperator(kRow, width, height, dst, dst, dstBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const std::size_t at = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(s.width) +
                               static_cast<std::size_t>(s.x0);
        for (int i = 0; i < s.count(); ++i) {
            const float* x = s.o + 3 * i;
            // White gives 65528, just under the top entry because of the factor 0.3333, and the
            // bit mask keeps the index within 0..65535. The three channels share this one weight.
            const float m = mt[static_cast<int>((x[0] + x[1] + x[2]) * 0.3333f * 65535.0f) & 0xFFFF];
            for (std::size_t c = 0; c < 3; ++c) {
                const float b = static_cast<float>(P[c * pixels + at + i]) * (1.0f / 32767.0f);
                // A weight of 0 returns the channel unchanged, 1 the full gain.
                s.e[3 * i + c] = x[c] * (1.0f - m) + MP_softContrastGain(x[c], b, a) * m;
            }
        }
    });
}
