#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "MP_Settings.h"
#include "MP_ThresholdBitmap.h"
#include "TestImages.h"

using TestImages::Image16;
using TestImages::Pixel;

namespace {

// Luminance weights 1/4, 1/2, 1/4: a grey value v has the index v >> 2 exactly.
class ThresholdBitmap : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_GetLuminanzConvRGB(&saved[0], &saved[1], &saved[2]);
        MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
    }
    void TearDown() override { MP_UI_SetLuminanzConvRGB(saved[0], saved[1], saved[2]); }
    float saved[3] = {};
};

Pixel grey(int v)
{
    const auto u = static_cast<unsigned short>(v);
    return {u, u, u};
}

std::vector<unsigned char> randomBitmap(int w, int h, unsigned seed, int levels = 4)
{
    std::mt19937 rng(seed);
    std::vector<unsigned char> b(static_cast<size_t>(w) * h);
    for (auto& v : b) v = static_cast<unsigned char>(rng() % levels);
    return b;
}

struct Fractions {
    float f17 = -1, f50 = -1, f83 = -1;
};

Fractions convert4(const Image16& img, std::vector<unsigned char>& bitmap)
{
    bitmap.assign(static_cast<size_t>(img.width) * img.height, 0xEE);
    Fractions f;
    MP_convertToMTB(img.data(), bitmap.data(), img.width, img.height, &f.f17, &f.f50, &f.f83);
    return f;
}

// Window average with edges repeated: x - lo .. x + hi in both directions, each pass
// (sum * mul) >> 20, the horizontal pass first.
std::vector<unsigned char> boxReference(const std::vector<unsigned char>& in, int w, int h, int lo, int hi,
                                        std::uint32_t mul)
{
    std::vector<unsigned char> tmp(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t s = 0;
            for (int k = -lo; k <= hi; ++k) s += in[static_cast<size_t>(y) * w + std::clamp(x + k, 0, w - 1)];
            tmp[static_cast<size_t>(y) * w + x] = static_cast<unsigned char>((std::uint64_t(s) * mul) >> 20);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t s = 0;
            for (int k = -lo; k <= hi; ++k) s += tmp[static_cast<size_t>(std::clamp(y + k, 0, h - 1)) * w + x];
            out[static_cast<size_t>(y) * w + x] = static_cast<unsigned char>((std::uint64_t(s) * mul) >> 20);
        }
    return out;
}

TEST_F(ThresholdBitmap, QuantilesCutTheHistogramIntoFourLevels)
{
    // 100 grey pixels with indices 0, 150, 300, ...: quantile counts 17, 50 and 83; the first bins
    // exceeding them are those of pixels 17, 50 and 83.
    const Image16 ramp = TestImages::Generated(10, 10, [](int x, int y) { return grey((y * 10 + x) * 600); });
    std::vector<unsigned char> bitmap;
    const Fractions f = convert4(ramp, bitmap);
    EXPECT_FLOAT_EQ(f.f17, 17 * 150 * (1.0f / 16383.0f));
    EXPECT_FLOAT_EQ(f.f50, 50 * 150 * (1.0f / 16383.0f));
    EXPECT_FLOAT_EQ(f.f83, 83 * 150 * (1.0f / 16383.0f));
    for (int i = 0; i < 100; ++i) {
        const int expected = i < 17 ? 0 : i < 50 ? 1 : i < 83 ? 2 : 3;
        ASSERT_EQ(bitmap[static_cast<size_t>(i)], expected) << "pixel " << i;
    }

    // The other variants on the same ramp: level boundaries at their own quantiles.
    struct Variant {
        const char* name;
        void (*convert)(const unsigned short*, unsigned char*, int, int, float*, float*, float*);
        std::vector<int> boundaries;  // pixel index where each level starts
        int reported[3];
    };
    const Variant variants[] = {
        {"2 levels", MP_convertToMTB2, {95}, {17, 50, 95}},
        {"6 levels", MP_convertToMTB6, {17, 33, 50, 66, 83}, {17, 50, 83}},
        {"12 levels", MP_convertToMTB12, {8, 17, 25, 33, 42, 50, 58, 66, 74, 83, 92}, {17, 50, 83}},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        std::vector<unsigned char> b(100, 0xEE);
        float r[3] = {-1, -1, -1};
        v.convert(ramp.data(), b.data(), 10, 10, &r[0], &r[1], &r[2]);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(r[k], v.reported[k] * 150 * (1.0f / 16383.0f));
        for (int i = 0; i < 100; ++i) {
            const int expected = static_cast<int>(
                std::count_if(v.boundaries.begin(), v.boundaries.end(), [i](int start) { return i >= start; }));
            ASSERT_EQ(b[static_cast<size_t>(i)], expected) << "pixel " << i;
        }
    }
}

TEST_F(ThresholdBitmap, DegenerateExposures)
{
    // Black: every fraction 0 and every pixel on the top level (all boundaries are at index 0).
    const Image16 black = TestImages::Filled(13, 7, grey(0));
    std::vector<unsigned char> bitmap;
    Fractions f = convert4(black, bitmap);
    EXPECT_EQ(f.f17, 0.0f);
    EXPECT_EQ(f.f50, 0.0f);
    EXPECT_EQ(f.f83, 0.0f);
    EXPECT_TRUE(std::all_of(bitmap.begin(), bitmap.end(), [](unsigned char v) { return v == 3; }));
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(black.data(), 13, 7), 0);

    // White: fractions 1.
    f = convert4(TestImages::Filled(13, 7, grey(65535)), bitmap);
    EXPECT_EQ(f.f17, 1.0f);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(TestImages::Filled(13, 7, grey(65535)).data(), 13, 7), 0);

    // Nothing to count: fractions 1.0, null outputs skipped, nothing written.
    float q17 = -1, q83 = -1;
    unsigned char untouched = 0xEE;
    MP_convertToMTB(black.data(), &untouched, 0, 5, &q17, nullptr, &q83);
    EXPECT_EQ(q17, 1.0f);
    EXPECT_EQ(q83, 1.0f);
    EXPECT_EQ(untouched, 0xEE);
    MP_convertToMTB(nullptr, &untouched, 1, 1, &q17, nullptr, nullptr);
    EXPECT_EQ(untouched, 0xEE);

    // Luminance weights above 1 cannot index past the tables.
    MP_UI_SetLuminanzConvRGB(3.0f, 3.0f, 3.0f);
    f = convert4(TestImages::Generated(64, 4, [](int x, int) { return grey(x * 1000); }), bitmap);
    EXPECT_LE(f.f83, 1.0f);
    EXPECT_TRUE(std::all_of(bitmap.begin(), bitmap.end(), [](unsigned char v) { return v <= 3; }));
}

TEST_F(ThresholdBitmap, HistogramSamplingGrid)
{
    // Bright pixels on the sampling grid of the larger pictures, black elsewhere: a picture whose
    // histogram uses the grid sees only bright pixels (all fractions equal), one counted in full
    // sees mostly black. The 2-level form always counts every pixel.
    struct Case {
        int w, h;
        int xstep, ystep;  // bright positions
        bool gridded;      // expected: only bright pixels counted
    };
    const Case cases[] = {
        {799, 799, 2, 1, false},   // both sides below 800: every pixel
        {800, 600, 2, 1, true},    // 800 / 400 = 2: columns 0, 2, 4, ... of every row
        {1600, 1200, 4, 3, true},  // columns 0, 4, 8, ... of rows 0, 3, 6, ...
    };
    const int bright = 40000, index = bright >> 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const Image16 img = TestImages::Generated(
            c.w, c.h, [&](int x, int y) { return grey(x % c.xstep == 0 && y % c.ystep == 0 ? bright : 0); });
        std::vector<unsigned char> bitmap;
        const Fractions f = convert4(img, bitmap);
        const float brightFraction = index * (1.0f / 16383.0f);
        EXPECT_FLOAT_EQ(f.f83, brightFraction);
        EXPECT_FLOAT_EQ(f.f17, c.gridded ? brightFraction : 0.0f);

        float t17 = -1, t50 = -1, t95 = -1;
        MP_convertToMTB2(img.data(), bitmap.data(), c.w, c.h, &t17, &t50, &t95);
        EXPECT_EQ(t17, 0.0f);
        EXPECT_FLOAT_EQ(t95, brightFraction);
    }
}

TEST_F(ThresholdBitmap, SmoothingMatchesTheBoxAverage)
{
    struct Case {
        int size, w, h;
        int lo, hi;  // window x - lo .. x + hi
    };
    const Case cases[] = {
        {2, 37, 23, 1, 2},  // 4 x 4 path
        {2, 4, 100, 1, 2},  // too narrow for it: the N x N path with n = 2, same window
        {2, 100, 4, 1, 2},  // too low for it
        {3, 31, 17, 2, 3},  // 6 x 6
        {40, 9, 12, 7, 8},  // n limited to width - 1 = 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << ", " << c.w << " x " << c.h);
        std::vector<unsigned char> bitmap = randomBitmap(c.w, c.h, 7u + c.w);
        const std::uint32_t mul = 1048576u / static_cast<std::uint32_t>(c.lo + c.hi + 1);
        const std::vector<unsigned char> expected = boxReference(bitmap, c.w, c.h, c.lo, c.hi, mul);
        std::vector<unsigned char> scratch(bitmap.size());
        MP_smoothMTB(c.size, c.w, c.h, bitmap.data(), scratch.data());
        EXPECT_EQ(bitmap, expected);
    }

    // The N x N form truncates its reciprocal: a constant area of level 1 averaged over 6 becomes 0.
    std::vector<unsigned char> ones(20 * 20, 1), scratch(ones.size());
    MP_smoothMTBNxN(3, 20, 20, ones.data(), scratch.data());
    EXPECT_EQ(ones[210], 0);

    // Nothing to average: size 0, and a bitmap one pixel wide (no window; no division by zero).
    std::vector<unsigned char> column = randomBitmap(1, 9, 3);
    const std::vector<unsigned char> copy = column;
    MP_smoothMTBNxN(0, 1, 9, column.data(), scratch.data());
    MP_smoothMTB(2, 1, 9, column.data(), scratch.data());
    EXPECT_EQ(column, copy);
}

TEST_F(ThresholdBitmap, ConversionAndSmoothingInOneSweep)
{
    // The one-sweep form gives the bitmap and fractions of the conversion followed by the
    // smoothing, for picture sizes on and around the row ring's limits.
    for (const auto& [w, h] : {std::pair{37, 23}, std::pair{5, 5}, std::pair{6, 200}, std::pair{203, 5},
                               std::pair{4, 9}, std::pair{9, 4}, std::pair{1, 1}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const Image16 img = TestImages::Noise(w, h, 17u + w * h);
        std::vector<unsigned char> expected, scratch(static_cast<size_t>(w) * h);
        const Fractions f = convert4(img, expected);
        MP_smoothMTB(2, w, h, expected.data(), scratch.data());
        std::vector<unsigned char> bitmap(expected.size(), 0xEE);
        Fractions g;
        MP_convertToSmoothedMTB(img.data(), bitmap.data(), scratch.data(), w, h, &g.f17, &g.f50, &g.f83);
        EXPECT_EQ(bitmap, expected);
        EXPECT_EQ(g.f17, f.f17);
        EXPECT_EQ(g.f83, f.f83);
    }
}

TEST_F(ThresholdBitmap, MedianRemovesIsolatedPixels)
{
    std::vector<unsigned char> b(9 * 7, 2), scratch(b.size());
    b[3 * 9 + 4] = 0;  // single outlier
    b[0] = 3;          // corner outlier (edges repeated: 4 of 9 values are 3)
    MP_smoothmedianMTB3x3(9, 7, b.data(), scratch.data());
    EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](unsigned char v) { return v == 2; }));
}

TEST_F(ThresholdBitmap, Congruence)
{
    // Identical 10 x 10 bitmaps: 9 of the 100 positions are sampled (rows and columns 0, 4, 8).
    // Counting against the nominal 100 / 16 positions would give 1.44 and read as "already
    // congruent" for nearly any pair of small bitmaps; the share is of the positions compared.
    const std::vector<unsigned char> a = randomBitmap(10, 10, 1);
    EXPECT_FLOAT_EQ(MP_calcMTBcongruence(a.data(), a.data(), 10, 10), 1.0f);
    EXPECT_FLOAT_EQ(MP_calcMTBcongruenceFull(a.data(), a.data(), 10, 10), 1.0f);
    std::vector<unsigned char> b = a;
    b[0] ^= 1;           // sampled position (0, 0)
    b[4 * 10 + 8] ^= 1;  // sampled (8, 4)
    b[5 * 10 + 5] ^= 1;  // not sampled
    // 7 of 9 (the nominal count would give 7 * 16 / 100 = 1.12).
    EXPECT_FLOAT_EQ(MP_calcMTBcongruence(a.data(), b.data(), 10, 10), 7.0f / 9.0f);
    EXPECT_FLOAT_EQ(MP_calcMTBcongruenceFull(a.data(), b.data(), 10, 10), 0.97f);

    // Sides that are multiples of 4 sample exactly one pixel in 16.
    const std::vector<unsigned char> c = randomBitmap(64, 48, 2), d = randomBitmap(64, 48, 3);
    int equal = 0;
    for (int y = 0; y < 48; y += 4)
        for (int x = 0; x < 64; x += 4)
            equal += c[static_cast<size_t>(y) * 64 + x] == d[static_cast<size_t>(y) * 64 + x];
    EXPECT_FLOAT_EQ(MP_calcMTBcongruence(c.data(), d.data(), 64, 48), equal * 16.0f / (64 * 48));

    EXPECT_EQ(MP_calcMTBcongruence(nullptr, a.data(), 10, 10), 0.0f);
    EXPECT_EQ(MP_calcMTBcongruenceFull(a.data(), nullptr, 10, 10), 0.0f);
    EXPECT_EQ(MP_calcMTBcongruence(a.data(), a.data(), 0, 10), 0.0f);
    EXPECT_EQ(MP_MT_calcMTBcongruenceFull(nullptr, a.data(), 10, 10), 0.0f);

    // The pool form counts the same, for any band count (also more bands than rows).
    const int savedThreads = MP_UI_GetIdealThreadCount();
    const std::vector<unsigned char> e = randomBitmap(333, 7, 4), f = randomBitmap(333, 7, 5);
    const float serial = MP_calcMTBcongruenceFull(e.data(), f.data(), 333, 7);
    EXPECT_GT(serial, 0.15f);
    for (int threads : {1, 3, 16}) {
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_FLOAT_EQ(MP_MT_calcMTBcongruenceFull(e.data(), f.data(), 333, 7), serial) << threads << " bands";
    }
    MP_UI_SetIdealThreadCount(savedThreads);
}

TEST_F(ThresholdBitmap, ColourCongruence)
{
    const Image16 red = TestImages::Filled(4, 3, {65535, 0, 0});
    const Image16 green = TestImages::Filled(4, 3, {0, 30000, 0});
    const Image16 mixed = TestImages::Generated(4, 3, [](int x, int) {
        return x < 2 ? Pixel{65535, 0, 0} : Pixel{0, 30000, 0};
    });
    MP_RGBCongruence r = MP_calcRGBcongruenceFull(red.data(), red.data(), 4, 3);
    EXPECT_FLOAT_EQ(r.congruence, 1.0f);
    EXPECT_FLOAT_EQ(r.distance, 0.0f);
    r = MP_calcRGBcongruenceFull(red.data(), mixed.data(), 4, 3);  // half the pixels sqrt(2) apart
    EXPECT_NEAR(r.distance, std::sqrt(2.0f) / 2, 1e-5f);
    EXPECT_NEAR(r.congruence, 1.0f - std::sqrt(2.0f) / 2, 1e-5f);
    r = MP_calcRGBcongruenceFull(red.data(), green.data(), 4, 3);
    EXPECT_NEAR(r.distance, std::sqrt(2.0f), 1e-5f);
    EXPECT_EQ(MP_calcRGBcongruenceFull(nullptr, red.data(), 4, 3).congruence, 0.0f);
}

TEST_F(ThresholdBitmap, ExposuresOfOneSceneAreCongruent)
{
    const Image16 photo = TestImages::LoadSharedHDR16("data/hdr/mpi_atrium_3.hdr", 320);
    ASSERT_GT(photo.width, 0);
    const int w = photo.width, h = photo.height;
    // One stop darker (in the picture's 1 / 2.2 gamma), and a copy moved by 6 pixels.
    const Image16 darker = TestImages::Generated(w, h, [&](int x, int y) {
        Pixel p = photo.pixel(x, y);
        for (auto& v : p) v = static_cast<unsigned short>(v * 0.7297);
        return p;
    });
    const Image16 moved =
        TestImages::Generated(w, h, [&](int x, int y) { return photo.pixel(std::min(w - 1, x + 6), y); });

    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(photo.data(), w, h), 1);
    EXPECT_FLOAT_EQ(MP_UI_CalcImageCongruence(photo.data(), photo.data(), w, h), 1.0f);
    const float sameScene = MP_UI_CalcImageCongruence(photo.data(), darker.data(), w, h);
    const float movedScene = MP_UI_CalcImageCongruence(photo.data(), moved.data(), w, h);
    EXPECT_GT(sameScene, 0.9f);
    EXPECT_LT(movedScene, sameScene - 0.1f);
    EXPECT_EQ(MP_UI_CalcImageCongruence(nullptr, photo.data(), w, h), 0.0f);

    // The constant-source form measures against a prepared reference and leaves the exposure's
    // smoothed bitmap behind.
    std::vector<unsigned char> reference(static_cast<size_t>(w) * h), scratch(reference.size()), out(reference.size());
    MP_convertToMTB(photo.data(), reference.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, reference.data(), scratch.data());
    EXPECT_FLOAT_EQ(
        MP_UI_CalcImageCongruenceConstantSrc(reference.data(), scratch.data(), out.data(), darker.data(), w, h),
        sameScene);
    EXPECT_FLOAT_EQ(MP_calcMTBcongruenceFull(reference.data(), out.data(), w, h), sameScene);
}

TEST_F(ThresholdBitmap, ConcurrentConversionsAgreeWithSerialOnes)
{
    // Alignment jobs convert and smooth on several threads at once: each keeps its tables per call.
    constexpr int kJobs = 6;
    std::vector<Image16> inputs;
    for (int j = 0; j < kJobs; ++j) inputs.push_back(TestImages::Noise(211 + j, 97, 10u + j));
    auto run = [&](int j) {
        const Image16& img = inputs[static_cast<size_t>(j)];
        std::vector<unsigned char> b(static_cast<size_t>(img.width) * img.height), s(b.size());
        for (int rep = 0; rep < 20; ++rep) {
            MP_convertToMTB(img.data(), b.data(), img.width, img.height, nullptr, nullptr, nullptr);
            MP_smoothMTB(2, img.width, img.height, b.data(), s.data());
        }
        return b;
    };
    std::vector<std::vector<unsigned char>> serial, parallel(kJobs);
    for (int j = 0; j < kJobs; ++j) serial.push_back(run(j));
    std::vector<std::thread> threads;
    for (int j = 0; j < kJobs; ++j) threads.emplace_back([&, j] { parallel[static_cast<size_t>(j)] = run(j); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(parallel, serial);
}

}  // namespace
