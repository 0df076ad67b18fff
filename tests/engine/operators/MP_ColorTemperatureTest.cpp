#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "MP_ColorTemperature.h"
#include "KernelRecords.h"
#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr int kW = 16, kH = 8;

// Warm and cold ends give the coupled exponents worked out by hand; the mask share mixes the
// curve with the picture.
TEST(ColorTemperature, WarmsAndCoolsThroughCoupledPowerCurves)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        const char* name;
        float temperature, mask;
        double exponent[3];
    } cases[] = {
        // u = 1 - t0: k = (0.3, 0.88, 1.6), d = (0.7, 0.12, 0.6)
        {"warm end", 1.0f, 1.0f, {0.54, 0.83, 1.31}},
        // u = t0: k = (1.4, 1.05, 0.7), d = (0.4, 0.05, 0.3)
        {"cold end", 0.0f, 1.0f, {1.525, 1.0, 0.525}},
        {"warm end, half mask", 1.0f, 0.5f, {0.54, 0.83, 1.31}},
        {"no mask", 1.0f, 0.0f, {1.0, 1.0, 1.0}},
    };
    std::vector<unsigned short> source(kW * kH * 3);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 4099) % 65536);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.temperature;
        for (int k = 0; k < 6; ++k) {
            p->p[1][2 * k] = 0.2f * static_cast<float>(k);
            p->p[1][2 * k + 1] = c.mask;
        }
        p->p[2][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelColorTemperature", kW, kH, out.data(), out.data(), 6, 6, p.get(), -1,
                                      0, 0),
                  MP_SUCCESS);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double x = source[i] / 65535.0;
            const double expected = (x * (1 - c.mask) + c.mask * std::pow(x, c.exponent[i % 3])) * 65535.0;
            ASSERT_NEAR(out[i], expected, 2.0) << "sample " << i;
        }
    }
}

}  // namespace
