/*
 * Changes contrast by comparing each pixel's luminance with a blurred luminance guide and
 * multiplying the pixel by a gain, mixed in through a mask table. The drivers allocate the guide
 * and, if adaptive luminance is on, a colour map of per-pixel channel weights; the iteration forms
 * use buffers handed in by the caller. Both routes meet in runSoft, which fills the guide, blurs
 * it and then overwrites the picture in place. The guide must therefore be complete before the
 * operator runs.
 */
#include "MP_SoftContrast.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_AvailableMemory.h"
#include "MP_Blur.h"
#include "MP_ColorMap.h"
#include "MP_KernelRegistry.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_SoftGuide.h"

namespace {

// Turns 15-bit guide samples into 0..1.
constexpr float kGuideUnit = 1.0f / 32767.0f;
constexpr float kWeightUnit = 1.0f / 32767.0f;  // colour-map weights

// What differs between the two operators in one run.
struct SoftRun {
    bool detail = false;  // soft detail (else soft contrast)
    // Signed, with 0 at the slider's middle: -4 to 4 for soft contrast and -1 to 1 for soft
    // detail, for sliders from 0 to 1.
    float strength = 0.0f;
    int kernel = 0;
    bool reportProgress = true;
};

// An idle run: the destination already holds the picture, so nothing is written.
int idleResult() { return MP_UI_GetIsCalculatingCancelRequest() != 0 ? MP_CANCELLED : MP_SUCCESS; }

// Steps shared by the drivers and the iteration forms, on the picture img (its own input and output).
int runSoft(const MP_KernelEntry& row, int width, int height, unsigned short* img, int bpp, MP_Params* params,
            short* guide, const unsigned short* colmap, const SoftRun& run)
{
    // Holds the mixing weight for each luminance step, built from parameter row 2 and looked up
    // per pixel below.
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!mask) return MP_OUTOFMEMORY;
    int status = MP_maskTable(params->p[2], mask.get());
    if (status != MP_SUCCESS) return status;
    // Soft contrast with negative strength compares against an inverted guide; soft detail handles
    // its negative strength in the gain formula.
    const bool invert = !run.detail && run.strength < 0.0f;
    // Has to read img before the operator below overwrites it, since input and output are one
    // buffer.
    status = MP_fillLuminanceGuide(img, bpp / 2, width, height, params, colmap, invert, guide);
    if (status != MP_SUCCESS) return status;
    status = MP_blurGuide(guide, width, height, run.kernel, 2, true);
    if (status != MP_SUCCESS) return status;

    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const float* k = mask.get();
    const float s = run.strength;
    MP_OperatorOptions options;
    options.reportProgress = run.reportProgress;
    // Working in place is possible because a pixel's result depends on its own value, the finished
    // guide and the colour map, not on neighbouring pixels of img.
    return MP_RunOperator(
        row, width, height, img, img, bpp, bpp, params,
        [&](const MP_OperatorSpan& sp) {
            // Guide and colour map cover the whole picture, so the span's start is turned into a
            // picture index.
            const std::size_t first =
                static_cast<std::size_t>(sp.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(sp.x0);
            for (int i = 0; i < sp.count(); ++i) {
                const float* c = sp.o + 3 * i;
                const std::size_t p = first + static_cast<std::size_t>(i);
                float Y;
                // Y uses the same weights as the guide, from the colour map or the parameters.
                // Mixing the two sources would give a gain even in flat areas.
                if (colmap) {
                    const unsigned short* w = colmap + 3 * p;
                    Y = w[0] * kWeightUnit * c[0] + w[1] * kWeightUnit * c[1] + w[2] * kWeightUnit * c[2];
                } else {
                    Y = c[0] * lum[0] + c[1] * lum[1] + c[2] * lum[2];
                }
                const float m = static_cast<float>(guide[p]) * kGuideUnit;
                const float mk = k[MP_guideTableIndex(Y)];
                // Detail follows the ratio of pixel to surroundings: Y = 0.4 and m = 0.099 give a
                // root of 2, so the gain is 2 at s = 1 and 1.5 at s = 0.5. The 0.001 keeps a black
                // guide from dividing by zero.
                const float gain = run.detail ? 1.0f - s + s * std::sqrt(Y / (m + 0.001f)) : MP_overlayGain(Y, m, s);
                float* e = sp.e + 3 * i;
                if (sp.full) {
                    // The full task limits the gained value before it mixes ...
                    for (int ch = 0; ch < 3; ++ch) {
                        float g = c[ch] * gain;
                        // Detail gain can turn negative: s = -1 with a ratio of 9 gives 2 - 3 =
                        // -1, hence the lower limit in that mode.
                        g = g > 1.0f ? 1.0f : (run.detail && g < 0.0f ? 0.0f : g);
                        e[ch] = c[ch] * (1.0f - mk) + g * mk;
                    }
                } else {
                    // ... the reduced one after (the frame's store limits to 0..1).
                    const float q = (1.0f - mk) + mk * gain;
                    for (int ch = 0; ch < 3; ++ch) e[ch] = c[ch] * q;
                }
            }
        },
        options);
}

// Slider p[1][0] at 0.5 gives strength 0; p[0][0] sets the guide size as a fraction up to 0.25.
SoftRun contrastRun(int width, int height, const MP_Params* params)
{
    SoftRun run;
    run.strength = 8.0f * params->p[1][0] - 4.0f;
    run.kernel = MP_guideKernelSize(width, height, 0.25f * params->p[0][0]);
    return run;
}

SoftRun detailRun(int width, int height, const MP_Params* params)
{
    SoftRun run;
    run.detail = true;
    run.strength = 2.0f * params->p[1][0] - 1.0f;
    // The added 0.01 keeps the size fraction above zero when the slider is at 0.
    run.kernel = MP_guideKernelSize(width, height, 0.01f + 0.25f * params->p[0][0]);
    return run;
}

int softDriver(const MP_KernelEntry& row, int width, int height, unsigned short* img, int bpp, MP_Params* params,
               const SoftRun& run)
{
    auto guide = MP_allocGuide(width, height);
    if (!guide) return MP_OUTOFMEMORY;
    int status = MP_SUCCESS;
    // A null map is a valid answer when adaptive luminance is off, so the status decides about
    // failure and not the pointer.
    const auto colmap = MP_softColourMap(img, width, height, bpp, params->p[0][0], &status);
    if (status != MP_SUCCESS) return status;
    return runSoft(row, width, height, img, bpp, params, guide.get(), colmap.get(), run);
}

int iterationForm(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst,
                  int srcBpp, int dstBpp, MP_Params* params, unsigned short* plane, unsigned short* colmap, SoftRun run)
{
    // Tested before the other arguments, so a missing buffer is reported first. Both buffers are
    // required even when the colour map goes unused.
    if (!plane || !colmap) return MP_OUTOFMEMORY;
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const bool adaptive = MP_softColourMapInUse();
    // Rebuilt from the current dst on each call, so the weights follow the picture as earlier
    // iterations left it.
    if (adaptive) MP_calcTMcalcColmap(dst, colmap, width, height, dstBpp, dstBpp, params->p[0][0]);
    // The plane holds 15-bit values, the same bits in signed and unsigned samples.
    return runSoft(row, width, height, dst, dstBpp, params, reinterpret_cast<short*>(plane),
                   adaptive ? colmap : nullptr, run);
}

}  // namespace

// Both conditions must hold: an adaptive mode is selected and that mode has a positive exponent.
bool MP_softColourMapInUse()
{
    const int mode = MP_UI_GetAdaptiveLumPerPixelMode();
    return mode > 0 && MP_ColmapExponent(mode) > 0;
}

// Returns null in two cases that the status tells apart: MP_SUCCESS when no map is in use,
// MP_OUTOFMEMORY when the allocation failed. The caller owns the map, which has three weights a
// pixel.
std::unique_ptr<unsigned short[]> MP_softColourMap(const unsigned short* img, int width, int height,
                                                  int bytesPerPixel, float sizeFactor, int* status)
{
    *status = MP_SUCCESS;
    if (!MP_softColourMapInUse()) return nullptr;
    std::unique_ptr<unsigned short[]> map(
        new (std::nothrow) unsigned short[static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3]);
    if (!map) {
        *status = MP_OUTOFMEMORY;
        return nullptr;
    }
    MP_calcTMcalcColmap(img, map.get(), width, height, bytesPerPixel, bytesPerPixel, sizeFactor);
    return map;
}

// Asks for twice the guide's size but allocates it once: a picture of 1000 by 1000 needs 4,000,000
// bytes available for a guide of 2,000,000. Null covers both a refusal and a failed allocation.
std::unique_ptr<short[]> MP_allocGuide(int width, int height)
{
    const std::size_t samples = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The guide is filled before it is blurred and the blur takes a work plane of the guide's size: a
    // guide whose blur could not have its plane is refused here, before the fill commits its memory.
    if (!MP_MemoryAvailableFor(2 * samples * sizeof(short))) return nullptr;
    return std::unique_ptr<short[]>(new (std::nothrow) short[samples]);
}

int MP_fillLuminanceGuide(const unsigned short* img, int stride, int width, int height, const MP_Params* params,
                          const unsigned short* colourMap, bool invert, short* guide)
{
    // Weight 1.0 becomes 16384; times a full sample of 65535 and shifted right by 15, that gives
    // 32767, the top of the guide's range.
    const int wr = static_cast<int>(params->lumr * 16384.0f), wg = static_cast<int>(params->lumg * 16384.0f),
              wb = static_cast<int>(params->lumb * 16384.0f);
    const std::size_t W = static_cast<std::size_t>(width);
    return MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (std::size_t p = static_cast<std::size_t>(y0) * W; p < static_cast<std::size_t>(y1) * W; ++p) {
            const unsigned short* s = img + p * static_cast<std::size_t>(stride);
            int L;
            if (colourMap) {
                const unsigned short* c = colourMap + 3 * p;
                // Weight 32767 times sample 65535 is 2147385345, just inside an int. Halving the
                // products before adding makes room for the sum, as long as the three weights
                // total no more than 65534.
                L = static_cast<int>((((c[0] * s[0]) >> 1) + ((c[1] * s[1]) >> 1) + ((c[2] * s[2]) >> 1)) >> 15);
            } else {
                // Summed in 64 bits, so luminance weights above 1 reach the clamp below without
                // overflowing.
                L = static_cast<int>((static_cast<long long>(wr) * s[0] + static_cast<long long>(wg) * s[1] +
                                      static_cast<long long>(wb) * s[2]) >>
                                     15);
            }
            L = L < 0 ? 0 : (L > 32767 ? 32767 : L);  // weights above 1 in sum would leave the 15 bits
            guide[p] = static_cast<short>(invert ? 32767 - L : L);
        }
    });
}

int MP_blurGuide(short* guide, int width, int height, int kernelSize, int passes, bool wrapAllowed)
{
    // passes must not be 0, as it divides here. A kernel of 1 with 2 passes gives 0, so the guide
    // stays unblurred and the call still succeeds.
    if (kernelSize / passes <= 0) return MP_SUCCESS;  // no pass to run
    if (wrapAllowed && MP_UI_GetPanoramaMode() != 0) {
        // The panorama blur takes its kernel and pass count through a parameter record. A zeroed
        // scratch record keeps the caller's settings unchanged.
        const std::unique_ptr<MP_Params> scratch(new (std::nothrow) MP_Params{});
        if (!scratch) return MP_OUTOFMEMORY;
        scratch->p[0][0] = static_cast<float>(kernelSize);
        scratch->p[1][0] = static_cast<float>(passes);
        const int status = MP_BlurSignedShortBufferNoClip(width, height, guide, guide, 0, 2, scratch.get());
        if (status != MP_SUCCESS) return status;
        // A cancel request turns success into MP_CANCELLED, so runSoft stops before it uses the
        // guide.
        return MP_UI_GetIsCalculatingCancelRequest() != 0 ? MP_CANCELLED : MP_SUCCESS;
    }
    return MP_MT_BlurSignedShortBufferKernelSize(kernelSize, passes, width, height, guide, guide, 0, 2);
}

int MP_calcPixelSoftContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSoftContrast);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    if (MP_RowExecutionNeeded(&kRow, params) == 0) return idleResult();
    // src goes to the argument check alone; from here on the work is done on dst, as both input
    // and output.
    return softDriver(kRow, width, height, dst, dstBpp, params, contrastRun(width, height, params));
}

int MP_calcPixelSoftDetail(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSoftDetail);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    if (MP_RowExecutionNeeded(&kRow, params) == 0) return idleResult();
    return softDriver(kRow, width, height, dst, dstBpp, params, detailRun(width, height, params));
}

int MP_ITER_calcPixelSoftContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params, unsigned short* plane, unsigned short* colmap)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSoftContrast);
    // Must come before contrastRun, which reads params. Missing buffers take precedence over a
    // missing record, as in iterationForm.
    if (!params) return plane && colmap ? MP_ZEROPOINTER : MP_OUTOFMEMORY;
    return iterationForm(kRow, width, height, src, dst, srcBpp, dstBpp, params, plane, colmap,
                         contrastRun(width, height, params));
}

int MP_ITER_calcPixelSoftDetail(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params, unsigned short* plane, unsigned short* colmap)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSoftDetail);
    // The answer if params is null; otherwise iterationForm replaces it.
    int status = plane && colmap ? MP_ZEROPOINTER : MP_OUTOFMEMORY;
    if (params) {
        SoftRun run = detailRun(width, height, params);
        // Progress is silenced inside the run and reported once as complete at the end, whatever
        // the status.
        run.reportProgress = false;
        status = iterationForm(kRow, width, height, src, dst, srcBpp, dstBpp, params, plane, colmap, run);
    }
    MP_ReportProgress(1.0f);
    return status;
}
