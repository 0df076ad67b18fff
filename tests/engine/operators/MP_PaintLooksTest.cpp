// Oil painting, under-water and halftone against per-pixel references written out from their rules
// (the oil window walk, the dot pass), with the figures of their edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_Engine.h"
#include "MP_KernelOutline.h"
#include "MP_PaintLooks.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using TestSupport::Requantised;

class PaintLooks : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
};

int maxDifference(const Image16& a, const Image16& b)
{
    int worst = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) worst = std::max(worst, std::abs(a.pixels[i] - b.pixels[i]));
    return worst;
}

Image16 texture(int width, int height)
{
    const Image16 noise = TestImages::Noise(width, height, 29);
    return TestImages::Generated(width, height, [&](int x, int y) {
        TestImages::Pixel px;
        for (int c = 0; c < 3; ++c)
            px[c] = static_cast<unsigned short>((x * 900 + y * 400 + c * 5000) % 40000 + noise.at(x, y, c) / 3);
        return px;
    });
}

// ---------------------------------------------------------------------------------------------
// Oil painting

// Full-size record for the raw radius trunc(500 p): loop-step divisor 10, so raw 25 samples every
// third pixel with k' = 24; the outline is filled for the raw radius as the registry fills it.
std::unique_ptr<MP_Params> oilRecord(int raw, float opacity = 100.0f)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = static_cast<float>(raw) / 500.0f + 1e-6f;
    p->p[1][1] = opacity;
    MP_setKernelSuperquadricTable(raw, p.get());
    return p;
}

// The oil rule per pixel, walked as written: rows and columns on the lattice of step s, k' = raw -
// raw mod s (1 when 0); a pixel without samples keeps its colour.
Image16 oilReference(const Image16& src, const MP_Params& p, bool panorama)
{
    const int W = src.width, H = src.height;
    const int raw = static_cast<int>(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = std::max(1, p.loopstep + raw / static_cast<int>(p.cpu_loopstep_mulitplier));
    int R = raw - raw % s;
    if (R <= 0) R = 1;
    const double opacity = p.p[1][1] / 100.0;
    Image16 out = src;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const long c = src.at(x, y, 0) + src.at(x, y, 1) + src.at(x, y, 2);
            long n = 0, darker = 0;
            double sum[3] = {0, 0, 0};
            int dy = -R;
            if (panorama)
                dy = std::max(-R, -y);
            else
                while (y + dy < 0) dy += s;
            for (; dy <= std::min(R, H - 1 - y); dy += s) {
                const int L = p.lx[500 + dy];
                int dx = -L;
                while (!panorama && x + dx < 0) dx += s;
                for (; dx <= (panorama ? L : std::min(L, W - 1 - x)); dx += s) {
                    const int xx = ((x + dx) % W + W) % W;
                    ++n;
                    long t = 0;
                    for (int ch = 0; ch < 3; ++ch) {
                        sum[ch] += src.at(xx, y + dy, ch);
                        t += src.at(xx, y + dy, ch);
                    }
                    darker += t < c ? 1 : 0;
                }
            }
            const bool keep = n == 0 || (darker < 3 * n / 4 && darker > n / 4);
            for (int ch = 0; ch < 3; ++ch) {
                const double o = src.at(x, y, ch) / 65535.0;
                const double e = keep ? o : sum[ch] / n / 65535.0;
                out.at(x, y, ch) = static_cast<unsigned short>(std::clamp(e * opacity + o * (1 - opacity), 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

}  // namespace

TEST_F(PaintLooks, OilpaintMatchesTheWindowWalk)
{
    struct Case {
        const char* name;
        int raw;
        int loopstep;
        float opacity;
        bool panorama;
    } cases[] = {
        {"radius 0 gives k' = 1", 0, 1, 100.0f, false},
        {"raw 25: step 3, k' 24", 25, 1, 100.0f, false},
        {"raw 25 full task", 25, 1, 40.0f, false},
        {"raw 25 panorama: rows off the lattice at the top", 25, 1, 100.0f, true},
        // Step 3 above the raw radius 2: k' = 1, and the first row and column get no sample.
        {"no sample keeps the colour", 2, 3, 100.0f, false},
    };
    const Image16 src = texture(40, 31);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto p = oilRecord(c.raw, c.opacity);
        p->loopstep = c.loopstep;
        const Image16 got = TestSupport::RunInPlace(MP_calcPixelOilpaint, src, *p);
        EXPECT_LE(maxDifference(got, oilReference(src, *p, c.panorama)), 1);
    }
    MP_UI_SetPanoramaMode(0);
    // The first row and column of the last case are the source, not black.
    auto p = oilRecord(2);
    p->loopstep = 3;
    const Image16 got = TestSupport::RunInPlace(MP_calcPixelOilpaint, src, *p);
    for (int x = 0; x < src.width; ++x) EXPECT_EQ(got.at(x, 0, 1), Requantised(src.at(x, 0, 1)));
    for (int y = 0; y < src.height; ++y) EXPECT_EQ(got.at(0, y, 2), Requantised(src.at(0, y, 2)));
}

TEST_F(PaintLooks, OilpaintKeepsMiddlesAndReplacesOutliers)
{
    auto p = oilRecord(10);  // step 2, k' 10
    // A uniform region keeps its colour.
    const Image16 flat = TestImages::Filled(30, 30, {12000, 24000, 36000});
    const Image16 same = TestSupport::RunInPlace(MP_calcPixelOilpaint, flat, *p);
    EXPECT_EQ(same.pixel(15, 15), (TestImages::Pixel{Requantised(12000), Requantised(24000), Requantised(36000)}));
    // A lone bright pixel takes the mean of its samples (odd column offsets: the ground alone).
    Image16 spot = TestImages::Filled(30, 30, {10000, 10000, 10000});
    spot.at(14, 14, 0) = spot.at(14, 14, 1) = spot.at(14, 14, 2) = 60000;
    EXPECT_NEAR(TestSupport::RunInPlace(MP_calcPixelOilpaint, spot, *p).at(14, 14, 0), 10000, 1);
    // A pixel of middle brightness on the edge between dark and bright keeps its own colour.
    Image16 edge = TestImages::Generated(30, 30, [](int x, int) {
        const unsigned short v = x < 15 ? 8000 : 50000;
        return TestImages::Pixel{v, v, v};
    });
    edge.at(15, 15, 0) = edge.at(15, 15, 1) = edge.at(15, 15, 2) = 30000;
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelOilpaint, edge, *p).at(15, 15, 0), Requantised(30000));
}

// ---------------------------------------------------------------------------------------------
// Under water

TEST_F(PaintLooks, UnderWaterAbsorbsRedThenGreenThenBlue)
{
    constexpr int kH = 100;
    const Image16 src = TestImages::Filled(8, kH, {60000, 40000, 20000});
    struct Case {
        const char* name;
        float depth;
        double top[3];     // kept share of each channel in the top row (exact)
        double bottom[3];  // kept share in the bottom row (g = 0.198 + depth)
    } cases[] = {
        {"depth 0", 0.0f, {1, 1, 1}, {0.703, 1, 1}},
        {"depth 0.5", 0.5f, {0.25, 0.625, 1}, {0, 0.328, 0.703}},
        {"depth 1", 1.0f, {0, 0, 0.25}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.depth;
        p->p[1][1] = 100.0f;
        const Image16 got = TestSupport::RunInPlace(MP_calcPixelUnderWater, src, *p);
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(got.at(3, 0, ch), static_cast<unsigned short>(src.at(3, 0, ch) * c.top[ch]));
            EXPECT_NEAR(got.at(3, kH - 1, ch), src.at(3, kH - 1, ch) * c.bottom[ch], 0.002 * 65535);
        }
        // The full task at half opacity lies halfway.
        p->p[1][1] = 50.0f;
        const Image16 half = TestSupport::RunInPlace(MP_calcPixelUnderWater, src, *p);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(half.at(3, 0, ch), src.at(3, 0, ch) * (1 + c.top[ch]) / 2, 2);
    }
}

// ---------------------------------------------------------------------------------------------
// Halftone

namespace {

std::unique_ptr<MP_Params> halftoneRecord(float size, float intensity, float sharpness, float opacity = 100.0f)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = size;
    p->p[1][0] = intensity;
    p->p[2][0] = sharpness;
    p->p[3][1] = opacity;
    return p;
}

// The dot pass as written, each dot reading the untouched source.
Image16 halftoneReference(const Image16& src, const MP_Params& p)
{
    const int W = src.width, H = src.height;
    const double D = 48.0 * p.p[0][0] * p.previewscalingfactor + 2.0, a = p.p[1][0];
    const double exponent = (p.p[2][0] + 1.0) * (p.p[2][0] + 1.0);
    const int u = static_cast<int>(D + 0.05);
    Image16 out = src;
    int row = 0;
    for (int v = -2 * u;; v += 2 * u, ++row) {
        for (int c = row % 2 ? -2 * u : -u;; c += 2 * u) {
            std::uint64_t sum = 0, n = 0;
            for (int y = std::max(0, v - u); y <= std::min(v + u, H - 1); ++y)
                for (int x = std::max(0, c - u); x <= std::min(c + u, W - 1); ++x, ++n)
                    sum += (src.at(x, y, 0) + 2 * src.at(x, y, 1) + src.at(x, y, 2)) >> 2;
            if (n > 0) {
                const double rho = D * 1.414 * std::pow((65535.0 - static_cast<double>(sum / n)) / 65535.0, exponent);
                const int r = static_cast<int>(rho);
                for (int y = std::max(0, v - r); rho > p.previewscalingfactor && y <= std::min(H - 1, v + r); ++y)
                    for (int x = std::max(0, c - r); x <= std::min(W - 1, c + r); ++x) {
                        const int q = (x - c) * (x - c) + (y - v) * (y - v);
                        if (q >= static_cast<int>(rho * rho)) continue;
                        const int f = static_cast<int>(q / (rho * rho) * a * 16384 + (1 - a) * 16384);
                        for (int ch = 0; ch < 3; ++ch) out.at(x, y, ch) = static_cast<unsigned short>((f * src.at(x, y, ch)) >> 14);
                    }
            }
            if (c >= W) break;
        }
        if (v >= H) break;
    }
    return out;
}

}  // namespace

TEST_F(PaintLooks, HalftoneDrawsItsDotsFromTheSource)
{
    const Image16 src = texture(53, 47);
    struct Case {
        const char* name;
        float size, intensity, sharpness;
    } cases[] = {
        {"defaults", 0.49f, 0.5f, 0.5f},
        {"large overlapping dots", 0.2f, 1.0f, 0.0f},
        {"smallest cells", 0.0f, 0.8f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = halftoneRecord(c.size, c.intensity, c.sharpness);
        const Image16 expected = halftoneReference(src, *p);
        EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelHalftone, src, *p).pixels, expected.pixels);  // in place
        Image16 input = src, dst = TestImages::Noise(src.width, src.height, 5);
        ASSERT_EQ(MP_calcPixelHalftone(src.width, src.height, input.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(dst.pixels, expected.pixels);
        EXPECT_EQ(input.pixels, src.pixels);
    }
}

TEST_F(PaintLooks, HalftoneFigures)
{
    // White, and "Intensität" 0, leave the picture.
    const Image16 white = TestImages::Filled(30, 20, {65535, 65535, 65535});
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelHalftone, white, *halftoneRecord(0.5f, 1.0f, 0.5f)).pixels,
              white.pixels);
    const Image16 src = texture(30, 20);
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelHalftone, src, *halftoneRecord(0.5f, 0.0f, 0.5f)).pixels, src.pixels);

    // "Größe" 0 at scale 1: dot centres every 4 pixels, rows 4 apart and staggered by 2; a dark
    // picture is covered, each centre keeping 1 - a of its colour.
    const Image16 dark = TestImages::Filled(32, 24, {4000, 4000, 4000});
    const Image16 dots = TestSupport::RunInPlace(MP_calcPixelHalftone, dark, *halftoneRecord(0.0f, 0.75f, 0.0f));
    for (int y = 0; y < dark.height; ++y)
        for (int x = 0; x < dark.width; ++x) ASSERT_LT(dots.at(x, y, 0), 4000) << x << "," << y;
    for (const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {8, 0}, {2, 4}, {6, 4}, {0, 8}, {4, 8}})
        EXPECT_EQ(dots.at(x, y, 1), 1000) << x << "," << y;
    EXPECT_GT(dots.at(2, 0, 1), 1000);

    // The layer pass at half opacity lies halfway between the source and the dots.
    const Image16 full = TestSupport::RunInPlace(MP_calcPixelHalftone, dark, *halftoneRecord(0.0f, 0.75f, 0.0f, 50.0f));
    EXPECT_NEAR(full.at(4, 0, 0), 2500, 2);
}

// Sliders from elsewhere: values outside 0..1 (or NaN) act as their nearest end, and the oil radius
// stops at the window's 500.
TEST_F(PaintLooks, OutOfRangeSlidersAreLimited)
{
    const Image16 src = texture(64, 48);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        TestSupport::KernelDriver driver;
        std::unique_ptr<MP_Params> wild, tame;
    };
    std::vector<Case> cases;
    cases.push_back({"oil radius 600 is 500", MP_calcPixelOilpaint, oilRecord(500), oilRecord(500)});
    cases.back().wild->p[0][0] = 1.2f;
    cases.push_back({"water depth", MP_calcPixelUnderWater, KernelRecords::CpuRecord(), KernelRecords::CpuRecord()});
    cases.back().wild->p[0][0] = 3.0f, cases.back().tame->p[0][0] = 1.0f;
    cases.push_back({"halftone", MP_calcPixelHalftone, halftoneRecord(nan, 2.0f, -1.0f), halftoneRecord(0.0f, 1.0f, 0.0f)});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.wild->p[c.driver == MP_calcPixelHalftone ? 3 : 1][1] = 100.0f;
        c.tame->p[c.driver == MP_calcPixelHalftone ? 3 : 1][1] = 100.0f;
        EXPECT_EQ(TestSupport::RunInPlace(c.driver, src, *c.wild).pixels,
                  TestSupport::RunInPlace(c.driver, src, *c.tame).pixels);
    }
}

// Memory that cannot be had gives MP_OUTOFMEMORY with the destination untouched: the scratch
// buffer of the halftone, the window or the in-place copy of the oil painting.
TEST_F(PaintLooks, FailedAllocationLeavesTheDestination)
{
    const Image16 src = texture(120, 90);
    struct Case {
        const char* name;
        TestSupport::KernelDriver driver;
        bool scratch;
        bool inPlace;
    } cases[] = {
        {"halftone scratch", MP_calcPixelHalftone, true, false},
        {"oil window", MP_calcPixelOilpaint, false, false},
        {"oil in-place copy", MP_calcPixelOilpaint, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image16 input = src, dst = c.inPlace ? src : TestImages::Noise(src.width, src.height, 3);
        const Image16 before = dst;
        auto p = c.driver == MP_calcPixelOilpaint ? oilRecord(c.inPlace ? 1 : 60) : halftoneRecord(0.5f, 0.5f, 0.5f);
        unsigned short* out = c.inPlace ? input.data() : dst.data();
        int rc;
        if (c.scratch) {
            MP_ClearBuffer();
            ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);
            rc = c.driver(src.width, src.height, input.data(), out, 6, 6, p.get());
            MP_ClearBuffer();
        } else {
            const ScopedFailingAllocations fail(16 * 1024);
            rc = c.driver(src.width, src.height, input.data(), out, 6, 6, p.get());
        }
        EXPECT_EQ(rc, MP_OUTOFMEMORY);
        EXPECT_EQ(c.inPlace ? input.pixels : dst.pixels, before.pixels);
    }
}
