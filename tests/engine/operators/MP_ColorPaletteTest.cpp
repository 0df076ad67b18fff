/*
 * Tests the palette, spectrum, sigmoid and C64 kernels against references computed here.
 * paletteSum weighs how near a colour lies to eight reference colours, and paletteReference turns
 * that sum into a change of saturation and, for the spectrum, also of value. The sigmoid test
 * rebuilds the curve of each channel, and the C64 tests rebuild the cell means and the palette
 * search. Some tests also feed in sliders outside 0..1, and one a NaN, as a file could hold them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ColourOperatorRuns.h"
#include "MP_ColorPalette.h"
#include "MP_Settings.h"
#include "TestImages.h"

namespace {

using namespace ColourOperatorRuns;

constexpr int kW = 47, kH = 23;  // no cell size divides either side

std::vector<unsigned short> noisePicture() { return TestImages::NoiseValues(std::size_t(kW) * kH * 3, 64); }

// The sum M of the eight reference affinities for a working colour.
double paletteSum(const double o[3], const double amount[8])
{
    struct Reference {
        double r, g, b;
        int exponent;
    } const refs[8] = {{1, 0.01, 0.01, 4}, {1, 0.5, 0.01, 12}, {1, 1, 0.01, 12}, {0.01, 1, 0.01, 3},
                       {0.01, 1, 1, 7},    {0.01, 0.01, 1, 2}, {1, 0.01, 1, 12}, {1, 0.05, 0.5, 12}};
    // The 0.001 gives black a direction, that of grey, so that len is not 0 when the channels are
    // divided by it.
    const double n0[3] = {o[0] + 0.001, o[1] + 0.001, o[2] + 0.001};
    const double len = std::sqrt(n0[0] * n0[0] + n0[1] * n0[1] + n0[2] * n0[2]);
    double M = 0;
    for (int k = 0; k < 8; ++k) {
        const Reference& r = refs[k];
        const double rl = std::sqrt(r.r * r.r + r.g * r.g + r.b * r.b);
        // One minus a third of the summed differences between two unit vectors. It is 1 for the
        // same direction; for channels of 0 or more the sum is at most 1 + sqrt(2), so w stays
        // above 0.19. Higher exponents narrow the match: a w of 0.9 gives 0.81 at exponent 2 and
        // 0.28 at 12.
        const double w = 1 - 0.3333 * (std::fabs(n0[0] / len - r.r / rl) + std::fabs(n0[1] / len - r.g / rl) +
                                       std::fabs(n0[2] / len - r.b / rl));
        M += amount[k] * std::pow(w, r.exponent);
    }
    return M;
}

// Only the saturation moves, and for the spectrum the value; the hue stays. Since the step is
// scaled by sqrt(s), a grey pixel gains nothing but the lower limit of 0.001, while s = 0.25 with
// M = 0.5 gives 0.25 + 0.5 * 0.5 = 0.5. M comes from the colour before the change.
void paletteReference(const double o[3], const double amount[8], bool spectrum, double e[3])
{
    const double M = paletteSum(o, amount);
    Hsv c = ToHsv(o);
    c.s = std::clamp(c.s + std::sqrt(c.s) * M, 0.001, 1.0);
    if (spectrum) c.v = std::clamp(c.v - 0.5 * M, 0.001, 1.0);
    ToRgb(c, e);
}

TEST(ColorPalette, PaletteAndSpectrumMatchAReferenceInDouble)
{
    MP_UI_SetIdealThreadCount(4);
    const float rows[8] = {0.9f, 0.2f, 0.7f, 0.0f, 1.0f, 0.35f, 0.6f, 0.8f};
    double amount[8];
    // Slider 0.5 is neutral: rows 0..1 become amounts -1..1, so 0.9 adds saturation near pure red
    // (0.8) and 0 takes it away near green (-1).
    for (int k = 0; k < 8; ++k) amount[k] = 2.0 * rows[k] - 1.0;
    const std::vector<unsigned short> src = noisePicture();
    for (bool spectrum : {false, true}) {
        SCOPED_TRACE(spectrum ? "ColorSpectrum" : "ColorPalette");
        const MP_KernelDriver driver = spectrum ? MP_calcPixelColorSpectrum : MP_calcPixelColorPalette;
        auto p = RecordFor(driver);
        for (int k = 0; k < 8; ++k) p->p[k][0] = rows[k];
        int status = -100;
        const std::vector<unsigned short> out = RunDriver(driver, src, kW, kH, p.get(), &status);
        ASSERT_EQ(status, MP_SUCCESS);
        for (int px = 0; px < kW * kH; ++px) {
            double o[3], e[3];
            for (int c = 0; c < 3; ++c) o[c] = src[3 * px + c] / 65535.0;
            paletteReference(o, amount, spectrum, e);
            for (int c = 0; c < 3; ++c) ASSERT_NEAR(out[3 * px + c], Level(e[c]), 2) << px << "/" << c;
        }
    }
}

// Black: the palette keeps it; the spectrum turns it grey for a negative sum and to value 0.001
// for a positive one.
TEST(ColorPalette, BlackUnderPaletteAndSpectrum)
{
    const std::vector<unsigned short> black(3, 0);
    const double o[3] = {0, 0, 0};
    for (float row : {0.0f, 0.3f, 0.7f, 1.0f}) {
        SCOPED_TRACE(row);
        double amount[8];
        std::fill(amount, amount + 8, 2.0 * row - 1.0);
        // With one amount for all eight references M has the sign of that amount, as every
        // affinity is positive. For black the affinities add up to about 0.557, so row 0 gives M =
        // -0.557 and a grey near level 18240, and row 0.3 one near 7300.
        const double M = paletteSum(o, amount);
        auto p = RecordFor(MP_calcPixelColorPalette);
        for (int k = 0; k < 8; ++k) p->p[k][0] = row;
        EXPECT_EQ(RunDriver(MP_calcPixelColorPalette, black, 1, 1, p.get()), black);
        auto q = RecordFor(MP_calcPixelColorSpectrum);
        for (int k = 0; k < 8; ++k) q->p[k][0] = row;
        const std::vector<unsigned short> out = RunDriver(MP_calcPixelColorSpectrum, black, 1, 1, q.get());
        // Value -0.5 M (or 0.001) at hue 0 and saturation 0.001: green and blue 0.1 % below red.
        const double value = M < 0 ? std::min(1.0, -0.5 * M) : 0.001;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[c], Level(c == 0 ? value : value * 0.999), 1) << c << " M " << M;
        if (M < 0) {
            EXPECT_GT(out[0], 1000);
        }
    }
}

TEST(ColorPalette, SigmoidCurvesPerChannel)
{
    struct Case {
        const char* name;
        float value, spread;
    } cases[] = {{"value 0.5, spread 0", 0.5f, 0.0f},
                 {"dark, steep", 0.1f, 1.0f},
                 {"bright, mild", 0.9f, 0.3f},
                 {"values from a file outside the rows", -4.0f, 9.0f}};
    std::vector<unsigned short> ramp;
    for (int level = 0; level < 65536; level += 61)
        for (int c = 0; c < 3; ++c) ramp.push_back(static_cast<unsigned short>(level));
    for (int c = 0; c < 3; ++c) ramp.push_back(65535);
    const int n = static_cast<int>(ramp.size() / 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = RecordFor(MP_calcPixelSigmoidColor);
        // Red as the case says, green and blue at their defaults.
        p->p[0][0] = c.value;
        p->p[1][0] = c.spread;
        // The rows come in pairs: red has 0 and 1, green starts at 2 and blue at 4. The spread
        // rows of green and blue stay as the record has them, which the reference takes as k = 1.
        p->p[2][0] = p->p[4][0] = 0.5f;
        const std::vector<unsigned short> out = RunDriver(MP_calcPixelSigmoidColor, ramp, n, 1, p.get());
        // Value 0.5 gives exponent 1, a plain sigmoid. The clamps make the case (-4, 9) act as (0,
        // 1), with exponent 1.5 and k = 4.
        const double e = 1.5 - std::clamp(static_cast<double>(c.value), 0.0, 1.0);
        const double k = 1 + 3 * std::clamp(static_cast<double>(c.spread), 0.0, 1.0);
        const auto sigma = [](double z) { return 1 / (1 + std::exp(-z)); };
        for (int i = 0; i < n; ++i) {
            for (int ch = 0; ch < 3; ++ch) {
                const double x = ramp[3 * i] / 65535.0;
                const double y = std::pow(x, ch == 0 ? e : 1.0), kk = ch == 0 ? k : 1.0;
                // Subtracting sigma(-kk) and dividing by the span pins 0 to 0 and 1 to 1 for any
                // steepness, which the two checks after the loop ask for exactly.
                const double expected = (sigma(kk * (2 * y - 1)) - sigma(-kk)) / (sigma(kk) - sigma(-kk));
                ASSERT_NEAR(out[3 * i + ch], Level(expected), 1) << ramp[3 * i] << " channel " << ch;
            }
        }
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(out[3 * (n - 1)], 65535);
    }
    // The mild S-curve of the defaults, by its values.
    auto p = RecordFor(MP_calcPixelSigmoidColor);
    p->p[0][0] = p->p[2][0] = p->p[4][0] = 0.5f;
    // One pixel samples the curve at three points, which works because all channels share the same
    // settings. At 0.25 it is (sigma(-0.5) - sigma(-1)) / (sigma(1) - sigma(-1)) = 0.1086 / 0.4621
    // = 0.2350.
    const std::vector<unsigned short> quarters = {16384, 32768, 49151};
    const std::vector<unsigned short> out = RunDriver(MP_calcPixelSigmoidColor, quarters, 1, 1, p.get());
    EXPECT_NEAR(out[0] / 65535.0, 0.2350, 0.0001);
    EXPECT_NEAR(out[1] / 65535.0, 0.5, 0.0001);
    EXPECT_NEAR(out[2] / 65535.0, 0.7650, 0.0001);
}

// Each cell of the picture against the mean and palette search done here; the last cells of a row
// and of a column are smaller.
TEST(ColorPalette, C64FillsCellsWithTheNearestPaletteEntry)
{
    MP_UI_SetIdealThreadCount(4);
    const int palette[16][3] = {{0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178},
                                {111, 61, 134},  {88, 141, 67},   {53, 40, 121},  {184, 199, 111},
                                {111, 79, 37},   {67, 57, 0},     {154, 103, 89}, {68, 68, 68},
                                {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149}};
    const std::vector<unsigned short> src = noisePicture();
    struct Case {
        const char* name;
        float raster;
        int m;
    } cases[] = {{"Raster 0: 1 x 2", 0.0f, 1},      {"default: 3 x 6", 0.2222f, 3},
                 {"Raster 1: 10 x 20", 1.0f, 10},   {"beyond 1 from a file", 7.0f, 10},
                 {"below 0 from a file", -3.0f, 1}, {"NaN from a file", std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = RecordFor(MP_calcPixelC64);
        p->p[0][0] = c.raster;
        int status = -100;
        const std::vector<unsigned short> out = RunDriver(MP_calcPixelC64, src, kW, kH, p.get(), &status);
        ASSERT_EQ(status, MP_SUCCESS);
        for (int y0 = 0; y0 < kH; y0 += c.m)
            for (int x0 = 0; x0 < kW; x0 += 2 * c.m) {
                // Cells are m rows high and 2 m columns wide and are cut at the right and lower
                // edges, so the mean must divide by the real pixel count and not by 2 m * m.
                const int y1 = std::min(kH, y0 + c.m), x1 = std::min(kW, x0 + 2 * c.m);
                long sum[3] = {0, 0, 0};
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        for (int ch = 0; ch < 3; ++ch) sum[ch] += src[3 * (y * kW + x) + ch];
                const long count = long(y1 - y0) * (x1 - x0);
                int best = 0, bestDistance = 1 << 30;
                for (int k = 0; k < 16; ++k) {
                    int d = 0;
                    for (int ch = 0; ch < 3; ++ch) {
                        const int diff = int(sum[ch] / count >> 8) - palette[k][ch];
                        d += diff * diff;
                    }
                    // The strict comparison leaves a tie to the lower palette index; the start
                    // value exceeds the largest possible distance, 3 * 255 * 255 = 195075.
                    if (d < bestDistance) bestDistance = d, best = k;
                }
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        for (int ch = 0; ch < 3; ++ch)
                            ASSERT_EQ(out[3 * (y * kW + x) + ch], palette[best][ch] * 256)
                                << "cell at " << x0 << "," << y0 << " pixel " << x << "," << y;
            }
    }
}

TEST(ColorPalette, C64WhiteGreyAndLayerBlend)
{
    auto p = RecordFor(MP_calcPixelC64);
    p->p[0][0] = 0.2222f;
    const std::vector<unsigned short> white(6 * 3 * 3, 65535), grey(6 * 3 * 3, 32768);
    // White comes out as 255 * 256 = 65280, since entries are multiplied by 256 and not stretched
    // to 65535. Grey 32768 becomes 128, which lies 3 * 20 * 20 = 1200 from entry 108 and 3 * 21 *
    // 21 = 1323 from 149, so 108 wins.
    EXPECT_EQ(RunDriver(MP_calcPixelC64, white, 6, 3, p.get()), std::vector<unsigned short>(white.size(), 65280));
    EXPECT_EQ(RunDriver(MP_calcPixelC64, grey, 6, 3, p.get()), std::vector<unsigned short>(grey.size(), 108 * 256));
    // Half opacity: halfway between the source and the entry.
    p->p[1][1] = 50.0f;
    const std::vector<unsigned short> half = RunDriver(MP_calcPixelC64, grey, 6, 3, p.get());
    for (unsigned short v : half) EXPECT_NEAR(v, (32768 + 108 * 256) / 2, 1);
}

// Palette rows far outside 0..1 give limited results, never a wrapped or undefined one.
TEST(ColorPalette, SliderValuesOutsideTheRangeStayInside)
{
    const std::vector<unsigned short> src = noisePicture();
    for (MP_KernelDriver driver : {MP_calcPixelColorPalette, MP_calcPixelColorSpectrum}) {
        for (float row : {-6.0f, 9.0f}) {
            auto p = RecordFor(driver);
            for (int k = 0; k < 8; ++k) p->p[k][0] = row;
            int status = -100;
            const std::vector<unsigned short> out = RunDriver(driver, src, kW, kH, p.get(), &status);
            EXPECT_EQ(status, MP_SUCCESS);
            // Far below: every colour desaturated to the smallest saturation, 0.001, at the same value
            // (palette): each channel between 0.999 V and V.
            if (driver != MP_calcPixelColorPalette || row > 0) continue;
            for (int px = 0; px < kW * kH; ++px) {
                // V is the HSV value, the largest channel, which the palette leaves as it is. The
                // 1 added to the output below leaves room for one level of rounding.
                const unsigned short V = std::max({src[3 * px], src[3 * px + 1], src[3 * px + 2]});
                for (int c = 0; c < 3; ++c) {
                    ASSERT_LE(out[3 * px + c], V) << px;
                    ASSERT_GE(out[3 * px + c] + 1, std::floor(0.999 * V)) << px;
                }
            }
        }
    }
}

}  // namespace
