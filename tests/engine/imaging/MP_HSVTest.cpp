#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "MP_HSV.h"

namespace {

// Primaries, secondaries and greys both ways: hues at multiples of 60 degrees, and every colour
// comes back from its HSV; a grey's chroma counts as 0.001 (saturation 0.001 / v).
TEST(HSV, PrimariesSecondariesAndGreysBothWays)
{
    struct Case {
        const char* name;
        float rgb[3];
        MP_HSV hsv;
        float back[3];  // all -1: the colour itself
    } cases[] = {
        {"red", {1, 0, 0}, {0, 1, 1}},
        {"yellow", {1, 1, 0}, {60, 1, 1}},
        {"green", {0, 1, 0}, {120, 1, 1}},
        {"cyan", {0, 1, 1}, {180, 1, 1}},
        {"blue", {0, 0, 1}, {240, 1, 1}},
        {"magenta", {1, 0, 1}, {300, 1, 1}},
        {"dark orange", {0.5f, 0.25f, 0}, {30, 1, 0.5f}},
        {"pale violet", {0.6f, 0.3f, 0.9f}, {270, 2.0f / 3.0f, 0.9f}},
        {"black", {0, 0, 0}, {0, 0, 0}},
        {"white", {1, 1, 1}, {0, 0.001f, 1}, {1, 0.999f, 0.999f}},
        {"dark grey: saturation above 1", {0.0001f, 0.0001f, 0.0001f}, {0, 10, 0.0001f}, {0.0001f, -0.0009f, -0.0009f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MP_HSV hsv = MP_RGBToHSV(c.rgb[0], c.rgb[1], c.rgb[2]);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-4);
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5 * c.hsv.s + 1e-6);
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-7);
        float back[3] = {-1, -1, -1};
        EXPECT_TRUE(MP_HSVToRGB(c.hsv.h, c.hsv.s, c.hsv.v, back));
        const bool self = c.back[0] == 0 && c.back[1] == 0 && c.back[2] == 0;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(back[k], self ? c.rgb[k] : c.back[k], 1e-6) << k;
    }
}

// A grey of value v takes the chroma 0.001: hue 0, saturation 0.001 / v, and back (v, v - 0.001,
// v - 0.001); turned to another hue it takes that hue's tint of the same small chroma.
TEST(HSV, GreysTakeTheSmallestChroma)
{
    for (int level = 1; level < 65536; level += 97) {
        const float v = static_cast<float>(level) * 1.5259022e-5f;
        const MP_HSV hsv = MP_RGBToHSV(v, v, v);
        ASSERT_EQ(hsv.h, 0.0f) << level;
        ASSERT_NEAR(hsv.s, 0.001 / v, 1e-6 * (0.001 / v)) << level;
        float back[3] = {-1, -1, -1};
        ASSERT_TRUE(MP_HSVToRGB(0.0f, hsv.s, hsv.v, back));
        ASSERT_EQ(back[0], v) << level;
        for (int k = 1; k < 3; ++k) ASSERT_NEAR(back[k], v - 0.001, 1e-6) << level;
        ASSERT_TRUE(MP_HSVToRGB(120.0f, hsv.s, hsv.v, back));
        ASSERT_NEAR(back[0], v - 0.001, 1e-6) << level;
        ASSERT_EQ(back[1], v) << level;
    }
}

// A hue that is not a number keeps the caller's colour; hues of many turns wrap into 0..360.
TEST(HSV, NaNHueKeepsTheInputAndHuesWrap)
{
    float rgb[3] = {0.1f, 0.2f, 0.3f};
    EXPECT_FALSE(MP_HSVToRGB(std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.5f, rgb));
    EXPECT_EQ(rgb[0], 0.1f);
    EXPECT_EQ(rgb[1], 0.2f);
    EXPECT_EQ(rgb[2], 0.3f);
    struct Case {
        float in, out;
    } cases[] = {{0, 0}, {359.5f, 359.5f}, {360, 0}, {-90, 270}, {-360, 0}, {725, 5}, {-1085, 355}, {3600, 0}};
    for (const Case& c : cases) EXPECT_NEAR(MP_wrapHue(c.in), c.out, 1e-3) << c.in;
    EXPECT_TRUE(std::isnan(MP_wrapHue(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
