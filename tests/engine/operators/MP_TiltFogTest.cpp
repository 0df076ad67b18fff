#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "KernelRecords.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Textures.h"
#include "MP_TiltFog.h"
#include "OperatorRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

using TestImages::Image16;
constexpr unsigned kFogGreen = 200;  // the fog picture of the tests: one grey everywhere

struct Controls {
    float width = 0.5f, density = 0.8f, structure = 0.5f;
    float line[4] = {0.1f, 0.85f, 0.9f, 0.85f};
    float colour[3] = {0.9f, 0.9f, 0.9f};
    float opacity = 100.0f;
};

std::unique_ptr<MP_Params> record(const Controls& c)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 0.0f;
    p->p[1][0] = c.width;
    p->p[2][0] = c.density;
    p->p[3][0] = c.structure;
    for (int k = 0; k < 4; ++k) p->p[4][k] = c.line[k];
    for (int k = 0; k < 3; ++k) p->p[5][2 + k] = c.colour[k];
    p->p[6][1] = c.opacity;
    return p;
}

// The fog restated in double precision (the picture's green, read on the 16-bit scale, is
// kFogGreen * 256 / 65535 everywhere).
Image16 reference(const Image16& src, const Controls& c)
{
    Image16 out = src;
    const double bw = 4.0 - 4.0 * c.width, T = kFogGreen * 256.0 / 65535.0;
    const double dx = c.line[2] - c.line[0], dy = c.line[3] - c.line[1];
    double L2 = dx * dx + dy * dy;
    if (L2 <= 0) L2 = 0.001;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double xn = static_cast<double>(x) / src.width, yn = static_cast<double>(y) / src.height;
            const double t = ((xn - c.line[0]) * dx + (yn - c.line[1]) * dy) / L2;
            const double delta = std::hypot(xn - (c.line[0] + t * dx), yn - (c.line[1] + t * dy)) * 2.0 * bw;
            const double band = delta > 1.0 ? 0.0 : 1.0 - delta * delta;
            double o[3];
            for (int k = 0; k < 3; ++k) o[k] = src.at(x, y, k) / 65535.0;
            const double l = 0.299 * o[0] + 0.587 * o[1] + 0.114 * o[2];
            const double U = band * c.density * (1.0 - l * c.structure) * T;
            const double a = c.opacity / 100.0;
            for (int k = 0; k < 3; ++k) {
                const double e = o[k] * (1.0 - U) + c.colour[k] * U;
                out.at(x, y, k) = static_cast<unsigned short>(std::clamp((o[k] + (e - o[k]) * a) * 65535.0, 0.0, 65535.0));
            }
        }
    return out;
}

class TiltFog : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        slots_.Fill(MP_FOG_FIRST_SLOT, 37, 29, 3, [](int, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = kFogGreen; });
    }
    TextureSlots::ScopedTextureSlots slots_;
};

}  // namespace

TEST_F(TiltFog, BandAlongTheLineAsDescribed)
{
    Controls base;
    Controls wide = base;  // "Breite" 100 %: band 1 everywhere
    wide.width = 1.0f;
    Controls point = base;  // coinciding ends: the band around the first point (L2 = 0.001)
    point.line[2] = point.line[0] = 0.3f;
    point.line[3] = point.line[1] = 0.4f;
    Controls slanted = base;  // a short slanted line, continued beyond its ends; a layer at 60 %
    slanted.line[0] = 0.45f;
    slanted.line[1] = 0.3f;
    slanted.line[2] = 0.55f;
    slanted.line[3] = 0.5f;
    slanted.opacity = 60.0f;
    Controls bright = base;  // "Struktur" 1 and 0
    bright.structure = 1.0f;
    Controls plain = base;
    plain.structure = 0.0f;
    plain.colour[0] = 0.2f;
    const Image16 source = TestImages::Generated(64, 40, [](int x, int y) -> TestImages::Pixel {
        if ((x + y) % 9 == 0) return {65535, 65535, 65535};
        return {static_cast<unsigned short>(700 * x), static_cast<unsigned short>(1500 * y), 20000};
    });
    for (const Controls& c : {base, wide, point, slanted, bright, plain}) {
        const Image16 got = TestSupport::RunOutOfPlace(MP_calcPixelTiltFog, source, *record(c));
        TestSupport::ExpectCloseToReference(got, reference(source, c), 2, 0.6);
    }
}

TEST_F(TiltFog, ReachOfTheDefaultBandInfiniteLineAndWhite)
{
    // Line along y = 0.5 from x 0.4 to 0.6, "Breite" 0.5: fog within 0.25 of the height above and
    // below, also left and right of the drawn ends; "Struktur" 1 spares pure white.
    Controls c;
    c.line[0] = 0.4f;
    c.line[2] = 0.6f;
    c.line[1] = c.line[3] = 0.5f;
    c.structure = 1.0f;
    const Image16 source = TestImages::Generated(50, 80, [](int x, int) -> TestImages::Pixel {
        return x == 10 ? TestImages::Pixel{65535, 65535, 65535} : TestImages::Pixel{8000, 9000, 10000};
    });
    const Image16 got = TestSupport::RunOutOfPlace(MP_calcPixelTiltFog, source, *record(c));
    for (int y = 0; y < 80; ++y) {
        const bool inBand = std::fabs(y / 80.0 - 0.5) < 0.25;
        for (int x = 0; x < 50; ++x) {
            const bool fogged = got.at(x, y, 0) != TestSupport::Requantised(source.at(x, y, 0));
            EXPECT_EQ(fogged, inBand && x != 10) << x << "," << y;
        }
    }
    EXPECT_GT(got.at(0, 40, 0), got.at(0, 55, 0));  // strongest on the line
    EXPECT_GT(got.at(0, 55, 0), got.at(0, 59, 0));
}

// An empty fog slot: no fog and success; the picture stays as it is in place, and a separate destination
// receives the source rather than keep what it held.
TEST_F(TiltFog, EmptySlotLeavesThePictureAsItIs)
{
    MP_UI_FreeTextureData(MP_FOG_FIRST_SLOT + 3);
    auto p = record(Controls{});
    p->p[0][0] = 3.0f / 7.0f;  // the fourth picture
    const Image16 source = TestImages::Noise(20, 16, 2);
    Image16 src = source, dst = TestImages::Filled(20, 16, {1, 2, 3});
    MP_Params first = *p, second = *p;
    EXPECT_EQ(MP_calcPixelTiltFog(20, 16, src.data(), dst.data(), 6, 6, &first), MP_SUCCESS);
    EXPECT_EQ(dst.pixels, source.pixels);
    EXPECT_EQ(MP_calcPixelTiltFog(20, 16, src.data(), src.data(), 6, 6, &second), MP_SUCCESS);
    EXPECT_EQ(src.pixels, source.pixels);
    // A filled picture of an 8-bit slot in its place lays fog.
    slots_.Fill(MP_FOG_FIRST_SLOT + 3, 8, 8, 3, [](int, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = 255; });
    EXPECT_EQ(MP_calcPixelTiltFog(20, 16, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_NE(dst.pixels, source.pixels);
}
