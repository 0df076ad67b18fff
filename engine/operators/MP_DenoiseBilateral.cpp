#include "MP_DenoiseBilateral.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_BilateralMean.h"
#include "MP_Maths.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_TextureFamily.h"

namespace {

// Whether the scratch buffer can hold the result (destination bytes a pixel). Asked before any pass; the
// buffer only grows, so the run into it (MP_RunIntoScratch) then finds it in place.
bool scratchAvailable(int width, int height, int dstBpp)
{
    const std::size_t values = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                               static_cast<std::size_t>(dstBpp / 2);
    return MP_UpdateBuffer(values * sizeof(unsigned short)) != nullptr;
}

inline void keep(const MP_OperatorSpan& s, int i)
{
    for (int c = 0; c < 3; ++c) s.e[3 * i + c] = s.o[3 * i + c];
}

inline float lumOf(const MP_Params* p, const float* c) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; }

// The colour clouds and the banding: one walk, two finishes.
int runCloudsOrBanding(const MP_KernelEntry& row, bool restore, float exponentPerStrength, int width, int height,
                       unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    if (!scratchAvailable(width, height, dstBpp)) return MP_OUTOFMEMORY;
    MP_BilateralCall call;  // its plane and tables are allocated before any pass
    if (const int status = call.prepare(width, height, src, srcBpp, params, row.splineRow); status != MP_SUCCESS)
        return status;
    std::unique_ptr<float[]> protection;
    if (const int status = MP_PowerTable(1.0f, 0.05f + exponentPerStrength * params->p[1][0], protection);
        status != MP_SUCCESS)
        return status;
    const MP_RadiusWindow& window = call.bilateral.window;
    const MP_LuminanceWeights& weights = call.bilateral.weights;
    const unsigned short* P = call.plane.get();
    const float* mask = call.curve.get();
    const float* prot = protection.get();
    return MP_RunIntoScratch(row, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const std::size_t rowStart = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
        const std::size_t stride = static_cast<std::size_t>(s.sourceStride);
        MP_forEachWindowPixel(window, s, [&](auto interior, int x, int i) {
            const float* o = s.o + 3 * i;
            // Both tasks measure against the pixel's plane value, as its neighbours are measured: the
            // float luminance of the pixel sits a few levels above its plane value (the 14-bit weights sum
            // short of one), which would read as variation in a flat area.
            const int i0 = P[rowStart + static_cast<std::size_t>(x)];
            const float L0 = static_cast<float>(i0) * MP_WINDOW_UNIT;
            const float* rng = weights.against(i0);
            float W = 0.0f, D = 0.0f, sum[3] = {0.0f, 0.0f, 0.0f};
            window.walk<decltype(interior)::value>(x, s.y, [&](std::size_t at, float spatial, int, int) {
                const int n = P[at];
                const float w = spatial * rng[n];
                const unsigned short* q = s.source + at * stride;
                W += w;
                D += w * static_cast<float>(n > i0 ? n - i0 : i0 - n);
                sum[0] += w * static_cast<float>(q[0]);
                sum[1] += w * static_cast<float>(q[1]);
                sum[2] += w * static_cast<float>(q[2]);
            });
            if (!(W > 0.0f)) return keep(s, i);  // no sample inside the picture
            const float toUnit = 1.0f / W * MP_WINDOW_UNIT;
            const float spread = D * toUnit * 32.0f * 65535.0f;
            const int N = spread > 65535.0f ? 65535 : static_cast<int>(spread);
            float q = prot[N];
            if (restore) q *= q;
            float S[3];
            for (int c = 0; c < 3; ++c) S[c] = sum[c] * toUnit * (1.0f - q) + o[c] * q;
            if (restore) {
                // The guard is a thousandth of one 16-bit step: on the unit scale it would darken a flat
                // 1 % grey by a tenth.
                const float k = L0 / (lumOf(params, S) + 0.001f * MP_WINDOW_UNIT);
                for (float& v : S) v = v * k < 1.0f ? v * k : 1.0f;
            }
            const float v = mask[i0];
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = o[c] * (1.0f - v) + S[c] * v;
        });
    });
}

// Weighted sums of the sky window of (x, y): W, the detail sum and the three colour sums.
struct SkySums {
    float W = 0.0f, J = 0.0f, c[3] = {0.0f, 0.0f, 0.0f};
};

}  // namespace

int MP_calcPixelColorClouds(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorClouds);
    return runCloudsOrBanding(kRow, true, 1.95f, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelDeNoiseBanding(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                               int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseBanding);
    return runCloudsOrBanding(kRow, false, 1.45f, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelSkySmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSkySmooth);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const std::unique_ptr<unsigned short[]> plane = MP_allocLuminancePlane(width, height);
    if (!plane || !scratchAvailable(width, height, dstBpp)) return MP_OUTOFMEMORY;
    const MP_RadiusStep rs = MP_calcRadiusStep(params);
    const float power = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    const float3 sky = MP_normalize(
        float3{params->p[2][2] + 0.001f, params->p[2][3] + 0.001f, params->p[2][4] + 0.001f});
    MP_RadiusWindow window;
    MP_SignedDifferenceTable detail, range;
    std::unique_ptr<float[]> match;
    for (const int status :
         {window.prepare(width, height, rs, params, true),
          detail.prepare([power](int k) { return std::pow(static_cast<float>(k) * MP_WINDOW_UNIT, power); }),
          range.prepare([](int k) { return 1.0f / (static_cast<float>(k) * MP_WINDOW_UNIT + 0.05f); }),
          MP_PowerTable(1.0f, 24.0f, match), MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, plane.get())})
        if (status != MP_SUCCESS) return status;
    const unsigned short* P = plane.get();
    const float* matchOf = match.get();
    return MP_RunIntoScratch(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const std::size_t rowStart = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
        const std::size_t stride = static_cast<std::size_t>(s.sourceStride);
        MP_forEachWindowPixel(window, s, [&](auto interior, int x, int i) {
            const int c0 = P[rowStart + static_cast<std::size_t>(x)];
            const float* det = detail.against(c0);
            const float* rng = range.against(c0);
            SkySums sum;
            window.walk<decltype(interior)::value>(x, s.y, [&](std::size_t at, float spatial, int, int) {
                const int n = P[at];
                const float w = spatial * rng[n];
                const unsigned short* q = s.source + at * stride;
                sum.W += w;
                sum.J += w * det[n];
                sum.c[0] += w * static_cast<float>(q[0]);
                sum.c[1] += w * static_cast<float>(q[1]);
                sum.c[2] += w * static_cast<float>(q[2]);
            });
            if (!(sum.W > 0.0f)) return keep(s, i);  // no sample inside the picture
            const float J = sum.J / sum.W;
            const float toUnit = MP_WINDOW_UNIT / sum.W;
            const float3 u = MP_normalize(float3{sum.c[0] + 0.001f, sum.c[1] + 0.001f, sum.c[2] + 0.001f});
            const float D = std::fabs(sky.r - u.r) + std::fabs(sky.g - u.g) + std::fabs(sky.b - u.b);
            const float Pm = matchOf[static_cast<unsigned short>(static_cast<int>((1.0f - 0.33333f * D) * 65535.0f))];
            const float* a = s.o + 3 * i;
            for (int c = 0; c < 3; ++c) {
                const float h = a[c] * J + (1.0f - J) * (sum.c[c] * toUnit);
                s.e[3 * i + c] = a[c] * (1.0f - Pm) + h * Pm;
            }
        });
    });
}
