/*
 * Turns local luminance differences into a 16-bit edge-strength map. MP_runGradientTasks runs
 * three steps in order, the power table, the luminance plane and the map, because the map reads
 * both earlier results far outside its own rows. All tasks share one MP_GradientPass through
 * vparams and write only their own range, so bands do not collide. Pixels away from the side
 * borders go sixteen at a time through windowLanes, the others one by one, and both ways end in
 * mapValue. MP_fillGradientWeights must have set the radius and weights beforehand.
 */
#include "MP_GradientTasks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "MP_Avx2.h"

namespace {

constexpr float kUnit = 1.5259022e-05f;

// vparams must point to a live MP_GradientPass. The reference is const because all bands read the
// same object at once.
const MP_GradientPass& passOf(const TaskFuncParams& t) { return *static_cast<const MP_GradientPass*>(t.vparams); }

}  // namespace

void MP_fillGradientWeights(MP_GradientPass& pass, int radius)
{
    // The upper limit also protects gradientMap, whose half-width array has room for 50 rows on
    // either side of the centre.
    radius = radius < 1 ? 1 : (radius > MP_GRADIENT_MAX_RADIUS ? MP_GRADIENT_MAX_RADIUS : radius);
    pass.radius = radius;
    // Covers the full reach, not just the radius, so weights left from an earlier, larger radius
    // are overwritten with 0.
    for (int k = -MP_GRADIENT_REACH; k <= MP_GRADIENT_REACH; ++k) {
        const int a = k < 0 ? -k : k;
        // Near neighbours count most and the sign tells the side. For radius 4, offset 1 weighs 4
        // / 2 = 2, offset 3 weighs 4 / 4 = 1, offset -1 weighs -2 and offset 5 weighs 0.
        const float w = k == 0 || a > radius
                            ? 0.0f
                            : (k > 0 ? 1.0f : -1.0f) * static_cast<float>(radius) / static_cast<float>(a + 1);
        pass.weight[k + MP_GRADIENT_REACH] = w;
        pass.absWeight[k + MP_GRADIENT_REACH] = std::fabs(w);
    }
}

void MP_TaskPre1_calcPixelGradient(TaskFuncParams t)
{
    const MP_GradientPass& p = passOf(t);
    // The range here is table entries, not rows. The exponent must be above 0, or entry 0 would
    // not come out as 0.
    for (int i = t.y_start; i < t.y_end; ++i) p.table[i] = std::pow(static_cast<float>(i) * kUnit, p.exponent);
}

void MP_TaskPre2_calcPixelGradient(TaskFuncParams t)
{
    const MP_GradientPass& p = passOf(t);
    // Fixed-point weights, 0.25 becoming 4096. While they sum to at most 16384, the largest sum is
    // 65535 * 16384 = 1,073,725,440, which still fits an int.
    const int wr = static_cast<int>(16384.0f * p.params->lumr), wg = static_cast<int>(16384.0f * p.params->lumg),
              wb = static_cast<int>(16384.0f * p.params->lumb);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width);
        const unsigned short* s = p.source + row * static_cast<std::size_t>(p.sourceStride);
        for (int x = 0; x < p.width; ++x, s += p.sourceStride)
            p.plane[row + x] = static_cast<float>((wg * s[1] + wr * s[0] + wb * s[2]) >> 14) * kUnit;
    }
}

namespace {

// The map value of a pixel from its window sums.
template <bool Inverted>
inline unsigned short mapValue(const MP_GradientPass& p, float gx, float gy, float nx, float ny)
{
    // Dividing by the weights actually used makes windows clipped at the border comparable with
    // full ones. The sum is 0 when no sample lies beside the centre, and gx is then 0 as well.
    // Example: one row, radius 1, centre 0.5 between 0.4 and 0.6 gives gx = -0.1, nx = 1 and a
    // scaled gx of -0.5.
    if (nx > 0.0f) gx = gx * 5.0f / nx;
    if (ny > 0.0f) gy = gy * 5.0f / ny;
    // Magnitudes are added, so a rise and a fall of the same size count alike. The tests for D > 1
    // below keep the index inside the table.
    const float D = std::fabs(gx) + std::fabs(gy);
    int index;
    if (Inverted)
        index = D > 1.0f ? 0 : static_cast<int>((1.0f - D) * 65535.0f);
    else
        index = D > 1.0f ? 65535 : static_cast<int>(D * 65535.0f);
    return static_cast<unsigned short>(p.table[index] * 65535.0f);
}

// Sixteen neighbouring pixels as one value; each clone splits it into its own vectors.
constexpr int kLanes = 16;
typedef float Lanes __attribute__((vector_size(4 * kLanes)));

// Forced inline so that the load is compiled with the instruction set of the clone that uses it.
inline __attribute__((always_inline)) Lanes lanesAt(const float* q)
{
    Lanes v;
    // The copy allows any float address; reading through a Lanes pointer would demand the vector's
    // alignment.
    std::memcpy(&v, q, sizeof v);
    return v;
}

// The pixels x .. x + 15 of row y, whose window columns all lie inside the picture: every lane
// adds its samples in the order of the pixel-by-pixel walk, with the same operations (no fused
// multiply-adds in this file), so the sums are those of sixteen walks.
#if MP_HAVE_AVX2_PATH
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void windowLanes(const MP_GradientPass& p, const int* half, const float* C, int x, int y, int dy0, int dy1,
                 float out[4][kLanes])
{
    const int W = p.width;
    // Shifted to the middle of the table so that negative offsets index it directly.
    const float* w = p.weight + MP_GRADIENT_REACH;
    const float* aw = p.absWeight + MP_GRADIENT_REACH;
    const Lanes c = lanesAt(C);
    Lanes gx = {}, gy = {}, nx = {}, ny = {};
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int h = half[dy + MP_GRADIENT_MAX_RADIUS];
        // Points at column x of the window row, so the load at dx holds the samples x + dx to x +
        // dx + 15, one for each centre pixel.
        const float* plane = p.plane + static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(W) + x;
        Lanes rowSum = {};
        for (int dx = -h; dx <= h; ++dx) {
            const Lanes d = c - lanesAt(plane + dx);
            gx += d * w[dx];
            // Adding an empty vector spreads the scalar over all lanes; unclipped windows give
            // every lane the same weight sum.
            nx += aw[dx] + Lanes{};
            rowSum += d;
        }
        // The vertical weight is the same along a row, so the row's differences are summed first
        // and multiplied once.
        gy += rowSum * w[dy];
        ny += static_cast<float>(2 * h + 1) * aw[dy] + Lanes{};
    }
    std::memcpy(out[0], &gx, sizeof gx);
    std::memcpy(out[1], &gy, sizeof gy);
    std::memcpy(out[2], &nx, sizeof nx);
    std::memcpy(out[3], &ny, sizeof ny);
}

template <bool Inverted>
void gradientMap(const TaskFuncParams& t)
{
    const MP_GradientPass& p = passOf(t);
    const int W = p.width, H = p.height, r = p.radius;
    const float lr = p.params->lumr, lg = p.params->lumg, lb = p.params->lumb;
    const float* w = p.weight + MP_GRADIENT_REACH;
    const float* aw = p.absWeight + MP_GRADIENT_REACH;
    int half[2 * MP_GRADIENT_MAX_RADIUS + 1];
    for (int d = -r; d <= r; ++d) {
        const int h = p.params->lx[MP_MAX_KERNEL_HEIGHT + d];
        // The outline and this array have different centres, hence the two offsets. The limit
        // keeps column offsets inside the weight tables.
        half[d + MP_GRADIENT_MAX_RADIUS] = h < 0 ? 0 : (h > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : h);
    }
    for (int y = t.y_start; y < t.y_end; ++y) {
        // Window rows outside the picture are dropped: y = 3 with radius 10 starts at dy = -3.
        const int dy0 = -r > -y ? -r : -y;
        const int dy1 = r < H - 1 - y ? r : H - 1 - y;
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(W);
        const unsigned short* s = p.source + row * static_cast<std::size_t>(p.sourceStride);
        // Pixels hmax <= x and x + hmax < W have every window column inside the picture.
        int hmax = 0;
        for (int dy = dy0; dy <= dy1; ++dy) hmax = std::max(hmax, half[dy + MP_GRADIENT_MAX_RADIUS]);
        for (int x = 0; x < W; ++x, s += p.sourceStride) {
            // The last of the sixteen pixels needs its right-hand columns too. At width 100 and
            // hmax 11, groups start at 11, 27, 43 and 59; pixels 0 to 10 and 75 to 99 take the
            // single path.
            if (x >= hmax && x + kLanes - 1 + hmax < W) {
                float C[kLanes], sums[4][kLanes];
                for (int j = 0; j < kLanes; ++j) {
                    const unsigned short* q =
                        s + static_cast<std::size_t>(j) * static_cast<std::size_t>(p.sourceStride);
                    // Must stay the same formula as in the single path below, or values would
                    // shift where the two paths meet.
                    C[j] = q[0] * kUnit * lr + q[1] * kUnit * lg + q[2] * kUnit * lb;
                }
                windowLanes(p, half, C, x, y, dy0, dy1, sums);
                for (int j = 0; j < kLanes; ++j)
                    p.map[row + x + j] = mapValue<Inverted>(p, sums[0][j], sums[1][j], sums[2][j], sums[3][j]);
                // One short of sixteen, because the loop header advances x and s once more.
                x += kLanes - 1;
                s += static_cast<std::size_t>(kLanes - 1) * static_cast<std::size_t>(p.sourceStride);
                continue;
            }
            const float C = s[0] * kUnit * lr + s[1] * kUnit * lg + s[2] * kUnit * lb;
            float gx = 0.0f, gy = 0.0f, nx = 0.0f, ny = 0.0f;
            for (int dy = dy0; dy <= dy1; ++dy) {
                const int h = half[dy + MP_GRADIENT_MAX_RADIUS];
                // Clipping the columns here keeps plane[dx] inside the row; ny below counts only
                // the columns that remain.
                const int dx0 = -h > -x ? -h : -x;
                const int dx1 = h < W - 1 - x ? h : W - 1 - x;
                const float* plane = p.plane + static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(W) + x;
                float rowSum = 0.0f;
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const float d = C - plane[dx];
                    gx += d * w[dx];
                    nx += aw[dx];
                    rowSum += d;
                }
                gy += rowSum * w[dy];
                ny += static_cast<float>(dx1 - dx0 + 1) * aw[dy];
            }
            p.map[row + x] = mapValue<Inverted>(p, gx, gy, nx, ny);
        }
    }
}

}  // namespace

void MP_Task_calcPixelCalcGradient(TaskFuncParams t) { gradientMap<false>(t); }

void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams t) { gradientMap<true>(t); }

int MP_runGradientTasks(MP_GradientPass& pass)
{
    TaskFuncParams base{};
    // The tasks hold only this pointer, so the pass has to outlive all three runs.
    base.vparams = &pass;
    // A failed or cancelled step skips the later ones, so the map is not computed from a
    // half-filled table or plane.
    int status = MP_RunBandsOneBatch(MP_TaskPre1_calcPixelGradient, base, 65536);
    if (status == MP_SUCCESS) status = MP_RunBandsOneBatch(MP_TaskPre2_calcPixelGradient, base, pass.height);
    if (status == MP_SUCCESS)
        status =
            MP_RunBandsBatched(pass.inverted ? MP_Task_calcPixelCalcInvertedGradient : MP_Task_calcPixelCalcGradient,
                               base, pass.height, pass.reportProgress);
    return status;
}
