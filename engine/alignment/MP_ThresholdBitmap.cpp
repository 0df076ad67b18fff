#include "MP_ThresholdBitmap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Avx2.h"
#include "MP_Maths.h"
#include "MP_Settings.h"
#include "MP_Status.h"

#if MP_HAVE_AVX2_PATH
#include <immintrin.h>
#endif

namespace {

constexpr int kBins = 16384;
constexpr int kTopBin = kBins - 1;
constexpr float kInvTopBin = 1.0f / 16383.0f;

using std::size_t;

bool validSize(int width, int height) { return width > 0 && height > 0; }

size_t pixelCount(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height); }

// 14-bit luminance weights of the current conversion. Weights outside 0..1 are limited so that an
// index can never leave the 16384-entry tables.
struct LumWeights {
    std::uint32_t r, g, b;
};

std::uint32_t weight14(float w)
{
    if (!(w > 0.0f)) return 0;
    if (w >= 1.0f) return 16384;
    return static_cast<std::uint32_t>(w * 16384.0f);
}

LumWeights currentWeights()
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    return {weight14(r), weight14(g), weight14(b)};
}

inline int lumIndex(const unsigned short* p, const LumWeights& w)
{
    // At most 3 * 65535 * 16384 < 2^32.
    const std::uint32_t s = p[0] * w.r + p[1] * w.g + p[2] * w.b;
    const std::uint32_t i = s >> 16;
    return i > static_cast<std::uint32_t>(kTopBin) ? kTopBin : static_cast<int>(i);
}

// How the variants cut the histogram.
struct Variant {
    int quantiles;      // number of quantile counts
    int boundaryFirst;  // quantiles boundaryFirst .. quantiles - 1 are level boundaries
    int report[3];      // quantile indices reported as the three fractions
    bool everyPixel;    // histogram over every pixel regardless of size
};

// Quantile counts of a variant for `count` samples (integer arithmetic, truncated).
int quantileCounts(int levels, std::int64_t count, std::int64_t* q)
{
    auto pct = [count](int p) { return count * p / 100; };
    switch (levels) {
    case 2:
        q[0] = pct(17);
        q[1] = count / 2;
        q[2] = pct(95);
        return 3;
    case 6:
        q[0] = pct(17);
        q[1] = pct(33);
        q[2] = count / 2;
        q[3] = pct(66);
        q[4] = pct(83);
        return 5;
    case 12:
        q[0] = pct(8);
        q[1] = pct(17);
        q[2] = count / 4;
        q[3] = pct(33);
        q[4] = pct(42);
        q[5] = count / 2;
        q[6] = pct(58);
        q[7] = pct(66);
        q[8] = pct(74);
        q[9] = pct(83);
        q[10] = pct(92);
        return 11;
    default:  // 4 levels
        q[0] = pct(17);
        q[1] = count / 2;
        q[2] = pct(83);
        return 3;
    }
}

Variant variantOf(int levels)
{
    switch (levels) {
    case 2: return {3, 2, {0, 1, 2}, true};
    case 6: return {5, 0, {0, 2, 4}, false};
    case 12: return {11, 0, {1, 5, 9}, false};
    default: return {3, 0, {0, 1, 2}, false};
    }
}

// Histogram of luminance indices; returns the number of samples counted.
std::int64_t buildHistogram(const unsigned short* exposure, int width, int height, bool everyPixel, const LumWeights& w,
                            std::uint32_t* hist)
{
    int xstep = 1, ystep = 1;
    if (!everyPixel && (width / 400 > 1 || height / 400 > 1)) {
        xstep = std::max(1, width / 400);
        ystep = std::max(1, height / 400);
    }
    std::int64_t count = 0;
    for (int y = 0; y < height; y += ystep) {
        const unsigned short* row = exposure + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
        if (xstep == 1) {
            for (int x = 0; x < width; ++x) ++hist[lumIndex(row + static_cast<size_t>(x) * 3, w)];
            count += width;
        } else {
            for (int x = 0; x < width; x += xstep) {
                ++hist[lumIndex(row + static_cast<size_t>(x) * 3, w)];
                ++count;
            }
        }
    }
    return count;
}

#if MP_HAVE_AVX2_PATH
#pragma GCC push_options
#pragma GCC target("avx2")
// Level of every pixel, eight at a time: the channels are widened in their interleaved order,
// multiplied by the weights in the same order and the three products of each pixel gathered and
// added; the same integers as lumIndex. Returns the pixels done (a multiple of 8).
size_t mapLevelsAvx2(const unsigned short* exposure, size_t n, const LumWeights& w, const unsigned char* table,
                     unsigned char* bitmap)
{
    const int r = static_cast<int>(w.r), g = static_cast<int>(w.g), b = static_cast<int>(w.b);
    const __m256i wa = _mm256_setr_epi32(r, g, b, r, g, b, r, g);
    const __m256i wb = _mm256_setr_epi32(b, r, g, b, r, g, b, r);
    const __m256i wc = _mm256_setr_epi32(g, b, r, g, b, r, g, b);
    // Products of pixel k: first, second and third of its channels, from vectors a, b, c.
    const __m256i xa = _mm256_setr_epi32(0, 3, 6, 0, 0, 0, 0, 0), xb = _mm256_setr_epi32(0, 0, 0, 1, 4, 7, 0, 0),
                  xc = _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 2, 5);
    const __m256i ya = _mm256_setr_epi32(1, 4, 7, 0, 0, 0, 0, 0), yb = _mm256_setr_epi32(0, 0, 0, 2, 5, 0, 0, 0),
                  yc = _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 3, 6);
    const __m256i za = _mm256_setr_epi32(2, 5, 0, 0, 0, 0, 0, 0), zb = _mm256_setr_epi32(0, 0, 0, 3, 6, 0, 0, 0),
                  zc = _mm256_setr_epi32(0, 0, 0, 0, 0, 1, 4, 7);
    const __m256i top = _mm256_set1_epi32(kTopBin);
    alignas(32) std::uint32_t idx[8];
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const unsigned short* p = exposure + 3 * i;
        const __m256i a =
            _mm256_mullo_epi32(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))), wa);
        const __m256i bb =
            _mm256_mullo_epi32(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8))), wb);
        const __m256i c =
            _mm256_mullo_epi32(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16))), wc);
        // X: a0 a3 a6 b1 b4 b7 c2 c5; Y: a1 a4 a7 b2 b5 c0 c3 c6; Z: a2 a5 b0 b3 b6 c1 c4 c7.
        const __m256i X = _mm256_blend_epi32(
            _mm256_blend_epi32(_mm256_permutevar8x32_epi32(a, xa), _mm256_permutevar8x32_epi32(bb, xb), 0x38),
            _mm256_permutevar8x32_epi32(c, xc), 0xC0);
        const __m256i Y = _mm256_blend_epi32(
            _mm256_blend_epi32(_mm256_permutevar8x32_epi32(a, ya), _mm256_permutevar8x32_epi32(bb, yb), 0x18),
            _mm256_permutevar8x32_epi32(c, yc), 0xE0);
        const __m256i Z = _mm256_blend_epi32(
            _mm256_blend_epi32(_mm256_permutevar8x32_epi32(a, za), _mm256_permutevar8x32_epi32(bb, zb), 0x1C),
            _mm256_permutevar8x32_epi32(c, zc), 0xE0);
        // Sums below 2^32: shifted as unsigned.
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(X, Y), Z);
        _mm256_store_si256(reinterpret_cast<__m256i*>(idx), _mm256_min_epu32(_mm256_srli_epi32(sum, 16), top));
        unsigned char* out = bitmap + i;
        for (int k = 0; k < 8; ++k) out[k] = table[idx[k]];
    }
    return i;
}
#pragma GCC pop_options
#endif

// Histogram and quantile bins of one variant: reports the fractions and, when `table` is given,
// fills the level table (the level of an index is the number of boundaries at or below it; a
// boundary goes through the fraction in single precision, as the fractions do).
void levelTable(int levels, const unsigned short* exposure, int width, int height, const LumWeights& w, float* f0,
                float* f1, float* f2, unsigned char* table)
{
    const Variant v = variantOf(levels);
    std::uint32_t hist[kBins] = {};
    std::int64_t count = 0;
    if (exposure && validSize(width, height)) count = buildHistogram(exposure, width, height, v.everyPixel, w, hist);

    std::int64_t q[11];
    const int nq = quantileCounts(levels, count, q);

    // One walk over the bins, cumulating in place; each quantile is searched from the bin where
    // the previous one was found.
    int bins[11];
    int found = 0;
    std::int64_t cum = 0;
    for (int b = 0; b < kBins && found < nq; ++b) {
        cum += hist[b];
        hist[b] = static_cast<std::uint32_t>(cum);
        while (found < nq && cum > q[found]) bins[found++] = b;
    }
    for (; found < nq; ++found) bins[found] = kTopBin;

    float* out[3] = {f0, f1, f2};
    for (int k = 0; k < 3; ++k)
        if (out[k]) *out[k] = static_cast<float>(bins[v.report[k]]) * kInvTopBin;

    if (!table) return;
    int boundaries[11];
    int nb = 0;
    for (int k = v.boundaryFirst; k < nq; ++k)
        boundaries[nb++] = static_cast<int>((static_cast<float>(bins[k]) * kInvTopBin) * 16383.0f);
    int level = 0;
    for (int i = 0; i < kBins; ++i) {
        while (level < nb && boundaries[level] <= i) ++level;
        table[i] = static_cast<unsigned char>(level);
    }
}

// Levels of n pixels.
void mapLevels(const unsigned short* p, size_t n, const LumWeights& w, const unsigned char* table, unsigned char* out)
{
    size_t i = 0;
#if MP_HAVE_AVX2_PATH
    if (MP_useAvx2()) {
        i = mapLevelsAvx2(p, n, w, table, out);
        p += 3 * i;
    }
#endif
    for (; i + 4 <= n; i += 4, p += 12) {
        out[i] = table[lumIndex(p, w)];
        out[i + 1] = table[lumIndex(p + 3, w)];
        out[i + 2] = table[lumIndex(p + 6, w)];
        out[i + 3] = table[lumIndex(p + 9, w)];
    }
    for (; i < n; ++i, p += 3) out[i] = table[lumIndex(p, w)];
}

// Histogram, quantile bins and (when a bitmap is given) the level mapping of one variant.
void convertLevels(int levels, const unsigned short* exposure, unsigned char* bitmap, int width, int height, float* f0,
                   float* f1, float* f2)
{
    const LumWeights w = currentWeights();
    const bool map = bitmap && exposure && validSize(width, height);
    unsigned char table[kBins];
    levelTable(levels, exposure, width, height, w, f0, f1, f2, map ? table : nullptr);
    if (map) mapLevels(exposure, pixelCount(width, height), w, table, bitmap);
}

inline int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Counts equal bytes of two runs.
std::int64_t countEqual(const unsigned char* a, const unsigned char* b, size_t n)
{
    std::int64_t total = 0;
    size_t i = 0;
    // Blocks small enough for a 32-bit counter per lane, so the loop vectorises.
    while (i < n) {
        const size_t end = std::min(n, i + (size_t{1} << 20));
        std::uint32_t c = 0;
        for (; i < end; ++i) c += a[i] == b[i];
        total += c;
    }
    return total;
}

inline unsigned char median9(unsigned char* p)
{
    auto sort2 = [](unsigned char& x, unsigned char& y) {
        if (x > y) std::swap(x, y);
    };
    sort2(p[1], p[2]);
    sort2(p[4], p[5]);
    sort2(p[7], p[8]);
    sort2(p[0], p[1]);
    sort2(p[3], p[4]);
    sort2(p[6], p[7]);
    sort2(p[1], p[2]);
    sort2(p[4], p[5]);
    sort2(p[7], p[8]);
    sort2(p[0], p[3]);
    sort2(p[5], p[8]);
    sort2(p[4], p[7]);
    sort2(p[3], p[6]);
    sort2(p[1], p[4]);
    sort2(p[2], p[5]);
    sort2(p[4], p[7]);
    sort2(p[4], p[2]);
    sort2(p[6], p[4]);
    sort2(p[4], p[2]);
    return p[4];
}

// Horizontal box x - 1 .. x + 2 of one row (edges repeated), floor of the mean.
void boxRow(const unsigned char* in, int width, unsigned char* out)
{
    const int last = width - 1;
    auto edge = [&](int x) {
        const unsigned s = in[clampi(x - 1, 0, last)] + in[clampi(x, 0, last)] + in[clampi(x + 1, 0, last)] +
                           in[clampi(x + 2, 0, last)];
        out[x] = static_cast<unsigned char>(s >> 2);
    };
    const int interiorEnd = width - 2;  // x + 2 <= last
    if (interiorEnd <= 1) {
        for (int x = 0; x < width; ++x) edge(x);
        return;
    }
    edge(0);
    for (int x = 1; x < interiorEnd; ++x)
        out[x] = static_cast<unsigned char>((static_cast<unsigned>(in[x - 1]) + in[x] + in[x + 1] + in[x + 2]) >> 2);
    for (int x = interiorEnd; x < width; ++x) edge(x);
}

// The 4 x 4 smoothing streamed row by row: rowOf(y) gives the levels of row y (asked for in the
// order 0, 1, 2, ... once each, never after output row y - 3 is written, so the output may
// overwrite the input); the horizontal rows live in a ring of four rows; the vertical window
// y - 1 .. y + 2 of them gives output row y.
template <class RowOf>
void smoothRows(int width, int height, RowOf rowOf, unsigned char* ring, unsigned char* bitmap)
{
    const size_t w = static_cast<size_t>(width);
    auto H = [&](int r) { return ring + static_cast<size_t>(r & 3) * w; };
    const int last = height - 1;
    int next = 0;  // next horizontal row to compute
    for (int y = 0; y < height; ++y) {
        for (const int need = std::min(y + 2, last); next <= need; ++next) boxRow(rowOf(next), width, H(next));
        const unsigned char* r0 = H(std::max(y - 1, 0));
        const unsigned char* r1 = H(y);
        const unsigned char* r2 = H(std::min(y + 1, last));
        const unsigned char* r3 = H(std::min(y + 2, last));
        unsigned char* out = bitmap + static_cast<size_t>(y) * w;
        for (size_t x = 0; x < w; ++x)
            out[x] = static_cast<unsigned char>((static_cast<unsigned>(r0[x]) + r1[x] + r2[x] + r3[x]) >> 2);
    }
}

struct FullCountPass {
    std::int64_t* counts;
    int slots;
};

}  // namespace

void MP_convertToMTB(const unsigned short* exposure, unsigned char* bitmap, int width, int height, float* q17,
                     float* q50, float* q83)
{
    MP_convertToMTB4(exposure, bitmap, width, height, q17, q50, q83);
}

void MP_convertToMTB4(const unsigned short* exposure, unsigned char* bitmap, int width, int height, float* q17,
                      float* q50, float* q83)
{
    convertLevels(4, exposure, bitmap, width, height, q17, q50, q83);
}

void MP_convertToMTB2(const unsigned short* exposure, unsigned char* bitmap, int width, int height, float* q17,
                      float* q50, float* q95)
{
    convertLevels(2, exposure, bitmap, width, height, q17, q50, q95);
}

void MP_convertToMTB6(const unsigned short* exposure, unsigned char* bitmap, int width, int height, float* q17,
                      float* q50, float* q83)
{
    convertLevels(6, exposure, bitmap, width, height, q17, q50, q83);
}

void MP_convertToMTB12(const unsigned short* exposure, unsigned char* bitmap, int width, int height, float* q17,
                       float* q50, float* q83)
{
    convertLevels(12, exposure, bitmap, width, height, q17, q50, q83);
}

void MP_smoothMTB(int size, int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    if (size == 2 && width > 4 && height > 4)
        MP_smoothMTB4x4(width, height, bitmap, scratch);
    else
        MP_smoothMTBNxN(size, width, height, bitmap, scratch);
}

void MP_smoothMTB4x4(int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    if (!bitmap || !scratch || !validSize(width, height)) return;
    const size_t w = static_cast<size_t>(width);
    if (height >= 4) {
        // In place, the horizontal rows kept in the first four rows of the scratch bitmap.
        smoothRows(
            width, height, [&](int y) { return bitmap + static_cast<size_t>(y) * w; }, scratch, bitmap);
        return;
    }
    // Fewer rows than the row ring needs: both passes over the whole bitmap.
    for (int y = 0; y < height; ++y)
        boxRow(bitmap + static_cast<size_t>(y) * w, width, scratch + static_cast<size_t>(y) * w);
    const int lastRow = height - 1;
    for (int y = 0; y < height; ++y) {
        const unsigned char* r0 = scratch + static_cast<size_t>(clampi(y - 1, 0, lastRow)) * w;
        const unsigned char* r1 = scratch + static_cast<size_t>(y) * w;
        const unsigned char* r2 = scratch + static_cast<size_t>(clampi(y + 1, 0, lastRow)) * w;
        const unsigned char* r3 = scratch + static_cast<size_t>(clampi(y + 2, 0, lastRow)) * w;
        unsigned char* out = bitmap + static_cast<size_t>(y) * w;
        for (size_t x = 0; x < w; ++x)
            out[x] = static_cast<unsigned char>((static_cast<unsigned>(r0[x]) + r1[x] + r2[x] + r3[x]) >> 2);
    }
}

void MP_convertToSmoothedMTB(const unsigned short* exposure, unsigned char* bitmap, unsigned char* scratch, int width,
                             int height, float* q17, float* q50, float* q83)
{
    if (!exposure || !bitmap || !scratch || width <= 4 || height <= 4) {
        MP_convertToMTB(exposure, bitmap, width, height, q17, q50, q83);
        if (bitmap && scratch) MP_smoothMTB(2, width, height, bitmap, scratch);
        return;
    }
    const LumWeights lw = currentWeights();
    unsigned char table[kBins];
    levelTable(4, exposure, width, height, lw, q17, q50, q83, table);
    // The levels of each row go to the fifth row of the scratch bitmap, the horizontal rows to its
    // first four.
    const size_t w = static_cast<size_t>(width);
    unsigned char* line = scratch + 4 * w;
    smoothRows(
        width, height,
        [&](int y) {
            mapLevels(exposure + static_cast<size_t>(y) * w * 3, w, lw, table, line);
            return static_cast<const unsigned char*>(line);
        },
        scratch, bitmap);
}

void MP_smoothMTBNxN(int size, int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    if (!bitmap || !scratch || !validSize(width, height) || size <= 0) return;
    const int n = size < width ? size : width - 1;
    if (n <= 0) return;  // a bitmap one pixel wide: no window to average over
    const std::uint32_t mul = 1048576u / static_cast<std::uint32_t>(2 * n);
    const size_t w = static_cast<size_t>(width);
    const int lastX = width - 1, lastY = height - 1;

    std::unique_ptr<std::uint32_t[]> sums(new (std::nothrow) std::uint32_t[w]);
    if (!sums) return;

    // Horizontal running sums into the scratch bitmap.
    for (int y = 0; y < height; ++y) {
        const unsigned char* in = bitmap + static_cast<size_t>(y) * w;
        unsigned char* out = scratch + static_cast<size_t>(y) * w;
        std::uint32_t s = 0;
        for (int k = -n + 1; k <= n; ++k) s += in[clampi(k, 0, lastX)];
        for (int x = 0; x < width; ++x) {
            out[x] = static_cast<unsigned char>((static_cast<std::uint64_t>(s) * mul) >> 20);
            s += in[clampi(x + n + 1, 0, lastX)];
            s -= in[clampi(x - n + 1, 0, lastX)];
        }
    }

    // Vertical running column sums back into the bitmap.
    std::uint32_t* cs = sums.get();
    std::fill(cs, cs + w, 0u);
    for (int k = -n + 1; k <= n; ++k) {
        const unsigned char* row = scratch + static_cast<size_t>(clampi(k, 0, lastY)) * w;
        for (size_t x = 0; x < w; ++x) cs[x] += row[x];
    }
    for (int y = 0; y < height; ++y) {
        unsigned char* out = bitmap + static_cast<size_t>(y) * w;
        for (size_t x = 0; x < w; ++x)
            out[x] = static_cast<unsigned char>((static_cast<std::uint64_t>(cs[x]) * mul) >> 20);
        const unsigned char* add = scratch + static_cast<size_t>(clampi(y + n + 1, 0, lastY)) * w;
        const unsigned char* sub = scratch + static_cast<size_t>(clampi(y - n + 1, 0, lastY)) * w;
        for (size_t x = 0; x < w; ++x) cs[x] = cs[x] + add[x] - sub[x];
    }
}

void MP_smoothmedianMTB3x3(int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    if (!bitmap || !scratch || !validSize(width, height)) return;
    const size_t w = static_cast<size_t>(width);
    for (int y = 0; y < height; ++y) {
        const unsigned char* rows[3] = {bitmap + static_cast<size_t>(clampi(y - 1, 0, height - 1)) * w,
                                        bitmap + static_cast<size_t>(y) * w,
                                        bitmap + static_cast<size_t>(clampi(y + 1, 0, height - 1)) * w};
        unsigned char* out = scratch + static_cast<size_t>(y) * w;
        for (int x = 0; x < width; ++x) {
            const int xl = clampi(x - 1, 0, width - 1), xr = clampi(x + 1, 0, width - 1);
            unsigned char v[9];
            for (int r = 0; r < 3; ++r) {
                v[r * 3] = rows[r][xl];
                v[r * 3 + 1] = rows[r][x];
                v[r * 3 + 2] = rows[r][xr];
            }
            out[x] = median9(v);
        }
    }
    std::memcpy(bitmap, scratch, pixelCount(width, height));
}

float MP_calcMTBcongruence(const unsigned char* a, const unsigned char* b, int width, int height)
{
    if (!a || !b || !validSize(width, height)) return 0.0f;
    const size_t w = static_cast<size_t>(width);
    std::int64_t matches = 0;
    for (int y = 0; y < height; y += 4) {
        const unsigned char* ra = a + static_cast<size_t>(y) * w;
        const unsigned char* rb = b + static_cast<size_t>(y) * w;
        for (size_t x = 0; x < w; x += 4) matches += ra[x] == rb[x];
    }
    // Divided by the positions actually compared: with sides that are no multiple of 4 the
    // nominal width * height / 16 would be too small and push identical bitmaps above 1.
    const std::int64_t samples = static_cast<std::int64_t>((width + 3) / 4) * ((height + 3) / 4);
    return static_cast<float>(matches) / static_cast<float>(samples);
}

float MP_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height)
{
    if (!a || !b || !validSize(width, height)) return 0.0f;
    const size_t n = pixelCount(width, height);
    return static_cast<float>(countEqual(a, b, n)) / static_cast<float>(n);
}

void MP_task_calcMTBcongruenceFull(TaskFuncParams params)
{
    const auto* pass = static_cast<const FullCountPass*>(params.vparams);
    if (!pass || params.task_index < 0 || params.task_index >= pass->slots) return;
    const size_t w = static_cast<size_t>(params.x_end);
    const size_t begin = static_cast<size_t>(params.y_start) * w;
    const size_t end = static_cast<size_t>(params.y_end) * w;
    pass->counts[params.task_index] = countEqual(static_cast<const unsigned char*>(params.src) + begin,
                                                 static_cast<const unsigned char*>(params.dst) + begin, end - begin);
}

float MP_MT_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height)
{
    if (!a || !b || !validSize(width, height)) return 0.0f;
    const int bands = std::max(1, MP_UI_GetIdealThreadCount());
    std::unique_ptr<std::int64_t[]> counts(new (std::nothrow) std::int64_t[static_cast<size_t>(bands)]);
    if (!counts) return 0.0f;
    std::fill(counts.get(), counts.get() + bands, std::int64_t{0});
    FullCountPass pass{counts.get(), bands};
    TaskFuncParams base{};
    base.x_start = 0;
    base.x_end = width;
    base.src = const_cast<unsigned char*>(a);
    base.dst = const_cast<unsigned char*>(b);
    base.vparams = &pass;
    if (MP_RunBandsOneBatch(MP_task_calcMTBcongruenceFull, base, height) != MP_SUCCESS)
        return static_cast<float>(MP_CANCELLED);
    std::int64_t total = 0;
    for (int k = 0; k < bands; ++k) total += counts[static_cast<size_t>(k)];
    return static_cast<float>(total) / static_cast<float>(pixelCount(width, height));
}

MP_RGBCongruence MP_calcRGBcongruenceFull(const unsigned short* a, const unsigned short* b, int width, int height)
{
    if (!a || !b || !validSize(width, height)) return {0.0f, 0.0f};
    constexpr float scale = 1.0f / 65535.0f;
    const size_t n = pixelCount(width, height);
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const unsigned short* pa = a + i * 3;
        const unsigned short* pb = b + i * 3;
        const float3 ca = MP_normalize(float3{pa[0] * scale, pa[1] * scale, pa[2] * scale});
        const float3 cb = MP_normalize(float3{pb[0] * scale, pb[1] * scale, pb[2] * scale});
        sum += MP_length(float3{ca.r - cb.r, ca.g - cb.g, ca.b - cb.b});
    }
    const float d = static_cast<float>(sum / static_cast<double>(n));
    return {1.0f - d, d};
}

float MP_UI_CalcImageCongruenceConstantSrc(const unsigned char* reference, unsigned char* scratch,
                                           unsigned char* bitmapOut, const unsigned short* exposure, int width,
                                           int height)
{
    if (!reference || !scratch || !bitmapOut || !exposure || !validSize(width, height)) return 0.0f;
    MP_convertToMTB(exposure, bitmapOut, width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, width, height, bitmapOut, scratch);
    return MP_calcMTBcongruenceFull(reference, bitmapOut, width, height);
}

float MP_UI_CalcImageCongruence(const unsigned short* a, const unsigned short* b, int width, int height)
{
    if (!a || !b || !validSize(width, height)) return 0.0f;
    const size_t n = pixelCount(width, height);
    if (n > static_cast<size_t>(PTRDIFF_MAX) / 3) return 0.0f;
    std::unique_ptr<unsigned char[]> bitmaps(new (std::nothrow) unsigned char[3 * n]);
    if (!bitmaps) return 0.0f;
    unsigned char* ba = bitmaps.get();
    unsigned char* bb = ba + n;
    unsigned char* scratch = bb + n;
    MP_convertToMTB(a, ba, width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, width, height, ba, scratch);
    MP_convertToMTB(b, bb, width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, width, height, bb, scratch);
    return MP_calcMTBcongruenceFull(ba, bb, width, height);
}

int MP_UI_CalcImageCongruencePossible(const unsigned short* exposure, int width, int height)
{
    if (!exposure || !validSize(width, height)) return 0;
    // Only the fractions decide, so the histogram is enough: no bitmap is written.
    float q17 = 1.0f, q83 = 0.0f;
    MP_convertToMTB(exposure, nullptr, width, height, &q17, nullptr, &q83);
    return (q17 > 0.97f || q83 < 0.03f) ? 0 : 1;
}
