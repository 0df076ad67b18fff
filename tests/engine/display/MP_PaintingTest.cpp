#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "MP_Blur.h"
#include "MP_Painting.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

using Map = std::vector<short>;

class Brush : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetBrushTypeMode(0); }
    void TearDown() override { MP_UI_SetBrushTypeMode(0); }
    static short& at(Map& m, int w, int x, int y) { return m[static_cast<std::size_t>(y) * w + x]; }
};

TEST_F(Brush, RadiusOneTouchesOnlyTheCentre)
{
    Map map(5 * 5, 0);
    MP_UI_BrushPaint(5, 5, map.data(), 2.7f, 2.2f, 1.0f, 1.0f);  // centre truncated to (2, 2)
    Map expected(5 * 5, 0);
    at(expected, 5, 2, 2) = 32767;  // the four neighbours get (1 - 1) * k = 0
    EXPECT_EQ(map, expected);
}

TEST_F(Brush, ParaboloidOfRadiusTen)
{
    const int w = 31, h = 31;
    Map map(w * h, 100);
    MP_UI_BrushPaint(w, h, map.data(), 15.0f, 15.0f, 10.0f, 0.5f);
    const float k = 0.5f * 32767.0f / 100.0f;
    EXPECT_EQ(at(map, w, 15, 15), 100 + 16383);
    EXPECT_EQ(at(map, w, 18, 19), 100 + static_cast<int>(75 * k));  // distance 5
    EXPECT_EQ(at(map, w, 25, 15), 100);                             // distance 10: + 0
    EXPECT_EQ(at(map, w, 21, 23), 100);                             // (6, 8): distance 10
    EXPECT_EQ(at(map, w, 22, 23), 100);                             // outside the disc
    EXPECT_EQ(at(map, w, 4, 15), 100);
    // Rotational symmetry of the dab.
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx) {
            ASSERT_EQ(at(map, w, 15 + dx, 15 + dy), at(map, w, 15 - dx, 15 + dy));
            ASSERT_EQ(at(map, w, 15 + dx, 15 + dy), at(map, w, 15 + dy, 15 + dx));
        }
}

TEST_F(Brush, SumsSaturateAtBothEnds)
{
    Map map = {30000, -30000, 32767, -32767, -32768, 0};
    for (int x = 0; x < 6; ++x) {
        const float value = x % 2 == 0 ? 1.0f : -1.0f;
        MP_UI_BrushPaint(6, 1, map.data(), static_cast<float>(x), 0.0f, 0.5f, value * 4.0f);  // clamped to +-1
    }
    // Radius 0.5: R = 0, so only the centre, and it gets (0 - 0) * k = 0; the sum is still
    // saturated, so -32768 becomes -32767.
    EXPECT_EQ(map, (Map{30000, -30000, 32767, -32767, -32767, 0}));

    Map big = {30000, -30000, 32000, -32000, 0, 0};
    for (int x = 0; x < 4; ++x)
        MP_UI_BrushPaint(4, 1, big.data(), static_cast<float>(x), 0.0f, 1.0f, x % 2 == 0 ? 1.0f : -1.0f);
    // Each dab adds +-32767 at its centre and 0 at its neighbours.
    EXPECT_EQ(big, (Map{32767, -32767, 32767, -32767, 0, 0}));
}

TEST_F(Brush, DabsAtTheEdgeAreClippedAndOutsideChangeNothing)
{
    const int w = 8, h = 6;
    Map map(w * h, 0);
    MP_UI_BrushPaint(w, h, map.data(), 0.0f, 0.0f, 3.0f, 1.0f);
    EXPECT_EQ(at(map, w, 0, 0), 32767);
    EXPECT_EQ(at(map, w, 1, 1), static_cast<short>(static_cast<int>(7 * (32767.0f / 9.0f))));
    EXPECT_EQ(at(map, w, 3, 0), 0);
    EXPECT_EQ(at(map, w, 4, 4), 0);

    Map untouched(w * h, 7);
    for (auto [x, y] : {std::pair{-4.0f, 2.0f}, std::pair{11.5f, 2.0f}, std::pair{3.0f, -4.0f}, std::pair{3.0f, 9.2f},
                        std::pair{1e20f, 1e20f}, std::pair{-1e20f, 0.0f}}) {
        MP_UI_BrushPaint(w, h, untouched.data(), x, y, 3.0f, 1.0f);
    }
    EXPECT_EQ(untouched, Map(w * h, 7));

    // A disc larger than the whole map covers it.
    Map covered(w * h, 0);
    MP_UI_BrushPaint(w, h, covered.data(), 4.0f, 3.0f, 1000.0f, -1.0f);
    for (short v : covered) EXPECT_LT(v, -32000);
}

TEST_F(Brush, NothingHappensWithoutAMapOrForOtherBrushTypes)
{
    EXPECT_EQ(MP_UI_BrushPaint(4, 4, nullptr, 2.0f, 2.0f, 2.0f, 1.0f), 0.0f);
    Map map(16, 0);
    MP_UI_SetBrushTypeMode(10);
    MP_UI_BrushPaint(4, 4, map.data(), 2.0f, 2.0f, 2.0f, 1.0f);
    EXPECT_EQ(map, Map(16, 0));
    MP_UI_SetBrushTypeMode(0);
    MP_UI_BrushPaint(4, 4, map.data(), 2.0f, 2.0f, 2.0f, 1.0f);
    EXPECT_EQ(map[2 * 4 + 2], 32767);
}

TEST_F(Brush, FlatClearsTheDiscOfThePaintBrush)
{
    const int w = 40, h = 30;
    for (float radius : {0.0f, 1.0f, 6.5f, 60.0f}) {
        SCOPED_TRACE(radius);
        Map flat(w * h, 1234);
        // The disc of the paint brush: every pixel with dx^2 + dy^2 <= R^2, R = trunc(radius).
        const int R = int(radius);
        MP_UI_BrushFlat(w, h, flat.data(), 3.0f, 12.0f, radius);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inside = (x - 3) * (x - 3) + (y - 12) * (y - 12) <= R * R;
                EXPECT_EQ(at(flat, w, x, y), inside ? 0 : 1234) << x << "," << y;
            }
    }
    MP_UI_BrushFlat(w, h, nullptr, 3.0f, 3.0f, 2.0f);  // no map: nothing
}

TEST_F(Brush, SmoothPullsTowardsTheNeighbourhoodInsideTheDiscOnly)
{
    const int w = 120, h = 100;
    Map map(w * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 60; x < w; ++x) at(map, w, x, y) = 20000;  // a step at x = 60
    const Map before = map;
    MP_UI_BrushSmooth(w, h, map.data(), 60.0f, 50.0f, 10.0f);
    // At the centre the value is fully the blurred one: about half the step.
    EXPECT_NEAR(at(map, w, 60, 50), 10000, 1500);
    EXPECT_NEAR(at(map, w, 59, 50), 10000, 1500);
    // The rim (weight 0) and everything outside keep their values.
    EXPECT_EQ(at(map, w, 70, 50), before[50 * w + 70]);
    EXPECT_EQ(at(map, w, 60, 61), before[61 * w + 60]);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x - 60) * (x - 60) + (y - 50) * (y - 50) > 100) {
                ASSERT_EQ(at(map, w, x, y), before[y * w + x]);
            }

    // A flat map stays nearly flat (the blur's fixed point rounds down a little), the map's last
    // row and column included: a stroke along an edge leaves no seam.
    Map constant(w * h, 777);
    MP_UI_BrushSmooth(w, h, constant.data(), float(w - 1), float(h - 1), 30.0f);
    EXPECT_LT(at(constant, w, w - 3, h - 1), 777);
    EXPECT_LT(at(constant, w, w - 1, h - 3), 777);
    EXPECT_GE(at(constant, w, w - 1, h - 1), 770);
    EXPECT_GE(at(constant, w, w - 5, h - 5), 770);
}

TEST_F(Brush, SmoothWrapsItsWindowInPanoramaMode)
{
    // A bright band at the left edge: in panorama mode it is the right edge's neighbour.
    const int w = 200, h = 80;
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        MP_UI_SetPainterPanoramaMode(panorama);
        Map map(w * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < 20; ++x) at(map, w, x, y) = 30000;
        MP_UI_BrushSmooth(w, h, map.data(), float(w - 5), 40.0f, 8.0f);
        if (panorama == 1)
            EXPECT_GT(at(map, w, w - 5, 40), 1000);
        else
            EXPECT_EQ(at(map, w, w - 5, 40), 0);
    }
    MP_UI_SetPainterPanoramaMode(0);
}

// ---------------------------------------------------------------------------------------------
// The ten shapes, pixel by pixel from their definitions, against the three map operations.

bool inShape(int mode, int R, int dx, int dy)
{
    const int ax = std::abs(dx), ay = std::abs(dy), H = R / 2;
    switch (mode) {
    case 0: return ay <= R && dx * dx <= R * R - dy * dy;
    case 1:
    case 2: return ax <= R && ay <= R;
    case 3: return ax + ay < R;
    case 4: return ay <= R / 2 && ax <= R;
    case 5: return ax <= R / 2 && ay <= R;
    case 6: return dy >= -H && dy <= H - 1 && ax <= dy + H;
    case 7: return dy >= -H && dy <= H - 1 && ax <= H - dy;
    case 8: return ay <= R / 8 && ax <= R;
    case 9: return ax <= R / 8 && ay <= R;
    default: return false;
    }
}

// Smoothing visits shapes 0 to 2 without their last row and without the last column of each row.
bool smoothVisited(int mode, int R, int dx, int dy)
{
    if (!inShape(mode, R, dx, dy)) return false;
    if (mode == 0) return dy <= R - 1 && (dx < 0 || (dx + 1) * (dx + 1) <= R * R - dy * dy);
    if (mode == 1 || mode == 2) return dx <= R - 1 && dy <= R - 1;
    return true;
}

float paintDelta(int mode, int R, float radius, float s, int dx, int dy)
{
    const float ax = float(std::abs(dx)), ay = float(std::abs(dy));
    switch (mode) {
    case 0: return R == 0 ? 0.0f : float(R * R - dx * dx - dy * dy) * s / (radius * radius) * 32767.0f;
    case 1: return (1.0f - std::max(ax, ay) / radius) * s * 32767.0f;
    case 3: return (1.0f - (ax + ay) / float(R)) * s * 0.5f * 32767.0f;
    case 4: return (1.0f - std::max(ax, 2 * ay) / radius) * s * 32767.0f;
    case 5: return (1.0f - std::max(2 * ax, ay) / radius) * s * 32767.0f;
    case 8: return (1.0f - std::max(ax, 8 * ay) / radius) * s * 32767.0f;
    case 9: return (1.0f - std::max(8 * ax, ay) / radius) * s * 32767.0f;
    default: return s * 0.25f * 32767.0f;
    }
}

float smoothWeight(int mode, int R, float radius, int dx, int dy)
{
    const float ax = float(std::abs(dx)), ay = float(std::abs(dy));
    switch (mode) {
    case 0: return float(R * R - dx * dx - dy * dy) / (radius * radius);
    case 1: return (1.0f - std::max(ax, ay) / radius) * 0.5f;
    case 3: return (1.0f - (ax + ay) / float(R)) * 0.5f;
    case 4: return (1.0f - std::max(ax, 2 * ay) / radius) * 0.5f;
    case 5: return (1.0f - std::max(2 * ax, ay) / radius) * 0.5f;
    case 8: return (1.0f - std::max(ax, 8 * ay) / radius) * 0.5f;
    case 9: return (1.0f - std::max(8 * ax, ay) / radius) * 0.5f;
    default: return 0.5f;
    }
}

// Deterministic values in -20000..20000, enough structure for the blur to matter.
Map noiseMap(int w, int h, unsigned seed)
{
    Map m(std::size_t(w) * h);
    for (short& v : m) {
        seed = seed * 1664525u + 1013904223u;
        v = short(int((seed >> 8) % 40001u) - 20000);
    }
    return m;
}

// The whole n x n smoothing window (n = 2R + 70, top-left X - R - 35, Y - R - 35), rows clamped,
// columns clamped or wrapped, blurred once with radius 35 into a separate buffer.
Map blurredWindow(const Map& map, int w, int h, int X, int Y, int R, bool wrap)
{
    const int n = 2 * R + 70, left = X - R - 35, top = Y - R - 35;
    Map window(std::size_t(n) * n), blurred(window.size());
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int row = std::clamp(top + j, 0, h - 1);
            const int col = wrap ? ((left + i) % w + w) % w : std::clamp(left + i, 0, w - 1);
            window[std::size_t(j) * n + i] = map[std::size_t(row) * w + col];
        }
    MP_Params params{};
    params.p[0][0] = 35.0f;
    params.p[1][0] = 1.0f;
    EXPECT_EQ(MP_BlurSignedShortBuffer(n, n, window.data(), blurred.data(), 0, 2, &params), MP_SUCCESS);
    return blurred;
}

enum class Op { Paint, Flat, Smooth };

// The expected map after one operation of mode at (x, y), from the definitions above.
Map expectedAfter(Op op, int mode, const Map& before, int w, int h, float x, float y, float radius, float value,
                  bool wrap = false)
{
    const int X = int(std::floor(x)), Y = int(std::floor(y)), R = int(radius);
    const float s = std::clamp(value, -1.0f, 1.0f);
    const bool inRange = mode >= 0 && mode <= 9 && X + R >= 0 && X - R < w && Y + R >= 0 && Y - R < h;
    Map out = before;
    if (!inRange) return out;
    const int n = 2 * R + 70, left = X - R - 35, top = Y - R - 35;
    const Map blurred = op == Op::Smooth ? blurredWindow(before, w, h, X, Y, R, wrap) : Map();
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const int dx = col - X, dy = row - Y;
            short& p = out[std::size_t(row) * w + col];
            if (op == Op::Paint && inShape(mode, R, dx, dy))
                p = short(std::clamp(p + int(paintDelta(mode, R, radius, s, dx, dy)), -32767, 32767));
            else if (op == Op::Flat && inShape(mode, R, dx, dy))
                p = 0;
            else if (op == Op::Smooth && smoothVisited(mode, R, dx, dy)) {
                const float wgt = smoothWeight(mode, R, radius, dx, dy);
                const short q = blurred[std::size_t(row - top) * n + (col - left)];
                p = short(int(float(p) * (1.0f - wgt) + float(q) * wgt));
            }
        }
    return out;
}

// Number of differing pixels, with the first one described.
testing::AssertionResult sameMaps(const Map& got, const Map& want, int w)
{
    int wrong = 0;
    std::string first;
    for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i] != want[i] && wrong++ == 0)
            first = "(" + std::to_string(i % w) + ", " + std::to_string(i / w) + "): " + std::to_string(got[i]) +
                    " instead of " + std::to_string(want[i]);
    if (wrong == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << wrong << " pixels differ, first " << first;
}

TEST_F(Brush, EveryShapePaintsClearsAndSmoothsItsRegionOnly)
{
    const int w = 41, h = 33;
    struct Place {
        const char* name;
        float x, y;
    };
    const Place places[] = {
        {"middle", 20.3f, 16.7f},
        {"right edge", 39.5f, 12.2f},
        {"bottom-right corner", 40.0f, 32.9f},
        {"top-left corner, centre outside", -3.0f, -2.0f},
    };
    const Map start = noiseMap(w, h, 7);
    for (int mode = 0; mode <= 10; ++mode)
        for (const Place& place : places)
            for (float radius : {12.0f, 12.5f}) {
                SCOPED_TRACE("mode " + std::to_string(mode) + ", " + place.name + ", radius " + std::to_string(radius));
                MP_UI_SetBrushTypeMode(mode);
                for (float value : {0.8f, -1.5f}) {
                    Map map = start;
                    MP_UI_BrushPaint(w, h, map.data(), place.x, place.y, radius, value);
                    EXPECT_TRUE(
                        sameMaps(map, expectedAfter(Op::Paint, mode, start, w, h, place.x, place.y, radius, value), w))
                        << "paint " << value;
                }
                Map flat = start;
                MP_UI_BrushFlat(w, h, flat.data(), place.x, place.y, radius);
                EXPECT_TRUE(
                    sameMaps(flat, expectedAfter(Op::Flat, mode, start, w, h, place.x, place.y, radius, 0.0f), w))
                    << "flat";
                Map smooth = start;
                MP_UI_BrushSmooth(w, h, smooth.data(), place.x, place.y, radius);
                EXPECT_TRUE(
                    sameMaps(smooth, expectedAfter(Op::Smooth, mode, start, w, h, place.x, place.y, radius, 0.0f), w))
                    << "smooth";
                if (mode == 10) {
                    EXPECT_EQ(smooth, start);
                }
            }
}

TEST_F(Brush, AnchorValues)
{
    // A radius of 10.5 keeps R = 10 but divides by 110.25.
    Map map(31 * 31, 0);
    MP_UI_BrushPaint(31, 31, map.data(), 15.0f, 15.0f, 10.5f, 1.0f);
    EXPECT_EQ(at(map, 31, 15, 15), 29720);  // trunc(100 / 110.25 * 32767)
    EXPECT_EQ(at(map, 31, 25, 15), 0);      // distance R: nothing
    EXPECT_EQ(at(map, 31, 24, 15), 5646);   // trunc(19 / 110.25 * 32767)

    // 32767 twice on 20,000 saturates.
    Map one = {20000};
    MP_UI_BrushPaint(1, 1, one.data(), 0.0f, 0.0f, 1.0f, 1.0f);
    MP_UI_BrushPaint(1, 1, one.data(), 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(one[0], 32767);

    // The flat square with R = 0 clears exactly the centre.
    MP_UI_SetBrushTypeMode(2);
    Map flat(5 * 5, 99);
    MP_UI_BrushFlat(5, 5, flat.data(), 2.9f, 1.2f, 0.7f);
    Map want(5 * 5, 99);
    at(want, 5, 2, 1) = 0;
    EXPECT_EQ(flat, want);

    // Smoothing the disc with an integer radius: the centre takes the blurred value (weight 1), the
    // rim pixels (weight 1 / 100 and less) move by at most a hundredth of the difference.
    MP_UI_SetBrushTypeMode(0);
    const int w = 90, h = 80;
    const Map start = noiseMap(w, h, 3);
    Map smooth = start;
    MP_UI_BrushSmooth(w, h, smooth.data(), 45.0f, 40.0f, 10.0f);
    const Map blurred = blurredWindow(start, w, h, 45, 40, 10, false);
    // The window's top-left corner is (0, -5).
    EXPECT_EQ(at(smooth, w, 45, 40), blurred[std::size_t(40 + 5) * 90 + 45]);
    for (auto [x, y] : {std::pair{35, 40}, std::pair{45, 30}, std::pair{51, 32}, std::pair{39, 48}}) {
        const int diff = std::abs(start[std::size_t(y) * w + x] - blurred[std::size_t(y + 5) * 90 + x]);
        EXPECT_LE(std::abs(at(smooth, w, x, y) - start[std::size_t(y) * w + x]), diff / 100 + 1) << x << "," << y;
    }
}

// Positions and radii that are not numbers, or far beyond the map, finish at once and change
// nothing outside the shape or the map.
TEST_F(Brush, HugeAndInvalidBrushesStayWithinTheMap)
{
    const int w = 60, h = 40;
    const Map start = noiseMap(w, h, 11);
    const float nan = std::nanf(""), inf = INFINITY;
    for (int mode : {0, 2, 3, 9}) {
        SCOPED_TRACE(mode);
        MP_UI_SetBrushTypeMode(mode);
        for (auto [x, y, radius] :
             {std::tuple{nan, 20.0f, 10.0f}, std::tuple{30.0f, nan, 10.0f}, std::tuple{30.0f, 20.0f, nan},
              std::tuple{30.0f, 20.0f, -4.0f}, std::tuple{-1e30f, 20.0f, 1e6f}, std::tuple{inf, inf, inf}}) {
            Map map = start;
            MP_UI_BrushPaint(w, h, map.data(), x, y, radius, 1.0f);
            MP_UI_BrushFlat(w, h, map.data(), x, y, radius);
            MP_UI_BrushSmooth(w, h, map.data(), x, y, radius);
            EXPECT_EQ(map, start) << x << ", " << y << ", " << radius;
        }
        // A radius a billion times the map's clears the same as any radius whose shape covers the
        // map, and smooths the flat square as spelt out for one whose window holds the map and its
        // blur margin, within a blink.
        Map huge = start, covering = start;
        const auto t0 = std::chrono::steady_clock::now();
        MP_UI_BrushFlat(w, h, huge.data(), 30.0f, 20.0f, 1e9f);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
        MP_UI_BrushFlat(w, h, covering.data(), 30.0f, 20.0f, 500.0f);
        EXPECT_EQ(huge, covering);
        EXPECT_EQ(huge, Map(start.size(), 0));
        huge = start;
        MP_UI_BrushPaint(w, h, huge.data(), 30.0f, 20.0f, 1e9f, 1.0f);
        MP_UI_BrushSmooth(w, h, huge.data(), 30.0f, 20.0f, 1e9f);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
        EXPECT_NE(huge, start);
    }
    MP_UI_SetBrushTypeMode(2);
    Map huge = start;
    MP_UI_BrushSmooth(w, h, huge.data(), 30.0f, 20.0f, 1e9f);
    EXPECT_TRUE(sameMaps(huge, expectedAfter(Op::Smooth, 2, start, w, h, 30.0f, 20.0f, 500.0f, 0.0f), w));
}

// The job runner's jobs: one map each, many at once, the same result as one after the other.
TEST_F(Brush, ParallelJobsOnDifferentMapsMatchASerialRun)
{
    const int w = 300, h = 200, jobs = 32;
    std::vector<Map> serial, parallel;
    for (int j = 0; j < jobs; ++j) serial.push_back(noiseMap(w, h, unsigned(j + 1)));
    parallel = serial;
    MP_UI_SetBrushTypeMode(1);
    const auto stroke = [&](Map& map, int j) {
        for (int k = 0; k < 6; ++k) {
            const float x = float(20 + 45 * k + j), y = float(30 + 25 * k);
            MP_UI_BrushPaint(w, h, map.data(), x, y, 25.0f + float(j), 0.4f);
            MP_UI_BrushSmooth(w, h, map.data(), x + 7.0f, y, 30.0f);
        }
    };
    for (int j = 0; j < jobs; ++j) stroke(serial[std::size_t(j)], j);
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) threads.emplace_back([&, j] { stroke(parallel[std::size_t(j)], j); });
    for (std::thread& t : threads) t.join();
    for (int j = 0; j < jobs; ++j) EXPECT_TRUE(sameMaps(parallel[std::size_t(j)], serial[std::size_t(j)], w)) << j;
}

TEST(StencilTables, ColourDirections)
{
    MP_StencilSetupTables();
    auto entry = [](int r, int g, int b) { return MP_stencil_rgb[r * 1024 + g * 32 + b]; };
    EXPECT_EQ(entry(0, 0, 0), 0);
    EXPECT_EQ(entry(31, 0, 0), 254 << 16);  // 0.96875 / 0.96975 of 255
    EXPECT_EQ(entry(16, 0, 0), 254 << 16);
    EXPECT_EQ(entry(0, 0, 1), 247);  // 0.03125 / 0.03225: the 0.001 shows on short vectors
    EXPECT_EQ(entry(0, 1, 0), 247 << 8);
    EXPECT_EQ(entry(31, 31, 31), 0x939393);  // grey: 255 / sqrt(3), truncated
    // Only the direction counts: (4, 8, 2) and (8, 16, 4) differ by the 0.001 alone.
    const int a = entry(4, 8, 2), b = entry(8, 16, 4);
    for (int shift : {16, 8, 0}) EXPECT_NEAR((a >> shift) & 0xFF, (b >> shift) & 0xFF, 2) << shift;
    EXPECT_EQ((b >> 8) & 0xFF, 222);  // 0.5 / (0.572822 + 0.001) of 255
}

// The cursor stamp of each brush type against the shape's own formula at chosen pixels of the
// 129 x 129 cursor (centre 64, 64).
TEST(BrushCursor, ShapesOfTheBrushTypes)
{
    struct Case {
        const char* name;
        int type, col, row;
        unsigned alpha;
    };
    const Case cases[] = {
        {"disc centre: d^2 = 0.5 of r^2 = 64.5^2", 0, 64, 64, 31},
        {"disc, 32 right of the centre", 0, 96, 64,
         (255 - static_cast<int>((31.5f * 31.5f + 0.25f) / (64.5f * 64.5f) * 255.0f)) >> 3},
        {"disc corner lies outside", 0, 0, 0, 0},
        {"soft square centre", 1, 64, 64, 32},
        {"soft square half way", 1, 32, 64, 16},
        {"soft square edge", 1, 0, 64, 0},
        {"hard square", 2, 0, 0, 16},
        {"diamond inside", 3, 64, 32, 16},
        {"diamond edge", 3, 64, 0, 0},
        {"wide block, half way up", 4, 64, 48, 16},
        {"wide block above it", 4, 64, 31, 0},
        {"wide block centre", 4, 64, 64, 32},
        {"tall block, half way left", 5, 48, 64, 16},
        {"tall block left of it", 5, 31, 64, 0},
        {"triangle apex", 6, 64, 32, 16},
        {"triangle beside the apex", 6, 65, 32, 0},
        {"triangle base", 6, 1, 95, 16},
        {"triangle below the base", 6, 64, 96, 0},
        {"downward triangle top", 7, 0, 32, 16},
        {"downward triangle tip", 7, 65, 95, 16},
        {"beside the tip", 7, 66, 95, 0},
        {"thin bar row 56", 8, 64, 56, 0},
        {"thin bar row 62", 8, 64, 62, 24},
        {"thin bar row 55", 8, 64, 55, 0},
        {"thin column 60", 9, 60, 64, 16},
        {"thin column 62", 9, 62, 0, 0},
        {"thin column 64", 9, 64, 64, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetBrushTypeMode(c.type);
        MP_UI_BrushGenerateToBuffer(129, 129, 255, 0, 0, 1.0f);
        ASSERT_NE(MP_Brush_buffer, nullptr);
        const unsigned px = MP_Brush_buffer[c.row * 129 + c.col];
        EXPECT_EQ(px >> 24, c.alpha);
        if (c.alpha) {
            EXPECT_EQ(px & 0xFFFFFFu, 0xFF0000u);
        }
    }
    MP_UI_SetBrushTypeMode(0);
}

TEST(BrushCursor, OpacityScalesAndTheCacheFollowsItsKey)
{
    MP_UI_SetBrushTypeMode(2);
    MP_UI_BrushGenerateToBuffer(9, 5, 0, 255, 0, 2.5f);
    ASSERT_NE(MP_Brush_buffer, nullptr);
    EXPECT_EQ(MP_Brush_buffer[0], 0x2800FF00u);  // trunc(16 * 2.5) = 40
    // An unchanged key keeps the rendered buffer, even when someone wrote into it.
    MP_Brush_buffer[0] = 7;
    MP_UI_BrushGenerateToBuffer(9, 5, 0, 255, 0, 2.5f);
    EXPECT_EQ(MP_Brush_buffer[0], 7u);
    // Opacity, colour and type each renew it; a strong opacity saturates at 255.
    MP_UI_BrushGenerateToBuffer(9, 5, 0, 255, 0, 30.0f);
    EXPECT_EQ(MP_Brush_buffer[44], 0xFF00FF00u);
    MP_UI_BrushGenerateToBuffer(9, 5, 0, 0, 255, 30.0f);
    EXPECT_EQ(MP_Brush_buffer[44], 0xFF0000FFu);
    for (int noShape : {10, 11, -1}) {  // all cleared
        MP_UI_SetBrushTypeMode(noShape);
        MP_UI_BrushGenerateToBuffer(9, 5, 0, 0, 255, 30.0f);
        for (int i = 0; i < 45; ++i) EXPECT_EQ(MP_Brush_buffer[i], 0u) << noShape << ": " << i;
    }
    // The disc cursor of the image view: alpha min(255, trunc(31 * opacity)) at the centre, clear
    // in the corners.
    MP_UI_SetBrushTypeMode(0);
    for (float opacity : {0.5f, 1.0f, 3.7f, 9.0f}) {
        SCOPED_TRACE(opacity);
        MP_UI_BrushGenerateToBuffer(129, 129, 255, 255, 255, opacity);
        ASSERT_NE(MP_Brush_buffer, nullptr);
        EXPECT_EQ(MP_Brush_buffer[64 * 129 + 64] >> 24, unsigned(std::min(255, int(31 * opacity))));
        for (int corner : {0, 128, 128 * 129, 129 * 129 - 1}) EXPECT_EQ(MP_Brush_buffer[corner], 0u);
    }
    // No size, no buffer.
    MP_UI_BrushGenerateToBuffer(0, 5, 0, 0, 255, 30.0f);
    EXPECT_EQ(MP_Brush_buffer, nullptr);
    MP_UI_SetBrushTypeMode(0);
}

}  // namespace
