// Pixel bounds of a crop: free and fixed ratios, rectangles past the edges, the 500-pixel minimum
// (also on documents smaller than that) and the missing-data result.
#include <gtest/gtest.h>

#include "CCropBounds.h"
#include "SCropData.h"

TEST(CropBounds, RelativeRectanglesBecomePixelBounds)
{
    struct Case {
        const char* name;
        float l, t, r, b, ratio;
        int width, height;
        int left, right, top, bottom, result;
    };
    const Case cases[] = {
        {"free ratio", 0.1f, 0.2f, 0.9f, 0.8f, -1.0f, 4000, 3000, 400, 3600, 600, 2400, 0},
        {"square from a wide selection", 0.1f, 0.2f, 0.9f, 0.8f, 1.0f, 4000, 3000, 1100, 2900, 600, 2400, 0},
        {"3:2 from a tall selection", 0.4f, 0.0f, 0.6f, 1.0f, 1.5f, 4000, 3000, 1600, 2400, 1233, 1766, 0},
        // 1:2 about x = 400 is -350..1150: shifted right by the overhang, keeping its size.
        {"ratio past the left edge", -0.1f, 0.0f, 0.3f, 1.0f, 0.5f, 4000, 3000, 0, 1500, 0, 3000, 0},
        // 3:1 of -2000..6000 keeps its width 8000 and is clamped to the document.
        {"ratio past both edges", -0.5f, 0.0f, 1.5f, 1.0f, 3.0f, 4000, 3000, 0, 4000, 166, 2833, 0},
        {"300 wide grows to 500 symmetrically", 0.4f, 0.0f, 0.475f, 1.0f, -1.0f, 4000, 3000, 1500, 2000, 0, 3000, -9},
        {"narrow at the left border grows right", 0.0f, 0.0f, 0.05f, 1.0f, -1.0f, 4000, 3000, 0, 500, 0, 3000, -9},
        {"short selection grows in height", 0.0f, 0.5f, 1.0f, 0.55f, -1.0f, 4000, 3000, 0, 4000, 1325, 1825, -9},
        {"document narrower than 500", 0.25f, 0.0f, 0.75f, 1.0f, -1.0f, 400, 800, 0, 400, 0, 800, -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCropData d;
        d.rectRel = {c.l, c.t, c.r, c.b};
        d.fAspectRatio = c.ratio;
        int l = -1, r = -1, t = -1, b = -1;
        EXPECT_EQ(CCropBounds::Calc(&d, c.width, c.height, l, r, t, b), c.result);
        EXPECT_EQ(l, c.left);
        EXPECT_EQ(r, c.right);
        EXPECT_EQ(t, c.top);
        EXPECT_EQ(b, c.bottom);
    }
}

TEST(CropBounds, WithoutDataOrDocumentTheBoundsAreTheMinimumSquare)
{
    SCropData d;
    int l = -1, r = -1, t = -1, b = -1;
    EXPECT_EQ(CCropBounds::Calc(nullptr, 4000, 3000, l, r, t, b), CCropBounds::kNoData);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 500);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(b, 500);
    EXPECT_EQ(CCropBounds::Calc(&d, 0, 0, l, r, t, b), CCropBounds::kNoData);
}
