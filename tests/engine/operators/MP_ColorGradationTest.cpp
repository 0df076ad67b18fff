#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ColourOperatorRuns.h"
#include "MP_ColorGradation.h"
#include "MP_Settings.h"
#include "MP_Spline.h"
#include "MP_Status.h"

namespace {

using ColourOperatorRuns::RecordFor;
using ColourOperatorRuns::RunDriver;
using Picture = std::vector<unsigned short>;
constexpr int kW = 64, kH = 16;

// Every level from black to white in each channel, in different orders, plus a few dark saturated pixels.
Picture ramps()
{
    Picture p(kW * kH * 3);
    for (int i = 0; i < kW * kH; ++i) {
        p[3 * i] = static_cast<unsigned short>(i * 64);
        p[3 * i + 1] = static_cast<unsigned short>(65535 - i * 64);
        p[3 * i + 2] = static_cast<unsigned short>((i * 40503) & 0xFFFF);
    }
    p[0] = p[1] = p[2] = 0;
    p[3] = 2, p[4] = 0, p[5] = 0;  // luminance below one step: index 0
    return p;
}

void setCurve(MP_Params& p, int row, const float y[6])
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * static_cast<float>(k);
        p.p[row][2 * k + 1] = y[k];
    }
}

// The curve of a row from the engine's spline service (clamped to 0..1), entry i at i / 65535.
std::vector<float> curveOf(const MP_Params& p, int row)
{
    std::vector<float> t(65536);
    const float* k = p.p[row];
    MP_cubicSplineTable(0, 65536, t.data(), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
    return t;
}

class ColorGradation : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

// Each channel times its own curve's gain at the pixel's luminance: diagonal curves leave the picture
// up to the bends of the ends, a luminance index of 0 gives black, shadow-lifting gains saturate.
TEST_F(ColorGradation, EachChannelTakesItsCurvesGainAtTheLuminance)
{
    const float diagonal[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float lift[6] = {0.3f, 0.5f, 0.65f, 0.8f, 0.9f, 1.0f};
    const float dark[6] = {0.0f, 0.1f, 0.25f, 0.45f, 0.7f, 1.0f};
    struct Case {
        const char* name;
        const float* curve[3];
        float opacity;
    } cases[] = {
        {"diagonal", {diagonal, diagonal, diagonal}, 100},
        {"shadows lifted in red only", {lift, diagonal, diagonal}, 100},
        {"three curves", {dark, lift, diagonal}, 100},
        {"three curves through the float frame", {dark, lift, diagonal}, 99.999f},
    };
    const Picture source = ramps();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = RecordFor(MP_calcPixelColorGradation);
        for (int row = 0; row < 3; ++row) setCurve(*p, row, c.curve[row]);
        p->p[3][1] = c.opacity;
        const std::vector<float> curves[3] = {curveOf(*p, 0), curveOf(*p, 1), curveOf(*p, 2)};
        int status = 0;
        const Picture out = RunDriver(MP_calcPixelColorGradation, source, kW, kH, p.get(), &status);
        ASSERT_EQ(status, MP_SUCCESS);
        EXPECT_EQ(out[3], 0);  // a dark red whose luminance index is 0 comes out black
        for (int px = 0; px < kW * kH; ++px) {
            const double R = source[3 * px], G = source[3 * px + 1], B = source[3 * px + 2];
            const double Y = 0.299 * R + 0.587 * G + 0.114 * B;
            const int index = static_cast<int>(Y);
            for (int ch = 0; ch < 3; ++ch) {
                const double gain = index == 0 ? 0.0 : curves[ch][index] / (index / 65535.0);
                const double want = std::min(65535.0, source[3 * px + ch] * gain);
                ASSERT_NEAR(out[3 * px + ch], want, 2.0 + want * 2e-4) << px << "/" << ch;
                // Diagonal curves: the picture stays away from the bent ends.
                if (c.curve[ch] == diagonal && Y > 3000 && Y < 62000) {
                    ASSERT_NEAR(out[3 * px + ch], source[3 * px + ch], 2.0 + 0.01 * source[3 * px + ch]) << px;
                }
            }
        }
    }
}

// A curve that lifts black to 0.3: the gain at index 1 is about 20,000, every channel saturates
// instead of wrapping around.
TEST_F(ColorGradation, ShadowLiftSaturatesWithoutOverflow)
{
    const float lift[6] = {0.3f, 0.5f, 0.65f, 0.8f, 0.9f, 1.0f};
    auto p = RecordFor(MP_calcPixelColorGradation);
    for (int row = 0; row < 3; ++row) setCurve(*p, row, lift);
    Picture source(kW * kH * 3);
    for (int i = 0; i < kW * kH; ++i) source[3 * i] = source[3 * i + 1] = source[3 * i + 2] = 1 + i % 3;
    for (unsigned short v : RunDriver(MP_calcPixelColorGradation, source, kW, kH, p.get())) ASSERT_GT(v, 19000);
}

// The same curve in every row keeps each pixel's colour ratios.
TEST_F(ColorGradation, SameCurveKeepsColourRatios)
{
    const float curve[6] = {0.0f, 0.35f, 0.55f, 0.7f, 0.85f, 1.0f};
    auto p = RecordFor(MP_calcPixelColorGradation);
    for (int row = 0; row < 3; ++row) setCurve(*p, row, curve);
    Picture source(kW * kH * 3);
    for (int i = 0; i < kW * kH; ++i) {
        source[3 * i] = static_cast<unsigned short>(2000 + i * 20);
        source[3 * i + 1] = static_cast<unsigned short>(1000 + i * 10);
        source[3 * i + 2] = static_cast<unsigned short>(500 + i * 5);
    }
    const Picture out = RunDriver(MP_calcPixelColorGradation, source, kW, kH, p.get());
    for (int i = 0; i < kW * kH; ++i) {
        ASSERT_GT(out[3 * i], source[3 * i]) << i;  // brightened
        ASSERT_NEAR(out[3 * i] / 2.0, out[3 * i + 1], 1.0) << i;
        ASSERT_NEAR(out[3 * i] / 4.0, out[3 * i + 2], 1.0) << i;
    }
}

// The logarithmic variant is the plain one with every point squared, on a private copy: the caller's
// rows stay and a second run gives the same picture.
TEST_F(ColorGradation, LogVariantSquaresThePointsOfACopy)
{
    const float y[6] = {0.1f, 0.5f, 0.6f, 0.7f, 0.9f, 1.0f};
    auto logRecord = RecordFor(MP_calcPixelLogColorGradation);
    auto plainRecord = RecordFor(MP_calcPixelColorGradation);
    for (int row = 0; row < 3; ++row) {
        setCurve(*logRecord, row, y);
        for (int k = 0; k < 12; ++k) plainRecord->p[row][k] = logRecord->p[row][k] * logRecord->p[row][k];
    }
    const MP_Params before = *logRecord;
    const Picture source = ramps();
    const Picture first = RunDriver(MP_calcPixelLogColorGradation, source, kW, kH, logRecord.get());
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 12; ++k) ASSERT_EQ(logRecord->p[row][k], before.p[row][k]) << row << "/" << k;
    EXPECT_EQ(RunDriver(MP_calcPixelLogColorGradation, source, kW, kH, logRecord.get()), first);
    EXPECT_EQ(RunDriver(MP_calcPixelColorGradation, source, kW, kH, plainRecord.get()), first);
}

}  // namespace
