#include <gtest/gtest.h>

#include <cmath>

#include "CStencilViewGeometry.h"

namespace {

// A 206 x 206 view (safe contents 200 x 200 at (3, 3)) over a picture of the given size.
CStencilViewGeometry view(int w, int h, float zoom = 1.0f)
{
    CStencilViewGeometry g;
    g.SetContents(QRectF(0, 0, 206, 206));
    g.SetImageSize(QSize(w, h));
    g.SetZoomFactor(zoom);
    g.CalcParam();
    return g;
}

TEST(StencilViewGeometry, FitZoomAndMappings)
{
    // 400 x 200 fits as 200 x 100, centred vertically.
    CStencilViewGeometry g = view(400, 200);
    EXPECT_EQ(g.ImageArea(), QRectF(3, 53, 200, 100));
    EXPECT_EQ(g.GetImagePos({0, 0}), QPointF(3, 53));
    EXPECT_EQ(g.GetImagePosRel({103, 103}), QPointF(0.5, 0.5));
    EXPECT_FLOAT_EQ(g.GetZoomFactorMax(), 20.0f);
    EXPECT_EQ(g.GetZoomRect(), QRectF(0, 0, 1, 1));
    // Editing needs the smallest stencil (0.009 of the shorter side) at 6 view pixels.
    EXPECT_FALSE(g.IsStencilEditEnabled());
    EXPECT_NEAR(g.CalcEnableZoomFactor(), 666.6667f / 100.0f, 1e-4f);
    g.SetInitialZoom();
    EXPECT_NEAR(g.GetZoomFactor(), 1.1f * 666.6667f / 100.0f, 1e-3f);
    g.CalcParam();
    EXPECT_TRUE(g.IsStencilEditEnabled());

    // At zoom 2 half the width shows; the centre cannot leave the picture's edges.
    CStencilViewGeometry z = view(400, 200, 2.0f);
    EXPECT_EQ(z.GetZoomRect(), QRectF(0.25, 0, 0.5, 1));
    z.SetZoomCenter({0.0, 0.9});
    z.CalcParam();
    EXPECT_EQ(z.ZoomCenter(), QPointF(0.25, 0.5));
    // At the largest zoom one picture pixel covers 10 view pixels.
    CStencilViewGeometry m = view(400, 200, 100.0f);
    EXPECT_FLOAT_EQ(m.GetZoomFactor(), 20.0f);
    EXPECT_DOUBLE_EQ(m.ImageArea().width() / 400.0, 10.0);
    EXPECT_FLOAT_EQ(m.GetZoomStrengthRel(), 1.0f);
    m.SetZoomStrengthRel(0.0f);
    EXPECT_FLOAT_EQ(m.GetZoomFactor(), 1.0f);
}

// A picture smaller than the view stays centred and cannot be panned; without a picture nothing
// maps.
TEST(StencilViewGeometry, SmallAndEmptyPictures)
{
    CStencilViewGeometry small = view(50, 50);
    small.Pan({0.3, -0.2});
    EXPECT_EQ(small.ZoomCenter(), QPointF(0.5, 0.5));
    EXPECT_EQ(small.ImageArea().center(), QPointF(103, 103));

    CStencilViewGeometry none = view(0, 0);
    EXPECT_TRUE(none.ImageArea().isEmpty());
    EXPECT_EQ(none.GetImagePosRel({50, 50}), QPointF(-1, -1));
    EXPECT_EQ(none.RadiusRelToRadius(0.05f), 0.0);
    EXPECT_FLOAT_EQ(none.GetZoomFactorMax(), 1.0f);
    EXPECT_FALSE(none.IsStencilEditEnabled());
    EXPECT_TRUE(none.GetZoomRect().isEmpty());

    CStencilViewGeometry big = view(400, 200, 4.0f);
    const QPointF before = big.ZoomCenter();
    big.Pan({0.1, 0.0});
    EXPECT_LT(big.ZoomCenter().x(), before.x());
}

}  // namespace
