// The relief overlays against what their controls promise: neutral settings give the picture back,
// the tiling keeps square texels on any picture, the stone texture turns with "Winkel", the paper
// tint only weights the channels.
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "MP_Settings.h"
#include "MP_TextureRelief.h"
#include "OverlayRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

// "Prägung" 0 with "Unschärfe" 0: no shift and a factor of 1 (paper: the shift follows "Prägung");
// puzzle shades by its table, 1.2 throughout at "Prägung" 0, clipped at full scale.
TEST(TextureRelief, NeutralSettingsGiveThePictureBack)
{
    MP_UI_SetIdealThreadCount(4);
    TextureSlots::ScopedTextureSlots slots;
    for (int first : {4, 11, 18, 25, 33, 46, 200, 400}) slots.FillGenerated(first, first, 24, 20, 3, 11);
    const TestImages::Image16 source = TestImages::Noise(41, 23, 7);
    struct Case {
        const char* name;
        MP_KernelDriver driver;
        int emboss, blur;  // rows
    } cases[] = {
        {"Stoffe", MP_calcPixelStructureCloth, 2, 3},  {"Risse", MP_calcPixelStructureCrack, 2, 3},
        {"Leinen", MP_calcPixelStructureLinen, 2, 3},  {"Stein", MP_calcPixelStructureStone, 2, 3},
        {"Metalle", MP_calcPixelStructureMetal, 2, 3}, {"Wellen", MP_calcPixelStructureWave, 1, 2},
        {"Papier", MP_calcPixelStructurePaper, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayRuns::ExpectPictureBack(
            OverlayRuns::Run(c.driver, source,
                             [&](MP_Params& p) {
                                 p.p[1][0] = 0.6f;
                                 p.p[c.emboss][0] = 0.0f;
                                 p.p[c.blur][0] = 0.0f;
                                 p.p[3][2] = 0.2f;  // Papier's tint, Metalle's "Unschärfe" (0 anyway)
                             }),
            source);
    }
    const TestImages::Image16 puzzle = OverlayRuns::Run(MP_calcPixelStructurePuzzle, source, [](MP_Params& p) {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.0f;
        p.p[3][0] = 0.9f, p.p[3][1] = 0.1f;
    });
    for (std::size_t i = 0; i < puzzle.pixels.size(); ++i)
        ASSERT_NEAR(puzzle.pixels[i], std::min(65535.0, 1.2 * source.pixels[i]), 1.0) << i;
}

// A centred tiling repeats every min(W, H) / S pixels across and down, also on a picture twice as
// wide as high; half that step lands elsewhere in the texture.
TEST(TextureRelief, WidePicturesRepeatTheTextureEveryShortSideOverS)
{
    TextureSlots::ScopedTextureSlots slots;
    slots.FillGenerated(4, 4, 8, 8, 3, 21);
    const TestImages::Image16 grey = TestImages::Filled(96, 48, {30000, 30000, 30000});
    // "Feinheit" 0.2: S = 2, one repeat every 24 pixels; "Prägung" 1 shades by the texture alone.
    const TestImages::Image16 out = OverlayRuns::Run(MP_calcPixelStructureCloth, grey, [](MP_Params& p) {
        p.p[1][0] = 0.2f;
        p.p[2][0] = 1.0f;
        p.p[3][0] = 0.0f;
    });
    int halfStepDiffers = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 72; ++x) {
            ASSERT_NEAR(out.at(x, y, 1), out.at(x + 24, y, 1), 1) << x << "," << y;
            ASSERT_NEAR(out.at(x, y, 1), out.at(x, y + 24, 1), 1) << x << "," << y;
            halfStepDiffers += std::abs(out.at(x, y, 1) - out.at(x + 12, y, 1)) > 100;
        }
    EXPECT_GT(halfStepDiffers, 200);
}

// A texture of vertical stripes: at "Winkel" 0 the shading changes across and not down; 90 degrees
// (the slider's middle) turns the stripes a quarter, so the shading changes down and not across.
TEST(TextureRelief, StoneTurnsItsTextureByTheAngle)
{
    TextureSlots::ScopedTextureSlots slots;
    slots.Fill(200, 64, 64, 3, [](int x, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = (x / 8) % 2 ? 255 : 0; });
    const TestImages::Image16 grey = TestImages::Filled(64, 64, {30000, 30000, 30000});
    for (float angle : {0.0f, 0.5f}) {
        SCOPED_TRACE(angle);
        const TestImages::Image16 out = OverlayRuns::Run(MP_calcPixelStructureStone, grey, [&](MP_Params& p) {
            p.p[1][0] = 0.0f;  // S = 1: the texture at half density, 128 pixels a repeat
            p.p[2][0] = 1.0f;
            p.p[3][0] = 0.0f;
            p.p[4][0] = angle;
            p.p[5][0] = p.p[5][1] = 0.5f;
        });
        double across = 0, down = 0;
        for (int y = 0; y + 1 < 64; ++y)
            for (int x = 0; x + 1 < 64; ++x) {
                across += std::abs(out.at(x + 1, y, 1) - out.at(x, y, 1));
                down += std::abs(out.at(x, y + 1, 1) - out.at(x, y, 1));
            }
        if (angle == 0.0f)
            EXPECT_GT(across, 20 * down + 1e5);
        else
            EXPECT_GT(down, 20 * across + 1e5);
    }
}

// The tint weights the three channels by (t / max t + 0.5) "Prägung": a black tint counts as 0.001
// in every channel, so it weights them alike, exactly as white does; a red tint weights red most.
TEST(TextureRelief, PaperTintWeightsTheChannels)
{
    TextureSlots::ScopedTextureSlots slots;
    // No shift (red and blue 128 are 0.502: a shift of 0.1 pixel at most), brightness 200 / 255.
    slots.Fill(18, 16, 16, 3, [](int, int, unsigned rgb[3]) { rgb[0] = rgb[2] = 128, rgb[1] = 200; });
    const TestImages::Image16 grey = TestImages::Filled(20, 10, {20000, 20000, 20000});
    const auto tinted = [&](float r, float g, float b) {
        return OverlayRuns::Run(MP_calcPixelStructurePaper, grey, [&](MP_Params& p) {
            p.p[1][0] = 0.3f;
            p.p[2][0] = 1.0f;
            p.p[3][2] = r, p.p[3][3] = g, p.p[3][4] = b;
        });
    };
    const TestImages::Image16 black = tinted(0, 0, 0), white = tinted(1, 1, 1), red = tinted(1, 0, 0);
    const double g = 200.0 * 256.0 / 65535.0, o = 20000.0;
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(black.at(5, 5, c), 1.5 * g * o, 3.0) << c;
        EXPECT_EQ(black.at(5, 5, c), white.at(5, 5, c)) << c;
    }
    EXPECT_NEAR(red.at(5, 5, 0), 1.5 * g * o, 3.0);
    EXPECT_NEAR(red.at(5, 5, 1), (0.001 + 0.5) * g * o, 3.0);
}
