// Focus-stacking weight operators: threshold rule, the six measures against a direct evaluation
// of their definitions, the pyramid's level mean, failure paths and a focus series built from a
// real picture.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MP_Blur.h"
#include "MP_Display.h"
#include "MP_Engine.h"
#include "MP_FocusStack.h"
#include "MP_HDRData.h"
#include "MP_HDRFusion.h"
#include "MP_HDRNormalize.h"
#include "MP_KernelDispatcher.h"
#include "MP_KernelOutline.h"
#include "MP_Params.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

struct Operator {
    const char* kernel;
    float f, e;  // threshold factor and resolution exponent
};
const Operator kOperators[] = {
    {"MP_calcPixelHDRfocusstacklin", 0.13f, 0.0f},         {"MP_calcPixelHDRfocusstacklum", 0.29f, 0.01f},
    {"MP_calcPixelHDRfocusstackrgb", 0.32f, 0.05f},        {"MP_calcPixelHDRfocusstackvar", 0.20f, 0.05f},
    {"MP_calcPixelHDRfocusstackmse", 0.05f, 0.45f},        {"MP_calcPixelHDRfocusstackmce", 0.006f, 0.11f},
    {"MP_calcPixelHDRfocusstackpyramidmse", 0.08f, 0.45f}, {"MP_calcPixelHDRfocusstackpyramidmce", 0.007f, 0.11f},
};

// The engine keeps its thread count, cancel flag and working buffer outside the test objects, so
// one test could leak its state into the next. The fixture sets the first two before each test and
// clears the buffer after it. Tests that run a kernel therefore belong in TEST_F with this
// fixture.
class FocusStack : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    // TearDown runs even when an ASSERT has left the test body early, so a cancel request still
    // standing at 1, or a buffer in its failed state, does not reach the next test.
    void TearDown() override
    {
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_ClearBuffer();
    }
};

// Parameters as the kernel call hands them over; the outline is a circle of the radius.
MP_Params focusParams(float radius, float contrast, float weight = 0.5f, float p1 = 0.5f)
{
    // Value initialisation zeroes the fields that are not set below, so a kernel never reads an
    // undefined parameter.
    MP_Params p{};
    p.p[0][0] = radius;
    p.p[1][0] = p1;
    p.p[2][0] = weight;
    p.p[3][0] = contrast;
    p.lumr = 0.2125f;
    p.lumg = 0.7154f;
    p.lumb = 0.0721f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f;
    p.unit_kernel_multiplier = 1.0f;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 2.0f;
    // The table size is the radius times 50, with at least 1: 0.06 gives 3, 0.1 gives 5, and
    // anything below 0.02 still gives 1. Reference::v later reads the row half-widths of the
    // window from this parameter block.
    MP_setKernelSuperquadricTable(std::max(1, static_cast<int>(radius * 50.0f)), &p);
    return p;
}

// The parameters come by value, so whatever the kernel does to its block stays out of the caller's
// copy. A bad status is recorded without stopping, and the map is still returned to be compared.
std::vector<unsigned short> runKernel(const char* kernel, Image16& img, MP_Params params, int* status = nullptr)
{
    // The lowest weight an operator may give is 1, so the zero fill makes a pixel that the kernel
    // left out show up in the comparisons of the callers.
    std::vector<unsigned short> map(static_cast<std::size_t>(img.width) * img.height, 0);
    const int s = MP_UI_executeKernel(kernel, img.width, img.height, img.data(), map.data(), 6, 2, &params, -1, 0, 0);
    if (status) *status = s;
    EXPECT_EQ(s, MP_SUCCESS) << kernel;
    return map;
}

// ---------------------------------------------------------------------------------------------
// Direct evaluation of the measure definitions (plain window sums, no quad sums)

struct Reference {
    // The picture and the parameters are held by reference and must outlive this object. R is the
    // half height of the window in rows, g the gain and d the threshold subtracted in weight().
    const Image16& img;
    const MP_Params& p;
    int R;
    float g, d;

    int W() const { return img.width; }
    int H() const { return img.height; }
    // Two border rules apply. Neighbour reads inside m() are clamped, so the left neighbour of
    // column 0 is the pixel itself and adds a difference of 0. The window in v() instead skips
    // positions outside the picture and does not count them.
    int cx(int x) const { return std::clamp(x, 0, W() - 1); }
    int cy(int y) const { return std::clamp(y, 0, H() - 1); }
    int ch(int x, int y, int c) const { return img.at(cx(x), cy(y), c); }
    int Y(int x, int y) const
    {
        // The luminance weights are cut to integers over 16384: 0.2125, 0.7154 and 0.0721 become
        // 3481, 11721 and 1181. They add up to 16383, so white at 65535 gives 65531. Rounding the
        // weights instead would shift the expected values of lin, lum and var.
        const std::int64_t r = static_cast<std::int64_t>(16384 * p.lumr),
                           gg = static_cast<std::int64_t>(16384 * p.lumg),
                           b = static_cast<std::int64_t>(16384 * p.lumb);
        return static_cast<int>((r * ch(x, y, 0) + gg * ch(x, y, 1) + b * ch(x, y, 2)) >> 14) & 0xFFFF;
    }
    // Float luminance from 0 to 1, used as the divisor that makes rgb and var relative to the
    // brightness of the pixel.
    float L(int x, int y) const
    {
        return (ch(x, y, 0) * p.lumr + ch(x, y, 1) * p.lumg + ch(x, y, 2) * p.lumb) / 65535.0f;
    }
    // Per-pixel measure of the float operators.
    double m(const std::string& kind, int x, int y) const
    {
        // Above, below, left and right: the neighbours for rgb, var and mse. The mce branch walks
        // the full 3 x 3 block instead.
        const int nx[4] = {x, x, x - 1, x + 1}, ny[4] = {y - 1, y + 1, y, y};
        if (kind == "rgb") {
            int s = 0;
            for (int k = 0; k < 4; ++k)
                for (int c = 0; c < 3; ++c) s += std::abs(ch(nx[k], ny[k], c) - ch(x, y, c));
            // Twelve absolute differences, four neighbours by three channels, averaged with
            // integer division: a sum of 23 gives 1. The truncation is part of the definition and
            // happens per pixel, before the window sum.
            return s / 12;
        }
        if (kind == "var") {
            // Mean absolute deviation of five luminances from their truncated mean. A centre of
            // 100 among four zeros has mean 20, deviations of 80 + 4 * 20 = 160 and a result of
            // 32.
            int v[5] = {Y(x, y), 0, 0, 0, 0}, sum = v[0];
            for (int k = 0; k < 4; ++k) sum += (v[k + 1] = Y(nx[k], ny[k]));
            int dev = 0;
            for (int k = 0; k < 5; ++k) dev += std::abs(v[k] - sum / 5);
            return dev / 5;
        }
        // The squares stay a plain sum here; v() takes the root once, over the whole window.
        // Doubles are needed because a single squared difference of 65535 no longer fits 32 bits.
        if (kind == "mse") {
            double s = 0;
            for (int k = 0; k < 4; ++k)
                for (int c = 0; c < 3; ++c) s += std::pow(ch(nx[k], ny[k], c) - ch(x, y, c), 2.0);
            return s;
        }
        // mce
        const int c0 = ch(x, y, 0) + ch(x, y, 1) + ch(x, y, 2);
        double s = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int cn = ch(x + dx, y + dy, 0) + ch(x + dx, y + dy, 1) + ch(x + dx, y + dy, 2);
                // The factor 0.33333 turns the difference of channel sums into one of channel
                // means, scaled to 0..1 before it is cubed. The centre itself adds 0.
                s += std::pow(std::abs(cn - c0) / 65535.0 * 0.33333, 3.0);
            }
        return std::sqrt(s / 12.0);
    }
    // Sums one measure over the window around (x, y) and divides by n, the number of window pixels
    // inside the picture. The centre is always inside, so n is at least 1 and the divisions are
    // defined even for a 1 x 1 picture.
    double v(const std::string& kind, int x, int y) const
    {
        const double k = 1.0 / 65535.0;
        double S = 0, M = 0, A = 0;
        int n = 0;
        for (int dy = -R; dy <= R; ++dy) {
            if (y + dy < 0 || y + dy >= H()) continue;
            // Entry 500 is the middle row of the outline; row dy spans -a to a columns around the
            // centre.
            const int a = p.lx[500 + dy];
            for (int dx = -a; dx <= a; ++dx) {
                if (x + dx < 0 || x + dx >= W()) continue;
                ++n;
                if (kind == "lin" || kind == "lum") {
                    S += Y(x + dx, y + dy);
                    A += std::abs(Y(x, y) - Y(x + dx, y + dy));
                } else {
                    M += m(kind, x + dx, y + dy);
                }
            }
        }
        // This is the distance between the pixel and the window mean, so brighter and darker
        // neighbours cancel; in lum they do not. For a pixel of 100 in a window of 90, 100 and
        // 110, lin gives 0 while lum gives 20 / 3, both before scaling by k.
        if (kind == "lin") return std::fabs(static_cast<double>(Y(x, y)) * n - S) * k / n;
        if (kind == "lum") return A * k / n;
        // The offset 0.001 keeps a black pixel from dividing by zero and limits the boost to 1000.
        // The factors 0.3333 * 12 / 4 come to 0.9999, so the value is practically the window mean
        // of m() over the luminance.
        if (kind == "rgb") return 1.0 / (L(x, y) + 0.001) * 0.3333 * 12 * M * k / (4.0 * n);
        if (kind == "var") return 1.0 / (L(x, y) + 0.001) * 5 * M * k / (5.0 * n);
        // The root is taken of the window sum and then divided by n, which is not the root of the
        // mean: with the same detail, four times as many pixels halve the value.
        if (kind == "mse") return std::sqrt(M * k * k) / n;
        return M / n;
    }
    // Gain and threshold map the measure to a weight from 1 to 65535. A w of 0 gives 1, 0.5 gives
    // 32768 and 1 gives 65535. Zero is never returned, which the zero-filled maps of runKernel
    // rely on.
    double weight(const std::string& kind, int x, int y) const
    {
        const double w = g * v(kind, x, y) - d;
        if (w < 0) return 1;
        if (w > 1) return 65535;
        return std::floor(w * 65534 + 1);
    }
};

// Sum of squared luminance differences between neighbours: larger means sharper.
double gradientEnergy(const Image16& img)
{
    auto l = [&](int x, int y) { return (img.at(x, y, 0) + 2.0 * img.at(x, y, 1) + img.at(x, y, 2)) / 4.0; };
    double e = 0;
    // Forward differences need a right and a lower neighbour, so the last column and row only
    // serve as neighbours. The sum is not divided by the pixel count; compare only pictures of
    // equal size.
    for (int y = 0; y + 1 < img.height; ++y)
        for (int x = 0; x + 1 < img.width; ++x) {
            const double dx = l(x + 1, y) - l(x, y), dy = l(x, y + 1) - l(x, y);
            e += dx * dx + dy * dy;
        }
    return e;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TEST(FocusStackThreshold, SizeAndRadiusRule)
{
    // Size and radius are tested apart: the size rows use radius 0.75, where the radius factor is
    // 1, and most radius rows use exponent 0. The expected factors lie on two lines that meet at
    // 0.75: 3.625 - 3.5 * radius below, and 1 - 1.8 * (radius - 0.75) above, which gives 0.91 at
    // 0.8 and 0.55 at 1.
    const struct {
        int w, h;
        float t, e, radius, expected;
    } cases[] = {
        {1000, 1000, 0.05f, 0.45f, 0.75f, 0.05f},                           // one megapixel: unchanged
        {800, 600, 0.05f, 0.45f, 0.75f, 0.05f},                             // below: unchanged
        {4000, 4000, 0.05f, 0.45f, 0.75f, 0.05f / std::pow(16.0f, 0.45f)},  // 16 MP: / 3.48
        {100, 100, 1.0f, 0.0f, 0.0f, 3.625f},                               // radius 0 raises
        {100, 100, 1.0f, 0.0f, 1.0f, 0.55f},                                // radius 1 lowers
        {100, 100, 1.0f, 0.0f, 0.5f, 1.875f},
        {100, 100, 1.0f, 0.0f, 0.8f, 0.91f},         // above 0.75: factor 1.8
        {100000, 100000, 1.0f, 1.0f, 0.75f, 1e-4f},  // 10^10 pixels, no wrap-around
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CalcThresholdByResolution(c.w, c.h, c.t, c.e, c.radius), c.expected,
                    1e-5f * std::max(1.0f, c.expected))
            << c.w << "x" << c.h << " radius " << c.radius;
    EXPECT_NEAR(0.05f / CalcThresholdByResolution(4000, 4000, 0.05f, 0.45f, 0.75f), 3.48f, 0.01f);
    for (float q : {1.0f, 5.5f, 10.0f}) EXPECT_EQ(CalcFocusScaling(q, 0.3f, 640, 480), 1.0f);
}

TEST_F(FocusStack, SingleLevelMeasuresMatchTheirDefinitions)
{
    // Small enough that most pixels meet the border; values spread but not saturated.
    Image16 img = TestImages::Generated(23, 17, [](int x, int y) {
        // The channels stay within 5000..44999, 8000..57999 and 1000..30999, clear of both ends.
        // The arithmetic is unsigned, where wrapping is well defined.
        const unsigned v = (x * 7919u + y * 104729u + x * y * 31u) % 40000u + 5000u;
        return TestImages::Pixel{static_cast<unsigned short>(v), static_cast<unsigned short>((v * 3u) % 50000u + 8000u),
                                 static_cast<unsigned short>((v * 7u) % 30000u + 1000u)};
    });
    const struct {
        const char* kernel;
        const char* kind;
        float f, e, gainWeight, contrast;
    } cases[] = {
        {"MP_calcPixelHDRfocusstacklin", "lin", 0.13f, 0.0f, 0.75f, 0.2f},
        {"MP_calcPixelHDRfocusstacklum", "lum", 0.29f, 0.01f, 0.75f, 0.2f},
        {"MP_calcPixelHDRfocusstackrgb", "rgb", 0.32f, 0.05f, 0.4f, 0.05f},
        {"MP_calcPixelHDRfocusstackvar", "var", 0.20f, 0.05f, 0.5f, 0.3f},
        {"MP_calcPixelHDRfocusstackmse", "mse", 0.05f, 0.45f, 0.5f, 0.3f},
        {"MP_calcPixelHDRfocusstackmce", "mce", 0.006f, 0.11f, 1.0f, 0.3f},
    };
    const float radius = 0.06f;  // R = 3
    for (const auto& c : cases) {
        // Row 1 has no effect: both values must give the definition's weights.
        for (float p1 : {0.0f, 1.0f}) {
            const MP_Params params = focusParams(radius, c.contrast, c.gainWeight, p1);
            const std::vector<unsigned short> map = runKernel(c.kernel, img, params);
            // The gain is the cube of twice the weight: 0.5 gives 1, 0.75 gives 3.375 and 1.0
            // gives 8. The contrast limit scales the threshold factor; for mse 0.05 * 0.3 = 0.015,
            // times 3.415 for radius 0.06, gives about 0.051. At 391 pixels the size rule changes
            // nothing.
            const Reference ref{img, params, MP_HDRCalcKernelGeometry(&params).effective,
                                std::pow(2.0f * c.gainWeight, 3.0f),
                                CalcThresholdByResolution(img.width, img.height, c.f * c.contrast, c.e, radius)};
            int saturated = 0, lowest = 0;
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x) {
                    const double expected = ref.weight(c.kind, x, y);
                    saturated += expected == 65535;
                    lowest += expected == 1;
                    // Two steps out of 65535 leave room for rounding between the kernel and this
                    // double evaluation.
                    ASSERT_NEAR(map[y * img.width + x], expected, 2.0) << c.kind << " at " << x << "," << y;
                }
            // The case must exercise the unclipped range, not only the two ends.
            EXPECT_LT(saturated + lowest, img.width * img.height * 3 / 4) << c.kind;
        }
    }
}

TEST_F(FocusStack, FlatExposureGivesTheLowestWeightEverywhere)
{
    Image16 flat = TestImages::Filled(37, 21, {30000, 32000, 28000});
    for (const Operator& op : kOperators)
        for (float contrast : {0.0f, 0.5f}) {
            // Without differences the measure is 0 and w is minus the threshold. Contrast 0
            // reaches weight 1 through the formula with w = 0, contrast 0.5 through the clip below
            // 0. The gain of 8 would enlarge any remainder left by the kernel's sums.
            const std::vector<unsigned short> map = runKernel(op.kernel, flat, focusParams(0.1f, contrast, 1.0f));
            for (unsigned short w : map) ASSERT_EQ(w, 1) << op.kernel << " contrast " << contrast;
        }
}

TEST_F(FocusStack, PyramidIsTheIntegerMeanOfThreeLevels)
{
    // Odd sizes: the reduced levels are 20x13 and 10x6.
    Image16 img = TestImages::Generated(41, 27, [](int x, int y) {
        const bool on = ((x / 3) + (y / 2)) % 2 == 0;
        const unsigned short v =
            on ? static_cast<unsigned short>(50000 + 137 * x) : static_cast<unsigned short>(9000 + 211 * y);
        return TestImages::Pixel{v, static_cast<unsigned short>(v / 2 + 3000), static_cast<unsigned short>(65535 - v)};
    });
    const int W = img.width, H = img.height;
    const struct {
        const char* pyramid;
        const char* single;
    } cases[] = {{"MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackmse"},
                 {"MP_calcPixelHDRfocusstackpyramidmce", "MP_calcPixelHDRfocusstackmce"}};
    for (const auto& c : cases) {
        // Contrast limit 0: threshold 0 for both forms, so the level maps are the single-level maps.
        const MP_Params params = focusParams(0.06f, 0.0f, 0.5f);
        const std::vector<unsigned short> result = runKernel(c.pyramid, img, params);
        // Three weights can add up to 196605, so the sum needs more than 16 bits.
        std::vector<int> sum(static_cast<std::size_t>(W) * H, 0);
        float s = 1.0f;
        for (int level = 0; level < 3; ++level, s *= 0.5f) {
            const int w = static_cast<int>(s * W), h = static_cast<int>(s * H);
            Image16 reduced;
            reduced.width = w;
            reduced.height = h;
            reduced.pixels.resize(static_cast<std::size_t>(w) * h * 3);
            // Each level is reduced directly from the full picture, not from the level before. The
            // full-size level takes the same route through both zoom calls.
            MP_MT_zoomPreviewPicture(img.data(), reduced.data(), w, h, w, W, H, 0, 0, W, H);
            const std::vector<unsigned short> small = runKernel(c.single, reduced, params);
            std::vector<unsigned short> full(static_cast<std::size_t>(W) * H);
            // The weights, not the pictures, are brought back to full size, so the mean is taken
            // per full-size pixel.
            MP_MT_zoomWeightBufferInterpolate(small.data(), full.data(), W, H, W, w, h, 0, 0, w, h);
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += full[i];
        }
        int distinct = 0;
        for (std::size_t i = 0; i < sum.size(); ++i) {
            // Exact equality is asked for: the mean is one truncating division of the sum, so
            // weights 1, 1 and 3 give 1. Dividing each level by 3 first would give 0 + 0 + 1 = 1
            // here but 0 for 1, 1 and 1.
            ASSERT_EQ(result[i], sum[i] / 3) << c.pyramid << " pixel " << i;
            distinct += result[i] != result[0];
        }
        EXPECT_GT(distinct, 0) << c.pyramid;  // a real picture, not a constant map
    }
}

TEST_F(FocusStack, WithoutWorkingMemoryOrWhenCancelledTheMapIsNotReportedDone)
{
    Image16 img = TestImages::Noise(19, 11, 5);
    for (const Operator& op : kOperators) {
        MP_ClearBuffer();
        ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);  // every later request fails
        // The value 4321 marks the map as untouched: after a failed allocation every entry must
        // still hold it.
        std::vector<unsigned short> map(static_cast<std::size_t>(img.width) * img.height, 4321);
        MP_Params params = focusParams(0.06f, 0.2f);
        EXPECT_EQ(
            MP_UI_executeKernel(op.kernel, img.width, img.height, img.data(), map.data(), 6, 2, &params, -1, 0, 0),
            MP_OUTOFMEMORY)
            << op.kernel;
        for (unsigned short v : map) ASSERT_EQ(v, 4321) << op.kernel;
        // Ends the failed state of the buffer, so that the next run can only stop because of the
        // cancel request and not for lack of memory.
        MP_ClearBuffer();

        MP_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(
            MP_UI_executeKernel(op.kernel, img.width, img.height, img.data(), map.data(), 6, 2, &params, -1, 0, 0),
            MP_CANCELLED)
            << op.kernel;
        // The flag stays set until it is reset, and the next operator has to get as far as its
        // memory request to report MP_OUTOFMEMORY.
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    MP_Params params = focusParams(0.06f, 0.2f);
    std::vector<unsigned short> map(4);
    // Direct calls with one bad argument each, a width of 0 and then missing parameters, so each
    // status has a single cause.
    EXPECT_EQ(MP_calcPixelHDRfocusstackmse(0, 2, img.data(), map.data(), 6, 2, &params), MP_NORESOLUTION);
    EXPECT_EQ(MP_calcPixelHDRfocusstackpyramidmce(2, 2, img.data(), map.data(), 6, 2, nullptr), MP_ZEROPOINTER);
}

TEST_F(FocusStack, TinyPicturesKeepWeightsDefined)
{
    // 1 x 1 to 3 x 2: no quad sums, pyramid levels of no pixel at all.
    for (const Operator& op : kOperators)
        for (const auto& size : {std::pair{1, 1}, std::pair{3, 2}, std::pair{2, 5}}) {
            Image16 img = TestImages::Noise(size.first, size.second, 9);
            const std::vector<unsigned short> map = runKernel(op.kernel, img, focusParams(0.1f, 0.1f, 1.0f));
            for (unsigned short w : map) EXPECT_GE(w, 1) << op.kernel;
        }
}

// A focus series of three shots of a real picture, each sharp in one third (left, middle, right)
// and blurred elsewhere. Each operator's weight maps are normalised winner-takes-all (the mode of
// focus stacking) and fused by the merge's fusion (discrete mean through its sigmoid); the result
// must hold more gradient energy than every single shot fused alone through the same curve.
TEST_F(FocusStack, FusedSeriesIsSharperThanEveryShot)
{
    Image16 sharp = TestImages::LoadSharedHDR16("data/hdr/mpi_atrium_3.hdr", 96);
    ASSERT_GT(sharp.width, 0) << "shared picture missing";
    const int W = sharp.width, H = sharp.height;
    Image16 blurred = sharp;
    ASSERT_EQ(MP_BlurUnsignedShort3BufferKernelSize(6, 2, W, H, sharp.data(), blurred.data(), 0, 6), MP_SUCCESS);

    constexpr int kShots = 3;
    std::vector<Image16> shots(kShots, blurred);
    for (int k = 0; k < kShots; ++k)
        for (int y = 0; y < H; ++y)
            for (int x = k * W / kShots; x < (k + 1) * W / kShots; ++x)
                for (int c = 0; c < 3; ++c) shots[k].at(x, y, c) = sharp.at(x, y, c);

    MP_Pre_calcPixelMWtable(0.5f);
    // The manual maps below are filled with 0, so this value has to mean no offset; otherwise they
    // would shift the operators' weights.
    ASSERT_EQ(MP_HDRManualWeightOffset(0), 0);
    MP_UI_SetIntegralHDRMultiplier(0.0f);  // discrete fusion
    const int previousMode = MP_UI_GetHDRNormalizeMode();
    MP_UI_SetHDRNormalizeMode(1);

    const std::size_t pixels = static_cast<std::size_t>(W) * H;
    std::vector<short> manual(pixels, 0);
    // Normalises the maps and fuses the images through one record. The record only stores
    // pointers, so images, maps and the manual map must live until the fusion has returned.
    // Normalisation has to come first, because the fusion works from the same record.
    auto fuse = [&](std::vector<Image16*> images, std::vector<std::vector<unsigned short>>& maps) {
        MP_HDR_DATA record;
        MP_HDRClearData(&record);
        record.width = W;
        record.height = H;
        record.sigmoid = 0.5f;
        record.previewscalingfactor = 1.0f;
        for (std::size_t i = 0; i < images.size(); ++i) {
            record.image[i] = images[i]->data();
            record.weightmap[i] = maps[i].data();
            record.manualweightmap[i] = manual.data();
            record.globalweight[i] = 0.5f;
        }
        EXPECT_EQ(MP_UI_normalizeWeightmaps(&record, 0, H, 0), MP_SUCCESS);
        // The copy only provides a buffer of the right size for the result.
        Image16 out = sharp;
        record.result = out.data();
        MP_HDRResetEVTrackers();
        EXPECT_EQ(MP_MT_calcHDRfusionIntegral(&record), MP_SUCCESS);
        return out;
    };

    double bestShot = 0;
    for (int k = 0; k < kShots; ++k) {
        // A single image with full weight everywhere passes through the same normalisation and
        // curve as the series, so the energies can be compared. The map is built anew for each
        // shot.
        std::vector<std::vector<unsigned short>> one{std::vector<unsigned short>(pixels, 65535)};
        bestShot = std::max(bestShot, gradientEnergy(fuse({&shots[k]}, one)));
    }
    std::vector<std::vector<unsigned short>> reference{std::vector<unsigned short>(pixels, 65535)};
    const double sharpEnergy = gradientEnergy(fuse({&sharp}, reference));
    // This checks the material, not the operators: if the fully sharp picture did not clear this
    // bar, the same bar in the loop below could not be expected of any fusion.
    ASSERT_GT(sharpEnergy, 1.5 * bestShot) << "the series must differ in sharpness";

    for (const Operator& op : kOperators) {
        std::vector<std::vector<unsigned short>> maps;
        for (int k = 0; k < kShots; ++k)
            maps.push_back(runKernel(op.kernel, shots[k], focusParams(0.06f, 0.05f, 1.0f)));
        const double energy = gradientEnergy(fuse({&shots[0], &shots[1], &shots[2]}, maps));
        // The two limits guard different things: the first demands a clear gain over the best
        // shot, the second closeness to the fully sharp picture. If the sharp picture has 2.4
        // times the energy of the best shot, the second is stricter at 2.04 times; below a ratio
        // of about 1.76 the first is.
        EXPECT_GT(energy, 1.5 * bestShot) << op.kernel;
        EXPECT_GT(energy, 0.85 * sharpEnergy) << op.kernel;
    }
    MP_UI_SetHDRNormalizeMode(previousMode);
}
