// The six window blurs against a per-pixel reference in double precision (window rows and columns,
// spatial and luminance-difference weights and each effect written out from their definitions), the
// cases that must leave a pixel or a channel alone, the colour looks of the hue smoothing, tilt-shift
// and bloom, and the statuses of bad arguments, failed memory and radii from files.
#include "MP_EdgeBlurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_ColorMap.h"
#include "MP_Display.h"
#include "MP_Engine.h"
#include "MP_KernelOutline.h"
#include "MP_KernelParams.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Spline.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

class EdgeBlurs : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
};

// Smooth ramps, hard edges, mild noise and a few black pixels: neighbourhoods of every kind.
Image16 testPicture(int width, int height, unsigned seed)
{
    const Image16 noise = TestImages::Noise(width, height, seed);
    return TestImages::Generated(width, height, [&](int x, int y) -> TestImages::Pixel {
        if (x % 11 == 5 && y % 7 == 3) return {0, 0, 0};
        const int n = noise.at(x, y, 0) % 5000;
        const bool edge = (x / 6 + y / 4) % 3 == 0;
        const int r = 9000 + x * 800 + n, g = edge ? 52000 - y * 600 : 11000 + n, b = edge ? 2000 + n : 41000 - x * 450;
        return {static_cast<unsigned short>(std::clamp(r, 0, 65535)),
                static_cast<unsigned short>(std::clamp(g, 0, 65535)),
                static_cast<unsigned short>(std::clamp(b, 0, 65535))};
    });
}

// A record with the outline of the registry's kernel size (as the dispatcher fills it), the engine's
// quality 0.5 and loop-step multiplier, layer row at the opacity.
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

// Radius and step from the definitions.
struct Window {
    int radius, step;
};
Window windowOf(const MP_Params& p)
{
    const int raw =
        std::min(500, static_cast<int>(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier));
    const int s = p.loopstep + raw / static_cast<int>(p.cpu_loopstep_mulitplier);
    return {std::max(1, raw - raw % s), s};
}

std::vector<int> planeOf(const Image16& pic, const MP_Params& p)
{
    const long long wr = static_cast<int>(16384.0f * p.lumr), wg = static_cast<int>(16384.0f * p.lumg),
                    wb = static_cast<int>(16384.0f * p.lumb);
    std::vector<int> plane(static_cast<std::size_t>(pic.width) * pic.height);
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x)
            plane[static_cast<std::size_t>(y) * pic.width + x] =
                static_cast<int>((pic.at(x, y, 0) * wr + pic.at(x, y, 1) * wg + pic.at(x, y, 2) * wb) >> 14);
    return plane;
}

// The window of (x, y): rows on the grid of -r (panorama mode: from the top row), columns of the
// outline cut at the picture or wrapped; spatial weight exp(-min(65535, trunc((dx^2 + dy^2) q)) / 65535)
// for every offset the outline reaches. f(xx, yy, spatial) per sample.
void walkWindow(const Image16& pic, const MP_Params& p, int x, int y, double q, bool panorama,
                const std::function<void(int, int, double)>& f)
{
    const Window w = windowOf(p);
    const int W = pic.width, H = pic.height, r = w.radius, s = w.step;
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
            const double n = std::min(65535.0, std::floor((dx * dx + dy * dy) * q));
            f(xx, y + dy, std::exp(-n / 65535.0));
        }
    }
}

// What a reference sees of one call.
struct Scene {
    const Image16& pic;
    const MP_Params& p;
    bool panorama;
    std::vector<int> plane;
    std::vector<float> mask;  // the spline row's curve, when the operator has one
};

// Bilateral sums W, S[c] and P = sum(w (|d| / 65535)^q) with the luminance weight 1 / (|d| / 65535 + floor).
struct Sums {
    double W = 0, S[3] = {0, 0, 0}, P = 0;
};
Sums bilateral(const Scene& sc, int x, int y, double floor, double q = 1)
{
    const Window w = windowOf(sc.p);
    const int Yc = sc.plane[static_cast<std::size_t>(y) * sc.pic.width + x];
    Sums s;
    walkWindow(sc.pic, sc.p, x, y, 65535.0 / (2.0 * w.radius * w.radius), sc.panorama,
               [&](int xx, int yy, double spatial) {
                   const double d = std::abs(sc.plane[static_cast<std::size_t>(yy) * sc.pic.width + xx] - Yc) / 65535.0;
                   const double wt = spatial / (d + floor);
                   s.W += wt;
                   for (int c = 0; c < 3; ++c) s.S[c] += wt * sc.pic.at(xx, yy, c);
                   s.P += wt * std::pow(d, q);
               });
    return s;
}

double source(const Scene& sc, int x, int y, int c) { return sc.pic.at(x, y, c) / 65535.0; }

// The smoothed e of the image and hue smoothing (the source where no sample is found).
void smoothedReference(const Scene& sc, int x, int y, double e[3])
{
    const double q = (sc.p.p[1][0] * 0.999 + 0.001) * 2;
    const Sums s = bilateral(sc, x, y, 0.05, q);
    const double t = s.W > 0 ? s.P / s.W : 1;
    for (int c = 0; c < 3; ++c)
        e[c] = s.W > 0 ? s.S[c] / s.W / 65535 * (1 - t) + source(sc, x, y, c) * t : source(sc, x, y, c);
}

void imageSmoothReference(const Scene& sc, int x, int y, double e[3])
{
    smoothedReference(sc, x, y, e);
    const double m = sc.mask[sc.plane[static_cast<std::size_t>(y) * sc.pic.width + x]];
    for (int c = 0; c < 3; ++c) e[c] = source(sc, x, y, c) * (1 - m) + e[c] * m;
}

void channelSmoothReference(const Scene& sc, int x, int y, double e[3])
{
    const Sums s = bilateral(sc, x, y, 0.05);
    for (int c = 0; c < 3; ++c) {
        const double k = sc.p.p[1 + c][0], o = source(sc, x, y, c);
        e[c] = s.W > 0 ? o * (1 - k) + s.S[c] / s.W / 65535 * k : o;
    }
}

void unit(double v[3])
{
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int c = 0; c < 3; ++c) v[c] /= l;
}

void colorSmoothReference(const Scene& sc, int x, int y, double e[3])
{
    const Sums s = bilateral(sc, x, y, 0.05);
    smoothedReference(sc, x, y, e);
    if (!(s.W > 0)) return;
    double hue[3], n[3];
    for (int c = 0; c < 3; ++c) hue[c] = sc.p.p[2][2 + c] + 0.001, n[c] = s.S[c] + 0.001;
    unit(hue);
    unit(n);
    const double dmean = (std::fabs(hue[0] - n[0]) + std::fabs(hue[1] - n[1]) + std::fabs(hue[2] - n[2])) * 0.33333;
    const double v = std::pow(1 - dmean, 24);
    for (int c = 0; c < 3; ++c) e[c] = source(sc, x, y, c) * (1 - v) + e[c] * v;
}

double focusWeight(const MP_Params& p, int width, int height, int x, int y)
{
    const double m = std::min(width, height);
    const double u = (static_cast<double>(x) / width - p.p[2][0]) * width / m;
    const double v = (static_cast<double>(y) / height - p.p[2][1]) * height / m;
    const double s = 2 - 1.99 * std::pow(1 - p.p[1][0], 0.33);
    return std::pow(s, 4) / std::pow(u * u + v * v + s * s, 2);
}

void focusReference(const Scene& sc, int x, int y, double e[3])
{
    const Sums s = bilateral(sc, x, y, 0.25);
    const double k = focusWeight(sc.p, sc.pic.width, sc.pic.height, x, y);
    for (int c = 0; c < 3; ++c) {
        const double o = source(sc, x, y, c);
        e[c] = s.W > 0 ? k * o + (1 - k) * s.S[c] / s.W / 65535 : o;
    }
}

double lineDistance(const MP_Params& p, int width, int height, int x, int y)
{
    const double qx = static_cast<double>(x) / width - p.p[3][0], qy = static_cast<double>(y) / height - p.p[3][1];
    const double dx = p.p[3][2] - p.p[3][0], dy = p.p[3][3] - p.p[3][1];
    const double L = dx * dx + dy * dy > 0 ? dx * dx + dy * dy : 0.001;
    const double t = (qx * dx + qy * dy) / L;
    return std::hypot(qx - t * dx, qy - t * dy);
}

void tiltShiftReference(const Scene& sc, int x, int y, double e[3])
{
    const double w = 3.99 * sc.p.p[1][0] + 0.001, f = sc.p.p[2][0];
    const double gamma = f < 0.5 ? 10 * (f / 4) : 10 * (f - 0.375);
    // Both curves are read at whole 16-bit indices: the band at trunc(2 dist 65535), the colour at
    // trunc(65535 v).
    const double d2 = std::min(1.0, 2 * lineDistance(sc.p, sc.pic.width, sc.pic.height, x, y));
    const double H = std::pow(std::floor(d2 * 65535) / 65535, w);
    double v[3];
    for (int c = 0; c < 3; ++c) v[c] = source(sc, x, y, c);
    if (H > 0.025) {
        long long n = 0, S[3] = {0, 0, 0};
        walkWindow(sc.pic, sc.p, x, y, 0, sc.panorama, [&](int xx, int yy, double) {
            ++n;
            for (int c = 0; c < 3; ++c) S[c] += sc.pic.at(xx, yy, c);
        });
        const double keep = std::pow(1 - H, 3);
        if (n > 0)
            for (int c = 0; c < 3; ++c) v[c] = v[c] * keep + static_cast<double>(S[c] / n) / 65535 * (1 - keep);
    }
    double cp[3], primed = 0;
    for (int c = 0; c < 3; ++c) primed += cp[c] = std::pow(std::log2(1 + std::floor(v[c] * 65535) / 65535), gamma);
    const double n = primed > 0 ? (v[0] + v[1] + v[2]) / primed : 1;
    for (int c = 0; c < 3; ++c) e[c] = std::min(1.0, n * cp[c]);
}

void bloomReference(const Scene& sc, int x, int y, double e[3])
{
    const Window w = windowOf(sc.p);
    double W = 0, SY = 0;
    walkWindow(sc.pic, sc.p, x, y, 65535.0 / (static_cast<double>(w.radius) * w.radius), sc.panorama,
               [&](int xx, int yy, double spatial) {
                   W += spatial;
                   SY += spatial * sc.plane[static_cast<std::size_t>(yy) * sc.pic.width + xx];
               });
    for (int c = 0; c < 3; ++c) e[c] = source(sc, x, y, c);
    if (!(W > 0)) return;
    const double A = SY / W / 65535;
    const int Y0 = sc.plane[static_cast<std::size_t>(y) * sc.pic.width + x];
    float t[3];
    MP_UI_GetRGBFromTemperatur(&t[0], &t[1], &t[2], 1000.0f + 15500.0f * sc.p.p[2][0]);
    const double V = 1 + (t[0] + t[1] + t[2]) * 0.33333, k = 0.5 * sc.p.p[1][0];
    const double root = std::sqrt(Y0 / 65535.0), n = 1 / (Y0 / 65535.0 + 0.001), m = sc.mask[Y0];
    for (int c = 0; c < 3; ++c) {
        const double o = e[c], a = A * (o * root * n + (1 - root)) * (V - t[c]);
        e[c] = o * (1 - m) + (o * (1 - k) + 1.7 * a * a * k) * m;
    }
}

// The curve of a spline row as the engine's spline table gives it.
std::vector<float> curveOf(const float* c)
{
    std::vector<float> table(65536);
    MP_cubicSplineTable(0, 65536, table.data(), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                        c[11]);
    return table;
}

// A rising "Maskierung": 0 in the shadows, 1 in the lights.
void risingMask(float* row)
{
    const float y[6] = {0.0f, 0.0f, 0.3f, 0.7f, 1.0f, 1.0f};
    for (int k = 0; k < 6; ++k) row[2 * k] = 0.2f * static_cast<float>(k), row[2 * k + 1] = y[k];
}

// Runs the driver out of place with the source between rows of another picture (what a read outside
// the picture would take), the destination filled with 1, 2, 3 first.
Image16 run(Driver driver, const Image16& pic, MP_Params* p, int expected = MP_SUCCESS)
{
    const std::size_t row = static_cast<std::size_t>(pic.width) * 3;
    std::vector<unsigned short> framed(pic.pixels.size() + 2 * row, 65535);
    std::copy(pic.pixels.begin(), pic.pixels.end(), framed.begin() + static_cast<std::ptrdiff_t>(row));
    Image16 out = TestImages::Filled(pic.width, pic.height, {1, 2, 3});
    EXPECT_EQ(driver(pic.width, pic.height, framed.data() + row, out.data(), 6, 6, p), expected);
    return out;
}

// Largest difference of the driver's picture to the reference effect, layered at the opacity (normal
// mode) and clamped.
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

using Reference = void (*)(const Scene&, int, int, double[3]);

struct Operator {
    Driver driver;
    Reference reference;
    std::function<void(MP_Params&)> set;  // the controls besides the radius
};

const Operator kImageSmooth{MP_calcPixelImageSmooth, imageSmoothReference, [](MP_Params& p) {
                                p.p[1][0] = 0.3f;
                                risingMask(p.p[2]);
                            }};
const Operator kChannelSmooth{MP_calcPixelChannelSmooth, channelSmoothReference,
                              [](MP_Params& p) { p.p[1][0] = 1.0f, p.p[2][0] = 0.5f, p.p[3][0] = 0.2f; }};
const Operator kColorSmooth{MP_calcPixelColorSmooth, colorSmoothReference, [](MP_Params& p) {
                                p.p[1][0] = 0.5f, p.p[2][2] = 0.9f, p.p[2][3] = 0.5f, p.p[2][4] = 0.3f;
                            }};
const Operator kFocus{MP_calcPixelFocus, focusReference,
                      [](MP_Params& p) { p.p[1][0] = 0.3f, p.p[2][0] = 0.4f, p.p[2][1] = 0.6f; }};
const Operator kTiltShift{MP_calcPixelTiltShift, tiltShiftReference, [](MP_Params& p) {
                              p.p[1][0] = 0.4f, p.p[2][0] = 0.7f;
                              p.p[3][0] = 0.1f, p.p[3][1] = 0.3f, p.p[3][2] = 0.9f, p.p[3][3] = 0.5f;
                          }};
const Operator kImageBloom{MP_calcPixelImageBloom, bloomReference, [](MP_Params& p) {
                               p.p[1][0] = 0.8f, p.p[2][0] = 0.387097f;
                               risingMask(p.p[3]);
                           }};

std::unique_ptr<MP_Params> recordOf(const Operator& op, float radius, float opacity = 100.0f)
{
    auto p = record(op.driver, radius, opacity);
    op.set(*p);
    return p;
}

// The reference difference of one run (the controls as the caller set them, before the driver
// prepared its geometry row).
int referenceDifference(const Operator& op, const Image16& pic, MP_Params& p, bool panorama, double opacity)
{
    const MP_Params controls = p;
    Scene sc{pic, controls, panorama, planeOf(pic, controls), {}};
    const MP_KernelEntry& row = MP_KernelRowOf(op.driver);
    if (row.splineRow >= 0) sc.mask = curveOf(controls.p[row.splineRow]);
    MP_UI_SetPanoramaMode(panorama ? 1 : 0);
    const Image16 out = run(op.driver, pic, &p);
    MP_UI_SetPanoramaMode(0);
    return largestDifference(pic, out, opacity, [&](int x, int y, double e[3]) { op.reference(sc, x, y, e); });
}

}  // namespace

// Every operator against its definition: a radius below one step (3 x 3 at loop step 1), the step grid
// of larger radii whose outline reaches past r, a window wider than the picture, panorama mode (rows
// from the top row, columns across the seam), half opacity, and a loop step of 3 at radius 1, whose
// first row and column find no sample and keep the source. The source lies between rows of white,
// which any read outside the picture would take.
TEST_F(EdgeBlurs, OperatorsFollowTheReference)
{
    const Image16 pic = testPicture(43, 31, 3);
    struct Setting {
        const char* name;
        float radius, opacity;
        bool panorama;
        int loopstep;
    } settings[] = {
        {"radius below one step", 0.0f, 100.0f, false, 1},
        {"radius 25 on the grid of step 3", 0.1f, 100.0f, false, 1},
        {"radius 25 in panorama mode", 0.1f, 100.0f, true, 1},
        {"window wider than the picture (radius 62, step 6)", 0.25f, 100.0f, false, 1},
        {"radius 12 at half opacity", 0.05f, 50.0f, false, 1},
        {"radius 1 at loop step 3: empty windows", 0.0f, 100.0f, false, 3},
    };
    const std::pair<const char*, const Operator*> operators[] = {
        {"image smoothing", &kImageSmooth}, {"channel smoothing", &kChannelSmooth},
        {"hue smoothing", &kColorSmooth},   {"focus", &kFocus},
        {"tilt-shift", &kTiltShift},        {"bloom", &kImageBloom},
    };
    for (const auto& [name, op] : operators)
        for (const Setting& s : settings) {
            SCOPED_TRACE(std::string(name) + ", " + s.name);
            auto p = recordOf(*op, s.radius, s.opacity);
            p->loopstep = s.loopstep;
            EXPECT_LE(referenceDifference(*op, pic, *p, s.panorama, s.opacity / 100.0), 2);
        }
}

// In the adaptive-luminance mode the bloom's plane takes the colour map's weights of each pixel.
TEST_F(EdgeBlurs, BloomTakesTheColourMapInAdaptiveMode)
{
    const Image16 pic = testPicture(40, 28, 4);
    auto p = recordOf(kImageBloom, 0.1f);
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    std::vector<unsigned short> map(pic.pixels.size());
    MP_calcTMcalcColmap(pic.pixels.data(), map.data(), pic.width, pic.height, 6, 6, p->p[0][0]);
    const MP_Params controls = *p;
    Scene sc{pic, controls, false, std::vector<int>(static_cast<std::size_t>(pic.width) * pic.height),
             curveOf(controls.p[3])};
    for (std::size_t i = 0; i < sc.plane.size(); ++i)
        sc.plane[i] = static_cast<int>((static_cast<long long>(map[3 * i]) * pic.pixels[3 * i] +
                                        static_cast<long long>(map[3 * i + 1]) * pic.pixels[3 * i + 1] +
                                        static_cast<long long>(map[3 * i + 2]) * pic.pixels[3 * i + 2]) >>
                                       15);
    const Image16 out = run(MP_calcPixelImageBloom, pic, p.get());
    EXPECT_LE(largestDifference(pic, out, 1.0, [&](int x, int y, double e[3]) { bloomReference(sc, x, y, e); }), 2);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    EXPECT_NE(run(MP_calcPixelImageBloom, pic, recordOf(kImageBloom, 0.1f).get()).pixels, out.pixels);
}

namespace {

// Two colours of one luminance in a checker on the left half (a flat window), noise on the right.
Image16 flatAndNoisy(int width, int height)
{
    const Image16 noise = TestImages::Noise(width, height, 11);
    return TestImages::Generated(width, height, [&](int x, int y) -> TestImages::Pixel {
        if (x < width / 2)  // both of plane value 21847
            return (x + y) % 2 ? TestImages::Pixel{30000, 20000, 10000} : TestImages::Pixel{20000, 20000, 36235};
        return {noise.at(x, y, 0), noise.at(x, y, 1), noise.at(x, y, 2)};
    });
}

int largestChange(const Image16& a, const Image16& b, int x0, int x1, int c0 = 0, int c1 = 3)
{
    int worst = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = c0; c < c1; ++c) worst = std::max(worst, std::abs(a.at(x, y, c) - b.at(x, y, c)));
    return worst;
}

}  // namespace

// What the smoothing must leave: a flat window averages (t = 0); "Schärfe" near 0 changes the flat
// part fully and noise far less than "Schärfe" 1 does; a hard edge moves by a few percent of its step
// where a plain blur would move it by half; a "Maskierung" at 0 and a channel share of 0 keep the
// source.
TEST_F(EdgeBlurs, SmoothingKeepsEdgesMasksAndShares)
{
    const Image16 pic = flatAndNoisy(40, 24);
    const Image16 kept = TestSupport::Requantised(pic);

    auto soft = recordOf(kImageSmooth, 0.02f);  // radius 5
    TestSupport::SetFlatMask(*soft, 2, 1.0f);
    soft->p[1][0] = 0.002f;  // q = 0.006, just above the idle point
    const Image16 sharpest = run(MP_calcPixelImageSmooth, pic, soft.get());
    const int mean[3] = {25000, 20000, 23117};  // the checker's two colours averaged
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(sharpest.at(8, 12, c), mean[c], 300) << c;
    auto softest = recordOf(kImageSmooth, 0.02f);
    TestSupport::SetFlatMask(*softest, 2, 1.0f);
    softest->p[1][0] = 1.0f;
    EXPECT_LT(largestChange(sharpest, kept, 26, 40),
              0.25 * largestChange(run(MP_calcPixelImageSmooth, pic, softest.get()), kept, 26, 40));

    const Image16 edge = TestImages::Generated(30, 20, [](int x, int) {
        return x < 15 ? TestImages::Pixel{3000, 3000, 3000} : TestImages::Pixel{60000, 60000, 60000};
    });
    auto strong = recordOf(kImageSmooth, 0.04f);
    TestSupport::SetFlatMask(*strong, 2, 1.0f);
    strong->p[1][0] = 0.25f;
    EXPECT_LE(largestChange(run(MP_calcPixelImageSmooth, edge, strong.get()), TestSupport::Requantised(edge), 0, 30),
              0.06 * 57000);

    TestSupport::SetFlatMask(*strong, 2, 0.0f);
    EXPECT_EQ(run(MP_calcPixelImageSmooth, pic, strong.get()).pixels, kept.pixels);

    auto shares = recordOf(kChannelSmooth, 0.04f);
    shares->p[1][0] = 1.0f, shares->p[2][0] = 0.0f, shares->p[3][0] = 0.6f;
    const Image16 channels = run(MP_calcPixelChannelSmooth, pic, shares.get());
    EXPECT_EQ(largestChange(channels, kept, 0, 40, 1, 2), 0);  // green kept
    EXPECT_GT(largestChange(channels, kept, 0, 40, 0, 1), 1000);
}

// The hue smoothing at white smooths a grey window and leaves a saturated one almost alone; black
// has the direction of grey and gives the same picture.
TEST_F(EdgeBlurs, HueSmoothingAtWhiteSmoothsGreyOnly)
{
    const Image16 noise = TestImages::Noise(40, 20, 5);
    const Image16 pic = TestImages::Generated(40, 20, [&](int x, int y) -> TestImages::Pixel {
        const unsigned short n = static_cast<unsigned short>(noise.at(x, y, 0) % 8000);
        if (x < 20)
            return {static_cast<unsigned short>(30000 + n), static_cast<unsigned short>(30000 + n),
                    static_cast<unsigned short>(30000 + n)};
        return {static_cast<unsigned short>(50000 + n), 4000, 3000};
    });
    auto white = recordOf(kColorSmooth, 0.02f);
    white->p[1][0] = 0.5f;
    white->p[2][2] = white->p[2][3] = white->p[2][4] = 1.0f;
    auto black = recordOf(kColorSmooth, 0.02f);
    black->p[1][0] = 0.5f;
    black->p[2][2] = black->p[2][3] = black->p[2][4] = 0.0f;
    const Image16 kept = TestSupport::Requantised(pic);
    const Image16 out = run(MP_calcPixelColorSmooth, pic, white.get());
    EXPECT_GT(largestChange(out, kept, 6, 14), 1500);
    EXPECT_LE(largestChange(out, kept, 26, 40), 0.1 * 8000);
    EXPECT_EQ(run(MP_calcPixelColorSmooth, pic, black.get()).pixels, out.pixels);
}

// The focus keeps the centre pixel whatever the blur radius and follows its definition at both ends
// of "Radius"; tilt-shift's colour step at its left
// end turns every pixel grey with its channel sum kept, a black pixel on the line stays black; equal
// line points measure from P1.
TEST_F(EdgeBlurs, FocusCentreAndTiltShiftColourStep)
{
    const Image16 pic = testPicture(41, 41, 8);
    for (const float blur : {0.02f, 0.3f, 1.0f}) {
        SCOPED_TRACE(blur);
        auto p = recordOf(kFocus, blur);
        p->p[2][0] = p->p[2][1] = 20.0f / 41.0f;
        const Image16 out = run(MP_calcPixelFocus, pic, p.get());
        for (int c = 0; c < 3; ++c) EXPECT_EQ(out.at(20, 20, c), TestSupport::Requantised(pic.at(20, 20, c)));
    }

    Image16 withBlack = pic;
    for (int c = 0; c < 3; ++c) withBlack.at(3, 3, c) = 0;
    auto grey = recordOf(kTiltShift, 0.02f);
    grey->p[2][0] = 0.0f;  // colour exponent 0
    grey->p[3][0] = 0.0f, grey->p[3][2] = 1.0f;
    grey->p[3][1] = grey->p[3][3] = 3.0f / 41.0f;  // the sharp line through the black pixel
    const Image16 out = run(MP_calcPixelTiltShift, withBlack, grey.get());
    const Scene sc{withBlack, *grey, false, {}, {}};
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            ASSERT_LE(std::max({out.at(x, y, 0), out.at(x, y, 1), out.at(x, y, 2)}) -
                          std::min({out.at(x, y, 0), out.at(x, y, 1), out.at(x, y, 2)}),
                      1);
            double e[3];
            tiltShiftReference(sc, x, y, e);
            ASSERT_NEAR(out.at(x, y, 0) + out.at(x, y, 1) + out.at(x, y, 2), 65535 * (e[0] + e[1] + e[2]), 4);
        }
    for (int c = 0; c < 3; ++c) EXPECT_EQ(out.at(3, 3, c), 0);

    // "Radius" at its ends: s = 0.01 (all but the centre blurred) and s = 2.
    for (const float sharpArea : {0.0f, 1.0f}) {
        SCOPED_TRACE(sharpArea);
        auto p = recordOf(kFocus, 0.1f);
        p->p[1][0] = sharpArea;
        EXPECT_LE(referenceDifference(kFocus, pic, *p, false, 1.0), 2);
    }

    auto point = recordOf(kTiltShift, 0.04f);
    point->p[3][2] = point->p[3][0] = 0.5f;
    point->p[3][3] = point->p[3][1] = 0.5f;
    EXPECT_LE(referenceDifference(kTiltShift, pic, *point, false, 1.0), 2);
}

// The bloom at "Stärke" 0 returns the picture exactly.
TEST_F(EdgeBlurs, BloomAtNoStrengthReturnsTheSource)
{
    const Image16 pic = testPicture(30, 20, 2);
    auto p = recordOf(kImageBloom, 0.1f);
    p->p[1][0] = 0.0f;
    EXPECT_EQ(run(MP_calcPixelImageBloom, pic, p.get()).pixels, pic.pixels);
}

// The split task (layer 0 at 100 %) and the full task (a shape area over the whole picture) agree,
// in place equals out of place, and the outline stays as the caller filled it.
TEST_F(EdgeBlurs, SplitFullAndInPlaceAgree)
{
    const Image16 pic = testPicture(53, 37, 9);
    for (const Operator* op : {&kImageSmooth, &kChannelSmooth, &kColorSmooth, &kFocus, &kTiltShift, &kImageBloom}) {
        const MP_KernelEntry& row = MP_KernelRowOf(op->driver);
        SCOPED_TRACE(row.name);
        auto p = recordOf(*op, 0.1f);
        MP_Params split = *p, full = *p, inPlace = *p;
        const float everywhere[8] = {1.0f, 2.0f, 2.0f, 0.0f, 2.0f, 1.0f, 0.5f, 0.5f};  // opacity 1 everywhere
        std::copy(everywhere, everywhere + 8, full.p[row.geometryRow]);
        MP_CompleteKernelParams(&row, pic.width, pic.height, &full);
        const Image16 a = run(op->driver, pic, &split), b = run(op->driver, pic, &full);
        ASSERT_GT(full.geometry_needed, 0);
        for (std::size_t i = 0; i < a.pixels.size(); ++i) ASSERT_NEAR(a.pixels[i], b.pixels[i], 1) << i;
        Image16 same = pic;
        ASSERT_EQ(op->driver(pic.width, pic.height, same.data(), same.data(), 6, 6, &inPlace), MP_SUCCESS);
        EXPECT_EQ(same.pixels, a.pixels);
        // The caller's outline is read, never written (the photo styles fill it once for a chain).
        EXPECT_TRUE(std::equal(std::begin(p->lx), std::end(p->lx), std::begin(inPlace.lx)));
        EXPECT_EQ(inPlace.lx_max, p->lx_max);
    }
}

// Failed memory (the plane, the in-place copy) leaves the destination as it was; bad arguments give
// their statuses and write nothing; a radius from a file far above 1 is held to the largest window.
TEST_F(EdgeBlurs, FailuresAndRadiiFromFiles)
{
    constexpr int W = 60, H = 40;
    const Image16 pic = testPicture(W, H, 6);
    for (const Operator* op : {&kImageSmooth, &kChannelSmooth, &kColorSmooth, &kFocus, &kTiltShift, &kImageBloom}) {
        SCOPED_TRACE(MP_KernelRowOf(op->driver).name);
        struct Failure {
            const char* name;
            bool inPlace;
            std::size_t failFrom;
        } failures[] = {{"plane", false, W * H * 2}, {"in place: the copy", true, W * H * 6}};
        for (const Failure& f : failures) {
            SCOPED_TRACE(f.name);
            auto p = recordOf(*op, 0.1f);
            Image16 in = pic, out = TestImages::Filled(W, H, {1, 2, 3});
            const Image16 before = f.inPlace ? in : out;
            {
                const ScopedFailingAllocations fail(f.failFrom);
                EXPECT_EQ(op->driver(W, H, in.data(), f.inPlace ? in.data() : out.data(), 6, 6, p.get()),
                          MP_OUTOFMEMORY);
            }
            EXPECT_EQ((f.inPlace ? in : out).pixels, before.pixels);
        }
        struct Bad {
            const char* name;
            int width, height, srcBpp;
            bool nullSource;
            int status;
        } bad[] = {
            {"null source", W, H, 6, true, MP_ZEROPOINTER},
            {"no columns", 0, H, 6, false, MP_NORESOLUTION},
            {"odd bytes per pixel", W, H, 5, false, MP_NORESOLUTION},
        };
        for (const Bad& b : bad) {
            SCOPED_TRACE(b.name);
            auto p = recordOf(*op, 0.1f);
            Image16 in = pic, out = TestImages::Filled(W, H, {1, 2, 3});
            EXPECT_EQ(
                op->driver(b.width, b.height, b.nullSource ? nullptr : in.data(), out.data(), b.srcBpp, 6, p.get()),
                b.status);
            EXPECT_EQ(out.pixels, TestImages::Filled(W, H, {1, 2, 3}).pixels);
        }
        Image16 in = pic;
        EXPECT_EQ(op->driver(W, H, in.data(), nullptr, 6, 6, recordOf(*op, 0.1f).get()), MP_ZEROPOINTER);
        EXPECT_EQ(op->driver(W, H, in.data(), in.data(), 6, 6, nullptr), MP_ZEROPOINTER);
        EXPECT_EQ(in.pixels, pic.pixels);

        auto limit = recordOf(*op, 2.0f);  // 500 at quality 0.5
        auto beyond = recordOf(*op, 1.0f);
        beyond->p[0][0] = 9.0f;  // far beyond the largest window; the outline as the limit's
        std::copy(std::begin(limit->lx), std::end(limit->lx), std::begin(beyond->lx));
        beyond->lx_max = limit->lx_max;
        EXPECT_EQ(run(op->driver, pic, beyond.get()).pixels, run(op->driver, pic, limit.get()).pixels);
    }
}
