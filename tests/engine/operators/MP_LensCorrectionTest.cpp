#include "MP_LensCorrection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KernelRecords.h"
#include "MP_GeometryMapping.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MappedRamp.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

// LensCorrection at strength s, reference point (x, y), normal layer at 100 %.
std::unique_ptr<MP_Params> lensRecord(float s, float x = 0.5f, float y = 0.5f)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = s;
    p->p[1][0] = x;
    p->p[1][1] = y;
    p->p[2][1] = 100.0f;
    return p;
}

// ChromaticMove with "Beugung", "Rot", "Grün", "Blau", the position in the middle.
std::unique_ptr<MP_Params> chromaticRecord(float diffraction, float red, float green, float blue)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = diffraction;
    p->p[1][0] = red;
    p->p[2][0] = green;
    p->p[3][0] = blue;
    p->p[4][0] = p->p[4][1] = 0.5f;
    p->p[5][1] = 100.0f;
    return p;
}

Image16 lens(const MP_Params& controls, const Image16& source)
{
    MP_Params p = controls;
    Image16 out = source;
    EXPECT_EQ(MP_calcPixelLensCorrection(out.width, out.height, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

Image16 chromatic(const MP_Params& controls, const Image16& source)
{
    MP_Params p = controls;
    Image16 in = source, out = TestImages::Filled(source.width, source.height, {7, 7, 7});  // out of place
    EXPECT_EQ(MP_calcPixelChromaticMove(out.width, out.height, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

class LensCorrection : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

// The model's ends: "Tonne" (0) k = 9.5, so F = 0.5, and c = 1/1.4; "Kissen" (1) the same F and
// c = 1.4; 0.5 no distortion at all.
TEST_F(LensCorrection, LensModelAtTheEnds)
{
    const struct Case {
        float s;
        bool active, pincushion;
        float F, c;
    } cases[] = {
        {0.0f, true, false, 0.5f, 1.0f / 1.4f}, {1.0f, true, true, 0.5f, 1.4f}, {0.5f, false, false, 10.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        const MP_LensModel model(c.s, 300, 200);
        EXPECT_EQ(model.active, c.active);
        EXPECT_EQ(model.pincushion, c.pincushion);
        EXPECT_NEAR(model.F, c.F, 1e-5f);
        EXPECT_NEAR(model.c, c.c, 1e-5f);
        EXPECT_EQ(model.m, 200.0f);
    }
}

// Barrel and pincushion corrections against the lens model written out: the distortion measured
// from the reference point, the scaling about the middle.
TEST_F(LensCorrection, MapsEveryPixelThroughTheLensModel)
{
    constexpr int W = 64, H = 48;
    const auto model = [](float F, float c, bool pincushion, float rx, float ry) -> MappedRamp::Map {
        return [=](float x, float y, float* X, float* Y) {
            const float dx = (x - rx) / H, dy = (y - ry) / H;  // m = min(W, H) = H
            const float R = std::sqrt(dx * dx + dy * dy + F * F);
            const float L = (pincushion ? F / R : R / F) * c;
            *X = (x - W / 2.0f) * L + W / 2.0f;
            *Y = (y - H / 2.0f) * L + H / 2.0f;
        };
    };
    const float quarterF = 10.0f - 9.5f * std::pow(0.5f, 0.125f);  // s = 0.25: 2|s - 0.5| = 0.5
    const float quarterC = 1.0f / (0.4f * 0.0625f + 1.0f);
    const struct Case {
        const char* name;
        float s, x, y;
        MappedRamp::Map expected;
    } cases[] = {
        {"barrel end", 0.0f, 0.5f, 0.5f, model(0.5f, 1.0f / 1.4f, false, W / 2.0f, H / 2.0f)},
        {"pincushion end", 1.0f, 0.5f, 0.5f, model(0.5f, 1.4f, true, W / 2.0f, H / 2.0f)},
        {"a quarter towards barrel, off-centre reference", 0.25f, 0.2f, 0.7f,
         model(quarterF, quarterC, false, W * 0.2f, H * 0.7f)},
    };
    const Image16 source = MappedRamp::Make(W, H);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MappedRamp::Counts n = MappedRamp::Expect(lens(*lensRecord(c.s, c.x, c.y), source), c.expected);
        EXPECT_GT(n.inside, W * H / 5);
    }
}

// A position is inside only when 0 <= X < width - 1 and 0 <= Y < height - 1: at the default 0.5 every
// pixel keeps its value except those of the last column and row, which map onto themselves and turn
// black, wherever the reference point lies.
TEST_F(LensCorrection, DefaultStrengthBlackensOnlyTheLastColumnAndRow)
{
    const Image16 source = TestImages::Noise(33, 21, 11);
    for (const float x : {0.5f, 0.9f}) {
        SCOPED_TRACE(x);
        const Image16 out = lens(*lensRecord(0.5f, x, 1.0f - x), source);
        for (int y = 0; y < source.height; ++y)
            for (int xx = 0; xx < source.width; ++xx)
                for (int c = 0; c < 3; ++c) {
                    const bool edge = xx == source.width - 1 || y == source.height - 1;
                    ASSERT_EQ(out.at(xx, y, c), edge ? 0 : source.at(xx, y, c)) << xx << "," << y << "/" << c;
                }
    }
}

// Each plane is magnified about the middle by its own factor K = (e + 10 - k) / sqrt((e + 10 - k)^2
// + M): on the ramp the red channel shows the red plane at its own position, the green channel the
// green plane at its own.
TEST_F(LensCorrection, ChromaticMoveMagnifiesEachPlaneByItsOwnFactor)
{
    constexpr int W = 64, H = 48;
    const struct Case {
        const char* name;
        float diffraction, offsets[3];
    } cases[] = {{"defaults: red least", 0.3f, {1.0f, 0.0f, 0.0f}},
                 {"strong diffraction, green most", 1.0f, {0.2f, 0.0f, 0.7f}}};
    const Image16 source = MappedRamp::Make(W, H);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image16 out =
            chromatic(*chromaticRecord(c.diffraction, c.offsets[0], c.offsets[1], c.offsets[2]), source);
        const float r = std::pow(c.diffraction + 0.001f, 0.125f);
        const auto factor = [&](int ch, float x, float y) {
            const float dx = (x - W / 2.0f) / H, dy = (y - H / 2.0f) / H;
            const float n = c.offsets[ch] * 0.25f / r + 10.0f - 8.0f * r;
            return n / std::sqrt(n * n + dx * dx + dy * dy);
        };
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float Kr = factor(0, x, y), Kg = factor(1, x, y);
                ASSERT_NEAR(out.at(x, y, 0), MappedRamp::Red((x - W / 2.0f) * Kr + W / 2.0f), 3.0f) << x << "," << y;
                ASSERT_NEAR(out.at(x, y, 1), MappedRamp::Green((y - H / 2.0f) * Kg + H / 2.0f), 3.0f) << x << "," << y;
                ASSERT_EQ(out.at(x, y, 2), 30000);
            }
    }
}

// Equal offsets move the three planes alike: a grey picture stays grey (no fringes); and since every
// channel's position lies between the pixel and the middle, no channel inside the picture is 0.
TEST_F(LensCorrection, ChromaticMoveEqualOffsetsGiveNoFringesAndNoEmptyChannel)
{
    constexpr int W = 45, H = 31;
    const Image16 grey = TestImages::Generated(W, H, [](int x, int y) {
        const auto v = static_cast<unsigned short>(1 + (x * 7919 + y * 104729) % 65535);
        return TestImages::Pixel{v, v, v};
    });
    const Image16 colour = TestImages::Generated(W, H, [](int x, int y) {
        return TestImages::Pixel{static_cast<unsigned short>(1 + x), static_cast<unsigned short>(1 + y), 1};
    });
    const struct Case {
        float diffraction, red, green, blue;
        bool equal;
    } cases[] = {{0.0f, 0.5f, 0.5f, 0.5f, true},
                 {0.3f, 1.0f, 1.0f, 1.0f, true},
                 {1.0f, 0.0f, 0.0f, 0.0f, true},
                 {1.0f, 1.0f, 0.0f, 0.5f, false},
                 {0.0f, 0.0f, 1.0f, 0.2f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.diffraction << " " << c.red << " " << c.green << " " << c.blue);
        const auto p = chromaticRecord(c.diffraction, c.red, c.green, c.blue);
        if (c.equal) {
            const Image16 out = chromatic(*p, grey);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    ASSERT_EQ(out.at(x, y, 0), out.at(x, y, 1)) << x << "," << y;
                    ASSERT_EQ(out.at(x, y, 0), out.at(x, y, 2)) << x << "," << y;
                }
        }
        const Image16 out = chromatic(*p, colour);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int ch = 0; ch < 3; ++ch) ASSERT_GT(out.at(x, y, ch), 0) << x << "," << y << "/" << ch;
    }
}

}  // namespace
