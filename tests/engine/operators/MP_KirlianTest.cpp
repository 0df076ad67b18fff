/*
 * Runs three picture drivers, a glow and two flow blurs called soft and fluid, on small generated
 * pictures and checks pixels, status and printed stage lines. A test builds a control record with
 * kirlianDefaults() or flowDefaults(), changes the few rows it is about and passes it to run(),
 * which works on copies and returns the picture, the captured output and the status. Expected
 * values come from arithmetic written out in the test, from the local contrast step called on its
 * own, or from a second run under other settings. The thread count, the random seed and the cancel
 * request live outside the record, so the fixture or the test sets them before the driver is
 * called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "AllocationSweep.h"
#include "KernelRecords.h"
#include "MP_Kirlian.h"
#include "MP_KernelOutline.h"
#include "MP_LocalContrast.h"
#include "MP_Params.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using TestSupport::KernelDriver;

constexpr float kPreview = 0.25f;  // window radius 6, smoothing 5: small pictures show whole streaks

// Builds a fresh record per call, so a test may overwrite rows freely. The tests below rely on row
// 3 as the share of the flattened picture in the result, row 4 as the streak direction and row 6
// as the unrest, which at 0 keeps the streaks straight.
std::unique_ptr<MP_Params> kirlianDefaults()
{
    auto p = KernelRecords::CpuRecord();
    p->previewscalingfactor = kPreview;
    const float rows[7] = {0.40f, 0.50f, 0.35f, 1.00f, 1.00f, 0.50f, 0.00f};
    for (int r = 0; r < 7; ++r) p->p[r][0] = rows[r];
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 1.0f;
    p->p[8][1] = 100.0f;
    return p;
}

// The flow blurs have only three sliders, so the 100 sits in row 3 here and not in row 8 as for
// the glow. Row 4 stays free for the additive shape that one test writes into it.
std::unique_ptr<MP_Params> flowDefaults(float smoothing, float length, float cohesion)
{
    auto p = KernelRecords::CpuRecord();
    p->previewscalingfactor = kPreview;
    p->p[0][0] = smoothing;
    p->p[1][0] = length;
    p->p[2][0] = cohesion;
    p->p[3][1] = 100.0f;
    return p;
}

// A bright disc on a dark ground.
Image16 disc(int w, int h)
{
    // The radius is fixed at 9 pixels whatever the size, so a 40 x 30 picture has its disc around
    // (20, 15) with ground on all sides. The channels differ, 50000, 40000 and 25000 inside, so
    // mixed-up channels would show.
    return TestImages::Generated(w, h, [w, h](int x, int y) {
        const double r = std::hypot(x - w / 2.0, y - h / 2.0);
        const unsigned short v = r < 9.0 ? 50000 : 6000;
        return TestImages::Pixel{v, static_cast<unsigned short>(v * 0.8), static_cast<unsigned short>(v * 0.5)};
    });
}

struct Outcome {
    Image16 out;
    std::string printed;
    int status = MP_SUCCESS;
};

// The driver takes non-const pointers, so it gets copies of the record and the source; that keeps
// the caller's record usable for a second run and lets the source be compared afterwards. The
// destination starts as {1, 2, 3}, not as the source, so pixels the driver never wrote stand out.
// The check is an EXPECT because ASSERT macros need a function returning void.
Outcome run(KernelDriver driver, const Image16& source, const MP_Params& controls)
{
    auto p = std::make_unique<MP_Params>(controls);
    Outcome r{TestImages::Filled(source.width, source.height, {1, 2, 3}), {}, MP_SUCCESS};
    Image16 input = source;
    testing::internal::CaptureStdout();
    // GoogleTest allows one stdout capture at a time, so run() must not be called while a test
    // holds a capture of its own.
    r.status = driver(source.width, source.height, input.data(), r.out.data(), 6, 6, p.get());
    r.printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(input.pixels, source.pixels) << "the source was written";
    return r;
}

class Kirlian : public testing::Test {
protected:
    // Runs before each test, so the counts of 1 and 8 set by the thread test do not carry over
    // into the next one.
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

}  // namespace

TEST_F(Kirlian, PrintsItsStageLinesOnEveryCall)
{
    // Times vary from run to run, so only their form is fixed: optional padding, digits, a point
    // and exactly two decimals, as in "  12.34 ms ".
    const std::string t = " *[0-9]+\\.[0-9]{2} ms ";
    struct Case {
        const char* name;
        KernelDriver driver;
        std::unique_ptr<MP_Params> controls;
        std::string lines;
    };
    Case cases[] = {
        {"glow", MP_calcPixelKirlian, kirlianDefaults(),
         t + "reduce LocalContrast\r\n" + t + "create tables\r\n" + t + "create gradient data\r\n" + t +
             "smooth gradient data\r\n" + t + "create random vector field\r\n" + t + "calc streaks\r\n" + t +
             "normalize glow - [0-9]+\\.[0-9]{6}\r\n" + t + "merge\r\n"},
        {"soft", MP_calcPixelSoftKirlian, flowDefaults(0.4f, 0.495f, 0.25f),
         t + "create tables\r\n" + t + "create gradient data\r\n" + t + "smooth gradient data\r\n" + t +
             "calc streaks\r\n" + t + "merge\r\n"},
        {"fluid", MP_calcPixelFluidKirlian, flowDefaults(0.35f, 0.748f, 0.95f), ""},
    };
    const Image16 picture = disc(40, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second call must print the same lines as the first, so a stage may not fall silent
        // because an earlier call has already done its work.
        for (int call = 0; call < 2; ++call) {
            const Outcome r = run(c.driver, picture, *c.controls);
            ASSERT_EQ(r.status, MP_SUCCESS);
            // regex_match has to cover the whole output, so a missing, additional or reordered
            // line fails, which a search would let through.
            EXPECT_TRUE(std::regex_match(r.printed, std::regex(c.lines))) << r.printed;
        }
    }
}

TEST_F(Kirlian, AFlatPictureDrawsNoStreakAndReturnsItsShareOfTheFlattenedPicture)
{
    const Image16 flat = TestImages::Filled(36, 28, {30000, 20000, 10000});
    auto controls = kirlianDefaults();
    controls->p[3][0] = 0.6f;
    const Outcome r = run(MP_calcPixelKirlian, flat, *controls);
    ASSERT_EQ(r.status, MP_SUCCESS);
    EXPECT_NE(r.printed.find("ms normalize glow - 0.000000\r\n"), std::string::npos) << r.printed;

    // The flattened picture: the local contrast step on its own, with the rows the driver gives it.
    auto lc = std::make_unique<MP_Params>(*controls);
    // The copy still carries the glow's sliders, which would mean something else to the local
    // contrast step. Rows 0 to 4 are therefore overwritten, row 4 completely, since its 1.0 would
    // otherwise leak in.
    lc->p[0][0] = 0.2f;
    lc->p[1][0] = 0.0f;
    TestSupport::SetFlatMask(*lc, 2, 1.0f);
    lc->p[3][0] = 0.0f;
    lc->p[3][1] = 100.0f;
    std::fill(std::begin(lc->p[4]), std::end(lc->p[4]), 0.0f);
    // The table is requested before the step runs, with trunc(100 * 0.25) = 25 at this preview
    // scale. A different kPreview changes this argument as well.
    MP_setKernelSuperquadricTable(static_cast<int>(100.0f * kPreview), lc.get());
    Image16 input = flat, flattened = flat;
    ASSERT_EQ(MP_calcPixelLocalContrast(flat.width, flat.height, input.data(), flattened.data(), 6, 6, lc.get()),
              MP_SUCCESS);
    // With no glow to add, only the 0.6 share remains: a flattened value of 30000 must come out as
    // 18000, give or take 1 for rounding.
    for (std::size_t i = 0; i < flat.pixels.size(); ++i)
        ASSERT_NEAR(r.out.pixels[i], 65535.0 * (0.6 * flattened.pixels[i] / 65535.0), 1.0) << i;
}

TEST_F(Kirlian, WithoutTheOriginalTheNormalisedGlowIsLeft)
{
    auto controls = kirlianDefaults();
    controls->p[2][0] = 0.1f;  // glow target 12 * 0.01 * 1.25 + 0.25 = 0.4
    controls->p[3][0] = 0.0f;
    const Outcome r = run(MP_calcPixelKirlian, disc(48, 40), *controls);
    ASSERT_EQ(r.status, MP_SUCCESS);
    // The maximum runs over all three channels together, so the target of 0.4 * 65535 = 26214
    // applies to the brightest channel value, not to each channel.
    const int brightest = *std::max_element(r.out.pixels.begin(), r.out.pixels.end());
    EXPECT_NEAR(brightest, 0.4 * 65535.0, 3.0);
    EXPECT_GT(std::count(r.out.pixels.begin(), r.out.pixels.end(), 0), 0);  // black where no streak passes
}

TEST_F(Kirlian, TheBaseSliderReversesTheStreaks)
{
    // A dark left half beside a bright right half: the glow's centre of mass lies on the dark side
    // at "dunkel" (streaks run towards darker neighbours) and on the bright side at "hell".
    constexpr int kW = 80, kH = 24, kEdge = 40;
    const Image16 step = TestImages::Generated(kW, kH, [](int x, int) {
        const unsigned short v = x < kEdge ? 8000 : 40000;
        return TestImages::Pixel{v, v, v};
    });
    // Measures from pixel centres, so an even glow over 80 columns gives exactly 40, the edge
    // itself; the margins of 5 below thus demand a real shift. An all-black result gives 0 / 0, a
    // NaN, which fails both comparisons.
    const auto centre = [](const Image16& out) {
        double mass = 0, moment = 0;
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                const double v = out.at(x, y, 0) + out.at(x, y, 1) + out.at(x, y, 2);
                mass += v;
                moment += v * (x + 0.5);
            }
        return moment / mass;
    };
    auto controls = kirlianDefaults();
    // The source has to be out of the result, because its bright right half would pull the centre
    // to the right in both runs.
    controls->p[3][0] = 0.0f;  // the glow alone
    controls->p[4][0] = 0.0f;
    const Outcome dark = run(MP_calcPixelKirlian, step, *controls);
    controls->p[4][0] = 1.0f;
    const Outcome bright = run(MP_calcPixelKirlian, step, *controls);
    EXPECT_LT(centre(dark.out), kEdge - 5.0);
    EXPECT_GT(centre(bright.out), kEdge + 5.0);
}

TEST_F(Kirlian, UnrestCurvesTheStreaksTheSameWayOnEveryRun)
{
    auto controls = kirlianDefaults();
    const Outcome straight = run(MP_calcPixelKirlian, disc(48, 40), *controls);
    controls->p[6][0] = 0.05f;
    MP_UI_SetRandomSeed(77);
    const Outcome first = run(MP_calcPixelKirlian, disc(48, 40), *controls);
    EXPECT_EQ(MP_UI_GetRandomSeed(), 77);  // the random field has a generator of its own
    // A different seed before the second run makes the equality below meaningful: with the same
    // seed, a field drawn from the shared generator could match too. The comparison with the
    // straight run shows that the unrest had an effect at all.
    MP_UI_SetRandomSeed(1234);
    const Outcome second = run(MP_calcPixelKirlian, disc(48, 40), *controls);
    EXPECT_EQ(first.out.pixels, second.out.pixels);
    EXPECT_NE(first.out.pixels, straight.out.pixels);
}

TEST_F(Kirlian, EveryDriverGivesTheSamePictureOnOneAndOnEightThreads)
{
    auto curved = kirlianDefaults();
    curved->p[5][0] = 0.8f;
    curved->p[6][0] = 0.4f;
    struct Case {
        const char* name;
        KernelDriver driver;
        std::unique_ptr<MP_Params> controls;
    };
    Case cases[] = {{"glow, curved walks", MP_calcPixelKirlian, std::move(curved)},
                    {"soft", MP_calcPixelSoftKirlian, flowDefaults(0.4f, 0.495f, 0.25f)},
                    {"fluid", MP_calcPixelFluidKirlian, flowDefaults(0.35f, 0.748f, 0.95f)}};
    // Neither 61 nor 47 is a multiple of 8, so eight threads cannot get equal shares of rows or
    // columns.
    const Image16 picture = TestImages::Noise(61, 47, 17);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetIdealThreadCount(1);
        const Outcome one = run(c.driver, picture, *c.controls);
        MP_UI_SetIdealThreadCount(8);
        const Outcome eight = run(c.driver, picture, *c.controls);
        ASSERT_EQ(one.status, MP_SUCCESS);
        ASSERT_EQ(eight.status, MP_SUCCESS);
        EXPECT_EQ(one.out.pixels, eight.out.pixels);
    }
}

TEST_F(Kirlian, EveryFailedAllocationLeavesTheDestination)
{
    // The glow stops at a failed local-contrast step with that step's status, before any pixel of
    // the destination is written; so do the flow blurs, whose buffers all come before any work.
    struct Case {
        const char* name;
        KernelDriver driver;
        std::unique_ptr<MP_Params> controls;
    };
    Case cases[] = {{"glow", MP_calcPixelKirlian, kirlianDefaults()},
                    {"soft", MP_calcPixelSoftKirlian, flowDefaults(0.4f, 0.495f, 0.25f)},
                    {"fluid", MP_calcPixelFluidKirlian, flowDefaults(0.35f, 0.748f, 0.95f)}};
    const Image16 picture = TestImages::Noise(40, 32, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the stage lines of the many runs out of the test log. The capture has to be ended
        // in the same pass, or the next CaptureStdout() would abort.
        testing::internal::CaptureStdout();
        TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(c.driver, picture, *c.controls, 3);
        testing::internal::GetCapturedStdout();
    }
}

TEST_F(Kirlian, SoftKirlianAtMiddleCohesionLeavesThePicture)
{
    const Image16 picture = TestImages::Noise(33, 21, 2);
    const Outcome r = run(MP_calcPixelSoftKirlian, picture, *flowDefaults(0.4f, 0.495f, 0.5f));
    ASSERT_EQ(r.status, MP_SUCCESS);
    // Compared with the requantised picture, not the source, so the loss from number conversion is
    // allowed but any blur is not. For the fluid driver 0.5 is not neutral, since its drift
    // remains.
    EXPECT_EQ(r.out.pixels, TestSupport::Requantised(picture).pixels);
}

TEST_F(Kirlian, APixelOutsideEveryAdditiveShapeKeepsItsSource)
{
    const Image16 picture = TestImages::Noise(40, 30, 12);
    struct Case {
        const char* name;
        KernelDriver driver;
        std::unique_ptr<MP_Params> controls;
    };
    Case cases[] = {{"soft", MP_calcPixelSoftKirlian, flowDefaults(0.4f, 0.495f, 0.25f)},
                    {"fluid", MP_calcPixelFluidKirlian, flowDefaults(0.35f, 0.748f, 0.95f)}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        float* set = c.controls->p[4];
        // The last two values place the centre: 0.25 * 40 = 10 and 0.5 * 30 = 15. With radius 8
        // the disc ends near x = 18, well short of the 24 from which pixels must match exactly.
        const float values[8] = {1.0f, 0.2f, 0.3f, 0.0f, 0.5f, 1.0f, 0.25f, 0.5f};  // a disc on the left side
        std::copy(values, values + 8, set);
        const Outcome r = run(c.driver, picture, *c.controls);
        ASSERT_EQ(r.status, MP_SUCCESS);
        int changedInside = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const bool far = x >= 24;  // beyond the disc's reach (centre 10, radius 8)
                for (int k = 0; k < 3; ++k) {
                    if (far) {
                        ASSERT_EQ(r.out.at(x, y, k), picture.at(x, y, k)) << x << ", " << y;
                    }
                    // Looks at the 5 x 5 pixels around the centre, 75 channel values, of which
                    // more than 20 must change. Without this count a driver that only copied its
                    // source would pass.
                    if (std::abs(x - 10) < 3 && std::abs(y - 15) < 3 && r.out.at(x, y, k) != picture.at(x, y, k))
                        ++changedInside;
                }
            }
        EXPECT_GT(changedInside, 20);
    }
}

TEST_F(Kirlian, TheFluidWalkerRisesWithoutCohesion)
{
    // e = 0: no gradient pull, only the drift: the walker goes up its own column, 0.15 pixels per
    // step per step, and the pixel becomes the mean of the rows it visits.
    constexpr int kW = 9, kH = 40;
    // The slopes are chosen to stay within 16 bits over 40 rows: the first channel peaks at 58556
    // and the third falls to 5400, so no cast wraps around.
    const Image16 picture = TestImages::Generated(kW, kH, [](int x, int y) {
        return TestImages::Pixel{static_cast<unsigned short>(1500 * y + 7 * x), static_cast<unsigned short>(900 * y),
                                 static_cast<unsigned short>(60000 - 1400 * y)};
    });
    const auto controls = flowDefaults(0.0f, 0.61f, 0.5f);  // t = trunc(0.5 * 0.61 * 100) = 30 samples
    const Outcome r = run(MP_calcPixelFluidKirlian, picture, *controls);
    ASSERT_EQ(r.status, MP_SUCCESS);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double sum[3] = {0, 0, 0};
            int taken = 0;
            float p = static_cast<float>(y) + 0.5f, v = 0.0f;
            // Samples first and moves afterwards, so the starting row always counts. The speed
            // grows before the position changes, which puts the walker 0.15 * n * (n + 1) / 2 rows
            // up after n steps. From row 39 it leaves the picture at step 23, after 23 samples,
            // hence the division by taken and not by 30.
            for (;;) {
                for (int k = 0; k < 3; ++k) sum[k] += picture.at(x, static_cast<int>(p), k);
                if (++taken >= 30) break;
                v -= 0.15f;
                p += v;
                // The cast truncates towards zero, so a position between -1 and 0 still reads row
                // 0. From row 0 the walker goes 0.5, 0.35, 0.05, -0.40, and that last position
                // counts as one more sample of row 0.
                if (static_cast<int>(p) < 0) break;
            }
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(r.out.at(x, y, k), sum[k] / taken, 1.0) << x << ", " << y << ", " << k;
        }
    EXPECT_LT(r.out.at(4, kH - 1, 0), picture.at(4, kH - 1, 0));  // the bottom took colours from above
}

TEST_F(Kirlian, ACancelledFluidRunLeavesItsSource)
{
    const Image16 picture = TestImages::Noise(30, 20, 6);
    MP_UI_SetIsCalculatingCancelRequest(1);
    const Outcome r = run(MP_calcPixelFluidKirlian, picture, *flowDefaults(0.35f, 0.748f, 0.95f));
    // The request outlives the test, so it is withdrawn before the status is checked; left set, it
    // could cancel later runs.
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(r.status, MP_CANCELLED);  // run() checks the source
}
