#include <gtest/gtest.h>

#include "CCropHelpLines.h"

namespace {
using R = CCropSelection::SRect;
}

TEST(CCropHelpLines, LinesAndCentreCircle)
{
    const QVector<QLine> golden = CCropHelpLines::Lines(R{0, 0, 100, 50}, 0.381966f);
    ASSERT_EQ(golden.size(), 4);
    EXPECT_EQ(golden[0], QLine(38, 0, 38, 50));
    EXPECT_EQ(golden[1], QLine(62, 0, 62, 50));
    EXPECT_EQ(golden[2], QLine(0, 19, 100, 19));
    EXPECT_EQ(golden[3], QLine(0, 31, 100, 31));
    const QVector<QLine> clamped = CCropHelpLines::Lines(R{0, 0, 100, 100}, 0.05f);
    EXPECT_EQ(clamped[0].x1(), 10) << "a portion of 0.05 is used as 0.1 and 0.9";
    EXPECT_EQ(clamped[1].x1(), 90);
    EXPECT_TRUE(CCropHelpLines::Lines(R{0, 0, 100, 100}, -1.0f).isEmpty());

    const R narrow{0, 0, 90, 300};
    EXPECT_TRUE(CCropHelpLines::CenterVisible(narrow, 0));
    EXPECT_FALSE(CCropHelpLines::CenterVisible(narrow, 1)) << "shorter side 90 <= 95 with help lines";
    EXPECT_EQ(CCropHelpLines::Center(R{0, 0, 91, 10}), QPoint(46, 5));
}

TEST(CCropHelpLines, SpiralOrientationCutsAndLevels)
{
    // Orientation with hysteresis: from landscape, 1.2 -> 0.97 stays, 0.94 turns.
    int o = CCropHelpLines::SpiralOrientation(-1, 1.2f);
    EXPECT_EQ(o, 0);
    o = CCropHelpLines::SpiralOrientation(o, 0.97f);
    EXPECT_EQ(o, 0);
    o = CCropHelpLines::SpiralOrientation(o, 0.94f);
    EXPECT_EQ(o, 1);
    EXPECT_EQ(CCropHelpLines::SpiralOrientation(o, 1.04f), 1);
    EXPECT_EQ(CCropHelpLines::SpiralOrientation(o, 1.06f), 0);

    SCropData data;
    data.iHelperType = 2;
    data.fHelperPortion = 0.381966f;
    struct Case {
        const char* name;
        R selection;
        bool flipX;
        int orientation, firstQuadrantStart;  // start angle of the first arc
        QRect firstEllipse;
    };
    const Case cases[] = {
        // Landscape: cut left; A = 0..124 (w 125), quadrant 0: ellipse from A's corner, 2w-2 wide.
        {"landscape cuts left", R{0, 0, 200, 100}, false, 0, 90, QRect(QPoint(0, 0), QPoint(248, 200))},
        // Portrait: cut the top; A = rows 0..124 (w 101), quadrant 1 puts the ellipse left of A.
        {"portrait cuts the top", R{0, 0, 100, 200}, false, 1, 0, QRect(QPoint(-101, 0), QPoint(99, 248))},
        // Mirrored: A is the right part 76..200 and the first arc uses quadrant 1.
        {"mirrored cuts right", R{0, 0, 200, 100}, true, 0, 0, QRect(QPoint(76 - 125, 0), QPoint(76 + 125 - 2, 200))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.bHelperFlipX = c.flipX;
        int orientation = -1;
        const CCropHelpLines::SSpiral s = CCropHelpLines::Spiral(c.selection, data, orientation);
        EXPECT_EQ(orientation, c.orientation);
        ASSERT_FALSE(s.arcs.isEmpty());
        EXPECT_EQ(s.arcs[0].startAngle, c.firstQuadrantStart);
        EXPECT_EQ(s.arcs[0].ellipse, c.firstEllipse);
        EXPECT_LT(s.arcs.size(), 32);
        // Every frame coordinate appears once.
        QVector<int> xs, ys;
        for (const QLine& l : s.frames) (l.x1() == l.x2() ? xs : ys).append(l.x1() == l.x2() ? l.x1() : l.y1());
        for (int x : xs) EXPECT_EQ(xs.count(x), 1);
        for (int y : ys) EXPECT_EQ(ys.count(y), 1);
    }
    // A huge selection still ends after 32 levels; a tiny one draws nothing.
    int orientation = -1;
    EXPECT_EQ(CCropHelpLines::Spiral(R{0, 0, 40000000, 20000000}, data, orientation).arcs.size(), 32);
    orientation = -1;
    EXPECT_TRUE(CCropHelpLines::Spiral(R{0, 0, 3, 40}, data, orientation).arcs.isEmpty());
}

TEST(CCropHelpLines, CaptionLayout)
{
    SCropData data;
    const CCropHelpLines::SCaption c = CCropHelpLines::Caption(QRect(0, 0, 3000, 2000), 3000, 2000, data);
    ASSERT_TRUE(c.valid);
    EXPECT_NEAR(c.pointSize, 66.67f, 0.01f);
    EXPECT_EQ(c.margin, 100);
    EXPECT_EQ(c.textRect, QRect(0, 100, 3000, 1800));
    data.iTextSize = 3;
    EXPECT_FALSE(CCropHelpLines::Caption(QRect(0, 0, 3000, 2000), 3000, 2000, data).valid);
    data.iTextSize = 0;
    EXPECT_NEAR(CCropHelpLines::Caption(QRect(0, 0, 10, 10), 10, 10, data).pointSize, 0.25f, 1e-6f);
    EXPECT_EQ(CCropHelpLines::Caption(QRect(0, 0, 10, 10), 10, 10, data).margin, 1);
    // The box: 20 pt widens by 7 left, 5 right, 4 top, 3 bottom and stays inside the rectangle.
    EXPECT_EQ(CCropHelpLines::CaptionBox(QRect(QPoint(50, 50), QPoint(80, 70)), 20.0f, QRect(0, 0, 100, 72)),
              QRect(QPoint(43, 46), QPoint(85, 71)));
}
