// The window of the radius operators: radius and step, the rows and columns a pixel samples (at the
// borders, in panorama mode, with half-widths wider than the picture), their spatial weights, the
// three-zone split, and the plane and mask tables, each against a plain computation.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "KernelRecords.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

// The engine is initialised once for the whole suite. Panorama mode outlives a test, so TearDown
// switches it off; otherwise the border tests that expect no wrapping would depend on the order of
// the tests.
class RadiusWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

// A sample's position in the picture (x, y) and its offset from the centre pixel (dx, dy) are kept
// apart, because in panorama mode x is no longer the centre column plus dx.
struct Sample {
    int x, y, dx, dy;
    float weight;
    bool operator<(const Sample& o) const { return std::tie(dy, dx, x, y) < std::tie(o.dy, o.dx, o.x, o.y); }
};

// Every sample of the pixel (x, y), through the border walk or (interior) the plain one.
std::vector<Sample> samplesOf(const MP_RadiusWindow& w, int x, int y, bool interior = false)
{
    std::vector<Sample> out;
    // The walk reports a flat pixel index, which is split by the window's width: in a picture 30
    // wide, index 305 is column 5 of row 10.
    const auto add = [&](std::size_t at, float weight, int dx, int dy) {
        out.push_back({static_cast<int>(at % static_cast<std::size_t>(w.width)),
                       static_cast<int>(at / static_cast<std::size_t>(w.width)), dx, dy, weight});
    };
    if (interior)
        w.walk<true>(x, y, add);
    else
        w.walk<false>(x, y, add);
    return out;
}

}  // namespace

// Raw is 250 times slider times preview factor, cut to an integer and limited to 500. The radius
// is raw rounded down to a multiple of the step, but at least 1: raw 175 at step 16 gives 10 * 16
// = 160. At loop step 1 the expected steps fit raw / 11 + 1 in integers: 175 / 11 + 1 = 16.
TEST_F(RadiusWindow, RadiusAndStepFollowTheSliderPreviewAndQuality)
{
    struct Case {
        const char* name;
        float slider, preview;
        int loopstep;
        int raw, step, radius;
    } cases[] = {
        {"raw 25: step 3, radius 24", 0.1f, 1.0f, 1, 25, 3, 24},
        {"raw 175: step 16, radius 160", 0.7f, 1.0f, 1, 175, 16, 160},
        {"raw 125 (the colour clouds' default): step 12, radius 120", 0.5f, 1.0f, 1, 125, 12, 120},
        {"slider 0 gives radius 1", 0.0f, 1.0f, 1, 0, 1, 1},
        {"a small preview makes the radius 0, then 1", 0.5f, 0.001f, 1, 0, 1, 1},
        {"loop step 3 at radius 0 keeps step 3", 0.0f, 1.0f, 3, 0, 3, 1},
        {"a slider above 1 stops at 500", 3.0f, 1.0f, 1, 500, 46, 460},
        {"NaN counts as 0", std::nanf(""), 1.0f, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = KernelRecords::EngineRecord();
        p->p[0][0] = c.slider;
        p->previewscalingfactor = c.preview;
        p->loopstep = c.loopstep;
        const MP_RadiusStep rs = MP_calcRadiusStep(p.get());
        EXPECT_EQ(rs.raw, c.raw);
        EXPECT_EQ(rs.step, c.step);
        EXPECT_EQ(rs.radius, c.radius);
    }
}

// The outline (175) is wider than the radius (160). Rows run over the multiples of 16 from -160,
// but columns start at -175, so the centre row samples dx = -15 and 1 and never the centre pixel
// itself.
TEST_F(RadiusWindow, Radius160WindowSamplesTheLatticeOfTheWiderOutlineWithTheRadius160Gaussian)
{
    auto p = KernelRecords::EngineRecord(175);  // the registry's outline: 500 * 0.7 * 0.5
    p->p[0][0] = 0.7f;
    const MP_RadiusStep rs = MP_calcRadiusStep(p.get());
    MP_RadiusWindow w;
    ASSERT_EQ(w.prepare(400, 400, rs, p.get(), true), MP_SUCCESS);
    ASSERT_EQ(w.radius, 160);
    ASSERT_EQ(w.hmax, 175);
    // Pixel (200, 200) lies at least 175 from every border of the 400 x 400 picture, so the border
    // walk cuts nothing off and the full lattice appears.
    const std::vector<Sample> samples = samplesOf(w, 200, 200);
    std::set<int> rows, centreColumns;
    for (const Sample& s : samples) {
        rows.insert(s.dy);
        // Columns are collected from the centre row alone, the one expected to reach the full
        // half-width hmax.
        if (s.dy == 0) centreColumns.insert(s.dx);
        EXPECT_EQ(s.x, 200 + s.dx);
        EXPECT_EQ(s.y, 200 + s.dy);
        // The Gaussian's sigma is the radius, not the outline: at dx = -175 the weight is about
        // 0.55, where a sigma of 175 would give 0.61.
        const double gauss = std::exp(-(s.dx * s.dx + s.dy * s.dy) / (2.0 * 160 * 160));
        EXPECT_NEAR(s.weight, gauss, 2e-5) << s.dx << ", " << s.dy;
    }
    std::set<int> wantRows, wantColumns;
    for (int dy = -160; dy <= 160; dy += 16) wantRows.insert(dy);
    for (int dx = -175; dx <= 161; dx += 16) wantColumns.insert(dx);
    EXPECT_EQ(rows, wantRows);
    EXPECT_EQ(centreColumns, wantColumns);
}

TEST_F(RadiusWindow, BordersStartOnTheLatticeAndPanoramaWrapsColumnsOnly)
{
    auto p = KernelRecords::EngineRecord(5);
    p->p[0][0] = 0.02f;  // raw 5: step 1, radius 5
    constexpr int W = 30, H = 20;
    MP_RadiusWindow w;
    ASSERT_EQ(w.prepare(W, H, MP_calcRadiusStep(p.get()), p.get(), true), MP_SUCCESS);
    ASSERT_EQ(w.radius, 5);
    // Not in panorama mode: nothing outside the picture.
    for (const Sample& s : samplesOf(w, 0, 0)) {
        EXPECT_GE(s.dx, 0);
        EXPECT_GE(s.dy, 0);
    }
    // Panorama mode: x = 0 samples the last columns of the same rows; rows at the top stay inside.
    MP_UI_SetPanoramaMode(1);
    // Prepared again after the switch, so the test does not depend on whether prepare() or the
    // walk reads the mode.
    ASSERT_EQ(w.prepare(W, H, MP_calcRadiusStep(p.get()), p.get(), true), MP_SUCCESS);
    std::set<int> left;
    for (const Sample& s : samplesOf(w, 0, 10)) {
        EXPECT_EQ(s.y, 10 + s.dy);
        // dx is at least -5 here, so adding W once is enough: dx = -2 gives column 28.
        EXPECT_EQ(s.x, (s.dx + W) % W);
        if (s.dx < 0 && s.dy == 0) left.insert(s.x);
    }
    EXPECT_EQ(left, (std::set<int>{W - 5, W - 4, W - 3, W - 2, W - 1}));
    for (const Sample& s : samplesOf(w, 3, 0)) EXPECT_GE(s.dy, 0);
}

// The half-width of 25 spans the 7 columns several times, so one pixel meets the same column
// repeatedly and a single wrap by W is not enough.
TEST_F(RadiusWindow, PanoramaHalfWidthsWiderThanThePictureWrapByModulo)
{
    MP_UI_SetPanoramaMode(1);
    auto p = KernelRecords::EngineRecord(25);
    p->p[0][0] = 0.1f;  // raw 25: step 3, radius 24, centre half-width 25
    constexpr int W = 7, H = 60;
    MP_RadiusWindow w;
    ASSERT_EQ(w.prepare(W, H, MP_calcRadiusStep(p.get()), p.get(), true), MP_SUCCESS);
    for (int x = 0; x < W; ++x) {
        const std::vector<Sample> samples = samplesOf(w, x, 30);
        ASSERT_FALSE(samples.empty());
        // The remainder of a negative number is negative in C++, hence the second + W: for x = 0,
        // dx = -25 the remainder is -4, which becomes column 3.
        for (const Sample& s : samples) EXPECT_EQ(s.x, ((x + s.dx) % W + W) % W) << x << " " << s.dx;
    }
}

// Only offset -1 lies within radius 1. At (0, 0) it falls outside the picture, at (5, 5) it gives
// pixel (4, 4). Code that divides by the sum of weights must therefore expect a sum of 0.
TEST_F(RadiusWindow, RadiusOneWithAWideStepMayHaveNoSample)
{
    auto p = KernelRecords::EngineRecord(1);
    p->p[0][0] = 0.0f;
    p->loopstep = 3;  // step 3 at radius 1: the lattice -1, 2 skips row and column 0
    MP_RadiusWindow w;
    ASSERT_EQ(w.prepare(10, 10, MP_calcRadiusStep(p.get()), p.get(), true), MP_SUCCESS);
    EXPECT_TRUE(samplesOf(w, 0, 0).empty());
    EXPECT_FALSE(samplesOf(w, 5, 5).empty());
}

TEST_F(RadiusWindow, ZonesSplitARowWithoutChangingItsSamples)
{
    struct Case {
        const char* name;
        int width, hmax;
        std::vector<std::tuple<int, int, bool>> zones;
    } cases[] = {
        {"three zones", 20, 3, {{0, 3, false}, {3, 16, true}, {16, 20, false}}},
        {"no middle zone", 6, 3, {{0, 3, false}, {3, 6, false}}},
        {"narrower than the outline: zone one alone", 4, 25, {{0, 4, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::tuple<int, int, bool>> zones;
        MP_forEachRadiusZone(c.width, c.hmax, [&](int a, int b, bool in) { zones.emplace_back(a, b, in); });
        EXPECT_EQ(zones, c.zones);
    }
    // Every pixel of the middle zones gets the same samples from the plain walk as from the border walk.
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        auto p = KernelRecords::EngineRecord(12);
        p->p[0][0] = 0.048f;  // raw 12: step 2, radius 12
        constexpr int W = 41, H = 31;
        MP_RadiusWindow w;
        ASSERT_EQ(w.prepare(W, H, MP_calcRadiusStep(p.get()), p.get(), true), MP_SUCCESS);
        // The zones divide columns only, so the plain walk must still cut off rows above and below
        // the picture; that is why y covers the top and bottom rows as well.
        for (int y = 0; y < H; ++y)
            MP_forEachRadiusZone(W, w.hmax, [&](int a, int b, bool in) {
                if (!in) return;
                for (int x = a; x < b; ++x) {
                    const std::vector<Sample> plain = samplesOf(w, x, y, true), border = samplesOf(w, x, y);
                    // The sizes must match before the loop indexes both lists. A failed ASSERT
                    // leaves only this lambda, so the remaining zones and rows still run.
                    ASSERT_EQ(plain.size(), border.size()) << x << ", " << y;
                    for (std::size_t k = 0; k < plain.size(); ++k) {
                        EXPECT_EQ(plain[k].x, border[k].x);
                        EXPECT_EQ(plain[k].y, border[k].y);
                        // Exact equality: both walks must deliver the very same weight, not one
                        // computed a second time with other rounding.
                        EXPECT_EQ(plain[k].weight, border[k].weight);
                    }
                }
            });
    }
}

TEST_F(RadiusWindow, PlaneAndMaskTableMatchTheirFormulas)
{
    const TestImages::Image16 pic = TestImages::Noise(13, 9, 4);
    auto p = KernelRecords::EngineRecord();
    std::vector<unsigned short> plane(13 * 9);
    ASSERT_EQ(MP_fillLuminancePlane(pic.data(), 3, 13, 9, p.get(), plane.data()), MP_SUCCESS);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x) {
            // The integer weights add up to 16382, just under 1 << 14, so white gives 65527 here
            // and cannot overflow.
            const long long L = (pic.at(x, y, 0) * 4898LL + pic.at(x, y, 1) * 9617LL + pic.at(x, y, 2) * 1867LL) >> 14;
            EXPECT_EQ(plane[static_cast<std::size_t>(y) * 13 + x], L);
        }
    // Weights summing above 1 keep white at 65535 instead of wrapping.
    p->lumr = p->lumg = p->lumb = 0.5f;
    const unsigned short white[3] = {65535, 65535, 65535};
    unsigned short one = 0;
    ASSERT_EQ(MP_fillLuminancePlane(white, 3, 1, 1, p.get(), &one), MP_SUCCESS);
    EXPECT_EQ(one, 65535);

    // The mask table of a straight rising curve follows the diagonal; a flat curve of 1 is 1.
    std::vector<float> table(MP_MASK_TABLE_SIZE);
    // Six points as x, y pairs, with x in steps of 0.2.
    const float diagonal[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    ASSERT_EQ(MP_maskTable(diagonal, table.data()), MP_SUCCESS);
    for (int i = 0; i < MP_MASK_TABLE_SIZE; i += 4097) EXPECT_NEAR(table[i], i / 65535.0, 0.01) << i;
    const float flat[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    // The same table is filled again, so entries left over from the diagonal, such as the one near
    // 0 at index 0, would fail the check.
    ASSERT_EQ(MP_maskTable(flat, table.data()), MP_SUCCESS);
    for (int i = 0; i < MP_MASK_TABLE_SIZE; i += 4097) EXPECT_FLOAT_EQ(table[i], 1.0f) << i;
}
