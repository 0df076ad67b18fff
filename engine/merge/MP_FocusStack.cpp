// Focus-stacking weight operators of the merge.
#include "MP_FocusStack.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>

#include "MP_Display.h"
#include "MP_HDRData.h"
#include "MP_Maths.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

// Turns one 16-bit RGB exposure into a 16-bit weight map in two threaded passes. The pre-pass
// stores a luminance or a local contrast value per pixel in a scratch plane. The weight pass then
// combines those values over a window around each pixel, applies gain and threshold, and encodes
// the result. Both passes take their settings from one TaskParamsV record, and the pre-pass must
// finish the whole picture first because windows reach into rows of other bands. The pyramid
// drivers repeat the pair at three sizes, add up the enlarged maps and divide the sum.
constexpr float kInv65535 = 1.0f / 65535.0f;  // k of the measures
constexpr int kPyramidLevels = 3;

// Lin and Lum work on a 16-bit luminance plane, the other four on float measures plus quad sums. A
// new value needs entries in constantsOf and bodiesOf, and the Lin/Lum tests in attachPlanes and
// singleLevel must agree on its memory layout.
enum class Measure { Lin, Lum, Rgb, Var, Mse, Mce };

struct OperatorConstants {
    float f;  // threshold factor
    float e;  // resolution exponent
};

// Pass variables of this file's passes (one driver runs at a time).
struct TaskParamsV {
    // Size of the picture the current pass works on. The width is also the row stride of the
    // source, destination and scratch planes, so a pyramid level has to change size and pointers
    // together.
    int width;   // working width
    int height;  // working height
    int R;       // window radius
    float g;     // exposure gain
    // Subtracted after the gain has been applied, so a larger gain lifts more pixels above the
    // same threshold.
    float d;     // threshold
    const unsigned short* src;
    unsigned short* dst;
    const short* lx;
    MP_HDRLumWeights lum;  // trunc(16384 * lum) per channel
    float lumr, lumg, lumb;
    unsigned short* lumPlane;  // Y of lin and lum
    float* measure;            // m of rgb, var, mse, mce
    // The last three entries of a row are not filled, because their four measures would run past
    // the row end.
    float* quad;               // m[x] + m[x + 1] + m[x + 2] + m[x + 3]
    // Set only for the sum and divide passes of the pyramid; null while measures and weights are
    // computed.
    int* accumulator;          // pyramid level sums (full size)
    // Zero until the pyramid driver sets it just before the divide pass, the one pass that reads
    // it.
    int divisor;               // pyramid levels
    Measure kind;
};


// The cast is unchecked: a task body in this file may only be started with a record whose vparams
// points to a TaskParamsV.
inline const TaskParamsV& vars(const TaskFuncParams& t) { return *static_cast<const TaskParamsV*>(t.vparams); }

// Both factors are widened before multiplying. In a picture of 50000 x 50000 the last row starts
// near 2.5 billion, which a 32-bit int cannot hold.
inline std::size_t rowOffset(int y, int width) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }

// v' = g v - d in the weight encoding, 1..65535 (a value that is not a number counts as no weight).
inline unsigned short encode(float v, const TaskParamsV& p)
{
    // Example: g = 1, v = 0.7 and d = 0.2 give w = 0.5, stored as trunc(0.5 * 65534 + 1) = 32768.
    const float w = p.g * v - p.d;
    if (w > 1.0f) return 65535;
    // The negated test also catches NaN, for which every ordered comparison is false. Written as w
    // < 0 it would let NaN through to the integer conversion, whose result is undefined.
    if (!(w >= 0.0f)) return 1;
    return static_cast<unsigned short>(w * static_cast<float>(MP_HDR_MUL) + static_cast<float>(MP_HDR_ADD));
}

// Float luminance (R lumr + G lumg + B lumb) / 65535 of a pixel.
inline float floatLuminance(const TaskParamsV& v, const unsigned short* px)
{
    return (static_cast<float>(px[0]) * v.lumr + static_cast<float>(px[1]) * v.lumg +
            static_cast<float>(px[2]) * v.lumb) /
           65535.0f;
}

// The window of (x, y): f(row offset, first column, last column) for every row of it.
template <class F>
inline void window(const TaskParamsV& v, int x, int y, F&& segment)
{
    // Clipping the rows here keeps the lx lookup and the row offset inside their ranges. For y = 0
    // and R = 2 the loop runs over dy = 0..2 only.
    const int dy0 = std::max(-v.R, -y);
    const int dy1 = std::min(v.R, v.height - 1 - y);
    for (int dy = dy0; dy <= dy1; ++dy) {
        // A negative half width counts as 0, so every visited row yields at least column x.
        // Callers rely on this: the row dy = 0 always adds the centre pixel, and the count n they
        // divide by is at least 1.
        const int a = std::max(0, static_cast<int>(v.lx[MP_MAX_KERNEL_HEIGHT + dy]));
        // Example: x = 1, a = 3 and width 10 give columns 0..4, five pixels instead of seven.
        // Callers count the clipped segment, so means near the border are taken over the pixels
        // really present.
        const int xa = std::max(x - a, 0);
        const int xb = std::min(x + a, v.width - 1);
        segment(rowOffset(y + dy, v.width), xa, xb);
    }
}

// Clamped neighbour coordinates of (x, y).
struct Neighbours {
    int xl, xr, yu, yd;
};
// On the border the missing neighbour is replaced by the pixel itself, which then adds a
// difference of zero. Border pixels therefore tend towards lower measures, but no read leaves the
// picture.
inline Neighbours neighbours(const TaskParamsV& v, int x, int y)
{
    return Neighbours{x > 0 ? x - 1 : 0, x < v.width - 1 ? x + 1 : v.width - 1, y > 0 ? y - 1 : 0,
                      y < v.height - 1 ? y + 1 : v.height - 1};
}

inline const unsigned short* pixelAt(const TaskParamsV& v, int x, int y)
{
    return v.src + (rowOffset(y, v.width) + static_cast<std::size_t>(x)) * 3;
}

// ---------------------------------------------------------------------------------------------
// Pre-passes

void lumaRows(TaskFuncParams t)
{
    // Writes only the rows y_start to y_end - 1 and reads nothing but the source, so bands need no
    // order among themselves.
    const TaskParamsV& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* s = v.src + rowOffset(y, v.width) * 3;
        unsigned short* P = v.lumPlane + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x, s += 3)
            P[x] = static_cast<unsigned short>(MP_HDRLuminance(v.lum, s[0], s[1], s[2]));
    }
}

void MP_TaskPre2_calcPixelHDRfocusstacklin(TaskFuncParams t) { lumaRows(t); }

// Lin and lum share one pre-pass, so a change to lumaRows affects both operators.
void MP_TaskPre2_calcPixelHDRfocusstacklum(TaskFuncParams t) { lumaRows(t); }

// Fills the quad sums of row y from its measures.
inline void quadRow(const TaskParamsV& v, int y)
{
    const float* m = v.measure + rowOffset(y, v.width);
    float* q = v.quad + rowOffset(y, v.width);
    // The bound leaves q unset for the last three columns: with width 5 only q[0] and q[1] are
    // written. windowMeasure reads q[i] only when i + 3 is still inside the segment, so it does
    // not touch the unset entries.
    for (int x = 0; x + 3 < v.width; ++x) q[x] = m[x] + m[x + 1] + m[x + 2] + m[x + 3];
}

// Runs a per-pixel measure over the rows of a band. Inside this template the parameter Measure
// hides the enum of the same name.
template <class Measure>
void measureRows(TaskFuncParams t, Measure&& measure)
{
    const TaskParamsV& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        float* m = v.measure + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) m[x] = measure(v, x, y);
        // Has to follow the complete row, since q[x] reads up to three measures to the right of x.
        quadRow(v, y);
    }
}

void MP_TaskPre2_calcPixelHDRfocusstackrgb(TaskFuncParams t)
{
    measureRows(t, [](const TaskParamsV& v, int x, int y) {
        const Neighbours n = neighbours(v, x, y);
        const unsigned short* c = pixelAt(v, x, y);
        const unsigned short* nb[4] = {pixelAt(v, x, n.yu), pixelAt(v, x, n.yd), pixelAt(v, n.xl, y),
                                       pixelAt(v, n.xr, y)};
        // Twelve differences of at most 65535 add up to 786420, well within an int.
        int S12 = 0;
        for (const unsigned short* p : nb)
            for (int ch = 0; ch < 3; ++ch) S12 += std::abs(static_cast<int>(p[ch]) - static_cast<int>(c[ch]));
        // The integer division drops the fraction before the conversion to float, so a summed
        // difference below 12 counts as no contrast at all.
        return static_cast<float>(S12 / 12);
    });
}

void MP_TaskPre2_calcPixelHDRfocusstackvar(TaskFuncParams t)
{
    measureRows(t, [](const TaskParamsV& v, int x, int y) {
        const Neighbours n = neighbours(v, x, y);
        const unsigned short* px[5] = {pixelAt(v, x, y), pixelAt(v, x, n.yu), pixelAt(v, x, n.yd), pixelAt(v, n.xl, y),
                                       pixelAt(v, n.xr, y)};
        int Y[5];
        int sum = 0;
        for (int i = 0; i < 5; ++i) {
            Y[i] = MP_HDRLuminance(v.lum, px[i][0], px[i][1], px[i][2]);
            sum += Y[i];
        }
        // Both means are truncated. Luminances 10, 10, 10, 10, 20 give A = 60 / 5 = 12, dev = 4 *
        // 2 + 8 = 16 and a measure of 16 / 5 = 3.
        const int A = sum / 5;
        int dev = 0;
        for (int i = 0; i < 5; ++i) dev += std::abs(Y[i] - A);
        return static_cast<float>(dev / 5);
    });
}

void MP_TaskPre2_calcPixelHDRfocusstackmse(TaskFuncParams t)
{
    measureRows(t, [](const TaskParamsV& v, int x, int y) {
        const Neighbours n = neighbours(v, x, y);
        const unsigned short* c = pixelAt(v, x, y);
        const unsigned short* nb[4] = {pixelAt(v, x, n.yu), pixelAt(v, x, n.yd), pixelAt(v, n.xl, y),
                                       pixelAt(v, n.xr, y)};
        float m = 0.0f;
        for (const unsigned short* p : nb)
            for (int ch = 0; ch < 3; ++ch) {
                // Converted to float before squaring, because the square of a difference near
                // 65535 is about 4.29 billion and would overflow an int.
                const float d = static_cast<float>(static_cast<int>(p[ch]) - static_cast<int>(c[ch]));
                m += d * d;
            }
        return m;
    });
}

void MP_TaskPre2_calcPixelHDRfocusstackmce(TaskFuncParams t)
{
    measureRows(t, [](const TaskParamsV& v, int x, int y) {
        const Neighbours n = neighbours(v, x, y);
        const unsigned short* c = pixelAt(v, x, y);
        const int C0 = c[0] + c[1] + c[2];
        const int xs[3] = {n.xl, x, n.xr};
        const int ys[3] = {n.yu, y, n.yd};
        float sum = 0.0f;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Skips the centre by loop index, not by coordinate. In a picture corner the
                // clamped coordinates can hit the centre again, which adds zero, and can visit a
                // direct neighbour twice, which counts it twice.
                if (i == 1 && j == 1) continue;
                const unsigned short* p = pixelAt(v, xs[i], ys[j]);
                // Scales the channel-sum difference to roughly 0..1. The cube then favours strong
                // edges: N = 0.5 adds 0.125, while N = 0.1 adds only 0.001.
                const float N = static_cast<float>(std::abs(p[0] + p[1] + p[2] - C0)) * kInv65535 * 0.33333f;
                sum += N * N * N;
            }
        return MP_sqrt(sum / 12.0f);
    });
}

// ---------------------------------------------------------------------------------------------
// Weight passes

void MP_Task_calcPixelHDRfocusstacklin(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const unsigned short* P = v.lumPlane;
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            // 64 bits are needed: a window of 1001 x 1001 pixels at full luminance sums to about
            // 6.6e10.
            std::int64_t S = 0;
            std::int64_t n = 0;
            window(v, x, y, [&](std::size_t row, int xa, int xb) {
                for (int i = xa; i <= xb; ++i) S += P[row + static_cast<std::size_t>(i)];
                n += xb - xa + 1;
            });
            const std::int64_t Y0 = P[rowOffset(y, v.width) + static_cast<std::size_t>(x)];
            // Compares Y0 * n with S instead of dividing S first, so the difference is exact in
            // integers. Y0 = 100, n = 9 and S = 450 give |900 - 450| / 9 = 50, then divided by
            // 65535.
            const float value = static_cast<float>(std::llabs(Y0 * n - S)) * (kInv65535 / static_cast<float>(n));
            d[x] = encode(value, v);
        }
    }
}

void MP_Task_calcPixelHDRfocusstacklum(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const unsigned short* P = v.lumPlane;
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            // Differences are made absolute before summing, so brighter and darker neighbours do
            // not cancel as they do in lin. For Y0 = 100 in a window of 50, 100, 150, lin yields 0
            // and lum 100 / 3, both before the scaling by 1 / 65535.
            const int Y0 = P[rowOffset(y, v.width) + static_cast<std::size_t>(x)];
            std::int64_t S = 0;
            std::int64_t n = 0;
            window(v, x, y, [&](std::size_t row, int xa, int xb) {
                for (int i = xa; i <= xb; ++i)
                    S += std::abs(Y0 - static_cast<int>(P[row + static_cast<std::size_t>(i)]));
                n += xb - xa + 1;
            });
            d[x] = encode((kInv65535 / static_cast<float>(n)) * static_cast<float>(S), v);
        }
    }
}

// Window sum M of the measures and the pixel count n: each row segment is read as consecutive
// quad sums followed by the one to three remaining measures.
inline float windowMeasure(const TaskParamsV& v, int x, int y, int& n)
{
    float M = 0.0f;
    int count = 0;
    window(v, x, y, [&](std::size_t row, int xa, int xb) {
        const float* q = v.quad + row;
        const float* m = v.measure + row;
        int i = xa;
        // Saves additions on wide windows. A segment from 2 to 11 reads q[2] and q[6], then m[10]
        // and m[11]: ten pixels with four additions.
        for (; i + 3 <= xb; i += 4) M += q[i];
        for (; i <= xb; ++i) M += m[i];
        count += xb - xa + 1;
    });
    n = count;
    return M;
}

// Shared weight pass of rgb, var, mse and mce. The callback turns the window sum M and the pixel
// count n, passed as a float, into the raw sharpness, and encode applies gain and threshold.
template <class Value>
void weightRows(TaskFuncParams t, Value&& value)
{
    const TaskParamsV& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            int n = 0;
            const float M = windowMeasure(v, x, y, n);
            d[x] = encode(value(v, x, y, M, static_cast<float>(n)), v);
        }
    }
}

void MP_Task_calcPixelHDRfocusstackrgb(TaskFuncParams t)
{
    weightRows(t, [](const TaskParamsV& v, int x, int y, float M, float n) {
        const float L0 = floatLuminance(v, pixelAt(v, x, y));
        // The constants nearly cancel (0.3333 * 12 / 4 = 0.9999), leaving the mean measure M / n
        // divided by 65535 and by the luminance. The added 0.001 keeps a black pixel from dividing
        // by zero and caps the amplification at 1000.
        return (1.0f / (L0 + 0.001f)) * 0.3333f * (12.0f * M) * kInv65535 / (4.0f * n);
    });
}

void MP_Task_calcPixelHDRfocusstackvar(TaskFuncParams t)
{
    weightRows(t, [](const TaskParamsV& v, int x, int y, float M, float n) {
        const float L0 = floatLuminance(v, pixelAt(v, x, y));
        // The two factors of 5 cancel, so this is M / n relative to the centre luminance, with the
        // same 0.001 floor as in rgb.
        return (1.0f / (L0 + 0.001f)) * (5.0f * M) * kInv65535 / (5.0f * n);
    });
}

void MP_Task_calcPixelHDRfocusstackmse(TaskFuncParams t)
{
    // The root is taken of the window sum and only then divided by n. If every measure in the
    // window equals m, the value is sqrt(m / n) / 65535, so it shrinks as the window grows.
    weightRows(t,
               [](const TaskParamsV&, int, int, float M, float n) { return MP_sqrt(M * kInv65535 * kInv65535) / n; });
}

void MP_Task_calcPixelHDRfocusstackmce(TaskFuncParams t)
{
    // No 1 / 65535 here, because the mce pre-pass has already normalised its differences.
    weightRows(t, [](const TaskParamsV&, int, int, float M, float n) { return M / n; });
}

// ---------------------------------------------------------------------------------------------
// Pyramid level tasks (full-size rows)

void levelSumRows(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* d = v.dst + rowOffset(y, v.width);
        int* a = v.accumulator + rowOffset(y, v.width);
        // The sums need more than 16 bits: three levels at 65535 reach 196605.
        for (int x = 0; x < v.width; ++x) a[x] += d[x];
    }
}

void levelDivRows(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        const int* a = v.accumulator + rowOffset(y, v.width);
        // Truncating mean: level values 1, 1 and 3 sum to 5 and are stored as 1.
        for (int x = 0; x < v.width; ++x) d[x] = static_cast<unsigned short>(a[x] / v.divisor);
    }
}

// Both pyramid operators forward to the same two row functions, so a change there reaches mse and
// mce alike.
void MP_Tasksum_calcPixelHDRfocusstackpyramidmse(TaskFuncParams t) { levelSumRows(t); }
void MP_Taskdiv_calcPixelHDRfocusstackpyramidmse(TaskFuncParams t) { levelDivRows(t); }
void MP_Tasksum_calcPixelHDRfocusstackpyramidmce(TaskFuncParams t) { levelSumRows(t); }
void MP_Taskdiv_calcPixelHDRfocusstackpyramidmce(TaskFuncParams t) { levelDivRows(t); }

// ---------------------------------------------------------------------------------------------
// Driver frame

OperatorConstants constantsOf(Measure m, bool pyramid)
{
    switch (m) {
    case Measure::Lin: return {0.13f, 0.0f};
    case Measure::Lum: return {0.29f, 0.01f};
    case Measure::Rgb: return {0.32f, 0.05f};
    case Measure::Var: return {0.20f, 0.05f};
    case Measure::Mse: return pyramid ? OperatorConstants{0.08f, 0.45f} : OperatorConstants{0.05f, 0.45f};
    case Measure::Mce: return pyramid ? OperatorConstants{0.007f, 0.11f} : OperatorConstants{0.006f, 0.11f};
    }
    return {0.0f, 0.0f};
}

// The two bodies belong together: weight reads the plane that pre has filled, in the layout
// attachPlanes set up for the same measure.
struct PassBodies {
    MP_TaskFunc pre;
    MP_TaskFunc weight;
};

PassBodies bodiesOf(Measure m)
{
    switch (m) {
    case Measure::Lin: return {MP_TaskPre2_calcPixelHDRfocusstacklin, MP_Task_calcPixelHDRfocusstacklin};
    case Measure::Lum: return {MP_TaskPre2_calcPixelHDRfocusstacklum, MP_Task_calcPixelHDRfocusstacklum};
    case Measure::Rgb: return {MP_TaskPre2_calcPixelHDRfocusstackrgb, MP_Task_calcPixelHDRfocusstackrgb};
    case Measure::Var: return {MP_TaskPre2_calcPixelHDRfocusstackvar, MP_Task_calcPixelHDRfocusstackvar};
    case Measure::Mse: return {MP_TaskPre2_calcPixelHDRfocusstackmse, MP_Task_calcPixelHDRfocusstackmse};
    case Measure::Mce: return {MP_TaskPre2_calcPixelHDRfocusstackmce, MP_Task_calcPixelHDRfocusstackmce};
    }
    return {nullptr, nullptr};
}

// Bytes of pixels x bytesPerPixel, or 0 when that is not representable.
std::uint64_t byteCount(std::int64_t pixels, std::uint64_t bytesPerPixel)
{
    if (pixels < 0) return 0;
    const std::uint64_t p = static_cast<std::uint64_t>(pixels);
    const std::uint64_t limit =
        std::min<std::uint64_t>(std::numeric_limits<std::size_t>::max(), std::numeric_limits<std::uint64_t>::max() / 2);
    // Dividing the limit instead of multiplying first keeps the test itself from wrapping around.
    if (p > limit / bytesPerPixel) return 0;
    return p * bytesPerPixel;
}

// Fills the pass record from the parameters (working size = full size).
TaskParamsV readParameters(Measure m, bool pyramid, int width, int height, const unsigned short* src,
                           unsigned short* dst, const MP_Params* params)
{
    // Value initialisation leaves the scratch planes, the accumulator and the divisor null or zero
    // until the driver sets them for the pass that needs them.
    TaskParamsV v{};
    v.kind = m;
    v.width = width;
    v.height = height;
    v.src = src;
    v.dst = dst;
    v.R = MP_HDRCalcKernelGeometry(params).effective;
    v.g = MP_HDRExposureGain(params);
    const OperatorConstants c = constantsOf(m, pyramid);
    (void)CalcFocusScaling(1.0f + 9.0f * params->p[1][0], params->p[0][0], width, height);
    // Computed from the full picture size. The pyramid copies this record for its smaller levels,
    // so they keep the same threshold and radius, and one window then covers more of the scene.
    v.d = CalcThresholdByResolution(width, height, c.f * params->p[3][0], c.e, params->p[0][0]);
    v.lx = params->lx;
    v.lum = MP_HDRMakeLumWeights(params, 16384);
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    return v;
}

TaskFuncParams passBase(TaskParamsV& v, MP_Params* params) { return MP_PassRecord(v, nullptr, nullptr, params); }

// Points the measure planes into the scratch block for a working picture of pixels pixels.
void attachPlanes(TaskParamsV& v, Measure m, void* scratch, std::int64_t pixels)
{
    if (m == Measure::Lin || m == Measure::Lum) {
        v.lumPlane = static_cast<unsigned short*>(scratch);
    } else {
        v.measure = static_cast<float*>(scratch);
        // The quad sums start right after pixels floats, 4 + 4 bytes a pixel. The count must be
        // that of the level being worked on; smaller levels use just the front of the block.
        v.quad = v.measure + pixels;
    }
}

// Pre-pass (one batch) and weight pass (batched) on the working picture of the pass variables.
int runLevel(TaskParamsV& v, Measure m, MP_Params* params)
{
    const PassBodies b = bodiesOf(m);
    const int h = v.height;
    int status = MP_HDRRunOneBatch(b.pre, passBase(v, params), h);
    // Starts only after a successful pre-pass; otherwise the windows would read measures that were
    // not computed.
    if (status == MP_SUCCESS) status = MP_HDRRunBatched(b.weight, passBase(v, params), h);
    return status;
}

int checkArguments(int width, int height, const unsigned short* src, const unsigned short* dst, const MP_Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (MP_HDRPixelCount(width, height) < 0) return MP_NORESOLUTION;
    return MP_SUCCESS;
}

int singleLevel(Measure m, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    const int check = checkArguments(width, height, src, dst, params);
    if (check != MP_SUCCESS) return check;
    const std::int64_t pixels = MP_HDRPixelCount(width, height);
    // The sizes must match attachPlanes: one 16-bit plane for lin and lum, two float planes for
    // the others.
    const std::uint64_t bytes = byteCount(pixels, (m == Measure::Lin || m == Measure::Lum) ? 2 : 8);
    void* scratch = bytes > 0 ? MP_UpdateBuffer(bytes) : nullptr;
    // Checked before any pass starts, so a failed allocation leaves the destination as it was.
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    TaskParamsV v = readParameters(m, false, width, height, src, dst, params);
    attachPlanes(v, m, scratch, pixels);
    return runLevel(v, m, params);
}

int pyramid(Measure m, MP_TaskFunc sumTask, MP_TaskFunc divTask, int width, int height, unsigned short* src,
            unsigned short* dst, MP_Params* params)
{
    const int check = checkArguments(width, height, src, dst, params);
    if (check != MP_SUCCESS) return check;
    const std::int64_t pixels = MP_HDRPixelCount(width, height);
    const std::uint64_t bytes = byteCount(pixels, 8);
    void* scratch = bytes > 0 ? MP_UpdateBuffer(bytes) : nullptr;
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    // The temporary block: reduced exposure (3 values a pixel) followed by the reduced weight map.
    std::unique_ptr<unsigned short[]> block(new (std::nothrow) unsigned short[static_cast<std::size_t>(bytes / 2)]);
    // The nothrow form returns null on failure, which the next test turns into a status code. Both
    // blocks are freed by their unique_ptr on every later return, including the early ones inside
    // the loop.
    std::unique_ptr<int[]> accumulator(new (std::nothrow) int[static_cast<std::size_t>(pixels)]);
    if (!block || !accumulator) return MP_OUTOFMEMORY;
    // A new int array is uninitialised, and the sum pass adds to it from the first level on.
    std::fill(accumulator.get(), accumulator.get() + pixels, 0);
    unsigned short* reducedImage = block.get();
    // The block holds bytes / 2 = 4 values a pixel at full size: three for the reduced picture and
    // one for its weights.
    unsigned short* reducedWeights = block.get() + static_cast<std::size_t>(pixels) * 3;

    const TaskParamsV full = readParameters(m, true, width, height, src, dst, params);
    TaskParamsV v = full;
    float scale = 1.0f;
    for (int level = 0; level < kPyramidLevels; ++level, scale *= 0.5f) {
        // Truncates: a width of 1001 gives 1001, 500 and 250. A width of 3 gives 3, 1 and 0, so
        // its last level is skipped.
        const int w = static_cast<int>(scale * static_cast<float>(width));
        const int h = static_cast<int>(scale * static_cast<float>(height));
        // The comparison is exact, because 1.0 and its halves are exact floats. The full-size
        // level reads src and writes dst directly, without the temporary block.
        const bool reduced = scale != 1.0f;
        // A level too small to hold a pixel leaves the previous level's map in the destination.
        if (w >= 1 && h >= 1) {
            // Starts again from the full record, as the previous round left the accumulator set.
            v = full;
            v.width = w;
            v.height = h;
            if (reduced) {
                MP_MT_zoomPreviewPicture(src, reducedImage, static_cast<float>(w), static_cast<float>(h),
                                         static_cast<float>(w), static_cast<float>(width), static_cast<float>(height),
                                         0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
                v.src = reducedImage;
                v.dst = reducedWeights;
            }
            attachPlanes(v, m, scratch, static_cast<std::int64_t>(w) * h);
            const int status = runLevel(v, m, params);
            if (status != MP_SUCCESS) return status;
            // The reduced map must be enlarged into dst before the sum pass, which walks full-size
            // rows of dst.
            if (reduced)
                MP_MT_zoomWeightBufferInterpolate(reducedWeights, dst, static_cast<float>(width),
                                                  static_cast<float>(height), static_cast<float>(width),
                                                  static_cast<float>(w), static_cast<float>(h), 0.0f, 0.0f,
                                                  static_cast<float>(w), static_cast<float>(h));
        }
        // Restores the full size and destination after a reduced level. The sum also runs for a
        // skipped level, counting the previous map again, so that exactly kPyramidLevels maps are
        // added and the divisor stays right.
        v = full;
        v.accumulator = accumulator.get();
        const int status = MP_HDRRunOneBatch(sumTask, passBase(v, params), height);
        if (status != MP_SUCCESS) return status;
    }
    v = full;
    v.accumulator = accumulator.get();
    v.divisor = kPyramidLevels;
    // Replaces the last level's map in dst with the mean. An earlier return leaves a single
    // level's map there.
    return MP_HDRRunOneBatch(divTask, passBase(v, params), height);
}

}  // namespace

float CalcFocusScaling(float, float, int, int) { return 1.0f; }

float CalcThresholdByResolution(int width, int height, float threshold, float exponent, float radius)
{
    const float mp =
        static_cast<float>(static_cast<std::int64_t>(width) * static_cast<std::int64_t>(height)) / 1000000.0f;
    // At or below one megapixel the threshold is kept, since dividing by a power of a number below
    // 1 would raise it.
    if (mp > 1.0f) threshold = threshold / MP_pow(mp, exponent);
    // Both slopes give a factor of 1 at radius 0.75, so the curve has no jump there. Example: 4
    // megapixels, threshold 0.05, exponent 0.45 and radius 0.5 give 0.05 / 1.866 * 1.875, about
    // 0.0502.
    if (radius > 0.75f) return threshold * (1.0f + 1.8f * (0.75f - radius));
    return threshold * (1.0f + 3.5f * (0.75f - radius));
}

// The two unnamed int parameters are ignored, here and in the other drivers, so the buffers have
// to be 16-bit whatever the caller passes.
int MP_calcPixelHDRfocusstacklin(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    return singleLevel(Measure::Lin, width, height, src, dst, params);
}

int MP_calcPixelHDRfocusstacklum(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    return singleLevel(Measure::Lum, width, height, src, dst, params);
}

int MP_calcPixelHDRfocusstackrgb(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    return singleLevel(Measure::Rgb, width, height, src, dst, params);
}

int MP_calcPixelHDRfocusstackvar(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    return singleLevel(Measure::Var, width, height, src, dst, params);
}

int MP_calcPixelHDRfocusstackmse(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    return singleLevel(Measure::Mse, width, height, src, dst, params);
}

int MP_calcPixelHDRfocusstackmce(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    return singleLevel(Measure::Mce, width, height, src, dst, params);
}

// Uses the same pre-pass and weight pass as the single-level mse operator, but its factor f is
// 0.08 instead of 0.05, so the two maps differ by more than the averaging.
int MP_calcPixelHDRfocusstackpyramidmse(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                        MP_Params* params)
{
    return pyramid(Measure::Mse, MP_Tasksum_calcPixelHDRfocusstackpyramidmse,
                   MP_Taskdiv_calcPixelHDRfocusstackpyramidmse, width, height, src, dst, params);
}

int MP_calcPixelHDRfocusstackpyramidmce(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                        MP_Params* params)
{
    return pyramid(Measure::Mce, MP_Tasksum_calcPixelHDRfocusstackpyramidmce,
                   MP_Taskdiv_calcPixelHDRfocusstackpyramidmce, width, height, src, dst, params);
}
