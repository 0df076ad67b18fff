// The light overlays against what their controls promise: black light keeps the picture, the full
// size covers it, the recolouring follows the HSV model worked out here, a glow at a corner is clipped
// there, fireworks without chance are drawn where the texture lies.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ColourOperatorRuns.h"
#include "MP_LightOverlays.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "RecordedMessages.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

struct Overlay {
    const char* name;
    MP_KernelDriver driver;
    int first, last;
    int maskRow;  // -1: none
};
const Overlay kOverlays[] = {
    {"Belichtungsfehler", MP_calcPixelFaultExposure, 680, 689, 7},
    {"Lichtrahmen", MP_calcPixelLightBorder, 630, 639, 7},
    {"Glow", MP_calcPixelStructureGlow, 600, 611, 7},
    {"Feuerwerk", MP_calcPixelStructureFirework, 720, 737, -1},
};

void fillSlots(TextureSlots::ScopedTextureSlots& slots, const Overlay& o, int w, int h,
               const TextureSlots::TexelFunction& texel)
{
    for (int s = o.first; s <= o.last; ++s) slots.Fill(s, w, h, 3, texel);
}

// A record with the mask at 1 everywhere, "Typ" 0 and the other controls at v.
std::unique_ptr<MP_Params> recordOf(const Overlay& o, float v)
{
    auto p = ColourOperatorRuns::RecordFor(o.driver);
    for (int r = 1; r < 8; ++r) p->p[r][0] = v;
    p->p[0][0] = 0.0f;
    if (o.maskRow >= 0)
        for (int k = 0; k < 6; ++k) p->p[o.maskRow][2 * k] = 0.2f * k, p->p[o.maskRow][2 * k + 1] = 1.0f;
    return p;
}

struct SeedGuard {
    int seed = MP_UI_GetRandomSeed();
    ~SeedGuard() { MP_UI_SetRandomSeed(seed); }
};

}  // namespace

// A black light leaves every pixel exactly as it was through all passes, whatever the strength; each
// driver sends exactly four progress messages; an empty slot gives -1 and leaves the destination.
TEST(LightOverlays, BlackLightKeepsThePictureAndFourMessagesAreSent)
{
    MP_UI_SetIdealThreadCount(4);
    SeedGuard guard;
    const TestImages::Image16 source = TestImages::Noise(57, 41, 4);
    for (const Overlay& o : kOverlays) {
        SCOPED_TRACE(o.name);
        {
            TextureSlots::ScopedTextureSlots slots;
            fillSlots(slots, o, 31, 29, [](int, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = 0; });
            auto p = recordOf(o, 0.9f);
            TestImages::Image16 out = source;
            RecordedMessages recorded;
            _category = 1, _progressstart = 0.0f, _progressdelta = 1.0f;
            const int status = o.driver(57, 41, out.data(), out.data(), 6, 6, p.get());
            _category = -1;
            ASSERT_EQ(status, MP_SUCCESS);
            EXPECT_EQ(out.pixels, source.pixels);
            ASSERT_EQ(recorded.messages().size(), 4u);
            EXPECT_FLOAT_EQ(recorded.messages().front().second, 0.25f);
            EXPECT_FLOAT_EQ(recorded.messages().back().second, 1.0f);
        }
        auto p = recordOf(o, 0.5f);
        TestImages::Image16 in = source, out = TestImages::Filled(57, 41, {1, 2, 3});
        EXPECT_EQ(o.driver(57, 41, in.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(out.pixels, TestImages::Filled(57, 41, {1, 2, 3}).pixels);
    }
}

// "Größe" 100 % stretches the texture exactly over the picture: on black, with "Aura" 0 (no second
// light), a white texture lights every pixel whose texel row ty = y th / H lies inside 0 < ty < th - 1
// (the frame also needs 0 < tx < tw - 1), and nothing else.
TEST(LightOverlays, FullSizeCoversThePicture)
{
    MP_UI_SetIdealThreadCount(3);
    const int W = 50, H = 36, tw = 40, th = 30;
    const TestImages::Image16 black = TestImages::Filled(W, H, {0, 0, 0});
    for (const Overlay& o : {kOverlays[0], kOverlays[1]}) {
        SCOPED_TRACE(o.name);
        const bool columns = o.driver == MP_calcPixelLightBorder;
        TextureSlots::ScopedTextureSlots slots;
        fillSlots(slots, o, tw, th, [](int, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = 255; });
        auto p = recordOf(o, 0.5f);
        p->p[1][0] = 0.0f, p->p[2][0] = 0.0f, p->p[3][0] = 1.0f, p->p[4][0] = 0.0f;
        const TestImages::Image16 out = TestSupport::RunInPlace(o.driver, black, *p);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float ty = static_cast<float>(y) / H * th, tx = static_cast<float>(x) * tw / W;
                const bool lit = ty > 0.0f && ty < th - 1.0f && (!columns || (tx > 0.0f && tx < tw - 1.0f));
                if (lit)
                    ASSERT_GT(out.at(x, y, 1), 60000) << x << ", " << y;
                else
                    ASSERT_EQ(out.at(x, y, 1), 0) << x << ", " << y;
            }
    }
}

// On black with "Aura" 0 the picture becomes k C, C the light recoloured in HSV: the hue turned by
// "Farbton" - 0.5 of a turn, the saturation shifted by 2 "Sättigung" - 1 (at least 0.001, so the lowest
// setting gives grey), above the middle pulled back towards the light by its mean brightness.
// -180 and +180 degrees give the same colours.
TEST(LightOverlays, LightIsRecolouredInHsv)
{
    MP_UI_SetIdealThreadCount(2);
    const Overlay& o = kOverlays[0];
    TextureSlots::ScopedTextureSlots slots;
    fillSlots(slots, o, 24, 24, [](int, int, unsigned rgb[3]) { rgb[0] = 230, rgb[1] = 120, rgb[2] = 20; });
    const double L[3] = {230 * 256 / 65535.0, 120 * 256 / 65535.0, 20 * 256 / 65535.0};
    const TestImages::Image16 black = TestImages::Filled(30, 30, {0, 0, 0});
    const float k = 0.8f;
    struct Case {
        const char* name;
        float hue, saturation;
    } cases[] = {
        {"unchanged", 0.5f, 0.5f},     {"grey", 0.5f, 0.0f},          {"-180 degrees", 0.0f, 0.5f},
        {"+180 degrees", 1.0f, 0.5f}, {"+90 degrees, less", 0.75f, 0.3f}, {"fully saturated", 0.5f, 1.0f},
    };
    std::vector<TestImages::Image16> outs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = recordOf(o, 0.5f);
        p->p[1][0] = 0.0f, p->p[2][0] = 0.0f, p->p[3][0] = k, p->p[4][0] = 0.0f;
        p->p[5][0] = c.hue, p->p[6][0] = c.saturation;
        outs.push_back(TestSupport::RunInPlace(o.driver, black, *p));
        ColourOperatorRuns::Hsv hsv = ColourOperatorRuns::ToHsv(L);
        const double shift = 2.0 * c.saturation - 1.0;
        hsv.h += 360.0 * (c.hue - 0.5);
        hsv.s = std::clamp(hsv.s + shift, 0.001, 1.0);
        double C[3];
        ColourOperatorRuns::ToRgb(hsv, C);
        if (shift > 0)
            for (int ch = 0; ch < 3; ++ch) C[ch] = C[ch] * (1 - (L[0] + L[1] + L[2]) * 0.33333) + L[ch] * (L[0] + L[1] + L[2]) * 0.33333;
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(outs.back().at(15, 15, ch), 65535.0 * k * C[ch], 3.0) << ch;
    }
    for (std::size_t i = 0; i < outs[2].pixels.size(); ++i) ASSERT_NEAR(outs[2].pixels[i], outs[3].pixels[i], 1);
    const TestImages::Image16& grey = outs[1];
    EXPECT_NEAR(grey.at(15, 15, 0), grey.at(15, 15, 2), 0.002 * grey.at(15, 15, 0));
}

// A glow centred on the upper left corner lights that corner and nothing beyond its drawn square and
// the reach of its aura; the far corner keeps the picture.
TEST(LightOverlays, GlowAtACornerIsClipped)
{
    MP_UI_SetIdealThreadCount(4);
    const Overlay& o = kOverlays[2];
    const int W = 60, H = 60, tw = 50;
    TextureSlots::ScopedTextureSlots slots;
    fillSlots(slots, o, tw, tw, [](int, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = 200; });
    const TestImages::Image16 black = TestImages::Filled(W, H, {0, 0, 0});
    auto p = recordOf(o, 0.5f);
    p->p[1][0] = 0.1f, p->p[3][0] = 1.0f, p->p[6][0] = 0.0f, p->p[6][1] = 0.0f;
    const TestImages::Image16 out = TestSupport::RunOutOfPlace(o.driver, black, *p);
    const float s = W * (0.01f + 1.99f * 0.1f) / tw;
    const int X1 = static_cast<int>(0.5f * tw * s), reach = X1 + static_cast<int>(W * 0.48f);
    EXPECT_GT(out.at(1, 1, 0), 10000);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x > reach || y > reach) { ASSERT_EQ(out.at(x, y, 0), 0) << x << ", " << y; }
}

// Fireworks with "Zufall" 0 shift every texel by the same 0.00015 texels: the light lies where the
// texture's lit block maps (texel tx = (x - X0) tw / (X1 - X0)); at full chance it moves by up to five
// texels. Pictures below 50 pixels get no aura, so the drawn light is all there is.
TEST(LightOverlays, FireworksWithoutChanceAreDrawnUnjittered)
{
    MP_UI_SetIdealThreadCount(4);
    SeedGuard guard;
    const Overlay& o = kOverlays[3];
    const int W = 48, H = 48, tw = 15;
    TextureSlots::ScopedTextureSlots slots;
    fillSlots(slots, o, tw, tw, [](int x, int y, unsigned rgb[3]) {
        const bool lit = x >= 5 && x <= 9 && y >= 5 && y <= 9;
        rgb[0] = rgb[1] = rgb[2] = lit ? 255 : 0;
    });
    const TestImages::Image16 black = TestImages::Filled(W, H, {0, 0, 0});
    auto p = recordOf(o, 0.5f);
    p->p[1][0] = 1.0f, p->p[3][0] = 0.5f, p->p[6][0] = 0.0f, p->p[7][0] = 0.5f, p->p[7][1] = 0.5f;
    const TestImages::Image16 calm = TestSupport::RunInPlace(o.driver, black, *p);
    const float s = W * 0.30f / tw;
    const int X0 = static_cast<int>(24.0f - 0.5f * tw * s), X1 = static_cast<int>(24.0f + 0.5f * tw * s);
    auto texel = [&](int x) { return static_cast<float>(x - X0) * tw / (X1 - X0); };
    int inside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float tx = texel(x), ty = texel(y);
            if (tx > 5.2f && tx < 8.8f && ty > 5.2f && ty < 8.8f) {
                ASSERT_GT(calm.at(x, y, 0), 30000) << x << ", " << y;
                ++inside;
            } else if (tx < 3.8f || tx > 10.2f || ty < 3.8f || ty > 10.2f) {
                ASSERT_EQ(calm.at(x, y, 0), 0) << x << ", " << y;
            }
        }
    EXPECT_GT(inside, 4);
    p->p[6][0] = 1.0f;
    EXPECT_NE(TestSupport::RunInPlace(o.driver, black, *p).pixels, calm.pixels);
}
