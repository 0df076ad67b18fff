#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_BubbleTea.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

std::unique_ptr<MP_Params> defaults()
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 0.25f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.65f;
    p->p[2][1] = 0.35f;
    p->p[3][1] = 100.0f;
    return p;
}

Image16 render(const Image16& source, const MP_Params& controls)
{
    return TestSupport::RunInPlace(MP_calcPixelBubble, source, controls);
}

// Height plane of the spheres of a picture, cell size F, light at the centre.
std::vector<float> heightsOf(const Image16& source, float F)
{
    std::vector<float> heights(static_cast<std::size_t>(source.width) * source.height, 0.0f);
    std::vector<unsigned short> out(source.pixels.size(), 0);
    EXPECT_EQ(MP_Task_calcPixelBubbleReduced(source.width, source.height, source.data(), 3, out.data(),
                                             heights.data(), 0.5f, 0.0f, 0.0f, F),
              MP_SUCCESS);
    return heights;
}

}  // namespace

TEST(BubbleTea, SphereRadiusFollowsTheCellsBrightness)
{
    // F = 30: cells of 30 pixels, the middle one spanning 30..59 with its centre at (45, 45).
    const int n = 90;
    struct Case {
        const char* name;
        unsigned short middle;
        int inside, outside;  // diagonal steps from the centre: last inside, first outside
    } cases[] = {
        // black: R = 0.5 * 0.3333 * 30 = 4.9995; along a row 4 is inside, 5 not
        {"black cell", 0, 4, 5},
        // white: R = 3.5 * 0.3333 * 30 = 34.9965; along the diagonal (24, 24) is 33.9 away, (25, 25) 35.4
        {"white cell", 65535, 24, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image16 picture = TestImages::Generated(n, n, [&](int x, int y) {
            const bool middle = x >= 30 && x < 60 && y >= 30 && y < 60;
            const unsigned short v = middle ? c.middle : 0;
            return TestImages::Pixel{v, v, v};
        });
        const std::vector<float> h = heightsOf(picture, 30.0f);
        auto at = [&](int x, int y) { return h[static_cast<std::size_t>(y) * n + x]; };
        EXPECT_FLOAT_EQ(at(45, 45), 1.0f);
        if (c.middle == 0) {
            EXPECT_GT(at(45 + c.inside, 45), 0.0f);
            EXPECT_EQ(at(45 + c.outside, 45), 0.0f);
            EXPECT_EQ(at(45, 45 - c.outside), 0.0f);
        } else {
            EXPECT_GT(at(45 + c.inside, 45 + c.inside), 0.0f);
            EXPECT_EQ(at(45 + c.outside, 45 + c.outside), 0.0f);
            EXPECT_GT(at(45 - c.inside, 45 - c.inside), 0.0f);
        }
    }
}

TEST(BubbleTea, StructureZeroPaintsFlatMeans)
{
    // Both pictures have the cell means of a flat 20000: a 0/40000 checkerboard and the flat grey.
    const Image16 flat = TestImages::Filled(600, 600, {20000, 20000, 20000});
    const Image16 checker = TestImages::Generated(600, 600, [](int x, int y) {
        const unsigned short v = (x + y) % 2 ? 40000 : 0;
        return TestImages::Pixel{v, v, v};
    });
    auto controls = defaults();
    controls->p[0][0] = 0.9f;  // F = 0.9 * 30 + 3 = 30: cell sides divide 600
    controls->p[1][0] = 0.0f;
    EXPECT_EQ(render(flat, *controls).pixels, render(checker, *controls).pixels);
    controls->p[1][0] = 1.0f;
    EXPECT_NE(render(flat, *controls).pixels, render(checker, *controls).pixels);
}

TEST(BubbleTea, HighlightFollowsTheLight)
{
    // The cell 300..329 has its centre at (315, 315).
    const Image16 grey = TestImages::Filled(600, 600, {20000, 20000, 20000});
    auto controls = defaults();
    controls->p[0][0] = 0.9f;
    controls->p[2][0] = controls->p[2][1] = 0.5f;
    const Image16 top = render(grey, *controls);
    for (int y = 300; y < 330; ++y)
        for (int x = 300; x < 330; ++x)
            if (x != 315 || y != 315) {
                ASSERT_LT(top.at(x, y, 0), top.at(315, 315, 0)) << x << ", " << y;
            }
    EXPECT_EQ(top.at(320, 315, 0), top.at(310, 315, 0));
    controls->p[2][0] = 1.0f;  // light from the right: the right flank is the brighter one
    const Image16 right = render(grey, *controls);
    EXPECT_GT(right.at(320, 315, 0), right.at(310, 315, 0));
    EXPECT_EQ(right.at(315, 320, 0), right.at(315, 310, 0));
}

TEST(BubbleTea, GapsAreBlackOrTheLayeredBlack)
{
    // Grey 20000 cells of 30: R = (3 * 0.305 + 0.5) * 0.3333 * 30 = 14.2; the cell corner (300, 300)
    // lies 21 pixels from the four nearest centres: a gap.
    const Image16 grey = TestImages::Filled(600, 600, {20000, 20000, 20000});
    auto controls = defaults();
    controls->p[0][0] = 0.9f;
    EXPECT_EQ(render(grey, *controls).pixel(300, 300), (TestImages::Pixel{0, 0, 0}));
    controls->p[3][1] = 50.0f;
    const Image16 half = render(grey, *controls);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(half.at(300, 300, c), 10000, 1);
    EXPECT_GT(half.at(315, 315, 0), 10000) << "the sphere itself is layered too";
}

TEST(BubbleTea, DamagedCellSizeIsLimited)
{
    const Image16 noise = TestImages::Noise(80, 60, 4);
    auto controls = defaults();
    controls->p[0][0] = 1.0e9f;
    const Image16 huge = render(noise, *controls);
    controls->p[0][0] = 1.0f;
    EXPECT_EQ(huge.pixels, render(noise, *controls).pixels);
}

TEST(BubbleTea, SpheresCrossingRowBandsPaintAsOneWalk)
{
    // Cells of 6 on noise (F = 0.3 * 200 * 0.05 + 3), so that many spheres overlap and reach up to 9
    // rows over the borders of bands of 28 rows; plain and layered at half opacity (the gaps are
    // written too). One band is the walk over the whole picture; seven bands must give the same values.
    const Image16 noise = TestImages::Noise(301, 200, 9);
    auto controls = defaults();
    controls->p[0][0] = 0.3f;
    for (const float opacity : {100.0f, 50.0f}) {
        SCOPED_TRACE(opacity);
        controls->p[3][1] = opacity;
        MP_UI_SetIdealThreadCount(1);
        const Image16 one = render(noise, *controls);
        MP_UI_SetIdealThreadCount(7);
        const Image16 seven = render(noise, *controls);
        EXPECT_EQ(one.pixels, seven.pixels);
        EXPECT_NE(one.pixels, noise.pixels);
    }
}
