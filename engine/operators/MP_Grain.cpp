/*
 * Adds random grain to a picture under a luminance mask, in three variants that differ only in how
 * they make the noise: a blurred random plane, random layers summed from coarse to fine, and
 * textured stamps scattered over seven maps. Each variant prepares the geometry row and the mask,
 * computes its noise completely, and passes addNoise a callback that returns the signed noise of
 * one pixel. addNoise relies on that order. The fractal and analogue variants reseed the engine's
 * generators from a constant, and their parallel work runs on private copies of those states.
 */
#include "MP_Grain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_AvailableMemory.h"
#include "MP_BoxBlurInPlace.h"
#include "MP_Display.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "MP_TextureFamily.h"

namespace {

constexpr int kMapZero = 32639;         // a map value of no noise (every byte 0x7F)
constexpr int kSevenMapsZero = 228473;  // seven map values of no noise
constexpr int kFractalSlices = 8;       // noise slices, each with a generator of its own
constexpr int kAnalogMaps = 7;

// The "Maskierung" curve as floats (full task) and 14-bit ints (reduced task), and the luminance
// weights of its index.
struct GrainMask {
    std::unique_ptr<float[]> weight;
    std::unique_ptr<int[]> fixed;
    int wr = 0, wg = 0, wb = 0;
};

// Truncated to 14 bits, 0.25 giving 4095. Weights that sum to 1 therefore give integers that sum
// to at most 16383.
int lumWeight(float v) { return static_cast<int>(16383.0f * MP_unitControl(v)); }

int buildMask(const MP_Params* params, int row, GrainMask& m)
{
    m.fixed.reset(new (std::nothrow) int[MP_MASK_TABLE_SIZE]);
    if (!m.fixed) return MP_OUTOFMEMORY;
    if (const int status = MP_MaskTableOf(params->p[row], m.weight); status != MP_SUCCESS) return status;
    // Derived from the float curve so that both paths of addNoise follow the same mask: a weight
    // of 0.5 becomes 8192.
    for (int i = 0; i < MP_MASK_TABLE_SIZE; ++i) m.fixed[i] = static_cast<int>(16384.0f * m.weight[i]);
    m.wr = lumWeight(params->lumr);
    m.wg = lumWeight(params->lumg);
    m.wb = lumWeight(params->lumb);
    return MP_SUCCESS;
}

// Adds the noise to every pixel under the mask: noise(x, y, n) gives the signed noise n[0..2] of
// pixel (x, y). The geometry row is prepared by the driver.
template <class Noise>
int addNoise(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
             int dstBpp, MP_Params* params, const GrainMask& mask, const Noise& noise)
{
    // Without layer or geometry work the pixels are mixed directly in integers; otherwise they go
    // through the operator frame as floats. geometry_needed is valid here only because the caller
    // has already prepared the geometry row.
    const MP_OperatorLayer layer = MP_readLayerRow(params, row.layerRow);
    if (MP_isFullTaskNeeded(layer, params->geometry_needed != 0)) {
        MP_OperatorOptions options;
        options.geometryPrepared = true;
        const float* weight = mask.weight.get();
        return MP_RunOperator(
            row, width, height, src, dst, srcBpp, dstBpp, params,
            [&](const MP_OperatorSpan& s) {
                // Local to the call, so bands running at the same time do not share it.
                int n[3];
                for (int i = 0; i < s.count(); ++i) {
                    const unsigned short* p = s.pixel(s.x0 + i, s.y);
                    // The mask is read at the luminance of the untouched source pixel, so the
                    // noise cannot change its own weight.
                    const float K = weight[MP_luminanceOf(p, mask.wr, mask.wg, mask.wb)];
                    noise(s.x0 + i, s.y, n);
                    for (int c = 0; c < 3; ++c) {
                        // Clamped before the mask is applied: 65000 with noise 2000 counts as
                        // 65535, and the mask then weighs that limited value.
                        const int v = std::clamp(static_cast<int>(p[c]) + n[c], 0, 65535);
                        // s.o is on the 0..1 scale and v on the 16-bit scale, hence the final
                        // factor on the noisy part only.
                        s.e[3 * i + c] = s.o[3 * i + c] * (1.0f - K) + static_cast<float>(v) * K * (1.0f / 65535.0f);
                    }
                }
            },
            options);
    }
    const std::size_t ss = static_cast<std::size_t>(srcBpp / 2), ds = static_cast<std::size_t>(dstBpp / 2);
    const int* fixed = mask.fixed.get();
    return MP_ForEachBandBatched(height, true, [&](int y0, int y1, int) {
        int n[3], out[3];
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
                const unsigned short* p = src + i * ss;
                const int m = fixed[MP_luminanceOf(p, mask.wr, mask.wg, mask.wb)];
                noise(x, y, n);
                for (int c = 0; c < 3; ++c) {
                    const int v = p[c] + n[c];
                    // Clamps and weighs in one step. Source 60000, noise 10000 and m = 8192 give
                    // 8192 * 65535 + 8192 * 60000, shifted to 62767. As the two weights sum to
                    // 16384, the total stays below 2^31.
                    const int term = v < 0 ? 0 : (v > 65535 ? m * 65535 : m * v);
                    out[c] = (term + (16384 - m) * p[c]) >> 14;
                }
                unsigned short* d = dst + i * ds;
                // Stored only once all three results are known, so no store can alter a channel of
                // this pixel still to be read. A fourth destination channel is not written.
                for (int c = 0; c < 3; ++c) d[c] = static_cast<unsigned short>(out[c]);
            }
    });
}

// The seeding of the fractal and analogue grain: engine seed 0x12345678, `discard` draws thrown
// away, then generators 0..count-1 set from two engine draws and re-set draws times from two of
// their own.
void seedGenerators(int discard, int count, int draws)
{
    // Changes the engine's shared generators, so it has to run before the parallel work and not
    // inside it.
    MP_UI_SetRandomSeed(0x12345678);
    for (int i = 0; i < discard; ++i) MP_rand();
    for (int i = 0; i < count; ++i) {
        // Separate initialisers fix the order of the two draws; as operands of one expression they
        // could be evaluated either way round.
        const int r1 = MP_rand(), r2 = MP_rand();
        // Two 15-bit draws form one seed, the first in the upper half: 1 and 2 give 65538. The
        // largest result, 0x7FFF7FFF, is still a positive int.
        MP_UI_SetArrayRandomSeed(i, ((r1 & 0x7FFF) << 16) + (r2 & 0x7FFF));
        // The number of rounds selects the pattern: the same count always leads to the same
        // states, another count to different ones.
        for (int k = 0; k < draws; ++k) {
            const int a = MP_ArrayRand(i), b = MP_ArrayRand(i);
            MP_UI_SetArrayRandomSeed(i, ((a & 0x7FFF) << 16) + (b & 0x7FFF));
        }
    }
}

// A private copy of a generator state, stepped as MP_rand steps the engine's.
struct Generator {
    // Unsigned, so the multiplication wraps modulo 2^32 as the generator requires. From state 0
    // the first result is 2531011 >> 16 = 38; results lie in 0..32767.
    std::uint32_t state;
    int next()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }
};

// Bytes of the source copy the operator frame takes when source and destination overlap without being
// the same picture; 0 otherwise. The sizes are checked by the caller (at most MP_MAX_PIXELS pixels).
std::size_t frameCopyBytes(int width, int height, const unsigned short* src, const unsigned short* dst, int srcBpp,
                           int dstBpp)
{
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t srcBytes = pixels * static_cast<std::size_t>(srcBpp), dstBytes = pixels * static_cast<std::size_t>(dstBpp);
    // Compared as integers, because ordering pointers into unrelated buffers has no defined
    // meaning.
    const auto s = reinterpret_cast<std::uintptr_t>(src), d = reinterpret_cast<std::uintptr_t>(dst);
    // Half-open ranges: a destination that begins exactly where the source ends does not overlap
    // and needs no copy.
    return s != d && s < d + dstBytes && d < s + srcBytes ? srcBytes : 0;
}

int drawCount(float v) { return static_cast<int>(1000.0f * MP_unitControl(v)); }

}  // namespace

int MP_calcPixelAddGrain(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelAddGrain);
    int status = MP_SUCCESS;
    if (MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status)) return status;
    const float side = static_cast<float>(std::max(width, height));
    // The strength follows the longer side, so grain in a small picture is weaker. Slider 0.5 at
    // 2000 pixels gives 1 + 16383 * 0.5 = 8192.5, used as 8192. The cap keeps the noise within a
    // short.
    const float A = std::min(32767.0f, 1.0f + MP_unitControl(params->p[0][0]) * 32766.0f * side / 4000.0f);
    const int amplitude = static_cast<int>(A);
    // The blur width also follows the longer side. Slider 1 at 4000 pixels gives about 95, split
    // into three passes of radius 31. The floor of 1 means that even slider 0 blurs once with
    // radius 1.
    const float g = std::max(side * 0.05f * MP_unitControl(params->p[1][0]) * 0.48f - 1.0f, 1.0f);
    const int passes = g >= 3.0f ? 3 : (g >= 2.0f ? 2 : 1);

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The plane is filled and blurred before the frame runs, and the frame copies the source first when the
    // pictures overlap without being one: a call whose plane and copy together cannot be had is refused
    // here, before the fill commits the plane's memory.
    if (!MP_MemoryAvailableFor(pixels * sizeof(short) + frameCopyBytes(width, height, src, dst, srcBpp, dstBpp)))
        return MP_OUTOFMEMORY;
    std::unique_ptr<short[]> plane(new (std::nothrow) short[pixels]);
    if (!plane) return MP_OUTOFMEMORY;
    if ((status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params)) != MP_SUCCESS) return status;
    GrainMask mask;
    if ((status = buildMask(params, 2, mask)) != MP_SUCCESS) return status;

    short* noise = plane.get();
    // Each value is requested by its coordinates and not drawn from a running sequence, so the
    // split into bands plays no part in it. A random value of 16384 gives exactly 0; smaller ones
    // are negative, larger ones positive.
    status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < width; ++x)
                noise[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x] =
                    static_cast<short>(((MP_randXY(x, y) * 2 * amplitude) >> 15) - amplitude);
    });
    if (status != MP_SUCCESS) return status;
    // trunc(g) / passes per pass. The engine's integer blurs divide as (D (S >> 8)) >> 8, which would
    // turn a noise of -1 and 0 into -85 and 0.
    const int radius = static_cast<int>(g) / passes;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    // Repeated box blurs come close to a smooth bell-shaped blur. The loop ends at the first
    // failing pass.
    for (int pass = 0; pass < passes && radius > 0 && status == MP_SUCCESS; ++pass)
        status = MP_boxBlurInPlace<short, 1>(noise, width, height, radius, panorama);
    if (status != MP_SUCCESS) return status;
    return addNoise(kRow, width, height, src, dst, srcBpp, dstBpp, params, mask, [&](int x, int y, int n[3]) {
        // All three channels get the same value, so this grain changes brightness by equal steps
        // and has no colour of its own.
        n[0] = n[1] = n[2] = noise[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x];
    });
}

int MP_calcPixelFractalGrain(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelFractalGrain);
    int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
    if (status != MP_SUCCESS) return status;
    // The number of size steps, so N + 1 levels are visited; slider 0.2 gives N = 10.
    const int N = static_cast<int>(50.0f * MP_unitControl(params->p[2][0]));
    const float iso = std::pow(MP_unitControl(params->p[0][0]), 0.75f) * 32766.0f + 1.0f;
    // Independent noise layers add up roughly with the square root of their number, so each level
    // is made weaker as N grows. At full strength with N = 25, t = 32767 / 6 = 5461.
    const int t = static_cast<int>(static_cast<float>(std::min(32767, static_cast<int>(iso))) /
                                   (std::sqrt(static_cast<float>(N)) + 1.0f));

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // All three buffers have full picture size because the last level is worked at that size.
    std::unique_ptr<short[]> plane(new (std::nothrow) short[pixels]);
    std::unique_ptr<unsigned short[]> map(new (std::nothrow) unsigned short[pixels]);
    std::unique_ptr<unsigned short[]> zoom(new (std::nothrow) unsigned short[pixels]);
    if (!plane || !map || !zoom) return MP_OUTOFMEMORY;
    if ((status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params)) != MP_SUCCESS) return status;
    GrainMask mask;
    if ((status = buildMask(params, 3, mask)) != MP_SUCCESS) return status;
    seedGenerators(17351, kFractalSlices, drawCount(params->p[1][0]));
    std::uint32_t states[kFractalSlices];
    // Copied on the calling thread after seeding; the bands step only their own copies and leave
    // the engine's generators alone.
    for (int l = 0; l < kFractalSlices; ++l) states[l] = static_cast<std::uint32_t>(MP_UI_GetArrayRandomSeed(l));
    // The map starts at its no-noise value so that both negative and positive noise can be stored
    // unsigned.
    std::fill(map.get(), map.get() + pixels, static_cast<unsigned short>(kMapZero));

    short* noise = plane.get();
    unsigned short* m = map.get();
    for (int k = 0; k <= N; ++k) {
        // Levels run from coarse to fine. At width 1000 and N = 10 the first is 1000 / 11 = 90
        // wide, the next 100, and the last is the full 1000. un and wn are the size of the
        // following level.
        const int q = N - k;
        const int u = width / std::max(1, q + 1), w = height / std::max(1, q + 1);
        const int un = width / std::max(1, q), wn = height / std::max(1, q);
        // Sizes only grow, so skipped levels all come first, while the map is still uniform and
        // needs no zoom. A picture with a side of 15 pixels or less skips every level and gets no
        // noise.
        if (u <= 15 || w <= 15 || un <= 15 || wn <= 15) continue;
        // The slices depend on the level's height only, never on the thread count.
        status = MP_ForEachBand(kFractalSlices, [&](int l0, int l1, int) {
            for (int l = l0; l < l1; ++l) {
                // The end of one slice is computed like the start of the next, so no row is missed
                // or done twice: 100 rows split at 12, 25, 37 and so on.
                const int r0 = std::max(0, static_cast<int>(static_cast<float>(l) * 0.125f * static_cast<float>(w)));
                const int r1 = std::min(w, static_cast<int>(static_cast<float>(l + 1) * 0.125f * static_cast<float>(w)));
                // Starts from the saved state at every level, so a slice's values depend on its
                // number and size and not on which thread takes it.
                Generator gen{states[l]};
                for (std::size_t i = static_cast<std::size_t>(r0) * u; i < static_cast<std::size_t>(r1) * u; ++i)
                    noise[i] = static_cast<short>(((t * gen.next()) >> 14) - t);
            }
        });
        if (status != MP_SUCCESS) return status;
        // Runs after all slices are filled, since its bands cut the rows differently from the
        // slices. The clamp stops strong noise from wrapping round the 16-bit range.
        status = MP_ForEachBand(w, [&](int y0, int y1, int) {
            for (std::size_t i = static_cast<std::size_t>(y0) * u; i < static_cast<std::size_t>(y1) * u; ++i)
                m[i] = static_cast<unsigned short>(std::clamp(m[i] + noise[i], 0, 65535));
        });
        if (status != MP_SUCCESS) return status;
        // The last level already has picture size and stays as it is.
        if (k < N) {
            status = MP_MT_zoomWeightBufferInterpolate(m, zoom.get(), static_cast<float>(un), static_cast<float>(wn),
                                                       static_cast<float>(un), static_cast<float>(u),
                                                       static_cast<float>(w), 0.0f, 0.0f, static_cast<float>(u),
                                                       static_cast<float>(w));
            if (status != MP_SUCCESS) return status;
            // The zoom needs a separate target because it reads the map while writing. Only un *
            // wn values are copied back, packed with rows of un, the row length the next level
            // uses.
            std::memcpy(m, zoom.get(), static_cast<std::size_t>(un) * static_cast<std::size_t>(wn) * sizeof(*m));
        }
    }
    return addNoise(kRow, width, height, src, dst, srcBpp, dstBpp, params, mask, [&](int x, int y, int n[3]) {
        // Removing the start value gives signed noise: a map value of 33639 means +1000.
        n[0] = n[1] = n[2] = m[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x] - kMapZero;
    });
}

int MP_calcPixelAnalogGrain(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelAnalogGrain);
    MP_TextureView tex;
    // Fills in the texture view, which may be used only after the status test.
    int status = MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 900, 917, 6, &tex);
    if (status != MP_SUCCESS) return status;
    const float d = std::sqrt(MP_unitControl(params->p[1][0]));
    // Seven maps are added together at the end, so each carries a seventh of the strength.
    const float a = d / 7.0f;
    // A scale that is not finite counts as 1, and the clamp keeps a preview from using larger
    // stamps than the full picture.
    const float psf = std::clamp(std::isfinite(params->previewscalingfactor) ? params->previewscalingfactor : 1.0f,
                                 0.0f, 1.0f);
    // Half the size of a stamp, from 1 pixel up to the longer side. Slider 0.25 at full scale
    // gives 0.125 * 10 + 1 = 2.25. Staying near or above 1 keeps the grid step below from
    // shrinking to 0.
    const float s0 = std::min(std::pow(MP_unitControl(params->p[2][0]), 1.5f) * 10.0f * psf + 1.0f,
                              static_cast<float>(std::max(width, height)));
    // Strength enters the count too, so changing it also changes the pattern. With d = 0.5 and
    // p[3][0] = 0.1 it is 126 + 100 = 226 rounds.
    const int draws = static_cast<int>(253.0f * d) + drawCount(params->p[3][0]);
    float tint[3] = {MP_unitControl(params->p[5][2]), MP_unitControl(params->p[5][3]), MP_unitControl(params->p[5][4])};
    const float largest = std::max({tint[0], tint[1], tint[2]});
    // Only the ratio of the colours matters: (0.2, 0.4, 0.1) becomes (0.5, 1, 0.25). All zeros
    // would divide by 0 and are taken as neutral grain instead.
    for (float& c : tint) c = largest > 0.0f ? c / largest : 1.0f;
    int b[3];
    for (int c = 0; c < 3; ++c) b[c] = static_cast<int>(16384.0f * tint[c]);

    const int tw = tex.width, th = tex.height;
    std::unique_ptr<unsigned short[]> grain(
        new (std::nothrow) unsigned short[static_cast<std::size_t>(tw) * static_cast<std::size_t>(th)]);
    if (!grain) return MP_OUTOFMEMORY;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Seven interleaved 16-bit maps, 14 bytes per pixel. The memory comes from MP_UpdateBuffer and
    // is not released here.
    auto* maps = static_cast<unsigned short*>(MP_UpdateBuffer(pixels * kAnalogMaps * sizeof(unsigned short)));
    if (!maps) return MP_OUTOFMEMORY;
    if ((status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params)) != MP_SUCCESS) return status;
    GrainMask mask;
    if ((status = buildMask(params, 4, mask)) != MP_SUCCESS) return status;
    // Keeps only the middle channel of the texture, packed, as that is all the stamp loop reads.
    for (std::size_t i = 0; i < static_cast<std::size_t>(tw) * static_cast<std::size_t>(th); ++i)
        grain[i] = tex.texels16()[3 * i + 1];
    seedGenerators(0, kAnalogMaps, draws);
    std::uint32_t states[kAnalogMaps];
    for (int k = 0; k < kAnalogMaps; ++k) states[k] = static_cast<std::uint32_t>(MP_UI_GetArrayRandomSeed(k));
    std::fill(maps, maps + pixels * kAnalogMaps, static_cast<unsigned short>(kMapZero));

    const unsigned short* plane = grain.get();
    // Work is divided by map, not by rows, because stamps cross row borders. Threads write
    // different elements of the interleaved buffer, and each map's draws stay in one sequence.
    status = MP_ForEachBand(kAnalogMaps, [&](int k0, int k1, int) {
        for (int k = k0; k < k1; ++k) {
            float l = s0;
            // Later maps use smaller stamps that approach 1: from s0 = 11 the first three maps get
            // 10, 9.1 and 8.29.
            for (int i = 0; i <= k; ++i) l = 0.9f * l + 0.1f;
            Generator gen{states[k]};
            const float W = static_cast<float>(width), H = static_cast<float>(height);
            // Texels per picture pixel, so that the full stamp width of 2 l spans the whole
            // texture: 200 texels at l = 10 give 10.
            const float sx = static_cast<float>(tw) / (2.0f * l), sy = static_cast<float>(th) / (2.0f * l);
            // The grid begins and ends one half-size outside the picture, so border areas are
            // covered as well.
            for (float yc = -l; yc < H + l; yc += 2.0f * l)
                for (float xc = -l; xc < W + l; xc += 2.0f * l) {
                    // Three draws per grid cell whatever becomes of the stamp, which keeps the
                    // following cells on the same part of the sequence.
                    const int r1 = gen.next(), r2 = gen.next(), r3 = gen.next();
                    // Moves the stamp by up to one half-size to either side, which breaks up the
                    // regular grid.
                    const float px = xc + static_cast<float>(r1 - 16383) * l / 16384.0f;
                    const float py = yc + static_cast<float>(r2 - 16383) * l / 16384.0f;
                    // Signed strength, so a stamp may lighten or darken. At full strength, a =
                    // 1/7, it lies between about -1165 and 1165.
                    const int alpha = static_cast<int>(static_cast<float>(r3 - 16383) * a / 65535.0f * 32639.0f);
                    for (int y = static_cast<int>(py - l); y <= static_cast<int>(py + l); ++y) {
                        // The clamp is needed at the rim: at y = py - l the formula gives th / 2 +
                        // th / 2 = th, one past the last texel row.
                        const int ty = std::clamp(
                            static_cast<int>(static_cast<float>(th) / 2.0f + (py - static_cast<float>(y)) * sy), 0,
                            th - 1);
                        // Stamps crossing an edge continue on the opposite side: row -3 of a
                        // picture 100 high lands on row 97.
                        const int my = y < 0 ? y + height : (y >= height ? y - height : y);
                        if (my < 0 || my >= height) continue;  // a stamp wider than the picture wraps only once
                        for (int x = static_cast<int>(px - l); x <= static_cast<int>(px + l); ++x) {
                            const int tx = std::clamp(
                                static_cast<int>(static_cast<float>(tw) / 2.0f + (px - static_cast<float>(x)) * sx), 0,
                                tw - 1);
                            const int mx = x < 0 ? x + width : (x >= width ? x - width : x);
                            if (mx < 0 || mx >= width) continue;
                            unsigned short& v =
                                maps[(static_cast<std::size_t>(my) * static_cast<std::size_t>(width) + mx) * kAnalogMaps +
                                     k];
                            // Overlapping stamps accumulate. A full texel with alpha 1165 adds
                            // (65535 * 1165) >> 14 = 4659.
                            v = static_cast<unsigned short>(
                                v + ((static_cast<int>(plane[static_cast<std::size_t>(ty) * tw + tx]) * alpha) >> 14));
                        }
                    }
                }
        }
    });
    if (status != MP_SUCCESS) return status;
    return addNoise(kRow, width, height, src, dst, srcBpp, dstBpp, params, mask, [&](int x, int y, int n[3]) {
        const unsigned short* v = maps + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * kAnalogMaps;
        // Subtracting the seven start values leaves the signed sum. It can reach 230272, which
        // times 16384 exceeds an int, hence the 64-bit type.
        const std::int64_t S = static_cast<std::int64_t>(v[0]) + v[1] + v[2] + v[3] + v[4] + v[5] + v[6] - kSevenMapsZero;
        // The tint scales the noise per channel: b = 8192 turns a sum of 1000 into 500.
        for (int c = 0; c < 3; ++c) n[c] = static_cast<int>((b[c] * S) >> 14);
    });
}
