#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_LensFlare.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Driver = TestSupport::KernelDriver;
using TestSupport::Requantised;
constexpr auto render = TestSupport::RunInPlace;

// The operators' defaults ("Linsenreflexion" / "Lichtschein"), layer normal at 100 %.
std::unique_ptr<MP_Params> defaults(bool flare)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 0.6f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = flare ? 0.15f : 0.2f;
    p->p[4][0] = flare ? 0.2f : 0.3f;
    p->p[5][0] = flare ? 0.75f : 0.5f;
    p->p[5][1] = flare ? 0.35f : 0.5f;
    p->p[6][2] = flare ? 1.0f : 0.9f;
    p->p[6][3] = flare ? 1.0f : 0.9f;
    p->p[6][4] = flare ? 1.0f : 0.7f;
    p->p[7][1] = 100.0f;
    return p;
}

// Whether the red channel along a circle of radius r about (cx, cy) peaks where n rays of full
// depth peak: at every angle with sin(n a) = 1 it is brighter than at the neighbouring sin(n a) = -1
// (n even: the angle seen from the centre and seen from the pixel differ by half a turn).
bool raysPeakAt(const Image16& img, int cx, int cy, float r, int n)
{
    auto red = [&](float a) {
        return img.at(cx + static_cast<int>(std::lround(r * std::cos(a))),
                      cy + static_cast<int>(std::lround(r * std::sin(a))), 0);
    };
    const float pi = 3.14159265f;
    for (int k = 0; k < n; ++k) {
        const float peak = (0.5f * pi + 2.0f * pi * static_cast<float>(k)) / static_cast<float>(n);
        if (!(red(peak) > red(peak + pi / static_cast<float>(n)) + 100)) return false;
    }
    return true;
}

class LensFlare : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

}  // namespace

TEST(LensFlareWeights, EachShapeKind)
{
    struct Case {
        int kind;
        float I, K;
    } cases[] = {
        {1, 0.55f, 0.5f},  {1, 0.05f, 0.5f},  {1, 1.0f, 0.0f},      // ring rising outward, cut over the last tenth
        {2, 0.5f, 0.25f},  {3, 1.0f, 0.0f},   {3, 0.0f, 0.0f},      // bright rim: 0 at both ends
        {3, 0.0625f, 0.9722222f},                                   // v = 1 - 0.0625^0.75 = 0.875
        {4, 0.2f, 0.0f},   {4, 0.075f, 0.5f}, {4, 0.025f, 0.5f},    // thin rim between u = 0.9 and 1
        {5, 0.5f, 0.0625f}, {0, 0.5f, 0.0f},  {6, 0.5f, 0.0f},      // unknown kinds add nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", I " << c.I);
        EXPECT_NEAR(MP_flareWeight(c.kind, c.I), c.K, 1e-5f);
    }
}

TEST_F(LensFlare, SizeZeroGivesTheSourceRequantised)
{
    const Image16 source = TestImages::Noise(61, 43, 7);
    for (Driver driver : {MP_calcPixelLensFlare, MP_calcPixelLensGlow}) {
        auto controls = defaults(driver == MP_calcPixelLensFlare);
        controls->p[1][0] = 0.0f;
        const Image16 out = render(driver, source, *controls);
        for (std::size_t i = 0; i < out.pixels.size(); ++i) ASSERT_EQ(out.pixels[i], Requantised(source.pixels[i])) << i;
    }
}

TEST_F(LensFlare, RayCounts)
{
    // On black, a circle beyond every flare element but the two largest (z = 2) about the light: its
    // brightness peaks once per ray.
    const Image16 black = TestImages::Filled(400, 400, {0, 0, 0});
    struct Case {
        const char* name;
        Driver driver;
        float rays;
        int expected;
    } cases[] = {
        {"flare at 1.0: trunc(1.01 * 47) + 3", MP_calcPixelLensFlare, 1.0f, 50},
        {"flare at 0.15: trunc(0.16 * 47) + 3", MP_calcPixelLensFlare, 0.15f, 10},
        {"glow at 1.0: 1.0 * 47 + 3", MP_calcPixelLensGlow, 1.0f, 50},
        {"glow at 0.1489362: 10 exactly", MP_calcPixelLensGlow, 7.0f / 47.0f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto controls = defaults(c.driver == MP_calcPixelLensFlare);
        controls->p[0][0] = 0.2f;  // no channel saturates
        controls->p[1][0] = 0.25f;  // largest elements R = 200, the next (z = 0.9) 90
        controls->p[3][0] = c.rays;
        controls->p[4][0] = 1.0f;
        controls->p[5][0] = controls->p[5][1] = 0.5f;
        const Image16 out = render(c.driver, black, *controls);
        EXPECT_TRUE(raysPeakAt(out, 200, 200, 120.0f, c.expected));
        EXPECT_FALSE(raysPeakAt(out, 200, 200, 120.0f, c.expected - 3)) << "the test tells counts apart";
    }
}

TEST_F(LensFlare, ElementCentresAndTheCollapsedChain)
{
    // Light at the centre of an even picture: every flare element sits on pixel (100, 100).
    const Image16 black = TestImages::Filled(200, 200, {0, 0, 0});
    auto flare = defaults(true);
    flare->p[5][0] = flare->p[5][1] = 0.5f;
    flare->p[0][0] = 0.2f;  // nothing saturates
    flare->p[4][0] = 0.0f;  // no rays: every element is a plain superellipse
    const Image16 f = render(MP_calcPixelLensFlare, black, *flare);
    // The exact centre gets nothing from any element (H = 0 is not above the inner bound).
    EXPECT_EQ(f.pixel(100, 100), (TestImages::Pixel{0, 0, 0}));
    EXPECT_GT(f.at(101, 100, 0), 0);
    // All 20 elements collapsed onto the centre and without rays: symmetric about it.
    for (int d : {1, 7, 30, 64, 99})
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(testing::Message() << "offset " << d << ", channel " << c);
            EXPECT_EQ(f.at(100 + d, 100, c), f.at(100 - d, 100, c));
            EXPECT_EQ(f.at(100 + d, 100, c), f.at(100, 100 + d, c));
            EXPECT_EQ(f.at(100, 100 - d, c), f.at(100, 100 + d, c));
        }
    // Rays break the symmetry; an off-centre light spreads the chain along its axis.
    flare->p[4][0] = 1.0f;
    const Image16 rayed = render(MP_calcPixelLensFlare, black, *flare);
    EXPECT_NE(rayed.at(156, 109, 0), rayed.at(156, 91, 0));  // 9 degrees either side: a ray and a gap
    flare->p[4][0] = 0.0f;
    flare->p[5][0] = 0.25f;
    const Image16 spread = render(MP_calcPixelLensFlare, black, *flare);
    EXPECT_NE(spread.at(70, 100, 0), spread.at(130, 100, 0));

    // The glow's centre pixel gets the full value: atan2(0, 0) = 0, so element 0 gives
    // (0.5 * 1)^2 and element 1 gives 1^4, times the tint A / |(1, 1, 1)|.
    auto glow = defaults(false);
    glow->p[6][2] = glow->p[6][3] = glow->p[6][4] = 1.0f;
    const Image16 g = render(MP_calcPixelLensGlow, black, *glow);
    const float tint = 0.6f * 1.001f / std::sqrt(3.0f * 1.001f * 1.001f);
    const int expected = static_cast<int>((0.25f + 1.0f) * tint * 65535.0f);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(g.at(100, 100, c), expected, 1) << c;
}

TEST_F(LensFlare, LayerOpacityMixesTheQuantisedFlare)
{
    const Image16 grey = TestImages::Filled(90, 70, {20000, 30000, 40000});
    auto controls = defaults(true);
    const Image16 full = render(MP_calcPixelLensFlare, grey, *controls);
    controls->p[7][1] = 50.0f;
    const Image16 half = render(MP_calcPixelLensFlare, grey, *controls);
    for (std::size_t i = 0; i < half.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], (full.pixels[i] + grey.pixels[i]) / 2.0, 1.5) << i;
}
