/*
 * Converts, calibrates and blends 16-bit RGB pictures by running per-row task functions in bands
 * on the task pool. A public call checks its arguments, resets one global parameter record through
 * startPass, adds its own constants and hands a task to runPass; the tasks read the record back
 * through vp. Because that record is shared, one call has to finish before another starts. The
 * difference view and the dark-frame calibration first run a preparing pass, for a curve table or
 * a mark plane, which must be complete before the main pass reads it. Passes that write in place
 * leave the finished rows changed after a cancel, while the dark-frame calibration copies its
 * result back only at the end.
 */
#include "MP_ChannelConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "MP_Arguments.h"
#include "MP_HDRData.h"
#include "MP_LuminanceStats.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr float kScale16 = 1.5259022e-5f;  // 1 / 65535

// Pass record of this file's pool passes (one pass at a time).
struct TaskParamsV {
    unsigned short* buffer;       // picture changed in place (the target of a blend)
    const unsigned short* other;  // second picture: other, flat, dark frame or blend source
    unsigned short* out;          // destination of a dark-frame pass
    unsigned short* marks;        // dark-frame marks
    int width, height;
    float lumr, lumg, lumb;
    // The meaning depends on the pass: the plain flat frame keeps its average in v0 and its
    // strength in v1, the coloured one an average per channel in v0 to v2, and a blend its amount
    // in v0.
    float v0, v1, v2;  // pass constants (averages, strength, blend amount)
    // The dark-frame passes read i0 as window radius and i1 as sigma; a blend picks its type
    // through the task function instead.
    int i0, i1;        // pass integers (window radius, blend type, sigma)
    float exponent;    // difference curve exponent
};
TaskParamsV g_vparams;

inline TaskParamsV& vp(const TaskFuncParams& p) { return *static_cast<TaskParamsV*>(p.vparams); }

// The cast comes first so the whole product is computed in size_t. As int, a row offset in a 30000
// x 30000 picture would reach 2.7e9 and overflow.
inline std::size_t rowStart(const TaskParamsV& v, int y) { return static_cast<std::size_t>(y) * v.width * 3; }

// trunc(65535 * f) with f clamped to 0..1; not a number gives 0.
inline unsigned short toSample(float f)
{
    // The negated test also catches not-a-number, for which every comparison is false; f <= 0
    // would let it through to the integer cast, where the result is undefined. In range, 0.5
    // becomes 32767.
    if (!(f > 0.0f)) return 0;
    if (f >= 1.0f) return 65535;
    return static_cast<unsigned short>(static_cast<int>(f * 65535.0f));
}
// trunc(x) with x clamped to 0..65535; not a number gives 0.
inline unsigned short clampSample(float x)
{
    if (!(x > 0.0f)) return 0;
    if (x >= 65535.0f) return 65535;
    return static_cast<unsigned short>(static_cast<int>(x));
}

// The limit of size_t / 6 stands for three 16-bit samples per pixel, so later byte counts such as
// pixels * 6 cannot wrap. The size is tested before the pointer, so a bad size wins when both are
// wrong; callers that want null reported first test it themselves.
int checkPicture(const void* buffer, int width, int height)
{
    if (const int status = MP_CheckPicture(width, height); status != MP_SUCCESS) return status;
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) >
        std::numeric_limits<std::size_t>::max() / 6)
        return MP_NORESOLUTION;
    if (!buffer) return MP_ZEROPOINTER;
    return MP_SUCCESS;
}

// Returns a reference to the global record itself, so constants a caller sets through it reach the
// tasks as long as they are set before runPass.
TaskParamsV& startPass(unsigned short* buffer, const unsigned short* other, int width, int height)
{
    // Clears everything the previous call left, including out and marks, which after a dark-frame
    // call point into planes that have been freed.
    g_vparams = TaskParamsV{};
    g_vparams.buffer = buffer;
    g_vparams.other = other;
    g_vparams.width = width;
    g_vparams.height = height;
    MP_UI_GetLuminanzConvRGB(&g_vparams.lumr, &g_vparams.lumg, &g_vparams.lumb);
    return g_vparams;
}

// MP_SUCCESS, or MP_CANCELLED when bands were dropped.
int runPass(MP_TaskFunc task, int count)
{
    // The parameters are passed by value, but vparams points at the global record, so all bands
    // see the same fields and those fields must not change until the batch has returned.
    TaskFuncParams base{};
    base.vparams = &g_vparams;
    return MP_RunBandsOneBatch(task, base, count);
}

void printTiming(double start, const char* text)
{
    if (MP_UI_GetShowExecuteKernelOutput()) MP_PrintTiming(MP_UI_CalcTimeDifference(start), text);
}

// ---------------------------------------------------------------------------------------------
// Channel conversions

void MP_task_ChannelConvertLuminance(TaskFuncParams p)
{
    const TaskParamsV& v = vp(p);
    for (int y = p.y_start; y < p.y_end; ++y) {
        unsigned short* q = v.buffer + rowStart(v, y);
        for (int x = 0; x < v.width; ++x, q += 3) {
            // The result is held in l because all three samples are needed before the first is
            // overwritten. The weights act on raw samples, so no scaling to 0..1 is involved.
            const unsigned short l = clampSample(v.lumr * q[0] + v.lumg * q[1] + v.lumb * q[2]);
            q[0] = q[1] = q[2] = l;
        }
    }
}

template <int Channel>
void copyChannel(TaskFuncParams p)
{
    const TaskParamsV& v = vp(p);
    for (int y = p.y_start; y < p.y_end; ++y) {
        unsigned short* q = v.buffer + rowStart(v, y);
        // Assignment runs from right to left, so q[Channel] is read before any of the three
        // samples is replaced.
        for (int x = 0; x < v.width; ++x, q += 3) q[0] = q[1] = q[2] = q[Channel];
    }
}

void MP_task_ChannelConvertRedLuminance(TaskFuncParams p) { copyChannel<0>(p); }
void MP_task_ChannelConvertGreenLuminance(TaskFuncParams p) { copyChannel<1>(p); }
void MP_task_ChannelConvertBlueLuminance(TaskFuncParams p) { copyChannel<2>(p); }

// Divides each pixel by its vector length, which drops brightness and keeps the colour ratio:
// (30000, 40000, 0) has length 50000 and becomes (39321, 52428, 0).
void MP_task_ChannelConvertColorMap(TaskFuncParams p)
{
    const TaskParamsV& v = vp(p);
    const unsigned short black = static_cast<unsigned short>(65535.0 / std::sqrt(3.0));
    for (int y = p.y_start; y < p.y_end; ++y) {
        unsigned short* q = v.buffer + rowStart(v, y);
        for (int x = 0; x < v.width; ++x, q += 3) {
            const double r = q[0], g = q[1], b = q[2];
            const double l = std::sqrt(r * r + g * g + b * b);
            // A zero length would divide by zero. Black gets the value that any neutral grey would
            // get, since for equal channels the length is sqrt(3) times the channel.
            if (l <= 0.0) {
                q[0] = q[1] = q[2] = black;
                continue;
            }
            for (int c = 0; c < 3; ++c) q[c] = static_cast<unsigned short>(std::min(65535.0, q[c] * 65535.0 / l));
        }
    }
}

// The band range counts table entries here, not picture rows, so the pass is run with a count of
// 65536. With exponent 0.25 entry 4096 is 32767: a sixteenth of the range is lifted to about half
// of it.
void MP_TaskPre_ChannelConvertDifference(TaskFuncParams p)
{
    const double e = vp(p).exponent;
    const double scale = std::pow(65535.0, 1.0 - e);  // (i / 65535)^e * 65535 = i^e * 65535^(1 - e)
    for (int i = p.y_start; i < p.y_end; ++i) {
        const double value = std::pow(static_cast<double>(i), e) * scale;
        // Exponents of 0 or less (strength of 4/3 or more) give 1 or infinity at entry 0.
        int entry = 0;
        // Clamping happens in double, before the cast, because converting an infinite or too large
        // value to int is undefined. Not-a-number fails both tests and leaves 0.
        if (value >= 65535.0)
            entry = 65535;
        else if (value > 0.0)
            entry = static_cast<int>(value);
        MP_itemp_table[i] = entry;
    }
}

void MP_task_ChannelConvertDifference(TaskFuncParams p)
{
    const TaskParamsV& v = vp(p);
    for (int y = p.y_start; y < p.y_end; ++y) {
        unsigned short* q = v.buffer + rowStart(v, y);
        const unsigned short* o = v.other + rowStart(v, y);
        for (std::size_t i = 0; i < static_cast<std::size_t>(v.width) * 3; ++i) {
            const int d = static_cast<int>(o[i]) - static_cast<int>(q[i]);
            // The table holds only magnitudes, so a negative difference is looked up by its
            // absolute value and the sign put back. With an identity table, d = 100 gives 32817
            // and d = -100 gives 32717. The shift rounds down, so d = -1 lands on 32766 while d =
            // 1 stays at 32767.
            const int c = d >= 0 ? MP_itemp_table[d] : -MP_itemp_table[-d];
            // The largest negative difference would give -1; it saturates at black.
            q[i] = static_cast<unsigned short>(std::max(0, (c >> 1) + 32767));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Flat frames

void MP_task_CalibrateFlatFrame(TaskFuncParams p)
{
    const TaskParamsV& v = vp(p);
    const float average = v.v0, strength = v.v1;
    constexpr float third = 1.0f / 3.0f;
    for (int y = p.y_start; y < p.y_end; ++y) {
        unsigned short* q = v.buffer + rowStart(v, y);
        const unsigned short* f = v.other + rowStart(v, y);
        for (int x = 0; x < v.width; ++x, q += 3, f += 3) {
            const float o = (f[0] * third + f[1] * third + f[2] * third) * kScale16;
            // The floor keeps o1 at least 0.001 above 1, so at strength 1 the divisor below does
            // not reach zero on black flat pixels.
            const float o1 = o < 0.001f ? 1.001f : o + 1.0f;
            // Strength moves the correction from mild to full. With average 0.5 and a flat pixel
            // of 0.25, strength 0 gives 1.5 / 1.25 = 1.2 and strength 1 gives 0.5 / 0.25 = 2. One
            // factor serves all three channels, so the hue of the picture pixel is kept until a
            // channel clips.
            const float factor = (average + 1.0f - strength) / (o1 - strength);
            for (int c = 0; c < 3; ++c) q[c] = clampSample(q[c] * kScale16 * factor * 65535.0f);
        }
    }
}

// Corrects each channel by its own average, which also removes a colour cast of the flat. A flat
// sample of 0.25 under an average of 0.5 doubles the picture sample; the floor of 0.001 limits the
// gain to 1000 times the average.
void MP_task_CalibrateFlatFrameColored(TaskFuncParams p)
{
    const TaskParamsV& v = vp(p);
    const float average[3] = {v.v0, v.v1, v.v2};
    for (int y = p.y_start; y < p.y_end; ++y) {
        unsigned short* q = v.buffer + rowStart(v, y);
        const unsigned short* f = v.other + rowStart(v, y);
        for (int x = 0; x < v.width; ++x, q += 3, f += 3)
            for (int c = 0; c < 3; ++c)
                q[c] = toSample(q[c] * kScale16 * average[c] / std::max(0.001f, f[c] * kScale16));
    }
}

// ---------------------------------------------------------------------------------------------
// Dark frames

void MP_taskpre_CalibrateDarkFrame(TaskFuncParams p)
{
    const TaskParamsV& v = vp(p);
    const int sigma = v.i1;
    // Compares raw 16-bit dark samples with sigma and returns one bit per channel: red 1, green 2,
    // blue 4. A negative sigma marks every channel, one of 65535 or more marks none.
    auto hot = [&](int x, int y) {
        const unsigned short* d = v.other + rowStart(v, y) + static_cast<std::size_t>(x) * 3;
        return static_cast<unsigned>((d[0] > sigma ? 1 : 0) | (d[1] > sigma ? 2 : 0) | (d[2] > sigma ? 4 : 0));
    };
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v.width; ++x) {
            // Neighbours may lie in rows of another band. That works because the dark frame is
            // only read here and each band writes marks for its own rows only.
            const unsigned own = hot(x, y);
            unsigned near = own;
            if (x > 0) near |= hot(x - 1, y);
            if (x + 1 < v.width) near |= hot(x + 1, y);
            if (y > 0) near |= hot(x, y - 1);
            if (y + 1 < v.height) near |= hot(x, y + 1);
            // Example: with sigma 5000 a dark pixel (6000, 100, 100) among cold ones gets 0x11,
            // its four direct neighbours get 0x10, and diagonal ones stay 0. The low bits decide
            // which samples a mean may use, the high bits which channels are repaired.
            v.marks[static_cast<std::size_t>(y) * v.width + x] = static_cast<unsigned short>(own | (near << 4));
        }
}

// ceil(2^32 / n) for window counts 1..9: (sum * r[n]) >> 32 is sum / n for every sum of 3 x 3 samples.
struct Reciprocals {
    std::uint64_t r[10];
    constexpr Reciprocals() : r{}
    {
        // Rounding up is what makes the shift exact. For n = 3 the entry is 1431655766, and 9
        // times it shifted by 32 gives 3; the rounded-down 1431655765 would give 2. Entry 1 is
        // 2^32 itself, hence the 64-bit type, and entry 0 stays 0 and unused, as a window holds at
        // least its own pixel.
        for (std::uint64_t n = 1; n < 10; ++n) r[n] = ((std::uint64_t{1} << 32) + n - 1) / n;
    }
};
constexpr Reciprocals kReciprocals;

// One dark-frame pass over rows [y_start, y_end): reads v.buffer, writes v.out.
template <bool ThreeByThree>
void darkFramePass(TaskFuncParams p)
{
    const TaskParamsV& v = vp(p);
    // The 3 x 3 form fixes the radius at compile time and replaces the division by a table lookup;
    // both forms produce the same values for radius 1.
    const int radius = ThreeByThree ? 1 : v.i0;
    // Weights as 14-bit fixed point: a weight of 0.5 becomes 8192. The mix below can then stay in
    // integers.
    const std::int64_t wr = static_cast<std::int64_t>(v.lumr * 16384.0f);
    const std::int64_t wg = static_cast<std::int64_t>(v.lumg * 16384.0f);
    const std::int64_t wb = static_cast<std::int64_t>(v.lumb * 16384.0f);
    const std::size_t W = static_cast<std::size_t>(v.width);
    for (int y = p.y_start; y < p.y_end; ++y) {
        // The window is cut off at the picture border rather than mirrored, so its sample count
        // varies: a 3 x 3 window holds 4 pixels in a corner and 6 along an edge.
        const int y0 = std::max(0, y - radius), y1 = std::min(v.height - 1, y + radius);
        for (int x = 0; x < v.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * W + x;
            const unsigned short* own = v.buffer + at * 3;
            unsigned short* out = v.out + at * 3;
            const unsigned mark = v.marks[at];
            // Shortcut for pixels with no channel to repair. They still have to be copied, because
            // out is a separate picture that the next pass or the final copy reads in full.
            if ((mark & 0x70u) == 0) {
                out[0] = own[0];
                out[1] = own[1];
                out[2] = own[2];
                continue;
            }
            // A 14-bit weight times a 16-bit sample shifted by 16 is again 14-bit. The clamp keeps
            // both mixing weights from going negative when the luminance weights add up to more
            // than 1.
            const std::int64_t F = std::clamp<std::int64_t>((wr * own[0] + wg * own[1] + wb * own[2]) >> 16, 0, 16384);
            const int x0 = std::max(0, x - radius), x1 = std::min(v.width - 1, x + radius);
            for (int c = 0; c < 3; ++c) {
                // 16 << c selects the neighbourhood bit of channel c, so a pixel hot only in red
                // keeps its green and blue.
                if (!(mark & (16u << c))) {
                    out[c] = own[c];
                    continue;
                }
                // Both sums are gathered in one walk, since it is known only at the end whether
                // the window had an unmarked sample. The samples come from the input picture of
                // this pass, so v.out must be a different buffer, or later windows would average
                // values already repaired.
                std::uint64_t clean = 0, all = 0, cleanCount = 0, allCount = 0;
                for (int wy = y0; wy <= y1; ++wy)
                    for (int wx = x0; wx <= x1; ++wx) {
                        const std::size_t k = static_cast<std::size_t>(wy) * W + wx;
                        const unsigned s = v.buffer[k * 3 + c];
                        all += s;
                        ++allCount;
                        if (!(v.marks[k] & (1u << c))) {
                            clean += s;
                            ++cleanCount;
                        }
                    }
                const std::uint64_t sum = cleanCount ? clean : all;
                const std::uint64_t count = cleanCount ? cleanCount : allCount;
                std::int64_t mean;
                if constexpr (ThreeByThree)
                    mean = static_cast<std::int64_t>((sum * kReciprocals.r[count]) >> 32);
                else
                    mean = static_cast<std::int64_t>(sum / count);
                // Dark pixels take mostly the mean and bright ones mostly keep their own value.
                // With own = 32768, F = 8192 and mean = 1000 the result is (1000 + 32768) / 2 =
                // 16884.
                out[c] = static_cast<unsigned short>((mean * (16384 - F) + own[c] * F) >> 14);
            }
        }
    }
}

void MP_task1_CalibrateDarkFrame(TaskFuncParams p) { darkFramePass<true>(p); }
void MP_task2_CalibrateDarkFrame(TaskFuncParams p) { darkFramePass<false>(p); }

// ---------------------------------------------------------------------------------------------
// Colour transfer

struct Rgb {
    float r, g, b;
};

inline Rgb readRgb(const unsigned short* q) { return Rgb{q[0] * kScale16, q[1] * kScale16, q[2] * kScale16}; }

// Hue (0..6) and saturation of s, rebuilt with the value `value`.
Rgb hueSaturationWithValue(const Rgb& s, float value)
{
    // Converts to hue and saturation and back with a new value. For s = (0.8, 0.4, 0.2) and value
    // 0.5, delta is 0.6, hue 1/3 and saturation 0.75, which yields (0.5, 0.25, 0.125): the same
    // ratios with 0.5 as the largest channel.
    const float mx = std::max({s.r, s.g, s.b});
    const float mn = std::min({s.r, s.g, s.b});
    const float delta = mx - mn;
    float hue = 0.0f;
    if (delta > 0.0f) {
        if (mx == s.r)
            hue = (s.g - s.b) / delta;
        else if (mx == s.g)
            hue = 2.0f + (s.b - s.r) / delta;
        else
            hue = 4.0f + (s.r - s.g) / delta;
        if (hue < 0.0f) hue += 6.0f;
    }
    // A black source has no saturation to compute, so the division is skipped for mx = 0. Greys
    // keep hue 0 and the minimum saturation, which puts green and blue a thousandth below red.
    const float saturation = std::max(0.001f, mx > 0.0f ? delta / mx : 0.0f);
    // Adding 6 to a tiny negative hue can round to exactly 6.0. The limit puts it in sector 5 with
    // f = 1, where qv equals pv and the result is plain red, as for hue 0.
    const int sector = std::min(5, static_cast<int>(hue));
    const float f = hue - static_cast<float>(sector);
    const float pv = value * (1.0f - saturation);
    const float qv = value * (1.0f - saturation * f);
    const float tv = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
    case 0: return Rgb{value, tv, pv};
    case 1: return Rgb{qv, value, pv};
    case 2: return Rgb{pv, value, tv};
    case 3: return Rgb{pv, qv, value};
    case 4: return Rgb{tv, pv, value};
    default: return Rgb{value, pv, qv};
    }
}

inline Rgb scaled(const Rgb& s, float factor) { return Rgb{s.r * factor, s.g * factor, s.b * factor}; }

template <int Type>
void hslBlend(TaskFuncParams p)
{
    const TaskParamsV& v = vp(p);
    const float amount = v.v0;
    for (int y = p.y_start; y < p.y_end; ++y) {
        const unsigned short* src = v.other + rowStart(v, y);
        unsigned short* dst = v.buffer + rowStart(v, y);
        for (int x = 0; x < v.width; ++x, src += 3, dst += 3) {
            // Both pixels are read into locals first, because dst is overwritten below while every
            // formula needs all of the old target.
            const Rgb s = readRgb(src), t = readRgb(dst);
            Rgb c;
            if constexpr (Type == 0) {
                // The value handed over is the target's green sample, not its largest channel, so
                // green serves as the brightness measure here.
                c = hueSaturationWithValue(s, t.g);
            } else if constexpr (Type == 1) {
                // A source mean of 0.25 and a target green of 0.5 scale the source by 2. The
                // floors keep the divisor away from zero; a black source stays black whatever the
                // factor.
                c = scaled(s, std::max(0.001f, t.g) / std::max(0.001f, (s.r + s.g + s.b) / 3.0f));
            } else if constexpr (Type == 2) {
                c = scaled(s, std::max(0.001f, t.g) / std::max(0.001f, 0.2126f * s.r + 0.7152f * s.g + 0.0722f * s.b));
            } else if constexpr (Type == 3) {
                c = scaled(s,
                           (t.r * t.r + t.g * t.g + t.b * t.b) / std::max(0.001f, s.r * s.r + s.g * s.g + s.b * s.b));
            } else {
                // Scales the source to the length of the target vector: lengths 0.4 and 0.8 give a
                // factor of 2. The type above takes the ratio of the squared lengths and would
                // give 4 for the same pair.
                c = scaled(s, std::sqrt(t.r * t.r + t.g * t.g + t.b * t.b) /
                                  std::max(0.001f, std::sqrt(s.r * s.r + s.g * s.g + s.b * s.b)));
            }
            // An amount outside 0..1 extrapolates, and toSample then clips each channel on its
            // own.
            dst[0] = toSample(c.r * amount + t.r * (1.0f - amount));
            dst[1] = toSample(c.g * amount + t.g * (1.0f - amount));
            dst[2] = toSample(c.b * amount + t.b * (1.0f - amount));
        }
    }
}

void MP_task_HslBlend(TaskFuncParams p) { hslBlend<0>(p); }
void MP_task_HslBlend2(TaskFuncParams p) { hslBlend<1>(p); }
void MP_task_HslBlend3(TaskFuncParams p) { hslBlend<2>(p); }
void MP_task_HslBlend4(TaskFuncParams p) { hslBlend<3>(p); }
void MP_task_HslBlend5(TaskFuncParams p) { hslBlend<4>(p); }

// Common path of the conversions that need nothing but the picture. The checks come before
// startPass, so a rejected call leaves both the picture and the shared record alone; the timing is
// printed after a cancelled run too.
int channelPass(MP_TaskFunc task, unsigned short* buffer, int width, int height, const char* name)
{
    if (const int status = checkPicture(buffer, width, height); status != MP_SUCCESS) return status;
    const double start = MP_UI_GetActualTime();
    startPass(buffer, nullptr, width, height);
    const int status = runPass(task, height);
    printTiming(start, name);
    return status;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

int MP_UI_ChannelConvertLuminance(unsigned short* buffer, int width, int height)
{
    return channelPass(MP_task_ChannelConvertLuminance, buffer, width, height, "MP_UI_ChannelConvertLuminance");
}

int MP_UI_ChannelConvertRedLuminance(unsigned short* buffer, int width, int height)
{
    return channelPass(MP_task_ChannelConvertRedLuminance, buffer, width, height, "MP_UI_ChannelConvertRedLuminance");
}

int MP_UI_ChannelConvertGreenLuminance(unsigned short* buffer, int width, int height)
{
    return channelPass(MP_task_ChannelConvertGreenLuminance, buffer, width, height,
                       "MP_UI_ChannelConvertGreenLuminance");
}

int MP_UI_ChannelConvertBlueLuminance(unsigned short* buffer, int width, int height)
{
    return channelPass(MP_task_ChannelConvertBlueLuminance, buffer, width, height, "MP_UI_ChannelConvertBlueLuminance");
}

int MP_UI_ChannelConvertColorMap(unsigned short* buffer, int width, int height)
{
    return channelPass(MP_task_ChannelConvertColorMap, buffer, width, height, "MP_UI_ChannelConvertColorMap");
}

int MP_UI_ChannelConvertDifference(unsigned short* buffer, const unsigned short* other, int width, int height,
                                   float strength)
{
    // Both pointers are tested here because checkPicture sees only the first.
    if (!buffer || !other) return MP_ZEROPOINTER;
    if (const int status = checkPicture(buffer, width, height); status != MP_SUCCESS) return status;
    const double start = MP_UI_GetActualTime();
    TaskParamsV& v = startPass(buffer, other, width, height);
    // Strength 0 gives exponent 1, a straight line; strength 1 gives 0.25, which magnifies small
    // differences strongly.
    v.exponent = 1.0f - 0.75f * strength;
    int status = runPass(MP_TaskPre_ChannelConvertDifference, 65536);
    // The second pass depends on a complete table. After a cancelled first pass some entries would
    // still hold older contents, so the picture is left untouched.
    if (status == MP_SUCCESS) status = runPass(MP_task_ChannelConvertDifference, height);
    printTiming(start, "MP_UI_ChannelConvertDifference");
    return status;
}

int MP_UI_CalibrateFlatFrame(unsigned short* picture, const unsigned short* flat, int width, int height, float strength)
{
    if (!picture || !flat) return MP_ZEROPOINTER;
    if (const int status = checkPicture(picture, width, height); status != MP_SUCCESS) return status;
    const double start = MP_UI_GetActualTime();
    TaskParamsV& v = startPass(picture, flat, width, height);
    // The average has to be in the record before the pass starts, since every band divides by the
    // flat relative to this one number.
    v.v0 = MP_UI_GetAverageLuminanceFull(flat, static_cast<float>(width), static_cast<float>(height));
    v.v1 = strength;
    const int status = runPass(MP_task_CalibrateFlatFrame, height);
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("MP_UI_CalibrateFlatFrame: %f - %f ms \r\n", strength, MP_UI_CalcTimeDifference(start));
    return status;
}

int MP_UI_CalibrateFlatFrameColored(unsigned short* picture, const unsigned short* flat, int width, int height,
                                    float strength)
{
    (void)strength;
    if (!picture || !flat) return MP_ZEROPOINTER;
    if (const int status = checkPicture(picture, width, height); status != MP_SUCCESS) return status;
    const double start = MP_UI_GetActualTime();
    TaskParamsV& v = startPass(picture, flat, width, height);
    MP_UI_GetAverageRGBFull(flat, &v.v0, &v.v1, &v.v2, static_cast<float>(width), static_cast<float>(height));
    const int status = runPass(MP_task_CalibrateFlatFrameColored, height);
    printTiming(start, "MP_UI_CalibrateFlatFrameColored");
    return status;
}

int MP_UI_CalibrateDarkFrame(int iterations, unsigned short* picture, const unsigned short* dark, int width, int height,
                             int size, int sigma)
{
    if (!picture || !dark) return MP_ZEROPOINTER;
    if (const int status = checkPicture(picture, width, height); status != MP_SUCCESS) return status;
    const double start = MP_UI_GetActualTime();
    const int passes = std::max(1, iterations);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    using Plane = std::unique_ptr<unsigned short, decltype(&std::free)>;
    // The planes free themselves on every return below, including the early ones after a cancelled
    // pass.
    auto allocate = [](std::size_t bytes) {
        return Plane(static_cast<unsigned short*>(std::malloc(bytes)), &std::free);
    };
    // The passes alternate between two work pictures and read the caller's picture only in the
    // first, so a pass stopped by the cancel request never leaves a half-written picture behind.
    Plane first = allocate(pixels * 6);
    // A single pass writes only into first, so the second work picture is allocated only when the
    // passes must alternate.
    Plane second = passes > 1 ? allocate(pixels * 6) : Plane(nullptr, &std::free);
    Plane marks = allocate(pixels * 2);
    if (!first || (passes > 1 && !second) || !marks) return MP_OUTOFMEMORY;

    TaskParamsV& v = startPass(picture, dark, width, height);
    v.marks = marks.get();
    // A window wider than the longer side covers nothing more, and the bound keeps y + radius from
    // overflowing for huge sizes. Size 0 or less gives a window of one pixel, whose mean is its
    // own value, so nothing changes.
    v.i0 = std::clamp(size, 0, std::max(width, height));
    v.i1 = sigma;
    // The marks must be finished for the whole picture first, because a window reads marks from
    // rows outside its own band.
    if (const int status = runPass(MP_taskpre_CalibrateDarkFrame, height); status != MP_SUCCESS) return status;

    const MP_TaskFunc task = size == 1 ? MP_task1_CalibrateDarkFrame : MP_task2_CalibrateDarkFrame;
    unsigned short* from = picture;
    unsigned short* to = first.get();
    for (int i = 0; i < passes; ++i) {
        v.buffer = from;
        v.out = to;
        if (const int status = runPass(task, height); status != MP_SUCCESS) return status;
        from = to;
        // With three passes the data goes picture to first, first to second, second to first.
        // After a single pass this yields a null pointer that is not used, as the loop ends.
        to = to == first.get() ? second.get() : first.get();
    }
    // from now names the output of the last pass, whichever work picture that was.
    std::memcpy(picture, from, pixels * 6);
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("MP_UI_CalibrateDarkFrame: s=%d, It=%d, sigma=%d - %f ms \r\n", size, passes, sigma,
                    MP_UI_CalcTimeDifference(start));
    return MP_SUCCESS;
}

int MP_UI_HslBlend(int width, int height, const unsigned short* source, unsigned short* target, int type, float amount)
{
    if (!source || !target) return MP_ZEROPOINTER;
    if (const int status = checkPicture(target, width, height); status != MP_SUCCESS) return status;
    static constexpr MP_TaskFunc tasks[] = {MP_task_HslBlend, MP_task_HslBlend2, MP_task_HslBlend3, MP_task_HslBlend4,
                                            MP_task_HslBlend5};
    // Tested after the pointer and size checks, so bad arguments are still reported for an unknown
    // type, and before tasks is indexed.
    if (type < 0 || type > 4) return MP_SUCCESS;
    const double start = MP_UI_GetActualTime();
    TaskParamsV& v = startPass(target, source, width, height);
    v.v0 = amount;
    const int status = runPass(tasks[type], height);
    printTiming(start, "MP_UI_HslBlend");
    return status;
}
