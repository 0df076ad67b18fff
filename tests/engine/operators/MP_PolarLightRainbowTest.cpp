/*
 * Renders the polar light and rainbow operators on small synthetic pictures and compares the
 * results with the source, pixel by pixel or column by column. Each test starts from a fresh
 * default parameter record, changes the few fields it is about and runs the operator through one
 * shared helper. The polar light tests also follow the global random generator, whose final state
 * shows how many draws a call made. The spectrum lookup behind the rainbow is checked on its own,
 * without a picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_Params.h"
#include "MP_PolarLightRainbow.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using TestSupport::ReferenceRand;
using TestSupport::Requantised;
constexpr auto render = TestSupport::RunInPlace;

// Row 4 holds the two ends of the line as fractions of the picture, x before y: (0.1, 0.15) to
// (0.9, 0.35). Element 1 of row 6 is the opacity in percent. Callers own the record and may alter
// it freely.
std::unique_ptr<MP_Params> polarDefaults()
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.25f;
    p->p[2][0] = 0.7f;
    p->p[3][0] = 0.3f;
    p->p[4][0] = 0.1f;
    p->p[4][1] = 0.15f;
    p->p[4][2] = 0.9f;
    p->p[4][3] = 0.35f;
    p->p[5][2] = 0.55f;
    p->p[5][3] = 0.98f;
    p->p[5][4] = 0.69f;
    p->p[6][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> rainbowDefaults()
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.4f;
    p->p[3][0] = 0.1f;
    p->p[4][0] = 0.9f;
    p->p[5][0] = 0.5f;
    p->p[5][1] = 0.5f;
    p->p[6][1] = 100.0f;
    return p;
}

// Columns in which some pixel differs from the source.
std::vector<bool> litColumns(const Image16& out, const Image16& source)
{
    std::vector<bool> lit(static_cast<std::size_t>(source.width), false);
    // Three values make a pixel, so i / 3 is the pixel number and the remainder by the width its
    // column: at width 240, i = 725 gives pixel 241, column 1. One differing channel is enough to
    // light a column.
    for (std::size_t i = 0; i < source.pixels.size(); ++i)
        if (out.pixels[i] != source.pixels[i]) lit[(i / 3) % static_cast<std::size_t>(source.width)] = true;
    return lit;
}

class SkyLight : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
    // A flat picture, so variation between pixels in a result comes from the operator alone.
    const Image16 night = TestImages::Filled(240, 160, {2000, 3000, 5000});
};

}  // namespace

TEST_F(SkyLight, PolarLightSeedAndRates)
{
    // After a call the generator stands after the seed 305419896, ceil(v * 100) re-seeding steps
    // and the nine wave-rate draws.
    for (float variant : {0.0f, 0.013f, 0.3f}) {
        SCOPED_TRACE(variant);
        std::uint32_t state = 305419896u;
        // The comparison in float gives the rounding up: 0 makes no step and 0.013 makes two. 0.3f
        // * 100.0f lands just above 30, so it makes 31 steps, not 30.
        for (int step = 0; static_cast<float>(step) < variant * 100.0f; ++step) {
            // The order of the draws matters: the first becomes the low part of the new state, the
            // second is shifted up by 15 bits.
            const int a = ReferenceRand(state), b = ReferenceRand(state);
            state = static_cast<std::uint32_t>(((b & 0xFFFF) << 15) + (a & 0xFFFF));
        }
        for (int i = 0; i < 9; ++i) ReferenceRand(state);
        auto controls = polarDefaults();
        controls->p[3][0] = variant;
        const Image16 out = render(MP_calcPixelPolarLight, night, *controls);
        EXPECT_EQ(static_cast<std::uint32_t>(MP_UI_GetRandomSeed()), state);
        // The second run starts from the generator state the first one left, so equal pixels show
        // that the call seeds the generator itself.
        EXPECT_EQ(render(MP_calcPixelPolarLight, night, *controls).pixels, out.pixels) << "same controls, same curtain";
    }
}

TEST_F(SkyLight, PolarLightThatDrawsNothing)
{
    struct Case {
        const char* name;
        int row, element;
        float value;
    } cases[] = {
        {"zero-length line", 4, 2, 0.1f},  // with y2 below: (0.1, 0.15) to (0.1, 0.15)
        {"Intensität 0", 0, 0, 0.0f},
    };
    const Image16 noise = TestImages::Noise(120, 90, 11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto controls = polarDefaults();
        controls->p[c.row][c.element] = c.value;
        // The end point needs both coordinates equal to the start for a length of exactly 0, and
        // the table can change only one.
        if (c.row == 4) controls->p[4][3] = 0.15f;
        EXPECT_EQ(render(MP_calcPixelPolarLight, noise, *controls).pixels, noise.pixels);
    }
}

TEST_F(SkyLight, PolarLightColumnsAndDirections)
{
    // A line across the whole width and beyond, drawn either way: both build a curtain, column 0 never
    // lights, and the last column only as a right neighbour.
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        auto controls = polarDefaults();
        controls->p[0][0] = 1.0f;
        controls->p[4][0] = rightToLeft ? 1.2f : -0.2f;
        controls->p[4][2] = rightToLeft ? -0.2f : 1.2f;
        controls->p[4][1] = controls->p[4][3] = 0.6f;
        const std::vector<bool> lit = litColumns(render(MP_calcPixelPolarLight, night, *controls), night);
        EXPECT_FALSE(lit[0]);
        int count = 0;
        for (bool l : lit) count += l;
        EXPECT_GT(count, night.width / 2);
    }
    // A short right-to-left line lights only columns between its ends (plus the wiggle).
    auto controls = polarDefaults();
    // The ends lie at columns 168 and 72. With a wiggle of 0.08 of the line's width, 7.68 columns,
    // the bounds below come to 63.32 and 177.68; the right one has an extra column for the right
    // neighbour. If nothing lights, first stays -1 and fails the lower bound.
    controls->p[4][0] = 0.7f;
    controls->p[4][2] = 0.3f;
    const std::vector<bool> lit = litColumns(render(MP_calcPixelPolarLight, night, *controls), night);
    int first = -1, last = -1;
    for (int x = 0; x < night.width; ++x)
        if (lit[static_cast<std::size_t>(x)]) {
            if (first < 0) first = x;
            last = x;
        }
    EXPECT_GE(first, 0.3 * night.width - 0.08 * 0.4 * night.width - 1);
    EXPECT_LE(last, 0.7 * night.width + 0.08 * 0.4 * night.width + 2);
    EXPECT_GT(last - first, night.width / 5);
}

TEST_F(SkyLight, PolarLightSeparateDestinationHoldsTheImage)
{
    auto controls = polarDefaults();
    const Image16 inPlace = render(MP_calcPixelPolarLight, night, *controls);
    for (float opacity : {100.0f, 60.0f}) {
        SCOPED_TRACE(opacity);
        controls->p[6][1] = opacity;
        MP_Params p = *controls;
        // The destination starts as noise, so a pixel the operator fails to write shows up in the
        // comparison.
        Image16 source = night, dst = TestImages::Noise(night.width, night.height, 2);
        ASSERT_EQ(MP_calcPixelPolarLight(night.width, night.height, source.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_EQ(source.pixels, night.pixels);
        EXPECT_EQ(dst.pixels, render(MP_calcPixelPolarLight, night, *controls).pixels);
        if (opacity == 100.0f) {
            EXPECT_EQ(dst.pixels, inPlace.pixels);
        }
    }
}

TEST(Rainbow, SpectrumPositions)
{
    // P is a fractional table position, and neighbouring entries are mixed linearly: 4.25 takes
    // 0.75 of 244 and 0.25 of 249, which is 245.25 / 256.
    struct Case {
        int channel;
        float P, expected;
    } cases[] = {
        {0, 22.0f, 0.0f},                        // the last entry alone: no entry 23
        {0, 21.5f, (176.0f + 0.0f) / 2 / 256},   // between the last two
        {0, 0.5f, 135.0f / 2 / 256},             {1, 8.0f, 248.0f / 256},
        {2, 4.25f, (244 * 0.75f + 249 * 0.25f) / 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << ", P " << c.P);
        EXPECT_NEAR(MP_rainbowColour(c.channel, c.P), c.expected, 1e-6f);
    }
}

TEST_F(SkyLight, RainbowArcAndItsLimits)
{
    // Centre (120, (0.5 + 0.3) * 160 = 128); Rb = 240 * 0.3 = 72, band 0.85 .. 1.15 of it.
    auto controls = rainbowDefaults();
    controls->p[1][0] = 0.3f;
    controls->p[3][0] = 0.0f;
    controls->p[4][0] = 1.0f;
    controls->p[5][1] = 0.5f;
    const Image16 out = render(MP_calcPixelRegenbogen, night, *controls);
    const float cx = 120.0f, cy = 128.0f, r = 72.0f;
    for (int y = 0; y < night.height; ++y)
        for (int x = 0; x < night.width; ++x) {
            const float d = std::hypot(cx - x, cy - y);
            // The band is narrowed by a pixel on either side, to distances between 62.2 and 81.8.
            // The fringe outside that must already equal the source, as must everything below row
            // 128.
            const bool band = d > 0.85f * r + 1 && d < 1.15f * r - 1;
            if (band && y <= cy) continue;
            // Untouched pixels still pass through the operator's number conversion, so the
            // reference is the requantised source, not the raw one.
            for (int c = 0; c < 3; ++c) ASSERT_EQ(out.at(x, y, c), Requantised(night.at(x, y, c))) << x << ", " << y;
        }
    // The whole upper half circle, from near the left end over the top to near the right end.
    for (float a : {0.05f, 0.25f, 0.5f, 0.75f, 0.95f}) {
        SCOPED_TRACE(a);
        // The fraction a runs along the half circle from left to right: 0.05 gives (49, 117), 0.5
        // the top at (120, 56).
        const int x = static_cast<int>(std::lround(cx - r * std::cos(a * 3.14159265f)));
        const int y = static_cast<int>(std::lround(cy - r * std::sin(a * 3.14159265f)));
        EXPECT_GT(out.at(x, y, 1), night.at(x, y, 1) + 500);
    }
    // A radius of 0 must draw no arc at all and still succeed in writing the whole picture.
    controls->p[1][0] = 0.0f;
    const Image16 none = render(MP_calcPixelRegenbogen, night, *controls);
    for (std::size_t i = 0; i < none.pixels.size(); ++i) ASSERT_EQ(none.pixels[i], Requantised(night.pixels[i])) << i;
}
