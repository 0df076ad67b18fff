#include "MP_Alignment.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "MP_AlignFrame.h"
#include "MP_AlignSettings.h"
#include "MP_Arguments.h"
#include "MP_Avx2.h"
#include "MP_Sampling.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_ThresholdBitmap.h"

using MP_AlignFrame::alternating;
using MP_AlignFrame::Work;
using std::size_t;

// ---------------------------------------------------------------------------------------------
// Common frame

namespace MP_AlignFrame {

int begin(Work& work, unsigned char* buffer, const unsigned short* exposure, int width, int height,
          const unsigned char* reference, bool flatTest, float& before, float* beforeOut, MP_AlignKeptBitmap* kept)
{
    if (const int status = MP_CheckPicture(width, height); status != MP_SUCCESS) return status;
    const size_t n = pixels(width, height);
    if (n > static_cast<size_t>(PTRDIFF_MAX) / 8) return MP_NORESOLUTION;

    unsigned char* base = buffer;
    if (!base) {
        work.owned.reset(new (std::nothrow) unsigned char[8 * n]);
        base = work.owned.get();
    }
    if (!base || !reference) return MP_OUTOFMEMORY;
    work.bitmap = base;
    work.scratch = base + n;
    work.image = reinterpret_cast<unsigned short*>(base + 2 * n);

    // Conversion and smoothing in one sweep; the fractions decide before the bitmap is used. A
    // bitmap the caller's buffer still holds for this exposure is the same bytes again.
    float q17 = 0.0f, q50 = 0.0f, q83 = 0.0f;
    if (kept && kept->valid && buffer) {
        q17 = kept->q17;
        q50 = kept->q50;
        q83 = kept->q83;
    } else {
        MP_convertToSmoothedMTB(exposure, work.bitmap, work.scratch, width, height, &q17, &q50, &q83);
        if (kept) *kept = {buffer != nullptr, q17, q50, q83};
    }
    if (q83 < 0.001f || q17 > 0.999f) return MP_TOOLITTLESTRUCTURE;
    if (flatTest && std::fabs(q17 - q50) < 0.0001f && std::fabs(q83 - q50) < 0.0001f) return MP_TOOLITTLESTRUCTURE;

    before = MP_calcMTBcongruence(reference, work.bitmap, width, height);
    if (beforeOut) *beforeOut = before;
    if (before >= MP_def_pic_percentil_for_equal) return MP_ALREADYCONGRUENT;
    return MP_SUCCESS;
}

int finish(Work& work, unsigned short* exposure, int width, int height, const unsigned char* reference, float before,
           float& after, float* afterOut)
{
    MP_convertToSmoothedMTB(work.image, work.bitmap, work.scratch, width, height, nullptr, nullptr, nullptr);
    return accept(work, exposure, width, height, before, MP_calcMTBcongruence(reference, work.bitmap, width, height),
                  after, afterOut);
}

int accept(Work& work, unsigned short* exposure, int width, int height, float before, float measured, float& after,
           float* afterOut)
{
    after = measured;
    if (afterOut) *afterOut = after;
    if (after > before + MP_align_minimum_improvement && after >= MP_def_pic_min_equality) {
        std::memcpy(exposure, work.image, pixels(width, height) * 3 * sizeof(unsigned short));
        return MP_SUCCESS;
    }
    return MP_NOTBETTER;
}

}  // namespace MP_AlignFrame

namespace {

// Nearest pixel of a position; far-away and NaN positions give a value outside any picture.
inline int nearest(float v)
{
    if (!(v > -1.0e9f && v < 1.0e9f)) return INT_MIN;
    const float t = v + 0.5f;
    const int i = static_cast<int>(t);  // toward zero; one less below zero when t has a fraction
    return i - (t < static_cast<float>(i));
}

inline int sampleStep(int side, int rate) { return std::max(1, side / std::max(1, rate)); }

inline bool isCentre(int width, int height, float cx, float cy)
{
    return std::fabs(static_cast<float>(width) * 0.5f - cx) < 0.001f &&
           std::fabs(static_cast<float>(height) * 0.5f - cy) < 0.001f;
}

void setRect(int* left, int* top, int* right, int* bottom, int l, int t, int r, int b)
{
    if (left) *left = l;
    if (top) *top = t;
    if (right) *right = r;
    if (bottom) *bottom = b;
}

// ---------------------------------------------------------------------------------------------
// Shift

// Scores of the shifts (dx, dy) for dx = -half .. half (scores[dx + half]): reference rows
// max(0, -dy) .. height - max(0, dy) - 1 and columns max(0, -dx) .. width - max(0, dx) - 1 in steps of
// ys and xs, compared with the exposure bitmap at (x + dx, y + dy). For dx >= 0 the sampled
// reference columns are 0, xs, ... and the exposure is read at a run of offsets; for dx < 0 the
// exposure columns are 0, xs, ... and the reference is read at a run of offsets. The counts run in
// 16 bits and are added to `counts` before they can overflow. counts, partial: 2 * half + 1 slots,
// slot d for dx = d and slot half + d for dx = -d.
#if MP_HAVE_AVX2_PATH
__attribute__((target_clones("avx2", "default")))
#endif
void scrollScores(const unsigned char* ref, const unsigned char* bmp, int width, int height, int dy, int xs, int ys,
                  int half, std::uint32_t* counts, std::uint16_t* partial, float* scores)
{
    const size_t n = static_cast<size_t>(2 * half + 1);
    std::fill(counts, counts + n, 0u);
    std::fill(partial, partial + n, std::uint16_t{0});
    std::uint16_t* __restrict plus = partial;          // plus[d]: dx = d, d = 0 .. half
    std::uint16_t* __restrict minus = partial + half;  // minus[d]: dx = -d, d = 1 .. half
    int pending = 0;                                   // samples in the 16-bit counts
    auto flush = [&] {
        for (size_t i = 0; i < n; ++i) counts[i] += partial[i];
        std::fill(partial, partial + n, std::uint16_t{0});
        pending = 0;
    };
    const int y0 = std::max(0, -dy), y1 = height - std::max(0, dy);
    const size_t w = static_cast<size_t>(width);
    for (int y = y0; y < y1; y += ys) {
        const unsigned char* __restrict r = ref + static_cast<size_t>(y) * w;
        const unsigned char* __restrict e = bmp + static_cast<size_t>(y + dy) * w;
        for (int x = 0; x < width; x += xs) {
            if (pending == 65535) flush();
            ++pending;
            const int run = std::min(half, width - 1 - x);  // offsets d with x + d inside
            const unsigned char rv = r[x], ev = e[x];
            const unsigned char* __restrict ep = e + x;
            const unsigned char* __restrict rp = r + x;
            for (int d = 0; d <= run; ++d) plus[d] = static_cast<std::uint16_t>(plus[d] + (ep[d] == rv));
            // dx = -d: reference column x + d against exposure column x.
            for (int d = 1; d <= run; ++d) minus[d] = static_cast<std::uint16_t>(minus[d] + (rp[d] == ev));
        }
    }
    flush();
    const std::int64_t rows = y1 > y0 ? (y1 - y0 + ys - 1) / ys : 0;
    for (int d = -half; d <= half; ++d) {
        const int a = std::abs(d);
        const int span = width - a;
        const std::int64_t samples = rows * (span > 0 ? (span + xs - 1) / xs : 0);
        const std::uint32_t c = d >= 0 ? counts[static_cast<size_t>(a)] : counts[static_cast<size_t>(half + a)];
        scores[static_cast<size_t>(d + half)] =
            samples > 0 ? static_cast<float>(c) / static_cast<float>(samples) : 0.0f;
    }
}

void resampleScroll(const unsigned short* in, unsigned short* out, int width, int height, int dx, int dy)
{
    const size_t w = static_cast<size_t>(width);
    // Columns x whose source x + dx lies inside: [xa, xb).
    const int xa = std::clamp(-dx, 0, width), xb = std::clamp(width - dx, 0, width);
    for (int y = 0; y < height; ++y) {
        const int sy = std::clamp(y + dy, 0, height - 1);
        const unsigned short* src = in + static_cast<size_t>(sy) * w * 3;
        unsigned short* dst = out + static_cast<size_t>(y) * w * 3;
        for (int x = 0; x < xa; ++x) std::memcpy(dst + static_cast<size_t>(x) * 3, src, 3 * sizeof(unsigned short));
        if (xb > xa)
            std::memcpy(dst + static_cast<size_t>(xa) * 3, src + static_cast<size_t>(xa + dx) * 3,
                        static_cast<size_t>(xb - xa) * 3 * sizeof(unsigned short));
        const unsigned short* lastPixel = src + (w - 1) * 3;
        for (int x = std::max(xa, xb); x < width; ++x)
            std::memcpy(dst + static_cast<size_t>(x) * 3, lastPixel, 3 * sizeof(unsigned short));
    }
}

// Shift search at one sampling: reference rows and columns in steps of ys and xs.
struct ScrollLevel {
    MP_AlignScrollResult best{0, 0, 0.0f};
    float identity = 0.0f;     // score of (0, 0)
    std::int64_t samples = 0;  // positions compared at (0, 0)
};

// `ok` false when the counters could not be allocated (the identity is returned).
ScrollLevel scrollLevel(const unsigned char* reference, const unsigned char* bitmap, int width, int height, int half,
                        int xs, int ys, bool& ok)
{
    ScrollLevel level;
    MP_AlignScrollResult& best = level.best;
    ok = true;
    const float equal = MP_def_pic_percentil_for_equal;
    const int xStop = MP_align_scroll_equallinesx_stop / 2, yStop = MP_align_scroll_equallinesy_stop / 2;

    // The scores of all horizontal offsets of one vertical offset are counted together (the
    // same counts as candidate by candidate, read in the search order below).
    std::vector<std::uint32_t> counts;
    std::vector<std::uint16_t> partial;
    std::vector<float> scores;
    try {
        counts.resize(static_cast<size_t>(2 * half + 1));
        partial.resize(counts.size());
        scores.resize(counts.size());
    } catch (const std::bad_alloc&) {
        ok = false;
        return level;
    }
    auto reached = [&] { return best.score >= equal; };
    // One dy: dx = 0, then -1, -2, ..., then +1, +2, ...; true when the best changed.
    auto dxRun = [&](int dy) {
        scrollScores(reference, bitmap, width, height, dy, xs, ys, half, counts.data(), partial.data(), scores.data());
        auto tryShift = [&](int dx) {
            const float s = scores[static_cast<size_t>(dx + half)];
            if (s > best.score) {
                best = {dx, dy, s};
                return true;
            }
            return false;
        };
        bool improved = tryShift(0);
        for (int dir = -1; dir <= 1; dir += 2) {
            int unchanged = 0;
            for (int a = 1; a <= half && !reached(); ++a) {
                if (tryShift(dir * a)) {
                    improved = true;
                    unchanged = 0;
                } else if (++unchanged >= xStop) {
                    break;
                }
            }
        }
        return improved;
    };

    dxRun(0);
    level.identity = scores[static_cast<size_t>(half)];
    level.samples = static_cast<std::int64_t>((height + ys - 1) / ys) * ((width + xs - 1) / xs);
    for (int dir = -1; dir <= 1; dir += 2) {
        int unchanged = 0;
        for (int a = 1; a <= half && !reached(); ++a) {
            if (dxRun(dir * a))
                unchanged = 0;
            else if (++unchanged >= yStop)
                break;
        }
    }
    return level;
}

// How many times the shift search may double its sampling per axis, and the gain over the
// identity, in standard errors of a score, that it takes as more than sampling noise.
constexpr int kScrollDenserSamplings = 3;
constexpr float kScrollNoiseMargin = 5.0f;

// The shift search. At the preset sampling (a few thousand positions) the scores of a dark, noisy
// exposure scatter by about a hundredth while the true shift gains little more over the identity,
// so the best of the many candidates is often a fit to the noise. When the best shift does not
// gain clearly more than the standard error of a score of that sampling, sqrt(p (1 - p) / n), the
// search is repeated with twice the samples per axis, until a sampling confirms the shift of the
// one before within a pixel, up to kScrollDenserSamplings times or every pixel; the densest result
// is returned (what the measurement after then judges). Clear gains, as every well-lit exposure
// gives, stop at the preset sampling. Offsets up to `half` in each direction are searched.
MP_AlignScrollResult findScrollWithin(const unsigned char* reference, const unsigned char* bitmap, int width,
                                      int height, int half, bool& ok)
{
    int rate = std::max(1, MP_align_scroll_abtastrate);
    MP_AlignScrollResult previous{0, 0, 0.0f};
    for (int denser = 0;; ++denser) {
        const int xs = sampleStep(width, rate), ys = sampleStep(height, rate);
        const ScrollLevel level = scrollLevel(reference, bitmap, width, height, half, xs, ys, ok);
        if (!ok) return level.best;
        const MP_AlignScrollResult& best = level.best;
        const float p = level.identity;
        const float error = std::sqrt(std::max(p * (1.0f - p), 0.01f) / static_cast<float>(level.samples));
        const bool clear = best.score - level.identity > kScrollNoiseMargin * error;
        // A denser sampling that confirms the shift of the sparser one within a pixel settles it too.
        const bool confirmed =
            denser > 0 && std::abs(best.dx - previous.dx) <= 1 && std::abs(best.dy - previous.dy) <= 1;
        if ((best.dx == 0 && best.dy == 0) || clear || confirmed || (xs == 1 && ys == 1) ||
            denser == kScrollDenserSamplings)
            return best;
        previous = best;
        rate = rate > INT_MAX / 2 ? INT_MAX : 2 * rate;
    }
}

// Largest offset of the shift search of a radius.
int scrollHalf(int width, int height, float radius)
{
    const float span =
        (static_cast<float>(width) + static_cast<float>(height)) * 0.5f * MP_align_scroll_radius * radius;
    const int t = span > 0.0f && span < 1.0e9f ? 2 * static_cast<int>(span) : 0;
    // Offsets beyond the picture leave nothing to compare; they are not visited.
    return std::min(t / 2, std::max(width, height) - 1);
}

MP_AlignScrollResult findScroll(const unsigned char* reference, const unsigned char* bitmap, int width, int height,
                                float radius, bool& ok)
{
    return findScrollWithin(reference, bitmap, width, height, scrollHalf(width, height, radius), ok);
}

// ---------------------------------------------------------------------------------------------
// Scores of zoom and rotation

struct Rotation {
    float c, s, cx, cy;
    // Exposure position of reference (x, y).
    float px(float x, float y) const { return cx + (x - cx) * c - (y - cy) * s; }
    float py(float x, float y) const { return cy + (x - cx) * s + (y - cy) * c; }
};

Rotation rotationOf(float angle, float cx, float cy) { return {std::cos(angle), std::sin(angle), cx, cy}; }

// Reference samples of a score at the grid (k xs, r ys): read in place, or from a compact copy that
// a search makes once for all its candidates (one cache line instead of one per sample).
struct RefSamples {
    const unsigned char* base = nullptr;
    size_t rowStride = 0, step = 0;  // sample (r, k) at base[r * rowStride + k * step]
    int xs = 1, ys = 1;
    std::vector<unsigned char> compact;

    static RefSamples direct(const unsigned char* reference, int width, int xs, int ys)
    {
        RefSamples r;
        r.base = reference;
        r.rowStride = static_cast<size_t>(ys) * static_cast<size_t>(width);
        r.step = static_cast<size_t>(xs);
        r.xs = xs;
        r.ys = ys;
        return r;
    }
    // A compact copy; the in-place form when the copy cannot be allocated.
    static RefSamples gathered(const unsigned char* reference, int width, int height, int xs, int ys)
    {
        RefSamples r = direct(reference, width, xs, ys);
        const int cols = (width + xs - 1) / xs, rows = (height + ys - 1) / ys;
        try {
            r.compact.resize(static_cast<size_t>(cols) * static_cast<size_t>(rows));
        } catch (const std::bad_alloc&) {
            return r;
        }
        size_t i = 0;
        for (int y = 0; y < height; y += ys)
            for (int x = 0; x < width; x += xs, ++i)
                r.compact[i] = reference[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        r.base = r.compact.data();
        r.rowStride = static_cast<size_t>(cols);
        r.step = 1;
        return r;
    }
    const unsigned char* row(int r) const { return base + static_cast<size_t>(r) * rowStride; }
};

// Zoom score (see MP_buildAlignmentZoomSingle).
float zoomScore(int* columnTable, const RefSamples& ref, const unsigned char* bitmap, int width, int height,
                float factor, float cx, float cy, float threshold)
{
    const int xs = ref.xs, ys = ref.ys;
    const size_t w = static_cast<size_t>(width);
    auto exposureX = [&](int x) { return nearest(cx + (static_cast<float>(x) - cx) * factor); };
    auto exposureY = [&](int y) { return nearest(cy + (static_cast<float>(y) - cy) * factor); };

    if (!columnTable || width >= MP_ALIGN_TABLE_SIZE || height >= MP_ALIGN_TABLE_SIZE) {
        // Large pictures: every sample inside is compared, no early stop.
        std::int64_t matches = 0, compared = 0;
        for (int y = 0, r = 0; y < height; y += ys, ++r) {
            const int ey = exposureY(y);
            if (ey < 0 || ey >= height) continue;
            const unsigned char* rr = ref.row(r);
            const unsigned char* e = bitmap + static_cast<size_t>(ey) * w;
            for (int x = 0, k = 0; x < width; x += xs, ++k) {
                const int ex = exposureX(x);
                if (ex < 0 || ex >= width) continue;
                matches += rr[static_cast<size_t>(k) * ref.step] == e[ex];
                ++compared;
            }
        }
        return compared > 0 ? static_cast<float>(matches) / static_cast<float>(compared) : 0.0f;
    }

    // Sample columns whose exposure column lies inside; the first sample column kept is k0.
    int count = 0, k0 = 0;
    for (int x = 0, k = 0; x < width; x += xs, ++k) {
        const int ex = exposureX(x);
        if (ex < 0) continue;
        if (ex >= width) break;
        if (count == 0) k0 = k;
        columnTable[count++] = ex;
    }
    int firstR = -1, lastR = -1, rows = 0;
    for (int y = 0, r = 0; y < height; y += ys, ++r) {
        const int ey = exposureY(y);
        if (ey < 0) continue;
        if (ey >= height) break;
        if (firstR < 0) firstR = r;
        lastR = r;
        ++rows;
    }
    const std::int64_t n = static_cast<std::int64_t>(rows) * count;
    if (n == 0) return 0.0f;
    const std::int64_t allowed =
        threshold > 0.0f ? static_cast<std::int64_t>((1.0f - threshold) * static_cast<float>(n)) : n;
    std::int64_t matches = 0, misses = 0;
    for (int r = firstR; r <= lastR; ++r) {
        const unsigned char* rr = ref.row(r) + static_cast<size_t>(k0) * ref.step;
        const unsigned char* e = bitmap + static_cast<size_t>(exposureY(r * ys)) * w;
        int m = 0;
        for (int i = 0; i < count; ++i) m += rr[static_cast<size_t>(i) * ref.step] == e[columnTable[i]];
        matches += m;
        misses += count - m;
        if (misses > allowed) break;
    }
    return static_cast<float>(matches) / static_cast<float>(n);
}

// Rotation score (see MP_buildAlignmentRotateSingle).
float rotateScore(const RefSamples& ref, const unsigned char* bitmap, int width, int height, float angle, float cx,
                  float cy, float threshold)
{
    const int xs = ref.xs, ys = ref.ys;
    const std::int64_t L = static_cast<std::int64_t>(width / xs) * height / ys;
    const std::int64_t s = (width + xs - 1) / xs;
    const auto need = static_cast<std::int64_t>(static_cast<float>(L) * threshold);
    const Rotation rot = rotationOf(angle, cx, cy);
    const size_t w = static_cast<size_t>(width);
    const float stepX = rot.c * static_cast<float>(xs), stepY = rot.s * static_cast<float>(xs);

    std::int64_t matches = 0;
    std::int64_t r = 0;
    for (int y = 0; y < height; y += ys, ++r) {
        const float fy = static_cast<float>(y);
        const unsigned char* rr = ref.row(static_cast<int>(r));
        float px = rot.px(0.0f, fy), py = rot.py(0.0f, fy);
        int m = 0;
        for (int x = 0, k = 0; x < width; x += xs, ++k, px += stepX, py += stepY) {
            const int ix = nearest(px), iy = nearest(py);
            if (ix < 0 || ix >= width || iy < 0 || iy >= height) continue;
            m += rr[static_cast<size_t>(k) * ref.step] == bitmap[static_cast<size_t>(iy) * w + static_cast<size_t>(ix)];
        }
        matches += m;
        if (threshold > 0.0f && matches + L - (r - 1) * s < need) break;
    }
    return static_cast<float>(matches) / static_cast<float>(std::max<std::int64_t>(1, L));
}

// Room for the zoom's column tables: the smoothing scratch (free until the measurement after)
// when it is large enough, else an allocation.
struct ZoomTables {
    float* xs = nullptr;
    int *i0 = nullptr, *i1 = nullptr, *wx = nullptr;
    unsigned short* blended = nullptr;
    std::unique_ptr<unsigned char[]> owned;

    bool prepare(unsigned char* scratch, size_t scratchBytes, int width)
    {
        const size_t w = static_cast<size_t>(width);
        const size_t need = 16 * w + 6 * w + 16;
        unsigned char* base = scratch;
        if (scratchBytes < need) {
            owned.reset(new (std::nothrow) unsigned char[need]);
            base = owned.get();
            if (!base) return false;
        }
        const auto at = reinterpret_cast<std::uintptr_t>(base);
        auto* p = reinterpret_cast<unsigned char*>((at + 15) & ~std::uintptr_t{15});
        xs = reinterpret_cast<float*>(p);
        i0 = reinterpret_cast<int*>(p + 4 * w);
        i1 = reinterpret_cast<int*>(p + 8 * w);
        wx = reinterpret_cast<int*>(p + 12 * w);
        blended = reinterpret_cast<unsigned short*>(p + 16 * w);
        return true;
    }
};

void resampleZoom(const unsigned short* in, unsigned short* out, int width, int height, float f, float cx, float cy,
                  int interpolation, ZoomTables& t)
{
    const size_t w = static_cast<size_t>(width);
    const size_t rowValues = w * 3;
    const float x0 = cx + (0.0f - cx) * f;
    const float xLast = x0 + static_cast<float>(width) * f;
    const bool clip = x0 < 0.0f || xLast >= static_cast<float>(width);
    // Source columns, summed in single precision step by step as the row fetches do; with
    // clipping only the columns whose source lies inside are written (first .. end - 1).
    int first = 0, end = width;
    if (interpolation > 0) {
        float x = x0;
        for (int i = 0; i < width; ++i, x += f) t.xs[i] = x;
        if (clip) {
            auto inside = [&](float v) {
                const int ix = MP_SamplingDetail::truncSafe(v);
                return ix >= 0 && ix < width;
            };
            while (first < width && !inside(t.xs[first])) ++first;
            end = first;
            while (end < width && inside(t.xs[end])) ++end;
        }
        MP_AlignFrame::zoomColumns(t.xs, width, width, t.i0, t.i1, t.wx);
    }
    for (int y = 0; y < height; ++y) {
        unsigned short* dst = out + static_cast<size_t>(y) * rowValues;
        const unsigned short* own = in + static_cast<size_t>(y) * rowValues;
        const float sy = cy + (static_cast<float>(y) - cy) * f;
        const int iy = static_cast<int>(sy);
        if (iy < 0 || iy >= height || !(sy > -1.0f)) {
            // Source row outside: the row keeps the exposure's own pixels.
            std::memcpy(dst, own, rowValues * sizeof(unsigned short));
            continue;
        }
        if (interpolation > 0) {
            if (first > 0) std::memcpy(dst, own, static_cast<size_t>(first) * 3 * sizeof(unsigned short));
            if (end < width)
                std::memcpy(dst + static_cast<size_t>(end) * 3, own + static_cast<size_t>(end) * 3,
                            static_cast<size_t>(width - end) * 3 * sizeof(unsigned short));
            MP_AlignFrame::zoomRow(in, width, height, sy, t.i0, t.i1, t.wx, first, end, t.blended, dst);
            continue;
        }
        // Nearest pixel, as the score compares.
        const int ny = nearest(sy);
        if (ny < 0 || ny >= height) {
            std::memcpy(dst, own, rowValues * sizeof(unsigned short));
            continue;
        }
        const unsigned short* src = in + static_cast<size_t>(ny) * rowValues;
        for (int x = 0; x < width; ++x) {
            const int ix = nearest(cx + (static_cast<float>(x) - cx) * f);
            const unsigned short* p =
                (ix < 0 || ix >= width) ? own + static_cast<size_t>(x) * 3 : src + static_cast<size_t>(ix) * 3;
            unsigned short* d = dst + static_cast<size_t>(x) * 3;
            d[0] = p[0];
            d[1] = p[1];
            d[2] = p[2];
        }
    }
}

// Tile statistics of how much better `map` than `base` (both: reference (x, y) to exposure position, as
// floats) matches the exposure bitmap with the reference: about kGainSamples reference positions (nearest
// pixel, those that both map inside the picture), their gains summed per tile of a tiles x tiles grid of the
// frame. Neighbouring positions share noise, so the tiles rather than the positions are the independent
// measurements: the spread of the tiles' gains gives the standard error of the mean gain.
constexpr std::int64_t kGainSamples = 1 << 18;
constexpr int kMaxGainTiles = 16;

struct TileGain {
    std::int64_t positions = 0;  // positions compared
    std::int64_t gain = 0;       // matches of map less matches of base over them
    int tiles = 0;               // tiles holding positions
    double mean = 0.0;           // gain per position
    double error = 0.0;          // its standard error from the tiles' spread (0 for fewer than 2 tiles)
};

template <class Map, class Base>
TileGain tileGain(const unsigned char* ref, const unsigned char* bmp, int width, int height, int tiles, const Map& map,
                  const Base& base)
{
    const std::int64_t pixelCount = static_cast<std::int64_t>(width) * height;
    const int step = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(pixelCount) / kGainSamples)));
    std::int64_t n[kMaxGainTiles * kMaxGainTiles] = {}, gain[kMaxGainTiles * kMaxGainTiles] = {};
    const size_t w = static_cast<size_t>(width);
    auto at = [&](const auto& m, int x, int y, size_t& index) {
        float px, py;
        m(static_cast<float>(x), static_cast<float>(y), px, py);
        const int ix = nearest(px), iy = nearest(py);
        if (ix < 0 || ix >= width || iy < 0 || iy >= height) return false;
        index = static_cast<size_t>(iy) * w + static_cast<size_t>(ix);
        return true;
    };
    for (int y = 0; y < height; y += step) {
        const int ty = static_cast<int>(static_cast<std::int64_t>(y) * tiles / height);
        const unsigned char* r = ref + static_cast<size_t>(y) * w;
        for (int x = 0; x < width; x += step) {
            size_t to = 0, from = 0;
            if (!at(base, x, y, from) || !at(map, x, y, to)) continue;
            const int tile = ty * tiles + static_cast<int>(static_cast<std::int64_t>(x) * tiles / width);
            ++n[tile];
            gain[tile] += static_cast<int>(r[x] == bmp[to]) - static_cast<int>(r[x] == bmp[from]);
        }
    }
    TileGain g;
    for (int t = 0; t < tiles * tiles; ++t) {
        g.positions += n[t];
        g.gain += gain[t];
        g.tiles += n[t] > 0;
    }
    if (g.positions == 0) return g;
    g.mean = static_cast<double>(g.gain) / static_cast<double>(g.positions);
    if (g.tiles < 2) return g;
    double spread = 0.0;
    for (int t = 0; t < tiles * tiles; ++t) {
        if (n[t] == 0) continue;
        const double weight = static_cast<double>(n[t]) / static_cast<double>(g.positions);
        const double d = static_cast<double>(gain[t]) / static_cast<double>(n[t]) - g.mean;
        spread += weight * weight * d * d;
    }
    g.error = std::sqrt(spread * g.tiles / (g.tiles - 1));
    return g;
}

// Model selection. A rotation about a far centre, or a zoom about a corner, moves the part of the
// picture that holds structure much as a shift does; on a dark, noisy exposure the sampled scores
// of the many rotation and zoom candidates then find one that fits the noise a little better than
// the shift. A rotation or zoom is therefore kept only when it matches the exposure bitmap
// better than the best pure shift by more than kModelNoiseMargin standard errors of that comparison
// (over kModelTiles x kModelTiles tiles).
constexpr int kModelTiles = 8;
constexpr float kModelNoiseMargin = 3.0f;

// Whether `map` (reference (x, y) to exposure position, as floats; an affine map) beats the best
// shift clearly.
template <class Map>
bool beatsShift(const unsigned char* ref, const unsigned char* bmp, int width, int height, const Map& map)
{
    // The competing shifts reach as far as the transform moves any point of the frame (the
    // largest movement of an affine map lies at a corner), within the shift search's own range.
    float reach = 0.0f;
    for (const float cy : {0.0f, static_cast<float>(height)})
        for (const float cx : {0.0f, static_cast<float>(width)}) {
            float px, py;
            map(cx, cy, px, py);
            reach = std::max({reach, std::fabs(px - cx), std::fabs(py - cy)});
        }
    const int half = std::min(scrollHalf(width, height, 1.0f), static_cast<int>(std::min(reach, 1.0e6f)) + 2);
    bool ok = true;
    const MP_AlignScrollResult shift = findScrollWithin(ref, bmp, width, height, half, ok);
    if (!ok) return true;  // no comparison possible: the search's own judgement stands
    const TileGain g = tileGain(ref, bmp, width, height, kModelTiles, map,
                                [&shift](float x, float y, float& px, float& py) {
                                    px = x + static_cast<float>(shift.dx);
                                    py = y + static_cast<float>(shift.dy);
                                });
    if (g.positions == 0 || g.gain <= 0) return false;
    if (g.tiles < 2) return true;
    return g.mean > kModelNoiseMargin * g.error;
}

// Whether a move is clear of noise. On a tripod series the frames next to the darkest match the master
// mostly in noise and in the broad shapes of their level areas, which the exposure bends: their score over
// all shifts is a low, flat hill whose top the noise places anywhere within tens of pixels, a few
// hundredths above the frame where it stands, and a search takes it. A move is therefore kept only when it
// gains over the frame left where it stands and either its gain exceeds kClearNoiseMargin standard errors
// of how it spreads over the kClearTiles x kClearTiles tiles of the frame (a frame whose structure plainly
// locates it), or the frame is located at a coarser scale (coarseLocates).
// Measured on 1024 x 676 JPEG brackets of 16 frames over 15 EV with noise of 3 to 10 steps, made without
// shake from seven real radiance maps: the moves the searches found on frames in place reached 7.2 standard
// errors at the fine scale, and none of them was located at the coarse one (coarse gains of at most 2.0
// standard errors, coarse shifts 12 to 40 pixels from the move); every frame of the 16 brackets stays
// where it was. The true moves of the hand-held test brackets (1 to 50 pixels, rotations up to 1.5
// degrees, zooms up to 2 %) are kept.
constexpr int kClearTiles = 16;
constexpr float kClearNoiseMargin = 10.0f;
static_assert(kClearTiles <= kMaxGainTiles && kModelTiles <= kMaxGainTiles);

// The coarse scale: box means over kCoarse x kCoarse pixels, in which the noise has averaged away and the
// structure that locates a frame is left. The move, scaled to it, is located there when it gains over the
// shrunk frame left where it stands by more than kModelNoiseMargin standard errors (kModelTiles x kModelTiles
// tiles), or when it gains at all and the shift search at that scale puts the frame's centre within
// kCoarseAgreement pixels of where the move puts it. A move that shrinks to less than a coarse pixel
// everywhere is located when its fine gain exceeds kSubCoarseNoiseMargin standard errors. Frames under
// kCoarseMinimum coarse pixels a side are left to the fine measurement.
constexpr int kCoarse = 4;
constexpr float kCoarseAgreement = 6.0f;
constexpr int kCoarseMinimum = 64;
constexpr double kSubCoarseNoiseMargin = 5.0;

template <class Map>
bool coarseLocates(const unsigned short* master, const unsigned short* exposure, int width, int height,
                   const Map& map, double fineMargin)
{
    const int cw = width / kCoarse, ch = height / kCoarse;
    if (cw < kCoarseMinimum || ch < kCoarseMinimum) return true;
    const size_t n = static_cast<size_t>(cw) * static_cast<size_t>(ch);
    std::unique_ptr<unsigned short[]> images(new (std::nothrow) unsigned short[6 * n]);
    std::unique_ptr<unsigned char[]> bitmaps(new (std::nothrow) unsigned char[3 * n]);
    if (!images || !bitmaps) return true;  // no comparison possible: the fine measurement stands
    auto shrink = [&](const unsigned short* in, unsigned short* out) {
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x)
                for (int c = 0; c < 3; ++c) {
                    std::uint32_t sum = 0;
                    for (int v = 0; v < kCoarse; ++v) {
                        const unsigned short* row =
                            in + (static_cast<size_t>(y * kCoarse + v) * static_cast<size_t>(width) +
                                  static_cast<size_t>(x * kCoarse)) * 3 + c;
                        for (int u = 0; u < kCoarse; ++u) sum += row[3 * u];
                    }
                    out[(static_cast<size_t>(y) * cw + static_cast<size_t>(x)) * 3 + c] =
                        static_cast<unsigned short>(sum / (kCoarse * kCoarse));
                }
    };
    unsigned short* m = images.get();
    unsigned short* e = images.get() + 3 * n;
    shrink(master, m);
    shrink(exposure, e);
    unsigned char* ref = bitmaps.get();
    unsigned char* bmp = bitmaps.get() + n;
    MP_convertToSmoothedMTB(m, ref, bitmaps.get() + 2 * n, cw, ch, nullptr, nullptr, nullptr);
    MP_convertToSmoothedMTB(e, bmp, bitmaps.get() + 2 * n, cw, ch, nullptr, nullptr, nullptr);
    // A coarse pixel (x, y) covers the fine pixels kCoarse x .. kCoarse x + kCoarse - 1; its centre moves as
    // the fine centre does.
    constexpr float k = static_cast<float>(kCoarse), centre = 0.5f * (k - 1.0f);
    bool moves = false;
    const auto coarse = [&](float x, float y, float& px, float& py) {
        map(x * k + centre, y * k + centre, px, py);
        px = (px - centre) / k;
        py = (py - centre) / k;
        moves = moves || nearest(px) != static_cast<int>(x) || nearest(py) != static_cast<int>(y);
    };
    const TileGain g = tileGain(ref, bmp, cw, ch, kModelTiles, coarse, [](float x, float y, float& px, float& py) {
        px = x;
        py = y;
    });
    if (!moves) return fineMargin > kSubCoarseNoiseMargin;
    if (g.gain <= 0) return false;
    if (g.tiles < 2 || g.mean > kModelNoiseMargin * g.error) return true;
    bool ok = true;
    const int half = std::min(scrollHalf(width, height, 1.0f) / kCoarse + 2, std::max(cw, ch) - 1);
    const MP_AlignScrollResult found = findScrollWithin(ref, bmp, cw, ch, half, ok);
    if (!ok) return true;
    const float cx = static_cast<float>(width) * 0.5f, cy = static_cast<float>(height) * 0.5f;
    float px, py;
    map(cx, cy, px, py);
    return std::fabs(static_cast<float>(found.dx * kCoarse) - (px - cx)) <= kCoarseAgreement &&
           std::fabs(static_cast<float>(found.dy * kCoarse) - (py - cy)) <= kCoarseAgreement;
}

// `map`: reference (x, y) to exposure position; ref and bmp the fine bitmaps of the search, master and
// exposure its pictures.
template <class Map>
bool clearOfNoise(const unsigned char* ref, const unsigned char* bmp, const unsigned short* master,
                  const unsigned short* exposure, int width, int height, const Map& map)
{
    const TileGain g = tileGain(ref, bmp, width, height, kClearTiles, map, [](float x, float y, float& px, float& py) {
        px = x;
        py = y;
    });
    if (g.positions == 0 || g.gain <= 0) return false;
    if (g.tiles < 2) return true;
    const double margin = g.error > 0.0 ? g.mean / g.error : static_cast<double>(kClearNoiseMargin);
    return margin >= kClearNoiseMargin || coarseLocates(master, exposure, width, height, map, margin);
}

// Congruence of the exposure bitmap moved by `map` (nearest pixel; positions whose source lies
// outside keep their own level, as the resampling keeps their pixels) with the reference, at the
// positions MP_calcMTBcongruence compares. The rotation and zoom are judged by it rather than by
// the bitmap of the interpolated picture: interpolation shifts that bitmap's levels on noisy or
// coarsely quantised pictures (smoothing noise away raises the congruence, values between the
// 8-bit steps of a dark camera picture fall on other sides of the level thresholds and lower it),
// so a fit to noise could gain and a true rotation lose.
template <class Map>
float movedCongruence(const unsigned char* ref, const unsigned char* bmp, int width, int height, const Map& map)
{
    const size_t w = static_cast<size_t>(width);
    std::int64_t matches = 0;
    for (int y = 0; y < height; y += 4) {
        const unsigned char* r = ref + static_cast<size_t>(y) * w;
        for (int x = 0; x < width; x += 4) {
            float px, py;
            map(static_cast<float>(x), static_cast<float>(y), px, py);
            const int ix = nearest(px), iy = nearest(py);
            const bool inside = ix >= 0 && ix < width && iy >= 0 && iy < height;
            const size_t at = inside ? static_cast<size_t>(iy) * w + static_cast<size_t>(ix)
                                     : static_cast<size_t>(y) * w + static_cast<size_t>(x);
            matches += r[x] == bmp[at];
        }
    }
    const std::int64_t samples = static_cast<std::int64_t>((width + 3) / 4) * ((height + 3) / 4);
    return static_cast<float>(matches) / static_cast<float>(samples);
}

MP_AlignZoomResult findZoom(int* table, const unsigned char* ref, const unsigned char* bmp, int width, int height)
{
    const float hw = static_cast<float>(width) * 0.5f, hh = static_cast<float>(height) * 0.5f;
    // The reference samples of the centre and of the other centres (one copy when the rates agree).
    const RefSamples atCentre = RefSamples::gathered(ref, width, height, sampleStep(width, MP_align_zoom_abtastrateC),
                                                     sampleStep(height, MP_align_zoom_abtastrateC));
    const bool sameRate = MP_align_zoom_abtastrate == MP_align_zoom_abtastrateC;
    const RefSamples elsewhere =
        sameRate ? RefSamples{}
                 : RefSamples::gathered(ref, width, height, sampleStep(width, MP_align_zoom_abtastrate),
                                        sampleStep(height, MP_align_zoom_abtastrate));
    auto score = [&](float f, float cx, float cy, float threshold) {
        const RefSamples& r = sameRate || isCentre(width, height, cx, cy) ? atCentre : elsewhere;
        return zoomScore(table, r, bmp, width, height, f, cx, cy, threshold);
    };
    const float identity = score(1.0f, hw, hh, 0.0f);
    MP_AlignZoomResult best{1.0f, hw, hh, identity};

    const int C = std::max(0, MP_align_zoom_centersteps);
    const int S = std::max(1, MP_align_zoom_steps);
    const float P = MP_align_zoom_percent;
    for (int k = 0; k <= 2 * C; ++k) {
        const float cy = hh + static_cast<float>(alternating(k)) / static_cast<float>(C + 1) * hh;
        for (int m = 0; m <= 2 * C; ++m) {
            const float cx = hw + static_cast<float>(alternating(m)) / static_cast<float>(C + 1) * hw;
            for (int i = 1; i <= 2 * S; ++i) {
                const float f = 1.0f - static_cast<float>(alternating(i)) * P / static_cast<float>(S);
                const float s = score(f, cx, cy, best.score);
                if (s > best.score) best = {f, cx, cy, s};
            }
        }
    }
    // Finer factors about the best one, at the best centre.
    const float base = best.factor;
    const float fine = P / static_cast<float>(S * S);
    for (int i = 1; i <= 2 * S - 2; ++i) {
        const float f = base - static_cast<float>(alternating(i)) * fine;
        const float s = score(f, best.cx, best.cy, best.score);
        if (s > best.score) {
            best.factor = f;
            best.score = s;
        }
    }
    if (best.factor != 1.0f) {
        const MP_AlignZoomResult z = best;
        const bool kept = beatsShift(ref, bmp, width, height, [&z](float x, float y, float& px, float& py) {
            px = z.cx + (x - z.cx) * z.factor;
            py = z.cy + (y - z.cy) * z.factor;
        });
        if (!kept) return {1.0f, hw, hh, identity};
    }
    return best;
}

// ---------------------------------------------------------------------------------------------
// Rotation

// Rows are independent: they run on bands. MP_CANCELLED when a cancel dropped bands (the result
// is then incomplete).
int resampleRotate(const unsigned short* in, unsigned short* out, int width, int height, const Rotation& r,
                   int interpolation)
{
    const size_t w = static_cast<size_t>(width);
    return MP_ForEachBand(height, [&](int yStart, int yEnd, int) {
        constexpr int kChunk = 256;
        float xs[kChunk], ys[kChunk];
        for (int y = yStart; y < yEnd; ++y) {
            const float fy = static_cast<float>(y);
            // Row start and per-column step of the affine map, in double so the row needs no summing.
            const double sx0 = static_cast<double>(r.cx) + (0.0 - r.cx) * r.c - (fy - static_cast<double>(r.cy)) * r.s;
            const double sy0 = static_cast<double>(r.cy) + (0.0 - r.cx) * r.s + (fy - static_cast<double>(r.cy)) * r.c;
            const unsigned short* own = in + static_cast<size_t>(y) * w * 3;
            unsigned short* dst = out + static_cast<size_t>(y) * w * 3;
            for (int x0 = 0; x0 < width; x0 += kChunk) {
                const int n = std::min(kChunk, width - x0);
                for (int k = 0; k < n; ++k) {
                    xs[k] = static_cast<float>(sx0 + (x0 + k) * static_cast<double>(r.c));
                    ys[k] = static_cast<float>(sy0 + (x0 + k) * static_cast<double>(r.s));
                }
                // Runs of pixels whose source lies inside are sampled; the others keep their value.
                auto inside = [&](int j) {
                    if (interpolation > 0) {
                        const int ix = static_cast<int>(xs[j]), iy = static_cast<int>(ys[j]);
                        return ix >= 0 && ix < width && iy >= 0 && iy < height && xs[j] > -1.0f && ys[j] > -1.0f;
                    }
                    const int ix = nearest(xs[j]), iy = nearest(ys[j]);
                    return ix >= 0 && ix < width && iy >= 0 && iy < height;
                };
                // Source positions change monotonically along the row: with both ends inside, so is
                // every pixel between them.
                const bool allInside = inside(0) && inside(n - 1);
                int k = 0;
                while (k < n) {
                    int e = allInside ? n : k;
                    while (e < n && inside(e)) ++e;
                    unsigned short* d = dst + static_cast<size_t>(x0 + k) * 3;
                    if (e > k) {
                        if (interpolation > 0) {
                            MP_AlignFrame::alignSampleRow(in, width, height, xs + k, ys + k, 0.0f, e - k, d);
                        } else {
                            for (int j = k; j < e; ++j, d += 3) {
                                // Nearest pixel, as the score compares.
                                const unsigned short* p =
                                    in +
                                    (static_cast<size_t>(nearest(ys[j])) * w + static_cast<size_t>(nearest(xs[j]))) * 3;
                                d[0] = p[0];
                                d[1] = p[1];
                                d[2] = p[2];
                            }
                        }
                        k = e;
                        continue;
                    }
                    while (e < n && !inside(e)) ++e;
                    std::memcpy(d, own + static_cast<size_t>(x0 + k) * 3,
                                static_cast<size_t>(e - k) * 3 * sizeof(unsigned short));
                    k = e;
                }
            }
        }
    });
}

MP_AlignRotateResult findRotate(const unsigned char* ref, const unsigned char* bmp, int width, int height)
{
    constexpr float kPi = 3.14159265358979323846f;
    const float hw = static_cast<float>(width) * 0.5f, hh = static_cast<float>(height) * 0.5f;
    const RefSamples atCentre = RefSamples::gathered(ref, width, height, sampleStep(width, MP_align_rotate_abtastrateC),
                                                     sampleStep(height, MP_align_rotate_abtastrateC));
    const bool sameRate = MP_align_rotate_abtastrate == MP_align_rotate_abtastrateC;
    const RefSamples elsewhere =
        sameRate ? RefSamples{}
                 : RefSamples::gathered(ref, width, height, sampleStep(width, MP_align_rotate_abtastrate),
                                        sampleStep(height, MP_align_rotate_abtastrate));
    auto score = [&](float a, float cx, float cy, float threshold) {
        const RefSamples& r = sameRate || isCentre(width, height, cx, cy) ? atCentre : elsewhere;
        return rotateScore(r, bmp, width, height, a, cx, cy, threshold);
    };
    const float u = score(0.0f, hw, hh, 0.0f);
    MP_AlignRotateResult best{0.0f, hw, hh, u};

    const int N = std::max(1, MP_align_rotate_anglesteps);
    const int c = N <= 3 ? 1 : N <= 15 ? 2 : N <= 48 ? 3 : N <= 120 ? 4 : 5;
    const float maxAngle = MP_align_rotate_maxangle * kPi / 180.0f;
    auto angleOf = [&](int x, int dir) {
        const float q = static_cast<float>(x) / static_cast<float>(N);
        return static_cast<float>(dir) * q * q * maxAngle;
    };

    const int D = std::max(0, MP_align_rotate_centersteps);
    for (int k = 0; k <= 2 * D; ++k) {
        const float cy = hh + static_cast<float>(alternating(k)) / static_cast<float>(D + 1) * hh;
        for (int m = 0; m <= 2 * D; ++m) {
            const float cx = hw + static_cast<float>(alternating(m)) / static_cast<float>(D + 1) * hw;
            for (int dir = -1; dir <= 1; dir += 2) {
                auto tryAngle = [&](int x) {
                    const float a = angleOf(x, dir);
                    const float s = score(a, cx, cy, best.score);
                    if (s > best.score) best = {a, cx, cy, s};
                    return s;
                };
                // Coarse run.
                float reference = u;
                int e = 0;
                float previous = u;
                int falls = 0;
                for (int x = c; x <= N; x += c) {
                    const float s = tryAngle(x);
                    if (s > reference) {
                        reference = best.score;
                        e = x;
                    }
                    falls = s < previous ? falls + 1 : 0;
                    previous = s;
                    if (falls >= 3 && s < 0.95f * u) break;
                }
                // Fine run next to the step of the last rise.
                const int from = std::max(1, e - (c - 1)), to = std::min(N, e + (c - 1));
                for (int x = from; x <= to; ++x)
                    if (x % c != 0) tryAngle(x);
            }
        }
    }
    if (best.angle != 0.0f) {
        const Rotation rot = rotationOf(best.angle, best.cx, best.cy);
        const bool kept = beatsShift(ref, bmp, width, height, [&rot](float x, float y, float& px, float& py) {
            px = rot.px(x, y);
            py = rot.py(x, y);
        });
        if (!kept) return {0.0f, hw, hh, u};
    }
    return best;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scores

float MP_buildAlignmentZoomSingle(int* columnTable, const unsigned char* reference, const unsigned char* bitmap,
                                  int width, int height, float factor, float cx, float cy, float threshold)
{
    if (!reference || !bitmap || width <= 0 || height <= 0) return 0.0f;
    const int rate = isCentre(width, height, cx, cy) ? MP_align_zoom_abtastrateC : MP_align_zoom_abtastrate;
    const RefSamples samples = RefSamples::direct(reference, width, sampleStep(width, rate), sampleStep(height, rate));
    return zoomScore(columnTable, samples, bitmap, width, height, factor, cx, cy, threshold);
}

float MP_buildAlignmentRotateSingle(void* /*scratch*/, const unsigned char* reference, const unsigned char* bitmap,
                                    int width, int height, float angle, float cx, float cy, float threshold)
{
    if (!reference || !bitmap || width <= 0 || height <= 0) return 0.0f;
    const int rate = isCentre(width, height, cx, cy) ? MP_align_rotate_abtastrateC : MP_align_rotate_abtastrate;
    const RefSamples samples = RefSamples::direct(reference, width, sampleStep(width, rate), sampleStep(height, rate));
    return rotateScore(samples, bitmap, width, height, angle, cx, cy, threshold);
}

// ---------------------------------------------------------------------------------------------
// Searches alone

MP_AlignScrollResult MP_findAlignmentScroll(const unsigned char* reference, const unsigned char* bitmap, int width,
                                            int height, float radius)
{
    if (!reference || !bitmap || width <= 0 || height <= 0) return {0, 0, 0.0f};
    bool ok = true;
    return findScroll(reference, bitmap, width, height, radius, ok);
}

MP_AlignZoomResult MP_findAlignmentZoom(const unsigned char* reference, const unsigned char* bitmap, int width,
                                        int height)
{
    if (!reference || !bitmap || width <= 0 || height <= 0)
        return {1.0f, static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f, 0.0f};
    std::unique_ptr<int[]> table(new (std::nothrow) int[MP_ALIGN_TABLE_SIZE]);
    return findZoom(table.get(), reference, bitmap, width, height);
}

MP_AlignRotateResult MP_findAlignmentRotate(const unsigned char* reference, const unsigned char* bitmap, int width,
                                            int height)
{
    if (!reference || !bitmap || width <= 0 || height <= 0)
        return {0.0f, static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f, 0.0f};
    return findRotate(reference, bitmap, width, height);
}

// ---------------------------------------------------------------------------------------------
// Searches

int MP_UI_buildAlignmentScroll(unsigned char* work, const unsigned short* master, unsigned short* exposure, int width,
                               int height, float* before, float /*quality*/, float radius, float* after, int* left,
                               int* top, int* right, int* bottom, const unsigned char* reference,
                               MP_AlignKeptBitmap* kept)
{
    setRect(left, top, right, bottom, 0, 0, width, height);
    if (!exposure || !master) return MP_ZEROPOINTER;
    const double stamp = MP_UI_GetActualTime();
    float b = 0.0f, a = 0.0f;
    int status;
    {
        Work areas;
        status = MP_AlignFrame::begin(areas, work, exposure, width, height, reference, true, b, before, kept);
        if (status == MP_SUCCESS) {
            bool ok = true;
            const MP_AlignScrollResult best = findScroll(reference, areas.bitmap, width, height, radius, ok);
            if (!ok) {
                status = MP_OUTOFMEMORY;
            } else if (best.dx == 0 && best.dy == 0) {
                status = MP_NOTBETTER;
            } else if (!clearOfNoise(reference, areas.bitmap, master, exposure, width, height,
                                     [&best](float x, float y, float& px, float& py) {
                                         px = x + static_cast<float>(best.dx);
                                         py = y + static_cast<float>(best.dy);
                                     })) {
                std::printf("AlignScroll: the shift %d,%d is not clear of noise; the frame stays where it is\n",
                            best.dx, best.dy);
                status = MP_NOTBETTER;
            } else {
                if (kept) kept->valid = false;  // the measurement after overwrites the bitmap
                resampleScroll(exposure, areas.image, width, height, best.dx, best.dy);
                status = MP_AlignFrame::finish(areas, exposure, width, height, reference, b, a, after);
                if (status == MP_SUCCESS)
                    setRect(left, top, right, bottom, -best.dx, -best.dy, width - best.dx, height - best.dy);
            }
        }
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("AlignScroll %f -> %f | Time:%9.2f ms \r\n", b, a, MP_UI_CalcTimeDifference(stamp));
    return status;
}

int MP_UI_buildAlignmentZoom(int /*pass*/, unsigned char* work, const unsigned short* master, unsigned short* exposure,
                             int width, int height, int interpolation, float* before, float* after, int* left, int* top,
                             int* right, int* bottom, const unsigned char* reference, MP_AlignKeptBitmap* kept)
{
    if (!exposure || !master) return MP_ZEROPOINTER;
    const double stamp = MP_UI_GetActualTime();
    float b = 0.0f, a = 0.0f;
    int status;
    {
        Work areas;
        std::unique_ptr<int[]> table;
        status = MP_AlignFrame::begin(areas, work, exposure, width, height, reference, false, b, before, kept);
        if (status == MP_SUCCESS && width < MP_ALIGN_TABLE_SIZE && height < MP_ALIGN_TABLE_SIZE) {
            table.reset(new (std::nothrow) int[MP_ALIGN_TABLE_SIZE]);
            if (!table) status = MP_OUTOFMEMORY;
        }
        if (status == MP_SUCCESS) {
            const MP_AlignZoomResult best = findZoom(table.get(), reference, areas.bitmap, width, height);
            const auto zoomed = [&best](float x, float y, float& px, float& py) {
                px = best.cx + (x - best.cx) * best.factor;
                py = best.cy + (y - best.cy) * best.factor;
            };
            if (std::fabs(best.factor - 1.0f) <= 0.0001f) {
                status = MP_NOTBETTER;
            } else if (!clearOfNoise(reference, areas.bitmap, master, exposure, width, height, zoomed)) {
                std::printf("AlignZoom: the factor %f about %.1f,%.1f is not clear of noise; the frame stays where it "
                            "is\n",
                            best.factor, best.cx, best.cy);
                status = MP_NOTBETTER;
            } else {
                if (kept) kept->valid = false;  // the exposure may change
                ZoomTables tables;
                if (!tables.prepare(areas.scratch, MP_AlignFrame::pixels(width, height), width)) {
                    status = MP_OUTOFMEMORY;
                } else {
                    resampleZoom(exposure, areas.image, width, height, best.factor, best.cx, best.cy, interpolation,
                                 tables);
                    const float moved = movedCongruence(reference, areas.bitmap, width, height, zoomed);
                    status = MP_AlignFrame::accept(areas, exposure, width, height, b, moved, a, after);
                }
                if (status == MP_SUCCESS && best.factor > 1.0f) {
                    const float g = best.factor - 1.0f;
                    setRect(left, top, right, bottom, static_cast<int>(best.cx * g), static_cast<int>(best.cy * g),
                            width - static_cast<int>((static_cast<float>(width) - best.cx) * g),
                            height - static_cast<int>((static_cast<float>(height) - best.cy) * g));
                }
            }
        }
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("AlignZoom   %f -> %f | Time:%9.2f ms \r\n", b, a, MP_UI_CalcTimeDifference(stamp));
    return status;
}

int MP_UI_buildAlignmentRotate(int /*pass*/, unsigned char* work, const unsigned short* master,
                               unsigned short* exposure, int width, int height, int interpolation, float* before,
                               float* after, int* left, int* top, int* right, int* bottom,
                               const unsigned char* reference, MP_AlignKeptBitmap* kept)
{
    constexpr float kPi = 3.14159265358979323846f;
    if (!exposure || !master) return MP_ZEROPOINTER;
    const double stamp = MP_UI_GetActualTime();
    float b = 0.0f, a = 0.0f;
    int status;
    {
        Work areas;
        status = MP_AlignFrame::begin(areas, work, exposure, width, height, reference, false, b, before, kept);
        if (status == MP_SUCCESS) {
            const MP_AlignRotateResult best = findRotate(reference, areas.bitmap, width, height);
            const Rotation rot = rotationOf(best.angle, best.cx, best.cy);
            const auto rotated = [&rot](float x, float y, float& px, float& py) {
                px = rot.px(x, y);
                py = rot.py(x, y);
            };
            if (std::fabs(best.angle * 180.0f / kPi) <= 0.0001f) {
                status = MP_NOTBETTER;
            } else if (!clearOfNoise(reference, areas.bitmap, master, exposure, width, height, rotated)) {
                std::printf("AlignRotate: the angle %f about %.1f,%.1f is not clear of noise; the frame stays where it "
                            "is\n",
                            best.angle * 180.0f / kPi, best.cx, best.cy);
                status = MP_NOTBETTER;
            } else {
                if (kept) kept->valid = false;  // the exposure may change
                if (resampleRotate(exposure, areas.image, width, height, rot, interpolation) != MP_SUCCESS)
                    return MP_CANCELLED;
                const float moved = movedCongruence(reference, areas.bitmap, width, height, rotated);
                status = MP_AlignFrame::accept(areas, exposure, width, height, b, moved, a, after);
                if (status == MP_SUCCESS) {
                    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
                    const int l = std::max(0, static_cast<int>(std::max(rot.px(0, fh), rot.px(0, 0))));
                    const int r = std::min(width, static_cast<int>(std::min(rot.px(fw, fh), rot.px(fw, 0))));
                    const int t = std::max(0, static_cast<int>(std::max(rot.py(fw, 0), rot.py(0, 0))));
                    const int bt = std::min(height, static_cast<int>(std::min(rot.py(fw, fh), rot.py(0, fh))));
                    setRect(left, top, right, bottom, l, t, r, bt);
                }
            }
        }
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("AlignRotate %f -> %f | Time:%9.2f ms \r\n", b, a, MP_UI_CalcTimeDifference(stamp));
    return status;
}
