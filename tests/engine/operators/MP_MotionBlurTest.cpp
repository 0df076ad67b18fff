#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_MotionBlur.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using TestSupport::Requantised;

std::unique_ptr<MP_Params> radialRecord(float length, float angle)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = length;
    p->p[1][0] = angle;
    p->p[2][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> dirRecord(float glow, float x1, float y1, float x2, float y2, float mask = 1.0f)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = glow;
    p->p[1][0] = x1;
    p->p[1][1] = y1;
    p->p[1][2] = x2;
    p->p[1][3] = y2;
    TestSupport::SetFlatMask(*p, 2, mask);
    p->p[3][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> warpRecord(float length, float glow, float cx = 0.5f, float cy = 0.5f)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = length;
    p->p[1][0] = glow;
    p->p[2][0] = cx;
    p->p[2][1] = cy;
    TestSupport::SetFlatMask(*p, 3, 1.0f);
    p->p[4][1] = 100.0f;
    return p;
}

// The streak of one sample: x (1 - g) + min(1, 1.414 x^2) g.
double ownStreak(unsigned short v, double g)
{
    const double x = v / 65535.0;
    return (x * (1.0 - g) + std::min(1.0, 2.0 * x * x * 0.707) * g) * 65535.0;
}

// The spin at pixel (x, y) restated in double precision: samples on the circle about the centre at
// the fixed-point angles M + k D (2670136 units a radian, the sine read at (angle >> 8) mod 65536 of a
// turn of 65535 steps); off-picture samples are skipped (or, for the comparison, clamped).
double spinMean(const Image16& src, int x, int y, int c, int n, double A, bool clamp)
{
    const double cx = src.width * 0.5, cy = src.height * 0.5;
    const double u = x - cx, v = y - cy, rho = std::sqrt(u * u + v * v);
    const long long M = static_cast<long long>((std::atan2(v, u) - 1.5707964) * 2670136.0);
    const long long D = static_cast<long long>(0.002 * A * 2670136.0);
    const bool inside = rho < std::min(src.width - 10, src.height - 10) * 0.5;
    const double turn = 2.0 * 3.14159265358979 / 65535.0;
    double sum = 0.0;
    int used = 0;
    for (int k = 0; k < n; ++k) {
        const long long at = ((M + k * D) >> 8) & 0xFFFF;
        const double sn = std::sin(static_cast<double>(at) * turn);
        const double cs = std::sin(static_cast<double>((at + 16384) & 0xFFFF) * turn);
        int row = static_cast<int>(rho * cs + cy), col = static_cast<int>(cx - sn * rho);
        if (!inside && (col < 0 || col >= src.width || row < 0 || row >= src.height)) {
            if (!clamp) continue;
            col = std::clamp(col, 0, src.width - 1);
            row = std::clamp(row, 0, src.height - 1);
        }
        sum += src.at(col, row, c);
        ++used;
    }
    return used ? sum / used : src.at(x, y, c);
}

class MotionBlur : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

}  // namespace

// Against the spin restated per pixel on a smooth picture (tolerance: a sample may land one pixel
// off through the table's single precision, 400 a pixel at most over 60 samples); near the corners
// samples off the picture are skipped, which clamping them would not match.
TEST_F(MotionBlur, SpinAveragesAlongTheArcAndSkipsSamplesOffThePicture)
{
    const Image16 source = TestImages::Generated(120, 90, [](int x, int y) {
        return TestImages::Pixel{static_cast<unsigned short>(1000 + 300 * x + 100 * y),
                                 static_cast<unsigned short>(65535 - 400 * y), 20000};
    });
    const int n = 60;                                      // 200 * 0.3
    const double A = ((1.0 - 0.2) - 0.5) * 6.28318531;  // "Winkel" 0.2
    const Image16 out = TestSupport::RunInPlace(MP_calcPixelRadialBlur, source, *radialRecord(0.3f, 0.2f));
    double sumDiff = 0.0, clampMiss = 0.0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            for (int c = 0; c < 3; ++c) {
                const double d = std::abs(out.at(x, y, c) - spinMean(source, x, y, c, n, A, false));
                ASSERT_LE(d, 30.0) << x << ", " << y << " / " << c;
                sumDiff += d;
                clampMiss = std::max(clampMiss, std::abs(out.at(x, y, c) - spinMean(source, x, y, c, n, A, true)));
            }
    EXPECT_LT(sumDiff / (120.0 * 90 * 3), 2.0);
    EXPECT_GT(clampMiss, 300.0);
    EXPECT_GT(std::abs(out.at(110, 80, 0) - Requantised(source.at(110, 80, 0))), 500);  // blurred at all
}

// "Winkel" 0.5: no angle step, every sample on one position, the pixel itself or a neighbour.
TEST_F(MotionBlur, SpinWithoutAngleBarelyChangesThePicture)
{
    const Image16 source = TestImages::Noise(47, 31, 3);
    const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelRadialBlur, source, *radialRecord(1.0f, 0.5f));
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 47; ++x) {
            int best = 65536;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= 47 || yy >= 31) continue;
                    int worst = 0;
                    for (int c = 0; c < 3; ++c)
                        worst = std::max(worst, std::abs(out.at(x, y, c) - Requantised(source.at(xx, yy, c))));
                    best = std::min(best, worst);
                }
            ASSERT_LE(best, 1) << x << ", " << y;
        }
}

// A horizontal line a quarter of which is 20 pixels: each pixel averages the 20 columns x - 10 ..
// x + 9 of its row. Over stripes of period 2 that mean is the stripes' mean; "Leuchten" 0 gives it,
// 1 gives min(1, (source^2 + mean^2) * 0.707).
TEST_F(MotionBlur, StreakMeanAndGlow)
{
    const Image16 stripes = TestImages::Generated(160, 40, [](int x, int) {
        const unsigned short v = x % 2 ? 50000 : 10000;
        return TestImages::Pixel{v, v, v};
    });
    const double mean = 30000.0 / 65535.0;
    for (float glow : {0.0f, 1.0f}) {
        SCOPED_TRACE(glow);
        const Image16 out =
            TestSupport::RunOutOfPlace(MP_calcPixelDirBlur, stripes, *dirRecord(glow, 0.25f, 0.5f, 0.75f, 0.5f));
        for (int y = 2; y < 38; ++y)
            for (int x = 12; x < 148; ++x) {
                const double s = stripes.at(x, y, 0) / 65535.0;
                const double expected = glow == 0.0f ? mean : std::min(1.0, (s * s + mean * mean) * 0.707);
                ASSERT_NEAR(out.at(x, y, 0), expected * 65535.0, 1.0) << x << ", " << y;
            }
    }
}

// A "Maskierung" spline at 0 keeps every pixel (through the 16-bit conversion).
TEST_F(MotionBlur, StreakMaskAtZeroKeepsThePicture)
{
    const Image16 source = TestImages::Noise(50, 30, 17);
    const Image16 out =
        TestSupport::RunInPlace(MP_calcPixelDirBlur, source, *dirRecord(0.5f, 0.1f, 0.2f, 0.9f, 0.7f, 0.0f));
    for (std::size_t i = 0; i < out.pixels.size(); ++i) ASSERT_EQ(out.pixels[i], Requantised(source.pixels[i])) << i;
}

// In panorama mode a streak crossing the left edge continues on the right: pixel 2 averages the
// columns 152..159 and 0..11. Line ends beyond the picture count as its edge.
TEST_F(MotionBlur, StreakWrapsInPanoramaModeAndLimitsTheLine)
{
    const Image16 source = TestImages::Generated(160, 20, [](int x, int) {
        const unsigned short v = x >= 150 ? 60000 : 10000;
        return TestImages::Pixel{v, v, v};
    });
    const Image16 clamped =
        TestSupport::RunOutOfPlace(MP_calcPixelDirBlur, source, *dirRecord(0.0f, 0.25f, 0.5f, 0.75f, 0.5f));
    MP_UI_SetPanoramaMode(1);
    const Image16 wrapped =
        TestSupport::RunOutOfPlace(MP_calcPixelDirBlur, source, *dirRecord(0.0f, 0.25f, 0.5f, 0.75f, 0.5f));
    const Image16 edge = TestSupport::RunOutOfPlace(MP_calcPixelDirBlur, source, *dirRecord(0.3f, 0.0f, 0.5f, 1.0f, 0.9f));
    const Image16 beyond =
        TestSupport::RunOutOfPlace(MP_calcPixelDirBlur, source, *dirRecord(0.3f, -4.0f, 0.5f, 5.0f, 0.9f));
    MP_UI_SetPanoramaMode(0);
    EXPECT_NEAR(clamped.at(2, 10, 0), 10000, 1.0);
    EXPECT_NEAR(wrapped.at(2, 10, 0), (8 * 60000 + 12 * 10000) / 20.0, 1.0);
    EXPECT_EQ(beyond.pixels, edge.pixels);
}

// "Länge" 0 (a ray of length 1): one sample everywhere, so each pixel is its own streak; at full
// length the centre pixel still takes one sample. Tolerance: single precision and the truncating
// 16-bit store.
TEST_F(MotionBlur, WarpTakesOneSampleAtLengthZeroAndAtTheCentre)
{
    const Image16 source = TestImages::Noise(64, 48, 21);
    const double g = 0.8;
    const Image16 single = TestSupport::RunInPlace(MP_calcPixelWarp, source, *warpRecord(0.0f, 0.8f));
    for (std::size_t i = 0; i < single.pixels.size(); ++i)
        ASSERT_NEAR(single.pixels[i], ownStreak(source.pixels[i], g), 1.5) << i;
    const Image16 full = TestSupport::RunInPlace(MP_calcPixelWarp, source, *warpRecord(1.0f, 0.8f));
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(full.at(32, 24, c), ownStreak(source.at(32, 24, c), g), 1.5);
    EXPECT_NE(full.pixel(2, 2), single.pixel(2, 2));
}

// Without glow and with the mask at 1 every pixel is its ray's mean: the walk of each pixel on its
// own, towards a centre off the middle, so that neighbouring pixels take different sample counts
// (the picture is wider than the pixels walked side by side, the last group partial).
TEST_F(MotionBlur, WarpIsTheMeanOfEachPixelsOwnRay)
{
    constexpr int W = 53, H = 37;
    const Image16 source = TestImages::Noise(W, H, 8);
    const auto record = warpRecord(0.6f, 0.0f, 0.2f, 0.7f);
    const Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelWarp, source, *record);
    float cx, cy;
    MP_warpCentre(record.get(), W, H, &cx, &cy);
    const float Lr = static_cast<float>(static_cast<int>(1.0f + 500.0f * 0.6f));
    const float diag = std::sqrt(static_cast<float>(W * W + H * H));
    const auto samples = [&](int x, int y) {
        const float dx = cx - static_cast<float>(x), dy = cy - static_cast<float>(y);
        return std::max(1, static_cast<int>(Lr * std::pow(std::sqrt(dx * dx + dy * dy) / diag, 0.6f)));
    };
    int unlike = 0;  // pixels whose left neighbour takes another number of samples
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int n = samples(x, y);
            if (x > 0 && samples(x - 1, y) != n) ++unlike;
            const float a = 0.003f * Lr / static_cast<float>(n);
            float px = static_cast<float>(x), py = static_cast<float>(y);
            double sum[3] = {0, 0, 0};
            for (int k = 0; k < n; ++k) {
                for (int c = 0; c < 3; ++c) sum[c] += source.at(static_cast<int>(px), static_cast<int>(py), c);
                px += (cx - px) * a;
                py += (cy - py) * a;
            }
            for (int c = 0; c < 3; ++c) ASSERT_NEAR(out.at(x, y, c), sum[c] / n, 1.0) << x << ", " << y << ", " << c;
        }
    EXPECT_GT(unlike, W);
}

// The reduced worker (normal blend at 100 %) and the full one (opacity a hair below) give the same
// picture.
TEST_F(MotionBlur, WarpReducedAndFullWorkersAgree)
{
    const Image16 source = TestImages::Noise(53, 37, 4);
    auto full = warpRecord(0.7f, 0.4f, 0.3f, 0.6f);
    full->p[4][1] = 99.9999f;
    const Image16 a = TestSupport::RunOutOfPlace(MP_calcPixelWarp, source, *warpRecord(0.7f, 0.4f, 0.3f, 0.6f));
    const Image16 b = TestSupport::RunOutOfPlace(MP_calcPixelWarp, source, *full);
    EXPECT_LE(TestSupport::LargestDifference(a.pixels, b.pixels), 1);
}

// A centre outside the picture is pulled to its nearest edge on every side, so no ray leaves it.
TEST_F(MotionBlur, WarpCentreIsLimitedToThePicture)
{
    struct Case {
        const char* name;
        float x, y, ex, ey;
    } cases[] = {
        {"inside", 0.25f, 0.5f, 10.0f, 15.0f},
        {"negative", -0.5f, -2.0f, 0.0f, 0.0f},
        {"beyond", 1.5f, 1.0f, 39.0f, 29.0f},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.0f, 15.0f},
    };
    const Image16 source = TestImages::Noise(40, 30, 9);
    const Image16 corner = TestSupport::RunOutOfPlace(MP_calcPixelWarp, source, *warpRecord(1.0f, 0.3f, 0.0f, 0.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float cx = -1.0f, cy = -1.0f;
        MP_warpCentre(warpRecord(1.0f, 0.3f, c.x, c.y).get(), 40, 30, &cx, &cy);
        EXPECT_EQ(cx, c.ex);
        EXPECT_EQ(cy, c.ey);
    }
    const Image16 negative =
        TestSupport::RunOutOfPlace(MP_calcPixelWarp, source, *warpRecord(1.0f, 0.3f, -0.5f, -2.0f));
    EXPECT_EQ(negative.pixels, corner.pixels);
}
