/*
 * Builds a map of each pixel's colour shares and smooths it, with the strength of both steps taken
 * from bits of the adaptive luminance mode. MP_AdaptiveColourMap allocates the map and lets
 * MP_calcTMcalcColmap fill and blur it. MP_MT_BlurColmap is a separate box blur that runs a
 * horizontal and a vertical half per pass through a temporary picture. The tasks get their
 * settings from an MP_ColmapVars on the stack of the starting function, so it must outlive the
 * bands.
 */
#include "MP_ColorMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

constexpr float kToUnit = 1.0f / 65535.0f;

inline MP_ColmapVars& vars(const TaskFuncParams& t) { return *static_cast<MP_ColmapVars*>(t.vparams); }

// Any n other than 1 to 3 gives the fourth power, including 0; MP_calcTMcalcColmap therefore
// starts the task only for an exponent above 0.
inline float powN(float c, int n)
{
    switch (n) {
    case 1: return c;
    case 2: return c * c;
    case 3: return c * c * c;
    default: {
        const float s = c * c;
        return s * s;
    }
    }
}

inline std::size_t pixelIndex(int x, int y, int width)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// Box average of 2r samples: ((65536 / 2r) * (sum >> 8)) >> 8.
inline unsigned short boxAverage(std::int64_t sum, std::int64_t divisor)
{
    // Integer form of sum / 2r. For r = 4 the divisor is 8192, and eight samples of 32000 sum to
    // 256000: 256000 >> 8 is 1000, and 1000 * 8192 >> 8 is 32000 again. The shifts round down.
    const std::int64_t v = (divisor * (sum >> 8)) >> 8;
    return static_cast<unsigned short>(v > 65535 ? 65535 : v);
}

// One line of count pixels, step values apart (3 channels each), window x - r .. x + r - 1.
void boxLine(const unsigned short* in, unsigned short* out, int count, std::size_t step, int r)
{
    // r must be at least 1, or this divides by zero. in and out must not overlap, because the
    // running sum later subtracts samples at positions already written.
    const std::int64_t divisor = 65536 / (2 * r);
    for (int c = 0; c < 3; ++c) {
        const unsigned short* s = in + c;
        unsigned short* d = out + c;
        auto at = [&](int i) -> std::int64_t {
            i = i < 0 ? 0 : (i >= count ? count - 1 : i);
            return s[static_cast<std::size_t>(i) * step];
        };
        // Window of pixel 0: the r positions left of the line repeat the first sample, followed by
        // samples 0 to r - 1. For 10, 20, 30 and r = 1 the sum starts at 20 and then slides to 30
        // and 50.
        std::int64_t sum = static_cast<std::int64_t>(r) * at(0);
        for (int i = 0; i < r; ++i) sum += at(i);
        for (int x = 0; x < count; ++x) {
            d[static_cast<std::size_t>(x) * step] = boxAverage(sum, divisor);
            sum += at(x + r) - at(x - r);
        }
    }
}

bool cancelRequested() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

}  // namespace

// Later tests overwrite earlier ones, so the highest bit set wins: 0x300 gives 2. Without any of
// these bits the result is 0.
int MP_ColmapExponent(int mode)
{
    int n = 0;
    if (mode & 0x100) n = 1;
    if (mode & 0x200) n = 2;
    if (mode & 0x400) n = 3;
    if (mode & 0x800) n = 4;
    return n;
}

MP_ColmapSmoothing MP_ColmapCalcSmoothing(int mode, int width, int height, float sizeFactor)
{
    int passes = 1;
    if (mode & 0x80)
        passes = 4;
    else if (mode & 0x40)
        passes = 3;
    else if (mode & 0x20)
        passes = 2;
    float fraction = 0.2f;
    if (mode & 0x2000)
        fraction = 0.1f;
    else if (mode & 0x1000)
        fraction = 0.05f;
    // Example: 1000 x 800 with bit 0x40 and a factor of 1 gives 3 passes and a radius of 800 * 0.2
    // = 160.
    const int side = std::max(0, std::min(width, height));
    const float r = static_cast<float>(side) * (fraction * sizeFactor);
    int radius = 0;
    if (r >= 1.0f) radius = r < 1.0e9f ? static_cast<int>(r) : 1000000000;  // NaN fails r >= 1
    // The radius is at least the pass count, so radius / passes, as MP_MT_BlurColmap computes it,
    // does not fall to 0.
    return MP_ColmapSmoothing{std::max(passes, radius), passes};
}

void MP_task_calcTMcalcColmap(TaskFuncParams t)
{
    const MP_ColmapVars& v = vars(t);
    const int n = v.exponent;
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* s = v.src + pixelIndex(0, y, v.width) * 3;
        unsigned short* d = v.dst + pixelIndex(0, y, v.width) * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
            // The offset gives black a neutral share of 10922 per channel instead of 0 / 0. A
            // higher power sharpens the colour: channels near 2:1:1 keep that ratio for n = 1 and
            // become about 4:1:1 for n = 2. The three shares add up to at most 32767.
            const float r = powN(static_cast<float>(s[0]) * kToUnit + 0.001f, n);
            const float g = powN(static_cast<float>(s[1]) * kToUnit + 0.001f, n);
            const float b = powN(static_cast<float>(s[2]) * kToUnit + 0.001f, n);
            const float sum = r + g + b;  // at least 0.001^4 * 3: never zero
            d[0] = static_cast<unsigned short>(r * 32767.0f / sum);
            d[1] = static_cast<unsigned short>(g * 32767.0f / sum);
            d[2] = static_cast<unsigned short>(b * 32767.0f / sum);
        }
    }
}

void MP_calcTMcalcColmap(const unsigned short* source, unsigned short* colourMap, int width, int height,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, float sizeFactor)
{
    if (source == nullptr || colourMap == nullptr || width <= 0 || height <= 0) return;
    const int mode = MP_UI_GetAdaptiveLumPerPixelMode();
    const int exponent = MP_ColmapExponent(mode);
    // Exponent 0 skips the fill, so the blur below then works on what the caller already holds in
    // colourMap.
    if (exponent > 0) {
        MP_ColmapVars v;
        v.width = width;
        v.height = height;
        v.exponent = exponent;
        v.src = source;
        v.dst = colourMap;
        TaskFuncParams base{};
        base.vparams = &v;
        MP_RunBandsOneBatch(MP_task_calcTMcalcColmap, base, height);
    }
    const MP_ColmapSmoothing s = MP_ColmapCalcSmoothing(mode, width, height, sizeFactor);
    MP_MT_BlurUnsignedShort3BufferKernelSize(s.radius, s.passes, width, height, colourMap, colourMap,
                                             sourceBytesPerPixel, destinationBytesPerPixel);
}

// A null result has two meanings that only status tells apart: MP_SUCCESS when the mode is 0 or
// less and no map is wanted, MP_OUTOFMEMORY when the allocation failed. status itself must not be
// null.
std::unique_ptr<unsigned short[]> MP_AdaptiveColourMap(const unsigned short* source, int width, int height,
                                                       int sourceBytesPerPixel, float sizeFactor, int* status)
{
    *status = MP_SUCCESS;
    if (MP_UI_GetAdaptiveLumPerPixelMode() <= 0) return nullptr;
    std::unique_ptr<unsigned short[]> map(
        new (std::nothrow) unsigned short[static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3u]);
    if (!map) {
        *status = MP_OUTOFMEMORY;
        return nullptr;
    }
    MP_calcTMcalcColmap(source, map.get(), width, height, sourceBytesPerPixel, 6, sizeFactor);
    return map;
}

void MP_hor_BlurColmap(TaskFuncParams t)
{
    const MP_ColmapVars& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const std::size_t o = pixelIndex(0, y, v.width) * 3;
        boxLine(v.src + o, v.dst + o, v.width, 3, v.radius);
    }
}

// The bands are split by columns here, so each one owns whole columns and the running sum can go
// from top to bottom without crossing into another band.
void MP_vert_BlurColmap(TaskFuncParams t)
{
    const MP_ColmapVars& v = vars(t);
    const std::size_t step = static_cast<std::size_t>(v.width) * 3;
    for (int x = t.x_start; x < t.x_end; ++x)
        boxLine(v.src + static_cast<std::size_t>(x) * 3, v.dst + static_cast<std::size_t>(x) * 3, v.height, step,
                v.radius);
}

int MP_MT_BlurColmap(int radius, int passes, int width, int height, const unsigned short* source,
                     unsigned short* destination, int /*unused*/, int /*bytesPerPixel*/)
{
    if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
    if (const int status = MP_CheckPicture(width, height); status != MP_SUCCESS) return status;
    if (passes <= 0) return MP_SUCCESS;
    // The radius is shared out over the passes: 10 with 3 passes gives 3 each. If nothing remains,
    // as for a picture one pixel wide, the call succeeds without writing to destination.
    const int r = std::min(radius / passes, width - 1);
    if (r <= 0) return MP_SUCCESS;

    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (pixels > SIZE_MAX / 6) return MP_OUTOFMEMORY;
    auto* temp = static_cast<unsigned short*>(std::malloc(static_cast<std::size_t>(pixels) * 6));
    if (temp == nullptr) return MP_OUTOFMEMORY;

    MP_ColmapVars v;
    v.width = width;
    v.height = height;
    v.radius = r;
    TaskFuncParams base{};
    base.vparams = &v;
    const int bands = std::max(1, MP_UI_GetIdealThreadCount());

    int status = MP_SUCCESS;
    // Each half needs the other buffer as its output, since boxLine cannot work in place. The
    // vertical half starts only after the horizontal batch is complete, because its columns read
    // every row of temp.
    for (int pass = 0; pass < passes && status == MP_SUCCESS; ++pass) {
        v.src = source;
        v.dst = temp;
        status = MP_RunBandsOneBatch(MP_hor_BlurColmap, base, height);
        if (status == MP_SUCCESS && cancelRequested()) status = MP_CANCELLED;  // no vertical half after a cancel
        if (status != MP_SUCCESS) break;
        v.src = temp;
        v.dst = destination;
        status = MP_RunColumnBands(MP_vert_BlurColmap, base, width, bands);
    }
    // Errors leave the loop instead of returning, so temp is released on each path.
    std::free(temp);
    return status;
}
