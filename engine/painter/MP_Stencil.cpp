#include "MP_Stencil.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "MP_BlackWhitePoint.h"
#include "MP_Blur.h"
#include "MP_Engine.h"
#include "MP_LuminanceStats.h"
#include "MP_Painting.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

float stencil_bestx[MP_STENCIL_MAX_TASKS];
float stencil_besty[MP_STENCIL_MAX_TASKS];
float stencil_bestdist[MP_STENCIL_MAX_TASKS];

namespace {

// Positions and radii far outside any picture are held at +-2^40 pixels: every loop below is clipped
// to the picture first, and offsets of that size still add and square exactly in 64 bits.
constexpr double kFar = 1099511627776.0;
constexpr float kTinyRadius2 = 1.0000001e-6f;  // r^2 of a disc of radius 0: its centre alone

std::int64_t truncPixels(double v) { return static_cast<std::int64_t>(std::clamp(v, -kFar, kFar)); }

// Pixel column (row) of a relative position, the product taken in single precision as the stored
// positions were made; the caller has ruled out NaN.
std::int64_t pixelOf(float relative, int size)
{
    return truncPixels(static_cast<double>(relative * static_cast<float>(size)));
}

std::size_t pixelIndex(int width, std::int64_t x, std::int64_t y)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

int shorterSide(int width, int height) { return std::min(width, height); }

// Offsets [lo, hi] of -irad..irad that keep centre + offset inside 0..size-1.
struct Span {
    std::int64_t lo, hi;
};
Span clipSpan(std::int64_t irad, std::int64_t centre, int size)
{
    return {std::max(-irad, -centre), std::min(irad, std::int64_t{size} - 1 - centre)};
}
Span intersect(Span a, Span b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

int colourDirection(const unsigned short* p)
{
    return MP_stencil_rgb[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)];
}

int directionDistance(int a, int b)
{
    return std::abs(((a >> 16) & 0xFF) - ((b >> 16) & 0xFF)) + std::abs(((a >> 8) & 0xFF) - ((b >> 8) & 0xFF)) +
           std::abs((a & 0xFF) - (b & 0xFF));
}

// ---------------------------------------------------------------------------------------------
// Best-match search

constexpr int kRayPoints = 5;
constexpr int kTileColumns = 192;

// One usable ray: the five destination samples and the candidate-relative offsets of the same points.
struct Ray {
    std::ptrdiff_t offset[kRayPoints];  // in values (3 a pixel) from the candidate's centre
    unsigned short colour[kRayPoints][3];
    int direction[kRayPoints];
};

// Column shares. Share k holds the columns k, k + n, k + 2n, ... (n shares); its result is the first
// candidate in row order with the share's lowest sum below the start value, and of the shares the one
// with the lowest error wins, the lower share on equal errors. The picture is searched in row bands
// (neighbouring candidates read neighbouring pixels, which the caches keep), each band keeping a
// result per share; joined in band order they give every share's result.
struct ShareBest {
    std::int64_t sum;  // the start value while nothing qualified
    int col, row;
};

// What the search tasks read; prepared before they are queued. The tasks write only their own
// band's row of results, and lower the shared lowest sum.
struct SearchVars {
    int width, height, irad, shares;
    const unsigned short* image;
    const unsigned char* forbidden;
    const std::vector<Ray>* rays;
    std::int64_t startBest;
    ShareBest* results;                 // [band][share]
    std::atomic<std::int64_t>* lowest;  // the lowest sum any band has found so far
};

// A share whose best sum lies above this bound (the lowest sum found plus 2^-20 of it) has an error
// greater than the lowest one even after rounding to single precision, so it cannot win: its
// candidates need not be scored to the end.
std::int64_t winnerBound(std::int64_t lowest) { return lowest + lowest / (1 << 20) + 1; }

void searchBand(TaskFuncParams t)
{
    const SearchVars& v = *static_cast<const SearchVars*>(t.vparams);
    ShareBest* best = v.results + static_cast<std::size_t>(t.task_index) * v.shares;
    for (int k = 0; k < v.shares; ++k) best[k] = {v.startBest, -1, -1};
    const std::vector<Ray>& rays = *v.rays;
    const int rowStart = std::max(t.y_start, v.irad), rowEnd = std::min(t.y_end, v.height - v.irad);
    const int colEnd = v.width - v.irad;
    // Tiles of columns: the pixels the rays of one tile's candidates read stay in the cache while the
    // band's rows pass. Tiles change the order in which a share meets its candidates, so of equal
    // sums the one first in row order is kept explicitly.
    for (int tile = v.irad; tile < colEnd; tile += kTileColumns) {
        const int tileEnd = std::min(colEnd, tile + kTileColumns);
        for (int row = rowStart; row < rowEnd; ++row) {
            const unsigned char* mapRow = v.forbidden + pixelIndex(v.width, 0, row);
            int share = tile % v.shares;
            for (int col = tile; col < tileEnd; ++col, share = share + 1 == v.shares ? 0 : share + 1) {
                if (mapRow[col]) continue;
                ShareBest& mine = best[share];
                const std::int64_t limit = std::min(mine.sum, winnerBound(v.lowest->load(std::memory_order_relaxed)));
                // Every ray point lies within irad of the candidate, so inside the picture: only the
                // destination side decided which rays are usable.
                const unsigned short* centre = v.image + pixelIndex(v.width, col, row) * 3;
                std::int64_t sum = 0;
                for (const Ray& ray : rays) {
                    int raySum = 0;
                    for (int j = 0; j < kRayPoints; ++j) {
                        const unsigned short* b = centre + ray.offset[j];
                        raySum += std::abs(ray.colour[j][0] - b[0]) + std::abs(ray.colour[j][1] - b[1]) +
                                  std::abs(ray.colour[j][2] - b[2]) +
                                  256 * directionDistance(ray.direction[j], colourDirection(b));
                    }
                    sum += raySum;
                    if (sum > limit) break;
                }
                if (sum > limit) continue;
                const bool earlier = mine.col >= 0 && (row < mine.row || (row == mine.row && col < mine.col));
                if (sum == mine.sum && !earlier) continue;  // also: the start value itself never qualifies
                mine = {sum, col, row};
                std::int64_t seen = v.lowest->load(std::memory_order_relaxed);
                while (sum < seen && !v.lowest->compare_exchange_weak(seen, sum, std::memory_order_relaxed)) {
                }
            }
        }
    }
}

// The rays of a disc of radius R around the destination (cx, cy) whose outer point lies inside the
// picture, with that side's samples read.
std::vector<Ray> usableRays(float R, float rayCount, int width, int height, std::int64_t cx, std::int64_t cy,
                            const unsigned short* image)
{
    std::vector<Ray> rays;
    const int count = static_cast<int>(rayCount);
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) / rayCount * 6.2831855f;
        const float s = std::sin(angle), c = std::cos(angle);
        Ray ray{};
        bool usable = true;
        for (int j = 0; j < kRayPoints && usable; ++j) {
            const float distance = R * (1.0f - static_cast<float>(j) / 16.0f);
            const int ox = static_cast<int>(s * distance), oy = static_cast<int>(c * distance);
            const std::int64_t x = cx + ox, y = cy + oy;
            // Points 1 to 4 lie between point 0 and the centre: when point 0 is inside, so are they.
            if (j == 0) usable = x >= 0 && x < width && y >= 0 && y < height;
            if (!usable) break;
            const unsigned short* a = image + pixelIndex(width, x, y) * 3;
            std::copy(a, a + 3, ray.colour[j]);
            ray.direction[j] = colourDirection(a);
            ray.offset[j] = (static_cast<std::ptrdiff_t>(oy) * width + ox) * 3;
        }
        if (usable) rays.push_back(ray);
    }
    // A candidate's sum only grows, so it reaches the best value at some ray exactly when its total
    // does: the order of the rays changes no result. Rays spread round the circle first (bit-reversed
    // order) meet a mismatch on any side early and let poor candidates go after a few rays.
    std::size_t span = 1;
    int bits = 0;
    while (span < rays.size()) {
        span <<= 1;
        ++bits;
    }
    std::vector<Ray> spread;
    spread.reserve(rays.size());
    for (std::size_t b = 0; b < span; ++b) {
        std::size_t r = 0;
        for (int k = 0; k < bits; ++k) r |= ((b >> k) & 1u) << (bits - 1 - k);
        if (r < rays.size()) spread.push_back(rays[r]);
    }
    return spread;
}

// ---------------------------------------------------------------------------------------------
// Variation picture

struct VariationVars {
    int width, height;
    const short* grey;
    unsigned short* destination;
    int blend;
};

void blendVariationRows(const VariationVars& v, int y0, int y1)
{
    constexpr double kNorm = 1.0 / (8.0 * 32767.0 * 32767.0);
    for (int row = y0; row < y1; ++row) {
        const short* up = v.grey + pixelIndex(v.width, 0, row > 0 ? row - 1 : 0);
        const short* mid = v.grey + pixelIndex(v.width, 0, row);
        const short* down = v.grey + pixelIndex(v.width, 0, row < v.height - 1 ? row + 1 : v.height - 1);
        unsigned short* out = v.destination + pixelIndex(v.width, 0, row) * 3;
        for (int col = 0; col < v.width; ++col, out += 3) {
            const int l = col > 0 ? col - 1 : 0, r = col < v.width - 1 ? col + 1 : v.width - 1;
            const std::int64_t c = mid[col];
            std::int64_t sum = 0;
            for (const std::int64_t n :
                 {std::int64_t{up[l]}, std::int64_t{up[col]}, std::int64_t{up[r]}, std::int64_t{mid[l]},
                  std::int64_t{mid[r]}, std::int64_t{down[l]}, std::int64_t{down[col]}, std::int64_t{down[r]}})
                sum += (c - n) * (c - n);
            // The grey values lie in 0..32767, so the ratio is at most 1; the clamp only guards the index.
            const int index = std::min(65535, static_cast<int>(std::sqrt(static_cast<double>(sum) * kNorm) * 65535.0));
            const int g = static_cast<int>(MP_temp_table[index]);
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<unsigned short>((g * v.blend + out[k] * (256 - v.blend)) >> 8);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Discs

int MP_StencilSetForbidden(int width, int height, unsigned char* map, float x, float y, float radius)
{
    if (!map) return MP_ZEROPOINTER;
    if (width < 1 || height < 1 || std::isnan(x) || std::isnan(y) || std::isnan(radius)) return MP_SUCCESS;
    const std::int64_t cx = pixelOf(x, width), cy = pixelOf(y, height);
    const float r = static_cast<float>(shorterSide(width, height)) * radius;
    const float r2 = r > 0.0f ? r * r : kTinyRadius2;
    const std::int64_t irad = truncPixels(r);
    const Span rows = clipSpan(irad, cy, height), cols = clipSpan(irad, cx, width);
    for (std::int64_t dy = rows.lo; dy <= rows.hi; ++dy) {
        unsigned char* line = map + pixelIndex(width, cx, cy + dy);
        const float limit = r2 - static_cast<float>(dy * dy);
        for (std::int64_t dx = cols.lo; dx <= cols.hi; ++dx)
            if (static_cast<float>(dx * dx) < limit) line[dx] = 1;
    }
    return MP_SUCCESS;
}

int MP_UI_StencilCopy(int width, int height, unsigned short* destination, const unsigned short* source, float dx,
                      float dy, float radius, float sx, float sy)
{
    if (!destination || !source) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (std::isnan(dx) || std::isnan(dy) || std::isnan(sx) || std::isnan(sy) || std::isnan(radius)) return MP_SUCCESS;
    const std::int64_t cxd = pixelOf(dx, width), cyd = pixelOf(dy, height);
    const std::int64_t cxs = pixelOf(sx, width), cys = pixelOf(sy, height);
    const float r = static_cast<float>(shorterSide(width, height)) * radius;
    const float r2 = r > 0.0f ? r * r : kTinyRadius2;
    const float k = r > 0.0f ? (1.0f / r) * (1.0f / r) : 999999.9f;
    const std::int64_t irad = truncPixels(r);
    const Span rows = intersect(clipSpan(irad, cyd, height), clipSpan(irad, cys, height));
    const Span cols = intersect(clipSpan(irad, cxd, width), clipSpan(irad, cxs, width));
    for (std::int64_t oy = rows.lo; oy <= rows.hi; ++oy) {
        for (std::int64_t ox = cols.lo; ox <= cols.hi; ++ox) {
            const float d2 = static_cast<float>(ox * ox + oy * oy);
            if (!(r2 > d2)) continue;
            const float t = (d2 * k) * (d2 * k);
            const int w = static_cast<int>((1.0f - t) * 4096.0f);
            unsigned short* to = destination + pixelIndex(width, cxd + ox, cyd + oy) * 3;
            const unsigned short* from = source + pixelIndex(width, cxs + ox, cys + oy) * 3;
            for (int c = 0; c < 3; ++c) to[c] = static_cast<unsigned short>((to[c] * (4096 - w) + from[c] * w) >> 12);
        }
    }
    return MP_SUCCESS;
}

void MP_UI_StencilCopyAll(int count, const float* dstx, const float* dsty, const float* radius, const float* srcx,
                          const float* srcy, int width, int height, unsigned short* destination,
                          const unsigned short* source)
{
    if (count <= 0 || !dstx || !dsty || !radius || !srcx || !srcy || !destination || !source) return;
    auto onPicture = [](float v) { return v >= 0.0f && v <= 1.0f; };  // false for NaN
    for (int i = 0; i < count; ++i) {
        if (!onPicture(dstx[i]) || !onPicture(dsty[i]) || !onPicture(srcx[i]) || !onPicture(srcy[i])) continue;
        // Stencils come from project files: a radius that is no number is skipped and a larger one than
        // the model makes is bounded before the disc's O(r^2) loops.
        if (std::isnan(radius[i])) continue;
        const float r = std::min(radius[i], MP_STENCIL_RADIUS_MAX);
        MP_UI_StencilCopy(width, height, destination, source, dstx[i], dsty[i], r, srcx[i], srcy[i]);
    }
}

// ---------------------------------------------------------------------------------------------
// Best match

int MP_MT_StencilFindBestMatch(int count, int index, const float* dstx, const float* dsty, const float* radius,
                               int width, int height, const unsigned short* image, float, float* resultX,
                               float* resultY)
{
    const double start = MP_UI_GetActualTime();
    auto log = [&](double error) {
        std::printf("%6.2f ms - MP_StencilFindBestMatch - ME: %8.6f\n", MP_UI_CalcTimeDifference(start), error);
    };
    if (!dstx || !dsty || !radius || !image || !resultX || !resultY) {
        log(0.0);
        return MP_ZEROPOINTER;
    }
    auto fail = [&](int status, float x, float y) {
        *resultX = x;
        *resultY = y;
        log(0.0);
        return status;
    };
    if (index < 0 || index >= count || width < 1 || height < 1) return fail(MP_STENCIL_NOTFOUND, -1.0f, -1.0f);
    const float x = dstx[index], y = dsty[index], rad = radius[index];
    if (!(x >= 0.0f && x < 1.0f && y >= 0.0f && y < 1.0f)) return fail(MP_STENCIL_NOTFOUND, -1.0f, -1.0f);
    const int side = shorterSide(width, height);
    const float R = static_cast<float>(side) * rad;
    // A radius that is no number, or a disc wider than the picture, admits no candidate; ruled out
    // before the ray table, whose size grows with the radius.
    if (!(rad >= 0.0f) || !(2.0f * R < static_cast<float>(side)))
        return fail(MP_STENCIL_NOTFOUND, -1.0f / static_cast<float>(width), -1.0f / static_cast<float>(height));

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::unique_ptr<unsigned short[]> copy(new (std::nothrow) unsigned short[pixels * 3]);
    const std::unique_ptr<unsigned char[]> forbidden(new (std::nothrow) unsigned char[pixels]);
    if (!copy || !forbidden) return fail(MP_OUTOFMEMORY, -1.0f, -1.0f);
    std::memcpy(copy.get(), image, pixels * 3 * sizeof(unsigned short));
    std::memset(forbidden.get(), 0, pixels);
    const float margin = 1.0f / static_cast<float>(side);
    for (int i = 0; i < count; ++i)
        MP_StencilSetForbidden(width, height, forbidden.get(), dstx[i], dsty[i], radius[i] + rad + margin);

    const float rayCount = std::max(1.0f, static_cast<float>(side) * rad * 1.5707964f);
    std::vector<Ray> rays;
    try {
        rays = usableRays(R, rayCount, width, height, pixelOf(x, width), pixelOf(y, height), copy.get());
    } catch (const std::bad_alloc&) {
        return fail(MP_OUTOFMEMORY, -1.0f, -1.0f);
    }
    const int tasks = std::min(MP_UI_GetIdealThreadCount(), MP_STENCIL_MAX_TASKS);
    if (rays.empty() || tasks <= 0)
        return fail(MP_STENCIL_NOTFOUND, -1.0f / static_cast<float>(width), -1.0f / static_cast<float>(height));

    const std::int64_t startBest = static_cast<std::int64_t>(static_cast<double>(rayCount) * 5.0 * 3.0 * 65535.0);
    const int bands = std::max(1, std::min(4 * MP_UI_GetIdealThreadCount(), height / 16));
    std::vector<ShareBest> results;
    try {
        results.resize(static_cast<std::size_t>(bands) * tasks);
    } catch (const std::bad_alloc&) {
        return fail(MP_OUTOFMEMORY, -1.0f, -1.0f);
    }
    std::atomic<std::int64_t> lowest{startBest};
    SearchVars vars{width,           height, static_cast<int>(R), tasks,          copy.get(),
                    forbidden.get(), &rays,  startBest,           results.data(), &lowest};
    if (MP_RunBands(searchBand, MP_PassRecord(vars), height, bands) != MP_SUCCESS)
        return fail(MP_CANCELLED, -1.0f, -1.0f);

    // Each share's result: the lowest sum, of equal sums the one in the upper band.
    const int samples = static_cast<int>(rays.size()) * kRayPoints;
    for (int k = 0; k < tasks; ++k) {
        ShareBest share{startBest, -1, -1};
        for (int b = 0; b < bands; ++b)
            if (results[static_cast<std::size_t>(b) * tasks + k].sum < share.sum)
                share = results[static_cast<std::size_t>(b) * tasks + k];
        if (share.col < 0) {
            stencil_bestx[k] = -1.0f / static_cast<float>(width);
            stencil_besty[k] = -1.0f / static_cast<float>(height);
            stencil_bestdist[k] = std::numeric_limits<float>::infinity();
        } else {
            stencil_bestx[k] = static_cast<float>(share.col) / static_cast<float>(width);
            stencil_besty[k] = static_cast<float>(share.row) / static_cast<float>(height);
            stencil_bestdist[k] = static_cast<float>(static_cast<double>(share.sum) / 65535.0 / 3.0 / samples);
        }
    }
    int chosen = 0;
    for (int k = 1; k < tasks; ++k)
        if (stencil_bestdist[k] < stencil_bestdist[chosen]) chosen = k;
    *resultX = stencil_bestx[chosen];
    *resultY = stencil_besty[chosen];
    log(stencil_bestdist[chosen]);
    return *resultX < 0.0f || *resultY < 0.0f ? MP_STENCIL_NOTFOUND : MP_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Variation picture

void MP_UI_StencilCalcVariationToBuffer(int width, int height, const unsigned short* source,
                                        unsigned short* destination, float intensity)
{
    if (!source || !destination || width < 1 || height < 1) return;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<short[]> grey(new (std::nothrow) short[pixels]);
    if (!grey) return;
    const float i = std::isnan(intensity) ? 0.0f : std::clamp(intensity, 0.0f, 1.0f);

    if (MP_ForEachBand(height, [&](int y0, int y1, int) {
            for (std::size_t p = pixelIndex(width, 0, y0); p < pixelIndex(width, 0, y1); ++p) {
                const unsigned short* c = source + p * 3;
                grey[p] = static_cast<short>((c[0] + 2 * c[1] + c[2]) >> 3);
            }
        }) != MP_SUCCESS)
        return;
    // Two box passes of radius 3 on the pool: the same sums and edges as the caller's-thread blur of
    // the record form (kernel size 6, 2 passes), so the same plane.
    if (MP_MT_BlurSignedShortBufferKernelSize(6, 2, width, height, grey.get(), grey.get(), 0, 2) != MP_SUCCESS) return;

    const float e = 2.0f * (0.8f - 0.5f * i);
    const int entries = 65536;
    if (MP_ForEachBand(entries, [&](int i0, int i1, int) {
            for (int k = i0; k < i1; ++k) MP_temp_table[k] = std::pow(static_cast<float>(k) / 65535.0f, e) * 65535.0f;
        }) != MP_SUCCESS)
        return;
    const VariationVars vars{width, height, grey.get(), destination, static_cast<int>(256.0f * (0.96f + 0.04f * i))};
    if (MP_ForEachBand(height, [&](int y0, int y1, int) { blendVariationRows(vars, y0, y1); }) != MP_SUCCESS) return;

    grey.reset();

    // Stretch the picture's luminance range to the full scale.
    MP_Params stretch{};
    MP_UI_GetLuminanzConvRGB(&stretch.lumr, &stretch.lumg, &stretch.lumb);
    stretch.lummin = 0.1f;
    stretch.lummax = 0.9f;
    MP_UI_GetMinMaxLuminance(destination, &stretch.lummin, &stretch.lummax, static_cast<float>(width),
                             static_cast<float>(height));
    stretch.previewscalingfactor = 1.0f;
    stretch.kernel_exponent = MP_UI_GetKernelExponent();
    stretch.loopstep = MP_UI_GetLoopstep();
    stretch.p[0][0] = 0.0f;
    stretch.p[0][1] = 100.0f;
    MP_calcPixelautomaticbwpoint(width, height, destination, destination, 6, 6, &stretch);
}
