// The variance denoise against a per-pixel reference in double precision (Gaussian window, range and
// detail terms of the signed luminance difference, mask mix), with its borders, panorama wrap and
// narrow pictures; the iterative denoise against the variance run followed by min-max passes written
// out from their formulas, with its pass count, mask, layer and selective areas, and its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_DenoiseVariance.h"
#include "MP_Engine.h"
#include "MP_KernelParams.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

class DeNoiseVariance : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
};

int lum(const Image16& pic, int x, int y)
{
    return static_cast<int>((pic.at(x, y, 0) * 4898LL + pic.at(x, y, 1) * 9617LL + pic.at(x, y, 2) * 1867LL) >> 14);
}

// A record as a run completes it for the row (quality 0.5, outline of the row's kernel size), with
// the radius slider, a flat mask at maskLevel in the row's spline row and normal blend at opacity.
std::unique_ptr<MP_Params> record(Driver driver, int width, int height, float radius, float maskLevel = 1.0f,
                                  float opacity = 100.0f)
{
    const MP_KernelEntry& row = MP_KernelRowOf(driver);
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = radius;
    TestSupport::SetFlatMask(*p, row.splineRow, maskLevel);
    p->p[row.layerRow][1] = opacity;
    MP_CompleteKernelParams(&row, width, height, p.get());
    return p;
}

Image16 run(Driver driver, const Image16& pic, const MP_Params* p)
{
    return TestSupport::RunOutOfPlace(driver, pic, *p);
}

// The variance result of (x, y) in the unit range, radius r (step 1), detail power q, mask level v,
// with the record's row half-widths; columns wrap in panorama mode.
std::array<double, 3> varianceAt(const Image16& pic, const MP_Params& p, int r, double q, double v, bool panorama, int x,
                                 int y)
{
    const int c = lum(pic, x, y);
    double W = 0, D = 0, C[3] = {0, 0, 0};
    for (int dy = -r; dy <= r; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= pic.height) continue;
        const int h = p.lx[500 + dy];
        for (int dx = -h; dx <= h; ++dx) {
            int xx = x + dx;
            if (panorama)
                xx = ((xx % pic.width) + pic.width) % pic.width;
            else if (xx < 0 || xx >= pic.width)
                continue;
            const int d = lum(pic, xx, yy) - c;
            const double u = (d >= 0 ? d : -d - 1) / 65535.0;  // a darker sample reads one step less
            const double w = std::exp(-(dx * dx + dy * dy) / (2.0 * r * r)) / (u + 0.05);
            W += w;
            D += w * std::pow(u, q);
            for (int ch = 0; ch < 3; ++ch) C[ch] += w * pic.at(xx, yy, ch) / 65535.0;
        }
    }
    const double E = D / W;
    std::array<double, 3> out{};
    for (int ch = 0; ch < 3; ++ch) {
        const double o = pic.at(x, y, ch) / 65535.0;
        out[ch] = o * (1 - v) + (o * E + (1 - E) * C[ch] / W) * v;
    }
    return out;
}

// A smooth picture with noise and a hard edge: flat parts for the mean, structure to keep.
Image16 noisyEdge(int width, int height)
{
    const Image16 noise = TestImages::Noise(width, height, 41);
    return TestImages::Generated(width, height, [&](int x, int y) -> TestImages::Pixel {
        const int base = x < width / 2 ? 12000 : 40000;
        const auto v = [&](int ch, int tint) {
            return static_cast<unsigned short>(base + tint + 300 * y + noise.at(x, y, ch) / 32);
        };
        return {v(0, 3000), v(1, 0), v(2, -2000)};
    });
}

// The min-max step of one pass on a picture, written out: strength s0, mask level v.
Image16 minMaxPass(const Image16& a, double s0, double v, bool panorama)
{
    const double k = 1 + (1 - std::pow(s0, 4)) * 10, s = std::pow(s0, 0.25);
    Image16 b = a;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const int c = lum(a, x, y);
            int mn = 65535, mx = 0, sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yy = std::clamp(y + dy, 0, a.height - 1);
                    const int xx = panorama ? (x + dx + a.width) % a.width : std::clamp(x + dx, 0, a.width - 1);
                    const int n = lum(a, xx, yy);
                    mn = std::min(mn, n);
                    mx = std::max(mx, n);
                    sum += n;
                }
            double m = 1;
            if (c > 0 && mx > mn) {
                const double t = std::min(1.0, (mx - mn) / 65535.0 * k);
                m = (1 - s) + s * (sum / (9.0 * c) * (1 - t) + t);
            }
            for (int ch = 0; ch < 3; ++ch) {
                const double C = a.at(x, y, ch);
                b.at(x, y, ch) = static_cast<unsigned short>(std::clamp(C * (1 - v) + C * m * v, 0.0, 65535.0));
            }
        }
    return b;
}

}  // namespace

TEST_F(DeNoiseVariance, FollowsTheReference)
{
    struct Case {
        const char* name;
        int width, height;
        float radius, sharpness, mask, opacity;
        bool panorama;
        int r;  // radius after scaling
    } cases[] = {
        {"radius 3, soft", 23, 17, 0.13f, 0.8f, 1.0f, 100.0f, false, 3},
        {"radius 0 after scaling is 1", 19, 11, 0.01f, 0.25f, 1.0f, 100.0f, false, 1},
        {"sharp, half mask, opacity 70 takes the full worker", 23, 17, 0.13f, 0.0f, 0.5f, 70.0f, false, 3},
        {"panorama wraps the columns only", 21, 9, 0.2f, 0.5f, 1.0f, 100.0f, true, 5},
        {"a picture narrower than the outline", 3, 14, 0.2f, 0.5f, 1.0f, 100.0f, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const Image16 pic = noisyEdge(c.width, c.height);
        auto p = record(MP_calcPixelDeNoiseVariance, c.width, c.height, c.radius, c.mask, c.opacity);
        p->p[1][0] = c.sharpness;
        p->loopstep = 4;  // not read: the variance walk visits every offset
        const Image16 out = run(MP_calcPixelDeNoiseVariance, pic, p.get());
        const double q = c.sharpness * 0.999 + 0.001, a = c.opacity / 100.0;
        int worst = 0, changed = 0;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                const auto want = varianceAt(pic, *p, c.r, q, c.mask, c.panorama, x, y);
                for (int ch = 0; ch < 3; ++ch) {
                    const double o = pic.at(x, y, ch) / 65535.0;
                    const double e = std::clamp(want[ch] * a + o * (1 - a), 0.0, 1.0) * 65535.0;
                    worst = std::max(worst, static_cast<int>(std::fabs(out.at(x, y, ch) - e) + 0.5));
                    changed += std::abs(out.at(x, y, ch) - pic.at(x, y, ch)) > 50;
                }
            }
        EXPECT_LE(worst, 2);
        EXPECT_GT(changed, pic.width * pic.height / 10);
    }
}

// Where every plane value is the same the detail share is 0 and the pixel becomes the spatially
// weighted mean colour, whatever the hues.
TEST_F(DeNoiseVariance, AFlatAreaTakesTheWeightedMeanColour)
{
    const TestImages::Pixel warm = {30000, 20000, 10000};
    TestImages::Pixel cool = {20000, 20000, 10000};
    const int target = (warm[0] * 4898 + warm[1] * 9617 + warm[2] * 1867) >> 14;
    while (((cool[0] * 4898 + cool[1] * 9617 + cool[2] * 1867) >> 14) < target) ++cool[1];
    ASSERT_EQ((cool[0] * 4898 + cool[1] * 9617 + cool[2] * 1867) >> 14, target);
    const Image16 pic =
        TestImages::Generated(15, 15, [&](int x, int y) { return (x + y) % 2 ? warm : cool; });
    auto p = record(MP_calcPixelDeNoiseVariance, 15, 15, 0.13f);  // r = 3
    const Image16 out = run(MP_calcPixelDeNoiseVariance, pic, p.get());
    for (const auto& [x, y] : {std::pair{7, 7}, std::pair{8, 7}, std::pair{0, 0}}) {
        double W = 0, C[3] = {0, 0, 0};
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -p->lx[500 + dy]; dx <= p->lx[500 + dy]; ++dx) {
                if (x + dx < 0 || y + dy < 0 || x + dx >= 15 || y + dy >= 15) continue;
                const double w = std::exp(-(dx * dx + dy * dy) / 18.0);
                W += w;
                for (int ch = 0; ch < 3; ++ch) C[ch] += w * pic.at(x + dx, y + dy, ch);
            }
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(out.at(x, y, ch), C[ch] / W, 2.0) << x << ", " << y;
    }
}

TEST_F(DeNoiseVariance, IterativeFollowsTheVarianceRunAndTheMinMaxPasses)
{
    struct Case {
        const char* name;
        float iterations, sharpness, mask, opacity;
        int passes;
    } cases[] = {
        {"Iterationen 0 is one pass", 0.0f, 0.6f, 1.0f, 100.0f, 1},
        {"Iterationen 1 is ten passes", 1.0f, 0.6f, 1.0f, 100.0f, 10},
        {"Iterationen 0.5 is five passes", 0.5f, 0.9f, 1.0f, 100.0f, 5},
        {"a mask of 0 in both stages gives the source", 1.0f, 0.9f, 0.0f, 100.0f, 10},
        {"opacity 40 blends once against the source", 0.334f, 0.6f, 1.0f, 40.0f, 4},
    };
    const Image16 pic = noisyEdge(29, 21);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(MP_calcPixelDeNoiseIterative, pic.width, pic.height, 0.13f, c.mask, c.opacity);
        p->p[1][0] = c.iterations;
        p->p[2][0] = c.sharpness;
        const Image16 out = run(MP_calcPixelDeNoiseIterative, pic, p.get());

        // The stages written out: the variance run with the moved rows, then the passes.
        auto inner = record(MP_calcPixelDeNoiseVariance, pic.width, pic.height, 0.13f, c.mask);
        inner->p[1][0] = c.sharpness;
        const auto iterate = [&](int passes) {
            Image16 a = run(MP_calcPixelDeNoiseVariance, pic, inner.get());
            const double v = 0.99 * c.sharpness;
            for (int i = 0; i < passes; ++i) a = minMaxPass(a, v - i * v / passes, c.mask, false);
            return a;
        };
        const auto largest = [&](const Image16& iterated) {
            int worst = 0;
            const double o = c.opacity / 100.0;
            for (std::size_t i = 0; i < pic.pixels.size(); ++i) {
                const double want = (iterated.pixels[i] * o + pic.pixels[i] * (1 - o));
                worst = std::max(worst, static_cast<int>(std::fabs(out.pixels[i] - want) + 0.5));
            }
            return worst;
        };
        const int tolerance = 2 + c.passes / 3;  // single-precision factors may truncate one lower per pass
        EXPECT_LE(largest(iterate(c.passes)), tolerance);
        if (c.mask > 0.0f) {
            EXPECT_GT(largest(iterate(c.passes + 1)), tolerance) << "one pass more is told apart";
        } else {
            EXPECT_LE(TestSupport::LargestDifference(out.pixels, pic.pixels), 1);
        }
    }
}

// A shape area limits the final blend only: outside it the source stays exactly, at its centre the
// picture is that of the whole-picture run, and between them the pixels lie between the two.
TEST_F(DeNoiseVariance, IterativeAreasLimitOnlyTheFinalBlend)
{
    const Image16 pic = noisyEdge(31, 15);
    auto whole = record(MP_calcPixelDeNoiseIterative, pic.width, pic.height, 0.13f);
    whole->p[1][0] = 0.5f;
    whole->p[2][0] = 0.8f;
    MP_Params area = *whole;
    const float set[8] = {1.0f, 0.25f, 2.0f, 0.0f, 1.0f, 1.0f, 0.5f, 0.5f};  // columns 0.25 .. 0.75
    std::copy(set, set + 8, area.p[5]);
    MP_CompleteKernelParams(&MP_KernelRowOf(MP_calcPixelDeNoiseIterative), pic.width, pic.height, &area);
    ASSERT_GT(area.geometry_needed, 0);
    const Image16 full = run(MP_calcPixelDeNoiseIterative, pic, whole.get());
    const Image16 limited = run(MP_calcPixelDeNoiseIterative, pic, &area);
    int between = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const int s = pic.at(x, y, ch), f = full.at(x, y, ch), l = limited.at(x, y, ch);
                if (x < 7 || x > 23) {
                    ASSERT_EQ(l, s) << x << ", " << y;
                } else {
                    ASSERT_GE(l, std::min(s, f) - 1) << x << ", " << y;
                    ASSERT_LE(l, std::max(s, f) + 1) << x << ", " << y;
                    between += l != s && l != f;
                }
            }
    for (int y = 0; y < pic.height; ++y)
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(limited.at(15, y, ch), full.at(15, y, ch), 1);
    EXPECT_GT(between, 0);
}

// The iterative driver returns its variance run's failure or cancel as it is and writes nothing.
TEST_F(DeNoiseVariance, IterativePassesOnItsInnerFailures)
{
    const Image16 pic = noisyEdge(29, 21);
    auto p = record(MP_calcPixelDeNoiseIterative, pic.width, pic.height, 0.13f);
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    struct Case {
        const char* name;
        std::function<int(Image16&, Image16&, MP_Params&)> call;
        int status;
    } cases[] = {
        {"the variance run's signed tables refused",
         [](Image16& in, Image16& out, MP_Params& r) {
             // Above the work block and the iterative's own tables, below the variance run's tables.
             const ScopedFailingAllocations fail(300 * 1024);
             return MP_calcPixelDeNoiseIterative(in.width, in.height, in.data(), out.data(), 6, 6, &r);
         },
         MP_OUTOFMEMORY},
        {"the work block refused",
         [](Image16& in, Image16& out, MP_Params& r) {
             g_failNothrowArrays = true;
             const int status = MP_calcPixelDeNoiseIterative(in.width, in.height, in.data(), out.data(), 6, 6, &r);
             g_failNothrowArrays = false;
             return status;
         },
         MP_OUTOFMEMORY},
        {"cancelled",
         [](Image16& in, Image16& out, MP_Params& r) {
             MP_UI_SetIsCalculatingCancelRequest(1);
             const int status = MP_calcPixelDeNoiseIterative(in.width, in.height, in.data(), out.data(), 6, 6, &r);
             MP_UI_SetIsCalculatingCancelRequest(0);
             return status;
         },
         MP_CANCELLED},
        {"impossible size",
         [](Image16& in, Image16& out, MP_Params& r) {
             return MP_calcPixelDeNoiseIterative(0, in.height, in.data(), out.data(), 6, 6, &r);
         },
         MP_NORESOLUTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image16 in = pic, out = TestImages::Noise(pic.width, pic.height, 3);
        const Image16 before = out;
        MP_Params r = *p;
        EXPECT_EQ(c.call(in, out, r), c.status);
        EXPECT_EQ(out.pixels, before.pixels);
        EXPECT_EQ(in.pixels, pic.pixels);
    }
}
