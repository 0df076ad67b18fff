/*
 * Mixes the source with a local-contrast copy of itself, weighted per pixel by an edge-strength
 * map. Both entry points share runGradientGuided, whose soften flag selects the contour exponent,
 * the inverted or plain map and the contrast strength. The order is fixed: the gradient tasks read
 * the caller's record, the contrast run then works on a temporarily changed record, and the record
 * is restored before the operator frame reads its layer and geometry rows.
 */
#include "MP_GradientGuided.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Engine.h"
#include "MP_GradientTasks.h"
#include "MP_KernelOutline.h"
#include "MP_KernelTable.h"
#include "MP_LocalContrast.h"
#include "MP_OperatorTail.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

// One 16-bit step on the 0..1 scale, about 1 / 65535.
constexpr float kUnit = 1.5259022e-05f;
constexpr int kMaskRow = 4;

int runGradientGuided(const MP_KernelEntry& row, bool soften, int width, int height, unsigned short* src,
                      unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The slider works in opposite directions for the two operators. At 0.8 soften uses K = 0.8
    // and exponent 1.441, sharpen K = 0.2 and exponent 0.091; a half-strength table input then
    // becomes about 0.37 or 0.94.
    const float K = soften ? params->p[1][0] : 1.0f - params->p[1][0];
    const float S = params->p[2][0];
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

    // All memory is obtained before the first change to the record, so an out-of-memory return has
    // nothing to undo.
    std::unique_ptr<MP_Params> saved(new (std::nothrow) MP_Params(*params));
    std::unique_ptr<float[]> plane(new (std::nothrow) float[pixels]);
    std::unique_ptr<unsigned short[]> map(new (std::nothrow) unsigned short[pixels]);
    std::unique_ptr<unsigned short[]> contrast(new (std::nothrow) unsigned short[3 * pixels]);
    std::unique_ptr<MP_GradientPass> pass(new (std::nothrow) MP_GradientPass);
    if (!saved || !plane || !map || !contrast || !pass) return MP_OUTOFMEMORY;

    pass->width = width, pass->height = height;
    pass->exponent = 4.0f * (0.75f * K) * (0.75f * K) + 0.001f;
    // The stride counts 16-bit values: 3 for 6 bytes per pixel, 4 for 8.
    pass->source = src, pass->sourceStride = srcBpp / 2;
    // The power table lives in MP_temp_table, not in a buffer of this call, so nothing else may
    // refill it until the gradient tasks have returned.
    pass->table = MP_temp_table;
    pass->plane = plane.get();
    pass->map = map.get();
    pass->params = params;
    pass->inverted = soften;
    pass->reportProgress = true;
    // Has to read the radius slider here, before p[0][0] is overwritten for the contrast run.
    MP_fillGradientWeights(*pass, static_cast<int>(50.0f * params->p[0][0] * params->previewscalingfactor *
                                                   params->unit_kernel_multiplier));
    // With a span of 0 to 100, the map reports in 0 to 50; moving the start by the halved delta
    // afterwards leaves 50 to 100 for the rest.
    _progressdelta *= 0.5f;
    if (const int status = MP_runGradientTasks(*pass); status != MP_SUCCESS) return status;
    _progressstart += _progressdelta;
    // Only the map is needed from here on. The pass goes too, as it still points at the freed
    // plane.
    plane.reset();
    pass.reset();

    // The local-contrast run works on the live record: radius slider 0.1, its strength at one end,
    // this operator's mask, no layer effect and no selective areas.
    const int contrastRadius = static_cast<int>(50.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    params->p[0][0] = 0.1f;
    // Replaces the window outline the gradient tasks read, so it must follow them. The floor of 1
    // matters for small previews: a scaling product of 0.01 gives trunc(0.5) = 0.
    MP_setKernelSuperquadricTable(contrastRadius < 1 ? 1 : contrastRadius, params);
    params->p[1][0] = soften ? 0.0f : 1.0f;
    std::memcpy(params->p[2], saved->p[kMaskRow], sizeof params->p[2]);
    params->p[3][0] = 0.0f;
    params->p[3][1] = 100.0f;
    std::memset(params->p[4], 0, sizeof params->p[4]);
    // The copy is always packed at 6 bytes per pixel, whatever the destination uses, hence the
    // factor 3 in its index below.
    const int contrastStatus = MP_calcPixelLocalContrast(width, height, src, contrast.get(), srcBpp, 6, params);
    // Restoring comes before the status test so that a failed run also hands back the caller's
    // record.
    std::memcpy(static_cast<void*>(params), saved.get(), sizeof(MP_Params));
    if (contrastStatus != MP_SUCCESS) return contrastStatus;

    const unsigned short* m = map.get();
    const unsigned short* con = contrast.get();
    const int a = static_cast<int>(16384.0f * S);
    return MP_RunOperator(row, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const std::size_t first =
            static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(s.x0);
        const unsigned short* mi = m + first;
        const unsigned short* ci = con + 3 * first;
        if (s.full) {
            for (int i = 0; i < s.count(); ++i) {
                const float B = static_cast<float>(mi[i]) * kUnit * S;
                for (int c = 0; c < 3; ++c)
                    s.e[3 * i + c] = static_cast<float>(ci[3 * i + c]) * kUnit * B + s.o[3 * i + c] * (1.0f - B);
            }
            return;
        }
        // Integer mix; (v + 0.5) / 65535 comes back through the frame's truncating store as v.
        const unsigned short* px = s.pixel(s.x0, s.y);
        for (int i = 0; i < s.count(); ++i, px += s.sourceStride) {
            // Dropping two bits keeps the product inside an int. With S = 0.5 and a map value of
            // 65535, w = (8192 * 16383) >> 14 = 8191; source 1000 and copy 3000 then mix to 1999.
            const int w = (a * (mi[i] >> 2)) >> 14;
            for (int c = 0; c < 3; ++c) {
                const int v = (px[c] * (16384 - w) + ci[3 * i + c] * w) >> 14;
                s.e[3 * i + c] = (static_cast<float>(v) + 0.5f) * kUnit;
            }
        }
    });
}

}  // namespace

int MP_calcPixelGradientSoften(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelGradientSoften);
    return runGradientGuided(kRow, true, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelGradientHDSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelGradientHDSharpen);
    return runGradientGuided(kRow, false, width, height, src, dst, srcBpp, dstBpp, params);
}
