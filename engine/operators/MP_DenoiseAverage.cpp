/*
 * Smooths with 3 x 3 means in two operators that share the fixed-point luminance. The first works
 * on spans of unit values: it fills a weight table and a mask table, sums each column once for the
 * neighbouring pixels that need it, and keeps more of a pixel the more its luminance differs from
 * its neighbours. The second works pixel by pixel on the 16-bit scale without tables, gathering
 * its window afresh and counting the samples, because their number depends on the edges and on
 * panorama mode.
 */
#include "MP_DenoiseAverage.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"

namespace {

constexpr float kNinthOfUnit = 1.6954469e-06f;  // 1 / (9 * 65535)

// Luminance weights as integers scaled by 16383; a sum() goes back to the 16-bit scale by a right
// shift of 14. Weights that total 16383 turn white into 65531, not 65535.
struct FixedLuminance {
    int r, g, b;
    explicit FixedLuminance(const MP_Params* p)
        : r(static_cast<int>(p->lumr * 16383.0f)), g(static_cast<int>(p->lumg * 16383.0f)),
          b(static_cast<int>(p->lumb * 16383.0f))
    {
    }
    // Needs 64 bits because whole window totals are passed in: nine white samples reach 16383 *
    // 589815, about 9.7e9.
    std::int64_t sum(std::int64_t R, std::int64_t G, std::int64_t B) const { return r * R + g * G + b * B; }
};

}  // namespace

int MP_calcPixelDeNoiseAverage(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                               int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseAverage);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    // The offset keeps the exponent above 0 when the control is 0: pow(0, 0) would be 1, whereas a
    // difference of 0 has to weigh 0.
    const float power = params->p[0][0] + 0.005f;
    const std::unique_ptr<float[]> weights(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!weights || !mask) return MP_OUTOFMEMORY;
    float* wt = weights.get();
    if (const int status = MP_ForEachBand(MP_MASK_TABLE_SIZE,
                                          [&](int i0, int i1, int) {
                                              for (int i = i0; i < i1; ++i)
                                                  wt[i] = std::pow(static_cast<float>(i) * MP_WINDOW_UNIT, power);
                                          });
        status != MP_SUCCESS)
        return status;
    if (const int status = MP_maskTable(params->p[kRow.splineRow], mask.get()); status != MP_SUCCESS) return status;
    const FixedLuminance F(params);
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float* m = mask.get();
    MP_OperatorOptions options;
    options.readsNeighbours = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const int n = s.count();
            const int rows[3] = {s.y > 0 ? s.y - 1 : 0, s.y, s.y + 1 < height ? s.y + 1 : height - 1};
            // Per column of the three rows: the channel sums and the fixed-point luminances.
            int columns[MP_OPERATOR_SPAN + 2];
            int sums[3 * (MP_OPERATOR_SPAN + 2)];
            int lums[3][MP_OPERATOR_SPAN + 2];
            MP_neighbourColumns(s.x0, s.x1, width, panorama, columns);
            for (int j = 0; j < n + 2; ++j) {
                const unsigned short* p[3] = {s.pixel(columns[j], rows[0]), s.pixel(columns[j], rows[1]),
                                              s.pixel(columns[j], rows[2])};
                for (int ch = 0; ch < 3; ++ch) sums[3 * j + ch] = p[0][ch] + p[1][ch] + p[2][ch];
                for (int r = 0; r < 3; ++r) lums[r][j] = static_cast<int>(F.sum(p[r][0], p[r][1], p[r][2]) >> 14);
            }
            for (int i = 0; i < n; ++i) {
                if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
                const float* o = s.o + 3 * i;
                const int Lc = static_cast<int>((lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2]) * 65535.0f);
                // The eight neighbours' weights; the centre's own entry is 0 (an edge copy of the
                // centre is a neighbour).
                float a = 0.0f;
                for (int r = 0; r < 3; ++r)
                    for (int k = 0; k < 3; ++k) {
                        if (r == 1 && k == 1) continue;
                        const int d = Lc - lums[r][i + k];
                        a += wt[(d < 0 ? -d : d) & 0xFFFF];
                    }
                // Eight weights divided by nine keep a at or below 8/9, so the box mean always has
                // a share. A white pixel among black ones gets a = 0.889 and a box mean of 0.111,
                // hence 0.889 + 0.111 * 0.111 = 0.901.
                a *= 0.11111111f;
                const float k = m[Lc & 0xFFFF];
                const int* c0 = sums + 3 * i;
                for (int ch = 0; ch < 3; ++ch) {
                    const int S = c0[ch] + c0[ch + 3] + c0[ch + 6];
                    // The constant takes the 16-bit sum S to a mean and to the unit range in one
                    // step, matching o.
                    const float filtered = o[ch] * a + static_cast<float>(S) * ((1.0f - a) * kNinthOfUnit);
                    s.e[3 * i + ch] = o[ch] * (1.0f - k) + filtered * k;
                }
            }
        },
        options);
}

int MP_calcPixelSubDeNoiseAverage(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry kRow = MP_internalOperatorRow(MP_calcPixelSubDeNoiseAverage);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float g = params->p[0][0], f = params->p[1][0];
    // f in 14-bit fixed point: f = 1 gives 16384 and makes K equal ml, f = 0 leaves K at cl.
    const int Y = static_cast<int>(f * 16384.0f);
    const FixedLuminance F(params);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    MP_OperatorOptions options;
    options.readsNeighbours = true;
    return MP_RunIntegerOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const unsigned short* source, int stride, int x, int y, float out[3]) {
            // Panorama off: rows repeat the edge, columns outside are left out; on: columns wrap,
            // rows outside are left out.
            int rows[3] = {y - 1, y, y + 1}, columns[3] = {x - 1, x, x + 1};
            // The entries not adjusted here, the outer rows in panorama mode and the outer columns
            // otherwise, may lie outside the picture and are dropped by the range tests in the
            // loops.
            if (panorama) {
                columns[0] = x > 0 ? x - 1 : width - 1;
                columns[2] = x + 1 < width ? x + 1 : 0;
            } else {
                rows[0] = y > 0 ? y - 1 : 0;
                rows[2] = y + 1 < height ? y + 1 : height - 1;
            }
            std::int64_t S[3] = {0, 0, 0};
            int n = 0;
            for (const int r : rows) {
                if (r < 0 || r >= height) continue;
                for (const int c : columns) {
                    if (c < 0 || c >= width) continue;
                    const unsigned short* p =
                        source + (static_cast<std::size_t>(r) * static_cast<std::size_t>(width) + c) * stride;
                    S[0] += p[0];
                    S[1] += p[1];
                    S[2] += p[2];
                    // Never stays 0: one axis always delivers three entries and the other at least
                    // the pixel's own, so n is 9, 6 or, where the clipped axis is one pixel long,
                    // 3.
                    ++n;
                }
            }
            const unsigned short* centre =
                source + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * stride;
            const std::int64_t cl = F.sum(centre[0], centre[1], centre[2]) >> 14;
            const std::int64_t ml = (F.sum(S[0], S[1], S[2]) / n) >> 14;
            const std::int64_t K = (ml * Y + cl * (16384 - Y)) >> 14;
            const std::int64_t d = cl - K / n;
            // With cl and K in 0 .. 65535, e is at most 1 / n, so 1 - e below stays positive.
            const float e = static_cast<float>(d < 0 ? -d : d) * (1.0f / static_cast<float>(n)) * MP_WINDOW_UNIT;
            const float toMean = (1.0f / static_cast<float>(n)) * f * (1.0f - e) * g;
            // n times toMean plus keepShare is 1, so a flat window keeps its value up to rounding.
            // For f = 0.5, g = 1 and e = 0.1 the mean gets 0.45 and the centre 0.45 + 0.1 = 0.55.
            const float keepShare = ((1.0f - f) * (1.0f - e) + e) * g + (1.0f - g);
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = static_cast<float>(S[ch]) * toMean + static_cast<float>(centre[ch]) * keepShare;
        },
        options);
}
