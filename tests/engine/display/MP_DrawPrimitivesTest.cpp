#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MP_Display.h"
#include "MP_DrawPrimitives.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

using Rgb = std::vector<unsigned short>;

unsigned short at(const Rgb& b, int x, int y, int pitch, int c = 0) { return b[(y * pitch + x) * 3 + c]; }

}  // namespace

TEST(DrawPrimitives, MarkersAndPixels)
{
    Rgb buffer(10 * 8 * 3, 1000);
    // At x = 0 the marker is drawn as if at x = 1; radius 0 is a single outline pixel.
    MP_paintPoint(0, 4, 10, 8, 10, 0, buffer.data());
    EXPECT_EQ(at(buffer, 1, 4, 10), 0x3FFF);
    EXPECT_EQ(at(buffer, 0, 4, 10), 1000);
    MP_paintPoint(5, 4, 10, 8, 10, 2, buffer.data());
    EXPECT_EQ(at(buffer, 3, 2, 10), 0x3FFF);  // outline corner
    EXPECT_EQ(at(buffer, 5, 4, 10, 2), 0xFFFF);
    EXPECT_EQ(at(buffer, 6, 5, 10), 0xFFFF);
    EXPECT_EQ(at(buffer, 8, 4, 10), 1000);
    // Blended: a = 64.
    Rgb blended(10 * 8 * 3, 1000);
    MP_paintPointOpacity(5, 4, 10, 8, 10, 1, 0.25f, blended.data());
    EXPECT_EQ(at(blended, 5, 4, 10), (64 * 0xFFFF + 1000 * 192) >> 8);
    EXPECT_EQ(at(blended, 4, 3, 10), (64 * 0x3FFF + 1000 * 192) >> 8);
    MP_paintPixel(9, 7, 10, 8, 10, buffer.data(), 1, 2, 3);
    EXPECT_EQ(at(buffer, 9, 7, 10, 2), 3);
    MP_paintPixel(10, 7, 10, 8, 10, buffer.data(), 1, 2, 3);  // outside: nothing
}

TEST(DrawPrimitives, DottedGrid)
{
    const int w = 9, h = 101;
    Rgb buffer(w * h * 3, 2000);
    MP_UI_paintGrid(buffer.data(), w, h, w, 4);
    for (int row : {100, 75, 50, 25, 0}) {
        SCOPED_TRACE(row);
        const bool border = row == 0 || row == 100;
        // Every second pixel of the row; on even rows the column lines (0, 2, 4, 6, 8) blend it again.
        const auto blend = [](unsigned short v) { return static_cast<unsigned short>(v * 0.5f + 24575.625f); };
        const unsigned short inner = row % 2 == 0 ? blend(blend(2000)) : blend(2000);
        EXPECT_EQ(at(buffer, 2, row, w), border ? 0xBFFF : inner);
        if (!border) EXPECT_EQ(at(buffer, 3, row, w), 2000);
    }
    EXPECT_EQ(at(buffer, 0, 1, w), 2000);  // odd rows of the left border line stay
    EXPECT_EQ(at(buffer, 0, 2, w), 0xBFFF);
    EXPECT_EQ(at(buffer, 3, 30, w), 2000);
    Rgb untouched(w * h * 3, 7);
    MP_UI_paintGrid(untouched.data(), w, h, w, -1);
    EXPECT_EQ(untouched, Rgb(w * h * 3, 7));
}

TEST(DrawPrimitives, LongLinesAreDrawnWhole)
{
    std::vector<unsigned int> picture(400 * 200, 0);
    MP_lineToArgbPitchBuffer(picture.data(), 400, 400, 200, 255, 0, 0.0f, 10.0f, 300.0f, 10.0f, 0);
    int drawn = 0;
    for (unsigned v : picture) drawn += v == 0xFFFF0000u ? 1 : 0;
    EXPECT_EQ(drawn, 300);
}

TEST(DrawPrimitives, ColourTemperature)
{
    struct Case {
        float kelvin, r, g, b;
    };
    const Case cases[] = {{6500, 1.0f, 0.998f, 1.0f},
                          {6501, 1.0f, 0.970f, 1.0f},
                          {2000, 1.0f, 0.288f, 0.0115f},
                          {10000, 0.641f, 0.739f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kelvin);
        float r, g, b;
        MP_UI_GetRGBFromTemperatur(&r, &g, &b, c.kelvin);
        EXPECT_NEAR(r, c.r, 0.002f);
        EXPECT_NEAR(g, c.g, 0.002f);
        EXPECT_NEAR(b, c.b, 0.002f);
    }
    std::vector<unsigned int> bar(100 * 3, 0);
    EXPECT_FLOAT_EQ(MP_UI_paintColorTemperatur(bar.data(), 100, 3, 100, 2000, 12000, 0.5f), 7000.0f);
    float r, g, b;
    MP_UI_GetRGBFromTemperatur(&r, &g, &b, 20.0f / 100.0f * 10000.0f + 2000.0f);
    EXPECT_EQ(bar[20], 0xFF000000u | static_cast<unsigned>(255 * r) << 16 | static_cast<unsigned>(255 * g) << 8 |
                           static_cast<unsigned>(255 * b));
    MP_UI_GetRGBFromTemperatur(&r, &g, &b, 50.0f / 100.0f * 10000.0f + 2000.0f);
    EXPECT_EQ(bar[250], 0xFF000000u | static_cast<unsigned>(255 * (1 - r)) << 16 |
                            static_cast<unsigned>(255 * (1 - g)) << 8 | static_cast<unsigned>(255 * (1 - b)));
    EXPECT_EQ(bar[50], bar[250]);  // every row equal
}

TEST(DrawPrimitives, StyleFieldAndItsInverseSearch)
{
    std::vector<unsigned int> field(70 * 20, 0);
    const int colour = MP_UI_paintStyleColorSelect(field.data(), 70, 20, 70, false, 0.0f, 0.0f);
    // Top-left: anchors (100, 54, 54) / 256 at full strength.
    EXPECT_EQ(colour, static_cast<int>(static_cast<unsigned>(255 * (100 / 256.0f)) << 16 |
                                       static_cast<unsigned>(255 * (54 / 256.0f)) << 8 |
                                       static_cast<unsigned>(255 * (54 / 256.0f))));
    EXPECT_EQ(field[0], 0xFFE5E5E5u);  // the marker's inner part over the selection
    EXPECT_EQ(field[3], 0xFF191919u);  // its ring
    EXPECT_EQ(MP_UI_paintStyleColorSelect(nullptr, 70, 20, 70, false, 0, 0), 0x5F5F5F);

    // Searching a painted colour finds its cell; an impossible wish keeps the centre.
    const int wanted = MP_UI_paintStyleColorSelect(field.data(), 400, 1, 400, true, 0.5f, 0.0f);
    float x = -1, y = -1;
    MP_UI_getStyleColorSelectPos(400, 100, wanted, true, &x, &y);
    EXPECT_NEAR(x, 0.5f, 0.02f);
    EXPECT_NEAR(y, 0.0f, 0.02f);
}

TEST(DrawPrimitives, ControlCurvesAndEdgeProtection)
{
    std::vector<unsigned int> chart(10 * 10, 0);
    EXPECT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(chart.data(), 10, 10, 10, 1.0f), MP_SUCCESS);
    EXPECT_EQ(chart[0], 0xFF2E2E2Eu);  // above the curve
    EXPECT_EQ(chart[9 * 10 + 5], 0xFF000000u | static_cast<unsigned>(0.5f * 255) * 0x010101u);
    EXPECT_EQ(chart[4 * 10 + 5], 0xFF2E2E2Eu);  // top of column 5 is row 5
    EXPECT_EQ(chart[5 * 10 + 5], chart[9 * 10 + 5]);
    EXPECT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(nullptr, 10, 10, 10, 1.0f), MP_ZEROPOINTER);

    std::vector<unsigned int> kernel(21 * 21, 0);
    EXPECT_EQ(MP_UI_argb_paintSuperquadricKernel(kernel.data(), 21, 21, 21, 2.0f), MP_SUCCESS);
    EXPECT_EQ(kernel[10 * 21 + 10], 0xFFFFFFFFu);  // centre
    EXPECT_EQ(kernel[0 * 21 + 10], 0xFFFFFFFFu);   // vertical axis, every row
    EXPECT_EQ(kernel[10 * 21 + 19], 0xFFFFFFFFu);  // horizontal axis ends at width - 2
    EXPECT_EQ(kernel[10 * 21 + 20], 0xFF2E2E2Eu);
    EXPECT_EQ(kernel[1 * 21 + 0], 0xFF2E2E2Eu);  // outside the shape
    EXPECT_EQ(MP_UI_argb_paintSuperquadricKernel(nullptr, 2, 2, 2, 1.0f), MP_ZEROPOINTER);

    MP_UI_SetTMEdgeProtectExponentBySliderValue(0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 1.0f);
    MP_UI_SetTMEdgeProtectExponentBySliderValue(1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 0.3f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponentSlider(), 1.0f);
}
