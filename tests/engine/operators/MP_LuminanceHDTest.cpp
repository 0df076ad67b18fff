// The luminance HD denoise and sharpen operators against a per-pixel reference written from their
// formulas (clipped patch and window for every pixel, quantised distance, one luminance weight for
// all channels), their quality tables, and the pictures that must come back as they went in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "KernelRecords.h"
#include "MP_KernelDispatcher.h"
#include "MP_Engine.h"
#include "MP_LuminanceHD.h"
#include "MP_Params.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

class LuminanceHD : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
};

// Operator rows: strength, quality, a flat "Maskierung" at mask, the layer row (normal at opacity)
// and no selective areas. The iterated denoise has its "Iterationen" slider in row 2.
std::unique_ptr<MP_Params> record(float s, float q, float mask = 1.0f, bool iterated = false, float opacity = 100.0f)
{
    auto p = KernelRecords::EngineRecord();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = s;
    p->p[1][0] = q;
    const int spline = iterated ? 3 : 2;
    if (iterated) p->p[2][0] = 0.05f;
    for (int k = 0; k < 6; ++k) {
        p->p[spline][2 * k] = 0.2f * static_cast<float>(k);
        p->p[spline][2 * k + 1] = mask;
    }
    p->p[spline + 1][1] = opacity;
    return p;
}

Image16 run(Driver driver, const Image16& pic, MP_Params* p)
{
    Image16 in = pic, out(pic);
    std::fill(out.pixels.begin(), out.pixels.end(), 7);
    EXPECT_EQ(driver(pic.width, pic.height, in.data(), out.data(), 6, 6, p), MP_SUCCESS);
    EXPECT_EQ(in.pixels, pic.pixels);
    return out;
}

// The operator restated per pixel: float copy, clipped patch and window, D = trunc(Sl 65535 / Sk)
// (limited to the table), W = exp(-(D / 65535)^2 / h^2), mask m flat.
Image16 reference(const Image16& pic, const MP_Params& p, int K, int L, float m, bool sharpen)
{
    const int w = pic.width, hgt = pic.height;
    const float c = 1.5259022e-05f;
    std::vector<float> F(static_cast<std::size_t>(w) * hgt * 4);
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x) {
            float* f = &F[(static_cast<std::size_t>(y) * w + x) * 4];
            for (int k = 0; k < 3; ++k) f[k] = pic.at(x, y, k) * c;
            f[3] = p.lumr * f[0] + p.lumg * f[1] + p.lumb * f[2];
        }
    const auto at = [&](int x, int y) { return &F[(static_cast<std::size_t>(y) * w + x) * 4]; };
    const float s = p.p[0][0], sc = p.previewscalingfactor;
    const float h = (1.0f - std::pow(1.0f - sc, 0.5f)) * (s * s * sc * 0.09f) + 0.000001f;
    Image16 out(pic);
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x) {
            const int top = std::max(0, y - K) - y, bottom = std::min(hgt - 1, y + K) - y;
            const int left = std::max(0, x - K) - x, right = std::min(w - 1, x + K) - x;
            double N[3] = {0, 0, 0}, Z = 0;
            for (int v = std::max(y - L, -top); v <= std::min(y + L, hgt - 1 - bottom); ++v) {
                const int r = L - std::abs(v - y);
                for (int u = std::max(x - r, -left); u <= std::min(x + r, w - 1 - right); ++u) {
                    float sk = 0, sl = 0;
                    for (int dy = top; dy <= bottom; ++dy)
                        for (int dx = std::max(left, -(K - std::abs(dy))); dx <= std::min(right, K - std::abs(dy));
                             ++dx) {
                            const float k = std::exp(-static_cast<float>(dx * dx + dy * dy));
                            const float d = at(u + dx, v + dy)[3] - at(x + dx, y + dy)[3];
                            sk += k;
                            sl += k * d * d;
                        }
                    const float D = std::min(std::trunc(sl * (65535.0f / sk)), 65535.0f);
                    const float W = std::exp(-(D * c) * (D * c) / (h * h));
                    for (int k = 0; k < 3; ++k) N[k] += W * at(u, v)[k];
                    Z += W;
                }
            }
            for (int k = 0; k < 3; ++k) {
                const double o = at(x, y)[k], mean = N[k] / Z;
                const double e = sharpen ? o + 1.2 * (o - mean) : mean;
                const double v = std::clamp(o * (1 - m) + e * m, 0.0, 1.0);
                out.at(x, y, k) = static_cast<unsigned short>(v * 65535.0);
            }
        }
    return out;
}

int largestDifference(const Image16& a, const Image16& b)
{
    int d = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) d = std::max(d, std::abs(a.pixels[i] - b.pixels[i]));
    return d;
}

// Smooth colour ramps with noise: a picture where similar patches exist and differ.
Image16 noisyRamp(int w, int h)
{
    const Image16 noise = TestImages::Noise(w, h, 21);
    return TestImages::Generated(w, h, [&](int x, int y) -> TestImages::Pixel {
        const auto v = [&](int ch, int base) {
            return static_cast<unsigned short>(base + 700 * x + 400 * y + noise.at(x, y, ch) / 16);
        };
        return {v(0, 12000), v(1, 9000), v(2, 6000)};
    });
}

}  // namespace

TEST(LuminanceHDShape, QualityLevelsChoosePatchAndSearch)
{
    struct Case {
        const char* name;
        MP_LumHDFamily family;
        float q;
        int level, patch, search;
    } cases[] = {
        {"HD default 0.223", MP_LUMHD_HD, 0.223f, 2, 2, 3},
        {"HD 1 (level 0)", MP_LUMHD_HD, 0.0f, 0, 1, 1},
        {"HD level 1", MP_LUMHD_HD, 0.1115f, 1, 1, 2},
        {"HD 10 (level 9)", MP_LUMHD_HD, 1.0f, 9, 2, 10},
        {"HD iter always patch 1", MP_LUMHD_ITER, 1.0f, 9, 1, 10},
        {"UHD default 0.5", MP_LUMHD_UHD, 0.5f, 4, 2, 15},
        {"UHD 11", MP_LUMHD_UHD, 0.0f, 0, 2, 11},
        {"UHD 20", MP_LUMHD_UHD, 1.0f, 9, 2, 20},
        {"beyond the slider: level 9", MP_LUMHD_HD, 4.0f, 9, 2, 10},
        {"below the slider: level 0", MP_LUMHD_UHD, -2.0f, 0, 2, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MP_LumHDShape s = MP_lumHDShape(c.family, c.q);
        EXPECT_EQ(s.level, c.level);
        EXPECT_EQ(s.patch, c.patch);
        EXPECT_EQ(s.search, c.search);
    }
}

TEST_F(LuminanceHD, FollowsThePerPixelReference)
{
    const Image16 pic = noisyRamp(41, 33);
    struct Case {
        const char* name;
        Driver driver;
        float s, q, mask;
        int K, L;
        bool sharpen, iterated;
    } cases[] = {
        {"HD quality 2", MP_calcPixelDeNoiseLumHD, 0.5f, 0.223f, 1.0f, 2, 3, false, false},
        {"HD quality 9, half mask", MP_calcPixelDeNoiseLumHD, 0.8f, 1.0f, 0.5f, 2, 10, false, false},
        {"HD quality 0", MP_calcPixelDeNoiseLumHD, 0.5f, 0.0f, 1.0f, 1, 1, false, false},
        {"HD iter quality 9", MP_calcPixelDeNoiseLumIterHD, 0.5f, 1.0f, 1.0f, 1, 10, false, true},
        {"UHD level 1", MP_calcPixelDeNoiseLumUHD, 0.5f, 0.112f, 1.0f, 2, 12, false, false},
        {"sharpen quality 2", MP_calcPixelHDLumSharpen, 0.5f, 0.223f, 1.0f, 2, 3, true, false},
        {"sharpen quality 1, half mask", MP_calcPixelHDLumSharpen, 0.9f, 0.112f, 0.5f, 1, 2, true, false},
        {"UHD sharpen level 0", MP_calcPixelUHDLumSharpen, 0.5f, 0.0f, 1.0f, 2, 11, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(c.s, c.q, c.mask, c.iterated);
        const Image16 expected = reference(pic, *p, c.K, c.L, c.mask, c.sharpen);
        const Image16 out = run(c.driver, pic, p.get());
        EXPECT_LE(largestDifference(out, expected), 1);
        EXPECT_GT(largestDifference(out, pic), 30) << "the filter should act on this picture";
    }
}

// A constant picture, a 1 x 1 picture and a mask of 0 give the input back through the float round
// trip; on the constant picture the mean of n equal values may round one unit down.
TEST_F(LuminanceHD, PicturesThatComeBackUnchanged)
{
    const Image16 flat = TestImages::Filled(70, 20, {30000, 257, 65535});
    const Image16 one = TestImages::Filled(1, 1, {1234, 40000, 261});
    const Image16 noisy = noisyRamp(30, 20);
    struct Case {
        const char* name;
        Driver driver;
        const Image16* pic;
        float s, q, mask;
        int tolerance;
    } cases[] = {
        {"constant, denoise level 9", MP_calcPixelDeNoiseLumHD, &flat, 1.0f, 1.0f, 1.0f, 1},
        {"constant, sharpen", MP_calcPixelHDLumSharpen, &flat, 1.0f, 0.5f, 1.0f, 1},
        {"1 x 1, UHD", MP_calcPixelDeNoiseLumUHD, &one, 1.0f, 1.0f, 1.0f, 0},
        {"1 x 1, UHD sharpen", MP_calcPixelUHDLumSharpen, &one, 1.0f, 1.0f, 1.0f, 0},
        {"mask 0, denoise", MP_calcPixelDeNoiseLumHD, &noisy, 1.0f, 0.5f, 0.0f, 0},
        {"mask 0, sharpen", MP_calcPixelHDLumSharpen, &noisy, 1.0f, 0.5f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(c.s, c.q, c.mask);
        EXPECT_LE(largestDifference(run(c.driver, *c.pic, p.get()), TestSupport::Requantised(*c.pic)), c.tolerance);
    }
}

// Columns of two colours with one luminance: every patch looks alike, so even at "Schärfe" /
// "Stärke" 0 (only distance 0 counts) the denoise mixes the colours and the sharpen pushes them
// apart, past the range where they overshoot.
TEST_F(LuminanceHD, StrengthZeroStillActsOnColourUnderEqualLuminance)
{
    // Weights 0.25, 0.5, 0.25: (40000, 20000, 40000) and (20000, 40000, 20000) share luminance 30000.
    const Image16 pic = TestImages::Generated(24, 16, [](int x, int) -> TestImages::Pixel {
        if (x % 2 == 0) return {40000, 20000, 40000};
        return {20000, 40000, 20000};
    });
    auto denoise = record(0.0f, 0.223f);
    denoise->lumr = denoise->lumb = 0.25f;
    denoise->lumg = 0.5f;
    const Image16 smooth = run(MP_calcPixelDeNoiseLumHD, pic, denoise.get());
    auto sharpen = record(0.0f, 0.223f);
    sharpen->lumr = sharpen->lumb = 0.25f;
    sharpen->lumg = 0.5f;
    const Image16 sharp = run(MP_calcPixelHDLumSharpen, pic, sharpen.get());
    const int x = 12, y = 8;  // an inner pixel of the first colour
    EXPECT_LT(smooth.at(x, y, 0), 36000);
    EXPECT_GT(smooth.at(x, y, 0), 24000);
    EXPECT_GT(sharp.at(x, y, 0), 40000 + 4000);
    EXPECT_LT(sharp.at(x + 1, y, 0), 20000 - 4000);
}

// Random two-level textures near white (left) and near black (right), with a contrast the noise
// width of "Stärke" 1 still averages: the mean of an upper pixel lies well below it and that of a
// lower pixel well above, so c + 1.2 (c - mean) leaves the range both ways.
TEST_F(LuminanceHD, SharpenOvershootIsWrittenAsBlackAndWhite)
{
    const Image16 noise = TestImages::Noise(40, 30, 8);
    const Image16 pic = TestImages::Generated(40, 30, [&](int x, int y) -> TestImages::Pixel {
        const int base = x < 20 ? 49000 : 1000;
        const auto v = static_cast<unsigned short>(base + (noise.at(x, y, 0) < 32768 ? 0 : 15000));
        return {v, v, v};
    });
    auto p = record(1.0f, 1.0f);
    const Image16 out = run(MP_calcPixelHDLumSharpen, pic, p.get());
    int black = 0, white = 0;
    for (unsigned short v : out.pixels) {
        black += v == 0;
        white += v == 65535;
    }
    EXPECT_GT(black, 100);
    EXPECT_GT(white, 100);
}

// The full worker (here at opacity 99.999 %) gives the reduced worker's picture.
TEST_F(LuminanceHD, FullWorkerMatchesReducedAtNormalOpacity)
{
    const Image16 pic = noisyRamp(37, 29);
    for (Driver d : {MP_calcPixelDeNoiseLumHD, MP_calcPixelHDLumSharpen}) {
        auto reduced = record(0.7f, 0.5f);
        auto full = record(0.7f, 0.5f, 1.0f, false, 99.999f);
        EXPECT_LE(largestDifference(run(d, pic, reduced.get()), run(d, pic, full.get())), 1);
    }
}

TEST_F(LuminanceHD, RefusesImpossibleSizesAndLeavesTheDestination)
{
    Image16 pic = TestImages::Noise(8, 8, 3), out = TestImages::Noise(8, 8, 4);
    const Image16 before = out;
    auto p = record(0.5f, 0.5f);
    EXPECT_EQ(MP_calcPixelDeNoiseLumHD(0, 8, pic.data(), out.data(), 6, 6, p.get()), MP_NORESOLUTION);
    EXPECT_EQ(MP_calcPixelHDLumSharpen(8, -1, pic.data(), out.data(), 6, 6, p.get()), MP_NORESOLUTION);
    EXPECT_EQ(MP_calcPixelDeNoiseLumUHD(8, 8, pic.data(), out.data(), 5, 6, p.get()), MP_NORESOLUTION);
    EXPECT_EQ(MP_calcPixelDeNoiseLumHD(8, 8, nullptr, out.data(), 6, 6, p.get()), MP_ZEROPOINTER);
    EXPECT_EQ(out.pixels, before.pixels);
}

// The fixed-value callers reach the drivers by name, in place: the RAW load's denoise at both
// qualities, the RAW adjustment's second denoise run and its closing sharpen, the optimiser's first
// pass with its panel's flat mask.
TEST_F(LuminanceHD, FixedValueCallersRunThroughTheDispatcher)
{
    const Image16 pic = noisyRamp(64, 48);
    struct Case {
        const char* name;
        const char* kernel;
        float s, q, mask;
    } cases[] = {
        {"RAW load, quality 0.112", "MP_calcPixelDeNoiseLumHD", 0.4f, 0.112f, 1.0f},
        {"RAW load, quality 0.445", "MP_calcPixelDeNoiseLumHD", 0.4f, 0.445f, 1.0f},
        {"RAW adjustment, second denoise run", "MP_calcPixelDeNoiseLumHD", 0.4f * 0.33333f, 0.223f * 0.5f, 1.0f},
        {"RAW adjustment, sharpen", "MP_calcPixelHDLumSharpen", 0.5f, 0.223f, 1.0f},
        {"optimiser, first pass", "MP_calcPixelDeNoiseLumHD", 0.4f, 0.112f, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(c.s, c.q, c.mask);
        Image16 work = pic;
        ASSERT_EQ(MP_UI_executeKernel(c.kernel, work.width, work.height, work.data(), work.data(), 6, 6, p.get(), -1,
                                      0.0f, 0.0f),
                  MP_SUCCESS);
        EXPECT_GT(largestDifference(work, pic), 30);
    }
}
