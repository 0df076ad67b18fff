// The min-max denoise against a per-pixel reference written from its formulas (gain, blend weight,
// structure measure, mean ratio), with its edges, panorama wrap, the full worker, and the pixels
// that must stay exactly as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "KernelRecords.h"
#include "MP_DenoiseMinMax.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

class DeNoiseMinMax : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

int lum(const Image16& pic, int x, int y)
{
    return static_cast<int>((pic.at(x, y, 0) * 4898LL + pic.at(x, y, 1) * 9617LL + pic.at(x, y, 2) * 1867LL) >> 14);
}

// The record the HDR merge fills: strength S, a flat mask of 1, normal blend at the opacity.
std::unique_ptr<MP_Params> record(float S, float opacity = 100.0f)
{
    auto p = KernelRecords::EngineRecord();
    p->p[0][0] = S;
    for (int k = 0; k < 6; ++k) {
        p->p[1][2 * k] = 0.2f * static_cast<float>(k);
        p->p[1][2 * k + 1] = 1.0f;
    }
    p->p[2][1] = opacity;
    return p;
}

Image16 run(const Image16& pic, MP_Params* p)
{
    Image16 in = pic, out(pic);
    std::fill(out.pixels.begin(), out.pixels.end(), 7);
    EXPECT_EQ(MP_calcPixelDeNoiseMinMax(pic.width, pic.height, in.data(), out.data(), 6, 6, p), MP_SUCCESS);
    EXPECT_EQ(in.pixels, pic.pixels);  // a separate destination leaves the source untouched
    return out;
}

}  // namespace

TEST_F(DeNoiseMinMax, FollowsTheReference)
{
    // Smooth gradients with a little noise: flat enough that the pull towards the mean shows.
    const Image16 noise = TestImages::Noise(17, 13, 6);
    const Image16 pic = TestImages::Generated(17, 13, [&](int x, int y) -> TestImages::Pixel {
        const auto v = [&](int c, int base) {
            return static_cast<unsigned short>(base + 900 * x + 500 * y + noise.at(x, y, c) / 64);
        };
        return {v(0, 20000), v(1, 15000), v(2, 9000)};
    });
    struct Case {
        const char* name;
        float S, opacity;
        bool panorama;
    } cases[] = {
        {"S 0.3", 0.3f, 100.0f, false},
        {"S 1 with the columns wrapped", 1.0f, 100.0f, true},
        {"opacity 70 takes the full worker", 0.8f, 70.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto p = record(c.S, c.opacity);
        const Image16 out = run(pic, p.get());
        const double s0 = 0.99 * std::pow(c.S, 0.25);
        const double k = 1 + (1 - std::pow(s0, 4)) * 10, s = std::pow(s0, 0.25);
        const double a = c.opacity / 100.0;
        int changed = 0;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                int mn = 65535, mx = 0, sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int yy = std::clamp(y + dy, 0, pic.height - 1);
                        const int xx =
                            c.panorama ? (x + dx + pic.width) % pic.width : std::clamp(x + dx, 0, pic.width - 1);
                        const int v = lum(pic, xx, yy);
                        mn = std::min(mn, v);
                        mx = std::max(mx, v);
                        sum += v;
                    }
                const double t = std::min(1.0, (mx - mn) / 65535.0 * k);
                const double m = (1 - s) + s * (sum / (9.0 * lum(pic, x, y)) * (1 - t) + t);
                for (int ch = 0; ch < 3; ++ch) {
                    const double o = pic.at(x, y, ch);
                    const double want = std::clamp(o * m * a + o * (1 - a), 0.0, 65535.0);
                    ASSERT_NEAR(out.at(x, y, ch), want, 1.5) << x << ", " << y;
                    changed += out.at(x, y, ch) != pic.at(x, y, ch);
                }
            }
        EXPECT_GT(changed, 100);
    }
}

TEST_F(DeNoiseMinMax, PixelsWithoutAFactorStayExactly)
{
    // A pixel of luminance 0 and a 1 x 1 picture (nine samples of itself) keep their values.
    const Image16 noise = TestImages::Noise(11, 9, 13);
    Image16 dark = noise;
    dark.at(5, 4, 0) = dark.at(5, 4, 1) = 0;
    dark.at(5, 4, 2) = 7;  // luminance 0
    auto p = record(1.0f);
    const Image16 out = run(dark, p.get());
    EXPECT_EQ(out.pixel(5, 4), dark.pixel(5, 4));

    const Image16 one = TestImages::Filled(1, 1, {257, 40000, 65535});
    EXPECT_EQ(run(one, p.get()).pixels, one.pixels);
}
