// The exposure dock's edits on a session without a window: each edit merges at once in real-time
// mode and is left for the refresh otherwise, an edit that changes nothing asks for no merge, and
// deleting or making synthetic exposures leaves nothing shown that points to a gone exposure.
#include <gtest/gtest.h>

#include <vector>

#include "CExposure.h"
#include "CExposureEdits.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "IRunSteps.h"
#include "LoadedSession.h"

namespace {

using EMerge = CExposureEdits::EMerge;

// The real-time switch, restored afterwards.
struct ScopedRealTime {
    explicit ScopedRealTime(bool on) { COptions::getInstance()->m_bRealTime = on; }
    ~ScopedRealTime() { COptions::getInstance()->m_bRealTime = m_previous; }
    const bool m_previous = COptions::getInstance()->m_bRealTime;
};

// The steps of every run the session is told of; refuses every opening while refuse is set.
struct RecordingSteps : IRunSteps {
    bool RunOpened(int steps, const QString&) override
    {
        opened.push_back(steps);
        return !refuse;
    }
    void PostProcessingStarted() override { ++postProcessing; }
    void RunClosed() override { ++closed; }
    std::vector<int> opened;
    int closed = 0, postProcessing = 0;
    bool refuse = false;
};

// Four small exposures loaded and merged, real-time mode on, and the edits of their session.
class FourExposureEdits : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(loaded.Loaded()); }
    ModelTest::LoadedSession loaded{4, 64, 48};
    const ScopedRealTime on{true};
    CDocumentSession& session = loaded.Session();
    CExposureSeries& series = loaded.Series();
    CExposureEdits edits{session};
};

TEST(ExposureEdits, EditsMergeAtOnceInRealTimeModeAndAreLeftForTheRefreshOtherwise)
{
    ModelTest::LoadedSession loaded;
    ASSERT_TRUE(loaded.Loaded());
    CExposureEdits edits(loaded.Session());
    CExposureSeries& series = loaded.Series();
    CExposure* dark = series.At(0);

    {
        const ScopedRealTime off(false);
        const std::vector<unsigned short> before = loaded.Merged();
        EXPECT_EQ(edits.SetExposureValue(dark, dark->m_fExposureValue + 0.7f), EMerge::eLater);
        EXPECT_EQ(loaded.Merged(), before);  // nothing merged yet
        EXPECT_TRUE(series.HasStateChanged(false));
        ASSERT_TRUE(loaded.Session().Merge(false));  // the refresh
        EXPECT_NE(loaded.Merged(), before);
    }
    const ScopedRealTime on(true);
    std::vector<unsigned short> before = loaded.Merged();
    EXPECT_EQ(edits.SetExposureValue(dark, dark->m_fExposureValue), EMerge::eNone);
    EXPECT_EQ(edits.SetExposureValue(nullptr, 1.0f), EMerge::eNone);
    EXPECT_EQ(edits.SetExposureValue(dark, dark->m_fExposureValue - 0.7f), EMerge::eMerged);
    EXPECT_NE(loaded.Merged(), before);

    // A global weight that changes nothing asks for no merge; a new one does.
    EXPECT_FALSE(edits.SetGlobalWeight(dark, dark->m_fGlobalWeight));
    EXPECT_TRUE(edits.SetGlobalWeight(dark, dark->m_fGlobalWeight * 0.5f + 0.1f));
    before = loaded.Merged();
    EXPECT_EQ(edits.MergeNowOrLater(false), EMerge::eMerged);
    EXPECT_NE(loaded.Merged(), before);

    // Switched off, an exposure no longer takes part in the merge.
    ASSERT_TRUE(edits.SetActive(series.At(2), false));
    EXPECT_FALSE(series.At(2)->m_bActive);
    before = loaded.Merged();
    EXPECT_EQ(edits.MergeNowOrLater(false), EMerge::eMerged);
    EXPECT_NE(loaded.Merged(), before);
    CExposure outside;
    EXPECT_FALSE(edits.SetActive(&outside, false));
    EXPECT_FALSE(edits.SetGlobalWeight(&outside, 0.3f));
}

TEST_F(FourExposureEdits, DeletedAndRemadeExposuresLeaveNothingShownPointingToThem)
{
    CExposure* gone = series.At(3);
    session.SetDisplayedExposure(gone, true);
    session.WeightColorExposures() = {series.At(1), series.At(2), gone};
    ASSERT_TRUE(edits.Delete(gone));
    EXPECT_EQ(series.Count(), 3);
    EXPECT_EQ(session.DisplayedExposure(), nullptr);
    EXPECT_EQ(session.WeightColorExposures(), (std::array<CExposure*, 3>{}));
    EXPECT_FALSE(edits.Delete(gone));
    EXPECT_EQ(series.Count(), 3);

    // A synthetic exposure after the master: one more, nothing cleared.
    EXPECT_EQ(CExposureEdits::SyntheticCategories(nullptr), 1);
    CExposureEdits::SSynthetic added = edits.AddSynthetic(nullptr);
    EXPECT_TRUE(added.done);
    EXPECT_TRUE(added.countChanged);
    EXPECT_FALSE(added.weightsCleared);
    ASSERT_EQ(series.Count(), 4);
    CExposure* synthetic = nullptr;
    for (CExposure* e : series.m_vExposures)
        if (e->m_bSynthetic) synthetic = e;
    ASSERT_NE(synthetic, nullptr);
    EXPECT_TRUE(synthetic->m_sFilePath.isEmpty());

    // Made again from itself, a synthetic exposure without a file loses its painted weights: the
    // shown exposure and the colours that pointed into it are cleared.
    session.SetDisplayedExposure(synthetic, false);
    session.WeightColorExposures() = {series.At(0), synthetic, nullptr};
    added = edits.AddSynthetic(synthetic);
    EXPECT_TRUE(added.done);
    EXPECT_TRUE(added.weightsCleared);
    EXPECT_EQ(session.DisplayedExposure(), nullptr);
    EXPECT_EQ(session.WeightColorExposures(), (std::array<CExposure*, 3>{}));

    CExposure outside;
    EXPECT_FALSE(edits.AddSynthetic(&outside).done);
    session.Close();
    EXPECT_FALSE(edits.AddSynthetic(nullptr).done);
}

TEST_F(FourExposureEdits, EditsThatTakeTheirTimeAreOneRunEachAndARefusedOneChangesNothing)
{
    RecordingSteps steps;
    session.SetRunSteps(&steps);
    CExposure* dark = series.At(0);
    const float value = dark->m_fExposureValue;
    const std::vector<unsigned short> before = loaded.Merged();

    // Refused (another operation holds the engine): the series stays as it is and nothing merges.
    steps.refuse = true;
    EXPECT_EQ(edits.SetExposureValue(dark, value + 0.7f), EMerge::eNone);
    EXPECT_EQ(dark->m_fExposureValue, value);
    EXPECT_FALSE(edits.Delete(series.At(3)));
    EXPECT_FALSE(edits.AddSynthetic(nullptr).done);
    EXPECT_EQ(series.Count(), 4);
    EXPECT_EQ(loaded.Merged(), before);
    EXPECT_EQ(steps.opened, (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(steps.closed, 3);

    // Taken: one run each, a new value in two steps (re-exposure and merge); an edit that changes
    // nothing opens none.
    steps.refuse = false;
    steps.opened.clear();
    steps.closed = 0;
    EXPECT_EQ(edits.SetExposureValue(dark, value), EMerge::eNone);
    EXPECT_EQ(edits.SetExposureValue(dark, value + 0.7f), EMerge::eMerged);
    EXPECT_NE(loaded.Merged(), before);
    EXPECT_TRUE(edits.Delete(series.At(3)));
    EXPECT_TRUE(edits.AddSynthetic(nullptr).done);
    EXPECT_EQ(series.Count(), 4);
    EXPECT_EQ(steps.opened, (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(steps.closed, 3);
    EXPECT_EQ(steps.postProcessing, 0);
    session.SetRunSteps(nullptr);
}

}  // namespace
