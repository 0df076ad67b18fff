/*
 * Averages the picture over square cells, draws one lit sphere per cell and settles overlaps
 * through a height plane. The driver checks its arguments, takes and clears the buffers, then has
 * drawBubbles fill a packed picture of three values per pixel. Only its last pass writes the
 * destination, so src stays readable while spheres are drawn and any earlier return leaves dst as
 * it was. heights is the state the steps share: 0 marks a pixel no sphere has claimed, and both
 * the drawing and the gap pass rely on it. The reduced entry draws the same spheres but leaves the
 * buffers to its caller.
 */
#include "MP_BubbleTea.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_LightPasses.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

// 1 / 65535, the inverse of the scale in toUShort.
constexpr float kToUnit = 1.5259022e-5f;

// The layer and geometry of the full worker; null for the reduced one.
struct BubbleLayer {
    MP_OperatorLayer layer;
    bool geometry;
    const MP_Params* params;
};

// Compares before casting, since converting an out-of-range float to int is undefined. Zero,
// negative values and NaN fail both comparisons and give 0. The product is truncated: 0.5 becomes
// 32767.
inline unsigned short toUShort(float v)
{
    return static_cast<unsigned short>(v > 1.0f ? 65535 : v > 0.0f ? static_cast<int>(v * 65535.0f) : 0);
}

// Writes the source pixel, its layered effect or the effect itself; false when the pixel's
// geometry opacity keeps the source (its height stays).
inline bool writeSphere(const BubbleLayer* full, int x, int y, int width, int height, const unsigned short* s,
                        const float3& o, const float3& effect, unsigned short* out)
{
    if (!full) {
        out[0] = toUShort(effect.r);
        out[1] = toUShort(effect.g);
        out[2] = toUShort(effect.b);
        return true;
    }
    // Weight of the effect against the source. Without selective areas it is 1, so neither the
    // early exit nor the final blend below applies.
    const float u = full->geometry ? MP_calcGeometryMethodOpacity(x, y, width, height, 4, full->params) : 1.0f;
    if (u <= 0.0f) {
        out[0] = s[0];
        out[1] = s[1];
        out[2] = s[2];
        // The caller then leaves the height at 0, so later spheres and the gap pass may visit this
        // pixel again; each visit writes the same source values.
        return false;
    }
    float3 v = MP_calcLayerMethodOpacity(full->layer.mode, o, effect, full->layer.opacity);
    if (u < 1.0f) v = MP_calcGeometryMethodBlend(o, v, u);
    out[0] = toUShort(v.r);
    out[1] = toUShort(v.g);
    out[2] = toUShort(v.b);
    return true;
}

// The cells of side a, every step pixels, each painted as a sphere over the pixels its radius covers,
// the higher sphere winning (a tie keeps the sphere drawn first). The cell means come first, on bands
// of cell rows; then each band of picture rows walks the cells in the walk's order and draws only its
// own rows, so every pixel meets the spheres in the same order as a single walk would.
int drawBubbles(int width, int height, const unsigned short* src, int srcStride, unsigned short* out, float* heights,
                float T, float Lx, float Ly, float F, const BubbleLayer* full)
{
    // Slider 0.5 on a 1000 x 800 picture gives F = 0.5 * 800 * 0.05 + 3 = 23 and cells of 23
    // pixels. The step is held at 1 or more because the cell counts divide by it.
    const int a = static_cast<int>(F + 0.05f);
    const int step = MP_imax(1, a);
    const float fa = static_cast<float>(a);
    const float lightNorm = Lx * Lx + Ly * Ly + 1.0f;
    auto at = [width](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x; };
    // Rounded up, so a partial cell closes each side: 1000 pixels in steps of 23 give (1000 + 22)
    // / 23 = 44 cells, the last starting at 989 and only 11 wide.
    const int cellsX = (width + step - 1) / step, cellsY = (height + step - 1) / step;
    std::unique_ptr<float[]> means(new (std::nothrow) float[static_cast<std::size_t>(cellsX) * cellsY * 3]);
    if (!means) return MP_OUTOFMEMORY;
    if (MP_UI_GetIsCalculatingCancelRequest() != 0) return MP_CANCELLED;
    int status = MP_ForEachBand(cellsY, [&](int j0, int j1, int) {
        for (int j = j0; j < j1; ++j) {
            const int y0 = j * step, y1 = MP_imin(height, y0 + a);
            for (int i = 0; i < cellsX; ++i) {
                const int x0 = i * step, x1 = MP_imin(width, x0 + a);
                double sum[3] = {0, 0, 0};
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        for (int c = 0; c < 3; ++c) sum[c] += src[at(x, y) * srcStride + c];
                // Counts the clipped cell, so a narrow one at the right or bottom edge still gets
                // its true mean.
                const int count = (x1 - x0) * (y1 - y0);
                float* mean = means.get() + (static_cast<std::size_t>(j) * cellsX + i) * 3;
                for (int c = 0; c < 3; ++c)
                    mean[c] = count > 0 ? static_cast<float>(sum[c]) * kToUnit / static_cast<float>(count) : 0.0f;
            }
        }
    });
    if (status != MP_SUCCESS) return status;
    // A sphere reaches at most 0.59 a above and 1.59 a below its cell's first row (a mean is at most 1).
    const int margin = 2 * a + 1;
    // The band function returns nothing, so a cancel seen inside a band leaves through this flag;
    // it is atomic because bands may run at the same time.
    std::atomic<bool> cancelled{false};
    status = MP_ForEachBandBatched(height, true, [&](int b0, int b1, int) {
        // Walks only the rows of cells that can touch this band. A row too many merely yields an
        // empty y range below, while a row too few would cut spheres off at band borders.
        const int jFirst = MP_imax(0, (b0 - margin) / step), jEnd = MP_imin(cellsY, (b1 + margin) / step + 1);
        for (int j = jFirst; j < jEnd; ++j) {
            if (MP_UI_GetIsCalculatingCancelRequest() != 0) {
                cancelled = true;
                return;
            }
            const int y0 = j * step, y1 = MP_imin(height, y0 + a);
            for (int i = 0; i < cellsX; ++i) {
                const int x0 = i * step, x1 = MP_imin(width, x0 + a);
                const float* mean = means.get() + (static_cast<std::size_t>(j) * cellsX + i) * 3;
                // The 0.5 leaves a black cell a radius of about F / 6; a white cell reaches about
                // 1.17 F and overlaps its neighbours. With all means 0.5 and F = 23, R = 2 *
                // 0.3333 * 23 = 15.3 and J = 0.333, so reach is 7, far is 30 and columns x0 - 7 to
                // x0 + 29 are tested.
                const float R = (mean[0] + mean[1] + mean[2] + 0.5f) * 0.3333f * F;
                const float J = R / F * 0.5f;
                // Centre of the clipped cell: one covering 989 to 999 is centred on 994.
                const int cx = (x0 + x1) >> 1, cy = (y0 + y1) >> 1;
                const int reach = static_cast<int>(fa * J), far = static_cast<int>(fa * (J + 1.0f));
                // Clipping to b0 and b1 keeps the band inside its own rows. heights and out are
                // tested and written without a lock, which is only sound while this holds.
                const int yFirst = MP_imax(MP_imax(0, y0 - reach), b0);
                const int yEnd = MP_imin(MP_imin(height, y0 + far), b1);
                for (int y = yFirst; y < yEnd; ++y) {
                    const float dy = static_cast<float>(y - cy);
                    for (int x = MP_imax(0, x0 - reach); x < MP_imin(width, x0 + far); ++x) {
                        const float dx = static_cast<float>(x - cx);
                        const float d2 = dx * dx + dy * dy;
                        if (!(d2 < R * R)) continue;
                        // Falls from 1 at the centre towards 0 at the rim and stays positive
                        // inside the radius, which is what lets 0 in heights mean unclaimed.
                        const float h = 1.0f - std::sqrt(d2) / (R + 0.001f);
                        const std::size_t k = at(x, y);
                        if (!(h > heights[k])) continue;
                        const unsigned short* s = src + k * srcStride;
                        const float3 o{s[0] * kToUnit, s[1] * kToUnit, s[2] * kToUnit};
                        const float z = std::sqrt(h), nx = dx / fa, ny = dy / fa;
                        // z is above 0 here, so the length of the normal cannot vanish. With the
                        // light in the middle (Lx = Ly = 0) the centre pixel gets q = 1 and shade
                        // = 2, so its colour doubles; toUShort caps what ends above 1.
                        float q = (Lx * nx + Ly * ny + z) / (std::sqrt(nx * nx + ny * ny + z * z) * lightNorm);
                        q *= q;
                        q *= q;
                        q *= q;
                        q *= q;  // the 16th power
                        const float shade = q + z;
                        const float3 effect{(o.r * T + mean[0] * (1.0f - T)) * shade,
                                            (o.g * T + mean[1] * (1.0f - T)) * shade,
                                            (o.b * T + mean[2] * (1.0f - T)) * shade};
                        if (writeSphere(full, x, y, width, height, s, o, effect, out + 3 * k)) heights[k] = h;
                    }
                }
            }
        }
    });
    if (status != MP_SUCCESS) return status;
    return cancelled ? MP_CANCELLED : MP_SUCCESS;
}

}  // namespace

// The null layer makes writeSphere store each winning sphere directly. MP_OUTOFMEMORY also comes
// back from here when the cell means cannot be allocated.
int MP_Task_calcPixelBubbleReduced(int width, int height, const unsigned short* src, int srcStride, unsigned short* out,
                                   float* heights, float T, float Lx, float Ly, float F)
{
    return drawBubbles(width, height, src, srcStride, out, heights, T, Lx, Ly, F, nullptr);
}

int MP_calcPixelBubble(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelBubble);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float F = MP_unitSlider(params->p[0][0]) * static_cast<float>(MP_imin(width, height)) * 0.05f + 3.0f;
    const float T = params->p[1][0];
    const float Lx = params->p[2][0] - 0.5f, Ly = params->p[2][1] - 0.5f;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const int srcStride = srcBpp / 2, dstStride = dstBpp / 2;

    auto* out = static_cast<unsigned short*>(MP_UpdateBuffer(pixels * 3 * sizeof(unsigned short)));
    // Requested only once out exists, so the single test below catches both failures.
    std::unique_ptr<float[]> heights(out ? new (std::nothrow) float[pixels] : nullptr);
    if (!heights) return MP_OUTOFMEMORY;
    if (const int status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params); status != MP_SUCCESS)
        return status;
    // Both zeros carry meaning: zero colour is the finished black of the gaps when no layer is
    // applied, and zero height lets the first sphere win.
    if (const int status = MP_ForEachBand(height, [&](int y0, int y1, int) {
            const std::size_t first = static_cast<std::size_t>(y0) * static_cast<std::size_t>(width);
            const std::size_t count = static_cast<std::size_t>(y1 - y0) * static_cast<std::size_t>(width);
            std::memset(out + 3 * first, 0, count * 3 * sizeof(unsigned short));
            std::memset(heights.get() + first, 0, count * sizeof(float));
        });
        status != MP_SUCCESS)
        return status;

    BubbleLayer layer{MP_readLayerRow(params, kRow.layerRow), params->geometry_needed != 0, params};
    const bool full = MP_isFullTaskNeeded(layer.layer, layer.geometry);
    if (const int status = drawBubbles(width, height, src, srcStride, out, heights.get(), T, Lx, Ly, F,
                                       full ? &layer : nullptr);
        status != MP_SUCCESS)
        return status;
    const float* h = heights.get();
    return MP_ForEachBand(height, [&](int y0, int y1, int) {
        const float3 black{0.0f, 0.0f, 0.0f};
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
                // The exact comparison works because heights were cleared to 0 and drawn pixels
                // hold more. This pixel's source is read before its destination is written below,
                // as an in-place run needs.
                if (full && h[i] == 0.0f) {  // gaps: the layer method of the source with black
                    const unsigned short* s = src + i * srcStride;
                    const float3 o{s[0] * kToUnit, s[1] * kToUnit, s[2] * kToUnit};
                    writeSphere(&layer, x, y, width, height, s, o, black, out + 3 * i);
                }
                for (int c = 0; c < 3; ++c) dst[i * dstStride + c] = out[3 * i + c];
            }
    });
}
