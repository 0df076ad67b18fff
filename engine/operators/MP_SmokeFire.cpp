/*
 * Turns a picture into rising smoke or fire streaks: both operators reduce local contrast, derive
 * gradient data, run a streak walker and merge the resulting glow into the destination. The walker
 * works on a transposed picture, so gradient, field, image and glow are stored by columns as x *
 * height + y, and width and height are swapped in the records and blurs that use them. The merges
 * read the column layout directly, which saves turning the glow back. Smoke precomputes a swirl
 * field, while fire adds a colour copy of the picture, a normalising step and an optional second
 * merge. Buffers are released between stages to keep peak memory down, so the order of the stages
 * matters.
 */
#include "MP_SmokeFire.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_Geometry.h"
#include "MP_KernelTable.h"
#include "MP_KirlianStreaks.h"
#include "MP_OperatorTail.h"
#include "MP_ProgressSpan.h"
#include "MP_Random.h"
#include "MP_RisingStreaks.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

// 1 / 65535, so a full 16-bit sample becomes 1.0.
constexpr float kToUnit = 1.5259022e-5f;
constexpr double kPi = 3.14159265358979323846;

// Returns null instead of throwing, so callers can answer MP_OUTOFMEMORY. The elements are left
// uninitialised: whoever adds into a buffer, as the streaks do with glow, has to clear it first.
template <class T>
std::unique_ptr<T[]> allocate(std::uint64_t count)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[static_cast<std::size_t>(count)]);
}

// Widens both factors before multiplying, so large pictures do not overflow an int. It doubles as
// a row offset: pixelsOf(width, y) is the index of the first pixel of row y, and pixelsOf(height,
// x) the start of column x in the turned layout.
std::uint64_t pixelsOf(int width, int height)
{
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
}

// Presets may carry any value; the sliders only reach 0..1.
float slider(const MP_Params* params, int row) { return std::clamp(params->p[row][0], 0.0f, 1.0f); }

// Picture pixel (x, y) of a picture with stride values a pixel to (x * height + y) * 3 of to, in
// tiles so that both sides stay in the cache; row bands of the transposed picture.
int transpose(const unsigned short* from, int stride, int width, int height, unsigned short* to)
{
    // The bands run over x, which is the row index of the result, so two threads do not write the
    // same output row.
    return MP_ForEachBand(width, [&](int x0, int x1, int) {
        constexpr int kTile = 64;
        const std::size_t W = static_cast<std::size_t>(width), H = static_cast<std::size_t>(height);
        const std::size_t s = static_cast<std::size_t>(stride);
        for (int ty = 0; ty < height; ty += kTile)
            for (int tx = x0; tx < x1; tx += kTile)
                for (int y = ty; y < std::min(height, ty + kTile); ++y)
                    for (int x = tx; x < std::min(x1, tx + kTile); ++x) {
                        // In a picture 4 wide and 3 high, pixel (2, 1) is read at (1 * 4 + 2) *
                        // stride and written at (2 * 3 + 1) * 3 = 21.
                        const unsigned short* a = from + (static_cast<std::size_t>(y) * W + x) * s;
                        unsigned short* b = to + (static_cast<std::size_t>(x) * H + y) * 3;
                        // Three samples are copied whatever the stride, so a fourth sample of the
                        // source is dropped and the result is tightly packed.
                        b[0] = a[0];
                        b[1] = a[1];
                        b[2] = a[2];
                    }
    });
}

// The fixed-point layer as floats of scale a unit, in the same order.
int toFloat(const std::uint64_t* glow, std::uint64_t count, double scale, float* to)
{
    // Band numbers are int while count is 64 bits wide, so the range is cut into 1024 shares
    // instead of being banded directly. Neighbouring shares use the same boundary formula and
    // leave neither gap nor overlap; with count = 10, share 102 runs from 0 to 1 and many others
    // are empty.
    return MP_ForEachBand(1024, [&](int b0, int b1, int) {
        const std::uint64_t first = count * static_cast<std::uint64_t>(b0) / 1024,
                            end = count * static_cast<std::uint64_t>(b1) / 1024;
        for (std::uint64_t i = first; i < end; ++i) to[i] = static_cast<float>(static_cast<double>(glow[i]) * scale);
    });
}

// Values both operators carry from stage to stage. stamp is the start time of the running stage
// and has to be renewed after a stage line is printed, or the next line would include the earlier
// time.
struct Common {
    int width = 0, height = 0;
    float psf = 1.0f, root = 1.0f;
    int smoothing = 0;  // C
    double stamp = 0.0;
};

// The record both operators start from; the clock starts here for the stage lines.
Common commonOf(int width, int height, const MP_Params* params)
{
    Common c;
    c.width = width;
    c.height = height;
    c.psf = std::max(params->previewscalingfactor, 0.001f);  // a scale of 0 would divide by its root below
    c.root = std::sqrt(c.psf);
    // The cast truncates: slider 0.5 at root 1 gives 12.5 and so 12. Small sliders or small
    // previews reach 0.
    c.smoothing = static_cast<int>(slider(params, 0) * c.root * 25.0f);
    c.stamp = MP_UI_GetActualTime();
    return c;
}

// Everything both operators do before their streaks: the base image, the luminance plane and the
// gradient data (in gradient, which the caller allocated with three values a pixel).
int prepare(Common& c, unsigned short* src, int srcBpp, MP_Params* params, int geometryRow, unsigned short* gradient)
{
    const std::uint64_t pixels = pixelsOf(c.width, c.height);
    // base and plane live until this function returns and the pass only borrows them. The gradient
    // data is what outlives the call, which is why the caller owns it.
    const auto base = allocate<unsigned short>(3 * pixels);
    if (!base) return MP_OUTOFMEMORY;
    {
        // The contrast step fills the first fifth of the progress bar; the streaks later take the
        // range from 0.2 to 1.
        const int status = MP_WithinProgress(0.0f, 0.2f, [&] {
            return MP_reduceStreakContrast(c.width, c.height, src, srcBpp, base.get(), params);
        });
        MP_PrintStageTime(c.stamp, "reduce LocalContrast");
        if (status != MP_SUCCESS) return status;  // the base image is undefined
    }
    c.stamp = MP_UI_GetActualTime();
    const auto plane = allocate<float>(pixels);
    if (!plane) return MP_OUTOFMEMORY;
    // Uses the same geometry row that the callers later put into the streak record, and runs
    // before they read geometry_needed.
    if (const int status = MP_calcPrepareGeometry(c.width, c.height, geometryRow, params); status != MP_SUCCESS)
        return status;
    MP_StreakPass pass;
    pass.width = c.width;
    pass.height = c.height;
    pass.lumr = params->lumr;
    pass.lumg = params->lumg;
    pass.lumb = params->lumb;
    pass.base = base.get();
    pass.plane = plane.get();
    pass.gradient = gradient;
    return MP_runStreakGradient(pass, params, c.smoothing, true, c.stamp);
}

// The merge record of a picture with a glow layer stored by columns.
MP_StreakPass mergeRecord(const Common& c, const unsigned short* source, int sourceBpp, unsigned short* destination,
                          int destinationBpp, const float* glow, const MP_Params* params, int layerRow)
{
    // Borrows the pictures and the glow, so they must outlive the merge. The smoke caller still
    // has to set colour, and the fire caller the weight f.
    MP_StreakPass m;
    m.width = c.width;
    m.height = c.height;
    m.source = source;
    // Bytes per pixel become 16-bit samples per pixel: 6 gives 3 and 8 gives 4.
    m.sourceStride = sourceBpp / 2;
    m.destination = destination;
    m.destinationStride = destinationBpp / 2;
    m.columnGlow = glow;
    m.layer = MP_readLayerRow(params, layerRow);
    return m;
}

// The swirl of the smoke: six sinusoid frequencies drawn from the engine's generator.
void swirlFrequencies(float variation, float swirl, int width, int height, double f[6])
{
    // The fixed seed makes the swirl repeatable: the same variation leads to the same six
    // frequencies on each run.
    MP_UI_SetRandomSeed(0x12345678);
    // Variation picks how far the chain of seeds is followed: 0 gives 9 rounds, 0.5 gives 59 and 1
    // gives 109.
    const int reseeds = static_cast<int>(100.0f * variation + 9.0f);
    for (int i = 0; i < reseeds; ++i) {
        const int r = MP_rand(), r2 = MP_rand();
        // Two 15-bit draws form one seed, r in bits 16 to 30 and r2 in bits 0 to 14, so the sum
        // stays positive. r = 1 and r2 = 2 give 65538. The draws are separate declarators, which
        // fixes their order.
        MP_UI_SetRandomSeed(((r & 0x7FFF) << 16) + (r2 & 0x7FFF));
    }
    static constexpr double kCycles[6] = {5.71, 3.64, 9.43, 9.93, 5.37, 21.43};
    for (int i = 0; i < 6; ++i) {
        const int r = MP_rand();
        // The random factor lies from 1.5 up to just below 2.5. Dividing by width + height, the
        // length of the sine table, keeps the number of waves across a picture independent of its
        // size: factor 2, cycle value 5.71 and swirl 1 give a phase of 11.42 pi over the table, or
        // 5.71 full waves.
        f[i] = (1.5 + static_cast<double>(r % 32767) / 32767.0) * kCycles[i] * kPi * swirl /
               static_cast<double>(width + height);
    }
}

}  // namespace

int MP_calcPixelSmoke(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params)
{
    // Looked up once, on the first call, and kept for later ones. The row supplies the geometry
    // and layer row numbers used below.
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSmoke);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    Common c = commonOf(width, height, params);
    // The floor of 0.01 keeps a slider at 0 from removing the density term from the start
    // intensity.
    const float density = 1.2f * std::max(slider(params, 2), 0.01f);
    // The slider's middle means no wind: 0 gives -1.5, 0.5 gives 0 and 1 gives 1.5.
    const float wind = 1.5f * (2.0f * slider(params, 3) - 1.0f);
    const float kappa = 0.2f * (std::max(slider(params, 4), 0.01f) + 0.1f);
    const float swirl = std::max(slider(params, 5), 0.01f) + 0.1f;
    const float* colour = &params->p[7][2];
    const std::uint64_t pixels = pixelsOf(width, height);

    auto gradient = allocate<unsigned short>(3 * pixels);
    if (!gradient) return MP_OUTOFMEMORY;
    if (const int status = prepare(c, src, srcBpp, params, kRow.geometryRow, gradient.get()); status != MP_SUCCESS)
        return status;

    c.stamp = MP_UI_GetActualTime();
    double f[6];
    swirlFrequencies(slider(params, 6), swirl, width, height, f);
    // Long enough for both diagonal indexes: x + y ends at width + height - 2, and height - y + x
    // runs from 1 to width + height - 1.
    const int span = width + height;
    const auto sines = allocate<float>(6 * static_cast<std::uint64_t>(span));
    const auto field = allocate<float>(4 * pixels);
    if (!sines || !field) return MP_OUTOFMEMORY;
    // The sinusoids depend on a diagonal index alone, so they are computed once per index and not
    // once per pixel. Six values lie side by side for each index.
    for (int m = 0; m < span; ++m) {
        const double x = m;
        float* s = sines.get() + 6 * static_cast<std::size_t>(m);
        s[0] = static_cast<float>(-std::sin(x * f[0]));
        s[1] = static_cast<float>(std::cos(x * f[1]));
        s[2] = static_cast<float>(std::sin(x * f[2]));
        s[3] = static_cast<float>(std::cos(x * f[3]));
        s[4] = static_cast<float>(std::sin(x * f[4]));
        s[5] = static_cast<float>(std::cos(x * f[5]));
    }
    // Averages three sinusoids and scales by the swirl, so v[2] stays within about 1.4 * swirl
    // either way.
    const float wave = 0.333f * swirl * 1.4f;
    // The field in the streaks' layout: row x of the picture's column x.
    if (const int status = MP_ForEachBand(width,
                                          [&](int x0, int x1, int) {
                                              const std::size_t H = static_cast<std::size_t>(height);
                                              for (int x = x0; x < x1; ++x)
                                                  for (int y = 0; y < height; ++y) {
                                                      // The gradient data is still in picture order here
                                                      // while the field is written by columns. The field
                                                      // therefore has to be built before the gradient
                                                      // buffer is replaced by its turned copy.
                                                      const unsigned short* g =
                                                          gradient.get() + 3 * (pixelsOf(width, y) + x);
                                                      const float* a = sines.get() + 6 * (x + y);
                                                      const float* b = sines.get() + 6 * (height - y + x);
                                                      float* v = field.get() + 4 * (x * H + y);
                                                      // Centres the sample before scaling: with kappa 0.2,
                                                      // sample 0 gives -0.1 and 65535 gives 0.1. Samples 0
                                                      // and 2 feed the field; sample 1 is not used here.
                                                      v[0] = (g[0] * kToUnit - 0.5f) * kappa;
                                                      v[1] = (g[2] * kToUnit - 0.5f) * kappa;
                                                      v[2] = (a[0] + b[1] + b[2]) * wave;
                                                      // The offset of 0.2 shifts this component: where the
                                                      // three waves cancel, it is -0.28 at swirl 1 and not
                                                      // 0.
                                                      v[3] = ((b[3] + a[4] + a[5]) * 0.333f - 0.2f) * swirl * 1.4f;
                                                  }
                                          });
        status != MP_SUCCESS)
        return status;
    MP_PrintStageTime(c.stamp, "create alldata vector field");
    c.stamp = MP_UI_GetActualTime();

    {
        auto turned = allocate<unsigned short>(3 * pixels);
        if (!turned) return MP_OUTOFMEMORY;
        if (const int status = transpose(gradient.get(), 3, width, height, turned.get()); status != MP_SUCCESS)
            return status;
        // The move frees the picture-order buffer. From here on gradient is stored by columns, as
        // the walker record expects.
        gradient = std::move(turned);
    }
    MP_PrintStageTime(c.stamp, "Rotate Buffer");
    c.stamp = MP_UI_GetActualTime();

    auto glow = allocate<std::uint64_t>(pixels);
    if (!glow) return MP_OUTOFMEMORY;
    if (const int status = MP_ForEachBand(width,
                                          [&](int x0, int x1, int) {
                                              // The accumulators must start at zero because the
                                              // allocation leaves them undefined. Column x0 begins
                                              // at height * x0, so the bands clear separate
                                              // ranges.
                                              std::fill(glow.get() + pixelsOf(height, x0),
                                                        glow.get() + pixelsOf(height, x1), std::uint64_t(0));
                                          });
        status != MP_SUCCESS)
        return status;
    MP_RisingStreaks rs;
    // Swapped on purpose: a row of the turned picture holds height pixels. Giving these in picture
    // order would misplace the streaks in any picture that is not square.
    rs.width = height;
    rs.height = width;
    // Density enters squared: slider 0.5 gives density 0.6 and, at root 1, 0.36 * 0.012 + 0.001 =
    // 0.00532.
    rs.g0 = density * density / c.root * 2.0f * 0.006f + 0.001f;
    rs.lambda = c.root * 0.70710677f * 0.01f + 0.989f;
    rs.wind = wind;
    rs.gradient = gradient.get();
    rs.glow = glow.get();
    rs.field = field.get();
    rs.geometry = params->geometry_needed > 0;
    rs.geometryRow = kRow.geometryRow;
    rs.params = params;
    if (const int status =
            MP_WithinProgress(0.2f, 1.0f, [&] { return MP_runSmokeStreaks(rs); });
        status != MP_SUCCESS)
        return status;
    MP_PrintStageTime(c.stamp, "calc streaks");
    c.stamp = MP_UI_GetActualTime();
    MP_PrintStageTime(c.stamp, "rotate Back");  // the picture itself was never turned
    c.stamp = MP_UI_GetActualTime();

    // The walker is done with the gradient data, so it is released before the float plane is
    // allocated.
    gradient.reset();
    const auto density_plane = allocate<float>(pixels);
    if (!density_plane) return MP_OUTOFMEMORY;
    // Scales the fixed-point sums so that MP_STREAK_GLOW_ONE becomes 1.0.
    if (const int status = toFloat(glow.get(), pixels, 1.0 / MP_STREAK_GLOW_ONE, density_plane.get());
        status != MP_SUCCESS)
        return status;
    glow.reset();
    // Runs in place with the swapped sides of the column layout. The kernel is 6 when the
    // smoothing is 0 and 30 when it is 12, so the plane is softened at any slider value.
    if (const int status = MP_BlurFloatBufferKernelSize(2 * c.smoothing + 6, 3, height, width, density_plane.get(),
                                                        density_plane.get(), 4, 4);
        status != MP_SUCCESS)
        return status;
    MP_PrintStageTime(c.stamp, "soften");
    c.stamp = MP_UI_GetActualTime();

    // The stages before this one are not handed dst, so a failure in them does not leave it half
    // merged.
    MP_StreakPass m = mergeRecord(c, src, srcBpp, dst, dstBpp, density_plane.get(), params, kRow.layerRow);
    for (int k = 0; k < 3; ++k) m.colour[k] = colour[k];
    const int status = MP_runStreakRows(MP_Task_calcPixelKirlianMergeDarkenReduced, m);
    MP_PrintStageTime(c.stamp, "merge");
    return status;
}

int MP_calcPixelFire(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                     MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelFire);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    Common c = commonOf(width, height, params);
    // The floors under length and heat keep both above zero, so the square root taken of length
    // for lambda lies from 0.1 to 1.
    const float length = std::max(slider(params, 1), 0.01f);
    const float heat = std::max(slider(params, 2), 0.01f);
    const float aura = slider(params, 3);
    const float wind = 1.5f * (2.0f * slider(params, 4) - 1.0f);
    const float kappa = 0.1f * (std::max(slider(params, 5), 0.01f) + 0.1f);
    const float* colour = &params->p[7][2];
    // The floor under the root keeps a black colour from dividing by zero; black then gives a
    // flame direction of (0, 0, 0). A colour of (0.6, 0, 0.8) has length 1 and passes unchanged.
    const float colourLength =
        std::sqrt(std::max(colour[0] * colour[0] + colour[1] * colour[1] + colour[2] * colour[2], 0.001f));
    const std::uint64_t pixels = pixelsOf(width, height);

    auto gradient = allocate<unsigned short>(3 * pixels);
    if (!gradient) return MP_OUTOFMEMORY;
    if (const int status = prepare(c, src, srcBpp, params, kRow.geometryRow, gradient.get()); status != MP_SUCCESS)
        return status;

    // Small pictures walk in fixed point: the accelerations stored in place of the slopes.
    const bool fixedPoint = width <= MP_RISING_FIXED_LIMIT && height <= MP_RISING_FIXED_LIMIT;
    // Taken before the fixed-point step, which prints no stage line of its own: its time counts
    // towards "Rotate Buffer".
    c.stamp = MP_UI_GetActualTime();
    // Samples 0 and 2 are scaled by kappa in place, with 32767 standing for no slope. At kappa
    // 0.1, sample 65535 becomes 32767 + 1638 = 34405 and sample 0 becomes 31129. Kappa is at most
    // 0.11, so the result stays well inside 16 bits. rs.fixedPoint must carry the same decision,
    // since it tells the walker which form the samples have.
    if (fixedPoint)
        if (const int status = MP_ForEachBand(height,
                                              [&](int y0, int y1, int) {
                                                  unsigned short* g = gradient.get() + 3 * pixelsOf(width, y0);
                                                  unsigned short* end = gradient.get() + 3 * pixelsOf(width, y1);
                                                  for (; g < end; g += 3)
                                                      for (int k : {0, 2})
                                                          g[k] = static_cast<unsigned short>(
                                                              static_cast<int>((g[k] - 32767.0f) * kappa * kToUnit *
                                                                               32767.0f) +
                                                              32767);
                                              });
            status != MP_SUCCESS)
            return status;
    auto picture = allocate<unsigned short>(3 * pixels);  // private: the caller's source stays as it is
    {
        auto turned = allocate<unsigned short>(3 * pixels);
        if (!turned || !picture) return MP_OUTOFMEMORY;
        if (const int status = transpose(gradient.get(), 3, width, height, turned.get()); status != MP_SUCCESS)
            return status;
        gradient = std::move(turned);
    }
    // The copy is packed to three samples a pixel even when the source has a fourth, and is by
    // columns like the gradient data.
    if (const int status = transpose(src, srcBpp / 2, width, height, picture.get()); status != MP_SUCCESS)
        return status;
    MP_PrintStageTime(c.stamp, "Rotate Buffer");
    c.stamp = MP_UI_GetActualTime();

    // Three accumulators a pixel, one per colour, where smoke needs a single density.
    auto glow = allocate<std::uint64_t>(3 * pixels);
    if (!glow) return MP_OUTOFMEMORY;
    if (const int status = MP_ForEachBand(width,
                                          [&](int x0, int x1, int) {
                                              std::fill(glow.get() + 3 * pixelsOf(height, x0),
                                                        glow.get() + 3 * pixelsOf(height, x1), std::uint64_t(0));
                                          });
        status != MP_SUCCESS)
        return status;
    MP_RisingStreaks rs;
    rs.width = height;
    rs.height = width;
    rs.g0 = heat / c.root * 2.0f * 0.006f + 0.001f;
    // Length 0.25 at root 1 gives 0.5 * 0.01 + 0.989 = 0.994.
    rs.lambda = std::sqrt(length) * c.root * 0.01f + 0.989f;
    rs.wind = wind;
    rs.gradient = gradient.get();
    rs.glow = glow.get();
    rs.image = picture.get();
    for (int k = 0; k < 3; ++k) rs.flame[k] = colour[k] / colourLength;
    rs.scale = kappa;
    rs.fixedPoint = fixedPoint;
    rs.geometry = params->geometry_needed > 0;
    rs.geometryRow = kRow.geometryRow;
    rs.params = params;
    if (const int status =
            MP_WithinProgress(0.2f, 1.0f, [&] { return MP_runFireStreaks(rs); });
        status != MP_SUCCESS)
        return status;
    MP_PrintStageTime(c.stamp, "calc streaks");
    c.stamp = MP_UI_GetActualTime();
    // Picture and gradient are no longer read, and freeing them here makes room for the float
    // layers that follow.
    picture.reset();
    gradient.reset();
    MP_PrintStageTime(c.stamp, "rotate Back");
    c.stamp = MP_UI_GetActualTime();

    std::uint64_t largest = 0;
    {
        // The maximum is searched over the whole layer, in the column layout and so with swapped
        // sides, before any scaling: the factor needs the brightest value first.
        MP_StreakPass max;
        max.width = height;
        max.height = width;
        max.glow = glow.get();
        if (const int status = MP_streakGlowMaximum(max, &largest); status != MP_SUCCESS) return status;
    }
    const double m = static_cast<double>(largest) / MP_STREAK_GLOW_ONE;
    // The value the brightest glow sample is brought to. Heat 0.5 at a preview scale of 1 gives 10
    // * 0.25 * 2 + 0.25 = 5.25; a maximum of 21 then gives a factor of 0.25.
    const float target = 10.0f * heat * heat * (1.0f + params->previewscalingfactor) + 0.25f;
    // A layer without any streak has maximum 0; factor 0 keeps it black and avoids the division.
    const float factor = m > 0.0 ? static_cast<float>(target / m) : 0.0f;
    const auto light = allocate<float>(3 * pixels);
    if (!light) return MP_OUTOFMEMORY;
    if (const int status = toFloat(glow.get(), 3 * pixels, factor / MP_STREAK_GLOW_ONE, light.get());
        status != MP_SUCCESS)
        return status;
    glow.reset();
    char line[64];
    std::snprintf(line, sizeof line, "normalize glow - %f", static_cast<double>(factor));
    MP_PrintStageTime(c.stamp, line);
    c.stamp = MP_UI_GetActualTime();

    // A picture 1200 by 800 at root 1 gives 400. Very small pictures or previews truncate to 0,
    // which skips both the soft glow and the second merge.
    const int glowRadius = static_cast<int>(static_cast<float>(width + height) * 0.2f * c.root);
    // The soft glow is blurred before the first merge: a blur that fails leaves the destination.
    std::unique_ptr<float[]> soft;
    double softMs = 0.0;
    if (glowRadius > 0) {
        const double softStamp = MP_UI_GetActualTime();
        // A second layer is needed because the first merge uses the sharp light and the second the
        // blurred one.
        soft = allocate<float>(3 * pixels);
        if (!soft) return MP_OUTOFMEMORY;
        std::copy(light.get(), light.get() + 3 * pixels, soft.get());
        if (const int status =
                MP_MT_BlurFloat3BufferKernelSize(glowRadius, 5, height, width, soft.get(), soft.get(), 12, 12);
            status != MP_SUCCESS)
            return status;
        softMs = MP_UI_CalcTimeDifference(softStamp);
        // Restarts the clock so that the blur is not counted into "merge base"; its own time is
        // kept in softMs and printed later.
        c.stamp = MP_UI_GetActualTime();
    }
    MP_StreakPass merge = mergeRecord(c, src, srcBpp, dst, dstBpp, light.get(), params, kRow.layerRow);
    // More aura weakens the sharp light: weight 1 at aura 0, 0.5 at aura 1.
    merge.f = 1.0f - 0.5f * aura;
    // The full merge task runs once in either case: here when no soft glow follows, otherwise in
    // the second merge below.
    if (const int status = MP_runStreakRows(
            glowRadius > 0 ? MP_Task_calcPixelKirlianMergeAlphaReduced : MP_Task_calcPixelKirlianMergeAlpha, merge);
        status != MP_SUCCESS)
        return status;
    MP_PrintStageTime(c.stamp, "merge base");
    if (glowRadius <= 0) return MP_SUCCESS;

    std::printf("%8.2f ms soften\r\n", static_cast<float>(softMs));  // the blur's time, in the stage order
    c.stamp = MP_UI_GetActualTime();
    // The second merge builds on the first one's result, so it reads and writes dst. The source
    // stride has to change along with the pointer, because source and destination may differ in
    // bytes per pixel.
    merge.source = dst;
    merge.sourceStride = dstBpp / 2;
    merge.columnGlow = soft.get();
    merge.f = 2.0f * aura;
    const int status = MP_runStreakRows(MP_Task_calcPixelKirlianMergeAlpha, merge);
    MP_PrintStageTime(c.stamp, "merge");
    return status;
}
