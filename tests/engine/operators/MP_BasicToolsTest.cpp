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
#include "MP_Status.h"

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
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 4099) % 65536);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.brightness;
        p->p[1][0] = c.contrast;
        p->p[2][0] = c.gammaSlider;
        for (int k = 0; k < 6; ++k) {
            p->p[3][2 * k] = 0.2f * static_cast<float>(k);
            p->p[3][2 * k + 1] = c.mask;
        }
        p->p[4][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(
            MP_UI_executeKernel("MP_calcPixelBasicTools", kW, kH, out.data(), out.data(), 6, 6, p.get(), -1, 0, 0),
            MP_SUCCESS);
        const double b = (c.brightness - 0.5) * 2, k = c.contrast * 2, e = (1 - c.gammaSlider) * 1.99 + 0.005;
        const double gamma = e >= 1 ? e * e : e, w = c.mask;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double v = source[i] / 65535.0;
            const double t = std::clamp(((v + b * w - 0.5) * k + 0.5) * w + v * (1 - w), 0.0, 1.0);
            // The curve is a table over 16-bit values: single precision may pick the neighbouring entry.
            const double index = std::floor(t * 65535.0);
            const auto effect = [&](double entry) {
                return (v * (1 - w) + w * std::pow(std::clamp(entry, 0.0, 65535.0) / 65535.0, gamma)) * 65535.0;
            };
            ASSERT_GE(out[i], effect(index - 1) - 2.0) << "sample " << i;
            ASSERT_LE(out[i], effect(index + 1) + 2.0) << "sample " << i;
        }
    }
}

}  // namespace
