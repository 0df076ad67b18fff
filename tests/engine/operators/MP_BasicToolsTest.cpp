/*
 * Runs the basic tools and bleach bypass operators on a small synthetic picture and compares each
 * sample with the same formula worked out in double precision. Every test fills a parameter record
 * with slider values and a six-point mask curve, runs the operator in place on a copy, and keeps
 * the source for the reference. The mask curve is flat, so one mask value holds for the whole
 * picture and can enter the formula as a plain number. Tolerances cover the operators' table
 * lookups and single precision.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "MP_BasicTools.h"
#include "KernelRecords.h"
#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Spline.h"
#include "MP_Status.h"
#include "OperatorRuns.h"

namespace {

constexpr int kW = 16, kH = 8;

// Brightness, contrast and gamma on every channel, as strongly as the mask says; the reference
// follows the stated formula in double.
TEST(BasicTools, BrightnessContrastAndGammaFollowTheMask)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        const char* name;
        float brightness, contrast, gammaSlider, mask;
    } cases[] = {
        {"defaults keep the picture", 0.5f, 0.5f, 0.5f, 1.0f},
        {"brighter", 0.75f, 0.5f, 0.5f, 1.0f},
        {"more contrast", 0.5f, 0.8f, 0.5f, 1.0f},
        {"gamma at its low end (3.980025)", 0.5f, 0.5f, 0.0f, 1.0f},
        {"gamma at its high end (0.005)", 0.5f, 0.5f, 1.0f, 1.0f},
        {"all three at half mask", 0.3f, 0.7f, 0.6f, 0.5f},
        {"no mask keeps the picture", 0.9f, 0.9f, 0.1f, 0.0f},
    };
    std::vector<unsigned short> source(kW * kH * 3);
    // The step 4099 is odd, so the 384 samples are all different and spread over the whole 16-bit
    // range, starting at 0.
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 4099) % 65536);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.brightness;
        p->p[1][0] = c.contrast;
        p->p[2][0] = c.gammaSlider;
        // Six points as position and value pairs, at 0, 0.2 and so on up to 1, all with the same
        // value: the mask then does not depend on the pixel.
        for (int k = 0; k < 6; ++k) {
            p->p[3][2 * k] = 0.2f * static_cast<float>(k);
            p->p[3][2 * k + 1] = c.mask;
        }
        p->p[4][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(
            MP_UI_executeKernel("MP_calcPixelBasicTools", kW, kH, out.data(), out.data(), 6, 6, p.get(), -1, 0, 0),
            MP_SUCCESS);
        // The middle of each slider is neutral: b = 0, k = 1 and e = 1. Above 1 the exponent is
        // squared, which turns the low end of the slider from 1.995 into 3.980025.
        const double b = (c.brightness - 0.5) * 2, k = c.contrast * 2, e = (1 - c.gammaSlider) * 1.99 + 0.005;
        const double gamma = e >= 1 ? e * e : e, w = c.mask;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double v = source[i] / 65535.0;
            // The mask enters twice here, scaling the brightness and then mixing with the source.
            // For v = 0.5 in the half mask case: b * w = -0.2, contrast 1.4 gives 0.22, and the
            // mix gives 0.36.
            const double t = std::clamp(((v + b * w - 0.5) * k + 0.5) * w + v * (1 - w), 0.0, 1.0);
            // The curve is a table over 16-bit values: single precision may pick the neighbouring entry.
            const double index = std::floor(t * 65535.0);
            const auto effect = [&](double entry) {
                return (v * (1 - w) + w * std::pow(std::clamp(entry, 0.0, 65535.0) / 65535.0, gamma)) * 65535.0;
            };
            // The curve rises steadily, so the results for the two neighbouring entries bracket
            // the true one. A fixed tolerance would not do: at gamma 0.005 the step from entry 0
            // to entry 1 alone raises the output from 0 to about 62000.
            ASSERT_GE(out[i], effect(index - 1) - 2.0) << "sample " << i;
            ASSERT_LE(out[i], effect(index + 1) + 2.0) << "sample " << i;
        }
    }
}

// Bleach bypass restated in double: the S-curve gain (MP_cubicSpline through the strength's
// points), boosted channels, their grey by the colour keep, mixed by the mask.
TEST(BleachBypass, BoostsContrastAndDesaturatesAsTheMaskSays)
{
    MP_UI_SetIdealThreadCount(3);
    struct Case {
        const char* name;
        float strength, bleach, mask;
    } cases[] = {
        {"Entfärbung 0 keeps the boosted colours", 0.6f, 0.0f, 1.0f},
        {"Entfärbung 1 gives their grey", 0.6f, 1.0f, 1.0f},
        {"defaults at half mask", 0.25f, 0.5f, 0.5f},
    };
    std::vector<unsigned short> source(kW * kH * 3);
    // Neighbouring samples lie 7919 apart (modulo 65536), so no pixel is black; the gain below
    // divides by the luminance and needs it above 0.
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 7919 + 3000) % 65536);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.strength;
        p->p[1][0] = c.bleach;
        for (int k = 0; k < 6; ++k) {
            p->p[2][2 * k] = 0.2f * static_cast<float>(k);
            p->p[2][2 * k + 1] = c.mask;
        }
        p->p[3][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(MP_calcPixelBleachBypass(kW, kH, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        // Lower curve points, mirrored as 1 - P4 and 1 - P2 for the upper half. At strength 0.6
        // they are about 0.076 and 0.231, below the straight line's 0.2 and 0.4, so shadows darken
        // and lights brighten.
        const float P2 = std::pow(0.2f, 1.0f + c.strength), P4 = std::pow(0.4f, 1.0f + c.strength);
        const double keep = 1.0 - c.bleach;
        for (std::size_t i = 0; i < out.size(); i += 3) {
            double v[3], boosted[3];
            for (int ch = 0; ch < 3; ++ch) v[ch] = source[i + ch] / 65535.0;
            const double Y = 0.299 * v[0] + 0.587 * v[1] + 0.114 * v[2];
            // Cut to a whole 16-bit step, because the curve is evaluated per 16-bit luminance and
            // not at the exact value.
            const double x = std::floor(Y * 65535.0) / 65535.0;
            const double f = MP_cubicSpline(1, static_cast<float>(x), -0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f, 0.0f, P2,
                                            P4, 1.0f - P4, 1.0f - P2, 1.0f) /
                             x;
            // Channels are limited to 1 before their grey is taken; swapping the two steps would
            // make the grey of clipped colours too bright. Boosted (1, 0.5, 0.5) has grey 0.6495,
            // so at bleach 0.5 red becomes 0.5 + 0.32475.
            for (int ch = 0; ch < 3; ++ch) boosted[ch] = std::min(1.0, v[ch] * f);
            const double q = (0.299 * boosted[0] + 0.587 * boosted[1] + 0.114 * boosted[2]) * (1 - keep);
            for (int ch = 0; ch < 3; ++ch) {
                const double want = (v[ch] * (1 - c.mask) + (boosted[ch] * keep + q) * c.mask) * 65535.0;
                ASSERT_NEAR(out[i + ch], want, 3.0) << "sample " << i + ch;
            }
            if (c.bleach == 1.0f) {
                ASSERT_NEAR(out[i], out[i + 1], 1);
                ASSERT_NEAR(out[i], out[i + 2], 1);
            }
        }
    }
}

// A mask of 0 leaves the picture as it was (up to the unit-range round trip), whatever the boost.
TEST(BleachBypass, ZeroMaskKeepsThePicture)
{
    std::vector<unsigned short> source(kW * kH * 3);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 4099) % 65536);
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 1.0f;
    p->p[1][0] = 1.0f;
    // Only the positions are set; the mask values keep the 0 they have in the fresh record.
    // Strength and bleach are at 1, so any leak of the effect through the mask would be plain to
    // see.
    for (int k = 0; k < 6; ++k) p->p[2][2 * k] = 0.2f * static_cast<float>(k);
    p->p[3][1] = 100.0f;
    std::vector<unsigned short> out = source;
    ASSERT_EQ(MP_calcPixelBleachBypass(kW, kH, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], TestSupport::Requantised(source[i])) << i;
}

}  // namespace
