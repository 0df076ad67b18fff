// The sequence player's pictures: the cross-fade with and without the merge weights, and the film
// strip's thumbnails, blend and edges, with the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FailingAllocations.h"
#include "MP_Engine.h"
#include "MP_Prepare.h"
#include "MP_SequenceView.h"
#include "MP_Settings.h"

namespace {

struct Exposure {
    std::vector<unsigned short> picture, automatic;
    std::vector<short> manual;
    Exposure(int w, int h, unsigned short grey, unsigned short weight, short manualWeight = 0)
        : picture(static_cast<std::size_t>(w) * h * 3, grey),
          automatic(static_cast<std::size_t>(w) * h, weight),
          manual(static_cast<std::size_t>(w) * h, manualWeight)
    {
    }
};

class SequenceView : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 2);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    // The red byte of the blended view's first pixel.
    unsigned blend(const Exposure& a, const Exposure& b, float t, float amount, int imageBlend)
    {
        std::vector<unsigned> out(8 * 4, 0);
        EXPECT_EQ(MP_UI_previewSequenceBlend(8, 4, a.picture.data(), a.automatic.data(), a.manual.data(), b.picture.data(),
                                             t, amount, b.automatic.data(), b.manual.data(), 8, 4, out.data(), 1,
                                             imageBlend),
                  0);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [&](unsigned v) { return v == out[0]; }));
        return (out[0] >> 16) & 0xFF;
    }
};

TEST_F(SequenceView, CrossFadeAndWeights)
{
    const short kNoChange = 0;
    ASSERT_EQ(MP_mwtemp_table[32768 + kNoChange], 0);
    const Exposure a(8, 4, 0x2000, 0), b(8, 4, 0xA000, 65535);
    EXPECT_EQ(blend(a, b, 0.49f, 0, 0), 0x20u);
    EXPECT_EQ(blend(a, b, 0.5f, 0, 0), 0xA0u);
    EXPECT_EQ(blend(a, b, 0.25f, 0, 1), (0xA000u * 64 + 0x2000u * 192) >> 8 >> 8);
    // Amount 1 (g = 255): a full weight (382 / 256) shows about 1.5 times the colour, clamped; no
    // weight black.
    EXPECT_EQ(blend(a, b, 1.0f, 1.0f, 1), ((((382u * 0xA000u) >> 8) * 255 + 0xA000u) >> 16));
    EXPECT_GT(blend(a, b, 1.0f, 1.0f, 1), 0xA0u * 3 / 2 - 4);
    EXPECT_EQ(blend(a, Exposure(8, 4, 0xC000, 65535), 1.0f, 1.0f, 1), 0xFFu);
    EXPECT_EQ(blend(a, b, 0.0f, 1.0f, 1), 0x00u);
    // A manual weight that takes the weight below 0 counts as 0.
    const short strong = -20000;
    const short saved = MP_mwtemp_table[32768 + strong];
    MP_mwtemp_table[32768 + strong] = -30000;
    EXPECT_EQ(blend(a, Exposure(8, 4, 0xA000, 1000, strong), 1.0f, 1.0f, 1), 0x00u);
    MP_mwtemp_table[32768 + strong] = saved;

    std::vector<unsigned> out(4, 7);
    EXPECT_EQ(MP_UI_previewSequenceBlend(8, 4, a.picture.data(), nullptr, a.manual.data(), b.picture.data(), 0, 0,
                                         b.automatic.data(), b.manual.data(), 2, 2, out.data(), 1, 0),
              -2);
    EXPECT_EQ(out, std::vector<unsigned>(4, 7));
}

// A strip of two exposures: thumbnails from the left to the right edge, with the blend passing
// from the first to the second; the film's edges with their holes; a strip narrower than one
// thumbnail keeps one, cut at the right.
TEST_F(SequenceView, FilmStrip)
{
    const Exposure first(40, 20, 0x1000, 0), second(40, 20, 0xF000, 0);
    const unsigned short* exposures[2] = {first.picture.data(), second.picture.data()};
    const int W = 200, H = 30;  // thumbnails 60 wide: three of them at 0, 70, 140
    std::vector<unsigned> plain(W * H), blended(W * H);
    ASSERT_EQ(MP_UI_previewSequenceTimeline(40, 20, W, H, 2, exposures, plain.data(), false), 0);
    ASSERT_EQ(MP_UI_previewSequenceTimeline(40, 20, W, H, 2, exposures, blended.data(), true), 0);
    auto red = [&](const std::vector<unsigned>& s, int x, int y) { return (s[y * W + x] >> 16) & 0xFF; };
    const int mid = H / 2;
    EXPECT_EQ(red(plain, 10, mid), 0x10u);
    EXPECT_EQ(red(plain, 190, mid), 0xF0u);
    EXPECT_EQ(red(plain, 65, mid), 0x2Eu);  // film between the thumbnails
    EXPECT_EQ(red(blended, 10, mid), 0x10u);
    EXPECT_GT(red(blended, 100, mid), 0x10u);
    EXPECT_LT(red(blended, 100, mid), 0xF0u);
    EXPECT_GT(red(blended, 190, mid), red(blended, 100, mid));
    // Edges: solid rows 0..2, holes at x mod 8 in 2..5 in rows 3..5, solid row 6; mirrored.
    for (int y : {0, 2, 6, H - 1, H - 7}) EXPECT_EQ(red(plain, 10, y), 0x2Eu) << y;
    EXPECT_EQ(red(plain, 10, 4), 0x10u);
    EXPECT_EQ(red(plain, 8, 4), 0x2Eu);
    EXPECT_EQ(red(plain, 10, H - 5), 0x10u);

    std::vector<unsigned> narrow(30 * H);
    ASSERT_EQ(MP_UI_previewSequenceTimeline(40, 20, 30, H, 2, exposures, narrow.data(), false), 0);
    EXPECT_EQ((narrow[mid * 30 + 29] >> 16) & 0xFF, 0x10u);
}

TEST_F(SequenceView, StripRefusals)
{
    const Exposure tall(1, 1000, 0x1000, 0);
    const unsigned short* exposures[1] = {tall.picture.data()};
    std::vector<unsigned> out(50 * 10, 7);
    EXPECT_NE(MP_UI_previewSequenceTimeline(1, 1000, 50, 10, 1, exposures, out.data(), false), 0);
    const Exposure one(40, 20, 0x1000, 0);
    exposures[0] = one.picture.data();
    g_failAllocationCountdown = 2;
    const int status = MP_UI_previewSequenceTimeline(40, 20, 50, 10, 1, exposures, out.data(), false);
    g_failAllocationCountdown = 0;
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](unsigned v) { return v == 7; }));
}

}  // namespace
