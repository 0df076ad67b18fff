/*
 * Each operator turns its sliders into a small callable that converts a span of destination pixels
 * into source positions, and hands it to the shared mapping runner. Because the mapping runs
 * backwards, a factor above 1 on the distance from the centre makes the picture smaller and one
 * below 1 enlarges it. Rotate and Horizon share one polar mapping; the others work on x and y
 * directly. The callables hold their values by copy and change nothing while mapping.
 */
#include "MP_Straighten.h"

#include <cmath>

#include "MP_GeometryMapping.h"
#include "MP_MappingFrame.h"

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kShrink = 0.9995f;  // the rotations and the frame keep the last column and row inside

// The rotation of Rotate and Horizon about (cx, cy): base angle A, twist T per pixel of distance,
// zoom Z.
struct Rotation {
    float cx, cy, A, T, shrink;
    // Borrowed table covering one full turn in 65536 steps; it is not released here.
    const float* sine;

    void operator()(const MP_MappingSpan& s, float* X, float* Y) const
    {
        const float dy = static_cast<float>(s.y) - cy;
        for (int i = 0; i < s.count(); ++i) {
            const float dx = static_cast<float>(s.x0 + i) - cx;
            // At the centre itself both arguments are 0, which atan2 answers with 0; rho is 0 as
            // well, so the centre maps to itself.
            const float phi = std::atan2(dy, dx);
            const float rho = std::sqrt(dx * dx + dy * dy) * shrink;
            // The twist grows with rho after the zoom, so it follows distance in the source, not
            // on the destination.
            const int k = MP_sineIndex(phi + A + T * rho);
            // Upright means A = -pi / 2: sin(phi - pi / 2) = -cos(phi), so X becomes cx + dx *
            // shrink.
            X[i] = cx - sine[k] * rho;
            // The cosine is read a quarter turn (16384 entries) further on, and the mask wraps it:
            // k = 60000 reads entry 10848.
            Y[i] = cy + sine[(k + 16384) & 0xFFFF] * rho;
        }
    }
};

}  // namespace

int MP_calcPixelRotate(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelRotate);
    return MP_RunRecordMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params, [=](const MP_Params& p) {
        // A scale of 0 or below (a record nobody completed) would make the twist infinite.
        const float scale = p.previewscalingfactor > 0.0f ? p.previewscalingfactor : 1.0f;
        // The values must follow the member order of Rotation; swapped floats would still compile.
        // Dividing the twist by scale keeps the look at other sizes: at scale 0.5 T doubles while
        // rho halves, so T * rho is unchanged.
        return Rotation{static_cast<float>(width) * MP_unitPosition(p.p[3][0]),
                        static_cast<float>(height) * MP_unitPosition(p.p[3][1]),
                        ((1.0f - p.p[0][0]) - 0.75f) * kTwoPi,
                        ((1.0f - p.p[1][0]) - 0.5f) * 0.01f / scale,
                        kShrink / (1.0f + p.p[2][0]),
                        MP_rotationSineTable()};
    });
}

int MP_calcPixelHorizon(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelHorizon);
    return MP_RunRecordMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params, [=](const MP_Params& p) {
        // At 0.5 the angle is 0.75 of a turn, the same direction as Rotate's -0.25. At 1 it is
        // 1/36 turn less, which is 10 degrees.
        return Rotation{static_cast<float>(width) * MP_unitPosition(p.p[2][0]),
                        static_cast<float>(height) * MP_unitPosition(p.p[2][1]),
                        ((p.p[0][0] - 0.5f) / -18.0f + 1.0f + 0.5f - 0.75f) * kTwoPi,
                        0.0f,
                        kShrink / (1.0f + p.p[1][0]),
                        MP_rotationSineTable()};
    });
}

int MP_calcPixelAddFrame(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelAddFrame);
    return MP_RunRecordMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params, [=](const MP_Params& p) {
        const float cx = static_cast<float>(width) * MP_unitPosition(p.p[1][0]);
        const float cy = static_cast<float>(height) * MP_unitPosition(p.p[1][1]);
        // With the slider at 0 the factor is 1.999: for width 1000 and cx = 500, x = 250 reads
        // 0.25, just inside, and columns further left fall into the margin.
        const float shrink = kShrink / (0.5f + 0.5f * p.p[0][0]);
        return [=](const MP_MappingSpan& s, float* X, float* Y) {
            const float row = (static_cast<float>(s.y) - cy) * shrink + cy;
            for (int i = 0; i < s.count(); ++i) {
                X[i] = (static_cast<float>(s.x0 + i) - cx) * shrink + cx;
                Y[i] = row;
            }
        };
    });
}

int MP_calcPixelPerspective(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelPerspective);
    return MP_RunRecordMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params, [=](const MP_Params& p) {
        MP_PerspectiveMapping perspective;
        perspective.cx = static_cast<float>(width) * MP_unitPosition(p.p[3][0]);
        perspective.cy = static_cast<float>(height) * MP_unitPosition(p.p[3][1]);
        // Dividing by the side length makes this a rate per pixel: a slider at 1 and a height of
        // 1000 give -0.0005, and 0.5 gives no correction.
        perspective.kv = -(p.p[0][0] - 0.5f) / static_cast<float>(height);
        perspective.kh = -(p.p[1][0] - 0.5f) / static_cast<float>(width);
        const float s = 1.0f / (p.p[2][0] + 1.0f);
        return [perspective, s](const MP_MappingSpan& span, float* X, float* Y) {
            const float cx = perspective.cx, cy = perspective.cy;
            // The zoom comes before the perspective. rowFactor and map must both get this zoomed
            // row t, not span.y; both t and f are constant along the span, so they are computed
            // once.
            const float t = (static_cast<float>(span.y) - cy) * s + cy;
            const float f = perspective.rowFactor(t);
            for (int i = 0; i < span.count(); ++i)
                perspective.map((static_cast<float>(span.x0 + i) - cx) * s + cx, t, f, &X[i], &Y[i]);
        };
    });
}

int MP_calcPixelTrapez(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelTrapez);
    return MP_RunRecordMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params, [=](const MP_Params& p) {
        const float h = (p.p[0][0] - 0.5f) * 2.0f, v = (p.p[1][0] - 0.5f) * 2.0f;
        const float sy = (p.p[2][0] - 0.5f) * 2.0f, sx = (p.p[3][0] - 0.5f) * 2.0f;
        const float W = static_cast<float>(width), H = static_cast<float>(height);
        return [=](const MP_MappingSpan& s, float* X, float* Y) {
            for (int i = 0; i < s.count(); ++i) {
                // The keystone changes x and y in place, so every pixel starts from fresh copies,
                // and Y can vary along a row.
                float x = static_cast<float>(s.x0 + i), y = static_cast<float>(s.y);
                MP_keystoneMap(h, v, W, H, &x, &y);
                // Both stretches get the same signed strength, and the far one runs first, on the
                // position the keystone has already moved.
                Y[i] = MP_stretchNear(sy, MP_stretchFar(sy, H, y));
                X[i] = MP_stretchNear(sx, MP_stretchFar(sx, W, x));
            }
        };
    });
}
