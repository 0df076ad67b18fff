/*
 * Checks the dissolve operator against an independent rewrite of its algorithm and against
 * properties that hold for any random scatter. The record helper turns slider values into a
 * parameter record. The first test runs the operator out of place and in place and expects the
 * exact pixels of the reference for hand-given iteration, re-seeding and weight numbers. The
 * second compares runs of the operator with each other, across seeds, "Zufall" values and thread
 * counts.
 */
#include "MP_Dissolve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "KernelRecords.h"
#include "MP_Params.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

std::unique_ptr<MP_Params> record(float radius, float chance, float smoothing, float scale = 1.0f)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = radius;
    p->p[1][0] = chance;
    p->p[2][0] = smoothing;
    // With the layer at 100 the operator's result stands alone, so the reference needs no blend
    // with the source.
    p->p[3][1] = 100.0f;
    p->previewscalingfactor = scale;
    return p;
}

// The dissolve written out from its definition with the engine's recurrence restated.
Image16 reference(const Image16& src, int N, int R, int g)
{
    // Zero occurs twice, so an axis stays put in 2 of 8 draws. One iteration moves a pixel at most
    // 3 places per axis, five iterations at most 15.
    static const int offset[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    const int W = src.width, H = src.height;
    std::uint32_t first = 305419896u, second[16] = {};
    std::uint32_t seed[16];
    std::vector<unsigned short> in = src.pixels, out(in.size());
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < 16; ++j) {
            // The high half must be drawn before the low half. All 32 draws from `first` happen in
            // every iteration, even for bands that turn out empty, or later seeds would shift.
            const int h = TestSupport::ReferenceRand(first), l = TestSupport::ReferenceRand(first);
            seed[j] = (static_cast<std::uint32_t>(h) << 16) + static_cast<std::uint32_t>(l);
            // `second` is set once and then runs on through the iterations, so with R > 0 later
            // seeds depend on all earlier re-seedings. With R = 0 the seed drawn from `first` is
            // used as it is.
            if (i == 0) second[j] = seed[j];
            for (int r = 0; r < R; ++r) {
                const int h2 = TestSupport::ReferenceRand(second[j]), l2 = TestSupport::ReferenceRand(second[j]);
                seed[j] = (static_cast<std::uint32_t>(h2) << 16) + static_cast<std::uint32_t>(l2);
            }
        }
        int start = 0;
        for (int j = 0; j < 16; ++j) {
            // Truncation makes bands empty when H < 16: for H = 7 the ends are 0, 0, 1, 1, 2, 2,
            // 3, 3, 3, 4 and so on up to 7. Band 15 ends exactly at H, so every row is written.
            // With one row, that band alone has work.
            const int end = std::min(H, static_cast<int>((j + 1) * H * 0.0625));
            std::uint32_t s = seed[j];
            for (int y = start; y < end; ++y)
                for (int x = 0; x < W; ++x) {
                    // ReferenceRand gives (state >> 16) & 0x7FFF; its low three bits are the index.
                    const int ox = offset[TestSupport::ReferenceRand(s) & 7];
                    // The order is fixed as x before y, two draws per pixel, because the generator
                    // state runs through the whole band.
                    const int oy = offset[TestSupport::ReferenceRand(s) & 7];
                    const int sx = std::clamp(x + ox, 0, W - 1), sy = std::clamp(y + oy, 0, H - 1);
                    for (int c = 0; c < 3; ++c) {
                        const int moved = in[(static_cast<std::size_t>(sy) * W + sx) * 3 + c];
                        const int own = in[(static_cast<std::size_t>(y) * W + x) * 3 + c];
                        // g is the pixel's own share in 256ths. With moved 10000, own 20000 and g
                        // 64 this gives (1920000 + 1280000) >> 8 = 12500.
                        out[(static_cast<std::size_t>(y) * W + x) * 3 + c] =
                            static_cast<unsigned short>(g == 0 ? moved : (moved * (256 - g) + own * g) >> 8);
                    }
                }
            start = std::max(start, end);
        }
        // The next iteration scatters this one's result, so offsets add up; reading and writing
        // one buffer would mix the two states.
        in.swap(out);
    }
    Image16 result = src;
    result.pixels = in;
    return result;
}

// Mean absolute difference from the source: how far the scatter went.
double strength(const Image16& out, const Image16& src)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < out.pixels.size(); ++i) sum += std::abs(int(out.pixels[i]) - int(src.pixels[i]));
    return sum / static_cast<double>(out.pixels.size());
}

TEST(Dissolve, MatchesTheDefinition)
{
    // N, R and g are written by hand, not computed. They fit N = 1 + trunc(40 radius scale), R =
    // trunc(100 chance) and g = 64 smoothing: 0.505 at scale 0.2 gives 4.04, hence 5 iterations.
    struct Case {
        const char* name;
        int width, height;
        float radius, chance, smoothing, scale;
        int N, R, g;
    } cases[] = {
        {"radius 0: one iteration", 23, 37, 0.0f, 0.5f, 0.25f, 1.0f, 1, 50, 16},
        {"hard, five iterations, no re-seeding", 17, 40, 0.1f, 0.0f, 0.0f, 1.0f, 5, 0, 0},
        {"soft at the preview scale", 31, 21, 0.505f, 0.035f, 1.0f, 0.2f, 5, 3, 64},
        {"fewer than 16 rows: empty bands skipped, their seeds drawn", 9, 7, 0.05f, 0.025f, 0.5f, 1.0f, 3, 2, 32},
        {"one row", 40, 1, 0.05f, 0.0f, 0.0f, 1.0f, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image16 source = TestImages::Noise(c.width, c.height, 11);
        const auto p = record(c.radius, c.chance, c.smoothing, c.scale);
        const Image16 expected = reference(source, c.N, c.R, c.g);
        EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelDissolve, source, *p).pixels, expected.pixels);
        EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelDissolve, source, *p).pixels, expected.pixels);
    }
}

// "Glättung" 0 only moves pixels: every output pixel is one of the input's. Two runs are equal and
// leave the engine's generators as they were; "Zufall" changes the pattern, not how far it scatters;
// the thread count changes nothing.
TEST(Dissolve, RepeatableScatter)
{
    const Image16 source = TestImages::Noise(64, 48, 21);
    const auto hard = record(0.2f, 0.5f, 0.0f);
    // Recognisable values in both the single and the array generator, so that a run which seeds or
    // advances either one is noticed below.
    MP_UI_SetRandomSeed(777);
    MP_UI_SetArrayRandomSeed(3, 99);
    const Image16 once = TestSupport::RunOutOfPlace(MP_calcPixelDissolve, source, *hard);
    EXPECT_EQ(MP_UI_GetRandomSeed(), 777);
    EXPECT_EQ(MP_UI_GetArrayRandomSeed(3), 99);
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelDissolve, source, *hard).pixels, once.pixels);

    // Whole pixels are collected, not single values, so channels that moved separately would fail
    // too.
    std::set<TestImages::Pixel> inputs;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) inputs.insert(source.pixel(x, y));
    for (int y = 0; y < once.height; ++y)
        for (int x = 0; x < once.width; ++x) ASSERT_EQ(inputs.count(once.pixel(x, y)), 1u) << x << "," << y;

    const Image16 other = TestSupport::RunOutOfPlace(MP_calcPixelDissolve, source, *record(0.2f, 0.6f, 0.0f));
    // The first check demands another pattern, the second a mean scatter within 5 %.
    EXPECT_GT(TestSupport::LargestDifference(other.pixels, once.pixels), 10000);
    EXPECT_NEAR(strength(other, source), strength(once, source), 0.05 * strength(once, source));

    // Smoothing and a 60 % layer bring the mixing and blending steps into the thread comparison.
    // Seven threads do not divide the 16 bands evenly.
    auto layered = record(0.2f, 0.5f, 0.25f);
    layered->p[3][1] = 60.0f;
    MP_UI_SetIdealThreadCount(1);
    const Image16 single = TestSupport::RunOutOfPlace(MP_calcPixelDissolve, source, *layered);
    MP_UI_SetIdealThreadCount(7);
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelDissolve, source, *layered).pixels, single.pixels);
}

}  // namespace
