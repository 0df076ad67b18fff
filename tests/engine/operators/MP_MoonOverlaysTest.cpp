#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_KernelTable.h"
#include "MP_Moon.h"
#include "MP_MoonOverlays.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

Image16 glowOn(int w, int h, const MP_MoonGlow& glow)
{
    Image16 effect = TestImages::Filled(w, h, {0, 0, 0});
    EXPECT_EQ(MP_MT_addMoonGlow(w, h, effect.data(), 3, glow), MP_SUCCESS);
    return effect;
}

MP_MoonGlow glowAt(float phase, float cx = 0.5f, float cy = 0.5f)
{
    MP_MoonGlow g;
    g.centreX = cx;
    g.centreY = cy;
    g.radius = 10.0f;
    g.phase = phase;
    g.strength = 1.0f;
    return g;
}

// The glow by hand at offset (l, i) from the centre, in double precision; -1 on the terminator itself
// (N within rounding of 0), where single precision may fall on either side.
int glowByHand(int l, int i, const MP_MoonGlow& g, double colour)
{
    const double pi = 3.14159265358979;
    const double lx = 2.0 * std::sin(2 * pi * g.phase), ly = -0.4 * std::sin(2 * pi * g.phase),
                 lz = 2.0 * std::cos(2 * pi * g.phase);
    const double q = 1.0 / g.radius, d = std::sqrt(double(l * l + i * i)) * q;
    if (d >= 1.0) return 0;
    const double K = 1.0 - d, M = std::sqrt(K), L = l * q, F = i * q;
    const double N = L * lx + F * ly + lz * M;
    if (std::fabs(N) < 1e-5) return -1;
    if (N >= 0.0) return 0;
    const double v = (1.0 - 2.0 * std::fabs(g.phase - 0.5)) * 1.5;
    const double gl = K * v * (-(N / std::sqrt((L * L + F * F + M * M) * (lx * lx + ly * ly + lz * lz))) * M * 0.99 + 0.01);
    return static_cast<int>(colour * 65535.0 * g.strength * 0.25 * gl);
}

std::unique_ptr<MP_Params> moonRecord(float intensity)
{
    auto p = KernelRecords::CpuRecord();
    p->p[2][0] = intensity;
    p->p[MP_KernelRowOf(MP_calcPixelMoon).layerRow][1] = 100.0f;
    return p;
}

}  // namespace

// No glow at phase 0 and 1; at 0.5 the light comes from behind and the whole disc glows, its centre
// at 1.5 times a quarter of the strength; at a quarter phase only the side away from the light glows.
TEST(MoonOverlays, GlowFollowsThePhase)
{
    const Image16 dark = TestImages::Filled(41, 31, {0, 0, 0});
    EXPECT_EQ(glowOn(41, 31, glowAt(0.0f)).pixels, dark.pixels);
    EXPECT_EQ(glowOn(41, 31, glowAt(1.0f)).pixels, dark.pixels);

    MP_MoonGlow full = glowAt(0.5f);
    full.colour[1] = 0.5f;
    const Image16 half = glowOn(41, 31, full);
    EXPECT_EQ(half.at(20, 15, 0), static_cast<int>(65535.0 * 0.25 * 1.5));
    for (const MP_MoonGlow& g : {full, glowAt(0.25f), glowAt(0.8f, 0.3f, 0.6f)}) {
        SCOPED_TRACE(g.phase);
        const Image16 e = glowOn(41, 31, g);
        const int cx = static_cast<int>(41 * g.centreX), cy = static_cast<int>(31 * g.centreY);
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 41; ++x) {
                if (glowByHand(x - cx, y - cy, g, 1.0) < 0) continue;
                ASSERT_NEAR(e.at(x, y, 0), glowByHand(x - cx, y - cy, g, g.colour[0]), 1) << x << "," << y;
                ASSERT_NEAR(e.at(x, y, 1), glowByHand(x - cx, y - cy, g, g.colour[1]), 1) << x << "," << y;
            }
    }
    const Image16 quarter = glowOn(41, 31, glowAt(0.25f));  // light from the right
    EXPECT_GT(quarter.at(14, 15, 0), 0);
    EXPECT_EQ(quarter.at(26, 15, 0), 0);
}

// The glow adds to what the effect holds, saturating; near the left edge it reaches the last columns
// in panorama mode only.
TEST(MoonOverlays, GlowSaturatesAndWrapsInPanoramaMode)
{
    MP_MoonGlow g = glowAt(0.5f, 0.0f, 0.5f);
    g.strength = 3.0f;
    Image16 bright = TestImages::Filled(30, 21, {60000, 60000, 60000});
    ASSERT_EQ(MP_MT_addMoonGlow(30, 21, bright.data(), 3, g), MP_SUCCESS);
    EXPECT_EQ(bright.at(0, 10, 0), 65535);
    EXPECT_EQ(bright.at(29, 10, 0), 60000);

    MP_UI_SetPanoramaMode(1);
    const Image16 wrapped = glowOn(30, 21, g);
    EXPECT_GT(wrapped.at(29, 10, 0), 0);
    EXPECT_EQ(wrapped.at(29, 10, 0), wrapped.at(1, 10, 0));
}

// The moon's mix: "Intensität" 0 returns the source exactly; without a layer effect the effect is added
// in 14-bit weights and saturates; with one (opacity 50 %) the mixed colour meets the source halfway.
TEST(MoonOverlays, MixAddsTheEffectByIntensity)
{
    const Image16 source = TestImages::Noise(19, 13, 7), effect = TestImages::Noise(19, 13, 8);
    Image16 out = TestImages::Filled(19, 13, {0, 0, 0});
    ASSERT_EQ(MP_MT_mixMoon(19, 13, source.data(), effect.data(), out.data(), 6, 6, moonRecord(0.0f).get()), MP_SUCCESS);
    EXPECT_EQ(out.pixels, source.pixels);

    ASSERT_EQ(MP_MT_mixMoon(19, 13, source.data(), effect.data(), out.data(), 6, 6, moonRecord(0.5f).get()), MP_SUCCESS);
    for (std::size_t i = 0; i < out.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], std::min(65535, source.pixels[i] + (effect.pixels[i] * 8192 >> 14))) << i;

    auto layered = moonRecord(1.0f);
    layered->p[MP_KernelRowOf(MP_calcPixelMoon).layerRow][1] = 50.0f;
    Image16 in = source;
    ASSERT_EQ(MP_MT_mixMoon(19, 13, in.data(), effect.data(), in.data(), 6, 6, layered.get()), MP_SUCCESS);
    for (std::size_t i = 0; i < in.pixels.size(); ++i) {
        const double p = source.pixels[i] / 65535.0, mixed = std::min(1.0, p + effect.pixels[i] / 65535.0);
        ASSERT_NEAR(in.pixels[i], 65535.0 * (p + 0.5 * (mixed - p)), 2.0) << i;
    }
}

// The finishes of the soap bubbles, air bubbles and snow each read their own layer row: at normal
// mode and 100 % the drawn picture stays exactly, at 50 % it meets the untouched copy halfway.
TEST(MoonOverlays, FinishesReadTheirOwnLayerRows)
{
    using Finish = int (*)(int, int, const unsigned short*, unsigned short*, int, int, MP_Params*);
    struct Case {
        const char* name;
        Finish finish;
        int layerRow;
    };
    const Case cases[] = {
        {"soap bubbles", MP_MT_finishSoapBubbles, MP_SOAPBUBBLES_LAYER_ROW},
        {"air bubbles", MP_MT_finishAirBubbles, MP_AIRBUBBLES_LAYER_ROW},
        {"snow", MP_MT_finishSnow, MP_SNOW_LAYER_ROW},
    };
    const Image16 untouched = TestImages::Noise(17, 11, 9), drawn = TestImages::Noise(17, 11, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (float opacity : {100.0f, 50.0f}) {
            auto p = KernelRecords::CpuRecord();
            for (int row = 0; row < 10; ++row) p->p[row][1] = 100.0f;  // every other row at full opacity
            p->p[c.layerRow][1] = opacity;
            Image16 out = drawn;
            ASSERT_EQ(c.finish(17, 11, untouched.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
            for (std::size_t i = 0; i < out.pixels.size(); ++i) {
                const double want = opacity == 100.0f ? drawn.pixels[i] : 0.5 * (untouched.pixels[i] + drawn.pixels[i]);
                ASSERT_NEAR(out.pixels[i], want, opacity == 100.0f ? 0.0 : 2.0) << i;
            }
        }
    }
}
