/*
 * Checks the star kernel in two stages against restated arithmetic. First the star layer left by a
 * run is compared with one drawn from the same fixed seed; then the blend is recomputed from the
 * kernel's own layer, so rounding differences between the two layers do not disturb the second
 * comparison. Reading the layer back needs a run of the same size first, because the copy takes
 * its length from the caller. Further tests cover thread counts, in-place runs and a refused
 * buffer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_Params.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Stars.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Plane = std::vector<unsigned short>;

std::unique_ptr<MP_Params> controls(float density, float size, float sharpness, float horizon, float sky[3])
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = density;
    p->p[1][0] = size;
    p->p[2][0] = sharpness;
    p->p[3][0] = 0.5f;
    p->p[3][1] = horizon;
    p->p[4][2] = sky[0];
    p->p[4][3] = sky[1];
    p->p[4][4] = sky[2];
    p->p[5][1] = 100.0f;
    return p;
}

// The star layer restated: seven draws per star from seed 305419896, soft cubic falloff, the
// brightest value wins, offsets wrapping at every edge.
Plane referenceLayer(int W, int H, float density, float Z, std::uint32_t* seedAfter)
{
    Plane layer(static_cast<std::size_t>(W) * H * 3, 0);
    std::uint32_t state = 305419896u;
    const double N = static_cast<double>(density) * density * 10000.0;
    // Comparing j with the unrounded N gives ceil(N) stars: density 0.0105 yields N = 1.1025 and
    // two stars. Since 0.1f lies slightly above 0.1, N is then a little over 100 and 101 stars are
    // drawn; rounding N would change the final seed.
    for (int j = 0; j < N; ++j) {
        int a[7];
        // All seven values are drawn although a[4] is not read, because leaving one out would
        // shift the sequence for the stars that follow.
        for (int& v : a) v = TestSupport::ReferenceRand(state);
        const int xc = static_cast<int>((a[0] & 0x7FFF) / 32767.0 * W);
        const int yc = static_cast<int>((a[1] & 0x7FFF) / 32767.0 * H);
        const double fx = (a[2] & 0x7FFF) / 32767.0, fy = (a[3] & 0x7FFF) / 32767.0;
        const double D = (a[5] & 0x3FFF) / 16384.0 * Z * 40.0 + 0.001;
        double t = (a[6] & 0x3FFF) / 16383.0 * 2.0;
        double base[3] = {0.2, 0.3, 0.5};
        // The draw covers two ramps that meet at white: t = 0.25 gives red 0.4 from the bluish
        // base, and t = 1.75 folds back to 0.25 with red and blue swapped. The factor 131070 below
        // is twice full scale, so a mix of 0.5 or more is capped at 65535.
        if (t >= 1.0) {
            t = 2.0 - t;
            base[0] = 0.5;
            base[2] = 0.2;
        }
        // R exceeds D and the fractions lie between 0 and 1, so offsets -R to R - 1 reach the
        // whole disc. D = 2.4 gives -3 to 2, and with fx = 0.8 the offset -3 is only 2.2 away.
        const int R = static_cast<int>(D + 1.0);
        for (int dy = -R; dy < R; ++dy)
            for (int dx = -R; dx < R; ++dx) {
                const double ex = dx + fx, ey = dy + fy, d = std::sqrt(ex * ex + ey * ey);
                if (d >= D) continue;
                const double w = std::pow(1.0 - d / D, 3.0);
                // A negative number has a negative remainder in C++, hence the second step: yc = 3
                // and dy = -40 with H = 29 give -37, then -8, then 21.
                const int x = ((xc + dx) % W + W) % W, y = ((yc + dy) % H + H) % H;
                for (int c = 0; c < 3; ++c) {
                    const double C = std::min(65535.0, (base[c] * (1.0 - t) + t) * 131070.0);
                    unsigned short& v = layer[(static_cast<std::size_t>(y) * W + x) * 3 + c];
                    // Taking the maximum makes the layer independent of the star order, also where
                    // a large star overlaps itself after wrapping.
                    v = std::max<unsigned short>(v, static_cast<unsigned short>(C * w));
                }
            }
    }
    *seedAfter = state;
    return layer;
}

// The blend restated in double precision from the source, the star layer and the controls.
Image16 referenceBlend(const Image16& source, const Plane& layer, const MP_Params& p)
{
    Image16 out = source;
    auto unitNormal = [](double r, double g, double b, double n[3]) {
        // The 0.001 keeps the length above zero, so black becomes the grey direction instead of a
        // division by zero.
        const double l = std::sqrt((r + 0.001) * (r + 0.001) + (g + 0.001) * (g + 0.001) + (b + 0.001) * (b + 0.001));
        n[0] = (r + 0.001) / l;
        n[1] = (g + 0.001) / l;
        n[2] = (b + 0.001) / l;
    };
    double s[3];
    unitNormal(p.p[4][2], p.p[4][3], p.p[4][4], s);
    const double exponent = 1.0 + 46.0 * p.p[2][0];
    const double Hh = source.height * static_cast<double>(p.p[3][1]);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            double o[3], n[3];
            for (int c = 0; c < 3; ++c) o[c] = source.at(x, y, c) / 65535.0;
            unitNormal(o[0], o[1], o[2], n);
            const double sigma = 1.0 - (std::fabs(s[0] - n[0]) + std::fabs(s[1] - n[1]) + std::fabs(s[2] - n[2])) * 0.33333;
            // The mask comes from a table of 65,536 entries indexed by trunc(sigma * 65535).
            const double mask = std::pow(std::floor(sigma * 65535.0) / 65535.0, exponent);
            // The weight falls linearly from the top row to zero at the horizon. With a horizon of
            // 0 no row passes the test, so the division by Hh is not reached.
            const double f = y < Hh ? (Hh - y) / Hh * mask : 0.0;
            const double l = 0.299 * o[0] + 0.587 * o[1] + 0.114 * o[2];
            const double L = (1.0 - l * l) * f;
            for (int c = 0; c < 3; ++c) {
                const double star = layer[(static_cast<std::size_t>(y) * source.width + x) * 3 + c] / 65535.0;
                out.at(x, y, c) = static_cast<unsigned short>(std::clamp((o[c] * (1.0 - L) + star * L) * 65535.0, 0.0, 65535.0));
            }
        }
    return out;
}

Plane layerOfLastCall(int W, int H) { return Plane(MP_starLayer(), MP_starLayer() + static_cast<std::size_t>(W) * H * 3); }

class Stars : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

}  // namespace

TEST_F(Stars, StarCountSeedAndLayer)
{
    // N = Dichte^2 * 10000 stars, ceil(N) of them; 0 at "Dichte" 0. Small pictures: stars wrap.
    struct Case {
        float density, size;
    } cases[] = {{0.0f, 0.35f}, {0.0105f, 0.35f}, {0.1f, 0.35f}, {0.2f, 0.05f}, {0.05f, 1.0f}};
    float sky[3] = {0.2f, 0.3f, 0.5f};
    const Image16 source = TestImages::Filled(41, 29, {0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        std::uint32_t seedAfter = 0;
        const Plane expected = referenceLayer(41, 29, c.density, c.size, &seedAfter);
        const auto p = controls(c.density, c.size, 0.5f, 0.5f, sky);
        TestSupport::RunOutOfPlace(MP_calcPixelStars, source, *p);
        // The seed shows that the kernel made seven draws per star from a fresh start; at density
        // 0 it must still be 305419896.
        EXPECT_EQ(static_cast<std::uint32_t>(MP_UI_GetRandomSeed()), seedAfter);
        const Plane got = layerOfLastCall(41, 29);
        const int largest = TestSupport::LargestDifference(got, expected);
        EXPECT_LE(largest, 1);
        const bool any = std::any_of(got.begin(), got.end(), [](unsigned short v) { return v != 0; });
        EXPECT_EQ(any, c.density > 0.0f);
    }
}

TEST_F(Stars, StarsOnlyInTheDarkSkyAboveTheHorizon)
{
    // Sky-coloured rows in the upper part, white and source-coloured pixels mixed in; the
    // horizon at 0.6. Also a black sky colour, whose direction favours grey pixels.
    const Image16 source = TestImages::Generated(53, 40, [](int x, int y) -> TestImages::Pixel {
        if (x % 7 == 0) return {65535, 65535, 65535};
        if (x % 5 == 0) return {9000, 9000, 9000};
        return {static_cast<unsigned short>(6000 + 40 * y), static_cast<unsigned short>(9000 + 30 * x), 16000};
    });
    float blue[3] = {0.2f, 0.3f, 0.5f}, black[3] = {0.0f, 0.0f, 0.0f};
    for (float* sky : {blue, black}) {
        const auto p = controls(0.4f, 0.5f, 0.2f, 0.6f, sky);
        const Image16 got = TestSupport::RunOutOfPlace(MP_calcPixelStars, source, *p);
        const Plane layer = layerOfLastCall(53, 40);
        TestSupport::ExpectCloseToReference(got, referenceBlend(source, layer, *p), 4, 0.25);
        // 0.6f is slightly above 0.6, so row 24 still gets a weight of about 4e-8 in the
        // reference, far too small to matter.
        const int horizonRow = 24;  // 40 * 0.6
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 53; ++x)
                for (int c = 0; c < 3; ++c)
                    if (y >= horizonRow || x % 7 == 0) {
                        // White pixels keep their value above the horizon too: l is 1 there, which
                        // makes the blend weight 0.
                        ASSERT_EQ(got.at(x, y, c), TestSupport::Requantised(source.at(x, y, c))) << x << "," << y;
                    }
        EXPECT_NE(got.pixels, TestSupport::Requantised(source).pixels);  // some stars made it into the sky
    }
}

TEST_F(Stars, SameSkyForAnyThreadCount)
{
    float sky[3] = {0.2f, 0.3f, 0.5f};
    const Image16 source = TestImages::Noise(67, 45, 4);
    const auto p = controls(0.5f, 0.4f, 0.1f, 0.8f, sky);
    p->p[5][0] = 3.0f;
    p->p[5][1] = 60.0f;
    MP_UI_SetIdealThreadCount(1);
    const Image16 one = TestSupport::RunOutOfPlace(MP_calcPixelStars, source, *p);
    MP_UI_SetIdealThreadCount(6);
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelStars, source, *p).pixels, one.pixels);
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelStars, source, *p).pixels, one.pixels);
}

TEST_F(Stars, NoLayerGivesOutOfMemoryAndWritesNothing)
{
    float sky[3] = {0.2f, 0.3f, 0.5f};
    Image16 source = TestImages::Noise(30, 20, 8), dst = TestImages::Filled(30, 20, {1, 2, 3});
    const Image16 original = source, before = dst;
    const auto p = controls(0.5f, 0.4f, 0.5f, 0.5f, sky);
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);
    // Called directly so that the test owns the destination, whose 1, 2, 3 pixels would reveal a
    // write.
    EXPECT_EQ(MP_calcPixelStars(30, 20, source.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    MP_ClearBuffer();
    EXPECT_EQ(dst.pixels, before.pixels);
    EXPECT_EQ(source.pixels, original.pixels);
}
