// The compare dock's renderers against pictures whose pixels tell which picture they come from:
// the picture's rectangle and its background bands, the divider's forms, flipping with the gamma
// flags, luminance marks, and the threshold bar's ramp, ticks and hatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "MP_CompareView.h"
#include "MP_Engine.h"
#include "MP_Settings.h"

namespace {

constexpr unsigned kLeftTag = 0x10, kRightTag = 0x80;

// A flat picture whose blue high byte is tag; red and green hold grey.
std::vector<unsigned short> picture(int w, int h, unsigned tag, unsigned short grey = 0x4000)
{
    std::vector<unsigned short> p(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < p.size(); i += 3) {
        p[i] = p[i + 1] = grey;
        p[i + 2] = static_cast<unsigned short>(tag << 8);
    }
    return p;
}

unsigned tagAt(const std::vector<unsigned>& out, int W, int x, int y) { return out[y * W + x] & 0xFF; }

class CompareView : public testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2);
        MP_UI_SetShowExecuteKernelOutput(0);
        background = (static_cast<unsigned>(MP_UI_GetBackgroundColor()) & 0xFFFFFF) | 0xFF000000u;
    }
    // The split picture of the tagged pictures (W x H view, w x h pictures) with the divider given.
    std::vector<unsigned> split(int W, int H, int w, int h, float x1, float y1, float x2, float y2, int flip = 0)
    {
        const auto l = picture(w, h, kLeftTag), r = picture(w, h, kRightTag);
        std::vector<unsigned> out(static_cast<std::size_t>(W) * H, 0);
        EXPECT_EQ(MP_UI_previewCompareViewLumMode(W, H, out.data(), w, h, l.data(), x1, y1, x2, y2, 0, 1, r.data(), 0,
                                                  0, flip, 0),
                  1);
        return out;
    }
    unsigned background = 0;
};

// The picture keeps its aspect inside the view, centred; of an odd remainder the bottom or right
// band takes the extra pixel, and the split picture leaves those bands in the background colour.
TEST_F(CompareView, PictureRectangleAndBands)
{
    float l, t, r, b;
    MP_UI_previewCompareViewCalcValues(101, 101, 100, 50, &l, &t, &r, &b);
    EXPECT_FLOAT_EQ(l, 0.0f);
    EXPECT_FLOAT_EQ(t, 25.0f / 101);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(b, 75.0f / 101);
    MP_UI_previewCompareViewCalcValues(101, 101, 50, 100, &l, &t, &r, &b);
    EXPECT_FLOAT_EQ(l, 25.0f / 101);
    EXPECT_FLOAT_EQ(r, 75.0f / 101);
    EXPECT_FLOAT_EQ(t, 0.0f);
    EXPECT_EQ(MP_UI_previewCompareViewCalcValues(0, 10, 5, 5, &l, nullptr, &r, nullptr), 1);
    EXPECT_FLOAT_EQ(r, 0.0f);

    const auto out = split(101, 101, 100, 50, 0.5f, 0.0f, 0.5f, 1.0f);
    for (int x : {0, 50, 100}) {
        EXPECT_EQ(out[24 * 101 + x], background) << x;
        EXPECT_NE(out[25 * 101 + x], background) << x;
        EXPECT_NE(out[74 * 101 + x], background) << x;
        EXPECT_EQ(out[75 * 101 + x], background) << x;
    }
}

// Divider forms on a 100 x 50 picture filling the view: vertical in the middle, vertical at the
// left edge (the right picture from the first column on), horizontal (rows above it the left
// picture but its last column), and a diagonal given from either end.
TEST_F(CompareView, DividerSplitsTheRows)
{
    auto vertical = split(100, 50, 100, 50, 0.5f, 0.0f, 0.5f, 1.0f);
    for (int y : {0, 25, 49}) {
        EXPECT_EQ(tagAt(vertical, 100, 48, y), kLeftTag);
        EXPECT_EQ(tagAt(vertical, 100, 49, y), kRightTag);
    }
    auto atLeft = split(100, 50, 100, 50, 0.0f, 0.0f, 0.0f, 1.0f);
    for (int y : {0, 49}) EXPECT_EQ(tagAt(atLeft, 100, 0, y), kRightTag);

    auto horizontal = split(100, 50, 100, 50, 0.2f, 0.5f, 0.8f, 0.505f);
    EXPECT_EQ(tagAt(horizontal, 100, 0, 23), kLeftTag);
    EXPECT_EQ(tagAt(horizontal, 100, 98, 23), kLeftTag);
    EXPECT_EQ(tagAt(horizontal, 100, 99, 23), kRightTag);
    EXPECT_EQ(tagAt(horizontal, 100, 0, 24), kRightTag);

    auto down = split(64, 64, 64, 64, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(down, split(64, 64, 64, 64, 1.0f, 1.0f, 0.0f, 0.0f));
    // Left of the line the left picture: the split moves right row by row.
    EXPECT_EQ(tagAt(down, 64, 10, 40), kLeftTag);
    EXPECT_EQ(tagAt(down, 64, 40, 10), kRightTag);
    EXPECT_EQ(tagAt(down, 64, 63, 0), kRightTag);
}

// Flip exchanges the pictures; each keeps its own gamma flag.
TEST_F(CompareView, FlipKeepsEachPicturesGamma)
{
    const float savedGamma = MP_hdrgammavalue;
    MP_hdrgammavalue = 0.5f;
    const auto l = picture(10, 10, kLeftTag, 0x4000), r = picture(10, 10, kRightTag, 0x4000);
    std::vector<unsigned> out(100);
    ASSERT_EQ(MP_UI_previewCompareViewLumMode(10, 10, out.data(), 10, 10, l.data(), 0.5f, 0, 0.5f, 1, 0, 1, r.data(),
                                              1, 0, 1, 0),
              1);
    MP_hdrgammavalue = savedGamma;
    const unsigned lifted = static_cast<unsigned>(std::pow(0x4000 / 65535.0f, 0.5f) * 65535.0f) >> 8;
    // Left side: the right picture without gamma; right side: the left picture through gamma.
    EXPECT_EQ(out[5 * 10 + 1], 0xFF000000u | 0x40u << 16 | 0x40u << 8 | kRightTag);
    EXPECT_EQ((out[5 * 10 + 8] >> 16) & 0xFF, lifted);
    EXPECT_EQ(out[5 * 10 + 8] & 0xFF, static_cast<unsigned>(std::pow((kLeftTag << 8) / 65535.0f, 0.5f) * 65535.0f) >> 8);
}

// Marks: mode 3 with thresholds 0 and 1 marks only black and white, shown as an inverted
// cross-hatch; mode 2 marks the range between; mode 0 none.
TEST_F(CompareView, LuminanceMarksHatchInverted)
{
    struct Case {
        int mode;
        float lower, upper;
        unsigned short grey;
        bool hatched;
    } cases[] = {
        {3, 0, 1, 0, true},           {3, 0, 1, 65535, true},        {3, 0, 1, 1, false},
        {3, 0, 1, 65534, false},      {2, 0.25f, 0.75f, 32768, true}, {2, 0.25f, 0.75f, 10000, false},
        {1, 0.5f, 0.9f, 32768, true}, {1, 0.5f, 0.9f, 20000, false},  {0, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.grey);
        std::vector<unsigned short> p(8 * 8 * 3, c.grey);
        std::vector<unsigned> out(64);
        ASSERT_EQ(MP_UI_previewCompareViewLumMode(8, 8, out.data(), 8, 8, p.data(), 0.5f, 0, 0.5f, 1, c.lower,
                                                  c.upper, p.data(), 0, 0, 0, c.mode),
                  1);
        const unsigned v = c.grey >> 8, plain = 0xFF000000u | v * 0x010101u;
        const unsigned inverted = 0xFF000000u | (255 - v) * 0x010101u;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool onHatch = x % 4 == y % 4 || (x + y + 2) % 4 == 0;
                ASSERT_EQ(out[y * 8 + x], c.hatched && onHatch ? inverted : plain) << x << "," << y;
            }
    }
}

// The bar: a dimmed ramp 63..126 in mode 0, the full ramp otherwise; ten dashed tick columns;
// the marked columns hatched towards the inverse grey.
TEST_F(CompareView, ThresholdBar)
{
    const int w = 256, h = 17;
    std::vector<unsigned> bar(w * h);
    ASSERT_EQ(MP_UI_previewCompareViewBarLumMode(w, h, bar.data(), 0, 2, 0.1f, 0.9f), 1);
    auto varies = [&](int i) {
        for (int j = 1; j < h; ++j)
            if (bar[j * w + i] != bar[i]) return true;
        return false;
    };
    unsigned lo = 255, hi = 0;
    int ticks = 0;
    for (int i = 0; i < w; ++i) {
        if (varies(i)) {
            ++ticks;
            continue;
        }
        lo = std::min(lo, bar[i] & 0xFF);
        hi = std::max(hi, bar[i] & 0xFF);
    }
    EXPECT_EQ(lo, 63u);
    EXPECT_EQ(hi, 126u);
    EXPECT_EQ(ticks, 10);

    ASSERT_EQ(MP_UI_previewCompareViewBarLumMode(w, h, bar.data(), 2, 2, 0.25f, 0.75f), 1);
    // Column 30 (grey 29) is outside the range and no tick: one grey all down.
    EXPECT_FALSE(varies(30));
    EXPECT_EQ(bar[30], 0xFF000000u | 29u * 0x010101u);
    // Column 100 (grey 99) is marked: the hatch blends towards 156.
    EXPECT_TRUE(varies(100));
    const unsigned hatch = (99 * 176 + 156 * 80) >> 8;
    bool seen = false;
    for (int j = 0; j < h; ++j) seen = seen || (bar[j * w + 100] & 0xFF) == hatch;
    EXPECT_TRUE(seen);
}

TEST_F(CompareView, Refusals)
{
    const auto p = picture(4, 4, kLeftTag);
    std::vector<unsigned> out(16, 7);
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(4, 4, nullptr, 4, 4, p.data(), 0, 0, 0, 1, 0, 1, p.data(), 0, 0, 0, 0), 0);
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(4, 4, out.data(), 4, 4, nullptr, 0, 0, 0, 1, 0, 1, p.data(), 0, 0, 0, 0), 0);
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(4, 4, out.data(), 4, 0, p.data(), 0, 0, 0, 1, 0, 1, p.data(), 0, 0, 0, 0), 0);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](unsigned v) { return v == 7; }));
    EXPECT_EQ(MP_UI_previewCompareViewBarLumMode(0, 4, out.data(), 0, 2, 0, 1), 0);
    EXPECT_EQ(MP_UI_previewCompareViewBarLumMode(4, 4, nullptr, 0, 2, 0, 1), 0);
}

}  // namespace
