#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_Glows.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using TestSupport::Requantised;

std::unique_ptr<MP_Params> neonRecord(float strength, float softness, float darken)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = strength;
    p->p[1][0] = softness;
    p->p[2][0] = darken;
    p->p[3][2] = 1.0f;
    p->p[3][3] = 0.2f;
    p->p[3][4] = 0.2f;
    p->p[4][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> softRecord(float smoothing, float glow)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = smoothing;
    p->p[1][0] = glow;
    TestSupport::SetFlatMask(*p, 2, 1.0f);
    p->p[3][1] = 100.0f;
    return p;
}

// A green picture (neon mask 0) with one column of the glow colour (1, 0.2, 0.2) at x = column.
Image16 neonColumn(int w, int h, int column)
{
    return TestImages::Generated(w, h, [column](int x, int) {
        return x == column ? TestImages::Pixel{65535, 13107, 13107} : TestImages::Pixel{0, 20000, 0};
    });
}

// A grey picture of value 16384 with one white column at x = column.
Image16 whiteColumn(int w, int h, int column)
{
    return TestImages::Generated(w, h, [column](int x, int) {
        const unsigned short v = x == column ? 65535 : 16384;
        return TestImages::Pixel{v, v, v};
    });
}

class Glows : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

}  // namespace

TEST_F(Glows, NeonMaskAgainstTheDefaultColour)
{
    const float colour[3] = {1.0f, 0.2f, 0.2f};
    struct Case {
        const char* name;
        float r, g, b;
        int mask;
    } cases[] = {
        {"the colour itself", 1.0f, 0.2f, 0.2f, 32767}, {"pure red", 1.0f, 0.0f, 0.0f, 6994},
        {"orange", 1.0f, 0.5f, 0.2f, 3909},             {"mid grey", 0.5f, 0.5f, 0.5f, 544},
        {"dark grey", 0.05f, 0.05f, 0.05f, 544},        {"pure green", 0.0f, 1.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(MP_neonMask(colour, c.r, c.g, c.b), c.mask, 1);
    }
}

// "Stärke" 0: only the darkened source, each channel (s / 65535)^g with g = 1 + 10 v^2; at
// "Abdunkeln" 0 the source itself.
TEST_F(Glows, NeonWithoutStrengthGivesTheDarkenedSource)
{
    const Image16 source = TestImages::Noise(33, 21, 5);
    for (float darken : {0.0f, 0.4f}) {
        SCOPED_TRACE(darken);
        const double g = 1.0 + 10.0 * darken * darken;
        const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelNeonLight, source, *neonRecord(0.0f, 0.5f, darken));
        for (std::size_t i = 0; i < out.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], std::pow(source.pixels[i] / 65535.0, g) * 65535.0, 1.0) << i;
    }
}

// "Weichheit" 0 on a 1000-pixel-wide picture: u = 11, two box passes of radius 5, so the glow of a
// coloured column reaches 10 columns each way and no further. In panorama mode it wraps round the
// left edge.
TEST_F(Glows, NeonGlowReachesTwoBoxRadiiAndWrapsInPanoramaMode)
{
    const Image16 centred = neonColumn(1000, 9, 500);
    const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelNeonLight, centred, *neonRecord(1.0f, 0.0f, 0.0f));
    EXPECT_GT(out.at(490, 4, 0), 0);
    EXPECT_GT(out.at(510, 4, 0), 0);
    EXPECT_EQ(out.at(489, 4, 0), 0);
    EXPECT_EQ(out.at(511, 4, 0), 0);
    EXPECT_EQ(out.at(700, 4, 1), Requantised(20000));  // away from the glow: the source

    const Image16 atEdge = neonColumn(1000, 9, 2);
    const Image16 clamped = TestSupport::RunOutOfPlace(MP_calcPixelNeonLight, atEdge, *neonRecord(1.0f, 0.0f, 0.0f));
    MP_UI_SetPanoramaMode(1);
    const Image16 wrapped = TestSupport::RunOutOfPlace(MP_calcPixelNeonLight, atEdge, *neonRecord(1.0f, 0.0f, 0.0f));
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(clamped.at(995, 4, 0), 0);
    EXPECT_GT(wrapped.at(995, 4, 0), 0);
    EXPECT_GT(wrapped.at(10, 4, 0), 0);
}

// The overlay gain of one channel against its blurred value, from the overlay's two branches.
TEST_F(Glows, SoftContrastGainFollowsTheOverlay)
{
    struct Case {
        const char* name;
        float x, b, a;
        double expected;
    } cases[] = {
        {"lower branch", 0.25f, 0.8f, 1.0f, 0.4 / 0.251 * 0.25},
        {"upper branch", 0.75f, 0.2f, 1.0f, 0.6 / 0.751 * 0.75},
        {"mid grey takes the upper branch: o = b", 0.5f, 0.8f, 1.0f, 0.8 / 0.501 * 0.5},
        {"no strength keeps the channel", 0.3f, 0.9f, 0.0f, 0.3},
        {"double strength doubles the departure", 0.25f, 0.8f, 2.0f, (0.4 / 0.251 * 2.0 - 1.0) * 0.25},
        {"limited to 1", 0.9f, 1.0f, 2.0f, 1.0},
        {"never below 0", 0.2f, 0.0f, 2.0f, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(MP_softContrastGain(c.x, c.b, c.a), c.expected, 1e-5);
    }
}

// The picture is read from the destination: the source argument is never looked at. "Leuchten" 0
// keeps every channel exactly.
TEST_F(Glows, SoftContrastReadsTheDestinationAndKeepsItWithoutGlow)
{
    const Image16 picture = TestImages::Noise(41, 23, 8);
    for (float glow : {0.0f, 0.7f}) {
        SCOPED_TRACE(glow);
        MP_Params inPlace = *softRecord(0.5f, glow), separate = inPlace;
        Image16 same = picture, dst = picture;
        Image16 unrelated = TestImages::Filled(41, 23, {1, 2, 3});
        ASSERT_EQ(MP_calcPixelSoftRGBContrast(41, 23, same.data(), same.data(), 6, 6, &inPlace), MP_SUCCESS);
        ASSERT_EQ(MP_calcPixelSoftRGBContrast(41, 23, unrelated.data(), dst.data(), 6, 6, &separate), MP_SUCCESS);
        EXPECT_EQ(dst.pixels, same.pixels);
        if (glow == 0.0f) EXPECT_EQ(same.pixels, picture.pixels);
        else EXPECT_NE(same.pixels, picture.pixels);
    }
}

// "Glättung" 0 and 1 on a 1000-pixel-wide picture: K = 4 and 30, two box passes of radius K / 2, so a
// white column changes the glow K columns each way and no further.
TEST_F(Glows, SoftContrastBlurSizeFollowsTheLongerSide)
{
    const Image16 source = whiteColumn(1000, 7, 500);
    for (const auto& [smoothing, K] : {std::pair{0.0f, 4}, std::pair{1.0f, 30}}) {
        SCOPED_TRACE(K);
        const Image16 out = TestSupport::RunInPlace(MP_calcPixelSoftRGBContrast, source, *softRecord(smoothing, 0.5f));
        const unsigned short far = out.at(900, 3, 0);
        EXPECT_NE(out.at(500 + K, 3, 0), far);
        EXPECT_NE(out.at(500 - K, 3, 0), far);
        EXPECT_EQ(out.at(501 + K, 3, 0), far);
        EXPECT_EQ(out.at(499 - K, 3, 0), far);
    }
}
