/*
 * Runs the ornament operator in place and checks two results: the picture and the 16-bit coverage
 * plane the operator leaves behind. The tests start from defaults() and change a few controls.
 * render() copies the plane out straight after the run, and coverageOf() does this on a black
 * picture when the dots alone matter. The seed test also reads the shared random generator after
 * each run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_Ornament.h"
#include "MP_Params.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Plane = std::vector<unsigned short>;

// The operator's defaults, layer normal at 100 %.
std::unique_ptr<MP_Params> defaults()
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.4f;
    p->p[2][0] = 0.35f;
    p->p[3][0] = 0.75f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = 0.5f;
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 1.0f;
    p->p[8][1] = 100.0f;
    p->previewscalingfactor = 0.25f;  // dots of up to 12.6 pixels on the small test pictures
    return p;
}

// The plane is copied out with one value per pixel, so a caller can still compare it after further
// runs. It is read after RunInPlace because the operator fills it during the run.
Image16 render(const Image16& source, const MP_Params& controls, Plane* coverage = nullptr)
{
    const Image16 out = TestSupport::RunInPlace(MP_calcPixelOrnament, source, controls);
    if (coverage)
        coverage->assign(MP_ornamentCoverage(), MP_ornamentCoverage() + static_cast<std::size_t>(source.width) * source.height);
    return out;
}

Plane coverageOf(const MP_Params& controls, int width = 150, int height = 110)
{
    Plane plane;
    render(TestImages::Filled(width, height, {0, 0, 0}), controls, &plane);
    return plane;
}

// The thread count is global. Setting it before each test keeps the counts tried by one test from
// reaching the next.
class Ornament : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

}  // namespace

TEST_F(Ornament, SeedReseedingAndFrequencyDraws)
{
    // The generator after a call: seed 2271560481, trunc(v * 10000) + 1 re-seeding steps of two
    // draws each, then the six frequency draws, all on the calling thread.
    for (float zufall : {0.0f, 0.00005f, 0.0003f}) {
        SCOPED_TRACE(zufall);
        std::uint32_t state = 2271560481u;
        const int steps = static_cast<int>(zufall * 10000.0f) + 1;
        for (int i = 0; i < steps; ++i) {
            // The two draws are separate declarators, so a is drawn before b; as operands of one
            // expression their order would be unspecified. a fills bits 16 to 30 and b bits 0 to
            // 14.
            const int a = TestSupport::ReferenceRand(state), b = TestSupport::ReferenceRand(state);
            state = static_cast<std::uint32_t>(((a & 0x7FFF) << 16) + (b & 0x7FFF));
        }
        for (int i = 0; i < 6; ++i) TestSupport::ReferenceRand(state);
        auto controls = defaults();
        controls->p[6][0] = zufall;
        coverageOf(*controls, 40, 30);
        EXPECT_EQ(static_cast<std::uint32_t>(MP_UI_GetRandomSeed()), state);
    }
    auto controls = defaults();
    controls->p[6][0] = 0.0f;
    const Plane once = coverageOf(*controls);
    EXPECT_EQ(coverageOf(*controls), once) << "the same controls give the same ornament";
    // 0.0001 * 10000 rounds to 1 in float, so this run takes two re-seeding steps where 0 takes
    // one.
    controls->p[6][0] = 0.0001f;
    EXPECT_NE(coverageOf(*controls), once);
}

TEST_F(Ornament, ControlsThatStampNothing)
{
    const Image16 noise = TestImages::Noise(90, 70, 5);
    for (int row : {0, 2}) {
        SCOPED_TRACE(row == 0 ? "Länge 0" : "Ausdehnung 0");
        auto controls = defaults();
        controls->p[row][0] = 0.0f;
        Plane plane;
        EXPECT_EQ(render(noise, *controls, &plane).pixels, noise.pixels);
        EXPECT_EQ(plane, Plane(plane.size(), 0));
    }
}

TEST_F(Ornament, RaysAddToTheCoverage)
{
    // Ray 0 does not depend on the ray count: "Strahlen" 0 (1.1) and 0.01 (1.49) are that one ray,
    // 1 / 39 (2.1) adds a second over it.
    auto controls = defaults();
    controls->p[3][0] = 0.0f;
    const Plane one = coverageOf(*controls);
    controls->p[3][0] = 0.01f;
    EXPECT_EQ(coverageOf(*controls), one);
    controls->p[3][0] = 1.0f / 39.0f;
    const Plane two = coverageOf(*controls);
    EXPECT_NE(two, one);
    // Another ray may raise a pixel's coverage but not lower it, as overlapping dots combine by
    // maximum.
    for (std::size_t i = 0; i < one.size(); ++i) ASSERT_GE(two[i], one[i]) << i;
}

TEST_F(Ornament, CoverageIsTheMirroredMaximumAtAnyThreadCount)
{
    auto controls = defaults();
    controls->p[3][0] = 1.0f;  // 40 rays: many overlapping dots
    MP_UI_SetIdealThreadCount(1);
    const Plane serial = coverageOf(*controls);
    for (int threads : {2, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(coverageOf(*controls), serial) << threads << " threads";
    }
    const int w = 150, h = 110;
    int covered = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned short v = serial[static_cast<std::size_t>(y) * w + x];
            ASSERT_EQ(v, serial[static_cast<std::size_t>(y) * w + (w - 1 - x)]);
            ASSERT_EQ(v, serial[static_cast<std::size_t>(h - 1 - y) * w + x]);
            covered += v > 0;
        }
    // These bounds keep an empty or full plane, which is also symmetrical, from passing: of 16500
    // pixels, more than 825 and fewer than all must be covered.
    EXPECT_GT(covered, w * h / 20);
    EXPECT_LT(covered, w * h);
}

TEST_F(Ornament, ColourMixOfTheCoverage)
{
    const Image16 source = TestImages::Noise(150, 110, 9);
    auto controls = defaults();
    controls->p[7][2] = 0.8f;
    controls->p[7][3] = 0.2f;
    controls->p[7][4] = 0.0f;
    Plane plane;
    const Image16 reduced = render(source, *controls, &plane);
    const int colour[3] = {static_cast<int>(0.8f * 65535.0f), static_cast<int>(0.2f * 65535.0f), 0};
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            // Coverage loses two bits, so m ends at 16383 and full coverage still keeps 1/16384 of
            // the source: 65535 under colour 0 becomes 65535 >> 14 = 3. The products stay within
            // int.
            const int m = plane[static_cast<std::size_t>(y) * source.width + x] >> 2;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(reduced.at(x, y, c), (source.at(x, y, c) * (16384 - m) + colour[c] * m) >> 14)
                    << x << ", " << y << ", " << c;
        }
    controls->p[8][1] = 50.0f;  // the full worker: half of source * (1 - c) + colour * c
    const Image16 half = render(source, *controls);
    const float rgb[3] = {0.8f, 0.2f, 0.0f};
    // The plane comes from the run at 100 %, so this also requires that opacity leaves the dots
    // unchanged.
    for (std::size_t i = 0; i < plane.size(); ++i) {
        const float cov = plane[i] / 65535.0f;
        for (int c = 0; c < 3; ++c) {
            const float s = source.pixels[3 * i + c] / 65535.0f;
            ASSERT_NEAR(half.pixels[3 * i + c], (0.5f * (s * (1 - cov) + rgb[c] * cov) + 0.5f * s) * 65535.0f, 2.0f)
                << i;
        }
    }
}

TEST_F(Ornament, DamagedSizesAreLimited)
{
    auto controls = defaults();
    // Each control must act as if it were 1. For row 6 the limit has to come before the conversion
    // to a step count, since 1.0e7 * 10000 does not fit an int.
    for (int row : {0, 1, 2, 3, 6}) controls->p[row][0] = 1.0e7f;
    const Plane huge = coverageOf(*controls, 60, 40);
    for (int row : {0, 1, 2, 3, 6}) controls->p[row][0] = 1.0f;
    EXPECT_EQ(huge, coverageOf(*controls, 60, 40));
}
