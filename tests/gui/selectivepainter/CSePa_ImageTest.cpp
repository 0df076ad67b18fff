// The selective painter's painting view over a fake window: zoom steps and toggles, the mouse
// events of every tool mode with the painter calls and update flags they make, the brush cursor's
// edge rules, the partial repaint, the picture with its overlays, the cursor lines and the zoom
// shortcuts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QShortcut>
#include <functional>
#include <memory>
#include <vector>

#include "CSePa_Image.h"
#include "CShortcutHelper.h"
#include "FailingAllocations.h"
#include "FakeViewOwner.h"
#include "HDRCursor.h"
#include "ResourcesInit.h"
#include "TestSupport.h"
#include "WidgetEvents.h"

namespace {

// The painting view draws its brush cursors from the compiled-in resources.
class ResourcesAndCursors : public testing::Environment {
public:
    void SetUp() override
    {
        BrelvioInitResources();
        HDRCursor::Init();
    }
};
[[maybe_unused]] testing::Environment* const kResourcesAndCursors =
    testing::AddGlobalTestEnvironment(new ResourcesAndCursors);

using Painter = FakeViewPainter;
using Flags = std::vector<quint32>;

// The opaque mask colour as the premultiplied overlay leaves it (254 or 255).
bool isRed(QRgb c) { return qRed(c) >= 254 && qGreen(c) == 0 && qBlue(c) == 0; }

// The view, recording the region of every paint.
class RecordingImage : public CSePa_Image {
public:
    using CSePa_Image::CSePa_Image;
    std::vector<QRegion> painted;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        painted.push_back(e->region());
        CSePa_Image::paintEvent(e);
    }
};

// A 400 x 300 view shown over pictures of w x h; every SigUpdate is recorded and handed back to the
// view as the window does. The first update (3) builds the picture.
struct Scene {
    FakeViewOwner owner;
    RecordingImage view{&owner};
    Flags flags;
    std::vector<QRectF> areas;

    explicit Scene(int w = 800, int h = 600, Painter::EMode mode = Painter::eNONE) : owner(w, h)
    {
        owner.fake.mode = mode;
        view.setFixedSize(400, 300);
        view.show();
        QObject::connect(&view, &CSePa_Image::SigUpdate, [this](quint32 f) {
            flags.push_back(f);
            view.Update(f);
        });
        QObject::connect(&view, &CSePa_Image::SigSetZoomAera, [this](QRectF a) { areas.push_back(a); });
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.Update(3);
        owner.fake.calls.clear();
    }
    // A pick or fill cursor left by a scene is not the next one's.
    ~Scene()
    {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
    Painter& painter() { return owner.fake; }
    void mouse(QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::NoButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(p), QPointF(view.mapToGlobal(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(&view, &e);
    }
    void move(QPoint p) { mouse(QEvent::MouseMove, p); }
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, p, b); }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonRelease, p, b); }
    // The second click of a double click: the double-click event, then its release.
    void doubleClick(QPoint p, Qt::MouseButton b)
    {
        mouse(QEvent::MouseButtonDblClick, p, b);
        release(p, b);
    }
    void leave()
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(&view, &e);
    }
    float zoom() const { return view.Geometry().ZoomFactor(); }
    QRgb shown(QPoint p) { return view.grab().toImage().pixel(p); }
};

TEST(CSePa_Image, WheelStepsAndDoubleClickToggles)
{
    // Each event zooms by exactly 1.1 or 0.9090909, whatever the delta; 0 zooms in.
    Scene s;
    float expected = 1.0f;
    for (int delta : {120, 1, 0, 960, -1, -120}) {
        SCOPED_TRACE(delta);
        expected *= delta < 0 ? 0.9090909f : 1.1f;
        SendWheel(&s.view, delta);
        EXPECT_FLOAT_EQ(s.zoom(), expected);
    }
    // Every zoom reports the visible area, then flags 0 (no tool).
    ASSERT_EQ(s.areas.size(), 6u);
    EXPECT_NEAR(s.areas.back().width(), 1.0 / (1.1 * 1.1 * 1.1 * 1.1 * 0.9090909 * 0.9090909), 2e-3);
    EXPECT_EQ(s.flags, Flags(6, 0u));
    // The factor stops at 1 and at the largest zoom (20).
    s.view.SetZoomParam({0.5, 0.5}, 1.0f);
    SendWheel(&s.view, -120);
    EXPECT_FLOAT_EQ(s.zoom(), 1.0f);
    s.view.SetZoomParam({0.5, 0.5}, 19.5f);
    SendWheel(&s.view, 120);
    EXPECT_FLOAT_EQ(s.zoom(), 20.0f);

    // Double clicks: fitted -> 1:1 (2) around the clicked point -> fitted around the old centre.
    s.view.SetZoomParam({0.5, 0.5}, 1.0f);
    s.doubleClick({140, 150}, Qt::LeftButton);
    EXPECT_FLOAT_EQ(s.zoom(), 2.0f);
    EXPECT_TRUE(s.view.Is1To1Zoom());
    EXPECT_NEAR(s.view.Geometry().ZoomCenter().x(), 0.35, 1e-3);
    s.doubleClick({140, 150}, Qt::RightButton);
    EXPECT_FLOAT_EQ(s.zoom(), 1.0f);
    // A hidden view ignores the wheel and the zoom slots.
    s.view.hide();
    s.view.OnWheel(120);
    s.view.OnZoom1To1();
    EXPECT_FLOAT_EQ(s.zoom(), 1.0f);

    // 1600 x 600 fits as 400 x 150 on rows 75..224: beside it a double click does nothing, on it
    // the 1:1 zoom is 4. In a draw mode only the right button toggles.
    Scene wide(1600, 600, Painter::eDRAW);
    wide.doubleClick({200, 20}, Qt::RightButton);
    EXPECT_FLOAT_EQ(wide.zoom(), 1.0f);
    wide.doubleClick({200, 150}, Qt::LeftButton);
    EXPECT_FLOAT_EQ(wide.zoom(), 1.0f);
    wide.doubleClick({200, 150}, Qt::RightButton);
    EXPECT_FLOAT_EQ(wide.zoom(), 4.0f);

    // A picture smaller than the view is 1:1 when fitted: the 1:1 zoom and a double click keep it.
    Scene small(200, 100);
    EXPECT_TRUE(small.view.Is1To1Zoom());
    small.doubleClick({200, 150}, Qt::LeftButton);
    small.view.OnZoom1To1();
    EXPECT_FLOAT_EQ(small.zoom(), 1.0f);
}

// Press, move and release in every tool mode over 800 x 600 fitted at scale 0.5: view (100, 80) is
// picture pixel (200, 160), view (120, 80) pixel (240, 160).
TEST(CSePa_Image, MouseEventsMakeThePainterCallsAndFlags)
{
    struct Case {
        const char* name;
        Painter::EMode mode;
        Qt::MouseButton button;
        QStringList calls;
        Flags flags;
    };
    const Case cases[] = {
        {"draw: a stroke of two dabs",
         Painter::eDRAW,
         Qt::LeftButton,
         {"GenerateBrush(100,80;200,160)", "CommitBrush", "BeginDrawBlock", "CommitBrush",
          "GenerateBrush(120,80;240,160)", "CommitBrush", "EndDrawBlock"},
         {20, 0, 20, 1}},
        {"pick: preview on moves, the pick at the press",
         Painter::ePICK,
         Qt::LeftButton,
         {"Pick(200,160,preview)", "BeginPickBlock", "Pick(200,160,mask)", "Pick(240,160,preview)", "EndPickBlock"},
         {8, 0, 8, 1}},
        {"fill: at the press",
         Painter::eFILL,
         Qt::LeftButton,
         {"BeginFillBlock", "Fill(200,160)", "EndFillBlock"},
         {0, 0, 0, 1}},
        // Without a tool the left button pans; the end of a pan regenerates the brush (4).
        {"no tool: a left pan", Painter::eNONE, Qt::LeftButton, {}, {0, 0, 4}},
        // The right button shows the source (1) and pans in any mode; its release adds 1 to 4.
        {"draw: a right pan",
         Painter::eDRAW,
         Qt::RightButton,
         {"GenerateBrush(100,80;200,160)", "CommitBrush", "GenerateBrush(120,80;240,160)", "CommitBrush",
          "GenerateBrush(120,80;240,160)", "CommitBrush"},
         {20, 1, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(800, 600, c.mode);
        s.move({100, 80});
        s.press({100, 80}, c.button);
        s.move({120, 80});
        s.release({120, 80}, c.button);
        EXPECT_EQ(s.painter().calls, c.calls);
        EXPECT_EQ(s.flags, c.flags);
        EXPECT_EQ(s.painter().block, ISePa_ViewPainter::eNO_BLOCK);
    }

    // A block whose end reports no change does not rebuild the picture.
    Scene same(800, 600, Painter::eFILL);
    same.painter().changed = false;
    same.press({100, 80});
    same.release({100, 80});
    EXPECT_EQ(same.flags, (Flags{0, 0}));
    // A press beside the picture (rows 75..224 of 1600 x 600) opens no block.
    Scene wide(1600, 600, Painter::eDRAW);
    wide.press({200, 20});
    EXPECT_EQ(wide.flags, Flags{0});
    EXPECT_TRUE(wide.painter().calls.isEmpty());
}

// While the right button is held the untouched source is shown; the release shows the result again.
TEST(CSePa_Image, TheRightButtonShowsTheSource)
{
    Scene s(800, 600, Painter::eDRAW);
    EXPECT_EQ(QColor(s.view.Picture().pixel(5, 5)), QColor(128, 128, 128));
    s.press({100, 80}, Qt::RightButton);
    EXPECT_TRUE(s.view.IsShowingSource());
    EXPECT_EQ(QColor(s.view.Picture().pixel(5, 5)), QColor(64, 64, 64));
    EXPECT_EQ(QColor(s.shown({200, 150})), QColor(64, 64, 64));
    s.release({100, 80}, Qt::RightButton);
    EXPECT_EQ(QColor(s.shown({200, 150})), QColor(128, 128, 128));
}

// The brush cursor: it follows the picture's edge while a stroke leaves the picture, vanishes off
// the picture otherwise, stays through a leave during a stroke; leaving in pick mode drops the
// preview; a right pan further than sqrt(8) pixels hides it.
TEST(CSePa_Image, BrushCursorAtThePicturesEdge)
{
    Scene s(1600, 600, Painter::eDRAW);  // rows 75..224
    s.move({200, 10});
    EXPECT_EQ(s.view.BrushPosition(), QPoint(-1, -1));
    s.press({200, 150});
    s.move({200, 10});
    EXPECT_EQ(s.view.BrushPosition(), QPoint(200, 75));
    EXPECT_EQ(s.painter().calls.last(), "CommitBrush");
    EXPECT_EQ(s.painter().calls[s.painter().calls.size() - 2], "GenerateBrush(200,75;800,0)");
    s.flags.clear();
    s.leave();
    EXPECT_EQ(s.view.BrushPosition(), QPoint(200, 75));
    EXPECT_TRUE(s.flags.empty());
    s.release({200, 10});
    s.flags.clear();
    s.leave();
    EXPECT_EQ(s.view.BrushPosition(), QPoint(-1, -1));
    EXPECT_EQ(s.flags, Flags{4});

    // The brush preview's green middle is drawn at the cursor, scaled by 0.25 (1600 x 600 in 400 x 150).
    s.move({200, 150});
    EXPECT_EQ(QColor(s.shown({200, 150})), QColor(0, 255, 0));
    EXPECT_NE(QColor(s.shown({200 + 20, 150})), QColor(0, 255, 0));
    // Panning with the right button: within sqrt(8) pixels the brush stays, beyond it goes.
    s.press({200, 150}, Qt::RightButton);
    s.move({202, 152});
    EXPECT_EQ(QColor(s.shown({202, 152})), QColor(0, 255, 0));
    s.move({203, 152});
    EXPECT_NE(QColor(s.shown({203, 152})), QColor(0, 255, 0));
    s.release({203, 152}, Qt::RightButton);
    EXPECT_EQ(QColor(s.shown({203, 152})), QColor(0, 255, 0));

    // Pick mode: a pick preview shown, then gone when the pointer leaves.
    Scene pick(80, 60, Painter::ePICK);
    pick.owner.OpenMasks();
    std::fill_n(pick.owner.masks.AccessOverlayMask().Data(), 80 * 60, static_cast<unsigned short>(65535));
    pick.owner.masks.UtilizeOverlayMask();
    pick.view.Update(0);
    EXPECT_TRUE(isRed(pick.shown({200, 150})));
    pick.leave();
    EXPECT_EQ(qAlpha(pick.owner.masks.GetOverlayMaskImage().pixel(40, 30)), 0);
    EXPECT_EQ(QColor(pick.shown({200, 150})), QColor(128, 128, 128));
}

// A brush move repaints the previous and the current brush area grown by 2 pixels; without a brush
// the whole view is repainted.
TEST(CSePa_Image, BrushMovesRepaintOnlyTheBrushAreas)
{
    Scene s(800, 600, Painter::eDRAW);  // scale 0.5: a 60-pixel brush repaints 50 x 50 view pixels
    s.move({100, 80});
    s.view.painted.clear();
    s.move({120, 80});
    ASSERT_EQ(s.view.painted.size(), 1u);
    EXPECT_EQ(s.view.painted[0], QRegion(73, 53, 54, 54) + QRegion(93, 53, 54, 54));
    EXPECT_EQ(s.view.GetPartialRepaintRegion(), s.view.painted[0]);
    // A rebuilt picture (flags 1) repaints everything even with bit 16.
    s.view.painted.clear();
    s.view.Update(1 | 16);
    ASSERT_EQ(s.view.painted.size(), 1u);
    EXPECT_EQ(s.view.painted[0], QRegion(s.view.rect()));
    // Off the picture there is no brush and no area.
    Scene wide(1600, 600, Painter::eDRAW);
    wide.move({200, 150});
    wide.move({200, 10});
    EXPECT_TRUE(wide.view.GetPartialRepaintRegion().isEmpty());
    wide.view.painted.clear();
    wide.move({200, 12});
    ASSERT_EQ(wide.view.painted.size(), 1u);
    EXPECT_EQ(wide.view.painted[0], QRegion(wide.view.rect()));
}

// The selected mask over the picture at the panel's opacity; the pick preview opaque, only in pick
// mode; background beside the picture is not painted over.
TEST(CSePa_Image, MaskOverlayAndPickPreview)
{
    Scene s(80, 60, Painter::eDRAW);
    s.owner.OpenMasks();
    std::fill_n(s.owner.masks.AccessSelectedMask().Data(), 80 * 30, static_cast<unsigned short>(65535));
    s.owner.masks.RefreshSelectedMaskImage();
    std::fill_n(s.owner.masks.AccessOverlayMask().Data(), 80 * 60, static_cast<unsigned short>(65535));
    s.owner.masks.UtilizeOverlayMask();
    s.view.Update(0);
    // Upper half: red at half opacity over grey 128; lower half: the picture.
    const QColor upper(s.shown({200, 40})), lower(s.shown({200, 260}));
    EXPECT_NEAR(upper.red(), (255 + 128) / 2, 2);
    EXPECT_NEAR(upper.green(), 64, 2);
    EXPECT_NEAR(upper.blue(), 64, 2);
    EXPECT_EQ(lower, QColor(128, 128, 128));
    s.owner.opacity = 0.0f;
    s.view.Update(0);
    EXPECT_EQ(QColor(s.shown({200, 40})), QColor(128, 128, 128));
    // In pick mode the preview covers everything.
    s.painter().mode = Painter::ePICK;
    s.view.Update(0);
    EXPECT_TRUE(isRed(s.shown({200, 260})));
}

// An empty view shows nothing and takes no brush or press; without a valid result the picture stays;
// without memory for it there is none.
TEST(CSePa_Image, EmptyViewAndMissingResult)
{
    FakeViewOwner owner(80, 60);
    owner.fake.mode = Painter::eDRAW;
    CSePa_Image view(&owner);
    view.resize(0, 0);
    view.Update(3);
    EXPECT_FALSE(view.Picture().isNull());
    EXPECT_TRUE(view.iPaintingRect().isEmpty());
    EXPECT_EQ(view.GetImagePosRel({5, 5}), QPointF(-1, -1));
    view.SetBrushPosition({0, 0});
    EXPECT_EQ(view.BrushPosition(), QPoint(-1, -1));

    Scene s(80, 60);
    s.painter().dest = Helper::SImageMetric();
    s.view.Update(1);
    EXPECT_EQ(QColor(s.view.Picture().pixel(0, 0)), QColor(128, 128, 128));
    // A larger result whose picture memory cannot be had leaves no picture over released memory.
    std::vector<unsigned short> larger(160 * 120 * 3, 30000);
    s.painter().dest = Helper::SImageMetric(larger.data(), {160, 120});
    g_failNothrowArrays = true;
    s.view.Update(1);
    g_failNothrowArrays = false;
    EXPECT_TRUE(s.view.Picture().isNull());
    EXPECT_TRUE(s.view.iPaintingRect().isEmpty());
    s.view.Update(1);
    EXPECT_EQ(s.view.Picture().size(), QSize(160, 120));
    EXPECT_EQ(s.view.iPaintingRect(), QRect(0, 0, 400, 300));
    s.view.Init();
    EXPECT_TRUE(s.view.Picture().isNull());
    EXPECT_TRUE(s.view.iPaintingRect().isEmpty());
    EXPECT_FLOAT_EQ(s.zoom(), 1.0f);
}

TEST(CSePa_Image, CursorLines)
{
    Scene s(800, 600, Painter::ePICK);
    const auto linesAfter = [&s](const std::function<void()>& step) {
        testing::internal::CaptureStdout();
        step();
        return testing::internal::GetCapturedStdout();
    };
    // From a pointer beside the view (the scene's first update may have found it over the view).
    QCursor::setPos(s.view.mapToGlobal(QPoint(500, 150)));
    s.view.Update(0);
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    QCursor::setPos(s.view.mapToGlobal(QPoint(200, 150)));
    EXPECT_EQ(linesAfter([&] { s.view.Update(0); }), "CSePa_Image::UpdateCursor() -> Cursor set.\n");
    EXPECT_EQ(QApplication::overrideCursor()->pixmap().cacheKey(), HDRCursor::Pipette.pixmap().cacheKey());
    s.painter().mode = Painter::eFILL;
    EXPECT_EQ(linesAfter([&] { s.view.Update(0); }), "CSePa_Image::UpdateCursor() -> Cursor changed.\n");
    EXPECT_EQ(linesAfter([&] { s.view.Update(0); }), "");
    QCursor::setPos(s.view.mapToGlobal(QPoint(500, 150)));
    EXPECT_EQ(linesAfter([&] { s.view.Update(0); }), "CSePa_Image::UpdateCursor() -> Cursor restored.\n");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Leaving and hiding restore the override cursor.
    QCursor::setPos(s.view.mapToGlobal(QPoint(200, 150)));
    s.view.Update(0);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    s.leave();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    s.view.Update(0);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    s.view.hide();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(CSePa_Image, ZoomShortcutsActOnlyWhileVisible)
{
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("shortcuts.ini").string());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[SelectivePainter]\nzoomIn=Ctrl+Up\nzoomOut=Ctrl+Down\nzoom1To1=Ctrl+1\n");
    f.close();
    CShortcutHelper helper(path);
    helper.SetCategory("SelectivePainter");
    Scene s;
    s.view.CreateShortcuts(nullptr);
    EXPECT_TRUE(s.view.findChildren<QShortcut*>().isEmpty());
    s.view.CreateShortcuts(&helper);
    const auto shortcut = [&s](const char* keys) {
        for (QShortcut* sc : s.view.findChildren<QShortcut*>())
            if (sc->key() == QKeySequence(keys)) return sc;
        return static_cast<QShortcut*>(nullptr);
    };
    QShortcut *in = shortcut("Ctrl+Up"), *out = shortcut("Ctrl+Down"), *one = shortcut("Ctrl+1");
    ASSERT_TRUE(in && out && one);
    emit in->activated();
    EXPECT_FLOAT_EQ(s.zoom(), 1.1f);
    emit one->activated();
    EXPECT_FLOAT_EQ(s.zoom(), 2.0f);
    emit out->activated();
    EXPECT_FLOAT_EQ(s.zoom(), 2.0f * 0.9090909f);
    s.view.hide();
    emit in->activated();
    emit one->activated();
    EXPECT_FLOAT_EQ(s.zoom(), 2.0f * 0.9090909f);
}

}  // namespace
