/*
 * Builds a mirrored lower picture in the scratch buffer and copies it to the destination at the
 * end. The scratch buffer starts as a copy of the source, and the band pass then overwrites just
 * the spans at or below the horizon row. Each such row has one mirror row, fade and ripple offset,
 * so the pixels of a row differ only in the column they sample. The finish of a span depends on
 * the layer row and the geometry.
 */
#include "MP_Reflection.h"

#include <cmath>
#include <cstddef>

#include "MP_Arguments.h"
#include "MP_Geometry.h"
#include "MP_KernelTable.h"
#include "MP_LightPasses.h"
#include "MP_Maths.h"
#include "MP_Sampling.h"
#include "MP_Status.h"

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

int MP_calcPixelReflection(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelReflection);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The row offsets below and the sampler, which is given no stride, take three 16-bit values
    // per source pixel.
    if (srcBpp != 6) return MP_NORESOLUTION;
    const float q = MP_unitSlider(params->p[0][0]);
    const float f = (2.0f * MP_unitSlider(params->p[1][0]) - 0.5f) + 1.0f;
    const float b = MP_unitSlider(params->p[2][0]);
    const float H = static_cast<float>(height);
    const float hy = MP_unitSlider(params->p[3][1]) * H;
    const int dstStride = dstBpp / 2;
    const std::size_t W = static_cast<std::size_t>(width);

    auto* out = static_cast<unsigned short*>(MP_UpdateBuffer(W * static_cast<std::size_t>(height) * dstStride * 2));
    if (!out) return MP_OUTOFMEMORY;
    if (const int status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params); status != MP_SUCCESS)
        return status;
    // Must come before the band pass: rows above the horizon and spans outside the geometry are
    // skipped there and keep these pixels.
    if (const int status = MP_copyPictureBands(src, 3, out, dstStride, width, height); status != MP_SUCCESS)
        return status;
    const MP_OperatorLayer layer = MP_readLayerRow(params, kRow.layerRow);
    const bool geometry = params->geometry_needed != 0;
    const bool full = MP_isFullTaskNeeded(layer, geometry);

    const int status = MP_ForEachBandBatched(height, true, [&](int y0, int y1, int) {
        float o[3 * MP_OPERATOR_SPAN], e[3 * MP_OPERATOR_SPAN], opacity[MP_OPERATOR_SPAN];
        for (int y = y0; y < y1; ++y) {
            const float fy = static_cast<float>(y);
            // With the horizon slider at 1, hy equals H and no row passes. For the others s stays
            // in 0..1, so the square root is defined.
            if (!(hy <= fy)) continue;
            const float s = (fy - hy) / H;
            const float fade = std::sqrt(s);
            const float omega = fy / H * kPi;
            const float r = 0.15f * s * std::fabs(s) * b * (std::sin(67.73521f * omega * b) + std::cos(91.56325f * omega * b));
            // For H = 100, hy = 60, y = 80, f = 1 and b = 0, s is 0.2 and m is 40. A steep f can
            // carry m past the top edge, where row 0 is repeated.
            const float m = MP_clamp(hy - (s + r) * f * H, 0.0f, H - 1.0f);
            const unsigned short* srcRow = src + static_cast<std::size_t>(y) * W * 3;
            unsigned short* outRow = out + static_cast<std::size_t>(y) * W * dstStride;
            for (int x0 = 0; x0 < width; x0 += MP_OPERATOR_SPAN) {
                const int n = MP_imin(MP_OPERATOR_SPAN, width - x0);
                const float* u = nullptr;
                if (full && geometry) {
                    if (MP_calcGeometryRowOpacity(y, x0, x0 + n, params, opacity) == MP_GEO_COVER_NONE) continue;
                    u = opacity;
                }
                MP_loadSpan(srcRow + static_cast<std::size_t>(x0) * 3, 3, n, o);
                for (int i = 0; i < n; ++i) {
                    const float3 sample = MP_tex2D16intBilinear(width, height, src, static_cast<float>(x0 + i), m);
                    // The two weights add up to 1 - fade q, so the picture darkens downwards: with
                    // q = 1 and s = 0.25, half the mirror and none of the source remain.
                    const float a = (1.0f - fade) * q;
                    e[3 * i + 0] = sample.r * a + o[3 * i + 0] * (1.0f - q);
                    e[3 * i + 1] = sample.g * a + o[3 * i + 1] * (1.0f - q);
                    e[3 * i + 2] = sample.b * a + o[3 * i + 2] * (1.0f - q);
                }
                unsigned short* target = outRow + static_cast<std::size_t>(x0) * dstStride;
                if (full)
                    MP_storeSpanFull(srcRow + static_cast<std::size_t>(x0) * 3, 3, o, e, u, n, layer, target, dstStride);
                else
                    MP_storeSpanReduced(e, n, target, dstStride);
            }
        }
    });
    // Leaving here on a cancelled or failed pass keeps a half-finished picture out of dst.
    if (status != MP_SUCCESS) return status;
    return MP_copyPictureBands(out, dstStride, dst, dstStride, width, height);
}
