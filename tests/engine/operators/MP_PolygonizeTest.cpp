// Polygonize: flat facets painted with the exact mean of the pixels they cover, triangles or
// quadrilaterals, border nodes that stay on the border, bit-identical reruns at any thread count, a
// weaker outline in previews, the colour-grid merge equal to the pairwise scan, limited controls,
// one-pixel sides and failed allocations.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "AllocationSweep.h"
#include "ColourOperatorRuns.h"
#include "MP_KernelParams.h"
#include "MP_KernelTable.h"
#include "MP_Polygonize.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "RecordedMessages.h"
#include "TestImages.h"

namespace {

using Colour = std::array<unsigned short, 3>;

// All four optional passes off, layer normal at 100 %, no selection.
std::unique_ptr<MP_Params> flatFacets(int W, int H, float fineness, float corners)
{
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelPolygonize);
    p->p[1][0] = fineness;
    p->p[3][0] = corners;
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 0.1f;
    MP_CompleteKernelParams(&MP_KernelRowOf(MP_calcPixelPolygonize), W, H, p.get());
    return p;
}

// Soft shapes with fine noise: every facet gets a mean of its own.
TestImages::Image16 scene(int W, int H)
{
    const TestImages::Image16 noise = TestImages::Noise(W, H, 3);
    return TestImages::Generated(W, H, [&](int x, int y) {
        const double v = 0.5 + 0.3 * std::sin(x * 0.11) * std::cos(y * 0.07);
        TestImages::Pixel p;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<unsigned short>(v * (40000 + 8000 * c) + noise.at(x, y, c) / 16);
        return p;
    });
}

// The pixels of each output colour, and whether each colour is trunc(mean) of the source there.
struct Facets {
    std::map<Colour, std::array<std::int64_t, 4>> sums;
    bool exactMeans = true;
};
Facets facetsOf(const TestImages::Image16& src, const TestImages::Image16& out)
{
    Facets f;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            auto& s = f.sums[out.pixel(x, y)];
            for (int c = 0; c < 3; ++c) s[c] += src.at(x, y, c);
            ++s[3];
        }
    for (const auto& [colour, s] : f.sums)
        for (int c = 0; c < 3; ++c) f.exactMeans = f.exactMeans && colour[c] == s[c] / s[3];
    return f;
}

class Polygonize : public testing::Test {
protected:
    void SetUp() override { threads = MP_UI_GetIdealThreadCount(), MP_UI_SetIdealThreadCount(3); }
    void TearDown() override { MP_UI_SetIdealThreadCount(threads); }
    int threads = 1;
};

}  // namespace

// With "Auflösen", "Struktur", "Umranden" and "Relief" at 0 every facet is flat and exactly the mean
// of the source under it (layer normal at 100 %: the work picture itself, no round trip). "Ecken" 3
// gives up to two facets per lattice cell, 4 one. The first node column and row stay on the border,
// so the facet of the top-left corner covers nothing beyond the first cells.
TEST_F(Polygonize, FlatFacetsOfTrianglesOrQuadrilaterals)
{
    const int W = 120, H = 80;
    const TestImages::Image16 src = scene(W, H);
    const int F = static_cast<int>(195.0f * 0.3f * 0.3f + 5.0f);  // 22 cells along the width
    const int nx = F, ny = F * H / W;
    struct Case {
        const char* name;
        float corners;
        int most, least;  // facets
    } cases[] = {
        {"triangles", 0.0f, 2 * nx * ny, nx * ny + 1},
        {"quadrilaterals", 1.0f, nx * ny, nx * ny / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelPolygonize, src, *flatFacets(W, H, 0.3f, c.corners));
        const Facets f = facetsOf(src, out);
        EXPECT_TRUE(f.exactMeans);
        EXPECT_LE(static_cast<int>(f.sums.size()), c.most);
        EXPECT_GE(static_cast<int>(f.sums.size()), c.least);
        const Colour corner = out.pixel(0, 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (out.pixel(x, y) == corner) ASSERT_TRUE(x < 2 * W / nx && y < 2 * H / ny) << x << ", " << y;
    }
}

// The generator is reseeded on every call: reruns are bit-identical whatever the thread count and
// whatever was drawn before, with every pass on.
TEST_F(Polygonize, RerunsAreBitIdentical)
{
    const int W = 97, H = 61;
    const TestImages::Image16 src = scene(W, H);
    auto p = flatFacets(W, H, 0.5f, 1.0f);
    p->p[2][0] = 0.5f, p->p[4][0] = 0.5f, p->p[5][0] = 0.3f, p->p[6][0] = 0.2f;
    MP_UI_SetIdealThreadCount(1);
    const TestImages::Image16 first = TestSupport::RunOutOfPlace(MP_calcPixelPolygonize, src, *p);
    MP_UI_SetRandomSeed(42);
    MP_UI_SetIdealThreadCount(2);
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelPolygonize, src, *p).pixels, first.pixels);
}

// The outline strength is "Umranden" times the preview factor: at full size a boundary pixel takes
// the outline colour outright, in a half-size preview half of it. A flat picture keeps its colour
// inside the facets.
TEST_F(Polygonize, PreviewDrawsAWeakerOutline)
{
    const int W = 64, H = 48;
    const TestImages::Image16 flat = TestImages::Filled(W, H, {52428, 52428, 52428});
    const int line = static_cast<int>(0.1f * 65535.0f);
    for (const float q : {1.0f, 0.5f}) {
        SCOPED_TRACE(q);
        auto p = flatFacets(W, H, 0.2f, 0.0f);
        p->previewscalingfactor = q;
        p->p[4][0] = 1.0f;
        const TestImages::Image16 out = TestSupport::RunOutOfPlace(MP_calcPixelPolygonize, flat, *p);
        const int k = static_cast<int>((1.0f - q) * 16384.0f);
        const unsigned short boundary = static_cast<unsigned short>((52428 * k + line * (16384 - k)) >> 14);
        long onBoundary = 0;
        for (const unsigned short v : out.pixels) {
            ASSERT_TRUE(v == 52428 || v == boundary) << v;
            onBoundary += v == boundary;
        }
        EXPECT_GT(onBoundary, 3 * (W + H));
    }
}

// The colour grid merges exactly as the pairwise scan: facet j joins the first earlier root closer
// than the threshold in every channel.
TEST_F(Polygonize, MergeEqualsThePairwiseScan)
{
    std::uint32_t state = 9;
    std::vector<unsigned short> colours(3 * 700);
    for (std::size_t i = 0; i < colours.size(); i += 3) {
        const int cluster = TestSupport::ReferenceRand(state) % 6;
        for (int c = 0; c < 3; ++c)
            colours[i + c] = static_cast<unsigned short>(
                std::min(65535, cluster * 11000 + (c == 2 ? 65535 - cluster * 11000 : 0) / 8 + TestSupport::ReferenceRand(state) % 5000));
    }
    const int count = static_cast<int>(colours.size() / 3);
    for (const int T : {1, 40, 700, 2048, 4096}) {
        SCOPED_TRACE(T);
        std::vector<int> pairwise(count);
        for (int i = 0; i < count; ++i) pairwise[i] = i;
        for (int i = 0; i + 1 <= count - 1; ++i) {
            if (pairwise[i] != i) continue;
            for (int j = i + 1; j < count; ++j)
                if (pairwise[j] == j && std::abs(colours[3 * i] - colours[3 * j]) < T &&
                    std::abs(colours[3 * i + 1] - colours[3 * j + 1]) < T &&
                    std::abs(colours[3 * i + 2] - colours[3 * j + 2]) < T)
                    pairwise[j] = i;
        }
        std::vector<int> grid(count, -1);
        ASSERT_EQ(MP_mergePolygonFacets(colours.data(), count, T, grid.data()), MP_SUCCESS);
        EXPECT_EQ(grid, pairwise);
    }
}

// Sliders beyond their range act as their ends (the hidden radius included: 50 at most), and
// "Auflösen" leaves fewer facets, each still the exact mean of what it covers.
TEST_F(Polygonize, ControlsAreLimitedAndMergingJoinsFacets)
{
    const int W = 70, H = 50;
    const TestImages::Image16 src = scene(W, H);
    auto inRange = flatFacets(W, H, 1.0f, 1.0f);
    inRange->p[0][0] = 1.0f, inRange->p[2][0] = 1.0f, inRange->p[4][0] = 1.0f, inRange->p[5][0] = 1.0f;
    inRange->p[6][0] = 0.0f;
    auto beyond = std::make_unique<MP_Params>(*inRange);
    beyond->p[0][0] = 3.0f, beyond->p[1][0] = 7.0f, beyond->p[2][0] = 2.0f, beyond->p[3][0] = 5.0f;
    beyond->p[4][0] = 9.0f, beyond->p[5][0] = 1.5f, beyond->p[6][0] = -4.0f;
    EXPECT_EQ(TestSupport::RunOutOfPlace(MP_calcPixelPolygonize, src, *beyond).pixels,
              TestSupport::RunOutOfPlace(MP_calcPixelPolygonize, src, *inRange).pixels);

    auto plain = flatFacets(W, H, 0.5f, 0.0f), merged = flatFacets(W, H, 0.5f, 0.0f);
    merged->p[6][0] = 0.5f;
    const Facets a = facetsOf(src, TestSupport::RunOutOfPlace(MP_calcPixelPolygonize, src, *plain));
    const Facets b = facetsOf(src, TestSupport::RunOutOfPlace(MP_calcPixelPolygonize, src, *merged));
    EXPECT_TRUE(b.exactMeans);
    EXPECT_LT(b.sums.size() * 2, a.sums.size());
}

// Pictures one pixel wide or high still get one lattice cell per axis and flat facets.
TEST_F(Polygonize, OnePixelSides)
{
    for (const auto& [W, H] : {std::pair{1, 1}, std::pair{1, 37}, std::pair{45, 1}, std::pair{2, 2}}) {
        SCOPED_TRACE(testing::Message() << W << " x " << H);
        const TestImages::Image16 src = TestImages::Noise(W, H, 5);
        const TestImages::Image16 out =
            TestSupport::RunOutOfPlace(MP_calcPixelPolygonize, src, *flatFacets(W, H, 0.6f, 0.0f));
        EXPECT_TRUE(facetsOf(src, out).exactMeans);
    }
}

// Progress only moves forward: the wax pass reports within 0.5 .. 0.85 of the operator's range, and
// the run ends at 1.
TEST_F(Polygonize, ProgressRunsForward)
{
    const int W = 90, H = 300;  // tall enough for several batches of bands
    auto p = flatFacets(W, H, 0.5f, 0.0f);
    p->p[2][0] = 0.5f;
    TestImages::Image16 picture = scene(W, H);
    RecordedMessages recorded;
    _category = 1, _progressstart = 0.2f, _progressdelta = 0.5f;
    const int status = MP_calcPixelPolygonize(W, H, picture.data(), picture.data(), 6, 6, p.get());
    _category = -1;
    ASSERT_EQ(status, MP_SUCCESS);
    const auto& m = recorded.messages();
    ASSERT_GT(m.size(), 8u);
    for (std::size_t i = 1; i < m.size(); ++i) EXPECT_GE(m[i].second, m[i - 1].second) << i;
    EXPECT_GE(m.front().second, 0.2f);
    EXPECT_FLOAT_EQ(m.back().second, 0.7f);
}

// Every failing allocation, the wax pass's included, is reported and leaves the destination.
TEST_F(Polygonize, FailedAllocationsLeaveTheDestination)
{
    const int W = 33, H = 21;
    auto p = flatFacets(W, H, 0.5f, 0.0f);
    p->p[2][0] = 0.5f, p->p[6][0] = 0.3f;
    TestSupport::ExpectEveryFailedAllocationLeavesTheDestination(MP_calcPixelPolygonize, scene(W, H), *p, 8);
}
