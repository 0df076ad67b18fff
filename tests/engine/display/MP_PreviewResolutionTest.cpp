/*
 * Checks how a picture size is shrunk to a megapixel limit and how a weight map is averaged down
 * to a smaller one. The size calculation hands its factor out twice, through a pointer and through
 * a getter that keeps the last call's value, so both are compared. The weight map results are
 * small enough to work out by hand.
 */
#include <vector>

#include <gtest/gtest.h>

#include "MP_DisplayConvert.h"
#include "MP_Settings.h"

TEST(PreviewSize, ShrinksUntilTheAreaFitsAndSetsTheScalingFactor)
{
    struct Case {
        const char* name;
        int w, h;
        float megapixels;
    };
    const Case cases[] = {{"24 MP at 1 MP", 6000, 4000, 1.0f},
                          {"12 MP at 2.5 MP", 4000, 3000, 2.5f},
                          {"just too large", 1001, 1000, 1.0f},
                          {"batch preview", 800, 600, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float w = 0, h = 0, f = 0;
        MP_UI_calcPreviewResolution(&w, &h, &f, c.w, c.h, c.megapixels);
        EXPECT_LE(double(w) * h, c.megapixels * 1e6);
        // One step less shrinking would not have fitted.
        const double g = double(f) + 0.0001;
        // For 6000 x 4000, 0.2041 gives about 999,780 pixels and 0.2042 about 1,000,743, so 0.2041
        // is the largest step that fits.
        EXPECT_GT(double(c.w) * g * double(c.h) * g, c.megapixels * 1e6 * 0.9999);
        EXPECT_EQ(w, float(int(float(c.w) * f)));
        EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), f);
        EXPECT_NEAR(w / h, float(c.w) / float(c.h), 0.01f);
    }
    float w = 0, h = 0;
    // 640 x 480 is below the limit, so nothing shrinks. The factor pointer may be null, and the
    // stored factor must go back to 1 after the cases above.
    MP_UI_calcPreviewResolution(&w, &h, nullptr, 640, 480, 1.0f);
    EXPECT_EQ(w, 640.0f);
    EXPECT_EQ(h, 480.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
}

TEST(PreviewSize, WeightMapShrinkAveragesInclusiveWindows)
{
    // v(x, y) = x + 4y - 8 on a 4 x 4 map, halved: windows of 2 or 3 samples a side at the edges.
    std::vector<short> map(16);
    for (int i = 0; i < 16; ++i) map[std::size_t(i)] = short(i - 8);
    std::vector<short> out(4, 99);
    // Neighbouring windows share column 1 and row 1: output 0 takes columns 0 to 1, output 1
    // columns 1 to 3. The first sum is -8 - 7 - 4 - 3 = -22.
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(map.data(), out.data(), 2, 2, 2, 4, 4, 0, 0, 4, 4);
    EXPECT_EQ(out, (std::vector<short>{-5, -4, 0, 2}));  // -22/4, -24/6, 3/6, 18/9, truncated

    // The same size copies; a null buffer writes nothing.
    std::vector<short> same(16, 0);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(map.data(), same.data(), 4, 4, 4, 4, 4, 0, 0, 4, 4);
    EXPECT_EQ(same, map);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(nullptr, out.data(), 2, 2, 2, 4, 4, 0, 0, 4, 4);
    // -5 is left over from the first call, so this check depends on that call having run.
    EXPECT_EQ(out[0], -5);
}
