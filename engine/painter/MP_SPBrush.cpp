/*
 * Builds a brush stamp that follows the picture's colour edges and blends it into a mask.
 * MP_UI_CalcSPBrush copies the picture around the cursor into a fixed window, smooths it, derives
 * an edge map, then shapes the stamp by region growing or ray casting and softens it. The commit
 * functions afterwards read only the finished stamp, so it must be built first, and one stamp can
 * serve several commits. Window, edge map, edge table and stamp are static buffers shared by all
 * calls.
 */
#include "MP_SPBrush.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "MP_Blur.h"
#include "MP_Task.h"

namespace {

constexpr int N = MP_SP_BRUSH_SIZE;
constexpr int C = MP_SP_BRUSH_CENTRE;

unsigned short g_brush[N * N];
unsigned short g_brushPic[N * N * 3];
unsigned short g_lumBase[N * N];
// Indexed by how far an edge exceeds the threshold; the entry is what a ray loses when it crosses
// that edge.
unsigned short g_edgeTable[65536];
// Edge value the table was built for; -1 lies outside 0..1, so the first request builds it.
float g_edgeDetect = -1.0f;
int g_edgeTableBuilds = 0;
// Region growing state per stamp pixel: 0 open, 1 outside the disc, 2 already reached.
unsigned char g_done[N * N];

float clamp01(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }  // NaN -> 0

float edgeValue(float detection)
{
    const float d = clamp01(detection);
    // The small exponent spreads out the low end of the setting: a detection of 0.01 already gives
    // about 0.466.
    return d < 0.001f ? 0.0f : std::pow(d, 0.166f);
}

int threshold(float e)
{
    // 65536 is one above the largest edge map value, so no pixel can reach the threshold and every
    // edge test fails, even on the 65535 outside the disc.
    if (e < 0.001f) return 65536;
    return static_cast<int>((1.0f - e) * 16384.0f + (1.0f - 0.99f * e) * 2048.0f);
}

void buildEdgeTable(float e)
{
    // The table depends on e alone, so strokes with an unchanged edge setting skip 65536 pow
    // calls.
    if (e == g_edgeDetect) return;
    g_edgeDetect = e;
    ++g_edgeTableBuilds;
    MP_ForEachBand(65536, [e](int s, int t, int) {
        for (int i = s; i < t; ++i)
            g_edgeTable[i] = static_cast<unsigned short>(
                std::min(65535, static_cast<int>(e * 65535.0f * std::pow(static_cast<float>(i) / 65535.0f, 1.0f - e / 4.0f))));
    });
}

// Fills the whole 1024 x 1024 window whatever the brush size. Positions beyond the picture repeat
// its nearest edge pixel, so the later steps need no picture bounds and the border makes no false
// edge; with x = 0, window columns 0 to 512 all read picture column 0.
void copyWindow(int x, int y, int width, int height, const unsigned short* rgb)
{
    MP_ForEachBand(N, [=](int s, int t, int) {
        for (int r = s; r < t; ++r) {
            const int sy = std::clamp(y + r - C, 0, height - 1);
            unsigned short* out = g_brushPic + static_cast<long long>(r) * N * 3;
            for (int c = 0; c < N; ++c) {
                const int sx = std::clamp(x + c - C, 0, width - 1);
                const unsigned short* p = rgb + (static_cast<long long>(sy) * width + sx) * 3;
                out[3 * c] = p[0];
                out[3 * c + 1] = p[1];
                out[3 * c + 2] = p[2];
            }
        }
    });
}

void edgeMap(float size)
{
    const int Rg = std::max(1, static_cast<int>(size * 509.0f));
    static constexpr int kNeighbours[12][2] = {{-2, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -2}, {0, -1},
                                               {0, 1},  {0, 2},   {1, -1}, {1, 0},  {1, 1},  {2, 0}};
    MP_ForEachBand(N, [Rg](int s, int t, int) {
        for (int r = s; r < t; ++r) {
            unsigned short* out = g_lumBase + static_cast<long long>(r) * N;
            const int m = std::abs(r - C);
            // The row is filled first because rows and columns outside the disc are skipped below
            // and must still read as the strongest edge.
            std::fill(out, out + N, 65535);
            if (m >= Rg) continue;
            // Half the chord of the disc in this row: with Rg = 100 and m = 60, o = 80, so columns
            // 432 to 591 are computed.
            const int o = static_cast<int>(std::sqrt(static_cast<float>(Rg * Rg - m * m)));
            for (int c = std::max(0, C - o); c < std::min(N, C + o); ++c) {
                const unsigned short* p = g_brushPic + (static_cast<long long>(r) * N + c) * 3;
                int best = 0;
                for (const auto& d : kNeighbours) {
                    const int rr = std::clamp(r + d[0], 0, N - 1), cc = std::clamp(c + d[1], 0, N - 1);
                    const unsigned short* q = g_brushPic + (static_cast<long long>(rr) * N + cc) * 3;
                    for (int ch = 0; ch < 3; ++ch) best = std::max(best, std::abs(p[ch] - q[ch]));
                }
                out[c] = static_cast<unsigned short>(best);
            }
        }
    });
}

// Breadth-first fill from the centre over 4-connected pixels whose edge value is below T. The
// value depends only on the distance to the centre, not on the path taken: with R = 100 and
// opacity 1, a pixel 50 away gets 0.75 * 65535 = 49151. Pixels behind a closed edge stay 0.
void regionGrowing(int R, float opacity, int T)
{
    const int R2 = std::max(1, R * R);
    std::memset(g_brush, 0, sizeof(g_brush));
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            g_done[r * N + c] = (c - C) * (c - C) + (r - C) * (r - C) <= R2 ? 0 : 1;
    // The centre is set without an edge test, so a click directly on an edge still marks one pixel
    // and starts the fill.
    g_brush[C * N + C] = static_cast<unsigned short>(static_cast<int>(opacity * 65535.0f));
    g_done[C * N + C] = 2;
    // The frontiers grow as needed: a maze of thin edges can hold far more points than a ring.
    std::vector<int> frontier{C * N + C}, next;
    frontier.reserve(8192);
    next.reserve(8192);
    const float inv = 1.0f / static_cast<float>(R2);
    for (int pass = 0; pass < 1048575 && !frontier.empty(); ++pass) {
        next.clear();
        for (const int at : frontier) {
            const int c = at % N, r = at / N;
            const int around[4][2] = {{c, r - 1}, {c - 1, r}, {c + 1, r}, {c, r + 1}};
            for (const auto& n : around) {
                if (n[0] < 0 || n[0] >= N || n[1] < 0 || n[1] >= N) continue;
                const int k = n[1] * N + n[0];
                if (g_done[k] != 0 || g_lumBase[k] >= T) continue;
                const int d2 = (n[1] - C) * (n[1] - C) + (n[0] - C) * (n[0] - C);
                g_brush[k] = static_cast<unsigned short>(
                    std::clamp(static_cast<int>(static_cast<float>(R2 - d2) * inv * opacity * 65535.0f), 0, 65535));
                // Marked when queued, not when visited, so a pixel joins one frontier at most and
                // the loop ends by itself.
                g_done[k] = 2;
                next.push_back(k);
            }
        }
        frontier.swap(next);
    }
}

// Stores v into the stamp where it is larger; rays of different bands meet in the same pixels.
void storeMax(int c, int r, unsigned short v)
{
    if (c < 0 || c >= N || r < 0 || r >= N) return;
    std::atomic_ref<unsigned short> cell(g_brush[r * N + c]);
    unsigned short old = cell.load(std::memory_order_relaxed);
    // A failed exchange reloads old, so the loop ends once v is stored or another ray has left a
    // value at least as large. Relaxed order is enough because only the maximum matters.
    while (old < v && !cell.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
    }
}

// Sends about one ray per pixel of circumference, 628 for R = 100, each carrying a strength D that
// falls linearly to the rim and drops further at edges. With R = 100 the ray for i = 0 runs
// straight up, loses 655 a step, still stores 35 at distance 100 and then stops.
void rayCast(int R, float opacity, int T)
{
    std::memset(g_brush, 0, sizeof(g_brush));
    const int rays = static_cast<int>(static_cast<float>(R) * 6.2831855f);
    const int k = static_cast<int>(opacity * 16384.0f);
    MP_ForEachBand(rays, [=](int s, int t, int) {
        for (int i = s; i < t; ++i) {
            const float theta = static_cast<float>(i) / static_cast<float>(rays) * 6.2831855f;
            const float ex = static_cast<float>(-static_cast<int>(std::sin(theta) * static_cast<float>(R)));
            const float ey = static_cast<float>(-static_cast<int>(std::cos(theta) * static_cast<float>(R)));
            const float len = std::sqrt(ex * ex + ey * ey);
            // The end point is truncated to whole pixels and can land on the centre, as for i = 1
            // with R = 1; skipping it avoids a division by zero.
            if (!(len > 0.0f)) continue;
            const int sx = static_cast<int>(ex / len * 65536.0f), sy = static_cast<int>(ey / len * 65536.0f);
            const int decrement = static_cast<int>(65536.0f / len);
            // Positions are 16.16 fixed point. D * k stays within int: 65535 * 16384 is below
            // 2^31.
            int px = C << 16, py = C << 16, D = 65535;
            while (true) {
                const int c = px >> 16, r = py >> 16;
                const unsigned short v = static_cast<unsigned short>(std::clamp((D * k) >> 14, 0, 65535));
                // A plus of five pixels is stored at each step to close the gaps between
                // neighbouring rays.
                storeMax(c, r - 1, v);
                storeMax(c - 1, r, v);
                storeMax(c, r, v);
                storeMax(c + 1, r, v);
                storeMax(c, r + 1, v);
                if (c >= 0 && c < N && r >= 0 && r < N) {
                    // The loss comes after the store, so the edge pixel itself keeps the strength
                    // from before it, and everything farther along the ray is weaker.
                    const int over = g_lumBase[r * N + c] - T;
                    if (over > 0) D -= g_edgeTable[over];
                }
                D -= decrement;
                if (D < 1) break;
                px += sx;
                py += sy;
            }
        }
    });
}

// The stamp's part inside a picture of width x height for a brush at (x, y): [c0, c1) x [r0, r1).
struct Span {
    int c0, c1, r0, r1;
};

// Clips each side separately. With width 4000 and x = 3900, c1 = 612, whose last column 611 is
// picture column 3999. A brush wholly outside gives an end at or below its start, which callers
// must test before looping.
Span spanOf(int x, int y, int width, int height)
{
    return {std::max(0, C - x), x + C > width ? width - x + C : N, std::max(0, C - y), y + C > height ? height - y + C : N};
}

}  // namespace

// The upper limit of 510 keeps the disc, and the extra pixel a ray stores around itself, inside
// the 1024 pixel stamp.
int MP_SPBrushRadius(float size) { return std::max(1, static_cast<int>(clamp01(size) * 510.0f)); }

int MP_SPBrushEdgeThreshold(float edgeDetection) { return threshold(edgeValue(edgeDetection)); }

int MP_SPBrushEdgeTableBuilds() { return g_edgeTableBuilds; }

void MP_UI_CalcSPBrush(int brushType, int x, int y, int width, int height, const unsigned short* rgb, float size,
                       float opacity, float edgeDetection, float softness)
{
    // Bad input returns before any buffer is touched, so the previous stamp stays in place.
    if (!rgb || width <= 0 || height <= 0) return;
    size = clamp01(size);
    opacity = clamp01(opacity);
    softness = clamp01(softness);
    const int R = MP_SPBrushRadius(size);
    const float e = edgeValue(edgeDetection);
    const int T = threshold(e);
    buildEdgeTable(e);
    copyWindow(x, y, width, height, rgb);
    // Smoothing before the edge map keeps pixel noise from counting as edges. Only the rows around
    // the disc are blurred, in place: R = 3 gives rows 511 and 512, R = 510 rows 4 to 1019.
    if (R > 2) {
        const int first = 514 - R, last = 509 + R;
        if (last >= first)
            MP_MT_BlurUnsignedShort3BufferKernelSize(4, 1, N, last - first + 1, g_brushPic + first * N * 3,
                                                     g_brushPic + first * N * 3, 0, 6);
    }
    edgeMap(size);
    if (brushType == MP_SP_BRUSH_REGIONGROWING)
        regionGrowing(R, opacity, T);
    else if (brushType == MP_SP_BRUSH_RAYCAST)
        rayCast(R, opacity, T);
    else
        return;
    // Softening grows with the brush: softness 0.5 with R = 200 gives 7, and a radius below 10
    // always gives 0, which leaves the stamp hard.
    const int E = static_cast<int>(std::pow(softness, 1.5f) * static_cast<float>(R) * 0.1f);
    if (E == 1)
        MP_MT_BlurUnsignedShortBufferKernelSize(1, 1, N, N, g_brush, g_brush, 0, 2);
    else if (E >= 2)
        MP_MT_BlurUnsignedShortBufferKernelSize(E, 2, N, N, g_brush, g_brush, 0, 2);
}

void MP_UI_ClearSPBrush() { std::memset(g_brush, 0, sizeof(g_brush)); }

// Points at the static stamp: the caller must not free it, and the next build or clear changes its
// contents.
unsigned short* MP_UI_GetSPBrushPointer() { return g_brush; }

unsigned short* MP_UI_GetSPLumBaseBrushPointer() { return g_lumBase; }

// The stamp's weight is at most 8191 of 16384, so one pass covers just under half the remaining
// way; adding a full stamp to 0 gives 32763, then 49146. The result lies between m and the target,
// so it cannot overshoot. The shift rounds down: subtracting reaches its target, while adding at
// full stamp comes to rest 2 below it.
void MP_UI_ClrSPBrushToMask(int x, int y, int width, int height, unsigned short* mask, unsigned short target,
                            int direction)
{
    if (!mask || width <= 0 || height <= 0 || (direction != 1 && direction != -1)) return;
    const Span s = spanOf(x, y, width, height);
    if (s.c1 <= s.c0 || s.r1 <= s.r0) return;
    const int t = target;
    for (int pass = 0; pass < 2; ++pass)
        MP_ForEachBand(s.r1 - s.r0, [&](int a, int b, int) {
            for (int r = s.r0 + a; r < s.r0 + b; ++r) {
                unsigned short* row = mask + static_cast<long long>(y - C + r) * width + (x - C);
                const unsigned short* stamp = g_brush + r * N;
                for (int c = s.c0; c < s.c1; ++c) {
                    const int m = row[c], w = stamp[c] >> 3;
                    if ((direction == 1 && m < t) || (direction == -1 && m > t))
                        row[c] = static_cast<unsigned short>(((16384 - w) * m + w * t) >> 14);
                }
            }
        });
}

void MP_UI_AddSPBrushToMask(int x, int y, int width, int height, unsigned short* mask)
{
    MP_UI_ClrSPBrushToMask(x, y, width, height, mask, 65535, 1);
}

// Pixels already at or above limit keep their values, since only m < limit is moved.
void MP_UI_AddSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, unsigned short limit)
{
    MP_UI_ClrSPBrushToMask(x, y, width, height, mask, limit, 1);
}

void MP_UI_SubSPBrushToMask(int x, int y, int width, int height, unsigned short* mask)
{
    MP_UI_ClrSPBrushToMask(x, y, width, height, mask, 0, -1);
}

void MP_UI_SubSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, unsigned short limit)
{
    MP_UI_ClrSPBrushToMask(x, y, width, height, mask, limit, -1);
}

void MP_UI_BlurSPBrushToMask(int x, int y, int width, int height, unsigned short* mask)
{
    if (!mask || width <= 0 || height <= 0) return;
    const int rad = MP_CalcBlurBrushSizeFromImageSize(width, height);
    // The means must come from unblurred values, so the mask is copied first; reading the mask
    // itself would mix in pixels that other rows or bands had already changed.
    auto* copy = static_cast<unsigned short*>(MP_UpdateBuffer(static_cast<std::uint64_t>(width) * height * 2));
    if (!copy) return;
    // Only the stamp's square widened by rad is copied, which is exactly as far as the windows
    // below can read.
    const int y0 = std::max(0, y - rad - C), y1 = std::min(height, y + rad + C);
    const int x0 = std::clamp(x - rad - C, 0, width), x1 = std::clamp(x + rad + C, 0, width);
    for (int r = y0; r < y1 && x1 > x0; ++r)
        std::memcpy(copy + static_cast<long long>(r) * width + x0, mask + static_cast<long long>(r) * width + x0,
                    static_cast<std::size_t>(x1 - x0) * 2);
    const Span s = spanOf(x, y, width, height);
    if (s.c1 <= s.c0 || s.r1 <= s.r0) return;
    MP_ForEachBand(s.r1 - s.r0, [&](int a, int b, int) {
        for (int r = s.r0 + a; r < s.r0 + b; ++r) {
            const int py = y - C + r;
            const int wy0 = std::max(0, py - rad), wy1 = std::min(height - 1, py + rad);
            for (int c = s.c0; c < s.c1; ++c) {
                const int w = g_brush[r * N + c] >> 3;
                // Stamp values below 8 shift to weight 0, so the window sum is skipped for them as
                // well.
                if (w == 0) continue;
                const int px = x - C + c;
                const int wx0 = std::max(0, px - rad), wx1 = std::min(width - 1, px + rad);
                long long sum = 0;
                for (int yy = wy0; yy <= wy1; ++yy) {
                    const unsigned short* row = copy + static_cast<long long>(yy) * width;
                    for (int xx = wx0; xx <= wx1; ++xx) sum += row[xx];
                }
                // Counts the clipped window, so the mean stays right at the picture's border; the
                // window always holds its own pixel, so count is at least 1.
                const long long count = static_cast<long long>(wy1 - wy0 + 1) * (wx1 - wx0 + 1);
                const int mean = static_cast<int>(sum / count);
                unsigned short& m = mask[static_cast<long long>(py) * width + px];
                m = static_cast<unsigned short>((mean * w + (16384 - w) * m) >> 14);
            }
        }
    });
}

int MP_CalcBlurBrushSizeFromImageSize(int width, int height)
{
    const double mp = static_cast<double>(width) * static_cast<double>(height) / 1000000.0;
    return mp < 8.0 ? 4 : (mp < 33.0 ? 5 : 6);
}

float MP_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float factor)
{
    // Scales by side length, not area: 3000 x 2000 is a quarter of 24 million pixels and halves
    // the factor. Larger pictures are capped at 1. The product is taken in double, so it cannot
    // overflow int.
    const float share = std::sqrt(static_cast<float>(static_cast<double>(width) * height / 24000000.0));
    return factor * std::clamp(share, 0.0f, 1.0f);
}
