/*
 * Exercises the map that turns foliage colours towards red, with A scaling the hue turn, B added
 * to the saturation and C added to the value. Pixels that don't qualify must come back bit for
 * bit, and the others are converted back with ToHsv and compared with expected hue, saturation and
 * value. The last test covers in-place use, limits, rejected arguments and cancelling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ColourOperatorRuns.h"
#include "MP_IndianSummerMap.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

using namespace ColourOperatorRuns;

std::vector<unsigned short> map(const std::vector<unsigned short>& src, float A, float B, float C)
{
    // Prefilled with 1 so that pixels the map leaves out don't pass for copied ones. The source is
    // treated as a single row of size / 3 pixels.
    std::vector<unsigned short> out(src.size(), 1);
    const int n = static_cast<int>(src.size() / 3);
    EXPECT_EQ(MP_TaskMap_calcPixelStyleIndianSummer(n, 1, src.data(), out.data(), A, B, C), MP_SUCCESS);
    return out;
}

// A 16-bit colour of hue H, saturation S and value V.
std::vector<unsigned short> colour(double H, double S, double V)
{
    double rgb[3];
    ToRgb({H, S, V}, rgb);
    return {static_cast<unsigned short>(Level(rgb[0])), static_cast<unsigned short>(Level(rgb[1])),
            static_cast<unsigned short>(Level(rgb[2]))};
}

TEST(IndianSummerMap, CopiesBlueGreyAndDarkPixelsBitForBit)
{
    // Each pixel fails a different condition. The third has a saturation of 3000 / 32000, about
    // 0.09, and the fourth a value of 60 / 65535, about 0.0009. The settings are far from neutral,
    // so a pixel mapped by mistake would show.
    const std::vector<unsigned short> kept = {
        20000, 30000, 30000,  // blue equal to the largest channel
        100,   5000,  40000,  // blue dominant
        30000, 32000, 29000,  // near grey
        60,    20,    0,      // darker than 0.001
    };
    EXPECT_EQ(map(kept, 1.0f, 0.2f, -0.2f), kept);
}

TEST(IndianSummerMap, TurnsFoliageTowardsRed)
{
    // Neutral settings: every pixel equals the source up to rounding.
    const std::vector<unsigned short> src = TestImages::NoiseValues(300 * 3, 115);
    const std::vector<unsigned short> same = map(src, 0.0f, 0.0f, 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(same[i], src[i], 1) << i;

    struct Case {
        const char* name;
        double H, S, V;
        float A, B, C;
        // The expected hues follow H - A * H * ramp * sqrt(1 - V). For 62.5 degrees with A = 0.8
        // and V = 0.75 that is 62.5 - 0.8 * 62.5 * 0.5 * 0.5 = 50; at V = 1 the root is 0 and the
        // hue stays.
        double hue, saturation, value;  // expected, hue within 1 degree
    } cases[] = {
        {"dark green, A = 1: towards red", 120, 1, 0.1, 1, 0, 0, 120 - 120 * std::sqrt(0.9), 1, 0.1},
        {"full value: no turn, saturation and value move", 100, 0.8, 1, 1, -0.2f, -0.2f, 100, 0.6, 0.8},
        // Just inside the window (a 16-bit colour of hue exactly 50 may compute as 49.99999).
        {"hue 50: ramp 0, saturation and value move", 50.02, 0.5, 0.6, 1, 0.2f, 0.2f, 50, 0.7, 0.8},
        {"hue 40: outside the window", 40, 0.9, 0.5, 1, 0.2f, 0.2f, 40, 0.9, 0.5},
        {"hue 62.5: half the ramp", 62.5, 0.9, 0.75, 0.8f, 0, 0, 62.5 - 0.8 * 62.5 * 0.5 * 0.5, 0.9, 0.75},
        {"saturation 0.1 or less: unchanged", 90, 0.09, 0.5, 1, 0.2f, 0.2f, 90, 0.09, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned short> in = colour(c.H, c.S, c.V);
        const std::vector<unsigned short> out = map(in, c.A, c.B, c.C);
        const double o[3] = {out[0] / 65535.0, out[1] / 65535.0, out[2] / 65535.0};
        const Hsv hsv = ToHsv(o);
        double dh = std::fabs(hsv.h - c.hue);
        // A hue expected at 0 may compute as 359.9, which has to count as 0.1 away.
        dh = std::min(dh, 360 - dh);
        EXPECT_LT(dh, 1.0) << hsv.h;
        EXPECT_NEAR(hsv.s, c.saturation, 0.01);
        EXPECT_NEAR(hsv.v, c.value, 0.001);
    }
}

TEST(IndianSummerMap, InPlaceValuesOutsideTheRangeAndBadInput)
{
    MP_UI_SetIdealThreadCount(4);
    const std::vector<unsigned short> src = TestImages::NoiseValues(64 * 40 * 3, 7);
    std::vector<unsigned short> separate(src.size()), same = src;
    ASSERT_EQ(MP_TaskMap_calcPixelStyleIndianSummer(64, 40, src.data(), separate.data(), 0.7f, 0.1f, -0.1f),
              MP_SUCCESS);
    ASSERT_EQ(MP_TaskMap_calcPixelStyleIndianSummer(64, 40, same.data(), same.data(), 0.7f, 0.1f, -0.1f), MP_SUCCESS);
    // Reading and writing the same buffer must give the same picture, so no pixel may depend on a
    // neighbour that has already been overwritten.
    EXPECT_EQ(same, separate);

    // C = 5 puts every mapped pixel at full value instead of wrapping past 65535.
    const std::vector<unsigned short> foliage = colour(100, 0.8, 0.6);
    const std::vector<unsigned short> bright = map(foliage, 3.0f, 5.0f, 5.0f);
    EXPECT_EQ(*std::max_element(bright.begin(), bright.end()), 65535);

    // Holds a known pattern through all four rejected calls: a refused call must leave the
    // destination alone.
    std::vector<unsigned short> out(6, 7);
    const std::vector<unsigned short> untouched = out;
    EXPECT_EQ(MP_TaskMap_calcPixelStyleIndianSummer(2, 1, nullptr, out.data(), 1, 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_TaskMap_calcPixelStyleIndianSummer(2, 1, src.data(), nullptr, 1, 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_TaskMap_calcPixelStyleIndianSummer(0, 1, src.data(), out.data(), 1, 0, 0), MP_NORESOLUTION);
    EXPECT_EQ(MP_TaskMap_calcPixelStyleIndianSummer(2, -1, src.data(), out.data(), 1, 0, 0), MP_NORESOLUTION);
    EXPECT_EQ(out, untouched);

    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_TaskMap_calcPixelStyleIndianSummer(64, 40, src.data(), separate.data(), 0.7f, 0, 0), MP_CANCELLED);
    // The request is global state and has to be withdrawn, or later runs in the same process would
    // be cancelled as well.
    MP_UI_SetIsCalculatingCancelRequest(0);
}

}  // namespace
