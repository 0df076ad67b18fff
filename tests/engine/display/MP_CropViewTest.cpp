/*
 * Checks the crop preview's fitted frame and pixels, then the helpers that darken, box and copy
 * caption pixels inside a crop. The expected values are worked out by hand or by a small reference
 * model in the test, so a changed rounding step shows up as a wrong pixel. Pictures and masks hold
 * three 16-bit values per pixel, while a view holds one packed 32-bit pixel. The caption helpers
 * work in place: bounds come from the mask, the background darkens the picture, and the copy then
 * reads that darkened picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "MP_CropView.h"
#include "MP_Engine.h"
#include "MP_Settings.h"

namespace {

// The engine is started once for the suite, while the background colour is changed and put back
// around each test, so no test passes its colour on to the next.
class CropView : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }
    void SetUp() override
    {
        m_background = MP_UI_GetBackgroundColor();
        // Three different channel bytes make swapped channels visible. The views add an opaque
        // alpha, hence 0xFF123456 in the expectations.
        MP_UI_SetBackgroundColor(0x123456);
    }
    void TearDown() override { MP_UI_SetBackgroundColor(m_background); }

private:
    int m_background = 0;
};

std::vector<unsigned short> flatPicture(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    // Widening the first factor makes the whole product size_t, so large sizes don't overflow int.
    std::vector<unsigned short> p(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

}  // namespace

TEST_F(CropView, FrameOfTheFittedPictureRelativeToTheView)
{
    struct Case {
        const char* name;
        int pw, ph;
        float left, top, right, bottom;
    };
    // In a 400 x 300 view, 4000 x 2000 shrinks to 400 x 200 and leaves 50 rows above and below.
    // 1000 x 1000 shrinks to 300 x 300 and leaves 50 columns on either side: 50 / 400 = 0.125.
    const Case cases[] = {{"wide picture fills the width", 4000, 2000, 0.0f, 50.0f / 300, 1.0f, 250.0f / 300},
                          {"square picture fills the height", 1000, 1000, 0.125f, 0.0f, 0.875f, 1.0f}};
    // Four pixels stand for a 400 x 300 view, and one picture pixel for millions. That works only
    // because a call with frame pointers returns before touching either buffer.
    unsigned int view[4] = {7, 7, 7, 7};
    const unsigned short picture[3] = {1, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float l = 0, t = 0, r = 0, b = 0;
        // The picture pointer only has to exist for the frame query: nothing is read or drawn.
        ASSERT_EQ(MP_UI_previewCropView(400, 300, view, c.pw, c.ph, picture, 0, 0, 1, 1, &l, &t, &r, &b), 1);
        EXPECT_NEAR(l, c.left, 1e-4f);
        EXPECT_NEAR(t, c.top, 1e-4f);
        EXPECT_NEAR(r, c.right, 1e-4f);
        EXPECT_NEAR(b, c.bottom, 1e-4f);
        EXPECT_EQ(view[0], 7u) << "a frame query draws nothing, not even the background";
    }
    // Without a view the call fails, yet the outputs that were passed are set to -1 and the null
    // ones are skipped. Starting from 0 shows that -1 was really written.
    float l = 0, b = 0;
    EXPECT_EQ(MP_UI_previewCropView(400, 300, nullptr, 10, 10, picture, 0, 0, 1, 1, &l, nullptr, nullptr, &b), 0);
    EXPECT_EQ(l, -1.0f);
    EXPECT_EQ(b, -1.0f);
    EXPECT_EQ(MP_UI_previewCropView(2, 2, view, 0, 10, picture, 0, 0, 1, 1), 0)
        << "an empty picture divides by nothing";
}

TEST_F(CropView, InsideKeepsItsColourOutsideTurnsGreyAndDim)
{
    const int W = 40, H = 30;
    const auto picture = flatPicture(20, 10, 0xFFFF, 0x8000, 0x0000);
    std::vector<unsigned int> view(W * H, 0);
    ASSERT_EQ(MP_UI_previewCropView(W, H, view.data(), 20, 10, picture.data(), 0.25f, 0.25f, 0.75f, 0.75f), 1);
    // The picture fills the width: 40 x 20 at top 5.
    EXPECT_EQ(view[0], 0xFF123456u) << "background above the picture";
    EXPECT_EQ(view[static_cast<std::size_t>(15) * W + 20], 0xFFFF8000u) << "inside the selection";
    // The colour's high bytes are 255, 128 and 0: (255 + 2 * 128 + 0) >> 2 = 127, then (127 + 32)
    // >> 1 = 79 = 0x4F.
    EXPECT_EQ(view[static_cast<std::size_t>(6) * W + 1], 0xFF4F4F4Fu) << "outside: grey 127 shown as 79";
}

TEST_F(CropView, EveryPixelMatchesTheSamplingRule)
{
    // Reference: the nearest-neighbour rule evaluated per pixel in double precision.
    std::mt19937 rng(7);
    // All four sizes are prime, so no scale comes out whole and truncation matters in both
    // directions.
    const int pw = 53, ph = 31, W = 37, H = 29;
    std::vector<unsigned short> picture(static_cast<std::size_t>(pw) * ph * 3);
    for (auto& v : picture) v = static_cast<unsigned short>(rng());
    std::vector<unsigned int> view(W * H, 0);
    const float sel[4] = {0.2f, 0.3f, 0.7f, 0.6f};
    ASSERT_EQ(MP_UI_previewCropView(W, H, view.data(), pw, ph, picture.data(), sel[0], sel[1], sel[2], sel[3]), 1);
    // Fitted: fitWidth = trunc(29 * 53 / 31) = 49 > 37, so 37 x trunc(31 * 37 / 53) = 21 rows at top 4.
    const int left = 0, top = 4, width = 37, height = 21;
    const auto f2i = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    // With these numbers the selection's edges are columns 7 and 25 and rows 10 and 16. The edges
    // themselves count as outside, so colour survives in columns 8 to 24 and rows 11 to 15.
    const int sl = left + f2i((width - 1) * 0.2) - 0, st = top + f2i((height - 1) * 0.3) - 0;
    const int sr = left + f2i((width - 1) * 0.7), sb = top + f2i((height - 1) * 0.6);
    int mismatches = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            unsigned int expected = 0xFF123456u;
            // Only rows need testing, as the picture spans the full view width.
            if (y >= top && y < top + height) {
                // Multiplying before dividing keeps the fraction until the cast truncates it:
                // column 36 reads 36 * 53 / 37 = 51.6, so source column 51. The cap keeps the
                // index inside the picture.
                const int sx = std::min(static_cast<int>((x - left) * static_cast<double>(pw) / width), pw - 1);
                const int sy = std::min(static_cast<int>((y - top) * static_cast<double>(ph) / height), ph - 1);
                const unsigned short* s = &picture[(static_cast<std::size_t>(sy) * pw + sx) * 3];
                unsigned int r = s[0] >> 8, g = s[1] >> 8, b = s[2] >> 8;
                if (!(sl < x && x < sr && st < y && y < sb)) r = g = b = (((r + 2 * g + b) >> 2) + 32) >> 1;
                expected = 0xFF000000u | r << 16 | g << 8 | b;
            }
            // Counting gives one failure with a total instead of up to 1073 separate messages.
            mismatches += view[static_cast<std::size_t>(y) * W + x] != expected;
        }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(CropView, CaptionShadowDarkensByTheCaptionPixelsAround)
{
    const int pw = 150, ph = 80, cropL = 10, cropT = 20, cropR = 110, cropB = 60;
    auto picture = flatPicture(pw, ph, 40000, 20000, 1000);
    const auto original = picture;
    const int mw = cropR - cropL, mh = cropB - cropT;
    std::vector<unsigned short> mask(static_cast<std::size_t>(mw) * mh * 3, 0);
    // An empty mask must leave the factor at exactly full brightness. Any rounding loss there
    // would show in the comparison with the untouched copy.
    MP_UI_calcCropViewShadowedText(picture.data(), mask.data(), pw, mw, mh, 0, mw - 1, 0, mh - 1, cropL, cropR, cropT,
                                   cropB);
    EXPECT_EQ(picture, original) << "a mask without caption pixels changes nothing";

    // A wide caption 10 rows high: mask rows 20..29, columns 20..79.
    for (int y = 20; y < 30; ++y)
        for (int x = 20; x < 80; ++x) mask[(static_cast<std::size_t>(y) * mw + x) * 3] = 0xFFFF;
    MP_UI_calcCropViewShadowedText(picture.data(), mask.data(), pw, mw, mh, cropL + 20, cropL + 79, cropT + 20,
                                   cropT + 29, cropL, cropR, cropT, cropB);
    const auto at = [&](int x, int y) { return &picture[(static_cast<std::size_t>(y) * pw + x) * 3]; };
    // Just above the caption: 55 of the 121 window pixels are caption, factor trunc(66 / 121 * 256) = 139.
    const unsigned short* above = at(cropL + 50, cropT + 19);
    EXPECT_EQ(above[0], (40000 * 139) >> 8);
    EXPECT_EQ(above[1], (20000 * 139) >> 8);
    EXPECT_EQ(above[2], (1000 * 139) >> 8);
    EXPECT_EQ(at(cropL + 50, cropT + 25)[0], 40000) << "caption pixels stay as they are";
    EXPECT_EQ(at(cropL + 50, cropT + 13)[0], 40000) << "six rows away nothing reaches";
}

TEST_F(CropView, CaptionBoundsBoxAndCopyStayInsideTheCrop)
{
    const int pw = 60, ph = 40, cropL = 10, cropT = 5, cropR = 50, cropB = 35;
    const int mw = cropR - cropL, mh = cropB - cropT;
    auto picture = flatPicture(pw, ph, 40000, 20000, 1000);
    std::vector<unsigned short> mask(static_cast<std::size_t>(mw) * mh * 3, 0);
    int l = 0, t = 0, r = 0, b = 0;
    MP_UI_calcCropCaptionBounds(mask.data(), mw, mh, cropL, cropT, &l, &t, &r, &b);
    // Inverted bounds are how an empty mask is reported, so a caller can test for left > right
    // before drawing a box.
    EXPECT_GT(l, r) << "a mask without caption pixels has no bounds";
    EXPECT_GT(t, b);

    // A 4 x 4 caption in the crop's top left corner: its box would reach outside the crop.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c) mask[(static_cast<std::size_t>(y) * mw + x) * 3 + c] = 0xFFFF;
    // Mask positions come back as picture coordinates, and right and bottom are inclusive: mask
    // column 3 becomes 10 + 3 = 13.
    MP_UI_calcCropCaptionBounds(mask.data(), mw, mh, cropL, cropT, &l, &t, &r, &b);
    EXPECT_EQ(l, cropL);
    EXPECT_EQ(t, cropT);
    EXPECT_EQ(r, cropL + 3);
    EXPECT_EQ(b, cropT + 3);
    MP_UI_calcCropCaptionBackground(picture.data(), pw, l, t, r, b, cropL, cropT, cropR, cropB);
    const auto at = [&](int x, int y) { return picture[(static_cast<std::size_t>(y) * pw + x) * 3]; };
    // Each pass truncates, so the passes must be applied one by one: 40000 gives 37500, 35156,
    // 32958, 30898, whereas a single multiplication by the combined factor would give 30899.
    const auto darkened = [](unsigned v, int times) {
        for (int i = 0; i < times; ++i) v = (v * 240) >> 8;
        return v;
    };
    // pad 2: the box [8, 15) x [3, 10) grows by one a pass and is clamped to the crop each time.
    EXPECT_EQ(at(cropL - 1, cropT), 40000) << "left of the crop";
    EXPECT_EQ(at(cropL, cropT - 1), 40000) << "above the crop";
    EXPECT_EQ(at(cropL, cropT), darkened(40000, 4));
    // The right edge moves through 15, 16, 17 and 18 and is exclusive. Column 15 therefore misses
    // the first pass, column 16 the first two, and column 18 all four.
    EXPECT_EQ(at(15, cropT), darkened(40000, 3));
    EXPECT_EQ(at(16, cropT), darkened(40000, 2));
    EXPECT_EQ(at(18, cropT), 40000);

    // The copy: caption pixels 70 % white over the picture, the rest the picture's pixel.
    MP_UI_calcCropCaptionCopy(mask.data(), picture.data(), pw, cropL, cropT, mw, mh);
    // The weights 76 and 180 add up to 256, so the shift by 8 restores the range. The picture's
    // share is the value already darkened four times, as the box was drawn before the copy.
    EXPECT_EQ(mask[0], (darkened(40000, 4) * 76 + 65535u * 180) >> 8);
    EXPECT_EQ(mask[2], (darkened(1000, 4) * 76 + 65535u * 180) >> 8);
    // Mask pixel (30, 20) holds no caption and lies at picture position (40, 25), outside the
    // darkened box, so it receives the plain green value.
    EXPECT_EQ(mask[(static_cast<std::size_t>(20) * mw + 30) * 3 + 1], 20000);
}
