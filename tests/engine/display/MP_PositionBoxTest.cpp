// The picker's box and the colour wheel: the wheel's colours and their inverse on its grid, the
// curve's picture of a flat curve, the light source without crosshair, the colour corners, and
// the boxes that used to go wrong (a line of two equal points, a box lower than the ramp strip).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "MP_Display.h"
#include "MP_Engine.h"
#include "MP_PositionBox.h"
#include "MP_Settings.h"

namespace {

constexpr unsigned short kGrey = 0x2E00;

class PositionBox : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 2);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    std::vector<unsigned> render(int w, int h, std::array<float, 16> values, int flags, int type = 0, int kind = 0)
    {
        std::vector<unsigned> out(static_cast<std::size_t>(w) * h, 0);
        EXPECT_EQ(MP_UI_positionBox(0, 0, nullptr, w, h, out.data(), values.data(), kGrey, kGrey, kGrey,
                                    flags | MP_BOX_FILL_BACKGROUND, type, kind, 0),
                  0);
        return out;
    }
};

TEST_F(PositionBox, WheelColoursAndTheirPositions)
{
    struct Case {
        float x, y, r, g, b;
    } cases[] = {
        {0.5f, 0.5f, 1, 1, 1}, {0.5f, 0.25f, 0.5f, 0.25f, 0.25f}, {0.75f, 0.5f, 0.375f, 0.5f, 0.25f}, {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        float r, g, b;
        MP_UI_PostoRGB(&r, &g, &b, c.x, c.y);
        EXPECT_NEAR(r, c.r, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(g, c.g, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(b, c.b, 1e-5f) << c.x << "," << c.y;
    }
    // Positions on the coarse grid come back exactly; black is the first black position.
    for (auto [xi, yi] : {std::pair{128, 64}, {192, 128}, {100, 140}, {160, 200}}) {
        float r, g, b, x, y;
        MP_UI_PostoRGB(&r, &g, &b, xi / 256.0f, yi / 256.0f);
        MP_UI_RGBtoPos(r, g, b, &x, &y);
        EXPECT_FLOAT_EQ(x, xi / 256.0f) << xi;
        EXPECT_FLOAT_EQ(y, yi / 256.0f) << yi;
    }
    float x, y;
    MP_UI_RGBtoPos(0, 0, 0, &x, &y);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    // Between grid positions: refined to the 1/256 step.
    float r, g, b;
    MP_UI_PostoRGB(&r, &g, &b, 130 / 256.0f, 66 / 256.0f);
    MP_UI_RGBtoPos(r, g, b, &x, &y);
    EXPECT_FLOAT_EQ(x, 130 / 256.0f);
    EXPECT_FLOAT_EQ(y, 66 / 256.0f);
}

// A flat curve at 0.5: above the ramp strip, away from grid, curve and knots, every pixel shows
// trunc((0.1 L / 65535 + 0.9 * 0.5) * 32767); the strip's first row is the separator.
TEST_F(PositionBox, FlatCurveShowsTheBrightnessItGives)
{
    std::array<float, 16> knots{0.0f, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1.0f, 0.5f};
    const int w = 101, h = 60;
    const auto out = render(w, h, knots, MP_BOX_CURVE_MODE);
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    const int L = (static_cast<int>(lr * 16384) + static_cast<int>(lg * 16384) + static_cast<int>(lb * 16384)) * kGrey >> 14;
    const unsigned v = static_cast<unsigned>(static_cast<int>((L / 65535.0f * 0.1f + 0.5f * 0.9f) * 32767.0f)) >> 8;
    EXPECT_EQ(out[11 * w + 11], 0xFF000000u | v * 0x010101u);
    EXPECT_EQ(out[45 * w + 33], 0xFF000000u | v * 0x010101u);
    // The curve: three rows at 0.5 of the height.
    EXPECT_EQ(out[30 * w + 33], 0xFF000000u | (52000u >> 8) * 0x010101u);
    // The ramp's separator row, its grey running against the ramp.
    const unsigned sep = static_cast<unsigned>((77823 - static_cast<int>(7 / 101.0f * 65535.0f)) >> 1) >> 8;
    EXPECT_EQ(out[(h - 12) * w + 7], 0xFF000000u | sep * 0x010101u);
}

// Position type 1 draws rays and no crosshair; type 0 the crosshair.
TEST_F(PositionBox, LightSourceHasNoCrosshair)
{
    std::array<float, 16> at{0.5f, 0.5f};
    const auto plain = render(80, 80, at, MP_BOX_POSITION_MODE, 0);
    const auto light = render(80, 80, at, MP_BOX_POSITION_MODE, 1);
    EXPECT_EQ(plain[40 * 80 + 47], 0xFFFFFFFFu);
    EXPECT_EQ(light[40 * 80 + 47], 0xFFFFFF00u);
    EXPECT_EQ(light[40 * 80 + 49], plain[40 * 80 + 49]);  // beyond rays and crosshair alike
}

// Colour mode: the current colour fills a quarter diamond of 30 pixels in each corner.
TEST_F(PositionBox, ColourCornersShowTheColour)
{
    std::array<float, 16> colour{0.5f, 0.5f, 1.0f, 0.5f, 0.0f};
    const int w = 90, h = 80;
    const auto out = render(w, h, colour, MP_BOX_COLOR_MODE);
    const unsigned want = 0xFF000000u | 0xFFu << 16 | (static_cast<unsigned>(static_cast<int>(65535 * 0.5f)) >> 8) << 8;
    for (auto [x, y] : {std::pair{0, 0}, {30, 0}, {0, 30}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {15, 15}})
        EXPECT_EQ(out[y * w + x], want) << x << "," << y;
    EXPECT_NE(out[0 * w + 31], want);
    EXPECT_NE(out[16 * w + 16], want);
}

// A line of two equal points has no direction: only its points are drawn, no grey line; two
// distinct points draw the line from border to border. A box lower than the ramp strip draws what
// fits. Null buffers are refused.
TEST_F(PositionBox, DegenerateInput)
{
    const unsigned lineGrey = 0xFF000000u | (52000u >> 8) * 0x010101u;
    auto lineCount = [&](const std::vector<unsigned>& out) { return std::count(out.begin(), out.end(), lineGrey); };
    EXPECT_EQ(lineCount(render(64, 64, {0.3f, 0.3f, 0.3f, 0.3f}, MP_BOX_LINE_MODE)), 0);
    const auto line = render(64, 64, {0.3f, 0.3f, 0.6f, 0.4f}, MP_BOX_LINE_MODE);
    EXPECT_GT(lineCount(line), 64 * 3 / 2);
    EXPECT_EQ(line[static_cast<int>(0.3f * 64 - 0.1f * 64 / 3.0f * 3) * 64 + 0], lineGrey);

    std::array<float, 16> knots{0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.5f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 0.9f};
    for (int h : {1, 5, 11, 12}) {
        const auto low = render(40, h, knots, MP_BOX_CURVE_MODE, 0, 5);
        EXPECT_EQ(low.size(), static_cast<std::size_t>(40 * h));
    }
    std::array<float, 16> v{};
    std::vector<unsigned> out(16);
    EXPECT_EQ(MP_UI_positionBox(0, 0, nullptr, 4, 4, nullptr, v.data(), 0, 0, 0, 1, 0, 0, 0), -2);
    EXPECT_EQ(MP_UI_positionBox(0, 0, nullptr, 4, 4, out.data(), nullptr, 0, 0, 0, 1, 0, 0, 0), -2);
    EXPECT_EQ(MP_UI_paintGradationsSpline(nullptr, 4, 4, 4, knots.data(), 0), -2);
    EXPECT_EQ(MP_UI_argb_paintColorCircle(nullptr, 4, 4, 4), -2);
}

// The painted wheels: white in the middle, black outside; the grey form weighs the colours.
TEST_F(PositionBox, PaintedWheels)
{
    std::vector<unsigned> wheel(64 * 64), grey(64 * 64);
    ASSERT_EQ(MP_UI_argb_paintColorCircle(wheel.data(), 64, 64, 64), 0);
    ASSERT_EQ(MP_UI_argb_paintColorCircleGreyscale(grey.data(), 64, 64, 64, 0.299f, 0.587f, 0.114f), 0);
    EXPECT_EQ(wheel[32 * 64 + 32], 0xFFFFFFFFu);
    EXPECT_EQ(wheel[0], 0xFF000000u);
    // At the top the wheel is red; its grey is the red weight of that colour.
    const unsigned top = wheel[8 * 64 + 32];
    EXPECT_GT((top >> 16) & 0xFF, (top >> 8) & 0xFF);
    const unsigned g = grey[8 * 64 + 32] & 0xFF;
    EXPECT_EQ(grey[8 * 64 + 32], 0xFF000000u | g * 0x010101u);
    EXPECT_LT(g, (top >> 16) & 0xFF);
}

}  // namespace
