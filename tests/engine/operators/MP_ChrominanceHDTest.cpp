// The chrominance HD denoise and sharpen against a per-pixel reference written from their formulas
// (clipped patch and window for every pixel, quantised distance, each channel weighted by its own
// patch differences), and the pictures that must come back as they went in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_ChrominanceHD.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

class ChrominanceHD : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
};

// Rows: strength, quality, a flat "Maskierung" at mask, the layer normal at opacity, no selective
// areas.
std::unique_ptr<MP_Params> record(float s, float q, float mask = 1.0f, float opacity = 100.0f, float preview = 1.0f)
{
    auto p = KernelRecords::EngineRecord();
    p->previewscalingfactor = preview;
    p->p[0][0] = s;
    p->p[1][0] = q;
    TestSupport::SetFlatMask(*p, 2, mask);
    p->p[3][1] = opacity;
    return p;
}

Image16 run(Driver driver, const Image16& pic, MP_Params* p) { return TestSupport::RunOutOfPlace(driver, pic, *p); }

// The operator restated per pixel and channel: float copy, clipped patch and window,
// D_c = trunc(S_c 65535 / Sk) (limited to the table), W_c = exp(-(D_c / 65535)^2 / h^2) with
// h = (1 - (1 - f)^0.5) s^2 f 0.27 + 0.000001, mask m flat.
Image16 reference(const Image16& pic, const MP_Params& p, int K, int L, float m, bool sharpen)
{
    const int w = pic.width, hgt = pic.height;
    const float c = 1.5259022e-05f;
    const auto F = [&](int x, int y, int k) { return pic.at(x, y, k) * c; };
    const float s = p.p[0][0], f = p.previewscalingfactor;
    const float h = (1.0f - std::pow(1.0f - f, 0.5f)) * (s * s * f * 0.27f) + 0.000001f;
    Image16 out(pic);
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x) {
            const int top = std::max(0, y - K) - y, bottom = std::min(hgt - 1, y + K) - y;
            const int left = std::max(0, x - K) - x, right = std::min(w - 1, x + K) - x;
            double N[3] = {0, 0, 0}, Z[3] = {0, 0, 0};
            for (int v = std::max(y - L, -top); v <= std::min(y + L, hgt - 1 - bottom); ++v) {
                const int r = L - std::abs(v - y);
                for (int u = std::max(x - r, -left); u <= std::min(x + r, w - 1 - right); ++u) {
                    float sk = 0, sl[3] = {0, 0, 0};
                    for (int dy = top; dy <= bottom; ++dy)
                        for (int dx = std::max(left, -(K - std::abs(dy))); dx <= std::min(right, K - std::abs(dy));
                             ++dx) {
                            const float k = std::exp(-static_cast<float>(dx * dx + dy * dy));
                            sk += k;
                            for (int ch = 0; ch < 3; ++ch) {
                                const float d = F(u + dx, v + dy, ch) - F(x + dx, y + dy, ch);
                                sl[ch] += k * d * d;
                            }
                        }
                    for (int ch = 0; ch < 3; ++ch) {
                        const float D = std::min(std::trunc(sl[ch] * (65535.0f / sk)), 65535.0f);
                        const float W = std::exp(-(D * c) * (D * c) / (h * h));
                        N[ch] += W * F(u, v, ch);
                        Z[ch] += W;
                    }
                }
            }
            for (int ch = 0; ch < 3; ++ch) {
                const double o = F(x, y, ch), mean = N[ch] / Z[ch];
                const double e = sharpen ? 2 * o - mean : mean;
                const double v = std::clamp(e * m + o * (1 - m), 0.0, 1.0);
                out.at(x, y, ch) = static_cast<unsigned short>(v * 65535.0);
            }
        }
    return out;
}

// Smooth colour ramps with noise of a different size in each channel.
Image16 noisyRamp(int w, int h)
{
    const Image16 noise = TestImages::Noise(w, h, 31);
    return TestImages::Generated(w, h, [&](int x, int y) -> TestImages::Pixel {
        const auto v = [&](int ch, int base, int divisor) {
            return static_cast<unsigned short>(base + 600 * x + 300 * y + noise.at(x, y, ch) / divisor);
        };
        return {v(0, 12000, 8), v(1, 9000, 32), v(2, 6000, 16)};
    });
}

}  // namespace

// The reference at the quality levels, with a half mask and at a preview scale; and on a two-level
// texture near white in red and near black in blue, where 2 O - M leaves the range and the reduced
// worker writes 65535 and 0.
TEST_F(ChrominanceHD, FollowsThePerPixelReference)
{
    const Image16 pic = noisyRamp(37, 29);
    const Image16 noise = TestImages::Noise(30, 24, 8);
    const Image16 extremes = TestImages::Generated(30, 24, [&](int x, int y) -> TestImages::Pixel {
        const bool up = noise.at(x, y, 0) < 32768;
        return {static_cast<unsigned short>(up ? 63000 : 50000), 30000, static_cast<unsigned short>(up ? 14000 : 800)};
    });
    struct Case {
        const char* name;
        const Image16* pic;
        Driver driver;
        float s, q, mask, preview;
        int K, L;
        bool sharpen, clips;
    } cases[] = {
        {"denoise default quality 0.223: level 2", &pic, MP_calcPixelDeNoiseHD, 0.3f, 0.223f, 1.0f, 1.0f, 2, 3, false},
        {"denoise level 0", &pic, MP_calcPixelDeNoiseHD, 0.6f, 0.0f, 1.0f, 1.0f, 1, 1, false},
        {"denoise level 9, half mask", &pic, MP_calcPixelDeNoiseHD, 0.8f, 1.0f, 0.5f, 1.0f, 2, 10, false},
        {"denoise preview 0.5", &pic, MP_calcPixelDeNoiseHD, 1.0f, 0.223f, 1.0f, 0.5f, 2, 3, false},
        {"sharpen default", &pic, MP_calcPixelHDSharpen, 0.5f, 0.223f, 1.0f, 1.0f, 2, 3, true},
        {"sharpen level 1, half mask", &pic, MP_calcPixelHDSharpen, 0.9f, 0.112f, 0.5f, 1.0f, 1, 2, true},
        {"sharpen beyond white and black", &extremes, MP_calcPixelHDSharpen, 1.0f, 1.0f, 1.0f, 1.0f, 2, 10, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(c.s, c.q, c.mask, 100.0f, c.preview);
        const Image16 expected = reference(*c.pic, *p, c.K, c.L, c.mask, c.sharpen);
        const Image16 out = run(c.driver, *c.pic, p.get());
        EXPECT_LE(TestSupport::LargestDifference(out.pixels, expected.pixels), 1);
        EXPECT_GT(TestSupport::LargestDifference(out.pixels, c.pic->pixels), 30) << "the filter should act";
        if (!c.clips) continue;
        int black = 0, white = 0;
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                white += out.at(x, y, 0) == 65535;
                black += out.at(x, y, 2) == 0;
            }
        EXPECT_GT(white, 50);
        EXPECT_GT(black, 50);
    }
}

// Each channel has its own weights: changing the red channel leaves the green and blue results.
TEST_F(ChrominanceHD, ChannelsAreFilteredApart)
{
    const Image16 pic = noisyRamp(30, 24);
    const Image16 noise = TestImages::Noise(30, 24, 99);
    Image16 otherRed = pic;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) otherRed.at(x, y, 0) = noise.at(x, y, 0);
    for (Driver d : {MP_calcPixelDeNoiseHD, MP_calcPixelHDSharpen}) {
        auto p = record(0.7f, 0.5f);
        const Image16 a = run(d, pic, p.get()), b = run(d, otherRed, p.get());
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                ASSERT_EQ(a.at(x, y, 1), b.at(x, y, 1));
                ASSERT_EQ(a.at(x, y, 2), b.at(x, y, 2));
            }
        EXPECT_NE(a.pixels, b.pixels);
    }
}

// A constant picture, a 1 x 1 picture and a mask of 0 give the input back through the float round
// trip (on the constant picture the mean of n equal values may round one unit down).
TEST_F(ChrominanceHD, PicturesThatComeBackUnchanged)
{
    const Image16 flat = TestImages::Filled(40, 20, {30000, 257, 65535});
    const Image16 one = TestImages::Filled(1, 1, {1234, 40000, 261});
    const Image16 noisy = noisyRamp(30, 20);
    struct Case {
        const char* name;
        Driver driver;
        const Image16* pic;
        float mask;
        int tolerance;
    } cases[] = {
        {"constant, denoise", MP_calcPixelDeNoiseHD, &flat, 1.0f, 1},
        {"constant, sharpen", MP_calcPixelHDSharpen, &flat, 1.0f, 1},
        {"1 x 1, denoise", MP_calcPixelDeNoiseHD, &one, 1.0f, 0},
        {"1 x 1, sharpen", MP_calcPixelHDSharpen, &one, 1.0f, 0},
        {"mask 0, denoise", MP_calcPixelDeNoiseHD, &noisy, 0.0f, 0},
        {"mask 0, sharpen", MP_calcPixelHDSharpen, &noisy, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(1.0f, 1.0f, c.mask);
        EXPECT_LE(TestSupport::LargestDifference(run(c.driver, *c.pic, p.get()).pixels,
                                                 TestSupport::Requantised(*c.pic).pixels),
                  c.tolerance);
    }
}

// "Schärfe" / "Stärke" 0 is not off: noise of about 100 levels leaves every patch distance below one
// step, so all candidates count alike; the denoise flattens the noise and the sharpen doubles it.
TEST_F(ChrominanceHD, StrengthZeroStillFilters)
{
    const Image16 noise = TestImages::Noise(32, 24, 4);
    const Image16 pic = TestImages::Generated(32, 24, [&](int x, int y) -> TestImages::Pixel {
        const auto v = [&](int ch) { return static_cast<unsigned short>(30000 + noise.at(x, y, ch) / 256); };
        return {v(0), v(1), v(2)};
    });
    const auto spread = [](const Image16& img) {
        double sum = 0, sq = 0;
        for (unsigned short v : img.pixels) {
            sum += v;
            sq += static_cast<double>(v) * v;
        }
        const double n = static_cast<double>(img.pixels.size());
        return std::sqrt(sq / n - (sum / n) * (sum / n));
    };
    auto p = record(0.0f, 0.223f);
    EXPECT_LT(spread(run(MP_calcPixelDeNoiseHD, pic, p.get())), 0.5 * spread(pic));
    EXPECT_GT(spread(run(MP_calcPixelHDSharpen, pic, p.get())), 1.5 * spread(pic));
}

// The full worker (at opacity 99.999 %) gives the reduced worker's picture; qualities from outside
// the slider take the nearest level.
TEST_F(ChrominanceHD, FullWorkerAndQualityLimits)
{
    const Image16 pic = noisyRamp(33, 27);
    for (Driver d : {MP_calcPixelDeNoiseHD, MP_calcPixelHDSharpen}) {
        auto reduced = record(0.7f, 0.5f), full = record(0.7f, 0.5f, 1.0f, 99.999f);
        EXPECT_LE(TestSupport::LargestDifference(run(d, pic, reduced.get()).pixels, run(d, pic, full.get()).pixels), 1);
        for (auto [outside, inside] : {std::pair{4.0f, 1.0f}, std::pair{-2.0f, 0.0f}}) {
            SCOPED_TRACE(outside);
            auto a = record(0.7f, outside), b = record(0.7f, inside);
            EXPECT_EQ(run(d, pic, a.get()).pixels, run(d, pic, b.get()).pixels);
        }
    }
}
