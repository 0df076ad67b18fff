#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FailingAllocations.h"
#include "MP_Engine.h"
#include "MP_SPLuminanceMaps.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "SelectivePaintScene.h"

namespace {

using TestImages::Pixel;
using TestSupport::SelectivePaintScene;

class SPLuminanceMaps : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 4);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
};

// The signed map covers the update square widened by the margin, clipped at the picture's edges,
// and holds (R + G + B) / 6 of the result.
TEST_F(SPLuminanceMaps, SignedMapOverTheWidenedSquare)
{
    SelectivePaintScene s(10, 8, 10, 8);
    s.result = TestImages::Generated(10, 8, [](int x, int y) {
        return Pixel{static_cast<unsigned short>(x * 6000), static_cast<unsigned short>(y * 7000), 65535};
    });
    s.rec.pusResult = s.result.data();
    const std::vector<int> cols(10, 0), rows(8, 0);
    const MP_SPCall call{&s.rec, 10, 8, 10, 8, cols.data(), rows.data(), 1, 5, 4, 8};
    std::vector<short> map(10 * 8, -1);
    MP_SPMap window;
    ASSERT_EQ(MP_CalcSPSignedLuminanceMap(call, 2, map.data(), &window), MP_SUCCESS);
    EXPECT_EQ(window.x0, 0);
    EXPECT_EQ(window.y0, 3);
    EXPECT_EQ(window.w, 6);
    EXPECT_EQ(window.h, 5);
    for (int y = 0; y < window.h; ++y)
        for (int x = 0; x < window.w; ++x) {
            const int X = window.x0 + x, Y = window.y0 + y;
            ASSERT_EQ(map[y * window.w + x], (X * 6000 + Y * 7000 + 65535) / 6) << X << "," << Y;
        }
    EXPECT_EQ(map[window.w * window.h], -1);
}

// Smoothing: a flat map stays; a single spike keeps more of itself than a plain 3 x 3 mean would
// leave (its neighbours differ from it, so they weigh less), spreads evenly to all sides (every
// iteration reads a copy, never its own fresh values) and two iterations equal one run twice.
TEST_F(SPLuminanceMaps, BlurSmoothsAndPreservesEdges)
{
    std::vector<short> flat(7 * 5, 12345);
    ASSERT_EQ(MP_CalcSPBlurLuminanceMap(flat.data(), 7, 5, 3), MP_SUCCESS);
    EXPECT_TRUE(std::all_of(flat.begin(), flat.end(), [](short v) { return v == 12345; }));

    auto spike = [] {
        std::vector<short> m(9 * 9, 0);
        m[4 * 9 + 4] = 30000;
        return m;
    };
    std::vector<short> once = spike();
    ASSERT_EQ(MP_CalcSPBlurLuminanceMap(once.data(), 9, 9, 1), MP_SUCCESS);
    EXPECT_GT(once[4 * 9 + 4], 30000 / 9 + 1000);
    EXPECT_LT(once[4 * 9 + 4], 30000);
    EXPECT_GT(once[4 * 9 + 3], 0);
    for (int d : {1, 9, 10, 8}) {
        EXPECT_EQ(once[4 * 9 + 4 - d], once[4 * 9 + 4 + d]) << d;
    }
    EXPECT_EQ(once[4 * 9 + 3], once[3 * 9 + 4]);
    EXPECT_EQ(once[2 * 9 + 4], 0);

    std::vector<short> twice = spike();
    ASSERT_EQ(MP_CalcSPBlurLuminanceMap(twice.data(), 9, 9, 2), MP_SUCCESS);
    ASSERT_EQ(MP_CalcSPBlurLuminanceMap(once.data(), 9, 9, 1), MP_SUCCESS);
    EXPECT_EQ(twice, once);
}

TEST_F(SPLuminanceMaps, BlurRefusesBadInputAndLeavesTheMap)
{
    std::vector<short> map(4 * 4, 100);
    map[5] = 9000;
    const std::vector<short> before = map;
    EXPECT_EQ(MP_CalcSPBlurLuminanceMap(nullptr, 4, 4, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CalcSPBlurLuminanceMap(map.data(), 0, 4, 1), MP_NORESOLUTION);
    EXPECT_EQ(MP_CalcSPBlurLuminanceMap(map.data(), 4, -1, 1), MP_NORESOLUTION);
    g_failAllocationCountdown = 1;
    const int status = MP_CalcSPBlurLuminanceMap(map.data(), 4, 4, 1);
    g_failAllocationCountdown = 0;
    EXPECT_EQ(status, MP_OUTOFMEMORY);
    EXPECT_EQ(map, before);
    EXPECT_EQ(MP_CalcSPBlurLuminanceMap(map.data(), 4, 4, 0), MP_SUCCESS);
    EXPECT_EQ(map, before);
}

}  // namespace
