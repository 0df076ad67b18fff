// Operator recipes and the hand-over plan: which calls an operator becomes, and where each call
// finds and leaves the picture over a whole run.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MP_LuminanceHD.h"
#include "MP_Params.h"
#include "MP_Recipes.h"
#include "MP_Settings.h"

namespace {

// Upload and read-back as a string, one "ud" pair per step ('-' for a flag not set).
std::string flags(const std::vector<MP_RunStep>& steps)
{
    std::string s;
    for (const MP_Handover& h : MP_PlanHandover(steps)) {
        s += h.upload ? 'u' : '-';
        s += h.download ? 'd' : '-';
        s += ' ';
    }
    return s;
}

}  // namespace

TEST(MP_PlanHandover, DeviceChainsBreakAtCpuCallsHostReadsAndOtherSources)
{
    constexpr MP_RunStep D = MP_STEP_DEVICE, O = MP_STEP_DEVICE_OTHER, C = MP_STEP_CPU, I = MP_STEP_IDLE,
                         R = MP_STEP_HOST_READ;
    struct Case {
        const char* name;
        std::vector<MP_RunStep> steps;
        const char* expected;
    };
    const Case cases[] = {
        {"empty", {}, ""},
        {"one device call", {D}, "ud "},
        {"device chain", {D, D, D}, "u- -- -d "},
        {"alternating", {D, C, D, C}, "ud ud ud ud "},
        {"chain around a CPU call", {D, D, C, D, D}, "u- -d ud u- -d "},
        {"idle calls are passed over", {D, I, D, I}, "u- ud -d ud "},
        {"a host read ends the chain", {D, R, D}, "ud ud ud "},
        {"another source never chains", {D, O, D}, "ud ud ud "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(flags(c.steps), c.expected);
    }
}

TEST(MP_RunRecipe, CallsFollowTheRowsAndTheSize)
{
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetTM3dIterations(0);
    struct Case {
        const char* kernel;
        bool fullSize;
        std::vector<std::string> calls;
    };
    const std::string hd = "MP_calcPixelDeNoiseLumHD";
    const Case cases[] = {
        {"MP_calcPixelDeNoiseLumHD", true, {hd, hd}},
        {"MP_calcPixelDeNoiseLumHD", false, {hd}},
        {"MP_calcPixelDeNoiseLumUHD", true, {"MP_calcPixelDeNoiseLumUHD", hd}},
        {"MP_calcPixelTMintense", false, {"MP_calcPixelTMintense"}},
        {"MP_calcPixelSepia", true, {"MP_calcPixelSepia"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kernel) + (c.fullSize ? " full" : " preview"));
        MP_Params params{};
        params.p[0][0] = 0.6f;
        params.p[1][0] = 0.4f;
        std::vector<std::string> calls;
        float covered = 0.0f;
        MP_RunRecipe(c.kernel, params, c.fullSize, [&](const MP_RecipeCall& call) {
            calls.push_back(call.kernel);
            EXPECT_NEAR(call.start, covered, 1e-6f);  // the calls cover the share in order
            covered += call.share;
        });
        EXPECT_EQ(calls, c.calls);
        // Tone mapping keeps one of its 2 t + 21 progress units for the end of the operator.
        EXPECT_LE(covered, 1.0f + 1e-6f);
        EXPECT_GE(covered, 20.0f / 21.0f - 1e-6f);
    }

    // The two-pass denoise: the first pass at normal 100 % on the layer row, the second with a
    // third of the noise and half the quality on the layer as given.
    MP_Params params{};
    params.p[0][0] = 0.6f;
    params.p[1][0] = 0.4f;
    params.p[3][0] = 2.0f;
    params.p[3][1] = 40.0f;
    std::vector<MP_Params> seen;
    MP_RunDeNoiseTwoPass(params, [&seen](const MP_RecipeCall& call) { seen.push_back(*call.params); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0].p[0][0], 0.6f);
    EXPECT_FLOAT_EQ(seen[0].p[3][0], 0.0f);
    EXPECT_FLOAT_EQ(seen[0].p[3][1], 100.0f);
    EXPECT_FLOAT_EQ(seen[1].p[0][0], 0.6f * 0.33333f);
    EXPECT_FLOAT_EQ(seen[1].p[1][0], 0.2f);
    EXPECT_FLOAT_EQ(seen[1].p[3][0], 2.0f);
    EXPECT_FLOAT_EQ(seen[1].p[3][1], 40.0f);
}

// The iterated denoise: as many runs as the noise, shrinking by 0.9659 a run (formed by repeated
// multiplication), stays above 0.001, at most N = trunc(199 "Iterationen" + 1); the quality halves.
TEST(MP_RunRecipe, IteratedDenoiseCountsItsRuns)
{
    struct Case {
        float sharpness, iterations;
        int runs;
    } cases[] = {{0.3f, 1.0f, 165}, {0.01f, 1.0f, 67}, {0.001f, 1.0f, 1}, {0.3f, 0.05f, 10}, {0.0f, 1.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sharpness << ", " << c.iterations);
        MP_Params params{};
        params.p[0][0] = c.sharpness;
        params.p[1][0] = 0.8f;
        params.p[2][0] = c.iterations;
        params.p[4][0] = 3.0f;
        params.p[4][1] = 50.0f;
        std::vector<MP_Params> seen;
        MP_RunRecipe("MP_calcPixelDeNoiseLumIterHD", params, true,
                     [&seen](const MP_RecipeCall& call) { seen.push_back(*call.params); });
        ASSERT_EQ(static_cast<int>(seen.size()), c.runs);
        float noise = c.sharpness, quality = 0.8f;
        for (std::size_t j = 0; j < seen.size(); ++j, noise *= 0.9659f, quality *= 0.5f) {
            EXPECT_EQ(seen[j].p[0][0], noise);
            EXPECT_EQ(seen[j].p[1][0], quality);
            EXPECT_EQ(seen[j].p[4][0], j + 1 == seen.size() ? 3.0f : 0.0f);  // the layer effect on the last run only
        }
    }
}

// The HD denoise's second run at the default quality 0.223 works at level 1: patch 1, search 2.
TEST(MP_RunRecipe, SecondDenoiseRunHalvesTheQualityLevel)
{
    MP_Params params{};
    params.p[0][0] = 0.3f;
    params.p[1][0] = 0.223f;
    std::vector<MP_LumHDShape> shapes;
    MP_RunDeNoiseTwoPass(params, [&shapes](const MP_RecipeCall& call) {
        shapes.push_back(MP_lumHDShape(MP_LUMHD_HD, call.params->p[1][0]));
    });
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].level, 2);
    EXPECT_EQ(shapes[0].patch, 2);
    EXPECT_EQ(shapes[0].search, 3);
    EXPECT_EQ(shapes[1].level, 1);
    EXPECT_EQ(shapes[1].patch, 1);
    EXPECT_EQ(shapes[1].search, 2);
}
