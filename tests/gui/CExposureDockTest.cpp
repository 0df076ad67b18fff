// The exposure dock offscreen on series of bare exposures: its construction lines, the boxes for 1, 17,
// 18 and 19 exposures, the weight presets (one report per choice, custom after a moved slider, nothing
// without exposures), the weight colours by swatch clicks and around the master, kept per exposure
// through a re-sort, and the project key.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureDock.h"
#include "CExposureEdits.h"
#include "CExposureGroupBox.h"
#include "CExposureLabel.h"
#include "CExposureSeries.h"
#include "CWeightPainting.h"
#include "HDRSlider.h"
#include "ScriptedPrompt.h"
#include "TestSupport.h"

namespace {

class ExposureDock : public ::testing::Test {
protected:
    // A series of n bare exposures "IMG_0001.jpg" ... with weights 0.1, 0.2, ..., master at index master.
    CExposureSeries& open(int n, int master = -1)
    {
        auto* series = new CExposureSeries(false);
        for (int i = 0; i < n; ++i) {
            auto* e = new CExposure;
            e->SetFilePath(QString::asprintf("/photos/IMG_%04d.jpg", i + 1));
            e->m_fGlobalWeight = 0.1f * float(i % 9 + 1);
            series->m_vExposures.append(e);
        }
        if (master >= 0) series->SetMaster(series->At(master));
        session.TakeSeries(series);
        dock.UpdateDisplay(false);
        return *series;
    }
    // The swatch's background: "red", "green", "blue" or "" for none.
    QString swatchColour(int box) const
    {
        const QString style = dock.Box(box)->Swatch()->styleSheet();
        const char* const names[] = {"red", "green", "blue"};
        const char* const colours[] = {"rgb(255, 0, 0)", "rgb(0, 255, 0)", "rgb(0, 0, 255)"};
        for (int c = 0; c < 3; ++c)
            if (style.contains(colours[c])) return names[c];
        return QString();
    }

    QTemporaryDir dir;
    CDocumentSession session{dir.path() + "/"};
    ScriptedPrompt prompt;
    CExposureDock dock{session, prompt, "Belichtungsreihe"};
};

}  // namespace

TEST(ExposureDockConstruction, WritesItsStepLinesAndStartsOnTheEqualPreset)
{
    QTemporaryDir dir;
    CDocumentSession session(dir.path() + "/");
    ScriptedPrompt prompt;
    TestSupport::StdoutCapture out;
    CExposureDock dock(session, prompt, "Belichtungsreihe");
    const std::string text = out.finish();
    const QRegularExpression lines("^ \\d+ ms - HDRWeightPresets\n \\d+ ms - HDRGroupBoxes\n \\d+ ms - spacerItem\n$");
    EXPECT_TRUE(lines.match(QString::fromStdString(text)).hasMatch()) << text;
    EXPECT_EQ(dock.PresetCombo()->count(), 5);
    EXPECT_EQ(dock.PresetCombo()->currentIndex(), 1);
    EXPECT_EQ(dock.PresetBox()->height(), 50);
    EXPECT_EQ(dock.PresetBox()->title(), "HDR WeightPresets");
}

TEST_F(ExposureDock, BoxesForOneToNineteenExposures)
{
    struct Case {
        int exposures;
        int shown;
        int slot;  // box index of the synthetic slot; -1 none
    };
    for (const Case& c : {Case{1, 2, 1}, Case{17, 18, 17}, Case{18, 18, -1}, Case{19, 19, -1}}) {
        SCOPED_TRACE(c.exposures);
        open(c.exposures);
        const int h = dock.Box(0)->height();
        dock.UpdateDisplay(false);
        EXPECT_EQ(dock.ShownCount(), c.shown);
        EXPECT_EQ(dock.Content()->height(), (h + 20) * c.shown);
        EXPECT_EQ(dock.TitleText(), QString("Belichtungsreihe mit %1 Bild(ern)").arg(c.exposures));
        for (int i = 0; i < CExposureDock::kBoxes; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(dock.Box(i)->IsSyntheticSlot(), i == c.slot);
            EXPECT_EQ(dock.Box(i)->isHidden(), i >= c.shown);
            EXPECT_EQ(dock.Box(i)->Exposure(), i < c.exposures ? session.Series()->At(i) : nullptr);
        }
        EXPECT_EQ(dock.Box(0)->title(), "IMG_0001.jpg");
    }
    session.Close();
    dock.UpdateDisplay(false);
    EXPECT_EQ(dock.TitleText(), "Belichtungsreihe");
    EXPECT_TRUE(dock.Box(0)->isHidden());
}

TEST_F(ExposureDock, APresetReportsOnceAndAMovedSliderMakesTheWeightsCustom)
{
    CExposureSeries& series = open(4);
    QSignalSpy reports(&dock, &CExposureDock::globalWeightChanged);
    // The main window stores what the first box reports.
    QObject::connect(&dock, &CExposureDock::globalWeightChanged, [](CExposure* e, float w) { e->m_fGlobalWeight = w; });
    dock.ResetPresetToIndex(0);
    dock.PresetCombo()->setCurrentIndex(1);  // "HDR WeightPreset equal"
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.at(0).at(0).value<CExposure*>(), series.At(0));
    EXPECT_EQ(dock.PresetCombo()->currentIndex(), 1);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(series.At(i)->m_fGlobalWeight, 0.5f, 0.01f) << i;
    EXPECT_NEAR(dock.Box(3)->WeightSlider()->GetValueF(), 0.5f, 0.01f);

    dock.Box(2)->WeightSlider()->SetValueF(0.8f);
    dock.Box(2)->sliderWeightValueChanged();
    EXPECT_EQ(reports.count(), 2);
    EXPECT_EQ(dock.PresetCombo()->currentIndex(), 0);
    EXPECT_NEAR(series.At(0)->m_fGlobalWeight, 0.5f, 0.01f);  // no second recomputation
}

TEST_F(ExposureDock, APresetWithoutExposuresChangesOnlyTheCombo)
{
    QSignalSpy reports(&dock, &CExposureDock::globalWeightChanged);
    dock.PresetCombo()->setCurrentIndex(2);
    session.TakeSeries(new CExposureSeries(false));
    dock.UpdateDisplay(false);
    dock.PresetCombo()->setCurrentIndex(3);
    EXPECT_EQ(reports.count(), 0);
    EXPECT_EQ(dock.PresetCombo()->currentIndex(), 3);
}

TEST_F(ExposureDock, SwatchColoursFollowClicksAndStayWithTheirExposures)
{
    CExposureSeries& series = open(5);
    QSignalSpy selected(&dock, &CExposureDock::weightColorSelected);
    for (int box : {3, 0, 4, 1}) QTest::mouseClick(dock.Box(box)->Swatch(), Qt::LeftButton);
    EXPECT_EQ(selected.count(), 4);
    EXPECT_EQ(dock.GetExposureByWeightColor(EWeightColor::eRED), series.At(3));
    EXPECT_EQ(dock.GetExposureByWeightColor(EWeightColor::eGREEN), series.At(0));
    EXPECT_EQ(dock.GetExposureByWeightColor(EWeightColor::eBLUE), series.At(1));  // the fourth takes blue
    EXPECT_EQ(swatchColour(1), "blue");
    EXPECT_EQ(swatchColour(4), "");
    EXPECT_EQ(dock.Box(4)->GetWeightColor(), EWeightColor::eNONE);

    // The series is re-sorted: every colour goes with its exposure to its new box.
    CExposure* red = series.At(3);
    std::reverse(series.m_vExposures.begin(), series.m_vExposures.end());
    dock.UpdateDisplay(false);
    EXPECT_EQ(dock.Box(1)->Exposure(), red);
    EXPECT_EQ(swatchColour(1), "red");
    EXPECT_EQ(dock.GetExposureByWeightColor(EWeightColor::eRED), red);

    dock.ClearAllWeightColors();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dock.Box(i)->GetWeightColor(), EWeightColor::eNONE);
}

TEST_F(ExposureDock, AutomaticColoursAroundTheMaster)
{
    CExposureSeries& series = open(5, 2);
    dock.AutoSelectWeightColors();
    EXPECT_EQ(swatchColour(1), "red");
    EXPECT_EQ(swatchColour(2), "green");
    EXPECT_EQ(swatchColour(3), "blue");
    series.At(2)->m_bActive = false;
    dock.AutoSelectWeightColors();
    EXPECT_EQ(swatchColour(3), "green");
    EXPECT_EQ(swatchColour(4), "blue");
}

TEST_F(ExposureDock, ThePresetGoesWithTheProjectAndChangesNoWeight)
{
    CExposureSeries& series = open(3);
    const QString file = dir.path() + "/p.brelvio";
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue("ExposureDock/Preset", 3);
    }
    QSettings settings(file, QSettings::IniFormat);
    dock.LoadProject(settings, QString());
    EXPECT_EQ(dock.PresetCombo()->currentText(), "HDR WeightPreset Congruence");
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(series.At(i)->m_fGlobalWeight, 0.1f * float(i + 1));
    dock.ResetPresetToIndex(4);
    dock.SaveProject(settings, QString());
    EXPECT_EQ(settings.value("ExposureDock/Preset").toInt(), 4);
    settings.remove("ExposureDock/Preset");
    dock.LoadProject(settings, QString());
    EXPECT_EQ(dock.PresetCombo()->currentIndex(), 0);
}

// The dock follows the session by itself: a new document, an exposure switched off or deleted and
// other weight colours rebuild the boxes; any other change of the view (a merge, the stage) redraws
// only the thumbnails and leaves the boxes as they were built.
TEST_F(ExposureDock, FollowsTheSessionAndRebuildsOnlyForOtherExposures)
{
    auto* series = new CExposureSeries(false);
    for (int i = 0; i < 3; ++i) {
        auto* e = new CExposure;
        e->SetFilePath(QString::asprintf("/photos/IMG_%04d.jpg", i + 1));
        e->m_fGlobalWeight = 0.2f;
        series->m_vExposures.append(e);
    }
    session.TakeSeries(series);
    EXPECT_EQ(dock.TitleText(), "Belichtungsreihe mit 3 Bild(ern)");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dock.Box(i)->Exposure(), series->At(i)) << i;
    EXPECT_TRUE(dock.Box(1)->isChecked());

    // Only the view changed: the box keeps the weight it was built with.
    series->At(1)->m_fGlobalWeight = 0.9f;
    session.SetMergeView(false);
    EXPECT_NEAR(dock.Box(1)->WeightSlider()->GetValueF(), 0.2f, 0.01f);

    // Switched off through the edits: rebuilt from the exposure.
    ASSERT_TRUE(CExposureEdits(session).SetActive(series->At(1), false));
    EXPECT_FALSE(dock.Box(1)->isChecked());
    EXPECT_NEAR(dock.Box(1)->WeightSlider()->GetValueF(), 0.9f, 0.01f);

    // Weight colours chosen and cleared by the painting: the swatches follow.
    CWeightPainting(session).AutoSelectColours();
    EXPECT_EQ(swatchColour(2), "red");  // no master: red paints the last active exposure
    CWeightPainting(session).ClearColours();
    EXPECT_EQ(swatchColour(2), "");

    ASSERT_TRUE(CExposureEdits(session).Delete(series->At(2)));
    EXPECT_EQ(dock.TitleText(), "Belichtungsreihe mit 2 Bild(ern)");
    EXPECT_TRUE(dock.Box(2)->IsSyntheticSlot());

    session.Close();
    EXPECT_EQ(dock.TitleText(), "Belichtungsreihe");
    EXPECT_TRUE(dock.Box(0)->isHidden());
}
