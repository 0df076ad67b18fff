// Structure detection: structure buffer, classification by scene and by measure, mask blur,
// mask display and blends, grey conversion.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "MP_Engine.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_StructureDetection.h"
#include "MP_Task.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using TestImages::Pixel;

// Fixture for engine-wide state: the engine is initialised once for the suite, while thread count,
// panorama mode and scratch buffer outlive a single call and so are reset around each test. A new
// test that changes another global setting has to restore it here too.
class Structure : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        // Runs even when an ASSERT has left the test body early, so a test that switched panorama
        // mode on or made the scratch request fail can't pass that state on to the next one.
        MP_UI_SetPanoramaMode(0);
        MP_ClearBuffer();
    }
};

Pixel rgb8(int r, int g, int b)
{
    // 257 = 65535 / 255, so 0..255 lands exactly on 0..65535: 255 becomes 65535 and 128 becomes
    // 32896. Arguments above 255 would wrap in the cast.
    return Pixel{static_cast<unsigned short>(r * 257), static_cast<unsigned short>(g * 257),
                 static_cast<unsigned short>(b * 257)};
}

// The four output masks of one picture, n shorts each, 0 for outside and 32767 for fully inside.
// operator[] hands out the raw pointer the engine calls take, and the vectors in m keep ownership,
// so a Masks object must outlive the call. Indices start at 0, whereas the comments count masks
// from 1.
struct Masks {
    explicit Masks(std::size_t n, short fill = 0) : m(4, std::vector<short>(n, fill)) {}
    std::vector<std::vector<short>> m;
    short* operator[](int k) { return m[static_cast<std::size_t>(k)].data(); }
};

int detect(int type, Image16& img, Masks& masks, float smoothing)
{
    // The smoothing value sits between the first mask and the other three in the argument list,
    // which is easy to get wrong; the tests go through this wrapper to keep the order in one
    // place.
    return MP_calcStructureDetection(type, img.data(), nullptr, img.width, img.height, masks[0], smoothing, masks[1],
                                     masks[2], masks[3]);
}

// The masks set (bit k for mask k + 1) at a pixel of a flat picture of one colour.
int masksOfFlatColour(int type, Pixel colour)
{
    Image16 img = TestImages::Filled(6, 5, colour);
    // -5 is a value no finished mask may hold, so an entry the engine failed to write is caught by
    // the check for 0 or 32767 below. It also proves that the types expected to give no mask
    // really clear all four.
    Masks masks(30, -5);
    EXPECT_EQ(detect(type, img, masks, 0.0f), MP_SUCCESS);
    int bits = 0;
    for (int k = 0; k < 4; ++k) {
        for (short v : masks.m[k]) EXPECT_TRUE(v == 0 || v == 32767);
        // Entry 17 of the 6 x 5 picture is column 5 of row 2, at the right edge. With smoothing 0
        // the masks stay hard, so comparing with 32767 is enough to read the class.
        if (masks.m[k][17] == 32767) bits |= 1 << k;
    }
    return bits;
}

}  // namespace

TEST_F(Structure, BufferHoldsGreyWrappedEdgeAndColourDirection)
{
    // 4 x 4 black with one bright pixel at (0, 0) and one coloured pixel at (2, 2).
    Image16 img = TestImages::Filled(4, 4, {0, 0, 0});
    // Grey is (R + 2G + B) >> 2, so a neutral pixel keeps its value: 160000 >> 2 = 40000. The
    // coloured pixel further down gives 110000 >> 2 = 27500.
    const int Yb = (40000 + 2 * 40000 + 40000) >> 2;
    for (int c = 0; c < 3; ++c) img.at(0, 0, c) = 40000;
    img.at(2, 2, 0) = 30000;
    img.at(2, 2, 1) = 40000;
    // Five interleaved values per pixel: grey at 0, edge strength at 1 and the three components of
    // the colour direction at 2 to 4.
    std::vector<unsigned short> buffer(16 * 5);
    ASSERT_EQ(MP_calcStructureBuffer(img.data(), 4, 4, buffer.data()), MP_SUCCESS);
    auto at = [&](int x, int y, int k) { return buffer[(y * 4 + x) * 5 + k]; };
    EXPECT_EQ(at(0, 0, 0), Yb);
    const int Yc = (30000 + 80000) >> 2;
    EXPECT_EQ(at(2, 2, 0), Yc);
    // The sum holds the grey differences to the eight neighbours, direct ones counted twice and
    // diagonal ones once, 12 in all; 786420 = 12 * 65535 scales it to 0..1 before the root. One
    // direct neighbour differing by 40000 gives sqrt(80000 / 786420) * 65535, about 20902.
    auto edge = [](int sum) { return static_cast<int>(std::sqrt(sum / 786420.0) * 65535); };
    // Neighbours wrap: (3, 0) and (0, 3) see the bright pixel as a direct neighbour (weight 2),
    // (3, 3) sees it diagonally and the coloured pixel diagonally too.
    EXPECT_NEAR(at(3, 0, 1), edge(2 * Yb), 1);
    EXPECT_NEAR(at(0, 3, 1), edge(2 * Yb), 1);
    EXPECT_NEAR(at(3, 3, 1), edge(Yb + Yc), 1);
    EXPECT_NEAR(at(0, 0, 1), edge(12 * Yb), 1);  // its eight neighbours are black
    // Colour direction: (30000, 40000, 0) / 50000; black pixels point along the diagonal.
    EXPECT_NEAR(at(2, 2, 2), 39321, 1);
    EXPECT_NEAR(at(2, 2, 3), 52428, 1);
    EXPECT_EQ(at(2, 2, 4), 0);
    // 37836 is 65535 / sqrt(3) cut to an integer: black has no direction of its own, so it gets
    // three equal components of a unit vector.
    for (int k = 2; k < 5; ++k) EXPECT_EQ(at(1, 2, k), 37836);

    // The show functions copy the buffer's planes.
    Image16 out = TestImages::Filled(4, 4, {1, 1, 1});
    ASSERT_EQ(MP_showStructureDetail(nullptr, out.data(), 4, 4, buffer.data()), MP_SUCCESS);
    EXPECT_EQ(out.pixel(0, 3), (Pixel{at(0, 3, 1), at(0, 3, 1), at(0, 3, 1)}));
    ASSERT_EQ(MP_showStructureLuminance(nullptr, out.data(), 4, 4, buffer.data()), MP_SUCCESS);
    EXPECT_EQ(out.pixel(2, 2), (Pixel{static_cast<unsigned short>(Yc), static_cast<unsigned short>(Yc),
                                      static_cast<unsigned short>(Yc)}));
    ASSERT_EQ(MP_showStructureChrominance(nullptr, out.data(), 4, 4, buffer.data()), MP_SUCCESS);
    EXPECT_EQ(out.pixel(2, 2), (Pixel{at(2, 2, 2), at(2, 2, 3), at(2, 2, 4)}));
}

TEST_F(Structure, ClassifiesFlatColours)
{
    // The rightmost binary digit is mask 1. What a mask stands for depends on the type: the same
    // sky blue is mask 2 for MP_STRUCTURE_LANDSCAPE and mask 1 for MP_STRUCTURE_ALTSTADT. In the
    // scene types a colour that fits no class ends up in mask 4.
    const struct {
        int type;
        Pixel colour;
        int masks;  // bit k: mask k + 1
        const char* what;
    } cases[] = {
        {MP_STRUCTURE_LANDSCAPE, rgb8(10, 121, 222), 0b0010, "sky"},
        {MP_STRUCTURE_LANDSCAPE, rgb8(144, 190, 55), 0b0001, "vegetation"},
        {MP_STRUCTURE_LANDSCAPE, rgb8(128, 128, 128), 0b0100, "mid grey is neutral"},
        {MP_STRUCTURE_LANDSCAPE, rgb8(0, 0, 0), 0b1000, "black scores nothing"},
        {MP_STRUCTURE_LANDSCAPE, rgb8(255, 0, 0), 0b1000, "pure red fits no class"},
        {MP_STRUCTURE_ALTSTADT, rgb8(10, 121, 222), 0b0001, "sky"},
        {MP_STRUCTURE_ALTSTADT, rgb8(188, 134, 107), 0b0010, "roof tone"},
        {MP_STRUCTURE_ALTSTADT, rgb8(150, 150, 150), 0b0100, "neutral"},
        {MP_STRUCTURE_BEACH, rgb8(190, 135, 105), 0b0001, "sand"},
        {MP_STRUCTURE_BEACH, rgb8(50, 25, 0), 0b1000, "dark orange is not sand"},
        {MP_STRUCTURE_BLUMEN, rgb8(254, 23, 14), 0b0010, "red flower"},
        {MP_STRUCTURE_BLUMEN, rgb8(109, 144, 180), 0b0001, "sky"},
        {MP_STRUCTURE_WALD, rgb8(144, 190, 55), 0b0001, "vegetation"},
        {MP_STRUCTURE_WUSTE, rgb8(188, 134, 107), 0b0001, "sand"},
        {MP_STRUCTURE_SCHNEEBERG, rgb8(235, 235, 235), 0b0001, "snow"},
        {MP_STRUCTURE_SCHNEEBERG, rgb8(2, 58, 241), 0b0010, "sky"},
        {MP_STRUCTURE_SHARPNESS, rgb8(120, 120, 120), 0b0100, "flat: least edge"},
        {MP_STRUCTURE_LUMINANCE, rgb8(230, 230, 230), 0b0001, "bright"},
        {MP_STRUCTURE_LUMINANCE, rgb8(102, 102, 102), 0b0010, "middle"},
        {MP_STRUCTURE_LUMINANCE, rgb8(13, 13, 13), 0b0100, "dark"},
        {MP_STRUCTURE_SATURATION, rgb8(255, 0, 0), 0b0001, "strong colour"},
        {MP_STRUCTURE_SATURATION, rgb8(120, 120, 120), 0b0100, "grey"},
        {0, rgb8(10, 121, 222), 0, "type 0 only clears"},
        {11, rgb8(10, 121, 222), 0, "type 11 only clears"},
    };
    // Compares the whole bit set, so a colour that lands in a second mask as well fails just like
    // one that lands in the wrong mask.
    for (const auto& c : cases) EXPECT_EQ(masksOfFlatColour(c.type, c.colour), c.masks) << c.type << " " << c.what;
}

TEST_F(Structure, MasksAreBlurredWrappingInPanoramaMode)
{
    // Left half vegetation, right half sky: Landscape masks 1 and 2.
    const int W = 64, H = 16;
    Image16 img =
        TestImages::Generated(W, H, [](int x, int) { return x < 32 ? rgb8(144, 190, 55) : rgb8(10, 121, 222); });
    const float smoothing = 0.5f;  // radius 64 * 0.24 * 0.354 = 5.4: two passes of radius 2
    Masks masks(W * H);
    ASSERT_EQ(detect(MP_STRUCTURE_LANDSCAPE, img, masks, smoothing), MP_SUCCESS);
    // Reads mask k + 1 at column x of row 8, halfway down; the picture is the same in every row,
    // so one row is enough. Column 31 is the last vegetation column.
    auto m = [&](int k, int x) { return masks.m[k][8 * W + x]; };
    EXPECT_GT(m(0, 10), 32000);
    EXPECT_EQ(m(1, 10), 0);
    EXPECT_GT(m(0, 31), 8000);  // soft transition at the border of the classes
    EXPECT_LT(m(0, 31), 30000);
    EXPECT_GT(m(1, 31), 2000);
    EXPECT_EQ(m(1, 0), 0);  // clamped edges: no sky at the far left

    MP_UI_SetPanoramaMode(1);
    Masks wrapped(W * H);
    ASSERT_EQ(detect(MP_STRUCTURE_LANDSCAPE, img, wrapped, smoothing), MP_SUCCESS);
    // Column 0 borders on column 63 once the picture wraps, so the same pixel that held exactly 0
    // with clamped edges must now show some sky.
    EXPECT_GT(wrapped.m[1][8 * W + 0], 2000);  // the sky of the right edge reaches the left edge

    // Without scratch nothing is done.
    MP_ClearBuffer();
    // A request of 2^62 cannot be met, and the small picture below needs far less, so the test
    // counts on detect() reporting the earlier failure instead of asking again. The old buffer is
    // dropped first so it cannot serve as scratch.
    ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);
    // Filled with 7 to show that the masks are not even cleared when the call gives up.
    Masks untouched(W * H, 7);
    EXPECT_EQ(detect(MP_STRUCTURE_LANDSCAPE, img, untouched, smoothing), MP_OUTOFMEMORY);
    for (int k = 0; k < 4; ++k)
        for (short v : untouched.m[k]) ASSERT_EQ(v, 7);
    MP_ClearBuffer();
}

TEST_F(Structure, ShowAndBlendThroughMasks)
{
    const int W = 3, H = 1;
    Masks masks(W);
    masks.m[0] = {32767, 16384, 32767};
    masks.m[1] = {0, 16384, 32767};
    // show: mask 1 orange at weight 1, mask 2 blue at weight 0.5.
    Image16 out = TestImages::Filled(W, H, {9, 9, 9});
    // Colours are packed as 0xRRGGBB. Masks 3 and 4 are empty, so their white adds nothing, and
    // the 9s in the target must vanish: blue at the first pixel is 0.
    ASSERT_EQ(MP_showStructureDetection(nullptr, out.data(), W, H, masks[0], masks[1], 1.0f, 0.5f, 1.0f, 1.0f, masks[2],
                                        masks[3], 0xFF8000, 0x0000FF, 0xFFFFFF, 0xFFFFFF),
              MP_SUCCESS);
    EXPECT_EQ(out.pixel(0, 0), (Pixel{65535, 128 * 257, 0}));
    // The factor is cut to an integer before it is multiplied by the 8-bit colour: 128 * 255 =
    // 32640 for red, where the uncut factor would give 32768. The weight 0.5 of mask 2 leads to 64
    // in the same way.
    const int half = static_cast<int>(16384 * 257.0f / 32767);  // trunc(128.5...)
    const int quarter = static_cast<int>(0.5f * 16384 * 257.0f / 32767);
    EXPECT_EQ(out.pixel(1, 0), (Pixel{static_cast<unsigned short>(255 * half), static_cast<unsigned short>(128 * half),
                                      static_cast<unsigned short>(255 * quarter)}));

    // blend: a from mask 1 (weight 1) and mask 2 (weight w2).
    const struct {
        short m1, m2;
        float w2;
        int expected;  // second channel after blending first = 10000 into second = 30000
    } cases[] = {
        {0, 0, 1.0f, 10000},
        {32767, 0, 1.0f, (10000 * 1 + 30000 * 16383) >> 14},
        {16384, 0, 1.0f, 20000},
        {32767, 16384, 1.0f, (10000 * (16384 - 24575) + 30000 * 24575) >> 14},
        {32767, 32767, 1.5f, (10000 * (16384 - 32767) + 30000 * 32767) >> 14},  // reaches 2^30: a = 32767
        {32767, 32767, 4.0f, (10000 * (16384 - 32767) + 30000 * 32767) >> 14},  // far above: still 32767
    };
    for (const auto& c : cases) {
        Masks bm(1);
        bm.m[0][0] = c.m1;
        bm.m[1][0] = c.m2;
        Image16 first = TestImages::Filled(1, 1, {10000, 10000, 10000});
        Image16 second = TestImages::Filled(1, 1, {30000, 30000, 30000});
        // Weights 3 and 4 are 0, which leaves a to the first two masks. The result replaces the
        // second picture, so both pictures are rebuilt for each case.
        ASSERT_EQ(MP_blendStructureDetection(first.data(), second.data(), 1, 1, bm[0], bm[1], 1.0f, c.w2, 0.0f, 0.0f,
                                             bm[2], bm[3]),
                  MP_SUCCESS);
        EXPECT_EQ(second.at(0, 0, 0), std::clamp(c.expected, 0, 65535)) << c.m1 << " " << c.m2 << " " << c.w2;
    }

    // Plain intensity blend.
    const struct {
        unsigned short first, second;
        float intensity;
        int expected;
    } blends[] = {{1000, 3000, 0.5f, 2000}, {1000, 3000, 0.0f, 1000},   {1000, 3000, 1.0f, 3000}, {1000, 0, 0.5f, 500},
                  {1000, 999, 0.5f, 999},   {1000, 60000, 2.0f, 65535}, {3000, 1000, 2.0f, 0}};
    for (const auto& b : blends) {
        Image16 first = TestImages::Filled(2, 2, {b.first, b.first, b.first});
        Image16 second = TestImages::Filled(2, 2, {b.second, b.second, b.second});
        ASSERT_EQ(MP_blendBufferIntensity(first.data(), second.data(), 2, 2, b.intensity), MP_SUCCESS);
        EXPECT_EQ(second.at(1, 1, 2), b.expected) << b.first << " " << b.second << " " << b.intensity;
    }
    EXPECT_EQ(MP_blendBufferIntensity(nullptr, out.data(), 3, 1, 0.5f), MP_ZEROPOINTER);
}

TEST_F(Structure, GreyConversionThroughHueFilter)
{
    const Pixel px{40000, 20000, 10000};
    // Hue runs in sixths of a turn: red 0, green 2, blue 4, back to red at 6. Each weight is 0.5 +
    // strength * (w - 0.5), where w is 1 for a passed channel and 0.1 for a blocked one; half a
    // blue filter therefore gives 0.75 and 0.3.
    const struct {
        float hue, strength;
        float wr, wg, wb;
    } cases[] = {
        {0.0f, 1.0f, 1.0f, 0.1f, 0.1f},    // red filter
        {2.0f, 1.0f, 0.1f, 1.0f, 0.1f},    // green
        {0.5f, 1.0f, 1.0f, 0.55f, 0.1f},   // between red and yellow
        {5.5f, 1.0f, 1.0f, 0.1f, 0.55f},   // between magenta and red
        {-0.5f, 1.0f, 1.0f, 0.1f, 0.55f},  // the same hue one turn earlier
        {8.0f, 1.0f, 0.1f, 1.0f, 0.1f},    // one turn later than green
        {4.0f, 0.0f, 0.5f, 0.5f, 0.5f},    // no filter: plain mean
        {4.0f, 0.5f, 0.3f, 0.3f, 0.75f},   // half a blue filter
    };
    for (const auto& c : cases) {
        Image16 img = TestImages::Filled(3, 2, px);
        ASSERT_EQ(MP_UI_calcGreyConversion(img.data(), img.data(), 3, 2, c.hue, c.strength), MP_SUCCESS);
        // Dividing by the weight sum keeps neutral greys at their level whatever the filter. At
        // hue 0.5 this is 52000 / 1.65, about 31515.
        const float g = (px[0] * c.wr + px[1] * c.wg + px[2] * c.wb) / (c.wr + c.wg + c.wb);
        EXPECT_NEAR(img.at(2, 1, 0), g, 2.0f) << "hue " << c.hue << " strength " << c.strength;
        EXPECT_EQ(img.at(2, 1, 0), img.at(2, 1, 1));
        EXPECT_EQ(img.at(2, 1, 0), img.at(2, 1, 2));
    }
    // Weights adding up to 0 (strength 5 on the red filter: 3, -1.5, -1.5): the plain sum, limited.
    Image16 img = TestImages::Filled(1, 1, {20000, 30000, 1000});
    // A weight sum of 0 rules out the division, so the weighted sum itself is expected: 60000 -
    // 46500 = 13500. The darker pixel below comes to -43500 and must stop at 0 instead of
    // wrapping.
    ASSERT_EQ(MP_UI_calcGreyConversion(img.data(), img.data(), 1, 1, 0.0f, 5.0f), MP_SUCCESS);
    EXPECT_NEAR(img.at(0, 0, 0), 3 * 20000 - 1.5 * 31000, 2.0);
    Image16 dark = TestImages::Filled(1, 1, {1000, 30000, 1000});
    ASSERT_EQ(MP_UI_calcGreyConversion(dark.data(), dark.data(), 1, 1, 0.0f, 5.0f), MP_SUCCESS);
    EXPECT_EQ(dark.at(0, 0, 0), 0);
}
