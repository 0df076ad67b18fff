#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "MP_Painting.h"
#include "MP_Settings.h"

namespace {

using Map = std::vector<short>;

class Brush : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetBrushTypeMode(0); }
    void TearDown() override { MP_UI_SetBrushTypeMode(0); }
    static short& at(Map& m, int w, int x, int y) { return m[static_cast<std::size_t>(y) * w + x]; }
};

TEST_F(Brush, RadiusOneTouchesOnlyTheCentre)
{
    Map map(5 * 5, 0);
    MP_UI_BrushPaint(5, 5, map.data(), 2.7f, 2.2f, 1.0f, 1.0f);  // centre truncated to (2, 2)
    Map expected(5 * 5, 0);
    at(expected, 5, 2, 2) = 32767;  // the four neighbours get (1 - 1) * k = 0
    EXPECT_EQ(map, expected);
}

TEST_F(Brush, ParaboloidOfRadiusTen)
{
    const int w = 31, h = 31;
    Map map(w * h, 100);
    MP_UI_BrushPaint(w, h, map.data(), 15.0f, 15.0f, 10.0f, 0.5f);
    const float k = 0.5f * 32767.0f / 100.0f;
    EXPECT_EQ(at(map, w, 15, 15), 100 + 16383);
    EXPECT_EQ(at(map, w, 18, 19), 100 + static_cast<int>(75 * k));  // distance 5
    EXPECT_EQ(at(map, w, 25, 15), 100);                             // distance 10: + 0
    EXPECT_EQ(at(map, w, 21, 23), 100);                             // (6, 8): distance 10
    EXPECT_EQ(at(map, w, 22, 23), 100);                             // outside the disc
    EXPECT_EQ(at(map, w, 4, 15), 100);
    // Rotational symmetry of the dab.
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx) {
            ASSERT_EQ(at(map, w, 15 + dx, 15 + dy), at(map, w, 15 - dx, 15 + dy));
            ASSERT_EQ(at(map, w, 15 + dx, 15 + dy), at(map, w, 15 + dy, 15 + dx));
        }
}

TEST_F(Brush, SumsSaturateAtBothEnds)
{
    Map map = {30000, -30000, 32767, -32767, -32768, 0};
    for (int x = 0; x < 6; ++x) {
        const float value = x % 2 == 0 ? 1.0f : -1.0f;
        MP_UI_BrushPaint(6, 1, map.data(), static_cast<float>(x), 0.0f, 0.5f, value * 4.0f);  // clamped to +-1
    }
    // Radius 0.5: R = 0, so only the centre, and it gets (0 - 0) * k = 0; the sum is still
    // saturated, so -32768 becomes -32767.
    EXPECT_EQ(map, (Map{30000, -30000, 32767, -32767, -32767, 0}));

    Map big = {30000, -30000, 32000, -32000, 0, 0};
    for (int x = 0; x < 4; ++x)
        MP_UI_BrushPaint(4, 1, big.data(), static_cast<float>(x), 0.0f, 1.0f, x % 2 == 0 ? 1.0f : -1.0f);
    // Each dab adds +-32767 at its centre and 0 at its neighbours.
    EXPECT_EQ(big, (Map{32767, -32767, 32767, -32767, 0, 0}));
}

TEST_F(Brush, DabsAtTheEdgeAreClippedAndOutsideChangeNothing)
{
    const int w = 8, h = 6;
    Map map(w * h, 0);
    MP_UI_BrushPaint(w, h, map.data(), 0.0f, 0.0f, 3.0f, 1.0f);
    EXPECT_EQ(at(map, w, 0, 0), 32767);
    EXPECT_EQ(at(map, w, 1, 1), static_cast<short>(static_cast<int>(7 * (32767.0f / 9.0f))));
    EXPECT_EQ(at(map, w, 3, 0), 0);
    EXPECT_EQ(at(map, w, 4, 4), 0);

    Map untouched(w * h, 7);
    for (auto [x, y] : {std::pair{-4.0f, 2.0f}, std::pair{11.5f, 2.0f}, std::pair{3.0f, -4.0f}, std::pair{3.0f, 9.2f},
                        std::pair{1e20f, 1e20f}, std::pair{-1e20f, 0.0f}}) {
        MP_UI_BrushPaint(w, h, untouched.data(), x, y, 3.0f, 1.0f);
    }
    EXPECT_EQ(untouched, Map(w * h, 7));

    // A disc larger than the whole map covers it.
    Map covered(w * h, 0);
    MP_UI_BrushPaint(w, h, covered.data(), 4.0f, 3.0f, 1000.0f, -1.0f);
    for (short v : covered) EXPECT_LT(v, -32000);
}

TEST_F(Brush, NothingHappensWithoutAMapOrForOtherBrushTypes)
{
    EXPECT_EQ(MP_UI_BrushPaint(4, 4, nullptr, 2.0f, 2.0f, 2.0f, 1.0f), 0.0f);
    Map map(16, 0);
    MP_UI_SetBrushTypeMode(3);
    MP_UI_BrushPaint(4, 4, map.data(), 2.0f, 2.0f, 2.0f, 1.0f);
    EXPECT_EQ(map, Map(16, 0));
    MP_UI_SetBrushTypeMode(0);
    MP_UI_BrushPaint(4, 4, map.data(), 2.0f, 2.0f, 2.0f, 1.0f);
    EXPECT_EQ(map[2 * 4 + 2], 32767);
}

TEST_F(Brush, FlatClearsTheDiscOfThePaintBrush)
{
    const int w = 40, h = 30;
    for (float radius : {0.0f, 1.0f, 6.5f, 60.0f}) {
        SCOPED_TRACE(radius);
        Map flat(w * h, 1234);
        // The disc of the paint brush: every pixel with dx^2 + dy^2 <= R^2, R = trunc(radius).
        const int R = int(radius);
        MP_UI_BrushFlat(w, h, flat.data(), 3.0f, 12.0f, radius);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inside = (x - 3) * (x - 3) + (y - 12) * (y - 12) <= R * R;
                EXPECT_EQ(at(flat, w, x, y), inside ? 0 : 1234) << x << "," << y;
            }
    }
    MP_UI_BrushFlat(w, h, nullptr, 3.0f, 3.0f, 2.0f);  // no map: nothing
}

TEST_F(Brush, SmoothPullsTowardsTheNeighbourhoodInsideTheDiscOnly)
{
    const int w = 120, h = 100;
    Map map(w * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 60; x < w; ++x) at(map, w, x, y) = 20000;  // a step at x = 60
    const Map before = map;
    MP_UI_BrushSmooth(w, h, map.data(), 60.0f, 50.0f, 10.0f);
    // At the centre the value is fully the blurred one: about half the step.
    EXPECT_NEAR(at(map, w, 60, 50), 10000, 1500);
    EXPECT_NEAR(at(map, w, 59, 50), 10000, 1500);
    // The rim (weight 0) and everything outside keep their values.
    EXPECT_EQ(at(map, w, 70, 50), before[50 * w + 70]);
    EXPECT_EQ(at(map, w, 60, 61), before[61 * w + 60]);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x - 60) * (x - 60) + (y - 50) * (y - 50) > 100) ASSERT_EQ(at(map, w, x, y), before[y * w + x]);

    // A flat map stays flat; the last row and column are never changed, even under the brush.
    Map constant(w * h, 777);
    MP_UI_BrushSmooth(w, h, constant.data(), float(w - 1), float(h - 1), 30.0f);
    for (int x = 0; x < w; ++x) EXPECT_EQ(at(constant, w, x, h - 1), 777);
    EXPECT_GE(at(constant, w, w - 5, h - 5), 770);
}

TEST_F(Brush, SmoothWrapsItsWindowInPanoramaMode)
{
    // A bright band at the left edge: in panorama mode it is the right edge's neighbour.
    const int w = 200, h = 80;
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        MP_UI_SetPainterPanoramaMode(panorama);
        Map map(w * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < 20; ++x) at(map, w, x, y) = 30000;
        MP_UI_BrushSmooth(w, h, map.data(), float(w - 5), 40.0f, 8.0f);
        if (panorama == 1)
            EXPECT_GT(at(map, w, w - 5, 40), 1000);
        else
            EXPECT_EQ(at(map, w, w - 5, 40), 0);
    }
    MP_UI_SetPainterPanoramaMode(0);
}

TEST(StencilTables, ColourDirections)
{
    MP_StencilSetupTables();
    auto entry = [](int r, int g, int b) { return MP_stencil_rgb[r * 1024 + g * 32 + b]; };
    EXPECT_EQ(entry(0, 0, 0), 0);
    EXPECT_EQ(entry(31, 0, 0), 254 << 16);  // 0.96875 / 0.96975 of 255
    EXPECT_EQ(entry(16, 0, 0), 254 << 16);
    EXPECT_EQ(entry(0, 0, 1), 247);  // 0.03125 / 0.03225: the 0.001 shows on short vectors
    EXPECT_EQ(entry(0, 1, 0), 247 << 8);
    EXPECT_EQ(entry(31, 31, 31), 0x939393);  // grey: 255 / sqrt(3), truncated
    // Only the direction counts: (4, 8, 2) and (8, 16, 4) differ by the 0.001 alone.
    const int a = entry(4, 8, 2), b = entry(8, 16, 4);
    for (int shift : {16, 8, 0}) EXPECT_NEAR((a >> shift) & 0xFF, (b >> shift) & 0xFF, 2) << shift;
    EXPECT_EQ((b >> 8) & 0xFF, 222);  // 0.5 / (0.572822 + 0.001) of 255
}

TEST(CreateMaskBuffer, ReleaseFreesAndResetsTheKey)
{
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_CreateMask_buffer = static_cast<unsigned short*>(std::malloc(64 * 6));
    MP_CreateMask_sx = 64;
    MP_CreateMask_sy = 1;
    MP_CreateMask_mode = 1;
    testing::internal::CaptureStdout();
    MP_UI_ReleaseCreateMaskBuffer();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
    EXPECT_EQ(MP_CreateMask_buffer, nullptr);
    EXPECT_EQ(MP_CreateMask_sx, 0);
    EXPECT_EQ(MP_CreateMask_sy, -1);

    // Safe without a buffer, and silent with kernel output off.
    MP_UI_SetShowExecuteKernelOutput(0);
    testing::internal::CaptureStdout();
    MP_UI_ReleaseCreateMaskBuffer();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(MP_CreateMask_buffer, nullptr);
    MP_UI_SetShowExecuteKernelOutput(1);
}

// The cursor stamp of each brush type against the shape's own formula at chosen pixels of the
// 129 x 129 cursor (centre 64, 64).
TEST(BrushCursor, ShapesOfTheBrushTypes)
{
    struct Case {
        const char* name;
        int type, col, row;
        unsigned alpha;
    };
    const Case cases[] = {
        {"disc centre: d^2 = 0.5 of r^2 = 64.5^2", 0, 64, 64, 31},
        {"disc, 32 right of the centre", 0, 96, 64,
         (255 - static_cast<int>((31.5f * 31.5f + 0.25f) / (64.5f * 64.5f) * 255.0f)) >> 3},
        {"disc corner lies outside", 0, 0, 0, 0},
        {"soft square centre", 1, 64, 64, 32},
        {"soft square half way", 1, 32, 64, 16},
        {"soft square edge", 1, 0, 64, 0},
        {"hard square", 2, 0, 0, 16},
        {"diamond inside", 3, 64, 32, 16},
        {"diamond edge", 3, 64, 0, 0},
        {"wide block, half way up", 4, 64, 48, 16},
        {"wide block above it", 4, 64, 31, 0},
        {"wide block centre", 4, 64, 64, 32},
        {"tall block, half way left", 5, 48, 64, 16},
        {"tall block left of it", 5, 31, 64, 0},
        {"triangle apex", 6, 64, 32, 16},
        {"triangle beside the apex", 6, 65, 32, 0},
        {"triangle base", 6, 1, 95, 16},
        {"triangle below the base", 6, 64, 96, 0},
        {"downward triangle top", 7, 0, 32, 16},
        {"downward triangle tip", 7, 65, 95, 16},
        {"beside the tip", 7, 66, 95, 0},
        {"thin bar row 56", 8, 64, 56, 0},
        {"thin bar row 62", 8, 64, 62, 24},
        {"thin bar row 55", 8, 64, 55, 0},
        {"thin column 60", 9, 60, 64, 16},
        {"thin column 62", 9, 62, 0, 0},
        {"thin column 64", 9, 64, 64, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetBrushTypeMode(c.type);
        MP_UI_BrushGenerateToBuffer(129, 129, 255, 0, 0, 1.0f);
        ASSERT_NE(MP_Brush_buffer, nullptr);
        const unsigned px = MP_Brush_buffer[c.row * 129 + c.col];
        EXPECT_EQ(px >> 24, c.alpha);
        if (c.alpha) {
            EXPECT_EQ(px & 0xFFFFFFu, 0xFF0000u);
        }
    }
    MP_UI_SetBrushTypeMode(0);
}

TEST(BrushCursor, OpacityScalesAndTheCacheFollowsItsKey)
{
    MP_UI_SetBrushTypeMode(2);
    MP_UI_BrushGenerateToBuffer(9, 5, 0, 255, 0, 2.5f);
    ASSERT_NE(MP_Brush_buffer, nullptr);
    EXPECT_EQ(MP_Brush_buffer[0], 0x2800FF00u);  // trunc(16 * 2.5) = 40
    // An unchanged key keeps the rendered buffer, even when someone wrote into it.
    MP_Brush_buffer[0] = 7;
    MP_UI_BrushGenerateToBuffer(9, 5, 0, 255, 0, 2.5f);
    EXPECT_EQ(MP_Brush_buffer[0], 7u);
    // Opacity, colour and type each renew it; a strong opacity saturates at 255.
    MP_UI_BrushGenerateToBuffer(9, 5, 0, 255, 0, 30.0f);
    EXPECT_EQ(MP_Brush_buffer[44], 0xFF00FF00u);
    MP_UI_BrushGenerateToBuffer(9, 5, 0, 0, 255, 30.0f);
    EXPECT_EQ(MP_Brush_buffer[44], 0xFF0000FFu);
    MP_UI_SetBrushTypeMode(11);  // no such shape: all cleared
    MP_UI_BrushGenerateToBuffer(9, 5, 0, 0, 255, 30.0f);
    for (int i = 0; i < 45; ++i) EXPECT_EQ(MP_Brush_buffer[i], 0u) << i;
    // No size, no buffer.
    MP_UI_BrushGenerateToBuffer(0, 5, 0, 0, 255, 30.0f);
    EXPECT_EQ(MP_Brush_buffer, nullptr);
    MP_UI_SetBrushTypeMode(0);
}

}  // namespace
