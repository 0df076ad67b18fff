// The kit's maths templates and value types: rounding, clamping of reversed ranges, wrapping,
// interpolation, and the ranged point and rectangle rules the crop and paint windows rely on.
#include <limits>

#include <gtest/gtest.h>

#include "HelperMath.h"
#include "HelperRanged.h"
#include "HelperSize.h"

using namespace Helper;

namespace {

TEST(HelperMath, RoundingHalvesAwayFromZeroInSinglePrecision)
{
    // 0.49999997f gives 1 because adding 0.5f in single precision already rounds to 1.0f. The
    // values of 3e9 lie outside int and must end at its limits, since a plain cast would be
    // undefined.
    struct Case {
        float x;
        int expected;
    } cases[] = {{2.5f, 3},
                 {-2.5f, -3},
                 {0.49999997f, 1},
                 {-0.4f, 0},
                 {1.49f, 1},
                 {-1.5f, -2},
                 {0.0f, 0},
                 {3e9f, std::numeric_limits<int>::max()},
                 {-3e9f, std::numeric_limits<int>::min()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(MathRound(c.x), c.expected);
    }
    // The second argument is the number of decimals: 1.25 * 10 = 12.5 rounds to 13, which gives
    // 1.3.
    EXPECT_FLOAT_EQ(MathRound(1.25f, 1), 1.3f);
    EXPECT_FLOAT_EQ(MathRound(-1.25f, 1), -1.3f);
    EXPECT_FLOAT_EQ(MathRound(2.345f, 2), 2.35f);
    EXPECT_FLOAT_EQ(MathRound(2.6f, 0), 3.0f);
    // Nine decimals are more than a float can hold, so the value must come back exactly as it was.
    EXPECT_EQ(MathRound(1.23456789f, 9), 1.23456789f);
}

TEST(HelperMath, ClampKeepsReversedRangesAndComponents)
{
    EXPECT_EQ(MathClamp(7, 0, 5), 5);
    EXPECT_EQ(MathClamp(-1, 0, 5), 0);
    EXPECT_EQ(MathClamp(7, 5, 2), 5);  // reversed: into 2..5
    EXPECT_EQ(MathClamp(0, 5, 2), 2);
    EXPECT_EQ(MathClamp(3, 5, 2), 3);
    EXPECT_DOUBLE_EQ(MathClamp(1.5, 0.0, 1.0), 1.0);
    // Each component is clamped on its own: x rises from -5 to 0 while y falls from 50 to 10.
    EXPECT_EQ(MathClamp(QPoint(-5, 50), QPoint(0, 0), QPoint(10, 10)), QPoint(0, 10));
    EXPECT_EQ(MathClamp(QSize(20, 3), QSize(5, 5), QSize(10, 10)), QSize(10, 5));
    EXPECT_EQ(MathMax(QSize(1, 9), QSize(4, 2)), QSize(4, 9));
    // 4000000000 does not fit a signed int; compared as signed it would be negative and win.
    EXPECT_EQ(MathMin(3u, 4000000000u), 3u);
    // The mean of -1.5 is cut towards zero. In the next check the plain int sum would overflow,
    // yet the result must be exact.
    EXPECT_EQ(MathMean(-3, 0), -1);
    EXPECT_EQ(MathMean(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
    EXPECT_EQ(MathAbs(-0.0f), 0.0f);
}

TEST(HelperMath, IndexRangeAndLoop)
{
    // The second argument is a count, so an empty list has no valid index and the last valid one
    // is count - 1.
    EXPECT_FALSE(MathIsIndexValid(0, 0));
    EXPECT_FALSE(MathIsIndexValid(3, 3));
    EXPECT_FALSE(MathIsIndexValid(-1, 5));
    EXPECT_TRUE(MathIsIndexValid(2, 3));
    // A reversed range contains nothing here, unlike in MathClamp, which accepts either order.
    EXPECT_FALSE(MathIsInRange(3, 5, 0));
    // Both ends belong to the range, so 0..9 has ten values: -3 + 10 = 7 and -11 + 20 = 9. With
    // the range reversed, 12 gives 9 and not the 2 that wrapping over ten values would give.
    struct Case {
        int v, min, max, expected;
    } cases[] = {{-3, 0, 9, 7},  {10, 0, 9, 0}, {20, 0, 9, 0}, {19, 0, 9, 9}, {-10, 0, 9, 0},
                 {-11, 0, 9, 9}, {5, 9, 0, 5},  {12, 9, 0, 9}, {4, 0, 9, 4},  {-1, -5, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " in " << c.min << ".." << c.max);
        EXPECT_EQ(MathLoop(c.v, c.min, c.max), c.expected);
    }
}

TEST(HelperMath, InterpolationStaysBetweenTheEnds)
{
    // The position is held to 0..1, so 1.5 yields the end value and -3 the start value.
    EXPECT_EQ(MathLerp(10, 20, 1.5f), 20);
    EXPECT_EQ(MathLerp(20, 10, 0.25f), 18);  // 17.5 rounds away from zero
    EXPECT_EQ(MathLerp(20, 10, -3.0f), 20);
    // The casts select the 16-bit version; 32767.5 rounds up to 32768.
    EXPECT_EQ(MathLerp(static_cast<unsigned short>(0), static_cast<unsigned short>(65535), 0.5f), 32768);
    // A cycle reaches the second value at 0.5 and is back at the first at 1.0, so 0.75 is halfway
    // down.
    EXPECT_EQ(MathCycle(0, 100, 0.75f), 50);
    EXPECT_EQ(MathCycle(0, 100, 1.0f), 0);
    EXPECT_EQ(MathCycle(0, 100, 0.5f), 100);
    const QColor mixed = MathLerp(QColor(0, 100, 200, 0), QColor(100, 0, 200, 255), 0.5f);
    EXPECT_EQ(mixed, QColor(50, 50, 200, 128));
    // A quarter of the cycle is halfway up, so each channel is mixed at 0.5, alpha included: 127.5
    // becomes 128.
    EXPECT_EQ(MathCycle(QColor(0, 0, 0, 0), QColor(200, 100, 50, 255), 0.25f), QColor(100, 50, 25, 128));
}

TEST(HelperMath, FloatComparisonLogAndLimits)
{
    // Near 1, a difference of about 1e-6 still counts as equal and one of 2e-6 does not.
    EXPECT_TRUE(MathIsEqualFlt(1.0f, 1.000001f));
    EXPECT_FALSE(MathIsEqualFlt(1.0f, 1.000002f));
    // The base comes first. Base 1 has a logarithm of 0 and would divide by zero, so the result is
    // 0; the logarithm of 0.5 to base 2 is -1 and is held at 0.
    EXPECT_EQ(MathLogB(1.0f, 8.0f), 0.0f);
    EXPECT_EQ(MathLogB(2.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(MathLogB(2.0f, 8.0f), 3.0f);
    // 3 / 2 = 1.5 is limited to 1, and a third argument of 0.25 brings that down to 0.75. Negative
    // quotients end at 0.
    EXPECT_FLOAT_EQ(MathLimitToMax(3, 2, 0), 1.0f);
    EXPECT_FLOAT_EQ(MathLimitToMax(3, 2, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(MathLimitToMax(1, 4, 0), 0.25f);
    EXPECT_EQ(MathLimitToMax(-1, 4, 0), 0.0f);
}

TEST(HelperMath, AdjustAspectFitsTheTargetShape)
{
    // The result fits inside the first size: 16:9 keeps the width, 400 * 9 / 16 = 225, while 1:1
    // keeps the height of 300.
    EXPECT_EQ(MathAdjustAspect(QSize(400, 300), QSize(16, 9)), QSize(400, 225));
    EXPECT_EQ(MathAdjustAspect(QSize(400, 300), QSize(1, 1)), QSize(300, 300));
    // A target with a zero side has no proportions, so the size is returned unchanged.
    EXPECT_EQ(MathAdjustAspect(QSize(400, 300), QSize(0, 9)), QSize(400, 300));
    EXPECT_EQ(MathAdjustAspect(QSize(400, 300), QSize(4, 3)), QSize(400, 300));
    const QSizeF f = MathAdjustAspect(QSizeF(100, 100), QSizeF(3, 1));
    EXPECT_NEAR(f.height(), 33.333, 1e-3);
}

TEST(HelperMath, PositionAndQuantisation)
{
    // An empty range would divide by zero and reads as 0 instead.
    EXPECT_EQ(MathPos(0, 0, 5), 0.0f);
    EXPECT_FLOAT_EQ(MathPos(-100, 100, 50), 0.75f);
    EXPECT_EQ(MathPos(0, 10, 20), 1.0f);
    EXPECT_EQ(MathQuantise(14, 10), 10);
    // 15 / 10 = 1.5 rounds away from zero to 2 steps; -15 goes to -20 the same way. A step of 0
    // leaves the value alone.
    EXPECT_EQ(MathQuantise(15, 10), 20);
    EXPECT_EQ(MathQuantise(-15, 10), -20);
    EXPECT_EQ(MathQuantise(7, 0), 7);
}

TEST(HelperRanged, ValueStaysInsideItsRange)
{
    SRangedValue<int> v;
    v.Set(7);
    EXPECT_EQ(v.Get(), 0);  // default range 0..0
    v.SetRange(SRange<int>(0, 10));
    v.Set(7);
    EXPECT_EQ(v.Get(), 7);
    // Narrowing the range clamps the value already held, so 7 becomes 5 without another Set.
    v.SetRange(SRange<int>(0, 5));
    EXPECT_EQ(v.Get(), 5);

    SRangedValue<int> reversed;
    reversed.SetRange(SRange<int>(5, 2));
    struct Case {
        int set, expected;
    } cases[] = {{7, 5}, {0, 2}, {3, 3}};
    for (const Case& c : cases) {
        reversed = c.set;
        EXPECT_EQ(reversed.Get(), c.expected) << c.set;
    }
    EXPECT_EQ(reversed.GetRange().Min(), 5);  // never swapped

    SRangedValue<int> high;
    high.SetRange(SRange<int>(5, 10));
    high.Set(8);
    // Clearing aims at 0 but still obeys the range 5..10, so the value ends at 5.
    high.Clr();
    EXPECT_EQ(high.Get(), 5);
}

TEST(HelperRanged, RectangleWidthIsAnEdgeDifference)
{
    SRangedRect<int> r;
    r.SetRange(SRange<int>(0, 1000), SRange<int>(0, 1000));
    r.Set(0, 0, 99, 49);
    // The width is right minus left, 99, whereas QRect counts both edge pixels and reports 100.
    EXPECT_EQ(r.Width(), 99);
    EXPECT_EQ(QRect(r).width(), 100);
    EXPECT_FALSE(r.IsEmpty());

    // With the right edge left of the left one, the width reads 0 and not -6, but the edges are
    // stored and converted without being swapped.
    r.Set(10, 0, 4, 49);
    EXPECT_EQ(r.Width(), 0);
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_EQ(QRect(r).topLeft(), QPoint(10, 0));
    EXPECT_EQ(QRect(r).bottomRight(), QPoint(4, 49));

    SRangedRect<int> limited;
    limited.SetRange(SRange<int>(0, 1000), SRange<int>(0, 1000));
    limited.Set(10, 20, 110, 220);
    // The current edges become the new limits, 10..110 and 20..220, so later setters can only
    // shrink the rectangle.
    limited.InheritRange();
    limited.SetLeft(0);
    limited.SetBottom(500);
    EXPECT_EQ(limited.Left(), 10);
    EXPECT_EQ(limited.Bottom(), 220);

    SRangedRect<int> maxed;
    maxed.SetRange(SRange<int>(0, 99), SRange<int>(0, 49));
    maxed.Maximise();
    EXPECT_EQ(QRect(maxed), QRect(QPoint(0, 0), QPoint(99, 49)));

    SRangedRect<int> copy = maxed;
    EXPECT_TRUE(copy == maxed);
    copy.SetTop(3);
    EXPECT_TRUE(copy != maxed);
}

TEST(HelperRanged, CombineRectsMapsRelativeEdges)
{
    SRangedRect<int> frame;
    frame.SetRange(SRange<int>(0, 1000), SRange<int>(0, 1000));
    frame.Set(10, 20, 110, 220);
    // Relative edges scale by the frame's edge differences, 100 and 200: 10 + 0.25 * 100 = 35 and
    // 20 + 0.5 * 200 = 120. The result keeps the frame's ranges, not its edges, as limits.
    const SRangedRect<int> r = CombineRects(frame, SRangedRectRel(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(QRect(r), QRect(QPoint(35, 120), QPoint(85, 220)));
    EXPECT_EQ(r.GetXRange().Max(), 1000);
    EXPECT_EQ(CombineRects(frame, SRangedRectRel(0.125f, 0, 1, 1)).Left(), 23);  // 12.5 -> 13

    SRangedRect<int> small;
    small.SetRange(SRange<int>(0, 50), SRange<int>(0, 50));
    small.Set(10, 10, 50, 50);
    // A frame whose ranges end at its own edges keeps every result inside it.
    small.InheritRange();
    const SRangedRect<int> inside = CombineRects(small, SRangedRectRel(0, 0, 1, 1));
    EXPECT_EQ(QRect(inside), QRect(QPoint(10, 10), QPoint(50, 50)));
}

TEST(HelperRanged, RelativeTypesClampToUnit)
{
    EXPECT_EQ(SRangedValueRel(1.5f).Get(), 1.0f);
    EXPECT_EQ(SRangedValueRel(-0.2f).Get(), 0.0f);
    SRangedValueRel v;
    v = 0.4f;
    EXPECT_FLOAT_EQ(v.Get(), 0.4f);
    const SRangedPointRel p(2.0f, -1.0f);
    EXPECT_EQ(p.X(), 1.0f);
    EXPECT_EQ(p.Y(), 0.0f);
    SRangedRectRel r;
    r.SetRight(3.0f);
    EXPECT_EQ(r.Right(), 1.0f);
}

TEST(HelperSize, SizeTestsAndRounding)
{
    EXPECT_EQ(CSizeF(2.5, -2.5).ToCSize(true), CSize(3, -3));
    EXPECT_EQ(CSizeF(2.5, -2.5).ToCSize(false), CSize(2, -2));
    EXPECT_TRUE(CSizeF(3, 3).IsGreater(CSizeF(2, 2)));
    // Both sides must be greater; an equal height is enough to fail.
    EXPECT_FALSE(CSizeF(3, 2).IsGreater(CSizeF(2, 2)));
    EXPECT_TRUE(CSizeF(3, 2).IsGreaterOrEqual(CSizeF(2, 2)));

    const CRect r(QRect(QPoint(0, 0), QPoint(9, 4)));
    // CRect counts inclusive pixels, so edges 0..9 and 0..4 measure 10 x 5.
    EXPECT_TRUE(r.IsGreater(QSize(9, 4)));
    EXPECT_FALSE(r.IsGreater(QSize(10, 4)));
    EXPECT_TRUE(r.IsGreaterOrEqual(QSize(10, 5)));
    // The inclusive width is 0 - 9 + 1 = -8, which is below even a zero size.
    const CRect reversed(QRect(QPoint(9, 0), QPoint(0, 4)));
    EXPECT_FALSE(reversed.IsGreaterOrEqual(QSize(0, 0)));

    CRect c(QRect(QPoint(-5, 3), QPoint(200, 90)));
    // Each edge is clamped separately, so the rectangle is cut at the bounds and not shifted: -5
    // becomes 0 while the top stays at 3.
    c.Clamp(QRect(QPoint(0, 0), QPoint(99, 49)));
    EXPECT_EQ(QRect(c), QRect(QPoint(0, 3), QPoint(99, 49)));
}

TEST(HelperSize, ImageMetricValidity)
{
    unsigned short a[4] = {}, b[4] = {};
    EXPECT_FALSE(SImageMetric().IsValid());
    EXPECT_FALSE(SImageMetric(a, CSize(0, 10)).IsValid());
    EXPECT_TRUE(SImageMetric(a, CSize(2, 2)).IsValid());
    // Both arrays hold zeros, so the metrics differ by buffer address and not by pixel content.
    EXPECT_TRUE(SImageMetric(a, CSize(2, 2)) != SImageMetric(b, CSize(2, 2)));
    EXPECT_TRUE(SImageMetric(a, CSize(2, 2)) == SImageMetric(a, CSize(2, 2)));
    SImageMetric m(a, CSize(2, 2));
    m.Reset();
    EXPECT_EQ(m, SImageMetric());
}

}  // namespace
