#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CStencilList.h"
#include "IStencilListOwner.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "StencilRecords.h"

namespace {

// A 200 x 100 picture of soft stripes shown 1:1 at the view's origin; sources all shown.
struct View : IStencilListOwner {
    static constexpr int kW = 200, kH = 100;
    std::vector<unsigned short> picture = std::vector<unsigned short>(kW * kH * 3);
    SStencilData newStencil;
    View()
    {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c)
                    picture[(y * kW + x) * 3 + c] =
                        static_cast<unsigned short>(30000 + 20000 * std::sin(x * 0.21 + c) * std::cos(y * 0.17));
    }
    const unsigned short* InputImage() const override { return picture.data(); }
    QSize ImageSize() const override { return QSize(kW, kH); }
    QPointF ViewPos(const CImagePosRel& p) const override { return QPointF(p.x * kW, p.y * kH); }
    double ViewRadius(float r) const override { return r * kH; }
    bool ShowsAllSources() const override { return true; }
    SStencilData NewStencilTemplate() const override { return newStencil; }
};

class StencilList : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 2);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    View view;
    CStencilList list{&view};
};

TEST_F(StencilList, RadiusConversionsAndDefaults)
{
    EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(0.0f), 0.009f);
    EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(1.0f), 0.05f);
    EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(3.0f), 0.05f);
    EXPECT_NEAR(SStencilData::RadiusRelToPercent(0.025f), 0.016f / 0.041f, 1e-6f);
    EXPECT_FLOAT_EQ(SStencilData::RadiusRelToPercent(0.5f), 1.0f);
    const SStencilData free = list.GetStencilData(7);
    EXPECT_TRUE(free.bFindBestMatch);
    EXPECT_FLOAT_EQ(free.fRadius, 0.025f);
    EXPECT_FLOAT_EQ(free.fOpacity, 1.0f);
    EXPECT_EQ(free.dDstX, 0.5);
    EXPECT_EQ(free.dSrcY, 0.5);
    EXPECT_FALSE(list.IsStencilValid(200));
    EXPECT_FALSE(list.Select(200));
    list.SetStencilData(250, stencil(0.5, 0.5, 0.02f));  // ignored
    EXPECT_EQ(list.GetNumStencils(), 0u);

    // Records from project files are kept in their ranges.
    SStencilData wild = stencil(-3.0, 7.0, 0.9f, false, std::nan(""), 0.2);
    list.SetStencilData(0, wild);
    const SStencilData kept = list.GetStencilData(0);
    EXPECT_FLOAT_EQ(kept.fRadius, 0.05f);
    EXPECT_EQ(kept.dDstX, 0.0);
    EXPECT_EQ(kept.dDstY, 1.0);
    EXPECT_EQ(kept.dSrcX, 0.5);
    wild.fRadius = std::nanf("");
    list.SetStencilData(1, wild);
    EXPECT_FLOAT_EQ(list.GetStencilData(1).fRadius, 0.025f);
}

// Deleting closes the gap and selects the previous valid stencil, wrapping from slot 0 to the last
// one; deleting the only stencil leaves none selected.
TEST_F(StencilList, DeleteSelectsThePreviousStencil)
{
    for (unsigned i = 0; i < 3; ++i) list.SetStencilData(i, stencil(0.2 + 0.2 * i, 0.5, 0.02f));
    int pixmaps = 0;
    QObject::connect(&list, &CStencilList::SigCreatePixmap, [&pixmaps] { ++pixmaps; });
    ASSERT_TRUE(list.Select(0));
    list.DeleteSelected();
    EXPECT_EQ(list.GetNumStencils(), 2u);
    EXPECT_EQ(list.GetStencilData(0).dDstX, 0.4);
    EXPECT_EQ(list.SelectedIdx(), 1u);
    EXPECT_EQ(pixmaps, 1);
    const SStencilRawData& raw = list.GetStencilRawData();
    EXPECT_EQ(raw.uiCount, 2u);
    EXPECT_FLOAT_EQ(raw.afDstX[1], 0.6f);

    CStencilList one(&view);
    one.SetStencilData(0, stencil(0.5, 0.5, 0.02f));
    one.Select(0);
    one.DeleteSelected();
    EXPECT_EQ(one.GetNumStencils(), 0u);
    EXPECT_FALSE(one.IsSelected());
}

// Sorted by radius, largest first: a new stencil larger than all others stands in slot 0, and its
// source is searched (its search is on), off its own and the others' destinations.
TEST_F(StencilList, AddSortsAndSearches)
{
    list.SetStencilData(0, stencil(0.3, 0.3, 0.015f));
    list.SetStencilData(1, stencil(0.7, 0.6, 0.02f));
    view.newStencil = stencil(0, 0, 0.04f, true);
    const unsigned at = list.AddStencil({0.5, 0.5});
    EXPECT_EQ(at, 0u);
    EXPECT_FLOAT_EQ(list.GetStencilData(0).fRadius, 0.04f);
    EXPECT_FLOAT_EQ(list.GetStencilData(1).fRadius, 0.02f);
    EXPECT_FLOAT_EQ(list.GetStencilData(2).fRadius, 0.015f);
    const SStencilData added = list.GetStencilData(0);
    EXPECT_TRUE(added.bFindBestMatch);
    EXPECT_GT(std::hypot((added.dSrcX - 0.5) * View::kW, (added.dSrcY - 0.5) * View::kH), 0.04 * View::kH * 2);
}

// A source dragged by hand stays where it is put (search off, not searched when covered); a
// destination moved over a searching stencil's source makes that one search again.
TEST_F(StencilList, CollisionsSearchOnlyAutomaticSources)
{
    list.SetStencilData(0, stencil(0.2, 0.2, 0.03f, true, 0.8, 0.5));
    list.SetStencilData(1, stencil(0.5, 0.8, 0.03f, false, 0.2, 0.7));
    list.Slot(1).SetSrcPosRel({0.25, 0.75});
    EXPECT_FALSE(list.GetStencilData(1).bFindBestMatch);

    // Stencil 2's destination onto stencil 0's source (0.8, 0.5) and stencil 1's source (0.25, 0.75).
    list.SetStencilData(2, stencil(0.8, 0.5, 0.03f));
    list.DetectCollisions(2);
    const SStencilData searched = list.GetStencilData(0);
    EXPECT_TRUE(searched.bFindBestMatch);
    EXPECT_FALSE(searched.dSrcX == 0.8 && searched.dSrcY == 0.5);
    list.SetStencilData(2, stencil(0.25, 0.75, 0.03f));
    list.DetectCollisions(2);
    EXPECT_EQ(list.GetStencilData(1).dSrcX, 0.25);
    EXPECT_EQ(list.GetStencilData(1).dSrcY, 0.75);
}

// A keyboard move past the picture's edge fails that move's search (the flag goes off, the source
// stays); Update brings the destination back onto the picture and the source disc inside it.
TEST_F(StencilList, MovesPastTheEdgeAndUpdate)
{
    list.SetStencilData(0, stencil(0.9, 0.5, 0.03f, true, 0.3, 0.3));
    list.Select(0);
    list.MoveSelected({30, 0});
    const SStencilData moved = list.GetStencilData(0);
    EXPECT_GE(moved.dDstX, 1.0);  // off the picture
    EXPECT_FALSE(moved.bFindBestMatch);
    EXPECT_EQ(moved.dSrcX, 0.3);
    list.Slot(0).Update();
    EXPECT_FLOAT_EQ(static_cast<float>(list.GetStencilData(0).dDstX), 199.0f / 200.0f);

    list.Slot(0).SetSrcPosRel({0.0, 0.0});
    list.Slot(0).Update();
    const float rx = 0.03f * 100 / 200, ry = 0.03f;
    EXPECT_FLOAT_EQ(static_cast<float>(list.GetStencilData(0).dSrcX), rx);
    EXPECT_FLOAT_EQ(static_cast<float>(list.GetStencilData(0).dSrcY), ry);
}

// Pressing grabs the destination before the source; a drag moves the grabbed handle; selection
// steps wrap round.
TEST_F(StencilList, HandlesAndSelection)
{
    list.SetStencilData(0, stencil(0.3, 0.5, 0.05f, false, 0.32, 0.5));
    CStencil& s = list.Slot(0);
    s.OnMouseMove(QPoint(61, 50), CImagePosRel(0.305, 0.5), false);
    EXPECT_EQ(s.MouseOverElement(), 2);  // both under the mouse: the source reports
    s.OnMousePress(CImagePosRel(0.305, 0.5), true);
    EXPECT_TRUE(s.Destination().IsGrabbed());
    EXPECT_FALSE(s.Source().IsGrabbed());
    s.OnMouseMove(QPoint(81, 60), CImagePosRel(0.405, 0.6), true);
    EXPECT_NEAR(list.GetStencilData(0).dDstX, 0.4, 1e-9);
    EXPECT_NEAR(list.GetStencilData(0).dDstY, 0.6, 1e-9);

    list.SetStencilData(5, stencil(0.5, 0.5, 0.02f));
    list.Select(5);
    list.SelectOther(5, true);
    EXPECT_EQ(list.SelectedIdx(), 0u);
    list.SelectOther(0, false);
    EXPECT_EQ(list.SelectedIdx(), 5u);
}

}  // namespace
