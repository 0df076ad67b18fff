#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ColourOperatorRuns.h"
#include "KernelRecords.h"
#include "MP_ColorVibrance.h"
#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"

namespace {

constexpr int kW = 16, kH = 8;

// The curve T at the 16-bit level of a unit value, in double.
double curve(double y, double P)
{
    const double i = std::floor(std::clamp(y, 0.0, 1.0) * 65535);
    return std::pow(std::log(1 + i / 65535), P) / std::pow(std::log(2.0), P);
}

// The sum-keeping curve step on y, taken along the line from y towards the curve's colour only as far
// as no channel passes 1: the first point of that line where one reaches 1, by bisection.
void curveStep(const double y[3], double P, double C[3])
{
    const double t[3] = {curve(y[0], P), curve(y[1], P), curve(y[2], P)};
    const double sum = t[0] + t[1] + t[2];
    const double k = sum > 0 ? (y[0] + y[1] + y[2]) / sum : 1.0;
    const auto at = [&](double s, int c) { return y[c] + s * (k * t[c] - y[c]); };
    const auto fits = [&](double s) { return at(s, 0) <= 1 && at(s, 1) <= 1 && at(s, 2) <= 1; };
    double lo = 0, hi = 1;
    if (fits(1)) {
        lo = 1;
    } else {
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
    }
    for (int c = 0; c < 3; ++c) C[c] = std::min(1.0, at(lo, c));
}

// Intensity and vibrance in double: the lifted colour feeds the curve and the weights, the result
// mixes the curve into the colour as read.
double effect(const unsigned short* s, int ch, double a, double mask, bool vibrance)
{
    const double P = a >= 0.5 ? 10 * (a - 0.375) : 2.5 * a;
    double o[3], x[3], C[3];
    for (int c = 0; c < 3; ++c) {
        o[c] = s[c] / 65535.0;
        x[c] = o[c] * 0.999 + 0.001;
    }
    curveStep(x, P, C);
    double E = 1;
    if (vibrance) {
        const ColourOperatorRuns::Hsv hsv = ColourOperatorRuns::ToHsv(x);
        const double D = hsv.h >= 30 ? std::fabs(210 - hsv.h) / 180 : (150 + hsv.h) / 180;
        E = a >= 0.5 ? 1 - 0.5 * (std::sqrt(D) + hsv.s) : 1 - (0.6 * hsv.s * hsv.s + 0.4 * a);
    }
    return o[ch] + E * mask * (C[ch] - o[ch]);
}

std::vector<unsigned short> ramp()
{
    std::vector<unsigned short> source(kW * kH * 3);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 4099) % 65536);
    source[3] = source[4] = source[5] = 30000;  // grey
    source[6] = source[7] = source[8] = 0;      // black
    source[9] = source[10] = source[11] = 65535;
    return source;
}

TEST(ColorVibrance, CurvesKeepTheChannelSumAndFollowTheMask)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        const char* kernel;
        float strength, mask;
        bool vibrance;
    } cases[] = {
        {"MP_calcPixelColorIntensity", 0.9f, 1.0f, false}, {"MP_calcPixelColorIntensity", 0.2f, 0.5f, false},
        {"MP_calcPixelColorIntensity", 0.7f, 0.0f, false}, {"MP_calcPixelColorVibrance", 0.8f, 1.0f, true},
        {"MP_calcPixelColorVibrance", 0.3f, 1.0f, true},
    };
    const std::vector<unsigned short> source = ramp();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kernel << " " << c.strength << " mask " << c.mask);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.strength;
        TestSupport::SetFlatMask(*p, 1, c.mask);
        p->p[2][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(MP_UI_executeKernel(c.kernel, kW, kH, out.data(), out.data(), 6, 6, p.get(), -1, 0, 0), MP_SUCCESS);
        for (int px = 0; px < kW * kH; ++px)
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(out[3 * px + ch], effect(&source[3 * px], ch, c.strength, c.mask, c.vibrance) * 65535.0,
                            3.0)
                    << px << "/" << ch;
        for (int px = 1; px < 3; ++px)  // greys stay grey
            EXPECT_TRUE(out[3 * px] == out[3 * px + 1] && out[3 * px + 1] == out[3 * px + 2]) << px;
    }
}

// A mask of 0 leaves every sample as it was, mid grey 32768 included (the lift is not written back);
// so does a vibrance weight of 0, for a fully saturated orange.
TEST(ColorVibrance, NoWeightLeavesThePixelExactly)
{
    MP_UI_SetIdealThreadCount(4);
    std::vector<unsigned short> source = ramp();
    source[0] = source[1] = source[2] = 32768;
    for (const char* kernel : {"MP_calcPixelColorIntensity", "MP_calcPixelColorVibrance"}) {
        SCOPED_TRACE(kernel);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = 0.9f;
        TestSupport::SetFlatMask(*p, 1, 0.0f);
        p->p[2][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(MP_UI_executeKernel(kernel, kW, kH, out.data(), out.data(), 6, 6, p.get(), -1, 0, 0), MP_SUCCESS);
        EXPECT_EQ(out, source);
    }
    // Orange at 30 degrees, fully saturated: S = 1 and D = 1 give the weight 0. The lifted colour the
    // weight is read from is a hair off both (weight 0.0005), so the curve moves it a few levels.
    const std::vector<unsigned short> orange = {65535, 32767, 0};
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 0.9f;
    TestSupport::SetFlatMask(*p, 1, 1.0f);
    p->p[2][1] = 100.0f;
    const std::vector<unsigned short> out =
        ColourOperatorRuns::RunDriver(MP_calcPixelColorVibrance, orange, 1, 1, p.get());
    EXPECT_LE(TestSupport::LargestDifference(out, orange), 20);
}

// Highlights where one channel reached white first (a skylight whose blue clipped in every frame
// of the bracket, a warm window whose red did) keep their hue at the strength the optimiser gives a
// nearly grey picture (0.707): the clipped channel cannot grow, so it hands nothing to the others.
// Clipping each channel on its own turned the sky's (0.904, 0.965, 1) into (0.85, 1, 1), cyan. A
// colour whose step would pass white is taken only up to it, along its own hue.
TEST(ColorVibrance, ClippedHighlightsKeepTheirHue)
{
    MP_UI_SetIdealThreadCount(4);
    const std::vector<unsigned short> picture = {
        59244, 63242, 65535,  // blue at white, green close behind (the atrium's skylight)
        65535, 61000, 59000,  // red at white
        65535, 65535, 62000,  // red and green at white
        40000, 52000, 64000,  // a light blue whose step passes white
        65535, 65535, 65535,  // white
    };
    const auto hueOf = [](const unsigned short* p) {
        double x[3] = {p[0] / 65535.0, p[1] / 65535.0, p[2] / 65535.0};
        return ColourOperatorRuns::ToHsv(x).h;
    };
    for (const char* kernel : {"MP_calcPixelColorIntensity", "MP_calcPixelColorVibrance"}) {
        SCOPED_TRACE(kernel);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = 0.707f;
        TestSupport::SetFlatMask(*p, 1, 1.0f);
        p->p[2][1] = 100.0f;
        std::vector<unsigned short> out = picture;
        ASSERT_EQ(MP_UI_executeKernel(kernel, 5, 1, out.data(), out.data(), 6, 6, p.get(), -1, 0, 0), MP_SUCCESS);
        for (int px = 0; px < 3; ++px) {
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[3 * px + c], picture[3 * px + c], 40) << px << "/" << c;
        }
        EXPECT_NEAR(hueOf(&out[9]), hueOf(&picture[9]), 1.0);
        EXPECT_LT(out[9], picture[9] - 1000);  // still more saturated
        EXPECT_LE(out[11], 65535);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(out[12 + c], 65535);
    }
}

// Above 0.5 vibrance leaves a saturated orange nearly as it was and gives a weakly saturated blue
// the effect of the intensity operator in full.
TEST(ColorVibrance, SparesSaturatedSkinTonesAndLiftsWeakBlues)
{
    MP_UI_SetIdealThreadCount(4);
    ColourOperatorRuns::Hsv orange{30, 0.9, 0.8}, blue{210, 0.1, 0.6};
    double rgb[3];
    std::vector<unsigned short> picture;
    for (const ColourOperatorRuns::Hsv& c : {orange, blue}) {
        ColourOperatorRuns::ToRgb(c, rgb);
        for (double v : rgb) picture.push_back(static_cast<unsigned short>(ColourOperatorRuns::Level(v)));
    }
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelColorVibrance);
    p->p[0][0] = 1.0f;
    TestSupport::SetFlatMask(*p, 1, 1.0f);
    auto q = ColourOperatorRuns::RecordFor(MP_calcPixelColorIntensity);
    q->p[0][0] = 1.0f;
    TestSupport::SetFlatMask(*q, 1, 1.0f);
    const std::vector<unsigned short> vibrant = ColourOperatorRuns::RunDriver(MP_calcPixelColorVibrance, picture, 2, 1,
                                                                              p.get());
    const std::vector<unsigned short> intense = ColourOperatorRuns::RunDriver(MP_calcPixelColorIntensity, picture, 2, 1,
                                                                              q.get());
    int orangeShift = 0, orangeFull = 0, blueGap = 0, blueShift = 0;
    for (int c = 0; c < 3; ++c) {
        orangeShift = std::max(orangeShift, std::abs(vibrant[c] - picture[c]));
        orangeFull = std::max(orangeFull, std::abs(intense[c] - picture[c]));
        blueGap = std::max(blueGap, std::abs(vibrant[3 + c] - intense[3 + c]));
        blueShift = std::max(blueShift, std::abs(intense[3 + c] - picture[3 + c]));
    }
    EXPECT_GT(orangeFull, 2000);                  // the curve alone moves the orange a lot ...
    EXPECT_LT(orangeShift, orangeFull / 10);      // ... vibrance hardly
    EXPECT_GT(blueShift, 1000);                   // the blue moves ...
    EXPECT_LT(blueGap, blueShift / 5);            // ... almost as under the intensity operator
}

// Chroma balance in double: n steps pulling the channels together at constant luminance, then the
// curve step on the result, mixed in by the mask at the luminance as read.
void balanced(const unsigned short* s, double strength, int n, double mask, double out[3])
{
    const double lr = 0.299, lg = 0.587, lb = 0.114;
    const auto lum = [&](const double* c) { return lr * c[0] + lg * c[1] + lb * c[2]; };
    double x[3], y[3];
    for (int c = 0; c < 3; ++c) x[c] = y[c] = s[c] / 65535.0;
    const double v = std::min(1.0, 15 * lum(x));
    for (int k = 0; k < n; ++k) {
        const double l = lum(y);
        double u[3], z[3];
        for (int c = 0; c < 3; ++c) u[c] = y[c] * y[c] + 0.001;
        const double g = 0.1 * strength * std::sqrt(std::max(0.0, 1 - l) / (u[0] * u[0] + u[1] * u[1] + u[2] * u[2]));
        for (int c = 0; c < 3; ++c) z[c] = std::max(0.001, y[c] - u[c] * g);
        const double rho = v * l / lum(z);
        for (int c = 0; c < 3; ++c) y[c] = std::min(1.0, y[c] * (1 - v) + z[c] * rho);
    }
    double C[3];
    curveStep(y, 1.25 + 0.075 * strength * n, C);
    for (int c = 0; c < 3; ++c) out[c] = (x[c] * (1 - mask) + C[c] * mask) * 65535.0;
}

// "Iterationen" 0, 0.49 and 1 run 1, 10 and 20 steps: each result matches that count and no
// neighbouring one.
TEST(BalanceChroma, RunsTheStepsTheSliderGives)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        float iterations, strength, mask;
        int steps;
    } cases[] = {{0.0f, 1.0f, 1.0f, 1}, {0.49f, 1.0f, 1.0f, 10}, {1.0f, 1.0f, 1.0f, 20}, {1.0f, 0.6f, 0.5f, 20}};
    const std::vector<unsigned short> source = ramp();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "iterations " << c.iterations << " strength " << c.strength);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelBalanceChroma);
        p->p[0][0] = c.strength;
        p->p[1][0] = c.iterations;
        TestSupport::SetFlatMask(*p, 2, c.mask);
        const std::vector<unsigned short> out =
            ColourOperatorRuns::RunDriver(MP_calcPixelBalanceChroma, source, kW, kH, p.get());
        double worstOther[2] = {0, 0};
        for (int px = 0; px < kW * kH; ++px) {
            const unsigned short* in = &source[3 * px];
            // Below about 0.1 luminance the pull is strong and twenty single-precision steps drift
            // from the double ones by several percent: those pixels are not compared.
            if (0.299 * in[0] + 0.587 * in[1] + 0.114 * in[2] < 0.1 * 65535) continue;
            double e[3];
            balanced(&source[3 * px], c.strength, c.steps, c.mask, e);
            for (int ch = 0; ch < 3; ++ch) ASSERT_NEAR(out[3 * px + ch], e[ch], 4.0) << px << "/" << ch;
            for (int side = 0; side < 2; ++side) {
                const int other = c.steps + (side ? 1 : -1);
                if (other < 1) continue;
                balanced(&source[3 * px], c.strength, other, c.mask, e);
                for (int ch = 0; ch < 3; ++ch)
                    worstOther[side] = std::max(worstOther[side], std::fabs(out[3 * px + ch] - e[ch]));
            }
        }
        if (c.steps > 1) EXPECT_GT(worstOther[0], 20.0);
        EXPECT_GT(worstOther[1], 20.0);
    }
}

// Black stays black (nothing to balance, the curve keeps 0); white stays white within a level.
TEST(BalanceChroma, KeepsBlackAndWhite)
{
    MP_UI_SetIdealThreadCount(4);
    const std::vector<unsigned short> picture = {0, 0, 0, 65535, 65535, 65535};
    for (float iterations : {0.0f, 1.0f}) {
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelBalanceChroma);
        p->p[0][0] = 1.0f;
        p->p[1][0] = iterations;
        TestSupport::SetFlatMask(*p, 2, 1.0f);
        const std::vector<unsigned short> out =
            ColourOperatorRuns::RunDriver(MP_calcPixelBalanceChroma, picture, 2, 1, p.get());
        EXPECT_EQ(out[0] + out[1] + out[2], 0);
        for (int c = 3; c < 6; ++c) EXPECT_GE(out[c], 65534) << iterations;
    }
}

}  // namespace
