/*
 * Runs the flash operator on small synthetic 16-bit pictures and checks its output against
 * properties that hold without a stored reference image. The tests start from one set of default
 * controls, change a few entries and compare renders with the source or with each other. Most go
 * through a helper that renders in place on copies and captures standard output, while the cancel
 * test calls the driver and the inner walk directly. Thread count and cancel request are global
 * engine state, so the count is set before each test and the request is cleared right after each
 * cancelled call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "KernelRecords.h"
#include "MP_LightningFlash.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

// The operator's defaults, layer normal at 100 %.
std::unique_ptr<MP_Params> defaults()
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 0.25f;
    p->p[1][0] = 0.75f;
    p->p[2][0] = 0.2f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.0f;
    p->p[6][0] = 0.5f;
    p->p[6][1] = 0.1f;
    p->p[6][2] = 0.5f;
    p->p[6][3] = 0.8f;
    p->p[7][2] = 0.31f;
    p->p[7][3] = 0.31f;
    p->p[7][4] = 0.35f;
    p->p[8][1] = 100.0f;
    return p;
}

// Runs the flash in place; the timing lines it prints go to *printed when given.
Image16 render(const Image16& source, const MP_Params& controls, std::string* printed = nullptr, int* status = nullptr)
{
    // The driver takes a mutable record, so it gets a copy and the caller can render the same
    // controls again or change one entry between runs.
    MP_Params p = controls;
    Image16 out = source;
    // The capture has to be closed by GetCapturedStdout before another one starts, because gtest
    // refuses a second active capture.
    testing::internal::CaptureStdout();
    // Source and destination are the same buffer, so these renders also exercise the in-place
    // path.
    const int rc = MP_calcPixelFlash(source.width, source.height, out.data(), out.data(), 6, 6, &p);
    const std::string text = testing::internal::GetCapturedStdout();
    if (printed) *printed = text;
    if (status)
        *status = rc;
    else
        EXPECT_EQ(rc, MP_SUCCESS);
    return out;
}

// Looks at channel 2 alone and counts strict increases, so a pixel that keeps its value or gets
// darker does not count.
int brighterPixels(const Image16& a, const Image16& source)
{
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y, 2) > source.at(x, y, 2)) ++n;
    return n;
}

class Flash : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
    // Uniform 3000 in each channel: light added anywhere shows as a value above 3000.
    const Image16 dark = TestImages::Filled(160, 120, {3000, 3000, 3000});
};

}  // namespace

TEST_F(Flash, PrintsItsFiveStagesOnEveryCall)
{
    auto controls = defaults();
    // regex_match has to cover the whole captured text, so an extra line, a missing stage or a
    // different order fails.
    const std::regex lines(
        " *[0-9]+\\.[0-9]{2} ms Clear Buffer\r\n *[0-9]+\\.[0-9]{2} ms Calc Streaks\r\n"
        " *[0-9]+\\.[0-9]{2} ms Add Streaks to Image\r\n *[0-9]+\\.[0-9]{2} ms gauss-soften Aura\r\n"
        " *[0-9]+\\.[0-9]{2} ms Add Aura to Image\r\n");
    // Energy 0 draws nothing, yet the five timing lines are still expected.
    for (float energy : {0.75f, 0.0f}) {
        SCOPED_TRACE(energy);
        controls->p[1][0] = energy;
        std::string printed;
        render(dark, *controls, &printed);
        EXPECT_TRUE(std::regex_match(printed, lines)) << printed;
    }
}

TEST_F(Flash, ControlsThatDrawNothing)
{
    struct Case {
        const char* name;
        int row, element;
        float value;
    } cases[] = {
        {"Energie 0", 1, 0, 0.0f},
        {"coinciding line ends", 6, 3, 0.1f},  // (0.5, 0.1) to (0.5, 0.1): no direction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto controls = defaults();
        controls->p[c.row][c.element] = c.value;
        // Noise covers many different levels, so a rounding step applied to unlit pixels would
        // show up in the exact comparison.
        const Image16 noise = TestImages::Noise(70, 50, 3);
        EXPECT_EQ(render(noise, *controls).pixels, noise.pixels);  // unlit pixels keep their exact values
    }
}

TEST_F(Flash, BranchingAndVariation)
{
    auto controls = defaults();
    controls->p[2][0] = 0.0f;
    render(dark, *controls);
    // The depth belongs to the latest run, so it is read before the next render; 1 means the main
    // bolt alone.
    EXPECT_EQ(MP_flashDepthReached(), 1) << "Teilung 0 draws no branch";
    controls->p[2][0] = 1.0f;
    controls->p[1][0] = 1.0f;
    render(TestImages::Filled(600, 400, {0, 0, 0}), *controls);  // a long bolt: about 580 steps
    EXPECT_GT(MP_flashDepthReached(), 2) << "branches of branches";

    controls = defaults();
    const Image16 none = render(dark, *controls);
    controls->p[5][0] = 0.0005f;  // trunc(0.5) = 0 re-seeding steps
    EXPECT_EQ(render(dark, *controls).pixels, none.pixels);
    controls->p[5][0] = 0.001f;
    const Image16 one = render(dark, *controls);
    EXPECT_NE(one.pixels, none.pixels);
    // Repeating the run must restart the same random sequence; state carried over from the
    // previous render would change the picture.
    EXPECT_EQ(render(dark, *controls).pixels, one.pixels) << "the same controls give the same bolt";
}

TEST_F(Flash, AuraBelowEightIsTheSharpPlaneAgain)
{
    // 160 x 120: ra = trunc(120 * 0.45 * a); a = 0.1 gives 5, whose 8 passes have radius 0.
    const Image16 black = TestImages::Filled(160, 120, {0, 0, 0});
    auto controls = defaults();
    controls->p[7][2] = controls->p[7][3] = controls->p[7][4] = 0.05f;  // nothing saturates
    controls->p[3][0] = 0.0f;
    const Image16 sharp = render(black, *controls);
    controls->p[3][0] = 0.1f;
    const Image16 small = render(black, *controls);
    int lit = 0;
    for (std::size_t i = 0; i < sharp.pixels.size(); ++i) {
        if (sharp.pixels[i] == 0) {
            ASSERT_LE(small.pixels[i], 1) << i;  // no light spread beyond the bolt (1.3 * below one level)
            continue;
        }
        ++lit;
        // The sharp value may have lost almost one level to truncation, which grows to 2.3 after
        // scaling, and the second render truncates once more. A sharp value of 100 must therefore
        // give 230 within 3.3.
        ASSERT_NEAR(small.pixels[i], 2.3 * sharp.pixels[i], 2.3 + 1.0) << i;  // (1 + 13 * 0.1) times
    }
    EXPECT_GT(lit, 100);
    controls->p[3][0] = 0.5f;  // ra = 27: the aura reaches far beyond the bolt
    EXPECT_GT(brighterPixels(render(black, *controls), black), 3 * brighterPixels(sharp, black));
}

TEST_F(Flash, GeometryNarrowsTheBoltAndIsNotBlended)
{
    auto controls = defaults();
    controls->p[3][0] = 0.0f;  // no aura
    float* set = controls->p[9];
    set[0] = 2.0f;  // subtractive, centred on the top edge, reaching half-way down
    set[1] = 2.0f;
    set[2] = 0.5f;
    set[3] = 0.0f;
    set[4] = 0.5f;
    set[5] = 1.0f;
    set[6] = 0.5f;
    set[7] = 0.0f;
    const Image16 cut = render(dark, *controls);
    int below = 0;
    for (int y = 0; y < dark.height; ++y)
        for (int x = 0; x < dark.width; ++x) {
            // Close to the top edge the geometry removes the bolt completely, so these rows must
            // match the source exactly.
            if (y < 15) {
                ASSERT_EQ(cut.pixel(x, y), dark.pixel(x, y)) << x << ", " << y;
            }
            // Row 60 is half of the height 120, where the geometry's reach ends and the bolt must
            // be visible again.
            if (y >= 60 && cut.at(x, y, 2) > 3000) ++below;
        }
    EXPECT_GT(below, 50);
    // Type 0 switches the geometry off, and the full bolt must light more pixels than the narrowed
    // one.
    controls->p[9][0] = 0.0f;
    EXPECT_GT(brighterPixels(render(dark, *controls), dark), brighterPixels(cut, dark));

    // A strong aura spreads light into the cut-out part: the layer pass has no geometry blend.
    controls->p[9][0] = 2.0f;
    controls->p[3][0] = 0.6f;
    const Image16 aura = render(dark, *controls);
    // Row 5 lies in the band that had to stay untouched without an aura, so light here can only
    // come from the aura.
    EXPECT_GT(aura.at(80, 5, 2), 3000);
}

TEST_F(Flash, DamagedPresetsStayBounded)
{
    auto controls = defaults();
    controls->p[0][0] = 1.0e9f;  // radius
    controls->p[1][0] = 1.0e9f;  // energy: E - 0.001 == E would never end
    controls->p[3][0] = 1.0e9f;  // aura
    const Image16 huge = render(dark, *controls);
    // The oversized controls must act exactly like 1, the upper end they are limited to, so both
    // renders have to be identical.
    for (int row : {0, 1, 3}) controls->p[row][0] = 1.0f;
    EXPECT_EQ(huge.pixels, render(dark, *controls).pixels);
}

TEST_F(Flash, CancelLeavesTheDestination)
{
    auto controls = defaults();
    Image16 out = dark;
    MP_Params p = *controls;
    MP_UI_SetIsCalculatingCancelRequest(1);
    testing::internal::CaptureStdout();
    const int rc = MP_calcPixelFlash(dark.width, dark.height, out.data(), out.data(), 6, 6, &p);
    testing::internal::GetCapturedStdout();
    // Cleared before the expectations, since the request is global and would also cancel later
    // runs.
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(out.pixels, dark.pixels);
    EXPECT_EQ(rc, MP_CANCELLED);

    // The walk itself, which runs in the caller's thread, stops at the request before its first stamp.
    std::vector<float> plane(static_cast<std::size_t>(dark.width) * dark.height * 3, 0.0f);
    MP_UI_SetIsCalculatingCancelRequest(1);
    const bool completed = MP_calcFlash(plane.data(), 1, dark.width, dark.height, &p, 1.0f, 4.0f, 1.0f, 0.01f, 0.0f,
                                        0.0f, 80.0f, 10.0f, 0.0f, 0.7f, 1.0f, 1.0f, 1.0f);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(plane, std::vector<float>(plane.size(), 0.0f));
    // The same arguments without the request complete and draw, which proves that the request
    // alone stopped the call above.
    EXPECT_TRUE(MP_calcFlash(plane.data(), 1, dark.width, dark.height, &p, 1.0f, 4.0f, 1.0f, 0.01f, 0.0f, 0.0f, 80.0f,
                             10.0f, 0.0f, 0.7f, 1.0f, 1.0f, 1.0f));
    EXPECT_NE(plane, std::vector<float>(plane.size(), 0.0f));
}
