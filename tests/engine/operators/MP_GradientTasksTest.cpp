// The gradient tasks against a per-pixel double-precision reference of the edge strength: clipped
// superquadric window, weights sign(k) r / (|k| + 1) up to r and 0 beyond, both sums normalised to
// 5, the power table, the plain and the inverted map.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "KernelRecords.h"
#include "MP_Avx2.h"
#include "MP_Engine.h"
#include "MP_GradientTasks.h"
#include "MP_KernelOutline.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

// The table index of the pixel (x, y): trunc(65535 D) (65535 above 1), inverted trunc(65535 (1 - D))
// (0 above 1).
int referenceIndex(const TestImages::Image16& src, const MP_Params& p, int r, bool inverted, int x, int y)
{
    const int W = src.width, H = src.height;
    const double unit = 1.0 / 65535.0;
    auto plane = [&](int px, int py) {
        const int wr = static_cast<int>(16384.0f * p.lumr), wg = static_cast<int>(16384.0f * p.lumg),
                  wb = static_cast<int>(16384.0f * p.lumb);
        return ((wr * src.at(px, py, 0) + wg * src.at(px, py, 1) + wb * src.at(px, py, 2)) >> 14) * unit;
    };
    // An outline row wider than r: its outer columns weigh nothing in x.
    auto w = [&](int k) { return k == 0 || std::abs(k) > r ? 0.0 : (k > 0 ? 1.0 : -1.0) * r / (std::abs(k) + 1.0); };
    const double C = (p.lumr * src.at(x, y, 0) + p.lumg * src.at(x, y, 1) + p.lumb * src.at(x, y, 2)) * unit;
    double gx = 0, gy = 0, nx = 0, ny = 0;
    for (int dy = std::max(-r, -y); dy <= std::min(r, H - 1 - y); ++dy) {
        const int h = p.lx[500 + dy];
        for (int dx = std::max(-h, -x); dx <= std::min(h, W - 1 - x); ++dx) {
            const double d = C - plane(x + dx, y + dy);
            gx += d * w(dx), gy += d * w(dy);
            nx += std::abs(w(dx)), ny += std::abs(w(dy));
        }
    }
    if (nx > 0) gx *= 5.0 / nx;
    if (ny > 0) gy *= 5.0 / ny;
    const double D = std::abs(gx) + std::abs(gy);
    if (inverted) return D > 1.0 ? 0 : static_cast<int>((1.0 - D) * 65535.0);
    return D > 1.0 ? 65535 : static_cast<int>(D * 65535.0);
}

}  // namespace

TEST(GradientTasks, EdgeMapFollowsTheWindowSums)
{
    const int saved = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(3);
    const TestImages::Image16 noise = TestImages::Noise(23, 19, 11);
    // Wide enough that whole runs of sixteen pixels have every window column inside the picture.
    const TestImages::Image16 wide = TestImages::Noise(61, 19, 12);
    const TestImages::Image16 ramp = TestImages::Generated(23, 19, [](int x, int y) {
        const unsigned short v = static_cast<unsigned short>(x * 900 + y * 300);
        return TestImages::Pixel{v, v, static_cast<unsigned short>(v / 2)};
    });
    struct Case {
        const char* name;
        const TestImages::Image16* picture;
        int radius, outline;
        float exponent;
        bool inverted;
    } cases[] = {
        {"radius 1, empty outline rows", &noise, 1, 0, 0.5f, false},
        {"radius 3", &noise, 3, 3, 0.5f, false},
        {"radius 2, outline one wider", &ramp, 2, 2, 1.0f, false},
        {"radius 4, outline one wider, inverted", &noise, 4, 4, 2.251f, true},
        {"radius above 50 is 50", &ramp, 80, 50, 1.0f, false},
        {"radius 4 on a wide picture", &wide, 4, 4, 0.5f, false},
        {"radius 9 on a wide picture, inverted", &wide, 9, 9, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        MP_setKernelSuperquadricTable(c.outline, p.get());
        const TestImages::Image16& src = *c.picture;
        std::vector<float> plane(src.pixels.size() / 3);
        std::vector<unsigned short> map(plane.size());
        auto pass = std::make_unique<MP_GradientPass>();
        pass->width = src.width, pass->height = src.height;
        pass->exponent = c.exponent;
        pass->source = src.data();
        pass->table = MP_temp_table;
        pass->plane = plane.data();
        pass->map = map.data();
        pass->params = p.get();
        pass->inverted = c.inverted;
        MP_fillGradientWeights(*pass, c.radius);
        ASSERT_EQ(MP_runGradientTasks(*pass), MP_SUCCESS);
        const int r = std::min(c.radius, 50);
        long nonzero = 0;
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x) {
                const int i = referenceIndex(src, *p, r, c.inverted, x, y);
                auto value = [&](int k) {
                    k = std::min(65535, std::max(0, k));
                    return 65535.0 * std::pow(k / 65535.0, static_cast<double>(c.exponent));
                };
                // Single against double precision: the index may move by a step or two.
                const int got = map[static_cast<std::size_t>(y) * src.width + x];
                ASSERT_GE(got, value(i - 2) - 1.0) << x << ", " << y;
                ASSERT_LE(got, value(i + 2) + 1.0) << x << ", " << y;
                nonzero += got > 0;
            }
        EXPECT_GT(nonzero, static_cast<long>(map.size() / 2));
    }
    MP_UI_SetIdealThreadCount(saved);
}

// The sixteen-pixel path of the map gives the pixel-by-pixel path's map exactly, for the plain and
// the inverted map, beside the clipped pixels at the sides, top and bottom.
TEST(GradientTasks, WidePathEqualsThePixelByPixelPath)
{
    const int saved = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(3);
    const TestImages::Image16 src = TestImages::Noise(77, 21, 5);
    const struct {
        int radius;
        bool inverted;
    } cases[] = {{1, false}, {3, true}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << (c.inverted ? ", inverted" : ""));
        auto p = KernelRecords::CpuRecord();
        MP_setKernelSuperquadricTable(c.radius, p.get());
        std::vector<float> plane(src.pixels.size() / 3);
        std::vector<unsigned short> maps[2];
        for (int wide = 0; wide < 2; ++wide) {
            maps[wide].assign(plane.size(), 0);
            auto pass = std::make_unique<MP_GradientPass>();
            pass->width = src.width, pass->height = src.height;
            pass->exponent = 0.7f;
            pass->source = src.data();
            pass->table = MP_temp_table;
            pass->plane = plane.data();
            pass->map = maps[wide].data();
            pass->params = p.get();
            pass->inverted = c.inverted;
            MP_fillGradientWeights(*pass, c.radius);
            const bool had = MP_setUseAvx2(wide == 1);
            const int status = MP_runGradientTasks(*pass);
            MP_setUseAvx2(had);
            ASSERT_EQ(status, MP_SUCCESS);
        }
        EXPECT_GT(*std::max_element(maps[1].begin(), maps[1].end()), 0);
        EXPECT_EQ(maps[1], maps[0]);
    }
    MP_UI_SetIdealThreadCount(saved);
}
