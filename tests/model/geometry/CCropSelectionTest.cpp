/*
 * Drives a crop selection through its public mouse and key calls alone, without a window, and
 * checks the resulting edges. The framed helper sets the aspect before the frame and ends with
 * Update, because the drags start from handle positions. The drag helper then plays a whole
 * gesture: hover, press, move, release. Expected edges are absolute, so the frame's offset of (10,
 * 20) is part of them.
 */
#include <gtest/gtest.h>

#include "CCropSelection.h"

namespace {

using R = CCropSelection::SRect;

// A selection over a frame of width x height at (10, 20) (the given rectangle is one larger: the
// selection takes right and bottom minus 1), with handles placed.
CCropSelection framed(int width, int height, float aspect = -1.0f, int preset = 0)
{
    CCropSelection s(3);
    s.SetAspect(aspect, preset);
    s.SetFrame(R{10, 20, 10 + width + 1, 20 + height + 1});
    s.Update();
    return s;
}

// Grabs handle i at its position and drags it to target.
void drag(CCropSelection& s, int i, const QPoint& target)
{
    // Copied before the gesture starts, since the handle moves along with the drag. The move
    // without a button hovers the handle, so that the press has something to grab.
    const QPoint at = s.Handle(i).pos;
    s.OnMouseMove(at, false);
    s.OnMousePress(at, true);
    s.OnMouseMove(target, true);
    s.OnMouseRelease(target, true);
}

}  // namespace

TEST(CCropSelection, SizesFollowTheScreen)
{
    CCropSelection s(3);
    EXPECT_EQ(s.HandleSizeLarge(), 9);
    EXPECT_EQ(s.SizeMin(), 40);
    EXPECT_EQ(s.HitDistance(), 9);
    EXPECT_EQ(s.BorderSize(), 6);
    EXPECT_EQ(CCropSelection::HandleSizeForScreen(1440), 3);
    EXPECT_EQ(CCropSelection::HandleSizeForScreen(2880), 6);
    EXPECT_EQ(CCropSelection::HandleSizeForScreen(1000), 3);
}

TEST(CCropSelection, DefaultSelectionAndWhatCountsAsASelection)
{
    // The frame spans 10 to 610, so a 400 pixel square leaves 200 spare columns: 100 on either
    // side puts the left edge at 110.
    CCropSelection square = framed(600, 400, 1.0f, 2);
    EXPECT_EQ(square.Selection(), (R{110, 20, 510, 420})) << "400 x 400 centred";
    EXPECT_TRUE(square.HasSelection()) << "a fixed aspect smaller than the frame is a selection";

    CCropSelection free = framed(600, 400);
    EXPECT_FALSE(free.HasSelection());
    const SCropData::SRect none = free.GetRel();
    EXPECT_EQ(none.left + none.top, 0.0f) << "no selection reads as 0, 0 to 1, 1";
    EXPECT_EQ(none.right + none.bottom, 2.0f);
    free.SetSelection(10, 20, 609, 420);
    EXPECT_TRUE(free.HasSelection()) << "one edge a pixel inward";
    EXPECT_NEAR(free.GetRel().right, 599.0f / 600.0f, 1e-6f);

    CCropSelection own = framed(601, 400, 601.0f / 400.0f, 1);
    EXPECT_FALSE(own.HasSelection()) << "the picture's own proportions: the default is no selection";
}

TEST(CCropSelection, DragsKeepTheMinimumSizeAndTheAspect)
{
    CCropSelection free = framed(600, 400);
    // The target would leave a width of 20 - 10 = 10, below the minimum of 40.
    drag(free, 7, {20, 200});
    EXPECT_EQ(free.Selection().right, 10 + 40) << "the right edge stops at left + SizeMin";
    drag(free, 7, {900, 200});
    EXPECT_EQ(free.Selection().right, 610) << "and at the frame's right edge";

    // Aspect 2: the right edge dragged to a width of 201 pixels.
    CCropSelection two = framed(600, 400, 2.0f, 2);
    ASSERT_EQ(two.Selection(), (R{10, 70, 610, 370}));
    // The height is 201 / 2 = 100.5, taken as 101 rows: 170 to 270 about row 220. The width then
    // follows from the rounded height, 2 * 101 = 202, not from the mouse.
    drag(two, 7, {two.Selection().left + 200, 220});
    EXPECT_EQ(two.Selection().bottom - two.Selection().top + 1, 101) << "height about the old centre line";
    EXPECT_EQ((two.Selection().top + two.Selection().bottom) / 2, 220);
    EXPECT_EQ(two.Selection().right - two.Selection().left, 202) << "width from the left edge";
    for (int corner = 0; corner < 4; ++corner) EXPECT_FALSE(two.Handle(corner).enabled) << corner;
}

TEST(CCropSelection, CornerWinsOverTheCentreAndKeysStopAtTheFrame)
{
    CCropSelection s = framed(600, 400);
    s.SetSelection(100, 100, 300, 300);
    s.Update();
    // Inside the selection near the top-left corner: both the corner and the centre are hovered.
    s.OnMouseMove({103, 103}, false);
    s.OnMousePress({103, 103}, true);
    EXPECT_EQ(s.GetActiveHandle(), 0);
    // The corner moves by the mouse's travel of (47, 57) and does not jump to the pointer, so the
    // 3 pixel grab offset survives.
    s.OnMouseMove({150, 160}, true);
    EXPECT_EQ(s.Selection(), (R{147, 157, 300, 300}));
    s.OnMouseRelease({150, 160}, true);

    s.SetSelection(500, 100, 605, 200);
    // 605 + 10 would pass the frame's edge at 610, so the whole selection moves by 5 only.
    s.OnMoveSelection({10, 0});
    EXPECT_EQ(s.Selection(), (R{505, 100, 610, 200})) << "right edge on the frame, width kept";
}

TEST(CCropSelection, TypedRatiosFitTheFrame)
{
    // The bounds come from the minimum size: 40 / 400 = 0.1 and 600 / 40 = 15.
    const CCropSelection s = framed(599, 399);  // given 600 x 400: ratio bounds 0.1 and 15
    EXPECT_FLOAT_EQ(s.RatioMin(), 0.1f);
    EXPECT_FLOAT_EQ(s.RatioMax(), 15.0f);
    struct Case {
        int changed;
        float a, b, expectA, expectB;
    };
    // The number just typed is kept and the other one gives way: 30 : 1 exceeds 15, so 1 becomes
    // 2, and 1 : 20 is below 0.1, so the first number becomes 2.
    for (const Case& c : {Case{0, 3, 1, 3, 1}, Case{0, 30, 1, 30, 2}, Case{1, 1, 20, 2, 20}}) {
        SCOPED_TRACE(c.a);
        float a = c.a, b = c.b;
        ASSERT_TRUE(s.FitTypedRatio(c.changed, a, b));
        EXPECT_FLOAT_EQ(a, c.expectA);
        EXPECT_FLOAT_EQ(b, c.expectB);
    }
    float a = 1, b = 1;
    EXPECT_FALSE(s.FitTypedRatio(2, a, b));
}
