/*
 * Runs the colour balance, channel gamma, channel exchange, negative and sepia kernels by name on
 * one small synthetic picture and checks the 16-bit results against formulas restated here. A test
 * fills the slider rows and the opacity of a fresh parameter record, hands it to a helper that
 * filters a copy of the picture in place, and compares the result with the untouched source sample
 * by sample. The tolerances of 1 to 2 levels absorb rounding; swapping and negating at full
 * opacity must be exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_ColorBalance.h"
#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

using Picture = std::vector<unsigned short>;
// 128 pixels keep the ramps in testPicture inside 16 bits: red would wrap from pixel 129 on, as
// 129 * 511 = 65919.
constexpr int kW = 16, kH = 8;

// Pixel i: red rises, green falls, blue steps over the whole range, plus black and white.
Picture testPicture()
{
    Picture p(kW * kH * 3);
    for (int i = 0; i < kW * kH; ++i) {
        p[3 * i] = static_cast<unsigned short>(i * 511);
        p[3 * i + 1] = static_cast<unsigned short>(65535 - i * 400);
        p[3 * i + 2] = static_cast<unsigned short>((i * 7919) % 65536);
    }
    // Exact black and white pin the ends of the curves: 0^p stays 0 for a positive exponent, and
    // 1^p is 1 for any.
    p[0] = p[1] = p[2] = 0;
    const std::size_t last = (kW * kH - 1) * 3;
    p[last] = p[last + 1] = p[last + 2] = 65535;
    return p;
}

std::unique_ptr<MP_Params> record() { return KernelRecords::CpuRecord(); }

// Takes the record by value, so a kernel can't alter the caller's settings between runs. A failing
// status is recorded without ending the test, and the picture is still returned.
Picture run(const char* kernel, MP_Params params, const Picture& source)
{
    // The kernel gets this copy as both input and output, which leaves the source intact for the
    // comparison.
    Picture out = source;
    EXPECT_EQ(MP_UI_executeKernel(kernel, kW, kH, out.data(), out.data(), 6, 6, &params, -1, 0, 0), MP_SUCCESS);
    return out;
}

double unit(unsigned short v) { return v / 65535.0; }

class ColorBalance : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

// Each channel follows x^p: the colour balance with its coupled exponents, the channel gamma with
// independent ones (no coupling, no limit).
TEST_F(ColorBalance, ChannelsFollowTheirPowerCurves)
{
    struct Case {
        const char* name;
        const char* kernel;
        float v[3];
        // Expected power per channel. For the gamma it is 1.995 - 1.99 v, so 0.8 gives 0.403. In
        // the balance rows with one slider moved, the other two channels shift half as far: red at
        // 1.0 goes from 1 to 0.005, green and blue to 1 - 0.995 / 2 = 0.5025.
        double exponent[3];
    } cases[] = {
        {"neutral", "MP_calcPixelColorBalance", {0.5f, 0.5f, 0.5f}, {1.0, 1.0, 1.0}},
        {"cyan-red at red", "MP_calcPixelColorBalance", {1.0f, 0.5f, 0.5f}, {0.005, 0.5025, 0.5025}},
        {"yellow-blue at yellow", "MP_calcPixelColorBalance", {0.5f, 0.5f, 0.0f}, {1.4975, 1.4975, 1.995}},
        // Coupled below 0: limited to 0, and 0^0 = 1 makes the channel 65535 everywhere, black included.
        {"red exponent below 0 is limited to 0", "MP_calcPixelColorBalance", {1.0f, 0.0f, 0.5f}, {0.0, 1.4975, 1.0}},
        {"red and green below 0", "MP_calcPixelColorBalance", {1.0f, 1.0f, 0.5f}, {0.0, 0.0, 1.0}},
        {"gamma defaults", "MP_calcPixelGammaColor", {0.5f, 0.5f, 0.5f}, {1.0, 1.0, 1.0}},
        {"gamma red alone at its end", "MP_calcPixelGammaColor", {1.0f, 0.5f, 0.5f}, {0.005, 1.0, 1.0}},
        {"gamma mixed", "MP_calcPixelGammaColor", {0.0f, 0.8f, 0.3f}, {1.995, 0.403, 1.398}},
    };
    const Picture source = testPicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record();
        for (int ch = 0; ch < 3; ++ch) p->p[ch][0] = c.v[ch];
        p->p[3][1] = 100.0f;
        const Picture out = run(c.kernel, *p, source);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double expected = std::pow(unit(source[i]), c.exponent[i % 3]) * 65535.0;
            ASSERT_NEAR(out[i], expected, 1.5) << "sample " << i;
        }
    }
}

TEST_F(ColorBalance, HalfOpacityMixesWithTheSource)
{
    auto p = record();
    p->p[0][0] = 1.0f;  // red exponent 0.005: red nearly 1 wherever it is not 0
    p->p[1][0] = p->p[2][0] = 0.5f;
    p->p[3][1] = 50.0f;
    const Picture source = testPicture();
    const Picture out = run("MP_calcPixelColorBalance", *p, source);
    const std::size_t i = 3 * 20;  // red 10220
    // 10220 / 65535 = 0.156, and 0.156^0.005 = 0.991, so the effect is about 64929 and the even
    // mix about 37574.
    const double effect = std::pow(unit(source[i]), 0.005) * 65535.0;
    EXPECT_NEAR(out[i], (source[i] + effect) / 2.0, 2.0);
}

// Channel mixing in 16-bit values; swapping red and green is exact, negating twice too.
TEST_F(ColorBalance, ExchangeMixesChannelPairsAndNegativeInverts)
{
    const Picture source = testPicture();
    auto p = record();
    // A pure swap also needs the other two mixes at 0, which the test expects of a fresh record.
    p->p[0][0] = 1.0f;  // "Rot-Grün" alone
    p->p[3][1] = 100.0f;
    Picture out = run("MP_calcPixelColorExchange", *p, source);
    for (int px = 0; px < kW * kH; ++px) {
        ASSERT_EQ(out[3 * px], source[3 * px + 1]) << px;
        ASSERT_EQ(out[3 * px + 1], source[3 * px]) << px;
        ASSERT_EQ(out[3 * px + 2], source[3 * px + 2]) << px;
    }
    const float a = 0.3f, b = 0.6f, c = 0.2f;
    p->p[0][0] = a;
    p->p[1][0] = b;
    p->p[2][0] = c;
    out = run("MP_calcPixelColorExchange", *p, source);
    for (int px = 0; px < kW * kH; ++px) {
        const double R = source[3 * px], G = source[3 * px + 1], B = source[3 * px + 2];
        // The pairs are mixed in sequence, red-green, red-blue, then green-blue, each step using
        // the results before it, so the order matters. Pixel 1 (511, 65135, 7919) gives R1 =
        // 19898, G1 = 45748 and B2 = 15107, and ends near (12711, 39620, 21235).
        const double R1 = (1 - a) * R + a * G, G1 = (1 - a) * G + a * R, B2 = (1 - b) * B + b * R1;
        const double want[3] = {(1 - b) * R1 + b * B, (1 - c) * G1 + c * B2, (1 - c) * B2 + c * G1};
        for (int ch = 0; ch < 3; ++ch) ASSERT_NEAR(out[3 * px + ch], want[ch], 1.0) << px << "/" << ch;
    }

    auto n = record();
    n->p[0][1] = 100.0f;
    const Picture once = run("MP_calcPixelNegative", *n, source);
    for (std::size_t i = 0; i < source.size(); ++i) ASSERT_EQ(once[i], 65535 - source[i]) << i;
    EXPECT_EQ(run("MP_calcPixelNegative", *n, once), source);
    // (v + 65535 - v) / 2 is 32767.5 whatever v is, so one expected value serves the whole
    // picture.
    n->p[0][1] = 50.0f;  // half opacity through the frame: every sample near mid grey
    for (unsigned short v : run("MP_calcPixelNegative", *n, source)) ASSERT_NEAR(v, 32767.5, 1.5);
}

// Luminance times the tint, by the mask curve's share.
TEST_F(ColorBalance, SepiaTintsByLuminanceWhereTheMaskAllows)
{
    struct Case {
        const char* name;
        float mask;
        float tint[3];
    } cases[] = {
        {"grey tint, full mask: the luminance", 1.0f, {0.5f, 0.5f, 0.5f}},
        {"no mask: unchanged", 0.0f, {0.9f, 0.8f, 0.6f}},
        {"default tint, half mask", 0.5f, {0.9f, 0.8f, 0.6f}},
        {"default tint, full mask", 1.0f, {0.9f, 0.8f, 0.6f}},
    };
    const Picture source = testPicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record();
        // Six curve points at x = 0, 0.2 to 1.0 share one height, so the mask has the same
        // strength at any input.
        for (int k = 0; k < 6; ++k) {
            p->p[0][2 * k] = 0.2f * static_cast<float>(k);
            p->p[0][2 * k + 1] = c.mask;
        }
        for (int ch = 0; ch < 3; ++ch) p->p[1][2 + ch] = c.tint[ch];
        p->p[2][1] = 100.0f;
        const Picture out = run("MP_calcPixelSepia", *p, source);
        const double mean = (c.tint[0] + c.tint[1] + c.tint[2]) / 3.0;
        for (int px = 0; px < kW * kH; ++px) {
            const double r = unit(source[3 * px]), g = unit(source[3 * px + 1]), b = unit(source[3 * px + 2]);
            const double D = 0.299 * r + 0.587 * g + 0.114 * b;
            const double in[3] = {r, g, b};
            for (int ch = 0; ch < 3; ++ch) {
                // Subtracting the mean keeps only the tint's colour cast: 0.9, 0.8, 0.6 become the
                // factors 1.133, 1.033, 0.833, while a grey tint gives 1 and leaves plain
                // luminance. Factors above 1 push bright pixels past white, hence the limit to 1
                // below.
                const double e = in[ch] * (1 - c.mask) + (c.tint[ch] - mean + 1) * D * c.mask;
                ASSERT_NEAR(out[3 * px + ch], std::min(1.0, e) * 65535.0, 2.0) << px << "/" << ch;
            }
        }
    }
}

}  // namespace
