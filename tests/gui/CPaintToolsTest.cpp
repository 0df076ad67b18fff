// The paint tool bar's rules without the main window: one colour at a time and only colours with an
// exposure, the tools excluding each other with the stamp following them, the tools offered once a
// colour is there, and the stroke the checked tool makes.
#include <gtest/gtest.h>

#include <QAction>
#include <memory>
#include <vector>

#include "CPaintTools.h"

namespace {

class PaintTools : public ::testing::Test {
protected:
    QAction* make()
    {
        m_actions.push_back(std::make_unique<QAction>());
        m_actions.back()->setCheckable(true);
        return m_actions.back().get();
    }
    std::vector<std::unique_ptr<QAction>> m_actions;
    QAction *red = make(), *green = make(), *blue = make();
    QAction *brush = make(), *soften = make(), *flat = make(), *erase = make(), *stamp = make();
    CPaintTools tools{{{red, green, blue}, brush, soften, flat, erase, stamp}};
};

}  // namespace

TEST_F(PaintTools, ColoursFollowTheirExposures)
{
    red->setChecked(true);
    tools.ChooseColour(blue);
    EXPECT_EQ(tools.CheckedColours(), (std::array<bool, 3>{false, false, true}));

    // The checked colour lost its exposure: the first one left is chosen.
    EXPECT_TRUE(tools.TakeColours({false, true, false}));
    EXPECT_EQ(tools.CheckedColours(), (std::array<bool, 3>{false, true, false}));
    EXPECT_FALSE(red->isEnabled());
    EXPECT_TRUE(green->isEnabled());

    // Colours but no tool: the tools are offered, the stamp only with a tool.
    for (QAction* a : {brush, soften, flat, erase, stamp}) a->setEnabled(false);
    EXPECT_TRUE(tools.OfferTools());
    for (QAction* a : {brush, soften, flat, erase}) EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(stamp->isEnabled());
    brush->setChecked(true);
    EXPECT_FALSE(tools.OfferTools());
    EXPECT_EQ(tools.CheckedTool(), brush);

    // No colour left: nothing can be painted.
    stamp->setChecked(true);
    EXPECT_FALSE(tools.TakeColours({false, false, false}));
    for (QAction* a : {brush, soften, flat, erase, stamp}) {
        EXPECT_FALSE(a->isChecked());
        EXPECT_FALSE(a->isEnabled());
    }
    EXPECT_EQ(tools.CheckedTool(), nullptr);
}

TEST_F(PaintTools, ToolsExcludeEachOtherAndMakeTheirStroke)
{
    CWeightStroke::SStroke stroke;
    EXPECT_FALSE(tools.Stroke(&stroke));

    brush->setChecked(true);
    tools.ToolToggled(brush);
    EXPECT_TRUE(stamp->isEnabled());
    soften->setChecked(true);
    tools.ToolToggled(soften);
    EXPECT_FALSE(brush->isChecked());
    stamp->setChecked(true);
    ASSERT_TRUE(tools.Stroke(&stroke));
    EXPECT_EQ(stroke.tool, CWeightStroke::eSoften);
    EXPECT_TRUE(stroke.stamp);

    // Erase takes the stamp away.
    erase->setChecked(true);
    tools.ToolToggled(erase);
    for (QAction* a : {brush, soften, flat, stamp}) EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(stamp->isEnabled());
    ASSERT_TRUE(tools.Stroke(&stroke));
    EXPECT_EQ(stroke.tool, CWeightStroke::eErase);
    EXPECT_FALSE(stroke.stamp);

    // Unchecking a tool with a stamp unchecks and disables the stamp.
    flat->setChecked(true);
    tools.ToolToggled(flat);
    EXPECT_FALSE(erase->isChecked());
    stamp->setChecked(true);
    flat->setChecked(false);
    tools.ToolToggled(flat);
    EXPECT_FALSE(stamp->isChecked());
    EXPECT_FALSE(stamp->isEnabled());
}
