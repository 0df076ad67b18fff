// The three grain operators against noise worked out here from their definitions (position hash,
// seeded generators, stamped texture maps): amplitudes, smoothing, masks, tint, wrap-around and
// repeatability.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "ColourOperatorRuns.h"
#include "MP_Grain.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MemoryLimits.h"
#include "OperatorRuns.h"
#include "OverlayRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

constexpr unsigned short kGrey = 32768;

// A "Maskierung" row whose curve is the constant level.
void flatMask(float* row, float level)
{
    for (int k = 0; k < 6; ++k) row[2 * k] = 0.2f * static_cast<float>(k), row[2 * k + 1] = level;
}

// The generator the engine's random numbers follow.
struct Lcg {
    std::uint32_t state;
    int next()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }
};

// Generator states after the seeding of the fractal and analogue grain.
std::vector<std::uint32_t> seeded(int discard, int count, int draws)
{
    Lcg engine{0x12345678u};
    for (int i = 0; i < discard; ++i) engine.next();
    std::vector<std::uint32_t> states;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t r1 = engine.next(), r2 = engine.next();
        Lcg own{(r1 << 16) + r2};
        for (int k = 0; k < draws; ++k) {
            const std::uint32_t a = own.next(), b = own.next();
            own.state = (a << 16) + b;
        }
        states.push_back(own.state);
    }
    return states;
}

// Signed difference out - source of channel c.
int grainAt(const TestImages::Image16& out, const TestImages::Image16& source, int x, int y, int c)
{
    return static_cast<int>(out.at(x, y, c)) - static_cast<int>(source.at(x, y, c));
}

struct SeedGuard {
    int seed = MP_UI_GetRandomSeed();
    ~SeedGuard() { MP_UI_SetRandomSeed(seed); }
};


// "Körnung hinzufügen" on mid grey: the noise of pixel (x, y) is ((r 2A) >> 15) - A with r the
// position hash a b + S 2134756169 of the engine seed S, then one box pass of radius 1 ("Glättung" 0).
// "Körnung" near 0 (A = 1) moves no value by more than one unit; a mask of 0 keeps the source exactly.
TEST(Grain, AddGrainFollowsThePositionHashAndItsSmoothing)
{
    MP_UI_SetIdealThreadCount(4);
    SeedGuard guard;
    MP_UI_SetRandomSeed(987654321);
    const int W = 60, H = 40;  // A = trunc(1 + v 32766 60 / 4000)
    const TestImages::Image16 source = TestImages::Filled(W, H, {kGrey, kGrey, kGrey});
    auto hash = [](int x, int y, std::uint32_t S) {
        const std::uint32_t ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
        const std::uint32_t a = (667927u * uy + 12639234u) + ux * (51379u * uy + 565169u);
        const std::uint32_t b = (7u * uy + 236u) + ux * (uy + 17u);
        return static_cast<int>(((a * b + S * 2134756169u) >> 16) & 0x7FFFu);
    };
    const float amount = 0.05f;
    const int A = static_cast<int>(1.0f + amount * 32766.0f * W / 4000.0f);
    ASSERT_GT(A, 20);
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelAddGrain);
    p->p[0][0] = amount, p->p[1][0] = 0.0f;
    flatMask(p->p[2], 1.0f);
    const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelAddGrain, source, *p);
    for (int y = 1; y < H - 1; ++y)
        for (int x = 1; x < W - 1; ++x) {
            double mean = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) mean += ((hash(x + dx, y + dy, 987654321u) * 2 * A) >> 15) - A;
            mean /= 9.0;
            for (int c = 0; c < 3; ++c) ASSERT_NEAR(grainAt(out, source, x, y, c), mean, 1.5) << x << ", " << y;
        }

    // The same seed and controls give the same grain, another seed another grain.
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelAddGrain, source, *p).pixels, out.pixels);
    MP_UI_SetRandomSeed(12345);
    EXPECT_NE(TestSupport::RunInPlace(MP_calcPixelAddGrain, source, *p).pixels, out.pixels);

    struct Case {
        const char* name;
        float amount, mask;
        int largest;
    } cases[] = {{"Körnung near 0: A = 1", 0.002f, 1.0f, 1}, {"mask 0", 0.8f, 0.0f, 0}};
    const TestImages::Image16 noise = TestImages::Noise(W, H, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p->p[0][0] = c.amount;
        flatMask(p->p[2], c.mask);
        const TestImages::Image16 got = TestSupport::RunInPlace(MP_calcPixelAddGrain, noise, *p);
        int largest = 0;
        for (std::size_t i = 0; i < got.pixels.size(); ++i)
            largest = std::max(largest, std::abs(static_cast<int>(got.pixels[i]) - noise.pixels[i]));
        EXPECT_LE(largest, c.largest);
    }
}

// "Iterationen" 0: one level at full resolution, whose eight row slices each step their own
// generator, seeded from 0x12345678 after 17,351 discarded draws and re-drawn 1000 "Zufall" times.
// A side of 15 pixels or less gets no noise; "Zufall" 0 and 1 differ, the same value repeats.
TEST(Grain, FractalGrainOfOneLevelIsTheSeededSlices)
{
    MP_UI_SetIdealThreadCount(3);
    SeedGuard guard;
    const int W = 41, H = 27;
    const TestImages::Image16 source = TestImages::Filled(W, H, {kGrey, kGrey, kGrey});
    const float iso = 0.01f, chance = 0.37f;
    const int t = std::min(32767, static_cast<int>(std::pow(iso, 0.75f) * 32766.0f + 1.0f));
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelFractalGrain);
    p->p[0][0] = iso, p->p[1][0] = chance, p->p[2][0] = 0.0f;
    flatMask(p->p[3], 1.0f);
    const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelFractalGrain, source, *p);

    const std::vector<std::uint32_t> states = seeded(17351, 8, static_cast<int>(1000.0f * chance));
    int spread = 0;
    for (int l = 0; l < 8; ++l) {
        Lcg gen{states[l]};
        const int r0 = static_cast<int>(static_cast<float>(l) * 0.125f * H);
        const int r1 = std::min(H, static_cast<int>(static_cast<float>(l + 1) * 0.125f * H));
        for (int y = r0; y < r1; ++y)
            for (int x = 0; x < W; ++x) {
                const int n = ((t * gen.next()) >> 14) - t;
                spread = std::max(spread, std::abs(n));
                for (int c = 0; c < 3; ++c) ASSERT_NEAR(grainAt(out, source, x, y, c), n, 1) << x << ", " << y;
            }
    }
    EXPECT_GT(spread, t / 2);

    p->p[2][0] = 0.5f;  // many levels
    p->p[1][0] = 0.0f;
    const TestImages::Image16 first = TestSupport::RunInPlace(MP_calcPixelFractalGrain, source, *p);
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelFractalGrain, source, *p).pixels, first.pixels);
    p->p[1][0] = 1.0f;
    EXPECT_NE(TestSupport::RunInPlace(MP_calcPixelFractalGrain, source, *p).pixels, first.pixels);

    for (const int side : {15, 8}) {
        SCOPED_TRACE(side);
        const TestImages::Image16 narrow = TestImages::Noise(side, 30, 2), flat = TestImages::Noise(30, side, 3);
        EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelFractalGrain, narrow, *p).pixels, narrow.pixels);
        EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelFractalGrain, flat, *p).pixels, flat.pixels);
    }
}

// "Analoges_Korn" against its seven stamped maps worked out here: the mirrored texture stamped at
// jittered cell centres with positions wrapping once around the picture, summed and tinted. The tint
// (0.5, 0.25, 0.1) becomes (1, 0.5, 0.2); (1, 0, 0) leaves green and blue alone.
TEST(Grain, AnalogGrainStampsItsTextureAroundThePicture)
{
    MP_UI_SetIdealThreadCount(4);
    SeedGuard guard;
    TextureSlots::ScopedTextureSlots slots;
    const int tw = 9, th = 7;
    slots.Fill(900, tw, th, 6, [](int x, int y, unsigned rgb[3]) {
        rgb[0] = 999, rgb[1] = static_cast<unsigned>((x * 7919 + y * 104729) % 65536), rgb[2] = 5;
    });
    const int W = 37, H = 23;
    const TestImages::Image16 source = TestImages::Filled(W, H, {kGrey, kGrey, kGrey});
    const float iso = 0.6f, size = 0.8f, chance = 0.25f;
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelAnalogGrain);
    p->p[0][0] = 0.0f, p->p[1][0] = iso, p->p[2][0] = size, p->p[3][0] = chance;
    p->previewscalingfactor = 0.5f;
    flatMask(p->p[4], 1.0f);

    // The maps.
    const float d = std::sqrt(iso), a = d / 7.0f;
    const float s0 = std::pow(size, 1.5f) * 10.0f * 0.5f + 1.0f;
    const std::vector<std::uint32_t> states =
        seeded(0, 7, static_cast<int>(253.0f * d) + static_cast<int>(1000.0f * chance));
    std::vector<long long> sum(static_cast<std::size_t>(W) * H, 0);
    bool wrapped = false;
    for (int k = 0; k < 7; ++k) {
        std::vector<unsigned short> map(static_cast<std::size_t>(W) * H, 32639);
        float l = s0;
        for (int i = 0; i <= k; ++i) l = 0.9f * l + 0.1f;
        Lcg gen{states[k]};
        for (float yc = -l; yc < H + l; yc += 2.0f * l)
            for (float xc = -l; xc < W + l; xc += 2.0f * l) {
                const int r1 = gen.next(), r2 = gen.next(), r3 = gen.next();
                const float px = xc + static_cast<float>(r1 - 16383) * l / 16384.0f;
                const float py = yc + static_cast<float>(r2 - 16383) * l / 16384.0f;
                const int alpha = static_cast<int>(static_cast<float>(r3 - 16383) * a / 65535.0f * 32639.0f);
                for (int y = static_cast<int>(py - l); y <= static_cast<int>(py + l); ++y)
                    for (int x = static_cast<int>(px - l); x <= static_cast<int>(px + l); ++x) {
                        const int tx = std::clamp(static_cast<int>(tw / 2.0f + (px - x) * (tw / (2.0f * l))), 0, tw - 1);
                        const int ty = std::clamp(static_cast<int>(th / 2.0f + (py - y) * (th / (2.0f * l))), 0, th - 1);
                        const int mx = x < 0 ? x + W : (x >= W ? x - W : x);
                        const int my = y < 0 ? y + H : (y >= H ? y - H : y);
                        wrapped = wrapped || mx != x;
                        const int g = (tx * 7919 + ty * 104729) % 65536;
                        unsigned short& v = map[static_cast<std::size_t>(my) * W + mx];
                        v = static_cast<unsigned short>(v + ((g * alpha) >> 14));
                    }
            }
        for (std::size_t i = 0; i < map.size(); ++i) sum[i] += map[i];
    }
    ASSERT_TRUE(wrapped);

    struct Case {
        const char* name;
        float tint[3];
        int b[3];
    } cases[] = {
        {"white", {1.0f, 1.0f, 1.0f}, {16384, 16384, 16384}},
        {"red only", {1.0f, 0.0f, 0.0f}, {16384, 0, 0}},
        {"scaled to the largest", {0.5f, 0.25f, 0.1f}, {16384, 8192, 3276}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k < 3; ++k) p->p[5][2 + k] = c.tint[k];
        const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelAnalogGrain, source, *p);
        int moved = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const long long S = sum[static_cast<std::size_t>(y) * W + x] - 228473;
                for (int ch = 0; ch < 3; ++ch) {
                    const int n = static_cast<int>((c.b[ch] * S) >> 14);
                    moved += n != 0;
                    ASSERT_NEAR(grainAt(out, source, x, y, ch), n, 1) << x << ", " << y << ", channel " << ch;
                }
            }
        EXPECT_GT(moved, W * H / 2);
        EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelAnalogGrain, source, *p).pixels, out.pixels);
    }
}

// An empty grain slot gives -1, a slot of 8-bit texels MP_NORESOLUTION; the destination is untouched.
TEST(Grain, AnalogGrainRefusesMissingAndMismatchedTextures)
{
    const OverlayRuns::RefusedSlots cases[] = {
        {"empty slot", MP_calcPixelAnalogGrain, 900, 917, 0, 6, MP_OUTOFMEMORY},
        {"8-bit texels", MP_calcPixelAnalogGrain, 900, 917, 16, 3, MP_NORESOLUTION},
    };
    for (const OverlayRuns::RefusedSlots& c : cases) OverlayRuns::ExpectRefused(c);
}

// Sizes whose noise plane the memory cannot hold beside what the call still needs: the grain driver refuses
// before they fill a plane, so that nothing of its gigabytes is taken, and the picture stays as it was.
TEST(Grain, APlaneTheMemoryCannotHoldIsRefusedBeforeItIsFilled)
{
    if (BRELVIO_UNDER_SANITIZER) GTEST_SKIP() << "the sanitizers' allocators do not live under an address-space limit";
    if (TestSupport::PeakResidentKb(true) < 0) GTEST_SKIP() << "no peak figure in /proc/self/status";
    const TestSupport::ScopedAddressSpaceLimit limit(std::uint64_t(5) << 30);
    ASSERT_TRUE(limit.Set());
    // Two pictures that overlap at this size without being one: the frame would copy the source.
    TestImages::Image16 tiny = TestImages::Noise(6, 9, 2);
    const TestImages::Image16 before = tiny;
    unsigned short* src = tiny.data();
    unsigned short* dst = tiny.data() + 3;
    for (const int side : {46341, 40000}) {
        SCOPED_TRACE(testing::Message() << side << " x " << side);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelAddGrain);
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.5f;
        const long start = TestSupport::PeakResidentKb(true);
        EXPECT_EQ(MP_calcPixelAddGrain(side, side, src, dst, 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_LT(TestSupport::PeakResidentKb(false) - start, 64 * 1024) << "kB taken before the refusal";
        EXPECT_EQ(tiny.pixels, before.pixels);
    }
}

}  // namespace
