#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "KernelRecords.h"
#include "MP_ColorVibrance.h"
#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr int kW = 16, kH = 8;

// The reference of both operators in double, with the 16-bit table lookups of the curve.
double effect(const unsigned short* s, int ch, double a, double mask, bool vibrance)
{
    const double P = a >= 0.5 ? 10 * (a - 0.375) : 2.5 * a;
    const auto T = [P](double y) {
        const double i = std::floor(std::clamp(y, 0.0, 1.0) * 65535);
        return std::pow(std::log(1 + i / 65535), P) / std::pow(std::log(2.0), P);
    };
    double x[3], t[3];
    for (int c = 0; c < 3; ++c) {
        x[c] = s[c] / 65535.0 * 0.999 + 0.001;
        t[c] = T(x[c]);
    }
    const double sum = t[0] + t[1] + t[2];
    const double k = sum > 0 ? (x[0] + x[1] + x[2]) / sum : 1.0;
    const double e = x[ch] * (1 - mask) + std::min(1.0, k * t[ch]) * mask;
    if (!vibrance) return e;
    const double V = std::max({x[0], x[1], x[2]});
    const double d = std::max(V - std::min({x[0], x[1], x[2]}), 0.001);
    const double S = d / V;
    double H = x[0] == V ? (x[1] - x[2]) / d : (x[1] == V ? (x[2] - x[0]) / d + 2 : (x[0] - x[1]) / d + 4);
    H *= 60;
    if (H < 0) H += 360;
    const double D = H >= 30 ? std::fabs(210 - H) / 180 : (150 + H) / 180;
    const double E = a >= 0.5 ? 1 - 0.5 * (std::sqrt(D) + S) : 1 - (0.6 * S * S + 0.4 * a);
    return x[ch] * (1 - E) + E * e;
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
    std::vector<unsigned short> source(kW * kH * 3);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 4099) % 65536);
    source[3] = source[4] = source[5] = 30000;  // grey
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kernel << " " << c.strength << " mask " << c.mask);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.strength;
        for (int k = 0; k < 6; ++k) {
            p->p[1][2 * k] = 0.2f * static_cast<float>(k);
            p->p[1][2 * k + 1] = c.mask;
        }
        p->p[2][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(MP_UI_executeKernel(c.kernel, kW, kH, out.data(), out.data(), 6, 6, p.get(), -1, 0, 0), MP_SUCCESS);
        for (int px = 0; px < kW * kH; ++px)
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(out[3 * px + ch], effect(&source[3 * px], ch, c.strength, c.mask, c.vibrance) * 65535.0,
                            3.0)
                    << px << "/" << ch;
    }
}

}  // namespace
