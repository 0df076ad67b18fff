/*
 * Computes averages, extremes, percentiles and colour references of 16-bit RGB pictures, and draws
 * a histogram of one into a caller's ARGB buffer. Functions that weigh the channels fetch the
 * weights once before their pixel loop and use them as floats or as truncated fixed-point ints, so
 * two functions can give slightly different luminances for one picture. Pixel rows are found
 * through rowOf, and the full averages share the row-sum helpers. Where work goes to
 * MP_ForEachBand, each row has its own result slot, and the calling thread adds the slots up
 * afterwards. Deriving weights from a picture with MP_UI_SetLuminanceRGBFromBuffer therefore
 * affects every later weighted result.
 */
#include "MP_LuminanceStats.h"

#include "MP_Display.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr float SCALE16 = 1.5259022e-5f;         // 1 / 65535
constexpr float SCALE2_16 = 1.5258789e-5f;       // 2^-16
// The lum14 value of a white pixel when the 14-bit weights sum to exactly 16384; dividing by it
// brings lum14 values to 0..1.
constexpr std::int64_t LUM14_FULL = 1073725440;  // 65535 * 16384
// Start of the minimum searches, above the lum14 of any pixel whose weights sum to 1. It remains
// as the result when no pixel qualifies.
constexpr int MIN_START = 2147483647;

struct Weights {
    float r, g, b;
};

Weights currentWeights()
{
    Weights w{};
    MP_UI_GetLuminanzConvRGB(&w.r, &w.g, &w.b);
    return w;
}

struct FixedWeights {
    int r, g, b;
};

// The cast truncates, so the three ints can sum to less than one. Weights of 0.33333334 with one =
// 256 give 85 each, 255 in all; with one = 16384 they give 5461 each, 16383 in all.
FixedWeights fixedWeights(const Weights& w, float one)
{
    return {static_cast<int>(w.r * one), static_cast<int>(w.g * one), static_cast<int>(w.b * one)};
}

// A float size truncated to int; NaN, negative and absurd sizes give 0 (nothing to measure).
int toSize(float v)
{
    // The negated comparison also catches NaN. The range is tested before the cast because
    // converting a float that does not fit an int is undefined; sizes between 0 and 1 also end as
    // 0.
    if (!(v > 0.0f) || v >= 1073741824.0f) return 0;
    return static_cast<int>(v);
}

// Both factors are widened before multiplying: row 30000 of a picture 30000 wide starts at value
// 2700000000, which an int cannot hold. The row number must not be negative.
const unsigned short* rowOf(const unsigned short* picture, int width, int y)
{
    return picture + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
}

// NaN fails both comparisons and is returned unchanged.
float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Divisor of the every-4th-pixel statistics: the number of samples they sum, ceil(height / 4) *
// ceil(width / 4). (height >> 2) * (width >> 2) would count too few where a side is not a multiple
// of 4 (a flat 0.5 picture of 41 x 30 would average 0.626) and none below 4 pixels.
float sampledDivisor(int width, int height)
{
    // Rounding up matches loops that start at 0 and step by 4: a side of 41 is sampled at 0, 4,
    // ..., 40, which is 11 = (41 + 3) / 4 positions. The product is formed in 64 bits.
    return static_cast<float>(static_cast<std::int64_t>((height + 3) / 4) * ((width + 3) / 4));
}

constexpr int WIDE_ROW = 30000;  // from this width rows are summed in floats

struct ChannelSums {
    std::int64_t r = 0, g = 0, b = 0;
};

// Integer channel sums of one row, four pixels at a time, then singly to the end.
ChannelSums rowChannelSums(const unsigned short* p, int width)
{
    ChannelSums s;
    int x = 0;
    // The four values are added as ints, at most 4 * 65535 = 262140, before they go into the
    // 64-bit sum.
    for (; x + 4 <= width; x += 4, p += 12) {
        s.r += p[0] + p[3] + p[6] + p[9];
        s.g += p[1] + p[4] + p[7] + p[10];
        s.b += p[2] + p[5] + p[8] + p[11];
    }
    // Takes the 0 to 3 pixels left over; p already points at them. A width of 10 gives two blocks
    // of four and two single pixels.
    for (; x < width; ++x, p += 3) {
        s.r += p[0];
        s.g += p[1];
        s.b += p[2];
    }
    return s;
}

// Float row sum of wide rows, pixel by pixel.
float wideRowLuminanceSum(const unsigned short* p, int width, const Weights& w)
{
    float s = 0.0f;
    for (int x = 0; x < width; ++x, p += 3)
        s += static_cast<float>(p[0]) * w.r + static_cast<float>(p[1]) * w.g + static_cast<float>(p[2]) * w.b;
    return s;
}

// Unscaled weighted luminance sum of one row (r_sum * wr + g_sum * wg + b_sum * wb).
float rowLuminanceSum(const unsigned short* p, int width, const Weights& w)
{
    // Both paths return the sum on the 0..65535 scale of the samples, so callers can apply SCALE16
    // once whichever path ran.
    if (width >= WIDE_ROW) return wideRowLuminanceSum(p, width, w);
    const ChannelSums s = rowChannelSums(p, width);
    // The channel sums are exact up to here; rounding to float happens once per channel and row,
    // not at each pixel.
    return static_cast<float>(s.r) * w.r + static_cast<float>(s.g) * w.g + static_cast<float>(s.b) * w.b;
}

// Narrow rows in the calling-thread form: scaled per row.
float rowLuminanceSumScaled(const unsigned short* p, int width, const Weights& w)
{
    const ChannelSums s = rowChannelSums(p, width);
    // SCALE16 is already applied here, unlike in rowLuminanceSum. The caller must not scale this
    // sum again.
    return static_cast<float>(s.r) * SCALE16 * w.r + static_cast<float>(s.g) * SCALE16 * w.g +
           static_cast<float>(s.b) * SCALE16 * w.b;
}

// 14-bit luminance of a pixel.
inline std::int64_t lum14(const unsigned short* p, const FixedWeights& f)
{
    // The weights are widened first because an int product would overflow for a weight above 2,
    // and the sum of three large products could overflow even sooner.
    return static_cast<std::int64_t>(f.g) * p[1] + static_cast<std::int64_t>(f.r) * p[0] +
           static_cast<std::int64_t>(f.b) * p[2];
}

// Minimum over pixels with minLow <= L, maximum over pixels with L <= maxHigh.
void minMax14(const unsigned short* picture, float* min, float* max, float width, float height, std::int64_t minLow,
              std::int64_t maxHigh)
{
    // The maximum starts at 0 and the minimum at MIN_START; both are reported as they stand when
    // no pixel passes its limit.
    std::int64_t lo = MIN_START, hi = 0;
    const int w = toSize(width), h = toSize(height);
    if (picture && w > 0 && h > 0) {
        const FixedWeights f = fixedWeights(currentWeights(), 16384.0f);
        for (int y = 0; y < h; ++y) {
            const unsigned short* p = rowOf(picture, w, y);
            for (int x = 0; x < w; ++x, p += 3) {
                const std::int64_t l = lum14(p, f);
                // The two limits are tested independently, so a pixel too dark for the minimum
                // still counts for the maximum. In an all-black picture with minLow = 1, the
                // minimum stays at its start value, about 2 after scaling, and the maximum is 0.
                if (l >= minLow && l < lo) lo = l;
                if (l <= maxHigh && l > hi) hi = l;
            }
        }
    }
    // The division is done in double because values near 2^30 have more digits than a float holds;
    // only the quotient is rounded to float.
    if (min) *min = static_cast<float>(static_cast<double>(lo) / static_cast<double>(LUM14_FULL));
    if (max) *max = static_cast<float>(static_cast<double>(hi) / static_cast<double>(LUM14_FULL));
}

// A float product converted to a 64-bit threshold without overflow.
std::int64_t toThreshold(float v)
{
    // NaN is the one value unequal to itself; it becomes threshold 0.
    if (!(v == v)) return 0;
    // The limits lie just inside the 64-bit range of about 9.22e18, so the cast below never sees a
    // value it cannot represent.
    if (v >= 9.0e18f) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9.0e18f) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

unsigned int argb(int r, int g, int b)
{
    // The components are not masked, so each must be 0..255; a larger or negative one would spill
    // into its neighbours.
    return 0xFF000000u | (static_cast<unsigned int>(r) << 16) | (static_cast<unsigned int>(g) << 8) |
           static_cast<unsigned int>(b);
}

// Mid-tone weighted colour sums of MP_UI_SetLuminanceRGBFromBuffer.
struct WeightSums {
    float w = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
};

// Adds to s without clearing it, so the caller supplies zeroed sums. Rows run from yFirst up to
// but not including yEnd, and step applies to rows and columns alike.
void addWeightSamples(const unsigned short* picture, int width, int yFirst, int yEnd, int step, WeightSums& s)
{
    for (int y = yFirst; y < yEnd; y += step) {
        const unsigned short* p = rowOf(picture, width, y);
        for (int x = 0; x < width; x += step) {
            const unsigned short* q = p + static_cast<std::size_t>(x) * 3;
            const float r = static_cast<float>(q[0]) * SCALE16;
            const float g = static_cast<float>(q[1]) * SCALE16;
            const float b = static_cast<float>(q[2]) * SCALE16;
            // A triangular weight over r + g + b: 0 for black (sum 0) and about 0 for white (sum
            // 3), with its peak of 1.5 at sum 1.5. A dark grey of 0.1 per channel weighs 0.3, so
            // near-black and near-white pixels hardly affect the colour.
            const float w = 1.5f - std::fabs(r + g + b - 1.5f);
            s.w += w;
            s.r += r * w;
            s.g += g * w;
            s.b += b * w;
        }
    }
}

// This overwrites the engine's current weights; it is the fallback when a picture yields no usable
// ones.
void setNeutralWeights() { MP_UI_SetLuminanzConvRGB(0.33333334f, 0.33333334f, 0.33333334f); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Averages

float MP_UI_GetAverageLuminance(const unsigned short* picture, float width, float height)
{
    const int w = toSize(width), h = toSize(height);
    if (!picture || w <= 0 || h <= 0) return 0.0f;
    // With 8-bit weights of one third each, a white pixel gives (65535 * 255) >> 8 = 65279, so a
    // white picture averages about 0.996 and not 1.
    const FixedWeights f = fixedWeights(currentWeights(), 256.0f);
    float total = 0.0f;
    for (int y = 0; y < h; y += 4) {
        const unsigned short* p = rowOf(picture, w, y);
        std::int64_t rowSum = 0;
        for (int x = 0; x < w; x += 4) {
            const unsigned short* q = p + static_cast<std::size_t>(x) * 3;
            rowSum += (static_cast<std::int64_t>(f.g) * q[1] + static_cast<std::int64_t>(f.r) * q[0] +
                       static_cast<std::int64_t>(f.b) * q[2]) >>
                      8;
        }
        // Row sums are exact 64-bit ints and become floats only once per row. The scale is 2^-16
        // here, not 1 / 65535.
        total += static_cast<float>(rowSum) * SCALE2_16;
    }
    return clamp01(total / sampledDivisor(w, h));
}

float MP_UI_GetAverageLuminanceFull(const unsigned short* picture, float width, float height)
{
    const int w = toSize(width), h = toSize(height);
    if (!picture || w <= 0 || h <= 0) return 0.0f;
    const Weights wt = currentWeights();
    float total = 0.0f;
    // The two branches scale at different places: wide rows return unscaled sums and total is
    // scaled once after the loop, while narrow rows arrive scaled. Swapping a helper without
    // moving the SCALE16 factor would put the result off by a factor of 65535.
    if (w >= WIDE_ROW) {
        for (int y = 0; y < h; ++y) total += rowLuminanceSum(rowOf(picture, w, y), w, wt);
        total *= SCALE16;
    } else {
        for (int y = 0; y < h; ++y) total += rowLuminanceSumScaled(rowOf(picture, w, y), w, wt);
    }
    return clamp01(total / static_cast<float>(static_cast<std::int64_t>(w) * h));
}

float MP_MT_GetAverageLuminanceFull(const unsigned short* picture, float width, float height)
{
    const int w = toSize(width), h = toSize(height);
    if (!picture || w <= 0 || h <= 0) return 0.0f;
    const Weights wt = currentWeights();
    // One sum a row, added in row order: the average does not depend on how many bands the pool
    // cuts the picture into.
    std::vector<float> rows;
    try {
        rows.assign(static_cast<std::size_t>(h), 0.0f);
    } catch (const std::bad_alloc&) {
        // Lack of memory for the row sums gives the same 0 as an empty picture.
        return 0.0f;
    }
    // The bands cover different rows and each row writes its own element, so the callback needs no
    // lock. The vector is sized beforehand and must not grow during the pass.
    const int status = MP_ForEachBand(h, [&](int yStart, int yEnd, int) {
        for (int y = yStart; y < yEnd; ++y)
            rows[static_cast<std::size_t>(y)] = rowLuminanceSum(rowOf(picture, w, y), w, wt);
    });
    // A failed pass returns its status code as a float, for example -10 for a cancelled one.
    // Callers have to test for it before using the value as a luminance.
    if (status != MP_SUCCESS) return static_cast<float>(status);
    float sum = 0.0f;
    // Float addition depends on its order, so the sums are added here and not inside the bands.
    for (float s : rows) sum += s;
    return clamp01(sum * SCALE16 / static_cast<float>(static_cast<std::int64_t>(w) * h));
}

void MP_UI_GetAverageRGBFull(const unsigned short* picture, float* r, float* g, float* b, float width, float height)
{
    const int w = toSize(width), h = toSize(height);
    double mean[3] = {0.0, 0.0, 0.0};
    if (picture && w > 0 && h > 0) {
        // Exact integer row sums: a float running sum stalls on large pictures.
        double sum[3] = {0.0, 0.0, 0.0};
        for (int y = 0; y < h; ++y) {
            const ChannelSums s = rowChannelSums(rowOf(picture, w, y), w);
            // A double holds whole numbers exactly up to 2^53, so these additions stay exact until
            // a channel sum exceeds that.
            sum[0] += static_cast<double>(s.r);
            sum[1] += static_cast<double>(s.g);
            sum[2] += static_cast<double>(s.b);
        }
        const double n = static_cast<double>(static_cast<std::int64_t>(w) * h);
        for (int c = 0; c < 3; ++c) mean[c] = sum[c] * static_cast<double>(SCALE16) / n;
    }
    // The means start at 0, so a null or empty picture writes 0 to each output that is given.
    if (r) *r = clamp01(static_cast<float>(mean[0]));
    if (g) *g = clamp01(static_cast<float>(mean[1]));
    if (b) *b = clamp01(static_cast<float>(mean[2]));
}

// ---------------------------------------------------------------------------------------------
// Minimum and maximum

void MP_UI_GetMinMaxLuminance(const unsigned short* picture, float* min, float* max, float width, float height)
{
    // The extreme 64-bit limits let every pixel pass both tests.
    minMax14(picture, min, max, width, height, std::numeric_limits<std::int64_t>::min(),
             std::numeric_limits<std::int64_t>::max());
}

void MP_UI_GetMinMaxLuminanceNoBlack(const unsigned short* picture, float* min, float* max, float width, float height)
{
    // Luminances are whole numbers here, so a lower limit of 1 drops exactly those that are 0 or
    // less.
    minMax14(picture, min, max, width, height, 1, std::numeric_limits<std::int64_t>::max());
}

void MP_UI_GetMinMaxLuminancePercent(const unsigned short* picture, float* min, float* max, float fraction, float width,
                                     float height)
{
    // The fraction is brought to the lum14 scale. For 0.1 the limits are about 107372544 and
    // 966352896: a pixel at 0.05 can set the maximum but not the minimum, and one at 0.95 the
    // reverse.
    minMax14(picture, min, max, width, height, toThreshold(fraction * 16384.0f * 65535.0f),
             toThreshold((1.0f - fraction) * 16384.0f * 65535.0f));
}

void MP_UI_EstimateMinMaxLuminance(const unsigned short* picture, float* min, float* max, float width, float height)
{
    // The same start value is divided by 196605 below, so without pixels the minimum reports about
    // 10922.8, not about 2 as in minMax14.
    std::int64_t lo = MIN_START, hi = 0;
    const int w = toSize(width), h = toSize(height);
    if (picture && w > 0 && h > 0) {
        for (int y = 0; y < h; ++y) {
            const unsigned short* p = rowOf(picture, w, y);
            for (int x = 0; x < w; ++x, p += 3) {
                // The plain channel sum needs no weights: a pure green pixel gives 65535 / 196605,
                // one third, whatever the engine's weights are.
                const std::int64_t l = static_cast<std::int64_t>(p[0]) + p[1] + p[2];
                lo = std::min(lo, l);
                hi = std::max(hi, l);
            }
        }
    }
    if (min) *min = static_cast<float>(static_cast<double>(lo) / 196605.0);
    if (max) *max = static_cast<float>(static_cast<double>(hi) / 196605.0);
}

namespace {
// Scans for the luminance that better prefers to the best so far. The start value is also the
// result without pixels, so the callers choose it to lose against ordinary values.
template <class Better>
float floatLuminanceExtreme(const float* picture, float width, float height, float start, Better better)
{
    const int w = toSize(width), h = toSize(height);
    float v = start;
    if (!picture || w <= 0 || h <= 0) return v;
    const Weights wt = currentWeights();
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    for (std::size_t i = 0; i < n; ++i) {
        const float* p = picture + i * 3;
        const float l = wt.r * p[0] + wt.g * p[1] + wt.b * p[2];
        // With the < and > comparisons passed in below, a NaN luminance never wins, so such pixels
        // are skipped.
        if (better(l, v)) v = l;
    }
    return v;
}
}  // namespace

float MP_GetMinLuminance(const float* picture, float width, float height)
{
    // Luminances of 100000000 or more cannot replace the start value.
    return floatLuminanceExtreme(picture, width, height, 100000000.0f, [](float l, float v) { return l < v; });
}

float MP_GetMaxLuminance(const float* picture, float width, float height)
{
    // Starting at 0 means that a picture with only negative luminances reports 0.
    return floatLuminanceExtreme(picture, width, height, 0.0f, [](float l, float v) { return l > v; });
}

// ---------------------------------------------------------------------------------------------
// White reference

void MP_GetWhiteValueFromPicture(const unsigned short* picture, float* r, float* g, float* b, float width, float height)
{
    const int w = toSize(width), h = toSize(height);
    std::int64_t sum[3] = {0, 0, 0};
    std::int64_t n = 0;
    if (picture && w > 0 && h > 0) {
        for (int y = 0; y < h; y += 4) {
            const unsigned short* p = rowOf(picture, w, y);
            for (int x = 0; x < w; x += 4) {
                const unsigned short* q = p + static_cast<std::size_t>(x) * 3;
                sum[0] += q[0];
                sum[1] += q[1];
                sum[2] += q[2];
                // Counting the samples gives the divisor directly, and n = 0 marks the case
                // without any.
                ++n;
            }
        }
    }
    float mean[3];
    for (int c = 0; c < 3; ++c)
        mean[c] = n > 0 ? static_cast<float>(sum[c]) * SCALE16 / static_cast<float>(n)
                        : std::numeric_limits<float>::quiet_NaN();  // no samples: no white
    if (r) *r = mean[0];
    if (g) *g = mean[1];
    if (b) *b = mean[2];
}

void MP_UI_GetWhiteValue(const unsigned short* picture, float* r, float* g, float* b, float temperature, float width,
                         float height)
{
    // The negated test sends NaN down the temperature path as well. On that path the picture is
    // not read.
    if (!(temperature < 0.0f)) {
        MP_UI_GetRGBFromTemperatur(r, g, b, temperature);
        return;
    }
    float mean[3];
    MP_GetWhiteValueFromPicture(picture, &mean[0], &mean[1], &mean[2], width, height);
    // Squares the means, so 0.5 becomes 0.25. NaN from an empty picture stays NaN.
    const auto square = [](float v) { return static_cast<float>(static_cast<double>(v) * static_cast<double>(v)); };
    if (r) *r = square(mean[0]);
    if (g) *g = square(mean[1]);
    if (b) *b = square(mean[2]);
}

// ---------------------------------------------------------------------------------------------
// Deviation and percentiles

float MP_UI_GetAverageLuminanceDistance(const unsigned short* picture, float width, float height, float mean)
{
    const int w = toSize(width), h = toSize(height);
    if (!picture || w <= 0 || h <= 0) return 0.0f;
    const Weights wt = currentWeights();
    float sum = 0.0f;
    for (int y = 0; y < h; y += 4) {
        const unsigned short* p = rowOf(picture, w, y);
        for (int x = 0; x < w; x += 4) {
            const unsigned short* q = p + static_cast<std::size_t>(x) * 3;
            // Float weights are used here, so a flat picture measured against its own
            // MP_UI_GetAverageLuminance can show a small non-zero distance from the truncated
            // 8-bit weights there.
            const float l =
                (static_cast<float>(q[0]) * wt.r + static_cast<float>(q[1]) * wt.g + static_cast<float>(q[2]) * wt.b) *
                SCALE16;
            const float d = mean - l;
            sum += d * d;
        }
    }
    // Two samples of 0.4 and 0.6 around a mean of 0.5 give sqrt(0.02 / 2) = 0.1.
    return std::sqrt(sum / sampledDivisor(w, h));
}

void MP_UI_CalcHistogramPercentil(const unsigned short* picture, int width, int height, float* p1, float* p2, float* p3,
                                  float f1, float f2, float f3)
{
    float out[3] = {0.0f, 0.0f, 0.0f};
    constexpr int BINS = 16384;
    std::vector<std::int64_t> bins;
    if (picture && width > 0 && height > 0) {
        try {
            bins.assign(BINS, 0);
        } catch (const std::bad_alloc&) {
            // Empty bins make the measuring part below be skipped, so a failed allocation reports
            // 0 in each output.
            bins.clear();
        }
    }
    if (!bins.empty()) {
        const FixedWeights f = fixedWeights(currentWeights(), 16384.0f);
        for (int y = 0; y < height; ++y) {
            const unsigned short* p = rowOf(picture, width, y);
            for (int x = 0; x < width; ++x, p += 3) {
                // Shifting by 16 maps the 30-bit luminance to 14 bits: white with weights summing
                // to 16384 gives 1073725440 >> 16 = 16383, the last bin. The clamp catches weights
                // that are negative or sum to more than 1.
                const std::int64_t bin = lum14(p, f) >> 16;
                ++bins[static_cast<std::size_t>(std::clamp<std::int64_t>(bin, 0, BINS - 1))];
            }
        }
        const double pixels = static_cast<double>(static_cast<std::int64_t>(width) * height);
        const float fk[3] = {f1, f2, f3};
        std::int64_t target[3];
        for (int k = 0; k < 3; ++k) {
            // The fraction becomes a pixel count: 0.5 of a 100 x 100 picture gives a target of
            // 5000. NaN becomes 0, and values beyond the 64-bit range are limited before the cast.
            const double t = static_cast<double>(fk[k]) * pixels;
            target[k] = !(t == t) ? 0
                                  : (t >= 9.0e18 ? std::numeric_limits<std::int64_t>::max()
                                                 : static_cast<std::int64_t>(std::max(t, -9.0e18)));
        }
        std::int64_t count = 0;
        for (int i = 0; i < BINS; ++i) {
            count += bins[static_cast<std::size_t>(i)];
            // The value 0 in out[k] also means not found yet. A target reached in bin 0 stores 0,
            // stays open and is stored again in bin 1 as 1 / 16384.
            for (int k = 0; k < 3; ++k)
                if (out[k] == 0.0f && count >= target[k]) out[k] = static_cast<float>(i) / 16384.0f;
        }
    }
    if (p1) *p1 = out[0];
    if (p2) *p2 = out[1];
    if (p3) *p3 = out[2];
}

// ---------------------------------------------------------------------------------------------
// Border colour

void MP_UI_GetBorderColorFromBuffer(int width, int height, const unsigned int* picture, unsigned char* r,
                                    unsigned char* g, unsigned char* b)
{
    std::int64_t sum[3] = {0, 0, 0};
    std::int64_t n = 0;
    // Rows are taken as width values apart, with no padding. The alpha byte is ignored.
    const auto add = [&](int x, int y) {
        const unsigned int v =
            picture[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
        sum[0] += (v >> 16) & 0xFF;
        sum[1] += (v >> 8) & 0xFF;
        sum[2] += v & 0xFF;
        ++n;
    };
    if (picture && width > 0 && height > 0) {
        // The band is 1/25 of the side, at most 10: 1000 pixels give 10, 100 give 4, and anything
        // below 25 gives 0.
        const int dw = std::min(width / 25, 10);
        const int dh = std::min(height / 25, 10);
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < width; x += 4) add(x, y);
        for (int y = height - 1; y >= height - dh; --y)
            for (int x = 0; x < width; x += 4) add(x, y);
        // The side columns run over the full height, so corner pixels can be counted by both the
        // row and the column loops.
        for (int x = 0; x < dw; ++x)
            for (int y = 0; y < height; y += 4) add(x, y);
        for (int x = width - 1; x >= width - dw; --x)
            for (int y = 0; y < height; y += 4) add(x, y);
        if (n == 0)  // no border band: the picture is its own border
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) add(x, y);
    }
    unsigned char c[3] = {0, 0, 0};
    if (n > 0)
        for (int k = 0; k < 3; ++k) c[k] = static_cast<unsigned char>(sum[k] / n);
    if (r) *r = c[0];
    if (g) *g = c[1];
    if (b) *b = c[2];
}

// ---------------------------------------------------------------------------------------------
// Luminance weights from a picture

int MP_UI_SetLuminanceRGBFromBuffer(const unsigned short* picture, int width, int height, int onPool)
{
    // No picture counts as success, but the engine's weights are still replaced by the neutral
    // ones.
    if (!picture || width <= 0 || height <= 0) {
        setNeutralWeights();
        return MP_SUCCESS;
    }
    WeightSums s;
    if (onPool == 0) {
        addWeightSamples(picture, width, 0, height, 4, s);
    } else {
        // Every 2nd pixel of every even row of the picture, one sum a row, added in row order: the
        // weights do not depend on how many bands the pool cuts the picture into.
        std::vector<WeightSums> rows;
        try {
            // One slot per even row: height 5 has rows 0, 2 and 4 and needs 3 slots.
            rows.resize(static_cast<std::size_t>(height + 1) / 2);
        } catch (const std::bad_alloc&) {
            setNeutralWeights();
            return MP_SUCCESS;
        }
        const int status = MP_ForEachBand(height, [&](int yStart, int yEnd, int) {
            // An odd band start moves up to the next even row. Band 3..8 handles rows 4 and 6 and
            // writes slots 2 and 3, so neighbouring bands neither share a slot nor leave out an
            // even row.
            for (int y = yStart + (yStart & 1); y < yEnd; y += 2)
                addWeightSamples(picture, width, y, y + 1, 2, rows[static_cast<std::size_t>(y / 2)]);
        });
        if (status != MP_SUCCESS) return status;  // partial sums: the weights stay as they were
        double w = 0.0, r = 0.0, g = 0.0, b = 0.0;
        for (const WeightSums& t : rows) {
            w += t.w;
            r += t.r;
            g += t.g;
            b += t.b;
        }
        s = {static_cast<float>(w), static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
    }

    // Dividing by the summed weights gives the weighted mean colour. An all-black picture has
    // weight 0, so the division is skipped, c stays 0 and the last check picks the neutral
    // weights.
    float c[3] = {s.r, s.g, s.b};
    if (s.w > 0.0f)
        for (float& v : c) v /= s.w;
    const auto normalise = [&c]() {
        // The lower limit on the divisor prevents division by zero for a black mean colour, which
        // then keeps a sum of 0.
        const float d = std::max(0.001f, c[0] + c[1] + c[2]);
        for (float& v : c) v /= d;
    };
    normalise();
    // Each round raises the ratio between two channels to the power 1.01, which widens their
    // differences until one channel falls to 0.2 or below, or 100 rounds have passed. A colour of
    // (0.370, 0.333, 0.296) runs all rounds and ends near (0.435, 0.327, 0.238); equal channels
    // stay equal.
    for (int i = 0; i < 100 && c[0] > 0.2f && c[1] > 0.2f && c[2] > 0.2f; ++i) {
        for (float& v : c) v = std::pow(v, 1.01f);
        normalise();
    }
    float l = c[0] + c[1] + c[2];
    // Rounding can leave the sum just above 1, which the range check below would reject, so it is
    // divided out once more.
    if (l > 1.0f) {
        const float sum = l;
        for (float& v : c) v /= sum;
        l = c[0] + c[1] + c[2];
    }
    // Only a sum close to 1 is accepted. NaN fails both comparisons and so leads to the neutral
    // weights.
    if (l > 0.95f && l <= 1.0f)
        MP_UI_SetLuminanzConvRGB(c[0], c[1], c[2]);
    else
        setNeutralWeights();
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Histogram picture

namespace {

// The tinted areas in MP_UI_calcHistogram use the literal 32 for channels that no histogram
// covers; the two values belong together.
constexpr unsigned int HIST_BACKGROUND = 0xFF202020u;  // (32, 32, 32)
constexpr unsigned int HIST_GRID = 0xFF606060u;        // (96, 96, 96)

// Dotted lines every fifth of the picture; with all = false only the lines on the frame. A step of
// 0 (pictures below 5 pixels) puts every line on the first one.
void drawGrid(unsigned int* hist, int pitch, int histW, int histH, bool all)
{
    const auto at = [&](int x, int y) -> unsigned int& {
        return hist[static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(x)];
    };
    const int t = static_cast<int>(histH / 5.0);
    const int c = static_cast<int>(histW / 5.0);
    for (int k = 0;; ++k) {
        // Rows are counted up from the bottom line. Height 101 gives step 20 and rows 100, 80, 60,
        // 40, 20, 0; height 100 gives 99, 79, 59, 39, 19 and no line on row 0.
        const int row = histH - 1 - k * t;
        if (row < 0) break;
        if (all || row == histH - 1 || row == 0)
            for (int x = 0; x < histW; x += 2) at(x, row) = HIST_GRID;
        // With a step of 0 the row would never change, so the loop has to end after the first
        // line.
        if (t == 0) break;
    }
    for (int k = 0;; ++k) {
        // Columns start at the left edge. Width 101 reaches the last column at 100; width 100
        // stops at 80.
        const int col = k * c;
        if (col >= histW) break;
        if (all || col == 0 || col == histW - 1)
            for (int y = 0; y < histH; y += 2) at(col, y) = HIST_GRID;
        if (c == 0) break;
    }
}

}  // namespace

int MP_UI_calcHistogram(const unsigned short* picture, unsigned int* histogram, int pitch, int width, int height,
                        int histW, int histH, int showLuminance, int showRed, int showGreen, int showBlue,
                        int cumulative, int grid)
{
    if (!histogram) return MP_ZEROPOINTER;
    if (histW <= 0 || histH <= 0 || pitch < histW) return MP_NORESOLUTION;
    // Only the first histW values of each row are filled; the rest of the pitch is left untouched.
    for (int y = 0; y < histH; ++y)
        std::fill_n(histogram + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch), histW, HIST_BACKGROUND);
    drawGrid(histogram, pitch, histW, histH, grid == 1);
    // This test comes after the background and grid so that a null picture still leaves an empty,
    // framed histogram.
    if (!picture) return MP_ZEROPOINTER;

    // Histograms red, green, blue, luminance, and a work array; one entry beyond histW.
    enum { RED, GREEN, BLUE, LUM };
    // The extra entry is needed by the scale search, which may read index histW: with histW = 1 it
    // looks at bin 1.
    std::vector<int> h[4], work;
    try {
        for (auto& v : h) v.assign(static_cast<std::size_t>(histW) + 1, 0);
        work.assign(static_cast<std::size_t>(histW) + 1, 0);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }

    // Samples: about 150 x 150 whatever the picture size.
    if (width > 0 && height > 0) {
        const Weights wt = currentWeights();
        const FixedWeights f = fixedWeights(wt, 256.0f);
        // Picture width 6000 gives a step of 40 and 150 samples a row. The step is never below 4,
        // so width 300 gives only 75.
        const int sx = std::max(4, width / 150), sy = std::max(4, height / 150);
        // Keeps each index inside the drawn bins, whatever luminance the current weights produce.
        const auto bin = [histW](std::int64_t b) {
            return static_cast<std::size_t>(std::clamp<std::int64_t>(b, 0, histW - 1));
        };
        for (int y = 0; y < height; y += sy) {
            const unsigned short* row = rowOf(picture, width, y);
            for (int x = 0; x < width; x += sx) {
                const unsigned short* p = row + static_cast<std::size_t>(x) * 3;
                std::int64_t b[4];
                // The integer form scales by histW / 65536: value 32768 with 256 bins gives (256 *
                // 32768) >> 16 = bin 128. The float form below does the same mapping with
                // unrounded weights.
                if (histW <= 16383) {
                    for (int c = 0; c < 3; ++c) b[c] = (static_cast<std::int64_t>(histW) * p[c]) >> 16;
                    const std::int64_t l =
                        (static_cast<std::int64_t>(f.g) * p[1] + static_cast<std::int64_t>(f.r) * p[0] +
                         static_cast<std::int64_t>(f.b) * p[2]) >>
                        8;
                    b[LUM] = (histW * l) >> 16;
                } else {
                    for (int c = 0; c < 3; ++c)
                        b[c] =
                            static_cast<std::int64_t>(static_cast<float>(p[c]) * SCALE2_16 * static_cast<float>(histW));
                    b[LUM] = static_cast<std::int64_t>((static_cast<float>(p[0]) * SCALE2_16 * wt.r +
                                                        static_cast<float>(p[1]) * SCALE2_16 * wt.g +
                                                        static_cast<float>(p[2]) * SCALE2_16 * wt.b) *
                                                       static_cast<float>(histW));
                }
                for (int c = 0; c < 4; ++c) ++h[c][bin(b[c])];
            }
        }
    }

    // Smoothing over 2q + 1 bins, on the scale of 64.
    const int q = histW < 50 ? 0 : std::max(1, histW / 150);
    if (q > 0) {
        for (auto& v : h) {
            for (int i = 0; i < histW; ++i) {
                int s = 0;
                // Beyond the ends the first or last bin is repeated, so the divisor is the same
                // for every bin.
                for (int k = i - q; k <= i + q; ++k) s += v[static_cast<std::size_t>(std::clamp(k, 0, histW - 1))];
                // The factor 64 preserves fractions in the integer average: counts 1, 0, 0 give 64
                // / 3 = 21, not 0. It cancels later because heights are taken relative to E.
                work[static_cast<std::size_t>(i)] = s * 64 / (2 * q + 1);
            }
            // The results go through work because later bins still need the unsmoothed neighbours.
            std::copy_n(work.begin(), histW, v.begin());
        }
    }
    // The running totals are built from the smoothed counts and before the scale search, so E fits
    // the curve that is drawn.
    if (cumulative != 0)
        for (auto& v : h)
            for (int i = 1; i < histW; ++i) v[static_cast<std::size_t>(i)] += v[static_cast<std::size_t>(i - 1)];

    // The order must follow the enum RED, GREEN, BLUE, LUM, as c indexes both shown and h.
    const bool shown[4] = {showRed != 0, showGreen != 0, showBlue != 0, showLuminance != 0};

    // Scale: largest shown count over the inner bins (clipped ends left out), at least 1.
    int E = 1;
    {
        // Leaves out q + 1 bins at each end, where black and white pile up: 256 bins with q = 1
        // search bins 2 to 253. For very few bins the range shrinks to one.
        int first = q + 1, last = histW - q - 2;
        if (last < first) last = first;
        for (int c = 0; c < 4; ++c)
            if (shown[c])
                for (int i = first; i <= last && i <= histW; ++i) E = std::max(E, h[c][static_cast<std::size_t>(i)]);
    }
    const float fE = static_cast<float>(E), fH = static_cast<float>(histH);
    // Gives the first covered row of a bar. With histH = 100 a count of E gives 0, half of it 50,
    // and an empty or hidden one 100, meaning no rows. End bins left out of the scale can exceed E
    // and give a negative row.
    const auto top = [&](int c, int j) {
        return shown[c] ? histH - static_cast<int>(static_cast<float>(h[c][static_cast<std::size_t>(j)]) / fE * fH)
                        : histH;
    };

    // Areas: grey luminance ramp, tinted above by the colour histograms.
    for (int j = 0; j < histW; ++j) {
        const int M = static_cast<int>(static_cast<float>(j) / static_cast<float>(histW) * 255.0f);
        const int tops[4] = {top(RED, j), top(GREEN, j), top(BLUE, j), top(LUM, j)};
        int highest = histH;
        for (int c = 0; c < 4; ++c)
            if (shown[c]) highest = std::min(highest, tops[c]);
        // Bars taller than the picture are cut at row 0, since these values are used as row
        // indices below.
        highest = std::max(0, highest);
        const int lumTop = std::max(0, tops[LUM]);
        // Covered channels brighten from left to right: bin 128 of 256 has M = 127, so a row
        // covered by red alone becomes (159, 32, 32). The cap keeps the component within a byte.
        const int raised = std::min(255, 32 + M);
        // This fills only the rows above the luminance bar. With luminance hidden, lumTop is
        // histH, so the tint reaches the bottom and the grey ramp is not drawn.
        for (int y = highest; y < lumTop; ++y) {
            const int r = shown[RED] && tops[RED] <= y ? raised : 32;
            const int g = shown[GREEN] && tops[GREEN] <= y ? raised : 32;
            const int b = shown[BLUE] && tops[BLUE] <= y ? raised : 32;
            histogram[static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(j)] =
                argb(r, g, b);
        }
        for (int y = lumTop; y < histH; ++y)
            histogram[static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(j)] =
                argb(M, M, M);
    }

    // Outlines in the order red, green, blue, luminance.
    const unsigned int colours[4] = {argb(255, 0, 0), argb(0, 255, 0), argb(0, 0, 255), argb(255, 255, 255)};
    // Taking off 0.9 before truncation sets the outline slightly lower than the area: with histH =
    // 100 a count of E gives y = 1, while an empty bin still gives 100.
    const auto outlineY = [&](int c, int j) {
        return static_cast<float>(
            histH - static_cast<int>(static_cast<float>(h[c][static_cast<std::size_t>(j)]) / fE * fH - 0.9f));
    };
    // Each segment joins two neighbouring bins, so a single bin gets no outline. Luminance comes
    // last within a step, so its white line covers the coloured ones there.
    for (int j = 0; j + 1 < histW; ++j)
        for (int c = 0; c < 4; ++c)
            if (shown[c])
                MP_lineToArgbPitchBuffer(histogram, pitch, histW, histH, (colours[c] >> 16) & 0xFF,
                                         (colours[c] >> 8) & 0xFF, static_cast<float>(j), outlineY(c, j),
                                         static_cast<float>(j + 1), outlineY(c, j + 1), colours[c] & 0xFF);

    // The areas and outlines have painted over the first grid, so it is drawn again on top.
    drawGrid(histogram, pitch, histW, histH, grid == 1);
    return MP_SUCCESS;
}
