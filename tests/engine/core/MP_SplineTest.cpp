/*
 * Checks the spline and Lagrange routines against values found another way: an independent
 * double-precision spline, simple polynomials or numbers worked out by hand. For the six-point
 * curve, a SixPoints set goes through fullTable or spline into the tested routine, and through
 * pinnedReference into NaturalSpline, and the two results are compared. Buffers are filled
 * beforehand with a value the curve cannot produce, mostly -7, so that skipped entries and writes
 * past the end both show. The tests share only constant point sets, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "MP_Params.h"
#include "MP_Spline.h"

namespace {

// Independent reference: the natural cubic spline in double precision through the second
// derivatives M (M = 0 at both ends), solved by Gaussian elimination of the tridiagonal system.
class NaturalSpline {
public:
    // Needs at least two points, since evaluation reads x[1], and strictly increasing x, since the
    // interval widths are divisors. With two points the function returns early with both second
    // derivatives at 0, which makes the curve a straight line.
    NaturalSpline(std::vector<double> xs, std::vector<double> ys) : x(std::move(xs)), y(std::move(ys))
    {
        const size_t n = x.size();
        m.assign(n, 0.0);
        if (n < 3) return;
        // The starting values already hold the end conditions: rows 0 and n - 1 keep diagonal 1,
        // neighbours 0 and right side 0, which reads M = 0. The loop below therefore fills only
        // the inner rows.
        std::vector<double> diag(n, 1.0), upper(n, 0.0), rhs(n, 0.0), lower(n, 0.0);
        for (size_t i = 1; i + 1 < n; ++i) {
            const double h0 = x[i] - x[i - 1], h1 = x[i + 1] - x[i];
            lower[i] = h0;
            diag[i] = 2.0 * (h0 + h1);
            upper[i] = h1;
            // Six times the change of slope at node i. On a straight line both slopes are equal,
            // the right side is 0 and so are the second derivatives.
            rhs[i] = 6.0 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
        }
        // Forward elimination removes the entry below the diagonal. It must run upwards, because
        // row i uses the diagonal and right side of row i - 1 after they have been reduced.
        for (size_t i = 1; i < n; ++i) {
            const double f = lower[i] / diag[i - 1];
            diag[i] -= f * upper[i - 1];
            rhs[i] -= f * rhs[i - 1];
        }
        // Back substitution from n - 2 down to 0. The test-then-decrement form lets the unsigned
        // index stop after 0 without wrapping, and m[n - 1] is still the 0 it was assigned.
        for (size_t i = n - 1; i-- > 0;) m[i] = (rhs[i] - upper[i] * m[i + 1]) / diag[i];
        m[0] = m[n - 1] = 0.0;
    }

    // Inside the nodes; below the first node the first cubic continues.
    double operator()(double t) const
    {
        // Finds the interval with x[i] <= t < x[i + 1], so a node belongs to the interval on its
        // right. The search stops at the last interval, whose cubic also continues for t beyond
        // the last node.
        size_t i = 0;
        while (i + 2 < x.size() && t >= x[i + 1]) ++i;
        // l and r are the distances to the right and left node. At t = x[i], r is 0 and l is h, so
        // the sum is m h^2 / 6 + y[i] - m h^2 / 6 = y[i]; the right node works the same way.
        const double h = x[i + 1] - x[i], l = x[i + 1] - t, r = t - x[i];
        return m[i] * l * l * l / (6 * h) + m[i + 1] * r * r * r / (6 * h) + (y[i] / h - m[i] * h / 6) * l +
               (y[i + 1] / h - m[i + 1] * h / 6) * r;
    }

private:
    std::vector<double> x, y, m;
};

// The tested functions take twelve separate floats, first the x and then the y values. Keeping
// them in two arrays lets the helpers below fix that argument order in one place.
struct SixPoints {
    float x[6];
    float y[6];
};

// The curve has its end nodes at -0.01 and 1.01 whatever x[0] and x[5] say, while y[0] and y[5]
// are still used as the values there. The range 0..1 thus lies wholly inside the nodes, and the
// curve at x = 0 is close to y[0] but not equal to it.
NaturalSpline pinnedReference(const SixPoints& p)
{
    return NaturalSpline({-0.01, p.x[1], p.x[2], p.x[3], p.x[4], 1.01},
                         {p.y[0], p.y[1], p.y[2], p.y[3], p.y[4], p.y[5]});
}

std::vector<float> fullTable(const SixPoints& p)
{
    // -7 lies outside the clamped range 0..1, so an entry the routine fails to write cannot pass
    // for a curve value.
    std::vector<float> table(MP_CURVE_TABLE_SIZE, -7.0f);
    MP_cubicSplineTable(0, MP_CURVE_TABLE_SIZE, table.data(), p.x[0], p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0],
                        p.y[1], p.y[2], p.y[3], p.y[4], p.y[5]);
    return table;
}

// A nonzero clampResult asks for a result limited to 0..1, which does not hold when the six y
// values are equal; see EqualValuesReturnAtOnceAndUnclamped.
float spline(int clampResult, float x, const SixPoints& p)
{
    return MP_cubicSpline(clampResult, x, p.x[0], p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0], p.y[1], p.y[2],
                          p.y[3], p.y[4], p.y[5]);
}

const SixPoints kDiagonal = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}};
const SixPoints kSCurve = {{0.0f, 0.15f, 0.35f, 0.6f, 0.85f, 1.0f}, {0.05f, 0.1f, 0.3f, 0.75f, 0.92f, 0.98f}};
// The y values swing between about 0 and 1 over short x distances, so the smooth curve through
// them runs below 0 and above 1. Tests of clamping depend on that.
const SixPoints kOvershoot = {{0.0f, 0.1f, 0.2f, 0.8f, 0.9f, 1.0f}, {0.0f, 0.9f, 0.1f, 0.95f, 0.05f, 1.0f}};
// Only the inner x values rise. The outer ones, 0.3 and 0.2, are out of order on purpose, which
// works because the curve never uses them.
const SixPoints kUneven = {{0.3f, 0.05f, 0.07f, 0.5f, 0.97f, 0.2f}, {0.6f, 0.0f, 0.4f, 0.45f, 1.0f, 0.3f}};

// ---------------------------------------------------------------------------------------------
// Six-point spline

TEST(SixPointSpline, TableMatchesTheNaturalSplineThroughThePinnedNodes)
{
    for (const SixPoints* p : {&kDiagonal, &kSCurve, &kOvershoot, &kUneven}) {
        SCOPED_TRACE(p - &kDiagonal);
        const NaturalSpline ref = pinnedReference(*p);
        const std::vector<float> table = fullTable(*p);
        // A step of 97 samples the table at changing offsets and keeps the slower reference
        // affordable. The last index it reaches is 675 * 97 = 65475, so the final entry gets its
        // own check after the loop.
        for (int i = 0; i < MP_CURVE_TABLE_SIZE; i += 97) {
            // Entry i stands for position i / 65535, not i / 65536, so the last entry is exactly x
            // = 1. The reference is clamped here because the table is, and the tolerance leaves
            // room for float rounding.
            const double expected = std::clamp(ref(i / 65535.0), 0.0, 1.0);
            ASSERT_NEAR(table[i], expected, 2e-5) << "entry " << i;
        }
        ASSERT_NEAR(table[65535], std::clamp(ref(1.0), 0.0, 1.0), 2e-5);
        // Unclamped single positions follow the same curve.
        for (float x : {0.0f, 0.03f, 0.5f, 0.77f, 1.0f}) EXPECT_NEAR(spline(0, x, *p), ref(x), 2e-5) << x;
    }
}

TEST(SixPointSpline, DiagonalRisesFromZeroToOneInsideTheUnitRange)
{
    const std::vector<float> table = fullTable(kDiagonal);
    // The curve passes through 0 at x = -0.01, not at x = 0. With a slope a little under 1 it has
    // climbed to roughly 0.009 by x = 0, which is why the tolerance is 0.01 and not smaller.
    EXPECT_NEAR(table[0], 0.0f, 0.01f);
    EXPECT_NEAR(table[32768], 0.5f, 0.001f);
    EXPECT_NEAR(table[65535], 1.0f, 0.01f);
    // Visits all neighbouring pairs without a stride, because a single step down anywhere would
    // break the monotonic rise.
    for (int i = 1; i < MP_CURVE_TABLE_SIZE; ++i) {
        ASSERT_GE(table[i], table[i - 1]) << i;
        ASSERT_GE(table[i], 0.0f);
        ASSERT_LE(table[i], 1.0f);
    }
}

TEST(SixPointSpline, OvershootIsClampedInTablesButNotInTheUnclampedSpline)
{
    const std::vector<float> table = fullTable(kOvershoot);
    int below = 0, above = 0;
    for (int i = 0; i < MP_CURVE_TABLE_SIZE; i += 16) {
        // The factor is 1 / 65535 as a float, so the single evaluation gets the position that
        // entry i stands for.
        const float raw = spline(0, static_cast<float>(i) * 1.5259022e-5f, kOvershoot);
        // The comparison counts as 1 or 0. The two totals show after the loop that the clamp had
        // something to do; without them the test could pass on a curve that never leaves 0..1.
        below += raw < 0.0f;
        above += raw > 1.0f;
        ASSERT_NEAR(table[i], std::clamp(raw, 0.0f, 1.0f), 1e-5f) << i;
        ASSERT_NEAR(spline(1, static_cast<float>(i) * 1.5259022e-5f, kOvershoot), table[i], 1e-5f) << i;
    }
    EXPECT_GT(below, 0);  // the points really make the curve leave the unit range
    EXPECT_GT(above, 0);
}

TEST(SixPointSpline, OuterXAreIgnoredButOuterYCount)
{
    SixPoints moved = kSCurve;
    // 0.12 still lies before the first inner node at 0.15, but 0.5 below falls between the inner
    // nodes 0.35 and 0.6. If either value took part, the curve would change visibly.
    moved.x[0] = 0.12f;
    moved.x[5] = 0.5f;
    // Compared exactly, not within a tolerance: unused inputs cannot alter even the last bit.
    EXPECT_EQ(fullTable(moved), fullTable(kSCurve));
    EXPECT_EQ(spline(0, 0.42f, moved), spline(0, 0.42f, kSCurve));

    for (int k : {0, 5}) {
        SixPoints changed = kSCurve;
        // The outer y values belong to the pinned nodes at -0.01 and 1.01, so a change there bends
        // the curve inside 0..1 as well.
        changed.y[k] += 0.2f;
        EXPECT_NE(fullTable(changed), fullTable(kSCurve)) << "y" << k + 1;
    }
}

TEST(SixPointSpline, InnerNodesAreHitExactly)
{
    // Exact equality is asked for, so evaluation at a node must return the stored y without
    // rounding. The outer points are left out because their x is replaced by the pinned positions.
    for (const SixPoints* p : {&kSCurve, &kOvershoot, &kUneven})
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(spline(0, p->x[k], *p), p->y[k]) << "node " << k + 1;
}

TEST(SixPointSpline, EqualValuesReturnAtOnceAndUnclamped)
{
    const SixPoints half = {{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}};
    // With six equal values of 1.3 the single evaluation returns 1.3 even when clamping is
    // requested, and also for x outside 0..1. The table does not share this exception, as the last
    // check shows: it holds 1.
    const SixPoints high = {{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {1.3f, 1.3f, 1.3f, 1.3f, 1.3f, 1.3f}};
    for (float x : {-1.0f, 0.0f, 0.33f, 1.0f, 5.0f}) {
        EXPECT_EQ(spline(1, x, half), 0.5f);
        EXPECT_EQ(spline(1, x, high), 1.3f);
        EXPECT_EQ(spline(0, x, high), 1.3f);
    }
    // The table of equal values is the clamped constant.
    const std::vector<float> table = fullTable(high);
    EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](float v) { return v == 1.0f; }));
}

// Values are cut off, not rounded: 0.5 * 65535 = 32767.5 is stored as 32767. Both tables must come
// from the same clamped curve, since the comparison is exact for each entry.
TEST(SixPointSpline, UShortTableIsTheTruncatedFloatCurve)
{
    for (const SixPoints* p : {&kDiagonal, &kOvershoot, &kUneven}) {
        const std::vector<float> table = fullTable(*p);
        std::vector<unsigned short> ushort(MP_CURVE_TABLE_SIZE, 1);
        MP_cubicSplineTableUShort(0, MP_CURVE_TABLE_SIZE, ushort.data(), p->x[0], p->x[1], p->x[2], p->x[3], p->x[4],
                                  p->x[5], p->y[0], p->y[1], p->y[2], p->y[3], p->y[4], p->y[5]);
        for (int i = 0; i < MP_CURVE_TABLE_SIZE; ++i)
            ASSERT_EQ(ushort[i], static_cast<unsigned short>(table[i] * 65535.0f)) << i;
    }
}

TEST(SixPointSpline, BandsOfTheTableFillOnlyTheirEntriesAndJoinSeamlessly)
{
    const SixPoints& p = kSCurve;
    std::vector<float> banded(MP_CURVE_TABLE_SIZE + 2, -7.0f);
    float* table = banded.data() + 1;  // one guard entry on each side
    // Neighbouring ends form half-open ranges, so entry 10000 belongs to the second band alone.
    // That band is one entry long, the smallest that is not empty.
    const int ends[] = {0, 10000, 10001, 33333, 65536};
    for (int b = 0; b + 1 < 5; ++b)
        MP_cubicSplineTable(ends[b], ends[b + 1], table, p.x[0], p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0], p.y[1],
                            p.y[2], p.y[3], p.y[4], p.y[5]);
    // Exact equality means an entry's value may not depend on the band that computed it, for
    // instance through a position summed up from the band's start. Callers can therefore split the
    // table freely.
    EXPECT_EQ(std::vector<float>(table, table + MP_CURVE_TABLE_SIZE), fullTable(p));

    // Ranges reaching past the 65536 entries write only the entries that exist.
    MP_cubicSplineTable(-5, 70000, table, p.x[0], p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0], p.y[1], p.y[2],
                        p.y[3], p.y[4], p.y[5]);
    EXPECT_EQ(banded.front(), -7.0f);
    EXPECT_EQ(banded.back(), -7.0f);

    std::vector<float> partial(MP_CURVE_TABLE_SIZE, -7.0f);
    // The pointer is to the start of the full table, not of the band: entry 100 goes to
    // partial[100]. Start is included and end is not.
    MP_cubicSplineTable(100, 200, partial.data(), p.x[0], p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0], p.y[1],
                        p.y[2], p.y[3], p.y[4], p.y[5]);
    EXPECT_EQ(partial[99], -7.0f);
    EXPECT_NE(partial[100], -7.0f);
    EXPECT_NE(partial[199], -7.0f);
    EXPECT_EQ(partial[200], -7.0f);
}

TEST(SixPointSpline, CoefficientsFillTheRecordAndReproduceTheTable)
{
    for (const SixPoints* p : {&kDiagonal, &kOvershoot, &kUneven}) {
        MP_Params params;
        // A nonzero fill tells fields that were set to 0 from fields that were never touched. An
        // untouched 32-bit integer then reads 0x5A5A5A5A.
        std::memset(&params, 0x5A, sizeof(params));
        MP_cubicSplineCoefficients(&params, p->x[0], p->x[1], p->x[2], p->x[3], p->x[4], p->x[5], p->y[0], p->y[1],
                                   p->y[2], p->y[3], p->y[4], p->y[5]);
        // Slot 0 is an extra segment before the first pinned node, from -0.02 to -0.01, with zero
        // coefficients. The six nodes follow in slots 1 to 6, which is why point k is found at
        // index k + 1.
        EXPECT_EQ(params.a[0], 0.0f);
        EXPECT_EQ(params.b[0], 0.0f);
        EXPECT_EQ(params.c[0], 0.0f);
        EXPECT_EQ(params.d[0], 0.0f);
        EXPECT_EQ(params.xp[0], -0.02f);
        EXPECT_EQ(params.xp[1], -0.01f);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(params.xp[k + 1], p->x[k]);
        EXPECT_EQ(params.xp[6], 1.01f);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(params.a[k + 1], p->y[k]);
        // The last node keeps its value in a[6] but has no slope or higher terms.
        EXPECT_EQ(params.b[6], 0.0f);
        EXPECT_EQ(params.c[6], 0.0f);
        EXPECT_EQ(params.d[6], 0.0f);
        // Natural spline: no curvature at the left end.
        EXPECT_EQ(params.c[1], 0.0f);
        // Only the spline fields were written.
        EXPECT_EQ(params.y_offset, 0x5A5A5A5A);
        EXPECT_EQ(std::memcmp(&params.p[0][0], "\x5A\x5A\x5A\x5A", 4), 0);

        const std::vector<float> table = fullTable(*p);
        // Exact equality ties the stored record to the table routine. kOvershoot leaves 0..1 while
        // its table does not, so evaluation from coefficients has to clamp as well.
        for (int i = 0; i < MP_CURVE_TABLE_SIZE; ++i)
            ASSERT_EQ(MP_cubicSplineFromCoefficients(static_cast<float>(i) * 1.5259022e-5f, &params), table[i]) << i;
    }
}

TEST(SixPointSpline, RepeatedInnerXStaysFinite)
{
    // Not valid input from the spline control, but it must not poison a table with NaN.
    const SixPoints repeated = {{0, 0.3f, 0.5f, 0.5f, 0.8f, 1}, {0.0f, 0.3f, 0.4f, 0.7f, 0.8f, 1.0f}};
    const std::vector<float> table = fullTable(repeated);
    for (int i = 0; i < MP_CURVE_TABLE_SIZE; ++i) {
        ASSERT_TRUE(std::isfinite(table[i])) << i;
        ASSERT_GE(table[i], 0.0f);
        ASSERT_LE(table[i], 1.0f);
    }
    // The unclamped result is checked too, because clamping to 0..1 would turn an infinity into an
    // ordinary 0 or 1 and hide it in the table.
    for (float x : {0.1f, 0.3f, 0.5f, 0.9f}) EXPECT_TRUE(std::isfinite(spline(0, x, repeated))) << x;
}

// ---------------------------------------------------------------------------------------------
// N-point spline

TEST(NPointSpline, TwoPointsGiveTheStraightLine)
{
    const float xs[] = {0.0f, 1.0f};
    const float ys[] = {0.2f, 0.8f};
    float table[6] = {-7, -7, -7, -7, -7, -7};
    // The first argument is the number of steps, so the buffer needs one entry more. Entry k lies
    // at x = k / 4: for k = 1 that gives 0.2 + 0.25 * 0.6 = 0.35.
    MP_CubicNPtSplineTable(4, table, 2, xs, ys, 0.0f, 1.0f);
    const float expected[] = {0.2f, 0.35f, 0.5f, 0.65f, 0.8f};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(table[k], expected[k], 1e-6f) << k;
    EXPECT_EQ(table[5], -7.0f);  // exactly count + 1 values
    EXPECT_NEAR(MP_CubicNPtSpline(2, xs, ys, 0.25f), 0.35f, 1e-6f);
}

TEST(NPointSpline, TableFollowsTheNaturalSplineThroughTheGivenPoints)
{
    // The tone adjustment's shape: ten points, a 65,536-entry table over 0..1.
    const float xs[] = {0.0f, 0.08f, 0.17f, 0.3f, 0.41f, 0.55f, 0.68f, 0.79f, 0.9f, 1.0f};
    const float ys[] = {0.0f, 0.12f, 0.2f, 0.37f, 0.45f, 0.6f, 0.66f, 0.81f, 0.93f, 1.0f};
    const NaturalSpline ref({xs, xs + 10}, {ys, ys + 10});
    // 65535 steps write 65536 values; the one extra entry is a guard that must keep its -7.
    std::vector<float> table(MP_CURVE_TABLE_SIZE + 1, -7.0f);
    MP_CubicNPtSplineTable(65535, table.data(), 10, xs, ys, 0.0f, 1.0f);
    for (int i = 0; i < MP_CURVE_TABLE_SIZE; i += 61) ASSERT_NEAR(table[i], ref(i / 65535.0), 3e-5) << i;
    EXPECT_NEAR(table[65535], 1.0f, 3e-5f);
    EXPECT_EQ(table[65536], -7.0f);

    for (int k = 0; k < 10; ++k) EXPECT_NEAR(MP_CubicNPtSpline(10, xs, ys, xs[k]), ys[k], 1e-6f) << k;
    for (float x : {0.05f, 0.333f, 0.6f, 0.95f}) EXPECT_NEAR(MP_CubicNPtSpline(10, xs, ys, x), ref(x), 2e-5) << x;
}

TEST(NPointSpline, NegativeValuesBecomeZeroAndLargeOnesStay)
{
    // A dip below zero between the nodes and values above one.
    const float xs[] = {0.0f, 0.2f, 0.4f, 0.7f, 1.0f};
    // Two neighbouring zeros between higher points pull the curve under the axis: halfway, at x =
    // 0.3, the natural spline is about -0.12. The N-point form returns 0 there but leaves values
    // above 1 alone.
    const float ys[] = {0.5f, 0.0f, 0.0f, 1.4f, 1.2f};
    const NaturalSpline ref({xs, xs + 5}, {ys, ys + 5});
    std::vector<float> table(1001);
    MP_CubicNPtSplineTable(1000, table.data(), 5, xs, ys, 0.0f, 1.0f);
    int zeros = 0, aboveOne = 0;
    for (int i = 0; i <= 1000; ++i) {
        const double r = ref(i / 1000.0);
        ASSERT_NEAR(table[i], std::max(r, 0.0), 3e-5) << i;
        // Counts only entries where the reference is clearly negative, so an ordinary zero at a
        // node or a rounding error does not pass for a raised value.
        zeros += table[i] == 0.0f && r < -1e-4;
        aboveOne += table[i] > 1.0f;
    }
    EXPECT_GT(zeros, 0);
    EXPECT_GT(aboveOne, 0);
    EXPECT_EQ(MP_CubicNPtSpline(5, xs, ys, 0.3f), 0.0f);
}

TEST(NPointSpline, PositionsBeyondTheLastPointGiveItsValue)
{
    const float xs[] = {0.1f, 0.4f, 0.6f};
    const float ys[] = {0.3f, 0.9f, 0.5f};
    // From the last point on, the result is that point's y and no longer the continued cubic. The
    // position equal to the last x is included, so the comparison can be exact.
    for (float x : {0.6f, 0.8f, 3.0f}) EXPECT_EQ(MP_CubicNPtSpline(3, xs, ys, x), 0.5f) << x;
    float table[5];
    MP_CubicNPtSplineTable(4, table, 3, xs, ys, 0.0f, 2.0f);  // 0, 0.5, 1, 1.5, 2
    EXPECT_EQ(table[2], 0.5f);
    EXPECT_EQ(table[4], 0.5f);
}

TEST(NPointSpline, DegenerateInputs)
{
    const float xs[] = {0.5f};
    const float ys[] = {0.7f};
    // One point: a constant.
    EXPECT_EQ(MP_CubicNPtSpline(1, xs, ys, 0.0f), 0.7f);
    EXPECT_EQ(MP_CubicNPtSpline(1, xs, ys, 0.9f), 0.7f);

    // count 0 writes the single value at x0; count < 0 writes nothing.
    float table[3] = {-7, -7, -7};
    const float lx[] = {0.0f, 1.0f};
    const float ly[] = {0.0f, 1.0f};
    MP_CubicNPtSplineTable(0, table, 2, lx, ly, 0.25f, 0.75f);
    EXPECT_NEAR(table[0], 0.25f, 1e-6f);
    EXPECT_EQ(table[1], -7.0f);
    // The buffer is passed from its second entry, which still holds -7, so a stray first write
    // would show.
    MP_CubicNPtSplineTable(-1, table + 1, 2, lx, ly, 0.0f, 1.0f);
    EXPECT_EQ(table[1], -7.0f);

    // Point counts the spline does not support give zeros, never stale memory.
    std::vector<float> many(600);
    for (int i = 0; i < 600; ++i) many[i] = i / 600.0f;
    float out[3] = {-7, -7, -7};
    // 504 is the first count above the supported maximum. The table is still written, with zeros,
    // so a caller never reads what was in the buffer before.
    MP_CubicNPtSplineTable(2, out, 504, many.data(), many.data(), 0.0f, 1.0f);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(out[2], 0.0f);
    EXPECT_EQ(MP_CubicNPtSpline(0, xs, ys, 0.5f), 0.0f);
    EXPECT_EQ(MP_CubicNPtSpline(-3, xs, ys, 0.5f), 0.0f);
    // 503 points are still supported: on a straight line the spline is that line.
    EXPECT_NEAR(MP_CubicNPtSpline(503, many.data(), many.data(), 0.4321f), 0.4321f, 1e-5f);
}

// ---------------------------------------------------------------------------------------------
// Lagrange forms

TEST(Lagrange, PolynomialReproducesACubic)
{
    auto cubic = [](float x) { return x * x * x - x + 0.5f; };
    const float xs[] = {-1.0f, -0.3f, 0.2f, 0.9f, 1.5f};
    float ys[5];
    for (int i = 0; i < 5; ++i) ys[i] = cubic(xs[i]);
    // Five points determine a polynomial of degree four at most, so a cubic comes back exactly
    // apart from rounding, even at 2.0, outside the points. The cubic is positive at these
    // positions, so the raising to zero does not act here.
    for (float x : {-0.8f, 0.0f, 0.5f, 1.2f, 2.0f}) {
        EXPECT_NEAR(MP_NptLagrangePolynom(5, xs, ys, x), cubic(x), 1e-4f) << x;
        EXPECT_NEAR(MP_LagrangeNPtSpline(5, xs, ys, x), std::max(cubic(x), 0.0f), 1e-4f) << x;
    }
    EXPECT_EQ(MP_NptLagrangePolynom(0, xs, ys, 0.5f), 0.0f);
    EXPECT_EQ(MP_LagrangeNPtSpline(-1, xs, ys, 0.5f), 0.0f);
}

TEST(Lagrange, NegativeValuesRaisedToZeroOnlyInTheSplineForms)
{
    const float xs[] = {0.0f, 1.0f, 2.0f};
    const float ys[] = {1.0f, -1.0f, 1.0f};  // 2(x - 1)^2 - 1
    EXPECT_NEAR(MP_NptLagrangePolynom(3, xs, ys, 1.0f), -1.0f, 1e-6f);
    EXPECT_EQ(MP_LagrangeNPtSpline(3, xs, ys, 1.0f), 0.0f);
    EXPECT_NEAR(MP_LagrangeNPtSpline(3, xs, ys, 3.0f), 7.0f, 1e-5f);  // no upper clamp

    float table[6] = {-7, -7, -7, -7, -7, -7};
    MP_LagrangeNPtSplineTable(4, table, 3, xs, ys, 0.0f, 2.0f);  // 0, 0.5, 1, 1.5, 2
    const float expected[] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f};     // -0.5 and -1 raised to 0
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(table[k], expected[k], 1e-6f) << k;
    EXPECT_EQ(table[5], -7.0f);
    MP_LagrangeNPtSplineTable(-1, table, 3, xs, ys, 0.0f, 2.0f);
    EXPECT_NEAR(table[0], 1.0f, 1e-6f);
}

TEST(Lagrange, RepeatedXIsLeftOutInsteadOfDividingByZero)
{
    // Of two points with the same x the first one counts: keeping 0.25 gives x^2, while keeping
    // 0.9 or dropping both would give another curve.
    const float xs[] = {0.0f, 0.5f, 0.5f, 1.0f};
    const float ys[] = {0.0f, 0.25f, 0.9f, 1.0f};
    const float distinctX[] = {0.0f, 0.5f, 1.0f};
    const float distinctY[] = {0.0f, 0.25f, 1.0f};  // x^2
    for (float x : {0.1f, 0.5f, 0.7f}) {
        EXPECT_NEAR(MP_NptLagrangePolynom(4, xs, ys, x), MP_NptLagrangePolynom(3, distinctX, distinctY, x), 1e-6f);
        EXPECT_NEAR(MP_LagrangeNPtSpline(4, xs, ys, x), x * x, 1e-6f);
    }
}

TEST(Lagrange, SixPointFormIsClamped)
{
    // The parabola 4x(1 - x) on six points, peaks at 1 between x = 0.4 and 0.6.
    const float x[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    float y[6];
    for (int i = 0; i < 6; ++i) y[i] = 4.0f * x[i] * (1.0f - x[i]) + 0.1f;  // up to 1.1
    auto lagrange = [&](float t) {
        return MP_lagrangePolynom(t, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5]);
    };
    EXPECT_NEAR(lagrange(0.1f), 4.0f * 0.1f * 0.9f + 0.1f, 1e-5f);
    // The polynomial is 1.1 at 0.5 and 4 * (-1) * 2 + 0.1 = -7.9 at -1, so these two lines check
    // the upper and the lower limit.
    EXPECT_EQ(lagrange(0.5f), 1.0f);
    EXPECT_EQ(lagrange(-1.0f), 0.0f);
}

TEST(Lagrange, ParabolaBlendFollowsAQuadraticAndIsZeroOutsideThePoints)
{
    const float x[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    float y[6];
    for (int i = 0; i < 6; ++i) y[i] = x[i] * x[i];
    auto parabel = [&](float t) {
        return MP_parabelPolynom(t, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5]);
    };
    // Every parabola is x^2 itself, so every blend is too.
    for (float t : {0.0f, 0.1f, 0.2f, 0.35f, 0.5f, 0.65f, 0.79f, 0.9f, 1.0f})
        EXPECT_NEAR(parabel(t), t * t, 1e-6f) << t;
    // Zero means outside the points here, not a clamped value: x^2 would be slightly positive at
    // -0.01. Both end points themselves still belong to the curve.
    EXPECT_EQ(parabel(-0.01f), 0.0f);
    EXPECT_EQ(parabel(1.01f), 0.0f);

    // Points on no common parabola: P1 alone on [x1, x2), then on [x(k+1), x(k+2)) the blend
    // (1 - (t - x(k+1))) Pk + (t - x(k+1)) P(k+1), and P4 alone on [x5, x6].
    const float yb[] = {0.0f, 0.2f, 0.4f, 0.2f, 0.1f, 0.3f};
    auto P = [&](int k, float t) { return MP_NptLagrangePolynom(3, x + k, yb + k, t); };  // k = 0..3
    struct Case {
        float t;
        int first;  // parabola weighted by 1 - w; the next one gets w
        float w;
    };
    // w is the plain distance from the interval's left node, not a fraction of its width. At t =
    // 0.3 it is 0.1; P(0) gives 0.3 and P(1) gives 0.35, so the blend is 0.9 * 0.3 + 0.1 * 0.35 =
    // 0.305.
    const Case cases[] = {
        {0.1f, 0, 0.0f}, {0.3f, 0, 0.3f - x[1]}, {0.5f, 1, 0.5f - x[2]}, {0.7f, 2, 0.7f - x[3]}, {0.9f, 3, 0.0f}};
    for (const Case& c : cases) {
        // The zero-weight case must skip the second parabola and not just multiply it by 0: for
        // the last interval it would be P(4), which reads past the six points.
        const float expected =
            c.w == 0.0f ? P(c.first, c.t) : (1.0f - c.w) * P(c.first, c.t) + c.w * P(c.first + 1, c.t);
        EXPECT_NEAR(
            MP_parabelPolynom(c.t, x[0], x[1], x[2], x[3], x[4], x[5], yb[0], yb[1], yb[2], yb[3], yb[4], yb[5]),
            std::clamp(expected, 0.0f, 1.0f), 1e-6f)
            << c.t;
    }
    // Clamped to 0..1.
    const float big[] = {2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f};
    EXPECT_EQ(
        MP_parabelPolynom(0.5f, x[0], x[1], x[2], x[3], x[4], x[5], big[0], big[1], big[2], big[3], big[4], big[5]),
        1.0f);
}

}  // namespace
