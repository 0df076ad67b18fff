/*
 * Runs the RAW geometry kernel on small synthetic pictures and compares the result with source
 * positions worked out by hand. neutral() supplies a control record, a test changes single rows of
 * it, and run() sends it with a copy of the picture through the dispatcher, in place. The source
 * is a linear ramp, so an output colour tells which source position was sampled, and black marks a
 * position outside the picture. The last two tests call the operator directly, for tiny pictures
 * and for refused arguments. Thread count and panorama mode are engine-wide settings, which the
 * fixture sets before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "MP_KernelDispatcher.h"
#include "MP_Params.h"
#include "MP_RAWGeometry.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

using Picture = std::vector<unsigned short>;
constexpr int kW = 64, kH = 48;
// Half the size, not (size - 1) / 2: the centre (32, 24) is itself a pixel, with 32 columns to its
// left but 31 to its right.
constexpr float kS = kW * 0.5f, kO = kH * 0.5f;
constexpr float kShrink = 0.9995f;  // the mapping's fixed scale about the centre

// A linear ramp: red grows with x, green with y, so a bilinear sample at (X, Y) is known exactly.
float rampRed(float x) { return 1000.0f + 500.0f * x; }
float rampGreen(float y) { return 1000.0f + 500.0f * y; }
// The brightest value is 1000 + 500 * 63 = 32500, so nothing overflows 16 bits. Blue is a constant
// 30000 and no channel is 0, so black() cannot take a picture pixel for an outside one.
Picture ramp()
{
    Picture pic(static_cast<std::size_t>(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            unsigned short* p = &pic[(static_cast<std::size_t>(y) * kW + x) * 3];
            p[0] = static_cast<unsigned short>(rampRed(static_cast<float>(x)));
            p[1] = static_cast<unsigned short>(rampGreen(static_cast<float>(y)));
            p[2] = 30000;
        }
    return pic;
}

// All controls neutral: the rows the RAW adjustment writes for a record at its defaults.
std::unique_ptr<MP_Params> neutral()
{
    auto p = std::make_unique<MP_Params>();
    // Zero is already neutral for the rows not set below, such as zoom (row 4) and the automatic
    // fit (row 8); the others rest at the slider middle, 0.5.
    std::memset(p.get(), 0, sizeof(MP_Params));
    for (int row : {0, 1, 2, 3, 5}) p->p[row][0] = 0.5f;
    p->p[6][0] = p->p[6][1] = 0.5f;
    p->p[7][0] = p->p[7][1] = 0.5f;
    for (int i = 0; i < 4; ++i) p->p[9][i] = 0.5f;
    return p;
}

Picture run(const MP_Params& controls, const Picture& source)
{
    MP_Params p = controls;
    Picture pic = source;
    // The same buffer is source and destination, so the kernel must not read pixels it has already
    // overwritten. EXPECT, not ASSERT, because a function that returns a value cannot use ASSERT.
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelRAWGeometry", kW, kH, pic.data(), pic.data(), 6, 6, &p, -1, 0, 0),
              MP_SUCCESS);
    return pic;
}

bool black(const Picture& pic, int x, int y)
{
    const unsigned short* p = &pic[(static_cast<std::size_t>(y) * kW + x) * 3];
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

class RAWGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set again before each test, because PictureSmallerThanTheTaskCount raises the count to
        // 8.
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetPanoramaMode(0);
    }
};

// Each case sets some controls and gives the expected source position of every destination pixel
// in closed form; pixels mapped clearly inside must carry the ramp's colour there, pixels mapped
// clearly outside must be black.
TEST_F(RAWGeometry, MapsEveryPixelToItsSourcePosition)
{
    using Map = std::function<void(float x, float y, float* X, float* Y)>;
    const float theta = 3.14159265f / 18.0f;  // rotation slider at 1: 10 degrees
    struct Case {
        const char* name;
        std::function<void(MP_Params&)> set;
        Map expected;
    } cases[] = {
        {"neutral: only the fixed shrink about the centre", [](MP_Params&) {},
         [](float x, float y, float* X, float* Y) {
             *X = kS + (x - kS) * kShrink;
             *Y = kO + (y - kO) * kShrink;
         }},
        {"shift right and up by a tenth",
         [](MP_Params& p) {
             // 0.25 away from neutral moves the picture by a tenth of its size: 6.4 columns, 4.8
             // rows. The formulas go from destination to source, so a shift to the right subtracts
             // from X, and zooming in divides.
             p.p[6][0] = 0.75f;
             p.p[6][1] = 0.25f;
         },
         [](float x, float y, float* X, float* Y) {
             *X = kS + (x - kS) * kShrink - 0.1f * kW;
             *Y = kO + (y - kO) * kShrink + 0.1f * kH;
         }},
        {"aspect at the top", [](MP_Params& p) { p.p[5][0] = 1.0f; },
         [](float x, float y, float* X, float* Y) {
             *X = kS + (x - kS) * kShrink / 1.2f;
             *Y = kO + (y - kO) * kShrink * 1.2f;
         }},
        {"rotation at the top (10 degrees)", [](MP_Params& p) { p.p[3][0] = 1.0f; },
         [theta](float x, float y, float* X, float* Y) {
             const float dx = x - kS, dy = y - kO;
             *X = kS + kShrink * (dx * std::cos(theta) + dy * std::sin(theta));
             *Y = kO + kShrink * (dy * std::cos(theta) - dx * std::sin(theta));
         }},
        {"zoom in by a fifth", [](MP_Params& p) { p.p[4][0] = 0.2f; },
         [](float x, float y, float* X, float* Y) {
             *X = kS + (x - kS) * kShrink / 1.2f;
             *Y = kO + (y - kO) * kShrink / 1.2f;
         }},
        {"horizontal stretch at the top", [](MP_Params& p) { p.p[9][3] = 0.0f; },
         [](float x, float y, float* X, float* Y) {
             *X = (kS + (x - kS) * kShrink) * 0.5f;
             *Y = kO + (y - kO) * kShrink;
         }},
        {"lens at the pincushion end", [](MP_Params& p) { p.p[0][0] = 1.0f; },
         [](float x, float y, float* X, float* Y) {
             // At the centre L = 1 and the offset grows by 1.4. At the middle of the top edge dy =
             // -0.5, so L = 0.5 / sqrt(0.5) = 0.707 and the factor is 0.99: Y is about 0.25, still
             // inside.
             const float m = static_cast<float>(kH), F = 0.5f, c = 1.4f;  // k = 9.5; t = 1 / 1.4
             const float dx = (x - kS) / m, dy = (y - kO) / m;
             const float L = F / std::sqrt(dx * dx + dy * dy + F * F);
             *X = kS + (x - kS) * L * c * kShrink;
             *Y = kO + (y - kO) * L * c * kShrink;
         }},
    };
    const Picture source = ramp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = neutral();
        c.set(*p);
        const Picture out = run(*p, source);
        int inside = 0, outside = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                float X = 0.0f, Y = 0.0f;
                c.expected(static_cast<float>(x), static_cast<float>(y), &X, &Y);
                const unsigned short* px = &out[(static_cast<std::size_t>(y) * kW + x) * 3];
                // Positions within 0.01 of the border count as neither inside nor outside, since
                // float rounding may tip them either way. The neutral corner (0, 0) maps to
                // (0.016, 0.012) and so is still checked.
                if (X > 0.01f && X < kW - 1.01f && Y > 0.01f && Y < kH - 1.01f) {
                    ++inside;
                    // One pixel is 500 levels, so a tolerance of 3 allows a position error of
                    // 0.006 pixel.
                    ASSERT_NEAR(px[0], rampRed(X), 3.0f) << x << "," << y;
                    ASSERT_NEAR(px[1], rampGreen(Y), 3.0f) << x << "," << y;
                    ASSERT_EQ(px[2], 30000) << x << "," << y;
                } else if (X < -0.01f || X > kW - 0.99f || Y < -0.01f || Y > kH - 0.99f) {
                    ++outside;
                    ASSERT_TRUE(black(out, x, y)) << x << "," << y;
                }
            }
        // At least a quarter of the picture, 768 pixels, must have been compared by colour;
        // otherwise a case could pass with hardly any checks.
        EXPECT_GT(inside, kW * kH / 4);
    }
}

// The shrink by 0.9995 keeps the sampled columns between 0.016 and 62.98 and the rows between
// 0.012 and 46.99, so interpolation never needs a neighbour beyond the edge.
TEST_F(RAWGeometry, NeutralControlsKeepEveryPixelInside)
{
    const Picture out = run(*neutral(), ramp());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_FALSE(black(out, x, y)) << x << "," << y;
}

// The automatic fit zooms a rotated picture just far enough that no black corner remains; a zoom
// offset below neutral lets the corners show again.
TEST_F(RAWGeometry, AutomaticFitHidesTheCornersOfARotation)
{
    const auto blackCount = [](const Picture& pic) {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) n += black(pic, x, y) ? 1 : 0;
        return n;
    };
    auto p = neutral();
    // At 10 degrees the corner (0, 0) samples X = 32 - 0.9995 * (32 cos + 24 sin), about -3.7,
    // which is outside and therefore black.
    p->p[3][0] = 1.0f;
    EXPECT_GT(blackCount(run(*p, ramp())), 0) << "without the fit the rotation shows black corners";
    p->p[8][0] = 1.0f;
    const Picture fitted = run(*p, ramp());
    EXPECT_EQ(blackCount(fitted), 0);
    // The centre stays where it was.
    const unsigned short* centre = &fitted[(static_cast<std::size_t>(kH / 2) * kW + kW / 2) * 3];
    // Rotation and zoom both turn about (32, 24), so that pixel samples itself: red 17000, green
    // 13000.
    EXPECT_NEAR(centre[0], rampRed(kS), 3.0f);
    EXPECT_NEAR(centre[1], rampGreen(kO), 3.0f);
    // The fitted zoom is tight: a little less zoom shows the corners again.
    p->p[4][0] = -0.05f;
    EXPECT_GT(blackCount(run(*p, ramp())), 0);
}

// Fewer rows than tasks: the empty bands are skipped, in the fit search too.
TEST_F(RAWGeometry, PictureSmallerThanTheTaskCount)
{
    constexpr int w = 6, h = 4;
    MP_UI_SetIdealThreadCount(8);
    // Interpolating between equal values gives the same value, so the result can be compared
    // exactly, and a single black pixel would show.
    const std::vector<unsigned short> source(std::size_t(w) * h * 3, 20000);
    for (const bool fit : {false, true}) {
        SCOPED_TRACE(fit ? "rotation with fit" : "neutral");
        auto p = neutral();
        if (fit) {
            p->p[3][0] = 0.8f;
            p->p[8][0] = 1.0f;
        }
        std::vector<unsigned short> pic = source;
        ASSERT_EQ(MP_calcPixelRAWGeometry(w, h, pic.data(), pic.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(pic, source);  // a flat picture, nothing black
    }
}

TEST_F(RAWGeometry, RejectsMissingBuffersAndGreyMaps)
{
    auto p = neutral();
    Picture pic = ramp();
    EXPECT_EQ(MP_calcPixelRAWGeometry(kW, kH, nullptr, pic.data(), 6, 6, p.get()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelRAWGeometry(kW, kH, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelRAWGeometry(0, kH, pic.data(), pic.data(), 6, 6, p.get()), MP_NORESOLUTION);
    // 6 bytes are three 16-bit channels; 2 bytes are a single one, which the operator refuses.
    EXPECT_EQ(MP_calcPixelRAWGeometry(kW, kH, pic.data(), pic.data(), 2, 2, p.get()), MP_NORESOLUTION);
    // pic was passed in all four calls, so this shows that a refused call writes no pixel.
    EXPECT_EQ(pic, ramp());
}

}  // namespace
