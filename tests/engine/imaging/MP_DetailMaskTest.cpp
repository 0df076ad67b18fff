/*
 * Checks the passes that turn a picture into a per-pixel detail mask, and the colour map that can
 * replace the fixed luminance weights. Single passes run directly as task bodies on hand-built
 * planes; the chain tests go through MP_MT_calcPixelMaskDetail, which fills the luminance and mask
 * planes, and the show tests lay such planes over a destination. Panorama mode, the adaptive mode
 * bits, the thread count and the cancel request live outside the test objects, so a test sets them
 * before the call that reads them and the fixture resets them. Expected numbers follow the
 * fixed-point arithmetic, truncation included.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "MP_Blur.h"
#include "MP_ColorMap.h"
#include "MP_DetailMask.h"
#include "MP_Engine.h"
#include "MP_Geometry.h"
#include "MP_HDRData.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

using Plane = std::vector<unsigned short>;

// Neutral starting point that tests then change entry by entry. The luminance weights add up to
// one, and 0.5 in p[4][0] is the middle of its range, where neither bright nor dark pixels get a
// luminance term.
std::unique_ptr<MP_Params> makeParams()
{
    auto p = std::make_unique<MP_Params>();
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->p[2][0] = 0.5f;  // details
    p->p[4][0] = 0.5f;  // no luminance add
    return p;
}

// Runs a task body over the whole picture as one band.
void runBody(MP_TaskFunc body, MP_DetailMaskVars& v, MP_Params* params)
{
    // The braces zero every field, so task_index is 0 and a min/max body run this way would write
    // to band slot 0. Rows are half open: y_end is one past the last row.
    TaskFuncParams t{};
    t.y_start = 0;
    t.y_end = v.height;
    t.task_count = 1;
    t.params = params;
    t.vparams = &v;
    body(t);
}

// Fixture for everything that depends on the engine's global settings. SetUp gives each test the
// same start whatever ran before. TearDown still runs when a failed ASSERT leaves the test body
// early, so a panorama mode or cancel request set by a test can't leak into the next one.
class DetailMaskTest : public ::testing::Test {
protected:
    // Runs once per test suite, not once per test. ColourMapTest inherits it, so the engine is
    // initialised again when that suite starts.
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }

    // Detail pass over a grey luminance plane.
    Plane detail(const Plane& lum, int w, int h, float d, float e = 0.0f, float sign = 1.0f)
    {
        // The pass takes luminance through a non-const pointer, hence the copy. Both planes are
        // local, so they outlive the synchronous call to the body, and the mask is returned by
        // value.
        Plane lumCopy = lum, mask(lum.size(), 0);
        MP_DetailMaskVars v;
        v.width = w;
        v.height = h;
        v.luminance = lumCopy.data();
        v.mask = mask.data();
        v.details = d;
        v.luminanceAdd = e;
        v.signValue = sign;
        auto params = makeParams();
        runBody(MP_TaskPreDetf323x3_calcPixelMask, v, params.get());
        return mask;
    }
};

// Picture: textured left half (random grey), flat right half.
std::vector<unsigned short> halfTextured(int w, int h, unsigned seed)
{
    // The seed fixes the generator's numbers, but how uniform_int_distribution maps them to a
    // range is left to the standard library. Tests on this picture should therefore check
    // thresholds and relations, not exact values in the textured half.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> dist(0, 65535);
    std::vector<unsigned short> img(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned short g = x < w / 2 ? static_cast<unsigned short>(dist(rng)) : 30000;
            for (int c = 0; c < 3; ++c) img[(static_cast<std::size_t>(y) * w + x) * 3 + c] = g;
        }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Controls

TEST(DetailMaskControls, RowsGiveTheChainValues)
{
    // luminanceAdd is the signed square of 2 * (p4 - 0.5): 0.75 gives 0.5 squared = 0.25, and 0.25
    // gives -0.25. Inversion is trunc(p5 + 0.4), so it starts at 0.6. The strength is trunc(p6 *
    // 16384): 0.0001 gives 1.6384, hence 1, and 0.0002 gives 3.2768, hence 3. The NAN row must
    // come out as zeros, because converting NaN to an integer is undefined.
    struct Case {
        float p4, p5, p6;
        float luminanceAdd;
        bool invert;
        int show;
    } cases[] = {
        {0.5f, 0.5f, 0.0001f, 0.0f, false, 1},  // no add; not inverted; strength 1: no overlay
        {0.5f, 0.59f, 0.0f, 0.0f, false, 0},    // trunc(0.99) = 0: not inverted
        {1.0f, 0.6f, 0.0002f, 1.0f, true, 3},   // trunc(1.0) = 1 inverts; strength 3 overlays
        {0.0f, 1.0f, 1.0f, -1.0f, true, 16384},
        {0.75f, 0.0f, 0.5f, 0.25f, false, 8192},
        {0.25f, -0.5f, 2.0f, -0.25f, false, 16384},  // trunc(-0.1) = 0; strength limited
        {NAN, NAN, NAN, 0.0f, false, 0},
    };
    for (const Case& c : cases) {
        auto p = makeParams();
        // Smoothing is p[3][0] * 50 * previewscalingfactor, here 0.1 * 50 * 0.5 = 2.5, so a
        // reduced preview is blurred over proportionally fewer pixels.
        p->p[3][0] = 0.1f;
        p->previewscalingfactor = 0.5f;
        p->p[4][0] = c.p4;
        p->p[5][0] = c.p5;
        p->p[6][0] = c.p6;
        const MP_DetailMaskControls k = MP_DetailMaskReadControls(p.get());
        SCOPED_TRACE(testing::Message() << "p4 " << c.p4 << " p5 " << c.p5 << " p6 " << c.p6);
        EXPECT_FLOAT_EQ(k.luminanceAdd, c.luminanceAdd);
        EXPECT_EQ(k.invert, c.invert);
        EXPECT_EQ(k.showStrength, c.show);
        EXPECT_FLOAT_EQ(k.smoothing, 2.5f);
        EXPECT_FLOAT_EQ(k.details, 0.5f);
    }
    auto p = makeParams();
    // What the chain acts on is whether this value is below 0: 0.45 keeps the measure as it is, 0
    // gives -1.25 and so inverts it.
    p->p[1][0] = 0.45f;
    EXPECT_NEAR(MP_DetailMaskLocalContrastSign(p.get()), 1.0f, 1e-6f);
    p->p[1][0] = 0.0f;
    EXPECT_FLOAT_EQ(MP_DetailMaskLocalContrastSign(p.get()), -1.25f);
}

// ---------------------------------------------------------------------------------------------
// Task bodies

TEST_F(DetailMaskTest, DetailMeasureOfASinglePixel)
{
    // Without neighbours the variance is 0: v = trunc(base^exponent * 65535) + luminance term.
    struct Case {
        // d sets both base and exponent, e scales the luminance term. For d 0.25, e 0.25 and c
        // 50000 the term is 0.25 * 2 * (50000 - 32768) = 8616, and 1462 + 8616 = 10078.
        float d, e;
        unsigned short c;
        int expected;
    } cases[] = {
        {0.0f, 0.0f, 0, 41},     // (1e-4)^0.8
        {1.0f, 0.0f, 0, 64635},  // (1e-6)^0.001
        {0.25f, 0.0f, 0, 1462},       {0.5f, 0.0f, 1234, 6406},
        {0.8f, 0.0f, 0, 26113},  // the fixed details of plain local contrast: (2.08e-5)^0.0853527
        {0.25f, 1.0f, 50000, 35926},                               // bright: + 2 (50000 - 32768)
        {0.25f, 0.25f, 50000, 10078}, {0.25f, 1.0f, 20000, 1462},  // bright mode leaves dark pixels alone
        {0.25f, -1.0f, 10000, 46996},                              // dark: + 2 (32767 - 10000)
        {0.25f, -1.0f, 40000, 1462},  {1.0f, 1.0f, 65535, 65535},  // limited
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "d " << c.d << " e " << c.e << " c " << c.c);
        EXPECT_NEAR(detail({c.c}, 1, 1, c.d, c.e)[0], c.expected, 1);
        // A sign below 0 complements the finished value and its size doesn't matter: with -0.5,
        // 1462 becomes 65535 - 1462 = 64073, not half of anything. The tolerance of 1 covers a
        // power that rounds across an integer before truncation.
        EXPECT_NEAR(detail({c.c}, 1, 1, c.d, c.e, -0.5f)[0], 65535 - c.expected, 1);
    }
}

// The expected values can be checked against each other. In panorama mode a border pixel sees a
// dark wrapped column, its own dark column and the column with the spike, which is the top pixel's
// neighbourhood turned by 90 degrees, so both give 11181 for d 0. The centre has all eight
// neighbours inside the plane, so its value is the same in both modes.
TEST_F(DetailMaskTest, NeighbourhoodAtTheCentreTheTopRowAndTheBorderColumns)
{
    // A single bright pixel in the middle of a 3 x 3 plane.
    const Plane spike = {0, 0, 0, 0, 65535, 0, 0, 0, 0};
    struct Case {
        float d;
        int panorama;
        int centre, top, border, corner;
    } cases[] = {
        // top: the missing upper row is the pixel's own row; border: the outside column is left
        // out (6 samples), in panorama mode the last column takes its place (9 samples); the
        // corners wrap sideways too, but never upwards (6 samples).
        {0.0f, 0, 18579, 11181, 13515, 11868},
        {0.5f, 0, 45250, 38978, 41211, 39667},
        {0.0f, 1, 18579, 11181, 11181, 8984},
        {0.5f, 1, 45250, 38978, 38978, 36550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "d " << c.d << " panorama " << c.panorama);
        MP_UI_SetPanoramaMode(c.panorama);
        const Plane m = detail(spike, 3, 3, c.d);
        EXPECT_NEAR(m[4], c.centre, 1);
        EXPECT_NEAR(m[1], c.top, 1);
        EXPECT_NEAR(m[3], c.border, 1);
        EXPECT_NEAR(m[5], c.border, 1);
        EXPECT_NEAR(m[0], c.corner, 1);
        EXPECT_NEAR(m[8], c.corner, 1);
    }
}

TEST_F(DetailMaskTest, OnePixelWidePlaneIsABorderColumn)
{
    // Column 0 is first and last at once, so a wrapped neighbour would be the pixel's own column
    // again. Both modes must therefore give the same value from three samples.
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        const Plane m = detail({0, 65535, 0}, 1, 3, 0.0f);
        EXPECT_NEAR(m[1], 23524, 1) << "panorama " << panorama;  // samples above, centre, below
    }
}

// Two columns: the column across the edge would be the other column a second time, so panorama
// mode takes each neighbour once, as outside it.
TEST_F(DetailMaskTest, TwoColumnPlaneTakesEachNeighbourOnce)
{
    // SetUp has left panorama mode off, so the first result is the unwrapped reference. The
    // comparison is exact because both runs should add up the same samples.
    const Plane lum = {0, 20000, 65535, 5000, 0, 40000};
    const Plane plain = detail(lum, 2, 3, 0.3f);
    MP_UI_SetPanoramaMode(1);
    EXPECT_EQ(detail(lum, 2, 3, 0.3f), plain);
}

// For the first pixel (1000 * 4898 + 2000 * 9617 + 3000 * 1867) >> 14 = 29733000 >> 14 = 1814. The
// weights are truncated to 14 bits one by one, which is why they add up to 16382 instead of 16384
// and white ends 8 below full scale.
TEST_F(DetailMaskTest, LuminancePlaneFromWeightsOrColourMap)
{
    const Plane src = {1000, 2000, 3000, 65535, 65535, 65535};
    Plane lum(2, 0);
    MP_DetailMaskVars v;
    v.width = 2;
    v.height = 1;
    v.source = src.data();
    v.luminance = lum.data();
    auto params = makeParams();  // weights 4898, 9617, 1867
    runBody(MP_TaskPreLumPic_calcPixelMask, v, params.get());
    EXPECT_EQ(lum[0], 1814);
    EXPECT_EQ(lum[1], 65527);  // the weights sum to 16382

    // Each weight becomes 16384, so white sums to 196605. Stored in 16 bits without a limit it
    // would wrap to 65533, close enough to white to be missed by a loose check.
    params->lumr = params->lumg = params->lumb = 1.0f;  // sum above one: limited, not wrapped
    runBody(MP_TaskPreLumPic_calcPixelMask, v, params.get());
    EXPECT_EQ(lum[0], 6000);
    EXPECT_EQ(lum[1], 65535);

    // One triple of 15-bit weights per pixel. The map counts only when the pointer is set and the
    // adaptive mode has an exponent bit, so the first run below must still give the result of the
    // fixed weights.
    const Plane map = {32767, 0, 0, 10922, 10922, 10922};
    v.colourMap = map.data();
    runBody(MP_TaskPreLumPic_calcPixelMask, v, params.get());  // adaptive mode off: map ignored
    EXPECT_EQ(lum[0], 6000);
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    runBody(MP_TaskPreLumPic_calcPixelMask, v, params.get());
    EXPECT_EQ(lum[0], 999);    // (1000 * 32767) >> 15
    EXPECT_EQ(lum[1], 65531);  // (65535 * 32766) >> 15
}

// task_index chooses the slot in bandMin and bandMax, so bands can run in parallel without sharing
// a result. Normalisation maps normMin to 0 and normMax to 65532, which is 4 * 16383; 200 lies
// halfway and gives 4 * 8191 = 32764. The 0 lies below normMin and is limited to 0 instead of
// going negative.
TEST_F(DetailMaskTest, MinMaxIgnoresZerosAndNormalisationSpansTheRange)
{
    Plane mask = {0, 100, 200, 300};
    MP_DetailMaskVars v;
    v.width = 4;
    v.height = 1;
    v.mask = mask.data();
    auto params = makeParams();
    TaskFuncParams t{};
    t.y_end = 1;
    t.task_index = 5;
    t.params = params.get();
    t.vparams = &v;
    MP_TaskPreDetMinMax_calcPixelMask(t);
    EXPECT_EQ(v.bandMin[5], 100);
    EXPECT_EQ(v.bandMax[5], 300);

    v.normMin = 100;
    v.normMax = 300;
    runBody(MP_TaskPreDetNorm_calcPixelMask, v, params.get());
    EXPECT_EQ(mask, (Plane{0, 0, 32764, 65532}));

    // t still points at v, so changing the mask and width there is enough for the next call. The
    // values 65535 and 0 are neutral when band results are combined by minimum and maximum, so an
    // all-zero band can't disturb the others.
    Plane zeros = {0, 0};
    v.mask = zeros.data();
    v.width = 2;
    MP_TaskPreDetMinMax_calcPixelMask(t);  // nothing but zeros: the start values
    EXPECT_EQ(v.bandMin[5], 65535);
    EXPECT_EQ(v.bandMax[5], 0);

    Plane flat = {700, 700, 700};
    v.mask = flat.data();
    v.width = 3;
    // Without the widened range the scale would divide by zero. With hi = 701 each value is (700 -
    // 700) / 1 = 0. Inverting afterwards gives the full 65535, not the 65532 that normalisation
    // reaches.
    v.normMin = v.normMax = 700;  // hi = lo + 1
    runBody(MP_TaskPreDetNorm_calcPixelMask, v, params.get());
    EXPECT_EQ(flat, (Plane{0, 0, 0}));

    runBody(MP_TaskPreDetInvert_calcPixelMask, v, params.get());
    EXPECT_EQ(flat, (Plane{65535, 65535, 65535}));
}

// ---------------------------------------------------------------------------------------------
// The chain

TEST_F(DetailMaskTest, ChainMarksTextureAndNotFlatAreas)
{
    const int w = 40, h = 20;
    const auto img = halfTextured(w, h, 7);
    auto params = makeParams();
    params->p[3][0] = 0.0f;  // no smoothing
    MP_DetailMaskPlanes planes;
    ASSERT_EQ(MP_MT_calcPixelMaskDetail(w, h, img.data(), 6, 6, params.get(), 1.0f, &planes), MP_SUCCESS);
    ASSERT_EQ(planes.width, w);
    EXPECT_EQ(*std::max_element(planes.mask, planes.mask + w * h), 65532);
    double textured = 0;
    for (int y = 0; y < h; ++y) {
        // Column 20 still has textured column 19 in its 3 x 3 window, while from 22 on the windows
        // are flat. A flat pixel measures about 6406 for details 0.5, not 0; it is the smallest
        // measure in the picture, and normalisation is what takes it to 0.
        for (int x = 22; x < w - 1; ++x) EXPECT_EQ(planes.mask[y * w + x], 0) << x << "," << y;
        for (int x = 1; x < w / 2 - 1; ++x) textured += planes.mask[y * w + x];
    }
    EXPECT_GT(textured / (h * (w / 2 - 2)), 20000.0);
    // Copied because the next calls reuse planes and overwrite its mask.
    const Plane plain(planes.mask, planes.mask + w * h);

    params->p[5][0] = 1.0f;  // inverted
    ASSERT_EQ(MP_MT_calcPixelMaskDetail(w, h, img.data(), 6, 6, params.get(), 1.0f, &planes), MP_SUCCESS);
    for (int i = 0; i < w * h; ++i) ASSERT_EQ(planes.mask[i], 65535 - plain[i]);

    // Here the order of steps shows in the result. The p[5][0] inversion follows normalisation, so
    // flat areas reach 65535; the sign acts before it, so they reach only 65532.
    params->p[5][0] = 0.0f;  // the local-contrast sign below 0 inverts the measure before normalising
    ASSERT_EQ(MP_MT_calcPixelMaskDetail(w, h, img.data(), 6, 6, params.get(), -1.0f, &planes), MP_SUCCESS);
    EXPECT_EQ(planes.mask[10 * w + 30], 65532);  // flat area now the maximum
}

TEST_F(DetailMaskTest, ChainSmoothingSpreadsTheMaskAndWrapsInPanoramaMode)
{
    const int w = 40, h = 20;
    const auto img = halfTextured(w, h, 11);
    auto params = makeParams();
    // Sets panorama mode and smoothing on every call, so the runs don't depend on each other's
    // order. The status is checked with EXPECT because ASSERT macros can't be used in a function
    // that returns a value.
    auto run = [&](float smoothing, int panorama) {
        MP_UI_SetPanoramaMode(panorama);
        params->p[3][0] = smoothing;
        MP_DetailMaskPlanes planes;
        EXPECT_EQ(MP_MT_calcPixelMaskDetail(w, h, img.data(), 6, 6, params.get(), 1.0f, &planes), MP_SUCCESS);
        return Plane(planes.mask, planes.mask + w * h);
    };
    const int row = 10 * w;
    const Plane sharp = run(0.0f, 0);
    const Plane smooth = run(0.1f, 0);  // b = 5: radius 5, two passes
    EXPECT_EQ(sharp[row + 22], 0);
    EXPECT_GT(smooth[row + 22], 0);
    EXPECT_EQ(smooth[row + 35], 0);
    EXPECT_EQ(smooth[row + 39], 0);
    EXPECT_EQ(*std::max_element(smooth.begin(), smooth.end()), 65532);  // normalised again

    // Column 39 now touches the texture in column 0, in the detail window as well as in the blur.
    // Column 30 is 10 columns from the texture's edge at column 20 and 9 from column 39, and stays
    // 0 from either side.
    const Plane wrapped = run(0.1f, 1);  // column 0 is the right neighbour of the last column
    EXPECT_GT(wrapped[row + 39], 0);
    EXPECT_EQ(wrapped[row + 30], 0);

    const Plane tiny = run(0.019f, 0);  // b = 0.95 < 1: no blur at all
    EXPECT_EQ(tiny, sharp);
}

// Smoothing 0.05 * 50 = 2.5 and a luminance add of (2 * 0.3) squared = 0.36 bring the blur and the
// luminance term into the comparison. 40 threads exceed both the 29 rows and the 32 min/max slots.
// The single-threaded run is the reference.
TEST_F(DetailMaskTest, ChainDoesNotDependOnTheBands)
{
    const int w = 37, h = 29;
    std::vector<unsigned short> img(static_cast<std::size_t>(w) * h * 3);
    std::mt19937 rng(3);
    for (auto& v : img) v = static_cast<unsigned short>(rng() & 0xFFFF);
    auto params = makeParams();
    params->p[3][0] = 0.05f;
    params->p[4][0] = 0.8f;
    Plane reference;
    for (int threads : {1, 3, 7, 40}) {  // 40: the min/max pass keeps to 32 bands
        MP_UI_SetIdealThreadCount(threads);
        MP_DetailMaskPlanes planes;
        ASSERT_EQ(MP_MT_calcPixelMaskDetail(w, h, img.data(), 6, 6, params.get(), 1.0f, &planes), MP_SUCCESS);
        Plane m(planes.mask, planes.mask + w * h);
        if (reference.empty())
            reference = m;
        else
            EXPECT_EQ(m, reference) << threads << " threads";
    }
}

TEST_F(DetailMaskTest, ChainOnTinyAndFlatPictures)
{
    auto params = makeParams();
    // The blur window reaches past every edge of these pictures, and one-row and one-column shapes
    // have no neighbours on two sides, so this also exercises the index limits of each pass.
    params->p[3][0] = 1.0f;  // b = 50, far beyond the picture
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 5}, std::pair{5, 1}, std::pair{2, 2}, std::pair{9, 7}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        std::vector<unsigned short> flat(static_cast<std::size_t>(w) * h * 3, 12345);
        MP_DetailMaskPlanes planes;
        ASSERT_EQ(MP_MT_calcPixelMaskDetail(w, h, flat.data(), 6, 6, params.get(), 1.0f, &planes), MP_SUCCESS);
        for (int i = 0; i < w * h; ++i) EXPECT_EQ(planes.mask[i], 0);  // lo = hi: all 0
    }
}

TEST_F(DetailMaskTest, ChainInAdaptiveModeUsesTheColourMap)
{
    const int w = 12, h = 9;
    std::vector<unsigned short> img(static_cast<std::size_t>(w) * h * 3);
    std::mt19937 rng(5);
    for (auto& v : img) v = static_cast<unsigned short>(rng() & 0xFFFF);
    MP_UI_SetAdaptiveLumPerPixelMode(0x200);
    auto params = makeParams();
    // The chain hands p[0][0] to the colour map as its smoothing factor, so the direct call below
    // has to pass the same 0.5 to get an identical map.
    params->p[0][0] = 0.5f;
    MP_DetailMaskPlanes planes;
    ASSERT_EQ(MP_MT_calcPixelMaskDetail(w, h, img.data(), 6, 6, params.get(), 1.0f, &planes), MP_SUCCESS);
    ASSERT_NE(planes.colourMap, nullptr);
    std::vector<unsigned short> map(img.size());
    MP_calcTMcalcColmap(img.data(), map.data(), w, h, 6, 6, 0.5f);
    ASSERT_TRUE(std::equal(map.begin(), map.end(), planes.colourMap));
    // Rebuilds the luminance from the map by hand. The 64-bit sums can't overflow for any 16-bit
    // inputs, since three products may reach about 1.3e10.
    for (int i = 0; i < w * h; ++i) {
        const std::int64_t l = (std::int64_t{img[3 * i]} * map[3 * i] + std::int64_t{img[3 * i + 1]} * map[3 * i + 1] +
                                std::int64_t{img[3 * i + 2]} * map[3 * i + 2]) >>
                               15;
        ASSERT_EQ(planes.luminance[i], l);
    }

    // planes still holds the map of the previous call, so the null pointer also shows that a stale
    // map is dropped when the mode no longer asks for one.
    MP_UI_SetAdaptiveLumPerPixelMode(0x20);  // mode on without a weight exponent: fixed weights
    ASSERT_EQ(MP_MT_calcPixelMaskDetail(w, h, img.data(), 6, 6, params.get(), 1.0f, &planes), MP_SUCCESS);
    EXPECT_EQ(planes.colourMap, nullptr);
}

TEST_F(DetailMaskTest, ChainRefusesBadArgumentsAndStopsOnCancel)
{
    auto params = makeParams();
    std::vector<unsigned short> img(4 * 4 * 3, 100);
    MP_DetailMaskPlanes planes;
    EXPECT_EQ(MP_MT_calcPixelMaskDetail(4, 4, nullptr, 6, 6, params.get(), 1.0f, &planes), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_calcPixelMaskDetail(4, 4, img.data(), 6, 6, nullptr, 1.0f, &planes), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_calcPixelMaskDetail(0, 4, img.data(), 6, 6, params.get(), 1.0f, &planes), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_calcPixelMaskDetail(4, 4, img.data(), 5, 6, params.get(), 1.0f, &planes), MP_NORESOLUTION);
    EXPECT_EQ(planes.allocate(-1, 5, false), MP_NORESOLUTION);
    EXPECT_EQ(planes.allocate(2147483647, 2147483647, false), MP_OUTOFMEMORY);  // size not representable
    // None of the refused calls above may leave a mask behind. The last call has valid arguments,
    // so the cancel request is what stops it; TearDown clears the request.
    EXPECT_EQ(planes.mask, nullptr);
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_MT_calcPixelMaskDetail(4, 4, img.data(), 6, 6, params.get(), 1.0f, &planes), MP_CANCELLED);
}

// ---------------------------------------------------------------------------------------------
// Show pass

TEST_F(DetailMaskTest, ShowLaysTheEffectiveMaskOverTheDestination)
{
    // Planes filled by hand, without the chain. Each luminance value is the index into
    // MP_temp2_table, so just the entries 100 and 200 are set; the table is global and keeps them
    // after the test.
    MP_DetailMaskPlanes planes;
    ASSERT_EQ(planes.allocate(2, 1, false), MP_SUCCESS);
    planes.luminance[0] = 100;
    planes.luminance[1] = 200;
    planes.mask[0] = 40000;
    planes.mask[1] = 65532;
    MP_temp2_table[100] = 0.5f;  // t = 8191, g = (8191 * 40000) >> 14 = 19997
    MP_temp2_table[200] = 2.0f;  // a curve above 1 counts as 1: g = (16383 * 65532) >> 14 = 65528, not a wrapped value
    auto params = makeParams();
    const std::vector<unsigned short> start = {1000, 2000, 3000, 5, 6, 7};

    // The overlay moves each channel towards g by strength / 16384. At 8192 that is half way: 1000
    // + (19997 - 1000) / 2 = 10498.5, truncated to 10498. 20000 is limited to 16384 and replaces
    // the destination by g.
    struct Case {
        int strength;
        std::vector<unsigned short> expected;
    } cases[] = {
        {2, start},  // 2 and below: no overlay
        {8192, {10498, 10998, 11498, 32766, 32767, 32767}},
        {16384, {19997, 19997, 19997, 65528, 65528, 65528}},
        {20000, {19997, 19997, 19997, 65528, 65528, 65528}},
    };
    for (const Case& c : cases) {
        std::vector<unsigned short> dst = start;
        ASSERT_EQ(MP_MT_calcPixelMaskShow(&planes, dst.data(), 6, params.get(), c.strength, 9), MP_SUCCESS);
        EXPECT_EQ(dst, c.expected) << "strength " << c.strength;
    }
}

TEST_F(DetailMaskTest, ShowKeepsToTheSelectedArea)
{
    const int w = 24, h = 12;
    MP_DetailMaskPlanes planes;
    ASSERT_EQ(planes.allocate(w, h, false), MP_SUCCESS);
    std::fill(planes.luminance, planes.luminance + w * h, 100);
    std::fill(planes.mask, planes.mask + w * h, 40000);
    MP_temp2_table[100] = 0.5f;
    auto params = makeParams();
    // Set 9 has to be the same in the parameters, the preparation, the show pass and the opacity
    // query. The preparation must come after these values are written and before the show pass,
    // which relies on its result.
    float* set = params->p[9];
    set[0] = 1.0f;   // additive
    set[1] = 0.3f;   // x radius
    set[2] = 0.5f;   // y radius
    set[3] = 0.5f;   // softness
    set[4] = 0.5f;   // exponent
    set[5] = 1.0f;   // opacity
    set[6] = 0.25f;  // centre x
    set[7] = 0.5f;   // centre y
    ASSERT_EQ(MP_calcPrepareGeometry(w, h, 9, params.get()), MP_SUCCESS);
    ASSERT_NE(params->geometry_needed, 0);
    std::vector<unsigned short> dst(static_cast<std::size_t>(w) * h * 3, 1000);
    ASSERT_EQ(MP_MT_calcPixelMaskShow(&planes, dst.data(), 6, params.get(), 16384, 9), MP_SUCCESS);
    int outside = 0, inside = 0, partial = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float a = MP_calcGeometryMethodOpacity(x, y, w, h, 9, params.get());
            const int got = dst[(static_cast<std::size_t>(y) * w + x) * 3];
            if (a <= 0.0f) {
                ++outside;
                EXPECT_EQ(got, 1000) << x << "," << y;
            } else {
                (a >= 1.0f ? inside : partial)++;
                // Opacity scales the overlay again: a = 0.5 would give 1000 + 18997 * 0.5, about
                // 10498. The counts after the loop keep the test from passing with an area that
                // covers everything or nothing.
                EXPECT_NEAR(got, 1000 + (19997 - 1000) * a, 2.0) << x << "," << y;
            }
        }
    EXPECT_GT(outside, 0);
    EXPECT_GT(inside + partial, 0);
}

// ---------------------------------------------------------------------------------------------
// Colour map

TEST(ColourMapSettings, ExponentAndSmoothingFromTheModeBits)
{
    EXPECT_EQ(MP_ColmapExponent(0), 0);
    EXPECT_EQ(MP_ColmapExponent(0x20), 0);
    EXPECT_EQ(MP_ColmapExponent(0x100), 1);
    EXPECT_EQ(MP_ColmapExponent(0x500), 3);  // the later bit wins
    EXPECT_EQ(MP_ColmapExponent(0xF00), 4);

    // Without a pass bit there is 1 pass, 0x20 gives 2, 0x40 gives 3, and 0x80 wins over 0x20 with
    // 4. The last two rows guard the conversion to int, which is undefined for NaN and for values
    // out of range: the radius falls back to 1 or is capped at 1000000000.
    struct Case {
        int mode, w, h;
        float factor;
        int radius, passes;
    } cases[] = {
        {0x101, 100, 50, 0.5f, 5, 1},  // max(1, trunc(50 * 0.1))
        {0x100 | 0x80 | 0x20 | 0x2000, 300, 200, 1.0f, 20, 4},
        {0x100 | 0x40 | 0x1000, 300, 200, 1.0f, 10, 3},
        {0x100 | 0x1000 | 0x2000, 300, 200, 1.0f, 20, 1},  // 0x2000 before 0x1000
        {0x100 | 0x20, 10, 10, 0.01f, 2, 2},               // never below the pass count
        {0x100, 10, 10, NAN, 1, 1},
        {0x100, 100000, 100000, 1e30f, 1000000000, 1},
    };
    for (const Case& c : cases) {
        const MP_ColmapSmoothing s = MP_ColmapCalcSmoothing(c.mode, c.w, c.h, c.factor);
        EXPECT_EQ(s.radius, c.radius) << std::hex << c.mode;
        EXPECT_EQ(s.passes, c.passes) << std::hex << c.mode;
    }
}

// Same set-up under its own suite name; the adaptive mode starts at 0 in each test.
class ColourMapTest : public DetailMaskTest {};

// Each channel is scaled to 0..1, raised by 0.001, taken to the exponent and divided by the sum of
// the three. Pure red gives 1.001 / 1.003 * 32767 = 32701 and 0.001 / 1.003 * 32767 = 32. The
// offset keeps the sum above 0 for a black pixel.
TEST_F(ColourMapTest, WeightsOfSinglePixels)
{
    struct Case {
        int mode;
        std::vector<unsigned short> pixel;
        int r, g, b;
    } cases[] = {
        {0x100, {65535, 0, 0}, 32701, 32, 32},
        {0x100, {65535, 65535, 65535}, 10922, 10922, 10922},
        {0x100, {10000, 20000, 40000}, 4698, 9366, 18702},
        {0x300, {65535, 32768, 0}, 26202, 6564, 0},  // squares
        {0x500, {65535, 32768, 0}, 29116, 3650, 0},  // cubes
        {0x900, {10000, 20000, 40000}, 122, 1932, 30712},
    };
    for (const Case& c : cases) {
        std::vector<unsigned short> map(3, 7);
        MP_ColmapVars v;
        v.width = v.height = 1;
        v.exponent = MP_ColmapExponent(c.mode);
        v.src = c.pixel.data();
        v.dst = map.data();
        TaskFuncParams t{};
        t.y_end = 1;
        t.vparams = &v;
        MP_task_calcTMcalcColmap(t);
        SCOPED_TRACE(testing::Message() << std::hex << c.mode);
        EXPECT_NEAR(map[0], c.r, 1);
        EXPECT_NEAR(map[1], c.g, 1);
        EXPECT_NEAR(map[2], c.b, 1);
        // Truncation may lose a little but must not push the sum above 32767. That bound keeps the
        // luminance in 16 bits: (65535 * 32767) >> 15 = 65533.
        EXPECT_LE(map[0] + map[1] + map[2], 32767);
    }
}

TEST_F(ColourMapTest, MapIsSmoothedWithTheModeRadius)
{
    const int w = 100, h = 50;
    std::vector<unsigned short> img(static_cast<std::size_t>(w) * h * 3);
    std::mt19937 rng(9);
    for (auto& v : img) v = static_cast<unsigned short>(rng() & 0xFFFF);
    MP_UI_SetAdaptiveLumPerPixelMode(0x101);
    std::vector<unsigned short> map(img.size()), raw(img.size());
    MP_calcTMcalcColmap(img.data(), map.data(), w, h, 6, 6, 0.5f);
    MP_calcTMcalcColmap(img.data(), raw.data(), w, h, 6, 6, 0.0f);  // radius 1
    // Unblurred weights, then the blur of radius 5 in one pass.
    std::vector<unsigned short> expected(img.size());
    // The comparison below is exact, so the float steps and their order matter: a product or
    // quotient rounded differently could truncate to the neighbouring integer.
    for (std::size_t i = 0; i < img.size(); i += 3) {
        float c[3];
        for (int k = 0; k < 3; ++k) c[k] = img[i + k] * (1.0f / 65535.0f) + 0.001f;
        const float s = c[0] + c[1] + c[2];
        for (int k = 0; k < 3; ++k) expected[i + k] = static_cast<unsigned short>(c[k] * 32767.0f / s);
    }
    std::vector<unsigned short> radiusOne = expected;
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(5, 1, w, h, expected.data(), expected.data(), 6, 6), MP_SUCCESS);
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(1, 1, w, h, radiusOne.data(), radiusOne.data(), 6, 6),
              MP_SUCCESS);
    EXPECT_EQ(map, expected);
    EXPECT_EQ(raw, radiusOne);

    // Mode on without an exponent bit: the weights are not written, only the map is blurred.
    MP_UI_SetAdaptiveLumPerPixelMode(0x20);
    // The map is prefilled with 1000 to make a write of weights visible. Factor 0 would give
    // radius 1, but 0x20 asks for two passes and raises the radius to 2, hence the 2, 2 in the
    // reference blur.
    std::vector<unsigned short> untouched(img.size(), 1000), blurredOnly(img.size(), 1000);
    MP_calcTMcalcColmap(img.data(), untouched.data(), w, h, 6, 6, 0.0f);
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(2, 2, w, h, blurredOnly.data(), blurredOnly.data(), 6, 6),
              MP_SUCCESS);
    EXPECT_EQ(untouched, blurredOnly);
}

// For r = 1 the third pixel sums columns 1 and 2: 65535 >> 8 = 255, and (32768 * 255) >> 8 =
// 32640. The fourth sums two white columns: 131070 >> 8 = 511, giving 65408. Samples outside the
// row still count, otherwise the constant picture would darken at its edges.
TEST_F(ColourMapTest, BoxBlurWindowAndPasses)
{
    // Window x - r .. x + r - 1, divided as ((65536 / 2r) * (sum >> 8)) >> 8.
    std::vector<unsigned short> step = {0, 0, 0, 0, 0, 0, 65535, 65535, 65535, 65535, 65535, 65535};
    std::vector<unsigned short> out(step.size(), 1);
    ASSERT_EQ(MP_MT_BlurColmap(1, 1, 4, 1, step.data(), out.data(), 0, 6), MP_SUCCESS);
    EXPECT_EQ(out, (std::vector<unsigned short>{0, 0, 0, 0, 0, 0, 32640, 32640, 32640, 65408, 65408, 65408}));

    std::vector<unsigned short> constant(5 * 4 * 3, 1000), blurred(constant.size());
    ASSERT_EQ(MP_MT_BlurColmap(2, 1, 5, 4, constant.data(), blurred.data(), 0, 6), MP_SUCCESS);
    for (unsigned short v : blurred) ASSERT_EQ(v, 960);  // (16384 * (4000 >> 8)) >> 8

    // Every pass starts from the source again: separate buffers do not compound, in place does.
    std::vector<unsigned short> twice(step.size());
    ASSERT_EQ(MP_MT_BlurColmap(2, 2, 4, 1, step.data(), twice.data(), 0, 6), MP_SUCCESS);
    EXPECT_EQ(twice, out);
    // Radius 2 over 2 passes is r = 1 each, and the second pass now reads the first one's result.
    // The last pixel sums 32640 + 65408 = 98048, >> 8 is 383, and (32768 * 383) >> 8 = 49024.
    std::vector<unsigned short> inPlace = step;
    ASSERT_EQ(MP_MT_BlurColmap(2, 2, 4, 1, inPlace.data(), inPlace.data(), 0, 6), MP_SUCCESS);
    EXPECT_EQ(inPlace, (std::vector<unsigned short>{0, 0, 0, 0, 0, 0, 16256, 16256, 16256, 49024, 49024, 49024}));

    // Nothing to do: r = radius / passes is 0, or a single column.
    std::vector<unsigned short> same = step;
    EXPECT_EQ(MP_MT_BlurColmap(1, 2, 4, 1, step.data(), same.data(), 0, 6), MP_SUCCESS);
    EXPECT_EQ(MP_MT_BlurColmap(5, 1, 1, 4, step.data(), same.data(), 0, 6), MP_SUCCESS);
    EXPECT_EQ(MP_MT_BlurColmap(5, 0, 4, 1, step.data(), same.data(), 0, 6), MP_SUCCESS);
    EXPECT_EQ(same, step);
    EXPECT_EQ(MP_MT_BlurColmap(1, 1, 4, 1, nullptr, same.data(), 0, 6), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_BlurColmap(1, 1, 0, 1, step.data(), same.data(), 0, 6), MP_NORESOLUTION);
}

TEST_F(ColourMapTest, BoxBlurDoesNotDependOnTheBands)
{
    const int w = 31, h = 17;
    std::vector<unsigned short> img(static_cast<std::size_t>(w) * h * 3);
    std::mt19937 rng(13);
    for (auto& v : img) v = static_cast<unsigned short>(rng() & 0xFFFF);
    std::vector<unsigned short> reference;
    for (int threads : {1, 4, 9}) {
        MP_UI_SetIdealThreadCount(threads);
        std::vector<unsigned short> out(img.size());
        ASSERT_EQ(MP_MT_BlurColmap(9, 3, w, h, img.data(), out.data(), 0, 6), MP_SUCCESS);
        if (reference.empty())
            reference = out;
        else
            EXPECT_EQ(out, reference) << threads;
    }
    // A constant picture stays constant apart from the fixed-point loss.
    std::vector<unsigned short> flat(img.size(), 20000), out(img.size());
    // r = 6 / 2 = 3 sums six samples to 120000, and the shift by 8 drops 192 of it, so the result
    // lies slightly below 20000. The check is therefore that every sample, borders included, has
    // the same value.
    ASSERT_EQ(MP_MT_BlurColmap(6, 2, w, h, flat.data(), out.data(), 0, 6), MP_SUCCESS);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [&](unsigned short v) { return v == out[0]; }));
}

}  // namespace
