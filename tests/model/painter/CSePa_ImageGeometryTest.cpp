#include <gtest/gtest.h>

#include <cmath>

#include "CSePa_ImageGeometry.h"

namespace {

const QRect kView(0, 0, 400, 300);

CSePa_ImageGeometry layout(const QRect& view, QSize picture, QPointF centre, float zoom)
{
    CSePa_ImageGeometry g;
    g.SetView(view);
    g.SetImageSize(picture);
    g.SetZoomParam(centre, zoom);
    return g;
}

// The layout of a 400 x 300 view over pictures larger and smaller than it and without a view or a
// picture; every figure worked out by hand from the fitted size.
TEST(SePa_ImageGeometry, LayoutAtAZoomAroundACentre)
{
    struct Case {
        const char* name;
        QRect view;
        QSize picture;
        QPointF centre;
        float zoom;
        float zoomMax, size1To1, zoomRead;
        QPointF centreRead;
        QRect imageRect;
        QRectF visible;
        float scale;
        QPointF fitRatio;
    };
    // clang-format off
    const Case cases[] = {
        // 800 x 600 fits as 400 x 300; at 2 it is 800 x 600 and shows its middle half.
        {"large, fitted", kView, {800, 600}, {0.1, 0.9}, 1.0f, 20, 2, 1, {0.5, 0.5}, {0, 0, 400, 300}, {0, 0, 1, 1},
         0.5f, {1, 1}},
        {"large at 2, centred", kView, {800, 600}, {0.5, 0.5}, 2.0f, 20, 2, 2, {0.5, 0.5}, {-200, -150, 800, 600},
         {0.25, 0.25, 0.5, 0.5}, 1.0f, {1, 1}},
        // A centre in a corner stops where the picture's edges meet the view's.
        {"large at 2, centre clamped", kView, {800, 600}, {0.0, 1.0}, 2.0f, 20, 2, 2, {0.25, 0.75},
         {0, -300, 800, 600}, {0, 0.5, 0.5, 0.5}, 1.0f, {1, 1}},
        {"large, above the largest zoom", kView, {800, 600}, {0.5, 0.5}, 100.0f, 20, 2, 20, {0.5, 0.5},
         {-3800, -2850, 8000, 6000}, {0.475, 0.475, 0.05, 0.05}, 10.0f, {1, 1}},
        {"large, below the fitted zoom", kView, {800, 600}, {0.5, 0.5}, 0.5f, 20, 2, 1, {0.5, 0.5}, {0, 0, 400, 300},
         {0, 0, 1, 1}, 0.5f, {1, 1}},
        // 200 x 100 fits as 400 x 200, centred vertically; 1:1 is the fitted view.
        {"small, fitted", kView, {200, 100}, {0.9, 0.1}, 1.0f, 5, 1, 1, {0.5, 0.5}, {0, 50, 400, 200}, {0, 0, 1, 1},
         2.0f, {1, 1.5}},
        // At 1.5 (600 x 300) it is wider than the view but still fits its height: centred along y.
        {"small at 1.5", kView, {200, 100}, {0.9, 0.1}, 1.5f, 5, 1, 1.5f, {2.0 / 3.0, 0.5}, {-200, 0, 600, 300},
         {1.0 / 3.0, 0, 2.0 / 3.0, 1}, 3.0f, {1, 1.5}},
        // Nothing to show: the factor is clamped into 0..1 and nothing is laid out.
        {"no view", QRect(), {800, 600}, {0.5, 0.5}, 2.0f, 0, 1, 1, {0.5, 0.5}, QRect(), {0, 0, 0, 0}, 1.0f, {1, 1}},
        {"no picture", kView, {0, 0}, {0.5, 0.5}, 0.5f, 0, 1, 0.5f, {0.5, 0.5}, QRect(), {0, 0, 0, 0}, 1.0f, {1, 1}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CSePa_ImageGeometry g = layout(c.view, c.picture, c.centre, c.zoom);
        EXPECT_FLOAT_EQ(g.GetZoomFactorMax(), c.zoomMax);
        EXPECT_FLOAT_EQ(g.SizeToZoomFactor(1.0f), c.size1To1);
        EXPECT_FLOAT_EQ(g.ZoomFactor(), c.zoomRead);
        EXPECT_NEAR(g.ZoomCenter().x(), c.centreRead.x(), 1e-6);
        EXPECT_NEAR(g.ZoomCenter().y(), c.centreRead.y(), 1e-6);
        EXPECT_EQ(g.ImageRect(), c.imageRect);
        EXPECT_NEAR(g.VisibleArea().x(), c.visible.x(), 1e-6);
        EXPECT_NEAR(g.VisibleArea().y(), c.visible.y(), 1e-6);
        EXPECT_NEAR(g.VisibleArea().width(), c.visible.width(), 1e-6);
        EXPECT_NEAR(g.VisibleArea().height(), c.visible.height(), 1e-6);
        EXPECT_FLOAT_EQ(g.DisplayScale(), c.scale);
        EXPECT_DOUBLE_EQ(g.FitRatio().x(), c.fitRatio.x());
        EXPECT_DOUBLE_EQ(g.FitRatio().y(), c.fitRatio.y());
        EXPECT_EQ(g.PaintingRect(), c.view.intersected(c.imageRect));
    }
}

// The slider moves logarithmically from the fitted view to the largest zoom (20 for 800 x 600 in
// 400 x 300, log1.1(20) = 31.43 steps); a picture smaller than the view counts as 1:1.
TEST(SePa_ImageGeometry, ZoomStrengthStepsAndOneToOne)
{
    CSePa_ImageGeometry g = layout(kView, {800, 600}, {0.5, 0.5}, 2.0f);
    EXPECT_NEAR(g.GetZoomStrengthRel(), std::log(2.0) / std::log(20.0), 1e-6);
    EXPECT_NEAR(g.StrengthToZoomFactor(0.5f), std::sqrt(20.0), 1e-4);
    EXPECT_FLOAT_EQ(g.StrengthToZoomFactor(1.5f), 20.0f);
    EXPECT_FLOAT_EQ(g.StrengthToZoomFactor(-1.0f), 1.0f);
    EXPECT_TRUE(g.Is1To1Zoom());
    EXPECT_FLOAT_EQ(g.WheelZoomFactor(-1), 2.0f * 0.9090909f);
    EXPECT_FLOAT_EQ(g.WheelZoomFactor(-120), 2.0f * 0.9090909f);
    EXPECT_FLOAT_EQ(g.WheelZoomFactor(0), 2.2f);
    EXPECT_FLOAT_EQ(g.WheelZoomFactor(960), 2.2f);
    g.SetZoomParam(g.ZoomCenter(), 20.0f);
    EXPECT_FLOAT_EQ(g.GetZoomStrengthRel(), 1.0f);
    EXPECT_FALSE(g.Is1To1Zoom());

    const CSePa_ImageGeometry small = layout(kView, {200, 100}, {0.5, 0.5}, 1.0f);
    EXPECT_TRUE(small.Is1To1Zoom());
    EXPECT_FLOAT_EQ(small.GetZoomStrengthRel(), 0.0f);
    const CSePa_ImageGeometry none = layout(QRect(), {800, 600}, {0.5, 0.5}, 1.0f);
    EXPECT_FLOAT_EQ(none.GetZoomStrengthRel(), 0.0f);
    EXPECT_FLOAT_EQ(none.StrengthToZoomFactor(0.7f), 1.0f);
}

// View points to relative picture positions and picture pixels, the brush cursor's clamp, the pan
// step and the brush's repaint square.
TEST(SePa_ImageGeometry, PositionsBrushPanAndRepaintSquare)
{
    struct Case {
        const char* name;
        QSize picture;
        float zoom;
        QPoint p;
        QPointF rel;
        QPoint pixel;
    };
    const Case cases[] = {
        // The view's middle is the picture's middle at 2 (image rectangle at (-200, -150)).
        {"middle at 2", {800, 600}, 2.0f, {200, 150}, {0.5, 0.5}, {400, 300}},
        // Above the centred small picture (image rectangle at (0, 50)): outside 0..1, pixel clamped.
        {"beside the picture", {200, 100}, 1.0f, {10, 10}, {0.025, -0.2}, {5, 0}},
        {"last view pixel", {200, 100}, 1.0f, {399, 299}, {398.0 / 400, 248.0 / 200}, {199, 99}},
        {"negative point", {800, 600}, 1.0f, {-1, 5}, {-1, -1}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CSePa_ImageGeometry g = layout(kView, c.picture, {0.5, 0.5}, c.zoom);
        EXPECT_NEAR(g.GetImagePosRel(c.p).x(), c.rel.x(), 1e-9);
        EXPECT_NEAR(g.GetImagePosRel(c.p).y(), c.rel.y(), 1e-9);
        EXPECT_EQ(g.GetImagePos(c.p), c.pixel);
    }
    EXPECT_TRUE(CSePa_ImageGeometry::IsOnImage({0, 0.999}));
    EXPECT_FALSE(CSePa_ImageGeometry::IsOnImage({1, 0.5}));
    EXPECT_FALSE(CSePa_ImageGeometry::IsOnImage({0.5, -0.001}));

    // Without a view nothing maps and there is no brush, stroke or not.
    const CSePa_ImageGeometry none = layout(QRect(), {800, 600}, {0.5, 0.5}, 1.0f);
    EXPECT_EQ(none.GetImagePosRel({10, 10}), QPointF(-1, -1));
    EXPECT_TRUE(none.PaintingRect().isEmpty());
    EXPECT_EQ(none.BrushPosition({10, 10}, true), QPoint(-1, -1));

    // The small picture covers rows 50..249: a hovering brush needs the picture, a stroke's brush
    // follows its edge.
    const CSePa_ImageGeometry small = layout(kView, {200, 100}, {0.5, 0.5}, 1.0f);
    EXPECT_EQ(small.BrushPosition({10, 10}, false), QPoint(-1, -1));
    EXPECT_EQ(small.BrushPosition({10, 10}, true), QPoint(10, 50));
    EXPECT_EQ(small.BrushPosition({500, 400}, true), QPoint(399, 249));
    EXPECT_EQ(small.BrushPosition({100, 100}, false), QPoint(100, 100));

    // At 2 a tenth of the view to the right moves the centre a twentieth of the picture left.
    const CSePa_ImageGeometry large = layout(kView, {800, 600}, {0.5, 0.5}, 2.0f);
    const QPointF pan = large.PanCentre({0.6, 0.4}, {0.5, 0.5});
    EXPECT_NEAR(pan.x(), 0.45, 1e-9);
    EXPECT_NEAR(pan.y(), 0.55, 1e-9);
    // Along the small picture's height (fit ratio 1.5) a step moves the centre 1.5 times as far.
    EXPECT_NEAR(small.PanCentre({0.5, 0.6}, {0.5, 0.5}).y(), 0.35, 1e-9);

    // Scale 0.5: a brush of 61 pixels repaints round(50.5) = 51 pixels, its corner round(25.25) = 25
    // pixels up and left (the half of the unrounded side).
    const CSePa_ImageGeometry fitted = layout(kView, {800, 600}, {0.5, 0.5}, 1.0f);
    EXPECT_EQ(fitted.BrushArea({100, 80}, 60), QRect(75, 55, 50, 50));
    EXPECT_EQ(fitted.BrushArea({100, 80}, 61), QRect(75, 55, 51, 51));
}

}  // namespace
