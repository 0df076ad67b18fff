// The overlay-gain operators: their guides (contour signs over the clipped window, border values),
// the drivers against a per-pixel reference in double on the engine's tested blur, the neutral
// settings, failing allocations, and sizes whose guide and blur plane the memory cannot hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "AllocationSweep.h"
#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_Blur.h"
#include "MP_OverlayGain.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MemoryLimits.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

class OverlayGain : public testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(3); }
    // Runs even when an ASSERT ends the test early, so the global thread count goes back to 1.
    void TearDown() override { MP_UI_SetIdealThreadCount(1); }
};

// Overlay blend of the luminance Y with the guide value m, expressed as a factor for the channels.
// Both branches give m at Y = 0.5, so there is no jump. For Y = 0.25, m = 0.75 and s = 1, o is
// 0.375 and the gain 0.375 / 0.251 = 1.49. The sign of s has no effect here; callers put it into
// the guide by inverting it.
double overlayGain(double Y, double m, double s)
{
    const double o = Y < 0.5 ? 2 * Y * m : 1 - 2 * (1 - Y) * (1 - m);
    // The 0.001 keeps black from dividing by zero. With |s| above 1 the first part turns negative,
    // and a low guide would give a negative gain: s = 3 and o = 0 make -2, which is limited to 0.
    return std::max(0.0, 1 - std::fabs(s) + std::fabs(s) * o / (0.001 + Y));
}

// Per-pixel reference on a given guide: effect(v, Y, E) per channel, reduced (limit at the store) or
// full at opacity op (mode 0).
Image16 applyReference(const Image16& in, const std::vector<short>& guide, double s,
                       const std::function<double(const double*)>& luma,
                       const std::function<double(double c, double Y, double E)>& effect)
{
    Image16 out = in;
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            double v[3];
            for (int ch = 0; ch < 3; ++ch) v[ch] = in.at(x, y, ch) / 65535.0;
            const double Y = luma(v);
            const double E = overlayGain(Y, guide[static_cast<std::size_t>(y) * in.width + x] / 32767.0, s);
            // One gain serves all three channels of a pixel. The result is limited to 0..1 before
            // the conversion, which truncates.
            for (int ch = 0; ch < 3; ++ch)
                out.at(x, y, ch) = static_cast<unsigned short>(std::clamp(effect(v[ch], Y, E), 0.0, 1.0) * 65535.0);
        }
    return out;
}

// Blurs the guide in place, or leaves it alone when a pass would get a kernel of 0, as with K = 2
// over 3 passes. The ASSERT needs a void function and ends just this helper, not the calling test.
void blurGuide(std::vector<short>& guide, int W, int H, int K, int passes)
{
    if (K / passes > 0)
        ASSERT_EQ(MP_MT_BlurSignedShortBufferKernelSize(K, passes, W, H, guide.data(), guide.data(), 0, 2), MP_SUCCESS);
}

TEST_F(OverlayGain, ContourGuideSignsOverTheClippedWindow)
{
    // A flat picture: every difference is 0, so every guide value is neutral.
    const Image16 flat = TestImages::Filled(9, 8, {20000, 20000, 20000});
    std::vector<short> guide(9 * 8);
    for (const bool invert : {false, true}) {
        ASSERT_EQ(MP_fillContourGuide(flat.data(), 3, 9, 8, invert, guide.data()), MP_SUCCESS);
        for (const short g : guide) ASSERT_EQ(g, invert ? 16383 : 16384);
    }
    // The corner pixel averages over its 15 neighbours (columns and rows 0..3): a neighbour 15 units
    // darker makes the average 1, 14 units darker 0; a pixel outside the window changes nothing.
    struct Case {
        // Units by which the neighbour at (3, 3) lies below 1000; a negative value makes it
        // brighter. The average is an integer division: 14 / 15 is 0 and stays neutral, 15 / 15 is
        // 1 and gives the full sign. Each inverted value is 32767 minus the plain one.
        int darker;
        bool invert;
        short corner;
    } cases[] = {{14, false, 16384}, {15, false, 32767}, {15, true, 0}, {-15, false, 1}, {-15, true, 32766}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.darker);
        Image16 picture = TestImages::Filled(9, 8, {1000, 1000, 1000});
        for (int ch = 0; ch < 3; ++ch) {
            picture.at(3, 3, ch) = static_cast<unsigned short>(1000 - c.darker);
            // Just outside the corner's window. A window one pixel wider would take in this
            // difference of 1000 and change the sign of the average.
            picture.at(4, 4, ch) = 0;
        }
        ASSERT_EQ(MP_fillContourGuide(picture.data(), 3, 9, 8, c.invert, guide.data()), MP_SUCCESS);
        EXPECT_EQ(guide[0], c.corner);
    }
}

TEST_F(OverlayGain, BorderGuideHoldsTheFourValues)
{
    struct Case {
        const char* name;
        int width, height;
        float left, right, top, bottom;
        bool invert;
        // Row by row. Border values are truncated, so 0.25 * 32767 gives 8191 and 0.5 gives 16383,
        // while the inside holds 16384. Top and bottom rows include the corners; left and right
        // apply to the rows between. Inverting turns a border of 16383 into 16384 and leaves the
        // inside at 16384.
        std::vector<short> expected;
    } cases[] = {
        {"borders at the centre",
         4,
         4,
         0.5f,
         0.5f,
         0.5f,
         0.5f,
         false,
         {16383, 16383, 16383, 16383, 16383, 16384, 16384, 16383, 16383, 16384, 16384, 16383, 16383, 16383, 16383,
          16383}},
        {"inverted",
         3,
         3,
         0.5f,
         0.5f,
         0.5f,
         0.5f,
         true,
         {16384, 16384, 16384, 16384, 16384, 16384, 16384, 16384, 16384}},
        {"each border its own value",
         3,
         3,
         0.0f,
         1.0f,
         0.25f,
         0.75f,
         false,
         {8191, 8191, 8191, 0, 16384, 32767, 24575, 24575, 24575}},
        {"one row holds the top value", 3, 1, 0.0f, 1.0f, 0.25f, 0.75f, false, {8191, 8191, 8191}},
        {"one column: the right value wins", 1, 3, 0.0f, 1.0f, 0.25f, 0.75f, false, {8191, 32767, 24575}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<short> guide(static_cast<std::size_t>(c.width) * c.height);
        MP_fillBorderGuide(c.width, c.height, c.left, c.right, c.top, c.bottom, c.invert, guide.data());
        EXPECT_EQ(guide, c.expected);
    }
}

TEST_F(OverlayGain, LuminanceContrastFollowsTheGainCurveAndScreen)
{
    // Values from 2000 up: the power table's steep start at gamma 0.1 stays out of reach.
    const Image16 source = TestImages::Generated(41, 23, [](int x, int y) {
        // The factors keep each channel within 16 bits at 41 x 23: 62000 at x = 40, 61400 at y =
        // 22, and below 62000 for the third.
        return TestImages::Pixel{static_cast<unsigned short>(2000 + 1500 * x),
                                 static_cast<unsigned short>(2000 + 2700 * y),
                                 static_cast<unsigned short>(2000 + (x * y * 977) % 60000)};
    });
    struct Case {
        const char* name;
        float strength, details, brightness, opacity;
        // Expected exponent of the brightness curve, (2 * (1 - brightness)) cubed: 0.5 gives 1 and
        // 0 gives 8. At brightness 1 the cube would be 0, and 0.1 is expected instead.
        double gamma;
    } cases[] = {
        {"neutral brightness", 1.0f, 0.0f, 0.5f, 100.0f, 1.0},
        {"brightest", 1.0f, 0.0f, 1.0f, 100.0f, 0.1},
        {"darkest", 0.64f, 0.0f, 0.0f, 100.0f, 8.0},
        {"blurred guide, full task", 0.36f, 0.6f, 0.3f, 80.0f, std::pow(2 * 0.7, 3.0)},
        {"no strength keeps the picture", 0.0f, 0.6f, 0.2f, 100.0f, std::pow(1.6, 3.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.strength;
        p->p[1][0] = c.details;
        p->p[2][0] = c.brightness;
        TestSupport::SetFlatMask(*p, 3, 1.0f);
        p->p[4][1] = c.opacity;
        const Image16 got = TestSupport::RunInPlace(MP_calcPixelLuminanceContrast, source, *p);
        const int W = source.width, H = source.height;
        // s is zero or negative here, so a positive strength darkens by an inverted guide. At
        // strength 0, s is -0.0, which is not below 0: the guide stays plain, the gain is 1 and
        // the screen weight w is 0.
        const double s = -2.0 * c.strength, w = std::sqrt(c.strength), op = c.opacity / 100.0;
        std::vector<short> guide(static_cast<std::size_t>(W) * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // The weights add up to 16382, so the shift by 15 brings white to 32763, which
                // fits the signed short of the guide.
                const int L = (4898 * source.at(x, y, 0) + 9617 * source.at(x, y, 1) + 1867 * source.at(x, y, 2)) >> 15;
                guide[static_cast<std::size_t>(y) * W + x] = static_cast<short>(s < 0 ? 32767 - L : L);
            }
        // 41 is the picture's longer side. Details 0.6 give 20.5 * 0.25 * 0.601 = 3.08, so K is 6,
        // or 2 for each of the three passes; details 0 give K = 0 and no blur.
        blurGuide(guide, W, H, 2 * static_cast<int>(0.5f * 41.0f * 0.25f * (c.details + 0.001f)), 3);
        const Image16 expected = applyReference(
            source, guide, s, [](const double* v) { return 0.299 * v[0] + 0.587 * v[1] + 0.114 * v[2]; },
            [&](double v, double, double E) {
                // Rounds down to one of 65536 table positions before the curve is applied, since
                // the reference has to follow the steps of a table.
                const double index = std::floor(std::clamp(E * v, 0.0, 1.0) * 65535.0);
                const double x = std::pow(index / 65535.0, c.gamma);  // mask 1: x is the curve value
                const double e = v * (1 - w) + (1 - (1 - v) * (1 - x)) * w;
                return v + (e - v) * op;
            });
        TestSupport::ExpectCloseToReference(got, expected, 3, 0.6);
        // Compares with the source as well, so that a mistake shared by the operator and the
        // reference cannot hide a changed picture.
        if (c.strength == 0.0f) TestSupport::ExpectCloseToReference(got, source, 1, 0.5);
    }
}

TEST_F(OverlayGain, ContourAndBorderLightFollowTheirGuides)
{
    const Image16 source = TestImages::Noise(41, 23, 9);
    const int W = source.width, H = source.height;
    struct Case {
        const char* name;
        bool border;
        float smoothing, strength, mask, opacity;
    } cases[] = {
        {"contour, darkening contours", false, 0.3f, 0.25f, 1.0f, 100.0f},
        {"contour, lightening, half mask, full task", false, 0.8f, 0.9f, 0.5f, 90.0f},
        {"border light, reduced", true, 0.2f, 0.05f, 1.0f, 100.0f},
        {"border light, brightening, half mask, full task", true, 0.5f, 0.9f, 0.5f, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = c.smoothing;
        p->p[1][0] = c.strength;
        std::vector<short> guide(static_cast<std::size_t>(W) * H);
        double s;
        if (c.border) {
            const float borders[4] = {0.1f, 0.9f, 0.3f, 0.6f};
            for (int k = 0; k < 4; ++k) p->p[2 + k][0] = borders[k];
            TestSupport::SetFlatMask(*p, 6, c.mask);
            p->p[7][1] = c.opacity;
            // Strength 0.5 is neutral for both operators. Here 0.05 gives -3.6 and 0.9 gives 3.2;
            // the contour cases below get -1.5 and 2.4.
            s = 8.0 * c.strength - 4.0;
            // The guide takes 1 minus each border setting. For s below 0 it is inverted back, so a
            // left setting of 0.1 goes in as 0.9 and ends near 0.1, which darkens.
            MP_fillBorderGuide(W, H, 1.0f - borders[0], 1.0f - borders[1], 1.0f - borders[2], 1.0f - borders[3], s < 0,
                               guide.data());
            blurGuide(guide, W, H, 2 * static_cast<int>(0.5f * 41.0f * (0.25f * c.smoothing + 0.05f)), 2);
        } else {
            TestSupport::SetFlatMask(*p, 2, c.mask);
            p->p[3][1] = c.opacity;
            s = 6.0 * c.strength - 3.0;
            ASSERT_EQ(MP_fillContourGuide(source.data(), 3, W, H, s < 0, guide.data()), MP_SUCCESS);
            // Both smoothing values, 0.3 and 0.8, end at K = 2 on this width (1.33 and 1.85
            // truncate to 1), the smallest kernel that still blurs over two passes.
            blurGuide(guide, W, H, 2 * static_cast<int>(0.5f * 41.0f * (0.05f + 0.05f * c.smoothing)), 2);
        }
        const Image16 got =
            TestSupport::RunInPlace(c.border ? MP_calcPixelSoftBorderlight : MP_calcPixelSoftContour, source, *p);
        const double k = c.mask, op = c.opacity / 100.0;
        const Image16 expected = applyReference(
            source, guide, s,
            [&](const double* v) {
                return c.border ? (v[0] + v[1] + v[2]) * 0.33333 : (v[0] + 2 * v[1] + v[2]) * 0.25;
            },
            [&](double v, double, double E) {
                // The order matters with a partial mask: v = 0.8, E = 2 and k = 0.5 give 1.2 here,
                // stored as 1, while limiting first gives 0.4 + 0.5 = 0.9. At mask 1 both agree.
                if (c.border && op == 1.0) return v * ((1 - k) + k * E);  // limited after mixing
                const double e = v * (1 - k) + std::min(1.0, E * v) * k;
                return v + (e - v) * op;
            });
        TestSupport::ExpectCloseToReference(got, expected, 3, 0.6);
    }
}

// A border at "dunkel" darkens the picture towards it, at "hell" brightens it (default strength); one
// at the centre leaves its side like the middle.
TEST_F(OverlayGain, BorderLightDarkensOrBrightensTowardsTheBorder)
{
    const Image16 grey = TestImages::Filled(60, 40, {30000, 30000, 30000});
    for (const float left : {0.0f, 1.0f}) {
        SCOPED_TRACE(left);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = 0.75f;
        p->p[1][0] = 0.05f;
        p->p[2][0] = left;
        p->p[3][0] = p->p[4][0] = p->p[5][0] = 0.5f;
        TestSupport::SetFlatMask(*p, 6, 1.0f);
        p->p[7][1] = 100.0f;
        const Image16 got = TestSupport::RunInPlace(MP_calcPixelSoftBorderlight, grey, *p);
        // Read one pixel inside the side borders and at half height, away from the top and bottom.
        // The edge is compared with the middle, not with 30000, because the 0.001 in the gain
        // lowers even a neutral pixel: at s = -3.6 the factor is about 0.992.
        const int edge = got.at(1, 20, 1), middle = got.at(30, 20, 1), right = got.at(58, 20, 1);
        if (left == 0.0f)
            EXPECT_LT(edge, middle - 500);
        else
            EXPECT_GT(edge, middle + 500);
        EXPECT_NEAR(right, middle, 100);  // a border at the centre is neutral
    }
}

TEST_F(OverlayGain, FailedAllocationsLeaveThePicture)
{
    const Image16 source = TestImages::Noise(33, 21, 4);
    struct Case {
        const char* name;
        TestSupport::KernelDriver driver;
        int maskRow, layerRow, minFailures;
    } cases[] = {
        {"luminance contrast", MP_calcPixelLuminanceContrast, 3, 4, 3},
        {"soft contour", MP_calcPixelSoftContour, 2, 3, 4},
        {"soft border light", MP_calcPixelSoftBorderlight, 6, 7, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::CpuRecord();
        // With 0.7 no operator is neutral, and at 33 pixels width each one blurs its guide (K = 4,
        // 2 and 6), so the sweep reaches the blur too.
        for (int r = 0; r < 6; ++r) p->p[r][0] = 0.7f;
        TestSupport::SetFlatMask(*p, c.maskRow, 1.0f);
        p->p[c.layerRow][1] = 100.0f;
        TestSupport::ExpectEveryFailedAllocationLeavesThePicture(c.driver, source, *p, c.minFailures);
    }
}

// Under an address-space limit of 5 GiB above what the process maps, pictures of 46341 x 46341 and
// 40000 x 40000 pixels: each guide alone would fit, the guide and the blur's work plane together do
// not. The drivers refuse before they fill a guide, so that nothing of the guide's gigabytes is taken.
TEST_F(OverlayGain, AGuideTheBlurCouldNotFollowIsRefusedBeforeItIsFilled)
{
    if (BRELVIO_UNDER_SANITIZER) GTEST_SKIP() << "the sanitizers' allocators do not live under an address-space limit";
    if (TestSupport::PeakResidentKb(true) < 0) GTEST_SKIP() << "no peak figure in /proc/self/status";
    // One guide of 46341 x 46341 shorts takes 4 GiB and one of 40000 x 40000 about 3 GiB, so each
    // fits below 5 GiB but two do not. The larger pixel count also exceeds the int range, the
    // smaller does not.
    const TestSupport::ScopedAddressSpaceLimit limit(std::uint64_t(5) << 30);
    ASSERT_TRUE(limit.Set());
    // Just 54 pixels back the huge sizes passed below. The drivers therefore have to refuse before
    // they read or write the picture.
    Image16 tiny = TestImages::Noise(6, 9, 2);
    const Image16 before = tiny;
    struct Case {
        const char* name;
        TestSupport::KernelDriver driver;
    } drivers[] = {{"soft border light", MP_calcPixelSoftBorderlight},
                   {"soft contour", MP_calcPixelSoftContour},
                   {"luminance contrast", MP_calcPixelLuminanceContrast}};
    for (const Case& c : drivers)
        for (const int side : {46341, 40000}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << side << " x " << side);
            auto p = KernelRecords::CpuRecord();
            for (int r = 0; r < 6; ++r) p->p[r][0] = 0.7f;
            const long start = TestSupport::PeakResidentKb(true);
            EXPECT_EQ(c.driver(side, side, tiny.data(), tiny.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
            // The allowance is 64 MiB against a guide of 3 or 4 GiB, so a guide filled before the
            // refusal would show in the peak.
            EXPECT_LT(TestSupport::PeakResidentKb(false) - start, 64 * 1024) << "kB taken before the refusal";
            EXPECT_EQ(tiny.pixels, before.pixels);
        }
}

}  // namespace
