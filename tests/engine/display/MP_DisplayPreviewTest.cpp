/*
 * Checks the 8-bit ARGB previews built from 16-bit engine pixels: limit-pixel colours,
 * nearest-neighbour colour view, weight map views and the magnifier grid. Each test calls a
 * preview function on a small buffer and compares the output with values it works out itself,
 * using the same integer and fixed-point steps so that results must match exactly. The tests share
 * one initialised engine and change global settings in it, such as the limit-pixel mode and the
 * manual weight table, so the order of setting, previewing and resetting matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "MP_DisplayPreview.h"
#include "MP_Engine.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "TestImages.h"

namespace {

// The engine is initialised once for the whole suite. Turning the limit-pixel mode off after each
// test keeps a test that stops halfway from colouring the next one's preview.
class DisplayPreview : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }
    void TearDown() override { MP_UI_SetLimitPixelMode(0); }
};

// Channel 0 is red, 1 green, 2 blue: for 0xFF102030 and c = 1 the shift is 8 and the result 0x20.
unsigned int channel(unsigned int argb, int c) { return (argb >> (16 - 8 * c)) & 0xFF; }

}  // namespace

TEST_F(DisplayPreview, LimitPixelColours)
{
    struct Case {
        unsigned short r, g, b;
        unsigned int colour;
    };
    // Three grey levels get warning colours: red at the top of the range, yellow at 57344, blue at
    // 0. The level between them stays grey: 120000 is four times 30000, and 120000 >> 10 = 117, so
    // the pixel is 0xFF757575.
    const Case cases[] = {{65535, 65535, 65535, 0xFFFF0000u},
                          {57344, 57344, 57344, 0xFFFFFF00u},
                          {0, 0, 0, 0xFF0000FFu},
                          {30000, 30000, 30000, 0xFF000000u | (120000u >> 10) * 0x010101u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(MP_LimitPixelColour(c.r, c.g, c.b), c.colour);
        // The colour preview shows them while the limit-pixel mode is on.
        const unsigned short pixel[3] = {c.r, c.g, c.b};
        unsigned int out = 0;
        // The mode is switched on only around the preview, so the direct call above runs with it
        // off in each round and its colour can't depend on the mode.
        MP_UI_SetLimitPixelMode(1);
        MP_UI_previewColor(pixel, &out, true, 1, 1, 1, 1, 1, 0, 0, 1, 1);
        EXPECT_EQ(out, c.colour);
        MP_UI_SetLimitPixelMode(0);
    }
}

TEST_F(DisplayPreview, ColourPreviewSamplesNearestAndMapsGamma)
{
    const int sw = 50, sh = 40, w = 17, h = 13;
    const std::vector<unsigned short> src = TestImages::NoiseValues(sw * sh * 3, 5);
    std::vector<unsigned int> plain(w * h), simple(w * h), gamma(w * h);
    const float x0 = 3, y0 = 2, x1 = 47, y1 = 39;
    MP_UI_previewColor(src.data(), plain.data(), false, w, h, w, sw, sh, x0, y0, x1, y1);
    MP_UI_previewColorSimple(src.data(), simple.data(), w, h, w, sw, sh, x0, y0, x1, y1);
    // The gamma is set after the two unmapped previews and only the last call passes true, so a
    // difference between the pictures comes from the mapping alone.
    MP_UI_SetHDRGammaValue(0.5f);
    MP_UI_previewColor(src.data(), gamma.data(), true, w, h, w, sw, sh, x0, y0, x1, y1);
    // Columns are stepped in fixed point with 14 fractional bits, rows in float. Here a = 49152
    // and d = 42405, so column 1 reads (49152 + 42405) >> 14 = 5. The expected values must use the
    // same arithmetic, since another rounding could pick the neighbouring pixel.
    const std::int64_t a = static_cast<std::int64_t>(x0 * 16384.0f);
    const std::int64_t d = static_cast<std::int64_t>((x1 - x0) / w * 16384.0f);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int y = static_cast<int>(y0 + j * ((y1 - y0) / h));
            const int x = static_cast<int>((a + i * d) >> 14);
            const unsigned short* p = &src[(y * sw + x) * 3];
            for (int c = 0; c < 3; ++c) {
                ASSERT_EQ(channel(plain[j * w + i], c), p[c] >> 8u);
                // The power is taken at 16 bits and cut to 8 bits afterwards. A value of 16384
                // becomes 32767 and shows as 127, where the plain view shows 64.
                const unsigned int mapped = static_cast<unsigned int>(std::pow(p[c] / 65535.0, 0.5) * 65535.0) >> 8;
                ASSERT_EQ(channel(gamma[j * w + i], c), mapped);
            }
            ASSERT_EQ(plain[j * w + i] >> 24, 0xFFu);
        }
    EXPECT_EQ(plain, simple);
}

TEST_F(DisplayPreview, WeightPictureAndWeightColourView)
{
    // Fills the global table of manual weight offsets that both the search below and the previews
    // read, so it has to run first.
    MP_Pre_calcPixelMWtable(1.0f);
    // Find manual weights that push a weight below 0 and above 65535.
    short down = 0, up = 0;
    // The counter is an int because a short could never exceed 32767 and the loop would not end.
    // The search keeps the first m that goes below 0 and the last that goes above 65535; since an
    // offset counts twice, these need offsets under -500 and of at least 768.
    for (int m = -32768; m <= 32767; ++m) {
        const int offset = MP_mwtemp_table[m + 32768];
        if (1000 + 2 * offset < 0 && down == 0) down = static_cast<short>(m);
        if (64000 + 2 * offset > 65535) up = static_cast<short>(m);
    }
    // 0 stands for "nothing found"; without both values the clamping checks below would test
    // nothing.
    ASSERT_NE(down, 0);
    ASSERT_NE(up, 0);
    const unsigned short weights[4] = {1000, 64000, 30000, 65535};
    const short manual[4] = {down, up, 0, 0};
    unsigned int out[4];
    MP_UI_previewWeightmap(weights, manual, out, 4, 1, 4, 4, 1, 0, 0, 4, 1);
    // The corrected weight is clamped before it is cut to 8 bits. A wrapped negative weight would
    // show up bright here instead of black.
    EXPECT_EQ(out[0], 0xFF000000u);
    EXPECT_EQ(out[1], 0xFFFFFFFFu);
    EXPECT_EQ(out[2], 0xFF000000u | (30000u >> 8) * 0x010101u);
    EXPECT_EQ(out[3], 0xFFFFFFFFu);

    // Weight-colour view: blend 0 shows the picture, blend 1 only the weights; a missing map gives 0.
    const unsigned short picture[4 * 3] = {40000, 20000, 10000, 65535, 0, 30000, 1, 2, 3, 50000, 50000, 50000};
    for (const float blend : {0.0f, 1.0f, 0.25f}) {
        SCOPED_TRACE(blend);
        unsigned int view[4];
        MP_UI_previewWeightmapFusion(4, 1, 4, 4, 1, picture, 0, 0, 4, 1, blend, weights, nullptr, weights, manual,
                                     nullptr, nullptr, view, false);
        // The blend factor as a 14-bit fraction: 0.25 becomes 4096, which leaves 12288 for the
        // picture.
        const std::int64_t b = static_cast<std::int64_t>(blend * 16384.0f);
        for (int i = 0; i < 4; ++i) {
            // Only the first map gets the manual correction; the third enters blue as it is,
            // although both point to the same weights.
            const std::int64_t w1 = std::clamp(weights[i] + 2 * MP_mwtemp_table[manual[i] + 32768], 0, 65535);
            const std::int64_t w3 = weights[i];
            // The shift by 22 removes the 14 blend bits and 8 bits of depth. For blend 0.25 and
            // pixel 0, green has no map and gives (12288 * 20000) >> 22 = 58, while blue gives
            // (4096 * 1000 + 12288 * 10000) >> 22 = 30.
            const std::int64_t expected[3] = {(b * w1 + (16384 - b) * picture[3 * i]) >> 22,
                                              ((16384 - b) * picture[3 * i + 1]) >> 22,
                                              (b * w3 + (16384 - b) * picture[3 * i + 2]) >> 22};
            for (int c = 0; c < 3; ++c) EXPECT_EQ(channel(view[i], c), static_cast<unsigned>(expected[c])) << i;
        }
    }
    // The table outlives this test, so it is rebuilt with another factor; otherwise later tests
    // would read offsets made with 1.0.
    MP_Pre_calcPixelMWtable(0.5f);
}

TEST_F(DisplayPreview, MagnifierGrid)
{
    std::vector<unsigned int> colours(49);
    // Each cell gets its own colour. The index adds at most 48 to the blue byte 0x30, so it never
    // carries into green, and the missing alpha shows that the grid sets it.
    for (int i = 0; i < 49; ++i) colours[i] = 0x00102030u + static_cast<unsigned>(i);
    std::vector<unsigned int> grid(105 * 105, 0);
    // 105 pixels over 7 cells make 15 per cell, so cell (3, 3) covers 45 to 59 and its middle is
    // 52. The colours run row by row: cell (1, 2) is entry 2 * 7 + 1 = 15.
    MP_UI_previewPixelGrid(105, 105, 7, 7, colours.data(), grid.data());
    const auto px = [&](int x, int y) { return grid[y * 105 + x]; };
    EXPECT_EQ(px(7, 7), 0xFF102030u);                  // inside cell (0, 0)
    EXPECT_EQ(px(15 + 7, 30 + 7), 0xFF102030u + 15u);  // inside cell (1, 2)
    EXPECT_EQ(px(14, 7), 0xFF2E2E2Eu);                 // ring between cells
    EXPECT_EQ(px(15, 7), 0xFF2E2E2Eu);
    EXPECT_EQ(px(0, 50), 0xFFFFFFFFu);  // outer edge
    EXPECT_EQ(px(104, 50), 0xFFFFFFFFu);
    EXPECT_EQ(px(45, 52), 0xFFFFFFFFu);  // centre cell (3, 3) frame
    EXPECT_EQ(px(59, 52), 0xFFFFFFFFu);
    EXPECT_EQ(px(52, 52), 0xFF102030u + 24u);
}
