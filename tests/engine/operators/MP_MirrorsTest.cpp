#include "MP_Mirrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_BlackWhite.h"
#include "MP_Params.h"
#include "MP_Sampling.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

// Mirror records: "Richtung" value, axis position (x, y), normal layer at 100 %.
std::unique_ptr<MP_Params> mirrorRecord(float direction, float px = 0.5f, float py = 0.5f)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = direction;
    p->p[1][0] = px;
    p->p[1][1] = py;
    p->p[2][1] = 100.0f;
    return p;
}

// The fold written out from its definition: along x (horizontal) or y, axis a, e = 2 value - 1.
Image16 foldReference(const Image16& src, bool horizontal, float direction, int a)
{
    const float e = 2.0f * direction - 1.0f;
    Image16 out = src;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const int i = horizontal ? x : y, n = horizontal ? src.width : src.height;
            const int k = 2 * a - i;
            float w = 0.0f;
            if (e < 0.0f && i < a && k < n) w = -e;
            if (e > 0.0f && i > a && k >= 0) w = e;
            if (w == 0.0f) continue;
            const int px = horizontal ? k : x, py = horizontal ? y : k;
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = static_cast<unsigned short>(
                    (src.at(x, y, c) / 65535.0 * (1.0 - w) + src.at(px, py, c) / 65535.0 * w) * 65535.0);
        }
    return out;
}

TEST(Mirrors, FoldAboutTheAxis)
{
    const Image16 source = TestImages::Noise(31, 20, 3);
    struct Case {
        const char* name;
        TestSupport::KernelDriver driver;
        bool horizontal;
        float direction, px, py;
        int axis;
    } cases[] = {
        {"hor, e = 0: unchanged", MP_calcPixelHorMirror, true, 0.5f, 0.5f, 0.5f, 15},
        {"hor, e = 1 about the middle", MP_calcPixelHorMirror, true, 1.0f, 0.5f, 0.5f, 15},
        {"hor, default e = -1 about the middle", MP_calcPixelHorMirror, true, 0.0f, 0.5f, 0.5f, 15},
        {"hor, partial e = -0.4 off centre", MP_calcPixelHorMirror, true, 0.3f, 0.7f, 0.5f, 21},
        {"hor, axis at the left edge, e = -1", MP_calcPixelHorMirror, true, 0.0f, 0.0f, 0.5f, 0},
        {"hor, axis at the left edge, e = 0.6", MP_calcPixelHorMirror, true, 0.8f, 0.0f, 0.5f, 0},
        {"hor, axis at the left edge, e = 1", MP_calcPixelHorMirror, true, 1.0f, 0.0f, 0.5f, 0},
        {"ver, default e = 1 about the middle", MP_calcPixelVerMirror, false, 1.0f, 0.5f, 0.5f, 10},
        {"ver, e = -0.5 near the top", MP_calcPixelVerMirror, false, 0.25f, 0.5f, 0.2f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image16 out = TestSupport::RunOutOfPlace(c.driver, source, *mirrorRecord(c.direction, c.px, c.py));
        EXPECT_LE(
            TestSupport::LargestDifference(out.pixels, foldReference(source, c.horizontal, c.direction, c.axis).pixels),
            1);
    }
    // The shapes themselves: e = 1 shows the left half mirrored on the right and keeps the left; the
    // vertical default puts the upper half upside down into the lower; an axis at the left edge keeps all.
    const Image16 hor = TestSupport::RunInPlace(MP_calcPixelHorMirror, source, *mirrorRecord(1.0f));
    const Image16 ver = TestSupport::RunInPlace(MP_calcPixelVerMirror, source, *mirrorRecord(1.0f));
    const Image16 edge = TestSupport::RunInPlace(MP_calcPixelHorMirror, source, *mirrorRecord(0.9f, 0.0f));
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            ASSERT_EQ(hor.pixel(x, y), source.pixel(x <= 15 ? x : 30 - x, y)) << x << "," << y;
            ASSERT_EQ(ver.pixel(x, y), source.pixel(x, y <= 10 ? y : 20 - y)) << x << "," << y;
            ASSERT_EQ(edge.pixel(x, y), source.pixel(x, y)) << x << "," << y;
        }
}

// The kaleidoscope restated: N passes of the per-channel maximum of a pixel and its copy turned by
// -pi/2 - 2 pi / N about the centre (trigonometry in double precision, the wrapping sampler), then
// the tonal stretch with the given spread.
Image16 kaleidoscopeReference(const Image16& src, int N, float spread, float cx, float cy)
{
    const int W = src.width, H = src.height;
    const double A = -M_PI / 2.0 - 2.0 * M_PI / N;
    std::vector<unsigned short> in = src.pixels, out(in.size());
    for (int j = 0; j < N; ++j) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const double dx = x - cx, dy = y - cy;
                const double rho = std::sqrt(dx * dx + dy * dy) * 0.9995;
                const double a = std::atan2(dy, dx) + A;
                int t[3];
                MP_tex2D16intBilinearSeemlessToInt(W, H, in.data(), &t[0], &t[1], &t[2],
                                                   static_cast<float>(cx - std::sin(a) * rho),
                                                   static_cast<float>(cy + std::cos(a) * rho));
                for (int c = 0; c < 3; ++c) {
                    const std::size_t i = (static_cast<std::size_t>(y) * W + x) * 3 + c;
                    out[i] = static_cast<unsigned short>(std::max<int>(in[i], t[c]));
                }
            }
        in.swap(out);
    }
    auto stretch = KernelRecords::CpuRecord();
    stretch->p[0][0] = spread;
    stretch->p[1][1] = 100.0f;
    Image16 result = src;
    result.pixels = in;
    return TestSupport::RunInPlace(MP_calcPixelWeighedBW, result, *stretch);
}

std::unique_ptr<MP_Params> kaleidoscopeRecord(float corners)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = corners;
    p->p[1][0] = 0.5f;  // no twist
    p->p[3][0] = 0.5f;  // spread 0.505
    p->p[4][0] = 0.5f;
    p->p[4][1] = 0.5f;
    p->p[5][1] = 100.0f;
    return p;
}

// "Ecken" at its ends gives 3 and 16 passes (odd: the stretch reads Q; even: it works in place on
// P); the reference with one pass more or less is far away, so the comparison tells them apart. The
// wider picture is walked in two column tiles, the second one partial.
TEST(Kaleidoscope, PassesOfTheMaximumThenTheStretch)
{
    const struct Case {
        float corners;
        int passes;
        int W, H;
    } cases[] = {{0.0f, 3, 48, 36}, {1.0f, 16, 48, 36}, {0.0f, 3, 70, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.passes << " passes, " << c.W << " x " << c.H);
        const int W = c.W, H = c.H;
        const Image16 source = TestImages::Generated(W, H, [&](int x, int y) {
            const double u = x / double(W), v = y / double(H);
            return TestImages::Pixel{static_cast<unsigned short>(20000 + 15000 * std::sin(6.0 * u + 2.0 * v)),
                                     static_cast<unsigned short>(30000 + 20000 * std::cos(5.0 * v - u)),
                                     static_cast<unsigned short>(10000 + 8000 * std::sin(3.0 * (u + v)))};
        });
        const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelKaleidoskop, source, *kaleidoscopeRecord(c.corners));
        // The sine table's steps move a sample by at most a few thousandths of a pixel.
        const int tolerance = 120;
        EXPECT_LE(TestSupport::LargestDifference(
                      out.pixels, kaleidoscopeReference(source, c.passes, 0.505f, W / 2.0f, H / 2.0f).pixels),
                  tolerance);
        for (int other : {c.passes - 1, c.passes + 1})
            EXPECT_GT(TestSupport::LargestDifference(
                          out.pixels, kaleidoscopeReference(source, other, 0.505f, W / 2.0f, H / 2.0f).pixels),
                      10 * tolerance)
                << other;
        EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelKaleidoskop, source, *kaleidoscopeRecord(c.corners)).pixels,
                  out.pixels);
    }
}

// When the closing stretch cannot have its histograms, the operator says so and writes nothing
// (the work pictures, a few kilobytes here, are still had).
TEST(Kaleidoscope, FailingStretchLeavesTheDestination)
{
    const Image16 source = TestImages::Noise(23, 17, 8);
    for (float corners : {0.0f, 1.0f / 13.0f}) {  // 3 and 4 passes
        SCOPED_TRACE(corners);
        Image16 in = source, out = TestImages::Filled(23, 17, {1, 2, 3}), same = source;
        const Image16 before = out;
        auto p = kaleidoscopeRecord(corners), q = kaleidoscopeRecord(corners);
        const ScopedFailingAllocations fail(256 * 1024);
        EXPECT_EQ(MP_calcPixelKaleidoskop(23, 17, in.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(out.pixels, before.pixels);
        EXPECT_EQ(MP_calcPixelKaleidoskop(23, 17, same.data(), same.data(), 6, 6, q.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(same.pixels, source.pixels);
    }
}

// Axes and centres from files may lie anywhere: they are limited to the picture before the
// conversion to a column or row, so the result equals the one at the nearest edge.
TEST(Mirrors, PositionsOutOfRangeAreLimitedToThePicture)
{
    const Image16 source = TestImages::Noise(29, 19, 4);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        TestSupport::KernelDriver driver;
        std::function<std::unique_ptr<MP_Params>(float, float)> record;
        float wild[2], limited[2];
    } cases[] = {
        {"hor mirror, far right",
         MP_calcPixelHorMirror,
         [](float x, float y) { return mirrorRecord(0.0f, x, y); },
         {3e9f, 0.5f},
         {1.0f, 0.5f}},
        {"hor mirror, not a number",
         MP_calcPixelHorMirror,
         [](float x, float y) { return mirrorRecord(1.0f, x, y); },
         {nan, 0.5f},
         {0.0f, 0.5f}},
        {"ver mirror, far below",
         MP_calcPixelVerMirror,
         [](float x, float y) { return mirrorRecord(0.0f, x, y); },
         {0.5f, 1e30f},
         {0.5f, 1.0f}},
        {"ver mirror, above",
         MP_calcPixelVerMirror,
         [](float x, float y) { return mirrorRecord(1.0f, x, y); },
         {0.5f, -7.0f},
         {0.5f, 0.0f}},
        {"kaleidoscope centre",
         MP_calcPixelKaleidoskop,
         [](float x, float y) {
             auto p = kaleidoscopeRecord(0.0f);
             p->p[4][0] = x;
             p->p[4][1] = y;
             return p;
         },
         {-1e30f, 4.0f},
         {0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TestSupport::RunOutOfPlace(c.driver, source, *c.record(c.wild[0], c.wild[1])).pixels,
                  TestSupport::RunOutOfPlace(c.driver, source, *c.record(c.limited[0], c.limited[1])).pixels);
    }
}

}  // namespace
