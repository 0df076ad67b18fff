// The super-resolution compare view on pictures whose red tells the column and whose blue tells
// which picture: the four display modes, the two qualities of the original, the refusals.
#include <gtest/gtest.h>

#include <vector>

#include "MP_Engine.h"
#include "MP_SRCompareView.h"
#include "MP_Settings.h"

namespace {

constexpr unsigned kTagA = 0x10, kTagB = 0x80;

std::vector<unsigned short> picture(int w, int h, unsigned tag)
{
    std::vector<unsigned short> p(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* px = &p[(static_cast<std::size_t>(y) * w + x) * 3];
            px[0] = static_cast<unsigned short>(x * 65535 / (w - 1));
            px[1] = 0x4000;
            px[2] = static_cast<unsigned short>(tag << 8);
        }
    return p;
}

class SRCompareView : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 2);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    void SetUp() override
    {
        a = picture(32, 16, kTagA);
        b = picture(128, 64, kTagB);
        view.assign(64 * 8, 7);
        d.pImageA = a.data();
        d.iWidthA = 32;
        d.iHeightA = 16;
        d.pImageB = b.data();
        d.iWidthB = 128;
        d.iHeightB = 64;
        d.pView = view.data();
        d.iViewWidth = 64;
        d.iViewHeight = 8;
        d.iSplitColumn = 32;
        d.fViewLeft = 0.25f;
        d.fViewRight = 0.75f;
        d.fViewTop = 0.25f;
        d.fViewBottom = 0.75f;
    }
    unsigned tag(int c) const { return view[3 * 64 + c] & 0xFF; }
    unsigned redAt(int c) const { return (view[3 * 64 + c] >> 16) & 0xFF; }
    std::vector<unsigned short> a, b;
    std::vector<unsigned> view;
    MP_SRCOMPARE_DATA d;
};

TEST_F(SRCompareView, DisplayModes)
{
    struct Case {
        int mode;
        unsigned left, right;
        bool sideBySide;
    } cases[] = {{0, kTagB, kTagA, false}, {1, kTagA, kTagB, false}, {2, kTagB, kTagA, true}, {3, kTagA, kTagB, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        d.iDisplayMode = c.mode;
        ASSERT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), 0);
        EXPECT_EQ(tag(0), c.left);
        EXPECT_EQ(tag(31), c.left);
        EXPECT_EQ(tag(32), c.right);
        EXPECT_EQ(tag(63), c.right);
        if (c.sideBySide) {
            // The same region twice: the second part starts again at the region's left.
            EXPECT_NEAR(static_cast<int>(redAt(32)), static_cast<int>(redAt(0)), 6);
            EXPECT_NEAR(static_cast<int>(redAt(63)), static_cast<int>(redAt(31)), 6);
        } else {
            // One region across the split: the columns go on.
            EXPECT_GT(redAt(63), redAt(31) + 40);
        }
        for (unsigned v : view) ASSERT_EQ(v >> 24, 0xFFu);
    }
}

// Quality 1 interpolates the original between its pixels; quality 0 repeats its nearest pixel.
TEST_F(SRCompareView, QualityOfTheOriginal)
{
    d.iDisplayMode = 1;
    d.iQuality = 0;
    ASSERT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), 0);
    const unsigned n0 = redAt(0), n1 = redAt(1);
    EXPECT_EQ(n0, n1);  // 32 view columns over 16 original ones
    d.iQuality = 1;
    ASSERT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), 0);
    EXPECT_NE(redAt(0), redAt(1));
}

TEST_F(SRCompareView, Refusals)
{
    d.pImageB = nullptr;
    EXPECT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), -2);
    d.pImageB = b.data();
    d.iDisplayMode = 4;
    EXPECT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), 0);
    EXPECT_EQ(view, std::vector<unsigned>(64 * 8, 7));
    EXPECT_EQ(MP_UI_CalcSRCompareViewBitmap(nullptr), -2);
}

}  // namespace
