/*
 * Runs MP_calcPixelRain on small generated pictures and holds its pixels to exact equality,
 * against a serial reference, the untouched source or a run with another thread count. A test
 * builds a record with controls, passes it with a picture to the operator and compares the
 * returned pixels. The reference draws from its own random state, so the seed the operator leaves
 * behind can be compared too. Thread count, seed and scratch buffer are shared by the process,
 * which is why tests set or clear them around their calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "KernelRecords.h"
#include "MP_Params.h"
#include "MP_Rain.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

// Returns a fresh record owned by the caller, so a test can change single fields afterwards, as
// the thread count test does with row 4.
std::unique_ptr<MP_Params> controls(float density, float length, float direction, float transparency)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = density;
    p->p[1][0] = length;
    p->p[2][0] = direction;
    p->p[3][0] = transparency;
    p->p[4][1] = 100.0f;
    return p;
}

// Blends one pixel towards the drop colour 52428 in 14-bit fixed point. Weight 0.5 gives w = 8191
// and turns a black channel into 26210.
void mixIn(Image16& img, int x, int y, float weight)
{
    const int w = static_cast<int>(weight * 16383.0f);
    // The two weights add up to 16383 but the shift divides by 16384, so even w = 0 would lower
    // 30000 to 29998. Returning early keeps such pixels exact.
    if (w <= 0) return;
    for (int c = 0; c < 3; ++c) img.at(x, y, c) = static_cast<unsigned short>(((16383 - w) * img.at(x, y, c) + w * 52428) >> 14);
}

// The rain restated from its description: drops in index order from seed 305419896, each running
// down one row per step, k columns sideways per row, wrapping at every edge.
Image16 referenceRain(const Image16& source, float density, float length, float direction, float transparency,
                      std::uint32_t* seedAfter = nullptr)
{
    Image16 img = source;
    const int W = img.width, H = img.height;
    // A 13 by 47 picture at density 0.05 gets 3000 * 0.0595 = 178.5, cut to 178 drops.
    const int n = static_cast<int>(static_cast<float>(H + W) * 50.0f * (0.01f + 0.99f * density));
    const float lb = std::pow(static_cast<float>(H), 0.6f) * (0.01f + 0.99f * length);
    const float k = (direction - 0.5f) * 2.0f;
    std::uint32_t state = 305419896u;
    // Uses the low 15 bits, so the result stays below 1. The state is captured by reference and
    // moves on with every call.
    auto unit = [&] { return static_cast<float>(TestSupport::ReferenceRand(state) & 0x7FFF) / 32768.0f; };
    // Later drops blend over what earlier ones left, so the drop order is part of the result.
    for (int q = 0; q < n; ++q) {
        // Position, opacity and length are drawn in this order, one statement each. Swapping two
        // draws would change every drop; y uses no draw but spreads the drops evenly by index.
        const float x = unit() * static_cast<float>(W);
        const float y = static_cast<float>(q) / static_cast<float>(n) * static_cast<float>(H);
        const float alpha = unit() * 0.4f * (1.0f - transparency);
        float l = lb * (unit() * 0.5f + 0.5f);
        if (l < 1.0f) l = 1.0f;
        int row = static_cast<int>(y) % H;
        float X = x;
        for (int s = 0; s < static_cast<int>(l); ++s) {
            const float u = static_cast<float>(s) * (1.0f / l);
            // The opacity rises to its peak at 0.8 of the length, then falls towards 0. With l =
            // 10, steps 4 and 9 both get 0.5, and step 0 gets 0.
            const float p = u < 0.8f ? 1.25f * u : 1.0f - 5.0f * (u - 0.8f);
            // Floor also wraps negative positions: X = -0.25 at width 13 becomes 12.75, so the
            // drop touches column 12 and its neighbour 0.
            const float wrapped = X - std::floor(X / static_cast<float>(W)) * static_cast<float>(W);
            const int c = static_cast<int>(wrapped);
            const float f = wrapped - static_cast<float>(c);
            const float wl = (1.0f - f) * alpha * p;
            mixIn(img, c, row, wl);
            mixIn(img, (c + 1) % W, row, (1.0f - wl) * alpha * p);
            row = (row + 1) % H;
            X += k;
        }
    }
    if (seedAfter) *seedAfter = state;
    return img;
}

class Rain : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

}  // namespace

TEST_F(Rain, EveryDropDrawnAndWrappedAsDescribed)
{
    // Narrow pictures so that long drops cross the side edges and the bottom; every slope.
    struct Case {
        float density, length, direction, transparency;
    } cases[] = {{0.2f, 1.0f, 0.5f, 0.0f}, {0.3f, 1.0f, 0.0f, 0.2f}, {0.3f, 0.8f, 1.0f, 0.0f}, {0.05f, 0.6f, 0.39f, 0.5f}};
    const Image16 source = TestImages::Noise(13, 47, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        std::uint32_t seedAfter = 0;
        const Image16 expected = referenceRain(source, c.density, c.length, c.direction, c.transparency, &seedAfter);
        const auto p = controls(c.density, c.length, c.direction, c.transparency);
        const Image16 got = TestSupport::RunOutOfPlace(MP_calcPixelRain, source, *p);
        // Exact equality holds only while the reference keeps the float arithmetic and evaluation
        // order above.
        EXPECT_EQ(got.pixels, expected.pixels);
        // Three draws per drop: all n were drawn.
        EXPECT_EQ(static_cast<std::uint32_t>(MP_UI_GetRandomSeed()), seedAfter);
        EXPECT_NE(got.pixels, source.pixels);
    }
}

TEST_F(Rain, InvisibleDropsLeaveTheSource)
{
    // "Transparenz" 1 gives opacity 0; a length below 2 gives one step with profile 0.
    const Image16 source = TestImages::Noise(31, 29, 5);
    // Length 0 at height 29 gives a base length near 0.08, raised to 1, so only step 0 runs.
    for (const auto& p : {controls(1.0f, 1.0f, 0.3f, 1.0f), controls(1.0f, 0.0f, 0.3f, 0.0f)}) {
        EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelRain, source, *p).pixels, source.pixels);
        EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelRain, source, *p).pixels, source.pixels);
    }
}

TEST_F(Rain, SameRainForAnyThreadCountAndInPlace)
{
    const Image16 source = TestImages::Noise(61, 53, 9);
    const auto p = controls(0.6f, 0.7f, 0.8f, 0.1f);
    p->p[4][0] = 2.0f;  // a layer mode, so the finishing pass runs on the bands
    p->p[4][1] = 70.0f;
    MP_UI_SetIdealThreadCount(1);
    const Image16 one = TestSupport::RunOutOfPlace(MP_calcPixelRain, source, *p);
    MP_UI_SetIdealThreadCount(7);
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelRain, source, *p).pixels, one.pixels);
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelRain, source, *p).pixels, one.pixels);
}

TEST_F(Rain, NoCopyGivesOutOfMemoryAndLeavesBothPictures)
{
    Image16 source = TestImages::Noise(64, 48, 2);
    const Image16 original = source;
    // A constant fill makes a partial write show up in the comparison below.
    Image16 dst = TestImages::Filled(64, 48, {1, 2, 3});
    const Image16 before = dst;
    const auto p = controls(0.5f, 0.5f, 0.5f, 0.5f);
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);  // a failed growth stays recorded
    EXPECT_EQ(MP_calcPixelRain(64, 48, source.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcPixelRain(64, 48, source.data(), source.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    // Clears the recorded failure so that later tests can get scratch memory again.
    MP_ClearBuffer();
    EXPECT_EQ(dst.pixels, before.pixels);
    EXPECT_EQ(source.pixels, original.pixels);
}
