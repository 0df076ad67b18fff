#include "MP_LocalContour.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "MP_Arguments.h"
#include "MP_BilateralMean.h"
#include "MP_OperatorTail.h"
#include "MP_Task.h"

namespace {

constexpr int kTable = 65536;
constexpr float kUnit = 1.5259022e-05f;  // 1 / 65535 in single precision
constexpr int kTunerReach = 50;          // largest light tuner radius

inline int tableIndex(float v)
{
    const int i = static_cast<int>(v);
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}

// What the bands of a bilateral call read: plane, mask curve, window; complete before any band.
struct BilateralCall {
    std::unique_ptr<unsigned short[]> plane;
    std::unique_ptr<float[]> curve;
    MP_BilateralWindow bilateral;
};

int prepareBilateral(BilateralCall& call, int width, int height, const unsigned short* src, int srcBpp,
                     const MP_Params* params)
{
    call.plane = MP_allocLuminancePlane(width, height);
    call.curve.reset(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!call.plane || !call.curve) return MP_OUTOFMEMORY;
    for (const int status : {MP_maskTable(params->p[2], call.curve.get()), call.bilateral.prepare(width, height, params),
                             MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, call.plane.get())})
        if (status != MP_SUCCESS) return status;
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelLocalContour(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLocalContour);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    BilateralCall call;
    if (const int status = prepareBilateral(call, width, height, src, srcBpp, params); status != MP_SUCCESS)
        return status;
    const float k = (params->p[1][0] - 0.5f) * 3.0f;
    const unsigned short* L = call.plane.get();
    const float* curve = call.curve.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const std::size_t at = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
        for (int i = 0; i < s.count(); ++i) {
            const int x = s.x0 + i;
            const float* o = s.o + 3 * i;
            float* e = s.e + 3 * i;
            e[0] = o[0], e[1] = o[1], e[2] = o[2];
            if (s.opacity && !(s.opacity[i] > 0.0f)) continue;
            const int C = L[at + x];
            const MP_BilateralSums sums = MP_bilateralSumsAt<false>(call.bilateral, L, nullptr, 0, x, s.y, C);
            if (!(sums.W > 0.0f)) continue;  // no neighbour visited: the pixel is its own mean
            const float a = std::fabs(static_cast<float>(C) * kUnit - sums.S[0] / sums.W * kUnit) * 20.0f * k;
            const float F = curve[C];
            for (int c = 0; c < 3; ++c)
                e[c] = o[c] * (1.0f - F) + F * std::clamp(o[c] + a * o[c] * o[c], 0.0f, 1.0f);
        }
    });
}

int MP_calcPixelVeilingGlare(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelVeilingGlare);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    BilateralCall call;
    if (const int status = prepareBilateral(call, width, height, src, srcBpp, params); status != MP_SUCCESS)
        return status;
    const float strength = std::clamp(params->p[1][0], 0.0f, 1.0f);
    const float exponent = 1.0f - 0.5f * strength;
    std::unique_ptr<float[]> glare(new (std::nothrow) float[kTable]);
    if (!glare) return MP_OUTOFMEMORY;
    float* P = glare.get();
    if (const int status = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
            for (int i = i0; i < i1; ++i) P[i] = std::pow(static_cast<float>(i) / 65535.0f, exponent);
        });
        status != MP_SUCCESS)
        return status;
    const unsigned short* L = call.plane.get();
    const float* curve = call.curve.get();
    MP_OperatorOptions options;
    options.readsNeighbours = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const std::size_t at = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
            for (int i = 0; i < s.count(); ++i) {
                const int x = s.x0 + i;
                const float* o = s.o + 3 * i;
                float* e = s.e + 3 * i;
                e[0] = o[0], e[1] = o[1], e[2] = o[2];
                if (s.opacity && !(s.opacity[i] > 0.0f)) continue;
                const int C = L[at + x];
                const MP_BilateralSums sums =
                    MP_bilateralSumsAt<true>(call.bilateral, L, s.source, s.sourceStride, x, s.y, C);
                if (!(sums.W > 0.0f)) continue;  // no neighbour visited: the mean is undefined, the pixel stays
                const float F = curve[C];
                for (int c = 0; c < 3; ++c) {
                    const float M = sums.S[c] / sums.W * kUnit;
                    const float step = P[tableIndex(std::fabs(M - o[c]) * 65535.0f)];
                    const float g = M > o[c] ? o[c] - step : o[c] + step;
                    const float v = std::clamp(o[c] * (1.0f - strength) + g * strength, 0.0f, 1.0f);
                    e[c] = o[c] * (1.0f - F) + F * v;
                }
            }
        },
        options);
}

int MP_calcPixelLightTuner(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLightTuner);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const MP_Params& p = *params;
    MP_RadiusStep rs = MP_calcRadiusStep(params, kTunerReach);
    rs.step = 1;  // every neighbour is visited
    rs.radius = rs.raw > 1 ? rs.raw : 1;
    const int K = rs.radius;
    const float e = 2.0f * std::clamp(p.p[1][0], 0.0f, 1.0f) + 0.001f;
    const float vx = (p.p[2][0] - 0.5f) * 0.5f, vy = (p.p[2][1] - 0.5f) * 0.5f, vz = 0.1f;
    const float length = std::sqrt(vx * vx + vy * vy + vz * vz);

    std::unique_ptr<float[]> plane(new (std::nothrow) float[static_cast<std::size_t>(width) * height]);
    std::unique_ptr<float[]> factor(new (std::nothrow) float[kTable]);
    MP_RadiusWindow window;  // rows and half-widths only; its spatial weights are not read
    if (!plane || !factor) return MP_OUTOFMEMORY;
    if (const int status = window.prepare(width, height, rs, params, 1.0f); status != MP_SUCCESS) return status;
    // Slope weights g(j) and |g(j)| for j = -reach..reach (the outline may reach past K).
    const int reach = window.reach;
    std::vector<float> weights;
    try {
        weights.assign(static_cast<std::size_t>(2 * (2 * reach + 1)), 0.0f);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    float* g = weights.data() + reach;
    float* ga = weights.data() + (2 * reach + 1) + reach;
    const float K2 = static_cast<float>(K) * static_cast<float>(K);
    for (int j = -reach; j <= reach; ++j) {
        const float sign = j > 0 ? 1.0f : (j < 0 ? -1.0f : 0.0f);
        g[j] = sign / (3.14159265f * K2) * std::exp(-static_cast<float>(j * j) / K2);
        ga[j] = std::fabs(g[j]);
    }
    float* T = factor.get();
    float* H = plane.get();
    const int wr = static_cast<int>(p.lumr * 16384.0f), wg = static_cast<int>(p.lumg * 16384.0f),
              wb = static_cast<int>(p.lumb * 16384.0f);
    const std::size_t stride = static_cast<std::size_t>(srcBpp / 2);
    for (const int status : {MP_ForEachBand(height,
                                            [&](int y0, int y1, int) {
                                                for (std::size_t i = static_cast<std::size_t>(y0) * width;
                                                     i < static_cast<std::size_t>(y1) * width; ++i)
                                                    H[i] = static_cast<float>(MP_luminanceOf(src + i * stride, wr, wg,
                                                                                             wb)) /
                                                           65535.0f;
                                            }),
                             MP_ForEachBand(kTable, [&](int i0, int i1, int) {
                                 for (int i = i0; i < i1; ++i)
                                     T[i] = std::pow(static_cast<float>(i) / 65535.0f, e) * (1.0f + e / 2.0f);
                             })})
        if (status != MP_SUCCESS) return status;

    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        int dy0, dy1;
        window.rows(s.y, dy0, dy1);
        for (int i = 0; i < s.count(); ++i) {
            const int x = s.x0 + i;
            const float* o = s.o + 3 * i;
            float* out = s.e + 3 * i;
            if (s.opacity && !(s.opacity[i] > 0.0f)) {
                out[0] = o[0], out[1] = o[1], out[2] = o[2];
                continue;
            }
            const float centre = H[static_cast<std::size_t>(s.y) * width + x];
            float Sx = 0.0f, Nx = 0.0f, Sy = 0.0f, Ny = 0.0f;
            for (int dy = dy0; dy <= dy1; ++dy) {
                const int h = window.half[dy + K];
                const float* row = H + static_cast<std::size_t>(s.y + dy) * width;
                float rowSum = 0.0f;
                int columns = 0;
                if (window.panorama) {
                    for (int dx = -h; dx <= h; ++dx) {
                        int xx = (x + dx) % width;
                        if (xx < 0) xx += width;
                        const float d = centre - row[xx];
                        Sx += d * g[dx];
                        Nx += ga[dx];
                        rowSum += d;
                    }
                    columns = 2 * h + 1;
                } else {
                    const int dx0 = -h > -x ? -h : -x, dx1 = h < width - 1 - x ? h : width - 1 - x;
                    for (int dx = dx0; dx <= dx1; ++dx) {
                        const float d = centre - row[x + dx];
                        Sx += d * g[dx];
                        Nx += ga[dx];
                        rowSum += d;
                    }
                    columns = dx1 - dx0 + 1;
                }
                Sy += rowSum * g[dy];
                Ny += static_cast<float>(columns) * ga[dy];
            }
            const float gx = Nx > 0.0f ? Sx / Nx : Sx, gy = Ny > 0.0f ? Sy / Ny : Sy;
            const float c = (vx * gx + vy * gy + vz) / (std::sqrt(gx * gx + gy * gy + 1.0f) * length);
            const float f = T[tableIndex(std::fabs(c) * 65535.0f)];
            for (int ch = 0; ch < 3; ++ch) out[ch] = o[ch] * f;
        }
    });
}
