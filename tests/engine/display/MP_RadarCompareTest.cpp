// The magnifier's renderers against pictures whose pixels name their own position: the region each mode takes,
// how it is kept inside the picture, the darkened edge, the centre line, the dashed lock frame, the empty view
// and the refusals.
#include <gtest/gtest.h>

#include <vector>

#include "MP_RadarCompare.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

// The pitch is 8 pixels wider than the view, so a renderer that steps by width, or writes past it,
// is noticed.
constexpr int kW = 262, kH = 196, kPitch = 270;
// The tags differ in blue, so a pixel tells which of the two pictures it came from.
constexpr unsigned kMergedTag = 0x10, kProcessedTag = 0x80;

// A picture whose pixel (x, y) holds x mod 256 and y mod 256 in the high bytes of red and green and a tag in blue.
std::vector<unsigned short> picture(int width, int height, unsigned tag)
{
    std::vector<unsigned short> p(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned short* px = &p[(static_cast<size_t>(y) * width + x) * 3];
            // Only the high byte is expected in the view. Positions repeat every 256 pixels:
            // column 369 holds 0x71, as column 113 does.
            px[0] = static_cast<unsigned short>((x & 255) << 8 | 0x7F);
            px[1] = static_cast<unsigned short>((y & 255) << 8 | 0x7F);
            px[2] = static_cast<unsigned short>(tag << 8);
        }
    return p;
}

unsigned shown(int x, int y, unsigned tag) { return 0xFF000000u | (x & 255) << 16 | (y & 255) << 8 | tag; }
// The shift moves each channel's lowest bit into the channel below, and the mask drops it: 0x71
// becomes 0x38 whatever its neighbours hold. Alpha is put back to 0xFF.
unsigned halved(unsigned c) { return 0xFF000000u | ((c >> 1) & 0x7F7F7F); }
// Averages each channel on its own and rounds down; alpha stays opaque.
unsigned mixed(unsigned c, unsigned l)
{
    unsigned out = 0xFF000000u;
    for (int s : {16, 8, 0}) out |= ((((c >> s) & 255) + ((l >> s) & 255)) / 2) << s;
    return out;
}

// Shares one view buffer and fixed colours among the tests. The colours are settings outside the
// fixture, so they are saved before each test and put back after it.
class RadarCompare : public testing::Test {
protected:
    void SetUp() override
    {
        m_background = MP_UI_GetBackgroundColor();
        // Index 1 is the colour that SetLineColor restores later. The tests read colours 2 and 3
        // through the getter when they need them, so they hold no fixed values for these.
        m_line = MP_UI_GetLineColor(1);
        MP_UI_SetBackgroundColor(0x123456);
        MP_UI_SetLineColor(0x204060);
    }
    void TearDown() override
    {
        MP_UI_SetBackgroundColor(m_background);
        MP_UI_SetLineColor(m_line);
    }
    // Steps by the pitch, so x from kW to kPitch - 1 reaches the padding to the right of the view.
    unsigned at(int x, int y) const { return view[static_cast<size_t>(y) * kPitch + x]; }
    // The fill value marks pixels that no renderer has written; the padding and refusal checks
    // look for it.
    std::vector<unsigned> view = std::vector<unsigned>(static_cast<size_t>(kPitch) * kH, 0xDEADBEEF);
    int m_background = 0, m_line = 0;
};

}  // namespace

TEST_F(RadarCompare, EachModeTakesItsRegionKeptInsideThePicture)
{
    const int w = 1000, h = 800;
    const auto merged = picture(w, h, kMergedTag), processed = picture(w, h, kProcessedTag);
    struct Case {
        const char* name;
        int mode;
        float cx, cy;
        int left, top;  // the region's first picture column and row
    };
    // Mode 0 takes 262 columns, mode 1 only 131, since both halves show the same ones; half of
    // that, rounded down, is 65. Clamping example: 0.99 * 1000 - 65 = 925 would run past the
    // picture, so the region starts at 1000 - 131 = 869.
    const Case cases[] = {
        {"mode 0 centred", 0, 0.5f, 0.5f, 500 - 131, 400 - 98},
        {"mode 1 centred", 1, 0.5f, 0.5f, 500 - 65, 400 - 98},
        {"mode 0 top left clamped", 0, 0.0f, 0.01f, 0, 0},
        {"mode 0 bottom right clamped", 0, 1.0f, 1.0f, w - 262, h - 196},
        {"mode 1 right edge clamped", 1, 0.99f, 0.3f, w - 131, 240 - 98},
        {"not a number counts as 0", 0, std::numeric_limits<float>::quiet_NaN(), 0.5f, 0, 400 - 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(MP_UI_argb_paintRadarCompare(view.data(), kW, kH, kPitch, w, h, c.cx, c.cy, merged.data(),
                                               processed.data(), c.mode, false),
                  MP_SUCCESS);
        // Left half merged, right half post-processed; in mode 1 both halves show the same columns.
        for (int y : {1, 50, 194})
            for (int x : {1, 60, 130, 132, 200, 260}) {
                const bool right = x >= 131;
                // In mode 1 the right half starts again at the region's left: view column 132
                // shows column c.left + 1, in mode 0 column c.left + 132.
                const int column = c.left + (c.mode == 1 && right ? x - 131 : x);
                EXPECT_EQ(at(x, y), shown(column, c.top + y, right ? kProcessedTag : kMergedTag)) << x << "," << y;
            }
        // The edge at half brightness, the centre line half and half with line colour 2.
        EXPECT_EQ(at(0, 50), halved(shown(c.left, c.top + 50, kMergedTag)));
        EXPECT_EQ(at(100, kH - 1), halved(shown(c.left + 100, c.top + kH - 1, kMergedTag)));
        // In mode 1 the last view column is 261 - 131 = 130 columns into the region.
        const int lastColumn = c.left + (c.mode == 1 ? 130 : 261);
        EXPECT_EQ(at(kW - 1, 0), halved(shown(lastColumn, c.top, kProcessedTag)));
        const unsigned line = static_cast<unsigned>(MP_UI_GetLineColor(2));
        // The line lies on the first column of the right half, so the colour mixed with it comes
        // from the processed picture.
        EXPECT_EQ(at(131, 50), mixed(shown(c.left + (c.mode == 1 ? 0 : 131), c.top + 50, kProcessedTag), line));
        // Rows past the pitch's width are left alone.
        EXPECT_EQ(at(kW, 50), 0xDEADBEEF);
    }
}

TEST_F(RadarCompare, LockedViewsCarryADashedFrame)
{
    const auto merged = picture(600, 400, kMergedTag), processed = picture(600, 400, kProcessedTag);
    ASSERT_EQ(MP_UI_argb_paintRadarCompare(view.data(), kW, kH, kPitch, 600, 400, 0.5f, 0.5f, merged.data(),
                                           processed.data(), 0, true),
              MP_SUCCESS);
    const unsigned frame = 0xFF000000u | static_cast<unsigned>(MP_UI_GetLineColor(3));
    // The region is centred and needs no clamping: it starts at column 169, row 102.
    const int left = 300 - 131, top = 200 - 98;
    struct Case {
        int x, y;
        bool dash;
    };
    // The points describe a frame 3 pixels wide with dashes of 4 pixels in every 8, counted from
    // the view's left or top. The top and bottom rows count x even in the corners: (261, 195) is a
    // gap because 261 mod 8 is 5, though 195 mod 8 is 3. At (131, 1) the dash covers the centre
    // line.
    const Case cases[] = {{0, 0, true},     {3, 2, true},     {4, 1, false},    {8, 2, true},   {9, 3, false},
                          {261, 195, false}, {259, 193, true}, {1, 8, true},     {2, 5, false},  {260, 9, true},
                          {3, 8, false},    {258, 8, false},  {133, 1, false},  {131, 1, true},  {128, 194, true}, {131, 97, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        if (c.dash) {
            EXPECT_EQ(at(c.x, c.y), frame);
        } else {
            // Makes sure the picture's own colour here differs from the frame's; otherwise the
            // comparison below could not tell a gap from a dash.
            EXPECT_NE(at(c.x, c.y), frame);
            const unsigned tag = c.x >= 131 ? kProcessedTag : kMergedTag;
            unsigned expected = shown(left + c.x, top + c.y, tag);
            // Gaps show the view as it is without a lock, so the darkened edge, here at (261,
            // 195), and the centre line, at (131, 97), must still be there.
            if (c.x == 0 || c.y == 0 || c.x == kW - 1 || c.y == kH - 1) expected = halved(expected);
            if (c.x == 131) expected = mixed(expected, static_cast<unsigned>(MP_UI_GetLineColor(2)));
            EXPECT_EQ(at(c.x, c.y), expected);
        }
    }
}

TEST_F(RadarCompare, EmptyViewsAndPicturesSmallerThanTheView)
{
    const unsigned background = 0xFF123456u;
    ASSERT_EQ(MP_UI_argb_clearRadarCompare(view.data(), kW, kH, kPitch), MP_SUCCESS);
    // The corners have the plain background colour: unlike a painted picture, the empty view has
    // no darkened edge.
    for (int y : {0, 97, 195})
        for (int x : {0, 130, 132, 261}) EXPECT_EQ(at(x, y), background) << x << "," << y;
    EXPECT_EQ(at(131, 97), mixed(background, static_cast<unsigned>(MP_UI_GetLineColor(2))));
    EXPECT_EQ(at(kW, 0), 0xDEADBEEF);

    // A picture of 100 x 50: the region starts at 0, 0 and the rest of the view is background.
    const auto merged = picture(100, 50, kMergedTag), processed = picture(100, 50, kProcessedTag);
    ASSERT_EQ(MP_UI_argb_paintRadarCompare(view.data(), kW, kH, kPitch, 100, 50, 0.5f, 0.5f, merged.data(),
                                           processed.data(), 0, false),
              MP_SUCCESS);
    // (99, 49) is the picture's last pixel; the points after it lie just right of it, just below
    // it and in the right half, which this picture does not reach.
    EXPECT_EQ(at(99, 49), shown(99, 49, kMergedTag));
    EXPECT_EQ(at(100, 49), background);
    EXPECT_EQ(at(20, 50), background);
    EXPECT_EQ(at(200, 10), background);
}

TEST_F(RadarCompare, RefusesMissingBuffersAndEmptySizes)
{
    // Larger than the view in both directions, so each call below is refused only for the one
    // argument that is wrong.
    const auto p = picture(300, 200, kMergedTag);
    EXPECT_EQ(MP_UI_argb_paintRadarCompare(nullptr, kW, kH, kPitch, 300, 200, 0.5f, 0.5f, p.data(), p.data(), 0,
                                           false),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_argb_paintRadarCompare(view.data(), kW, kH, kPitch, 300, 200, 0.5f, 0.5f, nullptr, p.data(), 0,
                                           false),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_argb_paintRadarCompare(view.data(), kW, kH, kPitch, 300, 200, 0.5f, 0.5f, p.data(), nullptr, 1,
                                           false),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_argb_paintRadarCompare(view.data(), kW, kH, kPitch, 0, 200, 0.5f, 0.5f, p.data(), p.data(), 0,
                                           false),
              MP_NORESOLUTION);
    // A pitch one pixel shorter than the width would make rows overlap.
    EXPECT_EQ(MP_UI_argb_paintRadarCompare(view.data(), kW, kH, kW - 1, 300, 200, 0.5f, 0.5f, p.data(), p.data(), 0,
                                           false),
              MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_argb_clearRadarCompare(nullptr, kW, kH, kPitch), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_argb_clearRadarCompare(view.data(), kW, 0, kPitch), MP_NORESOLUTION);
    // The view is never painted in this test, so the fill value proves that the refusals above
    // left its first pixel alone.
    EXPECT_EQ(at(0, 0), 0xDEADBEEF);
}
