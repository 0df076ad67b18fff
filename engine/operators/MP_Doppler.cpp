/*
 * Replaces each pixel by a mean of its neighbours in which samples of very different luminance
 * count most, so edges spread while flat areas stay. The entry point first builds everything the
 * pixels share: spatial weights, a 16-bit luminance plane, the mask table and the prepared
 * geometry. The operator driver then calls the span code, which takes luminance differences from
 * the plane, colours from the source and the strength from the mask. The shared data must be
 * complete before the driver starts, so every failed step returns early.
 */
#include "MP_Doppler.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Geometry.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"

namespace {

// Limits the radius so that dy + kMaxRadius and dx + kMaxRadius stay within the fixed weight
// array.
constexpr int kMaxRadius = 10;
constexpr int kSide = 2 * kMaxRadius + 1;

}  // namespace

int MP_calcPixelDoppler(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDoppler);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float q = params->p[0][0] * 9.0f + 1.01f;
    // Slider 0 gives 1.01 and so radius 1, 0.5 gives 5.51 and so 5, and 1 is held at 10. The
    // comparisons come before the cast, so oversized or undefined values never reach it.
    const int rho = q >= 1.0f ? (q < static_cast<float>(kMaxRadius) ? static_cast<int>(q) : kMaxRadius) : 1;
    float S = params->p[1][0];
    S = S > 0.0f ? (S < 1.0f ? S : 1.0f) : 0.0f;  // NaN as 0: the weights stay defined
    // The radius is at least 1 and the bracket at least 0.5, so the division by sigma squared
    // below is always defined.
    const float sigma = static_cast<float>(rho) * (0.5f * S + 0.5f);
    const float a = std::pow(S, 0.75f);
    float spatial[kSide][kSide];
    for (int dy = -rho; dy <= rho; ++dy)
        for (int dx = -rho; dx <= rho; ++dx)
            spatial[dy + kMaxRadius][dx + kMaxRadius] =
                a * std::exp(-static_cast<float>(dx * dx + dy * dy) / (sigma * sigma)) + (1.0f - a);

    const std::unique_ptr<unsigned short[]> plane = MP_allocLuminancePlane(width, height);
    const std::unique_ptr<float[]> table(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!plane || !table) return MP_OUTOFMEMORY;
    if (const int status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params); status != MP_SUCCESS)
        return status;
    if (const int status = MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, plane.get());
        status != MP_SUCCESS)
        return status;
    if (const int status = MP_maskTable(params->p[kRow.splineRow], table.get()); status != MP_SUCCESS) return status;
    const unsigned short* P = plane.get();
    const float* mask = table.get();
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    MP_OperatorOptions options;
    // The geometry was prepared above, so the driver is told not to do it again.
    options.geometryPrepared = true;
    options.readsNeighbours = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            // Rows beyond the picture are dropped in both modes; only columns can wrap.
            const int r0 = s.y - rho > 0 ? s.y - rho : 0;
            const int r1 = s.y + rho < height - 1 ? s.y + rho : height - 1;
            for (int x = s.x0; x < s.x1; ++x) {
                const int i = x - s.x0;
                const float* c = s.o + 3 * i;
                float* e = s.e + 3 * i;
                if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
                const float lc = (lum[0] * c[0] + lum[1] * c[1] + lum[2] * c[2]) * 65535.0f;
                // Limits the luminance to the 16-bit scale of the plane, which also keeps E a
                // valid index into the mask table.
                const int E = lc > 0.0f ? (lc < 65535.0f ? static_cast<int>(lc) : 65535) : 0;
                // The mean is summed as offsets from the pixel (c (1 - v) + mean v = c + mean offset v), so
                // samples of the pixel's own colour add exactly nothing: a uniform picture stays.
                float total = 0.0f, sum[3] = {0.0f, 0.0f, 0.0f};
                for (int yy = r0; yy <= r1; ++yy) {
                    // Points at the middle column, so weights[dx] is valid for negative dx too.
                    const float* weights = spatial[yy - s.y + kMaxRadius] + kMaxRadius;
                    const unsigned short* planeRow = P + static_cast<std::size_t>(yy) * static_cast<std::size_t>(width);
                    for (int dx = -rho; dx <= rho; ++dx) {
                        int xx = x + dx;
                        if (panorama) {
                            // The remainder comes first because the radius can exceed the width:
                            // with width 4, column -5 becomes -1 and then 3.
                            xx %= width;
                            if (xx < 0) xx += width;
                        } else if (xx < 0 || xx >= width) {
                            continue;
                        }
                        const int d = planeRow[xx] - E;
                        // Equal luminance means weight zero, so skipping it changes nothing and
                        // saves reading the colour.
                        if (d == 0) continue;
                        // At equal spatial weight, a neighbour differing by 10000 counts ten times
                        // as much as one differing by 1000.
                        const float L = static_cast<float>(d < 0 ? -d : d) * weights[dx];
                        const unsigned short* p = s.pixel(xx, yy);
                        total += L;
                        for (int ch = 0; ch < 3; ++ch) sum[ch] += L * (static_cast<float>(p[ch]) * MP_WINDOW_UNIT - c[ch]);
                    }
                }
                const float v = mask[E];
                for (int ch = 0; ch < 3; ++ch) {
                    // When no sample differs in luminance the total is zero; the offset is then
                    // set to 0 and the pixel keeps its colour.
                    const float offset = total > 0.0f ? sum[ch] / total : 0.0f;
                    e[ch] = c[ch] + offset * v;
                }
            }
        },
        options);
}
