// The runs the session conducts for the windows, without a window: each is told to the run observer
// once with its steps (one for the merge, three for the post-processing), the merge is done before
// the post-processing step begins and that step works on the new merge, and a refused run touches
// nothing and is still closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureEdits.h"
#include "CExposureSeries.h"
#include "CPostProcessing.h"
#include "IRunSteps.h"
#include "LoadedSession.h"

namespace {

using End = CDocumentSession::ERunEnd;
using Events = std::vector<std::string>;

std::vector<unsigned short> processed(const CDocumentSession& session)
{
    int w = 0, h = 0;
    const unsigned short* p = session.PostProcessedBuffer(false, &w, &h);
    return p ? std::vector<unsigned short>(p, p + std::size_t(w) * h * 3) : std::vector<unsigned short>();
}

// Writes down what it is told; refuses every opening while refuse is set. At the post-processing
// step it keeps the merged picture as it is then.
class RecordingSteps : public IRunSteps {
public:
    explicit RecordingSteps(ModelTest::LoadedSession& loaded) : m_loaded(loaded) {}
    bool RunOpened(int steps) override
    {
        events.push_back("open " + std::to_string(steps));
        return !refuse;
    }
    void PostProcessingStarted() override
    {
        events.push_back("post-processing");
        mergedAtPostProcessing = m_loaded.Merged();
    }
    void RunClosed() override { events.push_back("close"); }

    Events events;
    bool refuse = false;
    std::vector<unsigned short> mergedAtPostProcessing;

private:
    ModelTest::LoadedSession& m_loaded;
};

class DocumentSessionRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_loaded.Loaded());
        m_preset.SetSettingsPath(QString(BRELVIO_DATA_DIR) + "/settings/pp_v2_natuerlich.ini");
        ASSERT_TRUE(m_preset.FromSettings());
        Session().SetRunSteps(&m_steps);
    }
    CDocumentSession& Session() { return m_loaded.Session(); }
    // Halves the darkest exposure's weight without merging: the next merge gives another picture.
    void ChangeExposure()
    {
        CExposure* dark = m_loaded.Series().At(0);
        ASSERT_TRUE(CExposureEdits(Session()).SetGlobalWeight(dark, dark->m_fGlobalWeight * 0.5f + 0.1f));
    }
    // The preset shown in the tone-mapping view, its result calculated (not told to the observer).
    void ShowPreset()
    {
        Session().SetRunSteps(nullptr);
        ASSERT_TRUE(Session().RunPostProcessing(&m_preset, CDocumentSession::ERun::eFullSize));
        Session().SetRunSteps(&m_steps);
        Session().SetMergeView(false);
        ASSERT_TRUE(Session().ShowsToneMapping());
    }

    ModelTest::LoadedSession m_loaded;
    RecordingSteps m_steps{m_loaded};
    CPostProcessing m_preset;
};

TEST_F(DocumentSessionRuns, EachRunIsToldWithItsStepsAndPostProcessesTheNewMerge)
{
    struct Case {
        const char* name;
        bool toneMapping;     // the preset is shown in the tone-mapping view first
        bool changeExposure;  // the series changes before the run
        std::function<End()> run;
        End end;
        Events events;
        bool mergeChanges, resultChanges;  // the run gives a new merged picture, a new result
    };
    const std::vector<Case> cases = {
        {"a forced merge", false, true, [this] { return Session().RunMerge(true); }, End::eDone,
         {"open 1", "close"}, true, false},
        {"a remerge in the merge view", false, true,
         [this] { return Session().RunRemerge(false, Session().ShowsToneMapping()); },
         End::eDone, {"open 1", "close"}, true, false},
        {"a remerge with the shown preset after it", true, true,
         [this] { return Session().RunRemerge(false, Session().ShowsToneMapping()); },
         End::eDone, {"open 4", "post-processing", "close"}, true, true},
        {"a remerge that leaves the shown preset", true, true,
         [this] { return Session().RunRemerge(true, false); }, End::eDone, {"open 1", "close"},
         true, false},
        {"the shown preset, nothing changed", true, false,
         [this] { return Session().RunShownPreset(); }, End::eSkipped, {}, false, false},
        {"the shown preset, recalculation requested", true, true,
         [this] {
             // The merge made by hand first: the recalculation works on it.
             Session().SetRunSteps(nullptr);
             Session().Merge(false);
             Session().SetRunSteps(&m_steps);
             m_preset.m_bRecalcRequested = true;
             const End end = Session().RunShownPreset();
             m_preset.m_bRecalcRequested = false;
             return end;
         },
         End::eDone, {"open 3", "post-processing", "close"}, true, true},
        {"a preset applied", false, false,
         [this] { return Session().RunApplyPreset(&m_preset, QSize()); }, End::eDone,
         {"open 3", "post-processing", "close"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_steps.events.clear();
        m_steps.mergedAtPostProcessing.clear();
        Session().SetMergeView(true);
        Session().SetShownPreset(nullptr);
        if (c.toneMapping) ShowPreset();
        if (c.changeExposure) ChangeExposure();
        const std::vector<unsigned short> mergedBefore = m_loaded.Merged(), resultBefore = processed(Session());

        EXPECT_EQ(c.run(), c.end);
        EXPECT_EQ(m_steps.events, c.events);
        const std::vector<unsigned short> merged = m_loaded.Merged(), result = processed(Session());
        EXPECT_EQ(merged != mergedBefore, c.mergeChanges);
        EXPECT_EQ(result != resultBefore, c.resultChanges);
        if (c.resultChanges) {
            EXPECT_EQ(Session().ShownPreset(), &m_preset);
            // The post-processing step began with the merge done and processed that picture: the
            // preset run once more on the merged picture as it is now gives the same result.
            if (!m_steps.mergedAtPostProcessing.empty()) EXPECT_EQ(m_steps.mergedAtPostProcessing, merged);
            Session().SetRunSteps(nullptr);
            ASSERT_TRUE(Session().RunPostProcessing(&m_preset, CDocumentSession::ERun::eFullSize));
            Session().SetRunSteps(&m_steps);
            EXPECT_EQ(processed(Session()), result);
        }
    }
}

TEST_F(DocumentSessionRuns, ARefusedRunTouchesNothingAndIsClosed)
{
    ShowPreset();
    ChangeExposure();
    const std::vector<unsigned short> merged = m_loaded.Merged(), result = processed(Session());
    m_steps.refuse = true;
    CPostProcessing other;
    m_preset.m_bRecalcRequested = true;
    struct Case {
        const char* name;
        std::function<End()> run;
        Events events;
    };
    const std::vector<Case> cases = {
        {"merge", [&] { return Session().RunMerge(true); }, {"open 1", "close"}},
        {"remerge and the shown preset", [&] { return Session().RunRemerge(true, true); }, {"open 4", "close"}},
        {"the shown preset", [&] { return Session().RunShownPreset(); }, {"open 3", "close"}},
        {"another preset applied", [&] { return Session().RunApplyPreset(&other, QSize()); }, {"open 3", "close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_steps.events.clear();
        EXPECT_EQ(c.run(), End::eRefused);
        EXPECT_EQ(m_steps.events, c.events);
        EXPECT_EQ(m_loaded.Merged(), merged);
        EXPECT_EQ(processed(Session()), result);
        EXPECT_EQ(Session().ShownPreset(), &m_preset);
    }
    m_preset.m_bRecalcRequested = false;

    // Without an observer the runs go silently and are never refused.
    Session().SetRunSteps(nullptr);
    EXPECT_EQ(Session().RunRemerge(false, true), End::eDone);
    EXPECT_NE(m_loaded.Merged(), merged);
    EXPECT_NE(processed(Session()), result);
}

TEST_F(DocumentSessionRuns, ALoadIsOneRunAndARefusedOneLeavesNoDocument)
{
    CDocumentSession fresh(m_loaded.SettingsPath());
    fresh.SetRunSteps(&m_steps);
    m_steps.events.clear();
    m_steps.refuse = true;
    EXPECT_EQ(fresh.RunLoadFiles(m_loaded.Files()), 0);
    EXPECT_EQ(fresh.Series(), nullptr);
    ASSERT_EQ(m_steps.events.size(), 2u);
    EXPECT_EQ(m_steps.events[1], "close");

    m_steps.events.clear();
    m_steps.refuse = false;
    EXPECT_EQ(fresh.RunLoadFiles(m_loaded.Files()), 3);
    ASSERT_NE(fresh.Series(), nullptr);
    ASSERT_EQ(m_steps.events.size(), 2u);
    EXPECT_EQ(m_steps.events[0].rfind("open ", 0), 0u);
    EXPECT_EQ(m_steps.events[1], "close");
    fresh.SetRunSteps(nullptr);
}

}  // namespace
