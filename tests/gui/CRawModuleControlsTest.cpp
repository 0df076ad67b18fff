// The RAW adjust dialog's control panel: what it builds from the descriptor tables, the refreshes
// it asks for when the user changes values, picks a colour or moves the grid, the modified marks
// and default buttons of its groups, the group reset with its question, and its two views.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <string>

#include "COpacitySlider.h"
#include "COptionsStore.h"
#include "CRawModuleControls.h"
#include "CRawModuleExposureSeries.h"
#include "CRawModuleGroup.h"
#include "CRawModuleImage.h"
#include "CRawModuleValueContainer.h"
#include "CRawModuleValueControls.h"
#include "HDRCursor.h"
#include "RawModuleScene.h"

using namespace RawModuleTest;
using Data = SRawModuleData;

namespace {

int countLines(const std::string& text, const std::string& line)
{
    int n = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

QList<quint32> flags(const QSignalSpy& spy)
{
    QList<quint32> out;
    for (const QList<QVariant>& args : spy) out.append(args.at(0).toUInt());
    return out;
}

// A shown panel on a dialog over one 300 x 300 exposure: the values that need a side of 250 are
// active, those that need 500 (banding) are not.
class RawModuleControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.m_Data = dialog.ValueContainer()->DefaultData();
        dialog.ValueContainer()->SetValuesActive();
        panel.Init();
        panel.SetResetValues();  // as the dialog does after replacing the record
        panel.resize(340, 900);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        panel.Update(true);
    }
    ScriptedPrompt& Prompt() { return static_cast<ScriptedPrompt&>(dialog.Prompt()); }
    CRawModuleSlider* Slider(Data::EValueFloat v) const
    {
        for (CRawModuleSlider* s : panel.m_Sliders)
            if (s->m_Desc.m_ValueDesc.m_eValue == v) return s;
        return nullptr;
    }
    int ResetPosition(const CRawModuleSlider* s) const { return s->Slider()->GetResetValue(); }

    Scene scene{1, QSize(300, 300), QSize(32, 32)};
    CRawModule& dialog = scene.Dialog();
    CRawModuleControls panel{dialog, nullptr};
    QSignalSpy updates{&panel, &CRawModuleControls::SigUpdate};
};

}  // namespace

TEST_F(RawModuleControls, BuiltFromTheTables)
{
    EXPECT_EQ(panel.m_Sliders.size(), 72);
    EXPECT_EQ(panel.m_SpinBoxes.size(), 3);
    EXPECT_EQ(panel.m_CheckBoxes.size(), 2);
    ASSERT_EQ(panel.m_Groups.size(), 10);
    EXPECT_EQ(panel.width(), 340);
    for (int id = 0; id < 10; ++id) {
        SCOPED_TRACE(id);
        CRawModuleGroup* group = panel.Group(id);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->m_iGroupId, id);
        EXPECT_EQ(group->TitleLabel()->text(), CRawModuleValueContainer::sGetGroupName(id));
        EXPECT_EQ(group->width(), 310);
        EXPECT_EQ(panel.GroupSpacer(id)->height(), id == 0 ? 0 : (id == 9 ? 16 : 6));
        QPushButton* reset = panel.GroupDefaultButton(id);
        ASSERT_NE(reset, nullptr);
        EXPECT_EQ(reset->parentWidget(), group);
        EXPECT_EQ(reset->size(), QSize(26, 26));
        // The default row comes last in every group.
        QLayoutItem* last = group->MainLayout()->itemAt(group->MainLayout()->count() - 1);
        ASSERT_NE(last->layout(), nullptr);
        EXPECT_EQ(last->layout()->itemAt(0)->widget(), reset);
    }
    for (CRawModuleSlider* s : panel.m_Sliders) {
        EXPECT_EQ(s->width(), 286);
        EXPECT_EQ(s->parentWidget(), panel.Group(s->m_Desc.m_ValueDesc.m_iGroup));
        EXPECT_TRUE(s->toolTip().startsWith("<H4><p>")) << s->toolTip().toStdString();
    }
    // The grid block opens group 7: a gap, then the row with the grid button.
    QVBoxLayout* grid = panel.Group(7)->MainLayout();
    ASSERT_NE(grid->itemAt(2)->layout(), nullptr);
    EXPECT_EQ(grid->itemAt(2)->layout()->itemAt(0)->widget(), panel.m_pGridButton);
    EXPECT_EQ(panel.m_pGridButton->size(), QSize(26, 52));
    // The colour row sits in group 0 with its three boxes.
    EXPECT_EQ(panel.m_pPipetteButton->parentWidget(), panel.Group(0));
    for (CRawModuleSpinBox* b : panel.m_SpinBoxes) {
        EXPECT_EQ(b->parentWidget(), panel.Group(0));
        EXPECT_EQ(b->width(), 34);
    }
}

TEST_F(RawModuleControls, ValueSliderReportsOnceWhenReleasedElsewhere)
{
    CRawModuleSlider* slider = Slider(Data::eDENOISE_COLORCLOUDS);  // 0..100, default 0
    ASSERT_NE(slider, nullptr);
    panel.Group(1)->Collapse(true);
    updates.clear();
    GUI::COpacitySlider* inner = slider->Slider();
    inner->setSliderDown(true);  // the user holds the handle and moves it
    inner->setSliderPosition(20);
    inner->setSliderPosition(35);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(dialog.m_Data.GetValue(Data::eDENOISE_COLORCLOUDS), 0.0f);  // held: the record waits
    inner->setSliderDown(false);
    EXPECT_EQ(flags(updates), QList<quint32>{7});
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(Data::eDENOISE_COLORCLOUDS), 0.35f);

    // Moved away and back before letting go: nothing.
    updates.clear();
    inner->setSliderDown(true);
    inner->setSliderPosition(60);
    inner->setSliderPosition(35);
    inner->setSliderDown(false);
    EXPECT_EQ(updates.count(), 0);
}

TEST_F(RawModuleControls, ValuesBetweenPositionsSurviveOtherChanges)
{
    dialog.m_Data.SetValue(Data::eDENOISE_COLORCLOUDS, 0.123f);
    panel.Update(true);
    EXPECT_EQ(Slider(Data::eDENOISE_COLORCLOUDS)->GetValue(), 12);
    Slider(Data::eDENOISE_SHARPEN)->SetValue(500, false);  // another slider reports
    EXPECT_EQ(flags(updates), QList<quint32>{7});
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(Data::eDENOISE_SHARPEN), 0.5f);
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(Data::eDENOISE_COLORCLOUDS), 0.123f);
    // Moved itself, the slider's position is written.
    Slider(Data::eDENOISE_COLORCLOUDS)->SetValue(20, false);
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(Data::eDENOISE_COLORCLOUDS), 0.2f);
}

TEST_F(RawModuleControls, GridSliderReportsEveryStepOfTheDrag)
{
    panel.Group(7)->Collapse(true);
    panel.m_pGridButton->click();
    EXPECT_TRUE(panel.m_bGridEnabled);
    EXPECT_EQ(flags(updates), QList<quint32>{4});
    panel.Update(true);
    ASSERT_TRUE(panel.m_pGridSizeSlider->IsEnabled());
    updates.clear();
    GUI::COpacitySlider* inner = panel.m_pGridSizeSlider->Slider();
    inner->setSliderDown(true);
    for (int step = 1; step <= 3; ++step) {
        inner->setSliderPosition(50 + 7 * step);
        EXPECT_EQ(updates.count(), step);
        EXPECT_FLOAT_EQ(panel.m_fGridSize, (50 + 7 * step) / 100.0f);
    }
    inner->setSliderDown(false);
    for (quint32 f : flags(updates)) EXPECT_EQ(f, 4u);
    EXPECT_GT(panel.m_fGridSize, 0.5f);
}

TEST_F(RawModuleControls, PickingTheWhiteBalanceColour)
{
    QSignalSpy pipette(&panel, &CRawModuleControls::SigPipette);
    EXPECT_FALSE(panel.m_pResetColorButton->isEnabled());
    panel.m_pPipetteButton->click();
    ASSERT_EQ(pipette.count(), 1);
    EXPECT_TRUE(pipette.at(0).at(0).toBool());
    // The preview picks: it disarms, then hands over the colour.
    panel.OnPipette(false);
    EXPECT_FALSE(panel.m_pPipetteButton->isChecked());
    ASSERT_EQ(pipette.count(), 2);
    EXPECT_FALSE(pipette.at(1).at(0).toBool());
    panel.OnSetColor(QColor(200, 100, 50));
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(Data::eWHITEBALANCE_RED), 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(Data::eWHITEBALANCE_GREEN), 100.0f / 255.0f);
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(Data::eWHITEBALANCE_BLUE), 50.0f / 255.0f);
    panel.Update(true);
    EXPECT_TRUE(panel.IsGroupModified(0));
    EXPECT_TRUE(panel.m_pResetColorButton->isEnabled());
    EXPECT_EQ(panel.m_SpinBoxes[0]->GetValue(), 200);
    panel.OnSetColor(QColor(200, 100, 50));  // the same colour still asks for a refresh
    EXPECT_EQ(flags(updates), (QList<quint32>{7, 7}));

    // White is neutral: no mark; the reset at the reset values sends nothing.
    panel.OnSetColor(QColor(255, 255, 255));
    panel.Update(true);
    EXPECT_FALSE(panel.IsGroupModified(0));
    EXPECT_FALSE(panel.m_pResetColorButton->isEnabled());
    updates.clear();
    panel.OnResetColor();
    EXPECT_EQ(updates.count(), 0);
}

TEST_F(RawModuleControls, MarksFollowNeutralValuesAndDefaultButtons)
{
    for (int id = 0; id < 10; ++id) {
        EXPECT_FALSE(panel.IsGroupModified(id)) << id;
        EXPECT_FALSE(panel.GroupDefaultButton(id)->isEnabled()) << id;
    }
    dialog.m_Data.SetValue(Data::eDENOISE_SHARPEN, 0.3f);
    dialog.m_Data.SetValue(Data::ePANORAMA_MODE, true);
    dialog.m_Data.SetValue(Data::eDENOISE_BANDING, 0.5f);  // inactive: hidden, but it counts
    panel.Update(true);
    for (int id = 0; id < 10; ++id) {
        const bool modified = id == 1 || id == 9;
        EXPECT_EQ(panel.IsGroupModified(id), modified) << id;
        EXPECT_EQ(panel.GroupDefaultButton(id)->isEnabled(), modified) << id;
    }
    // Away from the reset values but at the neutral ones: unmarked.
    panel.SetResetValues();
    dialog.m_Data = dialog.ValueContainer()->DefaultData();
    panel.Update(true);
    EXPECT_FALSE(panel.IsGroupModified(1));
    EXPECT_NE(Slider(Data::eDENOISE_SHARPEN)->GetValue(), ResetPosition(Slider(Data::eDENOISE_SHARPEN)));
}

TEST_F(RawModuleControls, GroupDefaultsAskFirst)
{
    const Data defaults = dialog.ValueContainer()->DefaultData();
    dialog.m_Data.SetValue(Data::eDENOISE_SHARPEN, 0.3f);
    dialog.m_Data.SetValue(Data::eDENOISE_BANDING, 0.4f);  // inactive, reset all the same
    dialog.m_Data.SetValue(Data::eCOLORBALANCE_CR, 0.9f);  // another group
    panel.Update(true);
    const Data before = dialog.m_Data;
    const int resetBefore = ResetPosition(Slider(Data::eDENOISE_SHARPEN));

    Prompt().Script({1});  // "Nein"
    testing::internal::CaptureStdout();
    panel.GroupDefaultButton(1)->click();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CRawModuleControls::OnGroupDefaults: 1\n");
    ASSERT_EQ(Prompt().asked.size(), 1u);
    EXPECT_EQ(Prompt().asked[0].title, "Bereich zurücksetzen");
    EXPECT_EQ(Prompt().asked[0].text,
              "Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?");
    EXPECT_EQ(Prompt().asked[0].buttons, (QStringList{"Ja", "Nein"}));
    EXPECT_EQ(Prompt().asked[0].defaultButton, 1);
    EXPECT_TRUE(dialog.m_Data.AreSettingsEqual(before));
    EXPECT_EQ(ResetPosition(Slider(Data::eDENOISE_SHARPEN)), resetBefore);
    EXPECT_EQ(updates.count(), 0);

    Prompt().Script({0});  // "Ja"
    panel.GroupDefaultButton(1)->click();
    EXPECT_EQ(flags(updates), QList<quint32>{7});
    EXPECT_EQ(dialog.m_Data.GetValue(Data::eDENOISE_SHARPEN), defaults.GetValue(Data::eDENOISE_SHARPEN));
    EXPECT_EQ(dialog.m_Data.GetValue(Data::eDENOISE_BANDING), defaults.GetValue(Data::eDENOISE_BANDING));
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(Data::eCOLORBALANCE_CR), 0.9f);
    panel.Update(true);
    for (CRawModuleSlider* s : panel.m_Sliders)
        EXPECT_EQ(ResetPosition(s), s->GetValue()) << s->m_Desc.m_ValueDesc.m_eValue;
    EXPECT_FALSE(panel.GroupDefaultButton(1)->isEnabled());
    EXPECT_TRUE(panel.GroupDefaultButton(2)->isEnabled());

    // With the questions off the reset goes ahead with a line; an id outside the groups only logs.
    dialog.Session().Options().m_bAutoSafeBox = false;
    Prompt().asked.clear();
    updates.clear();
    testing::internal::CaptureStdout();
    panel.OnGroupDefaults(2);
    panel.OnGroupDefaults(12);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CRawModuleControls::OnGroupDefaults: 2\n"
              "CRawModuleControls::OnGroupDefaults() -> Security query suppressed.\n"
              "CRawModuleControls::OnGroupDefaults: 12\n");
    EXPECT_TRUE(Prompt().asked.empty());
    EXPECT_EQ(flags(updates), QList<quint32>{7});
    EXPECT_EQ(dialog.m_Data.GetValue(Data::eCOLORBALANCE_CR), defaults.GetValue(Data::eCOLORBALANCE_CR));
}

TEST_F(RawModuleControls, ViewsAndInactiveControls)
{
    dialog.m_Data.SetValue(Data::eDENOISE_SHARPEN, 0.3f);
    panel.Update(true);
    // One group: the others and every spacer hidden, the group held open.
    panel.OnGroupSelected(3);
    EXPECT_EQ(flags(updates), QList<quint32>{4});
    panel.Update(true);
    for (int id = 0; id < 10; ++id) {
        EXPECT_EQ(panel.Group(id)->isVisible(), id == 3) << id;
        EXPECT_FALSE(panel.GroupSpacer(id)->isVisible()) << id;
    }
    EXPECT_TRUE(panel.Group(3)->IsOpened());
    EXPECT_FALSE(panel.Group(3)->ArrowLabel()->isVisible());
    // Back to all groups by any id outside 0..9: everything shown, the modified group open.
    for (int all : {-1, -2, 10, 42}) {
        SCOPED_TRACE(all);
        panel.OnGroupSelected(4);
        panel.Update(true);
        panel.OnGroupSelected(all);
        EXPECT_TRUE(panel.m_bOpenModifiedGroups);
        panel.Update(true);
        for (int id = 0; id < 10; ++id) {
            EXPECT_TRUE(panel.Group(id)->isVisible()) << id;
            EXPECT_TRUE(panel.GroupSpacer(id)->isVisible()) << id;
            EXPECT_EQ(panel.Group(id)->IsOpened(), id == 1) << id;
        }
    }
    // Opening the group of an inactive value keeps its control hidden, with a line per attempt.
    CRawModuleSlider* banding = Slider(Data::eDENOISE_BANDING);
    const std::string line =
        "CRawModuleControl::setVisible() -> Disable control: " + std::to_string(int(Data::eDENOISE_BANDING));
    testing::internal::CaptureStdout();
    panel.Group(1)->Collapse(false);
    panel.Group(1)->Collapse(true);
    panel.Group(1)->Collapse(true);
    EXPECT_EQ(countLines(testing::internal::GetCapturedStdout(), line), 2);
    EXPECT_FALSE(banding->isVisible());
    EXPECT_TRUE(Slider(Data::eDENOISE_COLORCLOUDS)->isVisible());
    // Hidden, the panel leaves everything pending.
    panel.hide();
    panel.OnGroupSelected(5);
    panel.Update(true);
    EXPECT_TRUE(panel.m_bGroupSelectionChanged);
}

TEST(RawModuleControlsGrid, GridFollowsTheViewAndTheDistortionGroup)
{
    HDRCursor::Init();
    ScopedSlowKernel kernel;
    Scene scene(1, QSize(300, 300), QSize(150, 150));
    CRawModule& dialog = scene.Dialog();
    auto* panel = new CRawModuleControls(dialog, &dialog);
    dialog.SetControlPanel(panel);
    dialog.ValueContainer()->SetValuesActive();
    panel->Init();
    dialog.ExposureStrip()->Init();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.OnUpdate(3);
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy() && !dialog.Image()->NeedsCalc(); }));
    QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);

    panel->Update(true);
    panel->Group(7)->Collapse(true);
    panel->m_pGridButton->click();
    EXPECT_TRUE(panel->IsGridEnabled());
    dialog.Image()->repaint();
    ASSERT_TRUE(dialog.Image()->GridDrawn());
    updates.clear();
    testing::internal::CaptureStdout();
    panel->Group(3)->Collapse(true);
    panel->Group(3)->Collapse(false);
    panel->Group(7)->Collapse(false);
    EXPECT_EQ(countLines(testing::internal::GetCapturedStdout(), "CRawModuleControls::OnCollapseGroup -> Redraw grid."),
              1);
    EXPECT_EQ(flags(updates), QList<quint32>{0});
    EXPECT_FALSE(panel->IsGridEnabled());

    // The single view of the distortion group shows the grid, any other does not.
    for (int id = 0; id < 10; ++id) {
        panel->OnGroupSelected(id);
        EXPECT_EQ(panel->IsGridEnabled(), id == 7) << id;
    }
    dialog.hide();
}
