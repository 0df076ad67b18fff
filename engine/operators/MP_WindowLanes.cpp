#include "MP_WindowLanes.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "MP_Avx2.h"

namespace {

// A run is summed a window row at a time, kLanes neighbouring pixels together: each window row is
// first turned into float planes (luminance, inside flag, red, green, blue) over the columns the run
// reaches, once for the whole run, so that the lanes read contiguous values. A run that is not a
// multiple of kLanes is padded with lanes whose sums are not handed back.
constexpr int kLanes = 16;
constexpr int kRowColumns = MP_OPERATOR_SPAN + kLanes + 2 * MP_MAX_KERNEL_HEIGHT;

struct RowPlanes {
    float L[kRowColumns], in[kRowColumns], c[3][kRowColumns];
    bool full = false;  // every column inside the picture (or wrapped): every inside flag 1
};

struct Centres {
    float L0[MP_OPERATOR_SPAN + kLanes], C[3][MP_OPERATOR_SPAN + kLanes];
    float W[MP_OPERATOR_SPAN + kLanes], S[5][MP_OPERATOR_SPAN + kLanes];
};

constexpr bool isTone(MP_LaneTerms t)
{
    return t == MP_LaneTerms::Tone || t == MP_LaneTerms::ToneGradient || t == MP_LaneTerms::ToneRoot ||
           t == MP_LaneTerms::ToneColour;
}

// Terms that read the picture's colours besides the plane.
bool readsColour(const MP_LaneQuery& q)
{
    if (!q.plane) return true;
    return q.terms != MP_LaneTerms::Luminance && q.terms != MP_LaneTerms::Tone &&
           q.terms != MP_LaneTerms::ToneGradient && q.terms != MP_LaneTerms::ToneRoot;
}

// Row y of the picture over the columns first .. first + count - 1 (first may lie left of the
// picture, the last column right of it). A column outside the picture is wrapped in panorama mode;
// otherwise its values are 0 and its inside flag 0, which makes its weight exactly 0, so it adds
// nothing, as the walk that skips it (inside, the flag 1 leaves the weight as it is).
inline __attribute__((always_inline)) void fillRow(const MP_LaneQuery& q, int y, int first, int count, RowPlanes& row)
{
    const MP_RadiusWindow& window = *q.window;
    const int width = window.width;
    const std::size_t st = static_cast<std::size_t>(q.stride);
    const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    // The luminance and tone terms with a plane read no colour (the source may then be the plane itself).
    const bool colour = readsColour(q);
    const auto outside = [&](int i) {
        if (window.panorama) {
            int x = (first + i) % width;
            if (x < 0) x += width;
            const std::size_t at = rowStart + static_cast<std::size_t>(x);
            row.L[i] = q.plane ? static_cast<float>(q.plane[at]) : 0.0f;
            row.in[i] = 1.0f;
            if (colour)
                for (int c = 0; c < 3; ++c) row.c[c][i] = static_cast<float>(q.source[st * at + c]);
        } else {
            row.L[i] = 0.0f;
            row.in[i] = 0.0f;
            for (int c = 0; c < 3; ++c) row.c[c][i] = 0.0f;
        }
    };
    row.full = window.panorama || (first >= 0 && first + count <= width);
    int i = 0;
    for (; i < count && first + i < 0; ++i) outside(i);
    const int inside = width - first < count ? width - first : count;
    if (i < inside) {
        const std::size_t at = rowStart + static_cast<std::size_t>(first + i);
        const unsigned short* pl = q.plane ? q.plane + at - i : nullptr;
        if (colour) {
            const unsigned short* px = q.source + st * (at - i);
            for (; i < inside; ++i) {
                row.L[i] = q.plane ? static_cast<float>(pl[i]) : 0.0f;
                row.in[i] = 1.0f;
                for (int c = 0; c < 3; ++c) row.c[c][i] = static_cast<float>(px[st * i + c]);
            }
        } else {
            for (; i < inside; ++i) {
                row.L[i] = static_cast<float>(pl[i]);
                row.in[i] = 1.0f;
            }
        }
    }
    for (; i < count; ++i) outside(i);
}

// Sixteen lanes as one value, so that the sums stay in registers across a window row (arrays of
// sixteen floats went through memory at every sample); each clone splits it into its own vectors.
typedef float Lanes __attribute__((vector_size(4 * kLanes)));
typedef int LaneIndices __attribute__((vector_size(4 * kLanes)));

inline __attribute__((always_inline)) Lanes lanesAt(const float* p)
{
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline __attribute__((always_inline)) void storeLanes(float* p, Lanes v) { std::memcpy(p, &v, sizeof v); }
inline __attribute__((always_inline)) Lanes absOf(Lanes v) { return v < 0.0f ? -v : v; }
// table[index] of every lane.
inline __attribute__((always_inline)) Lanes lookUp(const float* table, Lanes index)
{
    const LaneIndices k = __builtin_convertvector(index, LaneIndices);
    int at[kLanes];
    float v[kLanes];
    std::memcpy(at, &k, sizeof at);
    // Kept a loop, so that the vectoriser makes it a gather where the clone has one.
#pragma GCC unroll 1
    for (int j = 0; j < kLanes; ++j) v[j] = table[at[j]];
    return lanesAt(v);
}

// Adds the samples dx = -h, -h + step ... h of one window row (planes and spatial weights indexed by
// dx from the group's first pixel) to the lanes of group g: per lane the operations of the walk, in
// its order. Full: every inside flag is 1, and a product with it leaves the weight as it is.
template <MP_LaneTerms T, bool Range, bool Full, bool Table>
inline __attribute__((always_inline)) void addRow(const MP_LaneQuery& q, const float* spatial, int h, int step,
                                                  const RowPlanes& row, int offset, Centres& z, int g)
{
    const Lanes L0 = lanesAt(z.L0 + g);
    Lanes C[3], S[5];
    for (int c = 0; c < 3; ++c) C[c] = lanesAt(z.C[c] + g);
    for (int c = 0; c < 5; ++c) S[c] = lanesAt(z.S[c] + g);
    Lanes W = lanesAt(z.W + g);
    const float floor = q.floor;
    const float* power = q.power;
    const float* table = q.table;
    const float* weights = q.weights;
    for (int dx = -h; dx <= h; dx += step) {
        const float sw = spatial[dx];
        const int at = offset + g + dx;
        const Lanes l = lanesAt(row.L + at);
        const Lanes v = l - L0;
        const Lanes d = T == MP_LaneTerms::SignedColour ? (v < 0.0f ? -v - 1.0f : v) : absOf(v);
        Lanes wt = !Range ? sw + Lanes{}
                   : Table ? sw * lookUp(weights, d)
                           : sw * (1.0f / (d * MP_WINDOW_UNIT + floor));
        if (!Full) wt = wt * lanesAt(row.in + at);
        W += wt;
        if (T == MP_LaneTerms::Distances) {
            const Lanes r = lanesAt(row.c[0] + at), gr = lanesAt(row.c[1] + at), b = lanesAt(row.c[2] + at);
            S[0] += wt * (absOf(C[0] - r) + absOf(C[1] - gr) + absOf(C[2] - b));
        } else if (T == MP_LaneTerms::Luminance) {
            S[0] += wt * l;
        } else if (isTone(T)) {
            S[0] += wt * l;
            S[1] += wt * d;
            if (T == MP_LaneTerms::ToneGradient) S[2] += wt * (L0 - l);
            if (T == MP_LaneTerms::ToneRoot) {
                const Lanes r = wt * lookUp(power, d);
                S[2] += v > 0.0f ? -r : r;
            }
            if (T == MP_LaneTerms::ToneColour) {
                S[2] += wt * lanesAt(row.c[0] + at);
                S[3] += wt * lanesAt(row.c[1] + at);
                S[4] += wt * lanesAt(row.c[2] + at);
            }
        } else {
            S[0] += wt * lanesAt(row.c[0] + at);
            S[1] += wt * lanesAt(row.c[1] + at);
            S[2] += wt * lanesAt(row.c[2] + at);
            if (T == MP_LaneTerms::ColourPower) S[3] += wt * lookUp(power, d);
            if (T == MP_LaneTerms::SignedColour) S[3] += wt * lookUp(table, v);
        }
    }
    storeLanes(z.W + g, W);
    for (int c = 0; c < 5; ++c) storeLanes(z.S[c] + g, S[c]);
}

template <MP_LaneTerms T, bool Range, bool Table = false>
inline __attribute__((always_inline)) void sumRun(const MP_LaneQuery& q, int xa, int n, int y, Centres& z)
{
    const MP_RadiusWindow& window = *q.window;
    const std::size_t st = static_cast<std::size_t>(q.stride);
    const std::size_t centre =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(window.width) + static_cast<std::size_t>(xa);
    const int padded = (n + kLanes - 1) / kLanes * kLanes;
    for (int i = 0; i < padded; ++i) {
        const bool real = i < n;
        z.L0[i] = !real       ? 0.0f
                  : q.centres ? static_cast<float>(q.centres[i])
                  : q.plane   ? static_cast<float>(q.plane[centre + i])
                              : 0.0f;
        for (int c = 0; c < 3; ++c)
            z.C[c][i] = real && T == MP_LaneTerms::Distances ? static_cast<float>(q.source[st * (centre + i) + c]) : 0.0f;
        z.W[i] = 0.0f;
        for (int c = 0; c < 5; ++c) z.S[c][i] = 0.0f;
    }
    RowPlanes row;
    int dy0, dy1;
    window.rows(y, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += window.step) {
        const int h = window.half[dy + window.radius];
        fillRow(q, y + dy, xa - h, padded + 2 * h, row);
        const float* spatial = window.weightRow(dy);
        for (int g = 0; g < padded; g += kLanes)
            if (row.full)
                addRow<T, Range, true, Table>(q, spatial, h, window.step, row, h, z, g);
            else
                addRow<T, Range, false, Table>(q, spatial, h, window.step, row, h, z, g);
    }
}

#if MP_HAVE_AVX2_PATH
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void laneSums(const MP_LaneQuery& q, int xa, int n, int y, Centres& z)
{
    const bool range = q.floor > 0.0f;
    const bool table = range && q.weights;
    switch (q.terms) {
    case MP_LaneTerms::Colour:
        if (table) return sumRun<MP_LaneTerms::Colour, true, true>(q, xa, n, y, z);
        return range ? sumRun<MP_LaneTerms::Colour, true>(q, xa, n, y, z)
                     : sumRun<MP_LaneTerms::Colour, false>(q, xa, n, y, z);
    case MP_LaneTerms::Distances: return sumRun<MP_LaneTerms::Distances, true>(q, xa, n, y, z);
    case MP_LaneTerms::ColourPower: return sumRun<MP_LaneTerms::ColourPower, true>(q, xa, n, y, z);
    case MP_LaneTerms::Luminance:
        if (table) return sumRun<MP_LaneTerms::Luminance, true, true>(q, xa, n, y, z);
        return range ? sumRun<MP_LaneTerms::Luminance, true>(q, xa, n, y, z)
                     : sumRun<MP_LaneTerms::Luminance, false>(q, xa, n, y, z);
    case MP_LaneTerms::SignedColour: return sumRun<MP_LaneTerms::SignedColour, true>(q, xa, n, y, z);
    case MP_LaneTerms::Tone:
        return table ? sumRun<MP_LaneTerms::Tone, true, true>(q, xa, n, y, z)
                     : sumRun<MP_LaneTerms::Tone, true, false>(q, xa, n, y, z);
    case MP_LaneTerms::ToneGradient:
        return table ? sumRun<MP_LaneTerms::ToneGradient, true, true>(q, xa, n, y, z)
                     : sumRun<MP_LaneTerms::ToneGradient, true, false>(q, xa, n, y, z);
    case MP_LaneTerms::ToneRoot:
        return table ? sumRun<MP_LaneTerms::ToneRoot, true, true>(q, xa, n, y, z)
                     : sumRun<MP_LaneTerms::ToneRoot, true, false>(q, xa, n, y, z);
    case MP_LaneTerms::ToneColour:
        return table ? sumRun<MP_LaneTerms::ToneColour, true, true>(q, xa, n, y, z)
                     : sumRun<MP_LaneTerms::ToneColour, true, false>(q, xa, n, y, z);
    }
}

}  // namespace

void MP_windowLaneSums(const MP_LaneQuery& query, int x0, int n, int y, MP_LaneSums& z)
{
    Centres centres;
    laneSums(query, x0, n, y, centres);
    for (int i = 0; i < n; ++i) {
        z.W[i] = centres.W[i];
        for (int c = 0; c < 5; ++c) z.S[c][i] = centres.S[c][i];
    }
}
