/*
 * Warms or cools, bleaches, or tints 16-bit RGB pixels with three independent operators. The first
 * two let an idle check end the call early, then build lookup tables on the heap and hand the
 * runner two versions of the same formula: one writes finished samples, the other writes
 * unit-range effects into a span. The third needs no tables and derives its tint from each pixel's
 * position relative to a line. The tables are complete before any pixel is computed and are only
 * read after that.
 */
#include "MP_ColorTemperature.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_ChannelPasses.h"
#include "MP_ColorBalance.h"

namespace {
// One entry per 16-bit value, so a sample or a masked index addresses a table without a range
// check.
constexpr int kTable = 65536;
constexpr float kUnit = 1.52590219e-5f;  // 1 / 65535
constexpr double kNeutral = 0.353851852;  // the slider's neutral position, compared in double
constexpr float kT0 = 0.353851855f;
constexpr float kT1 = 0.646148145f;  // 1 - t0

// Truncated and limited to 0..65535; NaN (controls from a file) gives 0.
inline unsigned short toSample(float v)
{
    // The upper test must precede the cast, because converting a float outside the target's range
    // is undefined.
    return v > 0.0f ? (v < 65535.0f ? static_cast<unsigned short>(v) : 65535) : 0;
}

// Mask index of a colour in the unit range: the low 16 bits of trunc(65535 lum).
inline unsigned maskIndex(const float lum[3], const float* o)
{
    // Going through int keeps a slightly negative sum defined, and the final AND keeps the index
    // inside the table.
    return static_cast<unsigned>(static_cast<int>((lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2]) * 65535.0f)) &
           0xFFFFu;
}

// The channel factors of the slider t before coupling: 1 at the neutral position, (1.4, 1.05, 0.7)
// at the cold end, (0.3, 0.88, 1.6) at the warm end.
void temperatureFactors(float t, float k[3])
{
    // A NaN slider fails both comparisons below and keeps these neutral factors.
    k[0] = k[1] = k[2] = 1.0f;
    if (static_cast<double>(t) < kNeutral) {
        // Dividing u by the length of its side makes the factors linear in the slider: t =
        // 0.176926 is half way to the cold end and gives (1.2, 1.025, 0.85).
        const float u = kT0 - t;
        k[0] = 1.0f + u * 0.4f / kT0;
        k[1] = 1.0f + u * 0.05f / kT0;
        k[2] = 1.0f - u * 0.3f / kT0;
    } else if (static_cast<double>(t) > kNeutral) {
        const float u = t - kT0;
        k[0] = 1.0f - u * 0.7f / kT1;
        k[1] = 1.0f - u * 0.12f / kT1;
        k[2] = 1.0f + u * 0.6f / kT1;
    }
}
}  // namespace

int MP_calcPixelColorTemperature(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorTemperature);
    // A true return means the call is finished and status is its result. Testing this first spares
    // an idle call the tables.
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    float k[3];
    temperatureFactors(params->p[0][0], k);
    float exponent[3];
    MP_coupledExponents(k, exponent);
    // A failed allocation gives null instead of an exception and so becomes a status; the owner
    // frees the block on every return.
    const std::unique_ptr<float[]> tables(
        new (std::nothrow) float[4 * kTable]());  // red, green and blue curves, then the mask
    if (!tables) return MP_OUTOFMEMORY;
    float* mask = tables.get() + 3 * kTable;
    if (const int s = MP_curveTable(params->p[1], mask); s != MP_SUCCESS) return s;
    if (const int s = MP_powerTables(exponent, tables.get()); s != MP_SUCCESS) return s;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const float* power = tables.get();
    // Both lambdas hold references to locals of this call, so they must not be used after it
    // returns.
    return MP_runChannelOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const unsigned short* in, unsigned short* out, std::size_t) {
            // The colour is copied and the mask read before any channel is written, which keeps
            // the result right when in and out are the same pixel.
            const float o[3] = {in[0] * kUnit, in[1] * kUnit, in[2] * kUnit};
            const float M = mask[maskIndex(lum, o)];
            for (int c = 0; c < 3; ++c) {  // in sample units: a mask of 0 gives the sample back exactly
                const float S = static_cast<float>(in[c]);
                // Sample 32768 with M = 0.5 and a curve value of 0.25 gives 16384 + 8191.875,
                // stored as 24575.
                out[c] = toSample(S * (1.0f - M) + M * 65535.0f * power[c * kTable + in[c]]);
            }
        },
        [&](const MP_OperatorSpan& s) {
            // The stored samples are walked beside s.o because the curves are indexed by the exact
            // 16-bit value.
            const unsigned short* in = s.pixel(s.x0, s.y);
            for (int i = 0; i < s.count(); ++i, in += s.sourceStride) {
                const float* o = s.o + 3 * i;
                const float M = mask[maskIndex(lum, o)];
                for (int c = 0; c < 3; ++c) s.e[3 * i + c] = o[c] * (1.0f - M) + M * power[c * kTable + in[c]];
            }
        });
}

int MP_calcPixelColorTint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorTint);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float s = params->p[0][0];
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[kTable]());
    if (!mask) return MP_OUTOFMEMORY;
    if (const int status = MP_curveTable(params->p[1], mask.get()); status != MP_SUCCESS) return status;
    const float* M = mask.get();
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    // Truncation can leave the weights summing below 16384: 0.299, 0.587 and 0.114 become 4898,
    // 9617 and 1867, so white gets L = 65527.
    const int wr = static_cast<int>(params->lumr * 16384.0f), wg = static_cast<int>(params->lumg * 16384.0f),
              wb = static_cast<int>(params->lumb * 16384.0f);
    return MP_runChannelOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const unsigned short* in, unsigned short* out, std::size_t) {
            // With weights summing to about 1 the sum peaks near 1.07e9, which fits an int.
            const int L = (wr * in[0] + wg * in[1] + wb * in[2]) >> 14;
            const float m = M[L < 0 ? 0 : (L > 65535 ? 65535 : L)];  // weights from a file may sum above 1
            // The blend is folded into one factor and one offset shared by the three channels: s =
            // 0.5 and m = 1 give k = 0.5 and a = 32767.5, so 10000 becomes 37767.
            const float k = (1.0f - m) + m * (1.0f - s);
            const float a = s * 65535.0f * m;
            for (int c = 0; c < 3; ++c) out[c] = toSample(static_cast<float>(in[c]) * k + a);
        },
        [&](const MP_OperatorSpan& sp) {
            for (int i = 0; i < sp.count(); ++i) {
                const float* o = sp.o + 3 * i;
                const float m = M[maskIndex(lum, o)];
                for (int c = 0; c < 3; ++c) sp.e[3 * i + c] = o[c] * (1.0f - m) + (o[c] * (1.0f - s) + s) * m;
            }
        });
}

int MP_calcPixelTiltColor(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelTiltColor);
    // The controls are read below before the runner sees params, so null has to be caught here.
    if (!params) return MP_ZEROPOINTER;
    const float b2 = 2.0f * params->p[0][0];
    const float e = params->p[1][0];
    const float x1 = params->p[2][0], y1 = params->p[2][1];
    const float dx = params->p[2][2] - x1, dy = params->p[2][3] - y1;
    const float d2 = dx * dx + dy * dy;
    // Equal line points: every pixel has t = 0, so D is its distance from the first point.
    const float q = d2 > 0.0f ? 1.0f / d2 : 999.99994f;
    const float colour[3] = {params->p[3][2], params->p[3][3], params->p[3][4]};
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float v = static_cast<float>(s.y) / static_cast<float>(s.height);
        for (int i = 0; i < s.count(); ++i) {
            const float u = static_cast<float>(s.x0 + i) / static_cast<float>(s.width);
            // t is not limited to 0..1, so the distance is to the endless line through both
            // points, not to the segment between them.
            const float t = ((u - x1) * dx + (v - y1) * dy) * q;
            const float ex = u - x1 - t * dx, ey = v - y1 - t * dy;
            // For b = 0.5 a distance of 0.2 gives L = 0.4 and N = 0.6.
            float L = 2.0f * b2 * std::sqrt(ex * ex + ey * ey);
            float N = 0.0f;
            if (L > 1.0f)
                L = 1.0f;
            else
                N = 1.0f - L;
            const float* o = s.o + 3 * i;
            const float Y = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
            float U[3];
            for (int c = 0; c < 3; ++c) U[c] = o[c] * N + colour[c] * Y * L;
            // With e = 1 the colour is scaled back to about the source luminance, with e = 0 it
            // stays as mixed. Y = 0.5, a mixed luminance of 0.25 and e = 0.5 give K = 1.496. The
            // 0.001 keeps the division finite for black.
            const float K = Y / (lum[0] * U[0] + lum[1] * U[1] + lum[2] * U[2] + 0.001f) * e + (1.0f - e);
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = std::fmin(1.0f, U[c] * K);
        }
    });
}
