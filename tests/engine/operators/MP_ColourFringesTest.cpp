// The local white balance and the fringe correction against a per-pixel reference in double
// precision (window rows and columns, spatial and luminance weights written out from their
// definitions), the chromatic zoom against a bilinear reference, the cases that must leave a pixel
// alone or turn it grey, and the statuses of failed memory and bad arguments.
#include "MP_ColourFringes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_Engine.h"
#include "MP_KernelOutline.h"
#include "MP_KernelParams.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

class ColourFringes : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
};

// A picture with smooth colour ramps, a few hard edges and mild noise: neighbourhoods of every kind.
Image16 fringePicture(int width, int height, unsigned seed)
{
    const Image16 noise = TestImages::Noise(width, height, seed);
    return TestImages::Generated(width, height, [&](int x, int y) -> TestImages::Pixel {
        const int n = noise.at(x, y, 0) % 6000;
        const bool edge = (x / 7 + y / 5) % 3 == 0;
        const int r = 8000 + x * 900 + n, g = edge ? 50000 - y * 700 : 12000 + n, b = edge ? 3000 + n : 40000 - x * 500;
        return {static_cast<unsigned short>(std::clamp(r, 0, 65535)),
                static_cast<unsigned short>(std::clamp(g, 0, 65535)),
                static_cast<unsigned short>(std::clamp(b, 0, 65535))};
    });
}

int planeValue(const Image16& pic, int x, int y)
{
    return static_cast<int>((pic.at(x, y, 0) * 4898LL + pic.at(x, y, 1) * 9617LL + pic.at(x, y, 2) * 1867LL) >> 14);
}

// The window of (x, y): radius r, step s, outline lx of the record, spatial weight
// exp(-min(65535, trunc((dx^2 + dy^2) q)) / 65535), or with unlimited exp(-(dx^2 + dy^2) q / 65535) at
// every offset; f(xx, yy, spatial) per sample.
void window(const Image16& pic, const MP_Params& p, int x, int y, int r, int s, double q, bool panorama,
            bool unlimited, const std::function<void(int, int, double)>& f)
{
    const int W = pic.width, H = pic.height;
    int first = -r;
    if (panorama)
        first = std::max(-r, -y);
    else
        while (y + first < 0) first += s;
    for (int dy = first; dy <= std::min(r, H - 1 - y); dy += s) {
        const int h = p.lx[500 + dy];
        for (int dx = -h; dx <= h; dx += s) {
            int xx = x + dx;
            if (panorama)
                xx = ((xx % W) + W) % W;
            else if (xx < 0 || xx >= W)
                continue;
            const double n = unlimited ? (dx * dx + dy * dy) * q : std::min(65535.0, std::floor((dx * dx + dy * dy) * q));
            f(xx, y + dy, std::exp(-n / 65535.0));
        }
    }
}

// Largest difference of the driver's picture to the reference effect colours, layered at the
// opacity (normal mode) and clamped.
int largestDifference(const Image16& pic, const Image16& out, double opacity,
                      const std::function<void(int, int, double[3])>& effect)
{
    int worst = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            double e[3];
            effect(x, y, e);
            for (int c = 0; c < 3; ++c) {
                const double o = pic.at(x, y, c) / 65535.0;
                const double v = std::clamp(e[c] * opacity + o * (1 - opacity), 0.0, 1.0) * 65535.0;
                worst = std::max(worst, static_cast<int>(std::fabs(out.at(x, y, c) - v)));
            }
        }
    return worst;
}

Image16 run(Driver driver, const Image16& pic, MP_Params* p, int expected = MP_SUCCESS)
{
    Image16 in = pic, out = TestImages::Filled(pic.width, pic.height, {1, 2, 3});
    EXPECT_EQ(driver(pic.width, pic.height, in.data(), out.data(), 6, 6, p), expected);
    return out;
}

unsigned short roundTrip(unsigned short v) { return static_cast<unsigned short>(v * 1.5259022e-05f * 65535.0f); }

// A record with the outline of the registry's kernel size (as the dispatcher fills it) for the
// driver's row, quality 0.5 and the engine's loop-step multiplier; layer row at the opacity.
std::unique_ptr<MP_Params> record(Driver driver, float radius, float opacity = 100.0f)
{
    auto p = KernelRecords::EngineRecord();
    const MP_KernelEntry& row = MP_KernelRowOf(driver);
    p->p[0][0] = radius;
    p->p[row.layerRow][1] = opacity;
    p->previewscalingfactor = 1.0f;
    MP_setKernelSuperquadricTable(MP_KernelRunRadius(&row, p.get()), p.get());
    return p;
}

// The local white balance's effect at (x, y), from its definition.
void whitebalanceReference(const Image16& pic, const MP_Params& p, bool panorama, int x, int y, double e[3])
{
    const int raw = static_cast<int>(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = 1 + raw / static_cast<int>(p.cpu_loopstep_mulitplier);
    const int d = std::max(1, raw - raw % s);
    const double q = 65535.0 / (d * 2.0 * d);
    const int L0 = planeValue(pic, x, y);
    double W = 0, S[3] = {0, 0, 0};
    window(pic, p, x, y, d, s, q, panorama, false, [&](int xx, int yy, double spatial) {
        const double w = spatial / (std::abs(planeValue(pic, xx, yy) - L0) / 65535.0 + 0.001);
        W += w;
        for (int c = 0; c < 3; ++c) S[c] += w * pic.at(xx, yy, c);
    });
    double cast[3], m = 0;
    for (int c = 0; c < 3; ++c) {
        const double A = W > 0 ? std::floor(S[c] / W) / 65535.0 : 0.0;
        cast[c] = A * A;
        m = std::max(m, cast[c]);
    }
    const double qm = m > 0 ? 1 / m : 0, a = 0.45 * p.p[1][0];
    const double M = 1 + 0.33333 * (cast[0] + cast[1] + cast[2]) * qm;
    for (int c = 0; c < 3; ++c) e[c] = pic.at(x, y, c) / 65535.0 * (std::pow(M - cast[c] * qm, 2) * a + (1 - a));
}

// The fringe correction's effect at (x, y), from its definition: the spatial weight exp(-(dx^2 + dy^2) / k^2)
// also at the outline's offsets beyond the circle of radius k.
void aberrationReference(const Image16& pic, const MP_Params& p, bool panorama, int x, int y, double e[3])
{
    const int k = std::min(30, static_cast<int>(30.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier));
    const int r = std::max(k, 1);
    const double q = k >= 1 ? 65535.0 / (k * k) : 65535.0;
    const int L0 = planeValue(pic, x, y);
    double W = 0, T = 0;
    window(pic, p, x, y, r, 1, q, panorama, true, [&](int xx, int yy, double spatial) {
        const double w = spatial / (std::abs(planeValue(pic, xx, yy) - L0) / 65535.0 + 0.05);
        int D = 0;
        for (int c = 0; c < 3; ++c) D += std::abs(pic.at(x, y, c) - pic.at(xx, yy, c));
        W += w;
        T += w * D;
    });
    const double s = std::clamp((0.3333 / 65535.0 * T / W - 0.02) * 20.0 * p.p[1][0], 0.0, 1.0);
    for (int c = 0; c < 3; ++c) e[c] = pic.at(x, y, c) / 65535.0 * (1 - s) + L0 / 65535.0 * s;
}

}  // namespace

// Both bilateral operators against their definitions: the lattice of -d outside panorama mode (rows
// and columns skipped on the grid), rows from the top row and wrapped columns inside it, the step
// grid of a larger radius, and the full worker at half opacity.
TEST_F(ColourFringes, BilateralOperatorsFollowTheReference)
{
    const Image16 pic = fringePicture(41, 29, 3);
    struct Case {
        const char* name;
        Driver driver;
        float radius, strength, opacity;
        bool panorama;
        void (*reference)(const Image16&, const MP_Params&, bool, int, int, double[3]);
    } cases[] = {
        {"white balance, radius 10, step 1", MP_calcPixelLocalWhitebalance, 0.04f, 1.0f, 100.0f, false,
         whitebalanceReference},
        {"white balance, radius 24 on the grid of step 3", MP_calcPixelLocalWhitebalance, 0.1f, 0.8f, 100.0f, false,
         whitebalanceReference},
        {"white balance in panorama mode", MP_calcPixelLocalWhitebalance, 0.1f, 0.8f, 100.0f, true,
         whitebalanceReference},
        {"white balance at half opacity", MP_calcPixelLocalWhitebalance, 0.04f, 1.0f, 50.0f, false,
         whitebalanceReference},
        {"fringes, radius 6", MP_calcPixelChromaticAberration, 0.4f, 0.1f, 100.0f, false, aberrationReference},
        {"fringes in panorama mode", MP_calcPixelChromaticAberration, 0.4f, 0.1f, 100.0f, true, aberrationReference},
        {"fringes, radius 0 (half-size 1), at half opacity", MP_calcPixelChromaticAberration, 0.0f, 0.3f, 50.0f, false,
         aberrationReference},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto p = record(c.driver, c.radius, c.opacity);
        p->p[1][0] = c.strength;
        const MP_Params controls = *p;
        const Image16 out = run(c.driver, pic, p.get());
        EXPECT_LE(
            largestDifference(pic, out, c.opacity / 100.0,
                              [&](int x, int y, double e[3]) { c.reference(pic, controls, c.panorama, x, y, e); }),
            2);
    }
}

// Pixels the white balance must leave alone, and the factors of a pure red neighbourhood.
TEST_F(ColourFringes, WhitebalanceKeepsNeutralAndBlackNeighbourhoods)
{
    const Image16 grey = TestImages::Generated(30, 20, [](int x, int y) -> TestImages::Pixel {
        const unsigned short v = static_cast<unsigned short>(2000 + 1500 * x + 700 * y);
        return {v, v, v};
    });
    for (const float strength : {0.3f, 1.0f}) {
        SCOPED_TRACE(strength);
        auto p = record(MP_calcPixelLocalWhitebalance, 0.04f);
        p->p[1][0] = strength;
        const Image16 out = run(MP_calcPixelLocalWhitebalance, grey, p.get());
        for (std::size_t i = 0; i < out.pixels.size(); ++i) ASSERT_NEAR(out.pixels[i], grey.pixels[i], 2) << i;
    }
    // "Stärke" 0 passes the picture exactly, whatever it holds.
    const Image16 noise = fringePicture(30, 20, 5);
    auto off = record(MP_calcPixelLocalWhitebalance, 0.04f);
    off->p[1][0] = 0.0f;
    EXPECT_EQ(run(MP_calcPixelLocalWhitebalance, noise, off.get()).pixels, noise.pixels);

    // A grey pixel of the same luminance amid pure red: red x 0.60, green and blue x 1.35. Amid
    // black the mean is 0 and the pixel stays.
    struct Case {
        const char* name;
        TestImages::Pixel surround, centre;
        double red, greenBlue;
    } cases[] = {
        {"pure red", {40000, 0, 0}, {11959, 11959, 11959}, 0.45 / 9 + 0.55, 0.45 * 16 / 9 + 0.55},
        {"black (the mean truncates to 0)", {0, 0, 0}, {2, 1, 1}, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image16 pic =
            TestImages::Generated(41, 41, [&](int x, int y) { return x == 20 && y == 20 ? c.centre : c.surround; });
        auto p = record(MP_calcPixelLocalWhitebalance, 0.08f);  // radius 20, step 2
        p->p[1][0] = 1.0f;
        const Image16 out = run(MP_calcPixelLocalWhitebalance, pic, p.get());
        EXPECT_NEAR(out.at(20, 20, 0), c.centre[0] * c.red, c.centre[0] * 0.003 + 1);
        EXPECT_NEAR(out.at(20, 20, 1), c.centre[1] * c.greenBlue, c.centre[1] * 0.003 + 1);
        EXPECT_NEAR(out.at(20, 20, 2), c.centre[2] * c.greenBlue, c.centre[2] * 0.003 + 1);
    }
}

// A uniform area keeps its colour; at "Schärfe" 1 a mean channel distance of 0.07 of full scale
// turns the pixel into its luminance.
TEST_F(ColourFringes, AberrationGreysStrongFringesOnly)
{
    const Image16 flat = TestImages::Filled(25, 18, {30000, 20000, 12345});
    auto p = record(MP_calcPixelChromaticAberration, 0.4f);
    p->p[1][0] = 1.0f;
    const Image16 same = run(MP_calcPixelChromaticAberration, flat, p.get());
    for (std::size_t i = 0; i < same.pixels.size(); ++i) ASSERT_EQ(same.pixels[i], roundTrip(flat.pixels[i])) << i;

    // Columns alternate between a grey and a colour of the same luminance. With radius 0 (half-size
    // 1, the 3 x 3 neighbourhood) the two side neighbours of a pixel weigh exp(-1), the four corners
    // exp(-2) (their distance 2 lies past the radius: the weight keeps falling there), the two above
    // and below exp(-1) and the centre 1; only the six of the other columns differ, so the weighted
    // mean distance is (2 e^-1 + 4 e^-2) / (1 + 4 e^-1 + 4 e^-2) of the distance D between the two
    // colours; D is chosen for a mean third distance m: m = 0.0705 gives s = 1 (the pixel becomes
    // its luminance), m = 0.045 gives s = 0.5.
    const double e1 = std::exp(-1.0), e2 = std::exp(-2.0);
    const double share = (2 * e1 + 4 * e2) / (1 + 4 * e1 + 4 * e2);
    for (const double m : {0.0705, 0.045}) {
        SCOPED_TRACE(m);
        const double D = 3 * m * 65535.0 / share;
        const int dr = static_cast<int>(D / (1 + 4898.0 / 9617.0));
        const int dg = static_cast<int>(std::lround(dr * 4898.0 / 9617.0));
        const Image16 stripes = TestImages::Generated(25, 18, [&](int x, int) -> TestImages::Pixel {
            if (x % 2) return {static_cast<unsigned short>(20000 + dr), static_cast<unsigned short>(40000 - dg), 30000};
            return {20000, 40000, 30000};
        });
        auto strong = record(MP_calcPixelChromaticAberration, 0.0f);
        strong->p[1][0] = 1.0f;
        const double s = std::clamp((share * (dr + dg) / 3.0 / 65535.0 - 0.02) * 20.0, 0.0, 1.0);
        const Image16 out = run(MP_calcPixelChromaticAberration, stripes, strong.get());
        for (int x = 1; x < 24; ++x) {
            SCOPED_TRACE(x);
            const int L = planeValue(stripes, x, 9);
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(out.at(x, 9, c), stripes.at(x, 9, c) * (1 - s) + L * s, 3);
        }
    }
}

// The split task (layer 0 at 100 %) and the full task (a shape area over the whole picture) agree.
TEST_F(ColourFringes, SplitAndFullTasksAgree)
{
    const Image16 pic = fringePicture(53, 37, 8);
    for (Driver driver : {MP_calcPixelLocalWhitebalance, MP_calcPixelChromaticAberration, MP_calcPixelChromaticZoom}) {
        const MP_KernelEntry& row = MP_KernelRowOf(driver);
        SCOPED_TRACE(row.name);
        auto p = record(driver, 0.2f);
        for (int r = 0; r < 3; ++r) p->p[r][0] = 0.8f;
        p->p[4][0] = p->p[4][1] = 0.5f;
        MP_Params split = *p, full = *p;
        const float everywhere[8] = {1.0f, 2.0f, 2.0f, 0.0f, 2.0f, 1.0f, 0.5f, 0.5f};  // opacity 1 everywhere
        std::copy(everywhere, everywhere + 8, full.p[row.geometryRow]);
        MP_CompleteKernelParams(&row, pic.width, pic.height, &split);
        MP_CompleteKernelParams(&row, pic.width, pic.height, &full);
        ASSERT_GT(full.geometry_needed, 0);
        const Image16 a = run(driver, pic, &split), b = run(driver, pic, &full);
        for (std::size_t i = 0; i < a.pixels.size(); ++i) ASSERT_NEAR(a.pixels[i], b.pixels[i], 1) << i;
    }
}

// A 16-bit RGB source is summed sixteen pixels at a time over whole spans, edge columns included
// (skipped or, in panorama mode, wrapped); a source with a fourth value per pixel takes the
// pixel-by-pixel walk everywhere. Both give the same picture exactly.
TEST_F(ColourFringes, GroupedSpansEqualThePixelWalk)
{
    const Image16 pic = fringePicture(90, 23, 12);
    std::vector<unsigned short> wide(static_cast<std::size_t>(90) * 23 * 4, 777);
    for (std::size_t i = 0; i < static_cast<std::size_t>(90) * 23; ++i)
        for (int c = 0; c < 3; ++c) wide[4 * i + c] = pic.pixels[3 * i + c];
    const int panoramaBefore = MP_UI_GetPanoramaMode();
    for (const bool panorama : {false, true})
        for (Driver driver : {MP_calcPixelLocalWhitebalance, MP_calcPixelChromaticAberration}) {
            SCOPED_TRACE(std::string(MP_KernelRowOf(driver).name) + (panorama ? " in panorama mode" : ""));
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            auto p = record(driver, 0.05f);
            p->p[1][0] = 0.7f;
            MP_Params other = *p;
            const Image16 grouped = run(driver, pic, p.get());
            Image16 walked = TestImages::Filled(90, 23, {1, 2, 3});
            ASSERT_EQ(driver(90, 23, wide.data(), walked.data(), 8, 6, &other), MP_SUCCESS);
            EXPECT_EQ(grouped.pixels, walked.pixels);
        }
    MP_UI_SetPanoramaMode(panoramaBefore);
}

namespace {

std::unique_ptr<MP_Params> zoomRecord(float green, float blue, float red, float cx = 0.5f, float cy = 0.5f)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = green;
    p->p[1][0] = blue;
    p->p[2][0] = red;
    p->p[4][0] = cx;
    p->p[4][1] = cy;
    p->p[5][1] = 100.0f;
    return p;
}

double coefficient(float v) { return (v < 0.5f ? -1.0 : 1.0) * (v - 0.5) * (v - 0.5) * 0.1; }

// Channel c of the source at (X, Y): bilinear with the right and lower neighbours clamped; -1 outside.
double bilinear(const Image16& pic, double X, double Y, int c)
{
    if (!(X >= 0 && X < pic.width && Y >= 0 && Y < pic.height)) return -1;
    const int x0 = static_cast<int>(X), y0 = static_cast<int>(Y);
    const int x1 = std::min(x0 + 1, pic.width - 1), y1 = std::min(y0 + 1, pic.height - 1);
    const double fx = X - x0, fy = Y - y0;
    return (pic.at(x0, y0, c) * (1 - fx) + pic.at(x1, y0, c) * fx) * (1 - fy) +
           (pic.at(x0, y1, c) * (1 - fx) + pic.at(x1, y1, c) * fx) * fy;
}

}  // namespace

// The chromatic zoom against the radial model: each plane sampled at c + d (1 + k rho) / z.
TEST_F(ColourFringes, ZoomScalesEachPlaneAboutTheCentre)
{
    const Image16 pic = fringePicture(61, 43, 2);
    struct Case {
        const char* name;
        float green, blue, red, cx, cy;
    } cases[] = {
        {"green outwards, red inwards", 0.9f, 0.5f, 0.2f, 0.5f, 0.5f},
        {"only negative coefficients keep z = 1", 0.1f, 0.3f, 0.0f, 0.3f, 0.6f},
        {"strongest settings, centre off the middle", 1.0f, 0.0f, 0.75f, 0.2f, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = zoomRecord(c.green, c.blue, c.red, c.cx, c.cy);
        p->p[3][0] = 0.7f;  // the hidden "Zoom" is not read
        const Image16 out = run(MP_calcPixelChromaticZoom, pic, p.get());
        const double k[3] = {coefficient(c.red), coefficient(c.green), coefficient(c.blue)};
        double Z = 0;
        for (const float v : {c.green, c.blue, c.red})
            if (v > 0.5f) Z = std::max(Z, 4.0 * (v - 0.5) * (v - 0.5));
        const double z = 1 + 0.015 * Z;
        const double cx = pic.width * c.cx, cy = pic.height * c.cy, g = std::hypot(pic.width, pic.height);
        int worst = 0;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                const double dx = x - cx, dy = y - cy, rho = std::hypot(dx, dy) / g;
                for (int ch = 0; ch < 3; ++ch) {
                    const double f = (1 + k[ch] * rho) / z;
                    const double v = bilinear(pic, cx + dx * f, cy + dy * f, ch);
                    worst = std::max(worst, static_cast<int>(std::fabs(out.at(x, y, ch) - std::max(v, 0.0))));
                }
            }
        EXPECT_LE(worst, 4);
        // The same record with another hidden zoom gives the same picture.
        p = zoomRecord(c.green, c.blue, c.red, c.cx, c.cy);
        EXPECT_EQ(run(MP_calcPixelChromaticZoom, pic, p.get()).pixels, out.pixels);
    }
}

// All sliders at the middle return the source; "Beugung Grün" 1 keeps green inside the picture with
// the centre in the middle, and blacks it out near the opposite corner with the centre in a corner.
TEST_F(ColourFringes, ZoomKeepsOrLosesGreenByTheCentre)
{
    const Image16 pic = TestImages::Filled(200, 150, {20000, 40000, 30000});
    const Image16 noise = fringePicture(80, 60, 4);
    auto neutral = zoomRecord(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(run(MP_calcPixelChromaticZoom, noise, neutral.get()).pixels, noise.pixels);

    auto middle = zoomRecord(1.0f, 0.5f, 0.5f);
    const Image16 inside = run(MP_calcPixelChromaticZoom, pic, middle.get());
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) ASSERT_EQ(inside.at(x, y, 1), 40000) << x << ", " << y;

    // Centre in the top left corner: at (199, 149) green samples (1 + 0.025 x 0.994) / 1.015 of the
    // way out, column 200.9.
    auto corner = zoomRecord(1.0f, 0.5f, 0.5f, 0.0f, 0.0f);
    const Image16 rim = run(MP_calcPixelChromaticZoom, pic, corner.get());
    EXPECT_EQ(rim.at(199, 149, 1), 0);
    EXPECT_EQ(rim.at(199, 149, 0), 20000);  // red and blue, zoomed in by z alone, stay inside
    EXPECT_EQ(rim.at(199, 149, 2), 30000);
    EXPECT_EQ(rim.at(10, 10, 1), 40000);
}

// Failed memory leaves the destination as it was: the luminance plane of the bilateral operators, the
// private copy of an in-place zoom. Bad arguments give their statuses and write nothing.
TEST_F(ColourFringes, FailuresLeaveTheDestination)
{
    constexpr int W = 100, H = 80;
    const Image16 pic = fringePicture(W, H, 6);
    struct Case {
        const char* name;
        Driver driver;
        bool inPlace;
        std::size_t failFrom;  // bytes
    } cases[] = {
        {"white balance: luminance plane", MP_calcPixelLocalWhitebalance, false, W * H * 2},
        {"fringes: luminance plane", MP_calcPixelChromaticAberration, false, W * H * 2},
        {"zoom in place: the private copy", MP_calcPixelChromaticZoom, true, W * H * 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(c.driver, 0.3f);
        p->p[1][0] = p->p[0][0] = 0.7f;
        Image16 in = pic, out = TestImages::Filled(W, H, {1, 2, 3});
        const Image16 before = c.inPlace ? in : out;
        unsigned short* dst = c.inPlace ? in.data() : out.data();
        {
            const ScopedFailingAllocations fail(c.failFrom);
            EXPECT_EQ(c.driver(W, H, in.data(), dst, 6, 6, p.get()), MP_OUTOFMEMORY);
        }
        EXPECT_EQ((c.inPlace ? in : out).pixels, before.pixels);
    }

    struct Bad {
        const char* name;
        int width, height, srcBpp;
        bool nullSource;
        int status;
    } bad[] = {
        {"null source", W, H, 6, true, MP_ZEROPOINTER},
        {"no columns", 0, H, 6, false, MP_NORESOLUTION},
        {"negative rows", W, -3, 6, false, MP_NORESOLUTION},
        {"odd bytes per pixel", W, H, 5, false, MP_NORESOLUTION},
    };
    for (Driver driver : {MP_calcPixelLocalWhitebalance, MP_calcPixelChromaticAberration, MP_calcPixelChromaticZoom})
        for (const Bad& b : bad) {
            SCOPED_TRACE(b.name);
            auto p = record(driver, 0.3f);
            p->p[1][0] = 0.7f;
            Image16 in = pic, out = TestImages::Filled(W, H, {1, 2, 3});
            const Image16 before = out;
            EXPECT_EQ(driver(b.width, b.height, b.nullSource ? nullptr : in.data(), out.data(), b.srcBpp, 6, p.get()),
                      b.status);
            EXPECT_EQ(out.pixels, before.pixels);
        }
}

// Radii from a preset file above 1 are held to the largest window: the run stays inside its tables
// and gives what the largest radius gives.
TEST_F(ColourFringes, RadiiAboveOneAreHeldToTheLargestWindow)
{
    const Image16 pic = fringePicture(45, 33, 9);
    struct Case {
        Driver driver;
        float largest;  // the slider value that reaches the limit at quality 0.5
    } cases[] = {{MP_calcPixelLocalWhitebalance, 2.0f}, {MP_calcPixelChromaticAberration, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(MP_KernelRowOf(c.driver).name);
        auto limit = record(c.driver, c.largest);
        auto beyond = record(c.driver, 1.0f);
        beyond->p[0][0] = 7.5f;  // far beyond the largest window; the outline as the limit's
        std::copy(std::begin(limit->lx), std::end(limit->lx), std::begin(beyond->lx));
        beyond->lx_max = limit->lx_max;
        limit->p[1][0] = beyond->p[1][0] = 0.6f;
        EXPECT_EQ(run(c.driver, pic, beyond.get()).pixels, run(c.driver, pic, limit.get()).pixels);
    }
}
