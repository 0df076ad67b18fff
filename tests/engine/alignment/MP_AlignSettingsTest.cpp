/*
 * Checks the alignment presets and the interpolation weight table against values kept here
 * independently of the engine. Both live in global variables, so the tests first put wrong or
 * different values there, call the setter and then read the globals back. The fixture leaves
 * quality 1 and the linear table behind for whatever runs next in the process. Printed text is
 * captured from standard output and depends on the kernel-output switch, which each test sets
 * itself before calling a setter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "MP_AlignSettings.h"
#include "MP_Settings.h"

namespace {

// Keeps the kernel-output switch as the process had it.
class AlignSettings : public ::testing::Test {
protected:
    void SetUp() override { savedOutput = MP_UI_GetShowExecuteKernelOutput(); }
    // Only the switch returns to its earlier value; the settings and the table go to fixed ones,
    // because the tests overwrite them without saving them.
    void TearDown() override
    {
        MP_UI_SetShowExecuteKernelOutput(savedOutput);
        MP_UI_SetAlignQualityValues(1);
        MP_UI_CalcZoomTable(1);
    }
    int savedOutput = 0;
};

// Holds only what differs between qualities; values common to all four are written out in
// expectPreset. zoomRate and rotateRate are each compared with two globals, the plain rate and the
// one ending in C.
struct Preset {
    int maxpasses;
    float scrollRadius;
    int equalLinesY, detailStop;
    float zoomPercent;
    int zoomSteps, zoomCenterSteps, zoomRate;
    float rotateMaxAngle;
    int angleSteps, rotateCenterSteps, rotateRate;
};

// The index is the quality number passed to MP_UI_SetAlignQualityValues.
const Preset kPresets[4] = {
    {4, 0.06f, 20, 20, 0.08f, 10, 2, 80, 4.0f, 8, 1, 80},
    {5, 0.1f, 30, 30, 0.1f, 20, 3, 100, 5.0f, 10, 2, 100},
    {6, 0.16f, 40, 60, 0.12f, 30, 4, 100, 6.0f, 12, 3, 100},
    {7, 0.24f, 50, 90, 0.15f, 40, 5, 100, 7.0f, 14, 4, 100},
};

// Floats are compared exactly, so the presets here must be written as float literals: 0.1 as a
// double would not equal 0.1f.
void expectPreset(const Preset& p)
{
    EXPECT_EQ(MP_align_multipass_minimumimprove, 0.002f);
    EXPECT_EQ(MP_align_mulitpass_maxpasses, p.maxpasses);
    EXPECT_EQ(MP_align_scroll_radius, p.scrollRadius);
    EXPECT_EQ(MP_align_scroll_equallinesx_stop, 2147483647);
    EXPECT_EQ(MP_align_scroll_equallinesy_stop, p.equalLinesY);
    EXPECT_EQ(MP_align_scroll_abtastrate, 37);
    EXPECT_EQ(MP_align_detail_equallines_stop, p.detailStop);
    EXPECT_EQ(MP_align_zoom_percent, p.zoomPercent);
    EXPECT_EQ(MP_align_zoom_steps, p.zoomSteps);
    EXPECT_EQ(MP_align_zoom_centersteps, p.zoomCenterSteps);
    EXPECT_EQ(MP_align_zoom_abtastrate, p.zoomRate);
    EXPECT_EQ(MP_align_zoom_abtastrateC, p.zoomRate);
    EXPECT_EQ(MP_align_rotate_maxangle, p.rotateMaxAngle);
    EXPECT_EQ(MP_align_rotate_anglesteps, p.angleSteps);
    EXPECT_EQ(MP_align_rotate_centersteps, p.rotateCenterSteps);
    EXPECT_EQ(MP_align_rotate_abtastrate, p.rotateRate);
    EXPECT_EQ(MP_align_rotate_abtastrateC, p.rotateRate);
    // The common settings every call restores.
    EXPECT_EQ(MP_align_skip_on_no_change, 1);
    EXPECT_EQ(MP_align_use_self_congruence, 0);
    EXPECT_EQ(MP_align_pass_reduce, 0);
    EXPECT_EQ(MP_def_pic_min_equality, 0.5f);
    EXPECT_EQ(MP_align_minimum_improvement, 0.001f);
    EXPECT_EQ(MP_def_pic_percentil_for_equal, 0.99f);
    EXPECT_EQ(MP_align_zoom_predict_direction, 0);
}

// Gives each common setting a value that expectPreset rejects, and sets two preset fields to -1,
// which no preset contains. A setter that leaves one of them alone then fails the comparison.
void scrambleSettings()
{
    MP_align_skip_on_no_change = 0;
    MP_align_use_self_congruence = 1;
    MP_align_pass_reduce = 1;
    MP_def_pic_min_equality = 0.1f;
    MP_align_minimum_improvement = 0.5f;
    MP_def_pic_percentil_for_equal = 0.2f;
    MP_align_zoom_predict_direction = 1;
    MP_align_mulitpass_maxpasses = -1;
    MP_align_rotate_abtastrateC = -1;
}

TEST_F(AlignSettings, EveryQualitySetsItsPreset)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    // Visit the presets in an order that changes every value between calls.
    for (unsigned q : {3u, 0u, 2u, 1u, 3u}) {
        SCOPED_TRACE(q);
        scrambleSettings();
        EXPECT_EQ(MP_UI_SetAlignQualityValues(q), static_cast<int>(q));
        expectPreset(kPresets[q]);
    }
}

TEST_F(AlignSettings, QualityAboveThreeActsAsOneAndIsReportedAsOne)
{
    MP_UI_SetShowExecuteKernelOutput(1);
    // Starts from preset 3, so that the values of preset 1 found afterwards must come from the
    // call with 7.
    MP_UI_SetAlignQualityValues(3);
    scrambleSettings();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(MP_UI_SetAlignQualityValues(7), 1);
    const std::string out = ::testing::internal::GetCapturedStdout();
    expectPreset(kPresets[1]);
    EXPECT_EQ(out,
              "------------------------------------ \r\n"
              "Align Quality: 1\r\n"
              "---------------- \r\n"
              "MP_align_scroll_radius: 0.100000\r\n"
              "MP_align_scroll_abtastrate: 37\r\n"
              "\r\n"
              "MP_align_zoom_percent: 0.100000\r\n"
              "MP_align_zoom_steps: 20\r\n"
              "MP_align_zoom_centersteps: 3\r\n"
              "MP_align_zoom_abtastrate: 100\r\n"
              "\r\n"
              "MP_align_rotate_maxangle: 5.000000\r\n"
              "MP_align_rotate_anglesteps: 10\r\n"
              "MP_align_rotate_centersteps: 2\r\n"
              "MP_align_rotate_abtastrate: 100\r\n"
              "------------------------------------ \r\n");

    MP_UI_SetShowExecuteKernelOutput(0);
    ::testing::internal::CaptureStdout();
    // The largest unsigned value, which is also what -1 becomes as an argument, falls back to
    // quality 1 like 7 does.
    MP_UI_SetAlignQualityValues(0xFFFFFFFFu);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    expectPreset(kPresets[1]);
}

// ---------------------------------------------------------------------------------------------
// Interpolation weight table

// The curve of each type, written out once more from its definition.
double referenceCurve(int type, double t)
{
    // s is the signed distance from the middle, a the same distance scaled to 0..1 and sigma its
    // side, so the roots never see a negative number. For type 2 and t = 0.625, s is 0.125, a is
    // 0.25, its root 0.5 and the weight (0.5 + 1) / 2 = 0.75.
    const double pi = 3.14159265358979;
    const double s = t - 0.5, a = 2 * std::fabs(s);
    const double sigma = s == 0 ? 0 : (s > 0 ? 1 : -1);
    switch (type) {
    case 1: return t;
    case 2: return (sigma * std::sqrt(a) + 1) / 2;
    // The exponent is 0.333 and not one third; entries are compared exactly after truncation, so
    // the difference can show.
    case 3: return (sigma * std::pow(a, 0.333) + 1) / 2;
    case 4: return (1 + std::sin(pi * s)) / 2;
    case 5: return (1 + std::sin(sigma * std::sqrt(a) * pi / 2)) / 2;
    case 6: return (1 + std::sin(sigma * std::pow(a, 0.333) * pi / 2)) / 2;
    default: return 0;
    }
}

TEST_F(AlignSettings, ZoomTableFollowsTheCurveOfEachType)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        MP_UI_CalcZoomTable(type);
        EXPECT_EQ(MP_izoomtable[0], 0);
        EXPECT_EQ(MP_izoomtable[65535], 16384);
        for (int i = 0; i < MP_ZOOMTABLE_SIZE; ++i) {
            // Dividing by 65535 puts the last index exactly at t = 1, hence the full weight 16384.
            // The product is cut off, not rounded, and the clamp keeps rounding errors of the
            // curve within the range.
            const double expected = std::trunc(std::clamp(referenceCurve(type, i / 65535.0), 0.0, 1.0) * 16384.0);
            // ASSERT stops at the first wrong entry instead of reporting thousands of them.
            ASSERT_EQ(MP_izoomtable[i], expected) << i;
            if (i > 0) {
                ASSERT_GE(MP_izoomtable[i], MP_izoomtable[i - 1]) << i;  // every curve rises
            }
        }
        // Every curve is point-symmetric about the middle: w(t) + w(1 - t) is one whole weight.
        for (int i : {0, 1, 1000, 20000, 32767})
            EXPECT_NEAR(MP_izoomtable[i] + MP_izoomtable[65535 - i], 16384, 2) << i;
    }
}

TEST_F(AlignSettings, LinearZoomTableIsTheStraightLine)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_CalcZoomTable(1);
    EXPECT_EQ(MP_izoomtable[0], 0);
    EXPECT_EQ(MP_izoomtable[65535], 16384);
    // Entries just below a whole weight must not round up to it.
    const int cases[][2] = {{1, 0}, {4, 1}, {5, 1}, {100, 25}, {32768, 8192}, {65411, 16352}, {65534, 16383}};
    // Index 65411 gives 65411 * 16384 / 65535 = 16352.9995, which must stay 16352 where rounding
    // would make it 16353. Index 4 gives 1.00002 and so just reaches 1.
    for (const auto& c : cases) EXPECT_EQ(MP_izoomtable[c[0]], c[1]) << c[0];
}

TEST_F(AlignSettings, UnknownTypesGiveAnAllZeroTable)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    for (int type : {0, 7, -1, 1000}) {
        SCOPED_TRACE(type);
        // Fills the table with the linear curve first, so that the zeros must have been written by
        // the second call and are not left over from an earlier type.
        MP_UI_CalcZoomTable(1);
        MP_UI_CalcZoomTable(type);
        for (int i = 0; i < MP_ZOOMTABLE_SIZE; ++i) ASSERT_EQ(MP_izoomtable[i], 0) << i;
    }
}

TEST_F(AlignSettings, ZoomTablePrintsItsTypeOnlyWhenKernelOutputIsOn)
{
    // Sets the switch both ways around the same call, so the line printed can depend on nothing
    // else.
    MP_UI_SetShowExecuteKernelOutput(1);
    ::testing::internal::CaptureStdout();
    MP_UI_CalcZoomTable(3);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "MP_UI_CalcZoomTable: 3\r\n");
    MP_UI_SetShowExecuteKernelOutput(0);
    ::testing::internal::CaptureStdout();
    MP_UI_CalcZoomTable(3);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

}  // namespace
