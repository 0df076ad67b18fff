#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_KernelDispatcher.h"
#include "MP_LightShadow.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr int kW = 16, kH = 8;

// Clips and curves by luminance; the reference follows the stated formula in double with the
// 16-bit table lookups.
TEST(LightShadow, ClipsAndBendsHighlightsAndShadows)
{
    MP_UI_SetIdealThreadCount(4);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    struct Case {
        float p[4];
    } cases[] = {{{1.0f, 0.0f, 0.8f, 0.5f}}, {{1.0f, 0.0f, 0.5f, 0.2f}}, {{0.4f, 0.6f, 0.3f, 0.7f}}};
    std::vector<unsigned short> source(kW * kH * 3);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 4099) % 65536);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p[0] << " " << c.p[1] << " " << c.p[2] << " " << c.p[3]);
        auto p = KernelRecords::CpuRecord();
        for (int r = 0; r < 4; ++r) p->p[r][0] = c.p[r];
        p->p[4][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(
            MP_UI_executeKernel("MP_calcPixelLightShadow", kW, kH, out.data(), out.data(), 6, 6, p.get(), -1, 0, 0),
            MP_SUCCESS);
        const double hc = 0.5 + 0.5 * c.p[0], sc = 0.5 * c.p[1];
        const double aH = (1 - c.p[2]) * 1.9 + 0.05, aS = (1 - c.p[3]) * 1.9 + 0.05;
        const auto at = [](double v) { return std::floor(std::clamp(v, 0.0, 1.0) * 65535) / 65535; };
        for (int px = 0; px < kW * kH; ++px) {
            double v[3];
            for (int ch = 0; ch < 3; ++ch) v[ch] = source[3 * px + ch] / 65535.0;
            const double L = p->lumr * v[0] + p->lumg * v[1] + p->lumb * v[2];
            for (double& x : v) x = L < sc ? 0.0 : (L > hc ? x * hc / L : x);
            for (int ch = 0; ch < 3; ++ch) {
                const double c1 = v[ch] * (1 - L * L) + L * L * std::pow(at(v[ch]), aH * aH);
                const double N = (1 - L) / 2;
                const double e = c1 * (1 - N) + N * std::min(1.0, std::pow(at(c1) * 0.999 + 0.001, aS));
                ASSERT_NEAR(out[3 * px + ch], std::clamp(e, 0.0, 1.0) * 65535.0, 3.0) << px << "/" << ch;
            }
        }
    }
}

// With the adaptive luminance mode a grey picture's colour map weighs the channels alike (a third
// each), so the result matches the fixed weights that also sum to 1.
TEST(LightShadow, AdaptiveLuminanceOfAGreyPictureMatchesTheFixedWeights)
{
    MP_UI_SetIdealThreadCount(4);
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 0.6f;
    p->p[2][0] = 0.8f;
    p->p[3][0] = 0.3f;
    p->p[4][1] = 100.0f;
    for (unsigned short level : {8000, 30000, 60000}) {
        SCOPED_TRACE(level);
        std::vector<unsigned short> fixed(kW * kH * 3, level), adaptive = fixed;
        MP_Params first = *p, second = *p;
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        ASSERT_EQ(MP_calcPixelLightShadow(kW, kH, fixed.data(), fixed.data(), 6, 6, &first), MP_SUCCESS);
        MP_UI_SetAdaptiveLumPerPixelMode(0x100);  // channel weights to the power 1
        ASSERT_EQ(MP_calcPixelLightShadow(kW, kH, adaptive.data(), adaptive.data(), 6, 6, &second), MP_SUCCESS);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        ASSERT_NE(fixed[0], level);  // the curves changed the picture
        // The map's weights are rounded and box-blurred in fixed point: within one per cent.
        for (std::size_t i = 0; i < fixed.size(); ++i) ASSERT_NEAR(adaptive[i], fixed[i], 0.01 * fixed[i] + 2) << i;
    }
}

}  // namespace

// At its defaults (clips 1 and 0, both curves at exponent 1) the operator only lifts shadows, by
// N 0.001 (1 - c) at most 0.0005; without the adaptive colour map's memory it returns
// MP_OUTOFMEMORY and writes nothing.
TEST(LightShadow, DefaultsBarelyLiftAndAMissingColourMapWritesNothing)
{
    MP_UI_SetIdealThreadCount(4);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    std::vector<unsigned short> source(kW * kH * 3);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 7919) % 65536);
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 1.0f;
    p->p[2][0] = p->p[3][0] = 0.5f;
    p->p[4][1] = 100.0f;
    std::vector<unsigned short> out(source.size(), 0);
    MP_Params defaults = *p;
    ASSERT_EQ(MP_calcPixelLightShadow(kW, kH, source.data(), out.data(), 6, 6, &defaults), MP_SUCCESS);
    for (std::size_t i = 0; i < source.size(); ++i) {
        ASSERT_GE(out[i] + 1, source[i]) << i;
        ASSERT_LE(out[i], source[i] + 0.0005 * 65535 + 1) << i;
    }

    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    p->p[2][0] = 0.8f;
    const std::vector<unsigned short> before(source.size(), 7);
    out = before;
    int status;
    {
        const ScopedFailingAllocations fail(kW * kH * 6);
        status = MP_calcPixelLightShadow(kW, kH, source.data(), out.data(), 6, 6, p.get());
    }
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    EXPECT_EQ(status, MP_OUTOFMEMORY);
    EXPECT_EQ(out, before);
}
