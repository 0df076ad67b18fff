/*
 * Runs three colour kernels over small 16-bit RGB pictures and compares the results with the same
 * formulas worked out here in double. Each test takes a parameter record, writes its sliders into
 * p->p[row][column], runs the kernel through the dispatcher by name or through RunDriver by
 * function, and walks the interleaved samples as 3 * px + channel. Computed results get a
 * tolerance of a few levels, while settings that must leave the whole picture alone are compared
 * exactly. Every test sets the thread count before its first run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ColourOperatorRuns.h"
#include "KernelRecords.h"
#include "MP_ColorFilter.h"
#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"

namespace {

constexpr int kW = 16, kH = 8;

// Maps a slider to the exponent of its curve in two straight pieces that meet at e = 0.5, where
// both give 1.25. Slider 0 gives 0.025, 0.2 gives 0.52 and 1 gives 6.25. The 0.01 keeps the
// exponent above 0, so that a black channel raised to it is 0 and not 1.
double exponentOf(double v)
{
    const double e = 0.99 * v + 0.01;
    return e >= 0.5 ? 10 * (e - 0.375) : 2.5 * e;
}

// Highlights and shadows take the proportions of their log-power curves, the more the farther the
// pixel's luminance lies from middle grey, keeping the channel sum.
TEST(ColorLightShadow, TintsHighlightsAndShadowsByTheirCurves)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        float lights, shadows;
    } cases[] = {{1.0f, 0.5f}, {0.5f, 0.0f}, {0.2f, 0.9f}};
    std::vector<unsigned short> source(kW * kH * 3);
    // 4099 is odd, so its multiples modulo 65536 do not repeat within these 384 samples; they
    // cover dark and bright pixels, the same on every run.
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 4099) % 65536);
    source[0] = source[1] = source[2] = 0;  // black: weight 1, curves all 0
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lights << " / " << c.shadows);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.lights;
        p->p[1][0] = c.shadows;
        p->p[2][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelColorLightShadow", kW, kH, out.data(), out.data(), 6, 6, p.get(), -1,
                                      0, 0),
                  MP_SUCCESS);
        for (int px = 0; px < kW * kH; ++px) {
            const unsigned short* s = &source[3 * px];
            // The luminance is taken in integers, with the weights cut to 14 bits, as the choice
            // of curve hangs on one level: 32766 is a shadow, 32767 a highlight. With weights that
            // add up to 1 the sum stays below 2^30, within an int.
            const int L =
                (int(p->lumr * 16384) * s[0] + int(p->lumg * 16384) * s[1] + int(p->lumb * 16384) * s[2]) >> 14;
            const bool light = L >= 32767;
            // The weight a is 0 at middle grey and 1 at black and white; a luminance share of 0.75
            // gives (0.75 - 0.5) * 2 = 0.5.
            const double a = light ? (L / 65535.0 - 0.5) * 2 : (0.5 - L / 65535.0) * 2;
            const double q = exponentOf(light ? c.lights : c.shadows);
            double P[3], sum = 0, in = 0;
            for (int ch = 0; ch < 3; ++ch) {
                // log2(1 + x) bends the curve but keeps 0 at 0 and 1 at 1, so the exponents used
                // here leave black and full channels in place.
                P[ch] = std::pow(std::log(1 + s[ch] / 65535.0) / std::log(2.0), q);
                sum += P[ch];
                in += s[ch] / 65535.0;
            }
            // Scaling by n gives the curve values the same channel sum as the pixel. A black pixel
            // has sum 0, so n falls back to 1 instead of dividing by zero.
            const double n = sum > 0 ? in / sum : 1.0;
            for (int ch = 0; ch < 3; ++ch) {
                // The rescaled share can pass 1, hence the clamp: at exponent 6.25 the channels
                // (1, 0.9, 0.1) give the first one 2.0 / 1.62 = 1.24.
                const double e = std::clamp(s[ch] / 65535.0 * (1 - a) + P[ch] * n * a, 0.0, 1.0);
                ASSERT_NEAR(out[3 * px + ch], e * 65535.0, 3.0) << px << "/" << ch;
            }
        }
    }
}

// A slider at its default 0.5 gives its curve the exponent 1.3 (0.8 gives 4.27); middle grey keeps its
// colour, and black and white (weight 1) stay black and white. Both sliders at 0.5 are the row's idle
// record: the picture stays as it is.
TEST(ColorLightShadow, DefaultExponentAndMiddleGrey)
{
    MP_UI_SetIdealThreadCount(4);
    const std::vector<unsigned short> picture = {20000, 9000, 3000, 60000, 52000, 41000, 32767, 32767, 32767,
                                                 0,     0,    0,    65535, 65535, 65535};
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelColorLightShadow);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.8f;
    const std::vector<unsigned short> out = ColourOperatorRuns::RunDriver(MP_calcPixelColorLightShadow, picture, 5, 1,
                                                                          p.get());
    for (int px = 0; px < 2; ++px) {
        SCOPED_TRACE(px == 0 ? "shadow" : "highlight");
        const unsigned short* s = &picture[3 * px];
        const double L = (0.299 * s[0] + 0.587 * s[1] + 0.114 * s[2]) / 65535.0;
        const double a = std::fabs(L - 0.5) * 2;
        const double exponent = L >= 0.5 ? 1.3 : 4.27;
        double P[3], sum = 0, in = 0;
        for (int ch = 0; ch < 3; ++ch) {
            P[ch] = std::pow(std::log2(1 + s[ch] / 65535.0), exponent);
            sum += P[ch];
            in += s[ch] / 65535.0;
        }
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out[3 * px + ch], (s[ch] / 65535.0 * (1 - a) + P[ch] * in / sum * a) * 65535.0, 3.0) << ch;
    }
    for (int i = 6; i < 15; ++i) EXPECT_NEAR(out[i], picture[i], 1) << i;
    p->p[1][0] = 0.5f;
    EXPECT_EQ(ColourOperatorRuns::RunDriver(MP_calcPixelColorLightShadow, picture, 5, 1, p.get()), picture);
}

// At "Intensität" 0.25 the weights are the wheel colour: fully desaturated, a pure red, green or blue
// pixel becomes the grey of its weight's share. Hue 0 and 1 are red, 1/6 yellow.
TEST(ColorFilter, HueWheelPicksTheFilterColour)
{
    MP_UI_SetIdealThreadCount(4);
    const std::vector<unsigned short> primaries = {60000, 0, 0, 0, 60000, 0, 0, 0, 60000};
    struct Case {
        const char* name;
        float hue;
        double weights[3];
    } cases[] = {
        {"red", 0.0f, {1, .1, .1}},
        {"red again", 1.0f, {1, .1, .1}},
        {"yellow", 1.0f / 6.0f, {1, 1, .1}},
        {"between yellow and green", 0.25f, {.55, 1, .1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelColorFilter);
        p->p[0][0] = c.hue;
        p->p[1][0] = 0.25f;
        p->p[2][0] = 1.0f;
        const std::vector<unsigned short> out =
            ColourOperatorRuns::RunDriver(MP_calcPixelColorFilter, primaries, 3, 1, p.get());
        // Each weight is divided by the sum of the three: for red, 60000 times 1 / 1.2 and 0.1 /
        // 1.2 gives greys of 50000, 5000 and 5000.
        const double sum = c.weights[0] + c.weights[1] + c.weights[2];
        for (int px = 0; px < 3; ++px)
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_NEAR(out[3 * px + ch], 60000 * c.weights[px] / sum, 2.0) << px << "/" << ch;
    }
}

// "Intensität" 0 makes every weight 0.5: the picture stays ("Entfärbung" 0) or turns into its grey
// mean ("Entfärbung" 1). Strong intensity drives the suppressed channels' weights negative: a pixel
// of those channels goes to 0, not below.
TEST(ColorFilter, NeutralGreyAndSuppressedChannels)
{
    MP_UI_SetIdealThreadCount(4);
    const std::vector<unsigned short> source = TestImages::NoiseValues(kW * kH * 3, 3);
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelColorFilter);
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.0f;
    p->p[2][0] = 0.0f;
    EXPECT_EQ(ColourOperatorRuns::RunDriver(MP_calcPixelColorFilter, source, kW, kH, p.get()), source);
    // The fresh record leaves the hue row as it comes, since equal weights make the hue
    // irrelevant.
    p = ColourOperatorRuns::RecordFor(MP_calcPixelColorFilter);
    p->p[1][0] = 0.0f;
    p->p[2][0] = 1.0f;
    const std::vector<unsigned short> grey = ColourOperatorRuns::RunDriver(MP_calcPixelColorFilter, source, kW, kH,
                                                                           p.get());
    for (int px = 0; px < kW * kH; ++px) {
        const double mean = (source[3 * px] + source[3 * px + 1] + source[3 * px + 2]) / 3.0;
        for (int ch = 0; ch < 3; ++ch) ASSERT_NEAR(grey[3 * px + ch], mean, 1.0) << px;
    }

    // The last pixel carries both suppressed channels, so its weighted sum is -1.1 * (20000 +
    // 60000) = -88000 before any limit.
    const std::vector<unsigned short> primaries = {60000, 0, 0, 0, 60000, 0, 0, 20000, 60000};
    for (float colourless : {0.0f, 0.5f}) {
        SCOPED_TRACE(colourless);
        p = ColourOperatorRuns::RecordFor(MP_calcPixelColorFilter);
        p->p[0][0] = 0.0f;
        p->p[1][0] = 1.0f;  // v = 4: weights (2.5, -1.1, -1.1)
        p->p[2][0] = colourless;
        const std::vector<unsigned short> out =
            ColourOperatorRuns::RunDriver(MP_calcPixelColorFilter, primaries, 3, 1, p.get());
        EXPECT_GT(out[0], 30000);
        for (int i = 3; i < 9; ++i) EXPECT_EQ(out[i], 0) << i;
    }
}

// The colour mix in double: c (1 - s) + colour_c Y s / (lum(colour) + 0.001).
TEST(ColorMix, MixesTheColourAtEachPixelsLuminance)
{
    MP_UI_SetIdealThreadCount(4);
    const std::vector<unsigned short> source = TestImages::NoiseValues(kW * kH * 3, 8);
    struct Case {
        const char* name;
        float s;
        double colour[3];
        double used[3];  // the colour the mix takes
    } cases[] = {
        {"the default", 0.5f, {0.9, 0.7, 0.3}, {0.9, 0.7, 0.3}},
        {"all colour", 1.0f, {0.2, 0.5, 0.9}, {0.2, 0.5, 0.9}},
        {"black counts as grey", 1.0f, {0, 0, 0}, {0.57735, 0.57735, 0.57735}},
        {"no strength", 0.0f, {0.9, 0.1, 0.1}, {0.9, 0.1, 0.1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelColorMix);
        p->p[0][0] = c.s;
        for (int k = 0; k < 3; ++k) p->p[1][2 + k] = static_cast<float>(c.colour[k]);
        const std::vector<unsigned short> out =
            ColourOperatorRuns::RunDriver(MP_calcPixelColorMix, source, kW, kH, p.get());
        // Strength 0 must return every sample unchanged, which is stricter than the 1.5 levels
        // allowed to the other cases.
        if (c.s == 0.0f) {
            EXPECT_EQ(out, source);
            continue;
        }
        const double Yc = 0.299 * c.used[0] + 0.587 * c.used[1] + 0.114 * c.used[2] + 0.001;
        for (int px = 0; px < kW * kH; ++px) {
            const unsigned short* in = &source[3 * px];
            const double Y = (0.299 * in[0] + 0.587 * in[1] + 0.114 * in[2]) / 65535.0;
            for (int ch = 0; ch < 3; ++ch) {
                const double e = in[ch] / 65535.0 * (1 - c.s) + c.used[ch] * Y * c.s / Yc;
                // Bright pixels can leave the range: the colour (0.2, 0.5, 0.9) has a Yc of about
                // 0.457, so at full strength its blue is 1.97 Y and saturates once Y passes about
                // 0.51.
                ASSERT_NEAR(out[3 * px + ch], std::clamp(e, 0.0, 1.0) * 65535.0, 1.5) << px << "/" << ch;
            }
        }
    }
}

}  // namespace
