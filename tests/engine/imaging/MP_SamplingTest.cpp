/*
 * Checks the texture samplers against pixel values worked out by hand or read straight from the
 * source image. The differing sampler signatures are wrapped in lambdas that return three ints on
 * the 16-bit scale, so one loop can run the same assertion over whole families. The align samplers
 * depend on a weight table that is global state, which the fixture rebuilds before each test
 * because one test replaces it. Exact expectations follow fixed-point weights in which 16384 is a
 * whole step.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MP_AlignSettings.h"
#include "MP_Sampling.h"
#include "MP_Settings.h"
#include "TestImages.h"

using TestImages::Image16;
using TestImages::Pixel;

namespace {

// 1 / 65535, so the integer 65535 maps to 1.0.
constexpr float kScale = 1.5259022e-5f;

// Every sampler family reduced to "three ints at (x, y)" on the 16-bit scale.
using Ints = std::array<int, 3>;
using Sampler16 = std::function<Ints(const Image16&, float, float)>;

struct NamedSampler {
    const char* name;
    Sampler16 sample;
};

// Rounds because the product with kScale is not exact in single precision: 16383 may come back as
// 16382.999, which a plain cast would turn into 16382.
int fromFloat(float v) { return static_cast<int>(std::lround(v / kScale)); }  // the float forms are int * kScale
Ints fromFloat3(float3 v) { return {fromFloat(v.r), fromFloat(v.g), fromFloat(v.b)}; }
Ints ints(const Pixel& p) { return {p[0], p[1], p[2]}; }

// Samplers that share the clamping edge rule. Forms that return fewer than three channels are
// combined in one lambda until red, green and blue are filled.
std::vector<NamedSampler> clampSamplers()
{
    return {
        {"BilinearToInt",
         [](const Image16& t, float x, float y) {
             Ints v;
             MP_tex2D16intBilinearToInt(t.width, t.height, t.data(), &v[0], &v[1], &v[2], x, y);
             return v;
         }},
        {"Bilinear", [](const Image16& t, float x,
                        float y) { return fromFloat3(MP_tex2D16intBilinear(t.width, t.height, t.data(), x, y)); }},
        {"BilinearR, G, GreenToInt",
         [](const Image16& t, float x, float y) {
             // The marker -1 lies outside 0..65535, so a disagreement fails the exact comparison
             // as well as the range check, without an assertion inside the lambda.
             const int g = fromFloat(MP_tex2D16intBilinearG(t.width, t.height, t.data(), x, y));
             // Both green forms must agree; the third slot carries blue only when they do.
             const int b = g == MP_tex2D16intBilinearGreenToInt(t.width, t.height, t.data(), x, y)
                               ? fromFloat(MP_tex2D16intBilinearB(t.width, t.height, t.data(), x, y))
                               : -1;
             return Ints{fromFloat(MP_tex2D16intBilinearR(t.width, t.height, t.data(), x, y)), g, b};
         }},
        {"BilinearRG, B",
         [](const Image16& t, float x, float y) {
             const MP_RG rg = MP_tex2D16intBilinearRG(t.width, t.height, t.data(), x, y);
             return Ints{fromFloat(rg.r), fromFloat(rg.g),
                         fromFloat(MP_tex2D16intBilinearB(t.width, t.height, t.data(), x, y))};
         }},
    };
}

std::vector<NamedSampler> wrapSamplers()
{
    return {
        {"SeemlessToInt",
         [](const Image16& t, float x, float y) {
             Ints v;
             MP_tex2D16intBilinearSeemlessToInt(t.width, t.height, t.data(), &v[0], &v[1], &v[2], x, y);
             return v;
         }},
        {"Seemless",
         [](const Image16& t, float x, float y) {
             return fromFloat3(MP_tex2D16intBilinearSeemless(t.width, t.height, t.data(), x, y));
         }},
        {"SeemlessRB, G",
         [](const Image16& t, float x, float y) {
             const MP_RB rb = MP_tex2D16intBilinearSeemlessRB(t.width, t.height, t.data(), x, y);
             return Ints{fromFloat(rb.r), fromFloat(MP_tex2D16intBilinearSeemlessG(t.width, t.height, t.data(), x, y)),
                         fromFloat(rb.b)};
         }},
    };
}

class Sampling : public testing::Test {
protected:
    // MP_UI_CalcZoomTable replaces a table shared by all tests, and AlignSamplersUseTheZoomTable
    // leaves another curve behind. Without this call the align samplers' results would depend on
    // the order in which tests run.
    void SetUp() override
    {
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_CalcZoomTable(1);  // the straight-line table of start-up
    }
};

}  // namespace

// At a whole position the neighbours get no weight, so the exact stored value must come out. The
// loop includes x = 6 and y = 4, where the next neighbour would lie outside the 7 x 5 image.
TEST_F(Sampling, IntegerPositionsReturnTheStoredPixel)
{
    const Image16 tex = TestImages::Noise(7, 5, 11);
    std::vector<NamedSampler> all = clampSamplers();
    for (auto& s : wrapSamplers()) all.push_back(s);
    all.push_back({"ui64ToInt", [](const Image16& t, float x, float y) {
                       Ints v;
                       MP_ui64_tex2D16intBilinearToInt(t.width, t.height, t.data(), &v[0], &v[1], &v[2], x, y);
                       return v;
                   }});
    all.push_back({"BilinearToUShort", [](const Image16& t, float x, float y) {
                       Pixel p;
                       MP_tex2D16intBilinearToUShort(t.width, t.height, t.data(), &p[0], &p[1], &p[2], x, y);
                       return ints(p);
                   }});
    all.push_back({"AlignToUShort", [](const Image16& t, float x, float y) {
                       Pixel p;
                       MP_tex2D16intAlignToUShort(t.width, t.height, t.data(), p.data(), x, y);
                       return ints(p);
                   }});
    all.push_back({"nearest ToInt", [](const Image16& t, float x, float y) {
                       Ints v;
                       MP_tex2D16intToInt(t.width, t.height, t.data(), &v[0], &v[1], &v[2], x, y);
                       return v;
                   }});
    all.push_back({"nearest Seemless", [](const Image16& t, float x, float y) {
                       return fromFloat3(MP_tex2D16intSeemless(t.width, t.height, t.data(), x, y));
                   }});
    // This form takes integer coordinates. The casts lose nothing because the loop passes whole
    // positions.
    all.push_back({"Clip", [](const Image16& t, float x, float y) {
                       return fromFloat3(
                           MP_tex2D16intClip(static_cast<int>(x), static_cast<int>(y), t.width, t.height, t.data()));
                   }});
    for (const NamedSampler& s : all)
        for (int y = 0; y < tex.height; ++y)
            for (int x = 0; x < tex.width; ++x)
                ASSERT_EQ(s.sample(tex, static_cast<float>(x), static_cast<float>(y)), ints(tex.pixel(x, y)))
                    << s.name << " at " << x << "," << y;

    // Full scale is exactly 1.0 in the float forms.
    const Image16 white = TestImages::Filled(2, 2, {65535, 65535, 65535});
    // The two weights of an axis add up to 16384, so a flat area gives (65535 * 16384) >> 14 =
    // 65535 at any fraction. The product, 1073725440, still fits a signed 32-bit int.
    EXPECT_EQ(MP_tex2D16intBilinear(2, 2, white.data(), 1.0f, 0.0f).g, 1.0f);
    EXPECT_EQ(MP_tex2D16intBilinear(2, 2, white.data(), 0.3f, 0.6f).r, 1.0f);
}

// Pins the order and rounding of the integer arithmetic. Both steps shift right by 14 and drop the
// remainder, so swapping them or adding a rounding term can change a result by one.
TEST_F(Sampling, FixedPointInterpolationFloorsVerticalStepFirst)
{
    struct Case {
        const char* what;
        Image16 tex;
        float x, y;
        int expected;  // channel 0
    };
    // Takes the values row by row and copies them into all three channels. The list must hold w *
    // h values, as the index is not checked.
    const auto grey = [](std::initializer_list<unsigned short> values, int w, int h) {
        std::vector<unsigned short> v(values);
        return TestImages::Generated(w, h, [&](int x, int y) {
            const unsigned short s = v[static_cast<std::size_t>(y * w + x)];
            return Pixel{s, s, s};
        });
    };
    // In the 2 x 2 case, horizontal-first would give 3 for the upper row and 3.5, floored to 3,
    // for the lower one, hence 3 in the end.
    const Case cases[] = {
        // wx = 4096: (4096 * 65535) >> 14 = 16383 (16383.75 floored)
        {"quarter step", grey({0, 65535}, 2, 1), 0.25f, 0.0f, 16383},
        // wy = 8192: (8192 * 0 + 8192 * 3) >> 14 = 1 (1.5 floored)
        {"vertical floor", grey({3, 0}, 1, 2), 0.0f, 0.5f, 1},
        // A = 3 (3.5), B = 2 (2.5), (4096 * 2 + 12288 * 3) >> 14 = 2; horizontal-first would give 3
        {"vertical before horizontal", grey({4, 0, 3, 5}, 2, 2), 0.25f, 0.5f, 2},
        {"half way", grey({10000, 20000}, 2, 1), 0.5f, 0.0f, 15000},
    };
    for (const Case& c : cases) {
        int r, g, b;
        MP_tex2D16intBilinearToInt(c.tex.width, c.tex.height, c.tex.data(), &r, &g, &b, c.x, c.y);
        EXPECT_EQ(r, c.expected) << c.what;
        // The float form must scale the already floored integer. Interpolating in float would give
        // 16383.75 * kScale in the first case, more than EXPECT_FLOAT_EQ tolerates.
        EXPECT_FLOAT_EQ(MP_tex2D16intBilinearR(c.tex.width, c.tex.height, c.tex.data(), c.x, c.y),
                        static_cast<float>(c.expected) * kScale)
            << c.what;
    }
}

// 8-bit samples reach the 16-bit scale by a shift of 8, not by a factor of 257, so white ends at
// 65280 / 65535 = 0.9961 and not at 1.0.
TEST_F(Sampling, EightBitTexturesLandOnTheSixteenBitScale)
{
    const std::vector<unsigned char> mid(4 * 3 * 3, 128);
    EXPECT_EQ(MP_tex2D8intBilinearGreenToInt(4, 3, mid.data(), 1.3f, 0.7f), 32768);
    EXPECT_EQ(MP_tex2D8intBilinearSeemlessGToInt(4, 3, mid.data(), -0.4f, 2.5f), 32768);
    EXPECT_FLOAT_EQ(MP_tex2D8intBilinear(4, 3, mid.data(), 2.2f, 1.1f).b, 0.50000763f);
    EXPECT_FLOAT_EQ(MP_tex2D8intBilinearSeemlessG(4, 3, mid.data(), 3.5f, 2.5f), 0.50000763f);

    // 255 becomes 65280; nearest fetch shifts by 8.
    std::vector<unsigned char> ramp = {255, 0, 10, 0, 255, 20};  // 2 x 1: pixels (255,0,10), (0,255,20)
    int r, g, b;
    MP_tex2D8intToInt(2, 1, ramp.data(), &r, &g, &b, 0.0f, 0.0f);
    EXPECT_EQ(r, 65280);
    EXPECT_EQ(b, 10 << 8);
    EXPECT_FLOAT_EQ(MP_tex2D8intBilinearRG(2, 1, ramp.data(), 0.0f, 0.0f).r, 0.99610895f);
    // Half way: A = 255 * 16384 >> 6 = 65280, B = 0 -> 32640.
    EXPECT_EQ(static_cast<int>(std::lround(MP_tex2D8intBilinearRG(2, 1, ramp.data(), 0.5f, 0.0f).r / kScale)), 32640);
    EXPECT_EQ(static_cast<int>(std::lround(MP_tex2D8intBilinearSeemlessRB(2, 1, ramp.data(), 0.5f, 0.0f).b / kScale)),
              15 << 8);

    // Two textures at one position; uv[1] is left alone.
    std::vector<unsigned char> second = {1, 2, 3, 4, 5, 6};
    // No sample is negative, so -7 shows whether uv[1] was written. Position 1 picks the second
    // pixel of both textures: green 255 from ramp, then 4 and 6 from second.
    float rgb[3], uv[3] = {-1.0f, -7.0f, -1.0f};
    MP_tex2D8intBilinearSeemlessRGBUV(2, 1, ramp.data(), second.data(), rgb, uv, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(rgb[1], 65280 * kScale);
    EXPECT_FLOAT_EQ(uv[0], (4 << 8) * kScale);
    EXPECT_FLOAT_EQ(uv[1], -7.0f);
    EXPECT_FLOAT_EQ(uv[2], (6 << 8) * kScale);
}

// Red and green identify the pixel that was taken: 9901 is column 99, and 2000 is row 2. Blue has
// special values in the two border columns, which makes the blend across the seam visible.
TEST_F(Sampling, EdgeRules)
{
    // Columns 0..99 with value 100 * column + 1 in red, row index in green.
    const Image16 tex = TestImages::Generated(100, 3, [](int x, int y) {
        return Pixel{static_cast<unsigned short>(100 * x + 1), static_cast<unsigned short>(1000 * y),
                     static_cast<unsigned short>(x == 0 ? 40000 : (x == 99 ? 0 : 7))};
    });
    const auto clampRed = [&](float x, float y) {
        int r, g, b;
        MP_tex2D16intBilinearToInt(tex.width, tex.height, tex.data(), &r, &g, &b, x, y);
        return r;
    };
    const auto ui64Red = [&](float x, float y) {
        int r, g, b;
        MP_ui64_tex2D16intBilinearToInt(tex.width, tex.height, tex.data(), &r, &g, &b, x, y);
        return r;
    };
    // NaN compares false with every number, so where a clamp sends it depends on how its
    // comparisons are written. The test fixes column 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // At or beyond the last column: the last column, whatever the fraction.
    EXPECT_EQ(clampRed(99.7f, 1.0f), 9901);
    EXPECT_EQ(clampRed(250.0f, 1.0f), 9901);
    EXPECT_EQ(clampRed(1.0e9f, 1.0f), 9901);
    // Below the first column: the first column (no extrapolation), also for NaN.
    EXPECT_EQ(clampRed(-0.4f, 1.0f), 1);
    EXPECT_EQ(clampRed(-1.0e9f, 1.0f), 1);
    EXPECT_EQ(clampRed(nan, 1.0f), 1);
    // Unsigned clamp: a negative position selects the last column.
    EXPECT_EQ(ui64Red(-0.5f, 1.0f), 9901);
    EXPECT_EQ(ui64Red(-3.0f, 1.0f), 9901);
    // Inside the image the unsigned clamp changes nothing: half way between 201 and 301 is 251.
    EXPECT_EQ(ui64Red(2.5f, 1.0f), 251);
    {
        int r, g, b;
        MP_ui64_tex2D16intBilinearToInt(tex.width, tex.height, tex.data(), &r, &g, &b, 4.0f, -0.5f);
        EXPECT_EQ(g, 2000);  // last row
    }

    // Wrap: x = -0.25 samples between column 99 (blue 0) and column 0 (blue 40000) with wx = 12288.
    int r, g, b;
    // (4096 * 0 + 12288 * 40000) >> 14 = 30000. Position 99.75 has the same two columns and the
    // same weight, and -300.25 lies three image widths to the left of -0.25.
    MP_tex2D16intBilinearSeemlessToInt(tex.width, tex.height, tex.data(), &r, &g, &b, -0.25f, 0.0f);
    EXPECT_EQ(b, 30000);
    MP_tex2D16intBilinearSeemlessToInt(tex.width, tex.height, tex.data(), &r, &g, &b, 99.75f, 0.0f);
    EXPECT_EQ(b, 30000);
    MP_tex2D16intBilinearSeemlessToInt(tex.width, tex.height, tex.data(), &r, &g, &b, -0.25f - 300.0f, 0.0f);
    EXPECT_EQ(b, 30000);
    // Rows wrap as well: y = -1 is the last row, y = 3 the first.
    MP_tex2D16intBilinearSeemlessToInt(tex.width, tex.height, tex.data(), &r, &g, &b, 5.0f, -1.0f);
    EXPECT_EQ(g, 2000);
    MP_tex2D16intBilinearSeemlessToInt(tex.width, tex.height, tex.data(), &r, &g, &b, 5.0f, 3.0f);
    EXPECT_EQ(g, 0);
    // Nearest wrap works on the truncated integer.
    EXPECT_FLOAT_EQ(MP_tex2D16intSeemless(tex.width, tex.height, tex.data(), -1.0f, 0.0f).r, 9901 * kScale);
    EXPECT_FLOAT_EQ(MP_tex2D16intSeemless(tex.width, tex.height, tex.data(), 100.0f, 0.0f).r, 1 * kScale);
    // Truncation goes towards zero, so -0.5 becomes column 0. Flooring would give -1 and wrap to
    // column 99.
    EXPECT_FLOAT_EQ(MP_tex2D16intSeemless(tex.width, tex.height, tex.data(), -0.5f, 0.0f).r, 1 * kScale);
    // Nearest clamp.
    MP_tex2D16intToInt(tex.width, tex.height, tex.data(), &r, &g, &b, 42.9f, 7.0f);
    EXPECT_EQ(r, 4201);
    EXPECT_EQ(g, 2000);
    EXPECT_EQ(MP_tex2D16intGreenToInt(tex.width, tex.height, tex.data(), -5.0f, 1.5f), 1000);
    EXPECT_FLOAT_EQ(MP_tex2D16intClip(-3, 10, tex.width, tex.height, tex.data()).g, 2000 * kScale);
}

TEST_F(Sampling, OutsidePositionsStayWithinRange)
{
    // A 0 / 65535 checkerboard is where any extrapolation would leave 0..65535.
    const Image16 tex = TestImages::Generated(5, 4, [](int x, int y) {
        const unsigned short v = (x + y) % 2 ? 65535 : 0;
        return Pixel{v, static_cast<unsigned short>(65535 - v), v};
    });
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // These 19 values serve as x and as y, giving 361 pairs per sampler. 3.99 and 4.01 lie on both
    // sides of the last column. 3.0e9, 1.0e30, infinity and NaN do not fit an int, so casting them
    // without a prior clamp or wrap is undefined behaviour in C++.
    const std::vector<float> positions = {-1.0e30f, -inf,  nan,  -1000.3f, -5.7f, -0.99f, -0.5f,  -0.01f, 0.0f,   0.3f,
                                          3.99f,    4.01f, 4.5f, 5.5f,     17.2f, 1.0e7f, 3.0e9f, inf,    1.0e30f};
    std::vector<NamedSampler> all = clampSamplers();
    for (auto& s : wrapSamplers()) all.push_back(s);
    all.push_back({"ui64ToInt", [](const Image16& t, float x, float y) {
                       Ints v;
                       MP_ui64_tex2D16intBilinearToInt(t.width, t.height, t.data(), &v[0], &v[1], &v[2], x, y);
                       return v;
                   }});
    for (const NamedSampler& s : all)
        for (float x : positions)
            for (float y : positions) {
                const Ints v = s.sample(tex, x, y);
                for (int c = 0; c < 3; ++c) {
                    ASSERT_GE(v[c], 0) << s.name << " at " << x << "," << y;
                    ASSERT_LE(v[c], 65535) << s.name << " at " << x << "," << y;
                }
            }
    // The unsigned-short forms share the edge handling of the int forms.
    for (float x : positions)
        for (float y : positions) {
            // An unsigned short cannot leave 0..65535, so a range check would prove nothing here.
            // An overflow cut to 16 bits shows up as a difference from the int form.
            Pixel p;
            Ints v;
            MP_tex2D16intBilinearToUShort(tex.width, tex.height, tex.data(), &p[0], &p[1], &p[2], x, y);
            MP_tex2D16intBilinearToInt(tex.width, tex.height, tex.data(), &v[0], &v[1], &v[2], x, y);
            ASSERT_EQ(ints(p), v) << x << "," << y;
        }
}

// The table turns the horizontal fraction into a weight, so each MP_UI_CalcZoomTable call changes
// the result of the sampler calls after it. The order of the calls matters here.
TEST_F(Sampling, AlignSamplersUseTheZoomTable)
{
    const Image16 tex = TestImages::Generated(2, 1, [](int x, int) {
        return Pixel{static_cast<unsigned short>(x ? 65535 : 0), 0, 0};
    });
    Pixel p;
    // Straight-line table: entry (int)(0.25 * 65535) = 16383 holds 4095, one less than the linear
    // weight 4096: (4095 * 65535) >> 14 = 16379.
    MP_tex2D16intAlignToUShort(2, 1, tex.data(), p.data(), 0.25f, 0.0f);
    EXPECT_EQ(p[0], 16379);
    // An all-zero table (nearest-pixel type 0) keeps the left neighbour at any fraction.
    MP_UI_CalcZoomTable(0);
    MP_tex2D16intAlignToUShort(2, 1, tex.data(), p.data(), 0.9f, 0.0f);
    // Linear weights would give about 58981.
    EXPECT_EQ(p[0], 0);
    // The steep square-root curve: fraction 0.75 gets more than 3/4 of the right pixel.
    MP_UI_CalcZoomTable(2);
    MP_tex2D16intAlignToUShort(2, 1, tex.data(), p.data(), 0.75f, 0.0f);
    // 49151 is 3/4 of 65535. One weight step is worth about 4, so rounding cannot account for the
    // margin of 1000.
    EXPECT_GT(p[0], 49151 + 1000);
}

TEST_F(Sampling, RowFetches)
{
    const Image16 tex = TestImages::Noise(20, 3, 5);
    std::vector<unsigned short> row(20 * 3);
    // The plain form equals the single sampler at x0 + i * dx (dx summed in single precision).
    MP_line2D16intAlignToUShort(20, 3, tex.data(), row.data(), 0.3f, 0.85f, 1.4f);
    float x = 0.3f;
    // x has to be summed step by step. Computing 0.3f + i * 0.85f may round differently, and a
    // slightly different fraction can select another table entry and break the exact comparison.
    for (int i = 0; i < 20; ++i, x += 0.85f) {
        Pixel p;
        MP_tex2D16intAlignToUShort(20, 3, tex.data(), p.data(), x, 1.4f);
        ASSERT_EQ((Pixel{row[i * 3], row[i * 3 + 1], row[i * 3 + 2]}), p) << i;
    }
    // The clipping form with x0 = -10, dx = 1 leaves pixels 0..9 untouched and copies columns 0..9
    // of row 2 into pixels 10..19.
    std::vector<unsigned short> clipped(20 * 3, 12345);
    // Destination pixel i reads source column i - 10. The value 12345 marks pixels that were not
    // written.
    MP_lineclip2D16intAlignToUShort(20, 3, tex.data(), clipped.data(), -10.0f, 1.0f, 2.0f);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(clipped[i * 3], 12345) << i;
    for (int i = 10; i < 20; ++i)
        ASSERT_EQ((Pixel{clipped[i * 3], clipped[i * 3 + 1], clipped[i * 3 + 2]}), tex.pixel(i - 10, 2)) << i;
    // Sources beyond the right edge are skipped, too.
    std::fill(clipped.begin(), clipped.end(), 12345);
    // Pixels 0..4 read columns 15..19, and pixel 5 would need column 20, one past the edge. The
    // refill removes what the previous call wrote.
    MP_lineclip2D16intAlignToUShort(20, 3, tex.data(), clipped.data(), 15.0f, 1.0f, 0.0f);
    EXPECT_EQ((Pixel{clipped[0], clipped[1], clipped[2]}), tex.pixel(15, 0));
    EXPECT_EQ(clipped[5 * 3], 12345);
}

TEST_F(Sampling, AccumulatorsDeviationAndFloatBuffers)
{
    const Image16 tex = TestImages::Filled(3, 3, {65535, 65535, 65535});
    // Non-zero start values show that the calls add to the variables instead of setting them. Red
    // ends at 131075, which needs more than 16 bits.
    int r = 5, g = 6, b = 7;
    MP_tex2D16intBilinearAddToInt(3, 3, tex.data(), &r, &g, &b, 1.5f, 0.5f);
    MP_tex2D16intBilinearAddToInt(3, 3, tex.data(), &r, &g, &b, 0.0f, 2.0f);
    EXPECT_EQ(r, 5 + 2 * 65535);
    EXPECT_EQ(b, 7 + 2 * 65535);
    // ((1 + (1 + 1)) * 0.3333 - 0.5)^2
    EXPECT_FLOAT_EQ(MP_tex2D16intBilinearAddVar(3, 3, tex.data(), 0.5f, 0.7f, 1.2f), 0.2499f);
    // Position (7, -2) is held at the border. The factor 0.3333 is slightly less than a third, so
    // white gives 0.4999 squared and not 0.25.
    EXPECT_FLOAT_EQ(MP_tex2D16intClipAddVar(7, -2, 3, 3, tex.data(), 0.5f), 0.2499f);

    // Float buffers: nearest pixel, clamped; sizes as floats.
    const std::vector<float> rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // 2 x 2
    // Column 1 of row 0 is the pixel (4, 5, 6). In the next line column -4 is held at 0 and row 9
    // at 1, which selects (7, 8, 9).
    EXPECT_FLOAT_EQ(MP_tex2D(rgb.data(), 1.9f, 0.2f, 2.0f, 2.0f).r, 4.0f);
    EXPECT_FLOAT_EQ(MP_tex2D(rgb.data(), -4.0f, 9.0f, 2.0f, 2.0f).b, 9.0f);
    const std::vector<float> grey = {1, 2, 3, 4, 5, 6};  // 3 x 2
    // One value per pixel: column 2 of row 1 is index 1 * 3 + 2 = 5. Position (5, -1) is clamped
    // to column 2 of row 0, index 2.
    EXPECT_FLOAT_EQ(MP_val2D(grey.data(), 2.5f, 1.0f, 3.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(MP_val2D(grey.data(), 5.0f, -1.0f, 3.0f, 2.0f), 3.0f);
}
