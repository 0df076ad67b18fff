/*
 * Checks the magnet, twirl, airbag, wave and glass operators against closed-form mappings from an
 * output pixel to its source position. Most pictures are ramps whose red follows x and green
 * follows y, so a colour tells where it was read. Small record helpers fill the slider rows and
 * the layer row, whose index differs between operators. The glass tests share a fixture that
 * supplies the structure texture in slot 2, without which that operator fails. A last test
 * compares out-of-range controls with their limited counterparts.
 */
#include "MP_Distortions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "KernelRecords.h"
#include "MP_Params.h"
#include "MP_Status.h"
#include "MP_Textures.h"
#include "MappedRamp.h"
#include "OperatorRuns.h"
#include "TestImages.h"
#include "TextureSlots.h"

namespace {

using TestImages::Image16;
// Unequal sides let a mix-up of width and height show; min(W, H) is 48.
constexpr int W = 64, H = 48;
constexpr float cx = W * 0.5f, cy = H * 0.5f;
constexpr float kPi = 3.14159265f;

// A record with the given rows (row, first value[, second value]) over zeros, the layer at 100 %.
struct Row {
    int row;
    float v0, v1 = 0.0f;
};
// The layer row is 4 for magnet and twirl, 3 for airbag and glass, 6 for the wave. Its second
// value is written last, so it replaces one given for that row in the list.
std::unique_ptr<MP_Params> record(int layerRow, std::initializer_list<Row> rows)
{
    auto p = KernelRecords::CpuRecord();
    for (const Row& r : rows) {
        p->p[r.row][0] = r.v0;
        p->p[r.row][1] = r.v1;
    }
    p->p[layerRow][1] = 100.0f;
    return p;
}

// Wave records: frequencies, amplitudes, zoom, the reflection spline flat at `reflection`.
std::unique_ptr<MP_Params> waveRecord(float fx, float fy, float ax, float ay, float zoom, float reflection)
{
    auto p = record(6, {{0, fx}, {1, fy}, {2, ax}, {3, ay}, {4, zoom}});
    TestSupport::SetFlatMask(*p, 5, reflection);
    return p;
}

// The map leads from output to source, so s below 1 enlarges. At zoom 1.5, s = 1 / 1.5 and x = 0
// reads from 32 - 32 / 1.5 = 10.67.
MappedRamp::Map scaling(float s)
{
    return [=](float x, float y, float* X, float* Y) {
        *X = cx + (x - cx) * s;
        *Y = cy + (y - cy) * s;
    };
}

// Every distortion against its mapping in closed form (the wave with its highlights off): pixels
// mapped inside show the ramp there, pixels mapped outside are black.
TEST(Distortions, MapEveryPixelToItsSourcePosition)
{
    const float m = static_cast<float>(std::min(W, H));
    struct Case {
        const char* name;
        TestSupport::KernelDriver driver;
        std::unique_ptr<MP_Params> controls;
        MappedRamp::Map expected;
        float tolerance = 5.0f;
    };
    Case cases[] = {
        {"magnet at 0.5: only the zoom", MP_calcPixelMagnet,
         record(4, {{0, 0.5f}, {1, 0.7f}, {2, 0.5f}, {3, 0.5f, 0.5f}}), scaling(1.0f / 1.5f)},
        {"magnet of size 0: nothing moves", MP_calcPixelMagnet, record(4, {{0, 1.0f}, {1, 0.0f}, {3, 0.5f, 0.5f}}),
         scaling(1.0f)},
        {"magnet pushing, off centre", MP_calcPixelMagnet, record(4, {{0, 1.0f}, {1, 0.6f}, {3, 0.3f, 0.6f}}),
         [=](float x, float y, float* X, float* Y) {
             // The circle has R = 48 * 0.6 = 28.8 around (19.2, 28.8).
             const float px = W * 0.3f, py = H * 0.6f, R = m * 0.6f, S = 0.05f;
             const float dx = px - x, dy = py - y, d = std::hypot(dx, dy);
             *X = x;
             *Y = y;
             // The centre itself is left out because the direction dx / d is undefined there.
             if (d <= R && d > 0.0f) {
                 // The shift is zero at the centre and at the rim and greatest at d = R / 2, where
                 // it is 28.8 * 0.05 = 1.44 pixels. It moves the source position towards the
                 // centre, which pushes the picture outwards.
                 const float shift = (1.0f - std::pow(std::fabs(2.0f * (d / R - 0.5f)), 8.0f)) * R * S;
                 *X += dx / d * shift;
                 *Y += dy / d * shift;
             }
         }},
        {"twirl at twist 0.5, zoom 0: the 0.9995 shrink", MP_calcPixelTwirl,
         record(4, {{0, 0.5f}, {1, 0.5f}, {3, 0.5f, 0.5f}}), scaling(0.9995f)},
        {"twirl to the left, zoom 1.25", MP_calcPixelTwirl,
         record(4, {{0, 0.8f}, {1, 0.0f}, {2, 0.25f}, {3, 0.5f, 0.5f}}),
         [=](float x, float y, float* X, float* Y) {
             // R is 48 * 0.801 * 0.5 = 19.224 pixels and T the turn in radians per pixel of
             // distance. The 0.9995 shrink applies at every distance, on top of the zoom.
             const float R = m * 0.801f * 0.5f, T = 0.005f, s = 0.9995f / 1.25f;
             const float dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
             float a = std::atan2(dy, dx);
             // The turn fades to zero at both the centre and R, so the picture stays continuous.
             // It peaks at d = R / 3 with about 0.014 radians.
             if (d < R) a += T * d * (1.0f - d / R) * (1.0f - d / R);
             *X = cx + std::cos(a) * d * s;
             *Y = cy + std::sin(a) * d * s;
         }},
        {"airbag at 0 and zoom 0: the identity up to the table steps", MP_calcPixelAirbag,
         record(3, {{0, 0.0f}, {1, 0.0f}, {2, 0.5f, 0.5f}}), scaling(1.0f), 40.0f},
        {"airbag bulging at the top left", MP_calcPixelAirbag, record(3, {{0, 1.0f}, {1, 0.5f}, {2, 0.25f, 0.25f}}),
         [=](float x, float y, float* X, float* Y) {
             // Distances are taken in fractions of width and height, so the bulge is an ellipse in
             // pixels.
             const float dx = (x - W * 0.25f) / W, dy = (y - H * 0.25f) / H, r = std::hypot(dx, dy);
             // The small addend keeps the centre from dividing zero by zero. At r = 0.25, f is
             // 0.125 / 1.5 / 0.2501 = 0.333, so x = 32 reads from about 16 + 16 / 3 = 21.3.
             const float f = std::pow(r, 1.5f) / 1.5f / (r + 0.0001f);
             *X = dx * f * W + W * 0.25f;
             *Y = dy * f * H + H * 0.25f;
         },
         40.0f},
        {"wave without amplitudes: only the zoom", MP_calcPixelWaveDistort,
         waveRecord(0.3f, 0.3f, 0.0f, 0.0f, 1.0f, 0.0f), scaling(0.5f)},
        {"wave displacing", MP_calcPixelWaveDistort, waveRecord(0.4f, 0.2f, 0.3f, 0.2f, 0.0f, 0.0f),
         [](float x, float y, float* X, float* Y) {
             // The frequency slider gives 3 waves across the side at 1, so 0.4 gives 1.2 across
             // the width. The amplitudes are W * 0.03 = 1.92 and H * 0.02 = 0.96 pixels.
             const float fx = 0.4f * 6.0f * kPi, fy = 0.2f * 6.0f * kPi;
             *X = W * 0.03f * std::sin(fx / W * (x + y)) + x;
             *Y = H * 0.02f * std::cos(fy / H * (y - x)) + y;
         }},
    };
    const Image16 source = MappedRamp::Make(W, H);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MappedRamp::Counts n =
            MappedRamp::Expect(TestSupport::RunInPlace(c.driver, source, *c.controls), c.expected, c.tolerance);
        // At least a fifth of the picture must map inside, or a result that is nearly all black
        // could pass.
        EXPECT_GT(n.inside, W * H / 5);
    }
}

// The wave's highlights: with the reflection spline at 1 every colour is brightened by q in
// 1.001 .. 1.501 (at most 1), at 0 not at all; the animation counter moves the waves.
TEST(Distortions, WaveHighlightsAndAnimation)
{
    const Image16 source = TestImages::Filled(W, H, {20000, 30000, 40000});
    // Without amplitudes or zoom nothing moves, so the result may differ from the source by the
    // requantisation alone.
    const Image16 plain = TestSupport::RunInPlace(MP_calcPixelWaveDistort, source, *waveRecord(0.3f, 0.3f, 0, 0, 0, 0));
    EXPECT_EQ(plain.pixels, TestSupport::Requantised(source).pixels);
    const Image16 lit = TestSupport::RunInPlace(MP_calcPixelWaveDistort, source, *waveRecord(0.3f, 0.3f, 0, 0, 0, 1));
    int brighter = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The factor is measured on red and then demanded of blue. One unit of rounding in red
            // becomes two in blue, which the tolerance of 3 covers.
            const double q = lit.at(x, y, 0) / 20000.0;
            ASSERT_GE(q, 1.0005) << x << "," << y;
            ASSERT_LE(q, 1.5015) << x << "," << y;
            EXPECT_NEAR(lit.at(x, y, 2), std::min(65535.0, 40000.0 * q), 3.0);
            brighter += q > 1.1;
        }
    // The lower bound on q would also hold for an almost unlit picture, so a tenth of the pixels
    // must be clearly brighter.
    EXPECT_GT(brighter, W * H / 10);

    auto later = waveRecord(0.3f, 0.3f, 0.2f, 0.2f, 0, 1);
    later->anim_count = 3.0f;
    // Moving waves would show on a uniform picture through the highlights alone; the ramp also
    // reveals displacement.
    const Image16 ramp = MappedRamp::Make(W, H);
    const Image16 frame0 =
        TestSupport::RunInPlace(MP_calcPixelWaveDistort, ramp, *waveRecord(0.3f, 0.3f, 0.2f, 0.2f, 0, 1));
    EXPECT_GT(TestSupport::LargestDifference(TestSupport::RunInPlace(MP_calcPixelWaveDistort, ramp, *later).pixels,
                                             frame0.pixels),
              1000);
}

// GoogleTest builds a new fixture for each test, so the slots are set up and released around every
// single one.
class GlassPane : public ::testing::Test {
protected:
    // Slot 2 with a structure whose red and blue are constant: a uniform slope, or flat at 0.5.
    void fillStructure(unsigned red, unsigned blue)
    {
        // The texels are 6 bytes, three 16-bit values. All are alike, so the expected slope does
        // not depend on which texel a pixel hits.
        slots_.Fill(2, 7, 5, 6, [=](int, int, unsigned rgb[3]) {
            rgb[0] = red;
            rgb[1] = 30000;
            rgb[2] = blue;
        });
    }
    static std::unique_ptr<MP_Params> glassRecord(float refraction, float lightX = 0.5f, float lightY = 0.5f)
    {
        return record(3, {{0, 0.2f}, {1, refraction}, {2, lightX, lightY}});
    }
    TextureSlots::ScopedTextureSlots slots_;
};

// "Brechung" 0 returns the source; a flat structure only shades, by b^2 M + 1 with M = 0.5 for a
// light overhead; a uniform slope shifts the picture by 0.05 b (red - 0.5) of its width and shades
// by 1 / sqrt(2) - 0.5 (normal (-1, 0) under the light overhead).
TEST_F(GlassPane, RefractsAndShadesThroughTheStructure)
{
    const Image16 ramp = MappedRamp::Make(W, H);
    fillStructure(49151, 32768);  // red 0.75: slope nx = -1
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelGlasStruct, ramp, *glassRecord(0.0f)).pixels,
              TestSupport::Requantised(ramp).pixels);
    const Image16 shifted = TestSupport::RunInPlace(MP_calcPixelGlasStruct, ramp, *glassRecord(1.0f));
    // This is 1 + b^2 M with b = 1 and M = 1 / sqrt(2) - 0.5, about 1.207.
    const double shade = 1.0 / std::sqrt(2.0) + 0.5;
    // About 64 * 0.05 * 0.25 = 0.8 pixels to the right.
    const float shift = W * 0.05f * (49151.0f / 65535.0f - 0.5f);
    // The last two columns are skipped, as the shifted position of column 63 lies beyond the
    // ramp's last column.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x + 2 < W; ++x) {
            ASSERT_NEAR(shifted.at(x, y, 0), std::min(65535.0, MappedRamp::Red(x + shift) * shade), 4) << x << "," << y;
            // Blue at one half means no vertical slope, so green is shaded but not shifted.
            ASSERT_NEAR(shifted.at(x, y, 1), std::min(65535.0, MappedRamp::Green(y) * shade), 4) << x << "," << y;
        }
    fillStructure(32768, 32768);
    // At b = 0.6 the factor is 1 + 0.36 * 0.5 = 1.18.
    const Image16 flat = TestSupport::RunInPlace(MP_calcPixelGlasStruct, ramp, *glassRecord(0.6f));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_NEAR(flat.at(x, y, 1), std::min(65535.0, MappedRamp::Green(y) * (1.0 + 0.36 * 0.5)), 3);
}

// Without a structure in slot 2 the pane says so and writes nothing.
TEST_F(GlassPane, WithoutAStructureNothingIsWritten)
{
    MP_UI_FreeTextureData(2);
    // The destination starts with values unlike the source, so copying the source through would be
    // noticed as well.
    Image16 in = TestImages::Noise(W, H, 2), out = TestImages::Filled(W, H, {5, 6, 7});
    const Image16 before = out;
    auto p = glassRecord(0.5f);
    EXPECT_EQ(MP_calcPixelGlasStruct(W, H, in.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(out.pixels, before.pixels);
}

// The structure file the texture script draws for slot 2: 993 x 993 16-bit texels whose red and
// blue are slopes about 0.5 and which continue across the wrap as smoothly as inside.
TEST_F(GlassPane, StructureFileIsASeamlessNormalMap)
{
    const std::string why = slots_.LoadFromFile(2);
    // An absent numpy skips the test; any other message fails the assertion that follows. The
    // order matters, since both cases return a non-empty text.
    if (why.find("numpy") != std::string::npos) GTEST_SKIP() << "the texture script needs python3-numpy: " << why;
    ASSERT_EQ(why, "");
    constexpr int N = 993;
    ASSERT_EQ(MP_UI_GetTextureSizeX(2), N);
    ASSERT_EQ(MP_UI_GetTextureSizeY(2), N);
    // These checks come before the pointer is read, because the indexing below relies on N x N
    // texels of three 16-bit values.
    ASSERT_EQ(MP_UI_GetTextureItemsize(2), 6);
    const auto* t = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(2));
    const auto at = [t](int x, int y, int c) {
        return static_cast<double>(t[(static_cast<std::size_t>(y) * N + x) * 3 + c]);
    };
    double mean[3] = {}, inside = 0.0, across = 0.0;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            for (int c = 0; c < 3; ++c) mean[c] += at(x, y, c) / (65535.0 * N * N);
    for (int i = 0; i < N; ++i)
        for (int c : {0, 2}) {
            inside +=
                std::fabs(at(N / 2, i, c) - at(N / 2 - 1, i, c)) + std::fabs(at(i, N / 2, c) - at(i, N / 2 - 1, c));
            across += std::fabs(at(0, i, c) - at(N - 1, i, c)) + std::fabs(at(i, 0, c) - at(i, N - 1, c));
        }
    EXPECT_NEAR(mean[0], 0.5, 0.02);
    EXPECT_NEAR(mean[2], 0.5, 0.02);
    // Both sums hold the same number of steps, so they compare directly; a visible seam would make
    // the wrap much rougher than the middle.
    EXPECT_LT(across, 2.0 * inside);
    const Image16 source = TestImages::Noise(W, H, 4);
    // The loaded structure must also have a clear effect when the operator uses it.
    EXPECT_GT(TestSupport::LargestDifference(
                  TestSupport::RunInPlace(MP_calcPixelGlasStruct, source, *glassRecord(0.8f)).pixels, source.pixels),
              5000);
}

// Centres, positions and sizing sliders from files may lie anywhere: they are limited to 0..1
// first, so the result equals the one at the nearest end.
TEST(Distortions, ControlsOutOfRangeAreLimited)
{
    const Image16 source = TestImages::Noise(41, 29, 6);
    // NaN is expected to end at 0, the lower limit, as the twirl and glass cases show.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    TextureSlots::ScopedTextureSlots slots;
    // The glass case needs a structure in slot 2; with the slot empty the operator returns an
    // error.
    slots.FillGenerated(2, 2, 13, 11, 6, 5);
    struct Case {
        const char* name;
        TestSupport::KernelDriver driver;
        std::unique_ptr<MP_Params> wild, limited;
    };
    // Each pair differs only in the limited controls. The strengths stay non-neutral, so a wrong
    // centre or position can change the picture.
    Case cases[] = {
        {"magnet centre and size", MP_calcPixelMagnet, record(4, {{0, 0.9f}, {1, 1e30f}, {3, -4.0f, 9.0f}}),
         record(4, {{0, 0.9f}, {1, 1.0f}, {3, 0.0f, 1.0f}})},
        {"twirl centre", MP_calcPixelTwirl, record(4, {{0, 0.5f}, {1, 0.2f}, {3, nan, 3e9f}}),
         record(4, {{0, 0.5f}, {1, 0.2f}, {3, 0.0f, 1.0f}})},
        {"airbag position and distortion", MP_calcPixelAirbag, record(3, {{0, 50.0f}, {1, 0.2f}, {2, 2.0f, -1.0f}}),
         record(3, {{0, 1.0f}, {1, 0.2f}, {2, 1.0f, 0.0f}})},
        {"glass light and structure", MP_calcPixelGlasStruct, record(3, {{0, -3.0f}, {1, 0.7f}, {2, 1e20f, nan}}),
         record(3, {{0, 0.0f}, {1, 0.7f}, {2, 1.0f, 0.0f}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TestSupport::RunOutOfPlace(c.driver, source, *c.wild).pixels,
                  TestSupport::RunOutOfPlace(c.driver, source, *c.limited).pixels);
    }
}

}  // namespace
