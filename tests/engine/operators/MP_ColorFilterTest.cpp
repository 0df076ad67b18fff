#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "KernelRecords.h"
#include "MP_ColorFilter.h"
#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr int kW = 16, kH = 8;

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
            const int L =
                (int(p->lumr * 16384) * s[0] + int(p->lumg * 16384) * s[1] + int(p->lumb * 16384) * s[2]) >> 14;
            const bool light = L >= 32767;
            const double a = light ? (L / 65535.0 - 0.5) * 2 : (0.5 - L / 65535.0) * 2;
            const double q = exponentOf(light ? c.lights : c.shadows);
            double P[3], sum = 0, in = 0;
            for (int ch = 0; ch < 3; ++ch) {
                P[ch] = std::pow(std::log(1 + s[ch] / 65535.0) / std::log(2.0), q);
                sum += P[ch];
                in += s[ch] / 65535.0;
            }
            const double n = sum > 0 ? in / sum : 1.0;
            for (int ch = 0; ch < 3; ++ch) {
                const double e = std::clamp(s[ch] / 65535.0 * (1 - a) + P[ch] * n * a, 0.0, 1.0);
                ASSERT_NEAR(out[3 * px + ch], e * 65535.0, 3.0) << px << "/" << ch;
            }
        }
    }
}

}  // namespace
