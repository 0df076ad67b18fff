// The grain panels offscreen: the state after construction, when the reset buttons count a panel as changed, the
// exclusive form and range buttons, resets with the grain on and off, the random pattern's sequence, and what the
// pipeline reads.
#include "CGrainPanel.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "CEngineState.h"
#include "HDRSlider.h"

namespace {

struct Panel {
    Panel()
    {
        panel.show();
        QObject::connect(&panel, &CGrainPanel::recalculationRequested,
                         [this](bool previews) { recalcs += previews ? 100 : 1; });
    }
    bool shown(QWidget* w) const { return w->isVisibleTo(&panel); }
    CGrainPanel panel{nullptr};
    int recalcs = 0;  // previews restarted would count 100
};

}  // namespace

TEST(GrainPanel, StartsOffAtTheDefaults)
{
    Panel p;
    const IPostProcessingEnvironment::GrainState g = p.panel.State();
    EXPECT_FALSE(g.analogOn);
    EXPECT_FALSE(g.fractalOn);
    EXPECT_TRUE(g.analogFormButtons[0]);
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(g.analogFormButtons[i]) << i;
    EXPECT_FALSE(g.areaHighlights || g.areaShadows || g.areaHighlightsShadows);
    EXPECT_FLOAT_EQ(g.analogRandom, 0.5f);
    EXPECT_FLOAT_EQ(g.fractalRandom, 0.5f);
    EXPECT_EQ(p.panel.AnalogISOSlider()->GetValueInt(), 100);
    EXPECT_EQ(p.panel.AnalogSizeSlider()->GetValueInt(), 10);
    EXPECT_EQ(p.panel.FraktalISOSlider()->GetValueInt(), 200);
    EXPECT_EQ(p.panel.FraktalIterationSlider()->GetValueInt(), 50);
    EXPECT_FLOAT_EQ(g.analogIso, 100.0f / 6400.0f);
    EXPECT_FLOAT_EQ(g.fractalQuality, 0.5f);
    EXPECT_FALSE(p.panel.AnalogResetButton()->isEnabled());
    EXPECT_FALSE(p.panel.FraktalResetButton()->isEnabled());
    EXPECT_FALSE(p.panel.AnalogRandomButton()->isEnabled());
    // Off: the analogue controls are hidden; the fractal row never shows.
    EXPECT_FALSE(p.shown(p.panel.FormButton(0)));
    EXPECT_FALSE(p.shown(p.panel.AnalogISOSlider()));
    EXPECT_FALSE(p.shown(p.panel.FraktalButton()));
    p.panel.AnalogButton()->click();
    EXPECT_EQ(p.recalcs, 1);
    EXPECT_TRUE(p.panel.State().analogOn);
    EXPECT_TRUE(p.shown(p.panel.FormButton(5)));
    EXPECT_TRUE(p.shown(p.panel.MaskButton(3)));
    EXPECT_TRUE(p.panel.AnalogRandomButton()->isEnabled());
    EXPECT_TRUE(p.panel.AnalogResetButton()->isEnabled());  // the grain is on
}

TEST(GrainPanel, TheResetButtonCountsSlidersFormsButNotRanges)
{
    struct Case {
        const char* name;
        int iso, size, form, mask;
        bool reset;
    };
    const Case cases[] = {
        {"defaults", 100, 10, 0, 0, false}, {"ISO 94", 94, 10, 0, 0, false},  {"ISO 106", 106, 10, 0, 0, false},
        {"ISO 107", 107, 10, 0, 0, true},   {"size 11", 100, 11, 0, 0, true}, {"form 3", 100, 10, 2, 0, true},
        {"range 4", 100, 10, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p;
        p.panel.AnalogISOSlider()->SetValueInt(c.iso);
        p.panel.AnalogSizeSlider()->SetValueInt(c.size);
        p.panel.FormButton(c.form)->click();
        p.panel.MaskButton(c.mask)->click();
        p.panel.GrainAreaUpdate();
        EXPECT_EQ(p.panel.AnalogResetButton()->isEnabled(), c.reset);
    }
}

TEST(GrainPanel, ExclusiveButtonsAndResetsRecalculateOnlyWhenThePictureChanges)
{
    Panel p;
    p.panel.FormButton(0)->click();  // already chosen
    p.panel.MaskButton(0)->click();
    EXPECT_TRUE(p.panel.FormButton(0)->isChecked());
    EXPECT_TRUE(p.panel.MaskButton(0)->isChecked());
    EXPECT_EQ(p.recalcs, 0);
    p.panel.FormButton(4)->click();
    p.panel.MaskButton(2)->click();
    EXPECT_EQ(p.recalcs, 2);
    const IPostProcessingEnvironment::GrainState g = p.panel.State();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g.analogFormButtons[i], i == 4) << i;
    EXPECT_TRUE(g.areaShadows);
    EXPECT_FALSE(g.areaHighlights || g.areaHighlightsShadows);
    // Reset with the grain off: the defaults, no recalculation.
    p.recalcs = 0;
    p.panel.AnalogResetButton()->click();
    EXPECT_TRUE(p.panel.FormButton(0)->isChecked());
    EXPECT_TRUE(p.panel.MaskButton(0)->isChecked());
    EXPECT_FALSE(p.panel.AnalogResetButton()->isEnabled());
    EXPECT_EQ(p.recalcs, 0);
    // With the grain on: one recalculation.
    p.panel.AnalogButton()->click();
    p.recalcs = 0;
    p.panel.AnalogResetButton()->click();
    EXPECT_FALSE(p.panel.State().analogOn);
    EXPECT_EQ(p.recalcs, 1);
    // The same for the fractal grain, which only a project switches on.
    p.panel.FraktalButton()->setChecked(true);
    p.panel.GrainAreaUpdate();
    EXPECT_TRUE(p.panel.FraktalResetButton()->isEnabled());
    EXPECT_TRUE(p.panel.FraktalRandomButton()->isEnabled());
    p.recalcs = 0;
    p.panel.FraktalResetButton()->click();
    EXPECT_FALSE(p.panel.State().fractalOn);
    EXPECT_EQ(p.recalcs, 1);
}

TEST(GrainPanel, TheRandomPatternFollowsItsSequence)
{
    EXPECT_FLOAT_EQ(CGrainPanel::NextRandomValue(0.5f), 28798.0f / 32767.0f);
    // The engine was seeded with 19303 * 65537 rounded to single precision: the same draw again.
    CEngineState::SetRandomSeed(1265060736);
    EXPECT_EQ(CEngineState::Rand() & 0x7FFF, 28798);
    Panel p;
    p.panel.AnalogButton()->click();
    p.recalcs = 0;
    p.panel.AnalogRandomButton()->click();
    EXPECT_FLOAT_EQ(p.panel.AnalogRandomValue(), 28798.0f / 32767.0f);
    EXPECT_FLOAT_EQ(p.panel.State().analogRandom, 28798.0f / 32767.0f);
    EXPECT_EQ(p.recalcs, 1);
    // Every click derives the next value from the current one.
    p.panel.AnalogRandomButton()->click();
    EXPECT_FLOAT_EQ(p.panel.AnalogRandomValue(), CGrainPanel::NextRandomValue(28798.0f / 32767.0f));
    EXPECT_FLOAT_EQ(p.panel.FraktalRandomValue(), 0.5f);
}
