#include "MP_RAWGeometry.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "MP_Arguments.h"
#include "MP_GeometryMapping.h"
#include "MP_Sampling.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr int kFitIterations = 20;
constexpr float kFitStart = 5.01f;
constexpr float kFitStep = 5.0f;

// Destination pixel (x, y) to its source position for the controls of a record and one zoom.
// Pure: the bands of the final pass and the fit search share one instance.
struct Mapping {
    float W = 0.0f, H = 0.0f;
    MP_LensModel lens;
    MP_PerspectiveMapping perspective;
    float aspect = 0.0f, gx = 0.0f, gy = 0.0f;
    float cosA = 1.0f, sinA = 0.0f;  // rotation angle A
    float shrink = 0.9995f;          // 0.9995 / Z, Z the zoom
    float S = 0.0f, O = 0.0f;
    float h = 0.0f, v = 0.0f, sx = 0.0f, sy = 0.0f;

    Mapping(int width, int height, const MP_Params& p)
        : W(static_cast<float>(width)), H(static_cast<float>(height)), lens(p.p[0][0], width, height)
    {
        const float A = ((p.p[3][0] - 0.5f) / -18.0f + 1.0f + 0.5f - 0.75f) * kTwoPi;
        cosA = std::cos(A);
        sinA = std::sin(A);
        aspect = (p.p[5][0] - 0.5f) * 0.4f;
        gx = (p.p[6][0] - 0.5f) * 0.4f;
        gy = (p.p[6][1] - 0.5f) * 0.4f;
        S = W * MP_unitPosition(p.p[7][0]);
        O = H * MP_unitPosition(p.p[7][1]);
        perspective.cx = S;
        perspective.cy = O;
        perspective.kv = (p.p[1][0] - 0.5f) / H;
        perspective.kh = (p.p[2][0] - 0.5f) / W;
        h = ((1.0f - p.p[9][0]) - 0.5f) * 2.0f;
        v = ((1.0f - p.p[9][1]) - 0.5f) * 2.0f;
        sy = ((1.0f - p.p[9][2]) - 0.5f) * 2.0f;
        sx = ((1.0f - p.p[9][3]) - 0.5f) * 2.0f;
    }

    void setZoom(float Z) { shrink = 0.9995f / Z; }

    void map(float x, float y, float* outX, float* outY) const
    {
        float U = x, V = y;
        if (lens.active) {  // distortion measured from the centre, scaled about the middle
            const float L = lens.scale(lens.rowTerm((y - O) / lens.m), (x - S) / lens.m);
            U = lens.mapX(x, L);
            V = lens.mapY(y, L);
        }
        float px = 0.0f, py = 0.0f;
        perspective.map(U, V, perspective.rowFactor(V), &px, &py);
        px -= S;
        py -= O;
        // Rotation by A and zoom: with phi the angle and rho the length of (px, py) shrunk by
        // 0.9995 / Z, X = S - rho sin(phi + A) and Y = O + rho cos(phi + A), expanded so that no
        // angle is computed per pixel.
        float X = S - shrink * (py * cosA + px * sinA);
        float Y = O + shrink * (px * cosA - py * sinA);
        MP_keystoneMap(h, v, W, H, &X, &Y);
        // Stretches towards the far edge, then towards the near edge with aspect and shift.
        Y = MP_stretchFar(sy, H, Y);
        X = MP_stretchFar(sx, W, X);
        X = (MP_stretchNear(sx, X) - S) / (1.0f + aspect) + S - gx * W;
        Y = (MP_stretchNear(sy, Y) - O) * (1.0f + aspect) + O - gy * H;
        *outX = X;
        *outY = Y;
    }

    // The bilinear sampler reads the pixel and its right and lower neighbours, so only positions
    // left of the last column and above the last row are inside (NaN is outside).
    bool inside(float X, float Y) const { return X >= 0.0f && X < W - 1.0f && Y >= 0.0f && Y < H - 1.0f; }

    bool borderInside(int width, int height) const
    {
        float X = 0.0f, Y = 0.0f;
        const auto test = [&](int x, int y) {
            map(static_cast<float>(x), static_cast<float>(y), &X, &Y);
            return inside(X, Y);
        };
        for (int x = 0; x < width; ++x)
            if (!test(x, 0) || !test(x, height - 1)) return false;
        for (int y = 1; y < height - 1; ++y)
            if (!test(0, y) || !test(width - 1, y)) return false;
        return true;
    }
};

// The zoom that just keeps the border inside, without the zoom offset (which then moves the
// picture in or out from the fitted size): a halving search over 20 steps. The border has
// 2 (W + H) pixels, so the search runs on the calling thread.
float fittedZoom(Mapping mapping, int width, int height)
{
    float J = kFitStart, K = kFitStep, best = kFitStart;
    for (int i = 0; i < kFitIterations; ++i) {
        mapping.setZoom(J);
        if (mapping.borderInside(width, height)) {
            best = J;
            J -= K;
        } else {
            J += K;
        }
        K *= 0.5f;
    }
    return best;
}

}  // namespace

int MP_calcPixelRAWGeometry(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
    if (status != MP_SUCCESS) return status;
    if (srcBpp != 6 || dstBpp != 6) return MP_NORESOLUTION;  // an RGB picture on both sides

    const std::uint64_t bytes = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 6u;
    auto* result = static_cast<unsigned short*>(MP_UpdateBuffer(bytes));
    if (result == nullptr) return MP_OUTOFMEMORY;

    Mapping mapping(width, height, *params);
    const float zoomOffset = (1.0f + params->p[4][0]) - 1.0f;
    const bool autofit = static_cast<int>(params->p[8][0]) != 0;
    mapping.setZoom(zoomOffset + (autofit ? fittedZoom(mapping, width, height) : 1.0f));

    const int done = MP_ForEachBandBatched(height, true, [&](int y0, int y1, int) {
        float X = 0.0f, Y = 0.0f;
        for (int y = y0; y < y1; ++y) {
            unsigned short* out = result + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3u;
            for (int x = 0; x < width; ++x, out += 3) {
                mapping.map(static_cast<float>(x), static_cast<float>(y), &X, &Y);
                if (mapping.inside(X, Y))
                    MP_tex2D16intBilinearToUShort(width, height, src, out, out + 1, out + 2, X, Y);
                else
                    out[0] = out[1] = out[2] = 0;
            }
        }
    });
    if (done != MP_SUCCESS) return done;
    std::memcpy(dst, result, bytes);
    return MP_SUCCESS;
}
