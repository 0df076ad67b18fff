// Structure light and spot: the light window follows the position, "Intensität" 0 leaves only the
// black and white stretch, the spot is drawn at its size and place and clipped, a black colour adds
// nothing, textures that do not fit are refused.
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "ColourOperatorRuns.h"
#include "MP_BlackWhitePoint.h"
#include "MP_LuminanceStats.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_StructureLight.h"
#include "OperatorRuns.h"
#include "OverlayRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

void flatMask(float* row)
{
    for (int k = 0; k < 6; ++k) row[2 * k] = 0.2f * k, row[2 * k + 1] = 1.0f;
}

}  // namespace

// The picture shows half the light texture in each direction, its centre at the position: (0, 0)
// shows the lower right quarter (green here), (1, 1) the upper left (red). Light added to black keeps
// its hue through the stretch.
TEST(StructureLight, PositionChoosesTheQuarterOfTheTexture)
{
    MP_UI_SetIdealThreadCount(4);
    TextureSlots::ScopedTextureSlots slots;
    const int tw = 40;
    for (int slot = 110; slot <= 139; ++slot)
        slots.Fill(slot, tw, tw, 6, [&](int x, int y, unsigned rgb[3]) {
            const unsigned level = 32768 + static_cast<unsigned>(x % 20) * 1600;
            const bool right = x >= tw / 2, lower = y >= tw / 2;
            rgb[0] = !right && !lower ? level : 0;
            rgb[1] = right && lower ? level : 0;
            rgb[2] = right != lower ? level : 0;
        });
    const int W = 48, H = 32;
    const TestImages::Image16 black = TestImages::Filled(W, H, {0, 0, 0});
    struct Case {
        const char* name;
        float position;
        int channel;
    } cases[] = {{"(0, 0): lower right", 0.0f, 1}, {"(1, 1): upper left", 1.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelStructureLight);
        p->p[1][0] = 1.0f, p->p[2][0] = 0.5f, p->p[3][0] = 0.5f, p->p[4][0] = p->p[4][1] = c.position;
        flatMask(p->p[5]);
        const TestImages::Image16 out = TestSupport::RunInPlace(MP_calcPixelStructureLight, black, *p);
        for (int y = H / 4; y < 3 * H / 4; ++y)
            for (int x = W / 4; x < 3 * W / 4; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    if (ch == c.channel)
                        ASSERT_GT(out.at(x, y, ch), 1000) << x << ", " << y;
                    else
                        ASSERT_EQ(out.at(x, y, ch), 0) << x << ", " << y << ", channel " << ch;
                }
    }
}

// "Intensität" 0 adds no light: what remains is the automatic black and white point of the picture
// under the operator's layer row and geometry; the caller's controls stay as they were.
TEST(StructureLight, NoIntensityLeavesOnlyTheStretch)
{
    MP_UI_SetIdealThreadCount(3);
    TextureSlots::ScopedTextureSlots slots;
    slots.FillGenerated(110, 139, 21, 17, 6, 8);
    TestImages::Image16 source = TestImages::Noise(45, 31, 6);
    for (unsigned short& v : source.pixels) v = static_cast<unsigned short>(8000 + v / 2);
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelStructureLight);
    p->p[1][0] = 0.0f, p->p[2][0] = 0.3f, p->p[3][0] = 0.9f, p->p[4][0] = 0.2f;
    flatMask(p->p[5]);
    const MP_Params before = *p;
    TestImages::Image16 in = source, out = TestImages::Filled(45, 31, {0, 0, 0});
    ASSERT_EQ(MP_calcPixelStructureLight(45, 31, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(std::memcmp(p->p, before.p, sizeof(p->p)), 0);

    auto stretch = ColourOperatorRuns::RecordFor(MP_calcPixelautomaticbwpoint);
    MP_UI_GetMinMaxLuminance(source.data(), &stretch->lummin, &stretch->lummax, 45, 31);
    ASSERT_LT(stretch->lummax - stretch->lummin, 0.9f);
    const TestImages::Image16 expected = TestSupport::RunOutOfPlace(MP_calcPixelautomaticbwpoint, source, *stretch);
    EXPECT_EQ(out.pixels, expected.pixels);
}

// The spot: a black colour adds nothing whatever else is set; "Größe" 0 draws the canvas over
// max(W, H) 0.01 pixels about the position; a spot at the lower right corner is clipped there.
TEST(StructureSpot, SizePositionAndColour)
{
    MP_UI_SetIdealThreadCount(4);
    TextureSlots::ScopedTextureSlots slots;
    for (int slot = 760; slot <= 767; ++slot)
        slots.Fill(slot, 600, 600, 3, [](int, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = 255; });
    const int W = 400, H = 240;
    const TestImages::Image16 noise = TestImages::Noise(W, H, 2);
    const TestImages::Image16 black = TestImages::Filled(W, H, {0, 0, 0});
    auto record = [](float size, float x, float y, float r, float g, float b) {
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelStructureSpot);
        p->p[1][0] = size, p->p[2][0] = 0.3f, p->p[3][0] = 1.0f, p->p[4][0] = 0.5f;
        p->p[5][0] = x, p->p[5][1] = y, p->p[6][2] = r, p->p[6][3] = g, p->p[6][4] = b;
        return p;
    };
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelStructureSpot, noise, *record(0.7f, 0.5f, 0.5f, 0, 0, 0)).pixels,
              noise.pixels);

    // Box of the lit pixels.
    auto litBox = [&](const TestImages::Image16& out, int box[4]) {
        box[0] = W, box[1] = H, box[2] = -1, box[3] = -1;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (out.at(x, y, 1) > 0)
                    box[0] = std::min(box[0], x), box[1] = std::min(box[1], y), box[2] = std::max(box[2], x),
                    box[3] = std::max(box[3], y);
    };
    int box[4];
    litBox(TestSupport::RunInPlace(MP_calcPixelStructureSpot, black, *record(0.0f, 0.5f, 0.5f, 0, 1, 0)), box);
    ASSERT_GE(box[2], box[0]) << "nothing lit";
    const int side = static_cast<int>(W * 0.01f) + 1;  // the square of side max(W, H) 0.01 and its rounding
    EXPECT_GE(box[0], W / 2 - side);
    EXPECT_LE(box[2], W / 2 + side);
    EXPECT_GE(box[1], H / 2 - side);
    EXPECT_LE(box[3], H / 2 + side);

    litBox(TestSupport::RunInPlace(MP_calcPixelStructureSpot, black, *record(0.1f, 1.0f, 1.0f, 0, 1, 0)), box);
    const float s = W * (0.01f + 2.99f * 0.1f) / 1174.0f;
    ASSERT_GE(box[2], box[0]) << "nothing lit";
    EXPECT_GE(box[0], static_cast<int>(W - 587 * s));
    EXPECT_GE(box[1], static_cast<int>(H - 587 * s));
}

// Slots that do not fit are refused with the destination untouched: an empty spot or light slot (-1),
// 8-bit light texels, a spot larger than the 1099-texel canvas window.
TEST(StructureSpot, TexturesThatDoNotFitAreRefused)
{
    const OverlayRuns::RefusedSlots cases[] = {
        {"empty spot slot", MP_calcPixelStructureSpot, 760, 767, 0, 3, MP_OUTOFMEMORY},
        {"spot beyond the canvas window", MP_calcPixelStructureSpot, 760, 767, 1100, 3, MP_NORESOLUTION},
        {"empty light slot", MP_calcPixelStructureLight, 110, 139, 0, 6, MP_OUTOFMEMORY},
        {"8-bit light", MP_calcPixelStructureLight, 110, 139, 16, 3, MP_NORESOLUTION},
    };
    for (const OverlayRuns::RefusedSlots& c : cases) OverlayRuns::ExpectRefused(c);
}
