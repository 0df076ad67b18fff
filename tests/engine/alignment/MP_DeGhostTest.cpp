// De-ghosting: the 3-level bitmaps, the block search that paints the manual weight maps (with the
// soft brush chosen per call, never through the painter's setting), its use from parallel jobs,
// the ghost of a moving object in a real merge, the luminance balance and the motion map.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include "MP_Blur.h"
#include "MP_DeGhost.h"
#include "MP_Engine.h"
#include "MP_HDRData.h"
#include "MP_HDRFusion.h"
#include "MP_HDRNormalize.h"
#include "MP_HDRWeights.h"
#include "MP_Painting.h"
#include "MP_Params.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "FailingAllocations.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using TestImages::Pixel;
using Map = std::vector<short>;
using Bits = std::vector<unsigned char>;

class DeGhost : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);  // weights 4096, 8192, 4096: a grey g has index g / 4
        MP_UI_SetDeGhostLocalMode(0);
        MP_UI_SetDeGhostLocalMethod(0);
        MP_UI_SetPainterPanoramaMode(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetBrushTypeMode(0);
        MP_UI_SetPreviewScalingFactor(0.5f);
        g_failNothrowArrays = false;
    }
    void TearDown() override
    {
        g_failNothrowArrays = false;
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetPainterPanoramaMode(0);
        MP_UI_SetBrushTypeMode(0);
        MP_UI_SetDeGhostLocalMode(0);
        MP_ClearBuffer();
    }
};

Pixel grey(int g)
{
    const auto v = static_cast<unsigned short>(g);
    return {v, v, v};
}

Bits globalBitmap(const Image16& img, float* lower = nullptr, float* upper = nullptr)
{
    Bits bits(static_cast<std::size_t>(img.width) * img.height, 9);
    MP_convertToDeGhostMTB(img.data(), bits.data(), img.width, img.height, lower, upper);
    return bits;
}

std::array<int, 3> levelCounts(const Bits& bits)
{
    std::array<int, 3> n{};
    for (unsigned char b : bits) ++n.at(b);
    return n;
}

// The painter's own type-0 dab, for comparison (single-threaded use only).
void painterDab(Map& map, int w, int h, float x, float y, float radius, float value)
{
    const int before = MP_UI_GetBrushTypeMode();
    MP_UI_SetBrushTypeMode(0);
    MP_UI_BrushPaint(w, h, map.data(), x, y, radius, value);
    MP_UI_SetBrushTypeMode(before);
}

std::string deghostLine(float minError, float lower, float upper)
{
    char line[160];
    std::snprintf(line, sizeof line, "DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", static_cast<double>(minError),
                  static_cast<double>(lower), static_cast<double>(upper));
    return line;
}

bool allZero(const Map& m)
{
    return std::all_of(m.begin(), m.end(), [](short v) { return v == 0; });
}

// 16 x 16 exposure whose 256 pixels have distinct greys p * 256 (index 64 p) at shuffled places:
// ranks 0..113 are dark, 114..138 uncertain, 139..255 bright.
Image16 rankedExposure(std::vector<int>* rankAt = nullptr)
{
    std::vector<int> ranks(256);
    std::iota(ranks.begin(), ranks.end(), 0);
    std::shuffle(ranks.begin(), ranks.end(), std::mt19937(5));
    if (rankAt) *rankAt = ranks;
    return TestImages::Generated(16, 16,
                                 [&](int x, int y) { return grey(ranks[static_cast<std::size_t>(y * 16 + x)] * 256); });
}

// ---------------------------------------------------------------------------------------------
// Global bitmap

TEST_F(DeGhost, GlobalBitmapCutsAt45And55PercentOfTheSamples)
{
    struct Case {
        int count, step;  // count distinct greys step * p (p = 0..count-1), shuffled
        int dark, uncertain, bright;
        int lowerBin, upperBin;
    };
    // 100 greys 600 p (index 150 p): the 45th sample is p = 44 at bin 6600, so lower = 6599 / 16383
    // and p < 44 are dark; the 55th is p = 54 (bin 8100): p >= 54 are bright.
    for (const Case c : {Case{100, 600, 44, 10, 46, 6599, 8099}, Case{256, 256, 114, 25, 117, 7295, 8895}}) {
        std::vector<int> ranks(static_cast<std::size_t>(c.count));
        std::iota(ranks.begin(), ranks.end(), 0);
        std::shuffle(ranks.begin(), ranks.end(), std::mt19937(1));
        const Image16 img = TestImages::Generated(
            c.count, 1, [&](int x, int) { return grey(ranks[static_cast<std::size_t>(x)] * c.step); });
        float lower = -1.0f, upper = -1.0f;
        const Bits bits = globalBitmap(img, &lower, &upper);
        EXPECT_FLOAT_EQ(lower, static_cast<float>(c.lowerBin) / 16383.0f) << c.count;
        EXPECT_FLOAT_EQ(upper, static_cast<float>(c.upperBin) / 16383.0f) << c.count;
        for (int x = 0; x < c.count; ++x) {
            const int p = ranks[static_cast<std::size_t>(x)];
            const int expected = p < c.dark ? 0 : (p < c.dark + c.uncertain ? 2 : 1);
            ASSERT_EQ(bits[static_cast<std::size_t>(x)], expected) << c.count << " rank " << p;
        }
        EXPECT_EQ(levelCounts(bits), (std::array<int, 3>{c.dark, c.bright, c.uncertain}));
    }

    // Null outputs are allowed; so is a missing exposure (nothing written, fractions 0 and 1).
    const Image16 img = rankedExposure();
    EXPECT_EQ(levelCounts(globalBitmap(img)), (std::array<int, 3>{114, 117, 25}));
    Bits untouched(4, 9);
    float lower = -1.0f, upper = -1.0f;
    MP_convertToDeGhostMTB(nullptr, untouched.data(), 2, 2, &lower, &upper);
    EXPECT_EQ(untouched, Bits(4, 9));
    EXPECT_EQ(lower, 0.0f);
    EXPECT_EQ(upper, 1.0f);
}

TEST_F(DeGhost, GlobalBitmapSamplesAGridOnLargeExposures)
{
    // 1200 columns: every third column is sampled (400 samples). The sampled columns hold a ramp,
    // the others black; counting every pixel would put both cuts at black.
    const Image16 img =
        TestImages::Generated(1200, 2, [](int x, int) { return x % 3 == 0 ? grey(x / 3 * 160) : grey(0); });
    float lower = -1.0f, upper = -1.0f;
    globalBitmap(img, &lower, &upper);
    EXPECT_FLOAT_EQ(lower, 7159.0f / 16383.0f);  // the 180th sample: x / 3 = 179, bin 7160
    EXPECT_FLOAT_EQ(upper, 8759.0f / 16383.0f);  // the 220th: bin 8760
}

// ---------------------------------------------------------------------------------------------
// Local bitmap

// The local bitmap as a per-window 256-bin histogram with running sums.
Bits localBitmapByHistogram(const Image16& img, int method)
{
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    const long long kr = static_cast<long long>(r * 16384.0f), kg = static_cast<long long>(g * 16384.0f),
                    kb = static_cast<long long>(b * 16384.0f);
    auto value = [&](int x, int y) {
        const Pixel p = img.pixel(x, y);
        const int mx = std::max({p[0], p[1], p[2]}), mn = std::min({p[0], p[1], p[2]});
        switch (method) {
        case 0: return static_cast<int>((kr * p[0] + kg * p[1] + kb * p[2]) >> 22);
        case 1: return (p[0] + 2 * p[1] + p[2]) >> 10;
        case 2: return mx >> 8;
        default: return (mx - mn) >> 8;
        }
    };
    const int K = std::array<int, 4>{4, 6, 5, 4}[static_cast<std::size_t>(method)];
    Bits bits(static_cast<std::size_t>(img.width) * img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            int hist[256] = {}, u = 0;
            for (int dy = -K; dy <= K; ++dy)
                for (int dx = -(K - std::abs(dy)); dx <= K - std::abs(dy); ++dx)
                    if (x + dx >= 0 && x + dx < img.width && y + dy >= 0 && y + dy < img.height) {
                        ++hist[value(x + dx, y + dy)];
                        ++u;
                    }
            int lo = 0, sum = 0;
            while (sum + hist[lo] <= u * 45 / 100) sum += hist[lo++];
            int hi = lo;
            sum += hist[lo];
            while (sum <= u * 55 / 100) sum += hist[++hi];
            const int v = value(x, y);
            int level = 2;
            if (method == 0) {
                if (v < lo && v >= 9)
                    level = 0;
                else if (v > hi && v <= 247)
                    level = 1;
            } else {
                level = v > hi ? 1 : (v < lo ? 0 : 2);
            }
            bits[static_cast<std::size_t>(y) * img.width + x] = static_cast<unsigned char>(level);
        }
    return bits;
}

TEST_F(DeGhost, LocalBitmapMatchesItsWindowHistogramsForEveryMethod)
{
    MP_UI_SetLuminanzConv(2);  // unequal weights for method 0
    std::mt19937 rng(3);
    const Image16 img = TestImages::Generated(23, 17, [&](int x, int y) {
        // Smooth colour gradients with noise, some pixels near black and white.
        std::uniform_int_distribution<int> n(-9000, 9000);
        auto c = [&](int base) { return static_cast<unsigned short>(std::clamp(base + n(rng), 0, 65535)); };
        return Pixel{c(2500 * x), c(3000 * y), c(60000 - 1500 * (x + y))};
    });
    for (int method = 0; method < 4; ++method) {
        MP_UI_SetDeGhostLocalMethod(method);
        const Bits expected = localBitmapByHistogram(img, method);
        for (bool planeFails : {false, true}) {
            Bits bits(expected.size(), 9);
            float lower = -1.0f, upper = -1.0f;
            g_failNothrowArrays = planeFails;  // without its value plane it counts from the exposure
            MP_convertToDeGhostMTBlocal(img.data(), bits.data(), img.width, img.height, &lower, &upper);
            g_failNothrowArrays = false;
            EXPECT_EQ(bits, expected) << "method " << method << (planeFails ? " without plane" : "");
            EXPECT_EQ(lower, 0.45f);
            EXPECT_EQ(upper, 0.55f);
        }
        const auto counts = levelCounts(expected);
        EXPECT_GT(counts[0], 0) << method;
        EXPECT_GT(counts[1], 0) << method;
    }
}

TEST_F(DeGhost, LocalBitmapLevelsOfASinglePixelInAField)
{
    struct Case {
        const char* what;
        int method;
        Pixel field, centre;
        int level;
    };
    const Case cases[] = {
        {"m0: dark 9 below the cut", 0, grey(40000), grey(9 * 256), 0},
        {"m0: dark 8 stays uncertain", 0, grey(40000), grey(8 * 256), 2},
        {"m0: bright 247 above the cut", 0, grey(20000), grey(247 * 256), 1},
        {"m0: bright 248 stays uncertain", 0, grey(20000), grey(248 * 256), 2},
        {"m1: (R + 2G + B) of a red pixel is low", 1, grey(20000), Pixel{60000, 0, 0}, 0},
        {"m1: bright pixel", 1, grey(20000), grey(21000), 1},
        {"m2: brightest channel of a red pixel", 2, grey(20000), Pixel{60000, 0, 0}, 1},
        {"m3: saturation of a red pixel", 3, grey(20000), Pixel{60000, 0, 0}, 1},
        {"m3: grey in a coloured field is dark", 3, Pixel{60000, 0, 0}, grey(20000), 0},
        {"m1: equal to the field", 1, grey(20000), grey(20000), 2},
    };
    for (const Case& c : cases) {
        MP_UI_SetDeGhostLocalMethod(c.method);
        const Image16 img =
            TestImages::Generated(15, 15, [&](int x, int y) { return x == 7 && y == 7 ? c.centre : c.field; });
        Bits bits(15 * 15, 9);
        MP_convertToDeGhostMTBlocal(img.data(), bits.data(), 15, 15, nullptr, nullptr);
        EXPECT_EQ(bits[7 * 15 + 7], c.level) << c.what;
        EXPECT_EQ(bits[0], 2) << c.what << ": ties are uncertain";
    }
}

// ---------------------------------------------------------------------------------------------
// Search

// Master bitmap for the ranked exposure: of the 231 certain pixels, the first 75 (in place order)
// are uncertain in the master, the next 60 have the other level, the rest agree.
Bits workedExampleMaster(const Bits& own)
{
    Bits master = own;
    int certain = 0;
    for (auto& m : master) {
        if (m == 2) continue;
        if (certain < 75)
            m = 2;
        else if (certain < 135)
            m = static_cast<unsigned char>(1 - m);
        ++certain;
    }
    return master;
}

TEST_F(DeGhost, BlockOfTheWorkedExampleIsPaintedOnceWithTheSoftBrush)
{
    const Image16 img = rankedExposure();
    const Bits master = workedExampleMaster(globalBitmap(img));
    // 60 differing and 100 uncertain pixels of 256: 0.234 > 0.08 and 0.39 < 0.65.
    Map preview(16 * 16, 0), full(32 * 32, 0);

    MP_UI_SetBrushTypeMode(2);  // the painter has another brush selected
    testing::internal::CaptureStdout();
    const int result = MP_CalcDeGhost(16, 16, 32, 32, img.data(), master.data(), 1.0f, preview.data(), full.data());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(MP_UI_GetBrushTypeMode(), 2) << "the painter's brush setting is not touched";
    EXPECT_EQ(out, deghostLine(0.14f - 0.06f * 1.0f, 7295.0f / 16383.0f, 8895.0f / 16383.0f));

    // One soft dab each, value -(60/256)^(1/4) = -0.70, at the block centre with radius 66; the full
    // map's at twice the centre and radius (preview scaling 0.5). Smaller blocks found nothing left.
    const float value = -std::pow(60.0f / 256.0f, 0.25f);
    EXPECT_NEAR(value, -0.70f, 0.005f);
    Map expectedPreview(16 * 16, 0), expectedFull(32 * 32, 0);
    painterDab(expectedPreview, 16, 16, 8.0f, 8.0f, 66.0f, value);
    painterDab(expectedFull, 32, 32, 16.0f, 16.0f, 132.0f, value);
    EXPECT_EQ(preview, expectedPreview);
    EXPECT_EQ(full, expectedFull);
    EXPECT_EQ(preview[8 * 16 + 8], static_cast<short>(value * 32767.0f));

    // Strength scales the value and lowers the minimum error: strength 0.5 gives e_min 0.11.
    Map half(16 * 16, 0), expectedHalf(16 * 16, 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_CalcDeGhost(16, 16, 32, 32, img.data(), master.data(), 0.5f, half.data(), nullptr), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("MinError: 0.110000"), std::string::npos);
    painterDab(expectedHalf, 16, 16, 8.0f, 8.0f, 66.0f, 0.5f * value);
    EXPECT_EQ(half, expectedHalf);
}

TEST_F(DeGhost, ExposuresAndBlocksThatAreNotJudged)
{
    const Image16 ranked = rankedExposure();
    const Bits own = globalBitmap(ranked);
    Bits flipped = own;
    for (auto& b : flipped)
        if (b != 2) b = static_cast<unsigned char>(1 - b);

    // Mostly black: 60 % of the pixels at 0 puts the 45 % cut at black.
    const Image16 dark =
        TestImages::Generated(16, 16, [](int x, int y) { return y * 16 + x < 154 ? grey(0) : grey(30000 + 100 * x); });
    // Mostly white: the 55 % cut at the top.
    const Image16 bright =
        TestImages::Generated(16, 16, [](int x, int y) { return y * 16 + x < 100 ? grey(3000 * x) : grey(65535); });

    struct Case {
        const char* what;
        const Image16* exposure;
        Bits master;
        std::string mtb;  // start of the printed fractions
    };
    const Case cases[] = {
        {"master agrees everywhere", &ranked, own, "mtb45: 0.445"},
        {"master uncertain everywhere", &ranked, Bits(256, 2), "mtb45: 0.445"},
        {"exposure nearly black", &dark, flipped, "mtb45: 0.000000"},
        {"exposure nearly white", &bright, flipped, "mtb55: 0.9999"},
    };
    for (const Case& c : cases) {
        Map preview(256, 0), full(1024, 0);
        testing::internal::CaptureStdout();
        EXPECT_EQ(
            MP_CalcDeGhost(16, 16, 32, 32, c.exposure->data(), c.master.data(), 1.0f, preview.data(), full.data()), 0)
            << c.what;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.rfind("DeGhost MinError: 0.080000 - ", 0), 0u) << c.what << ": " << out;
        EXPECT_NE(out.find(c.mtb), std::string::npos) << c.what << ": " << out;
        EXPECT_TRUE(allZero(preview) && allZero(full)) << c.what;
    }
}

// Left 40 columns black, right 24 columns noise: too dark for the global bitmap, but the local
// bitmap judges the textured part.
TEST_F(DeGhost, LocalModeJudgesDarkExposures)
{
    std::mt19937 rng(8);
    std::uniform_int_distribution<int> n(0, 65535);
    const Image16 img = TestImages::Generated(64, 32, [&](int x, int) { return x < 40 ? grey(0) : grey(n(rng)); });
    MP_UI_SetDeGhostLocalMethod(1);

    Bits own(64 * 32);
    MP_convertToDeGhostMTBlocal(img.data(), own.data(), 64, 32, nullptr, nullptr);
    Bits master = own;
    for (auto& b : master)
        if (b != 2) b = static_cast<unsigned char>(1 - b);

    Map local(64 * 32, 0), global(64 * 32, 0);
    MP_UI_SetDeGhostLocalMode(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_CalcDeGhost(64, 32, 128, 64, img.data(), master.data(), 1.0f, local.data(), nullptr), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), deghostLine(0.18f - 0.06f, 0.45f, 0.55f));
    EXPECT_LT(local[16 * 64 + 52], 0);

    MP_UI_SetDeGhostLocalMode(0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_CalcDeGhost(64, 32, 128, 64, img.data(), master.data(), 1.0f, global.data(), nullptr), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("mtb45: 0.000000"), std::string::npos);
    EXPECT_TRUE(allZero(global));
}

TEST_F(DeGhost, LocalModeJudgesWhatIsFlatOnOneSideOnlyOnTheGlobalBitmaps)
{
    // Master: structure, and a plain wall over the right third, dark. Exposure: the same with the
    // wall bright (a level that differs between exposures) and a plain object over the structure
    // in one block. The object's flat inside gives the local windows nothing to compare; with the
    // master's global bitmap it is judged there. The wall, flat in both, is not (its middle lies
    // beyond the strokes of its edge).
    const int w = 448, h = 64;
    const Image16 noise = TestImages::Noise(w, h, 31);
    auto textured = [&](int x, int y) {
        const unsigned short* p = noise.data() + (std::size_t(y) * w + x) * 3;
        return Pixel{p[0], p[1], p[2]};
    };
    const Image16 master =
        TestImages::Generated(w, h, [&](int x, int y) { return x >= 288 ? grey(2000) : textured(x, y); });
    const Image16 exposure = TestImages::Generated(w, h, [&](int x, int y) {
        if (x >= 16 && x < 32 && y < 16) return grey(60000);  // the object
        return x >= 288 ? grey(62000) : textured(x, y);
    });
    MP_UI_SetDeGhostLocalMode(1);
    MP_UI_SetDeGhostLocalMethod(2);
    Bits local(std::size_t(w) * h);
    MP_convertToDeGhostMTBlocal(master.data(), local.data(), w, h, nullptr, nullptr);
    const Bits global = globalBitmap(master);

    Map without(std::size_t(w) * h, 0), with(std::size_t(w) * h, 0);
    testing::internal::CaptureStdout();
    MP_CalcDeGhost(w, h, 2 * w, 2 * h, exposure.data(), local.data(), 1.0f, without.data(), nullptr);
    EXPECT_EQ(
        MP_CalcDeGhost(w, h, 2 * w, 2 * h, exposure.data(), local.data(), 1.0f, with.data(), nullptr, global.data()),
        1);
    testing::internal::GetCapturedStdout();
    const std::size_t object = 8 * w + 24, wall = 32 * w + 368;
    EXPECT_LT(with[object], without[object] - 1000) << "the object's inside is taken out";
    EXPECT_EQ(with[wall], 0) << "flat in both: not judged";

    // Outside local mode the global bitmap given changes nothing.
    MP_UI_SetDeGhostLocalMode(0);
    Map plain(std::size_t(w) * h, 0), plainWith(std::size_t(w) * h, 0);
    testing::internal::CaptureStdout();
    MP_CalcDeGhost(w, h, 2 * w, 2 * h, exposure.data(), global.data(), 1.0f, plain.data(), nullptr);
    MP_CalcDeGhost(w, h, 2 * w, 2 * h, exposure.data(), global.data(), 1.0f, plainWith.data(), nullptr, global.data());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(plain, plainWith);
}

// A 160 x 16 noise exposure that differs from the master only in its first 16 x 16 block.
struct FirstBlockDiffers {
    Image16 img = TestImages::Noise(160, 16, 21);
    Bits master;
    FirstBlockDiffers()
    {
        master = globalBitmap(img);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                auto& b = master[static_cast<std::size_t>(y) * 160 + x];
                if (b != 2) b = static_cast<unsigned char>(1 - b);
            }
    }
    int run(Map& preview, Map& full) const
    {
        testing::internal::CaptureStdout();
        const int r = MP_CalcDeGhost(160, 16, 320, 32, img.data(), master.data(), 1.0f, preview.data(), full.data());
        testing::internal::GetCapturedStdout();
        return r;
    }
};

TEST_F(DeGhost, PanoramaStrokesRepeatOneWidthToEitherSide)
{
    const FirstBlockDiffers scene;
    const float value = [&] {
        int diff = 0;
        const Bits own = globalBitmap(scene.img);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * 160 + x;
                diff += own[i] != 2 && scene.master[i] != 2 && own[i] != scene.master[i];
            }
        return -std::pow(static_cast<float>(diff) / 256.0f, 0.25f);
    }();

    for (int panorama : {0, 1}) {
        MP_UI_SetPainterPanoramaMode(panorama);
        Map preview(160 * 16, 0), full(320 * 32, 0);
        ASSERT_EQ(scene.run(preview, full), 1) << panorama;
        Map expectedPreview(160 * 16, 0), expectedFull(320 * 32, 0);
        for (int k : panorama ? std::vector<int>{0, -1, 1} : std::vector<int>{0}) {
            painterDab(expectedPreview, 160, 16, 8.0f + 160.0f * k, 8.0f, 66.0f, value);
            painterDab(expectedFull, 320, 32, 16.0f + 320.0f * k, 16.0f, 132.0f, value);
        }
        EXPECT_EQ(preview, expectedPreview) << panorama;
        EXPECT_EQ(full, expectedFull) << panorama;
        // The stroke one width to the right reaches the right edge only in panorama mode.
        EXPECT_EQ(preview[8 * 160 + 150] < 0, panorama == 1);
        EXPECT_EQ(full[16 * 320 + 300] < 0, panorama == 1);
    }
}

TEST_F(DeGhost, FullSizeStrokesFollowThePreviewScale)
{
    const FirstBlockDiffers scene;
    Map preview(160 * 16, 0), halfScale(320 * 32, 0), unset(320 * 32, 0);
    ASSERT_EQ(scene.run(preview, halfScale), 1);
    // No preview scaling set up: the ratio of the sizes (0.5) is used instead of dividing by zero.
    MP_UI_SetPreviewScalingFactor(0.0f);
    Map preview2(160 * 16, 0);
    ASSERT_EQ(scene.run(preview2, unset), 1);
    EXPECT_EQ(unset, halfScale);
    EXPECT_EQ(preview2, preview);
    EXPECT_LT(halfScale[16 * 320 + 16], 0);
}

// The job runner's pattern: one job per exposure at the same time, each painting its own maps,
// all reading one master bitmap, while the painter keeps another brush selected.
TEST_F(DeGhost, ParallelJobsPaintWhatSequentialCallsPaint)
{
    constexpr int W = 96, H = 64, N = 6;
    const Image16 masterImg = TestImages::Noise(W, H, 100);
    const Bits master = globalBitmap(masterImg);
    std::vector<Image16> exposures;
    for (int k = 0; k < N; ++k) {
        // The master's content, with a different region replaced by noise per exposure.
        Image16 e = masterImg;
        const Image16 other = TestImages::Noise(W, H, 200 + static_cast<unsigned>(k));
        for (int y = 0; y < H; ++y)
            for (int x = 16 * k; x < 16 * k + 24 && x < W; ++x)
                for (int c = 0; c < 3; ++c) e.at(x, y, c) = other.at(x, y, c);
        exposures.push_back(std::move(e));
    }

    MP_UI_SetBrushTypeMode(3);
    std::vector<Map> seqPreview(N, Map(W * H, 0)), seqFull(N, Map(4 * W * H, 0));
    std::vector<int> seqResult(N);
    testing::internal::CaptureStdout();
    for (int k = 0; k < N; ++k)
        seqResult[k] = MP_CalcDeGhost(W, H, 2 * W, 2 * H, exposures[k].data(), master.data(), 0.8f,
                                      seqPreview[k].data(), seqFull[k].data());

    std::vector<Map> parPreview(N, Map(W * H, 0)), parFull(N, Map(4 * W * H, 0));
    std::vector<int> parResult(N);
    std::vector<std::thread> jobs;
    for (int k = 0; k < N; ++k)
        jobs.emplace_back([&, k] {
            parResult[k] = MP_CalcDeGhost(W, H, 2 * W, 2 * H, exposures[k].data(), master.data(), 0.8f,
                                          parPreview[k].data(), parFull[k].data());
        });
    for (auto& j : jobs) j.join();
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2 * N);
    EXPECT_EQ(MP_UI_GetBrushTypeMode(), 3);
    for (int k = 0; k < N; ++k) {
        EXPECT_EQ(seqResult[k], 1) << k;
        EXPECT_EQ(parResult[k], 1) << k;
        EXPECT_EQ(parPreview[k], seqPreview[k]) << k;
        EXPECT_EQ(parFull[k], seqFull[k]) << k;
        // The replaced region is painted; a region far from it is not.
        const int inside = 16 * k + 12;
        EXPECT_LT(seqPreview[k][static_cast<std::size_t>(32) * W + inside], 0) << k;
    }
    EXPECT_EQ(seqPreview[0][static_cast<std::size_t>(32) * W + 95], 0);
}

TEST_F(DeGhost, SearchFailures)
{
    const Image16 img = rankedExposure();
    const Bits master = workedExampleMaster(globalBitmap(img));
    Map preview(256, 0), full(1024, 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_CalcDeGhost(16, 16, 32, 32, nullptr, master.data(), 1.0f, preview.data(), full.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_CalcDeGhost(16, 16, 32, 32, img.data(), nullptr, 1.0f, preview.data(), full.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CalcDeGhost(0, 16, 32, 32, img.data(), master.data(), 1.0f, preview.data(), full.data()),
              MP_NORESOLUTION);
    EXPECT_EQ(MP_CalcDeGhost(16, 16, 32, 0, img.data(), master.data(), 1.0f, preview.data(), full.data()),
              MP_NORESOLUTION);
    g_failNothrowArrays = true;
    EXPECT_EQ(MP_CalcDeGhost(16, 16, 32, 32, img.data(), master.data(), 1.0f, preview.data(), full.data()),
              MP_OUTOFMEMORY);
    g_failNothrowArrays = false;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(allZero(preview) && allZero(full));

    // Maps are optional: without them the search still reports what it found.
    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_CalcDeGhost(16, 16, 0, 0, img.data(), master.data(), 1.0f, nullptr, nullptr), 1);
    testing::internal::GetCapturedStdout();
}

// ---------------------------------------------------------------------------------------------
// A moving object in a real bracket

struct Rect {
    int x, y, size;
    bool contains(int px, int py) const { return px >= x && px < x + size && py >= y && py < y + size; }
    bool brightStripe(int px) const { return ((px - x) / 8) % 2 == 0; }
};

// Linear scene of the shared radiance map (median scaled to 0.18), with a striped object at obj.
struct Scene {
    int w = 0, h = 0;
    std::vector<float> linear;

    Image16 expose(float ev, const Rect& obj) const
    {
        const float gain = std::exp2(ev);
        return TestImages::Generated(w, h, [&](int x, int y) {
            Pixel p{};
            for (int c = 0; c < 3; ++c) {
                float v = linear[(static_cast<std::size_t>(y) * w + x) * 3 + c];
                if (obj.contains(x, y)) v = obj.brightStripe(x) ? 0.9f : 0.004f;
                const float d = std::pow(std::clamp(v * gain, 0.0f, 1.0f), 1.0f / 2.2f);
                p[static_cast<std::size_t>(c)] = static_cast<unsigned short>(d * 65535.0f);
            }
            return p;
        });
    }
};

// The merge as the document model runs it: average weights, normalisation, discrete fusion and,
// when a manual weight took effect, the luminance balance.
std::vector<unsigned short> merge(std::vector<Image16>& images, std::vector<Map>* manual, bool* balanced = nullptr)
{
    const int w = images[0].width, h = images[0].height, n = static_cast<int>(images.size());
    std::vector<std::vector<unsigned short>> weights(n, std::vector<unsigned short>(static_cast<std::size_t>(w) * h));
    std::vector<Map> zero(n, Map(static_cast<std::size_t>(w) * h, 0));
    std::vector<unsigned short> result(static_cast<std::size_t>(w) * h * 3, 0);
    MP_HDR_DATA rec{};
    MP_HDRClearData(&rec);
    rec.width = w;
    rec.height = h;
    rec.previewscalingfactor = 1.0f;
    rec.sigmoid = 0.5f;
    rec.master = images[1].data();
    rec.result = result.data();
    for (int k = 0; k < n; ++k) {
        rec.image[k] = images[k].data();
        rec.weightmap[k] = weights[k].data();
        rec.manualweightmap[k] = manual ? (*manual)[k].data() : zero[k].data();
        rec.globalweight[k] = 0.5f;
    }
    for (int k = 0; k < n; ++k) {
        MP_Params p;
        MP_HDRInitWeightParams(&rec, &p);
        p.p[2][0] = MP_HDRExposureWeight(0.5f);
        EXPECT_EQ(MP_calcPixelHDRaverage(w, h, rec.image[k], rec.weightmap[k], 6, 2, &p), MP_SUCCESS);
    }
    MP_UI_SetHDRNormalizeMode(0);
    EXPECT_EQ(MP_UI_normalizeWeightmaps(&rec, 0, h, 0), MP_SUCCESS);
    MP_UI_SetIntegralHDRMultiplier(0.0f);
    MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
    MP_HDRResetEVTrackers();
    EXPECT_EQ(MP_UI_calcHDRfusionIntegral(&rec, 0, h), MP_SUCCESS);
    const bool balance = MP_UI_GetIsHDRLuminanceBalanceNeeded() != 0;
    if (balanced) *balanced = balance;
    if (balance) {
        EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&rec, w, h), MP_SUCCESS);
    }
    return result;
}

// Mean channel sum over the object's bright stripes minus over its dark stripes.
double stripeContrast(const std::vector<unsigned short>& img, int w, const Rect& r)
{
    double bright = 0, dark = 0;
    int nb = 0, nd = 0;
    for (int y = r.y; y < r.y + r.size; ++y)
        for (int x = r.x; x < r.x + r.size; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
            const double s = img[i] + img[i + 1] + img[i + 2];
            if (r.brightStripe(x)) {
                bright += s;
                ++nb;
            } else {
                dark += s;
                ++nd;
            }
        }
    return bright / nb - dark / nd;
}

TEST_F(DeGhost, MovingObjectLeavesNoGhostInTheMerge)
{
    TestImages::Bitmap bitmap = TestImages::LoadSharedFloatRGB("data/hdr/mpi_atrium_3.hdr", 384);
    ASSERT_TRUE(bitmap);
    Scene scene;
    scene.w = static_cast<int>(FreeImage_GetWidth(bitmap.get()));
    scene.h = static_cast<int>(FreeImage_GetHeight(bitmap.get()));
    ASSERT_GE(scene.w, 360);
    ASSERT_GE(scene.h, 150);
    scene.linear.resize(static_cast<std::size_t>(scene.w) * scene.h * 3);
    for (int y = 0; y < scene.h; ++y) {
        const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap.get(), scene.h - 1 - y));
        std::copy(row, row + scene.w * 3, scene.linear.begin() + static_cast<std::ptrdiff_t>(y) * scene.w * 3);
    }
    std::vector<float> lum(static_cast<std::size_t>(scene.w) * scene.h);
    for (std::size_t i = 0; i < lum.size(); ++i)
        lum[i] = (scene.linear[i * 3] + scene.linear[i * 3 + 1] + scene.linear[i * 3 + 2]) / 3.0f;
    std::nth_element(lum.begin(), lum.begin() + static_cast<std::ptrdiff_t>(lum.size() / 2), lum.end());
    const float scale = 0.18f / std::max(lum[lum.size() / 2], 1e-6f);
    for (float& v : scene.linear) v *= scale;

    // Bracket -2, 0, +2 EV; the object moves from A to B (master) to C.
    const Rect A{40, 100, 32}, B{176, 100, 32}, C{312, 100, 32};
    const float ev[3] = {-2.0f, 0.0f, 2.0f};
    const Rect place[3] = {A, B, C};
    std::vector<Image16> moving, staticObject;
    for (int k = 0; k < 3; ++k) {
        moving.push_back(scene.expose(ev[k], place[k]));
        staticObject.push_back(scene.expose(ev[k], B));
    }
    const int w = scene.w, h = scene.h;
    MP_Pre_calcPixelMWtable(0.5f);

    // De-ghosting as the class layer drives it: master bitmap, one search per other exposure
    // (preview = full size here), then the signed box blur of every painted map.
    MP_UI_SetPreviewScalingFactor(1.0f);
    Bits master(static_cast<std::size_t>(w) * h);
    MP_convertToDeGhostMTB(moving[1].data(), master.data(), w, h, nullptr, nullptr);
    const float strength = 1.0f;
    std::vector<Map> previewMaps(3, Map(static_cast<std::size_t>(w) * h, 0)), fullMaps = previewMaps;
    testing::internal::CaptureStdout();
    for (int k : {0, 2}) {
        ASSERT_EQ(MP_CalcDeGhost(w, h, w, h, moving[k].data(), master.data(), strength, previewMaps[k].data(),
                                 fullMaps[k].data()),
                  1)
            << k;
        EXPECT_EQ(previewMaps[k], fullMaps[k]) << "preview and full size are the same here";
        MP_Params blur{};
        blur.p[0][0] = static_cast<float>(std::max(w, h)) * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
        blur.p[1][0] = 2.0f;
        ASSERT_EQ(MP_BlurSignedShortBuffer(w, h, fullMaps[k].data(), fullMaps[k].data(), 0, 2, &blur), MP_SUCCESS);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
    EXPECT_EQ(out.rfind("DeGhost MinError: 0.080000 - mtb45: ", 0), 0u) << out;

    // The minority exposures lose weight where their content disagrees with the master: at their
    // own object and at the master's.
    auto at = [w](const Map& m, const Rect& r) {
        return m[static_cast<std::size_t>(r.y + r.size / 2) * w + r.x + r.size / 2];
    };
    EXPECT_LT(at(fullMaps[0], A), -10000);
    EXPECT_LT(at(fullMaps[0], B), -10000);
    EXPECT_LT(at(fullMaps[2], C), -10000);
    EXPECT_LT(at(fullMaps[2], B), -10000);
    EXPECT_EQ(at(fullMaps[2], A), 0);
    EXPECT_EQ(at(fullMaps[0], C), 0);

    const auto clean = merge(staticObject, nullptr);
    const auto ghosted = merge(moving, nullptr);
    bool balanced = false;
    const auto deghosted = merge(moving, &fullMaps, &balanced);
    EXPECT_TRUE(balanced) << "the removed areas are balanced toward the master";
    for (const Rect& r : {A, C}) {
        const double reference = stripeContrast(clean, w, r);  // background only
        const double ghost = std::abs(stripeContrast(ghosted, w, r) - reference);
        const double left = std::abs(stripeContrast(deghosted, w, r) - reference);
        EXPECT_GT(ghost, 8000.0) << "the object leaves a visible ghost at x " << r.x;
        EXPECT_LT(left, 0.15 * ghost) << "at x " << r.x;
    }
    // The master's object stays whole at B.
    EXPECT_GT(stripeContrast(deghosted, w, B), 0.8 * stripeContrast(clean, w, B));
}

// ---------------------------------------------------------------------------------------------
// Luminance balance

struct Balance {
    int w, h;
    std::vector<unsigned short> master, result;
    std::vector<Map> maps;
    MP_HDR_DATA rec{};

    Balance(int width, int height, Pixel resultPx, Pixel masterPx, const std::vector<short>& mapValues)
        : w(width), h(height)
    {
        master = TestImages::Filled(w, h, masterPx).pixels;
        result = TestImages::Filled(w, h, resultPx).pixels;
        MP_HDRClearData(&rec);
        rec.width = w;
        rec.height = h;
        rec.master = master.data();
        rec.result = result.data();
        maps.reserve(mapValues.size());
        for (std::size_t k = 0; k < mapValues.size(); ++k) {
            maps.emplace_back(static_cast<std::size_t>(w) * h, mapValues[k]);
            rec.manualweightmap[2 * k] = maps.back().data();  // every other slot stays empty
        }
    }
    Pixel at(int x, int y) const
    {
        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
        return {result[i], result[i + 1], result[i + 2]};
    }
};

TEST_F(DeGhost, LuminanceBalancePullsRemovedAreasToTheMaster)
{
    MP_Pre_calcPixelMWtable(0.5f);  // offsets equal to the map values
    struct Case {
        const char* what;
        std::vector<short> maps;
        Pixel result, master, expected;
    };
    const Case cases[] = {
        {"two removals: full master ratio", {-32767, -32767}, {1000, 2000, 3000}, grey(4000), {2000, 4000, 6000}},
        {"full ratio saturates", {-32767, -32767, -32767}, {40000, 8000, 12000}, grey(60000), {65535, 24000, 36000}},
        {"black result pixels stay", {-32767, -32767}, grey(0), grey(30000), grey(0)},
        {"a kept exposure cancels the removal",
         {-32767, -32767, 32767},
         {1000, 2000, 3000},
         grey(4000),
         {1000, 2000, 3000}},
        {"neutral maps", {0, 0}, {1000, 2000, 3000}, grey(4000), {1000, 2000, 3000}},
        {"no maps", {}, {1000, 2000, 3000}, grey(4000), {1000, 2000, 3000}},
    };
    for (const Case& c : cases) {
        Balance b(40, 30, c.result, c.master, c.maps);
        ASSERT_EQ(MP_CalcDeGhostLuminanceBalance(&b.rec, b.w, b.h), MP_SUCCESS) << c.what;
        EXPECT_EQ(b.at(0, 0), c.expected) << c.what;
        EXPECT_EQ(b.at(39, 29), c.expected) << c.what;
        EXPECT_EQ(b.at(20, 15), c.expected) << c.what;
    }

    // One removal gives about half the plane's range: a partial pull toward the master.
    Balance half(40, 30, grey(1000), grey(3000), {-32767});
    ASSERT_EQ(MP_CalcDeGhostLuminanceBalance(&half.rec, 40, 30), MP_SUCCESS);
    EXPECT_GT(half.at(20, 15)[0], 2900);
    EXPECT_LT(half.at(20, 15)[0], 3000);
}

TEST_F(DeGhost, LuminanceBalanceSpreadsOverTheBlurRadiusAndWrapsInPanoramas)
{
    MP_Pre_calcPixelMWtable(0.5f);
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        Balance b(100, 20, grey(1000), grey(3000), {0, 0});
        for (auto& m : b.maps)
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 10; ++x) m[static_cast<std::size_t>(y) * 100 + x] = -32767;
        ASSERT_EQ(MP_CalcDeGhostLuminanceBalance(&b.rec, 100, 20), MP_SUCCESS);
        EXPECT_GT(b.at(2, 10)[0], 2000) << panorama;   // inside the removal
        EXPECT_GT(b.at(14, 10)[0], 1000) << panorama;  // within the radius (10)
        EXPECT_EQ(b.at(50, 10)[0], 1000) << panorama;  // far away
        EXPECT_EQ(b.at(97, 10)[0] > 1000, panorama == 1) << "the far edge meets the removal only when wrapping";
    }
}

TEST_F(DeGhost, LuminanceBalanceFailures)
{
    MP_Pre_calcPixelMWtable(0.5f);
    Balance b(8, 6, grey(1000), grey(3000), {-32767, -32767});
    const auto before = b.result;
    EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(nullptr, 8, 6), MP_ZEROPOINTER);
    b.rec.master = nullptr;
    EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&b.rec, 8, 6), MP_OUTOFMEMORY);
    b.rec.master = b.master.data();
    b.rec.result = nullptr;
    EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&b.rec, 8, 6), MP_ZEROPOINTER);
    b.rec.result = b.result.data();
    EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&b.rec, 0, 6), MP_NORESOLUTION);
    // A size other than the record's: the maps and pictures hold 8 x 6 pixels, nothing else is read.
    for (const auto& [w, h] : {std::pair{9, 6}, std::pair{8, 7}, std::pair{64, 64}, std::pair{4, 3}})
        EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&b.rec, w, h), MP_NORESOLUTION) << w << " x " << h;
    g_failNothrowArrays = true;
    EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&b.rec, 8, 6), MP_OUTOFMEMORY);
    g_failNothrowArrays = false;
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&b.rec, 8, 6), MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(b.result, before);
}

// ---------------------------------------------------------------------------------------------
// Motion map

TEST_F(DeGhost, MotionMapColoursTheSpreadOfTheExposures)
{
    unsigned short ramp[256 * 3];
    MP_DeGhostMotionRamp(ramp);
    EXPECT_EQ(ramp[0], static_cast<unsigned short>(0.7f * 65535.0f));
    EXPECT_EQ(ramp[1], static_cast<unsigned short>(0.5f * 65535.0f));
    EXPECT_EQ(ramp[255 * 3], 65535);
    EXPECT_NEAR(ramp[255 * 3 + 1], 0.0195 * 65535, 2.0);

    struct Case {
        std::vector<Pixel> exposures;
        int index;
    };
    const Case cases[] = {
        {{grey(5000), grey(5000), grey(5000)}, 0},
        {{grey(0), grey(65535)}, 254},                         // d = 3 * 0.33333
        {{Pixel{0, 0, 0}, Pixel{65535, 0, 0}, grey(0)}, 147},  // d = 0.33333
        {{grey(12345)}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        std::vector<Image16> images;
        for (const Pixel& p : c.exposures) images.push_back(TestImages::Filled(6, 5, p));
        std::vector<unsigned short> result(6 * 5 * 3, 7);
        MP_HDR_DATA rec{};
        MP_HDRClearData(&rec);
        rec.width = 6;
        rec.height = 5;
        rec.result = result.data();
        for (std::size_t k = 0; k < images.size(); ++k) rec.image[k * 3] = images[k].data();
        ASSERT_EQ(MP_UI_calcMotionMap(&rec, 1, 4), MP_SUCCESS);
        for (int y = 0; y < 5; ++y)
            for (int c3 = 0; c3 < 18; ++c3) {
                const unsigned short expected = (y >= 1 && y < 4) ? ramp[c.index * 3 + c3 % 3] : 7;
                ASSERT_EQ(result[static_cast<std::size_t>(y) * 18 + c3], expected) << c.index << " row " << y;
            }
    }
    EXPECT_EQ(MP_UI_calcMotionMap(nullptr, 0, 1), MP_ZEROPOINTER);
}

}  // namespace
