/*
 * Checks the temperature, grey tint and tilt colour kernels against formulas evaluated here in
 * double. The first two are compared sample by sample on a repeatable ramp under a flat mask. The
 * tilt kernel also depends on where a pixel lies, so its tests run over noise pictures and place
 * each pixel at x / W and y / H, with tilted as the reference for whole pictures. Settings that
 * must not change the picture are compared exactly, and every test sets the thread count before it
 * runs a driver.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "ColourOperatorRuns.h"
#include "KernelRecords.h"
#include "MP_ColorTemperature.h"
#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

constexpr int kW = 16, kH = 8;
constexpr double kLum[3] = {0.299, 0.587, 0.114};

// Gives the same 384 distinct samples on every run, beginning with 0, as 4099 is odd and its
// multiples do not repeat that soon modulo 65536.
std::vector<unsigned short> ramp()
{
    std::vector<unsigned short> source(kW * kH * 3);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 4099) % 65536);
    return source;
}

// Warm and cold ends give the coupled exponents worked out by hand; the mask share mixes the
// curve with the picture.
TEST(ColorTemperature, WarmsAndCoolsThroughCoupledPowerCurves)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        const char* name;
        float temperature, mask;
        // Exponents below 1 brighten a channel and those above 1 darken it: the warm end takes
        // 0.25 in red to 0.25^0.54 = 0.47 and in blue to 0.25^1.31 = 0.16. The cold end turns this
        // round and leaves green at exponent 1.
        double exponent[3];
    } cases[] = {
        // u = 1 - t0: k = (0.3, 0.88, 1.6), d = (0.7, 0.12, 0.6)
        {"warm end", 1.0f, 1.0f, {0.54, 0.83, 1.31}},
        // u = t0: k = (1.4, 1.05, 0.7), d = (0.4, 0.05, 0.3)
        {"cold end", 0.0f, 1.0f, {1.525, 1.0, 0.525}},
        {"warm end, half mask", 1.0f, 0.5f, {0.54, 0.83, 1.31}},
    };
    const std::vector<unsigned short> source = ramp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.temperature;
        TestSupport::SetFlatMask(*p, 1, c.mask);
        p->p[2][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelColorTemperature", kW, kH, out.data(), out.data(), 6, 6, p.get(), -1,
                                      0, 0),
                  MP_SUCCESS);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double x = source[i] / 65535.0;
            // The mask blends curve and source, so half a mask on a red of 0.25 at the warm end
            // gives 0.125 + 0.5 * 0.473 = 0.36. i % 3 picks the channel, as the samples are
            // interleaved.
            const double expected = (x * (1 - c.mask) + c.mask * std::pow(x, c.exponent[i % 3])) * 65535.0;
            ASSERT_NEAR(out[i], expected, 2.0) << "sample " << i;
        }
    }
}

// The neutral slider, and any slider under a mask of 0, give every sample back exactly; so does the
// grey tint at no bleaching.
TEST(ColorTemperature, NeutralOrMaskedOffLeavesThePicture)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        const char* name;
        MP_KernelDriver driver;
        float slider, mask;
    } cases[] = {
        {"temperature at its default", MP_calcPixelColorTemperature, 0.353851852f, 1.0f},
        {"warm end, mask 0", MP_calcPixelColorTemperature, 1.0f, 0.0f},
        {"tint, mask 0", MP_calcPixelColorTint, 0.8f, 0.0f},
        {"tint, no bleaching", MP_calcPixelColorTint, 0.0f, 1.0f},
    };
    const std::vector<unsigned short> source = ramp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ColourOperatorRuns::RecordFor(c.driver);
        p->p[0][0] = c.slider;
        TestSupport::SetFlatMask(*p, 1, c.mask);
        EXPECT_EQ(ColourOperatorRuns::RunDriver(c.driver, source, kW, kH, p.get()), source);
    }
}

// The grey tint moves each channel towards white by s M, in sample units with 14-bit luminance
// weights when nothing is layered, in the unit range under a layer opacity.
TEST(ColorTint, BleachesTowardsWhiteUnderTheMask)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        const char* name;
        float s, mask, opacity;
    } cases[] = {
        {"full bleaching, full mask", 1.0f, 1.0f, 100.0f},
        {"some bleaching, half mask", 0.4f, 0.5f, 100.0f},
        {"half opacity", 0.6f, 1.0f, 50.0f},
    };
    const std::vector<unsigned short> source = ramp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelColorTint);
        p->p[0][0] = c.s;
        TestSupport::SetFlatMask(*p, 1, c.mask);
        p->p[2][1] = c.opacity;
        const std::vector<unsigned short> out =
            ColourOperatorRuns::RunDriver(MP_calcPixelColorTint, source, kW, kH, p.get());
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double x = source[i] / 65535.0;
            // Each sample covers the share s M of its way to white: 0.2 with s = 0.4 and M = 0.5
            // becomes 0.2 + 0.8 * 0.2 = 0.36. The layer opacity then blends this with the source.
            const double tinted = x + (1 - x) * c.s * c.mask;
            const double a = c.opacity / 100.0;
            ASSERT_NEAR(out[i], (tinted * a + x * (1 - a)) * 65535.0, 1.5) << i;
        }
        // The tolerance above would let 65534 pass; full bleaching must give exact white.
        if (c.s == 1.0f && c.mask == 1.0f)
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](unsigned short v) { return v == 65535; }));
    }
}

// The tilt colour in double: D is the distance of the pixel (u, v) from the line through the two
// points, taken by the cross product (from the first point when both are equal).
void tilted(const unsigned short* s, double u, double v, const double line[4], double breite, double e,
            const double colour[3], double out[3])
{
    // The line runs on past its two points, so D is the distance from an endless line and not from
    // the segment. For the vertical case, with dx = 0 and dy = 0.8, the pixel (0.75, 0.5) gives
    // 0.5 * 0.8 / 0.8 = 0.5.
    const double dx = line[2] - line[0], dy = line[3] - line[1], len = std::hypot(dx, dy);
    const double D = len > 0 ? std::fabs((u - line[0]) * dy - (v - line[1]) * dx) / len
                             : std::hypot(u - line[0], v - line[1]);
    // The tint grows with the distance and is complete at D = 1 / (4 breite), which is 0.25 for
    // breite 1 and 0.5 for breite 0.5.
    const double L = std::min(1.0, 4 * breite * D), N = 1 - L;
    double x[3], U[3];
    for (int c = 0; c < 3; ++c) x[c] = s[c] / 65535.0;
    const double Y = kLum[0] * x[0] + kLum[1] * x[1] + kLum[2] * x[2];
    for (int c = 0; c < 3; ++c) U[c] = x[c] * N + colour[c] * Y * L;
    // K draws the luminance of the mixed colour back to Y by the share e; e = 0 gives K = 1. Y is
    // taken from the pixel before mixing, and the 0.001 keeps black from dividing by zero.
    const double K = Y / (kLum[0] * U[0] + kLum[1] * U[1] + kLum[2] * U[2] + 0.001) * e + (1 - e);
    for (int c = 0; c < 3; ++c) out[c] = std::min(1.0, U[c] * K) * 65535.0;
}

TEST(TiltColor, TintsByTheDistanceFromTheLine)
{
    MP_UI_SetIdealThreadCount(4);
    constexpr int W = 40, H = 20;
    const TestImages::Image16 picture = TestImages::Noise(W, H, 11);
    const double colour[3] = {0.9, 0.8, 0.45};
    struct Case {
        const char* name;
        double line[4];
        float breite, intensity;
    } cases[] = {
        {"equal points, widest", {0.5, 0.5, 0.5, 0.5}, 1.0f, 0.5f},
        {"the default line", {0.1, 0.4, 0.9, 0.6}, 0.5f, 0.5f},
        {"diagonal, luminance kept", {0.0, 0.0, 1.0, 1.0}, 0.3f, 1.0f},
        {"vertical, luminance free", {0.25, 0.1, 0.25, 0.9}, 0.8f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelTiltColor);
        p->p[0][0] = c.breite;
        p->p[1][0] = c.intensity;
        for (int k = 0; k < 4; ++k) p->p[2][k] = static_cast<float>(c.line[k]);
        for (int k = 0; k < 3; ++k) p->p[3][2 + k] = static_cast<float>(colour[k]);
        const std::vector<unsigned short> out =
            ColourOperatorRuns::RunDriver(MP_calcPixelTiltColor, picture.pixels, W, H, p.get());
        // Counts the pixels that reach the ratio check, so that the test fails if the condition
        // around it lets too few through.
        int fully = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t i = 3 * (static_cast<std::size_t>(y) * W + x);
                double e[3];
                tilted(&picture.pixels[i], double(x) / W, double(y) / H, c.line, c.breite, c.intensity, colour, e);
                for (int ch = 0; ch < 3; ++ch) ASSERT_NEAR(out[i + ch], e[ch], 2.0) << x << "," << y << "/" << ch;
                // Beyond 0.25 from the centre L is 1 at breite 1, and nothing of the source colour
                // is left. Red over blue is then 0.9 / 0.45 = 2; very dark pixels are left out
                // because rounding spoils their ratio.
                if (c.breite == 1.0f && std::hypot(double(x) / W - 0.5, double(y) / H - 0.5) > 0.25 &&
                    out[i + 2] > 200) {
                    // fully tinted: the tint colour at the pixel's luminance, scaled by K only
                    const double r = double(out[i]) / std::max(1, int(out[i + 2]));
                    EXPECT_NEAR(r, colour[0] / colour[2], 0.05 * colour[0] / colour[2] + 0.02) << x << "," << y;
                    ++fully;
                }
            }
        if (c.breite == 1.0f) EXPECT_GT(fully, W * H / 4);
    }
}

// Pixels on the line keep their colour, scaled only by K = Y / (Y + 0.001) e + 1 - e.
TEST(TiltColor, PixelsOnTheLineOnlyGetK)
{
    MP_UI_SetIdealThreadCount(4);
    constexpr int W = 16, H = 8;
    const TestImages::Image16 picture = TestImages::Noise(W, H, 5);
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelTiltColor);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 1.0f;
    // Row 4 of 8 lies at v = 0.5 exactly, so D and L are 0 there. At breite 1 the next row, 0.125
    // away, is already tinted by half.
    const float line[4] = {0.0f, 0.5f, 1.0f, 0.5f};  // row H / 2
    std::memcpy(p->p[2], line, sizeof line);
    p->p[3][2] = 1.0f;
    const std::vector<unsigned short> out = ColourOperatorRuns::RunDriver(MP_calcPixelTiltColor, picture.pixels, W, H,
                                                                          p.get());
    for (int x = 0; x < W; ++x) {
        const std::size_t i = 3 * (static_cast<std::size_t>(H / 2) * W + x);
        const unsigned short* s = &picture.pixels[i];
        const double Y = (kLum[0] * s[0] + kLum[1] * s[1] + kLum[2] * s[2]) / 65535.0;
        // With no tint mixed in, K stays close to 1 except in the dark: Y = 0.01 gives 0.91.
        const double K = Y / (Y + 0.001);
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(out[i + ch], s[ch] * K, 1.5) << x << "/" << ch;
    }
}

}  // namespace
