#include "MP_Straighten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "KernelRecords.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MappedRamp.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
constexpr float kPi = 3.14159265f;
constexpr float kShrink = 0.9995f;

// A record at the operator's neutral settings: rotations upright without twist or zoom, the frame
// at 100 %, perspective and keystone at 0.5, positions in the middle, normal layer mode at 100 %
// and no shape area.
std::unique_ptr<MP_Params> record(const char* kernel)
{
    const MP_KernelEntry* row = MP_FindKernel(kernel);
    EXPECT_NE(row, nullptr) << kernel;
    auto p = KernelRecords::CpuRecord();
    if (!row) return p;
    const std::string name = kernel;
    for (int r = 0; r < row->layerRow; ++r) p->p[r][0] = p->p[r][1] = 0.5f;                    // sliders and positions
    if (name == "MP_calcPixelRotate" || name == "MP_calcPixelPerspective") p->p[2][0] = 0.0f;  // zoom
    if (name == "MP_calcPixelHorizon") p->p[1][0] = 0.0f;                                      // zoom
    if (name == "MP_calcPixelAddFrame") p->p[0][0] = 1.0f;
    p->p[row->layerRow][1] = 100.0f;
    return p;
}

Image16 run(const char* kernel, const MP_Params& controls, const Image16& source)
{
    MP_Params p = controls;
    Image16 out = source;
    EXPECT_EQ(MP_FindKernel(kernel)->driver(out.width, out.height, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

bool isBlack(const Image16& pic, int x, int y) { return pic.pixel(x, y) == TestImages::Pixel{0, 0, 0}; }

// The source position of a rotation by theta (counter-clockwise on screen is negative) about
// (cx, cy) with the distance shrunk by s: a rotation matrix, independent of the sine table.
MappedRamp::Map rotation(float theta, float cx, float cy, float s, float twist = 0.0f)
{
    return [=](float x, float y, float* X, float* Y) {
        const float dx = (x - cx) * s, dy = (y - cy) * s;
        const float a = theta + twist * std::sqrt(dx * dx + dy * dy);
        *X = cx + dx * std::cos(a) - dy * std::sin(a);
        *Y = cy + dx * std::sin(a) + dy * std::cos(a);
    };
}

MappedRamp::Map scaling(float cx, float cy, float s)
{
    return [=](float x, float y, float* X, float* Y) {
        *X = cx + (x - cx) * s;
        *Y = cy + (y - cy) * s;
    };
}

class Straighten : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

// Every operator at a few settings against its mapping in closed form: pixels mapped inside show
// the ramp there, pixels mapped outside are black.
TEST_F(Straighten, MapsEveryPixelToItsSourcePosition)
{
    constexpr int W = 64, H = 48;
    constexpr float cx = W * 0.5f, cy = H * 0.5f;
    const float degree = kPi / 180.0f;
    // Perspective's mapping written out: vertical amount V, horizontal Hz, scale s about (cx, cy).
    const auto perspective = [=](float V, float Hz, float s) -> MappedRamp::Map {
        return [=](float x, float y, float* X, float* Y) {
            const float t = (y - cy) * s + cy;
            const float u = std::log(V / H * (t - cy) + 1.0f);
            const float t1 = t - (t - cy) * u;
            float D = (x - cx) * s + cx;
            D = D - (D - cx) * u;
            const float E = std::log(Hz / W * (D - cx) + 1.0f);
            *X = D - (D - cx) * E;
            *Y = t1 - E * (t1 - cy);
        };
    };
    struct Case {
        const char* name;
        const char* kernel;
        std::function<void(MP_Params&)> set;
        MappedRamp::Map expected;
    } cases[] = {
        {"rotate, neutral: only the shrink", "MP_calcPixelRotate", [](MP_Params& p) { p.p[0][0] = 0.5f; },
         scaling(cx, cy, kShrink)},
        {"rotate by 45 degrees", "MP_calcPixelRotate", [](MP_Params& p) { p.p[0][0] = 0.375f; },
         rotation(45 * degree, cx, cy, kShrink)},
        {"rotate by -120 degrees about an off-centre point, zoom 1.5", "MP_calcPixelRotate",
         [](MP_Params& p) {
             p.p[0][0] = 0.5f + 120.0f / 360.0f;
             p.p[2][0] = 0.5f;
             p.p[3][0] = 0.25f;
             p.p[3][1] = 0.75f;
         },
         rotation(-120 * degree, W * 0.25f, H * 0.75f, kShrink / 1.5f)},
        {"twist: the angle grows with the distance", "MP_calcPixelRotate", [](MP_Params& p) { p.p[1][0] = 0.0f; },
         rotation(0.0f, cx, cy, kShrink, 0.005f)},
        {"horizon at the right end: -10 degrees", "MP_calcPixelHorizon", [](MP_Params& p) { p.p[0][0] = 1.0f; },
         rotation(-10 * degree, cx, cy, kShrink)},
        {"horizon at the left end, zoom 2", "MP_calcPixelHorizon",
         [](MP_Params& p) {
             p.p[0][0] = 0.0f;
             p.p[1][0] = 1.0f;
         },
         rotation(10 * degree, cx, cy, kShrink / 2.0f)},
        {"frame at 100 %: only the shrink", "MP_calcPixelAddFrame", [](MP_Params& p) { p.p[0][0] = 1.0f; },
         scaling(cx, cy, kShrink)},
        {"frame at 50 % about an off-centre point", "MP_calcPixelAddFrame",
         [](MP_Params& p) {
             p.p[0][0] = 0.0f;
             p.p[1][0] = 0.3f;
             p.p[1][1] = 0.6f;
         },
         scaling(W * 0.3f, H * 0.6f, kShrink / 0.5f)},
        {"perspective, neutral", "MP_calcPixelPerspective", [](MP_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f; },
         perspective(0.0f, 0.0f, 1.0f)},
        {"perspective, vertical end", "MP_calcPixelPerspective",
         [](MP_Params& p) {
             p.p[0][0] = 1.0f;
             p.p[1][0] = 0.5f;
         },
         perspective(-0.5f, 0.0f, 1.0f)},
        {"perspective, both ends and zoom", "MP_calcPixelPerspective",
         [](MP_Params& p) {
             p.p[0][0] = 0.0f;
             p.p[1][0] = 1.0f;
             p.p[2][0] = 0.5f;
         },
         perspective(0.5f, -0.5f, 1.0f / 1.5f)},
        {"keystone, neutral", "MP_calcPixelTrapez",
         [](MP_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f; }, scaling(cx, cy, 1.0f)},
        {"keystone of the columns at the right end", "MP_calcPixelTrapez",
         [](MP_Params& p) {
             p.p[0][0] = p.p[2][0] = p.p[3][0] = 0.5f;
             p.p[1][0] = 1.0f;
         },
         [](float x, float y, float* X, float* Y) {
             *X = (1.0f - (2.0f / (x / W + 1.0f) - 1.0f)) * W;
             const float o = (*X / W) * (H / 4.0f);
             *Y = (y / H) * (H - 2.0f * o) + o;
         }},
        {"stretches: rows towards the bottom, columns towards the left", "MP_calcPixelTrapez",
         [](MP_Params& p) {
             p.p[0][0] = p.p[1][0] = 0.5f;
             p.p[2][0] = 0.0f;
             p.p[3][0] = 1.0f;
         },
         [](float x, float y, float* X, float* Y) {
             *X = x * 0.5f;
             *Y = H - (H - y) * 0.5f;
         }},
    };
    const Image16 source = MappedRamp::Make(W, H);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(c.kernel);
        c.set(*p);
        // 5 units are 0.01 pixel: the rotations' sine table steps by 1e-4 radians.
        const MappedRamp::Counts n = MappedRamp::Expect(run(c.kernel, *p, source), c.expected, 5.0f);
        EXPECT_GT(n.inside, W * H / 5);
    }
}

// At their neutral settings the rotations and the frame only shrink by 0.9995 about the centre and
// perspective and keystone leave every value as it was: nothing turns black, the last column and
// row included.
TEST_F(Straighten, NeutralSettingsKeepThePicture)
{
    const struct Case {
        const char* kernel;
        bool exact;
    } cases[] = {
        {"MP_calcPixelRotate", false},     {"MP_calcPixelHorizon", false}, {"MP_calcPixelAddFrame", false},
        {"MP_calcPixelPerspective", true}, {"MP_calcPixelTrapez", true},
    };
    const Image16 source = TestImages::Generated(37, 23, [](int x, int y) {
        return TestImages::Pixel{static_cast<unsigned short>(1 + x * 1700), static_cast<unsigned short>(1 + y * 2800),
                                 static_cast<unsigned short>(65535 - x * y * 70)};
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        const Image16 out = run(c.kernel, *record(c.kernel), source);
        if (c.exact) {
            EXPECT_EQ(out.pixels, source.pixels);
            continue;
        }
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) ASSERT_FALSE(isBlack(out, x, y)) << x << "," << y;
    }
}

// A rotation by 45 degrees uncovers the corners: black without zoom; on a square picture twice
// zoomed about the middle they are filled; at 50 % opacity the black is mixed half with the source.
TEST_F(Straighten, RotationCorners)
{
    constexpr int N = 64;
    const Image16 source = TestImages::Filled(N, N, {40000, 20000, 10000});
    const int corners[4][2] = {{0, 0}, {N - 1, 0}, {0, N - 1}, {N - 1, N - 1}};
    const struct Case {
        const char* name;
        float zoom, opacity;
        TestImages::Pixel corner;
    } cases[] = {
        {"no zoom: black", 0.0f, 100.0f, {0, 0, 0}},
        {"zoom 2: filled", 1.0f, 100.0f, {40000, 20000, 10000}},
        {"half opacity: half the source", 0.0f, 50.0f, {20000, 10000, 5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record("MP_calcPixelRotate");
        p->p[0][0] = 0.375f;
        p->p[2][0] = c.zoom;
        p->p[4][1] = c.opacity;
        const Image16 out = run("MP_calcPixelRotate", *p, source);
        for (const auto& xy : corners)
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_NEAR(out.at(xy[0], xy[1], ch), c.corner[ch], 2) << xy[0] << "," << xy[1];
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(out.at(N / 2, N / 2, ch), source.at(N / 2, N / 2, ch), 2);
    }
}

// With the row keystone at its upper end (h = -1) the top row takes the middle half of the source
// row (o = W/4 at both ends), the bottom row nearly the whole row.
TEST_F(Straighten, KeystoneSqueezesTheTopRowToTheMiddleHalf)
{
    constexpr int W = 64, H = 48;
    auto p = record("MP_calcPixelTrapez");
    p->p[0][0] = 0.0f;
    const Image16 out = run("MP_calcPixelTrapez", *p, MappedRamp::Make(W, H));
    EXPECT_NEAR(out.at(0, 0, 0), MappedRamp::Red(W / 4.0f), 2);
    EXPECT_NEAR(out.at(W - 1, 0, 0), MappedRamp::Red(W / 4.0f + (W - 1) / 2.0f), 2);
    // The bottom row: its rows are warped to Y just above H - 2, where o is below one pixel.
    const float Y = (2.0f / (2.0f - (H - 1.0f) / H) - 1.0f) * H;
    const float o = (1.0f - Y / H) * W / 4.0f;
    EXPECT_LT(o, 1.0f);
    EXPECT_NEAR(out.at(0, H - 1, 0), MappedRamp::Red(o), 2);
    EXPECT_NEAR(out.at(W - 1, H - 1, 0), MappedRamp::Red((W - 1.0f) / W * (W - 2.0f * o) + o), 2);
}

// The horizontal stretch at "links" maps the last column to X = width - 1 + 0.5: that is inside and
// blends the last column with itself.
TEST_F(Straighten, HalfAPixelBeyondTheLastColumnIsInside)
{
    constexpr int W = 20, H = 10;
    const Image16 source = TestImages::Noise(W, H, 5);
    auto p = record("MP_calcPixelTrapez");
    p->p[3][0] = 0.0f;
    const Image16 out = run("MP_calcPixelTrapez", *p, source);
    for (int y = 0; y < H; ++y) EXPECT_EQ(out.pixel(W - 1, y), source.pixel(W - 1, y)) << y;
}

// Positions from a file may lie anywhere: they are limited to the picture first, so the result is
// the one at the nearest edge, and slider values that leave the logarithms undefined give black,
// never a read outside the source.
TEST_F(Straighten, PositionsAndSlidersOutOfRangeStayInsideTheSource)
{
    constexpr int W = 40, H = 30;
    const Image16 source = TestImages::Noise(W, H, 9);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct Case {
        const char* kernel;
        int positionRow;
        float wild[2], limited[2];
    } cases[] = {
        {"MP_calcPixelRotate", 3, {7.0f, -3.0f}, {1.0f, 0.0f}},
        {"MP_calcPixelHorizon", 2, {nan, 1e30f}, {0.0f, 1.0f}},
        {"MP_calcPixelAddFrame", 1, {-1e30f, 2.0f}, {0.0f, 1.0f}},
        {"MP_calcPixelPerspective", 3, {5.0f, nan}, {1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        auto wild = record(c.kernel), limited = record(c.kernel);
        wild->p[0][0] = limited->p[0][0] = 0.3f;
        wild->p[c.positionRow][0] = c.wild[0];
        wild->p[c.positionRow][1] = c.wild[1];
        limited->p[c.positionRow][0] = c.limited[0];
        limited->p[c.positionRow][1] = c.limited[1];
        EXPECT_EQ(run(c.kernel, *wild, source).pixels, run(c.kernel, *limited, source).pixels);
    }
    // Vertical amount far beyond its range (V = -4.5): ln of a negative number for the lower rows.
    auto p = record("MP_calcPixelPerspective");
    p->p[0][0] = 5.0f;
    const Image16 out = run("MP_calcPixelPerspective", *p, source);
    EXPECT_TRUE(isBlack(out, W / 2, H - 1));
    EXPECT_FALSE(isBlack(out, W / 2, 0));
}

}  // namespace
