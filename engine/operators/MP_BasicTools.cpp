/*
 * Applies two tone effects whose strength at each pixel is read from a mask curve over its
 * luminance. Both entry points first fill two 65536-entry tables in one allocation, a tone table
 * and the mask, then hand MP_RunOperator a lambda that turns the source colours s.o of a span into
 * effect colours s.e. The tables must be complete before that call; the spans only read them, so
 * they need no lock.
 */
#include "MP_BasicTools.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_ColorBalance.h"
#include "MP_OperatorTail.h"
#include "MP_Spline.h"

namespace {
constexpr int kTable = 65536;

// Truncates to a table index: 0.5 gives 32767, and values outside 0..1 land on the end entries.
inline int quantise(float t) { return t < 0.0f ? 0 : (t > 1.0f ? 65535 : static_cast<int>(t * 65535.0f)); }
}  // namespace

int MP_calcPixelBasicTools(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelBasicTools);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float b = (params->p[0][0] - 0.5f) * 2.0f;
    const float c = params->p[1][0] * 2.0f;
    // A control of 0.5 gives e = 1, the identity curve; 0 gives 1.995, squared to about 3.98. The
    // added 0.005 keeps the exponent above 0 at a control of 1, so black still maps to 0.
    const float e = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    const float gamma = e >= 1.0f ? e * e : e;
    const std::unique_ptr<float[]> tables(new (std::nothrow) float[2 * kTable]());  // gamma curve, then the mask
    if (!tables) return MP_OUTOFMEMORY;
    float* curve = tables.get();
    float* mask = curve + kTable;
    const int tabled = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) curve[i] = std::pow(static_cast<float>(i) / 65535.0f, gamma);
    });
    if (tabled != MP_SUCCESS) return tabled;
    if (const int s = MP_curveTable(params->p[3], mask); s != MP_SUCCESS) return s;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            const float Y = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
            const float w = mask[static_cast<unsigned>(static_cast<int>(Y * 65535.0f)) & 0xFFFFu];
            for (int ch = 0; ch < 3; ++ch) {
                const float v = o[ch];
                // With v = 0.4, b = 0.2, c = 1, w = 0.5: (0.4 + 0.1 - 0.5) + 0.5 = 0.5, mixed with
                // v to 0.45; at gamma 1 the next line mixes once more, to 0.425. The mask thus
                // acts on the brightness shift and on both mixes.
                const float t = ((v + b * w - 0.5f) * c + 0.5f) * w + v * (1.0f - w);
                s.e[3 * i + ch] = v * (1.0f - w) + w * curve[quantise(t)];
            }
        }
    });
}

int MP_calcPixelBleachBypass(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelBleachBypass);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float a = params->p[0][0];
    // a = 0 puts the knots on the diagonal; a = 1 gives 0.04 and 0.16, mirrored to 0.96 and 0.84,
    // so shadows fall and lights rise.
    const float P2 = std::pow(0.2f, 1.0f + a), P4 = std::pow(0.4f, 1.0f + a);
    const float keep = 1.0f - params->p[1][0];
    const std::unique_ptr<float[]> tables(new (std::nothrow) float[2 * kTable]());  // S-curve gains, then the mask
    if (!tables) return MP_OUTOFMEMORY;
    float* gain = tables.get();
    float* mask = gain + kTable;
    const int tabled = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        MP_cubicSplineTable(i0, i1, gain, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, P2, P4, 1.0f - P4, 1.0f - P2, 1.0f);
        for (int i = i0; i < i1; ++i)
            gain[i] = i == 0 ? gain[0] * 65535.0f : gain[i] / (static_cast<float>(i) / 65535.0f);
    });
    if (tabled != MP_SUCCESS) return tabled;
    if (const int s = MP_curveTable(params->p[2], mask); s != MP_SUCCESS) return s;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            const unsigned index =
                static_cast<unsigned>(static_cast<int>((lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2]) * 65535.0f)) &
                0xFFFFu;
            const float f = gain[index], m = mask[index];
            float boosted[3];
            // One gain for the three channels keeps their ratios until the limit cuts in: 0.9 with
            // gain 1.2 becomes 1, not 1.08.
            for (int c = 0; c < 3; ++c) boosted[c] = std::min(1.0f, o[c] * f);
            const float q = (lum[0] * boosted[0] + lum[1] * boosted[1] + lum[2] * boosted[2]) * (1.0f - keep);
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = o[c] * (1.0f - m) + (boosted[c] * keep + q) * m;
        }
    });
}
