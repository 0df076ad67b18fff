#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>

#include "AllocationSweep.h"
#include "KernelRecords.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_SmokeFire.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using TestSupport::KernelDriver;

constexpr float kPreview = 0.25f;

std::unique_ptr<MP_Params> smokeDefaults()
{
    auto p = KernelRecords::CpuRecord();
    p->previewscalingfactor = kPreview;
    const float rows[7] = {0.25f, 0.0f, 0.75f, 0.50f, 0.40f, 0.70f, 0.0f};
    for (int r = 0; r < 7; ++r) p->p[r][0] = rows[r];
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 0.1f;
    p->p[8][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> fireDefaults()
{
    auto p = KernelRecords::CpuRecord();
    p->previewscalingfactor = kPreview;
    const float rows[7] = {0.25f, 0.50f, 0.40f, 0.50f, 0.50f, 0.50f, 0.0f};
    for (int r = 0; r < 7; ++r) p->p[r][0] = rows[r];
    p->p[7][2] = 0.7f, p->p[7][3] = 0.22f, p->p[7][4] = 0.05f;
    p->p[8][1] = 100.0f;
    return p;
}

struct Outcome {
    Image16 out;
    std::string printed;
    int status = MP_SUCCESS;
};

Outcome run(KernelDriver driver, const Image16& source, const MP_Params& controls)
{
    auto p = std::make_unique<MP_Params>(controls);
    Outcome r{TestImages::Filled(source.width, source.height, {1, 2, 3}), {}, MP_SUCCESS};
    Image16 input = source;
    testing::internal::CaptureStdout();
    r.status = driver(source.width, source.height, input.data(), r.out.data(), 6, 6, p.get());
    r.printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(input.pixels, source.pixels) << "the source was written";
    return r;
}

int changedPixels(const Image16& a, const Image16& b)
{
    int n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 3)
        n += a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] || a.pixels[i + 2] != b.pixels[i + 2];
    return n;
}

class SmokeFire : public testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

}  // namespace

TEST_F(SmokeFire, PrintsItsStageLinesOnEveryCall)
{
    const std::string t = " *[0-9]+\\.[0-9]{2} ms ";
    const std::string common = t + "reduce LocalContrast\r\n" + t + "create tables\r\n" + t + "create gradient data\r\n" +
                               t + "smooth gradient data\r\n";
    auto tiny = fireDefaults();
    tiny->previewscalingfactor = 0.004f;  // (40 + 32) 0.2 sqrt(0.004) < 1: no glow
    struct Case {
        const char* name;
        KernelDriver driver;
        std::unique_ptr<MP_Params> controls;
        std::string lines;
    } cases[] = {
        {"smoke", MP_calcPixelSmoke, smokeDefaults(),
         common + t + "create alldata vector field\r\n" + t + "Rotate Buffer\r\n" + t + "calc streaks\r\n" + t +
             "rotate Back\r\n" + t + "soften\r\n" + t + "merge\r\n"},
        {"fire", MP_calcPixelFire, fireDefaults(),
         common + t + "Rotate Buffer\r\n" + t + "calc streaks\r\n" + t + "rotate Back\r\n" + t +
             "normalize glow - [0-9]+\\.[0-9]{6}\r\n" + t + "merge base\r\n" + t + "soften\r\n" + t + "merge\r\n"},
        {"fire, tiny preview", MP_calcPixelFire, std::move(tiny),
         common + t + "Rotate Buffer\r\n" + t + "calc streaks\r\n" + t + "rotate Back\r\n" + t +
             "normalize glow - [0-9]+\\.[0-9]{6}\r\n" + t + "merge base\r\n"},
    };
    const Image16 picture = TestImages::Noise(40, 32, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int output : {0, 1}) {
            MP_UI_SetShowExecuteKernelOutput(output);
            const Outcome r = run(c.driver, picture, *c.controls);
            MP_UI_SetShowExecuteKernelOutput(0);
            ASSERT_EQ(r.status, MP_SUCCESS);
            EXPECT_TRUE(std::regex_match(r.printed, std::regex(c.lines))) << r.printed;
        }
    }
}

TEST_F(SmokeFire, TheSameSettingsGiveTheSamePictureOnAnyNumberOfThreads)
{
    // Every streak deposit counts, whichever thread makes it; the swirl pattern depends on
    // "Variation" alone, not on what the engine's generator did before.
    const Image16 picture = TestImages::Noise(61, 47, 17);
    auto varied = smokeDefaults();
    varied->p[6][0] = 0.3f;
    struct Case {
        const char* name;
        KernelDriver driver;
        std::unique_ptr<MP_Params> controls;
    } cases[] = {{"smoke", MP_calcPixelSmoke, smokeDefaults()}, {"fire", MP_calcPixelFire, fireDefaults()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetIdealThreadCount(1);
        const Outcome one = run(c.driver, picture, *c.controls);
        MP_UI_SetIdealThreadCount(2);
        const Outcome two = run(c.driver, picture, *c.controls);
        MP_UI_SetIdealThreadCount(8);
        const Outcome eight = run(c.driver, picture, *c.controls);
        ASSERT_EQ(one.status, MP_SUCCESS);
        EXPECT_GT(changedPixels(one.out, picture), picture.width * picture.height / 4);
        EXPECT_EQ(one.out.pixels, two.out.pixels);
        EXPECT_EQ(one.out.pixels, eight.out.pixels);
    }
    const Outcome first = run(MP_calcPixelSmoke, picture, *varied);
    const Outcome again = run(MP_calcPixelSmoke, picture, *varied);
    const Outcome other = run(MP_calcPixelSmoke, picture, *smokeDefaults());
    EXPECT_EQ(first.out.pixels, again.out.pixels);
    EXPECT_NE(first.out.pixels, other.out.pixels) << "Variation chooses another swirl";
}

TEST_F(SmokeFire, SmokeOnlyDarkensAndFireOnlyBrightens)
{
    // Black smoke over the picture, fire light added to it (normal blend at full opacity).
    const Image16 picture = TestImages::Noise(48, 40, 5);
    auto black = smokeDefaults();
    black->p[7][2] = black->p[7][3] = black->p[7][4] = 0.0f;
    const Outcome smoke = run(MP_calcPixelSmoke, picture, *black);
    const Outcome fire = run(MP_calcPixelFire, picture, *fireDefaults());
    ASSERT_EQ(smoke.status, MP_SUCCESS);
    ASSERT_EQ(fire.status, MP_SUCCESS);
    int darker = 0, brighter = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        ASSERT_LE(smoke.out.pixels[i], picture.pixels[i]) << i;
        ASSERT_GE(fire.out.pixels[i], picture.pixels[i]) << i;
        darker += smoke.out.pixels[i] < picture.pixels[i];
        brighter += fire.out.pixels[i] > picture.pixels[i];
    }
    EXPECT_GT(darker, static_cast<int>(picture.pixels.size() / 4));
    EXPECT_GT(brighter, static_cast<int>(picture.pixels.size() / 4));
}

TEST_F(SmokeFire, ShapeAreasChooseWhereStreaksStart)
{
    // A small disc on the left: streaks start only there and drift little, so the right side stays
    // as it was, while the same run without the disc changes it.
    const Image16 picture = TestImages::Noise(64, 48, 9);
    for (const bool fire : {false, true}) {
        SCOPED_TRACE(fire ? "fire" : "smoke");
        const KernelDriver driver = fire ? MP_calcPixelFire : MP_calcPixelSmoke;
        auto shaped = fire ? fireDefaults() : smokeDefaults();
        shaped->p[0][0] = 0.0f;
        if (fire) shaped->p[3][0] = 0.0f;  // no glow spread over the whole picture
        auto open = std::make_unique<MP_Params>(*shaped);
        const float disc[8] = {1.0f, 0.1f, 0.1f, 0.0f, 0.5f, 1.0f, 0.15f, 0.5f};  // centre (10, 24), radius 6
        std::copy(disc, disc + 8, shaped->p[9]);
        const Outcome inside = run(driver, picture, *shaped);
        const Outcome everywhere = run(driver, picture, *open);
        ASSERT_EQ(inside.status, MP_SUCCESS);
        int changedFar = 0, changedFarOpen = 0, changedNear = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                for (int k = 0; k < 3; ++k) {
                    const bool far = x >= 48;
                    // Without any deposit the merges still round-trip through floats: one level.
                    const auto changed = [&](const Image16& out) {
                        return std::abs(out.at(x, y, k) - picture.at(x, y, k)) > 1;
                    };
                    changedFar += far && changed(inside.out);
                    changedFarOpen += far && changed(everywhere.out);
                    changedNear += x < 20 && changed(inside.out);
                }
        EXPECT_EQ(changedFar, 0);
        EXPECT_GT(changedFarOpen, 100);
        EXPECT_GT(changedNear, 100);
    }
}

TEST_F(SmokeFire, SmoothingZeroStillSoftensTheSmokeWithFiveWideBoxes)
{
    // "Glättung" 0 leaves the gradient data unblurred, yet the density plane is still softened with
    // kernel size 6 in 3 passes: boxes of 5 pixels. A box of 5 along a row spreads each deposit evenly
    // over the five classes x mod 5, so smoke that keeps clear of the left and right borders has the
    // same sum over the columns of every class; pixel-wide streak deposits, or boxes of another width,
    // do not. The density comes back from black smoke over a bright picture: E = S (1 - sqrt(3 a)).
    constexpr int W = 100, H = 48;
    const Image16 noise = TestImages::Noise(W, H, 31);
    const Image16 picture = TestImages::Generated(W, H, [&](int x, int y) {
        TestImages::Pixel v = noise.pixel(x, y);
        for (unsigned short& c : v) c = static_cast<unsigned short>(40000 + c / 3);
        return v;
    });
    auto p = smokeDefaults();
    p->p[0][0] = 0.0f;  // "Glättung"
    p->p[2][0] = 0.3f;  // thin smoke: no pixel shows the colour alone
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 0.0f;
    const float disc[8] = {1.0f, 0.05f, 0.05f, 0.0f, 0.5f, 1.0f, 0.5f, 0.7f};  // centre (50, 34), radius 5
    std::copy(disc, disc + 8, p->p[9]);
    const Outcome r = run(MP_calcPixelSmoke, picture, *p);
    ASSERT_EQ(r.status, MP_SUCCESS);
    double classes[5] = {}, total = 0.0, border = 0.0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double a = 0.0;
            for (int c = 0; c < 3; ++c) {
                ASSERT_GT(r.out.at(x, y, c), 0) << x << ", " << y;
                const double thin = std::max(0.0, 1.0 - double(r.out.at(x, y, c)) / picture.at(x, y, c));
                a += thin * thin / 9.0;
            }
            classes[x % 5] += a;
            total += a;
            if (x < 8 || x >= W - 8) border += a;
        }
    ASSERT_GT(total, 0.05) << "too little smoke to weigh";
    EXPECT_LT(border, 1e-4 * total) << "the smoke reaches the borders";
    // Even to the output's 16-bit steps; boxes of 7 (kernel size 9) are off by 0.4 %, no boxes by 15 %.
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(classes[k], total / 5, 1e-4 * total) << "x mod 5 = " << k;
}

TEST_F(SmokeFire, ATinyFirePreviewMergesOnceWithTheLayerBlend)
{
    // Without a glow radius the flames merge once, through the full merge: half the layer opacity
    // gives half the change.
    Image16 picture = TestImages::Noise(40, 32, 21);
    for (unsigned short& v : picture.pixels) v /= 4;  // dark enough that no flame clips
    auto full = fireDefaults();
    full->previewscalingfactor = 0.004f;
    full->p[2][0] = 0.01f;  // the faintest heat: flames of about a quarter
    auto half = std::make_unique<MP_Params>(*full);
    half->p[8][1] = 50.0f;
    const Outcome a = run(MP_calcPixelFire, picture, *full);
    const Outcome b = run(MP_calcPixelFire, picture, *half);
    ASSERT_EQ(a.status, MP_SUCCESS);
    ASSERT_EQ(b.status, MP_SUCCESS);
    ASSERT_GT(changedPixels(a.out, picture), 100);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        ASSERT_NEAR(b.out.pixels[i], (a.out.pixels[i] + picture.pixels[i]) / 2.0, 1.5) << i;
}

TEST_F(SmokeFire, PresetsOutsideTheSliderRangeCountAsTheirEnds)
{
    const Image16 picture = TestImages::Noise(40, 32, 8);
    for (const bool fire : {false, true}) {
        SCOPED_TRACE(fire ? "fire" : "smoke");
        const KernelDriver driver = fire ? MP_calcPixelFire : MP_calcPixelSmoke;
        auto wild = fire ? fireDefaults() : smokeDefaults();
        wild->p[0][0] = 7.0f, wild->p[fire ? 4 : 3][0] = -3.0f, wild->p[5][0] = 40.0f;
        auto ends = std::make_unique<MP_Params>(*wild);
        ends->p[0][0] = 1.0f, ends->p[fire ? 4 : 3][0] = 0.0f, ends->p[5][0] = 1.0f;
        const Outcome a = run(driver, picture, *wild);
        const Outcome b = run(driver, picture, *ends);
        ASSERT_EQ(a.status, MP_SUCCESS);
        EXPECT_EQ(a.out.pixels, b.out.pixels);
    }
}

TEST_F(SmokeFire, EveryFailedAllocationLeavesTheDestination)
{
    // Including the local-contrast step's own buffers: its failure ends the run before any pixel.
    const Image16 picture = TestImages::Noise(40, 32, 4);
    testing::internal::CaptureStdout();
    TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(MP_calcPixelSmoke, picture, *smokeDefaults(), 5);
    TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(MP_calcPixelFire, picture, *fireDefaults(), 5);
    testing::internal::GetCapturedStdout();
}
