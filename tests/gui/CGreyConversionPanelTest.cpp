// The grey conversion panel offscreen: the reset button at neutral, the eight filters' slider positions, the
// hand-over of each change, and what counts as neutral.
#include "CGreyConversionPanel.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "HDRSlider.h"

namespace {

struct Panel {
    Panel()
    {
        QObject::connect(&panel, &CGreyConversionPanel::greyScaleChanged, [this](float hue, float intensity) {
            handed.push_back({hue, intensity});
        });
    }
    CGreyConversionPanel panel{nullptr};
    std::vector<std::pair<float, float>> handed;
};

}  // namespace

TEST(GreyConversionPanel, FiltersSetTheirSliderPositionsAndHandOverOnce)
{
    Panel p;
    EXPECT_TRUE(p.panel.isHidden());  // built hidden: no mode shows it
    EXPECT_FALSE(p.panel.ResetButton()->isEnabled());
    EXPECT_EQ(p.panel.HueSlider()->GetValueInt(), 180);
    EXPECT_EQ(p.panel.IntensitySlider()->GetValueInt(), 0);
    EXPECT_EQ(p.panel.HueSlider()->InnerSlider()->m_dKeyInterval, 400.0);
    EXPECT_EQ(p.panel.IntensitySlider()->InnerSlider()->m_dKeyInterval, 400.0);
    struct Case {
        const char* name;
        int hue, intensity;
        bool reset;
    };
    const Case cases[] = {
        {"white", 180, 0, false},  {"red", 0, 100, true},    {"orange", 30, 100, true}, {"yellow", 60, 100, true},
        {"green", 120, 100, true}, {"cyan", 180, 100, true}, {"blue", 240, 100, true},  {"violet", 300, 100, true},
    };
    for (int i = 0; i < CGreyConversionPanel::kFilters; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        p.handed.clear();
        p.panel.FilterButton(i)->click();
        EXPECT_EQ(p.panel.HueSlider()->GetValueInt(), c.hue);
        EXPECT_EQ(p.panel.IntensitySlider()->GetValueInt(), c.intensity);
        EXPECT_EQ(p.panel.ResetButton()->isEnabled(), c.reset);
        ASSERT_EQ(p.handed.size(), 1u);
        EXPECT_FLOAT_EQ(p.handed[0].first, float(c.hue) / 360.0f);
        EXPECT_FLOAT_EQ(p.handed[0].second, float(c.intensity) / 300.0f);
    }
    // The reset returns to neutral like white.
    p.handed.clear();
    p.panel.ResetButton()->click();
    EXPECT_EQ(p.panel.HueSlider()->GetValueInt(), 180);
    EXPECT_EQ(p.panel.IntensitySlider()->GetValueInt(), 0);
    EXPECT_FALSE(p.panel.ResetButton()->isEnabled());
    ASSERT_EQ(p.handed.size(), 1u);
    EXPECT_FLOAT_EQ(p.handed[0].first, 0.5f);
    EXPECT_FLOAT_EQ(p.handed[0].second, 0.0f);
}

TEST(GreyConversionPanel, ResetIsOfferedOnlyAwayFromNeutral)
{
    Panel p;
    struct Case {
        int hue, intensity;  // slider positions
        bool reset;
    };
    // 180/360 is the neutral hue; one position either way is already 1/360 away. Intensity 1/300 is above 0.001.
    const Case cases[] = {{180, 0, false}, {181, 0, true}, {179, 0, true}, {180, 1, true}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hue << " " << c.intensity);
        p.panel.HueSlider()->SetValueInt(c.hue);
        p.panel.IntensitySlider()->SetValueInt(c.intensity);
        emit p.panel.HueSlider()->valueUpdated();  // a released slider hands over after the check
        EXPECT_EQ(p.panel.ResetButton()->isEnabled(), c.reset);
        EXPECT_FLOAT_EQ(p.handed.back().first, float(c.hue) / 360.0f);
    }
}
