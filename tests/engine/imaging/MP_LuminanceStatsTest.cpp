#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MP_LuminanceStats.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

using TestImages::Image16;
using TestImages::Pixel;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class LuminanceStats : public testing::Test {
protected:
    void SetUp() override
    {
        MP_InitSettingsDefaults();
        MP_UI_SetIdealThreadCount(4);
        // Weights whose 8-bit (64, 128, 64) and 14-bit (4096, 8192, 4096) forms are exact.
        MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
    }
    void TearDown() override { MP_InitSettingsDefaults(); }
};

Image16 grey(int w, int h, unsigned short v) { return TestImages::Filled(w, h, {v, v, v}); }

// Grey v at every 4th pixel of every 4th row, 0 elsewhere.
Image16 sampleGrid(int w, int h, unsigned short v)
{
    return TestImages::Generated(w, h, [v](int x, int y) {
        const unsigned short s = x % 4 == 0 && y % 4 == 0 ? v : 0;
        return Pixel{s, s, s};
    });
}

}  // namespace

TEST_F(LuminanceStats, SampledAverageAndDeviation)
{
    struct Case {
        const char* what;
        Image16 picture;
        float width, height;
        float average;
        float deviationFromHalf;  // MP_UI_GetAverageLuminanceDistance with mean 0.5
    };
    const Case cases[] = {
        // Only the samples are read: 4 samples of 0.5 over the 4 samples taken.
        {"8 x 8 sample grid", sampleGrid(8, 8, 32768), 8, 8, 0.5f, 0.0f},
        // The sum is divided by the number of samples summed, ceil(W / 4) x ceil(H / 4), whatever the
        // sides: a flat picture gives its own luminance.
        {"6 x 6: 4 samples", grey(6, 6, 8192), 6, 6, 0.125f, 0.375f},
        {"6 x 6 white", grey(6, 6, 65535), 6, 6, 65535 * 1.5258789e-5f, 0.5f},
        {"40 x 30: 10 x 8 samples", grey(40, 30, 32768), 40, 30, 0.5f, 0.0f},
        {"41 x 30: 11 x 8 samples", grey(41, 30, 32768), 41, 30, 0.5f, 0.0f},
        {"41 x 30 sample grid", sampleGrid(41, 30, 32768), 41, 30, 0.5f, 0.0f},
        // Narrower or lower than 4 pixels: divided by the number of samples, not by 0.
        {"3 x 2", grey(3, 2, 32768), 3, 2, 0.5f, 0.0f},
        {"1 x 1 white", grey(1, 1, 65535), 1, 1, 65535 * 1.5258789e-5f, 0.5f},
        {"2 x 9: 3 samples", grey(2, 9, 65535), 2, 9, 65535 * 1.5258789e-5f, 0.5f},
        // 5.9 -> 5: 4 samples of 0.5 over the 4 samples.
        {"sizes truncated", grey(5, 5, 32768), 5.9f, 5.9f, 0.5f, 32768.0f / 65535.0f - 0.5f},
        {"empty", grey(1, 1, 65535), 0, 1, 0.0f, 0.0f},
        {"NaN size", grey(1, 1, 65535), kNaN, 1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float avg = MP_UI_GetAverageLuminance(c.picture.data(), c.width, c.height);
        EXPECT_NEAR(avg, c.average, 1e-6f);
        const float dev = MP_UI_GetAverageLuminanceDistance(c.picture.data(), c.width, c.height, 0.5f);
        EXPECT_TRUE(std::isfinite(dev));
        EXPECT_NEAR(dev, c.deviationFromHalf, 1e-5f);
    }
    EXPECT_EQ(MP_UI_GetAverageLuminance(nullptr, 8, 8), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminanceDistance(nullptr, 8, 8, 0.5f), 0.0f);
}

TEST_F(LuminanceStats, FullAverageOnThreadAndPool)
{
    struct Case {
        const char* what;
        Image16 picture;
        double expected;
    };
    const Case cases[] = {
        {"red", TestImages::Filled(5, 3, {65535, 0, 0}), 0.25},
        {"green half", TestImages::Filled(9, 2, {0, 32768, 0}), 0.5 * 32768 / 65535.0},
        {"top half white",
         TestImages::Generated(6, 10,
                               [](int, int y) {
                                   const unsigned short v = y < 5 ? 65535 : 0;
                                   return Pixel{v, v, v};
                               }),
         0.5},
        {"one pixel", grey(1, 1, 65535), 1.0},
        {"fewer rows than bands", grey(3, 2, 13107), 0.2},
        // From 30000 pixels a row the sums run in floats.
        {"wide rows", TestImages::Filled(30000, 2, {65535, 32768, 0}), 0.25 + 0.5 * 32768 / 65535.0},
    };
    for (int threads : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", threads " << threads);
            const float w = static_cast<float>(c.picture.width), h = static_cast<float>(c.picture.height);
            EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(c.picture.data(), w, h), c.expected, 1e-5);
            EXPECT_NEAR(MP_MT_GetAverageLuminanceFull(c.picture.data(), w, h), c.expected, 1e-5);
        }
    }
    EXPECT_EQ(MP_UI_GetAverageLuminanceFull(nullptr, 4, 4), 0.0f);
    EXPECT_EQ(MP_MT_GetAverageLuminanceFull(nullptr, 4, 4), 0.0f);
    EXPECT_EQ(MP_MT_GetAverageLuminanceFull(grey(2, 2, 9).data(), 2, 0), 0.0f);

    // A real picture: the pool form adds its band slots in band order, so every run gives the same
    // result; it matches the calling-thread form, and the sampled average comes close.
    MP_UI_SetIdealThreadCount(7);
    const Image16 photo = TestImages::LoadSharedHDR16("data/hdr/mpi_atrium_3.hdr", 200);
    ASSERT_EQ(photo.width, 200);
    const float w = static_cast<float>(photo.width), h = static_cast<float>(photo.height);
    const float first = MP_MT_GetAverageLuminanceFull(photo.data(), w, h);
    EXPECT_GT(first, 0.05f);
    EXPECT_LT(first, 0.95f);
    EXPECT_NEAR(first, MP_UI_GetAverageLuminanceFull(photo.data(), w, h), 1e-5f);
    EXPECT_NEAR(first, MP_UI_GetAverageLuminance(photo.data(), w, h), 0.02f);
    for (int run = 0; run < 20; ++run) ASSERT_EQ(MP_MT_GetAverageLuminanceFull(photo.data(), w, h), first);
}

TEST_F(LuminanceStats, AverageColour)
{
    const Image16 p = TestImages::Generated(4, 4, [](int x, int) {
        return Pixel{65535, static_cast<unsigned short>(x < 2 ? 65535 : 0), 13107};
    });
    float r = -1, g = -1, b = -1;
    MP_UI_GetAverageRGBFull(p.data(), &r, &g, &b, 4, 4);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_NEAR(g, 0.5f, 1e-6f);
    EXPECT_NEAR(b, 0.2f, 1e-6f);
    MP_UI_GetAverageRGBFull(nullptr, &r, nullptr, &b, 4, 4);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(b, 0.0f);

    // A large mid-grey picture: the mean must not drift with the pixel count (a float running
    // sum loses the low bits of every addition long before 3 million pixels).
    const Image16 big = grey(2000, 1500, 32769);
    MP_UI_GetAverageRGBFull(big.data(), &r, &g, &b, 2000, 1500);
    EXPECT_NEAR(r, 32769 / 65535.0f, 1e-6f);
    EXPECT_NEAR(b, 32769 / 65535.0f, 1e-6f);
}

TEST_F(LuminanceStats, MinimumAndMaximum)
{
    const float full = 1073725440.0f;
    {
        // Start-up weights 0.3333 / 0.3334 / 0.3333: 14-bit 5460 + 5462 + 5460 = 16382 < 16384.
        MP_UI_SetLuminanzConv(1);
        float lo = -1, hi = -1;
        MP_UI_GetMinMaxLuminance(grey(3, 3, 65535).data(), &lo, &hi, 3, 3);
        EXPECT_FLOAT_EQ(lo, 16382.0f / 16384.0f);
        EXPECT_FLOAT_EQ(hi, 16382.0f / 16384.0f);
        MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
    }
    // Black except one pixel of 1000.
    const Image16 dark = TestImages::Generated(5, 4, [](int x, int y) {
        const unsigned short v = x == 3 && y == 2 ? 1000 : 0;
        return Pixel{v, v, v};
    });
    // Grey levels 0, 0.1, 0.5, 0.9, 1.
    const Image16 levels = TestImages::Generated(5, 1, [](int x, int) {
        const unsigned short v[] = {0, 6554, 32768, 58982, 65535};
        return Pixel{v[x], v[x], v[x]};
    });
    struct Case {
        const char* what;
        void (*fn)(const unsigned short*, float*, float*, float, float);
        const Image16* picture;
        float width, height;
        float lo, hi;
    };
    const Case cases[] = {
        {"plain", MP_UI_GetMinMaxLuminance, &dark, 5, 4, 0.0f, 1000.0f / 65535.0f},
        {"no black", MP_UI_GetMinMaxLuminanceNoBlack, &dark, 5, 4, 1000.0f / 65535.0f, 1000.0f / 65535.0f},
        {"no pixels", MP_UI_GetMinMaxLuminance, &dark, 0, 4, 2147483647.0f / full, 0.0f},
        {"null", MP_UI_GetMinMaxLuminance, nullptr, 5, 4, 2147483647.0f / full, 0.0f},
        {"estimate", MP_UI_EstimateMinMaxLuminance, &levels, 5, 1, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float lo = -1, hi = -1;
        c.fn(c.picture ? c.picture->data() : nullptr, &lo, &hi, c.width, c.height);
        EXPECT_FLOAT_EQ(lo, c.lo);
        EXPECT_FLOAT_EQ(hi, c.hi);
    }
    float lo = -1, hi = -1;
    MP_UI_GetMinMaxLuminancePercent(levels.data(), &lo, &hi, 0.05f, 5, 1);
    EXPECT_FLOAT_EQ(lo, 6554.0f / 65535.0f);
    EXPECT_FLOAT_EQ(hi, 58982.0f / 65535.0f);
    MP_UI_GetMinMaxLuminance(levels.data(), nullptr, &hi, 5, 1);  // a null output is skipped
    EXPECT_FLOAT_EQ(hi, 1.0f);

    // Float pictures (values above 1 allowed): luminance 1, 2, 0.5 and, beyond the size, 0.
    const std::vector<float> f = {0, 0, 4, 0, 4, 0, 2, 0, 0, 0, 0, 0};
    EXPECT_FLOAT_EQ(MP_GetMinLuminance(f.data(), 3, 1), 0.5f);
    EXPECT_FLOAT_EQ(MP_GetMaxLuminance(f.data(), 3, 1), 2.0f);
    EXPECT_FLOAT_EQ(MP_GetMaxLuminance(f.data(), 1, 1), 1.0f);
    EXPECT_EQ(MP_GetMinLuminance(nullptr, 3, 1), 100000000.0f);
    EXPECT_EQ(MP_GetMaxLuminance(f.data(), 3, 0), 0.0f);
}

TEST_F(LuminanceStats, WhiteReference)
{
    // Samples (every 4th pixel of every 4th row) are (32768, 65535, 0); the rest is ignored.
    const Image16 p = TestImages::Generated(9, 5, [](int x, int y) {
        return x % 4 == 0 && y % 4 == 0 ? Pixel{32768, 65535, 0} : Pixel{1, 2, 3};
    });
    float r, g, b;
    MP_GetWhiteValueFromPicture(p.data(), &r, &g, &b, 9, 5);
    EXPECT_NEAR(r, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(g, 1.0f);
    EXPECT_EQ(b, 0.0f);
    MP_UI_GetWhiteValue(p.data(), &r, &g, &b, -1.0f, 9, 5);  // negative: from the picture, squared
    EXPECT_NEAR(r, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(g, 1.0f);

    // Temperatures: 6500 K is about (1, 0.998, 1); 2000 K about (1, 0.288, 0.0115).
    MP_UI_GetWhiteValue(p.data(), &r, &g, &b, 6500.0f, 9, 5);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_NEAR(g, 0.998f, 1e-3f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    MP_UI_GetWhiteValue(nullptr, &r, &g, &b, 2000.0f, 0, 0);
    EXPECT_NEAR(g, 0.288f, 1e-3f);
    EXPECT_NEAR(b, 0.0115f, 1e-3f);

    // No samples: NaN (no white measured).
    MP_GetWhiteValueFromPicture(p.data(), &r, &g, &b, 9, 0);
    EXPECT_TRUE(std::isnan(r) && std::isnan(g) && std::isnan(b));
}

TEST_F(LuminanceStats, Percentiles)
{
    // Ten grey pixels 4000 * i: with 14-bit weights summing to 16384 the bin is v >> 2 = 1000 * i.
    const Image16 p = TestImages::Generated(5, 2, [](int x, int y) {
        const unsigned short v = static_cast<unsigned short>(4000 * (y * 5 + x));
        return Pixel{v, v, v};
    });
    struct Case {
        float fraction;
        float expected;
    };
    const Case cases[] = {
        {0.5f, 4000.0f / 16384.0f},                // count 5 reached at pixel 4
        {1.0f, 9000.0f / 16384.0f},                // the last pixel
        {0.1f, 1.0f / 16384.0f},                   // reached in bin 0: reported at bin 1
        {0.0f, 1.0f / 16384.0f},    {2.0f, 0.0f},  // never reached
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        float a = -1, b = -1, d = -1;
        MP_UI_CalcHistogramPercentil(p.data(), 5, 2, &a, &b, &d, c.fraction, 0.5f, c.fraction);
        EXPECT_FLOAT_EQ(a, c.expected);
        EXPECT_FLOAT_EQ(b, 4000.0f / 16384.0f);
        EXPECT_FLOAT_EQ(d, c.expected);
    }
    float a = -1;
    MP_UI_CalcHistogramPercentil(nullptr, 5, 2, &a, nullptr, nullptr, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(a, 0.0f);
}

TEST_F(LuminanceStats, BorderColour)
{
    const auto argb = [](unsigned r, unsigned g, unsigned b) { return 0xFF000000u | r << 16 | g << 8 | b; };
    // 100 x 50: 4 columns at each side (every 4th row) and 2 rows at top and bottom (every 4th
    // pixel) are sampled. Everything outside the samples carries another colour.
    std::vector<unsigned int> p(100 * 50, argb(200, 200, 200));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool rowBand = (y < 2 || y >= 48) && x % 4 == 0;
            const bool colBand = (x < 4 || x >= 96) && y % 4 == 0;
            if (rowBand || colBand) p[static_cast<std::size_t>(y * 100 + x)] = argb(10, 20, 30);
        }
    unsigned char r = 0, g = 0, b = 0;
    MP_UI_GetBorderColorFromBuffer(100, 50, p.data(), &r, &g, &b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{10, 20, 30}));

    // Border samples averaged with integer division: top rows 10, bottom rows 20 (same count).
    std::vector<unsigned int> q(100 * 50, argb(0, 0, 0));
    for (int x = 0; x < 100; ++x) {
        q[static_cast<std::size_t>(x)] = q[static_cast<std::size_t>(100 + x)] = argb(10, 10, 10);
        q[static_cast<std::size_t>(48 * 100 + x)] = q[static_cast<std::size_t>(49 * 100 + x)] = argb(21, 21, 21);
    }
    MP_UI_GetBorderColorFromBuffer(100, 50, q.data(), &r, nullptr, nullptr);
    // 100 row samples: 50 of 10, 50 of 21; plus 8 columns x 13 rows, of which rows 0 and 48 hold 10 / 21.
    const int sum = 50 * 10 + 50 * 21 + 8 * (10 + 21), n = 100 + 8 * 13;
    EXPECT_EQ(r, sum / n);

    // Smaller than 25 pixels both ways: no border band, so the whole picture is averaged.
    std::vector<unsigned int> tiny = {argb(0, 0, 0), argb(100, 50, 2), argb(100, 50, 2), argb(0, 0, 0)};
    MP_UI_GetBorderColorFromBuffer(2, 2, tiny.data(), &r, &g, &b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{50, 25, 1}));
    r = g = b = 99;
    MP_UI_GetBorderColorFromBuffer(100, 50, nullptr, &r, &g, &b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 0, 0}));
}

TEST_F(LuminanceStats, LuminanceWeightsFromPicture)
{
    const auto weights = [] {
        float r, g, b;
        MP_UI_GetLuminanzConvRGB(&r, &g, &b);
        return std::vector<float>{r, g, b};
    };
    const float third = 0.33333334f;
    for (int onPool : {0, 1}) {
        SCOPED_TRACE(onPool);
        struct Case {
            const char* what;
            Image16 picture;
        };
        // Neutral grey gives one third each; black and white (all weights 0) the neutral fallback.
        const Case neutral[] = {{"grey", grey(17, 13, 30000)},
                                {"black", grey(9, 9, 0)},
                                {"white", grey(9, 9, 65535)},
                                {"tiny", grey(1, 1, 30000)}};
        for (const Case& c : neutral) {
            SCOPED_TRACE(c.what);
            MP_UI_SetLuminanzConvRGB(0.1f, 0.1f, 0.8f);
            MP_UI_SetLuminanceRGBFromBuffer(c.picture.data(), c.picture.width, c.picture.height, onPool);
            for (float w : weights()) EXPECT_NEAR(w, third, 1e-6f);
        }
        // A reddish mid-tone: (0.5, 0.25, 0.25) sharpened by the power loop until green and blue
        // reach 0.2.
        const Image16 red = TestImages::Filled(20, 11, {40000, 20000, 20000});
        MP_UI_SetLuminanceRGBFromBuffer(red.data(), 20, 11, onPool);
        const std::vector<float> w = weights();
        EXPECT_GT(w[0], 0.59f);
        EXPECT_LE(w[1], 0.2f);
        EXPECT_GT(w[1], 0.19f);
        EXPECT_FLOAT_EQ(w[1], w[2]);
        EXPECT_NEAR(w[0] + w[1] + w[2], 1.0f, 1e-6f);
    }
    MP_UI_SetLuminanzConvRGB(0.1f, 0.1f, 0.8f);
    MP_UI_SetLuminanceRGBFromBuffer(nullptr, 10, 10, 1);
    for (float w : weights()) EXPECT_NEAR(w, third, 1e-6f);
}

// The pool forms give the same figures, bit for bit, whatever the thread count: the luminance
// weights steer every operator after them, so a machine with more cores must not finish the same
// picture differently. Band-relative sampling and per-band float sums made the weights differ from
// 2 to 4 threads on this picture.
TEST_F(LuminanceStats, PoolFiguresDoNotDependOnTheThreadCount)
{
    const Image16 picture = TestImages::Generated(101, 67, [](int x, int y) {
        const auto v = [](int n) { return static_cast<unsigned short>(n % 65536); };
        return Pixel{v(9000 + 613 * x + 97 * y * y), v(20000 + 331 * y + 17 * x * y), v(5000 + 1291 * (x ^ y))};
    });
    struct Figures {
        float r, g, b, average;
        bool operator==(const Figures&) const = default;
    };
    const auto figures = [&](int threads) {
        MP_UI_SetIdealThreadCount(threads);
        MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
        const float average = MP_MT_GetAverageLuminanceFull(picture.data(), 101, 67);
        EXPECT_EQ(MP_UI_SetLuminanceRGBFromBuffer(picture.data(), 101, 67, 1), MP_SUCCESS);
        Figures f{0, 0, 0, average};
        MP_UI_GetLuminanzConvRGB(&f.r, &f.g, &f.b);
        return f;
    };
    const Figures one = figures(1);
    EXPECT_NE(one.r, 0.25f);  // the picture's own weights were set
    for (int threads : {2, 3, 4, 7, 16, 64}) {
        SCOPED_TRACE(threads);
        EXPECT_TRUE(figures(threads) == one);
    }
}

// ---------------------------------------------------------------------------------------------
// Histogram picture

namespace {

constexpr unsigned int kBackground = 0xFF202020u;
constexpr unsigned int kGrid = 0xFF606060u;
unsigned int greyArgb(int m)
{
    return 0xFF000000u | static_cast<unsigned>(m) << 16 | static_cast<unsigned>(m) << 8 | static_cast<unsigned>(m);
}

struct Histogram {
    int w, h, pitch;
    std::vector<unsigned int> pixels;
    Histogram(int w_, int h_, int pitch_)
        : w(w_), h(h_), pitch(pitch_), pixels(static_cast<std::size_t>(pitch_) * h_ + 1, 0xDEADBEEFu)
    {}
    unsigned int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * pitch + x]; }
    int draw(const Image16* p, int lum, int r, int g, int b, int cumulative, int grid)
    {
        return MP_UI_calcHistogram(p ? p->data() : nullptr, pixels.data(), pitch, p ? p->width : 0, p ? p->height : 0,
                                   w, h, lum, r, g, b, cumulative, grid);
    }
};

int ramp(int column, int width)
{
    return static_cast<int>(static_cast<float>(column) / static_cast<float>(width) * 255.0f);
}

}  // namespace

TEST_F(LuminanceStats, HistogramFrameAndFailures)
{
    Histogram hist(40, 30, 45);
    EXPECT_EQ(MP_UI_calcHistogram(nullptr, nullptr, 40, 4, 4, 40, 30, 1, 1, 1, 1, 0, 1), MP_ZEROPOINTER);
    // A null picture leaves the framed, empty histogram.
    EXPECT_EQ(hist.draw(nullptr, 1, 1, 1, 1, 0, 1), MP_ZEROPOINTER);
    EXPECT_EQ(hist.at(0, 29), kGrid);  // bottom row, dotted from its first pixel
    EXPECT_EQ(hist.at(1, 29), kBackground);
    EXPECT_EQ(hist.at(8, 10), kGrid);  // column 8 = 40 / 5, rows 0, 2, 4, ...
    EXPECT_EQ(hist.at(4, 23), kGrid);  // row 29 - 6
    EXPECT_EQ(hist.at(5, 10), kBackground);
    EXPECT_EQ(hist.at(40, 0), 0xDEADBEEFu);  // beyond histW: untouched
    // Without grid only the frame lines: column 0 and the bottom row (the top row and the last
    // column are not on the grid here).
    EXPECT_EQ(hist.draw(nullptr, 1, 1, 1, 1, 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(hist.at(8, 10), kBackground);
    EXPECT_EQ(hist.at(0, 10), kGrid);
    EXPECT_EQ(hist.at(2, 29), kGrid);

    // Degenerate sizes are refused without drawing.
    const Image16 p = grey(8, 8, 30000);
    Histogram none(0, 5, 5);
    EXPECT_EQ(none.draw(&p, 1, 1, 1, 1, 0, 1), MP_NORESOLUTION);
    Histogram narrowPitch(10, 10, 6);
    EXPECT_EQ(narrowPitch.draw(&p, 1, 1, 1, 1, 0, 1), MP_NORESOLUTION);
    EXPECT_EQ(narrowPitch.at(0, 0), 0xDEADBEEFu);
}

TEST_F(LuminanceStats, HistogramTinyPicturesFinish)
{
    // Below 5 pixels the grid step is 0: every grid line falls on the first one.
    const Image16 p = TestImages::Noise(3, 2, 4);
    for (int w = 1; w <= 5; ++w)
        for (int h = 1; h <= 5; ++h)
            for (int grid : {0, 1}) {
                SCOPED_TRACE(testing::Message() << w << " x " << h << " grid " << grid);
                Histogram hist(w, h, w);
                ASSERT_EQ(hist.draw(&p, 1, 1, 1, 1, grid & 1, grid), MP_SUCCESS);
                EXPECT_EQ(hist.at(0, h - 1), kGrid);
                EXPECT_EQ(hist.pixels.back(), 0xDEADBEEFu);
            }
    const Image16 onePixel = grey(1, 1, 65535);
    Histogram hist(60, 20, 60);
    EXPECT_EQ(hist.draw(&onePixel, 1, 1, 1, 1, 0, 0), MP_SUCCESS);
}

TEST_F(LuminanceStats, HistogramBars)
{
    // All black: every count in bin 0, which the scale leaves out; E stays 1 and the bar of
    // column 0 is clipped at the top. Its outline comes down from far above the picture into
    // column 0 (lines are drawn to their end, not cut at the picture height), so the clipped bar
    // shows as its white outline; the rest stays background.
    {
        const Image16 black = grey(64, 64, 0);
        Histogram hist(40, 30, 40);
        ASSERT_EQ(hist.draw(&black, 1, 1, 1, 1, 0, 0), MP_SUCCESS);
        EXPECT_EQ(hist.at(0, 1), 0xFFFFFFFFu);
        EXPECT_EQ(hist.at(0, 15), 0xFFFFFFFFu);
        EXPECT_EQ(hist.at(20, 15), kBackground);
    }
    // Luminance only, half the pixels in bin 20 = (40 * 32768) >> 16 and half in bin 21: two
    // full-height bars in the grey ramp. The outline runs up column 19, along row 1 and down
    // column 21.
    {
        const Image16 mid = TestImages::Generated(64, 64, [](int x, int) {
            const unsigned short v = (x / 4) % 2 ? 32768 : 36000;  // samples are every 4th pixel
            return Pixel{v, v, v};
        });
        Histogram hist(40, 30, 40);
        ASSERT_EQ(hist.draw(&mid, 1, 0, 0, 0, 0, 0), MP_SUCCESS);
        EXPECT_EQ(hist.at(20, 5), greyArgb(ramp(20, 40)));
        EXPECT_EQ(hist.at(20, 28), greyArgb(ramp(20, 40)));
        EXPECT_EQ(hist.at(20, 1), 0xFFFFFFFFu);
        EXPECT_EQ(hist.at(21, 10), 0xFFFFFFFFu);
        EXPECT_EQ(hist.at(23, 5), kBackground);
        EXPECT_EQ(hist.at(17, 5), kBackground);
    }
    // Pure red: red at the last bin (left out of the scale, so clipped at the top), green and blue
    // at bin 0, luminance 0.25 at bin 9 (the scale). The red bar tints the background.
    {
        const Image16 red = TestImages::Filled(64, 64, {65535, 0, 0});
        Histogram hist(40, 30, 40);
        ASSERT_EQ(hist.draw(&red, 1, 1, 1, 1, 0, 0), MP_SUCCESS);
        EXPECT_EQ(hist.at(39, 10), 0xFFFF2020u);
        EXPECT_EQ(hist.at(9, 0), greyArgb(ramp(9, 40)));  // the one-bin bar; its outline covers rows 1..29
        EXPECT_EQ(hist.at(9, 10), 0xFFFFFFFFu);
        EXPECT_EQ(hist.at(20, 10), kBackground);
        // Hidden histograms draw nothing.
        ASSERT_EQ(hist.draw(&red, 1, 0, 1, 1, 0, 0), MP_SUCCESS);
        EXPECT_EQ(hist.at(39, 10), kBackground);
    }
    // Smoothing from 50 bins: 300 bins smooth over q = 2 on each side.
    {
        const Image16 mid = grey(64, 64, 32768);
        Histogram hist(300, 40, 300);
        ASSERT_EQ(hist.draw(&mid, 1, 0, 0, 0, 0, 0), MP_SUCCESS);
        // Bins 148..152 hold the bar; the outline goes up column 147 and down column 152.
        for (int j = 148; j <= 151; ++j) EXPECT_EQ(hist.at(j, 10), greyArgb(ramp(j, 300))) << j;
        EXPECT_EQ(hist.at(152, 10), 0xFFFFFFFFu);
        EXPECT_EQ(hist.at(152, 0), greyArgb(ramp(152, 300)));
        EXPECT_EQ(hist.at(146, 10), kBackground);
        EXPECT_EQ(hist.at(153, 10), kBackground);
    }
    // Cumulative: every bin from the bar on reaches the top.
    {
        const Image16 mid = grey(64, 64, 16384);
        Histogram hist(40, 30, 40);
        ASSERT_EQ(hist.draw(&mid, 1, 0, 0, 0, 1, 0), MP_SUCCESS);
        EXPECT_EQ(hist.at(38, 5), greyArgb(ramp(38, 40)));
        EXPECT_EQ(hist.at(12, 5), greyArgb(ramp(12, 40)));
        EXPECT_EQ(hist.at(8, 5), kBackground);
    }
}
