/*
 * Compares the picture MP_calcPixelMoon draws with a lit disc worked out again in double
 * precision, and checks its limits: new moon, glow, smallest disc, thread count and failure. A set
 * of controls becomes a parameter record, the operator runs on a black or noise picture, and the
 * result is held against the reference, against another run or against single pixels. The fixture
 * keeps the shared state in order: it fills the moon's texture slot with one grey and sets the
 * thread count before a test, and switches panorama mode off after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "KernelRecords.h"
#include "MP_Moon.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_Textures.h"
#include "OperatorRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

using TestImages::Image16;
// An 8-bit level that the reference widens by 256: 200 * 256 / 65535 is about 0.78, the factor P
// on the lit disc.
constexpr unsigned kMoonGrey = 200;  // the test's moon picture: one grey

// The order of the fields matters, because LitDiscAsDescribed fills this struct by position. The
// defaults give a full moon without glow.
struct Controls {
    float size = 0.2f, phase = 0.5f, intensity = 1.0f, colour = 0.25f, glow = 0.0f, px = 0.5f, py = 0.2f;
};

std::unique_ptr<MP_Params> record(const Controls& c)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = c.size;
    p->p[1][0] = c.phase;
    p->p[2][0] = c.intensity;
    p->p[3][0] = c.colour;
    p->p[4][0] = c.glow;
    p->p[5][0] = c.px;
    p->p[5][1] = c.py;
    // Full layer opacity in percent, so the layer row does not weaken the moon.
    p->p[6][1] = 100.0f;
    return p;
}

// The lit disc restated in double precision, on black at full intensity (the picture is then the
// moon layer itself); no glow.
Image16 referenceDisc(int W, int H, const Controls& c, bool panorama)
{
    Image16 out = TestImages::Filled(W, H, {0, 0, 0});
    // For 61 x 47 and size 0.2, R = 1 + 4.7 = 5.7 and L = 6. L is greater than R, so the half-open
    // loops below miss no pixel of the disc.
    const double R = 1.0 + 0.5 * std::min(W, H) * c.size;
    const int L = static_cast<int>(1.0 + R);
    const double theta = 2.0 * 3.1415927 * c.phase;
    // At phase 0.5 this is (0, 0, -2), which makes V negative over the whole disc, so all of it is
    // lit. At phase 0 it is (0, 0, 2) and nothing is.
    const double l[3] = {2.0 * std::sin(theta), -0.4 * std::sin(theta), 2.0 * std::cos(theta)};
    // Two ramps joined at f = 1: white to (255, 240, 96), then on to (255, 96, 32). A colour of
    // 0.25 gives f = 0.5 and a green of 247.5 / 255.
    const double f = 2.0 * c.colour, g = f - 1.0;
    const double colour[3] = {1.0, f < 1.0 ? (240.0 * f + 255.0 * (1.0 - f)) / 255.0 : (240.0 * (1.0 - g) + 96.0 * g) / 255.0,
                              f < 1.0 ? (96.0 * f + 255.0 * (1.0 - f)) / 255.0 : (96.0 * (1.0 - g) + 32.0 * g) / 255.0};
    const double P = kMoonGrey * 256.0 / 65535.0;
    const int cx = static_cast<int>(W * c.px), cy = static_cast<int>(H * c.py);
    for (int i = -L; i < L; ++i)
        for (int k = -L; k < L; ++k) {
            int x = cx + k;
            const int y = cy + i;
            // The remainder of a negative number is negative in C++, hence the added W: x = -3
            // with W = 61 becomes 58. Rows are cut in both modes.
            if (panorama) x = (x % W + W) % W;
            if (x < 0 || x >= W || y < 0 || y >= H) continue;
            const double r = std::hypot(i, k) / R;
            if (r >= 1.0) continue;
            // The depth is the root of 1 - r, not of 1 - r * r, so n is not of unit length and s
            // has to divide by its length.
            const double n[3] = {k / R, i / R, std::sqrt(1.0 - r)};
            const double V = l[0] * n[0] + l[1] * n[1] + l[2] * n[2];
            if (V >= 0.0) continue;
            // At the centre of a full moon V = -2 and both lengths multiply to 2, so s = 0.99 +
            // 0.01 = 1.
            const double s = -(V / std::sqrt((n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) * (l[0] * l[0] + l[1] * l[1] + l[2] * l[2]))) * n[2] * 0.99 + 0.01;
            for (int ch = 0; ch < 3; ++ch) out.at(x, y, ch) = static_cast<unsigned short>(std::min(65535.0, colour[ch] * 65535.0 * P * s));
        }
    return out;
}

// For the 61 x 47 pictures used here the sum stays below 564 million, which fits a 32-bit long
// too.
long sum(const Image16& img)
{
    long s = 0;
    for (unsigned short v : img.pixels) s += v;
    return s;
}

class Moon : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        slots_.Fill(MP_MOON_SLOT, 31, 27, 3, [](int, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = kMoonGrey; });
    }
    // Panorama mode is global, so a test that leaves it on would change the next one; this also
    // runs after a failed assertion.
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
    TextureSlots::ScopedTextureSlots slots_;
};

}  // namespace

TEST_F(Moon, LitDiscAsDescribed)
{
    // Full moon, waxing and waning phases, the three colours, a disc cut at the edge and one
    // wrapped in panorama mode.
    struct Case {
        Controls c;
        bool panorama;
    } cases[] = {{{}, false},
                 {{0.4f, 0.3f, 1.0f, 0.0f, 0.0f, 0.5f, 0.5f}, false},
                 {{0.4f, 0.7f, 1.0f, 1.0f, 0.0f, 0.4f, 0.6f}, false},
                 {{0.3f, 0.5f, 1.0f, 0.5f, 0.0f, 0.02f, 0.98f}, false},
                 {{0.3f, 0.6f, 1.0f, 0.5f, 0.0f, 0.02f, 0.5f}, true}};
    const Image16 black = TestImages::Filled(61, 47, {0, 0, 0});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c.phase);
        MP_UI_SetPanoramaMode(k.panorama ? 1 : 0);
        const Image16 got = TestSupport::RunOutOfPlace(MP_calcPixelMoon, black, *record(k.c));
        TestSupport::ExpectCloseToReference(got, referenceDisc(61, 47, k.c, k.panorama), 2, 0.05);
        // Without this, a black result would pass against a reference that came out black as well.
        EXPECT_GT(sum(got), 0);
    }
    // The wrapped disc reaches the right edge; the cut one does not.
    Controls edge;
    // R is 8.05 and the centre is (1, 23), so column 60 is the wrapped offset -2, well inside the
    // disc.
    edge.size = 0.3f;
    edge.px = 0.02f;
    edge.py = 0.5f;
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelMoon, black, *record(edge)).at(60, 23, 0), 0);
    MP_UI_SetPanoramaMode(1);
    EXPECT_GT(TestSupport::RunOutOfPlace(MP_calcPixelMoon, black, *record(edge)).at(60, 23, 0), 0);
}

TEST_F(Moon, NewMoonGlowAndSmallestDisc)
{
    const Image16 black = TestImages::Filled(61, 47, {0, 0, 0});
    // New moon at both ends of the phase: nothing lit and no glow, however strong.
    for (float phase : {0.0f, 1.0f}) {
        Controls c;
        c.phase = phase;
        c.glow = 0.8f;
        EXPECT_EQ(sum(TestSupport::RunOutOfPlace(MP_calcPixelMoon, black, *record(c))), 0) << phase;
    }
    // "Leuchten" 0 lights only the disc; a glow reaches beyond it.
    Controls c;
    const Image16 plain = TestSupport::RunOutOfPlace(MP_calcPixelMoon, black, *record(c));
    c.glow = 0.3f;
    const Image16 glowing = TestSupport::RunOutOfPlace(MP_calcPixelMoon, black, *record(c));
    const int R = static_cast<int>(1.0 + 0.5 * 47 * 0.2);  // 5
    const int cx = 30, cy = 9;
    // Column 37 lies 7 pixels from the centre, beyond the radius of 5.7, so only a glow can light
    // it.
    EXPECT_EQ(plain.at(cx + R + 2, cy, 0), 0);
    EXPECT_GT(glowing.at(cx + R + 2, cy, 0), 0);
    EXPECT_GT(sum(glowing), sum(plain));
    // "Größe" 0: R = 1, only the centre pixel lit.
    Controls dot;
    // The four nearest neighbours are at distance 1, which already counts as outside.
    dot.size = 0.0f;
    const Image16 one = TestSupport::RunOutOfPlace(MP_calcPixelMoon, black, *record(dot));
    int lit = 0;
    for (int y = 0; y < 47; ++y)
        for (int x = 0; x < 61; ++x) lit += one.at(x, y, 0) > 0;
    EXPECT_EQ(lit, 1);
    EXPECT_GT(one.at(30, 9, 0), 0);
}

TEST_F(Moon, SameMoonForAnyThreadCountAndInPlace)
{
    const Image16 source = TestImages::Noise(80, 60, 3);
    Controls c;
    c.glow = 0.4f;
    c.intensity = 0.7f;
    c.phase = 0.35f;
    auto p = record(c);
    // A layer mode other than 0 and an opacity below 100 bring the layer step into the comparison,
    // along with glow and partial intensity.
    p->p[6][0] = 1.0f;
    p->p[6][1] = 80.0f;
    MP_UI_SetIdealThreadCount(1);
    const Image16 one = TestSupport::RunOutOfPlace(MP_calcPixelMoon, source, *p);
    MP_UI_SetIdealThreadCount(6);
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelMoon, source, *p).pixels, one.pixels);
    // Source and destination are one buffer here, so a pixel read after it was overwritten would
    // show as a difference.
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelMoon, source, *p).pixels, one.pixels);
}

TEST_F(Moon, MissingPictureOrLayerGivesOutOfMemoryAndWritesNothing)
{
    auto p = record(Controls{});
    // The order matters: the first round empties the slot, the second fills it again, so that only
    // memory can be lacking.
    for (bool picture : {false, true}) {
        if (!picture) MP_UI_FreeTextureData(MP_MOON_SLOT);
        MP_ClearBuffer();
        if (picture) {
            slots_.Fill(MP_MOON_SLOT, 31, 27, 3, [](int, int, unsigned rgb[3]) { rgb[0] = rgb[1] = rgb[2] = kMoonGrey; });
            // A request for 2^62 bytes cannot be met; the operator is then called with the buffer
            // in that state.
            ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);
        }
        Image16 src = TestImages::Noise(30, 20, 1), dst = TestImages::Filled(30, 20, {1, 2, 3});
        const Image16 before = dst;
        EXPECT_EQ(MP_calcPixelMoon(30, 20, src.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(dst.pixels, before.pixels);
        MP_ClearBuffer();
    }
}
