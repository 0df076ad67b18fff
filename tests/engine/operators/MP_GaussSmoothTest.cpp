#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_Blur.h"
#include "MP_GaussSmooth.h"
#include "MP_LuminanceStats.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using TestSupport::Requantised;

std::unique_ptr<MP_Params> smoothRecord(float radius)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = radius;
    p->p[1][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> auraRecord(float radius, float intensity, float darken)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = radius;
    p->p[1][0] = intensity;
    p->p[2][0] = darken;
    p->p[3][1] = 100.0f;
    return p;
}

// Grey ramp from 10000 to 50000 across the width.
Image16 greyRamp(int w, int h)
{
    return TestImages::Generated(w, h, [w](int x, int) {
        const auto v = static_cast<unsigned short>(10000 + 40000 * x / (w - 1));
        return TestImages::Pixel{v, v, v};
    });
}

class GaussSmooth : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

}  // namespace

// m = trunc(radius^1.3 * min(width, height) * 0.48).
TEST_F(GaussSmooth, BlurSizeFollowsTheSmallerSide)
{
    struct Case {
        float radius;
        int width, height, m;
    } cases[] = {
        {0.0f, 1000, 800, 0}, {1.0f, 1000, 800, 384}, {1.0f, 800, 1000, 384}, {0.5f, 1000, 1000, 194},
        {0.2f, 40, 30, 1},    {0.25f, 40, 30, 2},     {0.3f, 40, 30, 3},      {-1.0f, 40, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " on " << c.width << " x " << c.height);
        EXPECT_EQ(MP_gaussBlurSize(c.radius, c.width, c.height), c.m);
    }
}

// Blur sizes below 4 leave the copy unblurred: the picture comes back through the 16-bit conversion.
TEST_F(GaussSmooth, SmallSizesGiveTheSourceThroughTheConversion)
{
    const Image16 source = TestImages::Noise(40, 30, 11);
    for (float radius : {0.0f, 0.2f, 0.25f, 0.3f}) {
        SCOPED_TRACE(radius);
        const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelGaussSmooth, source, *smoothRecord(radius));
        for (std::size_t i = 0; i < out.pixels.size(); ++i) ASSERT_EQ(out.pixels[i], Requantised(source.pixels[i])) << i;
    }
}

// A larger size is four box passes of radius m / 4 over the picture: the result is the pool blur of the
// source through the conversion, in place as out of place, and the sharp step it started from is gone.
TEST_F(GaussSmooth, LargerSizesAreTheFourPassBoxBlur)
{
    const Image16 source = TestImages::Generated(90, 60, [](int x, int y) {
        const unsigned short v = x < 45 ? 5000 : 60000;
        return TestImages::Pixel{v, static_cast<unsigned short>(y * 1000), 30000};
    });
    const float radius = 0.6f;
    const int m = MP_gaussBlurSize(radius, 90, 60);
    ASSERT_GE(m / 4, 2);
    Image16 expected = source;
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(m, 4, 90, 60, expected.data(), expected.data(), 0, 6),
              MP_SUCCESS);
    const Image16 out = TestSupport::RunInPlace(MP_calcPixelGaussSmooth, source, *smoothRecord(radius));
    for (std::size_t i = 0; i < out.pixels.size(); ++i) ASSERT_EQ(out.pixels[i], Requantised(expected.pixels[i])) << i;
    EXPECT_GT(out.at(44, 30, 0), 5000 + 10000);
    EXPECT_LT(out.at(45, 30, 0), 60000 - 10000);
}

// "Intensität" 0 and "Abdunkeln" 0: the source itself, stretched so that its luminance range fills
// 0..1 as the engine measures luminance.
// Tolerance: the glow is stored in 16 bits before the stretch multiplies it by about 1.64, then the
// stretch truncates again.
TEST_F(GaussSmooth, AuraWithoutGlowStretchesTheSourceToTheFullRange)
{
    const Image16 source = greyRamp(64, 20);
    const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelGaussAura, source, *auraRecord(0.3f, 0.0f, 0.0f));
    Image16 requantised = source;
    for (unsigned short& v : requantised.pixels) v = Requantised(v);
    float lo = 0.0f, hi = 0.0f;
    MP_UI_GetMinMaxLuminance(requantised.data(), &lo, &hi, 64.0f, 20.0f);
    ASSERT_GT(hi - lo, 0.5f);
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const double t = (Requantised(source.pixels[i]) / 65535.0 - lo) / (hi - lo);
        ASSERT_NEAR(out.pixels[i], std::clamp(t, 0.0, 1.0) * 65535.0, 3.0) << i;
    }
    EXPECT_LE(*std::min_element(out.pixels.begin(), out.pixels.end()), 1);
    EXPECT_GE(*std::max_element(out.pixels.begin(), out.pixels.end()), 65533);
}

// A result without a luminance range is not stretched: a uniform grey stays the glowing grey
// d + (screen(d, d) - d) k instead of turning black.
TEST_F(GaussSmooth, AuraLeavesAUniformPictureUnstretched)
{
    const Image16 source = TestImages::Filled(30, 20, {30000, 30000, 30000});
    const double x = Requantised(30000) / 65535.0, k = 0.5;
    const double expected = (x + (1.0 - (1.0 - x) * (1.0 - x) - x) * k) * 65535.0;
    const Image16 out = TestSupport::RunInPlace(MP_calcPixelGaussAura, source, *auraRecord(0.0f, 0.5f, 0.0f));
    for (unsigned short v : out.pixels) ASSERT_NEAR(v, expected, 1.0);
}

// With an area set, glow and stretch stay inside it: outside, every pixel keeps its source value.
// The caller's controls survive the closing stretch.
TEST_F(GaussSmooth, AuraWithAnAreaStaysInsideItAndKeepsTheCallersControls)
{
    const Image16 source = greyRamp(60, 40);
    auto controls = auraRecord(0.4f, 0.8f, 0.5f);
    float* set = controls->p[4];
    set[0] = 1.0f;   // additive
    set[1] = 0.2f;   // x radius
    set[2] = 0.4f;   // y radius
    set[3] = 0.0f;   // hard edge
    set[4] = 0.5f;   // ellipse
    set[5] = 1.0f;   // opacity
    set[6] = 0.25f;  // centre
    set[7] = 0.5f;
    MP_Params p = *controls;
    Image16 out = source;
    ASSERT_EQ(MP_calcPixelGaussAura(60, 40, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    for (int y = 0; y < 40; ++y)
        for (int x = 30; x < 60; ++x) ASSERT_EQ(out.pixel(x, y), source.pixel(x, y)) << x << ", " << y;
    EXPECT_NE(out.at(15, 20, 0), Requantised(source.at(15, 20, 0)));
    EXPECT_EQ(p.p[1][0], 0.8f);
    EXPECT_EQ(p.p[2][0], 0.5f);
    EXPECT_EQ(p.p[3][1], 100.0f);
    EXPECT_EQ(p.lummin, controls->lummin);
    EXPECT_EQ(p.lummax, controls->lummax);
}
