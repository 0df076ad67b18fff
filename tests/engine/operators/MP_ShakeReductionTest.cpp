// The camera-shake reduction: its scale levels, the kernel weights from an estimate, one level
// against a double-precision reference written from the formulas (grid estimate, normalise and cut,
// reduced deconvolution), the cases that keep the picture, and the artefact and noise limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_ShakeReduction.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

class ShakeReduction : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 3); }
};

std::unique_ptr<MP_Params> controls(float shake, float type, float strength, float fineness, float quality,
                                    float artefacts, float noise)
{
    auto p = KernelRecords::EngineRecord();
    const float v[7] = {shake, type, strength, fineness, quality, artefacts, noise};
    for (int r = 0; r < 7; ++r) p->p[r][0] = v[r];
    p->p[7][1] = 100.0f;
    return p;
}

// Noise smeared along a 5-pixel horizontal streak: a picture a shaken camera could have taken.
Image16 streaked(int w, int h)
{
    const Image16 noise = TestImages::Noise(w, h, 8);
    return TestImages::Generated(w, h, [&](int x, int y) {
        int s[3] = {0, 0, 0};
        for (int k = -2; k <= 2; ++k)
            for (int c = 0; c < 3; ++c) s[c] += noise.at(std::clamp(x + k, 0, w - 1), y, c);
        return TestImages::Pixel{static_cast<unsigned short>(s[0] / 5), static_cast<unsigned short>(s[1] / 5),
                                 static_cast<unsigned short>(s[2] / 5)};
    });
}

int luminance(const Image16& p, int x, int y)
{
    return static_cast<int>((4898LL * p.at(x, y, 0) + 9617LL * p.at(x, y, 1) + 1867LL * p.at(x, y, 2)) >> 14);
}

// One level of radius rho with the reduced deconvolution, in double precision.
Image16 oneLevel(const Image16& src, int rho, double t, double q, double e, double A, double N)
{
    const int W = src.width, H = src.height;
    std::vector<int> L(W * H), E(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) L[y * W + x] = luminance(src, x, y);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int s = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    s += std::abs(L[y * W + x] - L[std::clamp(y + j, 0, H - 1) * W + std::clamp(x + i, 0, W - 1)]);
            E[y * W + x] = s >> 3;
        }
    const int g = std::max(1, std::min(W, H) / 53);
    const int hx = W / 2 - rho - 1, hy = H / 2 - rho - 1;
    const int ax = 2 * hx / g + 1, by = 2 * hy / g + 1;
    const int side = 2 * rho + 1;
    std::vector<double> est(side * side);
    auto I = [&](int x, int y) { return (1 - t) * L[y * W + x] + t * E[y * W + x]; };
    for (int dy = -rho; dy <= rho; ++dy)
        for (int dx = -rho; dx <= rho; ++dx) {
            double sum = 0;
            for (int b = 0; b < by; ++b)
                for (int a = 0; a < ax; ++a) {
                    const int x = rho + 1 + a * g, y = rho + 1 + b * g;
                    const double d = (I(x + dx, y + dy) - I(x, y)) / 65535.0;
                    sum += d * d;
                }
            est[(dy + rho) * side + dx + rho] = 1 - std::sqrt(sum / (ax * by));
        }
    double mn = 1, mx = 0;
    for (double v : est) {
        if (v > 0 && v < mn) mn = v;
        mx = std::max(mx, v);
    }
    const double range = mx - mn > 0 ? mx - mn : 1;
    const double exponent = 1 + 0.5 * (1 + 3 * (1 - t));
    for (double& v : est) v = std::pow(std::max(0.0, (v - mn) / range), exponent);
    double threshold = 1;
    for (int k = 0; k < 200; ++k) {
        threshold *= 0.95;
        const long kept = std::count_if(est.begin(), est.end(), [&](double v) { return v >= threshold; });
        if (static_cast<double>(kept) / est.size() >= q) break;
    }
    std::vector<int> w(side * side);
    for (int i = 0; i < side * side; ++i) w[i] = est[i] < threshold ? 0 : static_cast<int>(255 * est[i]);
    w[rho * side + rho] = 255;
    Image16 out = src;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double ws = 0, ls = 0;
            for (int dy = std::max(-rho, -y); dy <= std::min(rho, H - 1 - y); ++dy)
                for (int dx = std::max(-rho, -x); dx <= std::min(rho, W - 1 - x); ++dx) {
                    ws += w[(dy + rho) * side + dx + rho];
                    ls += w[(dy + rho) * side + dx + rho] * static_cast<double>(L[(y + dy) * W + x + dx]);
                }
            const double l = L[y * W + x];
            const double ratio = ls / (ws * (l + 1));
            const double nw = (1 - N) + std::sqrt(E[y * W + x] / 65535.0) * N;
            const double G = (1 - nw) + nw * (1 - (ratio - 1) * e);
            const double D = std::min(1.0, std::abs(l / 65535.0 * (G - 1)));
            const double a = (1 - A) + A * std::pow(1 - D, 16);
            const double gain = std::max(0.0, (1 - a) + a * G);
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = static_cast<unsigned short>(std::min(65535.0, src.at(x, y, c) * gain));
        }
    return out;
}

}  // namespace

TEST_F(ShakeReduction, ScaleLevels)
{
    struct Case {
        const char* name;
        float shake, fineness, preview;
        int width, height;
        std::vector<int> levels;
    } cases[] = {
        {"defaults", 0.5f, 0.499f, 1.0f, 400, 400, {25, 12, 6, 3, 1}},
        {"Verwacklung 1, Feinheit 1",
         1.0f,
         1.0f,
         1.0f,
         400,
         400,
         {50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 1}},
        {"Feinheit 1: 14 radii, 12 levels", 0.5f, 1.0f, 1.0f, 400, 400, {25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 1}},
        {"Verwacklung 0", 0.0f, 0.499f, 1.0f, 400, 400, {1}},
        {"Feinheit 0", 0.5f, 0.0f, 1.0f, 400, 400, {25, 5}},
        {"a 40-pixel-high picture", 0.5f, 0.499f, 1.0f, 400, 40, {10, 10, 6, 3, 1}},
        {"half-size preview", 0.5f, 0.499f, 0.5f, 400, 400, {13, 6, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MP_shakeLevels(1.0f + c.shake * 49.0f * c.preview, 0.6f * c.fineness + 0.2f, c.width, c.height),
                  c.levels);
    }
}

// An estimate with a streak: the centre weighs 255, the kept cells are the largest ones and at least
// the share asked for, each trunc(255 v) of its shaped value. A uniform estimate leaves no weight.
TEST_F(ShakeReduction, KernelWeightsFromAnEstimate)
{
    const int rho = 4, side = 2 * rho + 1;
    std::vector<float> estimate(MP_SHAKE_SIDE * MP_SHAKE_SIDE, 0.0f);
    auto at = [](int dx, int dy) { return (dy + MP_SHAKE_MAX_RADIUS) * MP_SHAKE_SIDE + dx + MP_SHAKE_MAX_RADIUS; };
    for (int dy = -rho; dy <= rho; ++dy)
        for (int dx = -rho; dx <= rho; ++dx)
            estimate[at(dx, dy)] =
                1.0f - 0.05f * std::abs(dy) * std::abs(dy) - 0.01f * std::abs(dx) - 0.002f * (dx + rho);
    estimate[at(0, 0)] = 1.0f;
    std::vector<int> weights(MP_SHAKE_SIDE * MP_SHAKE_SIDE, -1);
    const float exponent = 3.0f, share = 0.2f * 0.5f * 0.5f + 0.05f;
    ASSERT_TRUE(MP_shakeKernelWeights(estimate.data(), rho, exponent, share, weights.data()));
    EXPECT_EQ(weights[at(0, 0)], 255);
    double mn = 1, mx = 0;
    for (int dy = -rho; dy <= rho; ++dy)
        for (int dx = -rho; dx <= rho; ++dx) {
            mn = std::min(mn, static_cast<double>(estimate[at(dx, dy)]));
            mx = std::max(mx, static_cast<double>(estimate[at(dx, dy)]));
        }
    int kept = 0;
    double smallestKept = 2, largestDropped = -1;
    for (int dy = -rho; dy <= rho; ++dy)
        for (int dx = -rho; dx <= rho; ++dx) {
            const double v = std::pow((estimate[at(dx, dy)] - mn) / (mx - mn), exponent);
            const int w = weights[at(dx, dy)];
            if (w > 0) {
                ++kept;
                smallestKept = std::min(smallestKept, v);
                EXPECT_NEAR(w, std::floor(255 * v), 1.0) << dx << ", " << dy;
            } else {
                largestDropped = std::max(largestDropped, v);
            }
        }
    EXPECT_GE(kept, share * side * side);
    EXPECT_LT(kept, side * side);
    EXPECT_GT(smallestKept, largestDropped);
    EXPECT_EQ(weights[at(rho + 1, 0)], 0);  // beyond the level's cells

    std::vector<float> uniform(MP_SHAKE_SIDE * MP_SHAKE_SIDE, 1.0f);
    EXPECT_FALSE(MP_shakeKernelWeights(uniform.data(), rho, exponent, share, weights.data()));
    EXPECT_TRUE(std::all_of(weights.begin(), weights.end(), [](int w) { return w == 0; }));
}

// A single level of radius 5 ("Verwacklung" 0.1: r0 5.9; "Feinheit" 0: the next radius 1.18 is
// below 1.4) on the luminance, the edges and both mixed.
TEST_F(ShakeReduction, OneLevelFollowsTheReference)
{
    const Image16 src = streaked(60, 48);
    struct Case {
        const char* name;
        float type, strength, artefacts, noise;
    } cases[] = {
        {"luminance", 0.0f, 0.5f, 0.75f, 0.5f},
        {"edges", 1.0f, 0.3f, 0.2f, 0.0f},
        {"mixed", 0.4f, 0.7f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = controls(0.1f, c.type, c.strength, 0.0f, 0.4975f, c.artefacts, c.noise);
        const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelKernelSharpen, src, *p);
        const double q = 0.2 * 0.4975 * 0.4975 + 0.05;
        const Image16 expected = oneLevel(src, 5, c.type, q, 15.0 * c.strength, c.artefacts, c.noise);
        EXPECT_GT(TestSupport::LargestDifference(expected.pixels, src.pixels), 1000);
        TestSupport::ExpectCloseToReference(out, expected, 2, 0.05);
    }
}

// "Stärke" 0 returns the source exactly; a uniform picture leaves no kernel weight and a picture one
// pixel wide no estimate grid: the levels then keep their input, so the picture stays exactly.
TEST_F(ShakeReduction, CasesThatKeepThePicture)
{
    const Image16 noise = TestImages::Noise(45, 38, 3);
    const Image16 grey = TestImages::Filled(45, 38, {20000, 40000, 60000});
    const Image16 column = TestImages::Noise(1, 30, 6);
    const auto defaults = controls(0.5f, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f);
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelKernelSharpen, noise,
                                         *controls(0.5f, 0.0f, 0.0f, 0.499f, 0.4975f, 0.75f, 0.5f))
                  .pixels,
              noise.pixels);
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelKernelSharpen, grey, *defaults).pixels, grey.pixels);
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelKernelSharpen, column, *defaults).pixels, column.pixels);
}

// With a selection in use the full task runs: a pixel of luminance 0 (here a blue of 8, below one
// 14-bit luminance step) keeps its value instead of dividing by 0, and the rest is sharpened.
TEST_F(ShakeReduction, FullTaskKeepsPixelsOfLuminanceZero)
{
    Image16 src = streaked(50, 40);
    for (int y = 10; y < 20; ++y)
        for (int x = 12; x < 30; ++x) src.at(x, y, 0) = 0, src.at(x, y, 1) = 0, src.at(x, y, 2) = 8;
    ASSERT_EQ(luminance(src, 12, 10), 0);
    auto p = controls(0.2f, 0.0f, 1.0f, 0.499f, 0.4975f, 0.0f, 0.0f);
    float* set = p->p[8];
    set[0] = 1.0f, set[1] = 1.0f, set[2] = 1.0f, set[3] = 0.0f, set[4] = 0.5f, set[5] = 1.0f, set[6] = 0.5f,
    set[7] = 0.5f;
    const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelKernelSharpen, src, *p);
    for (int y = 10; y < 20; ++y)
        for (int x = 12; x < 30; ++x) ASSERT_EQ(out.pixel(x, y), src.pixel(x, y)) << x << ", " << y;
    EXPECT_GT(TestSupport::LargestDifference(out.pixels, src.pixels), 1000);
}

// "Artefakte" 1 lets a large change through only by (1 - |D|)^16: where the unlimited run moved the
// luminance by more than 30 % the limited one stays within 1 % of that move. "Rauschreduktion" 1
// keeps a flat area (edge plane 0) exactly: each level's changes reach one pixel further into it,
// so the five levels leave all but its last seven columns as they were.
TEST_F(ShakeReduction, ArtefactAndNoiseLimits)
{
    const Image16 src = streaked(60, 48);
    const auto unlimited = controls(0.1f, 0.0f, 1.0f, 0.0f, 0.4975f, 0.0f, 0.0f);
    const auto limited = controls(0.1f, 0.0f, 1.0f, 0.0f, 0.4975f, 1.0f, 0.0f);
    const Image16 free = TestSupport::RunOutOfPlace(MP_calcPixelKernelSharpen, src, *unlimited);
    const Image16 kept = TestSupport::RunOutOfPlace(MP_calcPixelKernelSharpen, src, *limited);
    int large = 0;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            if (std::abs(luminance(free, x, y) - luminance(src, x, y)) < 0.3 * 65535) continue;
            ++large;
            for (int c = 0; c < 3; ++c)
                ASSERT_LE(std::abs(kept.at(x, y, c) - src.at(x, y, c)),
                          0.01 * std::abs(free.at(x, y, c) - src.at(x, y, c)) + 1)
                    << x << ", " << y;
        }
    EXPECT_GT(large, 0);

    // A bright dot on a dark streaked ground: its ratio to its neighbourhood is far below 1, so its
    // change would exceed the whole range; at "Artefakte" 1 it counts as the whole range and lets
    // nothing through, where (1 - |D|)^16 of a larger |D| would blow the dot up.
    Image16 dot = src;
    for (unsigned short& v : dot.pixels) v /= 2;
    dot.at(30, 24, 0) = dot.at(30, 24, 1) = dot.at(30, 24, 2) = 50000;
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelKernelSharpen, dot, *limited).pixel(30, 24), dot.pixel(30, 24));
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelKernelSharpen, dot, *unlimited).at(30, 24, 0), 65535);

    Image16 half = src;
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < 30; ++x) half.at(x, y, 0) = 30000, half.at(x, y, 1) = 31000, half.at(x, y, 2) = 29000;
    const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelKernelSharpen, half,
                                                   *controls(0.5f, 0.0f, 1.0f, 0.499f, 0.4975f, 0.75f, 1.0f));
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < 23; ++x) ASSERT_EQ(out.pixel(x, y), half.pixel(x, y)) << x << ", " << y;
    EXPECT_GT(TestSupport::LargestDifference(out.pixels, half.pixels), 1000);
}
