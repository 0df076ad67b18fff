// Light drawing against a per-pixel double-precision reference: edges with the weights 1, 3, 1,
// the light of one pass, the saturation term, the source share, and the selective opacity that
// enters once.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ColourOperatorRuns.h"
#include "MP_BlendModes.h"
#include "MP_Geometry.h"
#include "MP_LightDrawing.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

// The light of one pass: trunc(trunc(source u) 0.3 q^0.85) per value, u from the weights (1, side, 1).
std::vector<double> oneLight(const TestImages::Image16& src, double c, double q, double side)
{
    const int W = src.width, H = src.height;
    auto l = [&](int x, int y) {
        x = std::clamp(x, 0, W - 1), y = std::clamp(y, 0, H - 1);
        return (src.at(x, y, 0) + src.at(x, y, 1) + src.at(x, y, 2)) / 65535.0 / 3.0;
    };
    std::vector<double> light(src.pixels.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double gx = l(x - 1, y - 1) - l(x + 1, y - 1) + side * (l(x - 1, y) - l(x + 1, y)) + l(x - 1, y + 1) -
                              l(x + 1, y + 1);
            const double gy = l(x - 1, y - 1) + side * l(x, y - 1) + l(x + 1, y - 1) - l(x - 1, y + 1) -
                              side * l(x, y + 1) - l(x + 1, y + 1);
            const double u = std::clamp((std::sqrt(gx * gx + gy * gy) - c) / (1 - c), 0.0, 1.0);
            for (int k = 0; k < 3; ++k)
                light[src.index(x, y, k)] = std::trunc(std::trunc(src.at(x, y, k) * u) * 0.3 * std::pow(q, 0.85));
        }
    return light;
}

// The effect of a pixel before the layer blend, unit range.
std::array<double, 3> effectOf(const std::vector<double>& light, const TestImages::Image16& src, std::size_t i,
                               double I, double sigma, double beta)
{
    const double L[3] = {light[i] / 65535, light[i + 1] / 65535, light[i + 2] / 65535};
    const double grey = (L[0] + L[1] + L[2]) * 0.3333 * sigma;
    std::array<double, 3> e;
    for (int k = 0; k < 3; ++k) e[k] = std::min(1.0, src.pixels[i + k] / 65535.0 * beta + (L[k] * (1 - sigma) + grey) * I);
    return e;
}

TestImages::Image16 shapes(int W, int H)
{
    return TestImages::Generated(W, H, [](int x, int y) {
        const bool disc = (x - 20) * (x - 20) + (y - 14) * (y - 14) < 90;
        const bool bar = x > 30 && x < 36;
        return TestImages::Pixel{static_cast<unsigned short>(disc ? 60000 : 8000 + 300 * y),
                                 static_cast<unsigned short>(bar ? 50000 : 12000), static_cast<unsigned short>(disc ? 20000 : 40000)};
    });
}

class LightDrawing : public testing::Test {
protected:
    void SetUp() override { threads = MP_UI_GetIdealThreadCount(), MP_UI_SetIdealThreadCount(3); }
    void TearDown() override { MP_UI_SetIdealThreadCount(threads); }
    int threads = 1;
};

}  // namespace

// "Glätten" at its lowest is one pass without blur: the light is the thresholded edges times
// 0.3 q^0.85. "Sättigung" centred keeps the light's colour, -100 % makes it grey (the mean),
// +100 % gives 2 L - mean; "Blenden" keeps that share of the source. The edge weights are 1, 3, 1:
// the textbook 1, 2, 1 would give another picture.
TEST_F(LightDrawing, OnePassFollowsThePerPixelRule)
{
    const TestImages::Image16 src = shapes(48, 30);
    struct Case {
        const char* name;
        float intensity, contrast, saturation, blend, q;
    } cases[] = {
        {"saturation centred", 0.4f, 0.25f, 0.5f, 0.0f, 1.0f},
        {"saturation -100 %", 0.4f, 0.25f, 0.0f, 0.0f, 1.0f},
        {"saturation +100 %", 0.4f, 0.1f, 1.0f, 0.0f, 1.0f},
        {"half the source, preview", 0.8f, 0.0f, 0.7f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelLightPaint);
        p->previewscalingfactor = c.q;
        p->p[0][0] = c.intensity, p->p[1][0] = c.contrast, p->p[2][0] = c.saturation, p->p[3][0] = 0.0f;
        p->p[4][0] = c.blend;
        const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelLightPaint, src, *p);
        const double I = 6.0 * c.intensity * (1 - 0.3 * c.q), sigma = 1.0 - 2.0 * c.saturation;
        const std::vector<double> light = oneLight(src, 0.95 * c.contrast, c.q, 3.0);
        const std::vector<double> textbook = oneLight(src, 0.95 * c.contrast, c.q, 2.0);
        int apart = 0;
        for (std::size_t i = 0; i < src.pixels.size(); i += 3) {
            const auto e = effectOf(light, src, i, I, sigma, c.blend), t = effectOf(textbook, src, i, I, sigma, c.blend);
            for (int k = 0; k < 3; ++k) {
                const double want = std::clamp(e[k], 0.0, 1.0) * 65535.0;
                ASSERT_NEAR(out.pixels[i + k], want, 2.0) << i / 3;
                apart += std::abs(std::clamp(t[k], 0.0, 1.0) * 65535.0 - want) > 4.0;
            }
        }
        EXPECT_GT(apart, 20);
    }
}

// A flat picture has no edges: the light is black and the result the source times "Blenden", after
// any number of passes.
TEST_F(LightDrawing, FlatPictureKeepsTheSourceShare)
{
    const TestImages::Image16 flat = TestImages::Filled(37, 23, {50000, 20000, 65535});
    for (const float beta : {0.0f, 0.35f, 1.0f}) {
        SCOPED_TRACE(beta);
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelLightPaint);
        p->p[0][0] = 0.75f, p->p[1][0] = 0.25f, p->p[2][0] = 0.5f, p->p[3][0] = 0.5f, p->p[4][0] = beta;
        const TestImages::Image16 out = TestSupport::RunInPlace(MP_calcPixelLightPaint, flat, *p);
        for (std::size_t i = 0; i < flat.pixels.size(); ++i) ASSERT_NEAR(out.pixels[i], flat.pixels[i] * beta, 1.0) << i;
    }
}

// Inside a selective area the effect is laid over the source once by its opacity g: the result is
// blend(source, effect, g), not the effect already mixed by g and then mixed again.
TEST_F(LightDrawing, SelectiveOpacityEntersOnce)
{
    const int W = 48, H = 30;
    const TestImages::Image16 src = shapes(W, H);
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelLightPaint);
    p->p[0][0] = 0.5f, p->p[1][0] = 0.1f, p->p[2][0] = 0.5f, p->p[3][0] = 0.0f, p->p[4][0] = 0.6f;
    const float set[8] = {1.0f, 0.2f, 0.3f, 0.6f, 0.3f, 0.9f, 0.5f, 0.5f};
    std::copy(set, set + 8, p->p[6]);
    MP_Params run = *p;
    TestImages::Image16 out = src, in = src;
    ASSERT_EQ(MP_calcPixelLightPaint(W, H, in.data(), out.data(), 6, 6, &run), MP_SUCCESS);  // prepares row 6 in run
    const std::vector<double> light = oneLight(src, 0.95 * 0.1, 1.0, 3.0);
    const double I = 6.0 * 0.5 * 0.7;
    int partial = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float g = MP_calcGeometryMethodOpacity(x, y, W, H, 6, &run);
            const std::size_t i = src.index(x, y);
            if (g <= 0.0f) {
                ASSERT_TRUE(out.pixel(x, y) == src.pixel(x, y));
                continue;
            }
            partial += g < 0.95f;
            const auto e = effectOf(light, src, i, I, 0.0, 0.6);
            for (int k = 0; k < 3; ++k) {
                const double o = src.pixels[i + k] / 65535.0;
                ASSERT_NEAR(out.pixels[i + k], (o + (std::clamp(e[k], 0.0, 1.0) - o) * g) * 65535.0, 3.0) << x << ", " << y;
            }
        }
    EXPECT_GT(partial, 20);
}
