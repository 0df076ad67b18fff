/*
 * Puts light and drawn overlays onto a picture. The glow pass adds to an effect layer in place,
 * and the mix then adds that layer to the source with an intensity, by integer arithmetic when
 * neither layer settings nor geometry matter and through the operator runner otherwise. The glow
 * must therefore be finished before the mix reads the layer. The three finishing functions hand an
 * already drawn picture and its untouched original to the shared compositor, differing only in
 * their layer and geometry rows.
 */
#include "MP_MoonOverlays.h"

#include <cmath>
#include <cstddef>

#include "MP_Arguments.h"
#include "MP_KernelTable.h"
#include "MP_LayerComposite.h"
#include "MP_LightPasses.h"
#include "MP_Moon.h"
#include "MP_OperatorTail.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr float kMaxGlowRadius = 1.0e6f;

}  // namespace

int MP_MT_addMoonGlow(int width, int height, unsigned short* effect, int effectStride, const MP_MoonGlow& glow)
{
    if (const int status = MP_CheckPicture(width, height, {effect}); status != MP_SUCCESS) return status;
    // The negated comparisons also reject a NaN radius, which would pass plain ones; the upper
    // bound keeps the conversion to int in range.
    if (effectStride < 3 || !(glow.radius > 0.0f) || !(glow.radius <= kMaxGlowRadius)) return MP_NORESOLUTION;
    // Rounded past the radius so that the square loop covers the whole circle; the test on d trims
    // the corners.
    const int r = static_cast<int>(glow.radius + 1.0f);
    const int cx = static_cast<int>(static_cast<float>(width) * glow.centreX);
    const int cy = static_cast<int>(static_cast<float>(height) * glow.centreY);
    const float s = std::sin(kTwoPi * glow.phase), c = std::cos(kTwoPi * glow.phase);
    const float lx = 2.0f * s, ly = -0.4f * s, lz = 2.0f * c;
    const float light2 = lx * lx + ly * ly + lz * lz;
    const float q = 1.0f / glow.radius;
    // Brightness by phase: 1.5 at phase 0.5, 0.75 at 0.25 and 0 at 0 and 1, so the glow fades out
    // towards the unlit phases.
    const float v = (std::fabs(glow.phase - 0.5f) * -2.0f + 1.0f) * 1.5f;
    float gain[3];
    for (int k = 0; k < 3; ++k) gain[k] = glow.colour[k] * 65535.0f * glow.strength * 0.25f;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const std::size_t stride = static_cast<std::size_t>(effectStride);
    // Each band owns different rows of the layer, so the read and write back of a pixel below
    // needs no lock.
    return MP_ForEachBand(2 * r, [&](int i0, int i1, int) {
        for (int i = i0 - r; i < i1 - r; ++i) {
            const int y = i + cy;
            if (y < 0 || y >= height) continue;
            const float F = static_cast<float>(i) * q;
            unsigned short* row = effect + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * stride;
            for (int l = -r; l < r; ++l) {
                int x = l + cx;
                // Wraps by one width only; columns still outside are dropped by the next test.
                // When the glow is wider than the picture, a pixel reached from both sides
                // receives both contributions.
                if (panorama) x = x < 0 ? x + width : (x >= width ? x - width : x);
                if (x < 0 || x >= width) continue;
                const float d = std::sqrt(static_cast<float>(l * l + i * i)) * q;
                // Ends the loop body before K could reach zero or below, which keeps M real and
                // the divisor under the root positive.
                if (d >= 1.0f) continue;
                const float K = 1.0f - d, M = std::sqrt(K), L = static_cast<float>(l) * q;
                const float N = L * lx + F * ly + lz * M;
                if (!(N < 0.0f)) continue;
                // K fades the light linearly to the rim. At the centre with phase 0.5, K and M are
                // 1 and N is -2, so g = 1.5; with strength 1 and a full colour channel that adds
                // 24575.
                const float g = K * v * (-(N / std::sqrt((L * L + F * F + M * M) * light2)) * M * 0.99f + 0.01f);
                unsigned short* p = row + static_cast<std::size_t>(x) * stride;
                for (int k = 0; k < 3; ++k) {
                    const int add = static_cast<int>(gain[k] * g);
                    // Negative amounts count as 0, so the glow can only brighten the layer, and
                    // the sum stops at 65535 instead of wrapping.
                    const int sum = p[k] + (add > 0 ? add : 0);
                    p[k] = static_cast<unsigned short>(sum < 65535 ? sum : 65535);
                }
            }
        }
    });
}

int MP_MT_mixMoon(int width, int height, const unsigned short* src, const unsigned short* effect, unsigned short* dst,
                  int srcBpp, int dstBpp, MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // Checked apart because the argument check above is not given the layer.
    if (!effect) return MP_ZEROPOINTER;
    static const MP_KernelEntry& kMoon = MP_KernelRowOf(MP_calcPixelMoon);  // its layer and geometry rows
    const float k = MP_unitSlider(params->p[2][0]);
    // Runs before geometry_needed is read below and serves both paths; the general path is told so
    // by geometryPrepared.
    if (const int status = MP_calcPrepareGeometry(width, height, kMoon.geometryRow, params); status != MP_SUCCESS)
        return status;
    const int srcStride = srcBpp / 2, dstStride = dstBpp / 2;
    const std::size_t W = static_cast<std::size_t>(width);
    if (!MP_isFullTaskNeeded(MP_readLayerRow(params, kMoon.layerRow), params->geometry_needed != 0)) {
        const int K = static_cast<int>(16384.0f * k);
        return MP_ForEachBandBatched(height, false, [&](int y0, int y1, int) {
            // One running index covers all rows of the band, as rows follow each other without
            // padding. The layer is indexed with the destination's stride, not the source's.
            for (std::size_t i = static_cast<std::size_t>(y0) * W; i < static_cast<std::size_t>(y1) * W; ++i)
                for (int c = 0; c < 3; ++c) {
                    const int p = src[i * srcStride + c], e = effect[i * dstStride + c];
                    // Amounts to p + k e: with K = 8192, p = 20000 and e = 30000 the result is
                    // 35000. The largest sum, 16384 * 131070 = 2147450880, just fits a signed
                    // 32-bit int, so a finer scale than 14 bits would overflow.
                    const int out = ((16384 - K) * p + K * (p + e)) >> 14;
                    dst[i * dstStride + c] = static_cast<unsigned short>(out < 65535 ? out : 65535);
                }
        });
    }
    MP_OperatorOptions options;
    options.reportProgress = false;
    options.geometryPrepared = true;
    return MP_RunOperator(
        kMoon, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const unsigned short* e = effect + (static_cast<std::size_t>(s.y) * W + static_cast<std::size_t>(s.x0)) * dstStride;
            for (int i = 0; i < s.count(); ++i)
                for (int c = 0; c < 3; ++c) {
                    const float p = s.o[3 * i + c];
                    // The same sum in unit range: the layer's 16-bit value is scaled down first
                    // because p is already a fraction, and the next line limits the result to 1.
                    const float mixed = (static_cast<float>(e[i * dstStride + c]) * (1.0f / 65535.0f) + p) * k + p * (1.0f - k);
                    s.e[3 * i + c] = mixed < 1.0f ? mixed : 1.0f;
                }
        },
        options);
}

// drawn is passed twice, so the finished picture replaces it in place; untouched must be a
// separate copy taken before drawing, or the original colours would be lost.
int MP_MT_finishSoapBubbles(int width, int height, const unsigned short* untouched, unsigned short* drawn, int srcBpp,
                            int dstBpp, MP_Params* params)
{
    return MP_CompositeLayer(width, height, untouched, drawn, drawn, srcBpp, dstBpp, params, MP_SOAPBUBBLES_LAYER_ROW,
                             MP_SOAPBUBBLES_GEOMETRY_ROW);
}

int MP_MT_finishAirBubbles(int width, int height, const unsigned short* untouched, unsigned short* drawn, int srcBpp,
                           int dstBpp, MP_Params* params)
{
    return MP_CompositeLayer(width, height, untouched, drawn, drawn, srcBpp, dstBpp, params, MP_AIRBUBBLES_LAYER_ROW,
                             MP_AIRBUBBLES_GEOMETRY_ROW);
}

// Works as the two functions above, with the snow operator's own rows; passing another operator's
// rows would read the wrong controls from params.
int MP_MT_finishSnow(int width, int height, const unsigned short* untouched, unsigned short* drawn, int srcBpp,
                     int dstBpp, MP_Params* params)
{
    return MP_CompositeLayer(width, height, untouched, drawn, drawn, srcBpp, dstBpp, params, MP_SNOW_LAYER_ROW,
                             MP_SNOW_GEOMETRY_ROW);
}
