/*
 * Sharpens a picture by comparing it with shifted copies of itself: shifts that match well get a
 * large weight in a kernel, and each pixel is pushed away from its kernel-weighted mean luminance.
 * The driver repeats this over a list of radii, and a level's output picture is the next level's
 * input. The passes share one Level record and must run in a fixed order: luminance, edge
 * strength, match estimate, kernel weights, row and column limits, then the pixels. The levels
 * write only scratch buffers; the last result reaches the destination through the operator frame.
 */
#include "MP_ShakeReduction.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Avx2.h"
#include "MP_ColorMap.h"
#include "MP_Geometry.h"
#include "MP_KernelTable.h"
#include "MP_Maths.h"
#include "MP_OperatorTail.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr float kUnit = 1.5259022e-05f;
// One entry for every 16-bit value, so an edge strength can index the noise table without a range
// check.
constexpr int kTable = 65536;
constexpr int kMaxRadii = 64;  // the radius list of any factor below 1 is far shorter

// Index of offset (dx, dy) in the square tables, with (0, 0) in the middle. A row's offsets are
// contiguous, so cell(0, dy) + dx equals cell(dx, dy); the kernel sums rely on that when they
// index with a negative dx.
inline int cell(int dx, int dy) { return (dy + MP_SHAKE_MAX_RADIUS) * MP_SHAKE_SIDE + dx + MP_SHAKE_MAX_RADIUS; }

float power16(float v)
{
    const float v2 = v * v, v4 = v2 * v2, v8 = v4 * v4;
    return v8 * v8;
}

// Everything one level's passes read; the passes write only their own rows of out (or cells).
struct Level {
    // rho is the level's radius, grid the sample spacing of the estimate; gridColumns and gridRows
    // must be above 0 before estimateRows runs, because it divides by their product.
    int width = 0, height = 0, rho = 1, grid = 1, gridColumns = 0, gridRows = 0;
    float e = 0.0f, A = 0.0f, N = 0.0f, t = 0.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    const MP_Params* params = nullptr;
    const unsigned short* in = nullptr;  // the level's input picture
    // 16-bit values from one pixel to the next: the source's own layout for the first input, 3
    // once a level has written a picture.
    int inStride = 3;
    unsigned short* out = nullptr;              // 3 values a pixel
    const unsigned short* colourMap = nullptr;  // adaptive luminance mode, else null
    unsigned short* luminance = nullptr;
    unsigned short* edges = nullptr;
    const float* noiseWeight = nullptr;  // 65,536 entries
    float* estimate = nullptr;
    const int* weights = nullptr;
    // Kernel rows that hold a weight; firstRow above lastRow means there are none.
    int firstRow = 0, lastRow = -1;
    // Column limits per kernel row, indexed by dy + MP_SHAKE_MAX_RADIUS. Only entries between
    // firstRow and lastRow belong to the current level; others may be left from a larger radius.
    int first[MP_SHAKE_SIDE] = {}, last[MP_SHAKE_SIDE] = {};
};

void luminanceRows(const Level& v, int y0, int y1)
{
    const std::size_t W = static_cast<std::size_t>(v.width);
    // Weights in units of 1 / 16384, cut to whole numbers: 0.3 becomes 4915. The cut can leave
    // white a few units below 65535.
    const int wr = static_cast<int>(16384.0f * v.lumr), wg = static_cast<int>(16384.0f * v.lumg),
              wb = static_cast<int>(16384.0f * v.lumb);
    for (int y = y0; y < y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * W;
        const unsigned short* s = v.in + row * static_cast<std::size_t>(v.inStride);
        unsigned short* L = v.luminance + row;
        for (std::size_t x = 0; x < W; ++x, s += v.inStride) {
            // 64 bits are needed: a single product with a colour map value can reach 65535 x
            // 65535, which already exceeds a signed 32-bit integer.
            long long l;
            if (v.colourMap) {
                const unsigned short* m = v.colourMap + 3 * (row + x);
                l = (static_cast<long long>(m[0]) * s[0] + static_cast<long long>(m[1]) * s[1] +
                     static_cast<long long>(m[2]) * s[2]) >>
                    15;
            } else {
                l = (static_cast<long long>(wr) * s[0] + static_cast<long long>(wg) * s[1] +
                     static_cast<long long>(wb) * s[2]) >>
                    14;
            }
            // Weights that add up to more than one, or negative ones, would otherwise wrap around
            // in 16 bits.
            L[x] = static_cast<unsigned short>(l < 0 ? 0 : (l > 65535 ? 65535 : l));
        }
    }
}

// Edge strength is the mean absolute difference between a pixel and its eight neighbours. With
// 1000 at the centre, 200 in the three left neighbours and 1000 elsewhere, the sum is 2400 and the
// result 300. It reads the luminance rows above and below its band, so the luminance pass must
// have finished for the whole picture.
void edgeRows(const Level& v, int y0, int y1)
{
    const int W = v.width, H = v.height;
    for (int y = y0; y < y1; ++y) {
        const unsigned short* rows[3];
        for (int k = 0; k < 3; ++k) {
            // Rows and columns beyond the border are replaced by the border's own, so the outside
            // adds no artificial edge.
            int yy = y + k - 1;
            yy = yy < 0 ? 0 : (yy >= H ? H - 1 : yy);
            rows[k] = v.luminance + static_cast<std::size_t>(yy) * static_cast<std::size_t>(W);
        }
        unsigned short* E = v.edges + static_cast<std::size_t>(y) * static_cast<std::size_t>(W);
        for (int x = 0; x < W; ++x) {
            const int xl = x > 0 ? x - 1 : 0, xr = x + 1 < W ? x + 1 : x;
            const int c = rows[1][x];
            int sum = 0;
            for (int k = 0; k < 3; ++k)
                for (const int xx : {xl, x, xr}) {
                    const int d = c - rows[k][xx];
                    sum += d < 0 ? -d : d;
                }
            // The centre's difference to itself is 0, so eight terms remain; their mean is at most
            // 65535 and fits the plane.
            E[x] = static_cast<unsigned short>(sum >> 3);
        }
    }
}

// Kernel estimate cells of the rows dy0 .. dy1 (inclusive).
void estimateRows(const Level& v, int dy0, int dy1)
{
    const std::size_t W = static_cast<std::size_t>(v.width);
    // At either end of t the mix is one plane alone, so the other need not be read.
    const bool lumOnly = v.t<0.001f, edgeOnly = v.t> 0.999f;
    const float count = static_cast<float>(v.gridColumns) * static_cast<float>(v.gridRows);
    for (int dy = dy0; dy <= dy1; ++dy)
        for (int dx = -v.rho; dx <= v.rho; ++dx) {
            float sum = 0.0f;
            for (int b = 0; b < v.gridRows; ++b) {
                // Samples start at rho + 1 and the grid counts end them at most at side - rho - 1,
                // so a shift by rho stays inside. For a height of 100, rho 10 and grid 1, the rows
                // are 11 to 89 and the shifted ones 1 to 99.
                const std::size_t y = static_cast<std::size_t>(v.rho + 1 + b * v.grid);
                const std::size_t at = y * W, shifted = (y + dy) * W + dx;
                for (int a = 0; a < v.gridColumns; ++a) {
                    const std::size_t x = static_cast<std::size_t>(v.rho + 1 + a * v.grid);
                    float d;
                    if (lumOnly || edgeOnly) {
                        const unsigned short* I = lumOnly ? v.luminance : v.edges;
                        d = static_cast<float>(I[shifted + x] - I[at + x]) * kUnit;
                    } else {
                        const int dl = v.luminance[shifted + x] - v.luminance[at + x];
                        const int de = v.edges[shifted + x] - v.edges[at + x];
                        d = static_cast<float>(dl) * (1.0f - v.t) * kUnit + static_cast<float>(de) * v.t * kUnit;
                    }
                    sum += d * d;
                }
            }
            // One minus the root mean square difference: a perfect match gives 1, a constant
            // difference of 0.1 gives 0.9. Offset (0, 0) compares the picture with itself and so
            // is exactly 1. Bands cover different dy and never write the same cell.
            v.estimate[cell(dx, dy)] = 1.0f - std::sqrt(sum / count);
        }
}

// Sums of w and w L over the kernel clipped at the picture, for the pixel (x, y).
inline void kernelSums(const Level& v, int x, int y, float& wsum, float& lsum)
{
    const int W = v.width;
    // Clipping drops the weights outside the picture from both sums, so their quotient stays a
    // true mean at the border.
    const int dy0 = v.firstRow > -y ? v.firstRow : -y;
    const int dy1 = v.lastRow < v.height - 1 - y ? v.lastRow : v.height - 1 - y;
    wsum = 0.0f, lsum = 0.0f;
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int i = dy + MP_SHAKE_MAX_RADIUS;
        const int dx0 = v.first[i] > -x ? v.first[i] : -x;
        const int dx1 = v.last[i] < W - 1 - x ? v.last[i] : W - 1 - x;
        // Catches both a kernel row without weights, whose limits are stored crossed, and one that
        // clipping has emptied.
        if (dx0 > dx1) continue;
        const int* w = v.weights + cell(0, dy);
        const unsigned short* L =
            v.luminance + static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(W) + static_cast<std::size_t>(x);
        // Row sums are exact integers. With weights up to 255 and luminance up to 65535, 32 bits
        // hold 257 products, so a kernel row must not become wider than that.
        std::uint32_t rw = 0, rl = 0;
        for (int dx = dx0; dx <= dx1; ++dx) {
            rw += static_cast<std::uint32_t>(w[dx]);
            rl += static_cast<std::uint32_t>(w[dx]) * L[dx];
        }
        // Only whole rows are rounded to float. kernelSumsLanes adds in the same order, and
        // changing one without the other would make pixels differ between the two paths.
        wsum += static_cast<float>(rw);
        lsum += static_cast<float>(rl);
    }
}

constexpr int kLanes = 16;
typedef std::uint32_t LaneSums __attribute__((vector_size(4 * kLanes)));
typedef std::uint16_t LaneValues __attribute__((vector_size(2 * kLanes)));

// kernelSums of the pixels x0 .. x0 + 15 of row y whose window rows are all inside the picture's
// columns: per row the same integer sums lane by lane (the weight sum is every lane's), then the
// rows' floats added in their order, so each lane gets kernelSums' values to the bit.
inline __attribute__((always_inline)) void kernelSumsLanes(const Level& v, int x0, int y, float* wsum, float* lsum)
{
    const int W = v.width;
    const int dy0 = v.firstRow > -y ? v.firstRow : -y;
    const int dy1 = v.lastRow < v.height - 1 - y ? v.lastRow : v.height - 1 - y;
    typedef float LaneFloats __attribute__((vector_size(4 * kLanes)));
    LaneFloats ws = LaneFloats{}, ls = LaneFloats{};
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int i = dy + MP_SHAKE_MAX_RADIUS;
        // No column clipping here: the caller must guarantee that the kernel fits for all sixteen
        // pixels, or the loads below leave the row.
        const int dx0 = v.first[i], dx1 = v.last[i];
        if (dx0 > dx1) continue;
        const int* w = v.weights + cell(0, dy);
        const unsigned short* L =
            v.luminance + static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(W) + static_cast<std::size_t>(x0);
        // A single sum serves all lanes, since without clipping every pixel meets the same
        // weights.
        std::uint32_t rw = 0;
        LaneSums rl = LaneSums{};
        for (int dx = dx0; dx <= dx1; ++dx) {
            const std::uint32_t k = static_cast<std::uint32_t>(w[dx]);
            rw += k;
            LaneValues l;
            // Copying through memcpy allows the load to start at an unaligned address, which
            // nearly every dx produces.
            std::memcpy(&l, L + dx, sizeof(l));
            rl += k * __builtin_convertvector(l, LaneSums);
        }
        ws = ws + static_cast<float>(rw);
        ls = ls + __builtin_convertvector(rl, LaneFloats);
    }
    std::memcpy(wsum, &ws, sizeof(ws));
    std::memcpy(lsum, &ls, sizeof(ls));
}

// kernelSums of the pixels [x0, x1) of row y into wsum[x - x0], lsum[x - x0]: sixteen at a time
// where every window row lies inside the picture's columns, one by one elsewhere.
#if MP_HAVE_AVX2_PATH
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void kernelSumsRun(const Level& v, int x0, int x1, int y, float* wsum, float* lsum)
{
    // Starting at 0 keeps low <= 0 <= high, so the pixel itself counts as part of the reach even
    // if the kernel lies to one side.
    int low = 0, high = 0;  // the widest reach of any window row
    for (int dy = v.firstRow; dy <= v.lastRow; ++dy) {
        const int i = dy + MP_SHAKE_MAX_RADIUS;
        if (v.first[i] > v.last[i]) continue;
        low = v.first[i] < low ? v.first[i] : low;
        high = v.last[i] > high ? v.last[i] : high;
    }
    int x = x0;
    // Pixels too close to the left border for the unclipped sums.
    for (; x < x1 && x + low < 0; ++x) kernelSums(v, x, y, wsum[x - x0], lsum[x - x0]);
    // The last lane, x + 15, is the one that reaches farthest right. With width 100 and high 5, a
    // block may start at 79 at the latest: 79 + 15 + 5 = 99.
    for (; x + kLanes <= x1 && x + kLanes - 1 + high <= v.width - 1; x += kLanes)
        kernelSumsLanes(v, x, y, wsum + (x - x0), lsum + (x - x0));
    for (; x < x1; ++x) kernelSums(v, x, y, wsum[x - x0], lsum[x - x0]);
}

// Share of a level's change that is kept, falling steeply as the change grows. With A = 1 a change
// of 0.1 keeps 0.9^16 = 0.185 of it, with A = 0.5 it keeps 0.593; A = 0 keeps everything.
inline float artefactWeight(float A, float change)
{
    // A change beyond the whole range counts as the whole range: the weight stays in 0..1.
    const float d = change < 1.0f ? change : 1.0f;
    return (1.0f - A) + A * power16(1.0f - d);
}

// The pass for pictures without selective areas. One gain multiplies all three channels, so their
// proportions hold until a channel reaches the upper limit.
void reducedRows(const Level& v, int y0, int y1)
{
    const std::size_t W = static_cast<std::size_t>(v.width);
    float wsums[MP_OPERATOR_SPAN], lsums[MP_OPERATOR_SPAN];
    for (int y = y0; y < y1; ++y)
        for (int x0 = 0; x0 < v.width; x0 += MP_OPERATOR_SPAN) {
            const int x1 = v.width - x0 > MP_OPERATOR_SPAN ? x0 + MP_OPERATOR_SPAN : v.width;
            kernelSumsRun(v, x0, x1, y, wsums, lsums);
            for (int x = x0; x < x1; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x);
                const unsigned short* s = v.in + at * static_cast<std::size_t>(v.inStride);
                unsigned short* o = v.out + 3 * at;
                const float wsum = wsums[x - x0], lsum = lsums[x - x0];
                // Without weight there is no mean to divide by, so the input is copied; the output
                // buffer must still be filled because the next level reads it.
                if (!(wsum > 0.0f)) {
                    o[0] = s[0], o[1] = s[1], o[2] = s[2];
                    continue;
                }
                const float L = static_cast<float>(v.luminance[at]);
                // Kernel mean over the pixel's luminance; the added 1 keeps black from dividing by
                // zero.
                const float ratio = lsum / (wsum * (L + 1.0f));
                const float w = v.noiseWeight[v.edges[at]];
                // Reduces to 1 - w e (ratio - 1). A pixel brighter than its surroundings, ratio
                // 0.9, with e = 2 and w = 1 gets 1.2 and becomes brighter still; a darker one is
                // lowered.
                const float G = (1.0f - w) + w * (1.0f - (ratio - 1.0f) * v.e);
                // The luminance change the gain would cause, on a 0..1 scale, decides how much of
                // it survives.
                const float a = artefactWeight(v.A, std::fabs(L * kUnit * (G - 1.0f)));
                float gain = (1.0f - a) + a * G;
                // A large ratio with a strong e can turn the gain negative, and converting a
                // negative value to unsigned short would be undefined.
                if (gain < 0.0f) gain = 0.0f;
                for (int c = 0; c < 3; ++c) {
                    const float value = static_cast<float>(s[c]) * gain;
                    o[c] = value > 65535.0f ? 65535 : static_cast<unsigned short>(value);
                }
            }
        }
}

// The pass for selective areas: it works per channel in float, and mixes the outcome with the
// level's input by the opacity of the pixel. Black pixels are copied, so the ratio can divide by L
// without the added 1 of reducedRows.
void fullRows(const Level& v, int y0, int y1)
{
    const std::size_t W = static_cast<std::size_t>(v.width);
    float opacity[MP_OPERATOR_SPAN];
    float wsums[MP_OPERATOR_SPAN], lsums[MP_OPERATOR_SPAN];
    for (int y = y0; y < y1; ++y)
        for (int x0 = 0; x0 < v.width; x0 += MP_OPERATOR_SPAN) {
            const int x1 = v.width - x0 > MP_OPERATOR_SPAN ? x0 + MP_OPERATOR_SPAN : v.width;
            const int cover = MP_calcGeometryRowOpacity(y, x0, x1, v.params, opacity);
            // The span's window sums at once unless no pixel of it is selected (g > 0 needs a cover).
            if (cover != MP_GEO_COVER_NONE) kernelSumsRun(v, x0, x1, y, wsums, lsums);
            for (int x = x0; x < x1; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x);
                const unsigned short* s = v.in + at * static_cast<std::size_t>(v.inStride);
                unsigned short* o = v.out + 3 * at;
                const float g = (cover & MP_GEO_COVER_FULL) ? 1.0f : opacity[x - x0];
                const int L = v.luminance[at];
                float wsum = 0.0f, lsum = 0.0f;
                if (g > 0.0f && L > 0) wsum = wsums[x - x0], lsum = lsums[x - x0];
                if (!(wsum > 0.0f)) {  // outside the selection, black, or no weight: the input stays
                    o[0] = s[0], o[1] = s[1], o[2] = s[2];
                    continue;
                }
                const float ratio = lsum / (wsum * static_cast<float>(L));
                const float w = (1.0f - v.N) + std::sqrt(static_cast<float>(v.edges[at]) * kUnit) * v.N;
                float c[3], c1[3];
                for (int k = 0; k < 3; ++k) {
                    c[k] = static_cast<float>(s[k]) * kUnit;
                    // Equals c - c (ratio - 1) e w, and may lie outside 0..1 until it is limited
                    // below. For c = 0.5, ratio 0.9, e = 2 and w = 1 it is 0.6.
                    c1[k] = c[k] * (1.0f - w) + (c[k] - (c[k] * ratio - c[k]) * v.e) * w;
                }
                // Measured from the unlimited colour, so an overshoot beyond white counts in full
                // against the change.
                const float change = v.lumr * c1[0] + v.lumg * c1[1] + v.lumb * c1[2] - static_cast<float>(L) * kUnit;
                const float a = artefactWeight(v.A, std::fabs(change));
                float3 r;
                float* rc[3] = {&r.r, &r.g, &r.b};
                for (int k = 0; k < 3; ++k) {
                    const float value = c[k] * (1.0f - a) + c1[k] * a;
                    *rc[k] = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
                }
                if (g < 1.0f) r = MP_calcGeometryMethodBlend(float3{c[0], c[1], c[2]}, r, g);
                o[0] = static_cast<unsigned short>(r.r * 65535.0f);
                o[1] = static_cast<unsigned short>(r.g * 65535.0f);
                o[2] = static_cast<unsigned short>(r.b * 65535.0f);
            }
        }
}

// Runs a row pass over bands of rows and returns the runner's status. The pass is a template
// argument, so each use has its own band function; v must outlive the call because the band holds
// a reference to it.
template <void (*Rows)(const Level&, int, int)>
int runRows(const Level& v, int count, bool batched)
{
    const auto band = [&v](int a, int b, int) { Rows(v, a, b); };
    return batched ? MP_ForEachBandBatched(count, true, band) : MP_ForEachBand(count, band);
}

}  // namespace

// Radii from coarse to fine for a factor below 1. A start of 50 with factor 0.5 gives 50, 25, 12,
// 6, 3, 1 before the limits apply. The first radius is always entered, so the list is never empty.
std::vector<int> MP_shakeLevels(float startRadius, float factor, int width, int height)
{
    std::vector<int> levels;
    // A quarter of the shorter side; below 4 pixels this is 0, and the driver then skips the
    // level.
    const int limit = (width / 4 < height / 4 ? width / 4 : height / 4);
    float f = startRadius;
    int previous = 0;
    for (int i = 0; i < kMaxRadii; ++i) {
        const int whole = static_cast<int>(f);
        // Compares whole parts before limiting. Steps that share a whole part are entered once,
        // but two different radii above the limit both appear as the limit.
        if (i == 0 || whole != previous) {
            int rho = whole > 1 ? whole : 1;
            if (rho > limit) rho = limit;
            if (rho > MP_SHAKE_MAX_RADIUS) rho = MP_SHAKE_MAX_RADIUS;
            levels.push_back(rho);
        }
        previous = whole;
        f *= factor;
        // Written as a negated comparison so that a value that is not a number also ends the list.
        if (!(f >= 1.4f)) break;
    }
    return levels;
}

// Turns match estimates into integer weights 0..255: stretch to 0..1, raise to the exponent, drop
// everything below a threshold. Returns false when no cell has weight, and the table must not be
// used as a kernel then.
bool MP_shakeKernelWeights(const float* estimate, int rho, float exponent, float share, int* weights)
{
    const float centre = estimate[cell(0, 0)];
    // The minimum is taken over positive estimates only, so one very bad match does not flatten
    // the differences among the others.
    float mn = 1.0f, mx = 0.0f;
    bool differs = false;
    for (int dy = -rho; dy <= rho; ++dy)
        for (int dx = -rho; dx <= rho; ++dx) {
            const float v = estimate[cell(dx, dy)];
            if (v > 0.0f && v < mn) mn = v;
            if (v > mx) mx = v;
            differs = differs || v != centre;
        }
    float range = mx - mn;
    // Equal estimates would divide by zero; with a range of 1 they all come out as 0.
    if (!(range > 0.0f)) range = 1.0f;
    float shaped[MP_SHAKE_SIDE * MP_SHAKE_SIDE];
    for (int dy = -rho; dy <= rho; ++dy)
        for (int dx = -rho; dx <= rho; ++dx) {
            const float base = (estimate[cell(dx, dy)] - mn) / range;
            shaped[cell(dx, dy)] = base > 0.0f ? std::pow(base, exponent) : 0.0f;  // no power of a negative base
        }
    const float cells = static_cast<float>((2 * rho + 1) * (2 * rho + 1));
    // Lowers the threshold by 5 percent a step until the wanted share of cells is kept. At rho = 2
    // a share of 0.05 means 1.25 of 25 cells, so it goes on until two are in. The step limit ends
    // the search when too few cells are above zero.
    float threshold = 1.0f;
    for (int k = 0; k < 200; ++k) {
        threshold *= 0.95f;
        int kept = 0;
        for (int dy = -rho; dy <= rho; ++dy)
            for (int dx = -rho; dx <= rho; ++dx) kept += shaped[cell(dx, dy)] >= threshold;
        if (static_cast<float>(kept) / cells >= share) break;
    }
    // Clears the whole table, not just this radius, so that weights of a larger level do not
    // remain.
    std::memset(weights, 0, sizeof(int) * MP_SHAKE_SIDE * MP_SHAKE_SIDE);
    bool any = false;
    for (int dy = -rho; dy <= rho; ++dy)
        for (int dx = -rho; dx <= rho; ++dx) {
            const float v = shaped[cell(dx, dy)];
            // Cut to a whole number: 0.5 gives 127, and a cell below 1 / 255 gets 0 even when it
            // passes the threshold.
            const int w = v < threshold ? 0 : static_cast<int>(255.0f * v);
            weights[cell(dx, dy)] = w;
            any = any || w > 0;
        }
    // Needed when all other estimates are zero or less: the minimum is then the centre's own 1,
    // the centre is shaped to 0, and the kernel would be empty although the cells differ.
    if (differs) {
        weights[cell(0, 0)] = 255;
        any = true;
    }
    return any;
}

// Prepares buffers and tables, runs the levels, then hands the last picture to the operator frame.
// Failures before that final call return without the levels having written to dst.
int MP_calcPixelKernelSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelKernelSharpen);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float* p[7];
    for (int r = 0; r < 7; ++r) p[r] = params->p[r];
    const float t = p[1][0];
    // Runs from 3 at t = 0 to 1.5 at t = 1; a higher exponent concentrates the weight on the best
    // matches.
    const float exponent = 1.0f + 0.5f * (1.0f + 3.0f * (1.0f - t));
    // Share of kernel cells to keep, 0.05 to 0.25 for a slider within 0..1.
    const float share = 0.2f * p[4][0] * p[4][0] + 0.05f;
    const std::vector<int> levels =
        MP_shakeLevels(1.0f + p[0][0] * 49.0f * params->previewscalingfactor, 0.6f * p[3][0] + 0.2f, width, height);
    const int n = static_cast<int>(levels.size());

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    std::unique_ptr<unsigned short[]> luminance(new (std::nothrow) unsigned short[pixels]);
    std::unique_ptr<unsigned short[]> edges(new (std::nothrow) unsigned short[pixels]);
    // Two pictures take turns as input and output, since a level reads neighbouring rows and its
    // own input while it writes.
    std::unique_ptr<unsigned short[]> pictures[2] = {
        std::unique_ptr<unsigned short[]>(new (std::nothrow) unsigned short[3 * pixels]),
        std::unique_ptr<unsigned short[]>(new (std::nothrow) unsigned short[3 * pixels])};
    std::unique_ptr<unsigned short[]> colourMap;
    if (adaptive) colourMap.reset(new (std::nothrow) unsigned short[3 * pixels]);
    std::unique_ptr<float[]> noiseWeight(new (std::nothrow) float[kTable]);
    std::unique_ptr<float[]> estimate(new (std::nothrow) float[MP_SHAKE_SIDE * MP_SHAKE_SIDE]);
    std::unique_ptr<int[]> weights(new (std::nothrow) int[MP_SHAKE_SIDE * MP_SHAKE_SIDE]);
    std::unique_ptr<Level> level(new (std::nothrow) Level);
    if (!luminance || !edges || !pictures[0] || !pictures[1] || (adaptive && !colourMap) || !noiseWeight || !estimate ||
        !weights || !level)
        return MP_OUTOFMEMORY;
    if (const int status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params); status != MP_SUCCESS)
        return status;

    Level& v = *level;
    v.width = width, v.height = height;
    // Spacing that keeps the sample count nearly independent of picture size. At 4000 x 3000 it is
    // 56, and a radius of 50 then compares 70 x 52 samples per offset.
    v.grid = (width < height ? width : height) / 53;
    if (v.grid < 1) v.grid = 1;
    // The strength is divided among the levels, so a longer radius list does not sharpen more by
    // itself: a slider at 0.5 with six levels gives 1.25 a level.
    v.e = n > 0 ? 15.0f * p[2][0] / static_cast<float>(n) : 0.0f;
    v.A = p[5][0], v.N = p[6][0], v.t = t;
    v.lumr = params->lumr, v.lumg = params->lumg, v.lumb = params->lumb;
    v.params = params;
    v.colourMap = colourMap.get();
    v.luminance = luminance.get();
    v.edges = edges.get();
    v.noiseWeight = noiseWeight.get();
    v.estimate = estimate.get();
    v.weights = weights.get();
    float* noise = noiseWeight.get();
    const float N = v.N;
    // Weight by edge strength, 1 - N in flat areas and rising with the root of the strength to 1;
    // N = 0 gives 1 throughout. It does not depend on the level, so it is filled once.
    if (const int status = MP_ForEachBand(kTable,
                                          [noise, N](int i0, int i1, int) {
                                              for (int i = i0; i < i1; ++i)
                                                  noise[i] = (1.0f - N) + std::sqrt(static_cast<float>(i) * kUnit) * N;
                                          });
        status != MP_SUCCESS)
        return status;

    const bool full = params->geometry_needed != 0;
    const unsigned short* current = src;
    int currentStride = srcBpp / 2;
    int spare = 0;
    // The progress range is global. It is saved here, split among the levels and put back before
    // any return after the loop: with four levels the second one covers 0.25 to 0.5 of the range.
    const float progressStart = _progressstart, progressDelta = _progressdelta;
    int status = MP_SUCCESS;
    for (int k = 0; k < n && status == MP_SUCCESS; ++k) {
        _progressstart = progressStart + progressDelta * static_cast<float>(k) / static_cast<float>(n);
        _progressdelta = progressDelta / static_cast<float>(n);
        v.rho = levels[static_cast<std::size_t>(k)];
        v.in = current, v.inStride = currentStride;
        v.out = pictures[spare].get();
        const int hx = width / 2 - v.rho - 1, hy = height / 2 - v.rho - 1;
        v.gridColumns = hx < 0 ? 0 : 2 * hx / v.grid + 1;
        v.gridRows = hy < 0 ? 0 : 2 * hy / v.grid + 1;
        // Skipping leaves current and spare alone, so the next level reads the same input and
        // reuses the unwritten picture.
        if (v.rho < 1 || v.gridColumns == 0 || v.gridRows == 0) continue;  // no grid: the level changes nothing
        // Must precede the luminance pass, which takes its per-pixel weights from this map; it is
        // rebuilt from the current input, and the strides passed are in bytes.
        if (adaptive) MP_calcTMcalcColmap(current, colourMap.get(), width, height, 2 * currentStride, 6, p[0][0]);
        status = runRows<luminanceRows>(v, height, false);
        if (status == MP_SUCCESS) status = runRows<edgeRows>(v, height, false);
        if (status != MP_SUCCESS) break;
        std::memset(estimate.get(), 0, sizeof(float) * MP_SHAKE_SIDE * MP_SHAKE_SIDE);
        // Band indices 0 .. 2 rho stand for dy = -rho .. rho; b is exclusive while estimateRows
        // takes an inclusive end, hence the - 1.
        status = MP_ForEachBand(2 * v.rho + 1, [&v](int a, int b, int) { estimateRows(v, a - v.rho, b - 1 - v.rho); });
        if (status != MP_SUCCESS) break;
        if (!MP_shakeKernelWeights(estimate.get(), v.rho, exponent, share, weights.get()))
            continue;  // a uniform picture leaves no weight: the level changes nothing
        // Starts as an empty range; the first row with a weight sets firstRow, and later ones only
        // move lastRow.
        v.firstRow = 1, v.lastRow = 0;
        for (int dy = -v.rho; dy <= v.rho; ++dy) {
            int& first = v.first[dy + MP_SHAKE_MAX_RADIUS];
            int& last = v.last[dy + MP_SHAKE_MAX_RADIUS];
            // Crossed limits mark a row without weights. Gaps between first and last are allowed,
            // their zero weights add nothing.
            first = v.rho, last = -v.rho;
            for (int dx = -v.rho; dx <= v.rho; ++dx)
                if (weights[static_cast<std::size_t>(cell(dx, dy))] > 0) {
                    if (dx < first) first = dx;
                    last = dx;
                }
            if (first <= last) {
                if (v.firstRow > v.lastRow) v.firstRow = dy;
                v.lastRow = dy;
            }
        }
        status = full ? runRows<fullRows>(v, height, true) : runRows<reducedRows>(v, height, true);
        // The picture just written becomes the next input, and the other one is free to be
        // overwritten.
        current = v.out, currentStride = 3;
        spare = 1 - spare;
    }
    _progressstart = progressStart, _progressdelta = progressDelta;
    if (status != MP_SUCCESS) return status;

    // The result through the layer effect and the selection, against the untouched source;
    // (v + 0.5) / 65535 comes back through the reduced store as v, so without them it is a copy.
    const unsigned short* result = current;
    // When every level was skipped the result is still src, whose pixels may be wider than three
    // values.
    const std::size_t resultStride = static_cast<std::size_t>(currentStride);
    MP_OperatorOptions options;
    // The geometry was prepared above for the level passes.
    options.geometryPrepared = true;
    options.reportProgress = false;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const unsigned short* r =
                result + (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width) + s.x0) * resultStride;
            const float bias = s.full ? 0.0f : 0.5f;
            for (int i = 0; i < s.count(); ++i, r += resultStride)
                for (int c = 0; c < 3; ++c) s.e[3 * i + c] = (static_cast<float>(r[c]) + bias) * kUnit;
        },
        options);
}
