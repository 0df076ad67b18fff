/*
 * Checks the drawing helpers that work directly on pixel buffers: markers, the dotted grid, line
 * rasterisers, the temperature bar, the style colour field and the small control charts. Most
 * tests fill a buffer with a known value, draw, and then look at pixels inside the shape, on its
 * edge and just outside it. The line test goes further and compares the whole buffer with a list
 * of expected pixels, so stray writes fail too. Some helpers draw 16-bit RGB triples and others
 * packed ARGB, which decides how a pixel is indexed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "MP_Display.h"
#include "MP_DrawPrimitives.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

using Rgb = std::vector<unsigned short>;

// The pitch counts pixels and each pixel has three shorts; channel 0 is read unless another is
// given.
unsigned short at(const Rgb& b, int x, int y, int pitch, int c = 0) { return b[(y * pitch + x) * 3 + c]; }

}  // namespace

TEST(DrawPrimitives, MarkersAndPixels)
{
    Rgb buffer(10 * 8 * 3, 1000);
    // At x = 0 the marker is drawn as if at x = 1; radius 0 is a single outline pixel.
    MP_paintPoint(0, 4, 10, 8, 10, 0, buffer.data());
    EXPECT_EQ(at(buffer, 1, 4, 10), 0x3FFF);
    EXPECT_EQ(at(buffer, 0, 4, 10), 1000);
    // Radius 2 covers columns 3 to 7 and rows 2 to 6: a dark outline around a bright inside.
    // Column 8 is the first one outside and keeps its 1000.
    MP_paintPoint(5, 4, 10, 8, 10, 2, buffer.data());
    EXPECT_EQ(at(buffer, 3, 2, 10), 0x3FFF);  // outline corner
    EXPECT_EQ(at(buffer, 5, 4, 10, 2), 0xFFFF);
    EXPECT_EQ(at(buffer, 6, 5, 10), 0xFFFF);
    EXPECT_EQ(at(buffer, 8, 4, 10), 1000);
    // Blended: a = 64.
    Rgb blended(10 * 8 * 3, 1000);
    MP_paintPointOpacity(5, 4, 10, 8, 10, 1, 0.25f, blended.data());
    // Opacity 0.25 becomes 64 of 256, which leaves 192 for the old value. The inside gives (64 *
    // 65535 + 192000) >> 8 = 17133 and the outline 4845.
    EXPECT_EQ(at(blended, 5, 4, 10), (64 * 0xFFFF + 1000 * 192) >> 8);
    EXPECT_EQ(at(blended, 4, 3, 10), (64 * 0x3FFF + 1000 * 192) >> 8);
    MP_paintPixel(9, 7, 10, 8, 10, buffer.data(), 1, 2, 3);
    EXPECT_EQ(at(buffer, 9, 7, 10, 2), 3);
    // Pixel (10, 7) would have index 80 in a buffer of 80 pixels, one past its end.
    MP_paintPixel(10, 7, 10, 8, 10, buffer.data(), 1, 2, 3);  // outside: nothing
}

TEST(DrawPrimitives, DottedGrid)
{
    const int w = 9, h = 101;
    Rgb buffer(w * h * 3, 2000);
    // Four divisions put the lines on rows 0, 25, 50, 75 and 100 and on columns 0, 2, 4, 6 and 8,
    // which is why the picture is 9 x 101.
    MP_UI_paintGrid(buffer.data(), w, h, w, 4);
    for (int row : {100, 75, 50, 25, 0}) {
        SCOPED_TRACE(row);
        const bool border = row == 0 || row == 100;
        // Every second pixel of the row; on even rows the column lines (0, 2, 4, 6, 8) blend it again.
        const auto blend = [](unsigned short v) { return static_cast<unsigned short>(v * 0.5f + 24575.625f); };
        // The lines are drawn one after the other, so a crossing is blended twice and each step is
        // cut to an integer: 2000 becomes 25575 on rows 25 and 75, and 37363 on row 50.
        const unsigned short inner = row % 2 == 0 ? blend(blend(2000)) : blend(2000);
        EXPECT_EQ(at(buffer, 2, row, w), border ? 0xBFFF : inner);
        // Column 3 is odd: it is a gap in the dots and lies on no column line.
        if (!border) EXPECT_EQ(at(buffer, 3, row, w), 2000);
    }
    EXPECT_EQ(at(buffer, 0, 1, w), 2000);  // odd rows of the left border line stay
    EXPECT_EQ(at(buffer, 0, 2, w), 0xBFFF);
    EXPECT_EQ(at(buffer, 3, 30, w), 2000);
    Rgb untouched(w * h * 3, 7);
    // A negative division count draws nothing at all.
    MP_UI_paintGrid(untouched.data(), w, h, w, -1);
    EXPECT_EQ(untouched, Rgb(w * h * 3, 7));
}

TEST(DrawPrimitives, LongLinesAreDrawnWhole)
{
    std::vector<unsigned int> picture(400 * 200, 0);
    // The line is longer than the picture is high (300 against 200), so a sample count limited by
    // the height would fall short of the 300 pixels counted below.
    MP_lineToArgbPitchBuffer(picture.data(), 400, 400, 200, 255, 0, 0.0f, 10.0f, 300.0f, 10.0f, 0);
    int drawn = 0;
    for (unsigned v : picture) drawn += v == 0xFFFF0000u ? 1 : 0;
    EXPECT_EQ(drawn, 300);
}

// The three line rasterisers on a 12 x 8 buffer of 1000s: which pixels each line sets.
TEST(DrawPrimitives, LineRasterisers)
{
    const int w = 12, h = 8;
    // Selects which of the three functions a case is run through.
    enum Kind { Plain, Blended, Dots };
    struct Case {
        const char* name;
        Kind kind;
        float x0, y0, x1, y1;
        // The pixels the line must set; all others must keep their 1000, because the whole buffer
        // is compared.
        std::vector<std::pair<int, int>> pixels;
    };
    std::vector<std::pair<int, int>> row5, row3;
    for (int x = 0; x < 10; ++x) row5.emplace_back(x, 5);
    for (int x = 0; x < w; ++x) row3.emplace_back(x, 3);
    // A line takes one sample per whole unit of length, at 0.5, 1.5 and so on from its start. The
    // diagonal has length 10 and direction (0.8, 0.6), so its second sample is (1.2, 0.9), pixel
    // (1, 0). The line starting at -0.9 has its sample at -0.4, which a plain cast to int would
    // turn into column 0, so the position has to be rounded down. Length 0 is an exception and
    // still sets its first point.
    const Case cases[] = {
        {"ten samples, the end pixel 10 untouched", Plain, 0.0f, 5.0f, 10.0f, 5.0f, row5},
        {"length 0.5 draws nothing", Plain, 3.0f, 3.0f, 3.5f, 3.0f, {}},
        {"length 0 draws its first point", Plain, 4.7f, 2.2f, 4.7f, 2.2f, {{4, 2}}},
        {"diagonal 8 across, 6 down", Plain, 0.0f, 0.0f, 8.0f, 6.0f,
         {{0, 0}, {1, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}, {6, 5}, {7, 5}}},
        {"vertical, upwards", Plain, 2.5f, 7.0f, 2.5f, 4.0f, {{2, 6}, {2, 5}, {2, 4}}},
        {"partly outside: only the inside samples", Plain, -5.0f, 2.5f, 3.0f, 2.5f, {{0, 2}, {1, 2}, {2, 2}}},
        {"half a pixel left of the buffer is outside", Plain, -0.9f, 1.0f, 0.1f, 1.0f, {}},
        {"a line a million times the buffer", Plain, -1e6f, 3.0f, 1e6f, 3.0f, row3},
        {"wholly outside", Plain, -3.0f, -1.0f, 20.0f, -1.0f, {}},
        {"not a number", Plain, NAN, 1.0f, 5.0f, 1.0f, {}},
        {"blended", Blended, 0.0f, 5.0f, 10.0f, 5.0f, row5},
        {"dot at a corner: the 4 pixels inside", Dots, 0.2f, 0.2f, 0.2f, 0.2f, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"dots along the bottom edge", Dots, 9.0f, 7.5f, 12.0f, 7.5f,
         {{8, 6}, {9, 6}, {10, 6}, {11, 6}, {8, 7}, {9, 7}, {10, 7}, {11, 7}}},
    };
    const unsigned short colour[3] = {52000, 65535, 0};
    const float opacity = 0.3f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rgb buffer(w * h * 3, 1000);
        int status = 0;
        if (c.kind == Plain)
            status = MP_lineToBuffer(buffer.data(), w, h, colour[0], colour[1], colour[2], c.x0, c.y0, c.x1, c.y1);
        // Each pixel is expected to be mixed exactly once; a line that visited a pixel twice would
        // come out stronger there.
        if (c.kind == Blended)
            status = MP_lineToBufferOpacity(buffer.data(), w, h, colour[0], colour[1], colour[2], c.x0, c.y0, c.x1,
                                            c.y1, opacity);
        // Each sample sets a 3 x 3 block, clipped at the border. For the bottom edge, samples in
        // columns 9 to 11 of row 7 would reach column 12 and row 8, and only columns 8 to 11 of
        // rows 6 and 7 remain.
        if (c.kind == Dots)
            status = MP_lineToBuffer3x3(buffer.data(), w, h, colour[0], colour[1], colour[2], c.x0, c.y0, c.x1, c.y1);
        // A line that sets no pixel, even one with a NaN coordinate, still counts as success; only
        // a null buffer is an error.
        EXPECT_EQ(status, MP_SUCCESS);
        Rgb expected(w * h * 3, 1000);
        for (auto [x, y] : c.pixels)
            for (int ch = 0; ch < 3; ++ch) {
                // The mix is computed in float and cut off, not rounded: for green, 700 + 19660.5
                // gives 20360.
                const int mixed = int(1000.0f * (1.0f - opacity) + float(colour[ch]) * opacity);
                expected[(y * w + x) * 3 + ch] = static_cast<unsigned short>(c.kind == Blended ? mixed : colour[ch]);
            }
        EXPECT_EQ(buffer, expected);
    }
    EXPECT_EQ(MP_lineToBuffer(nullptr, w, h, 1, 2, 3, 0.0f, 0.0f, 5.0f, 5.0f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_lineToBufferOpacity(nullptr, w, h, 1, 2, 3, 0.0f, 0.0f, 5.0f, 5.0f, 0.5f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_lineToBuffer3x3(nullptr, w, h, 1, 2, 3, 0.0f, 0.0f, 5.0f, 5.0f), MP_ZEROPOINTER);
}

TEST(DrawPrimitives, ColourTemperature)
{
    struct Case {
        float kelvin, r, g, b;
    };
    // The formula changes branch just above 6500 K, where green jumps from 0.998 to 0.970. Testing
    // 6500 and 6501 fixes the side on which the limit itself belongs.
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
    // Position 0.5 between 2000 and 12000 K selects 7000 K, which is returned besides the bar
    // being painted.
    EXPECT_FLOAT_EQ(MP_UI_paintColorTemperatur(bar.data(), 100, 3, 100, 2000, 12000, 0.5f), 7000.0f);
    float r, g, b;
    // Column 20 of 100 stands for 20 / 100 * 10000 + 2000 = 4000 K, well away from the marker.
    MP_UI_GetRGBFromTemperatur(&r, &g, &b, 20.0f / 100.0f * 10000.0f + 2000.0f);
    EXPECT_EQ(bar[20], 0xFF000000u | static_cast<unsigned>(255 * r) << 16 | static_cast<unsigned>(255 * g) << 8 |
                           static_cast<unsigned>(255 * b));
    MP_UI_GetRGBFromTemperatur(&r, &g, &b, 50.0f / 100.0f * 10000.0f + 2000.0f);
    // Column 50 holds the selected temperature and is marked by inverting its colour, so each
    // channel uses 1 minus the value. Index 250 is that column in row 2.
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
    // The marker is painted over the field after the colour is taken, so the pixel at the
    // selection no longer shows the returned 0x633535.
    EXPECT_EQ(field[0], 0xFFE5E5E5u);  // the marker's inner part over the selection
    EXPECT_EQ(field[3], 0xFF191919u);  // its ring
    // Without a buffer the function returns a fixed grey instead of failing.
    EXPECT_EQ(MP_UI_paintStyleColorSelect(nullptr, 70, 20, 70, false, 0, 0), 0x5F5F5F);

    // Searching a painted colour finds its cell; an impossible wish keeps the centre.
    const int wanted = MP_UI_paintStyleColorSelect(field.data(), 400, 1, 400, true, 0.5f, 0.0f);
    // The wanted colour comes from painting 400 x 1 pixels into the same buffer, which fits
    // because it holds 1400. The start value -1 makes a search that writes nothing fail.
    float x = -1, y = -1;
    MP_UI_getStyleColorSelectPos(400, 100, wanted, true, &x, &y);
    // The tolerance of 0.02 equals 8 columns or 2 rows of the 400 x 100 search grid, as
    // neighbouring cells can have almost the same colour.
    EXPECT_NEAR(x, 0.5f, 0.02f);
    EXPECT_NEAR(y, 0.0f, 0.02f);
}

TEST(DrawPrimitives, ControlCurvesAndEdgeProtection)
{
    std::vector<unsigned int> chart(10 * 10, 0);
    EXPECT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(chart.data(), 10, 10, 10, 1.0f), MP_SUCCESS);
    EXPECT_EQ(chart[0], 0xFF2E2E2Eu);  // above the curve
    // With exponent 1 the curve is a straight line: column 5 has the value 0.5, so it is filled
    // with grey 127 from row 5 down to the bottom row 9.
    EXPECT_EQ(chart[9 * 10 + 5], 0xFF000000u | static_cast<unsigned>(0.5f * 255) * 0x010101u);
    EXPECT_EQ(chart[4 * 10 + 5], 0xFF2E2E2Eu);  // top of column 5 is row 5
    EXPECT_EQ(chart[5 * 10 + 5], chart[9 * 10 + 5]);
    EXPECT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(nullptr, 10, 10, 10, 1.0f), MP_ZEROPOINTER);

    std::vector<unsigned int> kernel(21 * 21, 0);
    EXPECT_EQ(MP_UI_argb_paintSuperquadricKernel(kernel.data(), 21, 21, 21, 2.0f), MP_SUCCESS);
    EXPECT_EQ(kernel[10 * 21 + 10], 0xFFFFFFFFu);  // centre
    EXPECT_EQ(kernel[0 * 21 + 10], 0xFFFFFFFFu);   // vertical axis, every row
    // The two axes are drawn differently: the vertical one reaches the border, while the
    // horizontal one leaves the last column as background.
    EXPECT_EQ(kernel[10 * 21 + 19], 0xFFFFFFFFu);  // horizontal axis ends at width - 2
    EXPECT_EQ(kernel[10 * 21 + 20], 0xFF2E2E2Eu);
    EXPECT_EQ(kernel[1 * 21 + 0], 0xFF2E2E2Eu);  // outside the shape
    EXPECT_EQ(MP_UI_argb_paintSuperquadricKernel(nullptr, 2, 2, 2, 1.0f), MP_ZEROPOINTER);

    // The slider runs against the exponent: 0 gives 1.0 and 1 gives 0.3. The slider value can be
    // read back separately.
    MP_UI_SetTMEdgeProtectExponentBySliderValue(0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 1.0f);
    MP_UI_SetTMEdgeProtectExponentBySliderValue(1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 0.3f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponentSlider(), 1.0f);
}
