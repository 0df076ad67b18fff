// Gradation curves: the gain c(Y) / Y over luminance on every channel, in 16-bit values without a
// layer and through the frame with one; the logarithmic form on a private copy of its points; the
// ten-point curve of eight sliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "KernelRecords.h"
#include "MP_ColorMap.h"
#include "MP_Gradation.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Spline.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

constexpr int kW = 37, kH = 23;

void putCurve(MP_Params& p, const float (&ys)[6], const float (&xs)[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f})
{
    for (int k = 0; k < 6; ++k) {
        p.p[0][2 * k] = xs[k];
        p.p[0][2 * k + 1] = ys[k];
    }
}

using Picture = std::vector<unsigned short>;

std::vector<unsigned short> noise(std::uint32_t seed) { return TestImages::NoiseValues(kW * kH * 3, seed); }

std::vector<unsigned short> run(int (*driver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*),
                                const std::vector<unsigned short>& in, MP_Params& p)
{
    std::vector<unsigned short> source = in, out(in.size(), 0);
    EXPECT_EQ(driver(kW, kH, source.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(source, in);
    return out;
}

// The S-curve applied through the luminance gain: value * c(Y) / Y, with c the six-point spline
// (MP_cubicSpline, a separate evaluation of the same curve), Y on the 16-bit scale.
TEST(GradationLagrange, ScalesEveryChannelByTheCurvesGain)
{
    MP_UI_SetIdealThreadCount(3);
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, ys[6] = {0.0f, 0.12f, 0.33f, 0.68f, 0.9f, 1.0f};
    auto p = KernelRecords::CpuRecord();
    putCurve(*p, ys);
    p->p[1][1] = 100.0f;
    const std::vector<unsigned short> in = noise(1);
    const std::vector<unsigned short> out = run(MP_calcPixelGradationLagrange, in, *p);
    for (std::size_t i = 0; i < in.size(); i += 3) {
        const double Y = 0.299f * in[i] + 0.587f * in[i + 1] + 0.114f * in[i + 2];
        const double x = std::floor(Y) / 65535.0;
        const double gain = x > 0 ? MP_cubicSpline(1, static_cast<float>(x), -0.01f, xs[1], xs[2], xs[3], xs[4], 1.01f,
                                                   ys[0], ys[1], ys[2], ys[3], ys[4], ys[5]) /
                                        x
                                  : 0.0;
        for (int c = 0; c < 3; ++c) ASSERT_NEAR(out[i + c], std::min(65535.0, in[i + c] * gain), 2.0) << i;
    }
    // With a layer opacity the frame mixes the same effect: at 50 % halfway.
    p->p[1][1] = 50.0f;
    const std::vector<unsigned short> half = run(MP_calcPixelGradationLagrange, in, *p);
    for (std::size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(half[i], (in[i] + out[i]) / 2.0, 2.0) << i;
}

// Cases the curve must not disturb: the identity keeps the picture, black stays black whatever
// the curve (gain entry 0), a layer mix of the identity changes nothing.
TEST(GradationLagrange, IdentityAndBlack)
{
    const std::vector<unsigned short> in = noise(2);
    auto p = KernelRecords::CpuRecord();
    putCurve(*p, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f});
    p->p[1][1] = 100.0f;
    EXPECT_EQ(run(MP_calcPixelGradationLagrange, in, *p), in);

    std::vector<unsigned short> black = in;
    for (std::size_t i = 0; i < black.size(); i += 7 * 3) black[i] = black[i + 1] = black[i + 2] = 0;
    putCurve(*p, {0.3f, 0.6f, 0.8f, 0.9f, 1.0f, 1.0f});  // lifts the shadows hard
    const std::vector<unsigned short> lifted = run(MP_calcPixelGradationLagrange, black, *p);
    for (std::size_t i = 0; i < black.size(); i += 7 * 3) EXPECT_EQ(lifted[i] + lifted[i + 1] + lifted[i + 2], 0) << i;
}

// The logarithmic curve is GradationLagrange on squared points, and leaves the caller's points as
// they were: a second run gives the same picture. Squared identity points are again the identity.
TEST(LogGradationLagrange, SquaresAPrivateCopyOfThePoints)
{
    const std::vector<unsigned short> in = noise(3);
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, ys[6] = {0.0f, 0.3f, 0.5f, 0.7f, 0.85f, 1.0f};
    auto p = KernelRecords::CpuRecord();
    putCurve(*p, ys);
    p->p[1][1] = 100.0f;
    const auto before = *p;
    const std::vector<unsigned short> first = run(MP_calcPixelLogGradationLagrange, in, *p);
    EXPECT_EQ(std::memcmp(p->p[0], before.p[0], sizeof(p->p[0])), 0);
    EXPECT_EQ(run(MP_calcPixelLogGradationLagrange, in, *p), first);

    auto squared = KernelRecords::CpuRecord();
    float ys2[6], xs2[6];
    for (int k = 0; k < 6; ++k) {
        ys2[k] = ys[k] * ys[k];
        xs2[k] = xs[k] * xs[k];
    }
    putCurve(*squared, ys2, xs2);
    squared->p[1][1] = 100.0f;
    EXPECT_EQ(run(MP_calcPixelGradationLagrange, in, *squared), first);

    putCurve(*p, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f});
    EXPECT_EQ(run(MP_calcPixelLogGradationLagrange, in, *p), in);
}

// The eight sliders' curve: at the defaults slightly above the diagonal, so greys get a little
// brighter; a curve above 1 saturates every channel there (the frame clamps).
TEST(AdjustLuminance, DefaultsLieSlightlyAboveTheDiagonalAndHighCurvesSaturate)
{
    const float defaults[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
    std::vector<unsigned short> greys(kW * kH * 3);
    for (std::size_t i = 0; i < greys.size(); ++i)
        greys[i] = static_cast<unsigned short>(1000 + (i / 3) * 64000 / (kW * kH));
    auto p = KernelRecords::CpuRecord();
    for (int k = 0; k < 8; ++k) p->p[k][0] = defaults[k];
    p->p[8][1] = 100.0f;
    const std::vector<unsigned short> out = run(MP_calcPixelAdjustLuminance, greys, *p);
    for (std::size_t i = 0; i < greys.size(); ++i) {
        const double x = greys[i] / 65535.0;
        const double want =
            MP_CubicNPtSpline(
                10,
                std::vector<float>{0, 1 / 9.f, 2 / 9.f, 3 / 9.f, 4 / 9.f, 5 / 9.f, 6 / 9.f, 7 / 9.f, 8 / 9.f, 1}.data(),
                std::vector<float>{0, 0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f, 1}.data(),
                static_cast<float>(x)) *
            65535.0;
        ASSERT_NEAR(out[i], want, 3.0) << i;
        ASSERT_GE(out[i] + 1, greys[i]) << i;
        ASSERT_LE(out[i], greys[i] + 120) << i;
    }
    for (int k = 0; k < 8; ++k) p->p[k][0] = 1.6f;  // values beyond the slider range are used as they come
    const std::vector<unsigned short> high = run(MP_calcPixelAdjustLuminance, greys, *p);
    for (std::size_t i = greys.size() * 3 / 10; i < greys.size() * 8 / 10; ++i) ASSERT_EQ(high[i], 65535) << i;
}

// In the adaptive luminance mode the luminance comes from the picture's colour map: on a picture of
// one colour the map's weights are the same everywhere, so the result is the fixed-weight result
// with those weights.
TEST(GradationLagrange, AdaptiveModeTakesTheColourMapsWeights)
{
    const unsigned short colour[3] = {40000, 20000, 8000};
    Picture in(kW * kH * 3);
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = colour[i % 3];
    auto p = KernelRecords::CpuRecord();
    putCurve(*p, {0.0f, 0.35f, 0.6f, 0.78f, 0.9f, 1.0f});
    p->p[1][1] = 100.0f;
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);  // exponent 1
    const Picture adaptive = run(MP_calcPixelGradationLagrange, in, *p);
    std::vector<unsigned short> map(in.size());
    MP_calcTMcalcColmap(in.data(), map.data(), kW, kH, 6, 6, 0.25f);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    auto q = KernelRecords::CpuRecord();
    std::memcpy(q->p, p->p, sizeof(q->p));
    q->lumr = map[0] / 32767.0f;
    q->lumg = map[1] / 32767.0f;
    q->lumb = map[2] / 32767.0f;
    const Picture fixed = run(MP_calcPixelGradationLagrange, in, *q);
    for (std::size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(adaptive[i], fixed[i], 2) << i;
    EXPECT_NE(adaptive, run(MP_calcPixelGradationLagrange, in, *p));  // the fixed weights give another result
}

}  // namespace
