// The clone-stencil edit view offscreen in a stand-in window: opening zoom, wheel and double click,
// presses off the picture and panning, the mouse flows that place, grab and drag handles (with the
// searches they trigger and the one picture rebuild after a release), the hit test's order and the
// drawing of handles, lines, pens, crosses and the new-stencil cursor, read from the rendered view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QVector3D>
#include <cmath>
#include <string>

#include "MP_Engine.h"
#include "MP_Settings.h"
#include "MP_Stencil.h"
#include "MP_Status.h"
#include "StencilRecords.h"
#include "StencilViewWindow.h"
#include "WidgetEvents.h"

namespace {

// Soft stripes that give the source search something to find.
unsigned short stripes(int x, int y, int c)
{
    return static_cast<unsigned short>(30000 + 20000 * std::sin(x * 0.21 + c) * std::cos(y * 0.17));
}

// The shadow colour everywhere: every drawn pixel is then 46 + coverage x (pen - 46) in each channel.
constexpr int kGround = 0x2E;
unsigned short ground(int, int, int) { return static_cast<unsigned short>(kGround * 257); }

void moveTo(QWidget& w, const QPoint& p, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w.mapToGlobal(p)), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

void enter(QWidget& w, const QPoint& p)
{
    QEnterEvent e{QPointF(p), QPointF(p), QPointF(w.mapToGlobal(p))};
    QApplication::sendEvent(&w, &e);
}

bool near(const QRectF& a, const QRectF& b)
{
    return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3 && std::abs(a.width() - b.width()) < 1e-3 &&
           std::abs(a.height() - b.height()) < 1e-3;
}

QPoint px(const QPointF& p) { return QPoint(int(std::lround(p.x())), int(std::lround(p.y()))); }

int searches(const std::string& out)
{
    int n = 0;
    for (std::size_t at = out.find("MP_StencilFindBestMatch"); at != std::string::npos;
         at = out.find("MP_StencilFindBestMatch", at + 1))
        ++n;
    return n;
}

// Largest departure of any channel from the ground colour over the 3 x 3 pixels around p.
int ink(const QImage& img, const QPoint& p)
{
    int most = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb c = img.pixel(p.x() + dx, p.y() + dy);
            most = std::max(
                {most, std::abs(qRed(c) - kGround), std::abs(qGreen(c) - kGround), std::abs(qBlue(c) - kGround)});
        }
    return most;
}

// The pixel of the 5 x 5 around p that departs most from the ground colour.
QPoint inkiest(const QImage& img, const QPoint& p)
{
    QPoint best = p;
    int most = -1;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int v = std::abs(qGreen(img.pixel(p.x() + dx, p.y() + dy)) - kGround);
            if (v > most) {
                most = v;
                best = p + QPoint(dx, dy);
            }
        }
    return best;
}

// The pen colour at pixel q in img relative to the grey (160) of the idle render at the same pixel:
// (channel - 46) / (idle green - 46), the same coverage cancelling out.
QVector3D penRatio(const QImage& img, const QImage& idle, const QPoint& q)
{
    const double base = qGreen(idle.pixel(q)) - kGround;
    const QRgb c = img.pixel(q);
    return QVector3D(float((qRed(c) - kGround) / base), float((qGreen(c) - kGround) / base),
                     float((qBlue(c) - kGround) / base));
}

class StencilLabel : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 2);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
};

}  // namespace

// 800 x 600 in a 406 x 306 view (safe contents 400 x 300): the picture fits at 400 x 300, where the
// smallest stencil is 2.7 view pixels in radius; editing needs 666.67 / 300 times that.
TEST_F(StencilLabel, ZoomOpensPastTheEditThresholdAndFollowsWheelAndDoubleClick)
{
    StencilViewWindow w(800, 600, stripes);
    CStencilLabel& v = w.edit;
    w.Open();
    EXPECT_NEAR(v.CalcEnableZoomFactor(), 666.6667f / 300.0f, 1e-4f);
    EXPECT_NEAR(v.GetZoomFactor(), 1.1f * 666.6667f / 300.0f, 1e-4f);
    EXPECT_TRUE(v.IsStencilEditEnabled());
    EXPECT_NEAR(v.Geometry().ImageArea().height(), 300.0 * v.GetZoomFactor(), 1e-3);

    // A double click on free picture area shows the whole picture again; editing stops there.
    QTest::mouseDClick(&v, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_FLOAT_EQ(v.GetZoomFactor(), 1.0f);
    EXPECT_TRUE(near(v.Geometry().ImageArea(), QRectF(3, 3, 400, 300)));
    EXPECT_NEAR(v.RadiusRelToRadius(0.009f), 2.7, 1e-4);
    EXPECT_FALSE(v.IsStencilEditEnabled());

    // Wheel turns zoom by 1.1 up to one picture pixel on 10 view pixels.
    SendWheel(&v, 120);
    EXPECT_FLOAT_EQ(v.GetZoomFactor(), 1.1f);
    for (int i = 0; i < 60; ++i) SendWheel(&v, 120);
    EXPECT_FLOAT_EQ(v.GetZoomFactor(), 20.0f);
    EXPECT_NEAR(v.Geometry().ImageArea().width() / 800.0, 10.0, 1e-4);

    // Zooming out with new-stencil mode on: the mode ends at the first turn below the threshold.
    int turns = 0;
    while (v.IsStencilEditEnabled() && turns < 60) {
        w.newStencilMode = true;
        SendWheel(&v, -120);
        ++turns;
        EXPECT_EQ(w.newStencilMode, v.IsStencilEditEnabled()) << "after " << turns << " turns out";
    }
    EXPECT_FALSE(v.IsStencilEditEnabled());
    EXPECT_FALSE(w.newStencilMode);
}

// 1000 x 700 in a 1006 x 806 view: editable at zoom 1, the picture centred with 50 rows free above
// and below.
TEST_F(StencilLabel, PressesOffThePictureAndPanningAPictureThatFits)
{
    StencilViewWindow w(1000, 700, stripes, QSize(1006, 806));
    CStencilLabel& v = w.edit;
    w.Open();
    ASSERT_FLOAT_EQ(v.GetZoomFactor(), 1.0f);
    ASSERT_TRUE(v.IsStencilEditEnabled());
    EXPECT_TRUE(near(v.Geometry().ImageArea(), QRectF(3, 53, 1000, 700)));
    EXPECT_TRUE(near(v.GetZoomRect(), QRectF(0, 0, 1, 1)));
    v.Stencils().SetStencilData(0, stencil(0.3, 0.5, 0.02f));
    v.Stencils().Select(0);

    w.newStencilMode = true;
    QTest::mousePress(&v, Qt::LeftButton, {}, QPoint(500, 20));
    EXPECT_FALSE(v.Stencils().IsSelected()) << "the press deselects";
    EXPECT_EQ(v.Stencils().GetNumStencils(), 1u) << "nothing added off the picture";
    EXPECT_TRUE(w.newStencilMode) << "the mode waits for a click on the picture";
    EXPECT_FALSE(v.IsPanning());
    QTest::mouseRelease(&v, Qt::LeftButton, {}, QPoint(500, 20));

    // On free picture area a press pans, but a picture that fits stays where it is.
    w.newStencilMode = false;
    QTest::mousePress(&v, Qt::LeftButton, {}, QPoint(900, 600));
    EXPECT_TRUE(v.IsPanning());
    moveTo(v, QPoint(700, 450), Qt::LeftButton);
    EXPECT_TRUE(near(v.Geometry().ImageArea(), QRectF(3, 53, 1000, 700)));
    EXPECT_EQ(v.Geometry().ZoomCenter(), QPointF(0.5, 0.5));
    QTest::mouseRelease(&v, Qt::LeftButton, {}, QPoint(700, 450));
    EXPECT_FALSE(v.IsPanning());
    EXPECT_EQ(w.createPixmapSignals, 0) << "panning never rebuilds the picture";
}

// Zoomed in, the picture follows a pan: the picture point under the pointer stays under it.
TEST_F(StencilLabel, PanningKeepsThePointUnderThePointer)
{
    StencilViewWindow w(800, 600, stripes);
    CStencilLabel& v = w.edit;
    w.Open();
    const QPoint from(250, 180), to(150, 120);
    const QPointF grabbed = v.GetImagePosRel(from);
    QTest::mousePress(&v, Qt::LeftButton, {}, from);
    moveTo(v, QPoint(200, 150), Qt::LeftButton);
    moveTo(v, to, Qt::LeftButton);
    QTest::mouseRelease(&v, Qt::LeftButton, {}, to);
    // The drag is read relative to the whole contents (406 x 306), the picture laid out in the safe
    // contents (400 x 300): it follows to within that share of the way.
    const QPointF now = v.GetImagePosRel(to);
    const QRectF area = v.Geometry().ImageArea();
    EXPECT_NEAR((now.x() - grabbed.x()) * area.width(), 0.0, 100.0 * 6.0 / 406.0 + 0.5);
    EXPECT_NEAR((now.y() - grabbed.y()) * area.height(), 0.0, 60.0 * 6.0 / 306.0 + 0.5);
    EXPECT_GT(v.Geometry().ZoomCenter().x(), 0.5);
}

// New-stencil mode: the click places a stencil larger than the others, which stands in slot 0 and
// is dragged by the same press, even over a smaller stencil; the source is searched when placed
// and once more after the release, and the picture is rebuilt after the release only.
TEST_F(StencilLabel, NewStencilIsPlacedAndDraggedByTheCreatingPress)
{
    StencilViewWindow w(800, 600, stripes);
    CStencilLabel& v = w.edit;
    CStencilList& list = v.Stencils();
    w.Open();
    list.SetStencilData(0, stencil(0.5, 0.5, 0.015f));  // under the click
    list.SetStencilData(1, stencil(0.6, 0.6, 0.012f));
    w.Update();
    w.newStencil = stencil(0, 0, 0.03f, true, 0.5, 0.5);
    w.newStencilMode = true;
    const QPoint p(203, 153);  // the view's centre: the zoom centre
    moveTo(v, p);
    ASSERT_EQ(list.MouseOverIdx(), 0u) << "the small stencil is under the pointer";

    testing::internal::CaptureStdout();
    QTest::mousePress(&v, Qt::LeftButton, {}, p);
    const int searchesAtPress = searches(testing::internal::GetCapturedStdout());
    EXPECT_FALSE(w.newStencilMode);
    ASSERT_EQ(list.GetNumStencils(), 3u);
    EXPECT_FLOAT_EQ(list.GetStencilData(0).fRadius, 0.03f) << "the largest stands first";
    EXPECT_EQ(list.SelectedIdx(), 0u);
    EXPECT_TRUE(list.Slot(0).Destination().IsGrabbed());
    EXPECT_EQ(searchesAtPress, 1);
    const SStencilData placed = list.GetStencilData(0);
    EXPECT_NEAR(placed.dDstX, 0.5, 1e-3);
    EXPECT_NEAR(placed.dDstY, 0.5, 1e-3);

    const int pixmapSignals = w.createPixmapSignals;
    v.grab();
    const int builds = w.pixmapBuilds;
    testing::internal::CaptureStdout();
    moveTo(v, p + QPoint(30, 15), Qt::LeftButton);
    moveTo(v, p + QPoint(60, 30), Qt::LeftButton);
    v.grab();
    const int searchesWhileDragging = searches(testing::internal::GetCapturedStdout());
    EXPECT_EQ(searchesWhileDragging, 0);
    EXPECT_EQ(w.createPixmapSignals, pixmapSignals);
    EXPECT_EQ(w.pixmapBuilds, builds) << "no rebuild during the drag";
    const QPointF end = v.GetImagePosRel(p + QPoint(60, 30));
    EXPECT_NEAR(list.GetStencilData(0).dDstX, end.x(), 1e-6);
    EXPECT_NEAR(list.GetStencilData(0).dDstY, end.y(), 1e-6);
    EXPECT_EQ(list.GetStencilData(1).dDstX, 0.5) << "the stencil under the click stays";
    EXPECT_EQ(list.GetStencilData(0).dSrcX, placed.dSrcX) << "the source waits for the release";

    testing::internal::CaptureStdout();
    QTest::mouseRelease(&v, Qt::LeftButton, {}, p + QPoint(60, 30));
    const int searchesAtRelease = searches(testing::internal::GetCapturedStdout());
    EXPECT_EQ(searchesAtRelease, 1);
    EXPECT_GT(w.createPixmapSignals, pixmapSignals);
    // The search ran for the final place.
    const SStencilRawData& raw = list.GetStencilRawData();
    float x = 0, y = 0;
    testing::internal::CaptureStdout();
    ASSERT_EQ(MP_MT_StencilFindBestMatch(int(raw.uiCount), 0, raw.afDstX, raw.afDstY, raw.afRadius, 800, 600,
                                         w.Picture().data(), 1.0f, &x, &y),
              MP_SUCCESS);
    testing::internal::GetCapturedStdout();
    EXPECT_FLOAT_EQ(float(list.GetStencilData(0).dSrcX), x);
    EXPECT_FLOAT_EQ(float(list.GetStencilData(0).dSrcY), y);
    v.grab();
    EXPECT_EQ(w.pixmapBuilds, builds + 1);
}

// A source handle grabbed off its centre keeps that offset while dragged, and placing it by hand
// switches its search off; double clicks toggle the search on sources only.
TEST_F(StencilLabel, SourceDragKeepsTheGrabOffsetAndDoubleClicks)
{
    StencilViewWindow w(800, 600, stripes);
    CStencilLabel& v = w.edit;
    CStencilList& list = v.Stencils();
    w.Open();
    w.showSources = true;
    list.SetStencilData(0, stencil(0.45, 0.5, 0.03f, true, 0.55, 0.5));
    w.Update();
    const QPointF src = list.Slot(0).SrcPos(), dst = list.Slot(0).DstPos();
    const QPoint at = px(src) + QPoint(4, 3);
    moveTo(v, at);
    EXPECT_EQ(list.Slot(0).MouseOverElement(), 2);
    QTest::mousePress(&v, Qt::LeftButton, {}, at);
    EXPECT_TRUE(list.Slot(0).Source().IsGrabbed());
    moveTo(v, at + QPoint(25, -10), Qt::LeftButton);
    EXPECT_NEAR(list.Slot(0).SrcPos().x(), src.x() + 25, 0.5);
    EXPECT_NEAR(list.Slot(0).SrcPos().y(), src.y() - 10, 0.5);
    EXPECT_FALSE(list.GetStencilData(0).bFindBestMatch);
    const int pixmapSignals = w.createPixmapSignals;
    testing::internal::CaptureStdout();
    QTest::mouseRelease(&v, Qt::LeftButton, {}, at + QPoint(25, -10));
    EXPECT_EQ(searches(testing::internal::GetCapturedStdout()), 0) << "a source placed by hand is not searched";
    EXPECT_EQ(w.createPixmapSignals, pixmapSignals + 1);
    EXPECT_NEAR(list.Slot(0).SrcPos().x(), src.x() + 25, 0.5);

    const float zoom = v.GetZoomFactor();
    const QPoint newSrc = px(list.Slot(0).SrcPos());
    moveTo(v, newSrc);
    QTest::mouseDClick(&v, Qt::LeftButton, {}, newSrc);
    EXPECT_EQ(w.bestMatchToggles, 1);
    moveTo(v, px(dst));
    QTest::mouseDClick(&v, Qt::LeftButton, {}, px(dst));
    EXPECT_EQ(w.bestMatchToggles, 1) << "a destination handle toggles nothing";
    EXPECT_FLOAT_EQ(v.GetZoomFactor(), zoom) << "double clicks on handles keep the zoom";
}

// The hit test scans from slot 199 down, so a small stencil (sorted behind a large one) is found
// first where both overlap; the selected stencil is asked before all others.
TEST_F(StencilLabel, HitTestFindsSmallStencilsFirstAndTheSelectedOneBeforeAll)
{
    StencilViewWindow w(800, 600, stripes);
    CStencilLabel& v = w.edit;
    CStencilList& list = v.Stencils();
    w.Open();
    list.SetStencilData(0, stencil(0.5, 0.5, 0.04f));
    list.SetStencilData(1, stencil(0.52, 0.5, 0.012f));
    w.Update();
    const QPoint overlap = px(list.Slot(1).DstPos());
    moveTo(v, overlap);
    EXPECT_EQ(list.MouseOverIdx(), 1u);
    EXPECT_FALSE(list.Slot(0).IsMouseOver());

    const QPoint largeOnly = px(list.Slot(0).DstPos()) - QPoint(int(list.Slot(0).Radius() * 0.8), 0);
    moveTo(v, largeOnly);
    QTest::mousePress(&v, Qt::LeftButton, {}, largeOnly);
    QTest::mouseRelease(&v, Qt::LeftButton, {}, largeOnly);
    ASSERT_EQ(list.SelectedIdx(), 0u);
    moveTo(v, overlap);
    EXPECT_EQ(list.MouseOverIdx(), 0u);
    EXPECT_FALSE(list.Slot(1).IsMouseOver());
}

// Handles drawn on a plain picture in the shadow colour, a stencil with its destination left of its
// source: circles, a dashed source, corner strokes for a source placed by hand, a line from rim to
// rim, the three pens, crosses once editing stops, nothing while the pointer is outside the window.
TEST_F(StencilLabel, DrawsHandlesLinesPensAndCrosses)
{
    StencilViewWindow w(800, 600, ground);
    CStencilLabel& v = w.edit;
    CStencilList& list = v.Stencils();
    w.Open();
    w.showSources = true;
    list.SetStencilData(0, stencil(0.4, 0.5, 0.04f, false, 0.6, 0.5));
    w.Update();
    const QPoint d = px(list.Slot(0).DstPos()), s = px(list.Slot(0).SrcPos());
    const int r = int(std::lround(list.Slot(0).Radius()));
    ASSERT_GT(r, 25);
    const QImage idle = v.grab().toImage();

    const auto onCircle = [&](const QPoint& c, double degrees) {
        const double a = degrees * M_PI / 180.0;
        return c + QPoint(int(std::lround(r * std::cos(a))), int(std::lround(-r * std::sin(a))));
    };
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(ink(idle, onCircle(s, 45.0 * k)), 30) << "an arc of the source";
        EXPECT_LT(ink(idle, onCircle(s, 45.0 * k + 22.5)), 6) << "a gap of the source";
        EXPECT_GT(ink(idle, onCircle(d, 45.0 * k + 22.5)), 30) << "the destination circle is whole";
    }
    const int corner = int(std::lround(0.9 * r));
    for (const QPoint sign : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
        EXPECT_GT(ink(idle, s + QPoint(sign.x() * corner, sign.y() * corner)), 30) << "a corner stroke";
    EXPECT_GT(ink(idle, (s + d) / 2), 30) << "the line between the rims";
    EXPECT_LT(ink(idle, s - QPoint(r / 2, 0)), 6) << "the line starts at the source rim";
    EXPECT_LT(ink(idle, d + QPoint(r / 2, 0)), 6) << "the line stops at the destination rim";

    // With the search on the corner strokes go.
    SStencilData searched = list.GetStencilData(0);
    searched.bFindBestMatch = true;
    list.SetStencilData(0, searched);
    const QImage automatic = v.grab().toImage();
    EXPECT_LT(ink(automatic, s + QPoint(corner, corner)), 6);

    // Pens, from the same pixel of the destination rim: under the mouse (224, 224, 100), selected white.
    const QPoint rim = inkiest(idle, onCircle(d, 90));
    const QPoint inside = d + QPoint(-r / 2, -r / 2);
    moveTo(v, inside);
    ASSERT_TRUE(list.Slot(0).IsMouseOver());
    const QVector3D hover = penRatio(v.grab().toImage(), idle, rim);
    EXPECT_NEAR(hover.x(), (224.0 - kGround) / (160.0 - kGround), 0.08);
    EXPECT_NEAR(hover.y(), (224.0 - kGround) / (160.0 - kGround), 0.08);
    EXPECT_NEAR(hover.z(), (100.0 - kGround) / (160.0 - kGround), 0.08);
    list.Select(0);
    const QVector3D selected = penRatio(v.grab().toImage(), idle, rim);
    for (float c : {selected.x(), selected.y(), selected.z()})
        EXPECT_NEAR(c, (255.0 - kGround) / (160.0 - kGround), 0.08);
    const QImage idleAgain = [&] {
        list.Deselect();
        moveTo(v, QPoint(20, 20));
        return v.grab().toImage();
    }();
    EXPECT_EQ(idleAgain.pixel(rim), idle.pixel(rim));

    w.mouseInWindow = false;
    EXPECT_LT(ink(v.grab().toImage(), rim), 3) << "no overlays while the pointer is outside the window";
    w.mouseInWindow = true;

    // Zoomed out of editing: crosses of size 6 at both handles, a line from centre to centre, grey pens.
    SendWheel(&v, -120);
    SendWheel(&v, -120);
    ASSERT_FALSE(v.IsStencilEditEnabled());
    list.Select(0);
    const QImage crosses = v.grab().toImage();
    const QPoint cd = px(list.Slot(0).DstPos()), cs = px(list.Slot(0).SrcPos());
    const int rc = int(std::lround(list.Slot(0).Radius()));
    for (const QPoint c : {cd, cs}) {
        EXPECT_GT(ink(crosses, c + QPoint(2, -2)), 30) << "a cross arm";
        EXPECT_GT(ink(crosses, c + QPoint(-2, 2)), 30) << "a cross arm";
        EXPECT_LT(ink(crosses, c + QPoint(0, -rc)), 6) << "no circle";
    }
    EXPECT_GT(ink(crosses, cd + QPoint(rc / 2, 0)), 30) << "the line leaves the destination centre";
    list.Deselect();
    const QImage idleCrosses = v.grab().toImage();
    const QPoint arm = inkiest(crosses, cd + QPoint(2, -2));
    EXPECT_EQ(crosses.pixel(arm), idleCrosses.pixel(arm)) << "a selected stencil keeps the grey pen";
}

// In new-stencil mode the pointer carries a white circle of the template's radius over the picture.
TEST_F(StencilLabel, NewStencilCursor)
{
    StencilViewWindow w(800, 600, ground);
    CStencilLabel& v = w.edit;
    w.Open();
    w.newStencil = stencil(0, 0, 0.03f, true);
    const QPoint p(180, 140);
    enter(v, p);
    moveTo(v, p);
    const int r = int(std::lround(v.RadiusRelToRadius(0.03f)));
    EXPECT_LT(ink(v.grab().toImage(), p + QPoint(r, 0)), 3) << "no cursor outside the mode";
    w.newStencilMode = true;
    const QImage img = v.grab().toImage();
    const QPoint rim = inkiest(img, p + QPoint(0, -r));
    const QRgb c = img.pixel(rim);
    EXPECT_GT(qGreen(c) - kGround, 60);
    EXPECT_EQ(qRed(c), qBlue(c));
    EXPECT_GT(ink(img, p + QPoint(-r, 0)), 30);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&v, &leave);
    EXPECT_LT(ink(v.grab().toImage(), p + QPoint(-r, 0)), 3) << "no cursor once the pointer left the view";
}

// Without a picture nothing maps and nothing can be edited, placed or panned.
TEST_F(StencilLabel, WithoutAPictureNothingMapsOrDraws)
{
    StencilViewWindow w(800, 600, ground);
    CStencilLabel& v = w.edit;
    v.Stencils().SetStencilData(0, stencil(0.5, 0.5, 0.03f));
    w.DropImage();
    w.Open();
    EXPECT_FALSE(v.IsStencilEditEnabled());
    EXPECT_EQ(v.GetImagePosRel(QPoint(200, 150)), QPointF(-1, -1));
    EXPECT_EQ(v.GetImagePos(QPointF(0.5, 0.5)), QPointF(0, 0));
    EXPECT_EQ(v.RadiusRelToRadius(0.05f), 0.0);
    EXPECT_FLOAT_EQ(v.GetZoomFactorMax(), 1.0f);
    w.newStencilMode = true;
    QTest::mousePress(&v, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseRelease(&v, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(v.Stencils().GetNumStencils(), 1u);
    EXPECT_FALSE(v.IsPanning());
}
