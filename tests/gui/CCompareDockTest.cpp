// The compare dock offscreen: the divider's geometry and mouse handling on a plain frame, the
// threshold bar's handles, and the dock over stub pictures (what it shows, when it renders, what a
// reset and the controls change).
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <vector>

#include "CCompareDivider.h"
#include "CCompareDockWidget.h"
#include "CLuminanceLabel.h"
#include "LoadedSession.h"
#include "ScriptedPrompt.h"
#include "MP_Engine.h"

namespace {

Helper::SRangedRect<int> rect(int l, int t, int r, int b)
{
    Helper::SRangedRect<int> f;
    f.SetRange(Helper::SRange<int>(l, r), Helper::SRange<int>(t, b));
    f.Set(l, t, r, b);
    return f;
}

void press(CCompareDivider& d, QPoint p)
{
    const QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), QPointF(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    d.OnMousePressEvent(&e);
}
void drag(CCompareDivider& d, QPoint p)
{
    const QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    d.OnMouseMoveEvent(&e);
}
void release(CCompareDivider& d, QPoint p)
{
    const QMouseEvent e(QEvent::MouseButtonRelease, QPointF(p), QPointF(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    d.OnMouseReleaseEvent(&e);
}

// A press away from the line moves the line through the pointer and grabs it; the line keeps 10
// pixels (diagonals 20 along the rail) from the frame's edges; a drag follows the pointer.
TEST(CompareDivider, PressJumpsDragsAndKeepsItsMargins)
{
    CCompareDivider d;
    d.SetImageFrame(rect(0, 0, 300, 200));
    d.SetOrientation(CCompareDivider::eVERTICAL);
    ASSERT_TRUE(d.IsAvailable());
    EXPECT_EQ(d.GetDividerPoints(), QLine(150, 0, 150, 199));
    Helper::SRangedPointRel p1, p2;
    d.GetDividerPointsRel(p1, p2);
    EXPECT_NEAR(p1.X(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(p1.Y(), 0.0f);
    EXPECT_FLOAT_EQ(p2.Y(), 1.0f);

    press(d, {100, 80});
    EXPECT_EQ(d.GetDividerPoints().x1(), 100);
    EXPECT_TRUE(d.IsActive());
    drag(d, {130, 60});
    EXPECT_EQ(d.GetDividerPoints().x1(), 130);
    drag(d, {-50, 60});
    EXPECT_EQ(d.GetDividerPoints().x1(), 10);
    release(d, {-50, 60});
    EXPECT_FALSE(d.IsActive());
    CCompareDivider right;
    right.SetImageFrame(rect(0, 0, 300, 200));
    right.SetOrientation(CCompareDivider::eVERTICAL);
    press(right, {298, 10});
    EXPECT_EQ(right.GetDividerPoints().x1(), 289);

    // A press on the line grabs it where it is.
    CCompareDivider on;
    on.SetImageFrame(rect(0, 0, 300, 200));
    on.SetOrientation(CCompareDivider::eHORIZONTAL);
    drag(on, {40, 105});
    const QMouseEvent hover(QEvent::MouseMove, QPointF(40, 105), QPointF(40, 105), Qt::NoButton, Qt::NoButton,
                            Qt::NoModifier);
    on.OnMouseMoveEvent(&hover);
    EXPECT_TRUE(on.IsMouseOver());
    const QLine before = on.GetDividerPoints();
    press(on, {40, 105});
    EXPECT_TRUE(on.IsActive());
    EXPECT_EQ(on.GetDividerPoints(), before);
    drag(on, {40, 125});
    EXPECT_EQ(on.GetDividerPoints().y1(), before.y1() + 20);

    CCompareDivider diag;
    diag.SetImageFrame(rect(0, 0, 300, 200));
    diag.SetOrientation(CCompareDivider::eDIAGONAL2);
    press(diag, {299, 0});
    const float rail = diag.GetDividerRailLen();
    const float fromCentre = std::fabs(diag.GetDistance(QPoint(149, 99)));
    EXPECT_NEAR(fromCentre, rail / 2 - 20, 2.0f);
    // Moved off the centre, the diagonal still ends on the frame's edges.
    const QLine l = diag.GetDividerPoints();
    for (QPoint p : {l.p1(), l.p2()}) {
        const bool onEdge = p.x() == 0 || p.x() == 299 || p.y() == 0 || p.y() == 199;
        EXPECT_TRUE(onEdge) << p.x() << "," << p.y();
        EXPECT_TRUE(diag.IsHittingFrame(p));
    }
}

// A frame of 9 pixels or less leaves the divider unavailable: nothing moves; without an
// orientation a press moves nothing either.
TEST(CompareDivider, SmallFramesAndNoOrientation)
{
    CCompareDivider d;
    d.SetImageFrame(rect(0, 0, 9, 100));
    d.SetOrientation(CCompareDivider::eVERTICAL);
    EXPECT_FALSE(d.IsAvailable());
    EXPECT_EQ(d.GetDividerRailLen(), 0.0f);
    press(d, {3, 50});
    EXPECT_FALSE(d.IsActive());
    EXPECT_EQ(d.GetPos(), 0.5f);
    d.SetImageFrame(rect(0, 0, 10, 10));
    EXPECT_TRUE(d.IsAvailable());

    CCompareDivider none;
    none.SetImageFrame(rect(0, 0, 100, 100));
    press(none, {20, 20});
    EXPECT_EQ(none.GetPos(), 0.0f);
    EXPECT_FALSE(none.IsActive());
}

// The handles keep 0.05 apart, pushing each other; a double-click on a handle puts it back.
TEST(LuminanceBar, HandlesKeepTheirDistance)
{
    CLuminanceLabel bar;
    bar.resize(226, 25);
    struct Case {
        unsigned index;
        float v, lower, upper;
    } cases[] = {
        {0, 0.97f, 0.97f, 1.0f}, {1, 0.5f, 0.045454547f, 0.5f}, {1, 0.02f, 0.0f, 0.02f}, {2, 0.3f, 0.045454547f, 0.95454544f},
        {0, -1.0f, 0.0f, 0.95454544f},
    };
    for (const Case& c : cases) {
        bar.Reset();
        bar.SetHandlePos(c.index, c.v);
        EXPECT_NEAR(bar.GetPosRel(0).Get(), c.lower, 1e-6f) << c.index << " " << c.v;
        EXPECT_NEAR(bar.GetPosRel(1).Get(), c.upper, 1e-6f) << c.index << " " << c.v;
    }

    bar.Reset();
    bar.SetHandlePos(1, 0.5f);
    bar.SetHandlePos(0, 0.2f);
    bar.show();
    bar.Update(2);
    QSignalSpy updates(&bar, &CLuminanceLabel::SigUpdate);
    const QPoint upper(bar.GetPos(bar.GetPosRel(1)), 5);
    QTest::mouseMove(&bar, upper);
    ASSERT_EQ(bar.GetMouseOverHandle(), 1);
    QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, upper);
    EXPECT_NEAR(bar.GetPosRel(1).Get(), CLuminanceLabel::pfHANDLE_DEFAULT_POS[1], 1e-6f);
    EXPECT_NEAR(bar.GetPosRel(0).Get(), 0.2f, 1e-6f);
    EXPECT_GT(updates.count(), 0);
}

// Stub pictures: a 40 x 30 left picture and a right one of the same size, or of another size.
struct Pictures {
    std::vector<unsigned short> left = std::vector<unsigned short>(40 * 30 * 3, 0x2000);
    std::vector<unsigned short> right = std::vector<unsigned short>(40 * 30 * 3, 0xE000);
    int rightWidth = 40;
    bool post = false;
    CompareSource source()
    {
        return [this] {
            SCompareBuffers b;
            b.left = left.data();
            b.leftWidth = 40;
            b.leftHeight = 30;
            b.right = right.data();
            b.rightWidth = rightWidth;
            b.rightHeight = 30;
            b.postProcessing = post;
            return b;
        };
    }
};

QImage shown(const CCompareDockWidget& dock) { return dock.CompareLabel()->pixmap().toImage(); }

TEST(CompareDock, RendersTheSourceWhileVisible)
{
    MP_UI_Init("", 2);
    Pictures pictures;
    QMainWindow window;
    auto* dock = new CCompareDockWidget(pictures.source(), &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->hide();
    EXPECT_FALSE(dock->Refresh());
    EXPECT_TRUE(dock->CompareLabel()->pixmap().isNull());

    window.show();
    dock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(dock->Refresh());
    QImage image = shown(*dock);
    ASSERT_FALSE(image.isNull());
    // Left of the divider the dark picture, right of it the light one.
    const int y = image.height() / 2;
    EXPECT_LT(qRed(image.pixel(image.width() / 4, y)), 0x40);
    EXPECT_GT(qRed(image.pixel(image.width() * 3 / 4, y)), 0xC0);
    EXPECT_TRUE(dock->OrientationButton(0)->isChecked());
    EXPECT_TRUE(dock->OrientationButton(0)->isEnabled());
    EXPECT_FALSE(dock->LuminanceModeButton()->isEnabled());

    // Flip: the sides exchange.
    dock->FlipButton()->click();
    image = shown(*dock);
    EXPECT_GT(qRed(image.pixel(image.width() / 4, y)), 0xC0);

    // Pictures of unequal sizes leave the last picture.
    pictures.rightWidth = 39;
    dock->FlipButton()->click();
    EXPECT_EQ(shown(*dock), image);
    pictures.rightWidth = 40;

    // Marking on: the mode button cycles, the bar is enabled; a reset turns all of it back.
    dock->LuminanceToggleButton()->click();
    EXPECT_TRUE(dock->LuminanceModeButton()->isEnabled());
    QTest::mousePress(dock->LuminanceModeButton(), Qt::LeftButton);
    EXPECT_EQ(dock->LuminanceModeIndex(), 1u);
    dock->OrientationButton(2)->click();
    EXPECT_EQ(dock->CompareLabel()->Divider().GetOrientation(), CCompareDivider::eDIAGONAL1);
    EXPECT_FLOAT_EQ(dock->CompareLabel()->Divider().GetPos(), 0.5f);
    dock->Reset();
    EXPECT_FALSE(dock->LuminanceToggleButton()->isChecked());
    EXPECT_FALSE(dock->FlipButton()->isChecked());
    EXPECT_EQ(dock->LuminanceModeIndex(), 0u);
    EXPECT_EQ(dock->CompareLabel()->Divider().GetOrientation(), CCompareDivider::eVERTICAL);

    // The title names the view when it fits, else the plain title.
    pictures.post = true;
    dock->Refresh();
    EXPECT_TRUE(dock->windowTitle().contains("Post Processing") || dock->windowTitle() == "Compare Window")
        << dock->windowTitle().toStdString();
    dock->setFloating(true);
    dock->setFixedWidth(100);
    dock->Refresh();
    EXPECT_EQ(dock->windowTitle(), "Compare Window");

    QSignalSpy closed(dock, &CCompareDockWidget::SigClosed);
    dock->close();
    EXPECT_EQ(closed.count(), 1);
}

// Built from the session: the merge view compares the master exposure with the merged result, the
// post-processing view the merged result with the post-processed one.
TEST(CompareDock, SessionPicturesFollowTheView)
{
    ModelTest::LoadedSession loaded;
    ASSERT_TRUE(loaded.Loaded());
    CDocumentSession& session = loaded.Session();
    ScriptedPrompt prompt;
    QMainWindow window;
    auto* dock = new CCompareDockWidget(session, prompt, &window);
    int w = 0, h = 0, mw = 0, mh = 0;
    session.SetMergeView(true);
    EXPECT_EQ(dock->CompareLabel()->GetLeftBuffer(w, h), session.MasterBuffer(&mw, &mh));
    EXPECT_EQ(dock->CompareLabel()->GetRightBuffer(w, h), session.MergedBuffer(&mw, &mh));
    EXPECT_EQ(w, mw);
    session.SetMergeView(false);
    EXPECT_EQ(dock->CompareLabel()->GetLeftBuffer(w, h), session.MergedBuffer(&mw, &mh));
    EXPECT_EQ(dock->CompareLabel()->GetRightBuffer(w, h), session.PostProcessedBuffer(false, &mw, &mh));
    EXPECT_FALSE(dock->CompareLabel()->GetRightShowGamma());
}

// The dock follows the session by itself: a merge and a change of the stage render a shown dock
// again; a hidden one renders nothing until it is shown.
TEST(CompareDock, RefreshesItselfWhenTheSessionsViewChanges)
{
    ModelTest::LoadedSession loaded;
    ASSERT_TRUE(loaded.Loaded());
    CDocumentSession& session = loaded.Session();
    ScriptedPrompt prompt;
    QMainWindow window;
    auto* dock = new CCompareDockWidget(session, prompt, &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    dock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    session.SetMergeView(true);
    ASSERT_TRUE(session.Merge(true));
    const int requests = dock->RefreshRequests();
    ASSERT_FALSE(dock->CompareLabel()->pixmap().isNull());
    qint64 key = dock->CompareLabel()->pixmap().cacheKey();

    ASSERT_TRUE(session.Merge(true));
    EXPECT_EQ(dock->RefreshRequests(), requests + 1);
    EXPECT_NE(dock->CompareLabel()->pixmap().cacheKey(), key);
    key = dock->CompareLabel()->pixmap().cacheKey();

    dock->hide();
    ASSERT_TRUE(session.Merge(true));
    EXPECT_EQ(dock->RefreshRequests(), requests + 2);
    EXPECT_EQ(dock->CompareLabel()->pixmap().cacheKey(), key);
    dock->show();
    EXPECT_NE(dock->CompareLabel()->pixmap().cacheKey(), key);
}

}  // namespace
