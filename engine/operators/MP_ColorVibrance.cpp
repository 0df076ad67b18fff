#include "MP_ColorVibrance.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_Avx2.h"
#include "MP_ChannelPasses.h"
#include "MP_ColorBalance.h"
#include "MP_HSV.h"

namespace {

constexpr int kTable = 65536;
constexpr float kUnit = 1.52590219e-5f;  // 1 / 65535

inline int indexOf(float v)
{
    const int i = static_cast<int>(65535.0f * v);
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}

// The curve T(i) = (ln(1 + i / 65535) / ln 2)^P into table, on the pool; the runner's status.
int fillCurve(float P, float* table)
{
    const float C = 1.0f / std::pow(std::log(2.0f), P);
    return MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) table[i] = std::pow(std::log(1.0f + static_cast<float>(i) * kUnit), P) * C;
    });
}

// The sum-keeping curve step on a colour y (unit range): C'_c = T(y_c) (y_r + y_g + y_b) / sum T, taken
// only as far towards C' as keeps every channel at most 1: C = y + s (C' - y) with s the largest value
// of 0..1 that does. Clipping each channel on its own would hand the clipped channel's share to the
// others and turn the hue (a sky with blue at white turned cyan); a pixel with a channel at white
// keeps its colour.
inline void curveStep(const float* T, const float y[3], float C[3])
{
    const float t[3] = {T[indexOf(y[0])], T[indexOf(y[1])], T[indexOf(y[2])]};
    const float sum = t[0] + t[1] + t[2];
    const float k = sum > 0.0f ? (y[0] + y[1] + y[2]) / sum : 1.0f;
    float s = 1.0f;
    for (int c = 0; c < 3; ++c) {
        C[c] = k * t[c];
        if (C[c] > 1.0f) s = std::fmin(s, std::fmax(0.0f, 1.0f - y[c]) / (C[c] - y[c]));
    }
    for (int c = 0; c < 3; ++c) C[c] = std::fmin(1.0f, y[c] + s * (C[c] - y[c]));
}

// Per-call state of intensity and vibrance. The lift 0.999 x + 0.001 feeds only the curve, the
// mask and the hue weight; the result mixes the curve into the unlifted colour, so a weight of 0
// (mask 0, or a vibrance weight of 0) leaves the pixel as read.
struct Saturation {
    const float* T;
    const float* mask;
    float lum[3];
    float a;
    bool vibrance;

    // The curve colour C and the share w of it in the result o (1 - w) + C w.
    float look(const float o[3], float C[3]) const
    {
        float x[3];
        for (int c = 0; c < 3; ++c) x[c] = o[c] * 0.999f + 0.001f;
        const float m = mask[indexOf(lum[0] * x[0] + lum[1] * x[1] + lum[2] * x[2])];
        curveStep(T, x, C);
        if (!vibrance) return m;
        const MP_HSV hsv = MP_RGBToHSV(x[0], x[1], x[2]);
        const float D = hsv.h >= 30.0f ? std::fabs(210.0f - hsv.h) / 180.0f : (150.0f + hsv.h) / 180.0f;
        const float E = a >= 0.5f ? 1.0f - 0.5f * (std::sqrt(D) + hsv.s) : 1.0f - (0.6f * hsv.s * hsv.s + 0.4f * a);
        return E * m;
    }
};

// Truncated and limited to 0..65535; NaN (controls from a file) gives 0.
inline unsigned short toSample(float v)
{
    return v > 0.0f ? (v < 65535.0f ? static_cast<unsigned short>(v) : 65535) : 0;
}

// The shared driver of intensity and vibrance.
int runSaturation(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst,
                  int srcBpp, int dstBpp, MP_Params* params, bool vibrance)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float a = params->p[0][0];
    const float P = a >= 0.5f ? 10.0f * (a - 0.375f) : 2.5f * a;
    const std::unique_ptr<float[]> tables(new (std::nothrow) float[2 * kTable]());  // the curve T, then the mask
    if (!tables) return MP_OUTOFMEMORY;
    if (const int s = fillCurve(P, tables.get()); s != MP_SUCCESS) return s;
    if (const int s = MP_curveTable(params->p[1], tables.get() + kTable); s != MP_SUCCESS) return s;
    const Saturation look{tables.get(), tables.get() + kTable, {params->lumr, params->lumg, params->lumb}, a, vibrance};
    return MP_runChannelOperator(
        row, width, height, src, dst, srcBpp, dstBpp, params,
        [&look](const unsigned short* in, unsigned short* out, std::size_t) {
            const float o[3] = {in[0] * kUnit, in[1] * kUnit, in[2] * kUnit};
            float C[3];
            const float w = look.look(o, C);
            for (int c = 0; c < 3; ++c) {  // in sample units: a weight of 0 gives the sample back exactly
                const float S = static_cast<float>(in[c]);
                out[c] = toSample(S + w * (C[c] * 65535.0f - S));
            }
        },
        [&look](const MP_OperatorSpan& s) {
            for (int i = 0; i < s.count(); ++i) {
                const float* o = s.o + 3 * i;
                float C[3];
                const float w = look.look(o, C);
                for (int c = 0; c < 3; ++c) s.e[3 * i + c] = o[c] + w * (C[c] - o[c]);
            }
        });
}

// Per-call state of the chroma balance.
struct Balance {
    float sigma;  // step
    int steps;
    float lum[3];
    const float* T;
    const float* mask;
};

// The chroma balance of n pixels of a span, in chunks whose channels lie apart, so the steps run on
// whole vectors (selects instead of fmin and fmax; this file is built without errno from sqrt).
#if MP_HAVE_AVX2_PATH
__attribute__((target_clones("avx2", "default")))
#endif
void balanceSpan(const Balance& b, const float* o, int n, float* e)
{
    constexpr int kChunk = 64;
    alignas(32) float r[kChunk], g[kChunk], bl[kChunk], v[kChunk];
    const float lr = b.lum[0], lg = b.lum[1], lb = b.lum[2];
    for (int base = 0; base < n; base += kChunk) {
        const int m = n - base < kChunk ? n - base : kChunk;
        const float* x = o + 3 * base;
        for (int i = 0; i < m; ++i) {
            r[i] = x[3 * i];
            g[i] = x[3 * i + 1];
            bl[i] = x[3 * i + 2];
            const float w = 15.0f * (lr * r[i] + lg * g[i] + lb * bl[i]);
            v[i] = w < 1.0f ? w : 1.0f;  // dark pixels are balanced less
        }
        for (int k = 0; k < b.steps; ++k)
            for (int i = 0; i < m; ++i) {
                const float l = lr * r[i] + lg * g[i] + lb * bl[i];
                const float ur = r[i] * r[i] + 0.001f, ug = g[i] * g[i] + 0.001f, ub = bl[i] * bl[i] + 0.001f;
                // Weights summing to a hair above 1 give a white pixel 1 - l below 0: no pull then.
                const float d = 1.0f - l > 0.0f ? 1.0f - l : 0.0f;
                const float s = b.sigma * std::sqrt(d / (ur * ur + ug * ug + ub * ub));
                float zr = r[i] - ur * s, zg = g[i] - ug * s, zb = bl[i] - ub * s;
                zr = zr > 0.001f ? zr : 0.001f;
                zg = zg > 0.001f ? zg : 0.001f;
                zb = zb > 0.001f ? zb : 0.001f;
                const float rho = v[i] * l / (lr * zr + lg * zg + lb * zb);
                const float keep = 1.0f - v[i];
                const float nr = r[i] * keep + zr * rho, ng = g[i] * keep + zg * rho, nb = bl[i] * keep + zb * rho;
                r[i] = nr < 1.0f ? nr : 1.0f;
                g[i] = ng < 1.0f ? ng : 1.0f;
                bl[i] = nb < 1.0f ? nb : 1.0f;
            }
        for (int i = 0; i < m; ++i) {
            const float* xi = x + 3 * i;
            const float mk = b.mask[indexOf(lr * xi[0] + lg * xi[1] + lb * xi[2])];
            const float y[3] = {r[i], g[i], bl[i]};
            float C[3];
            curveStep(b.T, y, C);
            for (int c = 0; c < 3; ++c) e[3 * (base + i) + c] = xi[c] * (1.0f - mk) + C[c] * mk;
        }
    }
}

}  // namespace

int MP_calcPixelColorIntensity(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorIntensity);
    return runSaturation(kRow, width, height, src, dst, srcBpp, dstBpp, params, false);
}

int MP_calcPixelColorVibrance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorVibrance);
    return runSaturation(kRow, width, height, src, dst, srcBpp, dstBpp, params, true);
}

int MP_calcPixelBalanceChroma(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelBalanceChroma);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float steps = 0.1f + 19.0f * params->p[1][0];
    // Limited before the conversion, so a value from a file cannot overflow it or loop for long.
    const int n = (steps > 0.0f ? (steps < 19.0f ? static_cast<int>(steps) : 19) : 0) + 1;
    const float P = 1.25f + 0.075f * params->p[0][0] * static_cast<float>(n);
    const std::unique_ptr<float[]> tables(new (std::nothrow) float[2 * kTable]());  // the curve T, then the mask
    if (!tables) return MP_OUTOFMEMORY;
    if (const int s = fillCurve(P, tables.get()); s != MP_SUCCESS) return s;
    if (const int s = MP_curveTable(params->p[2], tables.get() + kTable); s != MP_SUCCESS) return s;
    const Balance balance{0.1f * params->p[0][0], n, {params->lumr, params->lumg, params->lumb}, tables.get(),
                          tables.get() + kTable};
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&balance](const MP_OperatorSpan& s) {
        balanceSpan(balance, s.o, s.count(), s.e);
    });
}
