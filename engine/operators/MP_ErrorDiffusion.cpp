/*
 * Two operators quantise a picture in place and carry the rounding error of each pixel on to
 * neighbours not yet visited. Both fill a Diffusion record through beginDiffusion and end in
 * diffuse, which runs in one thread because each pixel depends on those before it. The dither
 * diffuses the picture itself. The artefact removal first runs ArtefactPass in bands, which reads
 * the picture and writes a smoothed copy and a flatness plane, then diffuses the copy with the
 * flatness as share multiplier. That pass has to finish first, since the diffusion overwrites the
 * picture it reads.
 */
#include "MP_ErrorDiffusion.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Avx2.h"
#include "MP_Geometry.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"

namespace {

// Λ = (1 - Q^0.001) span + base, Q below 0 or NaN as 0, at least 1.
float levelsOf(float q, float span, float base)
{
    // The negated comparison also catches NaN, which would otherwise pass through pow into every
    // table entry.
    if (!(q > 0.0f)) q = 0.0f;
    // The tiny exponent makes the count fall steeply near 0: q = 0 gives span + base, q = 0.5
    // gives 0.00069 span + base, and q = 1 leaves only base.
    const float levels = (1.0f - std::pow(q, 0.001f)) * span + base;
    return levels >= 1.0f ? levels : 1.0f;
}

// The input of one diffusion run. The pointers are borrowed, so the planes and the record must
// outlive the call to diffuse. With work and flatness both null the picture supplies the working
// values and the multipliers as well.
struct Diffusion {
    int width = 0, height = 0;
    unsigned short* picture = nullptr;  // the input I, overwritten row by row with the output
    int stride = 3;
    const unsigned short* work = nullptr;  // initial working values (3 a pixel), or null: I itself
    const unsigned short* flatness = nullptr;  // share multiplier per pixel, or null: I's channel
    float levels = 65535.0f;
    int scale = 512;
    MP_OperatorLayer layer;
    const MP_Params* params = nullptr;  // selective opacity when geometry is in use, else null
};

// The working values of row y: from work, or from the picture when there is none.
void loadWorkingRow(const Diffusion& d, int y, int* row)
{
    // Rows are widened to int because shares are added to them later. When the picture itself is
    // the source, a row has to be loaded before diffuse stores its output over it.
    const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(d.width);
    const unsigned short* p = d.work ? d.work + first * 3 : d.picture + first * static_cast<std::size_t>(d.stride);
    const std::size_t stride = d.work ? 3 : static_cast<std::size_t>(d.stride);
    for (int x = 0; x < d.width; ++x)
        for (int c = 0; c < 3; ++c) row[3 * x + c] = p[static_cast<std::size_t>(x) * stride + c];
}

// The shift by 11 divides by 16 for the weights 7, 3, 5 and 1 and by a further 128. At scale 128
// the four shares therefore add up to the error times the multiplier, at scale 512 to four times
// that. Example: multiplier 32768, weight 7, error 128 gives 29360128 >> 11 = 14336, which is 7/16
// of 32768.
inline void addShare(int& target, long long multiplier, int weight, int error)
{
    const long long v = target + ((multiplier * weight * error) >> 11);
    // The cap is more than a colour limit: the sum is later used as an index into the tables of
    // 65536 entries. It cannot fall below 0, since multiplier, weight and error are never
    // negative.
    target = v < 65535 ? static_cast<int>(v) : 65535;
}

// Keeps two rows of working values, the current one and the one below, and swaps them after each
// row. Every buffer is allocated before the first store, so running out of memory leaves the
// picture as it was.
int diffuse(const Diffusion& d)
{
    const std::size_t w = static_cast<std::size_t>(d.width);
    const std::unique_ptr<int[]> rows(new (std::nothrow) int[6 * w]);
    // The quantised value and the error of every working value: the working values are whole numbers
    // 0..65535 (the input, and shares added as integers and capped), so each is formed once here as the
    // pixel loop would form it, and the loop's chain from one pixel to the next is a look-up.
    const std::unique_ptr<float[]> quantised(new (std::nothrow) float[65536]);
    const std::unique_ptr<unsigned short[]> errors(new (std::nothrow) unsigned short[65536]);
    if (!rows || !quantised || !errors) return MP_OUTOFMEMORY;
    for (int W = 0; W < 65536; ++W) {
        const float v = static_cast<float>(W) * MP_WINDOW_UNIT;
        const float q = std::trunc(d.levels * v) / d.levels;
        quantised[W] = q;
        // Rounding can put q a hair above v; the test below turns that into 0 instead of a
        // negative number cast to unsigned. With 65535 levels the remainder is at most about one
        // step, 512 / 65535 = 0.008, and truncates to 0, so nothing is diffused. With 77 levels a
        // remainder just under 1/77 gives 6 at scale 512 and 1 at scale 128.
        const float scaled = (v - q) * static_cast<float>(d.scale);
        errors[W] = static_cast<unsigned short>(scaled > 0.0f ? static_cast<int>(scaled) : 0);
    }
    // The check for row 0 stands here, before anything is written; the loop repeats it from row 1
    // on.
    if (MP_UI_GetIsCalculatingCancelRequest()) return MP_CANCELLED;
    int* current = rows.get();
    int* next = rows.get() + 3 * w;
    loadWorkingRow(d, 0, current);
    const std::size_t stride = static_cast<std::size_t>(d.stride);
    alignas(64) float o[3 * MP_OPERATOR_SPAN];
    alignas(64) float e[3 * MP_OPERATOR_SPAN];
    alignas(64) float g[MP_OPERATOR_SPAN];
    for (int y = 0; y < d.height; ++y) {
        if (y > 0 && MP_UI_GetIsCalculatingCancelRequest()) return MP_CANCELLED;
        const bool below = y + 1 < d.height;
        // The row below is loaded before the current row passes shares down, because loading
        // replaces the whole buffer and would wipe them out. On the last row the buffer keeps old
        // values, but nothing reads or writes it then.
        if (below) loadWorkingRow(d, y + 1, next);
        unsigned short* row = d.picture + static_cast<std::size_t>(y) * w * stride;
        const unsigned short* rowBelow = below ? row + w * stride : nullptr;
        const unsigned short* flat = d.flatness ? d.flatness + static_cast<std::size_t>(y) * w : nullptr;
        // The share multiplier of the pixel x of this row (dy 0) or the next (dy 1), channel c.
        const auto multiplier = [&](int x, int dy, int c) -> long long {
            // Without a flatness plane the multiplier is read from the picture being overwritten.
            // This still yields input values, because the neighbours asked for lie to the right or
            // below and are stored later than the pixel asking.
            if (flat) return flat[static_cast<std::size_t>(x) + (dy ? w : 0)];
            return (dy ? rowBelow : row)[static_cast<std::size_t>(x) * stride + static_cast<std::size_t>(c)];
        };
        for (int x0 = 0; x0 < d.width; x0 += MP_OPERATOR_SPAN) {
            const int x1 = d.width - x0 > MP_OPERATOR_SPAN ? x0 + MP_OPERATOR_SPAN : d.width;
            // Without selective areas both flags stay set, so g, which is then never filled, is
            // not read either.
            int cover = MP_GEO_COVER_SOME | MP_GEO_COVER_FULL;
            if (d.params) cover = MP_calcGeometryRowOpacity(y, x0, x1, d.params, g);
            for (int x = x0; x < x1; ++x) {
                const int i = x - x0;
                const unsigned short* p = row + static_cast<std::size_t>(x) * stride;
                for (int c = 0; c < 3; ++c) o[3 * i + c] = static_cast<float>(p[c]) * MP_WINDOW_UNIT;
                // The negated test treats a NaN opacity like 0. The effect still has to be filled
                // for such a pixel, since the store below handles the whole span.
                if (!(cover & MP_GEO_COVER_FULL) && !(g[i] > 0.0f)) {  // keeps its input, passes nothing
                    for (int c = 0; c < 3; ++c) e[3 * i + c] = o[3 * i + c];
                    continue;
                }
                for (int c = 0; c < 3; ++c) {
                    const int W = current[3 * x + c];
                    e[3 * i + c] = quantised[W];
                    const int error = errors[W];
                    // A zero error has only zero shares, so the neighbour look-ups can be skipped.
                    if (error == 0) continue;
                    // This share lands in the row being walked, so the next pixel already
                    // quantises with it. It may cross into the next span, whose picture values are
                    // still input at this point.
                    if (x + 1 < d.width) addShare(current[3 * (x + 1) + c], multiplier(x + 1, 0, c), 7, error);
                    // On the last row rowBelow is null, so the three lower shares must not be
                    // formed.
                    if (!below) continue;
                    if (x >= 1) addShare(next[3 * (x - 1) + c], multiplier(x - 1, 1, c), 3, error);
                    addShare(next[3 * x + c], multiplier(x, 1, c), 5, error);
                    if (x + 1 < d.width) addShare(next[3 * (x + 1) + c], multiplier(x + 1, 1, c), 1, error);
                }
            }
            unsigned short* span = row + static_cast<std::size_t>(x0) * stride;
            // The span is source and destination at once. Storing only after all its pixels are
            // done keeps the input values that the multipliers of this span read.
            MP_storeSpanFull(span, d.stride, o, e, (cover & MP_GEO_COVER_FULL) ? nullptr : g, x1 - x0, d.layer, span,
                             d.stride);
        }
        // The buffer that collected the shares for the row below becomes the current one; the
        // finished buffer is refilled by the next load.
        int* t = current;
        current = next;
        next = t;
        if (y % 1024 == 0) MP_ReportProgress(0.7f + 0.3f * static_cast<float>(y) / static_cast<float>(d.height));
    }
    return MP_SUCCESS;
}

// The common start of both drivers: arguments, geometry, the diffusion's picture and finishing.
int beginDiffusion(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst,
                   int srcBpp, int dstBpp, MP_Params* params, Diffusion& d)
{
    // The arguments are checked first because everything after this uses the sizes and
    // dereferences params.
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    if (const int status = MP_calcPrepareGeometry(width, height, row.geometryRow, params); status != MP_SUCCESS)
        return status;
    d.width = width;
    d.height = height;
    // The destination is both input and output here, so the stride follows dstBpp and src is not
    // kept.
    d.picture = dst;
    d.stride = dstBpp / 2;
    d.layer = MP_readLayerRow(params, row.layerRow);
    d.params = params->geometry_needed != 0 ? params : nullptr;
    return MP_SUCCESS;
}

// The level of radius rho samples every step-th offset: 1 up to 3, then doubling with the radius.
int levelStep(int rho)
{
    // Doubling the step with the radius keeps a level at 8 offsets or fewer per axis. Radius 3
    // takes step 1 and 7 offsets, radius 7 step 2 and 8 offsets, radius 15 step 4 and the 8
    // offsets -15, -11 ... 13. From radius 7 on the centre itself is not among the samples.
    int step = 1;
    for (int limit = 3; rho > limit && step < 256; limit = 2 * limit + 1) step *= 2;
    return step;
}

constexpr float kThird = 5.085832e-06f;  // 0.3333 / 65535
constexpr int kLanes = 16;

// What the levels of one pixel add up: the weighted level means, the weight sum, the squared
// deviations and the sample count.
struct LevelSums {
    float mean[3] = {0.0f, 0.0f, 0.0f};
    float weights = 0.0f, squares = 0.0f;
    long long samples = 0;
};

// The smoothing pass that precedes the diffusion. Bands may run side by side: they only read the
// picture and the fields, and each writes just its own rows of A and P.
struct ArtefactPass {
    int width = 0, height = 0;
    const unsigned short* in = nullptr;
    int stride = 3;
    unsigned short* A = nullptr;
    unsigned short* P = nullptr;
    int levelCount = 1;  // levels run: radii 0, 1, 3, ... 2^(levelCount - 1) - 1
    // Ten entries suffice because at most nine levels are added to level 0.
    float f[10] = {};    // level weights
    bool lanes = false;  // sixteen pixels at once where no level reaches past the picture's sides

    const unsigned short* pixel(int x, int y) const
    {
        return in + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                        static_cast<std::size_t>(stride);
    }

    // The levels of the pixel (x, y), rows and columns clamped to the picture.
    LevelSums sumsAt(int x, int y) const
    {
        const std::size_t w = static_cast<std::size_t>(width);
        const std::size_t st = static_cast<std::size_t>(stride);
        const unsigned short* c = pixel(x, y);
        const float centre = static_cast<float>(c[0] + c[1] + c[2]) * kThird;
        LevelSums out;
        for (int k = 0; k < levelCount; ++k) {
            const int rho = (1 << k) - 1;
            const int step = levelStep(rho);
            long long sum[3] = {0, 0, 0};
            int count = 0;
            for (int dy = -rho; dy <= rho; dy += step) {
                int yy = y + dy;
                yy = yy < 0 ? 0 : (yy >= height ? height - 1 : yy);
                const unsigned short* r = in + static_cast<std::size_t>(yy) * w * st;
                for (int dx = -rho; dx <= rho; dx += step) {
                    int xx = x + dx;
                    xx = xx < 0 ? 0 : (xx >= width ? width - 1 : xx);
                    const unsigned short* s = r + static_cast<std::size_t>(xx) * st;
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += s[ch];
                    const float X = static_cast<float>(s[0] + s[1] + s[2]) * kThird - centre;
                    // The deviations of all levels go into one unweighted sum, so a level counts
                    // by its number of samples. The colour means below are divided per level first
                    // and count by f[k] alone.
                    out.squares += X * X;
                    ++count;
                }
            }
            for (int ch = 0; ch < 3; ++ch)
                out.mean[ch] += f[k] * (static_cast<float>(sum[ch]) / static_cast<float>(count));
            out.weights += f[k];
            out.samples += count;
        }
        return out;
    }

    // sumsAt for the pixels x0 .. x0 + 15 of row y, whose levels stay inside the picture's columns:
    // every lane takes the samples in sumsAt's order (integer sums are exact in 32 bits: at most 64
    // samples of 16-bit values a level).
    template <int Stride>
    inline __attribute__((always_inline)) void laneSums(int x0, int y, LevelSums* out) const
    {
        const std::size_t w = static_cast<std::size_t>(width);
        const std::size_t st = static_cast<std::size_t>(Stride > 0 ? Stride : stride);
        float centre[kLanes], squares[kLanes];
        for (int l = 0; l < kLanes; ++l) {
            const unsigned short* c = in + (static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x0 + l)) * st;
            centre[l] = static_cast<float>(c[0] + c[1] + c[2]) * kThird;
            squares[l] = 0.0f;
        }
        float weights = 0.0f;
        long long samples = 0;
        for (int k = 0; k < levelCount; ++k) {
            const int rho = (1 << k) - 1;
            const int step = levelStep(rho);
            std::uint32_t sum[3][kLanes] = {};
            int count = 0;
            for (int dy = -rho; dy <= rho; dy += step) {
                int yy = y + dy;
                yy = yy < 0 ? 0 : (yy >= height ? height - 1 : yy);
                const unsigned short* r = in + (static_cast<std::size_t>(yy) * w + static_cast<std::size_t>(x0)) * st;
                for (int dx = -rho; dx <= rho; dx += step) {
                    // The offset is negative left of the centre, so it is formed in a signed type.
                    // No column clamp follows; the caller guarantees that x0 + dx and x0 + 15 + dx
                    // are inside the row.
                    const unsigned short* s = r + static_cast<std::ptrdiff_t>(dx) * static_cast<std::ptrdiff_t>(st);
                    for (int l = 0; l < kLanes; ++l) {
                        const unsigned short* q = s + static_cast<std::size_t>(l) * st;
                        sum[0][l] += q[0];
                        sum[1][l] += q[1];
                        sum[2][l] += q[2];
                        const float X = static_cast<float>(q[0] + q[1] + q[2]) * kThird - centre[l];
                        squares[l] += X * X;
                    }
                    ++count;
                }
            }
            for (int l = 0; l < kLanes; ++l)
                for (int ch = 0; ch < 3; ++ch)
                    out[l].mean[ch] += f[k] * (static_cast<float>(sum[ch][l]) / static_cast<float>(count));
            weights += f[k];
            samples += count;
        }
        for (int l = 0; l < kLanes; ++l) {
            out[l].weights = weights;
            out[l].squares = squares[l];
            out[l].samples = samples;
        }
    }

    // Turns the sums of one pixel into its flatness and its smoothed colour. Neither division can
    // meet 0: level 0 always runs, giving at least one sample and the weight 1. Example: V = 0.04
    // gives flatness 62913 and keep = 1.5 * 0.2 = 0.3, so the result is 30 % pixel and 70 % mean.
    void finish(int x, int y, const LevelSums& m) const
    {
        const unsigned short* c = pixel(x, y);
        const float V = m.squares / static_cast<float>(m.samples);
        const std::size_t at =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        const float flat = (1.0f - V) * 65535.0f;
        P[at] = static_cast<unsigned short>(flat > 0.0f ? (flat < 65535.0f ? static_cast<int>(flat) : 65535) : 0);
        const float root = 1.5f * std::sqrt(V);
        // From V = 0.444 on keep is 1 and the pixel stays as it is, which protects edges. In a
        // uniform area V is 0 and the mean replaces the pixel.
        const float keep = root < 1.0f ? root : 1.0f;
        for (int ch = 0; ch < 3; ++ch) {
            const float v = static_cast<float>(c[ch]) * keep + m.mean[ch] / m.weights * (1.0f - keep);
            A[at * 3 + ch] = static_cast<unsigned short>(v > 0.0f ? (v < 65535.0f ? static_cast<int>(v) : 65535) : 0);
        }
    }

    void rows(int y0, int y1) const;
};

// Inlined into each clone of artefactLaneSums.
template <int Stride>
inline __attribute__((always_inline)) void laneSumsOf(const ArtefactPass& pass, int x0, int y, LevelSums* out)
{
    pass.laneSums<Stride>(x0, y, out);
}

#if MP_HAVE_AVX2_PATH
// The cloned function is chosen by the processor at run time, so the lane code has to be inlined
// here to be built for each instruction set.
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void artefactLaneSums(const ArtefactPass& pass, int x0, int y, LevelSums* out)
{
    if (pass.stride == 3) return laneSumsOf<3>(pass, x0, y, out);
    laneSumsOf<0>(pass, x0, y, out);
}

void ArtefactPass::rows(int y0, int y1) const
{
    // The columns whose every level stays inside the picture: the widest radius each side.
    const int reach = (1 << (levelCount - 1)) - 1;
    // With width 100 and four levels the reach is 7: five groups cover the columns 7 to 86, while
    // 0 to 6 and 87 to 99 go through sumsAt one by one.
    const int a = reach, b = width - reach;  // lanes start at x >= a and end at x + 15 < b
    for (int y = y0; y < y1; ++y) {
        int x = 0;
        if (lanes) {
            for (; x < a && x < width; ++x) finish(x, y, sumsAt(x, y));
            for (; x + kLanes <= b; x += kLanes) {
                LevelSums sums[kLanes];
                artefactLaneSums(*this, x, y, sums);
                for (int l = 0; l < kLanes; ++l) finish(x + l, y, sums[l]);
            }
        }
        // Finishes the right side after the lanes, or does the whole row when lanes are off or the
        // picture is too narrow for a group.
        for (; x < width; ++x) finish(x, y, sumsAt(x, y));
    }
}

}  // namespace

int MP_calcPixelDitherFS(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDitherFS);
    Diffusion d;
    if (const int status = beginDiffusion(kRow, width, height, src, dst, srcBpp, dstBpp, params, d);
        status != MP_SUCCESS)
        return status;
    // The work and flatness pointers stay null, so the picture feeds the diffusion directly.
    d.levels = levelsOf(params->p[0][0], 65503.0f, 32.0f);
    d.scale = 512;
    return diffuse(d);
}

int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelRemoveArtifacts);
    Diffusion d;
    if (const int status = beginDiffusion(kRow, width, height, src, dst, srcBpp, dstBpp, params, d);
        status != MP_SUCCESS)
        return status;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::unique_ptr<unsigned short[]> A(new (std::nothrow) unsigned short[pixels * 3]);
    const std::unique_ptr<unsigned short[]> P(new (std::nothrow) unsigned short[pixels]);
    if (!A || !P) return MP_OUTOFMEMORY;

    ArtefactPass pass;
    pass.width = width;
    pass.height = height;
    pass.in = dst;
    pass.stride = dstBpp / 2;
    pass.A = A.get();
    pass.P = P.get();
    pass.lanes = MP_useAvx2();
    const float spread = 1.0f + 8.0f * params->p[1][0];
    // The range test comes before the cast, so NaN ends as 1 and large values as 9. A control of
    // 0.5 gives a spread of 5 and n = 5.
    const int n = spread >= 1.0f ? (spread < 9.0f ? static_cast<int>(spread) : 9) : 1;
    const float exponent = 1.0f + 8.0f * (1.0f - params->p[0][0]);
    pass.levelCount = 1;
    while (pass.levelCount <= n) {
        const int rho = (1 << pass.levelCount) - 1;
        // A level as wide as the picture would mostly repeat border pixels. With width 5 the radii
        // 0, 1 and 3 are used and 7 ends the loop. This also keeps the reach in rows below the
        // width.
        if (rho > (1 << n) || rho >= width) break;
        ++pass.levelCount;
    }
    for (int k = 0; k < pass.levelCount; ++k)
        pass.f[k] = std::pow(1.0f - static_cast<float>(k) / static_cast<float>(2 * n + 1), exponent);

    TaskFuncParams base{};
    base.vparams = &pass;
    const int status = MP_RunBandsInBatches(
        [](TaskFuncParams t) { static_cast<const ArtefactPass*>(t.vparams)->rows(t.y_start, t.y_end); }, base, height,
        MP_BatchCount(height, MP_UI_GetIdealThreadCount()),
        [](int, int end, void* context) {
            MP_ReportProgress(0.7f * static_cast<float>(end) / static_cast<float>(*static_cast<const int*>(context)));
        },
        &height);
    // The picture has only been read so far, so leaving here does not change it, and the diffusion
    // never sees half-filled planes.
    if (status != MP_SUCCESS) return status;
    d.work = A.get();
    d.flatness = P.get();
    d.levels = levelsOf(params->p[2][0], 65521.0f, 14.0f);
    d.scale = 128;
    return diffuse(d);
}
