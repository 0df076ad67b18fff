// Local contour, veiling glare and the light tuner against per-pixel references in double precision
// written out from their definitions (window, weights, slopes), plus the settings and pictures that
// must leave a pixel as it was, the light direction, and the statuses of bad arguments and failed
// allocations.
#include "MP_LocalContour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "AllocationSweep.h"
#include "KernelRecords.h"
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

// The engine is initialised once for the suite. Panorama mode is global, so it is switched off
// before each test and again afterwards, which keeps a wrapping case from leaking into whatever
// runs next.
class LocalContour : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override { MP_UI_SetPanoramaMode(0); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

// Mixes a red ramp, hard block edges in green and blue, and noise, so windows see both smooth and
// abrupt neighbours. At (0, 0) the block test holds and green is 50000; at (5, 0) it does not and
// green drops to 15000 plus noise.
Image16 texturedPicture(int width, int height, unsigned seed)
{
    const Image16 noise = TestImages::Noise(width, height, seed);
    return TestImages::Generated(width, height, [&](int x, int y) -> TestImages::Pixel {
        const int n = noise.at(x, y, 0) % 5000;
        const bool block = (x / 5 + y / 4) % 3 == 0;
        const int r = 5000 + x * 700 + n, g = block ? 50000 - y * 500 : 15000 + n, b = block ? 3000 + n : 36000 - x * 300;
        return {static_cast<unsigned short>(std::clamp(r, 0, 65535)),
                static_cast<unsigned short>(std::clamp(g, 0, 65535)),
                static_cast<unsigned short>(std::clamp(b, 0, 65535))};
    });
}

// The record as the dispatcher completes it (outline of the registry's kernel size), quality 0.5,
// full size, flat "Maskierung" at 1, layer at the opacity.
std::unique_ptr<MP_Params> record(Driver driver, float radius, float strength, float opacity = 100.0f)
{
    auto p = KernelRecords::EngineRecord();
    const MP_KernelEntry& row = MP_KernelRowOf(driver);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    // The mask curve is written just for drivers whose registry row places it in row 2. The light
    // tuner tests store the light position in that row.
    if (row.splineRow == 2) TestSupport::SetFlatMask(*p, 2, 1.0f);
    p->p[row.layerRow][1] = opacity;
    // Comes last because the run radius is derived from the finished record. Changing the radius
    // afterwards would leave an outline of the old size, and the references read that same outline
    // through lx.
    MP_setKernelSuperquadricTable(MP_KernelRunRadius(&row, p.get()), p.get());
    return p;
}

Image16 run(Driver driver, const Image16& pic, const MP_Params* p) { return TestSupport::RunOutOfPlace(driver, pic, *p); }

int planeValue(const Image16& pic, int x, int y)
{
    // The weights add up to 16382 of 16384, so a grey pixel lands slightly below its own level:
    // 30000 gives 29996. The references need this exact integer value, as it decides the
    // differences between neighbours.
    return static_cast<int>((pic.at(x, y, 0) * 4898LL + pic.at(x, y, 1) * 9617LL + pic.at(x, y, 2) * 1867LL) >> 14);
}

// The bilateral window of (x, y): sums of the weights, of the neighbours' plane values and of their
// channels (16-bit), weight exp(-min(65535, trunc((dx^2 + dy^2) 65535 / (2 r^2))) / 65535) /
// (|J - C| / 65535 + 0.01).
struct Sums {
    double W = 0, J = 0, C[3] = {0, 0, 0};
};
Sums bilateral(const Image16& pic, const MP_Params& p, int x, int y, bool panorama)
{
    // With the engine record's multiplier of 0.5 and full size, a radius of 0.1 gives 500 * 0.1 *
    // 0.5 = 25.
    const int raw = static_cast<int>(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = p.loopstep + raw / static_cast<int>(p.cpu_loopstep_mulitplier);
    // Rounding down to a multiple of the step makes the offsets from -r hit 0, so the centre row
    // is sampled: 25 on a step of 3 becomes 24. A radius of 0 still gives a window of 1.
    const int r = std::max(1, raw - raw % s);
    const double q = 65535.0 / (r * 2.0 * r);
    const int W = pic.width, H = pic.height, L0 = planeValue(pic, x, y);
    Sums sums;
    // Without wrapping, the first row moves down in whole steps and stays on the grid through the
    // centre: y = 4 with r = 24 and step 3 starts at -3. In panorama mode it is cut at the
    // picture's edge instead, here -4, so for steps above 1 the two modes sample different rows.
    int first = -r;
    if (panorama)
        first = std::max(-r, -y);
    else
        while (y + first < 0) first += s;
    for (int dy = first; dy <= std::min(r, H - 1 - y); dy += s) {
        // The outline table is centred on index 500 and gives the half-width of the window in row
        // dy.
        const int h = p.lx[500 + dy];
        for (int dx = -h; dx <= h; dx += s) {
            int xx = x + dx;
            // The second modulo is needed because the remainder of a negative number is negative
            // in C++: column -3 of 37 becomes 34. Rows are not wrapped in either mode.
            if (panorama)
                xx = ((xx % W) + W) % W;
            else if (xx < 0 || xx >= W)
                continue;
            const int J = planeValue(pic, xx, y + dy);
            // The floor copies the whole-numbered index of an exponential table. At distance r the
            // spatial part is about exp(-0.5). A neighbour equal to the centre is multiplied by
            // 100, one that differs by 0.01 of the range by 50.
            const double w = std::exp(-std::min(65535.0, std::floor((dx * dx + dy * dy) * q)) / 65535.0) /
                             (std::abs(J - L0) / 65535.0 + 0.01);
            sums.W += w;
            sums.J += w * J;
            // The channel sums share the weight taken from the plane, so a colour difference with
            // equal plane values does not lower it.
            for (int c = 0; c < 3; ++c) sums.C[c] += w * pic.at(xx, y + dy, c);
        }
    }
    return sums;
}

Image16 contourReference(const Image16& pic, const MP_Params& p, bool panorama)
{
    Image16 out = pic;
    // Strength 0.5 is neutral; 0.9 gives 1.2 and 0.2 gives -0.9.
    const double k = (p.p[1][0] - 0.5) * 3;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const Sums s = bilateral(pic, p, x, y, panorama);
            // An empty window falls back to the centre value, so the difference is 0 and the pixel
            // stays as it is.
            const double l0 = planeValue(pic, x, y) / 65535.0, m = s.W > 0 ? s.J / s.W / 65535.0 : l0;
            // The distance to the mean enters without its sign, so the strength alone decides
            // between brightening and darkening. With v = 0.5, a distance of 0.01 and k = 1.2, a
            // is 0.24 and the result 0.5 + 0.24 * 0.25 = 0.56.
            const double a = std::fabs(l0 - m) * 20 * k;
            for (int c = 0; c < 3; ++c) {
                const double v = pic.at(x, y, c) / 65535.0;
                out.at(x, y, c) = static_cast<unsigned short>(std::clamp(v + a * v * v, 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

Image16 glareReference(const Image16& pic, const MP_Params& p, bool panorama)
{
    Image16 out = pic;
    // The strength acts twice: it lowers the exponent, which enlarges small differences, and it is
    // the share of the result in the final mix. At 0 the mix returns v.
    const double s = p.p[1][0], e = 1 - 0.5 * s;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const Sums sums = bilateral(pic, p, x, y, panorama);
            for (int c = 0; c < 3; ++c) {
                const double v = pic.at(x, y, c) / 65535.0, M = sums.C[c] / sums.W / 65535.0;
                // The difference is cut to a whole 16-bit level before the power, as a table
                // lookup would do it.
                const double step = std::pow(std::floor(std::fabs(M - v) * 65535.0) / 65535.0, e);
                // Moves the channel away from its neighbourhood mean, down when the mean is
                // brighter and up otherwise.
                const double g = M > v ? v - step : v + step;
                out.at(x, y, c) = static_cast<unsigned short>(std::clamp(v * (1 - s) + g * s, 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

void expectClose(const Image16& got, const Image16& expected, int tolerance)
{
    TestSupport::ExpectCloseToReference(got, expected, tolerance, 0.5);
}

}  // namespace

TEST_F(LocalContour, ContourAndGlareFollowTheReference)
{
    const Image16 pic = texturedPicture(37, 29, 3);
    // The cases cover the smallest window, a strength below 0.5 that turns the contour negative, a
    // sampling step above 1 and wrapped columns.
    struct Case {
        const char* name;
        float radius, strength;
        bool panorama;
    } cases[] = {
        {"K 1", 0.0f, 0.9f, false},
        {"K 5", 0.02f, 0.2f, false},
        {"K 24 on a step of 3", 0.1f, 0.8f, false},
        {"K 5 wrapping", 0.02f, 0.7f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The drivers read the mode from global state while the references get it as an argument,
        // so both must be set from the same case.
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        // Both opacities are held to the same reference, since the missing 0.001 percent is worth
        // less than one level even across the full range.
        for (const float opacity : {100.0f, 99.999f}) {  // reduced and full task
            SCOPED_TRACE(opacity);
            auto contour = record(MP_calcPixelLocalContour, c.radius, c.strength, opacity);
            const Image16 got = run(MP_calcPixelLocalContour, pic, contour.get());
            // Guards against a driver that does nothing, which a weak reference effect could
            // otherwise let pass.
            EXPECT_NE(got.pixels, pic.pixels);
            expectClose(got, contourReference(pic, *contour, c.panorama), 2);
            auto glare = record(MP_calcPixelVeilingGlare, c.radius, c.strength, opacity);
            // The glare power is steep near 0 ((1 / 65535)^0.55 is 144 levels): a difference index one
            // off moves a channel by a few levels.
            expectClose(run(MP_calcPixelVeilingGlare, pic, glare.get()), glareReference(pic, *glare, c.panorama), 16);
        }
    }
}

// Contour at "Stärke" 0.5 and glare at 0 change nothing but the unit-range round trip; a pixel whose
// neighbours lie symmetrically above and below it (equal differences weigh alike) is its own mean
// and keeps its value under the strongest contour.
TEST_F(LocalContour, NeutralSettingsAndSymmetricNeighboursKeepThePixel)
{
    const Image16 pic = texturedPicture(31, 23, 5);
    // Converting to the unit range and back can shift a level, so neutral settings are compared
    // with the converted source, not with the source itself.
    auto requantised = pic;
    for (unsigned short& v : requantised.pixels) v = TestSupport::Requantised(v);
    auto contour = record(MP_calcPixelLocalContour, 0.05f, 0.5f, 99.999f);
    EXPECT_LE(TestSupport::LargestDifference(run(MP_calcPixelLocalContour, pic, contour.get()).pixels,
                                             requantised.pixels),
              1);
    auto glare = record(MP_calcPixelVeilingGlare, 0.05f, 0.0f);
    EXPECT_EQ(run(MP_calcPixelVeilingGlare, pic, glare.get()).pixels, requantised.pixels);

    // Around a 30000 column the neighbours at distance 1 are 25000 and 35000, and at distance 2
    // they are 35000 and 25000. Each pair cancels, so the weighted mean is 30000 again.
    const Image16 steps = TestImages::Generated(30, 12, [](int x, int) -> TestImages::Pixel {
        const unsigned short v = x % 3 == 0 ? 25000 : (x % 3 == 1 ? 30000 : 35000);
        return {v, v, v};
    });
    auto strong = record(MP_calcPixelLocalContour, 0.01f, 1.0f);  // K 2: columns x - 2 .. x + 2
    const Image16 out = run(MP_calcPixelLocalContour, steps, strong.get());
    // The margin of 3 keeps the window of radius 2 off the left and right edges, where a cut
    // window would lose its symmetry.
    for (int y = 0; y < steps.height; ++y)
        for (int x = 3; x < steps.width - 3; ++x) {
            if (x % 3 != 1) continue;
            EXPECT_NEAR(out.at(x, y, 0), 30000, 1) << x << "," << y;
        }
    // Column 5 has the value 35000 and only darker neighbours within reach, so its distance to the
    // mean is large and full strength raises it.
    EXPECT_GT(out.at(5, 6, 0), 35000 + 500);  // the bright columns stand out
}

// The light tuner from its definition: slopes with the weights sign(j) / (pi K^2) exp(-j^2 / K^2)
// over every neighbour inside the picture (columns wrapped in panorama mode), the cosine to the
// light vector, |c|^e (1 + e / 2).
TEST_F(LocalContour, LightTunerFollowsTheReference)
{
    const Image16 pic = texturedPicture(45, 37, 9);
    struct Case {
        const char* name;
        float radius;
        bool panorama;
    } cases[] = {{"K 2", 0.08f, false}, {"K 12", 0.5f, false}, {"K 7 wrapping", 0.3f, true}, {"K 1", 0.0f, false}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        MP_UI_SetPanoramaMode(cs.panorama ? 1 : 0);
        auto p = record(MP_calcPixelLightTuner, cs.radius, 0.7f);
        p->p[2][0] = 0.8f;
        p->p[2][1] = 0.3f;
        // The light tuner's radius scale is 50, not 500: 0.5 gives trunc(12.5) = 12 and 0.3 gives
        // 7. Each pixel of the window is visited, without a sampling step.
        const int K =
            std::max(1, static_cast<int>(50.0f * p->p[0][0] * p->previewscalingfactor * p->unit_kernel_multiplier));
        // The light position (0.8, 0.3) is measured from the centre (0.5, 0.5) and halved, which
        // gives (0.15, -0.1) at the fixed height 0.1. A position in the centre leaves only the
        // height.
        const double e = 2 * 0.7 + 0.001, vx = 0.3 * 0.5, vy = -0.2 * 0.5, vz = 0.1;
        const double len = std::sqrt(vx * vx + vy * vy + vz * vz);
        // An odd function: neighbours on opposite sides count with opposite signs, and g(0) = 0
        // takes the centre column or row out of its slope.
        const auto g = [K](int j) {
            return (j > 0 ? 1 : (j < 0 ? -1 : 0)) / (M_PI * K * K) * std::exp(-double(j * j) / (K * K));
        };
        Image16 expected = pic;
        const int W = pic.width, H = pic.height;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const double Hc = planeValue(pic, x, y) / 65535.0;
                double Sx = 0, Nx = 0, Sy = 0, Ny = 0;
                for (int dy = std::max(-K, -y); dy <= std::min(K, H - 1 - y); ++dy) {
                    const int h = p->lx[500 + dy];
                    double row = 0;
                    int n = 0;
                    // Outside panorama mode the row is cut at the picture's edges, so the modulo
                    // below changes nothing there.
                    const int a = cs.panorama ? -h : std::max(-h, -x), b = cs.panorama ? h : std::min(h, W - 1 - x);
                    for (int dx = a; dx <= b; ++dx, ++n) {
                        const int xx = ((x + dx) % W + W) % W;
                        const double d = Hc - planeValue(pic, xx, y + dy) / 65535.0;
                        // Brightness that rises to the right makes this sum negative: right
                        // neighbours give a negative difference times a positive weight, left ones
                        // the reverse. Light from the right therefore darkens a left-hand edge.
                        Sx += d * g(dx);
                        Nx += std::fabs(g(dx));
                        row += d;
                    }
                    // The vertical weight is the same along a row, so the differences are summed
                    // first and weighted once. The sample count n does the same for the norm.
                    Sy += row * g(dy);
                    Ny += n * std::fabs(g(dy));
                }
                // Dividing by the sum of absolute weights keeps slopes comparable where the window
                // is cut at an edge. A zero norm leaves the sum undivided.
                const double gx = Nx > 0 ? Sx / Nx : Sx, gy = Ny > 0 ? Sy / Ny : Sy;
                // The cosine of the angle between the surface normal (gx, gy, 1) and the light
                // vector.
                const double c = (vx * gx + vy * gy + vz) / (std::sqrt(gx * gx + gy * gy + 1) * len);
                // In a flat area under this light the cosine is 0.1 / 0.206 = 0.485. With e =
                // 1.401 the factor becomes about 0.363 * 1.70 = 0.62, so an off-centre light
                // darkens flat areas.
                const double f = std::pow(std::floor(std::fabs(c) * 65535) / 65535, e) * (1 + e / 2);
                for (int ch = 0; ch < 3; ++ch)
                    expected.at(x, y, ch) =
                        static_cast<unsigned short>(std::min(1.0, pic.at(x, y, ch) / 65535.0 * f) * 65535);
            }
        expectClose(run(MP_calcPixelLightTuner, pic, p.get()), expected, 3);
    }
}

// A flat picture lit from the centre gains 1 + e / 2 with e = 2 "Lichtschärfe" + 0.001; lit from
// the right, the right side of a bright square brightens and its left side darkens.
TEST_F(LocalContour, LightTunerBrightensFlatAreasAndSidesFacingTheLight)
{
    const Image16 flat = TestImages::Filled(17, 15, {20000, 12000, 6000});
    for (const float sharpness : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(sharpness);
        auto p = record(MP_calcPixelLightTuner, 0.1f, sharpness);
        p->p[2][0] = p->p[2][1] = 0.5f;
        // Sharpness 0.5 gives 1.5005, so 20000 becomes about 30010. Even at sharpness 1 the
        // brightest channel reaches only about 40010, so nothing is clipped and the gain can be
        // read off directly.
        const double gain = 1 + (2.0 * sharpness + 0.001) / 2;
        const Image16 out = run(MP_calcPixelLightTuner, flat, p.get());
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(out.at(8, 7, c), flat.at(8, 7, c) * gain, 2.0);
    }
    const Image16 square = TestImages::Generated(40, 30, [](int x, int y) -> TestImages::Pixel {
        const unsigned short v = x >= 12 && x < 28 && y >= 8 && y < 22 ? 40000 : 10000;
        return {v, v, v};
    });
    auto p = record(MP_calcPixelLightTuner, 0.1f, 0.5f);
    // Places the light at the right border and at mid-height, so only horizontal slopes change the
    // result.
    p->p[2][0] = 1.0f;
    p->p[2][1] = 0.5f;
    const Image16 out = run(MP_calcPixelLightTuner, square, p.get());
    // Columns 12 and 27 are the square's first and last and both start at 40000, so the gap comes
    // from the lighting alone.
    EXPECT_GT(out.at(27, 15, 0), out.at(12, 15, 0) + 2000);
}

TEST_F(LocalContour, BadArgumentsAndFailedAllocationsLeaveTheDestination)
{
    const Image16 pic = texturedPicture(21, 19, 17);
    for (const Driver driver : {MP_calcPixelLocalContour, MP_calcPixelVeilingGlare, MP_calcPixelLightTuner}) {
        SCOPED_TRACE(MP_KernelRowOf(driver).name);
        // The fill differs from the source, so a copy of the source into the destination would be
        // noticed as well.
        Image16 in = pic, out = TestImages::Filled(pic.width, pic.height, {1, 2, 3});
        const Image16 before = out;
        auto p = record(driver, 0.1f, 0.8f);
        // A zero width, and then a 5 where the valid calls pass 6, must both be refused before the
        // destination is written.
        EXPECT_EQ(driver(0, pic.height, in.data(), out.data(), 6, 6, p.get()), MP_NORESOLUTION);
        EXPECT_EQ(driver(pic.width, pic.height, in.data(), out.data(), 5, 6, p.get()), MP_NORESOLUTION);
        EXPECT_EQ(out.pixels, before.pixels);
        TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(driver, pic, *p, 2);
    }
}
