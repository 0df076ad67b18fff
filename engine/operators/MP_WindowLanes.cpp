#include "MP_WindowLanes.h"

#include <cmath>
#include <cstddef>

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
};

struct Centres {
    float L0[MP_OPERATOR_SPAN + kLanes], C[3][MP_OPERATOR_SPAN + kLanes];
    float W[MP_OPERATOR_SPAN + kLanes], S[4][MP_OPERATOR_SPAN + kLanes];
};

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
    // The luminance terms with a plane read no colour (the source may then be the plane itself).
    const bool colour = q.terms != MP_LaneTerms::Luminance || !q.plane;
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

// Adds the samples dx = -h, -h + step ... h of one window row (planes and spatial weights indexed by
// dx from the group's first pixel) to the lanes of group g.
template <MP_LaneTerms T, bool Range>
inline __attribute__((always_inline)) void addRow(const MP_LaneQuery& q, const float* spatial, int h, int step,
                                                  const RowPlanes& row, int offset, Centres& z, int g)
{
    float L0[kLanes], C[3][kLanes], W[kLanes], S[4][kLanes];
    for (int j = 0; j < kLanes; ++j) {
        L0[j] = z.L0[g + j];
        W[j] = z.W[g + j];
        for (int c = 0; c < 3; ++c) C[c][j] = z.C[c][g + j];
        for (int c = 0; c < 4; ++c) S[c][j] = z.S[c][g + j];
    }
    const float floor = q.floor;
    const float* power = q.power;
    const float* table = q.table;
    for (int dx = -h; dx <= h; dx += step) {
        const float sw = spatial[dx];
        const int at = offset + g + dx;
        const float *l = row.L + at, *in = row.in + at, *r = row.c[0] + at, *gr = row.c[1] + at, *b = row.c[2] + at;
        for (int j = 0; j < kLanes; ++j) {
            const float v = l[j] - L0[j];
            const float d = T == MP_LaneTerms::SignedColour ? (v < 0.0f ? -v - 1.0f : v) : std::fabs(v);
            const float wt = Range ? sw * (1.0f / (d * MP_WINDOW_UNIT + floor)) * in[j] : sw * in[j];
            W[j] += wt;
            if (T == MP_LaneTerms::Distances) {
                S[0][j] += wt * (std::fabs(C[0][j] - r[j]) + std::fabs(C[1][j] - gr[j]) + std::fabs(C[2][j] - b[j]));
            } else if (T == MP_LaneTerms::Luminance) {
                S[0][j] += wt * l[j];
            } else {
                S[0][j] += wt * r[j];
                S[1][j] += wt * gr[j];
                S[2][j] += wt * b[j];
                if (T == MP_LaneTerms::ColourPower) S[3][j] += wt * power[static_cast<int>(d)];
                if (T == MP_LaneTerms::SignedColour) S[3][j] += wt * table[static_cast<int>(v)];
            }
        }
    }
    for (int j = 0; j < kLanes; ++j) {
        z.W[g + j] = W[j];
        for (int c = 0; c < 4; ++c) z.S[c][g + j] = S[c][j];
    }
}

template <MP_LaneTerms T, bool Range>
inline __attribute__((always_inline)) void sumRun(const MP_LaneQuery& q, int xa, int n, int y, Centres& z)
{
    const MP_RadiusWindow& window = *q.window;
    const std::size_t st = static_cast<std::size_t>(q.stride);
    const std::size_t centre =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(window.width) + static_cast<std::size_t>(xa);
    const int padded = (n + kLanes - 1) / kLanes * kLanes;
    for (int i = 0; i < padded; ++i) {
        const bool real = i < n;
        z.L0[i] = real && q.plane ? static_cast<float>(q.plane[centre + i]) : 0.0f;
        for (int c = 0; c < 3; ++c)
            z.C[c][i] = real && T == MP_LaneTerms::Distances ? static_cast<float>(q.source[st * (centre + i) + c]) : 0.0f;
        z.W[i] = z.S[0][i] = z.S[1][i] = z.S[2][i] = z.S[3][i] = 0.0f;
    }
    RowPlanes row;
    int dy0, dy1;
    window.rows(y, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += window.step) {
        const int h = window.half[dy + window.radius];
        fillRow(q, y + dy, xa - h, padded + 2 * h, row);
        const float* spatial = window.weightRow(dy);
        for (int g = 0; g < padded; g += kLanes) addRow<T, Range>(q, spatial, h, window.step, row, h, z, g);
    }
}

#if MP_HAVE_AVX2_PATH
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void laneSums(const MP_LaneQuery& q, int xa, int n, int y, Centres& z)
{
    const bool range = q.floor > 0.0f;
    switch (q.terms) {
    case MP_LaneTerms::Colour:
        return range ? sumRun<MP_LaneTerms::Colour, true>(q, xa, n, y, z)
                     : sumRun<MP_LaneTerms::Colour, false>(q, xa, n, y, z);
    case MP_LaneTerms::Distances: return sumRun<MP_LaneTerms::Distances, true>(q, xa, n, y, z);
    case MP_LaneTerms::ColourPower: return sumRun<MP_LaneTerms::ColourPower, true>(q, xa, n, y, z);
    case MP_LaneTerms::Luminance:
        return range ? sumRun<MP_LaneTerms::Luminance, true>(q, xa, n, y, z)
                     : sumRun<MP_LaneTerms::Luminance, false>(q, xa, n, y, z);
    case MP_LaneTerms::SignedColour: return sumRun<MP_LaneTerms::SignedColour, true>(q, xa, n, y, z);
    }
}

}  // namespace

void MP_windowLaneSums(const MP_LaneQuery& query, int x0, int n, int y, MP_LaneSums& z)
{
    Centres centres;
    laneSums(query, x0, n, y, centres);
    for (int i = 0; i < n; ++i) {
        z.W[i] = centres.W[i];
        for (int c = 0; c < 4; ++c) z.S[c][i] = centres.S[c][i];
    }
}
