// Brightness flattening and fog reduction: the areas flattening must leave alone, fog reduction at 0
// and at strength on a hazy picture, and every inner failure returned with the destination
// untouched (no effect layer that an inner operator failed to write is ever composited).
#include "MP_FlattenFog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "AllocationSweep.h"
#include "KernelRecords.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

class FlattenFog : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
};

// Three vertical areas: flat at the base grey 0.15, flat far from it, and a strong texture.
Image16 areas()
{
    const Image16 noise = TestImages::Noise(60, 36, 21);
    return TestImages::Generated(60, 36, [&](int x, int y) -> TestImages::Pixel {
        if (x < 20) return {9830, 9830, 9830};
        if (x < 40) return {40000, 40000, 40000};
        const unsigned short v = static_cast<unsigned short>((x + y) % 2 ? 60000 - noise.at(x, y, 0) % 3000 : 4000);
        return {v, v, v};
    });
}

std::unique_ptr<MP_Params> flattenRecord()
{
    auto p = KernelRecords::EngineRecord();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.75f;
    p->p[1][0] = 0.2f;
    p->p[2][0] = 0.8f;  // brighter: gamma 0.43
    p->p[3][2] = p->p[3][3] = p->p[3][4] = 0.15f;
    p->p[4][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> fogRecord(float strength)
{
    auto p = KernelRecords::EngineRecord();
    p->previewscalingfactor = 0.25f;
    p->p[0][0] = strength;
    p->p[1][1] = 100.0f;
    return p;
}

Image16 run(Driver driver, const Image16& pic, const MP_Params* p) { return TestSupport::RunOutOfPlace(driver, pic, *p); }

// A hazy scene: a texture squeezed into 30000..42000.
Image16 hazy()
{
    const Image16 noise = TestImages::Noise(48, 40, 5);
    return TestImages::Generated(48, 40, [&](int x, int y) -> TestImages::Pixel {
        const int base = 30000 + ((x / 8 + y / 8) % 2) * 8000 + noise.at(x, y, 0) % 4000;
        return {static_cast<unsigned short>(base), static_cast<unsigned short>(base + 300),
                static_cast<unsigned short>(base + 900)};
    });
}

}  // namespace

// Textured areas and flat areas whose grey lies farther than 0.1 + 0.15 s2 from the base keep their
// exact values; a flat area at the base brightness is lifted.
TEST_F(FlattenFog, FlatteningActsOnlyOnFlatAreasNearTheBase)
{
    const Image16 pic = areas();
    auto p = flattenRecord();
    const Image16 out = run(MP_calcPixelFlattenLuminance, pic, p.get());
    for (int y = 0; y < pic.height; ++y) {
        for (int x = 26; x < 34; ++x)
            for (int c = 0; c < 3; ++c) ASSERT_EQ(out.at(x, y, c), pic.at(x, y, c)) << "far " << x << "," << y;
        for (int x = 46; x < 60; ++x)
            for (int c = 0; c < 3; ++c) ASSERT_EQ(out.at(x, y, c), pic.at(x, y, c)) << "texture " << x << "," << y;
    }
    EXPECT_GT(out.at(8, 18, 0), pic.at(8, 18, 0) + 1000);
}

// "Stärke" 0: the black and white point runs at spread 0 and opacity 0, light and shadow with its
// highlights in the middle, local contrast not at all: the picture stays. At strength the haze is
// stretched apart.
TEST_F(FlattenFog, FogReductionStretchesHazeAndLeavesThePictureAtZero)
{
    const Image16 pic = hazy();
    EXPECT_LE(TestSupport::LargestDifference(run(MP_calcPixelReduceFog, pic, fogRecord(0.0f).get()).pixels, pic.pixels),
              1);
    const Image16 out = run(MP_calcPixelReduceFog, pic, fogRecord(0.8f).get());
    const auto [lo, hi] = std::minmax_element(out.pixels.begin(), out.pixels.end());
    EXPECT_LT(*lo, 20000);
    EXPECT_GT(*hi, 55000);
    EXPECT_EQ(out.pixels, TestSupport::RunInPlace(MP_calcPixelReduceFog, pic, *fogRecord(0.8f)).pixels);
}

TEST_F(FlattenFog, BadArgumentsAndEveryInnerFailureLeaveTheDestination)
{
    struct Case {
        const char* name;
        Driver driver;
        Image16 picture;
        std::unique_ptr<MP_Params> params;
    };
    Case cases[] = {{"flatten", MP_calcPixelFlattenLuminance, areas(), flattenRecord()},
                    {"fog", MP_calcPixelReduceFog, hazy(), fogRecord(0.6f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image16& pic = c.picture;
        Image16 in = pic, out = TestImages::Filled(pic.width, pic.height, {1, 2, 3});
        const Image16 before = out;
        EXPECT_EQ(c.driver(pic.width, 0, in.data(), out.data(), 6, 6, c.params.get()), MP_NORESOLUTION);
        EXPECT_EQ(c.driver(pic.width, pic.height, in.data(), out.data(), 6, 3, c.params.get()), MP_NORESOLUTION);
        EXPECT_EQ(c.driver(pic.width, pic.height, nullptr, out.data(), 6, 6, c.params.get()), MP_ZEROPOINTER);
        EXPECT_EQ(out.pixels, before.pixels);
        TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(c.driver, pic, *c.params, 5);
    }
}
