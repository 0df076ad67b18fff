#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "MP_Engine.h"
#include "MP_HDRData.h"
#include "MP_SPEffects.h"
#include "MP_SPLayerEffects.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Textures.h"
#include "SelectivePaintScene.h"

namespace {

using TestImages::Pixel;
using TestSupport::SelectivePaintScene;

class SPLayerEffects : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 4);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    void TearDown() override { MP_UI_FreeTextureData(kSlot); }

    static constexpr int kSlot = 7;
    // Registers an 8-bit RGB texture of w x h in kSlot, texel (x, y) = f(x, y).
    static void registerTexture(int w, int h, const std::function<std::array<unsigned char, 3>(int, int)>& f)
    {
        ASSERT_EQ(MP_UI_AllocTextureData(kSlot, w, h, 3, 0), MP_SUCCESS);
        auto* t = static_cast<unsigned char*>(MP_UI_GetTexturePointer(kSlot));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto v = f(x, y);
                for (int c = 0; c < 3; ++c) t[(y * w + x) * 3 + c] = v[c];
            }
    }
};

// The tone table: luminance 1 is the identity within one step, 1.9 brightens, 0.1 darkens.
TEST_F(SPLayerEffects, ToneTableFollowsTheLuminance)
{
    SSePa_Data rec;
    struct Case {
        float luminance;
        int lo, hi;  // bounds of entry 32768
    } cases[] = {{1.0f, 32767, 32768}, {1.9f, 52000, 53000}, {0.1f, 5000, 5400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.luminance);
        rec.afCompositeLuminance[1] = c.luminance;
        ASSERT_EQ(MP_Pre_CalcSPEffects_Composite(rec, 1), MP_SUCCESS);
        EXPECT_GE(MP_itemp_table[32768], c.lo);
        EXPECT_LE(MP_itemp_table[32768], c.hi);
        EXPECT_EQ(MP_itemp_table[65535], 65535);
    }
    rec.afCompositeLuminance[1] = 1.0f;
    ASSERT_EQ(MP_Pre_CalcSPEffects_Composite(rec, 1), MP_SUCCESS);
    for (int i = 0; i < 65536; ++i) ASSERT_LE(std::abs(MP_itemp_table[i] - i), 1) << i;
}

// A full composite mask at full intensity shows the layer (through the identity tone table):
// zoom 1 maps the picture onto the whole layer, zoom 1.5 shows its centre 1.5^5 = 7.6 times
// enlarged.
TEST_F(SPLayerEffects, CompositeZoomEnlargesTheLayer)
{
    auto slope = [](float zoom) {
        SelectivePaintScene s(64, 64, 64, 64);
        s.setComposite(0, s.fullMask(), TestImages::Generated(64, 64, [](int x, int) {
                           const auto v = static_cast<unsigned short>(1000 * x);
                           return Pixel{v, v, v};
                       }));
        s.rec.afCompositeZoom[0] = zoom;
        EXPECT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_SUCCESS);
        return (s.result.at(44, 30, 0) - s.result.at(20, 30, 0)) / 24.0;
    };
    const double one = slope(1.0f), enlarged = slope(1.5f);
    EXPECT_NEAR(one, 1000.0, 5.0);
    EXPECT_NEAR(one / enlarged, 7.59, 0.1);
}

// Zoom 0.5 makes z = 32: without tiling the layer fills only the central 1/32 of the picture
// (4 x 4 pixels of 128 x 128) and a 16-pixel checkerboard the rest; with tiling the layer repeats
// 32 times across.
TEST_F(SPLayerEffects, CompositeZoomOutShowsCheckerboardOrTiles)
{
    int a[3], b[3];
    for (int c = 0; c < 3; ++c) {
        a[c] = ((MP_UI_GetCheckerBoardColor(50) >> (16 - 8 * c)) & 0xFF) * 256;
        b[c] = ((MP_UI_GetCheckerBoardColor(60) >> (16 - 8 * c)) & 0xFF) * 256;
    }
    ASSERT_NE(a[0], b[0]);
    for (bool tiling : {false, true}) {
        SCOPED_TRACE(tiling);
        SelectivePaintScene s(128, 128, 16, 16);
        s.setComposite(
            3, s.fullMask(), TestImages::Generated(16, 16, [](int x, int y) {
                return Pixel{static_cast<unsigned short>(60000 - 300 * x), static_cast<unsigned short>(900 * y), 0};
            }));
        s.rec.afCompositeZoom[3] = 0.5f;
        s.rec.aiCompositeTiling[3] = tiling ? 1 : 0;
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_SUCCESS);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const bool layer = s.result.at(x, y, 0) > s.result.at(x, y, 2) + 1000;  // blue 0: the layer
                if (tiling) {
                    ASSERT_TRUE(layer) << x << "," << y;
                    // Single-precision positions wander a little across the wrapping seam.
                    if (x + 4 < 128 && y + 4 < 128)
                        for (int c = 0; c < 3; ++c) {
                            ASSERT_NEAR(s.result.at(x + 4, y, c), s.result.at(x, y, c), 50) << x << "," << y;
                            ASSERT_NEAR(s.result.at(x, y + 4, c), s.result.at(x, y, c), 50) << x << "," << y;
                        }
                } else {
                    ASSERT_EQ(layer, x >= 62 && x < 66 && y >= 62 && y < 66) << x << "," << y;
                    if (layer) continue;
                    const int* q = ((x >> 4) & 1) == ((y >> 4) & 1) ? a : b;
                    for (int c = 0; c < 3; ++c) ASSERT_NEAR(s.result.at(x, y, c), q[c], 4) << x << "," << y;
                }
            }
        if (tiling) {
            EXPECT_GT(std::abs(s.result.at(1, 0, 0) - s.result.at(0, 0, 0)), 500);
        }
    }
}

// A composite mask painted at a weight that rounds to 0 leaves the picture exactly as it was
// (no darkening by the blend weights), and automatic aspect counts an unknown original size of
// 0 x 0 as 1 x 1.
TEST_F(SPLayerEffects, CompositeWeightsAndAutomaticAspect)
{
    SelectivePaintScene faint(16, 16, 16, 16);
    faint.source = faint.result = TestImages::Filled(16, 16, {65535, 65535, 65535});
    faint.rec.pusSource = faint.source.data();
    faint.rec.pusResult = faint.result.data();
    faint.setComposite(0, std::vector<unsigned short>(256, 3), TestImages::Filled(16, 16, {0, 0, 0}));
    ASSERT_EQ(MP_UI_CalcSPEffects(&faint.rec), MP_SUCCESS);
    EXPECT_EQ(faint.result.pixels, faint.source.pixels);

    auto run = [](int ow, int oh) {
        SelectivePaintScene s(32, 32, 32, 16);
        s.setComposite(1, s.fullMask(), TestImages::Noise(32, 16, 9));
        s.rec.aiCompositeAutoAspect[1] = 1;
        s.rec.aiCompositeOriginalWidth[1] = ow;
        s.rec.aiCompositeOriginalHeight[1] = oh;
        EXPECT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_SUCCESS);
        return s.result.pixels;
    };
    EXPECT_EQ(run(0, 0), run(1, 1));
    EXPECT_NE(run(0, 0), run(2, 1));
}

// The UV map's relief gradients: a texture of width 500 or more sums a 9 x 9 window, a narrower
// one 7 x 7. Four columns left of a step in luminance only the wider window reaches the step.
TEST_F(SPLayerEffects, UvMapWindowFollowsTheTextureWidth)
{
    struct Case {
        int width;
        int atStep, fourBefore;  // byte 0 at the step's first bright column and four columns before it
    } cases[] = {
        {499, 128 + ((7 * 3 * 8) >> 4), 128},
        {500, 128 + ((9 * 4 * 8) >> 5), 128 + ((9 * 8) >> 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        registerTexture(c.width, 6, [](int x, int) {
            const unsigned char v = x >= 250 ? 8 : 0;
            return std::array<unsigned char, 3>{v, v, v};
        });
        SSePa_Data rec;
        rec.aiTextureSlot[2] = kSlot;
        int status = -99;
        const unsigned char* uv = MPPreUV_CalcSPEffects_Texture(rec, 2, &status);
        ASSERT_EQ(status, MP_SUCCESS);
        ASSERT_NE(uv, nullptr);
        const int row = 3 * c.width * 3;  // texel row 3
        EXPECT_EQ(uv[row + 250 * 3], c.atStep);
        EXPECT_EQ(uv[row + 246 * 3], c.fourBefore);
        EXPECT_EQ(uv[row + 250 * 3 + 1], 8);    // luminance
        EXPECT_EQ(uv[row + 250 * 3 + 2], 128);  // no vertical relief
    }
    SSePa_Data rec;
    rec.aiTextureSlot[0] = kSlot + 1;  // empty
    EXPECT_EQ(MPPreUV_CalcSPEffects_Texture(rec, 0), nullptr);
}

// The specular table's exponent: specularity 1 with equal picture and mask sizes gives e = 1.2.
TEST_F(SPLayerEffects, SpecularTableExponent)
{
    SSePa_Data rec;
    rec.SetImageResolution(64, 64);
    rec.SetMaskResolution(64, 64);
    rec.afTextureSpecularity[4] = 1.0f;
    ASSERT_EQ(MP_Pre_CalcSPEffects_Texture(rec, 4), MP_SUCCESS);
    const double e = std::log(MP_temp_table[32768] - 0.5) / std::log(32768 / 65535.0);
    EXPECT_NEAR(e, 1.2, 0.001);
    EXPECT_NEAR(MP_temp_table[0], 0.5, 1e-6);
    EXPECT_NEAR(MP_temp_table[65535], 1.5, 1e-5);
}

// Texture masks: an empty slot leaves the picture; a texture shows where the mask is painted. Colour
// source 1 keeps the texture's colours (a pure red texture leaves green and blue at 0 under a full
// mask), colour source 0 takes the picture's hue at the texture's brightness.
TEST_F(SPLayerEffects, TextureShowsThroughItsMask)
{
    registerTexture(64, 64, [](int x, int y) {
        return std::array<unsigned char, 3>{static_cast<unsigned char>(128 + 100 * ((x / 8 + y / 8) & 1)), 0, 0};
    });
    struct Case {
        const char* name;
        int slot;
        float colourSource;
    } cases[] = {{"empty slot", kSlot + 1, 1.0f}, {"texture colours", kSlot, 1.0f}, {"picture colours", kSlot, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectivePaintScene s(32, 32, 16, 16);
        s.source = s.result = TestImages::Filled(32, 32, {40000, 20000, 10000});
        s.rec.pusSource = s.source.data();
        s.rec.pusResult = s.result.data();
        std::vector<unsigned short> mask = s.fullMask();
        for (int i = 0; i < 16 * 8; ++i) mask[i] = 0;  // the upper half unpainted
        s.setTexture(5, mask, c.slot);
        s.rec.afTextureColorSource[5] = c.colourSource;
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.rec), MP_SUCCESS);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const Pixel p = s.result.pixel(x, y);
                if (y < 16 || c.slot != kSlot) {
                    ASSERT_EQ(p, (Pixel{40000, 20000, 10000})) << x << "," << y;
                } else if (c.colourSource == 1.0f) {
                    ASSERT_GT(p[0], 0) << x << "," << y;
                    ASSERT_EQ(p[1], 0) << x << "," << y;
                    ASSERT_EQ(p[2], 0) << x << "," << y;
                } else {
                    ASSERT_GT(p[0], 1000) << x << "," << y;
                    ASSERT_NEAR(p[0], 2.0 * p[1], 0.01 * p[0] + 2) << x << "," << y;
                    ASSERT_NEAR(p[1], 2.0 * p[2], 0.01 * p[1] + 2) << x << "," << y;
                }
            }
    }
}

}  // namespace
