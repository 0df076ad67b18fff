#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "KernelRecords.h"
#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_PositionExposure.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr int kW = 20, kH = 10;

// The gamma applies in proportion to the squared distance from the line (softness 0.5: exponent
// 1), fully from a distance of 1 on; at brightness 0.5 nothing changes.
TEST(TiltGamma, GammaGrowsWithTheDistanceFromTheLine)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        const char* name;
        float brightness;
        float line[4];
        double gamma;
    } cases[] = {
        {"darker away from the bottom edge", 0.0f, {0.25f, 1.0f, 0.75f, 1.0f}, 6.859},  // g = 1.9
        {"brighter away from the left edge", 1.0f, {0.0f, 0.25f, 0.0f, 0.75f}, 0.1},
        {"neutral brightness", 0.5f, {0.25f, 1.0f, 0.75f, 1.0f}, 1.0},
        {"both points equal: distance from the point", 0.2f, {0.5f, 0.5f, 0.5f, 0.5f}, std::pow(1.54, 3.0)},
    };
    std::vector<unsigned short> source(kW * kH * 3);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>(1000 + (i * 4099) % 64000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.brightness;
        p->p[1][0] = 0.5f;
        for (int k = 0; k < 4; ++k) p->p[2][k] = c.line[k];
        p->p[3][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelTiltGamma", kW, kH, out.data(), out.data(), 6, 6, p.get(), -1, 0, 0),
                  MP_SUCCESS);
        const double x1 = c.line[0], y1 = c.line[1], dx = c.line[2] - x1, dy = c.line[3] - y1;
        const double len2 = dx * dx + dy * dy;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const double xn = double(x) / kW - x1, yn = double(y) / kH - y1;
                const double t = len2 > 0 ? (xn * dx + yn * dy) / len2 : 0.0;
                const double F = std::min(1.0, (xn - t * dx) * (xn - t * dx) + (yn - t * dy) * (yn - t * dy));
                for (int ch = 0; ch < 3; ++ch) {
                    const std::size_t i = (std::size_t(y) * kW + x) * 3 + ch;
                    const double v = source[i] / 65535.0;
                    ASSERT_NEAR(out[i], (F * std::pow(v, c.gamma) + (1 - F) * v) * 65535.0, 2.0) << x << "," << y;
                }
            }
    }
}

// Darkening and brightening towards the edges, with and without a tint; the reference follows
// the stated formula in double.
TEST(Vignette, EdgesFollowTheFalloffAndTheTint)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        const char* name;
        float intensity, sharpness, aspect;
        float tint[3];
    } cases[] = {
        {"darker edges, circle", 0.2f, 0.1f, 0.0f, {1, 1, 1}},
        {"brighter edges, following the sides", 0.8f, 0.0f, 1.0f, {1, 1, 1}},
        {"neutral intensity", 0.5f, 0.3f, 0.5f, {1, 1, 1}},
        {"darker edges with a warm tint", 0.1f, 0.2f, 1.0f, {1.0f, 0.8f, 0.5f}},
    };
    std::vector<unsigned short> source(kW * kH * 3);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>(1000 + (i * 4099) % 64000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.intensity;
        p->p[1][0] = c.sharpness;
        p->p[2][0] = c.aspect;
        p->p[3][0] = p->p[3][1] = 0.5f;
        for (int ch = 0; ch < 3; ++ch) p->p[4][2 + ch] = c.tint[ch];
        p->p[5][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelVignette", kW, kH, out.data(), out.data(), 6, 6, p.get(), -1, 0, 0),
                  MP_SUCCESS);
        const double k = 3 * std::pow(1 + 5.0 * c.sharpness, 2), cc = 3.9 * (c.intensity - 0.5);
        const double J = 2 - std::fabs(cc), W = std::sqrt(std::fabs(2 * cc)), M = std::min(kW, kH);
        const bool tinted = c.tint[0] != c.tint[1] || c.tint[1] != c.tint[2];
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const double X = (double(x) / kW - 0.5) * ((1 - c.aspect) * kW / M + c.aspect);
                const double Y = (double(y) / kH - 0.5) * ((1 - c.aspect) * kH / M + c.aspect);
                // The falloff is a table over 16-bit cosines, indexed by truncation.
                const double Q = std::pow(std::floor(J / std::sqrt(X * X + Y * Y + J * J) * 65535) / 65535, k);
                const double f = cc > 0 ? 1 / Q : Q, R = std::clamp(2 * (Q - 0.25), 0.0, 1.0);
                const std::size_t i = (std::size_t(y) * kW + x) * 3;
                const double v[3] = {source[i] / 65535.0, source[i + 1] / 65535.0, source[i + 2] / 65535.0};
                const double l = 0.299 * v[0] + 0.587 * v[1] + 0.114 * v[2];
                for (int ch = 0; ch < 3; ++ch) {
                    const double S = tinted ? R * v[ch] + (1 - R) * c.tint[ch] * l : v[ch];
                    const double e = std::clamp(v[ch] * (1 - W) + S * W * f, 0.0, 1.0);
                    ASSERT_NEAR(out[i + ch], e * 65535.0, 3.0) << x << "," << y << "/" << ch;
                }
            }
    }
}

}  // namespace
