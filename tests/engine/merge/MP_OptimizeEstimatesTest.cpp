// Optimisation estimates: hand-computed values, uniform and too-small pictures, the contrast
// reduction, re-exposure, single-exposure optimisation and the noise-region functions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "FailingAllocations.h"
#include "MP_Display.h"
#include "MP_Engine.h"
#include "MP_LuminanceStats.h"
#include "MP_OptimizeEstimates.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using TestImages::Pixel;

class Estimates : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_ClearBuffer();
    }
};

Image16 grey(int w, int h, unsigned short v) { return TestImages::Filled(w, h, {v, v, v}); }

// Flat grey with uniform noise of the given amplitude (same in all channels).
Image16 noisyGrey(int w, int h, int mean, int amplitude, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(-amplitude, amplitude);
    return TestImages::Generated(w, h, [&](int, int) {
        const auto v = static_cast<unsigned short>(std::clamp(mean + d(rng), 0, 65535));
        return Pixel{v, v, v};
    });
}

// Sum of |N3| on R + G + B over the interior, the contrast estimate's core.
double noiseSum(const Image16& img)
{
    auto g = [&](int x, int y) { return img.at(x, y, 0) + img.at(x, y, 1) + img.at(x, y, 2); };
    double s = 0;
    for (int y = 1; y < img.height - 1; ++y)
        for (int x = 1; x < img.width - 1; ++x)
            s += std::abs(g(x - 1, y - 1) + g(x + 1, y - 1) + g(x - 1, y + 1) + g(x + 1, y + 1) -
                          2 * (g(x, y - 1) + g(x - 1, y) + g(x + 1, y) + g(x, y + 1)) + 4 * g(x, y));
    return s;
}

double contrastOf(const Image16& img)
{
    return noiseSum(img) * 0.33333 / 65535 * 1.2533141 / ((img.height - 4) * (6.0 * img.width - 24));
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TEST_F(Estimates, UniformPictures)
{
    for (unsigned short v : {0, 13107, 40000, 65535}) {
        Image16 img = grey(64, 48, v);
        EXPECT_EQ(MP_UI_CalcOptimizeSharpenValue(img.width, img.height, 3, img.data()), 0.0f);
        EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(img.width, img.height, img.data(), 2), 0.0f);
        EXPECT_EQ(MP_UI_CalcOptimizeContrastValue(img.width, img.height, img.data()), 0.0f);
        EXPECT_NEAR(MP_UI_CalcOptimizeGammaValue(img.width, img.height, img.data()), v / 65535.0f, 1e-4f);
        EXPECT_NEAR(MP_UI_CalcOptimizeColorValue(img.width, img.height, img.data()), 0.0f, 1e-4f);
        for (int size : {3, 5, 7})
            EXPECT_EQ(MP_MT_CalcOptimizeDeNoiseValue(img.width, img.height, img.data(), 1, size), 0.0f);
        EXPECT_EQ(MP_UI_CalcDetailValue(img.width, img.height, img.data(), 2), 0.0f);
    }
    // Colour: a saturated red against a grey of the same mean.
    // 30 x 36 with four bands of 9 rows: 120 samples, as many as W H / 9.
    Image16 red = TestImages::Filled(30, 36, {60000, 0, 0});
    EXPECT_NEAR(MP_UI_CalcOptimizeColorValue(30, 36, red.data()),
                (40001.0 + 19999 + 19999) / (60000 * 0.33333 + 0.001) * 0.33333, 1e-3);
}

TEST_F(Estimates, SharpenAndDenoiseOfOneBrightPixel)
{
    const int W = 40, H = 48;  // four bands of 12 rows: row 4 is sampled with step 3
    Image16 img = grey(W, H, 0);
    const int v = 30000;
    for (int c = 0; c < 3; ++c) img.at(4, 4, c) = v;
    // Step 3 samples (4, 4) itself: |L3| = 8 * 3v.
    const double sharpen = 24.0 * v * 0.33333 / 65535 * 1.2533141 / (6.0 * ((W - 2) / 3 - 2) * ((H - 2) / 3 - 2));
    EXPECT_NEAR(MP_UI_CalcOptimizeSharpenValue(W, H, 3, img.data()), sharpen, 1e-6 * sharpen + 1e-9);
    // Step 2 samples its four diagonal neighbours, each seeing it through a corner weight 1.
    const double denoise =
        10.0 * 12.0 * v * 0.33333 / 65535 * 1.2533141 / ((6.0 * ((W - 2) / 2) - 12) * ((H - 2) / 2 - 2));
    EXPECT_NEAR(MP_UI_CalcOptimizeDeNoiseValue(W, H, img.data(), 2), denoise, 1e-6 * denoise);
}

// Every estimate samples the same grid whatever the thread count: counted from the picture's top,
// at the steps the optimiser passes use, so the finished picture does not depend on the machine.
TEST_F(Estimates, EstimatesDoNotDependOnTheThreadCount)
{
    const int W = 97, H = 61;
    const Image16 img = TestImages::Generated(W, H, [](int x, int y) {
        // Rows differ strongly from their neighbours, so a grid shifted by one row changes the figures.
        const auto v = [](int n) { return static_cast<unsigned short>(n % 65536); };
        const int row = (y % 2) ? 50000 : 4000 + 3 * y * y;
        return Pixel{v(row + 211 * x), v(row / 2 + 97 * (x ^ y)), v(60000 - row / 3 + 13 * x * y)};
    });
    // With shortOfMemory the first allocation of each estimate, that of its per-row sums, fails.
    const auto estimates = [&](bool shortOfMemory = false) {
        const std::function<float()> each[] = {
            [&] { return MP_UI_CalcOptimizeSharpenValue(W, H, 3, img.data()); },
            [&] { return MP_UI_CalcOptimizeDeNoiseValue(W, H, img.data(), 2); },
            [&] { return MP_UI_CalcOptimizeGammaValue(W, H, img.data()); },
            [&] { return MP_UI_CalcOptimizeColorValue(W, H, img.data()); },
            [&] { return MP_MT_CalcOptimizeDeNoiseValue(W, H, img.data(), 2, 3); },
            [&] { return MP_MT_CalcOptimizeDeNoiseValue(W, H, img.data(), 2, 5); },
            [&] { return MP_MT_CalcOptimizeDeNoiseValue(W, H, img.data(), 3, 7); }};
        std::vector<float> out;
        out.reserve(std::size(each));
        for (const auto& estimate : each) {
            if (shortOfMemory) g_failAllocationCountdown = 1;
            const float value = estimate();
            g_failAllocationCountdown = 0;
            out.push_back(value);
        }
        return out;
    };
    MP_UI_SetIdealThreadCount(1);
    const std::vector<float> one = estimates();
    // One band samples rows 0, 2, 4 ... for the mean brightness: R + G + B over every 2nd pixel.
    double grey = 0.0;
    for (int y = 0; y < H; y += 2)
        for (int x = 0; x < W; x += 2) grey += img.at(x, y, 0) + img.at(x, y, 1) + img.at(x, y, 2);
    EXPECT_NEAR(one[2], grey * 0.33333 / 65535 / (H * (W / 2) / 2), 1e-6);
    for (float e : one) EXPECT_GT(e, 0.0f);
    for (int threads : {2, 3, 4, 7, 8, 40}) {  // 40 is capped at 32 bands
        SCOPED_TRACE(threads);
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(estimates(), one);
        // Without the memory for the per-row sums an estimate takes the same samples, not none.
        EXPECT_EQ(estimates(true), one);
    }
}

// Pictures too small for a divisor give the neutral value (0) or, for the two mean estimates,
// the mean over the samples taken; never infinity or not-a-number.
TEST_F(Estimates, TooSmallPicturesGiveDefinedValues)
{
    const struct {
        int w, h;
        bool sharpen, denoise, contrast, multi, detail;  // true: a measured (positive) value
    } cases[] = {
        {1, 1, false, false, false, false, false},   {2, 1, false, false, false, false, false},
        {2, 2, false, false, false, false, false},   {3, 3, false, false, false, false, true},
        {5, 5, false, false, true, false, true},     {7, 7, false, false, true, false, true},
        {8, 8, false, true, true, false, true},      {10, 10, false, true, true, true, true},
        {11, 11, true, true, true, true, true},      {13, 13, true, true, true, true, true},
        {4, 200, false, false, false, false, true},  {200, 4, false, false, false, false, true},
        {200, 2, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        Image16 img = TestImages::Noise(c.w, c.h, 11);
        const float values[] = {MP_UI_CalcOptimizeSharpenValue(c.w, c.h, 3, img.data()),
                                MP_UI_CalcOptimizeDeNoiseValue(c.w, c.h, img.data(), 2),
                                MP_UI_CalcOptimizeContrastValue(c.w, c.h, img.data()),
                                MP_MT_CalcOptimizeDeNoiseValue(c.w, c.h, img.data(), 1, 3),
                                MP_UI_CalcDetailValue(c.w, c.h, img.data(), 1)};
        const bool measured[] = {c.sharpen, c.denoise, c.contrast, c.multi, c.detail};
        for (int k = 0; k < 5; ++k) {
            ASSERT_TRUE(std::isfinite(values[k])) << c.w << "x" << c.h << " estimate " << k;
            if (measured[k])
                EXPECT_GT(values[k], 0.0f) << c.w << "x" << c.h << " estimate " << k;
            else
                EXPECT_EQ(values[k], 0.0f) << c.w << "x" << c.h << " estimate " << k;
        }
        const float gamma = MP_UI_CalcOptimizeGammaValue(c.w, c.h, img.data());
        const float colour = MP_UI_CalcOptimizeColorValue(c.w, c.h, img.data());
        EXPECT_TRUE(std::isfinite(gamma) && gamma > 0.0f) << c.w << "x" << c.h;
        EXPECT_TRUE(std::isfinite(colour) && colour > 0.0f) << c.w << "x" << c.h;
    }
    // One pixel: the gamma estimate is its brightness, the colour estimate its colour spread.
    Image16 one = TestImages::Filled(1, 1, {30000, 30000, 30000});
    EXPECT_NEAR(MP_UI_CalcOptimizeGammaValue(1, 1, one.data()), 30000 / 65535.0f, 1e-4f);
    EXPECT_NEAR(MP_UI_CalcOptimizeColorValue(1, 1, one.data()), 0.0f, 1e-3f);
    EXPECT_EQ(MP_UI_CalcOptimizeGammaValue(0, 5, one.data()), 0.0f);
    EXPECT_EQ(MP_UI_CalcOptimizeSharpenValue(20, 20, 3, nullptr), 0.0f);
}

TEST_F(Estimates, ContrastReducesOnlyAbove400000Pixels)
{
    auto checker = [](int n) {
        return TestImages::Generated(n, n, [](int x, int y) {
            const unsigned short v = ((x + y) & 1) ? 40000 : 10000;
            return Pixel{v, v, v};
        });
    };
    Image16 small = checker(632);  // 399,424 pixels: measured as it is
    EXPECT_NEAR(MP_UI_CalcOptimizeContrastValue(632, 632, small.data()), contrastOf(small), 1e-6 * contrastOf(small));

    Image16 large = checker(633);  // reduced once by 0.95 to 601 x 601
    Image16 reduced;
    reduced.width = reduced.height = 601;
    reduced.pixels.resize(601 * 601 * 3);
    MP_MT_zoomPreviewPicture(large.data(), reduced.data(), 601, 601, 601, 633, 633, 0, 0, 633, 633);
    const float value = MP_UI_CalcOptimizeContrastValue(633, 633, large.data());
    EXPECT_NEAR(value, contrastOf(reduced), 1e-5 * contrastOf(reduced));
    EXPECT_GT(std::fabs(value - contrastOf(large)), 0.01 * contrastOf(large));

    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);
    EXPECT_EQ(MP_UI_CalcOptimizeContrastValue(632, 632, small.data()), 0.01f);
    MP_ClearBuffer();
}

TEST_F(Estimates, ReExposureCurve)
{
    Image16 ramp = TestImages::Generated(256, 256, [](int x, int y) {
        const auto v = static_cast<unsigned short>(y * 256 + x);
        return Pixel{v, static_cast<unsigned short>(65535 - v), v};
    });
    const struct {
        float a, b;
    } cases[] = {{0.5f, 0.5f}, {0.3f, 0.3f}, {0.5f, 0.8f}, {0.5f, 0.1f}, {0.9f, 0.2f}};
    for (const auto& c : cases) {
        MP_Params p{};
        p.p[0][0] = c.a;
        p.p[1][0] = c.b;
        Image16 out = ramp;
        ASSERT_EQ(MP_calcOptimizeReExposePicture(256, 256, out.data(), out.data(), 0, 0, &p), MP_SUCCESS);
        const double e = std::pow(1.5 - c.b, 1.3) / std::pow(1.5 - c.a, 1.3);
        for (std::size_t i = 0; i < out.pixels.size(); ++i) {
            const double expected = std::floor(std::pow(ramp.pixels[i] / 65535.0, e) * 65535.0);
            ASSERT_NEAR(out.pixels[i], expected, 1.0) << "a " << c.a << " b " << c.b << " value " << ramp.pixels[i];
            if (c.a == c.b) {
                ASSERT_LE(ramp.pixels[i] - out.pixels[i], 1);
            }
        }
    }
    MP_Params p{};
    EXPECT_EQ(MP_calcOptimizeReExposePicture(2, 2, nullptr, ramp.data(), 0, 0, &p), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcOptimizeReExposePicture(0, 2, ramp.data(), ramp.data(), 0, 0, &p), MP_NORESOLUTION);
}

TEST_F(Estimates, SingleExposureOptimisation)
{
    const struct {
        int pw, ph;
        float target;
    } cases[] = {{64, 48, 0.6f}, {64, 48, 0.15f}, {7, 7, 0.7f}, {7, 7, 0.1f}};
    for (const auto& c : cases) {
        Image16 preview = TestImages::Generated(c.pw, c.ph, [&](int x, int y) {
            const auto v = static_cast<unsigned short>(8000 + 40000 * (x + y) / (c.pw + c.ph));
            return Pixel{v, static_cast<unsigned short>(v / 2 + 2000), static_cast<unsigned short>(v * 3 / 4)};
        });
        Image16 full =
            TestImages::Generated(3 * c.pw, 3 * c.ph, [&](int x, int y) { return preview.pixel(x / 3, y / 3); });
        const float current = MP_UI_GetAverageLuminanceFull(preview.data(), c.pw, c.ph);
        ASSERT_EQ(MP_UI_OptimizeSingleExpose(full.width, full.height, c.pw, c.ph, full.data(), nullptr, current,
                                             c.target, preview.data()),
                  MP_SUCCESS);
        const float after = MP_UI_GetAverageLuminanceFull(preview.data(), c.pw, c.ph);
        EXPECT_LT(std::fabs(after - c.target), 0.5f * std::fabs(current - c.target)) << c.pw << " " << c.target;
        // Full picture and preview went through the same curve.
        for (int y = 0; y < c.ph; ++y)
            for (int x = 0; x < c.pw; ++x) ASSERT_EQ(full.pixel(3 * x + 1, 3 * y + 2), preview.pixel(x, y));
    }
    // Current equal to the target: nothing changes.
    Image16 preview = TestImages::Noise(16, 16, 2), full = TestImages::Noise(32, 32, 3);
    const Image16 p0 = preview, f0 = full;
    EXPECT_EQ(MP_UI_OptimizeSingleExpose(32, 32, 16, 16, full.data(), nullptr, 0.4f, 0.4005f, preview.data()),
              MP_SUCCESS);
    EXPECT_EQ(preview.pixels, p0.pixels);
    EXPECT_EQ(full.pixels, f0.pixels);
    EXPECT_EQ(MP_UI_OptimizeSingleExpose(32, 32, 0, 16, full.data(), nullptr, 0.2f, 0.6f, preview.data()),
              MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_OptimizeSingleExpose(32, 32, 16, 16, nullptr, nullptr, 0.2f, 0.6f, preview.data()), MP_ZEROPOINTER);
}

TEST_F(Estimates, NoiseRectanglesFindFlatMidGreyBlocks)
{
    // 200 x 100: pitch 20, a 10 x 5 grid. Left half flat mid grey with slight noise, right half
    // full-range noise (range too large for any category).
    Image16 img = TestImages::Generated(200, 100, [](int x, int y) {
        const unsigned h = (static_cast<unsigned>(x) * 2654435761u) ^ (static_cast<unsigned>(y) * 40503u);
        const auto v =
            static_cast<unsigned short>(x < 100 ? 32768 + static_cast<int>(h % 1001) - 500 : (h * 7919u) % 65536);
        return Pixel{v, v, v};
    });
    MP_UI_FindBestDeNoiseRectangles(200, 100, img.data());
    EXPECT_EQ(NoiseGridam, 25);
    EXPECT_EQ(NoiseGridkmin, 1);
    EXPECT_EQ(NoiseGridkspread, 0);
    for (int i = 0; i < NoiseGridam; ++i) {
        EXPECT_EQ(NoiseGridk[i], 1);
        EXPECT_LE(NoiseGridx2[i], 0.5f);
        EXPECT_NEAR(NoiseGridx2[i] - NoiseGridx1[i], 0.1f, 1e-6f);
        EXPECT_NEAR(NoiseGridy2[i] - NoiseGridy1[i], 0.2f, 1e-6f);
    }
    // More noise in the rectangles gives a larger estimate; none gives 0.
    const float slight = MP_MT_GetOptimizeDeNoiseValue(200, 100, img.data(), 2);
    Image16 stronger = noisyGrey(200, 100, 32768, 3000, 4);
    const float strong = MP_MT_GetOptimizeDeNoiseValue(200, 100, stronger.data(), 2);
    EXPECT_GT(slight, 0.0f);
    EXPECT_GT(strong, 2.0f * slight);
    Image16 flat = grey(200, 100, 32768);
    EXPECT_EQ(MP_MT_GetOptimizeDeNoiseValue(200, 100, flat.data(), 2), 0.0f);

    // Marking: outside the rectangles grey, inside unchanged, a light border between.
    Image16 shown = img;
    MP_UI_ShowDeNoiseRectangles(200, 100, shown.data());
    const Pixel far = img.pixel(180, 50);
    const int g = ((((far[0] + 2 * far[1] + far[2]) >> 2) - 32767) >> 2) + 32767;
    EXPECT_EQ(shown.pixel(180, 50),
              (Pixel{static_cast<unsigned short>(g), static_cast<unsigned short>(g), static_cast<unsigned short>(g)}));
    EXPECT_EQ(shown.pixel(40, 50), img.pixel(40, 50));
    int borderPixels = 0;
    for (int x = 90; x < 115; ++x) borderPixels += shown.at(x, 50, 0) == 53739;
    EXPECT_GT(borderPixels, 0);

    // A picture without a flat block (or too small for one) keeps one centre rectangle.
    Image16 flatGrey = grey(300, 300, 32768);
    MP_UI_FindBestDeNoiseRectangles(300, 300, flatGrey.data());
    ASSERT_EQ(NoiseGridam, 1);
    EXPECT_EQ(NoiseGridk[0], 1);
    EXPECT_NEAR(NoiseGridx1[0], (150 - 20) / 300.0f, 1e-6f);
    EXPECT_NEAR(NoiseGridy2[0], (150 + 20) / 300.0f, 1e-6f);
    Image16 tiny = TestImages::Noise(5, 3, 1);
    MP_UI_FindBestDeNoiseRectangles(5, 3, tiny.data());
    EXPECT_EQ(NoiseGridam, 1);
    EXPECT_TRUE(std::isfinite(MP_MT_GetOptimizeDeNoiseValue(5, 3, tiny.data(), 2)));
}
