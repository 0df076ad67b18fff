/*
 * Carries out soft contrast and soft detail as two settings of one routine, runSoftPass. The entry
 * points turn their controls into a kernel size and a strength. The routine then writes the source
 * luminance into the caller's plane, blurs it there, and hands MP_RunOperator a worker that shifts
 * each pixel by its distance from the blurred value. Colour map, mask and plane have to be
 * finished before that worker runs, because it only reads them.
 */
#include "MP_SoftPasses.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_ColorMap.h"
#include "MP_KernelTable.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_ToneCurves.h"

namespace {

constexpr int kBlurPasses = 3;

// The entry points set strength and contrast; runSoftPass fills the rest in on its own by-value
// copy. The pointers are borrowed: the mask belongs to runSoftPass, the plane and the map to its
// caller.
struct SoftPass {
    float strength;
    bool contrast;  // soft contrast (else soft detail)
    float3 lum;
    const unsigned short* colmap;  // null: the fixed weights
    const unsigned short* mean;    // smoothed luminance plane
    const float* mask;
};

int runSoftPass(const char* name, int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                int dstBpp, MP_Params* params, unsigned short* plane, unsigned short* colmap, int kernel, SoftPass pass,
                bool reportProgress)
{
    if (!plane || !colmap) return MP_OUTOFMEMORY;
    // Has to come before the colour map and the weights, which read params and the source.
    const int check = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
    if (check != MP_SUCCESS) return check;
    std::unique_ptr<float[]> mask(new (std::nothrow) float[MP_TONE_TABLE_SIZE]);
    if (!mask) return MP_OUTOFMEMORY;
    const int mode = MP_UI_GetAdaptiveLumPerPixelMode();
    // Both conditions must hold, otherwise the map stays unfilled and pass.colmap is null, which
    // sends the lambda below to the fixed weights.
    const bool adaptive = mode > 0 && MP_ColmapExponent(mode) > 0;
    if (adaptive) MP_calcTMcalcColmap(src, colmap, width, height, srcBpp, dstBpp, params->p[0][0]);
    pass.lum = {params->lumr, params->lumg, params->lumb};
    pass.colmap = adaptive ? colmap : nullptr;
    pass.mean = plane;
    pass.mask = mask.get();
    const int stride = srcBpp / 2;
    MP_maskTable(params->p[2], mask.get());
    // Used both for filling the plane and for the pixel's own L, so that L and the mean are
    // measured with the same weights and their difference is purely local. It captures pass by
    // reference and therefore sees the fields set above.
    const auto luminance = [&pass](const float* c, std::size_t pixel) {
        if (pass.colmap) {
            const unsigned short* m = pass.colmap + pixel * 3;
            // Map weights are fixed point with 32767 standing for 1.
            return (c[0] * m[0] + c[1] * m[1] + c[2] * m[2]) * (1.0f / 32767.0f);
        }
        return c[0] * pass.lum.r + c[1] * pass.lum.g + c[2] * pass.lum.b;
    };
    MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (std::size_t p = static_cast<std::size_t>(y0) * width; p < static_cast<std::size_t>(y1) * width; ++p) {
            const unsigned short* s = src + p * static_cast<std::size_t>(stride);
            const float c[3] = {s[0] * MP_UNIT, s[1] * MP_UNIT, s[2] * MP_UNIT};
            plane[p] = static_cast<unsigned short>(MP_clamp(luminance(c, p), 0.0f, 1.0f) * 65535.0f);
        }
    });
    // A kernel of 0 skips the blur; the mean is then the pixel's own luminance and the shift falls
    // to about zero.
    const int radius = kernel / 2;
    if (radius > 0) {
        // Kernel 124 gives radius 62, so 186 is passed with three passes. The blur works in place
        // and replaces the sharp luminance, which is why the worker computes L again from the
        // colour.
        const int status = MP_MT_BlurUnsignedShortBufferKernelSize(radius * kBlurPasses, kBlurPasses, width, height,
                                                                   plane, plane, 0, 2);
        if (status != MP_SUCCESS) return status;
    }
    // A cancel can leave bands of the plane or the mask unwritten; leaving here keeps them out of
    // the destination.
    if (MP_UI_GetIsCalculatingCancelRequest() != 0) return MP_CANCELLED;
    MP_OperatorOptions options;
    options.reportProgress = reportProgress;
    // The operator's own table row names its layer and geometry rows (its driver is not built).
    const MP_KernelEntry* row = MP_FindKernel(name);
    if (!row) return MP_KERNELNOTBUILT;
    int status = MP_RunOperator(
        *row, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            for (int i = 0; i < s.count(); ++i) {
                const float* c = s.o + 3 * i;
                const std::size_t p = static_cast<std::size_t>(s.y) * width + static_cast<std::size_t>(s.x0 + i);
                const float L = luminance(c, p);
                const float d = L - static_cast<float>(pass.mean[p]) * MP_UNIT;
                // With strength 2, L = 0.6 and mean 0.5, contrast shifts by 2 * 0.25 * 0.1 = 0.05.
                // The clamp limits the new luminance, not the channels: at L = 0.95 the shift
                // cannot exceed 0.05. Detail has no such limit.
                const float shift =
                    pass.contrast ? MP_clamp(L + pass.strength * 0.25f * d, 0.0f, 1.0f) - L : pass.strength * d;
                // The clamp matters because MP_toneIndex wraps: an L of 1.001 would give 65600 and
                // read entry 64, a dark one.
                const float v = pass.mask[MP_toneIndex(MP_clamp(L, 0.0f, 1.0f))];
                // Adding one amount to the three channels keeps the differences between them.
                for (int k = 0; k < 3; ++k) s.e[3 * i + k] = c[k] + shift * v;
            }
        },
        options);
    return status;
}

}  // namespace

int MP_ITER_calcPixelSoftContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params, unsigned short* plane, unsigned short* colmap)
{
    // The kernel below reads params before runSoftPass can check it. A missing work buffer takes
    // precedence over null params, as it does there.
    if (!params) return plane && colmap ? MP_ZEROPOINTER : MP_OUTOFMEMORY;
    // Truncating the half size and then doubling keeps the kernel even: p[0][0] = 0.5 with a
    // longer side of 1000 gives 62.5, then 62, then 124.
    const int kernel =
        2 * static_cast<int>(params->p[0][0] * 0.25f * static_cast<float>(MP_imax(width, height)) * 0.5f);
    return runSoftPass("MP_calcPixelSoftContrast", width, height, src, dst, srcBpp, dstBpp, params, plane, colmap,
                       kernel, {8.0f * params->p[1][0] - 4.0f, true, {}, nullptr, nullptr, nullptr}, true);
}

int MP_ITER_calcPixelSoftDetail(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params, unsigned short* plane, unsigned short* colmap)
{
    int status = MP_OUTOFMEMORY;
    if (params) {
        const int kernel =
            2 * static_cast<int>(static_cast<float>(MP_imax(width, height)) * (0.01f + 0.25f * params->p[0][0]) * 0.5f);
        status = runSoftPass("MP_calcPixelSoftDetail", width, height, src, dst, srcBpp, dstBpp, params, plane, colmap,
                             kernel, {2.0f * params->p[1][0] - 1.0f, false, {}, nullptr, nullptr, nullptr}, false);
    } else if (plane && colmap) {
        status = MP_ZEROPOINTER;
    }
    // Reached on failures too, since this function has no early return; the operator itself was
    // told not to report.
    MP_ReportProgress(1.0f);
    return status;
}
