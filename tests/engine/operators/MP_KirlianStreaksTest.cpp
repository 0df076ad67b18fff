/*
 * Tests the stages of the streak effect: gradient data, streaks that lay light into an integer
 * glow layer, and the merges that put a glow onto the picture. Machinery owns the buffers and
 * wires them into an MP_StreakPass; a test computes the gradient or sets it by hand, chooses
 * intensity, decay and curvature, and runs the walk. Results are held against plain versions
 * written out here, in double for the gradient and step by step in float for the streaks. Glow
 * sums are integers, so runs with different threads or tiles can be compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "KernelRecords.h"
#include "MP_KirlianStreaks.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

// The gradient data of pixel (x, y) straight from its definition, in double precision: every
// window sample visited one by one.
std::array<double, 3> referenceGradient(const Image16& base, const MP_StreakPass& pass, int x, int y)
{
    // Luminance with integer weights of 14 bits, shifted back down. The weights are truncated, so
    // the result lies slightly below the float luminance D: grey 40000 gives 39995. The sum stays
    // under 16384 * 65535, which fits an int.
    const auto plane = [&](int xx, int yy) {
        const int wr = static_cast<int>(pass.lumr * 16384.0f), wg = static_cast<int>(pass.lumg * 16384.0f),
                  wb = static_cast<int>(pass.lumb * 16384.0f);
        return static_cast<double>((wg * base.at(xx, yy, 1) + wr * base.at(xx, yy, 0) + wb * base.at(xx, yy, 2)) >>
                                   14) /
               65535.0;
    };
    // Signed weight that falls with distance and is 0 at the centre: with radius 4, offset 1
    // weighs 4 / 2 = 2 and offset -3 weighs -4 / 4 = -1.
    const auto w = [&](int j) { return j == 0 ? 0.0 : (j > 0 ? 1.0 : -1.0) * pass.radius / (std::abs(j) + 1.0); };
    const double D =
        (pass.lumr * base.at(x, y, 0) + pass.lumg * base.at(x, y, 1) + pass.lumb * base.at(x, y, 2)) / 65535.0;
    double gx = 0, ax = 0, gy = 0, ay = 0, S = 0, N = 0;
    // The window is cut at the picture's edges rather than padded, so the counts and weight sums
    // below change with the position and have to be collected along the way.
    for (int dy = std::max(-pass.radius, -y); dy <= std::min(pass.radius, base.height - 1 - y); ++dy) {
        // halfWidth is indexed with the row offset moved by MP_STREAK_MAX_RADIUS, so the centre
        // row is not at index 0. Each row has its own half width.
        const int h = pass.halfWidth[dy + MP_STREAK_MAX_RADIUS];
        double rowSum = 0, rowCount = 0;
        for (int dx = std::max(-h, -x); dx <= std::min(h, base.width - 1 - x); ++dx) {
            const double d = D - plane(x + dx, y + dy);
            gx += d * w(dx);
            ax += std::fabs(w(dx));
            rowSum += d;
            rowCount += 1;
        }
        // All samples in a row share the same vertical weight, so their differences are summed
        // first and weighted once.
        gy += rowSum * w(dy);
        ay += rowCount * std::fabs(w(dy));
        S += rowSum;
        N += rowCount;
    }
    // Order is horizontal gradient, contrast, vertical gradient, as in the red, green and blue of
    // the gradient picture, with 0.5 as neutral. The tests on ax and ay cover a window that is one
    // column or one row wide, where every weight is 0.
    return {ax > 0 ? 10 * gx / ax + 0.5 : gx + 0.5, N > 0 ? S / (D + 0.001) / N * 0.5 + 0.5 : 0.5,
            ay > 0 ? 10 * gy / ay + 0.5 : gy + 0.5};
}

// Owns each buffer a pass points to. The pass keeps raw pointers into these vectors, so they must
// not be resized after construction, and a copy of this struct would still point into the buffers
// of the one it was copied from.
struct Machinery {
    Image16 base;
    std::vector<float> plane;
    std::vector<unsigned short> gradient;
    std::vector<std::uint64_t> glow;
    std::vector<short> random;
    MP_StreakPass pass;

    explicit Machinery(Image16 picture) : base(std::move(picture))
    {
        const std::size_t n = static_cast<std::size_t>(base.width) * base.height;
        plane.resize(n);
        // 32767 is the neutral level, so no pixel sends out a streak until a gradient is computed
        // or set. Gradient and glow have three values a pixel, the random field two.
        gradient.assign(3 * n, 32767);
        glow.assign(3 * n, 0);
        random.assign(2 * n, 0);
        pass.width = base.width;
        pass.height = base.height;
        pass.base = base.data();
        pass.plane = plane.data();
        pass.gradient = gradient.data();
        pass.glow = glow.data();
        pass.random = random.data();
    }
    int computeGradient(int radius)
    {
        // The window comes first, since it sets the radius and half widths; then the row task,
        // then the gradient data. A failure in the row task is returned before the last stage
        // starts.
        const auto record = KernelRecords::CpuRecord();
        MP_setStreakWindow(pass, radius, record.get());
        if (const int status = MP_runStreakRows(MP_TaskPre2_calcPixelKirlian, pass); status != MP_SUCCESS)
            return status;
        return MP_runStreakData(pass);
    }
    void setGradient(int x, int y, double red, double green, double blue)
    {
        unsigned short* g = &gradient[3 * (static_cast<std::size_t>(y) * base.width + x)];
        // The conversion truncates: 0.75 is stored as 49151, a little less than three quarters.
        // Expected positions must start from the stored value.
        g[0] = static_cast<unsigned short>(65535.0 * red);
        g[1] = static_cast<unsigned short>(65535.0 * green);
        g[2] = static_cast<unsigned short>(65535.0 * blue);
    }
    // Glow layer cells that received light, by position.
    std::map<std::pair<int, int>, std::uint64_t> lit() const
    {
        std::map<std::pair<int, int>, std::uint64_t> out;
        for (int y = 0; y < base.height; ++y)
            for (int x = 0; x < base.width; ++x) {
                // Looks at the first channel alone, so a cell counts as lit when red light has
                // reached it. Pictures used with this need some red.
                const std::uint64_t v = glow[3 * (static_cast<std::size_t>(y) * base.width + x)];
                if (v) out[{x, y}] = v;
            }
        return out;
    }
    void streaks() { ASSERT_EQ(MP_runStreakWalk(MP_Task_calcPixelKirlianStreaks, &pass, base.height, 8), MP_SUCCESS); }
};

class StreakMachinery : public testing::Test {
protected:
    // Some tests change the thread count, so it is set again before each one.
    void SetUp() override { MP_UI_SetIdealThreadCount(5); }
};

}  // namespace

TEST_F(StreakMachinery, GradientDataFollowsItsDefinitionOnEveryPixel)
{
    struct Case {
        const char* name;
        Image16 picture;
        int radius;
    };
    const Case cases[] = {
        {"noise, radius 4", TestImages::Noise(23, 19, 5), 4},
        {"one bright pixel, radius 3",
         TestImages::Generated(15, 13,
                               [](int x, int y) {
                                   // A single peak on a flat ground gives the windows around it
                                   // one strong sample at every offset in turn, which shows a
                                   // misplaced weight or half width.
                                   const unsigned short v = x == 7 && y == 6 ? 60000 : 4000;
                                   return TestImages::Pixel{v, v, v};
                               }),
         3},
        {"ramp wider than the window, radius 1",
         TestImages::Generated(40, 6,
                               [](int x, int y) {
                                   return TestImages::Pixel{static_cast<unsigned short>(1500 * x),
                                                            static_cast<unsigned short>(900 * x + 50 * y),
                                                            static_cast<unsigned short>(300 * y)};
                               }),
         1},
        {"radius 80, held at 50", TestImages::Noise(21, 17, 8), 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machinery m(c.picture);
        ASSERT_EQ(m.computeGradient(c.radius), MP_SUCCESS);
        EXPECT_EQ(m.pass.radius, std::min(c.radius, 50));
        int worst[3] = {0, 0, 0};
        for (int y = 0; y < c.picture.height; ++y)
            for (int x = 0; x < c.picture.width; ++x) {
                // The reference reads radius, weights and half widths from the pass, so it has to
                // run after computeGradient has set them.
                const auto want = referenceGradient(m.base, m.pass, x, y);
                for (int k = 0; k < 3; ++k) {
                    const double v = std::clamp(want[k], 0.0, 1.0) * 65535.0;
                    const int got = m.gradient[3 * (static_cast<std::size_t>(y) * c.picture.width + x) + k];
                    // The cast drops the fraction, so a limit of 8 accepts differences just under
                    // 9 levels.
                    worst[k] = std::max(worst[k], static_cast<int>(std::fabs(got - v)));
                }
            }
        // Single-precision running sums against the double sums; red and blue carry a gain of 10.
        EXPECT_LE(worst[0], 8);
        EXPECT_LE(worst[1], 2);
        EXPECT_LE(worst[2], 8);
    }
}

TEST_F(StreakMachinery, TheCentreCountsOnlyInTheContrast)
{
    // A bright pixel on a flat ground: its window is symmetric, so both gradients are neutral, and
    // its contrast averages over every window sample including itself (whose difference is ~0).
    Machinery m(TestImages::Generated(9, 9, [](int x, int y) {
        const unsigned short v = x == 4 && y == 4 ? 40000 : 10000;
        return TestImages::Pixel{v, v, v};
    }));
    ASSERT_EQ(m.computeGradient(2), MP_SUCCESS);
    const unsigned short* g = &m.gradient[3 * (4 * 9 + 4)];
    EXPECT_NEAR(g[0], 32767, 1);
    EXPECT_NEAR(g[2], 32767, 1);
    int n = 0;
    // The window lies wholly inside the 9 x 9 picture, so its sample count is the sum of 2 * half
    // width + 1 over five rows.
    for (int dy = -2; dy <= 2; ++dy) n += 2 * m.pass.halfWidth[dy + MP_STREAK_MAX_RADIUS] + 1;
    // Multiplication binds tighter than the shift, so the summed weights 16382 are applied before
    // the 14 bits are dropped.
    const auto planeValue = [](int v) { return ((9617 + 4898 + 1867) * v >> 14) / 65535.0; };  // 14-bit weights
    const double D = 40000.0 / 65535.0;
    // n - 1 samples see the dark ground and one sees the pixel itself. That last difference is
    // about 5 / 65535 and not 0, because the plane is built with truncated weights.
    const double S = (n - 1) * (D - planeValue(10000)) + (D - planeValue(40000));
    const double green = S / (D + 0.001) / n * 0.5 + 0.5;
    EXPECT_NEAR(g[1], 65535.0 * green, 2.0);
}

TEST_F(StreakMachinery, ContrastNearNeutralSendsNoStreak)
{
    struct Case {
        double green;
        bool streak;
    };
    // The streak length grows with 2 * |green - 0.5| - 0.005. Green 0.5024 gives 0.0048, below the
    // threshold, while 0.51 gives 0.02 and a streak of about 180 steps on a 31 x 17 picture before
    // the decay limit applies.
    for (const Case& c :
         {Case{0.5, false}, Case{0.5024, false}, Case{0.4976, false}, Case{0.51, true}, Case{0.49, true}}) {
        SCOPED_TRACE(c.green);
        Machinery m(TestImages::Filled(31, 17, {30000, 30000, 30000}));
        m.pass.I0 = 0.01f;
        m.pass.q = 0.9f;
        m.setGradient(10, 8, 0.75, c.green, 0.5);
        m.streaks();
        EXPECT_EQ(!m.lit().empty(), c.streak);
    }
}

TEST_F(StreakMachinery, AStraightStreakIsALineOfFadingDepositsThatStopsAtTheEdge)
{
    struct Case {
        const char* name;
        float sign;
        int x, y;
    };
    const Case cases[] = {{"to the right, within the picture", 1.0f, 3, 2},
                          {"to the left, reversed", -1.0f, 26, 12},
                          {"to the right, leaving the picture", 1.0f, 24, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        constexpr int kW = 31, kH = 17;
        Machinery m(TestImages::Filled(kW, kH, {20000, 40000, 60000}));
        m.pass.I0 = 0.01f;
        // 0.01 * 0.8^20 is about 0.000115 and still counts; one more multiplication falls below
        // 0.0001. That makes the steps k = 0 to 20.
        m.pass.q = 0.8f;  // M = 21 multiplications until below 0.0001
        m.pass.s = c.sign;
        for (int k = 0; k < 3; ++k) m.pass.tint[k] = m.base.at(0, 0, k) / 65535.0f;  // K stays the base colour
        // red 0.75: dx = +-0.5 per step; blue 0.625: dy = +-0.25; green far from neutral: L > M.
        m.setGradient(c.x, c.y, 0.75, 0.9, 0.625);
        m.streaks();
        const unsigned short* g = &m.gradient[3 * (static_cast<std::size_t>(c.y) * kW + c.x)];
        // Computed from the stored level in float, as the position depends on the last bits: dx
        // comes out just below 0.5, so 3 + 2 * dx truncates to column 3 and not to 4.
        const float dx = (g[0] * 1.5259022e-5f - 0.5f) * c.sign * 2.0f;
        const float dy = (g[2] * 1.5259022e-5f - 0.5f) * c.sign * 2.0f;
        std::map<std::pair<int, int>, double> want;
        double I = 0.01;
        for (int k = 0; k < 21; ++k, I *= 0.8) {
            const int X = static_cast<int>(static_cast<float>(c.x) + static_cast<float>(k) * dx);
            const int Y = static_cast<int>(static_cast<float>(c.y) + static_cast<float>(k) * dy);
            // Leaving the picture ends the streak for good. The third case starts at column 24 and
            // passes column 30 before its 21 steps are used up.
            if (X < 0 || X >= kW || Y < 0 || Y >= kH) break;
            // Added, not assigned: at half a column a step, neighbouring steps often fall into the
            // same cell.
            want[{X, Y}] += I * 20000.0 / 65535.0 * MP_STREAK_GLOW_ONE;
        }
        const auto got = m.lit();
        ASSERT_EQ(got.size(), want.size());
        for (const auto& [at, v] : want) {
            ASSERT_TRUE(got.count(at)) << at.first << ", " << at.second;
            EXPECT_NEAR(static_cast<double>(got.at(at)), v, 1e-5 * v);
        }
        if (c.x == 24) {
            EXPECT_LT(want.size(), 21u);  // stopped at the right edge
        }
    }
}

TEST_F(StreakMachinery, TooFaintAStartDrawsNothing)
{
    Machinery m(TestImages::Noise(25, 21, 9));
    ASSERT_EQ(m.computeGradient(3), MP_SUCCESS);
    // Below the limit of 0.0001 from the start, so not even the first deposit is made, however
    // slow the decay. The second start, 0.0002, stays above it for about 693 steps at q = 0.999.
    m.pass.I0 = 0.00009f;
    m.pass.q = 0.999f;
    m.streaks();
    EXPECT_TRUE(m.lit().empty());
    m.pass.I0 = 0.0002f;
    m.streaks();
    EXPECT_FALSE(m.lit().empty());
}

TEST_F(StreakMachinery, DepositsOfConcurrentStreaksAreNeverLost)
{
    // Every pixel's curved streak runs into the same corner region: all tasks add into the same
    // cells at once, and the integer sums must match a one-thread run exactly.
    Machinery m(TestImages::Noise(64, 48, 3));
    ASSERT_EQ(m.computeGradient(4), MP_SUCCESS);
    // A repeatable spread of values over -32767..32767, so a failure can be reproduced.
    for (std::size_t i = 0; i < m.random.size(); ++i) m.random[i] = static_cast<short>((i * 7919) % 65535 - 32767);
    m.pass.I0 = 0.01f;
    m.pass.q = 0.99f;
    m.pass.c = 0.02f;
    m.pass.u = 0.02f;
    m.streaks();
    const std::vector<std::uint64_t> many = m.glow;
    // Deposits add to what the layer already holds, so it has to be emptied before the second run.
    std::fill(m.glow.begin(), m.glow.end(), 0);
    MP_UI_SetIdealThreadCount(1);
    m.streaks();
    EXPECT_EQ(m.glow, many);
    EXPECT_FALSE(m.lit().empty());
}

TEST_F(StreakMachinery, ADepositIsItsValueInUnitsOfTwoToTheMinus32Truncated)
{
    // The exact product in double precision, truncated; nothing for a value that is not positive.
    const auto want = [](float v) {
        // Multiplying by 2^32 only changes the exponent of a float held in a double, so the
        // product is exact and the cast does the one truncation. NaN fails v > 0 and gives 0.
        return v > 0.0f ? static_cast<std::uint64_t>(static_cast<double>(v) * 4294967296.0) : std::uint64_t(0);
    };
    const float quantum = std::ldexp(1.0f, -32);
    // The values sit around the limits: just below, at and just above one unit, and around 2^31,
    // whose product 2^63 no longer fits a signed 64-bit integer. 3.0e9 gives about 1.29e19, still
    // under 2^64.
    const float values[] = {std::nanf(""),
                            -0.5f,
                            0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::nextafter(quantum, 0.0f),
                            quantum,
                            std::nextafter(quantum, 1.0f),
                            0.0137f,
                            1.0f,
                            3.999999f,
                            std::nextafter(2147483648.0f, 0.0f),
                            2147483648.0f,
                            3.0e9f};
    for (const float v : values) {
        SCOPED_TRACE(v);
        EXPECT_EQ(MP_fixedStreakGlow(v), want(v));
    }
    EXPECT_EQ(MP_fixedStreakGlow(quantum), 1u);
    EXPECT_EQ(MP_fixedStreakGlow(2147483648.0f), std::uint64_t(1) << 63);
}

TEST_F(StreakMachinery, InterleavedStreaksLayTheLayerOfStreaksWalkedOneByOne)
{
    // Streaks walk several at a time in turn; every one must still lay exactly the deposits it lays
    // alone. The plain walk, one seed after the other as the header defines it, against the pass on
    // a noisy picture: streaks of many lengths, curved and straight, stopping at every edge.
    const auto plain = [](const Machinery& m) {
        const MP_StreakPass& p = m.pass;
        const int W = p.width, H = p.height;
        constexpr float kUnit = 1.5259022e-5f;
        int M = 0;
        // Counts the steps until the intensity falls below 0.0001. The cap of 5000 ends the loop
        // when q is so close to 1 that the intensity hardly fades.
        for (float v = p.I0; v >= 0.0001f && M < 5000; v *= p.q) ++M;
        const float spread = std::pow(static_cast<float>(W) * static_cast<float>(H), 0.25f) * 0.5f * 5000.0f;
        // Below these limits a streak counts as straight and takes its position from the start
        // point at each step; otherwise position and direction are carried along.
        const bool curved = std::fabs(p.c) >= 0.001f || p.u >= 0.001f;
        std::vector<std::uint64_t> glow(3 * static_cast<std::size_t>(W) * H, 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * W + x;
                const unsigned short* g = &m.gradient[3 * i];
                const float L = (2.0f * std::fabs(g[1] * kUnit - 0.5f) - 0.005f) * spread;
                if (L < 1.0f) continue;
                // The whole steps walked are n, but the colour step divides by the unrounded
                // length. Both must stay as they are, since the layers are compared bit for bit.
                const float steps = std::min(L, static_cast<float>(M));
                const int n = static_cast<int>(steps);
                float K[3], step[3];
                for (int c = 0; c < 3; ++c) {
                    K[c] = m.base.at(x, y, c) * kUnit;
                    step[c] = (p.tint[c] - K[c]) / steps;
                }
                float I = p.I0, dx = (g[0] * kUnit - 0.5f) * p.s * 2.0f, dy = (g[2] * kUnit - 0.5f) * p.s * 2.0f;
                float px = static_cast<float>(x), py = static_cast<float>(y);
                for (int k = 0; k < n; ++k) {
                    int X = static_cast<int>(px), Y = static_cast<int>(py);
                    if (!curved) {
                        // Computed afresh from the start instead of adding dx each time, so
                        // rounding doesn't build up. The cast truncates towards 0, so a position
                        // of -0.5 still lands in column 0.
                        X = static_cast<int>(static_cast<float>(x) + static_cast<float>(k) * dx);
                        Y = static_cast<int>(static_cast<float>(y) + static_cast<float>(k) * dy);
                        if (X < 0 || X > W - 1 || Y < 0 || Y > H - 1) break;
                    }
                    for (int c = 0; c < 3; ++c) {
                        // The light goes down before the colour moves towards the tint and the
                        // intensity decays, so the first cell gets the unchanged base colour at
                        // full I0.
                        glow[3 * (static_cast<std::size_t>(Y) * W + X) + c] += MP_fixedStreakGlow(K[c] * I);
                        K[c] += step[c];
                    }
                    I *= p.q;
                    // No further move after the last deposit, and none at all for straight
                    // streaks, whose position comes from k.
                    if (!curved || k + 1 >= n) continue;
                    const std::size_t at = static_cast<std::size_t>(Y) * W + X;
                    const unsigned short* gp = &m.gradient[3 * at];
                    // The slope and random values come from the cell just lit, not from the seed,
                    // which bends the streak as it goes. The order of the float operations is part
                    // of the expected result: grouping them differently can change the last bit
                    // and move a deposit.
                    dx += (static_cast<float>(gp[0]) - 32767.0f) * p.c * kUnit + m.random[2 * at] * p.u * kUnit;
                    px += dx;
                    // Checked before the next deposit, so a curved streak writes inside the
                    // picture without the test that straight ones need.
                    if (static_cast<int>(px) < 0 || static_cast<int>(px) > W - 1) break;
                    dy += (static_cast<float>(gp[2]) - 32767.0f) * p.c * kUnit + m.random[2 * at + 1] * p.u * kUnit;
                    py += dy;
                    if (static_cast<int>(py) < 0 || static_cast<int>(py) > H - 1) break;
                }
            }
        return glow;
    };
    struct Case {
        const char* name;
        float s, c, u;
    } cases[] = {{"curved by the slopes and the random field", 0.6f, 0.02f, 0.03f},
                 {"curved by the random field alone", 0.0f, 0.0f, 0.05f},
                 {"straight", -0.8f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machinery m(TestImages::Noise(41, 29, 5));
        ASSERT_EQ(m.computeGradient(3), MP_SUCCESS);
        for (std::size_t i = 0; i < m.random.size(); ++i)
            m.random[i] = static_cast<short>((i * 48271) % 65535 - 32767);
        m.pass.I0 = 0.01f;
        // 0.01 * 0.97^k stays at or above 0.0001 for 152 steps, enough for many streaks to reach
        // an edge of the 41 x 29 picture.
        m.pass.q = 0.97f;
        m.pass.s = c.s;
        m.pass.c = c.c;
        m.pass.u = c.u;
        m.pass.tint[1] = 0.2f;
        m.streaks();
        // Guards against an empty match: two blank layers would be equal as well.
        ASSERT_GT(m.lit().size(), 100u);
        const std::vector<std::uint64_t> want = plain(m);
        EXPECT_EQ(m.glow, want);
        // The tiled runner hands streaks on from tile to tile, across corners and back, and gives
        // the same layer for any tiles and threads, with eight streaks a step in vector registers
        // (where the processor has them) or one at a time.
        struct Tiles {
            int columns, rows;
        };
        for (const bool wide : {true, false})
            for (const Tiles tiles : {Tiles{7, 5}, Tiles{16, 4}, Tiles{128, 128}})
                for (const int threads : {1, 3, 8}) {
                    SCOPED_TRACE(testing::Message() << tiles.columns << " x " << tiles.rows << " tiles, " << threads
                                                    << " threads, " << (wide ? "eight" : "one") << " a step");
                    MP_UI_SetIdealThreadCount(threads);
                    // Each of the 18 combinations starts from an empty layer, as want holds the
                    // light of a single walk.
                    std::fill(m.glow.begin(), m.glow.end(), 0);
                    m.pass.tileColumns = tiles.columns;
                    m.pass.tileRows = tiles.rows;
                    m.pass.wideLanes = wide;
                    ASSERT_EQ(MP_runKirlianStreaks(m.pass), MP_SUCCESS);
                    EXPECT_EQ(m.glow, want);
                }
        // SetUp does not run between cases, so the thread count is put back for the next one's
        // plain pass.
        MP_UI_SetIdealThreadCount(5);
    }
}

TEST_F(StreakMachinery, MergesReturnTheirSourceOrTheirColourAtTheEnds)
{
    constexpr int kW = 13, kH = 7;
    const Image16 source = TestImages::Noise(kW, kH, 21);
    std::vector<float> columnGlow(3 * kW * kH), density(kW * kH);
    // The glow is not zero, so the alpha cases with f = 0 show that f really removes it.
    for (std::size_t i = 0; i < columnGlow.size(); ++i) columnGlow[i] = 0.001f * static_cast<float>(i % 97);
    struct Case {
        const char* name;
        MP_TaskFunc task;
        float f, density;
        // Darken reaches the full merge colour at a density of 1/3 already; 0.8 must give the same
        // and not overshoot.
        bool colour;  // the merge colour, else the source (through the 16-bit conversion)
    };
    const Case cases[] = {
        {"alpha, f = 0", MP_Task_calcPixelKirlianMergeAlpha, 0.0f, 0.0f, false},
        {"alpha reduced, f = 0", MP_Task_calcPixelKirlianMergeAlphaReduced, 0.0f, 0.0f, false},
        {"darken, density 0", MP_Task_calcPixelKirlianMergeDarkenReduced, 1.0f, 0.0f, false},
        {"darken, density 1/3", MP_Task_calcPixelKirlianMergeDarkenReduced, 1.0f, 1.0f / 3.0f, true},
        {"darken, density 0.8", MP_Task_calcPixelKirlianMergeDarkenReduced, 1.0f, 0.8f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with values unlike the expected ones, so a pixel the merge skips is noticed.
        Image16 out = TestImages::Filled(kW, kH, {1, 2, 3});
        std::fill(density.begin(), density.end(), c.density);
        MP_StreakPass pass;
        pass.width = kW;
        pass.height = kH;
        pass.source = source.data();
        pass.destination = out.data();
        pass.f = c.f;
        // One pointer serves two layouts: the darken merge reads one density per pixel, the alpha
        // merges three glow values per pixel.
        pass.columnGlow = c.task == MP_Task_calcPixelKirlianMergeDarkenReduced ? density.data() : columnGlow.data();
        pass.colour[0] = 0.25f;
        pass.colour[1] = 0.5f;
        pass.colour[2] = 0.75f;
        ASSERT_EQ(MP_runStreakRows(c.task, pass), MP_SUCCESS);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int k = 0; k < 3; ++k) {
                    const int want = c.colour ? static_cast<int>(65535.0f * pass.colour[k])
                                              : TestSupport::Requantised(source.at(x, y, k));
                    ASSERT_NEAR(out.at(x, y, k), want, c.colour ? 1 : 0) << x << ", " << y;
                }
    }
}

TEST_F(StreakMachinery, TheAlphaMergeAddsTheColumnStoredGlow)
{
    constexpr int kW = 6, kH = 4;
    const Image16 source = TestImages::Noise(kW, kH, 8);
    std::vector<float> glow(3 * kW * kH);
    for (std::size_t i = 0; i < glow.size(); ++i) glow[i] = 0.01f * static_cast<float>(i % 23);
    Image16 out = source;
    MP_StreakPass pass;
    pass.width = kW;
    pass.height = kH;
    pass.source = source.data();
    pass.destination = out.data();
    pass.f = 0.7f;
    pass.columnGlow = glow.data();
    ASSERT_EQ(MP_runStreakRows(MP_Task_calcPixelKirlianMergeAlphaReduced, pass), MP_SUCCESS);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The glow is stored column after column: pixel (1, 0) begins at 3 * 4 = 12, not at 3.
            // Width and height differ, so a row-wise index would pick other values.
            const float* g = &glow[3 * (static_cast<std::size_t>(x) * kH + y)];
            double S[3], sum = 0;
            for (int k = 0; k < 3; ++k) sum += S[k] = source.at(x, y, k) / 65535.0;
            // The factor compares the light in the glow with that in the source, so bright pixels
            // take up less. A source sum of 1 and 0.1 of glow per channel give (0.21 + 1) / 2 =
            // 0.605, which adds 0.7 * 0.1 * 0.605, about 0.042, to each channel; the sum is cut at
            // 1.
            const double a = (0.7 * (g[0] + g[1] + g[2]) + 1.0) / (sum + 1.0);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(out.at(x, y, k), std::min(1.0, S[k] + 0.7 * g[k] * a) * 65535.0, 1.0);
        }
}
