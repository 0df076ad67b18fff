#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "MP_Mandelbrot.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

using Picture = std::vector<unsigned short>;

// The operator's default controls (the engine's start picture).
std::unique_ptr<MP_Params> defaults()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->p[0][0] = 0.0241f;
    p->p[2][0] = 0.25f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    p->p[4][2] = 0.5f;
    p->p[4][3] = 0.7f;
    p->p[4][4] = 0.7f;
    p->p[5][1] = 100.0f;
    return p;
}

Picture render(int w, int h, const MP_Params& controls, unsigned short fill = 0)
{
    MP_Params p = controls;  // the driver prepares the geometry row in place
    Picture pic(static_cast<std::size_t>(w) * h * 3, fill);
    EXPECT_EQ(MP_calcPixelMandelbrot(w, h, pic.data(), pic.data(), 6, 6, &p), MP_SUCCESS);
    return pic;
}

bool black(const Picture& pic, std::size_t pixel)
{
    return pic[3 * pixel] == 0 && pic[3 * pixel + 1] == 0 && pic[3 * pixel + 2] == 0;
}

class Mandelbrot : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetPanoramaMode(0);
    }
};

TEST(MandelbrotOrbit, EscapeAndCycleTests)
{
    struct Case {
        float cr, ci;
        int result, iterations;
    } cases[] = {
        {0.0f, 0.0f, 0, 2},                          // z stays 0: back at the point saved after iteration 1
        {-1.0f, 0.0f, 0, 3},                         // period 2: 0, -1, 0, -1 meets the saved -1 at iteration 3
        {1.0f, 0.0f, 2, 2},                          // 1, 2: |z|^2 = 4 escapes
        {2.0f, 0.0f, 1, 1},   {-2.3f, -1.3f, 1, 1},  // the start picture's corner
        {0.3f, 0.5f, 0, 256},                        // bounded without a closed orbit: runs to the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "c = " << c.cr << " + " << c.ci << "i");
        int iterations = -1;
        EXPECT_EQ(MP_MandelbrotEscapeCount(c.cr, c.ci, 256, &iterations), c.result);
        EXPECT_EQ(iterations, c.iterations);
    }
    // A point escaping only after many iterations is inside for a small limit.
    EXPECT_GT(MP_MandelbrotEscapeCount(-0.75f, 0.05f, 10000, nullptr), 16);
    EXPECT_EQ(MP_MandelbrotEscapeCount(-0.75f, 0.05f, 16, nullptr), 0);
}

TEST_F(Mandelbrot, StartPictureShowsTheWholeSet)
{
    const int n = 250;
    const Picture pic = render(n, n, *defaults());
    // Centre (-0.65, 0) lies in the set; the row through 0 is exactly on the real axis.
    EXPECT_TRUE(black(pic, 125 * n + 125));
    EXPECT_TRUE(black(pic, 125 * n + 70));  // c = -1.376 on the real axis: bounded
    // Corner (-2.3, -1.3) escapes at once: w = 1/256 + 0.5, T = 1 - w, colour / 0.701.
    const float t = 1.0f - (1.0f / 256.0f + 0.5f);
    const float expected[3] = {0.501f / 0.701f * t, 1.0f * t, 1.0f * t};
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(pic[c], std::trunc(expected[c] * 65535.0f), 1.0) << c;
    // Right edge of the axis row (c = 0.987) is outside.
    EXPECT_FALSE(black(pic, 125 * n + 249));
    int inside = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n) * n; ++i) inside += black(pic, i) ? 1 : 0;
    // The set covers about 1.506 of the 3.3 x 2.6 view: 17.5 % of the pixels.
    EXPECT_NEAR(inside / static_cast<double>(n * n), 1.506 / (3.3 * 2.6), 0.02);
}

TEST_F(Mandelbrot, ColourOffsetShiftsTheBandsNotTheOutline)
{
    auto controls = defaults();
    const Picture a = render(60, 40, *controls);
    controls->p[2][0] = 0.75f;  // o from 0.5 to 1.5: bands move by 256 iterations
    const Picture b = render(60, 40, *controls);
    int differing = 0;
    for (std::size_t i = 0; i < 60 * 40; ++i) {
        ASSERT_EQ(black(a, i), black(b, i)) << i;
        differing += a[3 * i] != b[3 * i] ? 1 : 0;
    }
    EXPECT_GT(differing, 0);
}

TEST_F(Mandelbrot, ZoomAndCentreChooseTheView)
{
    auto controls = defaults();
    controls->p[1][0] = 1.0f;  // zoom 100
    controls->p[3][0] = 0.0f;  // cx = -2.3: far outside, everything escapes at once
    const Picture far = render(16, 16, *controls);
    for (std::size_t i = 0; i < 16 * 16; ++i) ASSERT_FALSE(black(far, i));
    controls->p[3][0] = 0.5f;  // cx = -0.65 at zoom 100: inside the main cardioid
    const Picture deep = render(16, 16, *controls);
    for (std::size_t i = 0; i < 16 * 16; ++i) ASSERT_TRUE(black(deep, i));
}

TEST_F(Mandelbrot, LayerOpacityAndGeometryBlendWithTheSource)
{
    const int w = 40, h = 30;
    auto controls = defaults();
    const Picture full = render(w, h, *controls, 30000);

    controls->p[5][1] = 50.0f;  // half opacity over a grey source
    const Picture half = render(w, h, *controls, 30000);
    for (std::size_t i = 0; i < half.size(); ++i) ASSERT_NEAR(half[i], (full[i] + 30000) / 2.0, 1.5) << i;

    // One additive shape in the left half: the right half keeps its source.
    controls->p[5][1] = 100.0f;
    float* set = controls->p[6];
    set[0] = 1.0f;   // additive
    set[1] = 0.2f;   // x radius
    set[2] = 0.4f;   // y radius
    set[3] = 0.0f;   // hard edge
    set[4] = 0.5f;   // ellipse
    set[5] = 1.0f;   // opacity
    set[6] = 0.25f;  // centre
    set[7] = 0.5f;
    const Picture shaped = render(w, h, *controls, 30000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            ASSERT_EQ(shaped[(static_cast<std::size_t>(y) * w + x) * 3], 30000) << x << ", " << y;
    const std::size_t centre = (static_cast<std::size_t>(h / 2) * w + w / 4) * 3;
    EXPECT_NEAR(shaped[centre], full[centre], 1.0);
}

TEST_F(Mandelbrot, SeparateBuffersAndBandsGiveTheSamePicture)
{
    auto controls = defaults();
    controls->p[1][0] = 0.01f;
    controls->p[3][0] = 0.3f;
    const Picture inPlace = render(97, 61, *controls);
    MP_Params p = *controls;
    const Picture src(97 * 61 * 3, 123);
    Picture dst(src.size());
    MP_UI_SetIdealThreadCount(1);
    ASSERT_EQ(MP_calcPixelMandelbrot(97, 61, const_cast<unsigned short*>(src.data()), dst.data(), 6, 6, &p),
              MP_SUCCESS);
    EXPECT_EQ(dst, inPlace);
}

TEST_F(Mandelbrot, RefusesMissingBuffersAndEmptyPictures)
{
    auto controls = defaults();
    Picture pic(12, 5);
    EXPECT_EQ(MP_calcPixelMandelbrot(2, 2, nullptr, pic.data(), 6, 6, controls.get()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelMandelbrot(2, 2, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelMandelbrot(0, 2, pic.data(), pic.data(), 6, 6, controls.get()), MP_NORESOLUTION);
    EXPECT_EQ(pic, Picture(12, 5));
}

}  // namespace
