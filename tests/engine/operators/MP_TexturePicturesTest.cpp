// The picture overlays against what their controls promise: neutral settings keep the picture, the
// vignette darkens to black, the projection mirrors and fills its frame, a motif keeps its aspect.
#include <vector>

#include <gtest/gtest.h>

#include "MP_Settings.h"
#include "MP_TexturePictures.h"
#include "OverlayRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

void constantTexture(TextureSlots::ScopedTextureSlots& slots, int slot, unsigned r, unsigned g, unsigned b)
{
    slots.Fill(slot, 32, 32, 3, [=](int, int, unsigned rgb[3]) { rgb[0] = r, rgb[1] = g, rgb[2] = b; });
}

}  // namespace

// Vignette 0 % (V = 0), and "Intensität" 0 of the frame, motifs and flags, keep the picture (each
// value equal or one unit below) whatever the texture.
TEST(TexturePictures, NeutralSettingsKeepThePicture)
{
    MP_UI_SetIdealThreadCount(4);
    TextureSlots::ScopedTextureSlots slots;
    for (int first : {240, 300, 360, 420, 480}) slots.FillGenerated(first, first, 30, 20, 3, 13);
    const TestImages::Image16 source = TestImages::Noise(37, 21, 3);
    struct Case {
        const char* name;
        MP_KernelDriver driver;
        float amount;
    } cases[] = {
        {"Vignette 0 %", MP_calcPixelStructureVignette, 0.5f},
        {"Filmrahmen", MP_calcPixelStructureFilmframe, 0.0f},
        {"Halloween", MP_calcPixelHWMotiv, 0.0f},
        {"Fußball", MP_calcPixelMotiv, 0.0f},
        {"Flaggen", MP_calcPixelFlags, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayRuns::ExpectPictureBack(
            OverlayRuns::Run(
                c.driver, source, [&](MP_Params& p) { p.p[1][0] = c.amount, p.p[2][0] = 0.7f; }, false),
            source);
    }
}

// Vignette +100 % (V = 2): a texel of green 0 turns the pixel black, one of 255 keeps it at
// 1 - 2 (1 - 65280 / 65535) of its value; -100 % brightens a green-0 texel three times, clipped.
TEST(TexturePictures, VignetteDarkensAndBrightensByTheTexture)
{
    const TestImages::Image16 source = TestImages::Filled(24, 16, {30000, 10000, 50000});
    struct Case {
        const char* name;
        unsigned green;
        float vignette;
        double factor;
    } cases[] = {
        {"+100 %, green 0", 0, 1.0f, 0.0},
        {"+100 %, green 255", 255, 1.0f, 1.0 - 2.0 * (1.0 - 65280.0 / 65535.0)},
        {"-100 %, green 0", 0, 0.0f, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureSlots::ScopedTextureSlots slots;
        constantTexture(slots, 240, 255, c.green, 255);
        const TestImages::Image16 out = OverlayRuns::Run(MP_calcPixelStructureVignette, source, [&](MP_Params& p) {
            p.p[1][0] = c.vignette;
            p.p[3][0] = p.p[3][1] = 0.5f;
        });
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out.at(7, 5, ch), std::min(65535.0, c.factor * source.at(7, 5, ch)), 1.5) << ch;
    }
}

// Green 0 and "Perspektive" 100 % (Q = 0): the picture fills the frame exactly, at the intensity
// 0.8 "Belichtung" + 0.1 over a black room; "Spiegelung" shows it upside down and mirrored.
TEST(TexturePictures, ProjectionFillsItsFrameAndMirrors)
{
    TextureSlots::ScopedTextureSlots slots;
    constantTexture(slots, 340, 0, 0, 0);
    // A smooth picture: (t - 0.5) + 0.5 may miss t by a rounding step, which mixes in 1/16384 of a
    // neighbour.
    const TestImages::Image16 source = TestImages::Generated(30, 18, [](int x, int y) {
        return TestImages::Pixel{static_cast<unsigned short>(2000 * x + 100),
                                 static_cast<unsigned short>(3000 * y + 50),
                                 static_cast<unsigned short>(60000 - 1000 * x - 1500 * y)};
    });
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "mirrored" : "straight");
        const TestImages::Image16 out = OverlayRuns::Run(MP_calcPixelStructureProjection, source, [&](MP_Params& p) {
            p.p[1][0] = 1.0f;  // I = 0.9
            p.p[2][0] = 1.0f;
            p.p[3][0] = mirror ? 1.0f : 0.0f;
        });
        for (int y = 1; y < source.height; ++y)
            for (int x = 1; x < source.width; ++x) {
                const int sx = mirror ? source.width - x : x, sy = mirror ? source.height - y : y;
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(out.at(x, y, c), 0.9 * source.at(sx, sy, c), 1.5) << x << "," << y << "/" << c;
            }
        // Mirrored, the first column and row look at 1 - 0 = 1, just outside the picture: black.
        if (mirror) {
            EXPECT_EQ(out.pixel(0, 5), (TestImages::Pixel{0, 0, 0}));
        }
    }
}

// A texture of square aspect on a picture four times as wide as high: the whole texture width
// spans the picture and only its central band of th / 4 rows (rows 3 to 5 of 8) is seen.
TEST(TexturePictures, MotifKeepsItsAspectAndCutsTheExcess)
{
    TextureSlots::ScopedTextureSlots slots;
    for (int slot : {420, 480})
        slots.Fill(slot, 8, 8, 3,
                   [](int x, int y, unsigned rgb[3]) { rgb[0] = 20 * x, rgb[1] = 20 * y, rgb[2] = 255; });
    const TestImages::Image16 white = TestImages::Filled(40, 10, {65535, 65535, 65535});
    for (MP_KernelDriver driver : {MP_calcPixelMotiv, MP_calcPixelHWMotiv}) {
        const TestImages::Image16 out = OverlayRuns::Run(driver, white, [](MP_Params& p) { p.p[1][0] = 1.0f; });
        for (int y = 0; y < 10; ++y) {
            ASSERT_GE(out.at(20, y, 1), 60 * 256 - 2) << y;
            ASSERT_LE(out.at(20, y, 1), 100 * 256) << y;
        }
        EXPECT_NEAR(out.at(0, 0, 1), 60 * 256, 2);   // top row: texture row 3
        EXPECT_NEAR(out.at(20, 5, 0), 80 * 256, 2);  // the middle column: texture column 4 of 8
        EXPECT_NEAR(out.at(5, 5, 0), 20 * 256, 2);   // column 5 of 40: texture column 1
    }
}
