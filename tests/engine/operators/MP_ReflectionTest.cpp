/*
 * Checks MP_calcPixelReflection, which fills the rows from the horizon down with a dimmed mirror
 * image of the rows above. A double-precision reference judges general settings on a smooth
 * picture, while noise pictures pin down exact mirror rows, untouched rows and agreement between
 * thread counts. Each test builds its record with controls and passes it to the operator with the
 * picture. The last test makes the shared scratch buffer fail and must clear it again afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "KernelRecords.h"
#include "MP_Params.h"
#include "MP_Reflection.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

// p[3][0] stays at 0.5 and has no counterpart in the reference; the horizon sits beside it in
// p[3][1].
std::unique_ptr<MP_Params> controls(float intensity, float angle, float ripple, float horizon)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = intensity;
    p->p[1][0] = angle;
    p->p[2][0] = ripple;
    p->p[3][0] = 0.5f;
    p->p[3][1] = horizon;
    p->p[4][1] = 100.0f;
    return p;
}

// A smooth picture, so that small differences of the mirror row change little.
Image16 smoothPicture(int W, int H)
{
    // Red grows by 900 per row and fits 16 bits up to 72 rows; a taller picture would wrap and
    // lose the smoothness the tolerance relies on.
    return TestImages::Generated(W, H, [](int x, int y) -> TestImages::Pixel {
        return {static_cast<unsigned short>(1000 + 900 * y), static_cast<unsigned short>(3000 + 500 * x),
                static_cast<unsigned short>(40000 - 300 * y + 100 * x)};
    });
}

// Restated in double precision: rows at and below the horizon sample the source between the two
// rows around the mirror row m.
Image16 reference(const Image16& src, double q, double angle, double b, double horizon)
{
    Image16 out = src;
    // f stretches the mirror image: angle 0 gives 0.5, 0.25 gives 1 and 1 gives 2.5.
    const double H = src.height, hy = horizon * H, f = (2.0 * angle - 0.5) + 1.0;
    for (int y = 0; y < src.height; ++y) {
        if (y < hy) continue;
        const double s = (y - hy) / H, w = y / H * 3.14159265;
        // The ripple grows with the square of the distance s, so it vanishes at the horizon, and b
        // = 0 switches it off.
        const double r = 0.15 * s * std::fabs(s) * b * (std::sin(67.73521 * w * b) + std::cos(91.56325 * w * b));
        // With 40 rows and hy = 20, row 30 has s = 0.25: f = 1 leads to row 10, f = 0.5 to row 15.
        // The clamp keeps the row inside the picture.
        const double m = std::clamp(hy - (s + r) * f * H, 0.0, H - 1.0);
        const int m0 = static_cast<int>(m), m1 = std::min(m0 + 1, src.height - 1);
        const double t = m - m0;
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double sample = (src.at(x, m0, c) * (1.0 - t) + src.at(x, m1, c) * t) / 65535.0;
                // The mirror image fades with the root of the distance: at s = 0.25 half of it is
                // left. The share 1 - q of the pixel itself is not dimmed.
                const double v = sample * (1.0 - std::sqrt(s)) * q + src.at(x, y, c) / 65535.0 * (1.0 - q);
                out.at(x, y, c) = static_cast<unsigned short>(std::clamp(v * 65535.0, 0.0, 65535.0));
            }
    }
    return out;
}

class Reflection : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

}  // namespace

TEST_F(Reflection, MirrorRowsAsDescribed)
{
    // A true mirror (2 hy - y), squeezed and stretched ones whose lower rows clamp to row 0, and
    // rippled water.
    struct Case {
        // In the last case the horizon is 0, so every row is reflected. The ripple term, at most
        // 0.12 s * s, cannot outweigh s, and all rows sample row 0.
        float intensity, angle, ripple, horizon;
    } cases[] = {{1.0f, 0.25f, 0.0f, 0.5f}, {0.6f, 0.0f, 0.0f, 0.3f}, {1.0f, 1.0f, 0.0f, 0.5f},
                 {0.8f, 0.25f, 0.9f, 0.4f}, {0.5f, 0.7f, 0.4f, 0.0f}};
    const Image16 source = smoothPicture(33, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const auto p = controls(c.intensity, c.angle, c.ripple, c.horizon);
        const Image16 got = TestSupport::RunOutOfPlace(MP_calcPixelReflection, source, *p);
        // Closeness rather than equality, because the reference calculates in double precision.
        TestSupport::ExpectCloseToReference(got, reference(source, c.intensity, c.angle, c.ripple, c.horizon), 4, 0.5);
    }
}

TEST_F(Reflection, TrueMirrorAtTheHorizonRowsAndClamping)
{
    // "Winkel" 0.25, "Brechung" 0, full strength: row y shows row 2 hy - y, dimmed by 1 - sqrt(s).
    // At "Winkel" 1 rows from hy + 8 on map to row 0 or above and show row 0.
    const Image16 source = TestImages::Noise(25, 40, 7);
    // Neighbouring noise rows are unrelated, so a mirror row that is off by one would miss the
    // tolerance of 1.5, which a smooth picture might hide.
    const Image16 mirror = TestSupport::RunOutOfPlace(MP_calcPixelReflection, source, *controls(1.0f, 0.25f, 0.0f, 0.5f));
    const Image16 flat = TestSupport::RunOutOfPlace(MP_calcPixelReflection, source, *controls(1.0f, 1.0f, 0.0f, 0.5f));
    for (int y = 20; y < 40; ++y) {
        const double dim = 1.0 - std::sqrt((y - 20) / 40.0);
        for (int x = 0; x < 25; ++x)
            for (int c = 0; c < 3; ++c) {
                EXPECT_NEAR(mirror.at(x, y, c), source.at(x, 40 - y, c) * dim, 1.5) << x << "," << y;
                // Rows 20 to 27 of the stretched mirror can fall between two source rows, such as
                // row 21 at 17.5, so only the clamped ones are compared.
                if (y >= 28) {
                    EXPECT_NEAR(flat.at(x, y, c), source.at(x, 0, c) * dim, 1.5) << x << "," << y;
                }
            }
    }
}

TEST_F(Reflection, HorizonAtTheBottomReturnsTheSource)
{
    // The horizon lies at row 27, one past the last row, so no row is reflected.
    const Image16 source = TestImages::Noise(31, 27, 3);
    auto reduced = controls(1.0f, 0.25f, 0.5f, 1.0f);
    auto layered = controls(1.0f, 0.25f, 0.5f, 1.0f);
    layered->p[4][0] = 2.0f;
    layered->p[4][1] = 50.0f;
    // Raw pointers go into the list because the two records keep their owners.
    for (const auto* p : {reduced.get(), layered.get()}) {
        EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelReflection, source, *p).pixels, source.pixels);
        EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelReflection, source, *p).pixels, source.pixels);
    }
    // Rows above any horizon keep their exact values too.
    const Image16 half = TestSupport::RunOutOfPlace(MP_calcPixelReflection, source, *controls(1.0f, 0.25f, 0.5f, 0.5f));
    // The horizon is at 13.5, so row 14 is the first reflected one, and the comparison ends where
    // it starts.
    EXPECT_TRUE(std::equal(source.pixels.begin(), source.pixels.begin() + source.index(0, 14), half.pixels.begin()));
}

TEST_F(Reflection, InPlaceAndThreadCountsAgreeAndMemoryFailureWritesNothing)
{
    const Image16 source = TestImages::Noise(47, 61, 5);
    const auto p = controls(0.7f, 0.6f, 0.8f, 0.35f);
    MP_UI_SetIdealThreadCount(1);
    // The single-thread run is the baseline for the in-place run on five threads.
    const Image16 one = TestSupport::RunOutOfPlace(MP_calcPixelReflection, source, *p);
    MP_UI_SetIdealThreadCount(5);
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelReflection, source, *p).pixels, one.pixels);

    Image16 dst = TestImages::Filled(47, 61, {1, 2, 3});
    const Image16 before = dst;
    // The in-place call below gets this copy as its destination, so source stays available for the
    // final comparison.
    Image16 src = source;
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);
    EXPECT_EQ(MP_calcPixelReflection(47, 61, src.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcPixelReflection(47, 61, src.data(), src.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    MP_ClearBuffer();
    EXPECT_EQ(dst.pixels, before.pixels);
    EXPECT_EQ(src.pixels, source.pixels);
}
