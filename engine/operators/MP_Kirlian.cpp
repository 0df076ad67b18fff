/*
 * Three effects draw light or colour along the gradients of a picture. The first builds a
 * contrast-reduced base, derives gradient data from it, traces streaks into an integer glow buffer
 * with the help of a random field, scales that glow by its maximum and merges it with the source.
 * Its stages share one MP_StreakPass record whose fields are filled in just before they are
 * needed, so the stages cannot be reordered. The other two share flowBlur: it computes the
 * gradient data, averages the source along a path from each pixel and merges the averages into the
 * destination.
 */
#include "MP_Kirlian.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_Geometry.h"
#include "MP_KernelOutline.h"
#include "MP_KernelTable.h"
#include "MP_KirlianStreaks.h"
#include "MP_Maths.h"
#include "MP_OperatorTail.h"
#include "MP_ProgressSpan.h"
#include "MP_Task.h"

namespace {

constexpr float kToUnit = 1.5259022e-5f;
// A fixed seed makes the random field the same in each run for a given picture size.
constexpr int kRandomSeed = 305419896;

// Counts elements, not bytes. The result is null on failure and otherwise uninitialised for the
// number types used here, so a buffer that is added to has to be cleared first.
template <class T>
std::unique_ptr<T[]> allocate(std::uint64_t count)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[static_cast<std::size_t>(count)]);
}

// Widens before multiplying: 50000 x 50000 is 2.5 billion, past the range of int. Called with a
// row number as the height it gives the index of that row's first pixel.
std::uint64_t pixelsOf(int width, int height)
{
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
}

// The superquadric window's radius of the gradient data; a preview scale of 0 would leave the
// square roots of the controls below without meaning, so it counts as the smallest scale.
float previewScale(const MP_Params* params) { return std::max(params->previewscalingfactor, 0.001f); }

// The engine's generator (state * 214013 + 2531011) on call-local state: the state after n steps
// from state is a n-step multiplier and increment applied once, so bands start where a serial
// draw would be.
struct Lcg {
    // The defaults are the identity, that is, zero steps.
    std::uint32_t a = 1, c = 0;  // state -> a state + c
};
// Repeated squaring: step stands for 1, 2, 4, ... generator steps, and the set bits of n choose
// which ones are combined. For n = 5 these are the steps for 1 and 4. The time grows with the
// number of bits of n, and the unsigned arithmetic wraps modulo 2^32 just as the generator does.
Lcg lcgSteps(std::uint64_t n)
{
    Lcg result, step{214013u, 2531011u};
    while (n) {
        if (n & 1) result = {result.a * step.a, result.c * step.a + step.c};
        // Both new members are computed from the old step before the assignment; updating a first
        // and c after it would give a wrong increment.
        step = {step.a * step.a, step.c * step.a + step.c};
        n >>= 1;
    }
    return result;
}

// Two values a pixel (x, then y), each 2 rand - 32767, drawn pixel after pixel from kRandomSeed.
int fillRandomField(short* field, int width, int height)
{
    return MP_ForEachBand(height, [&](int y0, int y1, int) {
        // Positions count values, not pixels. In a picture 100 wide, a band that starts at row 2
        // skips 400 draws.
        const std::uint64_t first = 2 * pixelsOf(width, y0), end = 2 * pixelsOf(width, y1);
        // The jump makes the field independent of how the rows are divided into bands.
        const Lcg skip = lcgSteps(first);
        std::uint32_t state = skip.a * static_cast<std::uint32_t>(kRandomSeed) + skip.c;
        for (std::uint64_t i = first; i < end; ++i) {
            state = state * 214013u + 2531011u;
            // The 15 random bits give 0..32767, so the result lies in -32767..32767, fits a short
            // and is odd, hence never 0.
            field[i] = static_cast<short>(2 * static_cast<int>((state >> 16) & 0x7FFF) - 32767);
        }
    });
}

}  // namespace

int MP_calcPixelKirlian(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelKirlian);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The controls for lengths are multiplied by the root of the preview scale, so a reduced
    // preview gets a smaller effect.
    const float psf = previewScale(params), root = std::sqrt(psf);
    const auto control = [&](int row) { return params->p[row][0]; };
    // At scale 1 a control of 0.5 gives 12; at scale 0.25 the root is 0.5 and it gives 6.
    const int k = static_cast<int>(25.0f * control(0) * root);
    const float glowControl = control(2);
    // Runs backwards: control 0 gives 1, 0.5 gives 0 and 1 gives -1.
    const float s = (1.0f - control(4)) * 2.0f - 1.0f;
    const float* colour = &params->p[7][2];
    const float tintLength = std::sqrt(std::max(colour[0] * colour[0] + colour[1] * colour[1] + colour[2] * colour[2],
                                                0.001f));  // a black tint fades the streaks to black
    const std::uint64_t pixels = pixelsOf(width, height);
    double stamp = MP_UI_GetActualTime();

    const auto base = allocate<unsigned short>(3 * pixels);
    if (!base) return MP_OUTOFMEMORY;
    {
        // The contrast reduction fills the first 30 % of the progress range, and the streaks take
        // the rest.
        const int status = MP_WithinProgress(
            0.0f, 0.3f, [&] { return MP_reduceStreakContrast(width, height, src, srcBpp, base.get(), params); });
        MP_PrintStageTime(stamp, "reduce LocalContrast");
        if (status != MP_SUCCESS) return status;  // no base image to draw from
    }
    stamp = MP_UI_GetActualTime();

    // Shared by the stages below. It holds plain pointers, so the buffers allocated in this
    // function have to outlive the last stage.
    MP_StreakPass pass;
    pass.width = width;
    pass.height = height;
    pass.lumr = params->lumr;
    pass.lumg = params->lumg;
    pass.lumb = params->lumb;
    pass.base = base.get();
    const auto gradient = allocate<unsigned short>(3 * pixels);
    // The plane, later the random field: 4 bytes a pixel either way.
    const auto scratch = allocate<std::byte>(4 * pixels);
    if (!gradient || !scratch) return MP_OUTOFMEMORY;
    pass.gradient = gradient.get();
    pass.plane = reinterpret_cast<float*>(scratch.get());
    if (const int status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params); status != MP_SUCCESS)
        return status;
    if (const int status = MP_runStreakGradient(pass, params, k, true, stamp); status != MP_SUCCESS) return status;

    // The glow layer once the gradient pass's work slots are gone.
    const auto glow = allocate<std::uint64_t>(3 * pixels);
    if (!glow) return MP_OUTOFMEMORY;
    stamp = MP_UI_GetActualTime();
    // From here on the memory behind pass.plane holds the random field. The gradient stage must be
    // finished before this, because the field overwrites its plane.
    short* random = reinterpret_cast<short*>(scratch.get());
    if (const int status = fillRandomField(random, width, height); status != MP_SUCCESS) return status;
    MP_PrintStageTime(stamp, "create random vector field");
    stamp = MP_UI_GetActualTime();

    pass.glow = glow.get();
    // The buffer comes uninitialised and the streaks accumulate in it, so it has to be zero before
    // they start.
    if (const int status = MP_ForEachBand(height,
                                          [&](int y0, int y1, int) {
                                              std::fill(glow.get() + 3 * pixelsOf(width, y0),
                                                        glow.get() + 3 * pixelsOf(width, y1), std::uint64_t(0));
                                          });
        status != MP_SUCCESS)
        return status;
    // The added 0.001 keeps some intensity when the glow control is 0. At scale 1 a control of 0.5
    // gives 0.007.
    pass.I0 = 2.0f * glowControl / root * 0.006f + 0.001f;
    // At scale 1 the control moves this between 0.989 and 0.999, and the root makes the lower part
    // of the slider act faster.
    pass.q = 0.989f + 0.01f * std::sqrt(control(1)) * root;
    pass.s = s;
    // Takes the sign opposite to s when the control is above 0.5 and the same sign below it; at
    // 0.5 it is 0.
    pass.c = -MP_sign(s) * (2.0f * control(5) - 1.0f) * 0.02f;
    pass.u = 0.02f * control(6);
    // Dividing by the length removes the brightness of the chosen colour and keeps its ratios:
    // (0.5, 0, 0) becomes (1, 0, 0).
    for (int c = 0; c < 3; ++c) pass.tint[c] = colour[c] / tintLength;
    pass.random = random;
    if (const int status = MP_WithinProgress(0.3f, 1.0f, [&] { return MP_runKirlianStreaks(pass); });
        status != MP_SUCCESS)
        return status;
    MP_PrintStageTime(stamp, "calc streaks");
    stamp = MP_UI_GetActualTime();

    // The scaling needs the maximum of the whole picture, so it can only be found once the streaks
    // are complete, and the merge has to wait for it.
    std::uint64_t largest = 0;
    if (const int status = MP_streakGlowMaximum(pass, &largest); status != MP_SUCCESS) return status;
    // At glow control 0.5 and preview scale 1 the brightest glow value is brought to 12 * 0.25 * 2
    // + 0.25 = 6.25.
    const float target = 12.0f * glowControl * glowControl * (1.0f + params->previewscalingfactor) + 0.25f;
    const double m = static_cast<double>(largest) / MP_STREAK_GLOW_ONE;
    // Without any glow the factor is 0, which avoids a division by 0 and adds no light.
    const float factor = m > 0.0 ? static_cast<float>(target / m) : 0.0f;
    char line[64];
    std::snprintf(line, sizeof line, "normalize glow - %f", static_cast<double>(factor));
    MP_PrintStageTime(stamp, line);
    stamp = MP_UI_GetActualTime();

    // Joins the normalising factor with the conversion from the integer glow unit, so that one
    // multiplication by the raw sum is enough.
    pass.glowScale = static_cast<float>(static_cast<double>(factor) / MP_STREAK_GLOW_ONE);
    pass.f = control(3);
    pass.source = src;
    pass.destination = dst;
    pass.sourceStride = srcBpp / 2;
    pass.destinationStride = dstBpp / 2;
    pass.layer = MP_readLayerRow(params, kRow.layerRow);
    pass.geometry = params->geometry_needed > 0;
    pass.params = params;
    // The reduced task is taken when neither the layer settings nor the geometry call for the full
    // one.
    const bool full = MP_isFullTaskNeeded(pass.layer, pass.geometry);
    const int status = MP_runStreakRows(
        full ? MP_Task_calcPixelKirlianMergeAdditive : MP_Task_calcPixelKirlianMergeAdditiveReduced, pass);
    MP_PrintStageTime(stamp, "merge");
    return status;
}

namespace {

// One flow walk: the images walked (the source and the gradient data, or their transposed copy
// with both in one record a pixel, so that a step reads one place), the gains of the two steps and
// the accumulation (three floats a pixel of the walked layout).
struct FlowWalk {
    int width = 0, height = 0;  // of the walked images
    const unsigned short* source = nullptr;
    int sourceStride = 3;
    const unsigned short* gradient = nullptr;
    int gradientStride = 3;
    // Offsets within a pixel's gradient data. For the packed records, whose gradient part holds
    // just two values, they are set to 0 and 1 by flowBlur.
    int firstChannel = 0, secondChannel = 2;  // gradient value of the x step and of the y step
    float firstGain = 0.0f, secondGain = 0.0f, firstDrift = 0.0f;
    int samples = 1;  // t
    int geometryRow = 4;
    bool transposed = false;  // geometry opacity at (y, x) of the walked layout
    bool geometry = false;
    const MP_Params* params = nullptr;
    float* accumulation = nullptr;
};

// The walkers of eight neighbouring pixels advance together, one step each in turn: every step
// waits for the gradient value its position points at, and independent walkers fill that wait.
void walkRows(TaskFuncParams t)
{
    const FlowWalk& w = *static_cast<const FlowWalk*>(t.vparams);
    const std::size_t W = static_cast<std::size_t>(w.width), ss = static_cast<std::size_t>(w.sourceStride),
                      gs = static_cast<std::size_t>(w.gradientStride);
    constexpr int kLanes = 8;
    struct Walker {
        float px, py, vx, vy, sum[3];
        int taken, samples;
    };
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x0 = 0; x0 < w.width; x0 += kLanes) {
            const int lanes = std::min(kLanes, w.width - x0);
            Walker walkers[kLanes];
            // Initialised to false, so that the unused lanes of a short last group are skipped: a
            // width of 20 gives groups of 8, 8 and 4.
            bool live[kLanes] = {};
            for (int l = 0; l < lanes; ++l) {
                const int x = x0 + l;
                int m = w.samples;
                if (w.geometry) {
                    // In the transposed layout x and y trade places, and so do the sizes, because
                    // the geometry is described in picture coordinates.
                    const float o =
                        w.transposed ? MP_calcGeometryMethodOpacity(y, x, w.height, w.width, w.geometryRow, w.params)
                                     : MP_calcGeometryMethodOpacity(x, y, w.width, w.height, w.geometryRow, w.params);
                    // A weaker selection shortens the path instead of blending: 50 samples at
                    // opacity 0.5 become 25. At least one sample remains, so the average below has
                    // a divisor.
                    m = std::max(1, static_cast<int>(o * static_cast<float>(w.samples)));
                }
                // Starts in the middle of the pixel with no speed, so the first sample is the
                // pixel itself.
                walkers[l] = {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0.0f, 0.0f, {0, 0, 0}, 0, m};
                live[l] = true;
            }
            // Ends because each round adds a sample to each live walker, and its number of samples
            // is finite.
            for (int alive = lanes; alive > 0;)
                for (int l = 0; l < lanes; ++l) {
                    if (!live[l]) continue;
                    Walker& k = walkers[l];
                    const std::size_t at = static_cast<std::size_t>(static_cast<int>(k.py)) * W +
                                           static_cast<std::size_t>(static_cast<int>(k.px));
                    const unsigned short* s = w.source + at * ss;
                    k.sum[0] += s[0];
                    k.sum[1] += s[1];
                    k.sum[2] += s[2];
                    // Tested before the step, so no move is computed after the last sample.
                    bool done = ++k.taken >= k.samples;
                    if (!done) {
                        const unsigned short* g = w.gradient + gs * at;
                        // The gradient changes the speed and not the position, so a walker keeps
                        // its momentum. The level 32767 is neutral. With gain 1 and no drift, a
                        // level of 65535 adds 0.5 a step, which moves the walker 0.5 and then 1.0.
                        k.vx +=
                            w.firstGain * (static_cast<float>(g[w.firstChannel]) - 32767.0f) * kToUnit + w.firstDrift;
                        k.px += k.vx;
                        // The test uses the same truncated position as the next read, so the index
                        // stays inside the image. Truncation goes towards 0, so -0.5 still counts
                        // as column 0. A walker that leaves in x ends before its y is moved.
                        done = static_cast<int>(k.px) < 0 || static_cast<int>(k.px) > w.width - 1;
                        if (!done) {
                            k.vy += w.secondGain * (static_cast<float>(g[w.secondChannel]) - 32767.0f) * kToUnit;
                            k.py += k.vy;
                            done = static_cast<int>(k.py) < 0 || static_cast<int>(k.py) > w.height - 1;
                        }
                    }
                    if (done) {
                        live[l] = false;
                        --alive;
                    }
                }
            for (int l = 0; l < lanes; ++l) {
                const Walker& k = walkers[l];
                float* a = w.accumulation + 3 * (static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x0 + l));
                // Divides by the samples really taken, so a path that ended at the border is not
                // darker than a full one.
                const float inv = 1.0f / static_cast<float>(k.taken);
                for (int c = 0; c < 3; ++c) a[c] = k.sum[c] * inv;
            }
        }
}

struct FlowMerge {
    int width = 0, height = 0;
    const unsigned short* source = nullptr;
    unsigned short* destination = nullptr;
    int sourceStride = 3, destinationStride = 3;
    const float* accumulation = nullptr;
    bool transposed = false;
    bool geometry = false;
    bool geometryBlend = false;  // fluid: the geometry opacity blends; soft: it only keeps unselected pixels
    const MP_Params* params = nullptr;
    MP_OperatorLayer layer;
};

void mergeFlowRows(TaskFuncParams t)
{
    const FlowMerge& m = *static_cast<const FlowMerge*>(t.vparams);
    alignas(64) float o[3 * MP_OPERATOR_SPAN];
    alignas(64) float e[3 * MP_OPERATOR_SPAN];
    alignas(64) float g[MP_OPERATOR_SPAN];
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x0 = 0; x0 < m.width; x0 += MP_OPERATOR_SPAN) {
            const int n = std::min(MP_OPERATOR_SPAN, m.width - x0);
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(m.width) + static_cast<std::size_t>(x0);
            const unsigned short* s = m.source + i * static_cast<std::size_t>(m.sourceStride);
            unsigned short* d = m.destination + i * static_cast<std::size_t>(m.destinationStride);
            // Without geometry the span counts as fully covered, and g, which is not filled in
            // that case, is not handed on below.
            int cover = MP_GEO_COVER_SOME | MP_GEO_COVER_FULL;
            if (m.geometry) {
                cover = MP_calcGeometryRowOpacity(y, x0, x0 + n, m.params, g);
                // Nothing in this span is selected, so the source is copied and the averages are
                // not read.
                if (!(cover & MP_GEO_COVER_SOME)) {
                    MP_copySpanSource(s, m.sourceStride, d, m.destinationStride, n);
                    continue;
                }
                // In the soft variant the opacity has already shortened the walk. Reducing it to 0
                // or 1 here keeps it from acting a second time.
                if (!m.geometryBlend)
                    for (int k = 0; k < n; ++k) g[k] = g[k] > 0.0f ? 1.0f : 0.0f;
            }
            MP_loadSpan(s, m.sourceStride, n, o);
            for (int k = 0; k < n; ++k) {
                const int x = x0 + k;
                // A transposed accumulation is stored column by column, with pixel (x, y) at x *
                // height + y; the destination is still written in rows.
                const float* a =
                    m.accumulation + 3 * (m.transposed
                                              ? static_cast<std::size_t>(x) * static_cast<std::size_t>(m.height) + y
                                              : i + static_cast<std::size_t>(k));
                for (int c = 0; c < 3; ++c) e[3 * k + c] = a[c] * kToUnit;
            }
            MP_storeSpanFull(s, m.sourceStride, o, e, (cover & MP_GEO_COVER_FULL) ? nullptr : g, n, m.layer, d,
                             m.destinationStride);
        }
}

constexpr int kRecord = 5;  // walk record: source R, G, B, gradient red, blue

// The gradient's green value is left out because the walks steer by red and blue only.
void packRecord(const unsigned short* source, const unsigned short* gradient, std::size_t i, unsigned short* d)
{
    d[0] = source[3 * i];
    d[1] = source[3 * i + 1];
    d[2] = source[3 * i + 2];
    d[3] = gradient[3 * i];
    d[4] = gradient[3 * i + 2];
}

// The walk records of the rows [y0, y1): pixel (x, y) at record y * width + x, or transposed at
// x * height + y (in tiles of 64 x 64, so that both sides stay in the cache).
void packRows(const unsigned short* source, const unsigned short* gradient, unsigned short* to, bool transposed,
              int width, int height, int y0, int y1)
{
    if (!transposed) {
        const std::size_t end = static_cast<std::size_t>(y1) * static_cast<std::size_t>(width);
        for (std::size_t i = static_cast<std::size_t>(y0) * static_cast<std::size_t>(width); i < end; ++i)
            packRecord(source, gradient, i, to + kRecord * i);
        return;
    }
    constexpr int kTile = 64;
    // The tiles start at the band's own first row. Different rows go to different records in
    // either layout, so bands can write at the same time.
    for (int ty = y0; ty < y1; ty += kTile)
        for (int tx = 0; tx < width; tx += kTile)
            for (int x = tx; x < std::min(width, tx + kTile); ++x)
                for (int y = ty; y < std::min(y1, ty + kTile); ++y) {
                    const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
                    packRecord(source, gradient, i,
                               to + kRecord * (static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + y));
                }
}

// Common body of the soft and the fluid effect. The flag fluid selects the transposed layout, the
// drift and gains of the walk, and how the geometry opacity is used. The destination is passed on
// for writing only in the final merge.
int flowBlur(const MP_KernelEntry& row, bool fluid, int width, int height, unsigned short* src, unsigned short* dst,
             int srcBpp, int dstBpp, MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float root = std::sqrt(previewScale(params));
    const int k = static_cast<int>(params->p[0][0] * root * 25.0f);
    // At scale 1 a control of 0.5 gives 50 samples; the lower limit of 1 means that even a control
    // of 0 yields the pixel itself.
    const int samples = std::max(1, static_cast<int>(root * params->p[1][0] * 100.0f));
    // Control 0.5 means no steering: soft walkers then stay on their pixel and return its colour,
    // whereas fluid ones still follow the drift.
    const float e = (params->p[2][0] - 0.5f) * 2.0f;
    const std::uint64_t pixels = pixelsOf(width, height);
    const int stride = srcBpp / 2;
    double stamp = MP_UI_GetActualTime();

    // Everything before any work: a failure leaves source and destination as they were.
    const auto plane = allocate<float>(pixels);
    const auto gradient = allocate<unsigned short>(3 * pixels);
    const auto accumulation = allocate<float>(3 * pixels);
    const auto records = allocate<unsigned short>(kRecord * pixels);
    std::unique_ptr<unsigned short[]> packed;
    if (stride != 3) packed = allocate<unsigned short>(3 * pixels);  // the machinery reads 3 values a pixel
    if (!plane || !gradient || !accumulation || !records || (stride != 3 && !packed)) return MP_OUTOFMEMORY;
    if (const int status = MP_calcPrepareGeometry(width, height, row.geometryRow, params); status != MP_SUCCESS)
        return status;
    if (packed) {
        if (const int status = MP_ForEachBand(height,
                                              [&](int y0, int y1, int) {
                                                  // Brings the rows of a band to three values a pixel
                                                  // in one call, treating them as a single long span.
                                                  MP_copySpanSource(src + pixelsOf(width, y0) * stride, stride,
                                                                    packed.get() + 3 * pixelsOf(width, y0), 3,
                                                                    static_cast<int>(pixelsOf(width, y1 - y0)));
                                              });
            status != MP_SUCCESS)
            return status;
    }

    MP_StreakPass pass;
    pass.width = width;
    pass.height = height;
    pass.lumr = params->lumr;
    pass.lumg = params->lumg;
    pass.lumb = params->lumb;
    pass.base = packed ? packed.get() : src;
    pass.plane = plane.get();
    pass.gradient = gradient.get();
    if (const int status = MP_runStreakGradient(pass, params, k, !fluid, stamp); status != MP_SUCCESS) return status;

    FlowWalk walk;
    walk.samples = samples;
    walk.geometry = params->geometry_needed > 0;
    walk.geometryRow = row.geometryRow;
    walk.params = params;
    walk.accumulation = accumulation.get();
    if (!fluid) stamp = MP_UI_GetActualTime();
    const unsigned short* base = pass.base;
    // The records combine the picture with the gradient, so they can only be packed after the
    // gradient stage.
    if (const int status = MP_ForEachBand(
            height,
            [&](int y0, int y1, int) { packRows(base, gradient.get(), records.get(), fluid, width, height, y0, y1); });
        status != MP_SUCCESS)
        return status;
    walk.source = records.get();
    walk.sourceStride = kRecord;
    // Points at the gradient part of the first record. With the stride of a whole record, offset 0
    // is red and offset 1 is blue.
    walk.gradient = records.get() + 3;
    walk.gradientStride = kRecord;
    if (fluid) {
        // The walked image is the transposed picture, so its x axis runs down the picture and a
        // step in px changes the picture row.
        walk.width = height;
        walk.height = width;
        walk.firstChannel = 1;  // blue
        walk.firstGain = e;
        // Added to the speed in each step, so the path bends more and more towards lower picture
        // rows: with a neutral gradient, four steps move it by -0.15 * (1 + 2 + 3 + 4) = -1.5.
        walk.firstDrift = -0.15f;
        walk.secondChannel = 0;  // red
        walk.secondGain = 2.0f * e;
        walk.transposed = true;
    } else {
        walk.width = width;
        walk.height = height;
        walk.firstChannel = 0;
        walk.secondChannel = 1;
        walk.firstGain = walk.secondGain = e;
    }
    // The bands run over walk.height, which is the picture's width in the fluid case.
    if (const int status = MP_runStreakWalk(walkRows, &walk, walk.height, fluid ? 32 : 8); status != MP_SUCCESS)
        return status;
    if (!fluid) MP_PrintStageTime(stamp, "calc streaks");
    stamp = MP_UI_GetActualTime();

    FlowMerge merge;
    merge.width = width;
    merge.height = height;
    // The merge reads the original source with its own stride again, not the packed copy that the
    // gradient stage used.
    merge.source = src;
    merge.destination = dst;
    merge.sourceStride = stride;
    merge.destinationStride = dstBpp / 2;
    merge.accumulation = accumulation.get();
    merge.transposed = fluid;
    merge.geometry = walk.geometry;
    merge.geometryBlend = fluid;
    merge.params = params;
    merge.layer = MP_readLayerRow(params, row.layerRow);
    const int status = MP_RunBandsOneBatch(mergeFlowRows, MP_PassRecord(merge), height);
    if (!fluid) MP_PrintStageTime(stamp, "merge");
    return status;
}

}  // namespace

// Walks in picture layout with equal gains in both directions, and lets the geometry opacity set
// the path length.
int MP_calcPixelSoftKirlian(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSoftKirlian);
    return flowBlur(kRow, false, width, height, src, dst, srcBpp, dstBpp, params);
}

// Walks in transposed layout with a steady drift and a doubled second gain; here the geometry
// opacity shortens the path and also blends the result.
int MP_calcPixelFluidKirlian(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelFluidKirlian);
    return flowBlur(kRow, true, width, height, src, dst, srcBpp, dstBpp, params);
}
