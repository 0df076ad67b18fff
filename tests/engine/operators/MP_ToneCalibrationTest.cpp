// Tone calibration and white correction: their curve points and median position, the stages they
// run (checked against the gradation drivers run with the stated points), progress, the curve
// display, and failing allocations at every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AllocationSweep.h"
#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_ColorGradation.h"
#include "MP_Gradation.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_ToneCalibration.h"
#include "OperatorRuns.h"
#include "RecordedMessages.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

// Each test runs with an ideal thread count of 3 and with progress globals that span 0.1 to 0.6,
// so a report at fraction f of the work is expected as 0.1 + 0.5 * f. The globals are shared by
// the whole process, so SetUp saves the three old values and TearDown puts them back for whatever
// test runs next.
class ToneCalibration : public testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        m_category = _category;
        m_start = _progressstart;
        m_delta = _progressdelta;
        _category = 1;
        _progressstart = 0.1f;
        _progressdelta = 0.5f;
    }
    void TearDown() override
    {
        // The thread count goes back to the fixed value 1, not to a saved one.
        MP_UI_SetIdealThreadCount(1);
        _category = m_category;
        _progressstart = m_start;
        _progressdelta = m_delta;
    }

private:
    int m_category = 0;
    float m_start = 0, m_delta = 0;
};

// A curve row holds six points as x, y pairs. The expected list is indexed without a check and
// must hold all twelve values.
void expectRow(const float* row, const std::vector<float>& expected)
{
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(row[k], expected[static_cast<std::size_t>(k)], 1e-5f) << "value " << k;
}

// There is no bounds check, so the list must fit into the row; entries behind its end keep their
// old values.
void setRow(MP_Params& p, int r, const std::vector<float>& values) { std::copy(values.begin(), values.end(), p.p[r]); }

// The result is a copy in recorded order, so messages that arrive later do not change it.
std::vector<float> progressOf(RecordedMessages& recorded)
{
    std::vector<float> progress;
    for (const auto& m : recorded.messages()) progress.push_back(m.second);
    return progress;
}

// The x values follow from m alone: the inner points lie at 0.9 m and 0.9 m + 0.1, the outer ones
// at 0.6 of the first and 0.4 of the way from the second to 1. For m = 0.2 this gives 0.18, 0.28,
// 0.108 and 0.28 + 0.4 * 0.72 = 0.568.
TEST_F(ToneCalibration, ColourPointCurves)
{
    // In these rows v above 0.5 moves y toward 1, v below 0.5 moves it toward 0, and s sets how
    // much the outer points follow: 0.1 + 0.4 s of the inner shift. With red 1 at 0.2 the inner
    // points go 0.1 of the way to 1, so 0.18 becomes 0.18 + 0.82 * 0.1 = 0.262; the outer ones go
    // 0.3 of that, so 0.108 becomes 0.108 + 0.892 * 0.03 = 0.13476.
    struct Case {
        const char* name;
        float m, v, s;
        std::vector<float> row;
    } cases[] = {
        {"centred slider: identity",
         0.3f,
         0.5f,
         0.9f,
         {0, 0, 0.162f, 0.162f, 0.27f, 0.27f, 0.37f, 0.37f, 0.622f, 0.622f, 1, 1}},
        {"red 1 at 0.2, smoothing 0.5",
         0.2f,
         1.0f,
         0.5f,
         {0, 0, 0.108f, 0.13476f, 0.18f, 0.262f, 0.28f, 0.352f, 0.568f, 0.58096f, 1, 1}},
        {"component 0.5 lifts with C = 1",
         0.5f,
         1.0f,
         0.0f,
         {0, 0, 0.27f, 0.27f * 0.95f + 0.05f, 0.45f, 0.725f, 0.55f, 0.775f, 0.73f, 0.73f * 0.95f + 0.05f, 1, 1}},
        {"lowering scales toward 0 with C = 1 - m",
         0.3f,
         0.0f,
         1.0f,
         {0, 0, 0.162f, 0.162f * 0.825f, 0.27f, 0.27f * 0.65f, 0.37f, 0.37f * 0.65f, 0.622f, 0.622f * 0.825f, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float row[12];
        MP_colourPointCurve(c.m, c.v, c.s, row);
        expectRow(row, c.row);
    }
}

TEST_F(ToneCalibration, CurvesAtThePickedColourDrawnOnRequest)
{
    const Image16 source = TestImages::Noise(37, 23, 5);
    auto p = KernelRecords::CpuRecord();
    // 0.5 is the neutral slider position, where the curves have y = x, so the first run has to
    // give back the source within the tolerance.
    for (int r = 0; r < 4; ++r) p->p[r][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[6][2] = p->p[6][3] = p->p[6][4] = 0.5f;
    p->p[7][1] = 100.0f;
    TestSupport::ExpectCloseToReference(TestSupport::RunOutOfPlace(MP_calcPixelToneCalibrate, source, *p), source, 1,
                                        0.5);

    // "Rot" 1 at red 0.2: ColorGradation with the stated red curve, then the luminance curve of
    // m = (0.2 + 0.5 + 0.5) / 3 at its centre.
    p->p[0][0] = 1.0f;
    // Red is now the case m = 0.2, v = 1, s = 0.5 of ColourPointCurves, and the reference below
    // uses the same row.
    p->p[6][2] = 0.2f;
    RecordedMessages recorded;
    const Image16 got = TestSupport::RunOutOfPlace(MP_calcPixelToneCalibrate, source, *p);
    // Taken before the reference drivers run: the recorder is still alive then, and messages of
    // theirs could otherwise land at the end of the list.
    const std::vector<float> progress = progressOf(recorded);
    ASSERT_GE(progress.size(), 2u);
    // The last two reports are 0.9 of the span, 0.1 + 0.45 = 0.55, and its end, 0.1 + 0.5 = 0.6.
    EXPECT_FLOAT_EQ(progress[progress.size() - 2], 0.1f + 0.9f * 0.5f);
    EXPECT_FLOAT_EQ(progress.back(), 0.6f);
    auto stage = KernelRecords::CpuRecord();
    setRow(*stage, 0, {0, 0, 0.108f, 0.13476f, 0.18f, 0.262f, 0.28f, 0.352f, 0.568f, 0.58096f, 1, 1});
    MP_colourPointCurve(0.5f, 0.5f, 0.5f, stage->p[1]);
    MP_colourPointCurve(0.5f, 0.5f, 0.5f, stage->p[2]);
    stage->p[3][1] = 100.0f;
    // Both reference stages work in place on this copy, so the luminance curve reads what the
    // colour curves wrote; swapping the two calls would build another reference.
    Image16 expected = source;
    ASSERT_EQ(MP_calcPixelColorGradation(37, 23, expected.data(), expected.data(), 6, 6, stage.get()), MP_SUCCESS);
    auto luminance = KernelRecords::CpuRecord();
    // m = 0.4 puts the points at 0.216, 0.36, 0.46 and 0.676, and v = 0.5 leaves them on the
    // diagonal.
    MP_colourPointCurve(1.2f / 3.0f, 0.5f, 0.5f, luminance->p[0]);
    luminance->p[1][1] = 100.0f;
    ASSERT_EQ(MP_calcPixelGradationLagrange(37, 23, expected.data(), expected.data(), 6, 6, luminance.get()),
              MP_SUCCESS);
    TestSupport::ExpectCloseToReference(got, expected, 1, 0.1);

    // "Anzeige" at 0.5 draws the curves: on black, identity curves run along the diagonal with the
    // plot value of their position; below 0.5 nothing is drawn.
    const Image16 black = TestImages::Filled(64, 64, {0, 0, 0});
    p->p[0][0] = 0.5f;
    p->p[6][2] = 0.5f;
    for (const float display : {0.4f, 0.5f}) {
        SCOPED_TRACE(display);
        p->p[5][0] = display;
        const Image16 shown = TestSupport::RunOutOfPlace(MP_calcPixelToneCalibrate, black, *p);
        // (10, 10) would lie on a line falling from the top left. It stays black because the
        // identity rises from the bottom left to the top right, passing through (32, 31) in a
        // picture 64 high.
        EXPECT_EQ(shown.pixel(10, 10), (TestImages::Pixel{0, 0, 0}));
        for (int ch = 0; ch < 3; ++ch) {
            if (display < 0.5f)
                EXPECT_EQ(shown.at(32, 31, ch), 0);
            else
                EXPECT_NEAR(shown.at(32, 31, ch), 49151, 600);
        }
    }
}

// The expected positions match bins of 16 grey values, with bin b at b / 2048 - 1: 3 falls into
// bin 0 and gives -1, 32775 into bin 2048 and gives 0, 65535 into bin 4095 and gives 2047 / 2048 =
// 0.999512.
TEST_F(ToneCalibration, MedianPositionAndLightAndDarkCurves)
{
    struct MedianCase {
        const char* name;
        unsigned short grey;
        float Mp;
    } medians[] = {{"every sample in bin 0", 3, -1.0f}, {"the middle bin", 32775, 0.0f}, {"white", 65535, 0.999512f}};
    auto p = KernelRecords::CpuRecord();
    for (const MedianCase& c : medians) {
        SCOPED_TRACE(c.name);
        const Image16 flat = TestImages::Filled(10, 7, {c.grey, c.grey, c.grey});
        // Starts outside the range of the expected results, so a call that succeeds without
        // writing the position fails the check.
        float Mp = 2.0f;
        ASSERT_EQ(MP_medianPosition(flat.data(), 3, 10, 7, p.get(), &Mp), MP_SUCCESS);
        EXPECT_NEAR(Mp, c.Mp, 1e-4f);
    }
    float row[12];
    // The first argument, a median position, moves the x values (0.5 at position 0 becomes 0.38 at
    // -1). The second bends the curve: positive raises the inner points, 0 gives y = x, negative
    // lowers them.
    MP_lightCurve(0.0f, 1.1f, row);
    expectRow(row, {0, 0, 0.2f, 0.222f, 0.5f, 0.555f, 0.65f, 0.76f, 0.8f, 0.965f, 1, 1});
    MP_lightCurve(-1.0f, 0.0f, row);
    expectRow(row, {0, 0, 0.15f, 0.15f, 0.38f, 0.38f, 0.56f, 0.56f, 0.76f, 0.76f, 1, 1});
    MP_darkCurve(1.0f, -1.0f, row);
    expectRow(row, {0, 0, 0.16f, 0.01f, 0.26f, 0.16f, 0.38f, 0.33f, 0.75f, 0.73f, 1, 1});
}

TEST_F(ToneCalibration, WhiteCorrectionRunsOnlyTheStagesAwayFromNeutral)
{
    // Noise, with every sampled pixel (every third of every third row) at the middle bin: Mp = 0.
    Image16 source = TestImages::Noise(31, 22, 2);
    // Only the sampled pixels are overwritten; the rest stays noise, so the pictures compared
    // still cover many values while the curve points are fixed by Mp = 0.
    for (int y = 0; y < 22; y += 3)
        for (int x = 0; x < 31; x += 3)
            for (int ch = 0; ch < 3; ++ch) source.at(x, y, ch) = 32775;
    auto p = KernelRecords::CpuRecord();
    for (int r = 0; r < 8; ++r) p->p[r][0] = 0.5f;
    p->p[8][1] = 100.0f;
    {
        RecordedMessages recorded;
        // Compared exactly, not within a tolerance: with all eight sliders neutral no stage may
        // touch the pixels.
        EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelBWcorrection, source, *p).pixels, source.pixels);
        const std::vector<float> progress = progressOf(recorded);
        // The reports stand at 0.3, 0.5, 0.8, 0.9 and 1.0 of the span, and they arrive even though
        // every slider is neutral.
        const std::vector<float> expected = {0.25f, 0.35f, 0.5f, 0.55f, 0.6f};
        ASSERT_EQ(progress.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(progress[i], expected[i]);
    }
    // "Weiß" 1 alone: only the light brightness curve through the stated points.
    p->p[0][0] = 1.0f;
    const Image16 got = TestSupport::RunOutOfPlace(MP_calcPixelBWcorrection, source, *p);
    auto curve = KernelRecords::CpuRecord();
    // The same row as MP_lightCurve(0.0f, 1.1f), so it holds only while the median position is 0.
    setRow(*curve, 0, {0, 0, 0.2f, 0.222f, 0.5f, 0.555f, 0.65f, 0.76f, 0.8f, 0.965f, 1, 1});
    curve->p[1][1] = 100.0f;
    Image16 expected = source;
    ASSERT_EQ(MP_calcPixelGradationLagrange(31, 22, expected.data(), expected.data(), 6, 6, curve.get()), MP_SUCCESS);
    TestSupport::ExpectCloseToReference(got, expected, 1, 0.1);
}

// Every allocation failing in turn, those of the gradation drivers inside included: an error with
// the destination untouched, never a picture from a stage that did not run.
TEST_F(ToneCalibration, FailedAllocationsAtEveryLevelLeaveTheDestination)
{
    const Image16 source = TestImages::Noise(29, 17, 6);
    auto calibrate = KernelRecords::CpuRecord();
    // All six values are off 0.5, so no slider is neutral while allocations fail; the last one,
    // 0.7, also turns on the curve display.
    const float calibration[6] = {0.8f, 0.3f, 0.6f, 0.7f, 0.4f, 0.7f};
    for (int r = 0; r < 6; ++r) calibrate->p[r][0] = calibration[r];
    calibrate->p[6][2] = 0.3f;
    calibrate->p[6][3] = 0.6f;
    calibrate->p[6][4] = 0.4f;
    calibrate->p[7][1] = 100.0f;
    TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(MP_calcPixelToneCalibrate, source, *calibrate, 4);

    auto correct = KernelRecords::CpuRecord();
    // Two of the eight sliders stay at the neutral 0.5, the others lie on both sides of it.
    const float correction[8] = {0.7f, 0.2f, 0.6f, 0.5f, 0.3f, 0.5f, 0.9f, 0.4f};
    for (int r = 0; r < 8; ++r) correct->p[r][0] = correction[r];
    correct->p[8][1] = 100.0f;
    TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(MP_calcPixelBWcorrection, source, *correct, 5);
}

}  // namespace
