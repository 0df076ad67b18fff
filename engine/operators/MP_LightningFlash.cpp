/*
 * Draws a branching light bolt into a float plane and adds that plane to the picture twice, sharp
 * and then blurred. The driver seeds the random generator, clears the plane and prepares the
 * geometry before MP_calcFlash walks the bolt, calling itself for each branch. All branches share
 * the plane, one random stream and the depth counters, so the order of draws decides the shape.
 * addGlow builds the result in a separate effect picture, and the destination is written only by
 * the last pass.
 */
#include "MP_LightningFlash.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_LightPasses.h"
#include "MP_Random.h"
#include "MP_Settings.h"

namespace {

// Counts nested segments, not the total: a finished branch gives its place back.
constexpr int kMaxDepth = 300;  // branching stops once this many segments are active
constexpr float kFar = 1.0e8f;   // stamp centres are limited to +-kFar pixels (far outside any picture)
// The recursion state: the walk runs in the driver's thread, one driver call at a time.
int _flashes = 0;
int deepest = 0;

// value = source / 65535 + k * plane per channel; above 1 gives 65535, else trunc(value * 65535); a
// value without light keeps the source exactly.
int addGlow(const unsigned short* source, unsigned short* out, const float* plane, float k, int width, int height)
{
    constexpr float kToUnit = 1.5259022e-5f;
    // Each output value depends only on the same index of its inputs, so source and out may be one
    // buffer, as in the aura pass.
    return MP_ForEachBandBatched(height, false, [&](int y0, int y1, int) {
        const std::size_t first = static_cast<std::size_t>(y0) * static_cast<std::size_t>(width) * 3;
        const std::size_t end = static_cast<std::size_t>(y1) * static_cast<std::size_t>(width) * 3;
        for (std::size_t i = first; i < end; ++i) {
            const float light = k * plane[i];
            if (light == 0.0f) {  // unlit: exact, not through the float round trip
                out[i] = source[i];
                continue;
            }
            // Source 32768 with light 0.25 gives 0.500008 + 0.25 = 0.750008, times 65535 =
            // 49151.75, stored as 49151.
            const float v = static_cast<float>(source[i]) * kToUnit + light;
            out[i] = v > 1.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(v * 65535.0f));
        }
    });
}

}  // namespace

int MP_flashDepthReached() { return deepest; }

bool MP_calcFlash(float* plane, int kind, int width, int height, MP_Params* params, float j, float c, float E0,
                  float delta, float B0, float g, float x, float y, float dx, float dy, float cr, float cg, float cb)
{
    ++_flashes;
    if (_flashes > deepest) deepest = _flashes;
    bool completed = true;
    // Too little energy or no radius (the negated test also catches NaN) counts as a completed
    // segment, since false would stop the whole bolt as cancelled.
    if (E0 < 0.001f || !(c > 0.0f)) {
        --_flashes;
        return true;
    }
    float E = E0, B = B0, vx = dx, vy = dy;
    const bool geometry = params->geometry_needed != 0;
    while (E >= 0.001f) {
        if (MP_UI_GetIsCalculatingCancelRequest() != 0) {
            completed = false;
            break;
        }
        // Limited in float first: a walk that wandered far off cannot overflow an int.
        const int px = static_cast<int>(MP_clamp(x, -kFar, kFar));
        const int py = static_cast<int>(MP_clamp(y, -kFar, kFar));
        const bool inside = px >= 0 && py >= 0 && px < width && py < height;
        // Opacity is looked up only inside the picture; a centre outside keeps the full radius, as
        // its disc may still reach in.
        const float U = geometry && inside ? c * MP_calcGeometryMethodOpacity(px, py, width, height, 9, params) : c;
        // The fade of the main bolt starts at 0 and meets E exactly at 0.95 E0, so there is no
        // jump. With E0 = 1 and E = 0.98, V = 0.02 * 0.98 / 0.05 = 0.392.
        const float V = kind == 1 && E > 0.95f * E0 ? (E0 - E) * E / (0.05f * E0) : E;
        const int r = static_cast<int>(MP_min(U, static_cast<float>(MP_imax(width, height))));
        // Thin branches (c below 1) have r = 0 and still mark their centre pixel. A thicker
        // segment that the geometry narrows below one pixel draws nothing.
        if (r >= 1 || c < 1.0f) {
            const float invU2 = 1.0f / (U * U);
            for (int qy = MP_imax(py - r, 0); qy <= MP_imin(py + r, height - 1); ++qy) {
                const float ty = static_cast<float>((qy - py) * (qy - py));
                float* rowPixels = plane + static_cast<std::size_t>(qy) * static_cast<std::size_t>(width) * 3;
                for (int qx = MP_imax(px - r, 0); qx <= MP_imin(px + r, width - 1); ++qx) {
                    const float t = (static_cast<float>((qx - px) * (qx - px)) + ty) * invU2;
                    // Also skips NaN: with geometry opacity 0, invU2 is infinite and the centre
                    // pixel gives 0 times infinity.
                    if (!(t < 1.0f)) continue;
                    // Squared again below, so the weight falls off with the fourth power: at half
                    // the radius t = 0.25 and the weight is 0.75^4 = 0.316.
                    const float w = (1.0f - t) * (1.0f - t);
                    const float amount = w * w * V;
                    float* p = rowPixels + 3 * static_cast<std::size_t>(qx);
                    // Overlapping stamps add up and may pass 1; the limit is applied only in
                    // addGlow.
                    p[0] += amount * cr;
                    p[1] += amount * cg;
                    p[2] += amount * cb;
                }
            }
        }
        x += vx;
        y += vy;
        const int a = MP_rand(), b = MP_rand();
        const float h = 0.5f * E + 0.5f;
        // The 0.125 share of the intended direction pulls the walk back on course; without jitter
        // the velocity settles at exactly (dx, dy). The jitter shrinks with the energy, to about
        // half at the end.
        vx = 0.875f * (vx + static_cast<float>((a & 0x7FFF) - 16384) / 16384.0f * 0.5f * h * j) + 0.125f * dx;
        vy = 0.875f * (vy + static_cast<float>((b & 0x7FFF) - 16384) / 16384.0f * 0.5f * h * j) + 0.125f * dy;
        E -= delta;
        B += g;
        // At the depth limit the draw itself is skipped, so reaching the limit also changes the
        // random numbers of all later steps.
        if (_flashes < kMaxDepth) {
            const int draw = MP_rand() & 0x7FFF;
            // With g = 0.00007, B is 0.007 after 100 steps and the threshold is 229, a chance of
            // 229 in 32768. While 32767 B is below 1 no branch can start.
            if (draw < static_cast<int>(MP_min(32767.0f * B, 32768.0f))) {
                const float k = static_cast<float>(MP_rand() & 0x7FFF) / 32767.0f * 0.25f + 0.5f;
                // The branch runs to its end before the parent's next step. It heads midway
                // between the parent's intended and current direction, and its own probability
                // starts again from B0, not from the B reached here.
                if (!MP_calcFlash(plane, 0, width, height, params, j, c * k, E * k, 0.001f, B0, g, x, y,
                                  (dx + vx) / 2.0f, (dy + vy) / 2.0f, cr, cg, cb)) {
                    completed = false;
                    break;
                }
            }
        }
    }
    --_flashes;
    return completed;
}

int MP_calcPixelFlash(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelFlash);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float scale = params->previewscalingfactor;
    const float c = (1.0f + 15.0f * MP_unitSlider(params->p[0][0])) * scale;
    // Limited like the sizes: an energy far above 1 would make the walk endless (E - 0.001 == E).
    const float d = MP_unitSlider(params->p[1][0]);
    const float g = std::pow(MP_unitSlider(params->p[2][0]), 1.5f) * 0.00007f;
    const float aura = MP_unitSlider(params->p[3][0]);
    const int ra = static_cast<int>(static_cast<float>(MP_imin(width, height)) * 0.45f * aura * scale);
    const float j = 2.0f * params->p[4][0];
    const int variation = static_cast<int>(MP_unitSlider(params->p[5][0]) * 1000.0f);
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    // The stretch lets the bolt start or end just outside the picture: for W = 1000, slider 0
    // gives -20, 0.5 gives 500 and 1 gives 1020.
    const float X1 = (params->p[6][0] * 1.04f - 0.02f) * W, Y1 = (params->p[6][1] * 1.04f - 0.02f) * H;
    const float X2 = (params->p[6][2] * 1.04f - 0.02f) * W, Y2 = (params->p[6][3] * 1.04f - 0.02f) * H;
    // Sets the energy lost per step, 0.5 / L. For L = 1000 and starting energy 1 that is about
    // 2000 steps of 0.707 pixels, so a full-energy bolt can run past the second end.
    const float L = std::sqrt((X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1));
    const float colour[3] = {params->p[7][2], params->p[7][3], params->p[7][4]};
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const int srcStride = srcBpp / 2, dstStride = dstBpp / 2;

    float* plane = static_cast<float*>(MP_UpdateBuffer(pixels * 3 * sizeof(float)));
    // Stays null when the plane could not be had, so one test covers both buffers.
    std::unique_ptr<unsigned short[]> effect(plane ? new (std::nothrow) unsigned short[pixels * 3] : nullptr);
    if (!effect) {
        C_AddMessage(_category, _progressstart + _progressdelta);
        return MP_OUTOFMEMORY;
    }
    if (const int status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params); status != MP_SUCCESS)
        return status;

    double since = MP_UI_GetActualTime();
    const std::size_t rowFloats = static_cast<std::size_t>(width) * 3;
    // The stamps only add to the plane, so it must start at zero.
    if (const int status = MP_ForEachBand(height, [&](int y0, int y1, int) {
            std::memset(plane + rowFloats * static_cast<std::size_t>(y0), 0,
                        rowFloats * static_cast<std::size_t>(y1 - y0) * sizeof(float));
        });
        status != MP_SUCCESS)
        return status;
    MP_PrintStageTime(since, "Clear Buffer");

    since = MP_UI_GetActualTime();
    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < variation; ++i) {
        const int a = MP_rand(), b = MP_rand();
        // The largest seed is 32767 * 65536 + 32767 = 2147450879, which still fits a signed 32-bit
        // int.
        MP_UI_SetRandomSeed(((a & 0x7FFF) << 16) + (b & 0x7FFF));
    }
    _flashes = 0;
    deepest = 0;
    // Coinciding line ends leave the direction undefined (0 / 0): no bolt, as its energy would be
    // spent in the first step anyway.
    if (L > 0.0f && !MP_calcFlash(plane, 1, width, height, params, j, c, d, 0.5f / L, 0.0f, g, X1, Y1,
                                  0.70710677f * (X2 - X1) / L, 0.70710677f * (Y2 - Y1) / L, colour[0], colour[1],
                                  colour[2]))
        return MP_CANCELLED;
    MP_PrintStageTime(since, "Calc Streaks");
    MP_ReportProgress(0.1f);

    // src may be the destination: only the effect picture is written until the last pass.
    unsigned short* image = effect.get();
    std::unique_ptr<unsigned short[]> packed;
    const unsigned short* source = src;
    if (srcStride != 3) {  // the add passes read three values per pixel
        // addGlow uses one index for source, plane and output, so a source with another stride has
        // to be packed first.
        packed.reset(new (std::nothrow) unsigned short[pixels * 3]);
        if (!packed) return MP_OUTOFMEMORY;
        if (const int status = MP_copyPictureBands(src, srcStride, packed.get(), 3, width, height); status != MP_SUCCESS)
            return status;
        source = packed.get();
    }
    since = MP_UI_GetActualTime();
    // Must come before the blur, which overwrites the sharp plane in place.
    if (const int status = addGlow(source, image, plane, 1.0f, width, height); status != MP_SUCCESS) return status;
    MP_PrintStageTime(since, "Add Streaks to Image");
    MP_ReportProgress(0.2f);

    since = MP_UI_GetActualTime();
    if (const int status = MP_MT_BlurFloat3BufferKernelSize(ra, 8, width, height, plane, plane, 12, 12);
        status != MP_SUCCESS)
        return status;
    MP_PrintStageTime(since, "gauss-soften Aura");

    since = MP_UI_GetActualTime();
    // With the aura slider at 0 the factor is 0 and every value takes the unlit path, leaving the
    // effect picture as it was.
    if (const int status = addGlow(image, image, plane, 13.0f * aura, width, height); status != MP_SUCCESS)
        return status;
    MP_PrintStageTime(since, "Add Aura to Image");
    MP_ReportProgress(0.9f);

    const MP_OperatorLayer layer = MP_readLayerRow(params, kRow.layerRow);
    int status = MP_SUCCESS;
    if (MP_isFullTaskNeeded(layer, params->geometry_needed != 0)) {
        // The layer blend without a geometry blend: the geometry has narrowed the bolt already.
        status = MP_ForEachBandBatched(height, false, [&](int y0, int y1, int) {
            alignas(64) float o[3 * MP_OPERATOR_SPAN], e[3 * MP_OPERATOR_SPAN];
            for (int y = y0; y < y1; ++y)
                for (int x0 = 0; x0 < width; x0 += MP_OPERATOR_SPAN) {
                    const int n = MP_imin(MP_OPERATOR_SPAN, width - x0);
                    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x0);
                    // Both spans are loaded into local arrays before the store, so source and
                    // destination may be the same picture.
                    MP_loadSpan(src + at * srcStride, srcStride, n, o);
                    MP_loadSpan(image + at * 3, 3, n, e);
                    MP_storeSpanFull(src + at * srcStride, srcStride, o, e, nullptr, n, layer, dst + at * dstStride,
                                     dstStride);
                }
        });
    } else {
        status = MP_copyPictureBands(image, 3, dst, dstStride, width, height);
    }
    C_AddMessage(_category, _progressstart + _progressdelta);
    return status;
}
