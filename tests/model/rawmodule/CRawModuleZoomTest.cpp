// The RAW adjust preview's zoom model and alignment grid as pure functions: fitting, zoom limits,
// the logarithmic slider, centre clamping, wheel steps, double clicks and the grid's lines.
#include <gtest/gtest.h>

#include <cmath>

#include "CRawModuleGrid.h"
#include "CRawModuleZoom.h"

namespace {

CRawModuleZoom zoomOn(QSizeF safe, QSizeF picture)
{
    CRawModuleZoom z;
    z.SetGeometry(QRectF(QPointF(3, 3), safe), picture);
    return z;
}

}  // namespace

TEST(CRawModuleZoom, FitLimitsAndOneToOne)
{
    CRawModuleZoom z = zoomOn({600, 400}, {1000, 667});
    const QRectF r = z.CalcParam();
    EXPECT_NEAR(r.width(), 599.7, 0.05);
    EXPECT_NEAR(r.height(), 400.0, 1e-3);
    EXPECT_NEAR(z.ZoomFactorMax(), 16.675f, 1e-3);  // ten screen pixels per picture pixel vertically
    z.SetZoom(QPointF(0.5, 0.5), 1.0f);
    EXPECT_NEAR(z.ZoomFactor(), 1.6675f, 1e-4);
    EXPECT_NEAR(z.CalcParam().height(), 667.0, 0.05);  // one screen pixel per picture pixel
    EXPECT_TRUE(z.IsZoomEnabled());

    // A tiny picture is magnified by 10 when fitted (not below 7.5): no zoom at all.
    CRawModuleZoom tiny = zoomOn({800, 600}, {80, 60});
    EXPECT_FALSE(tiny.IsZoomEnabled());
    EXPECT_FLOAT_EQ(tiny.ZoomFactorMax(), 1.0f);
    tiny.SetZoomFactor(5.0f);
    tiny.Wheel(120);
    EXPECT_FLOAT_EQ(tiny.ZoomFactor(), 1.0f);

    // Without a picture nothing zooms and no position is on it.
    CRawModuleZoom empty = zoomOn({600, 400}, {});
    empty.SetZoomFactor(3.0f);
    EXPECT_FLOAT_EQ(empty.ZoomFactor(), 1.0f);
    EXPECT_FLOAT_EQ(empty.ZoomFactorMax(), 0.0f);
    EXPECT_EQ(empty.ImagePosRel({0.5, 0.5}, 3.0f), QPointF(-1, -1));
}

TEST(CRawModuleZoom, SliderIsLogarithmicAndReadsBack)
{
    CRawModuleZoom z = zoomOn({600, 400}, {960, 640});  // limit 16
    ASSERT_FLOAT_EQ(z.ZoomFactorMax(), 16.0f);
    struct Case {
        float s, zoom;
    };
    for (const Case& c : {Case{0.0f, 1.0f}, Case{0.25f, 2.0f}, Case{0.5f, 4.0f}, Case{1.0f, 16.0f}}) {
        SCOPED_TRACE(c.s);
        z.SetZoomStrengthRel(c.s);
        EXPECT_NEAR(z.ZoomFactor(), c.zoom, 1e-3);
        EXPECT_NEAR(z.ZoomStrengthRel(), c.s, 1e-5);
    }
}

TEST(CRawModuleZoom, CentreStaysWhereThePictureCoversTheView)
{
    // At zoom 1 the fitted picture never exceeds the view: the centre is forced to the middle.
    CRawModuleZoom z = zoomOn({600, 400}, {1200, 800});
    z.SetZoom(QPointF(0.9, 0.1), 0.01f);  // the factor clamps to 1
    z.CalcParam();
    EXPECT_EQ(z.Center(), QPointF(0.5, 0.5));

    // Twice the view's width: the centre's x keeps within 0.25..0.75 however far it is panned.
    z.SetZoomFactor(2.0f);
    z.CalcParam();
    struct Case {
        const char* name;
        QPointF from, to;
        int steps;
        double x;
    };
    const Case cases[] = {{"far right", {0.0, 0.5}, {1.0, 0.5}, 4, 0.25},
                          {"far left", {1.0, 0.5}, {0.0, 0.5}, 4, 0.75},
                          {"a little", {0.5, 0.5}, {0.4, 0.5}, 1, 0.55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        z.SetZoom(QPointF(0.5, 0.5), 1.0f);
        z.SetZoomFactor(2.0f);
        z.CalcParam();
        for (int i = 0; i < c.steps; ++i) z.Pan(c.from, c.to);
        z.CalcParam();
        EXPECT_NEAR(z.Center().x(), c.x, 1e-6);
        // The zoomed picture still covers the view horizontally.
        EXPECT_LE(z.ImageRect().left(), 3.0 + 1e-6);
        EXPECT_GE(z.ImageRect().right(), 603.0 - 1e-6);
    }
}

TEST(CRawModuleZoom, WheelDoubleClickAndPositions)
{
    CRawModuleZoom z = zoomOn({600, 400}, {1200, 800});
    for (int delta : {1, 120, 100000, 0}) {
        SCOPED_TRACE(delta);
        z.SetZoomFactor(2.0f);
        z.Wheel(delta);
        EXPECT_NEAR(z.ZoomFactor(), 2.2f, 1e-5);
    }
    for (int delta : {-1, -120, -100000}) {
        SCOPED_TRACE(delta);
        z.SetZoomFactor(2.2f);
        z.Wheel(delta);
        EXPECT_NEAR(z.ZoomFactor(), 2.0f, 1e-5);
    }

    // At zoom 1 a double-click on the picture shows it 1:1 around the point.
    z.SetZoomFactor(1.0f);
    z.DoubleClick(QPointF(0.3, 0.6));
    EXPECT_NEAR(z.ZoomFactor(), 2.0f, 1e-5);
    z.CalcParam();
    EXPECT_NEAR(z.Center().x(), 0.3, 1e-6);
    EXPECT_NEAR(z.Center().y(), 0.6, 1e-6);
    // At any other zoom it goes back to fitted, wherever it lands; beside the picture at 1, nothing.
    z.DoubleClick(QPointF(-1, -1));
    EXPECT_FLOAT_EQ(z.ZoomFactor(), 1.0f);
    z.DoubleClick(QPointF(-1, -1));
    EXPECT_FLOAT_EQ(z.ZoomFactor(), 1.0f);

    // Positions: the contents are the safe area with its border of 3 around it.
    z.CalcParam();
    struct Pos {
        QPointF mouse, picture;
    };
    for (const Pos& p : {Pos{{0.0, 0.0}, {-3.0 / 600, -3.0 / 400}}, Pos{{0.5, 0.5}, {0.5, 0.5}},
                         Pos{{1.0, 1.0}, {603.0 / 600, 403.0 / 400}}}) {
        const QPointF r = z.ImagePosRel(p.mouse, 3.0f);
        EXPECT_NEAR(r.x(), p.picture.x(), 1e-5);
        EXPECT_NEAR(r.y(), p.picture.y(), 1e-5);
    }
    EXPECT_TRUE(CRawModuleZoom::IsOnImage({0.0, 0.999}));
    EXPECT_FALSE(CRawModuleZoom::IsOnImage({1.0, 0.5}));
    EXPECT_FALSE(CRawModuleZoom::IsOnImage({-0.01, 0.5}));
}

TEST(CRawModuleGrid, SpacingAndLinesAroundTheCentre)
{
    const QRect contents(0, 0, 600, 400);
    struct Case {
        float size;
        int spacing;
    };
    for (const Case& c : {Case{0.0f, 8}, Case{1.0f, 80}, Case{-1.0f, 8}, Case{2.0f, 80}}) {
        SCOPED_TRACE(c.size);
        const int d = CRawModuleGrid::Spacing(contents, c.size);
        EXPECT_EQ(d, c.spacing);
        const QVector<int> columns = CRawModuleGrid::Columns(contents, d);
        const QVector<int> rows = CRawModuleGrid::Rows(contents, d);
        ASSERT_FALSE(columns.isEmpty());
        EXPECT_FALSE(columns.contains(299));  // the centre column (0 + 599) / 2
        EXPECT_FALSE(rows.contains(199));
        // Every gap is the spacing, and the centre lies in the middle of its cell.
        for (int i = 1; i < columns.size(); ++i) EXPECT_EQ(columns[i] - columns[i - 1], d);
        for (int i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i] - rows[i - 1], d);
        EXPECT_TRUE(columns.contains(299 - d / 2) && columns.contains(299 + d / 2));
        EXPECT_GE(columns.first(), 0);
        EXPECT_LT(columns.first(), d);
        EXPECT_LE(columns.last(), 599);
        EXPECT_GT(columns.last(), 599 - d);
    }
    EXPECT_TRUE(CRawModuleGrid::Columns(QRect(), 8).isEmpty());
}
