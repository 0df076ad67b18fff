/*
 * Computes a new colour for each pixel in three separate ways: brightness from weighted channels,
 * log-power curves chosen by luminance, and a tint scaled to luminance. Each operator first
 * reduces its sliders to constants or tables, then passes lambdas to a runner that walks the
 * picture; the lambdas read these settings and do not change them. The first operator has one
 * route for 16-bit samples and one for unit-range spans, both through the same arithmetic. The
 * other two test for an idle call before preparing anything.
 */
#include "MP_ColorFilter.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_ChannelPasses.h"

namespace {
constexpr int kTable = 65536;
constexpr float kUnit = 1.52590219e-5f;  // 1 / 65535

// Both branches give 1.25 at e = 0.5, so the exponent has no jump there. Sliders 0, 0.5 and 1 give
// 0.025, 1.3 and 6.25.
float exponentOf(float v)
{
    const float e = 0.99f * v + 0.01f;
    return e >= 0.5f ? 10.0f * (e - 0.375f) : 2.5f * e;
}

// The filter's hue wheel: six stops of red, green and blue weights, the low weight 0.1.
constexpr float kWheel[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

// The filtered brightness and the colourfulness of one call, on values of any scale up to top.
struct Filter {
    float f[3];   // filter weights
    float scale;  // 1 / (f_r + f_g + f_b), or 1 when that sum is not above 0
    float k;      // colourfulness, 1 - "Entfärbung"

    // One gain for all three channels keeps their ratios and moves their mean to Y; k fades this
    // toward plain grey. With f = (1, 0.1, 0.1), k = 1 and c = (0.6, 0.3, 0.3), Y is 0.66 / 1.2 =
    // 0.55, the mean 0.4, the gain 1.375 and the result about (0.825, 0.41, 0.41).
    void apply(const float c[3], float top, float out[3]) const
    {
        const float Y = std::fmin(top, (f[0] * c[0] + f[1] * c[1] + f[2] * c[2]) * scale);
        const float mean = (c[0] + c[1] + c[2]) * 0.33333f;
        const float gain = Y / std::fmax(0.001f, mean) * k;
        for (int i = 0; i < 3; ++i) {
            // Negative filter weights can make Y negative, so the lower limit is needed as much as
            // the upper one.
            const float v = c[i] * gain + Y * (1.0f - k);
            out[i] = v > 0.0f ? (v < top ? v : top) : 0.0f;  // NaN gives 0
        }
    }
};
}  // namespace

int MP_calcPixelColorFilter(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorFilter);
    if (!params) return MP_ZEROPOINTER;
    const float h6 = 6.0f * params->p[0][0];
    const float floorH = std::floor(h6);
    // The fraction is taken before the wrap, so negative hues work too: h = -1/12 gives h6 = -0.5,
    // floor -1 and t = 0.5, and the wrap turns -1 into stop 5, halfway to red.
    const float t = h6 - floorH;
    // Taken modulo 6 on the floor, so a hue from a file outside 0..1 (or a negative one) stays on
    // the wheel; NaN lands on red.
    const float turns = std::isfinite(floorH) ? floorH - 6.0f * std::floor(floorH / 6.0f) : 0.0f;
    const int m = static_cast<int>(turns) % 6, n = (m + 1) % 6;
    const float v = 4.0f * params->p[1][0];
    Filter filter{};
    for (int c = 0; c < 3; ++c)
        filter.f[c] = (kWheel[m][c] * (1.0f - t) + kWheel[n][c] * t) * v + (1.0f - v) * 0.5f;
    const float sum = filter.f[0] + filter.f[1] + filter.f[2];
    filter.scale = sum > 0.0f ? 1.0f / sum : 1.0f;
    filter.k = 1.0f - params->p[2][0];
    return MP_runChannelOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&filter](const unsigned short* in, unsigned short* out, std::size_t) {
            const float c[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
            float r[3];
            filter.apply(c, 65535.0f, r);
            for (int i = 0; i < 3; ++i) out[i] = static_cast<unsigned short>(r[i]);
        },
        [&filter](const MP_OperatorSpan& s) {
            for (int i = 0; i < s.count(); ++i) filter.apply(s.o + 3 * i, 1.0f, s.e + 3 * i);
        });
}

int MP_calcPixelColorLightShadow(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorLightShadow);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float pl = exponentOf(params->p[0][0]), ps = exponentOf(params->p[1][0]);
    const std::unique_ptr<float[]> tables(
        new (std::nothrow) float[2 * kTable]());  // highlight curve, then shadow curve
    if (!tables) return MP_OUTOFMEMORY;
    float* lights = tables.get();
    float* shadows = lights + kTable;
    const float ln2 = std::log(2.0f);
    // Each band fills only its own indices in both tables, so no lock is needed. The logarithm
    // lifts x = 0.5 to 0.585, and the exponent 1.3 of slider 0.5 brings it back to about 0.498.
    const int tabled = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            const float l = std::log(1.0f + static_cast<float>(i) * kUnit) / ln2;
            lights[i] = std::pow(l, pl);
            shadows[i] = std::pow(l, ps);
        }
    });
    if (tabled != MP_SUCCESS) return tabled;
    // With weights adding up to about 1, the weighted sum in the loop peaks near 65535 * 16384,
    // about 1.07e9, and fits an int.
    const int wr = static_cast<int>(params->lumr * 16384.0f), wg = static_cast<int>(params->lumg * 16384.0f),
              wb = static_cast<int>(params->lumb * 16384.0f);
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const unsigned short* in = s.pixel(s.x0, s.y);
        for (int i = 0; i < s.count(); ++i, in += s.sourceStride) {
            const int L = (wr * in[0] + wg * in[1] + wb * in[2]) >> 14;
            // The weight a is close to 0 on both sides of this threshold, so changing curves here
            // makes no visible step; L = 49151 gives a = 0.5.
            const bool light = L >= 32767;
            const float* curve = light ? lights : shadows;
            const float a =
                light ? (static_cast<float>(L) * kUnit - 0.5f) * 2.0f : (0.5f - static_cast<float>(L) * kUnit) * 2.0f;
            const float P[3] = {curve[in[0]], curve[in[1]], curve[in[2]]};
            const float* o = s.o + 3 * i;
            const float sum = P[0] + P[1] + P[2];
            const float n = sum > 0.0f ? (o[0] + o[1] + o[2]) / sum : 1.0f;
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = o[c] * (1.0f - a) + P[c] * n * a;
        }
    });
}

int MP_calcPixelColorMix(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorMix);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float s = params->p[0][0];
    float colour[3] = {params->p[1][2], params->p[1][3], params->p[1][4]};
    // The test is negated so that a NaN component also ends up at the grey.
    if (!(colour[0] * colour[0] + colour[1] * colour[1] + colour[2] * colour[2] > 0.0f))
        colour[0] = colour[1] = colour[2] = 0.57735f;  // black has no hue to mix: a grey of unit length
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const float Yc = lum[0] * colour[0] + lum[1] * colour[1] + lum[2] * colour[2] + 0.001f;
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& sp) {
        for (int i = 0; i < sp.count(); ++i) {
            const float* o = sp.o + 3 * i;
            const float C = (lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2]) * s / Yc;
            for (int c = 0; c < 3; ++c) sp.e[3 * i + c] = o[c] * (1.0f - s) + colour[c] * C;
        }
    });
}
