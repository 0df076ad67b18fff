// The relief operators against a per-sample reference in double precision (window sums, weights,
// shade and toning written out from their formulas, the shade as a power rather than a table), the
// flat-picture figures, and the limits of radius and sliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_Engine.h"
#include "MP_KernelOutline.h"
#include "MP_Params.h"
#include "MP_Relief.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using TestSupport::KernelDriver;

class Relief : public testing::Test {
protected:
    // Runs once before the suite, not before each test, so a test that changes a global setting
    // has to restore it itself.
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
};

// Selects the driver, the layer row, the defaults and the branches of the reference. A new
// operator needs an entry in each; layerRowOf would quietly give it row 3.
enum class Op { Wax, Foil, Soft, Reflector };

KernelDriver driverOf(Op op)
{
    switch (op) {
    case Op::Wax: return MP_calcPixelWaxPaint;
    case Op::Foil: return MP_calcPixelPlastics;
    case Op::Soft: return MP_calcPixelSoftRelief;
    case Op::Reflector: return MP_calcPixelAddReflector;
    }
    return nullptr;
}
// Row whose element 1 holds the opacity in percent; record writes it and reference reads it back.
int layerRowOf(Op op) { return op == Op::Soft ? 6 : (op == Op::Reflector ? 2 : 3); }

// A full-size record (scale 1, quality 1) with the operator's defaults, normal blend at opacity %, the
// outline filled for the relief radius the driver will take.
std::unique_ptr<MP_Params> record(Op op, float radiusSlider, float opacity = 100.0f)
{
    auto p = KernelRecords::CpuRecord();
    switch (op) {
    case Op::Wax:
        p->p[0][0] = radiusSlider;
        p->p[1][0] = 0.5f;
        p->p[2][0] = p->p[2][1] = 0.4f;
        break;
    case Op::Foil:
        p->p[0][0] = radiusSlider;
        p->p[1][0] = 0.6f;
        p->p[2][0] = 0.75f;
        p->p[2][1] = 0.25f;
        break;
    case Op::Soft:
        p->p[0][0] = radiusSlider;
        p->p[1][0] = 0.75f;
        p->p[2][0] = 0.0f;  // "Glättung" 0: no blur below 2,000 pixels
        p->p[3][0] = 0.5f;
        p->p[4][0] = p->p[4][1] = 0.4f;
        p->p[5][2] = 0.47f;
        p->p[5][3] = 0.33f;
        p->p[5][4] = 0.16f;
        break;
    case Op::Reflector:
        p->p[0][0] = p->p[0][1] = 0.25f;
        p->p[1][2] = p->p[1][3] = 0.9f;
        p->p[1][4] = 0.6f;
        break;
    }
    p->p[layerRowOf(op)][1] = opacity;
    // Must give the same radius as the driver and the reference, since both work with the outline
    // stored for it. The reflector has no radius slider and stays at 25; slider 0 still gives 1.
    const int R = op == Op::Reflector ? 25 : std::max(1, static_cast<int>(50.0f * radiusSlider));
    MP_setKernelSuperquadricTable(R, p.get());
    return p;
}

double lum(const double* v) { return 0.299 * v[0] + 0.587 * v[1] + 0.114 * v[2]; }

// The operator written out per sample (no summed-area table, no shading table).
Image16 reference(Op op, const Image16& src, const MP_Params& p, bool panorama)
{
    const int W = src.width, H = src.height;
    std::vector<double> plane(static_cast<std::size_t>(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The integer weights add up to 16382, not 16384, so white becomes 65527. The soft
            // relief drops one more bit and divides by 32768.
            const long long L = (4898LL * src.at(x, y, 0) + 9617LL * src.at(x, y, 1) + 1867LL * src.at(x, y, 2)) >> 14;
            plane[static_cast<std::size_t>(y) * W + x] = op == Op::Soft ? (L >> 1) / 32768.0 : L / 65535.0;
        }
    int R;
    double k = 1.0;
    if (op == Op::Reflector) {
        R = std::max(1, static_cast<int>(25.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
        // Width of the reflector's bell-shaped weights: 625 for radius 25, and 1 for radius 1.
        k = R > 1 ? R * R : 1;
    } else {
        R = std::max(1, static_cast<int>(50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier));
    }
    // Weights are antisymmetric around a zero centre, so summing differences with them measures a
    // slope. At R = 1 they are -0.5, 0 and 0.5; at R = 4 the right side runs 2, 1.33, 1, 0.8.
    const auto w = [&](int d) {
        if (d == 0) return 0.0;
        const double s = d > 0 ? 1.0 : -1.0;
        return op == Op::Reflector ? s / (k * 3.1415927) * std::exp(-d * d / k) : s * R / (std::abs(d) + 1.0);
    };
    const double F = op == Op::Soft ? 40.0 : (op == Op::Reflector ? 1.0 : 10.0);
    double e = 0.0, l[3];
    // e is the exponent of the shade and l the light direction. A position of 0.5 on both axes
    // puts the light straight above the picture; the defaults of 0.4 tilt it by -0.1 each way.
    if (op == Op::Wax || op == Op::Foil) {
        e = 2.0 * p.p[1][0] + 0.001;
        l[0] = p.p[2][0] - 0.5, l[1] = p.p[2][1] - 0.5, l[2] = 0.1;
    } else if (op == Op::Soft) {
        e = 0.001 + 1.5 * p.p[1][0];
        l[0] = 0.95 * (p.p[4][0] - 0.5), l[1] = 0.95 * (p.p[4][1] - 0.5), l[2] = 0.1;
    } else {
        l[0] = 0.5 * (p.p[0][0] - 0.5), l[1] = 0.5 * (p.p[0][1] - 0.5), l[2] = 0.15;
    }
    // Dividing by this length makes q the cosine between surface normal and light.
    const double ll = std::sqrt(l[0] * l[0] + l[1] * l[1] + l[2] * l[2]);
    const int layerRow = layerRowOf(op);
    const double opacity = p.p[layerRow][1] / 100.0;
    // Below 100 % the result is mixed with the source at the end; at exactly 100 % that step is
    // left out. Only the normal blend is modelled here.
    const bool full = opacity < 1.0;

    Image16 out = src;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double o[3];
            for (int c = 0; c < 3; ++c) o[c] = src.at(x, y, c) / 65535.0;
            // These variants take the centre from the pixel's own colour in double precision,
            // while its neighbours come from the rounded plane. In a flat picture this leaves a
            // small constant difference, which the antisymmetric weights cancel only where the
            // window is symmetric.
            const bool ownCentre = op == Op::Soft || (op == Op::Wax && full);
            const double centre = ownCentre ? lum(o) : plane[static_cast<std::size_t>(y) * W + x];
            double Gx = 0, Ax = 0, Gy = 0, Ay = 0;
            // Rows are cut off at the top and bottom edge in both modes; only columns wrap in
            // panorama mode.
            for (int d = std::max(-R, -y); d <= std::min(R, H - 1 - y); ++d) {
                // Half width of the window in row d, read from the outline table whose centre is
                // entry 500.
                const int h = p.lx[500 + d];
                double rowSum = 0;
                int count = 0;
                for (int dx = panorama ? -h : std::max(-h, -x); dx <= (panorama ? h : std::min(h, W - 1 - x)); ++dx) {
                    // Adding W before the second remainder handles negative columns and repeated
                    // wraps: x = 1, dx = -9 at width 6 gives -8, then -2, then column 4.
                    const int xx = ((x + dx) % W + W) % W;
                    const double delta = centre - plane[static_cast<std::size_t>(y + d) * W + xx];
                    Gx += delta * w(dx);
                    // The absolute weights actually used are summed along, so a window cut off at
                    // the border is still normalised by its own total.
                    Ax += std::abs(w(dx));
                    rowSum += delta;
                    ++count;
                }
                // The vertical weight is the same for the whole row, so one product with the row's
                // sum is enough.
                Gy += rowSum * w(d);
                Ay += count * std::abs(w(d));
            }
            // The divisor is 0 only if every weight used was 0, as in a window one column wide;
            // the sum is then 0 as well.
            const double gx = Ax > 0 ? Gx * F / Ax : Gx, gy = Ay > 0 ? Gy * F / Ay : Gy;
            double effect[3];
            if (op == Op::Reflector) {
                // The constant 0.015625 is 0.125 squared, so the surface normal here is (gx, gy,
                // 0.125). The smaller third part makes the reflector respond to weaker slopes than
                // the other operators, which use 1.
                const double q = (gx * l[0] + gy * l[1] + 0.125 * l[2]) / (std::sqrt(gx * gx + gy * gy + 0.015625) * ll);
                const double M = 0.95 * centre * std::pow(std::abs(q), 4.001) * (1 + 0.5 * 4.001) * ll;
                const double colour[3] = {p.p[1][2], p.p[1][3], p.p[1][4]};
                // Scales the colour by its brightest channel. The 0.001 avoids a division by zero
                // for a black light and makes a white one count as 1 / 1.001 = 0.999.
                const double top = std::max({colour[0], colour[1], colour[2]}) + 0.001;
                for (int c = 0; c < 3; ++c) effect[c] = o[c] + colour[c] / top * M;
            } else {
                const double q = (gx * l[0] + gy * l[1] + l[2]) / (std::sqrt(gx * gx + gy * gy + 1) * ll);
                // The factor can exceed 1: with q = 1 and e = 1.001 it is 1.5005, so slopes facing
                // the light get brighter than the source.
                const double m = std::pow(std::abs(q), e) * (0.5 * e + 1);
                // The foil replaces darker channels by the grey shade and keeps brighter ones; the
                // others multiply the source colour.
                for (int c = 0; c < 3; ++c) effect[c] = op == Op::Foil ? std::max(o[c], m) : o[c] * m;
                if (op == Op::Soft) {
                    const double t = p.p[3][0], tone[3] = {p.p[5][2], p.p[5][3], p.p[5][4]};
                    double s[3] = {effect[0], effect[1], effect[2]}, cur[3] = {s[0], s[1], s[2]};
                    // Each step turns the current colour towards the tone, rescales it to nearly
                    // the same luminance and mixes it with the untoned colour s by t. With t = 0
                    // the result is s itself.
                    for (int step = 0; step < 2; ++step) {
                        double u[3] = {tone[0] + cur[0], tone[1] + cur[1], tone[2] + cur[2]};
                        const double len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
                        // Reached only if tone and colour are both black; the fallback is a grey
                        // unit vector.
                        for (double& v : u) v = len > 0 ? v / len : 0.57734996;
                        const double a = lum(cur) / (lum(u) + 0.001) * t;
                        for (int c = 0; c < 3; ++c) cur[c] = u[c] * a + (1 - t) * s[c];
                    }
                    // Toned values are limited before the opacity mix, whereas the other operators
                    // are limited only after it.
                    for (int c = 0; c < 3; ++c) effect[c] = std::clamp(cur[c], 0.0, 1.0);
                }
            }
            for (int c = 0; c < 3; ++c) {
                const double v = full ? effect[c] * opacity + o[c] * (1 - opacity) : effect[c];
                // The cast cuts off the fraction instead of rounding, and the clamp before it
                // keeps bright results from wrapping.
                out.at(x, y, c) = static_cast<unsigned short>(std::clamp(v, 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

// A picture with slopes in both directions and fine texture: a ramp plus noise.
Image16 texture(int width, int height)
{
    // The noise seed is fixed, so a given size yields the same picture every time.
    const Image16 noise = TestImages::Noise(width, height, 17);
    return TestImages::Generated(width, height, [&](int x, int y) {
        TestImages::Pixel px;
        // Sums above 65535 wrap in the cast: column 44 alone adds 66000. Larger pictures therefore
        // contain hard jumps as well as slopes.
        for (int c = 0; c < 3; ++c)
            px[c] = static_cast<unsigned short>(x * 1500 + y * 700 + c * 3000 + noise.at(x, y, c) / 8);
        return px;
    });
}

int maxDifference(const Image16& a, const Image16& b)
{
    int worst = 0;
    // Both pictures must have the same size, since b is indexed by the length of a. The samples
    // are promoted to int, so the difference may be negative before abs.
    for (std::size_t i = 0; i < a.pixels.size(); ++i) worst = std::max(worst, std::abs(a.pixels[i] - b.pixels[i]));
    return worst;
}

}  // namespace

// Every operator, reduced and full task, in normal and panorama mode, at radius 1 (weights +-0.5 and
// 0), a middle radius and a window wider than the picture (columns wrap more than once in panorama
// mode): the result matches the per-sample reference to two levels (the table index of q, rounding).
TEST_F(Relief, MatchesThePerSampleReference)
{
    struct Case {
        const char* name;
        Op op;
        float radiusSlider;
        float opacity;
        bool panorama;
        int width, height;
    } cases[] = {
        {"wax R1", Op::Wax, 0.0f, 100.0f, false, 23, 17},
        {"wax R4 full", Op::Wax, 0.08f, 60.0f, false, 23, 17},
        {"wax R4 panorama", Op::Wax, 0.08f, 100.0f, true, 23, 17},
        {"wax R9 narrow panorama", Op::Wax, 0.18f, 100.0f, true, 6, 25},
        {"foil R4", Op::Foil, 0.08f, 100.0f, false, 23, 17},
        {"foil R6 full panorama", Op::Foil, 0.12f, 40.0f, true, 23, 17},
        {"soft R4", Op::Soft, 0.08f, 100.0f, false, 23, 17},
        {"soft R3 full panorama", Op::Soft, 0.06f, 70.0f, true, 23, 17},
        {"reflector", Op::Reflector, 0.0f, 100.0f, false, 60, 40},
        {"reflector full panorama", Op::Reflector, 0.0f, 50.0f, true, 30, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is global, so it is set for each case and switched off again after the loop;
        // otherwise later tests would inherit it.
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const Image16 src = texture(c.width, c.height);
        auto p = record(c.op, c.radiusSlider, c.opacity);
        const Image16 expected = reference(c.op, src, *p, c.panorama);
        const Image16 got = TestSupport::RunInPlace(driverOf(c.op), src, *p);
        EXPECT_LE(maxDifference(got, expected), 2);
        // Rules out a driver that returns the source where the effect happens to be small.
        EXPECT_NE(got.pixels, src.pixels);
    }
    MP_UI_SetPanoramaMode(0);
}

// A flat picture, away from the border: the shade of q = lz / |l| alone.
TEST_F(Relief, FlatPictureFigures)
{
    constexpr unsigned short kGrey = 30000;
    // The checked pixel (20, 20) is the exact centre. Even the reflector's radius of 25 is cut off
    // equally on both sides there, so the slopes cancel.
    const Image16 flat = TestImages::Filled(41, 41, {kGrey, kGrey, kGrey});
    struct Case {
        const char* name;
        Op op;
        float position;  // light at (position, position) unless negative
        float factor;    // expected centre value / kGrey
    } cases[] = {
        {"wax at its defaults scales by 0.866", Op::Wax, -1.0f, 0.8658f},
        {"soft relief, no toning, scales by 0.875", Op::Soft, -1.0f, 0.8745f},
        {"wax with the light at the centre: 0.5 e + 1", Op::Wax, 0.5f, 1.5005f},
        {"reflector adds 0.116 of the luminance", Op::Reflector, -1.0f, 1.0f + 0.11575f * 0.999f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(c.op, 0.1f);
        // Without toning only the shade factor remains to be measured.
        if (c.op == Op::Soft) p->p[3][0] = 0.0f;
        if (c.op == Op::Reflector) p->p[1][2] = p->p[1][3] = p->p[1][4] = 1.0f;
        // Row 2 holds the light position for wax, the only case that sets one; the soft relief
        // keeps its own in row 4.
        if (c.position >= 0.0f) p->p[2][0] = p->p[2][1] = c.position;
        const Image16 got = TestSupport::RunInPlace(driverOf(c.op), flat, *p);
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(got.at(20, 20, ch), kGrey * c.factor, 0.001 * kGrey);
    }
    // The foil raises every channel to at least its shade, 0.335 at its defaults.
    const Image16 dark = TestImages::Filled(41, 41, {1000, 5000, 30000});
    const Image16 foil = TestSupport::RunInPlace(MP_calcPixelPlastics, dark, *record(Op::Foil, 0.1f));
    EXPECT_NEAR(foil.at(20, 20, 0), 0.3353 * 65535, 40);
    EXPECT_NEAR(foil.at(20, 20, 1), 0.3353 * 65535, 40);
    EXPECT_EQ(foil.at(20, 20, 2), 30000);
    // The reflector on black adds nothing.
    const Image16 black = TestImages::Filled(30, 30, {0, 0, 0});
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelAddReflector, black, *record(Op::Reflector, 0.0f)).pixels,
              black.pixels);
}

// Radius and sliders from elsewhere: a radius past the weight tables' 50 is taken as 50, and sliders
// and positions outside 0..1 (or NaN) as their nearest end, for all four operators.
TEST_F(Relief, OutOfRangeControlsAreLimited)
{
    const Image16 src = texture(70, 60);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Op op : {Op::Wax, Op::Foil, Op::Soft, Op::Reflector}) {
        SCOPED_TRACE(static_cast<int>(op));
        // Both records start equal; wild then gets values outside the limits and tame the limits
        // themselves, so equal output proves the limiting.
        auto wild = record(op, 1.0f), tame = record(op, 1.0f);
        wild->unit_kernel_multiplier = 2.0f;  // raw radius 100 (50 for the reflector)
        // The outline is refilled for radius 50 because the reflector's record was made for 25.
        MP_setKernelSuperquadricTable(50, wild.get());
        if (op == Op::Reflector) {
            // The reflector's radius follows the multiplier alone, so tame needs the same one to
            // reach 50; only light position and colour differ.
            tame->unit_kernel_multiplier = 2.0f;
            MP_setKernelSuperquadricTable(50, tame.get());
            wild->p[0][0] = -3.0f, tame->p[0][0] = 0.0f;
            wild->p[1][2] = 7.0f, tame->p[1][2] = 1.0f;
            wild->p[1][4] = nan, tame->p[1][4] = 0.0f;
        } else {
            MP_setKernelSuperquadricTable(50, tame.get());
            wild->p[0][0] = 5.0f;
            wild->p[1][0] = 9.0f, tame->p[1][0] = 1.0f;
            // Row of the light position: 4 for the soft relief, 2 for wax and foil. NaN is
            // expected to act as the lower end, 0.
            const int pos = op == Op::Soft ? 4 : 2;
            wild->p[pos][0] = nan, tame->p[pos][0] = 0.0f;
            wild->p[pos][1] = -1.0f, tame->p[pos][1] = 0.0f;
            if (op == Op::Soft) wild->p[3][0] = 4.0f, tame->p[3][0] = 1.0f;
        }
        EXPECT_EQ(TestSupport::RunInPlace(driverOf(op), src, *wild).pixels,
                  TestSupport::RunInPlace(driverOf(op), src, *tame).pixels);
    }
}

// Memory that cannot be had: the scratch buffer (all four) or the soft relief's plane gives
// MP_OUTOFMEMORY with the destination untouched.
TEST_F(Relief, FailedAllocationLeavesTheDestination)
{
    const Image16 src = texture(120, 90);
    for (Op op : {Op::Wax, Op::Foil, Op::Soft, Op::Reflector}) {
        for (bool scratch : {true, false}) {
            // Only the soft relief has the separate plane, so the second round is skipped for the
            // others.
            if (!scratch && op != Op::Soft) continue;
            SCOPED_TRACE(static_cast<int>(op) * 2 + (scratch ? 1 : 0));
            // Noise from another seed than the source's texture, so copied or partly written rows
            // would be noticed.
            Image16 input = src, dst = TestImages::Noise(src.width, src.height, 3);
            const Image16 before = dst;
            auto p = record(op, 0.1f);
            int rc;
            if (scratch) {
                MP_ClearBuffer();
                ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);  // every later request fails
                rc = driverOf(op)(src.width, src.height, input.data(), dst.data(), 6, 6, p.get());
                // Ends the recorded failure before the next operator runs.
                MP_ClearBuffer();
            } else {
                // Lives only to the end of this block, so the checks below run with normal
                // allocation.
                const ScopedFailingAllocations fail(16 * 1024);
                rc = driverOf(op)(src.width, src.height, input.data(), dst.data(), 6, 6, p.get());
            }
            EXPECT_EQ(rc, MP_OUTOFMEMORY);
            EXPECT_EQ(dst.pixels, before.pixels);
        }
    }
}
