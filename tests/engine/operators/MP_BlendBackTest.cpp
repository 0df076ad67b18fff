#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ColourOperatorRuns.h"
#include "MP_BlendBack.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using ColourOperatorRuns::RecordFor;
using Picture = std::vector<unsigned short>;
constexpr int kW = 40, kH = 12;

class BlendBack : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

// The unprocessed picture is the source, the working picture the destination: k = 2 * "Intensität" - 1
// moves the working picture toward (k > 0) or away from (k < 0) the unprocessed one where the mask is 1.
TEST_F(BlendBack, OriginalBlendMovesTheWorkingPictureByTheIntensity)
{
    const TestImages::Image16 original = TestImages::Noise(kW, kH, 11), working = TestImages::Noise(kW, kH, 12);
    struct Case {
        const char* name;
        float intensity, mask, opacity;
    } cases[] = {
        {"0.5 leaves it", 0.5f, 1.0f, 100},
        {"1 brings the original back", 1.0f, 1.0f, 100},
        {"0 doubles every difference", 0.0f, 1.0f, 100},
        {"no mask", 1.0f, 0.0f, 100},
        {"0.8, half mask", 0.8f, 0.5f, 100},
        {"0.8, half mask, float frame", 0.8f, 0.5f, 99.999f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = RecordFor(MP_calcPixelOriginalBlend);
        p->p[0][0] = c.intensity;
        TestSupport::SetFlatMask(*p, 1, c.mask);
        p->p[2][1] = c.opacity;
        TestImages::Image16 unprocessed = original, out = working;
        ASSERT_EQ(MP_calcPixelOriginalBlend(kW, kH, unprocessed.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(unprocessed.pixels, original.pixels);
        const double k = 2.0 * c.intensity - 1.0;
        for (std::size_t i = 0; i < out.pixels.size(); ++i) {
            const double W = working.pixels[i], O = original.pixels[i];
            const double want = std::clamp(W + k * c.mask * (O - W), 0.0, 65535.0);
            ASSERT_NEAR(out.pixels[i], want, c.opacity < 100 ? 2.0 : 1.0) << i;
        }
        if (c.intensity == 0.5f && c.opacity == 100) {
            EXPECT_EQ(out.pixels, working.pixels);
        }
        if (c.intensity == 1.0f && c.mask == 1.0f) {
            EXPECT_EQ(out.pixels, original.pixels);
        }
    }
    // One buffer for both: nothing to blend, whatever k.
    auto p = RecordFor(MP_calcPixelOriginalBlend);
    TestSupport::SetFlatMask(*p, 1, 1.0f);
    TestImages::Image16 same = working;
    ASSERT_EQ(MP_calcPixelOriginalBlend(kW, kH, same.data(), same.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(same.pixels, working.pixels);
}

// The brightest channel becomes the folded luminance's triangle wave, the others keep their ratio to
// it: black stays black, pure red stays pure red.
TEST_F(BlendBack, SolarizeFoldsTheBrightestChannel)
{
    struct Case {
        const char* name;
        float strength;
        TestImages::Pixel in;
    } cases[] = {
        {"black", 0.7f, {0, 0, 0}},
        {"pure red", 0.2f, {65535, 0, 0}},
        {"white, strength 0", 0.0f, {65535, 65535, 65535}},
        {"grey folded past 1", 0.2f, {45000, 45000, 45000}},
        {"colour folded past 2", 0.9f, {50000, 30000, 10000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = RecordFor(MP_calcPixelColorSolarize);
        p->p[0][0] = c.strength;
        const TestImages::Image16 source = TestImages::Filled(kW, kH, c.in);
        const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelColorSolarize, source, *p);
        const double r = c.in[0] / 65535.0, g = c.in[1] / 65535.0, b = c.in[2] / 65535.0;
        const double Y = 0.299 * r + 0.587 * g + 0.114 * b;
        double C = (5.0 * c.strength + 0.999) * Y;
        while (C >= 2.0) C -= 2.0;
        const double tri = C <= 1.0 ? C : 2.0 - C, M = std::max({r, g, b});
        for (int ch = 0; ch < 3; ++ch) {
            const double want = Y > 0 ? c.in[ch] / 65535.0 / M * tri : 0.0;
            EXPECT_NEAR(out.at(3, 5, ch), want * 65535.0, 2.0) << ch;
        }
        if (c.in[1] == 0 && c.in[2] == 0) {
            EXPECT_EQ(out.at(3, 5, 1), 0);
            EXPECT_EQ(out.at(3, 5, 2), 0);
        }
    }
}

// Red pulled toward the mean of green and blue where it dominates them beyond the threshold q0 = 5 *
// (1 - "Korrektur"); green and blue stay exactly.
TEST_F(BlendBack, RedEyesPullDominantRedTowardGreenAndBlue)
{
    struct Case {
        const char* name;
        float correction;
        TestImages::Pixel in;
    } cases[] = {
        {"full correction, faint red excess", 1.0f, {1200, 1000, 1000}},  // w = 0.75 * 1.2 = 0.9
        {"full correction, no green or blue", 1.0f, {40000, 0, 0}},       // w = 1: red becomes 0
        {"half correction below threshold", 0.5f, {5000, 2000, 2000}},    // q = 2.5, q0 = 2.5: kept
        {"half correction above threshold", 0.5f, {6000, 2000, 2000}},    // q = 3, w = 0.375
        {"weak correction, red eye", 0.1f, {60000, 5000, 3000}},          // q = 15, q0 = 4.5: w = 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = RecordFor(MP_calcPixelRedEyes);
        p->p[0][0] = c.correction;
        const TestImages::Image16 out =
            TestSupport::RunOutOfPlace(MP_calcPixelRedEyes, TestImages::Filled(kW, kH, c.in), *p);
        const double R = c.in[0], h = (c.in[1] + c.in[2]) / 2.0, q = R / std::max(h, 0.001);
        const double q0 = 5.0 * (1.0 - c.correction);
        const double w = q > q0 ? std::min(1.0, 0.75 * (q - q0)) : 0.0;
        EXPECT_NEAR(out.at(7, 2, 0), R * (1 - w) + h * w, 1.0);
        EXPECT_EQ(out.at(7, 2, 1), c.in[1]);
        EXPECT_EQ(out.at(7, 2, 2), c.in[2]);
    }
}

// "Korrektur" 0 is the row's idle record: the driver copies the picture as the pipeline would skip it,
// also where the worker would have touched red above five times the mean of green and blue.
TEST_F(BlendBack, RedEyesFollowTheIdleRule)
{
    auto p = RecordFor(MP_calcPixelRedEyes);
    const TestImages::Image16 source = TestImages::Filled(kW, kH, {60000, 1000, 1000});
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelRedEyes, source, *p).pixels, source.pixels);
    p->p[0][0] = 0.01f;
    EXPECT_LT(TestSupport::RunOutOfPlace(MP_calcPixelRedEyes, source, *p).at(0, 0, 0), 2000);
}

}  // namespace
