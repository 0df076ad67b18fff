// The overview of the clone-stencil retouch window offscreen beside the edit view in a stand-in
// window: where it lays the picture, how presses, drags and the wheel steer the edit view, and the
// mark of the visible part (a rectangle, a cross once it is too small), read from the rendered view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "StencilViewWindow.h"
#include "WidgetEvents.h"

namespace {

constexpr int kGround = 0x2E;
unsigned short ground(int, int, int) { return static_cast<unsigned short>(kGround * 257); }

void moveTo(QWidget& w, const QPoint& p, Qt::MouseButtons held)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w.mapToGlobal(p)), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

QPoint at(const QRectF& area, double x, double y)
{
    return QPoint(int(std::lround(area.x() + area.width() * x)), int(std::lround(area.y() + area.height() * y)));
}

bool whiteNear(const QImage& img, const QPoint& p)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.pixel(p + QPoint(dx, dy)) == qRgb(255, 255, 255)) return true;
    return false;
}

}  // namespace

// 800 x 600 in a 226 x 170 overview: fitted into 220 x 164 and centred.
TEST(StencilPainterRadarLabel, PressDragAndWheelSteerTheEditView)
{
    StencilViewWindow w(800, 600, ground);
    CStencilPainterRadarLabel& o = w.overview;
    w.Open();
    const QRectF area = o.ImageArea();
    EXPECT_NEAR(area.width(), 164.0 * 4.0 / 3.0, 1e-3);
    EXPECT_NEAR(area.height(), 164.0, 1e-9);
    EXPECT_NEAR(area.x(), (226.0 - area.width()) / 2.0, 1e-3);
    EXPECT_NEAR(area.y(), 3.0, 1e-9);
    const QPointF middle = o.GetImagePosRel(at(area, 0.5, 0.5));
    EXPECT_NEAR(middle.x(), 0.5, 0.5 / area.width());
    EXPECT_NEAR(middle.y(), 0.5, 0.5 / area.height());
    EXPECT_LT(o.GetImagePosRel(QPoint(1, 1)).x(), 0.0) << "the border lies off the picture";

    // A press moves the edit view's centre there, a drag follows, the release ends it.
    const QPoint p = at(area, 0.3, 0.4);
    QTest::mousePress(&o, Qt::LeftButton, {}, p);
    EXPECT_EQ(w.edit.Geometry().ZoomCenter(), o.GetImagePosRel(p));
    const QRectF visible = w.edit.GetZoomRect();
    EXPECT_NEAR(visible.center().x(), o.GetImagePosRel(p).x(), 1e-3);
    EXPECT_NEAR(visible.center().y(), o.GetImagePosRel(p).y(), 1e-3);
    const QPoint q = at(area, 0.6, 0.55);
    moveTo(o, q, Qt::LeftButton);
    EXPECT_EQ(w.edit.Geometry().ZoomCenter(), o.GetImagePosRel(q));
    // Towards a corner the centre stops where the view reaches the picture's edges.
    moveTo(o, at(area, 0.99, 0.99), Qt::LeftButton);
    const double limit = 1.0 - 0.5 / w.edit.GetZoomFactor();
    EXPECT_NEAR(w.edit.Geometry().ZoomCenter().x(), limit, 1e-6);
    EXPECT_NEAR(w.edit.Geometry().ZoomCenter().y(), limit, 1e-6);
    QTest::mouseRelease(&o, Qt::LeftButton, {}, at(area, 0.99, 0.99));
    moveTo(o, p, Qt::NoButton);
    EXPECT_NEAR(w.edit.Geometry().ZoomCenter().x(), limit, 1e-6) << "no steering after the release";

    const float zoom = w.edit.GetZoomFactor();
    EXPECT_TRUE(SendWheel(&o, 120));
    EXPECT_FLOAT_EQ(w.edit.GetZoomFactor(), zoom * 1.1f);
    SendWheel(&o, -120);
    SendWheel(&o, -120);
    EXPECT_NEAR(w.edit.GetZoomFactor(), zoom / 1.1f, 1e-5f);
}

// The visible part is framed in white; at zoom 1 the frame is the whole picture, at the largest
// zoom (under 6 overview pixels wide) it becomes a cross of size 6.
// 1600 x 1200: at the largest zoom (40) a 40th of the picture shows, 5.5 overview pixels wide.
TEST(StencilPainterRadarLabel, MarksTheVisiblePartAsARectangleOrACross)
{
    StencilViewWindow w(1600, 1200, ground);
    CStencilPainterRadarLabel& o = w.overview;
    w.Open();
    const QRectF area = o.ImageArea();

    const QRectF mark = o.MapToImageAera(w.GetZoomRect());
    ASSERT_GT(mark.width(), 60.0);
    QImage img = o.grab().toImage();
    EXPECT_TRUE(whiteNear(img, QPoint(int(mark.center().x()), int(mark.top()))));
    EXPECT_TRUE(whiteNear(img, QPoint(int(mark.left()), int(mark.center().y()))));
    EXPECT_EQ(img.pixel(mark.center().toPoint()), qRgb(kGround, kGround, kGround)) << "the picture inside";

    w.edit.SetZoomFactor(1.0f);
    w.Update();
    const QRectF whole = o.MapToImageAera(w.GetZoomRect());
    EXPECT_NEAR(whole.width(), area.width(), 1e-3);
    EXPECT_NEAR(whole.height(), area.height(), 1e-3);
    EXPECT_NEAR(whole.x(), area.x(), 1e-3);
    img = o.grab().toImage();
    EXPECT_TRUE(whiteNear(img, QPoint(int(area.center().x()), int(area.top()))));

    w.edit.SetZoomFactor(100.0f);
    w.Update();
    const QRectF tiny = o.MapToImageAera(w.GetZoomRect());
    ASSERT_LT(tiny.width() - 1.0, 5.0);
    img = o.grab().toImage();
    const QPoint c(int(std::lround(tiny.x() + (tiny.width() - 1.0) / 2)),
                   int(std::lround(tiny.y() + (tiny.height() - 1.0) / 2)));
    EXPECT_TRUE(whiteNear(img, c + QPoint(2, 2))) << "a cross arm";
    EXPECT_TRUE(whiteNear(img, c + QPoint(2, -2))) << "a cross arm";
    EXPECT_NE(img.pixel(c + QPoint(0, -3)), qRgb(255, 255, 255)) << "no frame";
    EXPECT_NE(img.pixel(c + QPoint(-3, 0)), qRgb(255, 255, 255)) << "no frame";
}
