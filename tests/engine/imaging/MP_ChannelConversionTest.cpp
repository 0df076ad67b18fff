#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MP_ChannelConversion.h"
#include "MP_HDRData.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

using TestImages::Image16;
using TestImages::Pixel;

namespace {

constexpr int kRows = 24;  // enough rows for several bands

class ChannelConversion : public testing::Test {
protected:
    void SetUp() override
    {
        MP_InitSettingsDefaults();
        MP_UI_SetIdealThreadCount(4);
        // Weights whose 14-bit forms (4096, 8192, 4096) are exact.
        MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
    }
    void TearDown() override { MP_InitSettingsDefaults(); }
};

// Every row holds the given pixels left to right.
Image16 rowsOf(const std::vector<Pixel>& pixels, int rows = kRows)
{
    return TestImages::Generated(static_cast<int>(pixels.size()), rows,
                                 [&](int x, int) { return pixels[static_cast<std::size_t>(x)]; });
}

void expectRows(const Image16& picture, const std::vector<Pixel>& expected, int tolerance, const std::string& what)
{
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(picture.at(x, y, c), expected[static_cast<std::size_t>(x)][c], tolerance)
                    << what << " at x=" << x << " y=" << y << " c=" << c;
}

}  // namespace

TEST_F(ChannelConversion, SingleChannelViewsAndColourMap)
{
    const std::vector<Pixel> input = {{65535, 0, 0}, {0, 0, 0}, {1000, 2000, 3000}, {0, 65535, 65535}};
    struct Case {
        const char* what;
        int (*convert)(unsigned short*, int, int);
        std::vector<Pixel> expected;
    };
    const Case cases[] = {
        // 0.25 r + 0.5 g + 0.25 b, truncated
        {"luminance",
         MP_UI_ChannelConvertLuminance,
         {{16383, 16383, 16383}, {0, 0, 0}, {2000, 2000, 2000}, {49151, 49151, 49151}}},
        {"red", MP_UI_ChannelConvertRedLuminance, {{65535, 65535, 65535}, {0, 0, 0}, {1000, 1000, 1000}, {0, 0, 0}}},
        {"green",
         MP_UI_ChannelConvertGreenLuminance,
         {{0, 0, 0}, {0, 0, 0}, {2000, 2000, 2000}, {65535, 65535, 65535}}},
        {"blue", MP_UI_ChannelConvertBlueLuminance, {{0, 0, 0}, {0, 0, 0}, {3000, 3000, 3000}, {65535, 65535, 65535}}},
        // channel * 65535 / |rgb|; black becomes 65535 / sqrt(3)
        {"colour map",
         MP_UI_ChannelConvertColorMap,
         {{65535, 0, 0}, {37836, 37836, 37836}, {17514, 35029, 52544}, {0, 46340, 46340}}},
    };
    for (const Case& c : cases) {
        Image16 picture = rowsOf(input);
        ASSERT_EQ(c.convert(picture.data(), picture.width, picture.height), MP_SUCCESS) << c.what;
        expectRows(picture, c.expected, 0, c.what);
    }
}

TEST_F(ChannelConversion, RefusesMissingBuffersAndSizes)
{
    Image16 picture = rowsOf({{1, 2, 3}});
    const Image16 before = picture;
    EXPECT_EQ(MP_UI_ChannelConvertLuminance(nullptr, 1, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_ChannelConvertColorMap(picture.data(), 1, 0), MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_ChannelConvertDifference(picture.data(), nullptr, 1, kRows, 0.5f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CalibrateFlatFrame(picture.data(), nullptr, 1, kRows, 0.0f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CalibrateDarkFrame(1, picture.data(), nullptr, 1, kRows, 1, 100), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_HslBlend(-1, kRows, picture.data(), picture.data(), 0, 1.0f), MP_NORESOLUTION);
    EXPECT_EQ(picture.pixels, before.pixels);
}

TEST_F(ChannelConversion, DifferencePicture)
{
    // buffer, other -> expected (same value in every channel)
    struct Case {
        float strength;
        unsigned short buffer, other, expected;
    };
    const Case cases[] = {
        {0.3f, 12345, 12345, 32767},                       // equal pictures: mid-grey
        {0.0f, 1000, 2000, 33267},                         // exponent 1: (1000 >> 1) + 32767
        {0.0f, 2001, 1000, 32266},                         // (-1001 >> 1) = -501
        {0.0f, 0, 65535, 65534},     {0.0f, 65535, 0, 0},  // -65535 >> 1 = -32768 would give -1: saturates at black
        {1.0f, 0, 4096, 49150},                            // exponent 0.25: (4096 / 65535)^0.25 * 65535 = 32767.x
        {1.0f, 1000, 0, 21250},                            // -(1000 / 65535)^0.25 * 65535 = -23033
        {2.0f, 500, 500, 65534},                           // exponent -0.5: the entries saturate instead of overflowing
    };
    for (const Case& c : cases) {
        Image16 picture = rowsOf({{c.buffer, c.buffer, c.buffer}, {c.buffer, c.buffer, c.buffer}});
        const Image16 other = rowsOf({{c.other, c.other, c.other}, {c.other, c.other, c.other}});
        ASSERT_EQ(
            MP_UI_ChannelConvertDifference(picture.data(), other.data(), picture.width, picture.height, c.strength),
            MP_SUCCESS);
        const unsigned short e = c.expected;
        expectRows(picture, {{e, e, e}, {e, e, e}}, 0,
                   "strength " + std::to_string(c.strength) + " buffer " + std::to_string(c.buffer));
    }
    // The curve table is filled completely on every call.
    Image16 a = rowsOf({{0, 0, 0}}), b = rowsOf({{0, 0, 0}});
    ASSERT_EQ(MP_UI_ChannelConvertDifference(a.data(), b.data(), a.width, a.height, 0.0f), MP_SUCCESS);
    EXPECT_EQ(MP_itemp_table[0], 0);
    EXPECT_EQ(MP_itemp_table[32768], 32768);
    EXPECT_EQ(MP_itemp_table[65535], 65535);
}

TEST_F(ChannelConversion, FlatFrameCalibration)
{
    // Flat columns: dark grey (o = 0.25), bright grey (0.75), black, white; average luminance 0.5.
    const Image16 flat = rowsOf({{16384, 16384, 16384}, {49152, 49152, 49152}, {0, 0, 0}, {65535, 65535, 65535}});
    struct Case {
        float strength;
        std::vector<Pixel> expected;  // picture 30000 grey everywhere
    };
    const Case cases[] = {
        // v = (a + 1) / (o + 1); black counts as o' = 1.001
        {0.0f, {{36000, 36000, 36000}, {25714, 25714, 25714}, {44955, 44955, 44955}, {22500, 22500, 22500}}},
        // v = a / o: the classic flat division; black (o' - 1 = 0.001) saturates
        {1.0f, {{60000, 60000, 60000}, {20000, 20000, 20000}, {65535, 65535, 65535}, {15000, 15000, 15000}}},
        // black: o' - strength is 0, the factor infinite: saturates
        {1.001f, {{60120, 60120, 60120}, {19986, 19986, 19986}, {65535, 65535, 65535}, {14985, 14985, 14985}}},
        // negative factors (bright grey, white) give 0
        {1.75f, {{15000, 15000, 15000}, {0, 0, 0}, {10013, 10013, 10013}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        Image16 picture = rowsOf(std::vector<Pixel>(4, Pixel{30000, 30000, 30000}));
        ASSERT_EQ(MP_UI_CalibrateFlatFrame(picture.data(), flat.data(), picture.width, picture.height, c.strength),
                  MP_SUCCESS);
        expectRows(picture, c.expected, 2, "strength " + std::to_string(c.strength));
    }
}

TEST_F(ChannelConversion, ColouredFlatFrameDividesPerChannel)
{
    // Flat channel averages: r 0.375, g 0.5, b 0.5.
    const Image16 flat = rowsOf({{16384, 32768, 0}, {32768, 32768, 65535}});
    Image16 picture = rowsOf({{20000, 20000, 20000}, {20000, 20000, 60000}});
    ASSERT_EQ(MP_UI_CalibrateFlatFrameColored(picture.data(), flat.data(), picture.width, picture.height, 0.0f),
              MP_SUCCESS);
    // r: 20000 * 0.375 / 0.25 and / 0.5; g: 20000 * 0.5 / 0.5; b: 0.305 * 0.5 / 0.001 saturates,
    // 60000 * 0.5 / 1.
    expectRows(picture, {{30000, 20000, 65535}, {15000, 20000, 30000}}, 2, "coloured flat");
}

TEST_F(ChannelConversion, DarkFrameRepairsMarkedPixels)
{
    // 5 x 5 grey 20000 with a hot pixel in the centre; the dark frame marks only the centre.
    auto picture5 = [](unsigned short centre) {
        return TestImages::Generated(5, 5, [centre](int x, int y) {
            const unsigned short v = x == 2 && y == 2 ? centre : 20000;
            return Pixel{v, v, v};
        });
    };
    const Image16 dark = TestImages::Generated(5, 5, [](int x, int y) {
        const unsigned short v = x == 2 && y == 2 ? 5000 : 100;
        return Pixel{v, v, v};
    });
    struct Case {
        int iterations, size;
        unsigned short centre;
    };
    // F = 40000 / 4 = 10000: (20000 * 6384 + 40000 * 10000) >> 14 = 32207; a second pass gives
    // F = 8051 and 25998. The neighbours' windows exclude the marked centre, so they keep 20000.
    const Case cases[] = {{1, 1, 32207}, {2, 1, 25998}, {1, 2, 32207}, {0, 2, 32207}};
    for (const Case& c : cases) {
        Image16 picture = picture5(40000);
        ASSERT_EQ(MP_UI_CalibrateDarkFrame(c.iterations, picture.data(), dark.data(), 5, 5, c.size, 1000), MP_SUCCESS);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(picture.at(x, y, ch), x == 2 && y == 2 ? c.centre : 20000)
                        << "iterations " << c.iterations << " size " << c.size << " at " << x << "," << y;
    }

    // Every pixel marked: the mean of the whole 3 x 3 window (clipped at the border) is used.
    Image16 row = TestImages::Generated(3, 1, [](int x, int) {
        const unsigned short v = static_cast<unsigned short>(30000 * x);
        return Pixel{v, v, v};
    });
    const Image16 hot = TestImages::Filled(3, 1, {5000, 5000, 5000});
    ASSERT_EQ(MP_UI_CalibrateDarkFrame(1, row.data(), hot.data(), 3, 1, 1, 1000), MP_SUCCESS);
    // x=0: F 0, mean 15000; x=1: mean 30000; x=2: F 15000, (45000 * 1384 + 60000 * 15000) >> 14
    EXPECT_EQ(row.pixel(0, 0), (Pixel{15000, 15000, 15000}));
    EXPECT_EQ(row.pixel(1, 0), (Pixel{30000, 30000, 30000}));
    EXPECT_EQ(row.pixel(2, 0), (Pixel{58732, 58732, 58732}));

    // A channel not marked in the dark frame is left alone.
    Image16 picture = picture5(40000);
    const Image16 redOnly = TestImages::Generated(5, 5, [](int x, int y) {
        return x == 2 && y == 2 ? Pixel{5000, 0, 0} : Pixel{0, 0, 0};
    });
    ASSERT_EQ(MP_UI_CalibrateDarkFrame(1, picture.data(), redOnly.data(), 5, 5, 1, 1000), MP_SUCCESS);
    EXPECT_EQ(picture.pixel(2, 2), (Pixel{32207, 40000, 40000}));
}

TEST_F(ChannelConversion, CancelledDarkFrameLeavesThePictureAlone)
{
    // Every pixel hot, so every pass would change every sample had it run.
    const Image16 dark = TestImages::Filled(7, kRows, {5000, 5000, 5000});
    const Image16 original = TestImages::Generated(7, kRows, [](int x, int y) {
        const unsigned short v = static_cast<unsigned short>(1000 + 2000 * x + 500 * y);
        return Pixel{v, static_cast<unsigned short>(v / 2), static_cast<unsigned short>(v / 3)};
    });
    for (int iterations : {1, 2, 3}) {
        SCOPED_TRACE("iterations " + std::to_string(iterations));
        Image16 picture = original;
        MP_UI_SetIsCalculatingCancelRequest(1);
        const int status = MP_UI_CalibrateDarkFrame(iterations, picture.data(), dark.data(), 7, kRows, 1, 1000);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(status, MP_CANCELLED);
        EXPECT_EQ(picture.pixels, original.pixels);
    }
}

TEST_F(ChannelConversion, HslBlendTypes)
{
    struct Case {
        int type;
        float amount;
        Pixel source, target, expected;
    };
    const Case cases[] = {
        // hue and saturation of the source (orange: hue 30 degrees), value of the target's green
        {0, 1.0f, {65535, 32768, 0}, {0, 32768, 65535}, {32768, 16384, 0}},
        // a grey source keeps saturation 0.001
        {0, 1.0f, {30000, 30000, 30000}, {0, 32768, 0}, {32768, 32735, 32735}},
        // source * 0.5 / mean 0.4
        {1, 1.0f, {13107, 26214, 39321}, {0, 32768, 65535}, {16384, 32768, 49152}},
        {1, 0.5f, {13107, 26214, 39321}, {0, 32768, 65535}, {8192, 32768, 57343}},
        // grey source of luminance 0.5 takes the target's green value
        {2, 1.0f, {32768, 32768, 32768}, {0, 16384, 0}, {16384, 16384, 16384}},
        // energy ratio 3: the red channel saturates
        {3, 1.0f, {32768, 0, 0}, {32768, 32768, 32768}, {65535, 0, 0}},
        // length ratio sqrt(3)
        {4, 1.0f, {19661, 26214, 0}, {32768, 32768, 32768}, {34054, 45404, 0}},
        // other types change nothing
        {7, 1.0f, {65535, 0, 0}, {1, 2, 3}, {1, 2, 3}},
        {-1, 1.0f, {65535, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        const Image16 source = rowsOf({c.source});
        Image16 target = rowsOf({c.target});
        ASSERT_EQ(MP_UI_HslBlend(target.width, target.height, source.data(), target.data(), c.type, c.amount),
                  MP_SUCCESS);
        expectRows(target, {c.expected}, 2, "type " + std::to_string(c.type));
    }
}
