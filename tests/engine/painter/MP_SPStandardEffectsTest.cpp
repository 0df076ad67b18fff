#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "MP_Engine.h"
#include "MP_SPEffects.h"
#include "MP_SPStandardEffects.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "SelectivePaintScene.h"

namespace {

using TestImages::Pixel;
using TestSupport::SelectivePaintScene;

class SPStandardEffects : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 4);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
};

// One standard mask painted fully over flat 8 x 8 pictures: the anchors of each effect.
TEST_F(SPStandardEffects, FlatPicturesMeetTheAnchors)
{
    struct Case {
        const char* name;
        int subType;
        float intensity;
        Pixel in, original;
        std::array<double, 3> out;
        double tolerance;
    } cases[] = {
        {"original blend at full weight",
         0,
         1,
         {1000, 2000, 3000},
         {50000, 40000, 30000},
         {(1000 + 16383.0 * 50000) / 16384, (2000 + 16383.0 * 40000) / 16384, (3000 + 16383.0 * 30000) / 16384},
         1},
        {"darker maps 0.5 to 0.062", 1, 1, {32768, 32768, 32768}, {}, {4080, 4080, 4080}, 40},
        {"brighter maps 0.5 to 0.841", 2, 1, {32768, 32768, 32768}, {}, {55123, 55123, 55123}, 60},
        {"half-way darker", 1, 0.5f, {32768, 32768, 32768}, {}, {18424, 18424, 18424}, 40},
        {"colour + leaves grey", 3, 1, {30000, 30000, 30000}, {}, {30000, 30000, 30000}, 0},
        {"colour + clamps at both ends", 3, 1, {60000, 30000, 5000}, {}, {65535, 26668, 0}, 0},
        {"colour - pulls to the mean", 4, 1, {60000, 30000, 5000}, {}, {31666, 31666, 31666}, 3},
        {"original colour over black: c (1 - E)",
         5,
         0.25f,
         {40000, 20000, 10000},
         {0, 0, 0},
         {40000 * (1 - 4 * 4095 / 65535.0), 20000 * (1 - 4 * 4095 / 65535.0), 10000 * (1 - 4 * 4095 / 65535.0)},
         1},
        {"original colour: the original's hue at the picture's brightness",
         5,
         1,
         {30000, 30000, 30000},
         {40000, 20000, 0},
         {59999, 30000, 1},
         2},
        {"sharpen leaves a flat neighbourhood", 6, 1, {12345, 23456, 34567}, {}, {12345, 23456, 34567}, 0},
        {"blur keeps a flat picture", 7, 1, {20000, 30000, 40000}, {}, {20000, 30000, 40000}, 30},
        // The box blur's fixed-point rounding makes the local mean about 1.6 % darker than the
        // flat picture, which details + turns into about 4 % brighter, details - into about 1.4 %
        // darker: nearly unchanged.
        {"details + keeps a flat picture", 8, 1, {20000, 30000, 40000}, {}, {20800, 31200, 41600}, 300},
        {"details - keeps a flat picture", 9, 1, {20000, 30000, 40000}, {}, {19720, 29580, 39440}, 300},
        {"contrast + leaves mid-grey", 10, 1, {32767, 32767, 32767}, {}, {32767, 32767, 32767}, 0},
        {"contrast + clamps white", 10, 1, {65535, 65535, 65535}, {}, {65535, 65535, 65535}, 0},
        {"contrast + doubles the distance", 10, 1, {40000, 20000, 32767}, {}, {47232, 7233, 32767}, 2},
        {"contrast - leaves mid-grey", 11, 1, {32767, 32767, 32767}, {}, {32767, 32767, 32767}, 0},
        {"contrast - halves the distance", 11, 0.5f, {40000, 20000, 32767}, {}, {36383, 26382, 32767}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectivePaintScene s(8, 8, 8, 8);
        s.source = s.result = TestImages::Filled(8, 8, c.in);
        s.original = TestImages::Filled(8, 8, c.original);
        s.rec.pusOriginal = s.original.data();
        s.rec.pusSource = s.source.data();
        s.rec.pusResult = s.result.data();
        s.setStandard(c.subType, s.fullMask(), c.intensity);
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_SUCCESS);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(s.result.at(x, y, ch), c.out[ch], c.tolerance) << x << "," << y;
    }
}

// Edges: sharpen pushes both sides of a step apart, details + raises and details - lowers the
// difference from the local mean, blur softens the step; a pixel whose luminance is 0 (R + G + B
// at most 3) stays as it is under sharpen, where its factor would divide by zero.
TEST_F(SPStandardEffects, LocalEffectsWorkOnAStep)
{
    auto step = [](int x, int) { return x < 16 ? Pixel{20000, 20000, 20000} : Pixel{40000, 40000, 40000}; };
    struct Case {
        const char* name;
        int subType;
        int darkSign, brightSign;  // change at columns 15 and 16: -1 darker, +1 brighter
    } cases[] = {
        {"sharpen", 6, -1, 1},
        {"details +", 8, -1, 1},
        {"details -", 9, 1, -1},
        {"blur", 7, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectivePaintScene s(32, 32, 32, 32);
        s.source = s.result = TestImages::Generated(32, 32, step);
        s.rec.pusSource = s.source.data();
        s.rec.pusResult = s.result.data();
        s.setStandard(c.subType, s.fullMask());
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_SUCCESS);
        EXPECT_EQ(c.darkSign * (s.result.at(15, 16, 1) - 20000) > 100, true) << s.result.at(15, 16, 1);
        EXPECT_EQ(c.brightSign * (s.result.at(16, 16, 1) - 40000) > 100, true) << s.result.at(16, 16, 1);
    }

    SelectivePaintScene s(8, 8, 8, 8);
    s.source = s.result = TestImages::Generated(8, 8, [](int x, int) {
        return x == 3 ? Pixel{1, 1, 1} : Pixel{50000, 50000, 50000};
    });
    s.rec.pusSource = s.source.data();
    s.rec.pusResult = s.result.data();
    s.setStandard(6, s.fullMask());
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_SUCCESS);
    EXPECT_EQ(s.result.pixel(3, 4), (Pixel{1, 1, 1}));
    EXPECT_GT(s.result.at(4, 4, 0), 50000);
}

// The hue turn that no sub-type selects yet, run directly over identity look-up maps: a third of
// the intensity turns red into green, the full intensity a whole turn back to red; value and
// saturation stay, a grey takes only the faint tint of its 0.001 saturation, an unpainted pixel
// stays as it was.
TEST_F(SPStandardEffects, ColorShiftTurnsTheHue)
{
    struct Case {
        const char* name;
        float intensity;
        unsigned short mask;
        Pixel in;
        std::array<double, 3> out;
        double tolerance;
    } cases[] = {
        {"a third of a turn: red to green", 1.0f / 3, 65535, {60000, 0, 0}, {0, 60000, 0}, 16},
        {"a third of a turn keeps saturation", 1.0f / 3, 65535, {60000, 30000, 30000}, {30000, 60000, 30000}, 16},
        {"a whole turn", 1, 65535, {50000, 20000, 10000}, {50000, 20000, 10000}, 2},
        {"grey keeps its value", 0.5f, 65535, {30000, 30000, 30000}, {29970, 30000, 30000}, 2},
        {"unpainted", 1.0f / 3, 0, {60000, 0, 0}, {60000, 0, 0}, 0},
    };
    const int maps[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectivePaintScene s(8, 8, 8, 8);
        s.source = s.result = TestImages::Filled(8, 8, c.in);
        s.rec.pusSource = s.source.data();
        s.rec.pusResult = s.result.data();
        s.setStandard(3, std::vector<unsigned short>(s.maskPixels(), c.mask), c.intensity);
        const MP_SPCall call{&s.rec, 8, 8, 8, 8, maps, maps, 0, 0, 8, 8};
        ASSERT_EQ(MP_CalcSPEffects_ColorShift(call, 3), MP_SUCCESS);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(s.result.at(x, y, ch), c.out[ch], c.tolerance) << x << "," << y << " " << ch;
    }
}

}  // namespace
