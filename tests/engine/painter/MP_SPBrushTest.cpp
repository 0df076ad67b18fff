// The selective painter's brush: thresholds and the edge table, the two stamp shapes on flat
// pictures and at a colour edge, softness, a brush at the picture's corner, equal ray-cast stamps
// on one and two threads, a full-radius brush over a maze, the commits and the blur under the brush.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "MP_Engine.h"
#include "MP_SPBrush.h"
#include "MP_Settings.h"

namespace {

constexpr int kC = MP_SP_BRUSH_CENTRE, kN = MP_SP_BRUSH_SIZE;

struct Picture {
    int w, h;
    std::vector<unsigned short> rgb;
    Picture(int w_, int h_, unsigned short v = 30000) : w(w_), h(h_), rgb(static_cast<std::size_t>(w_) * h_ * 3, v) {}
    void set(int x, int y, unsigned short v)
    {
        for (int ch = 0; ch < 3; ++ch) rgb[(static_cast<std::size_t>(y) * w + x) * 3 + ch] = v;
    }
};

unsigned stamp(int c, int r) { return MP_UI_GetSPBrushPointer()[r * kN + c]; }
std::vector<unsigned short> stampCopy() { return {MP_UI_GetSPBrushPointer(), MP_UI_GetSPBrushPointer() + kN * kN}; }

class SPBrush : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 4);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
};

TEST_F(SPBrush, ThresholdsAndEdgeTable)
{
    EXPECT_EQ(MP_SPBrushEdgeThreshold(1.0f), 20);
    EXPECT_EQ(MP_SPBrushEdgeThreshold(std::pow(0.5f, 1.0f / 0.166f)), 9226);
    EXPECT_EQ(MP_SPBrushEdgeThreshold(0.0f), 65536);
    EXPECT_EQ(MP_SPBrushEdgeThreshold(0.0009f), 65536);
    EXPECT_EQ(MP_SPBrushRadius(1.0f), 510);
    EXPECT_EQ(MP_SPBrushRadius(7.0f), 510);  // settings from files are clamped
    EXPECT_EQ(MP_SPBrushRadius(0.0f), 1);

    const Picture flat(64, 64);
    MP_UI_CalcSPBrush(1, 32, 32, 64, 64, flat.rgb.data(), 0.05f, 1, 0.3f, 0);
    const int builds = MP_SPBrushEdgeTableBuilds();
    MP_UI_CalcSPBrush(2, 32, 32, 64, 64, flat.rgb.data(), 0.05f, 1, 0.3f, 0);
    EXPECT_EQ(MP_SPBrushEdgeTableBuilds(), builds);
    MP_UI_CalcSPBrush(2, 32, 32, 64, 64, flat.rgb.data(), 0.05f, 1, 0.4f, 0);
    EXPECT_EQ(MP_SPBrushEdgeTableBuilds(), builds + 1);
}

// Without edge detection the region-growing brush is the paraboloid over the disc, the ray-cast
// brush a cone; nothing lies beyond the radius.
TEST_F(SPBrush, ShapesWithoutEdges)
{
    const Picture flat(300, 300);
    const float size = 0.1f;  // R = 51
    const int R = MP_SPBrushRadius(size), R2 = R * R;
    MP_UI_CalcSPBrush(MP_SP_BRUSH_REGIONGROWING, 150, 150, 300, 300, flat.rgb.data(), size, 1.0f, 0.0f, 0.0f);
    for (int d : {0, 10, 25, 40, 50}) {
        const unsigned want = d == 0 ? 65535u : static_cast<unsigned>((R2 - d * d) * (1.0f / R2) * 65535.0f);
        EXPECT_NEAR(stamp(kC + d, kC), want, 1.0) << d;
        EXPECT_EQ(stamp(kC, kC - d), stamp(kC + d, kC)) << d;
    }
    EXPECT_EQ(stamp(kC + R + 1, kC), 0u);

    MP_UI_CalcSPBrush(MP_SP_BRUSH_RAYCAST, 150, 150, 300, 300, flat.rgb.data(), size, 0.5f, 0.0f, 0.0f);
    EXPECT_NEAR(stamp(kC, kC), 32767.0, 300.0);
    // Linear fall: half way out about half of the centre.
    EXPECT_NEAR(stamp(kC + R / 2, kC), 16384.0, 1200.0);
    EXPECT_EQ(stamp(kC + R + 2, kC), 0u);
}

// A strong vertical colour edge 20 pixels right of the brush stops both shapes; below the edge's
// end the region grows round it.
TEST_F(SPBrush, ColourEdgesStopTheBrush)
{
    Picture edged(300, 300, 5000);
    for (int y = 0; y < 300; ++y)
        for (int x = 170; x < 300; ++x) edged.set(x, y, 60000);
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        MP_UI_CalcSPBrush(type, 150, 150, 300, 300, edged.rgb.data(), 0.1f, 1.0f, 1.0f, 0.0f);
        EXPECT_GT(stamp(kC + 10, kC), 20000u);
        EXPECT_EQ(stamp(kC + 30, kC), 0u);
    }
    Picture wall(300, 300, 5000);
    for (int y = 100; y < 160; ++y) wall.set(170, y, 60000);
    MP_UI_CalcSPBrush(2, 150, 150, 300, 300, wall.rgb.data(), 0.1f, 1.0f, 1.0f, 0.0f);
    EXPECT_GT(stamp(kC + 30, kC - 5), 0u);  // reached round the wall's lower end
}

// Softness 0 keeps the stamp; softness 1 blurs it (E = 5 at R = 51) past the radius. A brush at
// the picture's corner sees the border pixels repeated, so a flat picture shows no edge there.
TEST_F(SPBrush, SoftnessAndCorner)
{
    const Picture flat(300, 300);
    MP_UI_CalcSPBrush(2, 150, 150, 300, 300, flat.rgb.data(), 0.1f, 1.0f, 0.0f, 0.0f);
    const auto hard = stampCopy();
    MP_UI_CalcSPBrush(2, 150, 150, 300, 300, flat.rgb.data(), 0.1f, 1.0f, 0.0f, 1.0f);
    const auto soft = stampCopy();
    EXPECT_NE(hard, soft);
    EXPECT_EQ(hard[kC * kN + kC + 52], 0u);
    EXPECT_GT(soft[kC * kN + kC + 52], 0u);

    MP_UI_CalcSPBrush(2, 0, 0, 300, 300, flat.rgb.data(), 0.3f, 1.0f, 1.0f, 0.0f);
    const unsigned short* edges = MP_UI_GetSPLumBaseBrushPointer();
    EXPECT_EQ(edges[(kC - 100) * kN + kC - 100], 0u);
    EXPECT_EQ(edges[kC * kN + kC + 140], 0u);
    EXPECT_EQ(edges[kC * kN + kC + 200], 65535u);  // beyond the disc
    EXPECT_GT(stamp(kC - 100, kC - 100), 0u);
}

// The ray-cast stamp does not depend on the thread count; a full-radius brush over a maze of thin
// edges stays inside its buffers.
TEST_F(SPBrush, ThreadsAndMaze)
{
    Picture maze(1200, 1200, 10000);
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1200; ++x)
            if ((x % 3 == 0 && y % 7 != 0) || (y % 5 == 0 && x % 11 != 0)) maze.set(x, y, 50000);
    MP_UI_SetIdealThreadCount(1);
    MP_UI_CalcSPBrush(1, 600, 600, 1200, 1200, maze.rgb.data(), 1.0f, 1.0f, 0.5f, 0.0f);
    const auto one = stampCopy();
    MP_UI_SetIdealThreadCount(4);
    MP_UI_CalcSPBrush(1, 600, 600, 1200, 1200, maze.rgb.data(), 1.0f, 1.0f, 0.5f, 0.0f);
    EXPECT_EQ(stampCopy(), one);
    MP_UI_CalcSPBrush(2, 600, 600, 1200, 1200, maze.rgb.data(), 1.0f, 1.0f, 0.2f, 0.3f);
    EXPECT_GT(stamp(kC, kC), 0u);
}

// Commits of a stamp whose centre is full (w = 8191): add takes 0 to 49,146 (32,763 after the
// first pass), subtract mirrors it, the clip variants stop at their limit and leave values beyond
// it; only the stamp's part inside the mask is touched.
TEST_F(SPBrush, CommitsAndBlur)
{
    const Picture flat(100, 100);
    MP_UI_CalcSPBrush(2, 50, 50, 100, 100, flat.rgb.data(), 0.05f, 1.0f, 0.0f, 0.0f);
    ASSERT_EQ(stamp(kC, kC), 65535u);
    std::vector<unsigned short> mask(100 * 100, 0);
    MP_UI_AddSPBrushToMask(50, 50, 100, 100, mask.data());
    EXPECT_EQ(mask[50 * 100 + 50], (((16384 - 8191) * 32763) + 8191 * 65535) >> 14);
    EXPECT_EQ(mask[50 * 100 + 50], 49146);
    std::fill(mask.begin(), mask.end(), 65535);
    MP_UI_SubSPBrushToMask(50, 50, 100, 100, mask.data());
    EXPECT_NEAR(mask[50 * 100 + 50], 65535 - 49146, 2);
    EXPECT_EQ(mask[0], 65535);

    std::fill(mask.begin(), mask.end(), 0);
    mask[50 * 100 + 51] = 40000;
    MP_UI_AddSPBrushToMaskClip(50, 50, 100, 100, mask.data(), 30000);
    EXPECT_LE(mask[50 * 100 + 50], 30000);
    EXPECT_GT(mask[50 * 100 + 50], 20000);
    EXPECT_EQ(mask[50 * 100 + 51], 40000);
    mask[50 * 100 + 52] = 10000;
    MP_UI_SubSPBrushToMaskClip(50, 50, 100, 100, mask.data(), 20000);
    EXPECT_GE(mask[50 * 100 + 50], 20000);
    EXPECT_EQ(mask[50 * 100 + 52], 10000);

    // A brush hanging over the corner commits only inside the mask.
    std::vector<unsigned short> small(20 * 20, 0);
    MP_UI_AddSPBrushToMask(0, 0, 20, 20, small.data());
    EXPECT_GT(small[0], 0);

    // Blur under the brush: a step softens where the stamp is, and stays elsewhere.
    std::vector<unsigned short> step(100 * 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) step[y * 100 + x] = x < 50 ? 0 : 60000;
    MP_UI_BlurSPBrushToMask(50, 50, 100, 100, step.data());
    EXPECT_GT(step[50 * 100 + 49], 0);
    EXPECT_LT(step[50 * 100 + 50], 60000);
    EXPECT_EQ(step[5 * 100 + 49], 0);
    MP_UI_AddSPBrushToMask(50, 50, 100, 100, nullptr);  // nothing, no crash
}

TEST_F(SPBrush, SizesFromThePicture)
{
    EXPECT_EQ(MP_CalcBlurBrushSizeFromImageSize(4000, 2000), 5);
    EXPECT_EQ(MP_CalcBlurBrushSizeFromImageSize(7999999, 1), 4);
    EXPECT_EQ(MP_CalcBlurBrushSizeFromImageSize(6000, 5500), 6);
    EXPECT_FLOAT_EQ(MP_UI_MatchSPBrushSizeToReferenceSize(6000, 4000, 0.8f), 0.8f);
    EXPECT_FLOAT_EQ(MP_UI_MatchSPBrushSizeToReferenceSize(8000, 6000, 0.8f), 0.8f);
    EXPECT_NEAR(MP_UI_MatchSPBrushSizeToReferenceSize(3000, 2000, 1.0f), 0.5f, 1e-6f);
}

}  // namespace
