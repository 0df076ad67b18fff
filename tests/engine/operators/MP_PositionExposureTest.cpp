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
#include "OperatorRuns.h"

namespace {

constexpr int kW = 20, kH = 10;

// The gamma applies in proportion to the squared distance from the line (softness 0.5: exponent
// 1), fully from a distance of 1 on; at brightness 0.5 nothing changes. Without layer, opacity or
// geometry the mix is the 14-bit one: w = trunc(16384 F), level c -> ((16384 - w) c + w T[c]) >> 14,
// T[c] = trunc(65535 (max(c, 1) / 65535)^gamma).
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
        // In single precision, so that w = trunc(16384 F) falls on the same step.
        const float x1 = c.line[0], y1 = c.line[1], dx = c.line[2] - x1, dy = c.line[3] - y1;
        const float len2 = dx * dx + dy * dy;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const float xn = float(x) / kW - x1, yn = float(y) / kH - y1;
                const float t = len2 > 0 ? (xn * dx + yn * dy) / len2 : 0.0f;
                const float F = std::min(1.0f, (xn - t * dx) * (xn - t * dx) + (yn - t * dy) * (yn - t * dy));
                const int w = F < 1 ? static_cast<int>(16384 * F) : 16384;
                for (int ch = 0; ch < 3; ++ch) {
                    const std::size_t i = (std::size_t(y) * kW + x) * 3 + ch;
                    const int level = source[i];
                    const int T = static_cast<int>(65535 * std::pow(std::max(level, 1) / 65535.0, c.gamma));
                    // F in double: w may fall on the other side of a step of the float run.
                    ASSERT_NEAR(out[i], ((16384 - w) * level + w * T) >> 14, 1) << x << "," << y;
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

namespace {

// Centre and edge gammas against the stated distance rule in double, for both shapes and both
// workers; at the centre of both sliders the picture stays.
TEST(CenterLight, GammaFollowsTheDistanceFromTheCentre)
{
    MP_UI_SetIdealThreadCount(4);
    constexpr int W = 40, H = 20;
    struct Case {
        const char* name;
        float centre, edges, aspect, x, y, opacity;
    } cases[] = {
        {"both at the centre", 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 100.0f},
        {"brighter centre, darker edges, circle", 0.9f, 0.2f, 0.0f, 0.5f, 0.5f, 100.0f},
        {"darker centre, brighter edges, following the sides", 0.3f, 0.8f, 1.0f, 0.4f, 0.6f, 100.0f},
        {"full worker at 70 %", 0.8f, 0.1f, 0.5f, 0.5f, 0.5f, 70.0f},
    };
    std::vector<unsigned short> source(W * H * 3);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>(500 + (i * 7919) % 65000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.centre;
        p->p[1][0] = c.edges;
        p->p[2][0] = c.aspect;
        p->p[3][0] = c.x;
        p->p[3][1] = c.y;
        p->p[4][1] = c.opacity;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(MP_calcPixelCenterLight(W, H, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        const double cm = 2.0 * c.centre - 1, cb = 1 - 2.0 * c.edges, M = std::min(W, H), op = c.opacity / 100.0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const double X = (double(x) / W - c.x) * ((1 - c.aspect) * W / M + c.aspect);
                const double Y = (double(y) / H - c.y) * ((1 - c.aspect) * H / M + c.aspect);
                const double F = 1 - (2 * std::sqrt(X * X + Y * Y) - 0.5);
                const double gamma = F > 0.5 ? 1 - std::clamp(F - 0.5, 0.0, 1.0) * cm
                                             : std::pow(1 + std::clamp(1 - (F + 0.5), 0.0, 1.0) * cb, 3.0);
                for (int ch = 0; ch < 3; ++ch) {
                    const std::size_t i = (std::size_t(y) * W + x) * 3 + ch;
                    const double v = source[i] / 65535.0;
                    ASSERT_NEAR(out[i], (v + (std::pow(v, gamma) - v) * op) * 65535.0, 2.0) << x << "," << y;
                }
            }
    }
    // "Kreis" measures in units of the shorter side: (30, 10) and (20, 0) lie 0.5 from the centre of a
    // 40 x 20 picture and come out alike; "Motiv" measures in fractions of each side: they part.
    const std::vector<unsigned short> flat(W * H * 3, 30000);
    for (const float aspect : {0.0f, 1.0f}) {
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = 0.9f;
        p->p[1][0] = 0.1f;
        p->p[2][0] = aspect;
        p->p[3][0] = p->p[3][1] = 0.5f;
        p->p[4][1] = 100.0f;
        std::vector<unsigned short> out = flat;
        ASSERT_EQ(MP_calcPixelCenterLight(W, H, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        const int a = out[(10 * W + 30) * 3], b = out[(0 * W + 20) * 3];
        if (aspect == 0.0f)
            EXPECT_NEAR(a, b, 1);
        else
            EXPECT_GT(std::abs(a - b), 1000);
    }
}

// A grey tint leaves the vignette untinted like white; brightening far corners with a zero channel
// raises the channel like its neighbours rather than keep it black, alike in both workers.
TEST(Vignette, GreyTintAndZeroChannels)
{
    MP_UI_SetIdealThreadCount(4);
    constexpr int W = 30, H = 20;
    std::vector<unsigned short> source(W * H * 3);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = i % 3 == 0 ? 0 : static_cast<unsigned short>(800 + i * 31);  // red 0 everywhere
    const auto run = [&](float intensity, float sharpness, float grey, float opacity) {
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = intensity;
        p->p[1][0] = sharpness;
        p->p[3][0] = p->p[3][1] = 0.5f;
        p->p[4][2] = p->p[4][3] = p->p[4][4] = grey;
        p->p[5][1] = opacity;
        std::vector<unsigned short> out = source;
        EXPECT_EQ(MP_calcPixelVignette(W, H, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        return out;
    };
    EXPECT_EQ(run(0.2f, 0.3f, 0.3f, 100.0f), run(0.2f, 0.3f, 1.0f, 100.0f));
    const std::vector<unsigned short> reduced = run(1.0f, 1.0f, 1.0f, 100.0f), full = run(1.0f, 1.0f, 1.0f, 99.999f);
    EXPECT_LE(TestSupport::LargestDifference(reduced, full), 2);
    EXPECT_GT(reduced[0], 0);  // the red channel of the top-left corner
    EXPECT_GT(full[0], 0);
}

// Pixels on the line keep their value exactly, whatever the brightness.
TEST(TiltGamma, PixelsOnTheLineNeverChange)
{
    MP_UI_SetIdealThreadCount(4);
    std::vector<unsigned short> source(kW * kH * 3);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 40503) % 65536);
    for (const float brightness : {0.0f, 0.3f, 1.0f}) {
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = brightness;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.0f;
        p->p[2][1] = 0.5f;
        p->p[2][2] = 1.0f;
        p->p[2][3] = 0.5f;  // the row y = 5 of a 10-row picture
        p->p[3][1] = 100.0f;
        std::vector<unsigned short> out = source;
        ASSERT_EQ(MP_calcPixelTiltGamma(kW, kH, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        for (int i = 5 * kW * 3; i < 6 * kW * 3; ++i) ASSERT_EQ(out[i], source[i]) << brightness << " at " << i;
    }
}

}  // namespace
