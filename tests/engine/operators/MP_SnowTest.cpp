/*
 * Checks the snow kernel by restating it in plain loops and comparing pictures for equality, with
 * no tolerance. The fixture loads a synthetic atlas into the texture slot, and the reference
 * computes its texels from the same formula, so both sides see equal flakes. Both also have to end
 * on the same seed, which makes the random draws part of the contract: one added, dropped or moved
 * shifts the flakes after it. Further tests cover thread counts, in-place runs, an unusable atlas
 * and a refused buffer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "KernelRecords.h"
#include "MP_Params.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Snow.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_Textures.h"
#include "OperatorRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

using TestImages::Image16;

// Atlas green: distinct per cell and texel; red and blue are never read, so they hold noise.
unsigned atlasGreen(int x, int y) { return static_cast<unsigned>((x * 977 + y * 1231 + (x / 64) * 7000) % 65536); }

// Green has to come from atlasGreen, because the reference calls that function directly and does
// not read the slot.
void fillAtlas(TextureSlots::ScopedTextureSlots& slots, int width, int height)
{
    slots.Fill(MP_SNOW_SLOT, width, height, 6, [](int x, int y, unsigned rgb[3]) {
        rgb[0] = static_cast<unsigned>(x * y % 65536);
        rgb[1] = atlasGreen(x, y);
        rgb[2] = static_cast<unsigned>((x + 3 * y) % 65536);
    });
}

std::unique_ptr<MP_Params> controls(float density, float size, float strength, float scale)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = density;
    p->p[1][0] = size;
    p->p[2][0] = strength;
    p->p[3][1] = 100.0f;
    p->previewscalingfactor = scale;
    return p;
}

// The flakes restated: ten passes of M flakes, twelve draws each, every flake wrapping around
// all four edges.
Image16 reference(const Image16& source, const MP_Params& p, std::uint32_t* seedAfter, int* flakesPerPass)
{
    Image16 img = source;
    const int W = img.width, H = img.height;
    const float q = p.previewscalingfactor;
    // Density 0 still leaves one percent of the flakes. With density 0.02 and scale 0.1 this is
    // 0.0298 * 4000 = 119.2, cut to 119.
    const int M = static_cast<int>((0.01f + 0.99f * p.p[0][0]) * 40000.0f * q);
    const float z = 0.01f + 0.99f * p.p[1][0];
    std::uint32_t state = 0x12345678u;
    auto rnd = [&] { return TestSupport::ReferenceRand(state); };
    for (int k = 0; k < 10; ++k)
        for (int f = 0; f < M; ++f) {
            // d picks the atlas row and also the margin cut from each side of the cell. Pass 0
            // gives 9, so u and v run from 27 to 36; later passes can lower d and draw more of the
            // cell. With k = 8, q = 1, z = 1 and a draw of 16384 the product is 4, d is 5 and the
            // range is 15 to 48.
            const int d = std::max(0, 9 - static_cast<int>(k * q * static_cast<float>(rnd() & 0x7FFF) / 32768.0f * z));
            // Each array takes its three draws before the next one starts. Merging the loops would
            // give the same draws to other uses and change the picture.
            int a[3], m[3], w[3];
            for (int& v : a) v = rnd() & 7;
            for (int& v : m) v = rnd() % 10;
            for (int& v : w) v = static_cast<int>(static_cast<float>(rnd()) * (p.p[2][0] * 5.065918e-6f) * 16384.0f);
            const int px = static_cast<int>(static_cast<float>(rnd()) * W / 32768.0f);
            const int py = static_cast<int>(static_cast<float>(rnd()) * H / 32768.0f);
            for (int v = 3 * d; v < 64 - 3 * d; ++v)
                for (int u = 3 * d; u < 64 - 3 * d; ++u) {
                    long add = 0;
                    for (int j = 0; j < 3; ++j) {
                        // Both texels are halved before multiplying so that the product stays
                        // below 2^30 and fits a 32-bit long. S comes from the first eight cell
                        // columns, Q from the ninth, x 512 to 575.
                        const long S = atlasGreen(a[j] * 64 + u, d * 64 + v), Q = atlasGreen(512 + u, m[j] * 64 + v);
                        add += w[j] * (((Q >> 1) * (S >> 1)) >> 14);
                    }
                    add >>= 14;
                    // The modulo copes with more than one wrap: in a picture 33 high, py = 32 and
                    // v = 36 give 68, which lands on row 2.
                    const int x = (px + u) % W, y = (py + v) % H;
                    for (int c = 0; c < 3; ++c)
                        img.at(x, y, c) = static_cast<unsigned short>(std::min<long>(65535, img.at(x, y, c) + add));
                }
        }
    *seedAfter = state;
    *flakesPerPass = M;
    return img;
}

class Snow : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        fillAtlas(slots_, MP_SNOW_ATLAS_WIDTH, MP_SNOW_ATLAS_HEIGHT);
    }
    TextureSlots::ScopedTextureSlots slots_;
};

}  // namespace

TEST_F(Snow, FlakesAsDescribedWrappingAtEveryEdge)
{
    // Pictures narrower than a cell: every flake crosses an edge. "Dichte" 0 gives 400 q flakes a pass.
    struct Case {
        float density, size, strength, scale;
        int width, height, flakes;
    } cases[] = {{0.0f, 0.5f, 0.75f, 0.05f, 50, 40, 20}, {0.02f, 1.0f, 1.0f, 0.1f, 45, 70, 119},
                 {0.01f, 0.0f, 0.3f, 1.0f, 70, 33, 796}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const Image16 source = TestImages::Noise(c.width, c.height, 4);
        auto p = controls(c.density, c.size, c.strength, c.scale);
        std::uint32_t seedAfter = 0;
        int flakes = 0;
        const Image16 expected = reference(source, *p, &seedAfter, &flakes);
        // Ties the reference's own flake count to the literal numbers in the table, so a slip in
        // its formula shows up too.
        EXPECT_EQ(flakes, c.flakes);
        const Image16 got = TestSupport::RunOutOfPlace(MP_calcPixelSnow, source, *p);
        EXPECT_EQ(got.pixels, expected.pixels);
        // Rules out a match in which neither side drew anything.
        EXPECT_NE(got.pixels, source.pixels);
        EXPECT_EQ(static_cast<std::uint32_t>(MP_UI_GetRandomSeed()), seedAfter);
    }
}

TEST_F(Snow, SameSnowForAnyThreadCountAndInPlace)
{
    const Image16 source = TestImages::Noise(90, 70, 6);
    auto p = controls(0.1f, 0.7f, 0.75f, 0.05f);
    p->p[3][0] = 4.0f;
    p->p[3][1] = 80.0f;
    MP_UI_SetIdealThreadCount(1);
    const Image16 one = TestSupport::RunOutOfPlace(MP_calcPixelSnow, source, *p);
    MP_UI_SetIdealThreadCount(5);
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelSnow, source, *p).pixels, one.pixels);
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelSnow, source, *p).pixels, one.pixels);
}

// The atlas slot empty or the atlas too small for its cells: no flake is drawn, the compositing still
// runs and the result is the source, laid over itself by the layer row (exactly the source at normal
// 100 %, the source multiplied by itself with the multiply mode), out of place and in place.
TEST_F(Snow, EmptyOrSmallAtlasDrawsNothingAndStillComposites)
{
    struct Case {
        const char* name;
        int width, height;  // 0: empty slot
    } cases[] = {{"empty slot", 0, 0},
                 {"atlas one column narrower", MP_SNOW_ATLAS_WIDTH - 1, MP_SNOW_ATLAS_HEIGHT},
                 {"atlas one row lower", MP_SNOW_ATLAS_WIDTH, MP_SNOW_ATLAS_HEIGHT - 1}};
    const Image16 source = TestImages::Noise(32, 24, 8);
    for (const Case& c : cases) {
        if (c.width == 0)
            MP_UI_FreeTextureData(MP_SNOW_SLOT);
        else
            fillAtlas(slots_, c.width, c.height);
        for (const float mode : {0.0f, 3.0f}) {  // normal, multiply
            SCOPED_TRACE(std::string(c.name) + (mode > 0.0f ? ", multiply" : ", normal"));
            auto p = controls(0.3f, 0.5f, 0.5f, 0.05f);
            p->p[3][0] = mode;
            const Image16 expected = TestSupport::SourceOverItself(source, *p, 3, 4);
            // Tests the expectation itself: under multiply it must differ from the source, or a
            // run that skipped the compositing would pass too.
            EXPECT_EQ(expected.pixels == source.pixels, mode == 0.0f);
            EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelSnow, source, *p).pixels, expected.pixels);
            EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelSnow, source, *p).pixels, expected.pixels);
        }
    }
}

// Without the copy to draw into nothing is drawn or written: out of memory.
TEST_F(Snow, NoCopyGivesOutOfMemoryAndLeavesTheDestination)
{
    const Image16 source = TestImages::Noise(32, 24, 8);
    auto p = controls(0.3f, 0.5f, 0.5f, 0.05f);
    MP_ClearBuffer();
    // The request for 2^62 has to fail before the kernel runs, otherwise the refusal expected
    // below would not be put to the test.
    ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);
    TestSupport::ExpectRefusedAndNothingWritten(MP_calcPixelSnow, source, *p, MP_OUTOFMEMORY);
    MP_ClearBuffer();
}
