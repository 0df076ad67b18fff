// The selective painter's brush panel over a fake window: which mode buttons and sliders each tool
// shows, the painter's tool and the update flags of every click, releasing the tool, when the tools
// are disabled, the sliders' reset values and what they set, the largest brush for the picture, the
// two mode switches and the shortcuts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QMouseEvent>
#include <QShortcut>
#include <QTest>
#include <string>
#include <vector>

#include "BrelvioTestPaths.h"
#include "CButtonGroup.h"
#include "CHideCapsule.h"
#include "COpacitySlider.h"
#include "CPushButton.h"
#include "CSePa_MaskDisplayControls.h"
#include "CSePa_PaintControls.h"
#include "CShortcutHelper.h"
#include "CSlider.h"
#include "FakeViewOwner.h"
#include "TestSupport.h"
#include "WidgetEvents.h"

namespace {

using Flags = std::vector<quint32>;
using Place = CSePa_PaintControls::EPlace;

// The panel over a 64 x 48 picture with a selected mask; every update it sends comes back to its
// Update, as the window does.
struct Panel {
    FakeViewOwner owner{64, 48};
    CSePa_PaintControls panel{&owner};
    Flags flags;

    Panel()
    {
        owner.OpenMasks();
        QObject::connect(&panel, &CSePa_PaintControls::SigUpdate, [this](quint32 f) {
            flags.push_back(f);
            panel.Update();
        });
        panel.Init();
        panel.Update();
        panel.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }
    int page(Place p) const { return panel.SliderCapsule(p)->currentIndex(); }
    int modePage(int i) const { return panel.ModeCapsule(i)->currentIndex(); }
};

TEST(CSePa_PaintControls, EachToolShowsItsControls)
{
    // Pages: 0 the placeholder; mode capsules 1 brush mode, 2 pick mode; the size place 1 Size,
    // 2 Toleranz; the other places 1 their slider.
    struct Case {
        const char* name;
        int button;  // -1: click nothing
        int mode;
        quint32 flags;
        int modes, size, opacity, edge, softness;
    };
    const Case cases[] = {
        {"add", 0, 1, 4, 1, 1, 1, 1, 1},
        {"add-clip", 1, 2, 4, 1, 1, 1, 1, 1},
        {"subtract", 2, 3, 4, 1, 1, 1, 1, 1},
        {"subtract-clip", 3, 4, 4, 1, 1, 1, 1, 1},
        {"smooth", 4, 5, 4, 1, 1, 1, 1, 1},
        {"pick: Toleranz only", 5, 6, 8, 2, 2, 0, 0, 0},
        {"fill: Opacity only", 6, 7, 0, 0, 0, 1, 0, 0},
    };
    Panel none;
    const auto widths = [](const Panel& p) {
        std::vector<int> w;
        for (int i = 0; i < 2; ++i) w.push_back(p.panel.ModeCapsule(i)->width());
        for (int place = 0; place < CSePa_PaintControls::ePLACE_COUNT; ++place)
            w.push_back(p.panel.SliderCapsule(Place(place))->width());
        return w;
    };
    // No tool: placeholders everywhere, with the widths of the controls they stand for.
    QApplication::processEvents();
    EXPECT_EQ(none.modePage(0), 0);
    EXPECT_EQ(none.modePage(1), 0);
    for (int place = 0; place < CSePa_PaintControls::ePLACE_COUNT; ++place) EXPECT_EQ(none.page(Place(place)), 0);
    const std::vector<int> emptyWidths = widths(none);
    for (int w : emptyWidths) EXPECT_GT(w, 20);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p;
        testing::internal::CaptureStdout();
        p.panel.ToolButton(c.button)->click();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("CSePa_PaintControls::OnEdit() -> Button id: " + std::to_string(c.button)),
                  std::string::npos);
        EXPECT_EQ(p.owner.paintModes, std::vector<int>{c.mode});
        EXPECT_EQ(p.flags, Flags{c.flags});
        EXPECT_TRUE(p.panel.ToolButton(c.button)->isChecked());
        EXPECT_EQ(p.modePage(0), c.modes);
        EXPECT_EQ(p.modePage(1), c.modes);
        EXPECT_EQ(p.page(CSePa_PaintControls::eSIZE_PLACE), c.size);
        EXPECT_EQ(p.page(CSePa_PaintControls::eOPACITY_PLACE), c.opacity);
        EXPECT_EQ(p.page(CSePa_PaintControls::eEDGE_PLACE), c.edge);
        EXPECT_EQ(p.page(CSePa_PaintControls::eSOFTNESS_PLACE), c.softness);
        // Only the shown controls are active.
        EXPECT_EQ(p.panel.SizeSlider()->IsEnabled(), c.size == 1);
        EXPECT_EQ(p.panel.ToleranceSlider()->IsEnabled(), c.size == 2);
        EXPECT_EQ(p.panel.OpacitySlider()->IsEnabled(), c.opacity == 1);
        EXPECT_EQ(p.panel.BrushModeButton(1)->isEnabled(), c.modes == 1);
        EXPECT_EQ(p.panel.PickModeButton(1)->isEnabled(), c.modes == 2);
        QApplication::processEvents();
        EXPECT_EQ(widths(p), emptyWidths);
    }
}

TEST(CSePa_PaintControls, ReleasingTheToolMakesThePainterInactive)
{
    Panel p;
    p.panel.ToolButton(CSePa_PaintControls::eADD)->click();
    p.panel.ToolButton(CSePa_PaintControls::eADD)->click();
    EXPECT_EQ(p.owner.paintModes, (std::vector<int>{1, 0}));
    EXPECT_EQ(p.flags, (Flags{4, 0}));
    EXPECT_FALSE(p.panel.ToolButton(CSePa_PaintControls::eADD)->isChecked());
    EXPECT_EQ(p.page(CSePa_PaintControls::eSIZE_PLACE), 0);

    // Stopping (the selector opens, the mask selection changes) releases the pick tool the same way.
    p.panel.ToolButton(CSePa_PaintControls::ePICK)->click();
    testing::internal::CaptureStdout();
    p.panel.OnStopPainting();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CSePa_PaintControls::OnStopPainting()"), std::string::npos);
    EXPECT_NE(out.find("CSePa_PaintControls::OnEdit() -> Button id: -1"), std::string::npos);
    EXPECT_EQ(p.owner.paintModes, (std::vector<int>{1, 0, 6, 0}));
    EXPECT_EQ(p.flags, (Flags{4, 0, 8, 0}));
    for (int id = 0; id < CSePa_PaintControls::eTOOL_COUNT; ++id) EXPECT_FALSE(p.panel.ToolButton(id)->isChecked());
    // Ids outside the table also leave the painter inactive.
    p.panel.OnEdit(7);
    EXPECT_EQ(p.owner.paintModes.back(), 0);
    EXPECT_EQ(p.flags.back(), 0u);
}

TEST(CSePa_PaintControls, ToolsNeedASelectedMaskAndThePaintingView)
{
    struct Case {
        const char* name;
        bool selectMask, imageActive;
        bool enabled;
    };
    const Case cases[] = {
        {"mask selected, painting view shown", true, true, true},
        {"no mask selected", false, true, false},
        {"texture selector shown", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeViewOwner owner(16, 16);
        if (c.selectMask) owner.OpenMasks();
        owner.imageActive = c.imageActive;
        owner.fake.mode = FakeViewPainter::eDRAW;
        CSePa_PaintControls panel(&owner);
        panel.Init();
        panel.Update();
        for (int id = 0; id < CSePa_PaintControls::eTOOL_COUNT; ++id)
            EXPECT_EQ(panel.ToolButton(id)->isEnabled(), c.enabled) << id;
        // Without the painting view no tool holds: placeholders even though the painter draws.
        EXPECT_EQ(panel.SliderCapsule(CSePa_PaintControls::eSIZE_PLACE)->currentIndex(), c.imageActive ? 1 : 0);
        EXPECT_EQ(panel.ModeCapsule(0)->currentIndex(), c.imageActive ? 1 : 0);
    }
}

// A double click where the slider itself places its handle (under the groove style the handle is
// narrower than the plain style's).
void doubleClickHandle(GUI::CSlider* s)
{
    QApplication::processEvents();
    GUI::COpacitySlider* slider = s->Slider();
    const int y = slider->height() / 2;
    for (int x = 0; x < slider->width(); ++x)
        if (slider->IsOnHandle(QPoint(x, y))) {
            QTest::mouseDClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
            return;
        }
    ADD_FAILURE() << "no handle";
}

TEST(CSePa_PaintControls, SlidersResetSetAndSendTwenty)
{
    struct Case {
        const char* name;
        GUI::CSlider* (CSePa_PaintControls::*slider)() const;
        float (CSePa_PaintParam::*setting)() const;
        const char* line;
        int low;
        int tool;  // a tool that shows the slider
    };
    const Case cases[] = {
        {"Size", &CSePa_PaintControls::SizeSlider, &CSePa_PaintParam::GetBrushSizeRel, "OnBrushSize()", 1, 0},
        {"Toleranz", &CSePa_PaintControls::ToleranceSlider, &CSePa_PaintParam::GetToleranceRel, "OnTolerance()", 0, 5},
        {"Opacity", &CSePa_PaintControls::OpacitySlider, &CSePa_PaintParam::GetOpacityRel, "OnOpacity()", 0, 0},
        {"Edgedetect", &CSePa_PaintControls::EdgeDetectSlider, &CSePa_PaintParam::GetEdgeDetectRel, "OnEdgeDetect()", 0,
         0},
        {"Softness", &CSePa_PaintControls::SoftnessSlider, &CSePa_PaintParam::GetSoftnessRel, "OnSoftness()", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p;
        p.panel.ToolButton(c.tool)->click();
        p.flags.clear();
        GUI::CSlider* s = (p.panel.*c.slider)();
        // After Clear: 0.495 of 1..100 is 50, 0.5 of 0..100 is 50.
        EXPECT_EQ(s->GetValue(), 50);
        testing::internal::CaptureStdout();
        s->SetValue(80, false);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(std::string("CSePa_PaintControls::") + c.line), std::string::npos);
        EXPECT_NEAR((p.panel.GetPaintParam().*c.setting)(), (80.0f - c.low) / (100.0f - c.low), 1e-6f);
        EXPECT_EQ(p.flags, Flags{20});
        // A double click on the handle restores the value after Clear.
        doubleClickHandle(s);
        EXPECT_EQ(s->GetValue(), 50);
        EXPECT_NEAR((p.panel.GetPaintParam().*c.setting)(), (50.0f - c.low) / (100.0f - c.low), 1e-6f);
        EXPECT_EQ(p.flags, (Flags{20, 20}));
        // Clear brings back the defaults, which the next Update shows.
        s->SetValue(10, false);
        p.panel.Clear();
        p.panel.Update();
        EXPECT_EQ(s->GetValue(), 50);
    }
}

TEST(CSePa_PaintControls, LargestBrushFollowsThePicture)
{
    struct Case {
        const char* name;
        int w, h;  // 0: no source picture
        int largest;
    };
    const Case cases[] = {
        {"24 megapixels: the whole range", 6000, 4000, 1024},
        {"more than 24 megapixels", 8000, 6000, 1024},
        {"a quarter of 24 megapixels: half", 3000, 2000, 512},
        {"a sixteenth: a quarter", 1500, 1000, 256},
        {"no picture: half", 0, 0, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeViewOwner owner(2, 2);
        // Init reads only the size: no pixels of that many megapixels are needed.
        owner.size = Helper::CSize(c.w, c.h);
        if (c.w == 0) owner.source.clear();
        CSePa_PaintControls panel(&owner);
        panel.Init();
        EXPECT_EQ(panel.GetPaintParam().GetMaxBrushSize(), c.largest);
        EXPECT_EQ(panel.GetPaintParam().GetMinBrushSize(), 2);
    }
}

TEST(CSePa_PaintControls, ModeButtonsSetRayCastAndPickByLuminance)
{
    Panel p;
    EXPECT_TRUE(p.panel.BrushModeButton(0)->isChecked());
    EXPECT_TRUE(p.panel.PickModeButton(0)->isChecked());
    p.panel.ToolButton(CSePa_PaintControls::eADD)->click();
    p.flags.clear();
    p.panel.BrushModeButton(1)->click();
    EXPECT_EQ(p.panel.GetPaintParam().GetParam().iBrushType, 1);
    EXPECT_EQ(p.flags, Flags{4});
    p.panel.ToolButton(CSePa_PaintControls::ePICK)->click();
    p.flags.clear();
    p.panel.PickModeButton(1)->click();
    EXPECT_EQ(p.panel.GetPaintParam().GetParam().iPickMode, 2);
    EXPECT_EQ(p.flags, Flags{0});
    // The next opening checks the buttons of the kept settings and no tool.
    p.panel.Init();
    EXPECT_TRUE(p.panel.BrushModeButton(1)->isChecked());
    EXPECT_TRUE(p.panel.PickModeButton(1)->isChecked());
    EXPECT_FALSE(p.panel.ToolButton(CSePa_PaintControls::ePICK)->isChecked());
    // Clear returns to region growing and picking by colour.
    p.panel.Clear();
    EXPECT_EQ(p.panel.GetPaintParam().GetParam().iBrushType, 2);
    EXPECT_EQ(p.panel.GetPaintParam().GetParam().iPickMode, 1);
}

QShortcut* shortcutFor(QWidget& w, const char* keys)
{
    for (QShortcut* sc : w.findChildren<QShortcut*>())
        if (sc->key() == QKeySequence(keys)) return sc;
    return nullptr;
}

TEST(CSePa_PaintControls, ShortcutsOnlyWhereTheyHaveKeys)
{
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("shortcuts.ini").string());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "[SelectivePainter]\npaintModeAdd=A\npaintModePick=P\nbrushModeRaycast=W\nbrushSizePlusA=Qt::Key_Plus\n"
        "brushSizePlusB=]\nbrushOpacityMinus=Shift+O\nbrushSoftnessPlus=\n");
    f.close();
    CShortcutHelper helper(path);
    helper.SetCategory("SelectivePainter");
    Panel p;
    p.panel.CreateShortcuts(nullptr);
    EXPECT_TRUE(p.panel.findChildren<QShortcut*>().isEmpty());
    p.panel.CreateShortcuts(&helper);
    EXPECT_EQ(p.panel.findChildren<QShortcut*>().size(), 6);

    QShortcut *add = shortcutFor(p.panel, "A"), *pick = shortcutFor(p.panel, "P"), *ray = shortcutFor(p.panel, "W");
    QShortcut *plusA = shortcutFor(p.panel, "+"), *plusB = shortcutFor(p.panel, "]");
    QShortcut* opacityMinus = shortcutFor(p.panel, "Shift+O");
    ASSERT_TRUE(add && pick && ray && plusA && plusB && opacityMinus);
    emit pick->activated();
    EXPECT_EQ(p.owner.paintModes, std::vector<int>{6});
    emit add->activated();
    EXPECT_EQ(p.owner.paintModes, (std::vector<int>{6, 1}));
    emit ray->activated();
    EXPECT_EQ(p.panel.GetPaintParam().GetParam().iBrushType, 1);

    const int size = p.panel.SizeSlider()->GetValue();
    const int step = p.panel.SizeSlider()->GetSingleStep();
    ASSERT_GT(step, 0);
    emit plusA->activated();
    emit plusB->activated();
    EXPECT_EQ(p.panel.SizeSlider()->GetValue(), size + 2 * step);
    const int opacity = p.panel.OpacitySlider()->GetValue();
    emit opacityMinus->activated();
    EXPECT_EQ(p.panel.OpacitySlider()->GetValue(), opacity - p.panel.OpacitySlider()->GetSingleStep());
}

TEST(CSePa_PaintControls, ButtonSizesAndNarrowWindowGaps)
{
    // The gaps between the slider places (10 pixels narrower below a window width of 1500) and
    // between the tool row and the mode row (30 wide; 10 narrow in this build's sizes).
    const auto gaps = [](int windowWidth) {
        FakeViewOwner owner(64, 48);
        owner.OpenMasks();
        owner.windowWidth = windowWidth;
        owner.fake.mode = FakeViewPainter::eDRAW;  // every place shown
        CSePa_PaintControls panel(&owner);
        panel.Update();
        panel.resize(1400, 60);
        panel.show();
        QApplication::processEvents();
        const QWidget* a = panel.SliderCapsule(CSePa_PaintControls::eSIZE_PLACE);
        const QWidget* b = panel.SliderCapsule(CSePa_PaintControls::eOPACITY_PLACE);
        const QWidget* tool = panel.ToolButton(CSePa_PaintControls::eFILL);
        const QWidget* mode = panel.ModeCapsule(0);
        EXPECT_EQ(tool->size(), QSize(26, 26));
        EXPECT_EQ(panel.BrushModeButton(1)->size(), QSize(26, 26));
        return std::pair<int, int>(b->x() - (a->x() + a->width()), mode->x() - (tool->x() + tool->width()));
    };
    const auto wide = gaps(1728), narrow = gaps(1400);
    EXPECT_EQ(wide.first - narrow.first, 10);
    EXPECT_EQ(wide.second - narrow.second, 20);
}

TEST(CSePa_PaintControls, InstalledShortcutsOfTheBrushAndMaskDisplayPanels)
{
    // The program's shortcut file gives every name of the two panels a key of its own.
    CShortcutHelper helper(QString(BRELVIO_DATA_DIR) + "/settings/shortcuts.ini");
    helper.SetCategory("SelectivePainter");
    Panel p;
    CSePa_MaskDisplayControls display(&p.owner);
    p.panel.CreateShortcuts(&helper);
    display.CreateShortcuts(&helper);
    // Seven tools, two brush modes, four size and six slider steps; the overwrite plain and with Shift.
    const QList<QShortcut*> brush = p.panel.findChildren<QShortcut*>();
    const QList<QShortcut*> mask = display.findChildren<QShortcut*>();
    EXPECT_EQ(brush.size(), 19);
    EXPECT_EQ(mask.size(), 2);
    QSet<QString> keys;
    for (QShortcut* sc : brush + mask) {
        EXPECT_FALSE(sc->key().isEmpty());
        keys.insert(sc->key().toString());
    }
    EXPECT_EQ(keys.size(), 21);
}

}  // namespace
