// The colour denoise, the flat-area denoise and the detail recovery against per-pixel references in
// double precision (window lattice, weights and the rescaling written out from their formulas), with
// the pixels each must leave alone, the colour denoise's two workers giving one picture, and the
// pixels whose window holds no sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_DenoiseRescale.h"
#include "MP_Engine.h"
#include "MP_KernelOutline.h"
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
using Colour = std::array<double, 3>;

class DeNoiseRescale : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
};

int lum(const Image16& pic, int x, int y)
{
    return static_cast<int>((pic.at(x, y, 0) * 4898LL + pic.at(x, y, 1) * 9617LL + pic.at(x, y, 2) * 1867LL) >> 14);
}
double unitLum(const Colour& c) { return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]; }
Colour unitColour(const Image16& pic, int x, int y)
{
    return {pic.at(x, y, 0) / 65535.0, pic.at(x, y, 1) / 65535.0, pic.at(x, y, 2) / 65535.0};
}

// A record at full size (scale and quality 1) with the outline of the given radius, the "Radius"
// slider, a flat mask at maskLevel in row 2 and normal blend at opacity in row 3.
std::unique_ptr<MP_Params> record(float radius, int outline, float strength, float maskLevel = 1.0f,
                                  float opacity = 100.0f)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    TestSupport::SetFlatMask(*p, 2, maskLevel);
    p->p[3][1] = opacity;
    MP_setKernelSuperquadricTable(outline, p.get());
    return p;
}

Image16 run(Driver driver, const Image16& src, const Image16& current, MP_Params* p)
{
    Image16 in = src, out = current;
    EXPECT_EQ(driver(src.width, src.height, in.data(), out.data(), 6, 6, p), MP_SUCCESS);
    EXPECT_EQ(in.pixels, src.pixels);  // the source is only read
    return out;
}

// Calls f(xx, yy, dx, dy) for the window of (x, y): rows -r, -r + s, ... clipped to the picture, in
// row dy the columns -h, -h + s, ... (h from the outline) clipped to the picture.
void lattice(const Image16& pic, const MP_Params& p, int r, int s, int x, int y,
             const std::function<void(int, int, int, int)>& f)
{
    for (int dy = -r; dy <= r; dy += s) {
        if (y + dy < 0 || y + dy >= pic.height) continue;
        const int h = p.lx[500 + dy];
        for (int dx = -h; dx <= h; dx += s)
            if (x + dx >= 0 && x + dx < pic.width) f(x + dx, y + dy, dx, dy);
    }
}

double gauss(int dx, int dy, int r) { return std::exp(-(dx * dx + dy * dy) / (2.0 * r * r)); }

// Largest difference between out and the reference effect colours, mixed with the base picture at
// the opacity and clamped as the frame does.
int largestDifference(const Image16& base, const Image16& out, double opacity,
                      const std::function<Colour(int, int)>& effect)
{
    int worst = 0;
    for (int y = 0; y < base.height; ++y)
        for (int x = 0; x < base.width; ++x) {
            const Colour e = effect(x, y);
            for (int ch = 0; ch < 3; ++ch) {
                const double o = base.at(x, y, ch) / 65535.0;
                const double want = std::clamp(e[ch] * opacity + o * (1 - opacity), 0.0, 1.0) * 65535.0;
                worst = std::max(worst, static_cast<int>(std::fabs(out.at(x, y, ch) - want) + 0.5));
            }
        }
    return worst;
}

// Colour noise over a smooth ramp with a hard step: chroma to smooth, an edge to respect.
Image16 colourNoise(int width, int height, unsigned seed)
{
    const Image16 noise = TestImages::Noise(width, height, seed);
    return TestImages::Generated(width, height, [&](int x, int y) -> TestImages::Pixel {
        const int base = (x < width / 2 ? 9000 : 30000) + 200 * y;
        const auto v = [&](int ch) { return static_cast<unsigned short>(base + noise.at(x, y, ch) / 8); };
        return {v(0), v(1), v(2)};
    });
}

}  // namespace

TEST_F(DeNoiseRescale, ColourFollowsTheReference)
{
    struct Case {
        const char* name;
        int width, height;
        float radius, strength, mask, opacity;
        int r, step;
    } cases[] = {
        {"hidden radius 1 at full size: radius 16, step 4", 45, 38, 1.0f, 1.0f, 1.0f, 100.0f, 16, 4},
        {"d0 below 4: radius 1, step 1", 21, 17, 0.2f, 1.0f, 1.0f, 100.0f, 1, 1},
        {"half strength, half mask, opacity 60", 45, 38, 0.5f, 0.5f, 0.5f, 60.0f, 8, 4},
        {"a picture narrower than the tiles", 2, 23, 0.5f, 0.8f, 1.0f, 100.0f, 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image16 pic = colourNoise(c.width, c.height, 5);
        auto p = record(c.radius, c.r, c.strength, c.mask, c.opacity);
        const Image16 out = run(MP_calcPixelDeNoiseColor, pic, pic, p.get());
        const double s = c.strength, v = c.mask;
        const int worst = largestDifference(pic, out, c.opacity / 100.0, [&](int x, int y) {
            const int centre = lum(pic, x, y);
            double W = 0;
            Colour m{};
            lattice(pic, *p, c.r, c.step, x, y, [&](int xx, int yy, int dx, int dy) {
                const double w = gauss(dx, dy, c.r) / (std::abs(lum(pic, xx, yy) - centre) / 65535.0 + 0.001);
                W += w;
                for (int ch = 0; ch < 3; ++ch) m[ch] += w * pic.at(xx, yy, ch) / 65535.0;
            });
            const Colour o = unitColour(pic, x, y);
            if (W == 0) return o;
            for (double& ch : m) ch /= W;
            const double k = centre / 65535.0 / (unitLum(m) + 0.001 / 65535.0) * s;
            Colour e{};
            for (int ch = 0; ch < 3; ++ch) e[ch] = o[ch] * (1 - v) + std::min(1.0, m[ch] * k + o[ch] * (1 - s)) * v;
            return e;
        });
        EXPECT_LE(worst, 2);
        EXPECT_GT(TestSupport::LargestDifference(out.pixels, pic.pixels), 500);
    }
}

// A uniform dark grey keeps its value in both workers (the luminance guard is a thousandth of a 16-bit
// step, not of full scale), and strength 0 gives the pixel back whatever its neighbourhood.
TEST_F(DeNoiseRescale, ColourWorkersGiveOnePicture)
{
    const Image16 grey = TestImages::Filled(24, 18, {3277, 3277, 3277});  // 5 % of full scale
    const Image16 noise = colourNoise(24, 18, 9);
    const float everywhere[8] = {1.0f, 2.0f, 2.0f, 0.0f, 2.0f, 1.0f, 0.5f, 0.5f};
    struct Case {
        const char* name;
        const Image16& pic;
        float strength, opacity;
        bool area;
    } cases[] = {
        {"reduced worker", grey, 1.0f, 100.0f, false},
        {"opacity 99", grey, 1.0f, 99.0f, false},
        {"one shape area", grey, 1.0f, 100.0f, true},
        {"strength 0", noise, 0.0f, 100.0f, false},
        {"strength 0, full worker", noise, 0.0f, 50.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(0.5f, 8, c.strength, 1.0f, c.opacity);
        if (c.area) {
            std::copy(everywhere, everywhere + 8, p->p[4]);
            MP_CompleteKernelParams(&MP_KernelRowOf(MP_calcPixelDeNoiseColor), c.pic.width, c.pic.height, p.get());
            p->unit_kernel_multiplier = 1.0f;
            MP_setKernelSuperquadricTable(8, p.get());
            ASSERT_GT(p->geometry_needed, 0);
        }
        const Image16 out = run(MP_calcPixelDeNoiseColor, c.pic, c.pic, p.get());
        // Two levels: the plane's 14-bit weights sum one level short of full, and the round trip.
        // A guard of 0.001 in unit terms would take the grey down by about 64.
        EXPECT_LE(TestSupport::LargestDifference(out.pixels, c.pic.pixels), 2);
    }
}

TEST_F(DeNoiseRescale, FlatAreaFollowsTheReference)
{
    struct Case {
        const char* name;
        float radius, strength, mask, opacity;
        int loopstep;
    } cases[] = {
        {"radius 5, step 1", 0.1f, 0.75f, 1.0f, 100.0f, 1},
        {"radius 12 on a step of 4, weak protection", 0.25f, 0.2f, 1.0f, 100.0f, 3},
        {"half mask at opacity 80 takes the full worker", 0.1f, 0.9f, 0.5f, 80.0f, 1},
    };
    const Image16 pic = colourNoise(37, 29, 13);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int raw = static_cast<int>(50.0f * c.radius);
        auto p = record(c.radius, raw, c.strength, c.mask, c.opacity);
        p->loopstep = c.loopstep;
        const int step = c.loopstep + raw / 10;  // the record's loop-step divisor is 10
        const int r = std::max(1, raw - raw % step);
        const Image16 out = run(MP_calcPixelDeNoiseFlatten, pic, pic, p.get());
        const bool full = c.opacity < 100.0f;
        const double v = c.mask, e = 0.01 + 1.49 * c.strength;
        const int worst = largestDifference(pic, out, c.opacity / 100.0, [&](int x, int y) {
            const Colour o = unitColour(pic, x, y);
            const double L0 = full ? unitLum(o) : lum(pic, x, y) / 65535.0;
            const int i0 = full ? static_cast<int>(L0 * 65535.0) : lum(pic, x, y);
            double n = 0, sum = 0, diff = 0;
            lattice(pic, *p, r, step, x, y, [&](int xx, int yy, int, int) {
                const int Pn = lum(pic, xx, yy);
                n += 1;
                sum += Pn;
                diff += std::abs(i0 - Pn);
            });
            if (n == 0) return o;
            const double E = std::min(65535.0, std::floor(16 * diff / n));
            const double q = std::pow(E / 65535.0, e);
            const double f = 1 - v + v * ((sum / n / 65535.0) / (L0 + 0.001) * (1 - q) + q);
            return Colour{std::min(1.0, o[0] * f), std::min(1.0, o[1] * f), std::min(1.0, o[2] * f)};
        });
        EXPECT_LE(worst, 2);
        EXPECT_GT(TestSupport::LargestDifference(out.pixels, pic.pixels), 200);
    }
}

// Pixels the flat-area denoise must leave as they are, and one it must pull without changing its hue.
TEST_F(DeNoiseRescale, FlatAreaKeepsOutliersMaskedPixelsAndEmptyWindows)
{
    const TestImages::Pixel ground = {12000, 10000, 8000};
    const auto withCentre = [&](TestImages::Pixel centre) {
        return TestImages::Generated(15, 15, [=](int x, int y) { return x == 7 && y == 7 ? centre : ground; });
    };
    struct Case {
        const char* name;
        Image16 pic;
        float mask;
        int loopstep;
        bool pulled;  // the centre moves towards the ground, hue kept
    } cases[] = {
        {"a bright outlier past full-scale variation", withCentre({45000, 43000, 41000}), 1.0f, 1, false},
        {"a weak outlier", withCentre({12900, 10750, 8600}), 1.0f, 1, true},
        {"mask 0 gives the source", colourNoise(15, 15, 4), 0.0f, 1, false},
        {"no sample in the window keeps the source", colourNoise(15, 15, 4), 1.0f, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(0.01f, 1, 0.75f, c.mask);  // raw radius 0: radius 1
        p->loopstep = c.loopstep;
        const Image16 out = run(MP_calcPixelDeNoiseFlatten, c.pic, c.pic, p.get());
        if (c.loopstep == 3) {
            // Radius 1 on a step of 3 samples rows -1, 2: the first row has none in the picture.
            for (int x = 0; x < 15; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_EQ(out.at(x, 0, ch), TestSupport::Requantised(c.pic.at(x, 0, ch))) << x;
            continue;
        }
        const int in = c.pic.at(7, 7, 0), got = out.at(7, 7, 0);
        if (!c.pulled) {
            for (int y = 0; y < 15; ++y)
                for (int x = 0; x < 15 && c.mask == 0.0f; ++x)
                    for (int ch = 0; ch < 3; ++ch) ASSERT_NEAR(out.at(x, y, ch), c.pic.at(x, y, ch), 1);
            EXPECT_NEAR(got, in, 1);
            continue;
        }
        EXPECT_LT(got, in - 300);
        EXPECT_GT(got, ground[0]);
        EXPECT_NEAR(static_cast<double>(out.at(7, 7, 2)) / got, static_cast<double>(c.pic.at(7, 7, 2)) / in, 0.001);
    }
}

TEST_F(DeNoiseRescale, RecoveryFollowsTheReference)
{
    struct Case {
        const char* name;
        float radius, strength, mask, opacity;
        int r;
    } cases[] = {
        {"hidden radius 1 at full size: radius 48", 1.0f, 0.5f, 1.0f, 100.0f, 48},
        {"radius 8, strong, half mask at opacity 70", 0.17f, 1.0f, 0.5f, 70.0f, 8},
        {"d0 below 4: radius 1 on the step 4", 0.05f, 1.0f, 1.0f, 100.0f, 1},
    };
    // The reference: a picture with detail; the current one: the same, smoothed and darkened a little.
    const Image16 ref = colourNoise(61, 53, 21);
    const Image16 current = TestImages::Generated(61, 53, [&](int x, int y) -> TestImages::Pixel {
        TestImages::Pixel p{};
        for (int ch = 0; ch < 3; ++ch) {
            int sum = 0;
            for (int d = -1; d <= 1; ++d) sum += ref.at(std::clamp(x + d, 0, 60), y, ch);
            p[ch] = static_cast<unsigned short>(sum / 3 * 9 / 10);
        }
        return p;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(c.radius, c.r, c.strength, c.mask, c.opacity);
        const Image16 out = run(MP_calcPixelDeNoiseRecover, ref, current, p.get());
        const double s = c.strength, m = c.mask;
        const int worst = largestDifference(current, out, c.opacity / 100.0, [&](int x, int y) {
            const Colour o = unitColour(current, x, y);
            const double Lc = unitLum(o);
            const int i0 = static_cast<int>(Lc * 65535.0);
            double W = 0, S = 0;
            lattice(current, *p, c.r, 4, x, y, [&](int xx, int yy, int dx, int dy) {
                const double w = gauss(dx, dy, c.r);
                W += w;
                S += w * std::abs(i0 - lum(current, xx, yy));
            });
            if (W == 0) return o;
            const double q = std::clamp(S / W / 65535.0 * 4, 0.0, 1.0);
            const double Lr = unitLum(unitColour(ref, x, y));
            const double k = Lc > 0 ? Lr / Lc : Lr;
            Colour e{};
            for (int ch = 0; ch < 3; ++ch) {
                const double a = o[ch] * s * q;
                e[ch] = o[ch] * (1 - m) + std::min(1.0, (1 - a) * o[ch] + a * o[ch] * k) * m;
            }
            return e;
        });
        EXPECT_LE(worst, 2);
        EXPECT_GT(TestSupport::LargestDifference(out.pixels, current.pixels), 200);
    }
}

// The recovery gives the current picture back where there is nothing to recover.
TEST_F(DeNoiseRescale, RecoveryLeavesTheCurrentPicture)
{
    const Image16 detail = colourNoise(33, 27, 8);
    const Image16 flat = TestImages::Filled(33, 27, {20000, 15000, 9000});
    Image16 blackDot = detail;
    for (int ch = 0; ch < 3; ++ch) blackDot.at(16, 13, ch) = 0;
    const Image16 quantisedDot = TestSupport::Requantised(blackDot);
    struct Case {
        const char* name;
        const Image16 &reference, &current;
        float strength;
    } cases[] = {
        {"the reference is the current picture", detail, detail, 1.0f},
        {"strength 0", detail, quantisedDot, 0.0f},
        {"a flat current picture", detail, flat, 1.0f},
        {"a black current pixel stays black", detail, blackDot, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(0.17f, 8, c.strength);
        const Image16 out = run(MP_calcPixelDeNoiseRecover, c.reference, c.current, p.get());
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(out.at(16, 13, ch) == 0, c.current.at(16, 13, ch) == 0);
        if (&c.current == &blackDot) continue;  // only the black pixel is held
        EXPECT_LE(TestSupport::LargestDifference(out.pixels, c.current.pixels), 1);
    }
}
