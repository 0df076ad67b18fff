// The selective painter's overview radar: thumbnail placement, the marker's rectangle and cross,
// pointer and wheel signals, when the thumbnail is rebuilt, and the radar wired to a painting view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "CSePa_Image.h"
#include "CSePa_Radar.h"
#include "FakeViewOwner.h"
#include "WidgetEvents.h"

namespace {

// A radar at its fixed size (safe contents 220 x 163 at (3, 3)) over a source picture of w x h,
// its thumbnail built as the window's show event does.
struct Radar {
    FakeViewOwner owner;
    CSePa_Radar radar{&owner};

    Radar(int w, int h, QColor colour = QColor(64, 64, 64)) : owner(w, h, colour)
    {
        radar.setFixedSize(CSePa_Radar::kWidth, CSePa_Radar::kHeight);
        radar.show();
        radar.Update(3);
        radar.CalcParam();
    }
    void mouse(QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(p), QPointF(radar.mapToGlobal(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(&radar, &e);
    }
    QImage shown() { return radar.grab().toImage(); }
};

bool isWhite(QRgb c) { return QColor(c) == QColor(255, 255, 255); }

TEST(CSePa_Radar, ThumbnailPlacement)
{
    struct Case {
        const char* name;
        int w, h;
        QSize pixmap;
        QRect thumb;
    };
    const Case cases[] = {
        // 800 x 600 becomes a 225 x 169 pixmap drawn as 217 x 163, centred 2 pixels in.
        {"4:3", 800, 600, {225, 169}, {5, 3, 217, 163}},
        {"wide: full width, centred", 2000, 100, {226, 11}, {3, 79, 220, 11}},
        {"tall: full height, centred", 100, 2000, {8, 169}, {109, 3, 8, 163}},
        // Rounds to no row: no thumbnail, so no marker.
        {"too wide for a row", 100000, 1, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Radar r(c.w, c.h);
        EXPECT_EQ(r.radar.pixmap().size(), c.pixmap);
        EXPECT_EQ(r.radar.ThumbnailRect(), c.thumb);
    }
    // A picture too wide for a row after a normal one leaves no stale thumbnail behind.
    Radar r(800, 600);
    r.owner.size = Helper::CSize(100000, 1);
    r.owner.source = r.owner.picture(QColor(10, 10, 10));
    r.radar.Update(2);
    EXPECT_TRUE(r.radar.pixmap().isNull());
    const QImage shown = r.shown();
    for (QPoint p : {QPoint(113, 84), QPoint(5, 3), QPoint(221, 165)})
        EXPECT_FALSE(isWhite(shown.pixel(p))) << p.x() << "," << p.y();
}

// The marker: a rectangle whose stroked outline covers exactly the mapped pixels from 5 x 5 up, a
// cross of size 6 below; the background fills the contents beside the thumbnail.
TEST(CSePa_Radar, MarkerRectangleAndCross)
{
    Radar r(800, 600);  // thumbnail 217 x 163 at (5, 3): x maps by 216, y by 162
    QImage img = r.shown();
    EXPECT_TRUE(isWhite(img.pixel(5, 3)));
    EXPECT_TRUE(isWhite(img.pixel(221, 165)));
    EXPECT_TRUE(isWhite(img.pixel(221, 80)));
    EXPECT_FALSE(isWhite(img.pixel(222, 165)));
    EXPECT_EQ(QColor(img.pixel(100, 80)), QColor(64, 64, 64));
    EXPECT_EQ(QColor(img.pixel(4, 80)), r.radar.iBackgroundColor());

    struct Case {
        const char* name;
        QRectF area;
        QRect mapped;
        bool cross;
    };
    const Case cases[] = {
        {"5 x 5: a rectangle", {0.5, 0.5, 4.0 / 216, 4.0 / 162}, {QPoint(113, 84), QPoint(117, 88)}, false},
        {"3 x 3: a cross", {0.5, 0.5, 0.01, 0.01}, {QPoint(113, 84), QPoint(115, 86)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.radar.OnSetZoomAera(c.area);
        r.radar.Update(0);
        EXPECT_EQ(r.radar.iMapToImageAera(c.area), c.mapped);
        img = r.shown();
        const QPoint mid((c.mapped.left() + c.mapped.right()) / 2, (c.mapped.top() + c.mapped.bottom()) / 2);
        if (c.cross) {
            // The diagonals from the centre minus (3, 3) to plus (3, 3) and their mirror.
            for (QPoint d : {QPoint(0, 0), QPoint(-3, -3), QPoint(3, 3), QPoint(3, -3), QPoint(-3, 3)})
                EXPECT_TRUE(isWhite(img.pixel(mid + d))) << d.x() << "," << d.y();
            EXPECT_FALSE(isWhite(img.pixel(mid + QPoint(0, -3))));
        } else {
            EXPECT_TRUE(isWhite(img.pixel(c.mapped.topLeft())));
            EXPECT_TRUE(isWhite(img.pixel(c.mapped.bottomRight())));
            EXPECT_FALSE(isWhite(img.pixel(mid)));
            EXPECT_FALSE(isWhite(img.pixel(c.mapped.bottomRight() + QPoint(1, 1))));
        }
    }
}

TEST(CSePa_Radar, PointerAndWheelSignals)
{
    Radar r(800, 600);
    QSignalSpy centres(&r.radar, &CSePa_Radar::SigSetZoomCenter);
    QSignalSpy wheels(&r.radar, &CSePa_Radar::SigWheel);
    r.mouse(QEvent::MouseMove, {50, 50}, Qt::NoButton);
    EXPECT_EQ(centres.count(), 0);
    // (113, 84) of the 226 x 169 contents is thumbnail pixel (108, 81) of 217 x 163.
    r.mouse(QEvent::MouseButtonPress, {113, 84});
    r.mouse(QEvent::MouseMove, {1, 1});
    r.mouse(QEvent::MouseButtonRelease, {1, 1});
    r.mouse(QEvent::MouseMove, {60, 60}, Qt::NoButton);
    ASSERT_EQ(centres.count(), 2);
    const QPointF press = centres[0][0].toPointF(), beside = centres[1][0].toPointF();
    EXPECT_DOUBLE_EQ(press.x(), 108.0 / 217);
    EXPECT_DOUBLE_EQ(press.y(), 81.0 / 163);
    // Beside the thumbnail the position lies outside 0..1.
    EXPECT_DOUBLE_EQ(beside.x(), -4.0 / 217);
    EXPECT_DOUBLE_EQ(beside.y(), -2.0 / 163);
    SendWheel(&r.radar, -240);
    SendWheel(&r.radar, 120);
    ASSERT_EQ(wheels.count(), 2);
    EXPECT_EQ(wheels[0][0].toInt(), -240);
    EXPECT_EQ(wheels[1][0].toInt(), 120);
}

// Only flag 2 rebuilds the thumbnail; Exit drops it and the radar then paints nothing.
TEST(CSePa_Radar, ThumbnailRebuiltOnlyWhenTheSourceChanged)
{
    Radar r(80, 60);
    const qint64 key = r.radar.pixmap().cacheKey();
    r.owner.source = r.owner.picture(QColor(200, 20, 20));
    r.radar.Update(1 | 4 | 8 | 16);
    EXPECT_EQ(r.radar.pixmap().cacheKey(), key);
    EXPECT_EQ(QColor(r.shown().pixel(100, 80)), QColor(64, 64, 64));
    r.radar.Update(2);
    EXPECT_NE(r.radar.pixmap().cacheKey(), key);
    EXPECT_EQ(QColor(r.shown().pixel(100, 80)), QColor(200, 20, 20));
    // Without a valid source the thumbnail stays.
    r.owner.size = Helper::CSize(0, 0);
    r.radar.Update(2);
    EXPECT_FALSE(r.radar.pixmap().isNull());
    r.radar.Exit();
    EXPECT_TRUE(r.radar.pixmap().isNull());
    r.radar.CalcParam();
    EXPECT_TRUE(r.radar.ThumbnailRect().isEmpty());
}

// The radar wired to a 400 x 300 view as the window wires them: the view's visible area frames the
// marker, a press beside the thumbnail moves the view's centre as far as its clamp allows, the wheel
// zooms the view, and at the largest zoom of a large picture the marker is the cross.
TEST(CSePa_Radar, WiredToThePaintingView)
{
    Radar r(3000, 2250);
    CSePa_Image view(&r.owner);
    view.setFixedSize(400, 300);
    view.show();
    QObject::connect(&view, &CSePa_Image::SigSetZoomAera, &r.radar, &CSePa_Radar::OnSetZoomAera);
    QObject::connect(&r.radar, &CSePa_Radar::SigSetZoomCenter, &view, &CSePa_Image::OnSetZoomCenter);
    QObject::connect(&r.radar, &CSePa_Radar::SigWheel, &view, &CSePa_Image::OnWheel);
    view.Update(3);
    view.SetZoomParam({0.5, 0.5}, 2.0f);
    EXPECT_EQ(r.radar.ZoomArea(), view.Geometry().VisibleArea());
    r.mouse(QEvent::MouseButtonPress, {1, 1});
    r.mouse(QEvent::MouseButtonRelease, {1, 1});
    EXPECT_EQ(view.Geometry().ZoomCenter(), QPointF(0.25, 0.25));
    EXPECT_NEAR(r.radar.ZoomArea().x(), 0.0, 1e-9);
    SendWheel(&r.radar, 120);
    EXPECT_FLOAT_EQ(view.Geometry().ZoomFactor(), 2.2f);

    view.SetZoomParam({0.5, 0.5}, view.GetZoomFactorMax());
    EXPECT_FLOAT_EQ(view.Geometry().ZoomFactor(), 75.0f);
    r.radar.Update(0);
    const QRect marker = r.radar.iMapToImageAera(r.radar.ZoomArea());
    EXPECT_LT(marker.width(), 5);
    const QImage img = r.shown();
    const QPoint mid((marker.left() + marker.right()) / 2, (marker.top() + marker.bottom()) / 2);
    EXPECT_TRUE(isWhite(img.pixel(mid + QPoint(3, 3))));
    EXPECT_TRUE(isWhite(img.pixel(mid + QPoint(-3, 3))));
}

}  // namespace
