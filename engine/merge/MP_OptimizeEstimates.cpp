// Automatic optimisation estimates and the noise-region functions.
#include "MP_OptimizeEstimates.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_Display.h"
#include "MP_LuminanceStats.h"
#include "MP_Maths.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

// Number of valid entries in the parallel NoiseGrid arrays. MP_UI_FindBestDeNoiseRectangles sets
// it to at least 1; while it is still 0, MP_MT_GetOptimizeDeNoiseValue estimates over the whole
// picture instead.
int NoiseGridam = 0;
// Category of each rectangle, 1 for the flattest up to 7 for the most varied; an entry of 0 or
// less is skipped by the estimates.
int NoiseGridk[MP_NOISEGRID_MAX];
// Lowest category found. Together with NoiseGridkspread it limits which rectangles are displayed:
// those from NoiseGridkmin to NoiseGridkmin + NoiseGridkspread.
int NoiseGridkmin = 0;
int NoiseGridkspread = 0;
// Last noise estimate of each rectangle, written by rectangleEstimate and averaged by
// rectanglesMean.
float NoiseGridv[MP_NOISEGRID_MAX];
// The corners are fractions of the picture's sides rather than pixels, so rectangles found on one
// picture can also be applied to a reduced copy of it.
float NoiseGridx1[MP_NOISEGRID_MAX];
float NoiseGridx2[MP_NOISEGRID_MAX];
float NoiseGridy1[MP_NOISEGRID_MAX];
float NoiseGridy2[MP_NOISEGRID_MAX];
// Response sum of the last whole-picture multi-scale estimate. It is zeroed before the pass and
// filled after it, so a cancelled estimate leaves 0.
std::atomic<double> VarianceSum{0.0};

namespace {

constexpr int kMaxSlots = 32;
// The square root of pi / 2. For normally distributed noise with mean 0, the mean absolute value
// times this factor is the standard deviation, which is how the estimates turn summed |response|
// into a noise level.
constexpr double kSqrtHalfPi = 1.2533141;
// Turns a sum over R + G + B into the mean of the three channels.
constexpr double kThird = 0.33333;
constexpr double kInv65535 = 1.0 / 65535.0;

// The sums of a summing pass over the picture's sampled rows.
struct RowSums {
    double sum = 0.0;
    // Only the gamma and colour tasks count their samples; the other summing tasks leave this at
    // 0, so their estimates have to compute their divisor from the picture size.
    double samples = 0.0;
};

// Pass variables of this file's passes (one estimate runs at a time).
struct TaskParamsV {
    int width;
    int height;
    int step;
    int maskSize;  // multi-scale estimate: 3, 5 or 7
    const unsigned short* image;
    // Sampled rows: first, first + rowStep, ... below lastRow; one sum and sample count a row, or,
    // without the row slots, one band adding them into serial as it goes.
    int firstRow;
    int rowStep;
    int lastRow;
    // Indexed by the picture row y, not by the number of the sampled row; rows that are not
    // sampled keep 0 and add nothing to the total.
    double* rowSum;
    double* rowCount;
    RowSums* serial;
    // rectangle estimates
    const unsigned short* rectImage;
    int rectWidth;
    int rectHeight;
    int rectStep;
    // rectangle display
    const short* mask;
    // The marks of the cross test are kept apart from borderWide, because widening in place would
    // treat freshly widened pixels as new marks and let them spread along the row.
    unsigned char* border;
    unsigned char* borderWide;
    unsigned short* target;
    int halfSize;
};


inline const TaskParamsV& vars(const TaskFuncParams& t) { return *static_cast<const TaskParamsV*>(t.vparams); }

inline std::size_t rowOffset(int y, int width) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }

// A picture of 1 x 1 passes this test, so each estimate has to cope with a picture that has no
// interior pixels.
bool validPicture(int width, int height, const void* image) { return image != nullptr && width >= 1 && height >= 1; }

// Animation mode 1 silences the timing lines, while the messages that depend on outputWanted still
// appear.
bool timingWanted() { return MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1; }

bool outputWanted() { return MP_UI_GetShowExecuteKernelOutput() != 0; }

// Grey R + G + B of pixel (x, y).
inline int grey(const unsigned short* image, int width, int x, int y)
{
    // The sum of three 16-bit channels reaches at most 196605, so the mask sums built on it stay
    // well within an int.
    const unsigned short* p = image + (rowOffset(y, width) + static_cast<std::size_t>(x)) * 3;
    return p[0] + p[1] + p[2];
}

// |N3| and |L3| responses at (x, y); the whole 3 x 3 block must lie inside the picture.
inline int noise3(const unsigned short* image, int width, int x, int y)
{
    // The mask has rows 1 -2 1, -2 4 -2 and 1 -2 1. Its weights add up to 0 along each row and
    // column, so flat areas, even gradients and straight horizontal or vertical edges give 0,
    // while a single pixel that is brighter by 1 gives 4. The root of its summed squares is 6, the
    // factor found in the estimates' divisors.
    const int c = grey(image, width, x, y);
    const int corners = grey(image, width, x - 1, y - 1) + grey(image, width, x + 1, y - 1) +
                        grey(image, width, x - 1, y + 1) + grey(image, width, x + 1, y + 1);
    const int edges = grey(image, width, x, y - 1) + grey(image, width, x - 1, y) + grey(image, width, x + 1, y) +
                      grey(image, width, x, y + 1);
    return std::abs(corners - 2 * edges + 4 * c);
}

inline int laplace3(const unsigned short* image, int width, int x, int y)
{
    // Unlike noise3 this mask also answers to straight edges: next to a vertical step of height h
    // three neighbours differ from the centre, so the result is 3h.
    int ring = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) ring += grey(image, width, x + dx, y + dy);
    return std::abs(8 * grey(image, width, x, y) - ring);
}

// The value an estimate returns when a cancel request dropped bands of its passes.
constexpr float kCancelled = static_cast<float>(MP_CANCELLED);

// Runs a summing task over T = min(ideal thread count, 32) bands of the picture's rows. The sampled
// rows are first, first + step, ... below last, counted from the picture's top whatever band they
// fall in; each band stores each of its sampled rows' sums in that row's slot, and the rows are added
// in order, so the estimate does not depend on how many bands the picture is cut into. Without the
// memory for the slots one band sums the same rows in the same order. MP_SUCCESS or MP_CANCELLED.
int runRows(MP_TaskFunc task, TaskParamsV& v, int first, int step, int last, RowSums& out)
{
    out = RowSums{};
    // With no thread available or no rows the sums stay 0 and the call still reports success.
    const int T = MP_imin(MP_UI_GetIdealThreadCount(), kMaxSlots);
    if (T < 1 || v.height < 1) return MP_SUCCESS;
    v.firstRow = first;
    // A step of at least 1 is required: firstSampledRow divides by it and sumSampledRows advances
    // by it.
    v.rowStep = std::max(1, step);
    v.lastRow = last;
    std::vector<double> sums, counts;
    try {
        sums.assign(static_cast<std::size_t>(v.height), 0.0);
        counts.assign(static_cast<std::size_t>(v.height), 0.0);
    } catch (const std::bad_alloc&) {
        // Both slot pointers are cleared because the second allocation may fail after the first
        // succeeded. Adding into the shared total is only valid with a single band, hence the band
        // count of 1.
        v.rowSum = v.rowCount = nullptr;
        v.serial = &out;
        return MP_RunBands(task, MP_PassRecord(v), v.height, 1);
    }
    v.rowSum = sums.data();
    v.rowCount = counts.data();
    v.serial = nullptr;
    // The slots are locals of this call, so the bands have to be finished when MP_RunBands
    // returns. Each sampled row belongs to exactly one band, which therefore writes its slot
    // without locking.
    const int status = MP_RunBands(task, MP_PassRecord(v), v.height, T);
    // Adding by row number fixes the order of the floating-point additions, whichever band
    // finished first. After a cancel the total is incomplete, so callers have to check the status
    // before they use it.
    for (int y = 0; y < v.height; ++y) {
        out.sum += sums[static_cast<std::size_t>(y)];
        out.samples += counts[static_cast<std::size_t>(y)];
    }
    return status;
}

// The band's first sampled row.
int firstSampledRow(const TaskFuncParams& t)
{
    const TaskParamsV& v = vars(t);
    // Rounds the band's start up to the next sampled row. With first row 1 and step 3 the sampled
    // rows are 1, 4, 7, 10 and so on; a band starting at 8 gets 1 + (8 - 1 + 2) / 3 * 3 = 10, and
    // one starting at 7 gets 7 itself.
    if (t.y_start <= v.firstRow) return v.firstRow;
    return v.firstRow + (t.y_start - v.firstRow + v.rowStep - 1) / v.rowStep * v.rowStep;
}

// Calls rowSum(y) for each sampled row of the band and stores its sum and sample count (or adds them
// up, in the single band that runs without row slots).
template <typename RowSum>
void sumSampledRows(const TaskFuncParams& t, RowSum rowSum)
{
    const TaskParamsV& v = vars(t);
    // The last sampled row is limited by lastRow as well as by the band, which keeps the masks'
    // neighbour rows inside the picture.
    for (int y = firstSampledRow(t); y < std::min(t.y_end, v.lastRow); y += v.rowStep) {
        double n = 0.0;
        const double sum = rowSum(y, n);
        if (v.serial) {
            v.serial->sum += sum;
            v.serial->samples += n;
        } else {
            v.rowSum[y] = sum;
            v.rowCount[y] = n;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Band tasks

void MP_task_CalcOptimizeSharpenValue(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    sumSampledRows(t, [&](int y, double&) {
        double sum = 0.0;
        // Columns 0 and width - 1 are left out because the mask reads one pixel to each side; the
        // rows are limited the same way by the range the caller hands to runRows.
        for (int x = 1; x < v.width - 1; x += v.step) sum += laplace3(v.image, v.width, x, y);
        return sum;
    });
}

void MP_task_CalcOptimizeDeNoiseValue(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    sumSampledRows(t, [&](int y, double&) {
        double sum = 0.0;
        for (int x = 1; x < v.width - 1; x += v.step) sum += noise3(v.image, v.width, x, y);
        return sum;
    });
}

void MP_task_CalcOptimizeGammaValue(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    sumSampledRows(t, [&](int y, double& n) {
        double sum = 0.0;
        // The column step is fixed at 2, like the row step its caller passes, so about a quarter
        // of the pixels is read.
        for (int x = 0; x < v.width; x += 2) {
            sum += grey(v.image, v.width, x, y);
            n += 1.0;
        }
        return sum;
    });
}

void MP_task_CalcOptimizeColorValue(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    sumSampledRows(t, [&](int y, double& n) {
        double sum = 0.0;
        for (int x = 0; x < v.width; x += 3) {
            const unsigned short* p = v.image + (rowOffset(y, v.width) + static_cast<std::size_t>(x)) * 3;
            // The deviation is divided by the pixel's own brightness, so dark and bright colours
            // count alike; the 0.001 keeps black from dividing by 0. The pixel (300, 100, 200)
            // gives m = 199.998 and tr = 199, so dev = 101 + 99 + 1 = 201 and the result is about
            // 1.005. Because of the truncation a neutral grey of 300 still gives 3 / 300, about
            // 0.01.
            const float m = static_cast<float>(p[0] + p[1] + p[2]) * 0.33333f;
            const int tr = static_cast<int>(m);
            const int dev = std::abs(tr - p[0]) + std::abs(tr - p[1]) + std::abs(tr - p[2]);
            sum += static_cast<float>(dev) / (m + 0.001f);
            n += 1.0;
        }
        return sum;
    });
}

// Mask responses of the multi-scale estimate on the grey.
int response5(const unsigned short* image, int width, int x, int y)
{
    // The weights add up to 0, so a flat area gives 0. The mask reaches two pixels in each
    // direction, a margin the caller has to leave free.
    static constexpr int k[5][5] = {
        {0, -1, 2, -1, 0}, {-1, 2, -4, 2, -1}, {2, -4, 8, -4, 2}, {-1, 2, -4, 2, -1}, {0, -1, 2, -1, 0}};
    int r = 0;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i)
            if (k[j][i] != 0) r += k[j][i] * grey(image, width, x + i - 2, y + j - 2);
    return std::abs(r);
}

int response7(const unsigned short* image, int width, int x, int y)
{
    // Also sums to 0 over the whole mask. The arms of its diamond reach three pixels from the
    // centre, so x and y must be at least 3 pixels away from each border.
    static constexpr int k[7][7] = {{0, 0, 1, -2, 1, 0, 0},     {0, 1, -2, 4, -2, 1, 0},  {1, -2, 4, -8, 4, -2, 1},
                                    {-2, 4, -8, 12, -8, 4, -2}, {1, -2, 4, -8, 4, -2, 1}, {0, 1, -2, 4, -2, 1, 0},
                                    {0, 0, 1, -2, 1, 0, 0}};
    int r = 0;
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 7; ++i)
            if (k[j][i] != 0) r += k[j][i] * grey(image, width, x + i - 3, y + j - 3);
    return std::abs(r);
}

template <int Size>
void multiScaleBand(const TaskFuncParams& t)
{
    const TaskParamsV& v = vars(t);
    // Columns keep the margin of their own mask, 1, 2 or 3 pixels, while the driver limits the
    // rows to a margin of 3 for each size. The larger masks are scaled by 0.6 and 0.32 because all
    // three sizes share one divisor in MP_MT_CalcOptimizeDeNoiseValue.
    constexpr int half = Size / 2;
    sumSampledRows(t, [&](int y, double&) {
        double sum = 0.0;
        for (int x = half; x < v.width - half; x += v.step) {
            if constexpr (Size == 3) sum += noise3(v.image, v.width, x, y);
            if constexpr (Size == 5) sum += 0.6 * response5(v.image, v.width, x, y);
            if constexpr (Size == 7) sum += 0.32 * response7(v.image, v.width, x, y);
        }
        return sum;
    });
}

void MP_task3x3_CalcOptimizeDeNoiseValue(TaskFuncParams t) { multiScaleBand<3>(t); }
void MP_task5x5_CalcOptimizeDeNoiseValue(TaskFuncParams t) { multiScaleBand<5>(t); }
void MP_task7x7_CalcOptimizeDeNoiseValue(TaskFuncParams t) { multiScaleBand<7>(t); }

// Sample grid divisor d = a * b, or 0 when a factor is not positive (picture too small).
double positiveProduct(double a, double b) { return (a > 0.0 && b > 0.0) ? a * b : 0.0; }

// Re-exposure curve (a 65,536-entry table) for the old and new exposure sliders a and b.
std::unique_ptr<unsigned short[]> exposureCurve(float a, float b)
{
    std::unique_ptr<unsigned short[]> table(new (std::nothrow) unsigned short[65536]);
    if (!table) return table;
    // Equal sliders give the exponent 1 and leave the picture as it is. Starting from a = 0.5, b =
    // 1 gives 0.5^1.3, about 0.41, which brightens, and b = 0 gives 1.5^1.3, about 1.69, which
    // darkens. Both sliders are expected below 1.5, where the bases stay positive.
    const float e = MP_pow(1.5f - b, 1.3f) / MP_pow(1.5f - a, 1.3f);
    for (int i = 0; i < 65536; ++i) {
        // The test below is written as !(v > 0) so that a result that is not a number also ends up
        // as 0 instead of reaching the cast.
        const float v = MP_pow(static_cast<float>(i) / 65535.0f, e) * 65535.0f;
        // Out-of-range sliders give exponents whose curve is not defined; keep such entries in range.
        table[i] = !(v > 0.0f) ? 0 : (v >= 65535.0f ? 65535 : static_cast<unsigned short>(v));
    }
    return table;
}

void applyCurve(const unsigned short* table, const unsigned short* src, unsigned short* dst, std::size_t values)
{
    // Each value is read before its own position is written, so src and dst may be the same
    // buffer; MP_UI_OptimizeSingleExpose relies on that.
    for (std::size_t i = 0; i < values; ++i) dst[i] = table[src[i]];
}

// ---------------------------------------------------------------------------------------------
// Rectangles

// Pixel bounds [x0, x1) x [y0, y1) of rectangle i on a width x height picture, one pixel from
// the picture border.
struct PixelRect {
    int x0, x1, y0, y1;
};
PixelRect pixelRect(int i, int width, int height)
{
    // Scales a fraction to pixels and limits it to 0..n, so rectangles that stick out of the
    // picture are cut at its edge; a value that is not a number becomes 0. The result is
    // truncated, so 0.25 of 350 pixels gives 87.
    auto at = [](float f, int n) {
        const float p = f * static_cast<float>(n);
        if (!(p > 0.0f)) return 0;
        if (p >= static_cast<float>(n)) return n;
        return static_cast<int>(p);
    };
    return PixelRect{at(NoiseGridx1[i], width), at(NoiseGridx2[i], width), at(NoiseGridy1[i], height),
                     at(NoiseGridy2[i], height)};
}

float rectangleEstimate(int width, int height, const unsigned short* image, int step, int index)
{
    if (index < 0 || index >= MP_NOISEGRID_MAX || !validPicture(width, height, image)) return 0.0f;
    const int s = std::max(1, step);
    const PixelRect r = pixelRect(index, width, height);
    // The sampled area stays one pixel away from the picture border, because noise3 reads the
    // neighbours on each side.
    const int x0 = std::max(1, r.x0), x1 = std::min(r.x1, width - 1);
    const int y0 = std::max(1, r.y0), y1 = std::min(r.y1, height - 1);
    double sum = 0.0;
    for (int y = y0; y < y1; y += s)
        for (int x = x0; x < x1; x += s) sum += noise3(image, width, x, y);
    const int rw = r.x1 - r.x0, rh = r.y1 - r.y0;
    // The two factors are checked separately, so that a tiny rectangle with two negative factors
    // can't produce a positive divisor. A 50 x 50 rectangle with step 1 gives (6 * 48 - 12) * 46 =
    // 276 * 46 = 12696; a rectangle that is too small gives 0 and the estimate 0.
    const double d = positiveProduct(6.0 * ((rw - 2) / s) - 12.0, static_cast<double>((rh - 2) / s - 2));
    const float value = d > 0.0 ? static_cast<float>(10.0 * sum * kThird * kInv65535 * kSqrtHalfPi / d) : 0.0f;
    // When the rectangles run as parallel bands, each band writes only the entry of its own index.
    NoiseGridv[index] = value;
    return value;
}

// Category-weighted mean of the rectangle estimates on a picture (weights e^(power (7 - k))).
float rectanglesMean(int width, int height, const unsigned short* image, int step, float power)
{
    TaskParamsV v{};
    v.rectImage = image;
    v.rectWidth = width;
    v.rectHeight = height;
    v.rectStep = step;
    const int count = std::min(NoiseGridam, MP_NOISEGRID_MAX);
    // A band returns without writing when its rectangle has no category, so values of an earlier
    // picture have to be cleared first.
    for (int i = 0; i < count; ++i) NoiseGridv[i] = 0.0f;
    // One band per rectangle: band i has task_index i.
    if (MP_RunBands(MP_MT_CalcOptimizeDeNoiseValuePattern3x3, MP_PassRecord(v), count, count) != MP_SUCCESS)
        return kCancelled;
    double num = 0.0, den = 0.0;
    for (int i = 0; i < count; ++i) {
        if (NoiseGridk[i] <= 0) continue;
        // Flat rectangles dominate the mean, since their response comes mostly from noise and not
        // from picture detail. With power 1, category 1 counts e^6, about 403 times as much as
        // category 7; with power 1.25 it is e^7.5, about 1808 times.
        const double w = std::exp(static_cast<double>(power) * (7 - NoiseGridk[i]));
        num += w * NoiseGridv[i];
        den += w;
    }
    return den > 0.0 ? static_cast<float>(num / den) : 0.0f;
}

// Copy reduced to trunc(0.333 W) x trunc(0.333 H), or null when that is empty or memory is short.
std::unique_ptr<unsigned short[]> thirdCopy(int width, int height, const unsigned short* image, int& w, int& h)
{
    // The truncation makes a side of 3 pixels or less come out as 0, and the caller then gets null
    // and continues without the reduced copy. The sizes are returned through w and h, which are
    // meaningful only together with a copy.
    w = static_cast<int>(0.333f * static_cast<float>(width));
    h = static_cast<int>(0.333f * static_cast<float>(height));
    if (w < 1 || h < 1) return nullptr;
    std::unique_ptr<unsigned short[]> copy(new (std::nothrow) unsigned short[rowOffset(h, w) * 3]);
    if (copy)
        MP_MT_zoomPreviewPicture(image, copy.get(), static_cast<float>(w), static_cast<float>(h), static_cast<float>(w),
                                 static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
                                 static_cast<float>(width), static_cast<float>(height));
    return copy;
}

// ---------------------------------------------------------------------------------------------
// Rectangle display tasks

void MP_task1_ShowDeNoiseRectangles(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const short* m = v.mask + rowOffset(y, v.width);
        unsigned short* p = v.target + rowOffset(y, v.width) * 3;
        for (int x = 0; x < v.width; ++x, p += 3) {
            // The mask was blurred after it was filled, so this threshold, about three eighths of
            // 32767, decides where the softened rectangle ends. The marking pass uses the same
            // value, which makes the grey area and the border line meet.
            if (m[x] > 12287) continue;
            // Pixels outside lose their colour and three quarters of their contrast around mid
            // grey: white becomes (32768 >> 2) + 32767 = 40959 and black 24575.
            const int g = ((((p[0] + 2 * p[1] + p[2]) >> 2) - 32767) >> 2) + 32767;
            p[0] = p[1] = p[2] = static_cast<unsigned short>(g);
        }
    }
}

// Marks the border pixels (interior pixels where one to four of the five cross pixels lie inside
// a rectangle) and widens the marks along the rows by the half size.
void MP_taskMark_ShowDeNoiseRectangles(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const int W = v.width, H = v.height;
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned char* b = v.border + rowOffset(y, W);
        std::fill(b, b + W, static_cast<unsigned char>(0));
        if (y < 1 || y > H - 2) continue;
        const short* m = v.mask + rowOffset(y, W);
        for (int x = 1; x < W - 1; ++x) {
            // A count of 5 lies fully inside and 0 fully outside, and neither is marked. Along a
            // straight edge the last inside pixel counts 4 and the first outside pixel counts 1,
            // so the line is two pixels wide before it is widened. The test reads the rows above
            // and below, which is why the first and last row are skipped.
            const int inside =
                (m[x] > 12287) + (m[x - 1] > 12287) + (m[x + 1] > 12287) + (m[x - W] > 12287) + (m[x + W] > 12287);
            if (inside >= 1 && inside <= 4) b[x] = 1;
        }
        unsigned char* wide = v.borderWide + rowOffset(y, W);
        std::fill(wide, wide + W, static_cast<unsigned char>(0));
        // This is the horizontal half of the widening; with half size 1 a mark covers three
        // pixels. The painting pass does the vertical half, which is cheaper than filling a square
        // around each mark.
        for (int x = 0; x < W; ++x)
            if (b[x] != 0)
                std::fill(wide + std::max(0, x - v.halfSize), wide + std::min(W, x + v.halfSize + 1),
                          static_cast<unsigned char>(1));
    }
}

void MP_task2_ShowDeNoiseRectangles(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const int W = v.width, H = v.height;
    for (int y = t.y_start; y < t.y_end; ++y) {
        // Looks up and down by the half size, and so reads marks in rows that belong to other
        // bands. The marking pass therefore has to be complete before this one starts.
        const int ya = std::max(0, y - v.halfSize), yb = std::min(H - 1, y + v.halfSize);
        unsigned short* p = v.target + rowOffset(y, W) * 3;
        for (int x = 0; x < W; ++x, p += 3) {
            bool paint = false;
            for (int yy = ya; yy <= yb && !paint; ++yy) paint = v.borderWide[rowOffset(yy, W) + x] != 0;
            if (paint) p[0] = p[1] = p[2] = 53739;
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Estimates

float MP_UI_CalcOptimizeSharpenValue(int width, int height, int step, const unsigned short* image)
{
    if (!validPicture(width, height, image)) return 0.0f;
    const double t0 = MP_UI_GetActualTime();
    // The call's pass variables; its bands read them through their task record.
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.step = std::max(1, step);
    v.image = image;
    RowSums rows;
    // The row range 1 to height - 2 keeps the 3 x 3 mask inside the picture.
    if (runRows(MP_task_CalcOptimizeSharpenValue, v, 1, v.step, height - 1, rows) != MP_SUCCESS) return kCancelled;
    const double S = rows.sum;
    const double d =
        6.0 * positiveProduct(static_cast<double>((width - 2) / 3 - 2), static_cast<double>((height - 2) / 3 - 2));
    // A side of 10 pixels or less makes a factor of d 0, since (10 - 2) / 3 - 2 = 0, and the
    // estimate is then 0; from 11 pixels on it is positive.
    const float estimate = d > 0.0 ? static_cast<float>(S * kThird * kInv65535 * kSqrtHalfPi / d) : 0.0f;
    if (timingWanted())
        std::printf("%11.4f ms Estimate Sharpen - %f\r\n", MP_UI_CalcTimeDifference(t0), static_cast<double>(estimate));
    return estimate;
}

float MP_UI_CalcOptimizeGammaValue(int width, int height, const unsigned short* image)
{
    if (!validPicture(width, height, image)) return 0.0f;
    const double t0 = MP_UI_GetActualTime();
    // The call's pass variables; its bands read them through their task record.
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.image = image;
    RowSums rows;
    if (runRows(MP_task_CalcOptimizeGammaValue, v, 0, 2, height, rows) != MP_SUCCESS) return kCancelled;
    const double S = rows.sum;
    // The product is formed in 64 bits, because width times height can exceed an int. For a
    // picture 1 pixel wide it is 0, and the counted samples take its place, so that tiny pictures
    // still get their mean brightness, on a scale from 0 to about 1.
    double d = static_cast<double>(static_cast<std::int64_t>(height) * (width / 2) / 2);
    if (d <= 0.0) d = rows.samples;
    const float estimate = d > 0.0 ? static_cast<float>(S * kThird * kInv65535 / d) : 0.0f;
    if (timingWanted())
        std::printf("%11.4f ms Estimate Gamma - %f\r\n", MP_UI_CalcTimeDifference(t0), static_cast<double>(estimate));
    return estimate;
}

float MP_UI_CalcOptimizeColorValue(int width, int height, const unsigned short* image)
{
    if (!validPicture(width, height, image)) return 0.0f;
    const double t0 = MP_UI_GetActualTime();
    // The call's pass variables; its bands read them through their task record.
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.image = image;
    RowSums rows;
    if (runRows(MP_task_CalcOptimizeColorValue, v, 0, 3, height, rows) != MP_SUCCESS) return kCancelled;
    const double S = rows.sum;
    // One pixel in nine is sampled. A picture of fewer than 9 pixels would give 0 here and uses
    // its counted samples instead.
    double d = static_cast<double>(static_cast<std::int64_t>(width) * height / 9);
    if (d <= 0.0) d = rows.samples;
    const float estimate = d > 0.0 ? static_cast<float>(S * kThird / d) : 0.0f;
    if (timingWanted())
        std::printf("%11.4f ms Estimate Color - %f\r\n", MP_UI_CalcTimeDifference(t0), static_cast<double>(estimate));
    return estimate;
}

float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* image, int step)
{
    if (!validPicture(width, height, image)) return 0.0f;
    const double t0 = MP_UI_GetActualTime();
    const int s = std::max(1, step);
    // The call's pass variables; its bands read them through their task record.
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.step = s;
    v.image = image;
    RowSums rows;
    if (runRows(MP_task_CalcOptimizeDeNoiseValue, v, 1, s, height - 1, rows) != MP_SUCCESS) return kCancelled;
    const double S = rows.sum;
    const double d = positiveProduct(6.0 * ((width - 2) / s) - 12.0, static_cast<double>((height - 2) / s - 2));
    // The returned value is ten times the noise level; the printed line divides it by 10 again, so
    // the log and the result differ by that factor.
    const float estimate = d > 0.0 ? static_cast<float>(10.0 * S * kThird * kInv65535 * kSqrtHalfPi / d) : 0.0f;
    if (timingWanted())
        std::printf("%11.4f ms Estimate DeNoise - %f\r\n", MP_UI_CalcTimeDifference(t0),
                    static_cast<double>(estimate / 10.0f));
    return estimate;
}

float MP_UI_CalcOptimizeContrastValue(int width, int height, const unsigned short* image)
{
    if (!validPicture(width, height, image)) return 0.0f;
    const double t0 = MP_UI_GetActualTime();
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // Both sides shrink by 5 percent a turn until at most 400,000 pixels remain, so large pictures
    // are judged at a similar size and the serial loop below stays short. A picture of 4000 x 3000
    // takes 34 turns and ends at about 699 x 524.
    while (w * h > 400000.0f) {
        w *= 0.95f;
        h *= 0.95f;
    }
    const int wi = static_cast<int>(w), hi = static_cast<int>(h);
    float estimate = 0.0f;
    // In a very long and narrow picture the short side can shrink below one pixel; the estimate
    // then stays 0.
    if (wi >= 1 && hi >= 1) {
        auto* reduced = static_cast<unsigned short*>(MP_UpdateBuffer(rowOffset(hi, wi) * 3 * sizeof(unsigned short)));
        // Without the scratch buffer a small positive value is returned, which a caller can't tell
        // from a real estimate of 0.01.
        if (reduced == nullptr) return 0.01f;
        if (MP_MT_zoomPreviewPicture(image, reduced, static_cast<float>(wi), static_cast<float>(hi),
                                     static_cast<float>(wi), static_cast<float>(width), static_cast<float>(height),
                                     0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)) != MP_SUCCESS)
            return kCancelled;
        double S = 0.0;
        for (int y = 1; y < hi - 1; ++y)
            for (int x = 1; x < wi - 1; ++x) S += noise3(reduced, wi, x, y);
        // This is 6 * (wi - 4) * (hi - 4) with step 1. The result has no factor of 10, unlike the
        // noise estimates.
        const double d = positiveProduct(static_cast<double>(hi - 4), 6.0 * wi - 24.0);
        if (d > 0.0) estimate = static_cast<float>(S * kThird * kInv65535 * kSqrtHalfPi / d);
    }
    if (timingWanted())
        std::printf("%11.4f ms Estimate Contrast - %f\r\n", MP_UI_CalcTimeDifference(t0),
                    static_cast<double>(estimate));
    return estimate;
}

// ---------------------------------------------------------------------------------------------
// Re-exposure

int MP_calcOptimizeReExposePicture(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                                   MP_Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (const int status = MP_CheckPicture(width, height); status != MP_SUCCESS) return status;
    // p[0][0] is the slider value the picture was made with and p[1][0] the wanted one. Only their
    // relation matters, and equal values give an identity exponent of 1.
    const auto table = exposureCurve(params->p[0][0], params->p[1][0]);
    if (!table) return MP_OUTOFMEMORY;
    applyCurve(table.get(), src, dst, rowOffset(height, width) * 3);
    return MP_SUCCESS;
}

int MP_UI_OptimizeSingleExpose(int width, int height, int previewWidth, int previewHeight, unsigned short* full,
                               unsigned short*, float current, float target, unsigned short* preview)
{
    if (full == nullptr || preview == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1 || previewWidth < 1 || previewHeight < 1) return MP_NORESOLUTION;
    // The trials run on a copy with a quarter of the preview's sides, about a sixteenth of its
    // pixels; at least 2 pixels a side are kept so that tiny previews still give a picture to
    // measure.
    const int w = std::max(2, previewWidth / 4), h = std::max(2, previewHeight / 4);
    const std::size_t values = rowOffset(h, w) * 3;
    std::unique_ptr<unsigned short[]> reduced(new (std::nothrow) unsigned short[values]);
    std::unique_ptr<unsigned short[]> trial(new (std::nothrow) unsigned short[values]);
    // Each allocation, including the final curve, is made before full or preview is written, so a
    // shortage of memory leaves both as they were.
    if (!reduced || !trial) return MP_OUTOFMEMORY;
    MP_UI_zoomPreviewPicture(preview, reduced.get(), static_cast<float>(w), static_cast<float>(h),
                             static_cast<float>(w), static_cast<float>(previewWidth), static_cast<float>(previewHeight),
                             0.0f, 0.0f, static_cast<float>(previewWidth), static_cast<float>(previewHeight));

    const float c = current, t = target;
    int step = 64, l = 64;
    // The search starts from the caller's measured luminance with the neutral slider 0.5, so a
    // trial is only accepted when it comes closer to the target than the unchanged picture.
    float best = c, bestB = 0.5f;
    float m = c - t;
    while (MP_fabs(m) > 0.001f) {
        // l is the distance from the neutral slider in 128ths, taken downwards to darken and
        // upwards to brighten. The first trial, l = 64, tests slider 0 or 1. The later steps of
        // 32, 16, 8, 4, 2 and 1 can raise l to at most 127, so b stays between about -0.49 and
        // 1.49 and the base 1.5 - b stays positive.
        const float b =
            c > t ? 0.5f - static_cast<float>(l) / 128.0f : (c < t ? 0.5f + static_cast<float>(l) / 128.0f : 0.5f);
        const auto curve = exposureCurve(0.5f, b);
        if (!curve) return MP_OUTOFMEMORY;
        applyCurve(curve.get(), reduced.get(), trial.get(), values);
        const float v = MP_UI_GetAverageLuminanceFull(trial.get(), static_cast<float>(w), static_cast<float>(h));
        m = v - t;
        if (MP_fabs(best - t) > MP_fabs(m)) {
            best = v;
            bestB = b;
        }
        // The step is halved each time and becomes 0 after a step of 1, which ends the search
        // after at most seven trials.
        const int u = std::abs(step) == 1 ? 0 : std::abs(step / 2);
        step = t <= v ? -u : u;
        // Too bright a trial gives a negative step and too dark a trial a positive one. When
        // darkening, l then has to move the other way: with c > t and a first trial that is still
        // too bright, step = -32 raises l from 64 to 96 and b falls from 0 to -0.25.
        l = c > t ? l - step : l + step;
        if (step == 0) break;
    }
    // The best slider is still 0.5 when no trial improved on the start, and the pictures are then
    // left alone. Otherwise both get the same curve in place, so the preview keeps matching the
    // full picture.
    if (bestB != 0.5f) {
        const auto curve = exposureCurve(0.5f, bestB);
        if (!curve) return MP_OUTOFMEMORY;
        applyCurve(curve.get(), full, full, rowOffset(height, width) * 3);
        applyCurve(curve.get(), preview, preview, rowOffset(previewHeight, previewWidth) * 3);
    }
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Noise regions

void MP_UI_FindBestDeNoiseRectangles(int width, int height, const unsigned short* image)
{
    const double t0 = MP_UI_GetActualTime();
    // The block side is a fiftieth of the longer side but at least 20 pixels: a picture 4000
    // pixels wide is cut into blocks of 80, and c = 40 gives a judged square of 79 pixels.
    int b = std::max(width, height) / 50;
    if (b < 20) b = 20;
    const int c = b / 2;
    const int judged = 2 * c - 1;
    static constexpr int percent[7] = {10, 21, 33, 46, 60, 75, 91};
    int count = 0;
    // Starts above the highest category, so the first block found replaces it.
    int kmin = 8;
    if (validPicture(width, height, image)) {
        const int cols = width / b, rows = height / b;
        // The pixels left over by the block grid are split between both sides, which centres the
        // grid.
        const int ox = (width % b) / 2, oy = (height % b) / 2;
        for (int by = 0; by < rows && count < MP_NOISEGRID_MAX; ++by)
            for (int bx = 0; bx < cols && count < MP_NOISEGRID_MAX; ++bx) {
                const int x0 = ox + bx * b, y0 = oy + by * b;
                std::int64_t sum = 0;
                int lo = std::numeric_limits<int>::max(), hi = 0;
                for (int y = y0; y < y0 + judged; ++y)
                    for (int x = x0; x < x0 + judged; ++x) {
                        const unsigned short* p = image + (rowOffset(y, width) + static_cast<std::size_t>(x)) * 3;
                        const int g = p[0] + p[1] + p[2];
                        // The sum uses the upper bits of the grey and is scaled back by 256 below,
                        // so M is a mean brightness in steps of 256 with a maximum of 65280.
                        sum += g >> 8;
                        lo = std::min(lo, g / 3);
                        hi = std::max(hi, g / 3);
                    }
                const std::int64_t M = 256 * (sum / 3 / (static_cast<std::int64_t>(judged) * judged));
                const int D = hi - lo;
                // A block without any difference in brightness, such as a clipped sky, says
                // nothing about noise and would pull the estimate down.
                if (D == 0) continue;
                int k = 0;
                // Takes the first category whose limits fit. Higher categories allow more contrast
                // but ask for a brightness further from black and white: category 1 needs D < 25 *
                // 256 = 6400 and M from 1024 up to below 64512, category 7 needs D < 59392 and M
                // from 7168 up to below 58368. A block with D = 10000 and M = 1500 fits none,
                // because it is too varied for category 1 and too dark for the others.
                for (int i = 1; i <= 7 && k == 0; ++i)
                    if (D < static_cast<int>(256.0f * static_cast<float>(percent[i - 1]) / 100.0f) * 256 &&
                        1024 * i <= M && M < 65536 - 1024 * i)
                        k = i;
                if (k == 0) continue;
                NoiseGridk[count] = k;
                NoiseGridv[count] = 0.0f;
                NoiseGridx1[count] = static_cast<float>(x0) / static_cast<float>(width);
                NoiseGridx2[count] = static_cast<float>(x0 + 2 * c) / static_cast<float>(width);
                NoiseGridy1[count] = static_cast<float>(y0) / static_cast<float>(height);
                NoiseGridy2[count] = static_cast<float>(y0 + 2 * c) / static_cast<float>(height);
                kmin = std::min(kmin, k);
                ++count;
            }
    }
    if (count == 0) {
        // When no block qualified, one square of side 2b in the middle of the picture takes its
        // place, so later calls have at least one rectangle. On a small picture its fractions can
        // lie outside 0 to 1, which pixelRect limits when they are used. The lower limit of 1
        // avoids a division by 0 for an empty size.
        const float fw = static_cast<float>(std::max(width, 1)), fh = static_cast<float>(std::max(height, 1));
        NoiseGridk[0] = 1;
        NoiseGridv[0] = 0.0f;
        NoiseGridx1[0] = static_cast<float>(width / 2 - b) / fw;
        NoiseGridx2[0] = static_cast<float>(width / 2 + b) / fw;
        NoiseGridy1[0] = static_cast<float>(height / 2 - b) / fh;
        NoiseGridy2[0] = static_cast<float>(height / 2 + b) / fh;
        count = 1;
        kmin = 1;
    }
    NoiseGridam = count;
    NoiseGridkmin = kmin;
    NoiseGridkspread = 7;
    // Looks for the narrowest range of categories above kmin that holds at least 16 rectangles;
    // with fewer, the spread stays at 7 and includes each category that was found. The range only
    // affects the display, since the estimates weigh all rectangles by category.
    for (int s = 0; s <= 7; ++s) {
        int inSpread = 0;
        for (int i = 0; i < count; ++i) inSpread += NoiseGridk[i] >= kmin && NoiseGridk[i] <= kmin + s;
        if (outputWanted()) std::printf("NoiseGridkspread: %d - Count: %d\r\n", s, inSpread);
        if (inSpread > 15) {
            NoiseGridkspread = s;
            break;
        }
    }
    if (outputWanted())
        std::printf("%11.4f ms Best Rectangles of %dx%d - Found: %d - Min.Category: %d\r\n",
                    MP_UI_CalcTimeDifference(t0), b, b, count, kmin);
}

float MP_CalcOptimizeDeNoiseValuePattern3x3(int width, int height, const unsigned short* image, int step, int index)
{
    // Besides returning the value, this stores it in NoiseGridv at the given index.
    return rectangleEstimate(width, height, image, step, index);
}

void MP_MT_CalcOptimizeDeNoiseValuePattern3x3(TaskFuncParams t)
{
    // The band's row limits are ignored: rectanglesMean starts one band per rectangle, and the
    // task index selects it.
    const TaskParamsV& v = vars(t);
    if (t.task_index < 0 || t.task_index >= MP_NOISEGRID_MAX || NoiseGridk[t.task_index] <= 0) return;  // unused
    rectangleEstimate(v.rectWidth, v.rectHeight, v.rectImage, v.rectStep, t.task_index);
}

float MP_MT_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* image, int step, int size)
{
    if (!validPicture(width, height, image)) return 0.0f;
    const double t0 = MP_UI_GetActualTime();
    const int s = std::max(1, step);
    // The call's pass variables; its bands read them through their task record.
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.step = s;
    v.image = image;
    VarianceSum.store(0.0);
    // A size other than 5 or 7 runs the 3 x 3 mask.
    const MP_TaskFunc task = size == 5   ? MP_task5x5_CalcOptimizeDeNoiseValue
                             : size == 7 ? MP_task7x7_CalcOptimizeDeNoiseValue
                                         : MP_task3x3_CalcOptimizeDeNoiseValue;
    RowSums rows;
    // Three rows are left free at the top and bottom whatever the mask, as the 7 x 7 mask needs
    // them.
    if (runRows(task, v, 3, s, height - 3, rows) != MP_SUCCESS) return kCancelled;
    VarianceSum.store(rows.sum);
    const double d = positiveProduct(6.0 * ((width - 6) / s) - 12.0, static_cast<double>((height - 6) / s - 2));
    const float estimate =
        d > 0.0 ? static_cast<float>(10.0 * kThird * VarianceSum.load() * kInv65535 * kSqrtHalfPi / d) : 0.0f;
    if (timingWanted())
        std::printf("%11.4f ms Estimate DeNoise (%dx%d) - %f\r\n", MP_UI_CalcTimeDifference(t0), size, size,
                    static_cast<double>(50.0f * estimate));
    return estimate;
}

float MP_MT_GetOptimizeDeNoiseValue(int width, int height, const unsigned short* image, int step)
{
    if (!validPicture(width, height, image)) return 0.0f;
    const double t0 = MP_UI_GetActualTime();
    float g = 0.0f;
    int w = 0, h = 0;
    if (NoiseGridam > 0) {
        g = rectanglesMean(width, height, image, step, 1.0f);
        // kCancelled is returned unchanged, so comparing the floats for equality is exact. It has
        // to be caught before the value is mixed into a mean, where it would look like a noise
        // level.
        if (g == kCancelled) return kCancelled;
        if (outputWanted()) std::printf("Estimate DeNoise (100%%) - %f\r\n", static_cast<double>(50.0f * g));
        if (width > 1049 && height > 1050) {
            const auto copy = thirdCopy(width, height, image, w, h);
            if (copy) {
                // The same fractional rectangles are measured on a copy with a third of the sides,
                // where noise covering several pixels still shows while single-pixel noise is
                // mostly averaged away. The higher power leans more on the flattest rectangles.
                const float r = rectanglesMean(w, h, copy.get(), step, 1.25f);
                if (r == kCancelled) return kCancelled;
                if (outputWanted()) std::printf("Estimate DeNoise ( 33%%) - %f\r\n", static_cast<double>(r));
                if (r > 2.0f * g) {
                    if (outputWanted()) std::printf("Adapting Noise value from %f to ", static_cast<double>(g));
                    // Only the part of r above twice g is added, and only a third of it: g = 0.1
                    // and r = 0.5 give 0.1 + 0.3 * 0.333, about 0.2.
                    g = g + (r - 2.0f * g) * 0.333f;
                    if (outputWanted()) std::printf("%f\n", static_cast<double>(g));
                }
            }
        }
    } else {
        // Without rectangles the whole picture is measured, picture detail included. The reduced
        // copy can only raise the result: g = 0.2 and r = 0.4 give 0.3, while a lower r is
        // ignored.
        g = MP_MT_CalcOptimizeDeNoiseValue(width, height, image, step, 3);
        if (g == kCancelled) return kCancelled;
        const auto copy = thirdCopy(width, height, image, w, h);
        if (copy) {
            const float r = MP_MT_CalcOptimizeDeNoiseValue(w, h, copy.get(), step, 3);
            if (r == kCancelled) return kCancelled;
            if (r > g) g = 0.5f * (g + r);
        }
    }
    // Pictures with fewer than 1050 x 1050 pixels get a proportionally smaller value: 525 x 525
    // has an area of 0.25, whose root halves the result. Larger pictures are capped at 1 and are
    // not raised.
    const float area = MP_clamp(static_cast<float>(static_cast<double>(width) * height / 1102500.0), 0.0f, 1.0f);
    const float result = MP_clamp(MP_sqrt(area) * g * 0.5f, 0.0f, 1.999f);
    if (timingWanted())
        std::printf("%11.4f ms Estimate DeNoise (All) - %f\r\n", MP_UI_CalcTimeDifference(t0),
                    static_cast<double>(100.0f * result));
    return result;
}

int MP_UI_ShowDeNoiseRectangles(int width, int height, unsigned short* image)
{
    if (!validPicture(width, height, image)) return image ? MP_NORESOLUTION : MP_ZEROPOINTER;
    const double t0 = MP_UI_GetActualTime();
    const std::size_t pixels = rowOffset(height, width);
    std::unique_ptr<short[]> mask(new (std::nothrow) short[pixels]);
    std::unique_ptr<unsigned char[]> border(new (std::nothrow) unsigned char[pixels]);
    std::unique_ptr<unsigned char[]> wide(new (std::nothrow) unsigned char[pixels]);
    // The working buffers are obtained before the image is touched, so a shortage of memory leaves
    // it unchanged.
    if (!mask || !border || !wide) return MP_OUTOFMEMORY;
    std::fill(mask.get(), mask.get() + pixels, static_cast<short>(0));
    const int count = std::min(NoiseGridam, MP_NOISEGRID_MAX);
    for (int i = 0; i < count; ++i) {
        // Shows only rectangles in the category range that the search stored, although the
        // estimate also uses the others.
        if (NoiseGridk[i] < NoiseGridkmin || NoiseGridk[i] > NoiseGridkmin + NoiseGridkspread) continue;
        const PixelRect r = pixelRect(i, width, height);
        for (int y = r.y0; y < r.y1; ++y)
            std::fill(mask.get() + rowOffset(y, width) + r.x0, mask.get() + rowOffset(y, width) + r.x1,
                      static_cast<short>(32767));
    }
    const int k = std::max(width, height) / 50;
    // The blur softens the filled rectangles, so that neighbouring ones merge and corners become
    // round once the passes compare the mask with their threshold. Pictures with a longer side
    // below 50 pixels skip it.
    if (k > 0) MP_MT_BlurSignedShortBufferKernelSize(k, std::min(2, k), width, height, mask.get(), mask.get(), 0, 2);

    // The call's pass variables; its bands read them through their task record.
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.mask = mask.get();
    v.border = border.get();
    v.borderWide = wide.get();
    v.target = image;
    // The line grows with the picture: a longer side of 4000 pixels gives a half size of 3, one
    // below 2000 gives 1.
    v.halfSize = std::max(width, height) / 2000 + 1;
    TaskFuncParams base{};
    base.vparams = &v;
    // The order matters: greying comes before painting, because the line colour 53739 would
    // otherwise be dimmed to 38010 on the outside. A failed pass stops those after it, and the
    // image may then be partly changed.
    int status = MP_RunBandsOneBatch(MP_task1_ShowDeNoiseRectangles, base, height);
    if (status == MP_SUCCESS) status = MP_RunBandsOneBatch(MP_taskMark_ShowDeNoiseRectangles, base, height);
    if (status == MP_SUCCESS) status = MP_RunBandsOneBatch(MP_task2_ShowDeNoiseRectangles, base, height);
    if (timingWanted()) std::printf("%11.4f ms MP_UI_ShowDeNoiseRectangles\r\n", MP_UI_CalcTimeDifference(t0));
    return status;
}

float MP_UI_CalcDetailValue(int width, int height, const unsigned short* image, int step)
{
    if (!validPicture(width, height, image)) return 0.0f;
    const double t0 = MP_UI_GetActualTime();
    const int s = std::max(1, step);
    double sumN = 0.0, sumL = 0.0;
    std::int64_t n = 0;
    for (int y = 1; y < height - 1; y += s)
        for (int x = 1; x < width - 1; x += s) {
            sumN += noise3(image, width, x, y);
            sumL += grey(image, width, x, y);
            ++n;
        }
    // The divisor 196605 is 3 * 65535, so D is the mean absolute response of the mean channel on a
    // 0-to-1 scale, without the noise factor of the other estimates. A picture with a side below 3
    // pixels has no samples and gives 0.
    const float D = n > 0 ? static_cast<float>(sumN / 196605.0 / static_cast<double>(n)) : 0.0f;
    const float L = n > 0 ? static_cast<float>(sumL / 3.0 / 65535.0 / static_cast<double>(n)) : 0.0f;
    if (timingWanted())
        std::printf("%11.4f ms MP_UI_CalcDetailValue - %f L:%f -> %f\r\n", MP_UI_CalcTimeDifference(t0),
                    static_cast<double>(D), static_cast<double>(L),
                    static_cast<double>(D / (1.0f - MP_fabs(0.5f - L))));
    // The mean brightness L only serves the printed line; the returned value is not corrected by
    // it.
    return D;
}
