/*
 * Blurs the whole picture through a private, packed three-channel copy, then lets the operator
 * frame turn that copy into an effect colour span by span. The blur has to be complete before
 * MP_RunOperator starts, because the span lambdas read the copy by absolute picture position.
 * Keeping it apart from source and destination is what allows both to be the same buffer. The aura
 * also runs a second stage: it measures the luminance of the finished destination and stretches it
 * in place. Failures return through a status, and the smart pointers release whatever was
 * allocated.
 */
#include "MP_GaussSmooth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_BlackWhitePoint.h"
#include "MP_Blur.h"
#include "MP_LuminanceStats.h"
#include "MP_OperatorTail.h"
#include "MP_Task.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;  // 1 / 65535

float unitControl(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }  // NaN as 0

// The first three values of every source pixel, packed, then blurred in place with m (four passes).
// Null with *status set when the copy or the blur fails.
std::unique_ptr<unsigned short[]> blurredCopy(const unsigned short* src, int srcBpp, int width, int height, int m,
                                              int* status)
{
    // Both factors are widened before the multiplication, so the pixel count of a very large
    // picture does not overflow int.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<unsigned short[]> copy(new (std::nothrow) unsigned short[pixels * 3]);
    if (!copy) {
        *status = MP_OUTOFMEMORY;
        return nullptr;
    }
    // The stride counts 16-bit values, not bytes: 6 bytes a pixel give 3, 8 give 4, and the fourth
    // value is skipped.
    const int stride = srcBpp / 2;
    unsigned short* c = copy.get();
    *status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        const std::size_t row = static_cast<std::size_t>(width);
        for (int y = y0; y < y1; ++y)
            MP_copySpanSource(src + static_cast<std::size_t>(y) * row * static_cast<std::size_t>(stride), stride,
                              c + static_cast<std::size_t>(y) * row * 3, 3, width);
    });
    // A blur size of 3 or less would mean a box radius of 0, so the copy is left as it is.
    if (*status == MP_SUCCESS && m / 4 > 0)
        *status = MP_MT_BlurUnsignedShort3BufferKernelSize(m, 4, width, height, c, c, 0, 6);
    if (*status != MP_SUCCESS) return nullptr;
    return copy;
}

}  // namespace

int MP_gaussBlurSize(float radius, int width, int height)
{
    const float side = static_cast<float>(std::min(width, height));
    // A radius of 0.5 on a 6000 x 4000 picture gives 0.406 * 4000 * 0.48, cut to 779, hence box
    // passes of radius 194. The exponent above 1 makes the lower part of the slider finer.
    return static_cast<int>(std::pow(unitControl(radius), 1.3f) * side * 0.48f);
}

int MP_fillPowerTable(float exponent, float* table)
{
    return MP_ForEachBand(MP_POWER_TABLE_SIZE, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) table[i] = std::pow(static_cast<float>(i) * kUnit, exponent);
    });
}

int MP_calcPixelGaussSmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelGaussSmooth);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    int status = MP_SUCCESS;
    const auto blurred =
        blurredCopy(src, srcBpp, width, height, MP_gaussBlurSize(params->p[0][0], width, height), &status);
    if (!blurred) return status;
    const unsigned short* b = blurred.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [b](const MP_OperatorSpan& s) {
        // The copy has no row padding: a span at y = 2, x0 = 10 in a picture 100 wide starts at
        // value (200 + 10) * 3 = 630.
        const unsigned short* in = b + (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(s.width) +
                                        static_cast<std::size_t>(s.x0)) * 3;
        for (int i = 0; i < 3 * s.count(); ++i) s.e[i] = static_cast<float>(in[i]) * kUnit;
    });
}

int MP_calcPixelGaussAura(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelGaussAura);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    if (dstBpp != 6) return MP_NORESOLUTION;  // the closing luminance range reads packed RGB
    // Not limited to the sliders' range: the film-type pass hands over its own strengths (NaN as 0).
    const float k = params->p[1][0] == params->p[1][0] ? params->p[1][0] : 0.0f;
    // A value of 0.5 gives the exponent 2.5, which takes a mid grey of 0.5 down to about 0.18; 0
    // leaves the picture undarkened.
    const float g = 1.0f + 3.0f * (params->p[2][0] == params->p[2][0] ? params->p[2][0] : 0.0f);
    // The closing stretch gets its own record with the geometry row as the caller gave it (the run
    // below prepares that row in place).
    std::unique_ptr<MP_Params> stretch(new (std::nothrow) MP_Params(*params));
    std::unique_ptr<float[]> darken(new (std::nothrow) float[MP_POWER_TABLE_SIZE]);
    if (!stretch || !darken) return MP_OUTOFMEMORY;
    // The caller's rows mean something else to the stretch, so they are cleared before its own
    // two, blend and geometry, are filled in.
    for (auto& row : stretch->p) std::fill(std::begin(row), std::end(row), 0.0f);
    stretch->p[0][1] = 100.0f;
    std::copy(std::begin(params->p[4]), std::end(params->p[4]), std::begin(stretch->p[1]));

    if (const int status = MP_fillPowerTable(g, darken.get()); status != MP_SUCCESS) return status;
    int status = MP_SUCCESS;
    const auto blurred =
        blurredCopy(src, srcBpp, width, height, MP_gaussBlurSize(params->p[0][0], width, height), &status);
    if (!blurred) return status;
    const unsigned short* b = blurred.get();
    const float* d = darken.get();
    status = MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const unsigned short* in = s.pixel(s.x0, s.y);
        const unsigned short* bl = b + (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(s.width) +
                                        static_cast<std::size_t>(s.x0)) * 3;
        for (int i = 0; i < s.count(); ++i, in += s.sourceStride)
            for (int c = 0; c < 3; ++c) {
                // The raw 16-bit sample is the index, so it cannot leave the 65,536 entries.
                const float dc = d[in[c]];
                const float bc = static_cast<float>(bl[3 * i + c]) * kUnit;
                // With dc = 0.25, bc = 0.5 and k = 0.5 the screen is 1 - 0.75 * 0.5 = 0.625, and a
                // lands halfway at 0.4375. A k above 1 overshoots the screen, hence the limit
                // below.
                const float a = dc + (1.0f - (1.0f - dc) * (1.0f - bc) - dc) * k;
                s.e[3 * i + c] = a >= 0.0f ? (a < 1.0f ? a : 1.0f) : 0.0f;  // NaN as 0
            }
    });
    if (status != MP_SUCCESS) return status;
    // The range must be taken from the destination after the glow is written, since the stretch
    // works on those very pixels.
    MP_UI_GetMinMaxLuminance(dst, &stretch->lummin, &stretch->lummax, static_cast<float>(width),
                             static_cast<float>(height));
    // No luminance range: the stretch would only subtract the level and turn a flat picture black.
    if (!(stretch->lummax > stretch->lummin)) return MP_SUCCESS;
    return MP_calcPixelautomaticbwpoint(width, height, dst, dst, dstBpp, dstBpp, stretch.get());
}
