/*
 * Draws a field of coloured discs, one after another, into a scratch plane and then mixes that
 * plane into the picture span by span. Drawing finishes before the operator run starts, so the
 * spans only read the plane. The random generator is reseeded on each call and its draws are taken
 * in a fixed order, so equal sizes and settings give equal stars. The plane stays reachable after
 * the call through a pointer kept at file level.
 */
#include "MP_Stars.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "MP_Arguments.h"
#include "MP_KernelTable.h"
#include "MP_LightPasses.h"
#include "MP_Maths.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

const unsigned short* lastLayer = nullptr;

inline int wrapIndex(int v, int n)
{
    // The remainder keeps the sign of v: with n = 10, -3 stays -3 and becomes 7. Taking it first
    // also covers discs that reach more than one whole picture beyond an edge.
    v %= n;
    return v < 0 ? v + n : v;
}

void drawStar(unsigned short* layer, int width, int height, float sizeFactor)
{
    // Separate declarators are evaluated left to right, so each value has a fixed place in the
    // sequence. Dropping or moving a draw, even the unused one, changes the stars that follow.
    const int a1 = MP_rand(), a2 = MP_rand(), a3 = MP_rand(), a4 = MP_rand();
    MP_rand();  // drawn and not used
    const int a6 = MP_rand(), a7 = MP_rand();
    // A draw of 32767 gives exactly width, one past the last column; wrapIndex brings it back to
    // 0.
    const int xc = static_cast<int>(static_cast<float>(a1 & 0x7FFF) / 32767.0f * static_cast<float>(width));
    const int yc = static_cast<int>(static_cast<float>(a2 & 0x7FFF) / 32767.0f * static_cast<float>(height));
    const float fx = static_cast<float>(a3 & 0x7FFF) / 32767.0f;
    const float fy = static_cast<float>(a4 & 0x7FFF) / 32767.0f;
    const float D = static_cast<float>(a6 & 0x3FFF) * (1.0f / 16384.0f) * sizeFactor * 40.0f + 0.001f;
    float t = static_cast<float>(a7 & 0x3FFF) / 16383.0f * 2.0f;
    float base[3] = {0.2f, 0.3f, 0.5f};
    if (!(t < 1.0f)) {
        t = 2.0f - t;
        base[0] = 0.5f;
        base[2] = 0.2f;
    }
    float C[3];
    // At t = 0 a base of 0.2 gives 26214 and 0.5 already gives 65535. At t = 1 all three channels
    // hit the limit, so both tints meet in white.
    for (int c = 0; c < 3; ++c) C[c] = MP_min(65535.0f, (base[c] * (1.0f - t) + t) * 131070.0f);
    // R exceeds D, so with offsets fx and fy in 0..1 no covered pixel lies outside -R .. R - 1. D
    // = 2.5 gives R = 3.
    const int R = static_cast<int>(D + 1.0f);
    for (int dy = -R; dy < R; ++dy) {
        const float ey = static_cast<float>(dy) + fy;
        unsigned short* row = layer + static_cast<std::size_t>(wrapIndex(yc + dy, height)) * width * 3;
        for (int dx = -R; dx < R; ++dx) {
            const float ex = static_cast<float>(dx) + fx;
            const float d2 = ex * ex + ey * ey;
            if (!(d2 < D * D)) continue;
            const float k = 1.0f - std::sqrt(d2) / D;
            const float w = k * k * k;
            unsigned short* p = row + static_cast<std::size_t>(wrapIndex(xc + dx, width)) * 3;
            for (int c = 0; c < 3; ++c) {
                const int v = static_cast<int>(C[c] * w);
                // Keeping the larger value makes overlapping stars independent of their order.
                // Halfway out, w = 0.125 turns 65535 into 8191.
                if (v > p[c]) p[c] = static_cast<unsigned short>(v);
            }
        }
    }
}

}  // namespace

const unsigned short* MP_starLayer() { return lastLayer; }

int MP_calcPixelStars(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStars);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float density = MP_unitSlider(params->p[0][0]);
    const float N = density * density * 10000.0f;
    const float sizeFactor = MP_unitSlider(params->p[1][0]) * MP_clamp(params->previewscalingfactor, 0.0f, 16.0f);
    const float exponent = 1.0f + 46.0f * MP_unitSlider(params->p[2][0]);
    const float horizon = static_cast<float>(height) * MP_unitSlider(params->p[3][1]);
    const float3 sky = MP_normalize(float3{params->p[4][2] + 0.001f, params->p[4][3] + 0.001f, params->p[4][4] + 0.001f});
    const float lum[3] = {params->lumr, params->lumg, params->lumb};

    const std::size_t values = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    auto* layer = static_cast<unsigned short*>(MP_UpdateBuffer(values * sizeof(unsigned short)));
    if (!layer) return MP_OUTOFMEMORY;
    std::vector<float> mask;
    try {
        mask.resize(65536);
    } catch (...) {
        return MP_OUTOFMEMORY;
    }
    // Set only after both allocations succeeded; a cancel while drawing leaves it on a partly
    // drawn layer.
    lastLayer = layer;
    for (int i = 0; i < 65536; ++i) mask[i] = std::pow(static_cast<float>(i) / 65535.0f, exponent);
    std::memset(layer, 0, values * sizeof(unsigned short));

    MP_UI_SetRandomSeed(305419896);
    for (int j = 0; static_cast<float>(j) < N; ++j) {
        // Polled once per 1024 stars, while dst is still untouched.
        if ((j & 1023) == 0 && MP_isCalculatingCancelRequest.load() != 0) return MP_CANCELLED;
        drawStar(layer, width, height, sizeFactor);
    }

    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float rowShare = horizon > 0.0f && static_cast<float>(s.y) < horizon
                                   ? (horizon - static_cast<float>(s.y)) / horizon
                                   : 0.0f;
        const unsigned short* stars = layer + (static_cast<std::size_t>(s.y) * width + s.x0) * 3;
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            float* e = s.e + 3 * i;
            float L = 0.0f;
            if (rowShare > 0.0f) {
                const float3 n = MP_normalize(float3{o[0] + 0.001f, o[1] + 0.001f, o[2] + 0.001f});
                const float sigma =
                    1.0f - (std::fabs(sky.r - n.r) + std::fabs(sky.g - n.g) + std::fabs(sky.b - n.b)) * 0.33333f;
                // The clamp keeps the index inside the table. At exponent 47 a sigma of 0.98 gives
                // about 0.39, at exponent 1 it stays 0.98.
                const float m = mask[static_cast<int>(MP_clamp(sigma, 0.0f, 1.0f) * 65535.0f)];
                const float l = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
                L = (1.0f - l * l) * rowShare * m;
            }
            // The layer replaces the picture by share L instead of being added, so sky without a
            // star darkens too.
            for (int c = 0; c < 3; ++c)
                e[c] = o[c] * (1.0f - L) + static_cast<float>(stars[3 * i + c]) * (1.0f / 65535.0f) * L;
        }
    });
}
