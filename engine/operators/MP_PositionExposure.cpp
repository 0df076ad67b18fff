/*
 * Renders three exposure effects whose strength varies with pixel position. Each function turns
 * the controls into constants once, then hands MP_RunOperator a lambda that receives one span of a
 * row, reads its colours and writes the effect to s.e. Two of them first tabulate a power curve
 * over the 16-bit levels, and that table must be complete before the run starts. The lambdas
 * capture by reference and only read these shared values, so spans do not depend on each other.
 */
#include "MP_PositionExposure.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_OperatorTail.h"

namespace {
// One entry for each unsigned short value, so a source level can index a table without a range
// check.
constexpr int kTable = 65536;
constexpr float kOneUnit = 1.0f / 65535.0f;
}  // namespace

int MP_calcPixelTiltGamma(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelTiltGamma);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // Slider 0 gives g = 1.9 and gamma 6.859, slider 1 gives 0.1. Cubing only above 1 leaves no
    // jump, since both forms equal 1 there.
    const float g = (1.0f - params->p[0][0]) * 1.8f + 0.1f;
    const float gamma = g > 1.0f ? g * g * g : g;
    const float e = params->p[1][0] + 0.5f;
    const float x1 = params->p[2][0], y1 = params->p[2][1];
    const float dx = params->p[2][2] - x1, dy = params->p[2][3] - y1;
    const float length2 = dx * dx + dy * dy;
    const float m = length2 > 0.0f ? 1.0f / length2 : 1.0f / 0.001f;  // coinciding points: t is 0 anyway
    // The full task's curve c^gamma over the unit range, the reduced task's 16-bit levels
    // trunc(65535 (max(i, 1) / 65535)^gamma); the layering test decides which one the run needs.
    if (const int status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params); status != MP_SUCCESS)
        return status;
    // The geometry was prepared above because the layering test reads geometry_needed; the option
    // tells the frame so.
    MP_OperatorOptions options;
    options.geometryPrepared = true;
    const bool full = MP_isFullTaskNeeded(MP_readLayerRow(params, kRow.layerRow), params->geometry_needed != 0);
    // Only the table for the chosen task is allocated, so both pointers are null exactly when that
    // allocation failed. The lambda picks its table by s.full, which therefore has to agree with
    // full.
    const std::unique_ptr<float[]> curve(full ? new (std::nothrow) float[kTable]() : nullptr);
    const std::unique_ptr<int[]> levels(full ? nullptr : new (std::nothrow) int[kTable]());
    if (!curve && !levels) return MP_OUTOFMEMORY;
    // Bands write disjoint index ranges, so filling the table needs no lock.
    const int tabled = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            if (full)
                curve[i] = std::pow(static_cast<float>(i) / 65535.0f, gamma);
            else
                levels[i] = static_cast<int>(65535.0f * std::pow(static_cast<float>(i > 1 ? i : 1) / 65535.0f, gamma));
        }
    });
    if (tabled != MP_SUCCESS) return tabled;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const float yn = static_cast<float>(s.y) / h - y1;
            const unsigned short* in = s.pixel(s.x0, s.y);
            for (int i = 0; i < s.count(); ++i, in += s.sourceStride) {
                const float xn = static_cast<float>(s.x0 + i) / w - x1;
                const float t = (xn * dx + yn * dy) * m;  // foot point on the line
                const float ex = xn - t * dx, ey = yn - t * dy;
                float F = std::pow(ex * ex + ey * ey, e);
                // The negated comparison also catches NaN, which a plain F > 1 test would let
                // through.
                if (!(F <= 1.0f)) F = 1.0f;
                if (s.full) {
                    for (int c = 0; c < 3; ++c) s.e[3 * i + c] = F * curve[in[c]] + (1.0f - F) * s.o[3 * i + c];
                    continue;
                }
                // 14-bit fixed point; (v + 0.5) / 65535 comes back through the frame's truncating store as v.
                const int wt = F < 1.0f ? static_cast<int>(16384.0f * F) : 16384;
                for (int c = 0; c < 3; ++c) {
                    const int v = ((16384 - wt) * in[c] + wt * levels[in[c]]) >> 14;
                    s.e[3 * i + c] = (static_cast<float>(v) + 0.5f) * kOneUnit;
                }
            }
        },
        options);
}

int MP_calcPixelVignette(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelVignette);
    // Checked here because params is read before MP_RunOperator gets to see the arguments.
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    // The factor 3.9 keeps |c| at 1.95 or less for sliders in 0..1, so J stays at least 0.05 and J
    // / P stays above zero.
    const float c = 3.9f * (params->p[0][0] - 0.5f);
    const float sharp = 1.0f + 5.0f * params->p[1][0];
    const float k = 3.0f * sharp * sharp;
    const float a = params->p[2][0];
    const float px = params->p[3][0], py = params->p[3][1];
    const float tint[3] = {params->p[4][2], params->p[4][3], params->p[4][4]};
    const bool tinted = tint[0] != tint[1] || tint[1] != tint[2];
    const float J = 2.0f - std::fabs(c);
    const float W = std::sqrt(std::fabs(2.0f * c));
    const bool brighten = c > 0.0f;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const std::unique_ptr<float[]> falloff(new (std::nothrow) float[kTable]());
    if (!falloff) return MP_OUTOFMEMORY;
    const int tabled = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) falloff[i] = std::pow(static_cast<float>(i) / 65535.0f, k);
    });
    if (tabled != MP_SUCCESS) return tabled;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float M = static_cast<float>(width < height ? width : height);
    // For a 3000 x 2000 picture, a = 0 gives sx = 1.5 and sy = 1, so equal offsets in pixels count
    // equally; a = 1 gives 1 for both.
    const float sx = (1.0f - a) * w / M + a, sy = (1.0f - a) * h / M + a;
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float Y = (static_cast<float>(s.y) / h - py) * sy;
        for (int i = 0; i < s.count(); ++i) {
            const float X = (static_cast<float>(s.x0 + i) / w - px) * sx;
            const float P = std::sqrt(X * X + Y * Y + J * J);
            // Q of 0 (far corners at a high exponent) would make the brightening factor infinite.
            const float Q = std::fmax(falloff[static_cast<int>(J / P * 65535.0f)], 1.0f / 65535.0f);
            const float f = brighten ? 1.0f / Q : Q;
            // Brightening raises every channel to at least one 16-bit unit first, so that a zero
            // channel grows with the factor like its neighbours (and 0 never meets a huge 1 / Q).
            float o[3] = {s.o[3 * i], s.o[3 * i + 1], s.o[3 * i + 2]};
            if (brighten)
                for (float& v : o) v = v > kOneUnit ? v : kOneUnit;
            float S[3] = {o[0], o[1], o[2]};
            if (tinted) {
                // The pixel's own colour is kept down to Q = 0.75 and is fully replaced by the
                // tint at 0.25.
                const float R = std::fmin(std::fmax(2.0f * (Q - 0.25f), 0.0f), 1.0f);
                const float l = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
                for (int ch = 0; ch < 3; ++ch) S[ch] = R * o[ch] + (1.0f - R) * tint[ch] * l;
            }
            // At the centre Q = 1 and S = o, so the two weights cancel and the pixel keeps its
            // value even where W exceeds 1. With c = -1, k = 3 and an offset of 0.5, Q is about
            // 0.716 and an untinted channel falls to about 0.60 of its value.
            for (int ch = 0; ch < 3; ++ch) s.e[3 * i + ch] = o[ch] * (1.0f - W) + S[ch] * W * f;
        }
    });
}

int MP_calcPixelCenterLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelCenterLight);
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    const float cm = 2.0f * params->p[0][0] - 1.0f;
    // Reversed against cm because cb is added to the gamma while cm is subtracted: raising either
    // slider lowers gamma and brightens.
    const float cb = 1.0f - 2.0f * params->p[1][0];
    const float a = params->p[2][0];
    const float px = params->p[3][0], py = params->p[3][1];
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float M = static_cast<float>(width < height ? width : height);
    const float sx = (1.0f - a) * w / M + a, sy = (1.0f - a) * h / M + a;
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float Y = (static_cast<float>(s.y) / h - py) * sy;
        for (int i = 0; i < s.count(); ++i) {
            const float X = (static_cast<float>(s.x0 + i) / w - px) * sx;
            // F runs from 1.5 at the centre through 0.5 at r = 0.5 to -0.5 at r = 1. Both branches
            // give gamma 1 at 0.5, so no ring shows where they meet.
            const float F = 1.0f - (2.0f * std::sqrt(X * X + Y * Y) - 0.5f);
            float gamma;
            if (F > 0.5f) {
                gamma = 1.0f - std::fmin(std::fmax(F - 0.5f, 0.0f), 1.0f) * cm;
            } else {
                // At r = 0.75, F is 0 and the clamp gives 0.5; with the edge slider at 0, cb is 1
                // and gamma becomes 1.5^3 = 3.375.
                const float edge = 1.0f + std::fmin(std::fmax(1.0f - (F + 0.5f), 0.0f), 1.0f) * cb;
                gamma = edge * edge * edge;
            }
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = std::pow(s.o[3 * i + c], gamma);
        }
    });
}
