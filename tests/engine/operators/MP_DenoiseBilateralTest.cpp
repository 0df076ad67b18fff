// The colour-cloud, banding and sky denoise against per-pixel references in double precision (window
// lattice with its borders and panorama wrap, Gaussian and range weights, protection, restoration,
// sky match written out from their formulas), the pixels each must leave alone, the two workers giving
// one picture (dark areas included), and a cancelled run that writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_Avx2.h"
#include "MP_DenoiseBilateral.h"
#include "MP_Engine.h"
#include "MP_KernelOutline.h"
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

class DeNoiseBilateral : public testing::Test {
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
double unitLum(const Colour& c) { return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]; }
Colour unitColour(const Image16& pic, int x, int y)
{
    return {pic.at(x, y, 0) / 65535.0, pic.at(x, y, 1) / 65535.0, pic.at(x, y, 2) / 65535.0};
}

// "Radius" 0.025 at full size: raw radius 12, step 1 + 12 / 10 = 2 (the record's divisor is 10), r 12.
constexpr float kRadius = 0.025f;
constexpr int kR = 12, kStep = 2;

// A record at full size (scale and quality 1) with the outline of the raw radius, the two sliders, a
// flat mask at maskLevel in row 2 (the sky's colour row is set by the caller) and normal blend at
// opacity in row 3.
std::unique_ptr<MP_Params> record(float strength, float maskLevel = 1.0f, float opacity = 100.0f, float radius = kRadius)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    TestSupport::SetFlatMask(*p, 2, maskLevel);
    p->p[3][1] = opacity;
    MP_setKernelSuperquadricTable(static_cast<int>(500.0f * radius), p.get());
    return p;
}

void skyColour(MP_Params& p, float r, float g, float b)
{
    p.p[2][2] = r;
    p.p[2][3] = g;
    p.p[2][4] = b;
}

// One shape area that selects every pixel fully: the full worker with opacity 1 everywhere (the run
// prepares the geometry row itself).
void selectEverything(MP_Params& p)
{
    const float everywhere[8] = {1.0f, 2.0f, 2.0f, 0.0f, 2.0f, 1.0f, 0.5f, 0.5f};
    std::copy(everywhere, everywhere + 8, p.p[4]);
}

Image16 run(Driver driver, const Image16& src, MP_Params* p)
{
    Image16 in = src, out = src;
    for (unsigned short& v : out.pixels) v = 7;
    EXPECT_EQ(driver(src.width, src.height, in.data(), out.data(), 6, 6, p), MP_SUCCESS);
    EXPECT_EQ(in.pixels, src.pixels);  // the source is only read
    return out;
}

// Calls f(xx, yy, dx, dy) for the window of (x, y): rows -r, -r + s, ... from the first inside the
// picture (panorama: from max(-r, -y)), in row dy the columns -h, -h + s, ... (h from the outline)
// clipped to the picture or, in panorama mode, every one taken modulo the width.
void lattice(const Image16& pic, const MP_Params& p, int x, int y, bool panorama,
             const std::function<void(int, int, int, int)>& f)
{
    int first = -kR;
    if (panorama)
        first = std::max(first, -y);
    else
        while (y + first < 0) first += kStep;
    for (int dy = first; dy <= kR && y + dy < pic.height; dy += kStep) {
        const int h = p.lx[500 + dy];
        for (int dx = -h; dx <= h; dx += kStep) {
            int xx = x + dx;
            if (panorama)
                xx = ((xx % pic.width) + pic.width) % pic.width;
            else if (xx < 0 || xx >= pic.width)
                continue;
            f(xx, y + dy, dx, dy);
        }
    }
}

// exp(-(dx^2 + dy^2) / (2 r^2)), held at exp(-1) beyond, as the engine's exponential table is.
double gauss(int dx, int dy) { return std::exp(-std::min(1.0, (dx * dx + dy * dy) / (2.0 * kR * kR))); }

// Largest difference between out and the reference effect colours, mixed with the source at the
// opacity and clamped as the frame does.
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

// Colour noise of amplitude 65536 / divisor over a ramp with a hard step: chroma to smooth, an edge
// to respect.
Image16 colourNoise(int width, int height, unsigned seed, int divisor)
{
    const Image16 noise = TestImages::Noise(width, height, seed);
    return TestImages::Generated(width, height, [&](int x, int y) -> TestImages::Pixel {
        const int base = (x < width / 2 ? 9000 : 30000) + 200 * y;
        const auto v = [&](int ch) { return static_cast<unsigned short>(base + noise.at(x, y, ch) / divisor); };
        return {v(0), v(1), v(2)};
    });
}

// Red and blue noise of +-4096 around a grey of 20000 whose green keeps the luminance within a level or
// two: at strength 0 the protection x^0.1 still keeps a share of each pixel.
Image16 chromaNoise(int width, int height, unsigned seed)
{
    const Image16 noise = TestImages::Noise(width, height, seed);
    return TestImages::Generated(width, height, [&](int x, int y) -> TestImages::Pixel {
        const int a = noise.at(x, y, 0) / 8 - 4096, b = noise.at(x, y, 2) / 8 - 4096;
        const int g = 20000 - (a * 4898 + b * 1867) / 9617;
        return {static_cast<unsigned short>(20000 + a), static_cast<unsigned short>(g),
                static_cast<unsigned short>(20000 + b)};
    });
}

// The colour clouds (restore) or the banding at strength s, mask level v, as the header states them.
Colour cloudsReference(const Image16& pic, const MP_Params& p, int x, int y, bool restore, bool panorama)
{
    const double s = p.p[1][0], v = p.p[2][1];
    const Colour o = unitColour(pic, x, y);
    const int i0 = lum(pic, x, y);
    const double L0 = i0 / 65535.0;
    double W = 0, D = 0;
    Colour m{};
    lattice(pic, p, x, y, panorama, [&](int xx, int yy, int dx, int dy) {
        const int n = lum(pic, xx, yy);
        const double w = gauss(dx, dy) / (std::abs(n - i0) / 65535.0 + 0.01);
        W += w;
        D += w * std::abs(n - i0);
        for (int ch = 0; ch < 3; ++ch) m[ch] += w * pic.at(xx, yy, ch) / 65535.0;
    });
    if (W == 0) return o;
    const double N = std::min(65535.0, std::floor(32.0 * D / W));
    double q = std::pow(N / 65535.0, restore ? 0.05 + 1.95 * s : 0.05 + 1.45 * s);
    if (restore) q *= q;
    Colour S{};
    for (int ch = 0; ch < 3; ++ch) S[ch] = m[ch] / W * (1 - q) + o[ch] * q;
    if (restore) {
        const double k = L0 / (unitLum(S) + 0.001 / 65535.0);
        for (double& c : S) c = std::min(1.0, c * k);
    }
    Colour e{};
    for (int ch = 0; ch < 3; ++ch) e[ch] = o[ch] * (1 - v) + S[ch] * v;
    return e;
}

Colour skyReference(const Image16& pic, const MP_Params& p, int x, int y)
{
    const double power = (p.p[1][0] * 0.999 + 0.001) * 2.0;
    const Colour o = unitColour(pic, x, y);
    const int c0 = lum(pic, x, y);
    double W = 0, J = 0;
    Colour sum{};
    lattice(pic, p, x, y, false, [&](int xx, int yy, int dx, int dy) {
        const int n = lum(pic, xx, yy);
        const int k = n >= c0 ? n - c0 : c0 - n - 1;  // one step darker reads as equal
        const double w = gauss(dx, dy) / (k / 65535.0 + 0.05);
        W += w;
        J += w * std::pow(k / 65535.0, power);
        for (int ch = 0; ch < 3; ++ch) sum[ch] += w * pic.at(xx, yy, ch);
    });
    if (W == 0) return o;
    J /= W;
    const auto normalised = [](Colour c) {
        const double len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        for (double& v : c) v /= len;
        return c;
    };
    const Colour g = normalised({p.p[2][2] + 0.001, p.p[2][3] + 0.001, p.p[2][4] + 0.001});
    const Colour u = normalised({sum[0] + 0.001, sum[1] + 0.001, sum[2] + 0.001});
    const double D = std::fabs(g[0] - u[0]) + std::fabs(g[1] - u[1]) + std::fabs(g[2] - u[2]);
    const double P = std::pow(std::floor((1 - D / 3) * 65535.0) / 65535.0, 24);
    Colour e{};
    for (int ch = 0; ch < 3; ++ch) e[ch] = o[ch] * (1 - P) + (o[ch] * J + (1 - J) * sum[ch] / W / 65535.0) * P;
    return e;
}

}  // namespace

TEST_F(DeNoiseBilateral, CloudsAndBandingFollowTheReference)
{
    struct Case {
        const char* name;
        Driver driver;
        bool restore;
        float strength, mask, opacity;
        int divisor;  // 0: chroma noise at an even luminance
        bool panorama;
    } cases[] = {
        {"colour clouds at the default strength", MP_calcPixelColorClouds, true, 0.5f, 1.0f, 100.0f, 64, false},
        {"colour clouds at strength 0: q = x^0.1", MP_calcPixelColorClouds, true, 0.0f, 1.0f, 100.0f, 0, false},
        {"colour clouds, half mask at opacity 70 (full worker)", MP_calcPixelColorClouds, true, 1.0f, 0.5f, 70.0f, 16,
         false},
        {"colour clouds in panorama mode", MP_calcPixelColorClouds, true, 0.5f, 1.0f, 100.0f, 64, true},
        {"banding at the default intensity", MP_calcPixelDeNoiseBanding, false, 0.5f, 1.0f, 100.0f, 64, false},
        {"banding at intensity 1, opacity 60", MP_calcPixelDeNoiseBanding, false, 1.0f, 1.0f, 60.0f, 16, false},
        {"banding in panorama mode", MP_calcPixelDeNoiseBanding, false, 0.5f, 0.7f, 100.0f, 64, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image16 pic = c.divisor ? colourNoise(41, 33, 5, c.divisor) : chromaNoise(41, 33, 5);
        auto p = record(c.strength, c.mask, c.opacity);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const Image16 out = run(c.driver, pic, p.get());
        EXPECT_LE(largestDifference(pic, out, c.opacity / 100.0,
                                    [&](int x, int y) { return cloudsReference(pic, *p, x, y, c.restore, c.panorama); }),
                  2);
        EXPECT_GT(TestSupport::LargestDifference(out.pixels, pic.pixels), 100);
    }
}

TEST_F(DeNoiseBilateral, SkyFollowsTheReference)
{
    // A noisy sky of the default colour above a noisy grey ground.
    const Image16 noise = TestImages::Noise(37, 40, 11);
    const Image16 pic = TestImages::Generated(37, 40, [&](int x, int y) -> TestImages::Pixel {
        const double sky[3] = {0.39, 0.50, 0.74}, ground[3] = {0.45, 0.45, 0.45};
        const double* base = y < 20 ? sky : ground;
        TestImages::Pixel px{};
        for (int ch = 0; ch < 3; ++ch)
            px[ch] = static_cast<unsigned short>(base[ch] * 60000.0 + noise.at(x, y, ch) / 32);
        return px;
    });
    struct Case {
        const char* name;
        float sharpness, opacity;
        float sky[3];
    } cases[] = {
        {"the default sky, Schärfe 0.5", 0.5f, 100.0f, {0.39f, 0.50f, 0.74f}},
        {"Schärfe 1 at opacity 50 (full worker)", 1.0f, 50.0f, {0.39f, 0.50f, 0.74f}},
        {"a grey sky colour matches the ground", 0.8f, 100.0f, {0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(c.sharpness, 1.0f, c.opacity);
        skyColour(*p, c.sky[0], c.sky[1], c.sky[2]);
        const Image16 out = run(MP_calcPixelSkySmooth, pic, p.get());
        EXPECT_LE(largestDifference(pic, out, c.opacity / 100.0, [&](int x, int y) { return skyReference(pic, *p, x, y); }),
                  3);
        EXPECT_GT(TestSupport::LargestDifference(out.pixels, pic.pixels), 300);
    }
}

// What the sky colour and the detail power do: the sky's own hue is smoothed, a grey neighbourhood
// under the default sky colour and every pixel at "Schärfe" 0 are nearly left alone.
TEST_F(DeNoiseBilateral, SkySmoothsOnlyTheSkysHue)
{
    const Image16 noise = TestImages::Noise(31, 31, 3);
    const auto noisy = [&](double r, double g, double b) {
        return TestImages::Generated(31, 31, [&, r, g, b](int x, int y) -> TestImages::Pixel {
            const double base[3] = {r, g, b};
            TestImages::Pixel px{};
            for (int ch = 0; ch < 3; ++ch)
                px[ch] = static_cast<unsigned short>(base[ch] * 60000.0 + noise.at(x, y, ch) / 64);
            return px;
        });
    };
    // Mean absolute change of the picture, in 16-bit levels.
    const auto meanChange = [](const Image16& a, const Image16& b) {
        double sum = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
        return sum / static_cast<double>(a.pixels.size());
    };
    const Image16 sky = noisy(0.39, 0.50, 0.74), grey = noisy(0.5, 0.5, 0.5);
    struct Case {
        const char* name;
        const Image16& pic;
        float sharpness;
        double least, most;  // mean change in levels
    } cases[] = {
        {"the sky's hue at Schärfe 1 is smoothed", sky, 1.0f, 100.0, 1e9},
        {"grey under the default sky colour stays", grey, 1.0f, 0.0, 10.0},
        {"Schärfe 0 keeps even the sky", sky, 0.0f, 0.0, 20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(c.sharpness);
        skyColour(*p, 0.39f, 0.50f, 0.74f);
        const double change = meanChange(run(MP_calcPixelSkySmooth, c.pic, p.get()), c.pic);
        EXPECT_GE(change, c.least);
        EXPECT_LE(change, c.most);
    }
}

// Pictures the operators must give back as they are (up to the unit-range round trip).
TEST_F(DeNoiseBilateral, LeaveFlatMaskedAndUnsampledPixelsAlone)
{
    const Image16 noise = colourNoise(23, 17, 4, 16);
    const Image16 grey5 = TestImages::Filled(23, 17, {3277, 3277, 3277});  // 5 % of full scale
    const Image16 grey1 = TestImages::Filled(23, 17, {655, 655, 655});     // 1 %
    const Image16 tinted = TestImages::Filled(23, 17, {31000, 24000, 9000});
    struct Case {
        const char* name;
        Driver driver;
        const Image16& pic;
        float mask, opacity;
        bool area;
        int loopstep;
        int tolerance;  // levels against the requantised source
    } cases[] = {
        // The weighted mean of equal values may come out a float step below them.
        {"banding of a uniform picture", MP_calcPixelDeNoiseBanding, tinted, 1.0f, 100.0f, false, 1, 1},
        {"banding of a uniform picture, full worker", MP_calcPixelDeNoiseBanding, tinted, 1.0f, 100.0f, true, 1, 1},
        {"colour clouds, mask 0", MP_calcPixelColorClouds, noise, 0.0f, 100.0f, false, 1, 0},
        {"banding, mask 0", MP_calcPixelDeNoiseBanding, noise, 0.0f, 100.0f, false, 1, 0},
        // Two levels: the plane's 14-bit weights sum a level short of full (the reduced worker restores
        // that luminance), and the round trip. A guard of 0.001 on the unit scale would take the 5 % grey
        // down by 64 levels and the 1 % grey by 59.
        {"colour clouds of a 5 % grey", MP_calcPixelColorClouds, grey5, 1.0f, 100.0f, false, 1, 2},
        {"colour clouds of a 5 % grey at opacity 99", MP_calcPixelColorClouds, grey5, 1.0f, 99.0f, false, 1, 2},
        {"colour clouds of a 5 % grey with a shape area", MP_calcPixelColorClouds, grey5, 1.0f, 100.0f, true, 1, 2},
        {"colour clouds of a 1 % grey at opacity 99", MP_calcPixelColorClouds, grey1, 1.0f, 99.0f, false, 1, 2},
        {"colour clouds of a 1 % grey with a shape area", MP_calcPixelColorClouds, grey1, 1.0f, 100.0f, true, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(1.0f, c.mask, c.opacity);
        p->loopstep = c.loopstep;
        if (c.area) selectEverything(*p);
        const Image16 out = run(c.driver, c.pic, p.get());
        EXPECT_LE(TestSupport::LargestDifference(out.pixels, TestSupport::Requantised(c.pic).pixels), c.tolerance);
    }
}

// Radius 1 on a step of 3 samples the rows -1 and 2: the first row has no sample in the picture and
// keeps its source in all three operators.
TEST_F(DeNoiseBilateral, AWindowWithoutSampleKeepsTheSource)
{
    const Image16 pic = colourNoise(19, 9, 6, 8);
    for (const Driver driver : {MP_calcPixelColorClouds, MP_calcPixelDeNoiseBanding, MP_calcPixelSkySmooth}) {
        auto p = record(1.0f, 1.0f, 100.0f, 0.001f);  // raw radius 0: radius 1
        p->loopstep = 3;
        skyColour(*p, 0.5f, 0.5f, 0.5f);
        const Image16 out = run(driver, pic, p.get());
        for (int x = 0; x < pic.width; ++x)
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(out.at(x, 0, ch), TestSupport::Requantised(pic.at(x, 0, ch))) << x;
        EXPECT_GT(TestSupport::LargestDifference(out.pixels, pic.pixels), 100);  // the other rows are computed
    }
}

// In panorama mode the leftmost columns take colour from the rightmost ones; without it they do not.
// The right edge has another hue at the same luminance, so nothing protects the left edge from it.
TEST_F(DeNoiseBilateral, PanoramaAveragesTheLeftmostColumnsWithTheRightmost)
{
    const Image16 pic = TestImages::Generated(40, 9, [](int x, int) -> TestImages::Pixel {
        return x < 36 ? TestImages::Pixel{20000, 20000, 20000} : TestImages::Pixel{26000, 17000, 19712};
    });
    for (const Driver driver : {MP_calcPixelColorClouds, MP_calcPixelDeNoiseBanding}) {
        for (const int panorama : {0, 1}) {
            SCOPED_TRACE(panorama ? "panorama" : "plain");
            MP_UI_SetPanoramaMode(panorama);
            auto p = record(0.5f);
            const Image16 out = run(driver, pic, p.get());
            const int red = out.at(0, 4, 0), green = out.at(0, 4, 1);
            if (panorama) {
                EXPECT_GT(red - green, 500);
            } else {
                EXPECT_LE(std::abs(red - green), 1);
            }
        }
    }
}

// The full worker (here one shape area that selects everything) gives the reduced worker's picture.
TEST_F(DeNoiseBilateral, FullAndReducedWorkersGiveOnePicture)
{
    const Image16 pic = colourNoise(33, 29, 8, 32);
    for (const Driver driver : {MP_calcPixelColorClouds, MP_calcPixelDeNoiseBanding, MP_calcPixelSkySmooth}) {
        SCOPED_TRACE(MP_KernelRowOf(driver).name);
        auto reduced = record(0.6f), full = record(0.6f);
        skyColour(*reduced, 0.3f, 0.3f, 0.3f);
        skyColour(*full, 0.3f, 0.3f, 0.3f);
        selectEverything(*full);
        const Image16 a = run(driver, pic, reduced.get()), b = run(driver, pic, full.get());
        ASSERT_GT(full->geometry_needed, 0);
        // Only the stores differ: the full worker's layer clamp against the reduced worker's limits.
        EXPECT_LE(TestSupport::LargestDifference(a.pixels, b.pixels), 1);
        EXPECT_GT(TestSupport::LargestDifference(a.pixels, pic.pixels), 100);
    }
}

// A cancelled run leaves an in-place picture as it was: the result never reaches the destination.
TEST_F(DeNoiseBilateral, CancelledRunWritesNothing)
{
    const Image16 pic = colourNoise(25, 21, 2, 16);
    for (const Driver driver : {MP_calcPixelColorClouds, MP_calcPixelDeNoiseBanding, MP_calcPixelSkySmooth}) {
        auto p = record(0.5f);
        Image16 same = pic;
        MP_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(driver(pic.width, pic.height, same.data(), same.data(), 6, 6, p.get()), MP_CANCELLED);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(same.pixels, pic.pixels);
    }
}

// The middle zone is walked in blocks of pixels, eight-wide where the processor has AVX2 and four-wide
// otherwise: both give the same picture, to the bit.
TEST_F(DeNoiseBilateral, EightAndFourWideBlocksGiveOnePicture)
{
    const Image16 pic = colourNoise(97, 23, 12, 16);
    for (const Driver driver : {MP_calcPixelColorClouds, MP_calcPixelDeNoiseBanding, MP_calcPixelSkySmooth}) {
        SCOPED_TRACE(MP_KernelRowOf(driver).name);
        auto wide = record(0.8f), narrow = record(0.8f);
        skyColour(*wide, 0.4f, 0.4f, 0.3f);
        skyColour(*narrow, 0.4f, 0.4f, 0.3f);
        const bool had = MP_setUseAvx2(true);
        const Image16 a = run(driver, pic, wide.get());
        MP_setUseAvx2(false);
        const Image16 b = run(driver, pic, narrow.get());
        MP_setUseAvx2(had);
        EXPECT_EQ(a.pixels, b.pixels);
        EXPECT_GT(TestSupport::LargestDifference(a.pixels, pic.pixels), 100);
    }
}
