/*
 * Checks the display conversions: fitting a preview size to a pixel budget, shrinking a signed
 * weight map, cutting 16-bit colour to 8 bits, and tinting a rectangle of a grey picture. Most
 * results are compared with a direct evaluation of the same arithmetic, including its truncations,
 * so float and integer steps must stay in the order shown. Sentinel values in the destination
 * buffers reveal writes by refused calls or outside the rectangle. The tests share one engine
 * start, and the preview size call also leaves its factor behind for a separate getter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "MP_DisplayConvert.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "TestImages.h"

namespace {

class DisplayConvert : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }
};

}  // namespace

TEST_F(DisplayConvert, PreviewResolutionFitsTheBudget)
{
    struct Case {
        float width, height, megapixels;
        float outWidth, outHeight, scale;
    };
    // One megapixel at 4:3 allows a width of 1154.7, cut to 1154, and 1154 * 3 / 4 = 865.5 is cut
    // to 865, together 998210 pixels. 800 x 600 is within the budget and is not enlarged. An empty
    // picture yields scale 1 instead of a division by zero.
    const Case cases[] = {
        {4000, 3000, 1.0f, 1154, 865, 0.28864f}, {800, 600, 1.0f, 800, 600, 1.0f}, {0, 0, 1.0f, 0, 0, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        float w = -1, h = -1, scale = -1;
        MP_UI_calcPreviewResolution(&w, &h, &scale, c.width, c.height, c.megapixels);
        EXPECT_EQ(w, c.outWidth);
        EXPECT_EQ(h, c.outHeight);
        EXPECT_NEAR(scale, c.scale, 1e-4);
        if (c.scale < 1.0f) EXPECT_LE(w * h, c.megapixels * 1e6f);
        // The getter reports the factor of the latest call, so it has to be read before the next
        // case runs.
        EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), std::min(scale, 1.0f));
    }
    // The scale pointer may be null.
    float w = 0, h = 0;
    MP_UI_calcPreviewResolution(&w, &h, nullptr, 4000, 3000, 1.0f);
    EXPECT_EQ(w, 1154.0f);
}

TEST_F(DisplayConvert, ManualWeightShrinkAveragesSignedValues)
{
    // All -100 stays -100; a window that would wrap as unsigned does not.
    std::vector<short> flat(40 * 30, -100), out(10 * 10, 7);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(flat.data(), out.data(), 10, 10, 10, 40, 30, 0, 0, 40, 30);
    for (short v : out) EXPECT_EQ(v, -100);

    // Against a direct evaluation of the inclusive, clamped window on a signed ramp.
    std::vector<short> ramp(13 * 9);
    // The ramp runs from -6200 to 0 with different steps in x and y, so a swapped axis or a
    // shifted window changes the mean.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x) ramp[y * 13 + x] = static_cast<short>(-3000 + 250 * x - 400 * y);
    std::vector<short> small(4 * 3);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(ramp.data(), small.data(), 4, 3, 4, 13, 9, 0, 0, 13, 9);
    // The steps are 3.25 and 3, and both half windows truncate to 1. The first output pixel
    // averages columns 0 to 1 and rows 0 to 1: (-3000 - 2750 - 3400 - 3150) / 4 = -3075.
    const float sx = 13.0f / 4, sy = 9.0f / 3;
    const int hx = static_cast<int>(sx * 0.5f), hy = static_cast<int>(sy * 0.5f);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) {
            const int cx = static_cast<int>(i * sx), cy = static_cast<int>(j * sy);
            const int xs = std::max(0, cx - hx), xe = std::min(12, cx + hx);
            const int ys = std::max(0, cy - hy), ye = std::min(8, cy + hy);
            long sum = 0;
            for (int y = ys; y <= ye; ++y)
                for (int x = xs; x <= xe; ++x) sum += ramp[y * 13 + x];
            // Clamping shrinks the window at the border, so the divisor is the number of values
            // really summed.
            const int n = (xe - xs + 1) * (ye - ys + 1);
            // The sum is multiplied by a float reciprocal and then truncated towards zero. An
            // integer division could differ by one where the product falls just beside a whole
            // number.
            EXPECT_EQ(small[j * 4 + i], static_cast<short>(static_cast<long>(sum * (1.0f / n)))) << i << "," << j;
        }

    // Null buffers and empty sizes write nothing.
    std::vector<short> untouched(4, 9);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(nullptr, untouched.data(), 2, 2, 2, 4, 4, 0, 0, 4, 4);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(flat.data(), untouched.data(), 0, 2, 2, 40, 30, 0, 0, 40, 30);
    for (short v : untouched) EXPECT_EQ(v, 9);
}

TEST_F(DisplayConvert, ConversionsTakeTheHighByte)
{
    const int w = 37, h = 23;
    std::vector<unsigned short> rgb = TestImages::NoiseValues(static_cast<std::size_t>(w) * h * 3, 3);
    // The low byte is at its maximum, so rounding would give 0x13 where plain truncation gives
    // 0x12.
    rgb[0] = 0x12FF;
    std::vector<unsigned int> argb(static_cast<std::size_t>(w) * h);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(w) * h * 3);
    MP_UI_ConvertRGB48toARGB8888(w, h, rgb.data(), argb.data());
    MP_UI_ConvertRGB48toRGB888(w, h, rgb.data(), bytes.data());
    for (int i = 0; i < w * h; ++i) {
        const unsigned int expected =
            0xFF000000u | (rgb[3 * i] >> 8) << 16 | (rgb[3 * i + 1] >> 8) << 8 | (rgb[3 * i + 2] >> 8);
        ASSERT_EQ(argb[i], expected) << i;
        for (int c = 0; c < 3; ++c) ASSERT_EQ(bytes[3 * i + c], rgb[3 * i + c] >> 8);
    }
    EXPECT_EQ((argb[0] >> 16) & 0xFF, 0x12u);

    std::vector<unsigned int> untouched(4, 5);
    MP_UI_ConvertRGB48toARGB8888(0, 2, rgb.data(), untouched.data());
    MP_UI_ConvertRGB48toARGB8888(2, 2, nullptr, untouched.data());
    for (unsigned v : untouched) EXPECT_EQ(v, 5u);
}

TEST_F(DisplayConvert, TintedGreyViewOfARectangle)
{
    const int w = 20, h = 16;
    std::vector<unsigned short> grey = TestImages::NoiseValues(static_cast<std::size_t>(w) * h, 9);
    struct Case {
        float gamma;
        bool alpha;
        int r, g, b;
    };
    // A tint of 256 leaves a channel unchanged, 128 halves it and 0 removes it. The negative gamma
    // covers the lower limit of 0.001.
    const Case cases[] = {{1.0f, true, 256, 128, 0}, {0.25f, false, 256, 256, 256}, {-1.0f, false, 64, 200, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gamma);
        // Rectangle (3, 2)-(15, 11), destination pitch 14 with a guard column.
        std::vector<unsigned int> out(14 * 12, 0xDEADBEEF);
        MP_MT_ConvertGrey16toARGB8888(w, h, 3, 2, 15, 11, c.gamma, 14, 12, grey.data(), out.data(), c.alpha, c.r, c.g,
                                      c.b);
        const float gamma = std::max(c.gamma, 0.001f);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 14; ++x) {
                const unsigned int got = out[y * 14 + x];
                if (x >= 12 || y >= 9) {
                    EXPECT_EQ(got, 0xDEADBEEFu);
                    continue;
                }
                const int k = grey[(y + 2) * w + (x + 3)] >> 8;
                // Gamma acts on the high byte before the tint: with gamma 0.25, grey 16 becomes
                // 127. With alpha on, this untinted value is also the pixel's alpha.
                const unsigned int t = static_cast<unsigned int>(std::pow(k / 255.0f, gamma) * 255.0f);
                const unsigned int alpha = c.alpha ? t : 0xFF;
                const unsigned int expected = alpha << 24 | ((t * c.r) >> 8 & 0xFF) << 16 |
                                              ((t * c.g) >> 8 & 0xFF) << 8 | ((t * c.b) >> 8 & 0xFF);
                ASSERT_EQ(got, expected) << x << "," << y;
            }
    }
    // A rectangle larger than the destination writes only what fits.
    std::vector<unsigned int> tiny(4 * 3 + 1, 1);
    MP_MT_ConvertGrey16toARGB8888(w, h, 0, 0, w, h, 1.0f, 4, 3, grey.data(), tiny.data(), false, 256, 256, 256);
    EXPECT_EQ(tiny[12], 1u);
}
