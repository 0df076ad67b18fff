#include "MP_ColourFringes.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>

#include "MP_MappingFrame.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_WindowLanes.h"

namespace {

constexpr int kAberrationReach = 30;          // largest fringe radius (MP_MAX_CA_KERNELSIZE)
constexpr float kWhitebalanceFloor = 0.001f;  // luminance weight 1 / (|d| + floor)
constexpr float kAberrationFloor = 0.05f;
constexpr float kThirdOfUnit = 5.085832e-06f;  // 0.3333 / 65535
constexpr int kLanes = 16;                     // pixels a group of the grouped sums

// What the band pass of a bilateral call reads: the luminance plane of the source, the window and
// the luminance weights, all complete before the first band and then only read.
struct BilateralCall {
    std::unique_ptr<unsigned short[]> plane;
    MP_RadiusWindow window;
    MP_LuminanceWeights weights;
};

// Plane, window with its spatial scale and falloff, and luminance weights with their floor. Any status
// other than MP_SUCCESS ends the call before a row is computed.
int prepareBilateral(BilateralCall& call, int width, int height, const unsigned short* src, int srcBpp,
                     const MP_Params* params, const MP_RadiusStep& rs, float spatialScale, MP_WindowFalloff falloff,
                     float floor)
{
    call.plane = MP_allocLuminancePlane(width, height);
    if (!call.plane) return MP_OUTOFMEMORY;
    if (const int status = call.window.prepare(width, height, rs, params, spatialScale, falloff);
        status != MP_SUCCESS)
        return status;
    if (const int status = call.weights.prepare(floor); status != MP_SUCCESS) return status;
    return MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, call.plane.get());
}

// The fringe radius e: limited to 0..30 before the truncation, so a record from a file with a radius
// above 1 cannot reach past the window's tables (NaN counts as 0).
int aberrationRadius(const MP_Params* params)
{
    const float size = static_cast<float>(kAberrationReach) * params->p[0][0] * params->previewscalingfactor *
                       params->unit_kernel_multiplier;
    return size >= static_cast<float>(kAberrationReach) ? kAberrationReach : (size > 0.0f ? static_cast<int>(size) : 0);
}

// The window sums of one pixel: W = sum(w) and, for the white balance, S = sum(w C) per channel;
// for the fringe measure S[0] = sum(w D) with D the summed channel distance to the centre.
struct WindowSums {
    float W = 0.0f;
    float S[3] = {0.0f, 0.0f, 0.0f};
};

// The sums of one pixel by its own walk (any zone, any source stride).
template <bool Distances, bool Interior>
WindowSums pixelSums(const BilateralCall& call, const MP_OperatorSpan& s, int x)
{
    const std::size_t stride = static_cast<std::size_t>(s.sourceStride);
    const unsigned short* plane = call.plane.get();
    const std::size_t centre = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(s.width) + x;
    const float* lw = call.weights.against(plane[centre]);
    const unsigned short* p = s.source + centre * stride;
    const int R = p[0], G = p[1], B = p[2];
    WindowSums sums;
    call.window.walk<Interior>(x, s.y, [&](std::size_t at, float spatial, int, int) {
        const unsigned short* n = s.source + at * stride;
        const float w = spatial * lw[plane[at]];
        sums.W += w;
        if (Distances) {
            sums.S[0] += w * static_cast<float>(std::abs(R - n[0]) + std::abs(G - n[1]) + std::abs(B - n[2]));
        } else {
            sums.S[0] += w * static_cast<float>(n[0]);
            sums.S[1] += w * static_cast<float>(n[1]);
            sums.S[2] += w * static_cast<float>(n[2]);
        }
    });
    return sums;
}

// Calls finish(i, sums) for every pixel of the span the frame stores: a 16-bit RGB source in
// groups of kLanes (MP_windowLaneSums), the rest of the span (and any other source) pixel by pixel.
template <bool Distances, class Finish>
void forEachPixelSums(const BilateralCall& call, const MP_OperatorSpan& s, Finish&& finish)
{
    int x = s.x0;
    if (s.sourceStride == 3 && s.count() >= kLanes) {
        const int n = s.count() / kLanes * kLanes;
        MP_LaneQuery query;
        query.window = &call.window;
        query.plane = call.plane.get();
        query.source = s.source;
        query.terms = Distances ? MP_LaneTerms::Distances : MP_LaneTerms::Colour;
        query.floor = Distances ? kAberrationFloor : kWhitebalanceFloor;
        MP_LaneSums z;
        MP_windowLaneSums(query, s.x0, n, s.y, z);
        for (int i = 0; i < n; ++i)
            if (!s.opacity || s.opacity[i] > 0.0f) finish(i, WindowSums{z.W[i], {z.S[0][i], z.S[1][i], z.S[2][i]}});
        x += n;
    }
    MP_forEachRadiusZoneIn(s.width, call.window.hmax, x, s.x1, [&](int xa, int xb, bool interior) {
        for (int xx = xa; xx < xb; ++xx) {
            const int i = xx - s.x0;
            if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
            finish(i, interior ? pixelSums<Distances, true>(call, s, xx) : pixelSums<Distances, false>(call, s, xx));
        }
    });
}

}  // namespace

int MP_calcPixelLocalWhitebalance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLocalWhitebalance);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const MP_RadiusStep rs = MP_calcRadiusStep(params);
    BilateralCall call;
    if (const int status = prepareBilateral(call, width, height, src, srcBpp, params, rs,
                                            MP_windowScale(rs.radius, true), MP_WindowFalloff::Limited,
                                            kWhitebalanceFloor);
        status != MP_SUCCESS)
        return status;
    const float a = 0.45f * params->p[1][0];
    MP_OperatorOptions options;
    options.readsNeighbours = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            forEachPixelSums<false>(call, s, [&](int i, const WindowSums& sums) {
                // The cast: the squared mean colour (whole 16-bit levels) over its largest channel.
                float c[3] = {0.0f, 0.0f, 0.0f};
                if (sums.W > 0.0f)  // no sample (a step larger than the picture): no cast
                    for (int ch = 0; ch < 3; ++ch) {
                        const float A = static_cast<float>(static_cast<int>(sums.S[ch] / sums.W)) * MP_WINDOW_UNIT;
                        c[ch] = A * A;
                    }
                const float m = c[0] > c[1] ? (c[0] > c[2] ? c[0] : c[2]) : (c[1] > c[2] ? c[1] : c[2]);
                const float q = m > 0.0f ? 1.0f / m : 0.0f;
                const float M = 1.0f + 0.33333f * (c[0] * q + c[1] * q + c[2] * q);
                for (int ch = 0; ch < 3; ++ch) {
                    const float f = M - c[ch] * q;
                    s.e[3 * i + ch] = s.o[3 * i + ch] * (f * f * a + (1.0f - a));
                }
            });
        },
        options);
}

int MP_calcPixelChromaticAberration(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                    int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelChromaticAberration);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const int e = aberrationRadius(params);
    MP_RadiusStep rs;
    rs.raw = e;
    rs.step = 1;
    rs.radius = e > 1 ? e : 1;
    // exp(-(dx^2 + dy^2) / e^2) at every offset, as the device twin computes it: the superquadric outline
    // reaches past the circle of radius e, where a weight held at exp(-1) would count the corners far
    // too much.
    const float spatialScale = e >= 1 ? 65535.0f / static_cast<float>(e * e) : 65535.0f;
    BilateralCall call;
    if (const int status = prepareBilateral(call, width, height, src, srcBpp, params, rs, spatialScale,
                                            MP_WindowFalloff::Unlimited, kAberrationFloor);
        status != MP_SUCCESS)
        return status;
    const float strength = 20.0f * params->p[1][0];
    const unsigned short* plane = call.plane.get();
    MP_OperatorOptions options;
    options.readsNeighbours = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const std::size_t rowStart = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width);
            forEachPixelSums<true>(call, s, [&](int i, const WindowSums& sums) {
                float k = sums.W > 0.0f ? (kThirdOfUnit * sums.S[0] / sums.W - 0.02f) * strength : 0.0f;
                k = k > 0.0f ? (k < 1.0f ? k : 1.0f) : 0.0f;  // NaN (a strength from a file) counts as 0
                const float lambda =
                    static_cast<float>(plane[rowStart + static_cast<std::size_t>(s.x0 + i)]) * MP_WINDOW_UNIT * k;
                for (int ch = 0; ch < 3; ++ch) s.e[3 * i + ch] = s.o[3 * i + ch] * (1.0f - k) + lambda;
            });
        },
        options);
}

int MP_calcPixelChromaticZoom(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelChromaticZoom);
    if (const int status = MP_checkMappingArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const MP_Params& p = *params;
    const float slider[3] = {p.p[2][0], p.p[0][0], p.p[1][0]};  // red, green, blue
    float k[3], Z = 0.0f;
    for (int c = 0; c < 3; ++c) {
        const float d = slider[c] - 0.5f;
        k[c] = (d < 0.0f ? -1.0f : 1.0f) * d * d * 2.0f * 0.05f;
        if (d > 0.0f && 4.0f * d * d > Z) Z = 4.0f * d * d;
    }
    const float z = 1.0f + 0.015f * Z;
    const float cx = static_cast<float>(width) * p.p[4][0], cy = static_cast<float>(height) * p.p[4][1];
    const float diagonal =
        std::sqrt(static_cast<float>(width) * static_cast<float>(width) + static_cast<float>(height) * height);
    return MP_RunMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_MappingSpan& s) {
        namespace d = MP_SamplingDetail;
        const float dy = static_cast<float>(s.y) - cy;
        for (int i = 0; i < s.count(); ++i) {
            const float dx = static_cast<float>(s.x0 + i) - cx;
            const float rho = std::sqrt(dx * dx + dy * dy) / diagonal;
            for (int c = 0; c < 3; ++c) {
                const float f = (1.0f + k[c] * rho) / z;
                const float X = cx + dx * f, Y = cy + dy * f;
                s.e[3 * i + c] = MP_isMappedInside(X, Y, s.width, s.height)
                                     ? static_cast<unsigned short>(
                                           d::channel<14>(s.source, d::linearClamp(s.width, s.height, X, Y), c))
                                     : 0;
            }
        }
    });
}
